#pragma once

#include "platform/foundation/URL.h"

#include <QString>
#include <memory>
#include <vector>

class AudioPlayer;

// A night's own mix: up to eight sounds looping at once, each through a looping
// player of its own at a level of its own, kept in the order they were added. The
// screens ask it to add, remove, level, stop and start sounds. Each sound has a
// queue of its own, and the queues are summed into one output stream (joinOutput).
class SoundMix {
public:
    static constexpr int kMaximumSounds = 8;
    static constexpr int kFullLevel = 100;
    // A level change glides over this long: heard well within 50 ms, with no click.
    static constexpr float kLevelRampSeconds = 0.02f;

    struct Sound {
        QString name;
        QString type;
        int level = kFullLevel; // percent, 0 to 100
        // The random sound of the guessing game, whose name is not told until the reveal.
        bool nameHidden = false;
        std::shared_ptr<NSURL> url; // held as long as its player reads from it
        std::unique_ptr<AudioPlayer> player; // none while the mix is stopped
    };

    SoundMix();
    ~SoundMix();
    SoundMix(const SoundMix&) = delete;
    SoundMix& operator=(const SoundMix&) = delete;

    const std::vector<Sound>& sounds() const { return m_sounds; }
    int count() const { return int(m_sounds.size()); }
    bool isEmpty() const { return m_sounds.empty(); }
    bool isFull() const { return count() >= kMaximumSounds; }
    bool contains(const QString& name) const { return find(name) != nullptr; }
    const Sound* find(const QString& name) const;
    // True while any sound of the mix has a player.
    bool isPlaying() const;

    // Adds a sound and starts it from its beginning at the level given. False, and
    // nothing changes, when the mix is full, holds the sound already, or the sound has
    // no file in the application directory.
    bool add(const QString& name, const QString& type, int level = kFullLevel);
    // Takes in a player that already plays the sound (the one a tap started), at full
    // level. False, and the player is the caller's again, when add would refuse.
    bool adopt(const QString& name, const QString& type, std::unique_ptr<AudioPlayer>& player,
        std::shared_ptr<NSURL> url, bool nameHidden);
    // Stops the sound's player and forgets the sound.
    bool remove(const QString& name);
    void setLevel(const QString& name, int level);

    // Every player stopped and dropped; the sounds and their levels stay.
    void stopAll();
    // Every sound started again from its beginning, at its level.
    void startAll();
    // Stops everything and forgets every sound.
    void clear();

    // The players that play now, in the mix's order: what a fade acts on.
    std::vector<AudioPlayer*> players() const;
    // The names joined with " + " in the order added; a hidden name reads as hiddenTitle.
    QString title(const QString& hiddenTitle) const;
    void revealNames();

private:
    Sound* findSound(const QString& name);
    bool start(Sound& sound);
    static void applyLevel(const Sound& sound);

    std::vector<Sound> m_sounds;
};
