#pragma once

#include "platform/audio/AudioQueue.h"
#include "platform/ui/UIBarButtonItem.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace desktop {

// What the desktop's media controls show and reach: the sound that is current and
// the title it is shown under, whether the looping player's queue runs, and the
// control that the desktop's play and stop commands press. One for the process; it
// lives on the main thread.
class NowPlaying {
public:
    static NowPlaying& shared();

    // A sound became current: a track of its own, shown under this title.
    void beginSound(const QString& title);
    // The current sound is shown under another title from now on (its name revealed).
    void retitleSound(const QString& title);
    // The title shown, or none while no sound has been current.
    std::optional<QString> title() const { return m_title; }
    // Counts the sounds begun, from 1; 0 while none was.
    quint64 soundNumber() const { return m_soundNumber; }

    // The looping player's queue, or none while there is no player. Its running
    // state, read from the queue itself, tells whether a sound plays; its listener
    // tells of each change. The caller hands the queue over before it disposes of it.
    void watchQueue(AudioQueueRef queue);
    bool isPlaying() const;

    // The control that plays and stops, as its user presses it.
    void setPlayPauseControl(UIBarButtonItem* control) { m_control = control; }
    // Presses it as a click does: its action runs once. False when there is no
    // control or it is disabled, and nothing happens then.
    bool pressPlayPauseControl();

    // The level the desktop asked for the looping player, a linear gain from 0
    // (silent) to 1 (as the file is), 1 until it asks. A request is kept within
    // that range (the queue's volume goes no higher) and handed to the volume
    // listener: the screens set it on the player that plays and on each new one.
    double volume() const { return m_volume; }
    void requestVolume(double volume);
    void setVolumeListener(std::function<void()> listener) { m_volumeListener = std::move(listener); }

    // Called on the main thread whenever the title, the running state or the
    // volume may have changed; one listener, in place of any before.
    void setChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    NowPlaying() = default;
    void changed();
    static void queueRunningChanged(void* userData, AudioQueueRef queue, AudioQueuePropertyID id);

    std::optional<QString> m_title;
    quint64 m_soundNumber = 0;
    AudioQueueRef m_queue = nullptr;
    QPointer<UIBarButtonItem> m_control;
    std::function<void()> m_listener;
    double m_volume = 1.0;
    std::function<void()> m_volumeListener;
};

} // namespace desktop
