// The playback side of the main list screen: the choice of engine, the play side
// of a row tap, Random with its reveal, Stop/Pause, and the two one-shot timers.

#include "platform/audio/AudioQueue.h"
#include "platform/audio/AudioSession.h"
#include "platform/desktop/NowPlaying.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Random.h"
#include "platform/foundation/Timer.h"
#include "platform/media/AVController.h"
#include "platform/media/MPAVController.h"
#include "platform/media/MPArrayQueueFeeder.h"
#include "platform/ui/UIAlertView.h"
#include "system/player/AudioPlayer.h"
#include "system/screens/RootViewController.h"
#include "system/shell/SharedState.h"

#include <algorithm>

using foundation::formatText;
using foundation::isOn;

void interruptionListenerCallback(void*, UInt32)
{
    // An interruption changes nothing in the screen's state.
}

// Halt on a newly marked row: only the engine that the play preference selects.
void RootViewController::haltWhatPlays()
{
    if (isOn(strPlay)) {
        if (audioPlayer()) {
            audioPlayer()->stop();
            setAudioPlayer(nullptr);
        }
    } else if (avc) {
        avc->pause();
    }
}

void RootViewController::playTappedRow(const NSIndexPath& indexPath)
{
    const qsizetype row = indexPath.row();
    if (row < 0 || row >= theVesks.size() || row >= theType.size())
        return;
    currentSound = formatText(theVesks.at(row));
    AUDIO_TYPE = formatText(theType.at(row));
    // Beyond the tap's own steps: the desktop's media controls show the sound.
    desktop::NowPlaying::shared().beginSound(*currentSound);
    if (isOn(strPlay)) {
        play();
        btnStop->setTitle(stopTitleAfterPlay());
    } else {
        startMediaControllerEngine();
    }
    if (isOn(strAuto)) {
        NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
            static_cast<double>(veskTimer), this, &RootViewController::stop, nullptr, false);
        // An added step, not one of the specified ones: the looping player fades
        // out over the last min(10 s, half the interval) before the shut-off timer
        // stops it, so that the stop does not wake anyone.
        if (isOn(strPlay)) {
            const double interval = static_cast<double>(veskTimer);
            NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
                interval - std::min(10.0, interval / 2), this, &RootViewController::fadeOut, nullptr, false);
        }
    }
}

// The added step's timer: the player that plays now glides to silence on an
// equal-power curve, reaching it when the shut-off timer is due. The fade lasts
// min(10 s, half the interval), which is min(10 s, this timer's interval). A stop,
// a tap or Random lets go of the player, and the next one plays at full level.
void RootViewController::fadeOut(NSTimer* timer)
{
    const double seconds = std::min(10.0, timer->timeInterval());
    if (seconds <= 0)
        return;
    // Every player that plays: the tapped sound's, or each of the mix's.
    for (AudioPlayer* player : players()) {
        AudioQueueSetParameter(
            player->queueObject(), kAudioQueueParam_VolumeRampTime, static_cast<Float32>(seconds));
        AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_Volume, 0.0f);
    }
}

// The current sound's file: none when no sound is current yet or when the sound has
// no file under its name and type (a name with several dots, or ".wav" in the
// middle of a name, can make such a sound). Neither engine is ever handed a path
// that does not resolve.
OptionalText RootViewController::currentSoundPath(bool inDirectory) const
{
    if (!currentSound || !AUDIO_TYPE)
        return std::nullopt;
    const NSBundle& bundle = NSBundle::mainBundle();
    return inDirectory ? bundle.pathForResource_ofType_inDirectory(*currentSound, *AUDIO_TYPE, QString())
                       : bundle.pathForResource_ofType(*currentSound, *AUDIO_TYPE);
}

// What Stop/Pause shows after play was asked for: "Pause", even when the player
// could not be made from the file, as long as the sound's file was found. When the
// current sound has no file, nothing was started: the button offers "Pause" only if
// an earlier queue sound still plays, and "Play" otherwise.
QString RootViewController::stopTitleAfterPlay() const
{
    if (currentSoundPath(false) || audioPlayer())
        return tr("Pause");
    return tr("Play");
}

void RootViewController::startMediaControllerEngine()
{
    AudioSessionSetActive(true);
    const OptionalText path = currentSoundPath(true);
    if (!path)
        return;
    if (avc)
        avc->pause();
    else
        avc = MPAVController::sharedInstance()->avController();
    std::shared_ptr<MPArrayQueueFeeder> feeder = MPArrayQueueFeeder::initWithPaths({ *path });
    avc->setQueueFeeder(feeder);
    avc->play(nullptr);
    feeder.reset();
}

