#pragma once

#include "platform/audio/impl/ClockSink.h"
#include "platform/audio/impl/OutputLoop.h"
#include "platform/audio/impl/PulseHandles.h"
#include "platform/audio/impl/ServerHistory.h"
#include "platform/audio/impl/Sink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace audio {

// One queue's stream on the sound server (PulseAudio, or PipeWire's pulse server),
// over the program's one connection. It writes when the server asks for data,
// straight into the server's memory, and asks for a buffer of about two seconds,
// so that the program wakes about once a second while a sound loops and a stalled
// main thread is not heard. What it wrote is kept until heard, so that a cut-off
// can overwrite the server's buffer from just past its read position with the
// ramp-out of what is there. While the server is away a clock sink takes the
// stream (buffers keep coming back), and the stream moves back to the server on
// its own, going on from where the queue is, once the server returns. A stream
// that fails while the connection stays (its sink was removed) is made again once
// a second, until the server takes it.
class ServerSink final : public Sink, private ServerClient {
public:
    explicit ServerSink(std::shared_ptr<OutputStream> stream);
    ~ServerSink() override;

    void wake() override;
    void cutOff() override;
    void glide(float volume, std::size_t frames) override;
    void rewrite() override;
    bool done() const override;

private:
    enum class State {
        Waiting, // for the connection, briefly, so that the first sound is not lost
        Clock, // the server is away: the clock sink takes the stream, heard nowhere
        Opening, // the server stream is being made
        Streaming,
        Closed,
    };

    void serverReady(pa_context* context) override;
    void serverAway() override;
    void openStream(pa_context* context);
    void dropStream();
    void followClock();
    void fill();
    void discardRamp();
    void askWhereTheServerReads();
    void writeCutOff(std::int64_t index, std::int64_t readIndex);
    struct Glide;
    void rewriteGlide(
        std::int64_t index, const Glide& glide, const std::function<std::int64_t()>& safeIndexNow);
    void rewriteHeld(std::int64_t index, const std::function<std::int64_t()>& safeNow);
    enum class Finishing { No, AwaitingCut, CutOff, Draining };
    void finishIfDone();
    void closeAfter(Finishing stage, std::uint64_t microseconds);
    void close();

    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onEvent(pa_stream* stream, const char* name, pa_proplist* properties, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onTiming(pa_stream* stream, int success, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onWaitOver(void* self);
    static void onCloseTime(void* self);
    static void onRetryStream(void* self);

    // Everything below is touched with the output thread's lock held.
    const std::shared_ptr<OutputStream> m_stream;
    const std::size_t m_frameBytes;
    State m_state = State::Waiting;
    PulseStream m_server;
    PulseOperation m_timing;
    PulseOperation m_drain;
    pa_time_event* m_timer = nullptr; // the wait for a connection
    pa_time_event* m_closeTimer = nullptr;
    pa_time_event* m_retryTimer = nullptr; // a new stream, while the connection stays
    Finishing m_finishing = Finishing::No;
    std::unique_ptr<ClockSink> m_clockSink; // while the server is away
    // A cut-off or a glide waits for the server to say where it reads; meanwhile
    // nothing is written.
    bool m_awaitingTiming = false;
    // When the position was asked for: how long the answer took says how long a
    // write may take to reach the server now.
    pa_usec_t m_timingAskedAt = 0;
    bool m_cutWanted = false;
    struct Glide {
        float from;
        float to;
        std::size_t frames;
    };
    std::optional<Glide> m_glideWanted;
    bool m_rewriteWanted = false;
    bool m_heardAnything = false;
    ServerHistory m_history;
    std::vector<char> m_scratch;
};

} // namespace audio
