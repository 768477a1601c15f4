/*
 * Drives the help screen through the real window and checks what a user would see there. Each test
 * enters through openHelp(), which starts the program with one sound and walks through the
 * settings to the help control; title, picture and alerts are then read back from the widgets. The
 * fixture keeps no list of alerts: they are looked up among the window's children, so an alert has
 * to leave the window's object tree, not merely be hidden, before the count drops.
 */
#include "ScreensFixture.h"
#include "platform/ui/UIAlertView.h"
#include "support/EventLoop.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

class HelpViewControllerTest : public ScreensTest {
protected:
    // Gives null when the press leads to some other screen, because qobject_cast checks the type
    // of the controller on top.
    HelpViewController* openHelp()
    {
        container.addFiles({ "Rain.wav" });
        launch();
        openSettings();
        click(find<UIBarButtonItem>("btnHelp"));
        return qobject_cast<HelpViewController*>(navigation->topViewController());
    }

    // Searches the whole tree below the window and counts hidden alerts too. The list is a
    // snapshot, so call it again after each change.
    QList<UIAlertView*> alerts() const { return window->findChildren<UIAlertView*>(); }
};

TEST_F(HelpViewControllerTest, TheHelpControlOpensTheHelpMenuWithItsPicture)
{
    HelpViewController* help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(navTitle, QStringLiteral("Help Menu"));
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Help Menu"));
    EXPECT_EQ(navigation->backButton()->accessibleName(), QStringLiteral("Back to Settings"));
    auto* picture = find<UIImageView>("imgHelp");
    EXPECT_TRUE(picture->hasImage());
    // Drawn at the screen's width, so taller than the screen it scrolls.
    EXPECT_GT(picture->imageHeightForWidth(picture->viewport()->width()), picture->viewport()->height());
    EXPECT_GT(picture->verticalScrollBar()->maximum(), 0);
    goBack();
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Settings"));
}

TEST_F(HelpViewControllerTest, TheTitleIsTakenAgainOnEveryAppearance)
{
    HelpViewController* help = openHelp();
    // Changing the shared title behind the screen's back shows that viewWillAppear() reads it
    // afresh rather than keeping the one from the first opening.
    navTitle = QStringLiteral("Something else");
    help->viewWillAppear(false);
    EXPECT_EQ(help->navigationItem()->title(), QStringLiteral("Something else"));
    goBack();
    click(find<UIBarButtonItem>("btnHelp")); // F1 does the same
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Help Menu"));
}

TEST_F(HelpViewControllerTest, EachAboutPressShowsANewAlertThatStaysUntilOk)
{
    HelpViewController* help = openHelp();
    UIBarButtonItem* about = help->navigationItem()->rightBarButtonItem();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title(), QStringLiteral("About"));
    EXPECT_EQ(about->style(), UIBarButtonItemStylePlain);

    click(about);
    ASSERT_EQ(alerts().size(), 1);
    UIAlertView* alert = alerts().constFirst();
    EXPECT_EQ(alert->title(), QStringLiteral("Other cool programs:"));
    EXPECT_EQ(alert->message(), QStringLiteral("\n" QUORVALE_ABOUT_URL));
    EXPECT_TRUE(alert->message().startsWith(u'\n'));
    EXPECT_EQ(alert->buttonTitles(), QStringList { QStringLiteral("Ok") });
    EXPECT_TRUE(alert->isVisible());

    // It stays while the event loop runs on.
    bool timerRan = false;
    // A zero timer fires only from a running event loop, so the flag proves that the loop has
    // turned while the alert was up.
    QTimer::singleShot(0, [&]() { timerRan = true; });
    EXPECT_TRUE(eventually([&] { return timerRan; }, 5000));
    EXPECT_TRUE(alert->isVisible());

    help->showAbout();
    settle();
    EXPECT_EQ(alerts().size(), 2);

    // Dismissed with "Ok", each goes away by itself.
    for (int remaining = 1; remaining >= 0; --remaining) {
        // Two alerts are up here, so the counts expected after the clicks are 1 and then 0. The
        // button must come from a visible alert; with several visible, the last one found is
        // pressed.
        QPushButton* ok = nullptr;
        for (UIAlertView* shown : alerts()) {
            if (shown->isVisible())
                ok = shown->findChild<QPushButton*>();
        }
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
        click(ok);
        EXPECT_EQ(alerts().size(), remaining);
    }
}

TEST_F(HelpViewControllerTest, WhileAnAlertIsUpTheWindowsKeysGoToIt)
{
    HelpViewController* help = openHelp();
    help->showAbout();
    settle();
    ASSERT_EQ(alerts().size(), 1);
    // Escape would go back; with the alert up it dismisses the alert only.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(navigation->topViewController(), help);
}

} // namespace