void RootViewController::play()
{
    const OptionalText path = currentSoundPath(false);
    // With no file for the current sound there is no URL to hand on: the screen
    // forgets the last one, and whatever plays goes on.
    setSoundFileURL(path ? NSURL::fileURLWithPath(*path) : nullptr);
    AudioSessionInitialize(nullptr, nullptr, interruptionListenerCallback, this);
    if (audioPlayer() || !soundFileURL())
        return;
    const UInt32 category = kAudioSessionCategory_MediaPlayback;
    AudioSessionSetProperty(kAudioSessionProperty_AudioCategory, sizeof category, &category);
    auto player = std::make_unique<AudioPlayer>();
    if (!player->initWithURL(soundFileURL().get()))
        return;
    setAudioPlayer(std::move(player));
    audioPlayer()->setNotificationDelegate(this);
    AudioSessionSetActive(true);
    audioPlayer()->play();
}

void RootViewController::stop(NSTimer*)
{
    // An added step: the shut-off stops the whole mix too (kept, so that Stop/Pause
    // starts it again).
    if (!m_mix.isEmpty()) {
        beforeMixChange();
        m_mix.stopAll();
        afterMixChange(false);
    }
    if (!audioPlayer())
        return;
    audioPlayer()->stop();
    setAudioPlayer(nullptr);
}

void RootViewController::turnOff()
{
    if (audioPlayer())
        audioPlayer()->stop();
}

void RootViewController::onRandom()
{
    // With no sounds there is nothing to draw from: Random does nothing at all, so
    // what plays goes on and the buttons stay as they are.
    if (theVesks.isEmpty() || theType.size() != theVesks.size())
        return;
    btnRandom->setEnabled(false);
    btnStop->setTitle(tr("Pause"));
    if (avc)
        avc->pause();
    if (audioPlayer()) {
        audioPlayer()->stop();
        setAudioPlayer(nullptr);
    }
    // An added step: a mix that plays stops as a tapped sound does, and its rows
    // show no mark; the random sound's name stays back in the guessing game.
    if (!m_mix.isEmpty()) {
        endMix();
        tblZorvik->reloadData();
    }
    m_randomNameHidden = isOn(strCPlay);
    const std::uint32_t random = foundation::arc4random();
    const qsizetype i = static_cast<qsizetype>(random % static_cast<std::uint32_t>(theVesks.size()));
    currentSound = theVesks.at(i);
    AUDIO_TYPE = theType.at(i);
    // Beyond Random's own steps: the desktop's media controls show the sound, in
    // the guessing game under a title that keeps its name back until the reveal.
    desktop::NowPlaying::shared().beginSound(isOn(strCPlay) ? tr("Random sound") : *currentSound);
    if (lastCell)
        lastCell->setAccessoryType(UITableViewCellAccessoryNone);
    if (isOn(strCPlay)) {
        NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
            static_cast<double>(foundation::integerValue(strDelay)), this, &RootViewController::myAlert,
            nullptr, false);
    }
    if (isOn(strPlay)) {
        play();
        btnStop->setTitle(stopTitleAfterPlay());
    } else {
        startMediaControllerEngine();
    }
}

void RootViewController::myAlert(NSTimer*)
{
    auto* alert = (new UIAlertView)
                      ->initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
                          tr("The audio clip is..."), formatText(currentSound), this, tr("OK"));
    alert->show();
    // Beyond the reveal's own steps: the desktop's media controls show the name too.
    desktop::NowPlaying::shared().retitleSound(formatText(currentSound));
    // An added step: a mix that kept the random sound shows its name now.
    m_randomNameHidden = false;
    if (!m_mix.isEmpty()) {
        beforeMixChange();
        m_mix.revealNames();
        afterMixChange(true);
    }
    btnRandom->setEnabled(true);
}

void RootViewController::onStop()
{
    // An added step: with a mix, Stop/Pause stops the whole mix, and pressed again
    // starts every sound of it from its beginning.
    if (!m_mix.isEmpty()) {
        beforeMixChange();
        if (m_mix.isPlaying())
            m_mix.stopAll();
        else
            m_mix.startAll();
        afterMixChange(false);
        btnStop->setTitle(m_mix.isPlaying() ? QStringLiteral("Pause") : QStringLiteral("Play"));
        return;
    }
    if (audioPlayer()) {
        audioPlayer()->stop();
        setAudioPlayer(nullptr);
        btnStop->setTitle(tr("Play"));
    } else {
        play();
        btnStop->setTitle(stopTitleAfterPlay());
    }
}
