#include "platform/audio/AudioOutput.h"

#include "platform/audio/impl/CaptureFile.h"
#include "platform/audio/impl/ClockSink.h"
#include "platform/audio/impl/PipeWireLoop.h"
#include "platform/audio/impl/PipeWireSink.h"
#include "platform/audio/impl/ServerSink.h"
#include "platform/audio/impl/Sink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace audio {

namespace {

struct Output {
    std::mutex mutex;
    SinkFactory factory;
    std::shared_ptr<CaptureFile> capture;
    std::vector<std::shared_ptr<Sink>> retired;
    std::atomic<std::int64_t> framesHanded { 0 };
    std::atomic<std::int64_t> firstHanded { 0 }; // steady clock, 0 for none yet
    std::atomic<int> serverStreams { 0 };
    std::atomic<int> serverFallbacks { 0 };
};

Output& output()
{
    static Output instance;
    return instance;
}

// Lets go of the retired sinks that are done, outside the lock: a sink's
// destructor may wait for the output thread.
void sweepRetired()
{
    std::vector<std::shared_ptr<Sink>> finished;
    {
        std::lock_guard lock(output().mutex);
        auto& retired = output().retired;
        for (auto it = retired.begin(); it != retired.end();) {
            if ((*it)->done()) {
                finished.push_back(std::move(*it));
                it = retired.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace

namespace {

// The capture file stays open while the choice holds it, and while a sink writes.
void choose(SinkFactory factory, std::shared_ptr<CaptureFile> capture)
{
    SinkFactory previous;
    std::shared_ptr<CaptureFile> previousCapture;
    {
        std::lock_guard lock(output().mutex);
        previous = std::exchange(output().factory, std::move(factory));
        previousCapture = std::exchange(output().capture, std::move(capture));
    }
}

} // namespace

void setSinkFactory(SinkFactory factory)
{
    choose(std::move(factory), nullptr);
}

std::shared_ptr<Sink> makeSink(std::shared_ptr<OutputStream> stream)
{
    sweepRetired();
    SinkFactory factory;
    {
        std::lock_guard lock(output().mutex);
        factory = output().factory;
    }
    if (factory)
        return factory(std::move(stream));
    // PipeWire natively where its server answers; libpulse for PulseAudio (and
    // for a pulse server named alone); either follows the clock where none does.
    if (PipeWireLoop::instance().chosen())
        return std::make_shared<PipeWireSink>(std::move(stream));
    return std::make_shared<ServerSink>(std::move(stream));
}

void retireSink(std::shared_ptr<Sink> sink)
{
    if (!sink)
        return;
    {
        std::lock_guard lock(output().mutex);
        output().retired.push_back(std::move(sink));
    }
    sweepRetired();
}

int liveRetiredSinks()
{
    sweepRetired();
    std::lock_guard lock(output().mutex);
    return int(output().retired.size());
}

void noteFramesHanded(std::size_t frames)
{
    if (frames == 0)
        return;
    Output& o = output();
    if (o.firstHanded.load(std::memory_order_relaxed) == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::int64_t expected = 0;
        o.firstHanded.compare_exchange_strong(
            expected, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
    o.framesHanded += std::int64_t(frames);
}

void noteServerStream()
{
    ++output().serverStreams;
}

void noteServerFallback()
{
    ++output().serverFallbacks;
}

void useServerSink()
{
    setSinkFactory({});
}

void useNullSink(Pacing pacing)
{
    const bool paced = pacing == Pacing::RealTime;
    setSinkFactory([paced](std::shared_ptr<OutputStream> stream) {
        return std::make_shared<ClockSink>(std::move(stream), paced, nullptr);
    });
}

void useCaptureSink(const QString& wavPath)
{
    useCaptureSink(wavPath, Pacing::RealTime);
}

void useCaptureSink(const QString& wavPath, Pacing pacing)
{
    auto file = CaptureFile::create(wavPath);
    if (!file)
        return;
    const bool paced = pacing == Pacing::RealTime;
    choose(
        [paced, file](std::shared_ptr<OutputStream> stream) {
            return std::make_shared<ClockSink>(std::move(stream), paced, file);
        },
        file);
}

std::int64_t capturedFrames()
{
    std::lock_guard lock(output().mutex);
    return output().capture ? output().capture->framesWritten() : 0;
}

OutputStatistics outputStatistics()
{
    const Output& o = output();
    OutputStatistics statistics;
    statistics.framesHandedToSink = o.framesHanded;
    if (const std::int64_t first = o.firstHanded; first != 0)
        statistics.firstFrameHandedAt
            = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(first));
    statistics.serverStreams = o.serverStreams;
    statistics.serverFallbacks = o.serverFallbacks;
    return statistics;
}

void resetOutputStatistics()
{
    Output& o = output();
    o.framesHanded = 0;
    o.firstHanded = 0;
    o.serverStreams = 0;
    o.serverFallbacks = 0;
}

bool waitUntilOutputIdle(int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (liveRetiredSinks() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace audio
