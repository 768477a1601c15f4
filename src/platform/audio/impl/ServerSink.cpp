#include "platform/audio/impl/ServerSink.h"

#include "platform/audio/AudioSession.h"
#include "platform/audio/impl/Gain.h"
#include "platform/audio/impl/OutputStatistics.h"
#include "platform/foundation/Diagnostic.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>
#include <utility>

namespace audio {

namespace {

// What the server holds ahead: the program wakes about once a second (when half
// of it has played) and rides out a main-thread stall of a second or more.
constexpr std::int64_t kServerBufferMilliseconds = 2000;
// The device's share of the latency that the stream asks the server for. A
// cut-off is written into the server's buffer and heard after at most this long
// on a device that cannot take back what it was given; others take it back. The
// server (and, on PipeWire, the whole graph) wakes about once per this period
// for as long as the sound loops, so it is the night's cost: at 8 ms a private
// PulseAudio server spent 35-39 s of CPU per hour of sound, at 20 ms 15-16 s,
// and the stop still left the server within 5 ms.
constexpr std::int64_t kDeviceMilliseconds = 20;
// What is kept of the written sound, to ramp out from: more than the server holds.
constexpr std::int64_t kHistoryMilliseconds = kServerBufferMilliseconds + 500;
// A cut-off overwrites the server's buffer from this far past its read position,
// so that the write lands before the device reaches it.
constexpr std::int64_t kCutMarginMicroseconds = 2000;
// What a mix renders again begins this much further on, so that its first block is
// written before the server reaches it, even on a slow machine (a sound that joins
// is then heard from its first frame).
constexpr std::int64_t kRewriteMarginMicroseconds = 5000;
// Silence written after a cut-off's ramp, before the server runs dry.
constexpr std::int64_t kSilenceMilliseconds = 10;
// How long the first sound waits for a connection still being made, rather than
// play its start to nowhere.
constexpr std::uint64_t kWaitMicroseconds = 500 * 1000;
// A stream that was cut off goes once its ramp and silence were surely heard.
constexpr std::uint64_t kCloseAfterCutMicroseconds = 100 * 1000;
// A server that does not say where it reads within this long is not waited for.
constexpr std::uint64_t kCutAnswerMicroseconds = 300 * 1000;
// A stream the server dropped while the connection stays is asked for again this
// often, as the connection is when the server is away.
constexpr std::uint64_t kStreamRetryMicroseconds = 1000 * 1000;

std::int64_t framesIn(std::int64_t milliseconds, int rate)
{
    return milliseconds * rate / 1000;
}

} // namespace

ServerSink::ServerSink(std::shared_ptr<OutputStream> stream)
    : m_stream(std::move(stream))
    , m_frameBytes(std::size_t(m_stream->format().bytesPerFrame()))
    , m_history(
          m_frameBytes, std::size_t(framesIn(kHistoryMilliseconds, m_stream->format().rate)) * m_frameBytes)
{
    OutputLoop::Lock lock;
    OutputLoop& loop = OutputLoop::instance();
    loop.addClient(this); // a server already there opens the stream now
    if (m_state == State::Waiting) {
        if (loop.connecting())
            m_timer = loop.newTimer(kWaitMicroseconds, onWaitOver, this);
        else
            followClock();
    }
}

ServerSink::~ServerSink()
{
    OutputLoop::Lock lock;
    close();
}

bool ServerSink::done() const
{
    OutputLoop::Lock lock;
    // The clock sink does not say when it took the stream's last frame.
    return m_state == State::Closed || (m_clockSink && m_clockSink->done());
}

void ServerSink::close()
{
    if (m_state == State::Closed)
        return;
    OutputLoop& loop = OutputLoop::instance();
    loop.removeClient(this);
    dropStream();
    loop.freeTimer(m_timer);
    m_timer = nullptr;
    loop.freeTimer(m_retryTimer);
    m_retryTimer = nullptr;
    m_clockSink.reset();
    m_state = State::Closed;
}

void ServerSink::serverReady(pa_context* context)
{
    if (m_state != State::Waiting && m_state != State::Clock)
        return;
    OutputLoop::instance().freeTimer(m_timer);
    m_timer = nullptr;
    OutputLoop::instance().freeTimer(m_retryTimer);
    m_retryTimer = nullptr;
    m_clockSink.reset();
    if (m_stream->isFinished())
        return close();
    openStream(context);
}

void ServerSink::serverAway()
{
    if (m_state != State::Opening && m_state != State::Streaming)
        return;
    if (m_state == State::Streaming)
        noteServerFallback();
    dropStream();
    followClock();
}

void ServerSink::openStream(pa_context* context)
{
    const OutputFormat& format = m_stream->format();
    pa_sample_spec sampleFormat {};
    sampleFormat.format = format.type == SampleType::Int16 ? PA_SAMPLE_S16LE : PA_SAMPLE_FLOAT32LE;
    sampleFormat.rate = std::uint32_t(format.rate);
    sampleFormat.channels = std::uint8_t(format.channels);
    if (!pa_sample_spec_valid(&sampleFormat))
        return followClock();
    // As music, the server's policy may ask it to pause for a call (a cork
    // request), which reaches the audio session's interruption listener.
    const PulseProplist properties(pa_proplist_new());
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "music");
    m_server.reset(
        pa_stream_new_with_proplist(context, "Quorvale", &sampleFormat, nullptr, properties.get()));
    if (!m_server)
        return followClock();
    pa_stream_set_state_callback(m_server.get(), onStreamState, this);
    pa_stream_set_write_callback(m_server.get(), onWrite, this);
    pa_stream_set_event_callback(m_server.get(), onEvent, this);
    pa_stream_set_underflow_callback(m_server.get(), onUnderflow, this);

