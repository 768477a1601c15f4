/*
 * Drives a UINavigationController inside a real, active window and checks what a user would
 * notice: the title, the back button, which screen is visible and when editing ends. Screens write
 * their loading, appearing, end of editing and deletion into one shared list, so that a test can
 * compare the exact order of these steps. The fixture builds a stack with one bottom screen and
 * switches animations off; the test that needs a slide switches them on itself. After a pop,
 * settle() has to run before a test may expect the leaving screen to be gone.
 */
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"
#include "support/EventLoop.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// It outlives the fixtures: what the screens write while TearDown() destroys the stack stays here
// until the next SetUp() clears it.
QStringList events;

class Screen : public UIViewController {
public:
    explicit Screen(QString title)
        : m_title(std::move(title))
    {
    }
    ~Screen() override { events.append(m_title + QStringLiteral(" deleted")); }

    void viewDidLoad() override
    {
        UIViewController::viewDidLoad();
        navigationItem()->setTitle(m_title);
        events.append(m_title + QStringLiteral(" loaded"));
    }
    void viewWillAppear(bool animated) override
    {
        events.append(
            m_title + (animated ? QStringLiteral(" appears animated") : QStringLiteral(" appears")));
    }

protected:
    void loadView() override
    {
        auto* view = new QWidget;
        field = new UITextField(view);
        // With `this` as the context object, Qt drops the connection when the screen's QObject is
        // destroyed, so the lambda is not left with a dangling pointer.
        connect(field, &UITextField::editingDidEnd, this,
            [this]() { events.append(m_title + " editing ended"); });
        setView(view);
    }

public:
    // Null until loadView() has run, so use it only on a screen whose view is loaded, such as the
    // bottom screen after SetUp() or one that was just pushed.
    UITextField* field = nullptr;

private:
    QString m_title;
};

class NavigationControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the first Screen is made, because the first test compares the list with
        // exactly what this set-up produces.
        events.clear();
        // With animations off, tests can pass true for `animated` and check the result right after
        // the call. The screens are still told true, hence "appears animated" in the expected
        // lists.
        UIView::setAnimationsEnabled(false);
        stack = std::make_unique<UINavigationController>();
        stack->initWithRootViewController(std::make_unique<Screen>(QStringLiteral("Quorvale")));
        window = std::make_unique<UIWindow>();
        window->resize(360, 640);
        window->addSubview(stack->view());
        window->makeKeyAndVisible();
        // Focus and key events depend on an active window. If it does not become active, this
        // fatal failure keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        stack.reset();
        window.reset();
        // The setting is static and would otherwise carry over into later tests.
        UIView::setAnimationsEnabled(true);
    }

    static void settle()
    {
        // processEvents() alone does not deliver deferred deletes posted outside a running event
        // loop, so they are sent explicitly first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<UINavigationController> stack;
    std::unique_ptr<UIWindow> window;
};

TEST_F(NavigationControllerTest, TheBottomScreenLoadsAndAppearsWithTheStack)
{
    EXPECT_EQ(events, (QStringList { "Quorvale loaded", "Quorvale appears" }));
    EXPECT_EQ(stack->titleLabel()->text(), QStringLiteral("Quorvale"));
    EXPECT_FALSE(stack->backButton()->isVisible());
}

