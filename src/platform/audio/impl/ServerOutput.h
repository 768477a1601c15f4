#pragma once

#include "platform/audio/impl/OutputFormat.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace audio {

// One stream to the sound server (PulseAudio, or PipeWire's pulse server), spoken to
// with libpulse and fed as room frees up in the server's buffer. Each output makes
// its own connection when it opens, so a server that went away and came back (at
// whatever time) is reached by the next sound; Qt's QAudioSink shares one
// connection that, once lost, is tried again only once, three seconds later.
// Every operation may come from one thread (the output's); the connection's own
// thread only reports a failure.
class ServerOutput final {
public:
    explicit ServerOutput(const OutputFormat& format);
    ~ServerOutput();
    ServerOutput(const ServerOutput&) = delete;
    ServerOutput& operator=(const ServerOutput&) = delete;

    // False when no server answers (within a bound: a server that accepts the
    // connection but never answers does not hold the sound up).
    bool open();
    // The server went away, or the stream failed: nothing written is heard.
    bool failed() const { return m_failed.load(); }
    std::size_t writableFrames() const;
    void write(const char* samples, std::size_t frames);
    // What was written has been played (the server's buffer included). The first
    // call asks the server to play out what it holds, however little.
    bool playedOut();
    void setSuspended(bool suspended);
    void close();

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    bool connectContext();
    bool connectStream();

    const OutputFormat m_format;
    pa_threaded_mainloop* m_mainLoop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::atomic<bool> m_failed { false };
    std::atomic<bool> m_drained { false };
    bool m_drainAsked = false;
    bool m_suspended = false;
    std::int64_t m_bytesWritten = 0;
};

} // namespace audio
