/*
 * Takes packets in client buffers, decodes them into a shared stream and gives the buffers back
 * through the client's callback. enqueue() puts a buffer the stream no longer needs straight into
 * m_done; the others get there later through the stream's event, posted to the run loop.
 * callBack() empties m_done in turns, and a client that refills a buffer there starts the path
 * again. start(), pause() and stop() change the stream's state before they touch the sink. Tasks
 * posted to the run loop check m_alive before they use the queue.
 */
#include "platform/audio/impl/OutputQueue.h"

#include "platform/audio/impl/SinkFactory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

// The longest the buffers' callbacks run in one turn of the run loop.
constexpr std::chrono::milliseconds kCallBackTurn { 5 };

// ioSize holds the room on entry and the bytes written on return, so a 16-byte area given for a
// UInt32 comes back as 4; on an error neither the data nor the size is changed.
template <class T> OSStatus copyOut(const T& value, void* data, UInt32* ioSize)
{
    if (!ioSize || !data)
        return kAudioQueueErr_InvalidParameter;
    if (*ioSize < sizeof(T))
        return kAudioQueueErr_InvalidPropertySize;
    std::memcpy(data, &value, sizeof(T));
    *ioSize = sizeof(T);
    return noErr;
}

} // namespace

OutputQueue::OutputQueue(AudioQueueRef handle, std::unique_ptr<PacketDecoder> decoder,
    AudioQueueOutputCallback callback, void* userData, CFRunLoopRef runLoop, const SinkFactory& sinks)
    : m_handle(handle)
    , m_decoder(std::move(decoder))
    , m_callback(callback)
    , m_userData(userData)
    , m_runLoop(runLoop)
    , m_alive(std::make_shared<std::atomic<bool>>(true))
    , m_stream(std::make_shared<OutputStream>(m_decoder->outputFormat()))
{
    // The stream speaks from the output thread; what it says reaches this queue on
    // its run loop, and only while the queue exists.
    OutputStream::Events events;
    events.buffersDone
        = [loop = m_runLoop, alive = m_alive, self = this](std::vector<OutputStream::BufferTag> tags) {
              loop->perform([alive, self, tags = std::move(tags)] {
                  if (*alive)
                      self->buffersDone(tags);
              });
          };
    events.ended = [loop = m_runLoop, alive = m_alive, self = this] {
        loop->perform([alive, self] {
            if (*alive)
                self->stopEnded();
        });
    };
    // Set before the sink is made, so a sink that pulls at once already finds someone to report
    // to.
    m_stream->setEvents(std::move(events));
    m_sink = sinks(m_stream);
}

OutputQueue::~OutputQueue()
{
    dispose(true);
}

// The flag makes a second call do nothing, so the destructor does not cut off a sink that
// dispose(false) left playing out. The stream holds decoded samples of its own, so what is left
// can sound after m_buffers is gone.
void OutputQueue::dispose(bool immediate)
{
    if (!*m_alive)
        return;
    *m_alive = false;
    m_stream->detach(!immediate);
    if (immediate)
        m_sink->cutOff();
    else
        m_sink->wake();
    // The sink plays the ramp-out, or what is left, to its end.
    retireSink(std::move(m_sink));
}

OutputQueue::Buffer* OutputQueue::owned(AudioQueueBufferRef buffer) const
{
    for (const std::unique_ptr<Buffer>& owned : m_buffers) {
        if (&owned->buffer == buffer)
            return owned.get();
    }
    return nullptr;
}

OSStatus OutputQueue::allocateBuffer(UInt32 bytes, AudioQueueBufferRef* outBuffer)
{
    if (!outBuffer)
        return kAudioQueueErr_InvalidParameter;
    *outBuffer = nullptr;
    if (bytes == 0)
        return kAudioQueueErr_InvalidParameter;
    auto data = std::make_unique<std::byte[]>(bytes);
    void* const area = data.get();
    // On the heap, so the address given out stays valid when m_buffers grows.
    auto buffer = std::unique_ptr<Buffer>(
        new Buffer { std::move(data), AudioQueueBuffer { bytes, area, 0, nullptr } });
    *outBuffer = &buffer->buffer;
    m_buffers.push_back(std::move(buffer));
    return noErr;
}

