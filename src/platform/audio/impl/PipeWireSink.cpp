#include "platform/audio/impl/PipeWireSink.h"

#include "platform/audio/impl/Gain.h"
#include "platform/audio/impl/OutputStatistics.h"
#include "platform/foundation/Diagnostic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <string>
#include <utility>

namespace audio {

namespace {

// What the sink pulls ahead of the server: the program wakes about once a second
// (when half of it has played) and rides out a main-thread stall of a second.
constexpr std::int64_t kAheadMilliseconds = 2000;
// The buffer holds that and room to spare, so that what is pulled never reaches
// the quantum being handed over (the largest PipeWire runs at is 8192 frames).
constexpr std::int64_t kRingMilliseconds = kAheadMilliseconds + 500;
// The quantum asked for while a sound loops: the graph wakes once per this many
// frames. The server clamps it to its largest quantum (2048 frames as Debian
// ships it, 46 ms at 44.1 kHz).
constexpr int kLoopingQuantum = 8192;
// The quantum asked for until a sound has played this long: a tap, or a sound
// started again, is heard within a few milliseconds.
constexpr int kQuickQuantum = 512;
constexpr std::uint64_t kSettleMicroseconds = 1000 * 1000;
// A sink paced by the clock while the server is away wakes this often.
constexpr std::chrono::microseconds kClockPeriod { 250 * 1000 };
// A stream that failed while the connection stays is asked for again this often.
constexpr std::uint64_t kStreamRetryMicroseconds = 1000 * 1000;
// A finished stream goes once the server has played what it holds and this much
// more (the quanta it queued).
constexpr std::uint64_t kCloseMarginMicroseconds = 200 * 1000;

std::int64_t framesIn(std::int64_t milliseconds, int rate)
{
    return milliseconds * rate / 1000;
}

} // namespace

// One server stream and the sink it plays for now: none while it is kept as a
// spare, when its events find nobody (and a cycle still run hands over silence).
// The sink is changed only while the graph's thread does not run the stream.
struct ServerStream final : SpareStream {
    ServerStream(pw_stream* made, std::string format, std::size_t bytesPerFrame)
        : stream(made)
        , formatKey(std::move(format))
        , frameBytes(bytesPerFrame)
    {
    }
    ~ServerStream() override
    {
        spa_hook_remove(&listener);
        pw_stream_destroy(stream);
    }
    ServerStream(const ServerStream&) = delete;
    ServerStream& operator=(const ServerStream&) = delete;
    const std::string& format() const override { return formatKey; }

    pw_stream* const stream;
    const std::string formatKey;
    const std::size_t frameBytes;
    spa_hook listener {};
    std::atomic<PipeWireSink*> sink { nullptr };
};

// The stream's events, in the shapes libpipewire calls them.
struct PipeWireSinkEvents {
    static void stateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error)
    {
        if (PipeWireSink* sink = static_cast<ServerStream*>(data)->sink.load())
            sink->onStateChanged(state == PW_STREAM_STATE_STREAMING, state == PW_STREAM_STATE_ERROR, error);
    }
    static void process(void* data)
    {
        auto* server = static_cast<ServerStream*>(data);
        if (PipeWireSink* sink = server->sink.load(std::memory_order_acquire))
            return sink->onProcess(server->stream);
        if (pw_buffer* buffer = pw_stream_dequeue_buffer(server->stream)) {
            spa_data& out = buffer->buffer->datas[0];
            if (out.data && out.chunk) {
                const std::size_t frames = out.maxsize / server->frameBytes;
                std::memset(out.data, 0, frames * server->frameBytes);
                out.chunk->offset = 0;
                out.chunk->stride = std::int32_t(server->frameBytes);
                out.chunk->size = std::uint32_t(frames * server->frameBytes);
            }
            pw_stream_queue_buffer(server->stream, buffer);
        }
    }
    static const pw_stream_events& all()
    {
        static const pw_stream_events events = [] {
            pw_stream_events e {};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = stateChanged;
            e.process = process;
            return e;
        }();
        return events;
    }
};

