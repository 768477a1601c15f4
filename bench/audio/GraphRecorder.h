#pragma once

#include <atomic>
#include <cstdint>
#include <pipewire/stream.h>
#include <vector>

struct pw_thread_loop;

// A recorder of the null sink "test"'s monitor that is a node of PipeWire's graph
// itself (a capture stream of its own, on the server PIPEWIRE_RUNTIME_DIR names).
// It asks for a latency above the largest quantum, so that it never holds the
// graph below the quantum the players make it run at; it stamps every piece
// with the graph's own clock: the monotonic time at which the cycle that carried
// it began, when its first frame was handed to the sink.
class GraphRecorder {
public:
    // A passive recorder does not keep the graph running by itself: the graph is
    // idle while nothing else plays.
    GraphRecorder(int rate, int channels, bool passive);
    ~GraphRecorder();
    GraphRecorder(const GraphRecorder&) = delete;
    GraphRecorder& operator=(const GraphRecorder&) = delete;

    bool started() const { return m_stream != nullptr; }
    // Linked to the sink's monitor, with its format: what plays from now on is
    // recorded (nothing flows while the graph is idle).
    bool linked() const { return m_linked.load(); }
    void stop();

    struct Piece {
        long long cycleNs; // when the cycle that carried it began
        std::int64_t firstFrame;
        std::int64_t frames; // the cycle's quantum
        long long delayNs; // the stream's delay to the device, as the graph reports it
    };
    // After stop(): every frame, interleaved, and the pieces in order.
    std::vector<float> samples;
    std::vector<Piece> pieces;

private:
    static void onProcess(void* self);

    const int m_rate;
    const int m_channels;
    pw_thread_loop* m_loop = nullptr;
    pw_stream* m_stream = nullptr;
    pw_stream_events m_events {};
    std::atomic<std::int64_t> m_frames { 0 };
    std::atomic<bool> m_linked { false };
};
