/*
 * Captures what the audio output plays during a test and gives it back as samples. A
 * CaptureSession directs the output into its own file and switches to a null sink when it ends;
 * playAndCapture() runs one player within such a session.
 */
#include "support/AudioCapture.h"

#include "platform/audio/AudioOutput.h"
#include "platform/foundation/URL.h"
#include "system/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <memory>

namespace testaudio {

CaptureSession::CaptureSession()
{
    audio::useCaptureSink(path(), audio::Pacing::Unpaced);
    audio::resetOutputStatistics();
}

CaptureSession::~CaptureSession()
{
    // The temporary directory is removed after this body, so the output has to be done with the
    // file first.
    audio::waitUntilOutputIdle(10000);
    audio::useNullSink(audio::Pacing::Unpaced);
}

bool CaptureSession::waitForFrames(std::int64_t frames, int timeoutMilliseconds)
{
    return QTest::qWaitFor(
        [frames] { return audio::outputStatistics().framesHandedToSink >= frames; }, timeoutMilliseconds);
}

Sound CaptureSession::finish() const
{
    audio::waitUntilOutputIdle(10000);
    return readSound(path());
}

Sound playAndCapture(const QString& path, std::int64_t frames)
{
    CaptureSession session;
    const auto url = NSURL::fileURLWithPath(path);
    auto player = std::make_unique<AudioPlayer>();
    if (player->initWithURL(url.get()))
        player->play();
    // A player that falls silent hands over nothing more: stop waiting then.
    std::int64_t last = -1;
    QDeadlineTimer deadline(30000);
    while (audio::outputStatistics().framesHandedToSink < frames && !deadline.hasExpired()) {
        QTest::qWait(20);
        const std::int64_t now = audio::outputStatistics().framesHandedToSink;
        // An unchanged count alone may be a pause, so the player must be done as well.
        if (player->donePlayingFile() && now == last)
            break;
        last = now;
    }
    player->stop();
    // The player goes before finish(), which waits for the output to fall idle.
    player.reset();
    return session.finish();
}

} // namespace testaudio