namespace {

// What a spare stream must carry to serve a sink: the same samples.
std::string formatKeyOf(const OutputFormat& format)
{
    return std::to_string(int(format.type)) + "/" + std::to_string(format.rate) + "/"
        + std::to_string(format.channels);
}

} // namespace

PipeWireSink::PipeWireSink(std::shared_ptr<OutputStream> stream)
    : m_stream(std::move(stream))
    , m_frameBytes(std::size_t(m_stream->format().bytesPerFrame()))
    , m_aheadFrames(framesIn(kAheadMilliseconds, m_stream->format().rate))
    , m_format(formatKeyOf(m_stream->format()))
    , m_clock(m_stream->format().rate, kClockPeriod)
{
    PipeWireLoop::Lock lock;
    PipeWireLoop& loop = PipeWireLoop::instance();
    m_refill = loop.newEvent(onRefill, this);
    loop.addClient(this); // a server that is there opens the stream now
    if (m_state == State::Clock)
        followClock();
}

PipeWireSink::~PipeWireSink()
{
    PipeWireLoop::Lock lock;
    close();
    PipeWireLoop::instance().freeSource(m_refill);
}

bool PipeWireSink::done() const
{
    PipeWireLoop::Lock lock;
    return m_state == State::Closed;
}

void PipeWireSink::close()
{
    if (m_state == State::Closed)
        return;
    PipeWireLoop& loop = PipeWireLoop::instance();
    loop.removeClient(this);
    // A stream that plays as it should serves the next sink.
    dropStream(m_streaming && !m_failed);
    loop.freeSource(m_timer);
    m_timer = nullptr;
    loop.freeSource(m_closeTimer);
    m_closeTimer = nullptr;
    loop.freeSource(m_failed);
    m_failed = nullptr;
    loop.freeSource(m_retryStream);
    m_retryStream = nullptr;
    m_state = State::Closed;
}

void PipeWireSink::pipeWireReady(pw_core* core)
{
    if (m_state != State::Clock)
        return;
    PipeWireLoop::instance().freeSource(m_timer);
    m_timer = nullptr;
    PipeWireLoop::instance().freeSource(m_retryStream);
    m_retryStream = nullptr;
    m_clock.stop();
    openStream(core);
}

void PipeWireSink::pipeWireAway()
{
    if (m_state != State::Stream)
        return;
    if (m_streaming)
        noteServerFallback();
    dropStream(false);
    followClock();
}

void PipeWireSink::openStream(pw_core* core)
{
    const OutputFormat& format = m_stream->format();
    m_read = m_write = m_handedFrom = 0;
    m_ring.assign(std::size_t(framesIn(kRingMilliseconds, format.rate)) * m_frameBytes, 0);
    m_heardAnything = false;
    m_refillAsked = false;
    if (reuseSpare())
        return;
    const std::string quick = std::to_string(kQuickQuantum) + "/" + std::to_string(format.rate);
    // As music, so that the desktop's policy treats it as a player's sound.
    pw_properties* properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
        "Playback", PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "Quorvale", PW_KEY_APP_ICON_NAME,
        "org.quorvale.Quorvale", PW_KEY_NODE_NAME, "Quorvale", PW_KEY_NODE_LATENCY, quick.c_str(), nullptr);
    pw_stream* stream = pw_stream_new(core, "Quorvale", properties);
    if (!stream)
        return followClock();
    m_server = std::make_unique<ServerStream>(stream, m_format, m_frameBytes);
    m_server->sink = this;
    pw_stream_add_listener(stream, &m_server->listener, &PipeWireSinkEvents::all(), m_server.get());

    spa_audio_info_raw info {};
    info.format = format.type == SampleType::Int16 ? SPA_AUDIO_FORMAT_S16_LE : SPA_AUDIO_FORMAT_F32_LE;
    info.rate = std::uint32_t(format.rate);
    info.channels = std::uint32_t(format.channels);
    if (format.channels == 1) {
        info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    } else if (format.channels == 2) {
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
    } else {
        info.flags = SPA_AUDIO_FLAG_UNPOSITIONED;
    }
    std::uint8_t storage[1024];
    spa_pod_builder builder {};
    spa_pod_builder_init(&builder, storage, sizeof storage);
    const spa_pod* parameters[1] = { spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info) };

    m_quick = true;
    m_streaming = false;
    // The real-time flag: the graph's thread takes each quantum from the sink's
    // buffer itself, and the program's own thread wakes only to refill it.
    const auto flags = pw_stream_flags(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, parameters, 1) < 0) {
        dropStream(false);
        return followClock();
    }
    // Counted once the server has it: the sink pulls ahead from now on, before
    // the server has linked it.
    m_state = State::Stream;
    noteServerStream();
    refill();
}

