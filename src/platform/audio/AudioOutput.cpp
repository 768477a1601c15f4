/*
 * Turns each choice of output into a SinkChoice and hands it to chooseSink, and reads the current
 * choice back when asked for captured frames. Waiting for idle polls the number of retired sinks
 * still alive.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/impl/CaptureFile.h"
#include "platform/audio/impl/SinkFactory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace audio {

void useServerSink()
{
    chooseSink({});
}

void useNullSink(Pacing pacing)
{
    chooseSink({ SinkChoice::Kind::Clock, pacing == Pacing::RealTime, nullptr });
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
    chooseSink({ SinkChoice::Kind::Capture, pacing == Pacing::RealTime, std::move(file) });
}

std::int64_t capturedFrames()
{
    const SinkChoice choice = chosenSink();
    // A choice without a capture file, such as the null sink's, counts as 0 frames.
    return choice.capture ? choice.capture->framesWritten() : 0;
}

bool waitUntilOutputIdle(int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (liveRetiredSinks() > 0) {
        if (deadline.hasExpired())
            return false;
        // Events are handled between checks so that work posted to this thread goes on while it
        // waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace audio