    // The server asks for more when half of its buffer has played. Without
    // latency adjustment it gives the device what is left over, twice the
    // request subtracted from the buffer: a few milliseconds.
    const std::int64_t frameBytes = std::int64_t(m_frameBytes);
    const std::int64_t buffer = framesIn(kServerBufferMilliseconds, format.rate) * frameBytes;
    const std::int64_t device = framesIn(kDeviceMilliseconds, format.rate) * frameBytes;
    pa_buffer_attr attributes {};
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = std::uint32_t(buffer);
    attributes.minreq = std::uint32_t((buffer - device) / 2 / frameBytes * frameBytes);
    // A stream starts once it holds 100 ms, not a whole buffer: a sound's first
    // buffer holds more than that, so it starts at once, while a loop of a few
    // milliseconds, refilled a pass at a time, gets a head start on the server
    // before it plays (its first refills are the slowest).
    attributes.prebuf = std::uint32_t(framesIn(100, format.rate) * frameBytes);
    attributes.fragsize = std::uint32_t(-1);
    m_history.restart();
    if (pa_stream_connect_playback(
            m_server.get(), nullptr, &attributes, PA_STREAM_START_UNMUTED, nullptr, nullptr)
        < 0) {
        dropStream();
        return followClock();
    }
    m_state = State::Opening;
}

void ServerSink::dropStream()
{
    cancel(m_timing);
    cancel(m_drain);
    OutputLoop::instance().freeTimer(m_closeTimer);
    m_closeTimer = nullptr;
    m_finishing = Finishing::No;
    m_awaitingTiming = false;
    m_cutWanted = false;
    m_rewriteWanted = false;
    if (m_glideWanted) {
        m_stream->glideVolume(m_glideWanted->to, m_glideWanted->frames, 0);
        m_glideWanted.reset();
    }
    if (!m_server)
        return;
    pa_stream_set_write_callback(m_server.get(), nullptr, nullptr);
    pa_stream_set_event_callback(m_server.get(), nullptr, nullptr);
    pa_stream_set_underflow_callback(m_server.get(), nullptr, nullptr);
    if (pa_stream_get_state(m_server.get()) == PA_STREAM_CREATING) {
        // A stream that the server is still making cannot be disconnected yet: it
        // would be made all the same and stay there, silent, for good. It goes as
        // soon as it is made, and the reference goes with it.
        pa_stream_set_state_callback(
            m_server.release(),
            [](pa_stream* stream, void*) {
                const pa_stream_state_t state = pa_stream_get_state(stream);
                if (state == PA_STREAM_READY) {
                    pa_stream_disconnect(stream);
                } else if (!PA_STREAM_IS_GOOD(state)) {
                    pa_stream_set_state_callback(stream, nullptr, nullptr);
                    pa_stream_unref(stream);
                }
            },
            nullptr);
    } else {
        pa_stream_set_state_callback(m_server.get(), nullptr, nullptr);
        pa_stream_disconnect(m_server.get());
        m_server.reset();
    }
}

// While the server is away the stream is taken as the null sink takes it, at the
// pace of the clock, and heard nowhere.
void ServerSink::followClock()
{
    m_state = State::Clock;
    m_clockSink = std::make_unique<ClockSink>(m_stream, true, nullptr);
    m_clockSink->wake();
    finishIfDone();
}