// The stream a finished sink left, linked already, when one of this format is
// kept: it is emptied of what it still queued, asks for the quick quantum and
// plays again. An added step beyond making a stream per sound: linking a new one
// takes the server and the session manager 10-20 ms of the tap.
bool PipeWireSink::reuseSpare()
{
    std::unique_ptr<SpareStream> spare = PipeWireLoop::instance().takeSpare(m_format);
    if (!spare)
        return false;
    m_server.reset(static_cast<ServerStream*>(spare.release()));
    // One the server or the session manager let go of meanwhile is made anew.
    const pw_stream_state state = pw_stream_get_state(m_server->stream, nullptr);
    if (state != PW_STREAM_STATE_PAUSED && state != PW_STREAM_STATE_STREAMING) {
        m_server.reset();
        return false;
    }
    pw_stream_flush(m_server->stream, false);
    m_server->sink.store(this, std::memory_order_release);
    m_quick = false;
    askLatency(true);
    pw_stream_set_active(m_server->stream, true);
    m_streaming = true; // linked, and it has played
    m_state = State::Stream;
    noteServerStream();
    refill();
    return true;
}

void PipeWireSink::dropStream(bool keepSpare)
{
    PipeWireLoop& loop = PipeWireLoop::instance();
    loop.freeSource(m_settle);
    m_settle = nullptr;
    if (m_server) {
        if (keepSpare) {
            // Inactive, it costs the graph nothing; once the graph's thread is out
            // of this sink's last cycle, nothing of the stream calls the sink again.
            pw_stream_set_active(m_server->stream, false);
            m_server->sink.store(nullptr, std::memory_order_release);
            loop.waitForGraphThread();
            loop.keepSpare(std::move(m_server));
        } else {
            m_server->sink.store(nullptr, std::memory_order_release);
        }
        m_server.reset();
    }
    std::lock_guard ring(m_ringMutex);
    m_read = m_write = m_handedFrom = 0;
}

void PipeWireSink::followClock()
{
    m_state = State::Clock;
    m_clock.stop();
    onTick(this, 0);
}

void PipeWireSink::onStateChanged(bool streaming, bool failed, const char* error)
{
    PipeWireSink* sink = this;
    if (streaming)
        sink->m_streaming = true;
    // The stream is let go from a turn of the loop of its own, not from inside
    // its own event; the sink follows the clock until the server is back.
    if (failed && !sink->m_failed) {
        foundation::diagnostic() << "the PipeWire stream failed:" << (error ? error : "");
        sink->m_failed = PipeWireLoop::instance().newTimer(0, onFailed, sink);
    }
}

void PipeWireSink::onFailed(void* self, std::uint64_t)
{
    auto* sink = static_cast<PipeWireSink*>(self);
    PipeWireLoop::instance().freeSource(sink->m_failed);
    sink->m_failed = nullptr;
    sink->pipeWireAway();
    // A stream that failed while the connection stays is made again a second
    // later, and again until one holds: nothing else would make it.
    PipeWireLoop& loop = PipeWireLoop::instance();
    if (sink->m_state == State::Clock && loop.core() && !sink->m_retryStream)
        sink->m_retryStream = loop.newTimer(kStreamRetryMicroseconds, onRetryStream, sink);
}