OSStatus OutputQueue::enqueue(
    AudioQueueBufferRef buffer, UInt32 descriptionCount, const AudioStreamPacketDescription* descriptions)
{
    Buffer* const ours = owned(buffer);
    if (!ours || buffer->mAudioDataByteSize > buffer->mAudioDataBytesCapacity)
        return kAudioQueueErr_InvalidBuffer;
    if (ours->enqueued)
        return kAudioQueueErr_BufferInQueue;
    if (buffer->mAudioDataByteSize == 0)
        return kAudioQueueErr_BufferEmpty;
    if (descriptionCount > 0 && !descriptions)
        return kAudioQueueErr_InvalidParameter;
    // A queue playing out takes nothing more until the stream has ended or start() is called.
    if (m_stopping)
        return kAudioQueueErr_InvalidRunState;
    std::vector<char> samples = m_stream->spareStorage();
    m_decoder->decode(
        buffer->mAudioData, buffer->mAudioDataByteSize, descriptionCount, descriptions, samples);
    // Set before the stream or m_done can name the buffer, because callBack() skips a buffer
    // without the flag.
    ours->enqueued = true;
    // True when the running stream stays below its short bound with these samples added. At 44,100
    // frames a second that is 11,025 unless raised: a total of 11,000 gives the buffer back at
    // once, 11,025 holds it. callBack() then wakes a starved sink, so no wake is needed here.
    if (m_stream->append(buffer, std::move(samples))) {
        m_done.push_back(buffer);
        callBackSoon();
    } else {
        m_sink->wake();
    }
    return noErr;
}

OSStatus OutputQueue::start()
{
    m_stopping = false;
    m_stream->start();
    m_sink->wake();
    setRunning(true);
    return noErr;
}

OSStatus OutputQueue::pause()
{
    // m_running stays as it was, so a queue paused while running still reads as running.
    m_stream->pause();
    m_sink->cutOff();
    return noErr;
}

OSStatus OutputQueue::stop(bool immediate)
{
    // Stays false on a queue that is not running, which can go on being filled. m_running is left
    // alone: it falls when the stream's end reaches stopEnded().
    m_stopping = !immediate && m_running != 0;
    // What is enqueued is decoded already; a later start begins a new stream.
    m_decoder->reset();
    m_stream->stop(immediate);
    if (immediate)
        m_sink->cutOff();
    else
        m_sink->wake();
    return noErr;
}

void OutputQueue::buffersDone(const std::vector<OutputStream::BufferTag>& tags)
{
    for (OutputStream::BufferTag tag : tags)
        m_done.push_back(static_cast<AudioQueueBufferRef>(tag));
    callBack();
}

void OutputQueue::callBackSoon()
{
    // A callBack() under way picks up new entries itself, and one posted task serves however many
    // come before it runs.
    if (m_callingBack || m_callBackPosted)
        return;
    m_callBackPosted = true;
    m_runLoop->perform([alive = m_alive, self = this] {
        if (!*alive)
            return;
        self->m_callBackPosted = false;
        self->callBack();
    });
}

// Calls back the buffers done, also those given back while this runs (a refill
// of a few frames is given back at once), for a few milliseconds at most: the
// rest wait for the next turn, after the run loop's other events.
void OutputQueue::callBack()
{
    // Inside a callback (a nested loop): the turn further up goes on with these.
    if (m_callingBack)
        return;
    // The callback may dispose of the queue: then the rest are not called back.
    const auto alive = m_alive;
    m_callingBack = true;
    const auto until = std::chrono::steady_clock::now() + kCallBackTurn;
    while (!m_done.empty()) {
        AudioQueueBufferRef buffer = m_done.front();
        m_done.pop_front();
        Buffer* const ours = owned(buffer);
        if (!ours || !ours->enqueued)
            continue;
        // Cleared before the call, so the callback can enqueue the same buffer again; otherwise
        // enqueue() would answer that it is still in the queue.
        ours->enqueued = false;
        m_callback(m_userData, m_handle, buffer);
        // Read through the local copy, because m_alive itself may be gone with the queue.
        if (!*alive)
            return;
        // Checked after the call, so a turn makes progress even when one callback takes longer
        // than the whole turn.
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
    // Must come before callBackSoon(), which posts nothing while this is set.
    m_callingBack = false;
    if (!m_done.empty())
        callBackSoon();
    // A sink that ran dry takes what the refills brought, once a turn rather than
    // once a buffer.
    if (m_stream->starved())
        m_sink->wake();
}

void OutputQueue::stopEnded()
{
    // A start that came after the stop wins.
    if (m_stream->isPlaying())
        return;
    m_stopping = false;
    setRunning(false);
}

// Posts the news rather than calling listeners from within start(). A listener that asks for the
// value gets the one current when the task runs: a start made between a stop's end and its notice
// gives two notices that both find 1.
void OutputQueue::setRunning(bool running)
{
    const UInt32 value = running ? 1 : 0;
    if (m_running == value)
        return;
    m_running = value;
    if (m_listeners.empty())
        return;
    m_runLoop->perform([alive = m_alive, self = this] {
        if (*alive)
            self->notifyListeners();
    });
}

void OutputQueue::notifyListeners()
{
    const auto alive = m_alive;
    // A copy, so a listener may add or remove listeners; one removed during this round is still
    // called in it.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener& listener : listeners) {
        if (!*alive)
            return;
        listener.proc(listener.userData, m_handle, kAudioQueueProperty_IsRunning);
    }
}

