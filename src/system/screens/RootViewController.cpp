#include "system/screens/RootViewController.h"

#include "platform/desktop/NowPlaying.h"
#include "platform/desktop/SoundDrops.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "system/catalogue/SoundCatalogue.h"
#include "system/player/AudioPlayer.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/screens/SettingsViewController.h"
#include "system/shell/Constants.h"
#include "system/shell/SharedState.h"

RootViewController::RootViewController(NSObject* parent)
    : UIViewController(parent)
{
}

RootViewController::~RootViewController()
{
    // The desktop's media controls stop watching the player's queue before it goes.
    desktop::NowPlaying::shared().watchQueue(nullptr);
}

void RootViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    navigationItem()->setTitle(QString::fromLatin1(tableTitle));
    findSongs();
    tblZorvik->reloadData();
    referToSelf = this;
    preferences::startDatabase();
    // Beyond the screen's own steps: the desktop's media keys press Stop/Pause, and
    // sound files dropped on the list join it through the catalogue's own scan.
    desktop::NowPlaying::shared().setPlayPauseControl(btnStop);
    desktop::acceptDroppedSounds(tblZorvik, this, [this] {
        findSongs();
        tblZorvik->reloadData();
    });
}

void RootViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    preferences::writeBack();
    preferences::readRow(processRow1);
    btnRandom->setEnabled(foundation::isOn(strCPlay));
}

void RootViewController::didReceiveMemoryWarning()
{
    UIViewController::didReceiveMemoryWarning();
}

NSInteger RootViewController::numberOfSectionsInTableView(UITableView*)
{
    return 1;
}

NSInteger RootViewController::tableView_numberOfRowsInSection(UITableView*, NSInteger)
{
    addSongs();
    return theVesks.size();
}

UITableViewCell* RootViewController::tableView_cellForRowAtIndexPath(
    UITableView* tableView, const NSIndexPath& indexPath)
{
    const QString identifier = QString::fromLatin1(CellIdentifier);
    UITableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = (new UITableViewCell)
                   ->initWithFrame_reuseIdentifier(CGRectZero, identifier); // the list takes it
    cell->setAccessoryType(UITableViewCellAccessoryNone);
    cell->setText(foundation::formatText(theVesks.value(indexPath.row())));
    return cell;
}

void RootViewController::tableView_didSelectRowAtIndexPath(
    UITableView* tableView, const NSIndexPath& indexPath)
{
    // The list asks for its rows at once and hands every row view out again with
    // no mark, so after a tap exactly the tapped row shows the checkmark: the mark
    // tells which sound was last started from the list. For the same reason a tap
    // never finds its row view marked; the checkmark branch below is kept for a
    // row view that is marked when the tap reaches it.
    tblZorvik->reloadData();
    lastCell = tableView->cellForRowAtIndexPath(indexPath);
    if (lastCell) {
        if (lastCell->accessoryType() == UITableViewCellAccessoryNone) {
            lastCell->setAccessoryType(UITableViewCellAccessoryCheckmark);
            haltWhatPlays();
        } else if (lastCell->accessoryType() == UITableViewCellAccessoryCheckmark) {
            lastCell->setAccessoryType(UITableViewCellAccessoryNone);
        }
    }
    setTempPath(indexPath);
    tableView->deselectRowAtIndexPath_animated(indexPath, false);
    playTappedRow(indexPath);
}

void RootViewController::deselect()
{
    if (const std::optional<NSIndexPath> selected = tblZorvik->indexPathForSelectedRow())
        tblZorvik->deselectRowAtIndexPath_animated(*selected, true);
}

void RootViewController::findSongs()
{
    catalogue::findSongs(directoryPath, directoryContents);
}

void RootViewController::addSongs()
{
    catalogue::addSongs();
}

bool RootViewController::initializeDb()
{
    return preferences::initializeDb();
}

void RootViewController::setAudioPlayer(std::unique_ptr<AudioPlayer> player)
{
    // Beyond the property's own steps: the desktop's media controls tell whether
    // the new player's queue runs, and let go of the old one before it is disposed.
    desktop::NowPlaying::shared().watchQueue(player ? player->queueObject() : nullptr);
    m_audioPlayer = std::move(player);
}

void RootViewController::onSettngs()
{
    UINavigationController* stack = navigationController();
    if (!stack)
        return;
    auto settings = std::make_unique<SettingsViewController>();
    settings->initWithNibName_bundle(QStringLiteral("SettingsView"), nullptr);
    stack->pushViewController_animated(std::move(settings), true);
}