void PipeWireSink::onRetryStream(void* self, std::uint64_t)
{
    auto* sink = static_cast<PipeWireSink*>(self);
    PipeWireLoop& loop = PipeWireLoop::instance();
    loop.freeSource(sink->m_retryStream);
    sink->m_retryStream = nullptr;
    // A connection that went meanwhile brings pipeWireReady by itself when it is back.
    if (pw_core* core = loop.core())
        sink->pipeWireReady(core);
}

// On the graph's real-time thread, once a cycle: the next quantum from the sink's
// buffer, or silence where it has run dry.
void PipeWireSink::onProcess(pw_stream* stream)
{
    pw_buffer* buffer = pw_stream_dequeue_buffer(stream);
    if (!buffer)
        return;
    handOver(buffer);
    pw_stream_queue_buffer(stream, buffer);
}

// Fills one of the server's buffers from the sink's (on the real-time thread, or
// on the loop's thread right after a stop flushed the stream).
void PipeWireSink::handOver(pw_buffer* buffer)
{
    spa_data& data = buffer->buffer->datas[0];
    if (!data.data || !data.chunk)
        return;
    std::size_t frames = data.maxsize / m_frameBytes;
    if (buffer->requested > 0)
        frames = std::min<std::size_t>(frames, std::size_t(buffer->requested));
    auto* out = static_cast<char*>(data.data);
    std::size_t taken = 0;
    bool ranDry = false;
    std::int64_t ahead = 0;
    {
        std::lock_guard ring(m_ringMutex);
        taken = std::size_t(std::min<std::int64_t>(std::int64_t(frames), m_write - m_read));
        ranDry = taken < frames && m_read > 0;
        const std::int64_t capacity = std::int64_t(m_ring.size() / m_frameBytes);
        std::size_t done = 0;
        while (done < taken) {
            const std::int64_t at = (m_read + std::int64_t(done)) % capacity;
            const std::size_t n = std::min<std::size_t>(taken - done, std::size_t(capacity - at));
            std::memcpy(
                out + done * m_frameBytes, m_ring.data() + std::size_t(at) * m_frameBytes, n * m_frameBytes);
            done += n;
        }
        m_handedFrom = m_read;
        m_read += std::int64_t(taken);
        ahead = m_write - m_read;
    }
    std::memset(out + taken * m_frameBytes, 0, (frames - taken) * m_frameBytes);
    // Run dry after the sound began (a stop's end as well): counted, so that a
    // cycle of silence this sink handed over is told from one the graph lost.
    if (ranDry)
        noteServerUnderflow();
    data.chunk->offset = 0;
    data.chunk->stride = std::int32_t(m_frameBytes);
    data.chunk->size = std::uint32_t(frames * m_frameBytes);
    if (ahead < m_aheadFrames / 2 && !m_refillAsked.exchange(true))
        PipeWireLoop::instance().signal(m_refill);
}

void PipeWireSink::onRefill(void* self, std::uint64_t)
{
    static_cast<PipeWireSink*>(self)->refill();
}

// The sink's buffer is filled up to two seconds ahead with what the stream has,
// pulled straight into it.
void PipeWireSink::refill()
{
    if (m_state == State::Clock)
        return onTick(this, 0);
    if (m_state != State::Stream)
        return;
    const std::int64_t capacity = std::int64_t(m_ring.size() / m_frameBytes);
    std::int64_t write = 0;
    std::int64_t ahead = 0;
    {
        std::lock_guard ring(m_ringMutex);
        write = m_write;
        ahead = m_write - m_read;
    }
    bool pulled = false;
    while (ahead < m_aheadFrames && m_stream->isPlaying()) {
        const std::int64_t at = write % capacity;
        const std::size_t room = std::size_t(std::min(m_aheadFrames - ahead, capacity - at));
        const std::size_t frames = m_stream->pull(m_ring.data() + std::size_t(at) * m_frameBytes, room);
        if (frames == 0)
            break;
        noteFramesHanded(frames);
        pulled = true;
        std::lock_guard ring(m_ringMutex);
        m_write += std::int64_t(frames);
        write = m_write;
        ahead = m_write - m_read;
    }
    if (pulled) {
        // A sound started again after a stop is heard at once too.
        if (!m_heardAnything)
            askLatency(true);
        m_heardAnything = true;
        if (m_quick && !m_settle)
            m_settle = PipeWireLoop::instance().newTimer(kSettleMicroseconds, onSettled, this);
    }
    // Until the buffer is half full again the graph's thread does not ask twice;
    // the queue's next samples wake the sink instead.
    if (ahead >= m_aheadFrames / 2)
        m_refillAsked = false;
    finishIfDone();
}

