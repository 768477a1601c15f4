#include "platform/audio/AudioOutput.h"

#include "platform/audio/impl/OutputEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace audio {

void useServerSink()
{
    OutputEngine::instance().setChoice({ SinkChoice::Kind::Server, true, nullptr });
}

void useNullSink(Pacing pacing)
{
    OutputEngine::instance().setChoice({ SinkChoice::Kind::Null, pacing == Pacing::RealTime, nullptr });
}

void useCaptureSink(const QString& wavPath)
{
    useCaptureSink(wavPath, Pacing::RealTime);
}

void useCaptureSink(const QString& wavPath, Pacing pacing)
{
    if (auto file = CaptureFile::create(wavPath))
        OutputEngine::instance().setChoice(
            { SinkChoice::Kind::Capture, pacing == Pacing::RealTime, std::move(file) });
}

OutputStatistics outputStatistics()
{
    const OutputEngine& engine = OutputEngine::instance();
    OutputStatistics statistics;
    statistics.framesHandedToSink = engine.framesHanded();
    if (const std::int64_t first = engine.firstHandedNanoseconds(); first != 0)
        statistics.firstFrameHandedAt
            = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(first));
    statistics.serverStreams = engine.serverStreams();
    statistics.serverFallbacks = engine.serverFallbacks();
    return statistics;
}

void resetOutputStatistics()
{
    OutputEngine::instance().resetStatistics();
}

bool waitUntilOutputIdle(int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (OutputEngine::instance().liveSinks() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace audio
