/*
 * Gives screen tests a running program to act on through real mouse clicks. A test first fills the
 * container and may store a settings row, then calls launch, which fills the window, navigation
 * and root pointers that the finding and tapping helpers rely on. Each tap or click ends in
 * settle, so a test can check the result on its next line. The application owns what those
 * pointers refer to, and they are stale once TearDown has reset it.
 */
#pragma once

// A launched program on the offscreen platform, for the screens' tests: a fresh
// container (tests/support), the main window description loaded and launched as
// the program does it, animations off so that every push and pop is complete when
// it returns.

#include "platform/foundation/Timer.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"
#include "support/Container.h"
#include "system/preferences/PreferencesTable.h"
#include "system/screens/HelpViewController.h"
#include "system/screens/RootViewController.h"
#include "system/screens/SettingsViewController.h"
#include "system/shell/SharedState.h"
#include "system/shell/ZorvikAppDelegate.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline void settle()
{
    // processEvents alone leaves deleteLater objects alive, so their deletion is sent explicitly.
    // Handling events can post further deletions and events, hence several turns.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The stored row, as the database holds it: play, cplay, auto, seconds, minutes,
// webviewer, delay.
struct StoredPreferences {
    // Plain pointers, not copies: string literals fit, while a temporary's buffer could be gone
    // before store reads it.
    const char* play = "1";
    const char* cplay = "1";
    const char* autoShutOff = "0";
    const char* seconds = "0";
    const char* minutes = "0";
    const char* webviewer = "1";
    const char* delay = "5";
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Q_INIT_RESOURCE(help);
        UIView::setAnimationsEnabled(false);
        ui::registerClass(ZorvikAppDelegate::staticMetaObject);
        ui::registerClass(RootViewController::staticMetaObject);
    }

    void TearDown() override
    {
        // The program goes first, while the container still exists, and settle then carries out
        // the deletions it posted. The animation switch is static, so it is put back for later
        // tests.
        application.reset();
        settle();
        UIView::setAnimationsEnabled(true);
    }

    void store(const StoredPreferences& row) { store(row, container); }

    static void store(const StoredPreferences& row, const TestContainer& where)
    {
        // Values go in by position, seconds before minutes: with only seconds "30" and minutes "5"
        // set, the row is '1', '1', '0', '30', '5', '1', '5'. They are pasted between quotes, so a
        // value must not hold an apostrophe.
        const QString sql = QString::fromLatin1(preferences::createTableStatement)
            + QStringLiteral("; INSERT INTO pref VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7');")
                  .arg(row.play, row.cplay, row.autoShutOff, row.seconds, row.minutes, row.webviewer,
                      row.delay);
        sqliteRun(where.databaseFile(), sql.toUtf8().constData());
    }

    QStringList storedRow() const
    {
        const QList<QStringList> rows = sqliteRows(container.databaseFile());
        return rows.isEmpty() ? QStringList() : rows.constFirst();
    }

    // A failed ASSERT leaves only this function, not the calling test, so later pointers can still
    // be null.
    void launch(QSize size = QSize(360, 640))
    {
        application = UIApplication::launch(nullptr, nullptr);
        auto* delegate = dynamic_cast<ZorvikAppDelegate*>(application->delegate());
        ASSERT_NE(delegate, nullptr);
        window = delegate->window();
        navigation = delegate->navigationController();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(navigation, nullptr);
        root = qobject_cast<RootViewController*>(navigation->viewControllers().front());
        ASSERT_NE(root, nullptr);
        window->resize(size);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
    }

    template <class T> T* find(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    UITableView* table() const { return find<UITableView>("tblZorvik"); }

    // A click in the middle of a row, as a finger or a mouse taps it.
    void tapRow(int row)
    {
        UITableView* list = table();
        // Scrolled first, so that the row has a cell in view whose centre the click can hit.
        list->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        UITableViewCell* cell = list->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell->geometry().center());
        settle();
    }

    void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

    // Null when the click did not bring the settings screen to the top.
    SettingsViewController* openSettings()
    {
        click(navigation->topViewController()->navigationItem()->rightBarButtonItem());
        return qobject_cast<SettingsViewController*>(navigation->topViewController());
    }

    void goBack() { click(navigation->backButton()); }

    // Looks at visible cells only: a checkmark on a row scrolled out of view is not counted.
    QList<UITableViewCell*> markedRows() const
    {
        QList<UITableViewCell*> marked;
        for (UITableViewCell* cell : table()->visibleCells()) {
            if (cell->accessoryType() == UITableViewCellAccessoryCheckmark)
                marked.append(cell);
        }
        return marked;
    }

    TestContainer container;
    std::unique_ptr<UIApplication> application;
    UIWindow* window = nullptr;
    UINavigationController* navigation = nullptr;
    RootViewController* root = nullptr;
};
