#pragma once

#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIViewController.h"

#include <QPointer>

class RootViewController;

// The saved mixes, by name: a tap plays one with its levels on the list screen
// (and goes back there, where its sounds show their marks and levels); the Delete
// key or the row's menu item "Delete" removes one.
class MixesViewController : public UIViewController,
                            public UITableViewDataSource,
                            public UITableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(UITableView* tblMixes MEMBER tblMixes)
    Q_PROPERTY(UILabel* lblNoMixes MEMBER lblNoMixes)

public:
    explicit MixesViewController(RootViewController* list);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    NSInteger numberOfSectionsInTableView(UITableView* tableView) override;
    NSInteger tableView_numberOfRowsInSection(UITableView* tableView, NSInteger section) override;
    UITableViewCell* tableView_cellForRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(UITableView* tableView, const NSIndexPath& indexPath) override;
    QStringList tableView_menuItemsForRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath) override;
    void tableView_didChooseMenuItem_forRowAtIndexPath(
        UITableView* tableView, int item, const NSIndexPath& indexPath) override;
    void tableView_deleteRowAtIndexPath(UITableView* tableView, const NSIndexPath& indexPath) override;

    QStringList names() const { return m_names; }

private:
    void reload();

    UITableView* tblMixes = nullptr;
    UILabel* lblNoMixes = nullptr;
    QPointer<RootViewController> m_list;
    QStringList m_names;
};
