#pragma once

#include "support/AudioFixtures.h"

#include <QTemporaryDir>
#include <cstdint>

namespace testaudio {

// Records what the queues made from now on play into a WAV file of a temporary
// directory, unpaced: as fast as the queues hand samples over.
class CaptureSession {
public:
    CaptureSession();
    ~CaptureSession();
    CaptureSession(const CaptureSession&) = delete;
    CaptureSession& operator=(const CaptureSession&) = delete;

    QString dir() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("capture.wav")); }

    // Turns the event loop until at least this many frames went to the sink; false
    // on timeout.
    static bool waitForFrames(std::int64_t frames, int timeoutMilliseconds = 30000);
    // Waits until every disposed queue has played out, then reads the capture.
    Sound finish() const;

private:
    QTemporaryDir m_dir;
};

// Plays the file with an AudioPlayer, as the playback control does, until at least
// `frames` frames were captured (or nothing more comes), then stops and lets go of
// the player, and gives what was captured.
Sound playAndCapture(const QString& path, std::int64_t frames);

} // namespace testaudio