TEST_F(NavigationControllerTest, APushedScreenLoadsAppearsAndIsHeldUntilTheBackControlPopsIt)
{
    // The bottom screen's field has the focus; pushing ends its editing first.
    ASSERT_TRUE(static_cast<Screen*>(stack->topViewController())->field->hasFocus());
    // Drops the entries from the set-up, so that the comparison below covers only what the push
    // causes.
    events.clear();
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Settings")), true);
    EXPECT_EQ(
        events, (QStringList { "Quorvale editing ended", "Settings loaded", "Settings appears animated" }));
    EXPECT_EQ(stack->titleLabel()->text(), QStringLiteral("Settings"));
    ASSERT_TRUE(stack->backButton()->isVisible());
    EXPECT_EQ(stack->backButton()->accessibleName(), QStringLiteral("Back to Quorvale"));
    EXPECT_TRUE(stack->topViewController()->view()->isVisible());
    EXPECT_FALSE(stack->viewControllers().front()->view()->isVisible());

    // Editing in the leaving screen ends before the screen below appears.
    static_cast<Screen*>(stack->topViewController())->field->setFocus();
    events.clear();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(events, (QStringList { "Settings editing ended", "Quorvale appears animated" }));
    settle();
    EXPECT_EQ(events.last(), QStringLiteral("Settings deleted"));
    // The back control by a click: it takes the focus, is hidden, and the
    // leaving screen's field does not get the focus back meanwhile.
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Settings")), true);
    static_cast<Screen*>(stack->topViewController())->field->setFocus();
    events.clear();
    QTest::mouseClick(stack->backButton(), Qt::LeftButton);
    // Exactly one entry: the field could lose the focus both to the click and to the hiding of its
    // screen, and a second report would make this 2.
    EXPECT_EQ(events.count(QStringLiteral("Settings editing ended")), 1);
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_EQ(stack->titleLabel()->text(), QStringLiteral("Quorvale"));
    EXPECT_TRUE(stack->viewControllers().front()->view()->isVisible());
}

TEST_F(NavigationControllerTest, EscapeAndAltLeftGoBackButNeverPastTheBottomScreen)
{
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Settings")), true);
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Help Menu")), true);
    // With three screens on the stack the name comes from the one directly below the top, not from
    // the bottom one.
    EXPECT_EQ(stack->backButton()->accessibleName(), QStringLiteral("Back to Settings"));
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_EQ(stack->titleLabel()->text(), QStringLiteral("Settings"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    settle();
    // The stack went from three screens to two with Alt+Left and to one with the first Escape;
    // this further Escape must leave it at one.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    // Calls the pop directly, without a key or the button, to show that the pop itself keeps the
    // bottom screen.
    stack->popViewControllerAnimated(false);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

TEST_F(NavigationControllerTest, AnAnimatedPushSlidesInAndEndsWithOnlyTheTopScreenShown)
{
    UIView::setAnimationsEnabled(true);
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Settings")), true);
    EXPECT_TRUE(stack->isTransitioning());
    ASSERT_TRUE(eventually([&] { return !stack->isTransitioning(); }, 5000));
    EXPECT_TRUE(stack->topViewController()->view()->isVisible());
    // The slide must leave no offset behind once the transition is over.
    EXPECT_EQ(stack->topViewController()->view()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(stack->viewControllers().front()->view()->isVisible());
    // A pop while a push still slides finishes the push first.
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Help Menu")), true);
    // The stack holds Quorvale, Settings and Help Menu at this point, so a completed push followed
    // by the pop leaves Settings on top.
    stack->popViewControllerAnimated(true);
    ASSERT_TRUE(eventually([&] { return !stack->isTransitioning(); }, 5000));
    EXPECT_EQ(stack->titleLabel()->text(), QStringLiteral("Settings"));
    EXPECT_TRUE(stack->topViewController()->view()->isVisible());
}

TEST_F(NavigationControllerTest, TheRightButtonIsTheTopScreensOwn)
{
    auto* settingsButton = new UIBarButtonItem;
    settingsButton->setTitle(QStringLiteral("Settings"));
    stack->topViewController()->navigationItem()->setRightBarButtonItem(settingsButton);
    EXPECT_TRUE(settingsButton->isVisible());
    stack->pushViewController_animated(std::make_unique<Screen>(QStringLiteral("Settings")), false);
    EXPECT_FALSE(settingsButton->isVisible());
    // The same button object must show again, since it belongs to the bottom screen's navigation
    // item and was only hidden by the push.
    stack->popViewControllerAnimated(false);
    EXPECT_TRUE(settingsButton->isVisible());
    EXPECT_GE(settingsButton->height(), 44);
}

} // namespace
