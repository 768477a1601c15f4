// The mix side of the main list screen, added to the specified playback: several
// sounds at once through the looping player, each at its own level, their gestures
// on the list, and saved mixes. A plain tap, Random, Stop/Pause and the shut-off
// timer reach the mix through the few steps marked as added where they join.

#include "platform/desktop/KeepAwake.h"
#include "platform/desktop/NowPlaying.h"
#include "platform/foundation/Timer.h"
#include "platform/media/AVController.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "system/player/AudioPlayer.h"
#include "system/player/SleepFade.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/screens/MixesViewController.h"
#include "system/screens/RootViewController.h"
#include "system/shell/SharedState.h"

#include <algorithm>

using foundation::isOn;

namespace {

// The title the desktop's media controls show for a random sound whose name is
// kept back.
QString hiddenTitle()
{
    return RootViewController::tr("Random sound");
}

void showMessageAlert(const QString& title, const QString& message)
{
    (new UIAlertView)
        ->initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
            title, message, nullptr, RootViewController::tr("OK"))
        ->show();
}

} // namespace

std::vector<AudioPlayer*> RootViewController::players() const
{
    std::vector<AudioPlayer*> playing = m_mix.players();
    if (audioPlayer())
        playing.insert(playing.begin(), audioPlayer());
    return playing;
}

MixStore RootViewController::mixStore() const
{
    return MixStore(preferences::databasePath());
}

void RootViewController::showMixLevel(UITableViewCell* cell, NSInteger row)
{
    if (!cell->property("mixLevelConnected").toBool()) {
        cell->setProperty("mixLevelConnected", true);
        connect(cell, &UITableViewCell::levelChangedByUser, this, [this, cell](int percent) {
            if (const std::optional<NSIndexPath> at = tblZorvik->indexPathForCell(cell))
                setMixLevel(theVesks.value(at->row()), percent);
        });
    }
    const QString name = theVesks.value(row);
    const SoundMix::Sound* mixed = m_mix.find(name);
    // The random sound kept in a mix shows no mark until its name is revealed: a
    // mark would give the guessing game away.
    if (mixed && !mixed->nameHidden) {
        cell->setAccessoryType(UITableViewCellAccessoryCheckmark);
        cell->setLevel(mixed->level, tr("%1 level").arg(name));
    } else {
        cell->setLevel(std::nullopt);
    }
}

// The desktop's media controls watch one queue; a mix's players go and come, so
// the watch is let go of before any of them may be disposed of.
void RootViewController::beforeMixChange()
{
    if (!audioPlayer()) {
        desktop::NowPlaying::shared().watchQueue(nullptr);
        desktop::KeepAwake::shared().watchQueue(nullptr);
    }
    // The mix's players may go: a sleep fade under way ends, as a tap ends it.
    m_sleepFade.reset();
}

void RootViewController::afterMixChange(bool relist)
{
    if (!m_mix.isEmpty()) {
        const std::vector<AudioPlayer*> playing = m_mix.players();
        desktop::NowPlaying::shared().watchQueue(playing.empty() ? nullptr : playing.front()->queueObject());
        // The computer stays awake while the mix plays, as it does for a tapped sound.
        desktop::KeepAwake::shared().watchQueue(playing.empty() ? nullptr : playing.front()->queueObject());
        desktop::NowPlaying::shared().retitleSound(m_mix.title(hiddenTitle()));
    }
    if (btnSaveMix)
        btnSaveMix->setHidden(m_mix.players().size() < 2);
    // The sleep bar shows while the mix plays, as it does for a tapped sound.
    updateSleepBar();
    if (relist)
        tblZorvik->reloadData();
}

void RootViewController::endMix()
{
    if (m_mix.isEmpty())
        return;
    beforeMixChange();
    m_mix.clear();
    afterMixChange(false);
}

void RootViewController::scheduleMixShutOff()
{
    // As a tap schedules them: a mix started from silence stops, and fades, at the
    // sleep timer's time too.
    if (isOn(strAuto))
        scheduleShutOffAndFade(true);
}

