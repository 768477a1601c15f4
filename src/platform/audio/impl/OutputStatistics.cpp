/*
 * Keeps process-wide counts of what the sinks did, in atomics, so that threads can add to them
 * without a lock while another reads. The note functions add to one shared set, outputStatistics()
 * copies it out and resetOutputStatistics() sets it back to zero.
 */
#include "platform/audio/impl/OutputStatistics.h"

#include "platform/audio/AudioOutput.h"

#include <atomic>

namespace audio {

namespace {

struct Counts {
    std::atomic<std::int64_t> framesHanded { 0 };
    std::atomic<std::int64_t> firstHanded { 0 }; // steady clock, 0 for none yet
    std::atomic<int> serverStreams { 0 };
    std::atomic<int> serverFallbacks { 0 };
    std::atomic<int> serverUnderflows { 0 };
};

Counts& counts()
{
    static Counts instance;
    return instance;
}

} // namespace

void noteFramesHanded(std::size_t frames)
{
    if (frames == 0)
        return;
    Counts& c = counts();
    // The load spares later calls the clock; if two first calls race, the exchange lets one time
    // stand.
    if (c.firstHanded.load(std::memory_order_relaxed) == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::int64_t expected = 0;
        c.firstHanded.compare_exchange_strong(
            expected, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
    c.framesHanded += std::int64_t(frames);
}

void noteServerStream()
{
    ++counts().serverStreams;
}

void noteServerFallback()
{
    ++counts().serverFallbacks;
}

void noteServerUnderflow()
{
    ++counts().serverUnderflows;
}

OutputStatistics outputStatistics()
{
    // Each value is read on its own, so counts that change meanwhile may not match one another.
    const Counts& c = counts();
    OutputStatistics statistics;
    statistics.framesHandedToSink = c.framesHanded;
    if (const std::int64_t first = c.firstHanded; first != 0)
        statistics.firstFrameHandedAt
            = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(first));
    statistics.serverStreams = c.serverStreams;
    statistics.serverFallbacks = c.serverFallbacks;
    statistics.serverUnderflows = c.serverUnderflows;
    return statistics;
}

void resetOutputStatistics()
{
    Counts& c = counts();
    c.framesHanded = 0;
    // Zero makes the next frames handed over set a new first time.
    c.firstHanded = 0;
    c.serverStreams = 0;
    c.serverFallbacks = 0;
    c.serverUnderflows = 0;
}

} // namespace audio