// The sound has played a while: the graph may take it in large quanta.
void PipeWireSink::onSettled(void* self, std::uint64_t)
{
    auto* sink = static_cast<PipeWireSink*>(self);
    PipeWireLoop::instance().freeSource(sink->m_settle);
    sink->m_settle = nullptr;
    if (sink->m_stream->isPlaying())
        sink->askLatency(false);
}

void PipeWireSink::askLatency(bool quick)
{
    if (!m_server || m_quick == quick)
        return;
    m_quick = quick;
    const std::string latency = std::to_string(quick ? kQuickQuantum : kLoopingQuantum) + "/"
        + std::to_string(m_stream->format().rate);
    // Spelled out rather than with SPA's initialiser macros, which are C compound
    // literals that a C++ compiler in pedantic mode refuses.
    const spa_dict_item items[] = { { PW_KEY_NODE_LATENCY, latency.c_str() } };
    const spa_dict dict = { 0, 1, items };
    pw_stream_update_properties(m_server->stream, &dict);
}

void PipeWireSink::wake()
{
    PipeWireLoop::Lock lock;
    refill();
}

// The stream's own ramp-out is taken and dropped: it would follow the sink's
// whole buffer. The sink ramps out from what is heard instead.
void PipeWireSink::discardRamp()
{
    const std::size_t block = 4096;
    if (m_scratch.size() < block * m_frameBytes)
        m_scratch.resize(block * m_frameBytes);
    while (m_stream->pull(m_scratch.data(), block) > 0) { }
}

// Scales the held frames from `from` on by the gain of each (its step from
// `from`), in the one or two runs the buffer's wrap makes. With the ring's lock
// held.
void PipeWireSink::scaleHeld(
    std::int64_t from, std::int64_t frames, const std::function<double(std::size_t)>& gainAt)
{
    const std::int64_t capacity = std::int64_t(m_ring.size() / m_frameBytes);
    std::int64_t done = 0;
    while (done < frames) {
        const std::int64_t at = (from + done) % capacity;
        const std::int64_t n = std::min(frames - done, capacity - at);
        const std::size_t offset = std::size_t(done);
        gain::scale(m_stream->format(), m_ring.data() + std::size_t(at) * m_frameBytes, std::size_t(n),
            [&](std::size_t i) { return gainAt(offset + i); });
        done += n;
    }
}

// Heard within a few milliseconds: what the sink holds past what it has handed
// over becomes a 5 ms ramp-out into silence, and whatever the stream still has
// queued is flushed. The graph plays each quantum in the cycle it is handed over,
// so what is heard before the ramp is the cycle playing now. The quantum is left
// as it is: changing it at this moment glitches the graph for every stream.
void PipeWireSink::cutOff()
{
    PipeWireLoop::Lock lock;
    discardRamp();
    if (m_state == State::Clock) {
        m_clock.dropLead();
    } else if (m_state == State::Stream && m_heardAnything) {
        m_heardAnything = false;
        const std::size_t rampFrames = gain::rampFrames(m_stream->format().rate);
        {
            std::lock_guard ring(m_ringMutex);
            const std::int64_t frames = std::min(std::int64_t(rampFrames), m_write - m_read);
            scaleHeld(m_read, frames, [&](std::size_t i) { return gain::rampOut(i + 1, rampFrames); });
            m_write = m_read + frames;
        }
        pw_stream_flush(m_server->stream, false);
        if (pw_buffer* buffer = pw_stream_dequeue_buffer(m_server->stream)) {
            handOver(buffer);
            pw_stream_queue_buffer(m_server->stream, buffer);
        }
    }
    finishIfDone();
}

