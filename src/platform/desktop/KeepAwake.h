#pragma once

#include "platform/audio/AudioQueue.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class AVController;

namespace desktop {

// Keeps the computer from suspending while a sound is heard, and only then: while
// the looping player's queue runs, or while the media controller plays a file. The
// screens tell it which queue and which controller to watch; it asks the desktop's
// suspend inhibitor to hold or let go. The queue says at once when it starts and
// when its stop is over; the media controller is looked at twice a second while it
// plays. The hold ends 0.3 s after the sound (0.8 s at most after the media
// controller's sound), so that the next sound of a tap keeps it. With the
// setting "Keep the computer awake while a sound plays" off, nothing is held.
class KeepAwake : public QObject {
    Q_OBJECT

public:
    static KeepAwake& shared();

    // The looping player's queue, or none; handed over before it is disposed of.
    void watchQueue(AudioQueueRef queue);
    // The media controller, after it was told to play or to pause.
    void watchMediaController(AVController* controller);
    // The setting, as it is now.
    void setEnabled(bool enabled);

    bool soundHeard() const;

private:
    KeepAwake();
    void update();
    static void queueRunningChanged(void* userData, AudioQueueRef queue, AudioQueuePropertyID id);

    AudioQueueRef m_queue = nullptr;
    QPointer<AVController> m_controller;
    bool m_enabled = true;
    QTimer m_mediaLook; // runs while the media controller plays
    QTimer m_letGo;
};

} // namespace desktop
