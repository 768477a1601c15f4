#pragma once

#include "platform/audio/impl/OutputLoop.h"
#include "platform/audio/impl/PaceClock.h"
#include "platform/audio/impl/Sink.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct pa_operation;
struct pa_proplist;
struct pa_stream;

namespace audio {

// One queue's stream on the sound server (PulseAudio, or PipeWire's pulse server),
// over the program's one connection. It writes when the server asks for data,
// straight into the server's memory, and asks for a buffer of about two seconds,
// so that the program wakes about once a second while a sound loops and a stalled
// main thread is not heard. What it wrote is kept until heard, so that a cut-off
// can overwrite the server's buffer from just past its read position with the
// ramp-out of what is there. While the server is away the sink follows the clock
// (buffers keep coming back), and the stream moves back to the server on its own,
// going on from where the queue is, once the server returns.
class ServerSink final : public Sink, private ServerClient {
public:
    explicit ServerSink(std::shared_ptr<OutputStream> stream);
    ~ServerSink() override;

    void wake() override;
    void cutOff() override;
    void glide(float volume, std::size_t frames) override;
    bool done() const override;

private:
    enum class State {
        Waiting, // for the connection, briefly, so that the first sound is not lost
        Clock, // the server is away: paced by the clock, heard nowhere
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
    void remember(const char* data, std::size_t bytes);
    void askWhereTheServerReads();
    void writeCutOff(std::int64_t readIndex);
    struct Glide;
    void rewriteGlide(
        std::int64_t index, const Glide& glide, const std::function<std::int64_t()>& safeIndexNow);
    enum class Finishing { No, AwaitingCut, CutOff, Draining };
    void finishIfDone();
    void closeAfter(Finishing stage, std::uint64_t microseconds);
    void close();

    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onEvent(pa_stream* stream, const char* name, pa_proplist* properties, void* self);
    static void onTiming(pa_stream* stream, int success, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onTick(void* self);
    static void onWaitOver(void* self);
    static void onCloseTime(void* self);

    // Everything below is touched with the output thread's lock held.
    const std::shared_ptr<OutputStream> m_stream;
    const std::size_t m_frameBytes;
    State m_state = State::Waiting;
    pa_stream* m_server = nullptr;
    pa_operation* m_timing = nullptr;
    pa_operation* m_drain = nullptr;
    pa_time_event* m_timer = nullptr; // the clock's tick, or a wait
    pa_time_event* m_closeTimer = nullptr;
    Finishing m_finishing = Finishing::No;
    PaceClock m_clock;
    // A cut-off or a glide waits for the server to say where it reads; meanwhile
    // nothing is written.
    bool m_awaitingTiming = false;
    bool m_cutWanted = false;
    struct Glide {
        float from;
        float to;
        std::size_t frames;
    };
    std::optional<Glide> m_glideWanted;
    bool m_heardAnything = false;
    // What was written, by its index in the server stream (bytes), kept about as
    // long as the server holds it.
    std::vector<char> m_history;
    std::int64_t m_writeIndex = 0;
    std::vector<char> m_scratch;
};

} // namespace audio