void ServerSink::onStreamState(pa_stream* stream, void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        sink->m_state = State::Streaming;
        noteServerStream();
        sink->fill();
    } else if (!PA_STREAM_IS_GOOD(state)) {
        foundation::diagnostic() << "the sound server stream failed";
        sink->serverAway();
        // The connection may stay while the stream went (its sink was removed, or
        // none is there yet): nothing else would make it again.
        OutputLoop& loop = OutputLoop::instance();
        if (sink->m_state == State::Clock && loop.readyContext() && !sink->m_retryTimer)
            sink->m_retryTimer = loop.newTimer(kStreamRetryMicroseconds, onRetryStream, sink);
    }
}

void ServerSink::onWrite(pa_stream*, std::size_t, void* self)
{
    static_cast<ServerSink*>(self)->fill();
}

// The server ran out of what the program gave it and played silence: counted for
// diagnostics, to tell a dropout of the program's own from a cycle the server
// itself lost on a busy machine.
void ServerSink::onUnderflow(pa_stream*, void*)
{
    noteServerUnderflow();
}

// The server asks the program to be quiet for a while (another program's call)
// and lets it go on later: the audio session's interruption. As on a hand-held,
// the sound is held meanwhile (the stream corked, so the queue waits where it
// is); the server lets a stream go on only once it has corked.
void ServerSink::onEvent(pa_stream* stream, const char* name, pa_proplist*, void*)
{
    const bool cork = std::strcmp(name, PA_STREAM_EVENT_REQUEST_CORK) == 0;
    if (!cork && std::strcmp(name, PA_STREAM_EVENT_REQUEST_UNCORK) != 0)
        return;
    PulseOperation(pa_stream_cork(stream, cork ? 1 : 0, nullptr, nullptr)); // not waited for
    notifyAudioSessionInterruption(cork ? kAudioSessionBeginInterruption : kAudioSessionEndInterruption);
}

void ServerSink::wake()
{
    OutputLoop::Lock lock;
    switch (m_state) {
    case State::Streaming:
        fill();
        break;
    case State::Clock:
        m_clockSink->wake();
        finishIfDone();
        break;
    case State::Waiting:
    case State::Opening:
    case State::Closed:
        finishIfDone();
        break;
    }
}