OSStatus OutputQueue::setVolume(Float32 volume)
{
    if (!std::isfinite(volume))
        return kAudioQueueErr_InvalidParameter;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // In a mix the volume is the sound's level in the sum, which the mix applies.
    const std::size_t rampFrames
        = m_volumeRampTime > 0 ? std::size_t(double(m_volumeRampTime) * m_stream->format().rate) : 0;
    // A sink that answers true has taken the level over, so the stream's own volume is left alone.
    // Otherwise a ramp time of 0.5 s at 44,100 frames a second becomes a glide of 22,050 frames.
    if (m_sink->takeVolume(m_volume, rampFrames))
        return noErr;
    if (m_volumeRampTime > 0)
        m_sink->glide(m_volume, std::size_t(double(m_volumeRampTime) * m_stream->format().rate));
    else
        m_stream->setVolume(m_volume);
    return noErr;
}

OSStatus OutputQueue::setVolumeRampTime(Float32 seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return kAudioQueueErr_InvalidParameter;
    // A day at most: longer is no glide anyone waits for.
    m_volumeRampTime = std::min(seconds, 86400.0f);
    return noErr;
}

OSStatus OutputQueue::setProperty(AudioQueuePropertyID id, const void* data, UInt32 size)
{
    switch (id) {
    case kAudioQueueProperty_EnableLevelMetering: {
        if (!data)
            return kAudioQueueErr_InvalidParameter;
        if (size < sizeof(UInt32))
            return kAudioQueueErr_InvalidPropertySize;
        UInt32 on = 0;
        std::memcpy(&on, data, sizeof on);
        m_stream->setMetering(on != 0);
        return noErr;
    }
    case kAudioQueueProperty_MagicCookie:
        if (size > 0 && !data)
            return kAudioQueueErr_InvalidParameter;
        // Copied, so getProperty() can give it back after the caller's data is gone.
        m_cookie = QByteArray(static_cast<const char*>(data), qsizetype(size));
        m_decoder->setMagicCookie(m_cookie.constData(), size);
        return noErr;
    case kAudioQueueProperty_IsRunning:
    case kAudioQueueProperty_CurrentLevelMeter:
        return kAudioQueueErr_InvalidPropertyValue;
    default:
        return kAudioQueueErr_InvalidProperty;
    }
}

OSStatus OutputQueue::getProperty(AudioQueuePropertyID id, void* data, UInt32* ioSize) const
{
    switch (id) {
    case kAudioQueueProperty_IsRunning:
        return copyOut(m_running, data, ioSize);
    case kAudioQueueProperty_EnableLevelMetering:
        return copyOut(UInt32(m_stream->metering() ? 1 : 0), data, ioSize);
    case kAudioQueueProperty_CurrentLevelMeter: {
        if (!data || !ioSize)
            return kAudioQueueErr_InvalidParameter;
        if (!m_stream->metering())
            return kAudioQueueErr_InvalidPropertyValue;
        const std::vector<AudioQueueLevelMeterState> levels = m_stream->levels();
        // As many whole records as fit: at 8 bytes each, room for 20 bytes and two channels give 2
        // records and a size of 16; one channel gives 1 and 8.
        const std::size_t records
            = std::min<std::size_t>(*ioSize / sizeof(AudioQueueLevelMeterState), levels.size());
        if (records == 0)
            return kAudioQueueErr_InvalidPropertySize;
        std::memcpy(data, levels.data(), records * sizeof(AudioQueueLevelMeterState));
        *ioSize = UInt32(records * sizeof(AudioQueueLevelMeterState));
        return noErr;
    }
    case kAudioQueueProperty_MagicCookie:
        if (!ioSize || (!data && !m_cookie.isEmpty()))
            return kAudioQueueErr_InvalidParameter;
        // A cookie is not cut short as the levels are; an empty one needs no data pointer and
        // reports size 0.
        if (*ioSize < UInt32(m_cookie.size()))
            return kAudioQueueErr_InvalidPropertySize;
        if (!m_cookie.isEmpty())
            std::memcpy(data, m_cookie.constData(), std::size_t(m_cookie.size()));
        *ioSize = UInt32(m_cookie.size());
        return noErr;
    default:
        return kAudioQueueErr_InvalidProperty;
    }
}

OSStatus OutputQueue::addListener(
    AudioQueuePropertyID id, AudioQueuePropertyListenerProc proc, void* userData)
{
    if (id != kAudioQueueProperty_IsRunning)
        return kAudioQueueErr_InvalidProperty;
    if (!proc)
        return kAudioQueueErr_InvalidParameter;
    // A pair added twice is called twice, and one removeListener() drops both.
    m_listeners.push_back({ proc, userData });
    return noErr;
}

OSStatus OutputQueue::removeListener(
    AudioQueuePropertyID id, AudioQueuePropertyListenerProc proc, void* userData)
{
    if (id != kAudioQueueProperty_IsRunning)
        return kAudioQueueErr_InvalidProperty;
    std::erase_if(m_listeners, [proc, userData](const Listener& listener) {
        return listener.proc == proc && listener.userData == userData;
    });
    return noErr;
}

} // namespace audio
