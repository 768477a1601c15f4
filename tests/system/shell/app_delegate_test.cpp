/*
 * Runs application delegates through launch and termination and checks the windows, the shared
 * state and the stored settings row afterwards. The fixture fills the container before launch(),
 * because launching is what reads it into theVesks. The test of the other two delegates builds
 * each one with its own window and stack.
 */
#include "system/screens/ScreensFixture.h"
#include "system/shell/HelpViewDelegate.h"
#include "system/shell/SettingsDelegate.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace {

class AppDelegateTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Added out of alphabetical order and with different suffixes: theVesks is later expected
        // as Birdsong, Rain, so both the sorting and the dropped suffix show.
        container.addFiles({ "Rain.wav", "Birdsong.mp3" });
    }
};

TEST_F(AppDelegateTest, LaunchingShowsTheNavigationStackInTheKeyWindow)
{
    launch();
    auto* delegate = dynamic_cast<ZorvikAppDelegate*>(application->delegate());
    EXPECT_EQ(UIApplication::sharedApplication(), application.get());
    EXPECT_EQ(UIWindow::keyWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvale"));
    EXPECT_EQ(navigation->view()->parentWidget(), window);
    EXPECT_TRUE(root->isViewLoaded());
    EXPECT_TRUE(root->view()->isVisible());
    EXPECT_EQ(delegate->window(), window);
    // Loading and appearing filled the shared state.
    EXPECT_EQ(theVesks, (QStringList { "Birdsong", "Rain" }));
    EXPECT_TRUE(strPlay.has_value());
    EXPECT_TRUE(dbPath.has_value());
}

// The delegate takes over the window, so the raw pointer returned beside it is good only until the
// delegate gets another window.
template <class Delegate> std::pair<std::unique_ptr<Delegate>, UIWindow*> delegateWithAStack()
{
    auto delegate = std::make_unique<Delegate>();
    auto* window = new UIWindow;
    auto* stack = new UINavigationController;
    stack->initWithRootViewController(std::make_unique<UIViewController>());
    delegate->setWindow(window);
    delegate->setNavigationController(stack);
    return { std::move(delegate), window };
}

TEST_F(AppDelegateTest, HelpViewDelegateShowsTheStackLikeTheApplicationDelegateSettingsDelegateShowsNothing)
{
    auto [help, helpWindow] = delegateWithAStack<HelpViewDelegate>();
    help->applicationDidFinishLaunching(nullptr);
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_EQ(help->navigationController()->view()->parentWidget(), helpWindow);
    EXPECT_EQ(UIWindow::keyWindow(), helpWindow);

    auto [settings, settingsWindow] = delegateWithAStack<SettingsDelegate>();
    settings->applicationDidFinishLaunching(nullptr);
    settings->applicationWillTerminate(nullptr);
    EXPECT_FALSE(settingsWindow->isVisible());
    EXPECT_FALSE(settings->navigationController()->isViewLoaded());

    // The setters hold the new object and give up the old one.
    QPointer<UIWindow> old = settingsWindow;
    settings->setWindow(new UIWindow);
    // A QPointer turns null when its object is destroyed, so this shows the old window deleted,
    // not merely replaced.
    EXPECT_TRUE(old.isNull());
}

TEST_F(AppDelegateTest, EndingTheApplicationWritesNothing)
{
    store({ .autoShutOff = "1", .seconds = "0", .minutes = "3", .delay = "5" });
    launch();
    openSettings();
    QAccessible::queryAccessibleInterface(find<UISlider>("sdrMinutes"))
        ->valueInterface()
        ->setCurrentValue(45.0);
    EXPECT_EQ(tHoldM, QStringLiteral("45"));
    // Taken after the slider moved, so the later comparison covers the ending alone.
    const QStringList before = storedRow();

    application->terminate(); // what quitting the loop does
    // Destroying the application lets its destructors run before the row is read again.
    application.reset();
    settle();
    EXPECT_EQ(storedRow(), before);
    // Index 4 holds the minutes: still the stored 3, although the slider had put 45 in tHoldM.
    EXPECT_EQ(storedRow().at(4), QStringLiteral("3"));

    // The next start shows the old value.
    resetSharedStateForTesting();
    launch();
    openSettings();
    EXPECT_EQ(find<UILabel>("lblTime")->text(), QStringLiteral("3:0"));
}

} // namespace
