/*
 * Lists the names of the saved mixes and plays or deletes the chosen one through the list screen,
 * which supplies the mix store. reload() copies the names into m_names, and the row count, row
 * texts and taps all work from that copy, so row numbers and names agree until the next reload.
 */
#include "system/screens/MixesViewController.h"

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "system/screens/RootViewController.h"

MixesViewController::MixesViewController(RootViewController* list)
    : m_list(list)
{
    initWithNibName_bundle(QStringLiteral("MixesView"), nullptr);
}

void MixesViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    navigationItem()->setTitle(tr("Mixes"));
}

void MixesViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    reload();
}

void MixesViewController::reload()
{
    // m_list turns null when the list screen is destroyed; the table is then empty and the label
    // for no mixes shows.
    m_names = m_list ? m_list->mixStore().names() : QStringList();
    if (lblNoMixes)
        lblNoMixes->setHidden(!m_names.isEmpty());
    if (tblMixes)
        tblMixes->reloadData();
}

NSInteger MixesViewController::numberOfSectionsInTableView(UITableView*)
{
    return 1;
}

NSInteger MixesViewController::tableView_numberOfRowsInSection(UITableView*, NSInteger)
{
    return m_names.size();
}

UITableViewCell* MixesViewController::tableView_cellForRowAtIndexPath(
    UITableView* tableView, const NSIndexPath& indexPath)
{
    const QString identifier = QStringLiteral("Mix");
    UITableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = (new UITableViewCell)->initWithFrame_reuseIdentifier(CGRectZero, identifier);
    // Set on new and reused cells alike, or a reused one would keep its former name. value() gives
    // an empty text for a row out of range.
    cell->setText(m_names.value(indexPath.row()));
    return cell;
}

void MixesViewController::tableView_didSelectRowAtIndexPath(
    UITableView* tableView, const NSIndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath_animated(indexPath, false);
    // A copy of its own, so reload() can replace m_names while the name is in use.
    const QString name = m_names.value(indexPath.row());
    if (!m_list || name.isEmpty())
        return;
    // A mix deleted by another start of the program meanwhile is simply gone.
    if (!m_list->playSavedMix(name)) {
        reload();
        return;
    }
    // Reached only when the mix was found, so a failed tap leaves the user on the refreshed list.
    if (UINavigationController* stack = navigationController())
        stack->popViewControllerAnimated(true);
}

QStringList MixesViewController::tableView_menuItemsForRowAtIndexPath(UITableView*, const NSIndexPath&)
{
    return { tr("Delete") };
}

void MixesViewController::tableView_didChooseMenuItem_forRowAtIndexPath(
    UITableView* tableView, int item, const NSIndexPath& indexPath)
{
    // Item 0 is "Delete", by its place in the list from tableView_menuItemsForRowAtIndexPath();
    // the two must change together.
    if (item == 0)
        tableView_deleteRowAtIndexPath(tableView, indexPath);
}

void MixesViewController::tableView_deleteRowAtIndexPath(UITableView*, const NSIndexPath& indexPath)
{
    const QString name = m_names.value(indexPath.row());
    if (!m_list || name.isEmpty())
        return;
    m_list->mixStore().remove(name);
    // Reads the store again instead of removing the name from m_names, so the rows show what is
    // really stored.
    reload();
}
