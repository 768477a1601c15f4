/*
 * Plays samples through a libpulse connection and stream that run on a thread of their own.
 * Opening starts that thread, connects the context and then the stream on it, and waits for each
 * to be ready; any failure undoes the whole. After that the caller writes what fits and finally
 * polls until the sound has played out. The callbacks run on the connection's thread and only set
 * two atomic flags, while the caller's side takes the loop's lock around its calls on the stream
 * and the context.
 */
#include "platform/audio/impl/ServerOutput.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>
#include <thread>

namespace audio {

namespace {

// Small enough that a stop is heard at once, large enough for the sink's timer,
// which turns every 20 ms, on a busy machine.
constexpr int kServerBufferMilliseconds = 100;
// How long a server may take to accept the connection and the stream.
constexpr auto kConnectTimeLimit = std::chrono::seconds(3);

// Holds the connection thread's lock for a scope.
class MainLoopLock {
public:
    explicit MainLoopLock(pa_threaded_mainloop* loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~MainLoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    MainLoopLock(const MainLoopLock&) = delete;
    MainLoopLock& operator=(const MainLoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

// Waits, without holding the lock in between, until state() is ready (true) or
// failed or out of time (false).
template <typename State, typename Ready, typename Failed>
bool waitUntil(pa_threaded_mainloop* loop, State state, Ready ready, Failed failed)
{
    // The limit holds for one wait: open() waits for the context and then for the stream, so it
    // can take about 6 seconds in all.
    const auto deadline = std::chrono::steady_clock::now() + kConnectTimeLimit;
    for (;;) {
        {
            MainLoopLock lock(loop);
            const auto now = state();
            if (ready(now))
                return true;
            if (failed(now))
                return false;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The connection's thread needs the lock to handle the server's answers, so the state
        // could not change if this slept while holding it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

ServerOutput::ServerOutput(const OutputFormat& format)
    : m_format(format)
{
}

ServerOutput::~ServerOutput()
{
    close();
}

bool ServerOutput::open()
{
    // Checked before connectStream() narrows the channel count to 8 bits and the rate to unsigned.
    if (m_format.channels < 1 || m_format.channels > int(PA_CHANNELS_MAX) || m_format.rate < 1)
        return false;
    m_mainLoop = pa_threaded_mainloop_new();
    if (!m_mainLoop)
        return false;
    // The thread has to run before anything connects, since it carries the exchange that both
    // connect steps wait for. close() copes with whichever of them was reached.
    if (pa_threaded_mainloop_start(m_mainLoop) < 0 || !connectContext() || !connectStream()) {
        close();
        return false;
    }
    return true;
}

bool ServerOutput::connectContext()
{
    {
        MainLoopLock lock(m_mainLoop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainLoop), "Quorvale");
        if (!m_context)
            return false;
        // Set before connecting, so that a failure during the connection is noted too.
        pa_context_set_state_callback(m_context, onContextState, this);
        // No server is started on the program's behalf: where none runs, the sound
        // plays to nowhere.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
    }
    return waitUntil(
        m_mainLoop, [this] { return pa_context_get_state(m_context); },
        [](pa_context_state_t s) { return s == PA_CONTEXT_READY; },
        [](pa_context_state_t s) { return !PA_CONTEXT_IS_GOOD(s); });
}

bool ServerOutput::connectStream()
{
    {
        MainLoopLock lock(m_mainLoop);
        pa_sample_spec sampleFormat {};
        sampleFormat.format = m_format.type == SampleType::Int16 ? PA_SAMPLE_S16LE : PA_SAMPLE_FLOAT32LE;
        sampleFormat.rate = std::uint32_t(m_format.rate);
        sampleFormat.channels = std::uint8_t(m_format.channels);
        m_stream = pa_stream_new(m_context, "Quorvale", &sampleFormat, nullptr);
        if (!m_stream)
            return false;
        pa_stream_set_state_callback(m_stream, onStreamState, this);
        // Multiplied in 64 bits, as many channels at a high rate would overflow an int. Stereo
        // Int16 at 48000 Hz gives 4 * 48000 * 100 / 1000 = 19200 bytes.
        const std::uint32_t bufferBytes = std::uint32_t(std::int64_t(m_format.bytesPerFrame()) * m_format.rate
            * kServerBufferMilliseconds / 1000);
        pa_buffer_attr attributes {};
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = bufferBytes;
        // Left to the server, which then starts playing only once about the whole target length is
        // filled; a shorter sound depends on the drain in playedOut() to be heard.
        attributes.prebuf = std::uint32_t(-1);
        attributes.minreq = std::uint32_t(-1);
        attributes.fragsize = std::uint32_t(-1);
        // With the latency adjusted, the target length covers the device's share as well as the
        // server's buffer.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_UNMUTED);
        if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
            return false;
    }
    return waitUntil(
        m_mainLoop, [this] { return pa_stream_get_state(m_stream); },
        [](pa_stream_state_t s) { return s == PA_STREAM_READY; },
        [](pa_stream_state_t s) { return !PA_STREAM_IS_GOOD(s); });
}

void ServerOutput::onContextState(pa_context* context, void* self)
{
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        static_cast<ServerOutput*>(self)->m_failed = true;
}

void ServerOutput::onStreamState(pa_stream* stream, void* self)
{
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        static_cast<ServerOutput*>(self)->m_failed = true;
}

void ServerOutput::onDrained(pa_stream*, int, void* self)
{
    // Set whether or not the drain succeeded, so that a caller polling playedOut() is not kept
    // waiting.
    static_cast<ServerOutput*>(self)->m_drained = true;
}

std::size_t ServerOutput::writableFrames() const
{
    // The stream exists only while the loop does, so this test also keeps the lock below from
    // being taken on a null loop.
    if (!m_stream || m_failed || m_suspended)
        return 0;
    MainLoopLock lock(m_mainLoop);
    const std::size_t bytes = pa_stream_writable_size(m_stream);
    // This value is libpulse's error mark; divided by the frame size it would pass for an enormous
    // amount of room.
    if (bytes == std::size_t(-1))
        return 0;
    return bytes / std::size_t(m_format.bytesPerFrame());
}

void ServerOutput::write(const char* samples, std::size_t frames)
{
    if (!m_stream || m_failed || frames == 0)
        return;
    const std::size_t bytes = frames * std::size_t(m_format.bytesPerFrame());
    MainLoopLock lock(m_mainLoop);
    // Without a free callback libpulse copies the samples, so the caller may reuse its buffer on
    // return. Only accepted bytes are counted, and playedOut() takes a count of zero to mean there
    // is nothing to wait for.
    if (pa_stream_write(m_stream, samples, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        m_bytesWritten += std::int64_t(bytes);
}

bool ServerOutput::playedOut()
{
    if (!m_stream || m_failed || m_bytesWritten == 0)
        return true;
    // The drain is asked for once and later calls only read the flag, so the last write has to
    // come before the first call.
    if (!m_drainAsked) {
        m_drainAsked = true;
        // Draining also starts a stream that never held enough to start by itself.
        MainLoopLock lock(m_mainLoop);
        // Letting go of the reference does not cancel the drain: its callback still comes.
        if (pa_operation* drain = pa_stream_drain(m_stream, onDrained, this))
            pa_operation_unref(drain);
        else
            m_drained = true;
    }
    return m_drained;
}

void ServerOutput::setSuspended(bool suspended)
{
    // A repeated request sends nothing to the server.
    if (!m_stream || m_failed || suspended == m_suspended)
        return;
    m_suspended = suspended;
    MainLoopLock lock(m_mainLoop);
    if (pa_operation* cork = pa_stream_cork(m_stream, suspended ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(cork);
}

void ServerOutput::close()
{
    if (!m_mainLoop)
        return;
    {
        MainLoopLock lock(m_mainLoop);
        if (m_stream) {
            // Taken off before disconnecting, so that the end made here is not recorded as a
            // failure. The stream goes before the context that carries it.
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    // Stopping waits for the connection's thread, so it runs without the lock.
    pa_threaded_mainloop_stop(m_mainLoop);
    pa_threaded_mainloop_free(m_mainLoop);
    // Null again, so that the destructor does nothing after an earlier close().
    m_mainLoop = nullptr;
}

} // namespace audio
