#include "system/mix/SoundMix.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/AudioSession.h"
#include "platform/foundation/Bundle.h"
#include "system/player/AudioPlayer.h"

#include <QStringList>
#include <algorithm>

SoundMix::SoundMix() = default;

SoundMix::~SoundMix()
{
    clear();
}

const SoundMix::Sound* SoundMix::find(const QString& name) const
{
    const auto found = std::find_if(
        m_sounds.begin(), m_sounds.end(), [&](const Sound& sound) { return sound.name == name; });
    return found == m_sounds.end() ? nullptr : &*found;
}

SoundMix::Sound* SoundMix::findSound(const QString& name)
{
    return const_cast<Sound*>(std::as_const(*this).find(name));
}

bool SoundMix::isPlaying() const
{
    return std::any_of(
        m_sounds.begin(), m_sounds.end(), [](const Sound& sound) { return bool(sound.player); });
}

// The level is the player's queue volume, linear: a sound at 50 % is every sample
// halved, so the mix heard is the sum of each sound times its level. The change
// glides, so that it is heard at once without a click, on the output's curve,
// which stays between the two levels.
void SoundMix::applyLevel(const Sound& sound)
{
    if (!sound.player)
        return;
    AudioQueueSetParameter(sound.player->queueObject(), kAudioQueueParam_VolumeRampTime, kLevelRampSeconds);
    AudioQueueSetParameter(
        sound.player->queueObject(), kAudioQueueParam_Volume, float(sound.level) / float(kFullLevel));
}

// A player made as the screen's play makes one, set to the sound's level before it
// starts, so that it begins at that level with no glide.
bool SoundMix::start(Sound& sound)
{
    const OptionalText path = NSBundle::mainBundle().pathForResource_ofType(sound.name, sound.type);
    if (!path)
        return false;
    sound.url = NSURL::fileURLWithPath(*path);
    auto player = std::make_unique<AudioPlayer>();
    if (!player->initWithURL(sound.url.get()))
        return false;
    // Added step: the mix is one stream, summed by the program. The new sound joins
    // the output of one that plays (the first whose output takes it); the first of
    // a mix, or one at a rate no playing sound has, plays through its own.
    for (const Sound& other : m_sounds) {
        if (other.player && audio::joinOutput(player->queueObject(), other.player->queueObject()))
            break;
    }
    AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_VolumeRampTime, 0.0f);
    AudioQueueSetParameter(
        player->queueObject(), kAudioQueueParam_Volume, float(sound.level) / float(kFullLevel));
    AudioSessionSetActive(true);
    player->play();
    sound.player = std::move(player);
    return true;
}

bool SoundMix::add(const QString& name, const QString& type, int level)
{
    if (isFull() || contains(name))
        return false;
    Sound sound { name, type, std::clamp(level, 0, kFullLevel), false, nullptr, nullptr };
    if (!start(sound))
        return false;
    m_sounds.push_back(std::move(sound));
    return true;
}

bool SoundMix::adopt(const QString& name, const QString& type, std::unique_ptr<AudioPlayer>& player,
    std::shared_ptr<NSURL> url, bool nameHidden)
{
    if (isFull() || contains(name) || !player)
        return false;
    m_sounds.push_back({ name, type, kFullLevel, nameHidden, std::move(url), std::move(player) });
    return true;
}

bool SoundMix::remove(const QString& name)
{
    const auto found = std::find_if(
        m_sounds.begin(), m_sounds.end(), [&](const Sound& sound) { return sound.name == name; });
    if (found == m_sounds.end())
        return false;
    if (found->player)
        found->player->stop();
    m_sounds.erase(found);
    return true;
}

void SoundMix::setLevel(const QString& name, int level)
{
    Sound* sound = findSound(name);
    if (!sound)
        return;
    sound->level = std::clamp(level, 0, kFullLevel);
    applyLevel(*sound);
}

void SoundMix::stopAll()
{
    for (Sound& sound : m_sounds) {
        if (sound.player) {
            sound.player->stop();
            sound.player.reset();
        }
    }
}

void SoundMix::startAll()
{
    stopAll();
    for (Sound& sound : m_sounds)
        start(sound);
}

void SoundMix::clear()
{
    stopAll();
    m_sounds.clear();
}

std::vector<AudioPlayer*> SoundMix::players() const
{
    std::vector<AudioPlayer*> playing;
    for (const Sound& sound : m_sounds) {
        if (sound.player)
            playing.push_back(sound.player.get());
    }
    return playing;
}

QString SoundMix::title(const QString& hiddenTitle) const
{
    QStringList names;
    for (const Sound& sound : m_sounds)
        names.append(sound.nameHidden ? hiddenTitle : sound.name);
    return names.join(QStringLiteral(" + "));
}

void SoundMix::revealNames()
{
    for (Sound& sound : m_sounds)
        sound.nameHidden = false;
}
