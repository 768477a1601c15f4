#pragma once

#include "platform/audio/impl/PaceClock.h"
#include "platform/audio/impl/PipeWireLoop.h"
#include "platform/audio/impl/RealTimeMutex.h"
#include "platform/audio/impl/Sink.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pw_buffer;
struct pw_core;
struct pw_stream;

namespace audio {

struct ServerStream;

// One queue's stream on a PipeWire server, spoken to natively. The sink pulls
// about two seconds ahead from the queue's stream into a buffer of its own, so that
// the program wakes about once a second while a sound loops and a stalled main
// thread is not heard; the graph takes a quantum at a time from that buffer on its
// real-time thread. While a sound loops the stream asks for a large quantum, which
// keeps the graph's cycles few; a stop ramps out from the last quantum handed over
// and flushes the stream, and a new or restarted sound asks for a small quantum
// until it has played a second. A stream whose sound has ended is kept, linked and
// inactive, for the next sink, so that a tap after a stop is heard without a new
// stream being made and linked. While the server is away the sink follows the
// clock, and the stream comes back by itself, going on from where the queue is.
class PipeWireSink final : public Sink, private PipeWireClient {
public:
    explicit PipeWireSink(std::shared_ptr<OutputStream> stream);
    ~PipeWireSink() override;

    void wake() override;
    void cutOff() override;
    void glide(float volume, std::size_t frames) override;
    void rewrite() override;
    bool done() const override;

private:
    friend struct PipeWireSinkEvents;
    enum class State {
        Clock, // the server is away: paced by the clock, heard nowhere
        Stream, // a server stream exists (being linked, or playing)
        Closed,
    };

    void pipeWireReady(pw_core* core) override;
    void pipeWireAway() override;
    void openStream(pw_core* core);
    bool reuseSpare();
    void dropStream(bool keepSpare);
    void followClock();
    void refill();
    void handOver(pw_buffer* buffer);
    void discardRamp();
    void scaleHeld(std::int64_t from, std::int64_t frames, const std::function<double(std::size_t)>& gainAt);
    void askLatency(bool quick);
    void finishIfDone();
    void close();

    // On the graph's real-time thread: it reads the stream it was called for, never
    // m_server, which the loop's thread may be letting go of meanwhile.
    void onProcess(pw_stream* stream);
    void onStateChanged(bool streaming, bool failed, const char* error);
    static void onRefill(void* self, std::uint64_t);
    static void onTick(void* self, std::uint64_t);
    static void onRetryStream(void* self, std::uint64_t);
    static void onSettled(void* self, std::uint64_t);
    static void onCloseTime(void* self, std::uint64_t);
    static void onFailed(void* self, std::uint64_t);

    // Everything below is touched with the PipeWire loop's lock held, except
    // where said.
    const std::shared_ptr<OutputStream> m_stream;
    const std::size_t m_frameBytes;
    const std::int64_t m_aheadFrames; // pulled ahead at most
    const std::string m_format; // which spare stream can carry it
    State m_state = State::Clock;
    std::unique_ptr<ServerStream> m_server;
    spa_source* m_refill = nullptr; // signalled from the real-time thread
    spa_source* m_timer = nullptr; // the clock's tick
    spa_source* m_settle = nullptr; // asks for the large quantum once a sound plays
    spa_source* m_closeTimer = nullptr;
    spa_source* m_failed = nullptr; // the stream failed: let go soon
    spa_source* m_retryStream = nullptr; // a new stream, while the connection stays
    bool m_quick = true;
    bool m_heardAnything = false;
    bool m_streaming = false; // the server has linked it and played
    PaceClock m_clock;
    std::vector<char> m_scratch;

    // The sink's buffer, in frames counted from the stream's start: [m_read,
    // m_write) is pulled and not yet handed to the server; [m_handedFrom, m_read)
    // is the last quantum handed over, which the graph plays in its cycle. The
    // indices are
    // guarded by m_ringMutex (the real-time thread reads them); the samples at and
    // past m_write are the puller's alone.
    std::vector<char> m_ring;
    mutable RealTimeMutex m_ringMutex;
    std::int64_t m_read = 0;
    std::int64_t m_write = 0;
    std::int64_t m_handedFrom = 0;
    std::atomic<bool> m_refillAsked { false };
};

} // namespace audio
