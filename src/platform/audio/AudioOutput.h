#pragma once

#include "platform/audio/AudioQueue.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

// Where the output queues play. The choice holds for the queues made after it; a
// queue keeps the sink it started with.
namespace audio {

enum class Pacing {
    RealTime, // samples are taken as fast as they would be heard
    Unpaced, // as fast as the queues hand them over (tests, benchmarks)
};

// The sound server (PulseAudio, or PipeWire's pulse server), the default. While no
// server answers, a queue goes on at the pace of the clock and moves to the server
// on its own when one comes.
void useServerSink();
// Plays to nowhere, taking samples at the pace of the clock (or unpaced).
void useNullSink(Pacing pacing = Pacing::RealTime);
// Records exactly what would be heard into a WAV file, made (or emptied) now and a
// valid WAV at any moment after. For the launch option --capture FILE, called before
// any queue exists. When the file cannot be written the choice is left as it was.
void useCaptureSink(const QString& wavPath);
void useCaptureSink(const QString& wavPath, Pacing pacing);
// Frames written so far into the file of the last useCaptureSink.
std::int64_t capturedFrames();

// Counted over every sink, for benchmarks and diagnostics.
struct OutputStatistics {
    std::int64_t framesHandedToSink = 0;
    std::optional<std::chrono::steady_clock::time_point> firstFrameHandedAt;
    int serverStreams = 0; // queues that reached the sound server
    int serverFallbacks = 0; // queues that lost it while playing
    int serverUnderflows = 0; // times a server ran out of a stream's samples (on PipeWire, cycles)
};
OutputStatistics outputStatistics();
void resetOutputStatistics();

// Plays `queue` through the output of `host`, before `queue` has played: their
// sounds are summed in the program into one stream (one server stream), each
// looping on at its own length and at its own volume, which moves from just past
// what is heard. False, and `queue` plays through an output of its own as any
// queue does, when either queue is unknown, `queue` has played already, or its
// sound cannot be summed there: another rate, or more channels than the mix's
// (nothing resamples, so such a sound is heard as it is, in a stream of its own).
bool joinOutput(AudioQueueRef queue, AudioQueueRef host);

// Waits, turning the calling thread's event loop, until every disposed queue has
// finished playing out; false when that took longer than the timeout.
bool waitUntilOutputIdle(int timeoutMilliseconds);

} // namespace audio
