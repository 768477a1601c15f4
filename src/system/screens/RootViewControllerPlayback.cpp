// The playback side of the main list screen: the choice of engine, the play side
// of a row tap, Random with its reveal, Stop/Pause, and the two one-shot timers.

#include "platform/audio/AudioQueue.h"
#include "platform/audio/AudioSession.h"
#include "platform/desktop/KeepAwake.h"
#include "platform/desktop/NowPlaying.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Random.h"
#include "platform/foundation/Timer.h"
#include "platform/media/AVController.h"
#include "platform/media/MPAVController.h"
#include "platform/media/MPArrayQueueFeeder.h"
#include "platform/ui/UIAlertView.h"
#include "system/player/AudioPlayer.h"
#include "system/player/SleepFade.h"
#include "system/preferences/NightSettings.h"
#include "system/screens/RootViewController.h"
#include "system/shell/SharedState.h"

#include <algorithm>
#include <cmath>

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
        desktop::KeepAwake::shared().watchMediaController(avc); // added: nothing is heard from it now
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
    if (isOn(strAuto))
        scheduleShutOffAndFade(isOn(strPlay));
}

// The tap's shut-off timer. An added step, not one of the specified ones: the
// looping player fades out over the length chosen in the settings ("10 seconds" by
// default: min(10 s, half the interval); never longer than the interval) before the
// shut-off timer stops it, so that the stop does not wake anyone. The screen keeps
// both timers, without owning them, to show the time left and to move them with
// "+5 min"; neither is ever cancelled. A mix started from silence schedules them too.
void RootViewController::scheduleShutOffAndFade(bool fades)
{
    NSTimer* shutOff = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
        static_cast<double>(veskTimer), this, &RootViewController::stop, nullptr, false);
    NSTimer* fade = nullptr;
    if (fades) {
        const double interval = static_cast<double>(veskTimer);
        const double length = preferences::fadeOutSeconds(preferences::nightSettings().fadeOut, interval);
        if (length > 0)
            fade = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
                interval - length, this, &RootViewController::fadeOut, nullptr, false);
    }
    pendingShutOffs.append(PendingShutOff { shutOff, fade });
    updateSleepBar();
}

// The added step's timer: the players that play now fall to silence along the
// sleep fade's curve, reaching it when this tap's shut-off timer is due. A stop, a
// tap or Random lets go of the player, which ends the fade, and the next one plays
// at full level. When a fade is already under way (a timer of an earlier tap began
// it on the sound playing now), the one that ends first is kept: that tap's
// shut-off stops the sound first.
void RootViewController::fadeOut(NSTimer* timer)
{
    // Every player that plays: the tapped sound's, or each of the mix's.
    const std::vector<AudioPlayer*> playing = players();
    if (playing.empty())
        return;
    const auto pair = std::find_if(pendingShutOffs.cbegin(), pendingShutOffs.cend(),
        [timer](const PendingShutOff& pending) { return pending.fade == timer; });
    if (pair == pendingShutOffs.cend() || !pair->shutOff || !pair->shutOff->isValid())
        return;
    const double endsAt = pair->shutOff->fireDate();
    if (m_sleepFade && m_sleepFade->endsAt() <= endsAt)
        return;
    m_sleepFade = std::make_unique<SleepFade>(playing, endsAt);
}

// "+5 min": every pending shut-off timer and its fade timer are due five minutes
// later; a fade under way comes back up and starts again at its new time. Timers
// are moved, never cancelled, so each tap's shut-off still stops whatever plays
// when it is due.
void RootViewController::onMoreTime()
{
    constexpr double moreSeconds = 5 * 60;
    for (const PendingShutOff& pending : std::as_const(pendingShutOffs)) {
        for (NSTimer* timer : { pending.shutOff.data(), pending.fade.data() }) {
            if (timer && timer->isValid())
                timer->setFireDate(timer->fireDate() + moreSeconds);
        }
    }
    if (m_sleepFade)
        m_sleepFade->postpone(moreSeconds);
    updateSleepBar();
}

// The sleep bar: "Stops in M:SS" (the earliest pending shut-off, whole seconds
// rounded up, so that it reads 0:01 in the last second) and "+5 min", shown while a
// shut-off is pending and a queue sound plays (the shut-off stops only the queue
// engine: over a media-controller sound, or after Stop/Pause, nothing is due to
// stop). It is looked at again just after the shown second has passed.
void RootViewController::updateSleepBar()
{
    const double now = NSTimer::currentDate();
    std::optional<double> left;
    pendingShutOffs.removeIf(
        [](const PendingShutOff& pending) { return !pending.shutOff || !pending.shutOff->isValid(); });
    for (const PendingShutOff& pending : std::as_const(pendingShutOffs))
        left = std::min(left.value_or(pending.shutOff->fireDate() - now), pending.shutOff->fireDate() - now);
    const bool shown = left && !players().empty();
    QWidget* bar = lblStopsIn ? lblStopsIn->parentWidget() : nullptr;
    if (bar)
        bar->setHidden(!shown);
    if (!shown || !lblStopsIn) {
        // The next look is let go at once, as timers are never cancelled.
        if (timeLeftTick && timeLeftTick->isValid())
            timeLeftTick->setFireDate(now);
        return;
    }
    const auto seconds = static_cast<qint64>(std::max(0.0, std::ceil(*left - 0.001)));
    lblStopsIn->setText(tr("Stops in %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
    // One look pending at a time, moved to the moment the shown second has passed.
    const double nextLook = now + std::max(0.05, *left - double(seconds - 1));
    if (timeLeftTick && timeLeftTick->isValid())
        timeLeftTick->setFireDate(nextLook);
    else
        timeLeftTick = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
            nextLook - now, this, &RootViewController::showTimeLeft, nullptr, false);
}

void RootViewController::showTimeLeft(NSTimer*)
{
    timeLeftTick = nullptr;
    updateSleepBar();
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
    // Beyond the engine's own steps: the computer stays awake while it plays.
    desktop::KeepAwake::shared().watchMediaController(avc);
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
    if (avc) {
        avc->pause();
        desktop::KeepAwake::shared().watchMediaController(avc); // added: nothing is heard from it now
    }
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
