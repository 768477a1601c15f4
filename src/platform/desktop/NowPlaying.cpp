/*
 * Gathers title, running state and volume in one object and calls the change listener when one of
 * them may have changed. Title and volume are stored here, while the running state is asked of the
 * audio queue each time it is needed. A new value is stored before a listener runs, so a listener
 * that reads back gets the new one.
 */
#include "platform/desktop/NowPlaying.h"

#include <algorithm>
#include <cmath>

namespace desktop {

NowPlaying& NowPlaying::shared()
{
    static NowPlaying nowPlaying;
    return nowPlaying;
}

void NowPlaying::beginSound(const QString& title)
{
    ++m_soundNumber;
    m_title = title;
    changed();
}

void NowPlaying::retitleSound(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    changed();
}

void NowPlaying::requestVolume(double volume)
{
    if (!(volume >= 0)) // below 0 is silence; not a number asks for nothing
        volume = std::isnan(volume) ? m_volume : 0.0;
    // So 1.7 becomes 1 and -0.5 becomes 0, while not a number has become the present level and
    // ends at the next test without a call.
    volume = std::min(volume, 1.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_volumeListener)
        m_volumeListener();
    changed();
}

void NowPlaying::watchQueue(AudioQueueRef queue)
{
    if (queue == m_queue)
        return;
    // The old queue must still exist here: its listener is taken off before the pointer is
    // replaced.
    if (m_queue)
        AudioQueueRemovePropertyListener(
            m_queue, kAudioQueueProperty_IsRunning, &NowPlaying::queueRunningChanged, this);
    m_queue = queue;
    if (m_queue)
        AudioQueueAddPropertyListener(
            m_queue, kAudioQueueProperty_IsRunning, &NowPlaying::queueRunningChanged, this);
    changed();
}

bool NowPlaying::isPlaying() const
{
    if (!m_queue)
        return false;
    UInt32 running = 0;
    UInt32 size = sizeof running;
    return AudioQueueGetProperty(m_queue, kAudioQueueProperty_IsRunning, &running, &size) == noErr
        && running != 0;
}

bool NowPlaying::pressPlayPauseControl()
{
    if (!m_control || !m_control->isEnabled())
        return false;
    m_control->click();
    return true;
}

void NowPlaying::changed()
{
    if (m_listener)
        m_listener();
}

void NowPlaying::queueRunningChanged(void* userData, AudioQueueRef queue, AudioQueuePropertyID)
{
    auto* self = static_cast<NowPlaying*>(userData);
    if (queue == self->m_queue)
        self->changed();
}

} // namespace desktop
