/*
 * Holds the desktop's suspend inhibitor while the feature is enabled and sound plays from the
 * watched queue or media controller. Each change ends in update(), which works the hold out
 * afresh. The queue reports its changes through a listener, while the controller is polled with a
 * repeated one-shot timer.
 */
#include "system/screens/KeepAwake.h"

#include "platform/desktop/SuspendInhibitor.h"
#include "platform/foundation/Timer.h"
#include "platform/media/AVController.h"

namespace {
constexpr double kMediaLookSeconds = 0.5;
}

KeepAwake& KeepAwake::shared()
{
    static KeepAwake keepAwake;
    return keepAwake;
}

void KeepAwake::watchQueue(AudioQueueRef queue)
{
    if (queue == m_queue)
        return;
    // The old queue must still exist here, so its owner has to switch the watch before disposing
    // of it.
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
    // Stays 0 when the query fails, which counts as silence.
    UInt32 running = 0;
    UInt32 size = sizeof running;
    const bool queueRuns = m_queue
        && AudioQueueGetProperty(m_queue, kAudioQueueProperty_IsRunning, &running, &size) == noErr
        && running != 0;
    return queueRuns || (m_controller && m_controller->isPlaying());
}

void KeepAwake::update()
{
    desktop::SuspendInhibitor::shared().setHeld(m_enabled && soundHeard());
    // m_looking keeps one look pending however often update() runs. Once the controller stops, the
    // next look releases the hold, unless the queue still runs, and sets no new timer.
    if (m_controller && m_controller->isPlaying() && !m_looking) {
        m_looking = true;
        NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
            kMediaLookSeconds, this, &KeepAwake::lookAtMediaController, nullptr, false);
    }
}

void KeepAwake::lookAtMediaController(NSTimer*)
{
    m_looking = false;
    update();
}

void KeepAwake::queueRunningChanged(void* userData, AudioQueueRef queue, AudioQueuePropertyID)
{
    auto* self = static_cast<KeepAwake*>(userData);
    // A late report from a queue no longer watched is ignored.
    if (queue == self->m_queue)
        self->update();
}