// A glide is heard from now: what the sink holds is rewritten along the curve, and
// the stream goes on along it from there. The quantum handed over last plays as
// it was (46 ms at most, at the start of a curve of seconds).
void PipeWireSink::glide(float volume, std::size_t frames)
{
    PipeWireLoop::Lock lock;
    const float from = m_stream->appliedVolume();
    if (m_state != State::Stream || !m_heardAnything || from <= 0.0f) {
        m_stream->glideVolume(volume, frames, 0);
        return;
    }
    // The curve is made outside the ring's lock, which the graph's thread needs
    // every cycle: making two seconds of it may take longer than a cycle on a slow
    // machine. Nothing else writes the held frames meanwhile (the loop's lock is
    // held); the frames the graph reads meanwhile are heard as they were, and the
    // curve keeps its start (they differ from it by less than a part in a
    // thousand).
    std::int64_t start = 0;
    std::int64_t end = 0;
    {
        std::lock_guard ring(m_ringMutex);
        start = m_read;
        end = m_write;
    }
    const std::int64_t capacity = std::int64_t(m_ring.size() / m_frameBytes);
    const auto copy = [&](std::int64_t first, std::int64_t to, bool intoRing) {
        for (std::int64_t done = first; done < to;) {
            const std::int64_t at = done % capacity;
            const std::int64_t n = std::min(to - done, capacity - at);
            char* ring = m_ring.data() + std::size_t(at) * m_frameBytes;
            char* curve = m_scratch.data() + std::size_t(done - start) * m_frameBytes;
            if (intoRing)
                std::memcpy(ring, curve, std::size_t(n) * m_frameBytes);
            else
                std::memcpy(curve, ring, std::size_t(n) * m_frameBytes);
            done += n;
        }
    };
    if (m_scratch.size() < std::size_t(end - start) * m_frameBytes)
        m_scratch.resize(std::size_t(end - start) * m_frameBytes);
    copy(start, end, false);
    gain::scale(m_stream->format(), m_scratch.data(), std::size_t(end - start),
        [&](std::size_t i) { return double(gain::glide(from, volume, i, frames)) / double(from); });
    {
        std::lock_guard ring(m_ringMutex);
        copy(std::min(m_read, end), end, true);
    }
    m_stream->glideVolume(volume, frames, std::size_t(end - start));
}

