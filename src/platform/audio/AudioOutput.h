#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

// Where the output queues play. The choice holds for the queues made after it; a
// queue keeps the sink it started with (except that a queue whose sound server goes
// away goes on into the null sink).
namespace audio {

enum class Pacing {
    RealTime, // samples are taken as fast as they would be heard
    Unpaced, // as fast as the queues hand them over (tests, benchmarks)
};

// The sound server (PulseAudio, or PipeWire's pulse server), the default; a queue
// that finds none plays into the null sink instead.
void useServerSink();
// Plays to nowhere, taking samples at the pace of the clock (or unpaced).
void useNullSink(Pacing pacing = Pacing::RealTime);
// Records exactly what would be heard into a WAV file, made (or emptied) now and a
// valid WAV at any moment after. For the launch option --capture FILE, called before
// any queue exists. When the file cannot be written the choice is left as it was.
void useCaptureSink(const QString& wavPath);
void useCaptureSink(const QString& wavPath, Pacing pacing);

struct OutputStatistics {
    std::int64_t framesHandedToSink = 0;
    std::optional<std::chrono::steady_clock::time_point> firstFrameHandedAt;
    int serverStreams = 0; // queues that reached the sound server
    int serverFallbacks = 0; // queues that lost it while playing
};
OutputStatistics outputStatistics();
void resetOutputStatistics();

// Waits, turning the calling thread's event loop, until every disposed queue has
// finished playing out; false when that took longer than the timeout.
bool waitUntilOutputIdle(int timeoutMilliseconds);

} // namespace audio