// The server's buffer is kept full with what the stream has, each buffer's
// samples written straight into the server's memory.
void ServerSink::fill()
{
    if (m_state != State::Streaming || m_awaitingTiming)
        return;
    while (m_stream->isPlaying()) {
        const std::size_t writable = pa_stream_writable_size(m_server.get());
        if (writable == std::size_t(-1) || writable < m_frameBytes)
            break;
        void* data = nullptr;
        std::size_t bytes = writable;
        if (pa_stream_begin_write(m_server.get(), &data, &bytes) < 0 || !data)
            break;
        const std::size_t frames = m_stream->pull(static_cast<char*>(data), bytes / m_frameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(m_server.get());
            break;
        }
        const std::size_t written = frames * m_frameBytes;
        m_history.keep(static_cast<const char*>(data), written);
        if (pa_stream_write(m_server.get(), data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            break;
        m_history.advance(written);
        m_heardAnything = true;
        noteFramesHanded(frames);
    }
    finishIfDone();
}

// The stream's own ramp-out is taken and dropped: it would follow the server's
// whole buffer. The sink ramps out from what is heard instead.
void ServerSink::discardRamp()
{
    const std::size_t block = 4096;
    if (m_scratch.size() < block * m_frameBytes)
        m_scratch.resize(block * m_frameBytes);
    while (m_stream->pull(m_scratch.data(), block) > 0) { }
}

void ServerSink::cutOff()
{
    OutputLoop::Lock lock;
    discardRamp();
    switch (m_state) {
    case State::Streaming:
        if (!m_heardAnything)
            break;
        m_cutWanted = true;
        askWhereTheServerReads();
        break;
    case State::Clock:
        m_clockSink->cutOff();
        break;
    case State::Waiting:
    case State::Opening:
    case State::Closed:
        break;
    }
    finishIfDone();
}

// Where the server reads now is known from its answer, a round trip away.
void ServerSink::askWhereTheServerReads()
{
    if (m_awaitingTiming)
        return;
    m_timingAskedAt = pa_rtclock_now();
    m_timing.reset(pa_stream_update_timing_info(m_server.get(), onTiming, this));
    m_awaitingTiming = m_timing != nullptr;
    if (!m_awaitingTiming)
        onTiming(m_server.get(), 0, this);
}

// A glide is heard from now: what the server holds is rewritten along the curve
// from just past its read position, and the stream goes on along it from there.
void ServerSink::glide(float volume, std::size_t frames)
{
    OutputLoop::Lock lock;
    if (m_state == State::Clock)
        return m_clockSink->glide(volume, frames);
    const float from = m_stream->appliedVolume();
    if (m_state != State::Streaming || !m_heardAnything || m_cutWanted || from <= 0.0f) {
        m_stream->glideVolume(volume, frames, 0);
        return;
    }
    m_glideWanted = Glide { from, volume, frames };
    askWhereTheServerReads();
}

// What the server holds is rendered again from just past its read position, as
// the stream gives it now (a mix that gained, lost or re-levelled a sound).
void ServerSink::rewrite()
{
    OutputLoop::Lock lock;
    if (m_state == State::Clock)
        return m_clockSink->rewrite();
    if (m_state != State::Streaming || !m_heardAnything)
        return; // nothing held: the change is in the next write
    m_rewriteWanted = true;
    askWhereTheServerReads();
}

void ServerSink::onTiming(pa_stream* stream, int success, void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    sink->m_timing.reset();
    sink->m_awaitingTiming = false;
    const bool cut = std::exchange(sink->m_cutWanted, false);
    const std::optional<Glide> glide = std::exchange(sink->m_glideWanted, std::nullopt);
    const bool rewrite = std::exchange(sink->m_rewriteWanted, false);
    const pa_timing_info* timing = success ? pa_stream_get_timing_info(stream) : nullptr;
    if (timing && !timing->read_index_corrupt) {
        // The server's read position has moved on since the answer was made. What
        // lies before it is the device's already; a write there would be lost on a
        // device that cannot take back what it was given.
        const int rate = sink->m_stream->format().rate;
        const auto bytesFor = [&](std::int64_t microseconds) {
            return microseconds * rate / 1000000 * std::int64_t(sink->m_frameBytes);
        };
        // A write takes about as long to reach the server as the question did: on a
        // busy machine, where the server is slow to answer, the cut lands that much
        // further on, so that the device has not passed it meanwhile (which would
        // leave the sound cut off without its ramp, a click). The age is taken as
        // it grows, so that a write made later (a glide's curve is made first)
        // still lands past where the server then reads.
        const std::int64_t roundTrip = std::int64_t(pa_rtclock_now() - sink->m_timingAskedAt);
        const auto age = [&] { return std::int64_t(pa_timeval_age(&timing->timestamp)); };
        const auto readNow = [&] { return timing->read_index + bytesFor(age()); };
        const auto safeIndex
            = [&] { return timing->read_index + bytesFor(age() + roundTrip + kCutMarginMicroseconds); };
        if (cut)
            sink->writeCutOff(safeIndex(), readNow());
        else if (glide)
            sink->rewriteGlide(safeIndex(), *glide, safeIndex);
        // What the server has read is its device's already and is played as it
        // was, without a rewind (a sink that cannot take back what it was given).
        // It reads a block of the device's latency at a time: when it answered,
        // the device still had `sink_usec` of what was read to play, and once that
        // has played the server reads a whole block further at once. What it will
        // have read when a write lands is therefore up to a block past where the
        // device plays (the read index less `sink_usec`), not past the read index:
        // where the device had little left, that is nearly a block further on.
        // What is rendered again begins past it, so that a sound that joins a mix
        // is heard from its first frame. The block is taken as at most the latency
        // this stream asks of the device, so that a join stays prompt on a server
        // that keeps more.
        const std::int64_t block
            = std::min<std::int64_t>(std::int64_t(std::max(timing->configured_sink_usec, timing->sink_usec)),
                kDeviceMilliseconds * 1000);
        const std::int64_t readAhead = std::max<std::int64_t>(block - std::int64_t(timing->sink_usec), 0);
        const auto pastWhatIsRead = [&] { return safeIndex() + bytesFor(readAhead); };
        // The first block rendered again must reach the server before it reads
        // there, as a cut-off must: where a write made once it is ready lands.
        if (rewrite && !cut)
            sink->rewriteHeld(pastWhatIsRead() + bytesFor(kRewriteMarginMicroseconds), pastWhatIsRead);
    } else if (cut) {
        // Without the position the whole buffer is given up: silence at once.
        PulseOperation(pa_stream_flush(stream, nullptr, nullptr)); // not waited for
        sink->m_heardAnything = false;
    } else if (glide) {
        sink->m_stream->glideVolume(glide->to, glide->frames, 0);
    }
    sink->fill();
    sink->finishIfDone();
}

// Overwrites the server's buffer from the index on: the 5 ms ramp-out of what was
// written there, then a little silence. Writing ends there, so what was written
// after it is never played.
void ServerSink::writeCutOff(std::int64_t index, std::int64_t readIndex)
{
    const OutputFormat& format = m_stream->format();
    const std::size_t rampFrames = gain::rampFrames(format.rate);
    m_heardAnything = false;
    // A server that holds less than the margin (a short loop's refills fell
    // behind, on a busy machine) plays to the end of what it holds and stops
    // there: the last ramp's worth of it ramps out instead, from where it reads,
    // so that the sound does not break off at full level.
    const auto rampBytes = std::int64_t(rampFrames * m_frameBytes);
    if (index + rampBytes > m_history.writeIndex())
        index = std::max(readIndex, m_history.writeIndex() - rampBytes);
    index = m_history.keptFrom(index);
    if (index >= m_history.writeIndex())
        return; // the server holds nothing more: it is silent already
    std::vector<char> cut = m_history.since(index, rampFrames * m_frameBytes);
    gain::scale(format, cut.data(), cut.size() / m_frameBytes,
        [&](std::size_t i) { return gain::rampOut(i + 1, rampFrames); });
    cut.resize(cut.size() + std::size_t(framesIn(kSilenceMilliseconds, format.rate)) * m_frameBytes, 0);
    if (pa_stream_write(m_server.get(), cut.data(), cut.size(), nullptr, index, PA_SEEK_ABSOLUTE) == 0)
        m_history.endAt(index + std::int64_t(cut.size()));
}

// Rewrites what the server holds from the index on along the glide's curve (the
// held sound was written at the glide's starting volume), and starts the
// stream's glide where the held sound ends.
void ServerSink::rewriteGlide(
    std::int64_t index, const Glide& glide, const std::function<std::int64_t()>& safeIndexNow)
{
    index = m_history.keptFrom(index);
    std::vector<char> rewritten = m_history.since(index);
    const std::size_t held = rewritten.size() / m_frameBytes;
    if (held == 0) {
        m_stream->glideVolume(glide.to, glide.frames, 0);
        return;
    }
    gain::scale(m_stream->format(), rewritten.data(), held, [&](std::size_t i) {
        return double(gain::glide(glide.from, glide.to, i, glide.frames) / glide.from);
    });
    // Making the curve took time (a slow machine, a sanitizer): the server has read
    // on, and the frames it has reached meanwhile are heard as they were. The
    // curve keeps its start; its first frames differ from the old ones by less
    // than a part in a thousand.
    std::int64_t skip = std::clamp<std::int64_t>(safeIndexNow() - index, 0, std::int64_t(rewritten.size()));
    skip -= skip % std::int64_t(m_frameBytes);
    const char* from = rewritten.data() + skip;
    const std::size_t bytes = rewritten.size() - std::size_t(skip);
    // The rewritten sound is kept as written, for a cut-off during the glide.
    m_history.keepAt(index + skip, from, bytes);
    if (bytes > 0
        && pa_stream_write(m_server.get(), from, bytes, nullptr, index + skip, PA_SEEK_ABSOLUTE) == 0)
        m_stream->glideVolume(glide.to, glide.frames, held);
    else
        m_stream->glideVolume(glide.to, glide.frames, 0);
}

// Overwrites what the server holds from the index on with what the stream gives
// again for it, a block at a time, so that the first is written at once. Making
// the first block takes time (a busy machine, a sanitizer build): where the
// server would reach its start before a write made now lands (safeNow), the
// change is postponed to there and rendered again from there, so that a sound
// that joins a mix is heard from its first frame, a little later, and not from
// partway into it.
void ServerSink::rewriteHeld(std::int64_t index, const std::function<std::int64_t()>& safeNow)
{
    index = m_history.keptFrom(index);
    const std::int64_t held = (m_history.writeIndex() - index) / std::int64_t(m_frameBytes);
    if (held <= 0)
        return;
    const std::size_t back = m_stream->rewind(std::size_t(held));
    if (back == 0)
        return;
    const auto frameBytes = std::int64_t(m_frameBytes);
    const std::int64_t end = m_history.writeIndex();
    std::int64_t at = end - std::int64_t(back) * frameBytes; // the stream's next frame, as an index
    std::int64_t changedFrom = at; // where the change is heard from
    bool begun = false; // some of what was rendered again is written
    constexpr std::size_t kBlockFrames = 4096;
    if (m_scratch.size() < kBlockFrames * m_frameBytes)
        m_scratch.resize(kBlockFrames * m_frameBytes);
    while (at < end) {
        const std::size_t wanted = std::min<std::size_t>(kBlockFrames, std::size_t((end - at) / frameBytes));
        const std::size_t frames = m_stream->pull(m_scratch.data(), wanted);
        if (frames == 0)
            break;
        const std::int64_t pulled = at + std::int64_t(frames) * frameBytes;
        if (!begun) {
            std::int64_t reached = std::min(safeNow(), end);
            reached -= reached % frameBytes;
            if (reached > changedFrom) {
                m_stream->postpone(std::size_t((reached - changedFrom) / frameBytes));
                changedFrom = reached;
                if (reached <= pulled) {
                    at = pulled
                        - std::int64_t(m_stream->rewind(std::size_t((pulled - reached) / frameBytes)))
                            * frameBytes;
                    continue;
                }
                // It reaches even past this block: the stream is brought up to it.
                at = pulled;
                while (at < reached) {
                    const std::size_t skipped = m_stream->pull(m_scratch.data(),
                        std::min<std::size_t>(kBlockFrames, std::size_t((reached - at) / frameBytes)));
                    if (skipped == 0)
                        break;
                    at += std::int64_t(skipped) * frameBytes;
                }
                if (at < reached)
                    break;
                continue;
            }
        }
        const auto bytes = std::size_t(pulled - at);
        if (pa_stream_write(m_server.get(), m_scratch.data(), bytes, nullptr, at, PA_SEEK_ABSOLUTE) < 0)
            break;
        m_history.keepAt(at, m_scratch.data(), bytes);
        begun = true;
        at = pulled;
    }
    // Writing goes on from there: what the server still holds past it (when the
    // stream gave less) is written over as the stream gives more.
    m_history.endAt(at);
}

void ServerSink::onDrained(pa_stream*, int, void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    sink->m_drain.reset();
    sink->close();
}

void ServerSink::onCloseTime(void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    OutputLoop::instance().freeTimer(sink->m_closeTimer);
    sink->m_closeTimer = nullptr;
    sink->close();
}

// A stream that is finished goes: at once when the server never heard it, after
// its cut-off was played, or once the server has played out what it holds; and
// in any case within a bound, whatever the server does (it may have stopped
// answering).
void ServerSink::finishIfDone()
{
    if (m_state == State::Closed || !m_stream->isFinished())
        return;
    if (m_state != State::Streaming || m_history.writeIndex() == 0)
        return close();
    if (m_awaitingTiming)
        return closeAfter(Finishing::AwaitingCut, kCutAnswerMicroseconds);
    if (m_drain)
        return;
    if (!m_heardAnything)
        return closeAfter(Finishing::CutOff, kCloseAfterCutMicroseconds);
    // Draining also starts a stream that never held enough to start by itself.
    m_drain.reset(pa_stream_drain(m_server.get(), onDrained, this));
    if (!m_drain)
        return close();
    closeAfter(Finishing::Draining, std::uint64_t(kServerBufferMilliseconds + 1000) * 1000);
}

void ServerSink::closeAfter(Finishing stage, std::uint64_t microseconds)
{
    if (m_finishing == stage)
        return;
    m_finishing = stage;
    OutputLoop& loop = OutputLoop::instance();
    if (m_closeTimer)
        loop.restartTimer(m_closeTimer, microseconds);
    else
        m_closeTimer = loop.newTimer(microseconds, onCloseTime, this);
}

void ServerSink::onRetryStream(void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    OutputLoop& loop = OutputLoop::instance();
    loop.freeTimer(sink->m_retryTimer);
    sink->m_retryTimer = nullptr;
    // A connection that went meanwhile brings serverReady by itself when it is back.
    if (pa_context* context = loop.readyContext())
        sink->serverReady(context);
}

void ServerSink::onWaitOver(void* self)
{
    auto* sink = static_cast<ServerSink*>(self);
    OutputLoop::instance().freeTimer(sink->m_timer);
    sink->m_timer = nullptr;
    if (sink->m_state == State::Waiting)
        sink->followClock();
}

} // namespace audio