// What the sink holds is rendered again as the stream gives it now (a mix that
// gained, lost or re-levelled a sound), from what the graph takes next, a block at
// a time, each made outside the ring's lock as a glide's curve is (the graph's
// thread needs that lock every cycle) and put in under it. A cycle may come while
// the first block is made (about a millisecond, far longer on a loaded machine):
// it takes the held frames as they were. A margin that kept it off would have to
// be a whole quantum (46 ms), too late for a level change; instead the change is
// then postponed to where the graph has got to and rendered again from there, so
// that a sound that joins is heard from its first frame, only that much later.
void PipeWireSink::rewrite()
{
    PipeWireLoop::Lock lock;
    if (m_state != State::Stream || !m_heardAnything)
        return;
    std::int64_t end = 0;
    std::int64_t from = 0;
    {
        std::lock_guard ring(m_ringMutex);
        end = m_write;
        from = m_read;
    }
    const auto back = std::int64_t(m_stream->rewind(std::size_t(end - from)));
    if (back == 0)
        return;
    constexpr std::size_t kBlockFrames = 4096;
    if (m_scratch.size() < kBlockFrames * m_frameBytes)
        m_scratch.resize(kBlockFrames * m_frameBytes);
    const std::int64_t capacity = std::int64_t(m_ring.size() / m_frameBytes);
    std::int64_t changedFrom = end - back; // where the change is heard from
    std::int64_t at = changedFrom; // the stream's next frame
    bool begun = false; // some of what was rendered again is in the ring
    while (at < end) {
        const std::size_t frames
            = m_stream->pull(m_scratch.data(), std::min<std::size_t>(kBlockFrames, std::size_t(end - at)));
        if (frames == 0)
            break;
        const std::int64_t pulled = at + std::int64_t(frames);
        std::int64_t taken = 0;
        {
            std::lock_guard ring(m_ringMutex);
            taken = m_read;
            if (begun || taken <= at) {
                // Past the first block the graph takes old frames only if the
                // loop's thread stalls for a whole block (93 ms) while it makes
                // one: those are heard as they were.
                for (std::int64_t frame = std::max(taken, at); frame < pulled;) {
                    const std::int64_t slot = frame % capacity;
                    const std::int64_t n = std::min(pulled - frame, capacity - slot);
                    std::memcpy(m_ring.data() + std::size_t(slot) * m_frameBytes,
                        m_scratch.data() + std::size_t(frame - at) * m_frameBytes,
                        std::size_t(n) * m_frameBytes);
                    frame += n;
                }
                begun = true;
            }
        }
        if (begun) {
            at = pulled;
            continue;
        }
        // The graph took frames from where the change begins before any of it was
        // in the ring: the change begins where the graph is now, and what follows
        // is rendered again from there.
        m_stream->postpone(std::size_t(taken - changedFrom));
        changedFrom = taken;
        if (taken <= pulled) {
            at = pulled - std::int64_t(m_stream->rewind(std::size_t(pulled - taken)));
            continue;
        }
        // It took even past this block: the stream is brought up to it.
        at = pulled;
        while (at < taken) {
            const std::size_t skipped = m_stream->pull(
                m_scratch.data(), std::min<std::size_t>(kBlockFrames, std::size_t(taken - at)));
            if (skipped == 0)
                break;
            at += std::int64_t(skipped);
        }
        if (at < taken)
            break;
    }
    {
        std::lock_guard ring(m_ringMutex);
        m_write = std::max(m_read, at);
    }
    refill();
}

// A stream that is finished goes: at once when the server never heard it, or
// once the server has played what the sink holds.
void PipeWireSink::finishIfDone()
{
    if (m_state == State::Closed || !m_stream->isFinished())
        return;
    if (m_state != State::Stream)
        return close();
    if (m_closeTimer)
        return;
    std::int64_t held = 0;
    {
        std::lock_guard ring(m_ringMutex);
        held = m_write - m_handedFrom;
    }
    const auto microseconds
        = std::uint64_t(held * 1000000 / m_stream->format().rate) + kCloseMarginMicroseconds;
    m_closeTimer = PipeWireLoop::instance().newTimer(microseconds, onCloseTime, this);
}

void PipeWireSink::onCloseTime(void* self, std::uint64_t)
{
    static_cast<PipeWireSink*>(self)->close();
}

// Paced by the clock while the server is away: the stream's samples are taken as
// a device would take them, and heard nowhere.
void PipeWireSink::onTick(void* self, std::uint64_t)
{
    auto* sink = static_cast<PipeWireSink*>(self);
    if (sink->m_state != State::Clock)
        return;
    PipeWireLoop& loop = PipeWireLoop::instance();
    if (!sink->m_stream->isPlaying()) {
        sink->m_clock.stop();
        loop.freeSource(sink->m_timer);
        sink->m_timer = nullptr;
        sink->finishIfDone();
        return;
    }
    const std::size_t due = sink->m_clock.due();
    if (due > 0) {
        if (sink->m_scratch.size() < due * sink->m_frameBytes)
            sink->m_scratch.resize(due * sink->m_frameBytes);
        noteFramesHanded(sink->m_stream->pull(sink->m_scratch.data(), due));
        sink->m_clock.taken(due);
    }
    const auto period = std::uint64_t(kClockPeriod.count());
    if (sink->m_timer)
        loop.restartTimer(sink->m_timer, period);
    else
        sink->m_timer = loop.newTimer(period, onTick, sink);
    sink->finishIfDone();
}

} // namespace audio