void RootViewController::toggleMixAtIndexPath(const NSIndexPath& indexPath)
{
    // The mix is the looping player's: with the media player selected there is none.
    const qsizetype row = indexPath.row();
    if (!isOn(strPlay) || row < 0 || row >= theVesks.size() || row >= theType.size())
        return;
    const QString name = theVesks.at(row);
    beforeMixChange();
    if (m_mix.contains(name)) {
        m_mix.remove(name);
        afterMixChange(true);
        if (!m_mix.isPlaying())
            btnStop->setTitle(tr("Play"));
        return;
    }
    if (m_mix.isFull()) {
        afterMixChange(false);
        tblZorvik->showMessage(
            tr("A mix holds up to %1 sounds. Remove one to add another.").arg(SoundMix::kMaximumSounds));
        return;
    }
    const bool fromSilence = !audioPlayer() && !m_mix.isPlaying();
    // The first sound added while a tapped sound plays keeps that sound: it becomes
    // the mix's first, playing on without a break.
    if (m_mix.isEmpty() && audioPlayer() && currentSound && AUDIO_TYPE) {
        std::unique_ptr<AudioPlayer> playing = std::move(m_audioPlayer);
        if (!m_mix.adopt(*currentSound, *AUDIO_TYPE, playing, soundFileURL(), m_randomNameHidden))
            m_audioPlayer = std::move(playing);
    }
    // Added to a stopped mix, a sound starts the whole mix again with it.
    if (!m_mix.isPlaying())
        m_mix.startAll();
    if (!m_mix.contains(name))
        m_mix.add(name, theType.at(row));
    afterMixChange(true);
    if (m_mix.isPlaying())
        btnStop->setTitle(tr("Pause"));
    if (fromSilence && m_mix.isPlaying())
        scheduleMixShutOff();
}

void RootViewController::setMixLevel(const QString& name, int level)
{
    m_mix.setLevel(name, level);
}

void RootViewController::tableView_didAlternateSelectRowAtIndexPath(
    UITableView*, const NSIndexPath& indexPath)
{
    toggleMixAtIndexPath(indexPath);
}

QStringList RootViewController::tableView_menuItemsForRowAtIndexPath(
    UITableView*, const NSIndexPath& indexPath)
{
    if (!isOn(strPlay))
        return {};
    return { m_mix.contains(theVesks.value(indexPath.row())) ? tr("Remove from mix") : tr("Add to mix") };
}

void RootViewController::tableView_didChooseMenuItem_forRowAtIndexPath(
    UITableView*, int item, const NSIndexPath& indexPath)
{
    if (item == 0)
        toggleMixAtIndexPath(indexPath);
}

bool RootViewController::playSavedMix(const QString& name)
{
    const std::optional<MixStore::Mix> saved = mixStore().load(name);
    if (!saved)
        return false;
    // What plays stops, as Random stops both engines: the media player, the tapped
    // sound, or the mix before. A saved mix plays through the looping player
    // whichever engine is selected, as Stop/Pause always does.
    if (avc)
        avc->pause();
    beforeMixChange();
    if (audioPlayer()) {
        audioPlayer()->stop();
        setAudioPlayer(nullptr);
    }
    m_mix.clear();
    m_randomNameHidden = false;
    QStringList missing;
    for (const MixStore::Sound& sound : saved->sounds) {
        if (!m_mix.add(sound.name, sound.type, sound.level))
            missing.append(sound.name);
    }
    desktop::NowPlaying::shared().beginSound(m_mix.title(hiddenTitle()));
    afterMixChange(true);
    btnStop->setTitle(m_mix.isPlaying() ? tr("Pause") : tr("Play"));
    if (!missing.isEmpty()) {
        tblZorvik->showMessage(missing.size() == 1
                ? tr("\u201C%1\u201D is no longer among the sounds; the others play.").arg(missing.first())
                : tr("No longer among the sounds: %1. The others play.")
                      .arg(missing.join(QStringLiteral(", "))));
    }
    if (m_mix.isPlaying())
        scheduleMixShutOff();
    return true;
}

void RootViewController::onSaveMix()
{
    if (m_mix.players().size() < 2)
        return;
    auto* dialog = (new UIAlertView)
                       ->initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
                           tr("Save mix"), tr("A name for this mix:"), nullptr, tr("Cancel"), { tr("OK") });
    dialog->setObjectName(QStringLiteral("saveMixDialog"));
    dialog->setAlertViewStyle(UIAlertViewStylePlainTextInput);
    // The sounds and levels as they are when the dialog opens are what is saved.
    MixStore::Mix mix;
    for (const SoundMix::Sound& sound : m_mix.sounds())
        mix.sounds.push_back({ sound.name, sound.type, sound.level });
    dialog->setButtonHandler([this, dialog, mix](int index) mutable {
        if (index != 0)
            return true; // Cancel
        mix.name = dialog->textFieldAtIndex(0)->text().trimmed();
        if (mix.name.isEmpty()) {
            showMessageAlert(tr("No name"), tr("Give the mix a name."));
            return false;
        }
        switch (mixStore().save(mix)) {
        case MixStore::SaveResult::Saved:
            return true;
        case MixStore::SaveResult::NameTaken:
            showMessageAlert(tr("Name taken"),
                tr("A mix named \u201C%1\u201D exists already. Choose another name.").arg(mix.name));
            return false;
        case MixStore::SaveResult::Failed:
            break;
        }
        showMessageAlert(tr("Not saved"), tr("The mix could not be saved."));
        return true;
    });
    dialog->show();
}

void RootViewController::onMixes()
{
    UINavigationController* stack = navigationController();
    if (!stack)
        return;
    stack->pushViewController_animated(std::make_unique<MixesViewController>(this), true);
}
