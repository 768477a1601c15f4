/*
 * Holds the suspend inhibitor while it is enabled and the watched queue runs or the media
 * controller plays. The queue's listener, the setters and a timer that polls during media playback
 * all lead to update(), which takes the hold at once but normally gives it up through the m_letGo
 * timer.
 */
#include "platform/desktop/KeepAwake.h"

#include "platform/desktop/SuspendInhibitor.h"
#include "platform/media/AVController.h"

#include <QCoreApplication>

namespace desktop {

// It lives as long as the application object.
KeepAwake& KeepAwake::shared()
{
    // The first call needs the application object, which becomes the parent.
    static KeepAwake* keepAwake = new KeepAwake;
    return *keepAwake;
}

KeepAwake::KeepAwake()
    : QObject(QCoreApplication::instance())
{
    // Runs only while media plays, so it notices the end of playback, not a start.
    m_mediaLook.setInterval(500);
    connect(&m_mediaLook, &QTimer::timeout, this, &KeepAwake::update);
    // A tap stops one sound and starts the next in one go: the hold is let go only
    // when nothing has been heard for a moment, well within a second.
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(300);
    connect(&m_letGo, &QTimer::timeout, this, [this] {
        // Asked again, since the controller may have started playing without a call to update().
        if (!(m_enabled && soundHeard()))
            SuspendInhibitor::shared().setHeld(false);
    });
}

void KeepAwake::watchQueue(AudioQueueRef queue)
{
    if (queue == m_queue)
        return;
    // The old queue must still be valid here, as its listener is taken off first.
    if (m_queue)
        AudioQueueRemovePropertyListener(
            m_queue, kAudioQueueProperty_IsRunning, &KeepAwake::queueRunningChanged, this);
    m_queue = queue;
    if (m_queue)
        AudioQueueAddPropertyListener(
            m_queue, kAudioQueueProperty_IsRunning, &KeepAwake::queueRunningChanged, this);
    update();
}

void KeepAwake::watchMediaController(AVController* controller)
{
    m_controller = controller;
    update();
}

void KeepAwake::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

bool KeepAwake::soundHeard() const
{
    // Stays 0 when the query fails, which counts as not running.
    UInt32 running = 0;
    UInt32 size = sizeof running;
    const bool queueRuns = m_queue
        && AudioQueueGetProperty(m_queue, kAudioQueueProperty_IsRunning, &running, &size) == noErr
        && running != 0;
    return queueRuns || (m_controller && m_controller->isPlaying());
}

void KeepAwake::update()
{
    if (m_enabled && soundHeard()) {
        m_letGo.stop();
        SuspendInhibitor::shared().setHeld(true);
    } else if (!m_enabled) {
        m_letGo.stop();
        SuspendInhibitor::shared().setHeld(false); // switched off: at once
    } else if (!m_letGo.isActive()) {
        // A countdown under way is not restarted: with silence from 0 ms and another update at 200
        // ms, the hold still ends at about 300 ms.
        m_letGo.start();
    }
    const bool mediaPlays = m_controller && m_controller->isPlaying();
    if (mediaPlays && !m_mediaLook.isActive())
        m_mediaLook.start();
    else if (!mediaPlays)
        m_mediaLook.stop();
}

void KeepAwake::queueRunningChanged(void* userData, AudioQueueRef queue, AudioQueuePropertyID)
{
    auto* self = static_cast<KeepAwake*>(userData);
    // A notification from a queue since replaced is ignored.
    if (queue == self->m_queue)
        self->update();
}

} // namespace desktop
