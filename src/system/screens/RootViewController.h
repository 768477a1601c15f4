#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIViewController.h"
#include "system/mix/MixStore.h"
#include "system/mix/SoundMix.h"

#include <memory>
#include <optional>

class AudioPlayer;
class AVController;
class NSTimer;
class SleepFade;

// The main screen: the list of sounds under the title "Quorvale", the Random and
// Stop/Pause buttons and the Settings button. It is the list's data source and
// delegate. This file holds the screen itself: loading, reappearing, feeding the
// list and the list side of a tap (the marks). The playback side (the engines,
// the play side of a tap, Random, Stop/Pause and the timers) is marked as such.
class RootViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(UIBarButtonItem* btnRandom MEMBER btnRandom)
    Q_PROPERTY(UIBarButtonItem* btnStop MEMBER btnStop)
    Q_PROPERTY(UITableView* tblZorvik MEMBER tblZorvik)
    Q_PROPERTY(UIBarButtonItem* btnSaveMix MEMBER btnSaveMix)
    // Beyond the specified outlets: the sleep timer's time left and "+5 min".
    Q_PROPERTY(UILabel* lblStopsIn MEMBER lblStopsIn)
    Q_PROPERTY(UIBarButtonItem* btnMoreTime MEMBER btnMoreTime)

public:
    Q_INVOKABLE explicit RootViewController(NSObject* parent = nullptr);
    ~RootViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

    NSInteger numberOfSectionsInTableView(UITableView* tableView) override;
    NSInteger tableView_numberOfRowsInSection(UITableView* tableView, NSInteger section) override;
    UITableViewCell* tableView_cellForRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(UITableView* tableView, const NSIndexPath& indexPath) override;
    // Beyond the screen's specified steps: the mix's gestures (RootViewControllerMix.cpp).
    void tableView_didAlternateSelectRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath) override;
    QStringList tableView_menuItemsForRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath) override;
    void tableView_didChooseMenuItem_forRowAtIndexPath(
        UITableView* tableView, int item, const NSIndexPath& indexPath) override;

    void findSongs();
    void addSongs();
    bool initializeDb();

    // Properties.
    std::optional<NSIndexPath> tempPath() const { return m_tempPath; }
    void setTempPath(std::optional<NSIndexPath> path) { m_tempPath = path; }
    AudioPlayer* audioPlayer() const { return m_audioPlayer.get(); }
    void setAudioPlayer(std::unique_ptr<AudioPlayer> player);
    std::shared_ptr<NSURL> soundFileURL() const { return m_soundFileURL; }
    void setSoundFileURL(std::shared_ptr<NSURL> url) { m_soundFileURL = std::move(url); }

    // Playback side (RootViewControllerPlayback.cpp).
    void play();
    void stop(NSTimer* timer);
    void myAlert(NSTimer* timer);
    // Added to the specified steps: the sleep timer's fade-out, and the time left
    // until the earliest pending shut-off, shown while a queue sound plays.
    void fadeOut(NSTimer* timer);
    void showTimeLeft(NSTimer* timer);
    SleepFade* sleepFade() const { return m_sleepFade.get(); }

    // The mix (RootViewControllerMix.cpp), an added feature: several sounds at once.
    const SoundMix& mix() const { return m_mix; }
    // Adds the row's sound to the mix, or takes it out when it is in.
    void toggleMixAtIndexPath(const NSIndexPath& indexPath);
    void setMixLevel(const QString& name, int level);
    // Plays a saved mix in place of what plays; false when there is none of that name.
    bool playSavedMix(const QString& name);
    MixStore mixStore() const;
    // Every looping player that plays now, the tapped sound's or the mix's: what
    // the sleep timer's fade acts on.
    std::vector<AudioPlayer*> players() const;

public slots:
    void onSettngs();
    void deselect();
    void onRandom();
    void onStop();
    void turnOff();
    void onSaveMix();
    void onMixes();
    // Added: "+5 min" moves every pending shut-off, and its fade, five minutes later.
    void onMoreTime();

private:
    // Added to the specified steps: the level the desktop asked for (MPRIS Volume),
    // set on the looping player that plays.
    void applyDesktopVolume();
    // Halts what plays when a tapped row has just been marked.
    void haltWhatPlays();
    // What a tap plays, after the list side.
    void playTappedRow(const NSIndexPath& indexPath);
    void startMediaControllerEngine();
    OptionalText currentSoundPath(bool inDirectory) const;
    QString stopTitleAfterPlay() const;
    // The mix's steps where they join the specified ones.
    void showMixLevel(UITableViewCell* cell, NSInteger row);
    void endMix();
    void beforeMixChange();
    void afterMixChange(bool relist);
    void scheduleMixShutOff();
    void updateSleepBar();
    // The shut-off timer a tap or a mix schedules, with the added fade timer before it.
    void scheduleShutOffAndFade(bool fades);

    // The fields, in their declared order. The three behind properties carry an
    // m_ so that the accessors keep the properties' names.
    UIBarButtonItem* btnRandom = nullptr;
    UIBarButtonItem* btnStop = nullptr;
    UITableView* tblZorvik = nullptr;
    std::optional<NSIndexPath> thePath; // declared, never set
    std::optional<NSIndexPath> m_tempPath;
    std::unique_ptr<AudioPlayer> m_audioPlayer;
    AVController* avc = nullptr; // held without ownership: the media controller keeps it
    std::shared_ptr<NSURL> m_soundFileURL;
    OptionalText currentSound;
    WeakReference<UITableViewCell> currentCell; // declared, never set
    // The list owns its row views and keeps them as long as it lives; one it has
    // let go of reads as none here.
    WeakReference<UITableViewCell> lastCell;
    QString directoryPath;
    QStringList directoryContents;
    // The mix and its controls, added to the specified fields.
    UIBarButtonItem* btnSaveMix = nullptr;
    SoundMix m_mix;
    // After Random in the guessing game, until the reveal: the sound's name is not told.
    bool m_randomNameHidden = false;

    // Beyond the specified fields: the pending shut-off timers with their fade
    // timers (each reads as none once it has fired), the fade under way, and the
    // bar that shows the time left.
    struct PendingShutOff {
        WeakReference<NSTimer> shutOff;
        WeakReference<NSTimer> fade;
    };
    QList<PendingShutOff> pendingShutOffs;
    std::unique_ptr<SleepFade> m_sleepFade;
    UILabel* lblStopsIn = nullptr;
    UIBarButtonItem* btnMoreTime = nullptr;
    WeakReference<NSTimer> timeLeftTick; // the sleep bar's next look, while one is pending
};
