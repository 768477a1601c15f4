/*
 * Drives the UI controls inside the test process with synthetic mouse and key events, and checks
 * what they show, which signals they send and what assistive technology reads from them. The
 * control tests place their widgets in a shared fixture window that must be active first, because
 * key presses, shortcuts and focus depend on it. A recurring rule is that a value set from code
 * sends no action, while the same change made by the user does. The last tests cover loading
 * screen descriptions, including missing ones, and what loading brings into the process.
 */
#include "platform/ui/ScreenDescription.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Animations are switched off for the whole class of views, not just this window, so TearDown has
// to switch them on again for later tests.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UIView::setAnimationsEnabled(false);
        window.resize(360, 640);
    }
    void TearDown() override { UIView::setAnimationsEnabled(true); }

    // The window becomes the widget's parent and deletes it, so tests create widgets with plain
    // `new`. Reparenting hides a widget, hence show() comes after it. All widgets land on the same
    // spot, so with two of them, move the focus by call and not by click. A failed assertion here
    // leaves this helper, not the calling test.
    void show(QWidget* widget)
    {
        widget->setParent(&window);
        widget->move(20, 20);
        widget->show();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    UIWindow window;
};

TEST_F(ControlsTest, ASwitchFlipsOnATapOrSpaceAndSendsItsActionOnlyThen)
{
    auto* toggle = new UISwitch;
    show(toggle);
    // Qt emits clicked() for user activation, not for a change of the checked state from code,
    // which is what tells the two apart here.
    QSignalSpy actions(toggle, &QAbstractButton::clicked);
    EXPECT_GE(toggle->height(), 44);
    toggle->setOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(actions.count(), 0);

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(actions.count(), 1);
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(actions.count(), 2);

    // Assistive technology reads a check box, on or off as the switch shows.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_EQ(node->role(), QAccessible::CheckBox);
    EXPECT_TRUE(node->state().checkable);
    EXPECT_TRUE(node->state().checked);
    toggle->setOn(false);
    // The same interface object is asked again: it reports the switch's present state, not the one
    // it had when it was obtained.
    EXPECT_FALSE(node->state().checked);
    ASSERT_NE(node->actionInterface(), nullptr);
    // An action from assistive technology counts as the user's, so it sends the third action.
    node->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(actions.count(), 3);
}

TEST_F(ControlsTest, ASliderHoldsAFloatAndSendsItsActionOnlyWhenTheUserMovesIt)
{
    auto* slider = new UISlider;
    slider->setMinimumValue(0);
    slider->setMaximumValue(120);
    show(slider);
    QSignalSpy actions(slider, &UISlider::valueChangedByUser);
    // A fraction shows that the value isn't rounded to whole steps.
    slider->setValue(7.25f);
    EXPECT_FLOAT_EQ(slider->value(), 7.25f);
    EXPECT_EQ(actions.count(), 0);
    // Out of range, so the value is held at the maximum, 120.
    slider->setValue(500);
    EXPECT_EQ(slider->value(), 120.0f);

    // From 7.25, the arrow key adds 1 to give 8.25 and Page Up adds 10 to give 18.25. The fraction
    // survives both, and the two key presses are the only actions counted.
    slider->setValue(7.25f);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_FLOAT_EQ(slider->value(), 8.25f);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_FLOAT_EQ(slider->value(), 18.25f);
    EXPECT_EQ(actions.count(), 2);

    // A drag moves it too: the far end gives the maximum.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
    QTest::mouseMove(slider, QPoint(slider->width() - 1, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
    // No exact count, since a drag may report several changes along the way.
    EXPECT_GT(actions.count(), 2);
}

// Gives up the focus from within the Return callback, so that the test can see Return and the loss
// of focus together.
class ReturnCounter : public UITextFieldDelegate {
public:
    bool textFieldShouldReturn(UITextField* field) override
    {
        ++returns;
        field->resignFirstResponder();
        return false;
    }
    int returns = 0;
};

TEST_F(ControlsTest, ATextFieldAsksItsDelegateOnReturnAndEndsEditingOnceWhenItLosesFocus)
{
    auto* field = new UITextField;
    auto* other = new UISwitch;
    show(field);
    show(other);
    ReturnCounter delegate;
    field->setDelegate(&delegate);
    QSignalSpy ended(field, &UITextField::editingDidEnd);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("12abc"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(delegate.returns, 1);
    EXPECT_FALSE(field->hasFocus());
    // Return and the focus loss it leads to make a single end of editing.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("12abc"));

    field->setFocus();
    other->setFocus(); // a tap elsewhere
    EXPECT_EQ(ended.count(), 2);
    // The switch already has the focus, so nothing changes and no further end is sent.
    other->setFocus();
    EXPECT_EQ(ended.count(), 2);
}

// A target for the bar button's action, which takes an object and a member function; tapped()
// passes the call on to the test's lambda.
class Owner : public UIViewController {
public:
    explicit Owner(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
    }
    void tapped() { m_onTap(); }

private:
    std::function<void()> m_onTap;
};

TEST_F(ControlsTest, ABarButtonMadeInCodeSendsItsActionToItsTargetWhileEnabled)
{
    int taps = 0;
    Owner owner([&]() { ++taps; });
    auto* button = (new UIBarButtonItem)
                       ->initWithTitle_style_target_action(
                           QStringLiteral("About"), UIBarButtonItemStylePlain, &owner, &Owner::tapped);
    button->setShortcut(QKeySequence(Qt::Key_A));
    show(button);
    EXPECT_EQ(button->title(), QStringLiteral("About"));
    EXPECT_GE(button->height(), 44);
    QTest::mouseClick(button, Qt::LeftButton);
    // Sent to the window, not the button, so the press has to arrive by way of the shortcut. One
    // click and two presses make 3.
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_A); // each press counts
    EXPECT_EQ(taps, 3);
    // Disabling must stop both the mouse and the shortcut, so the count stays at 3.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(taps, 3);
    button->setTitle(QStringLiteral("Play"));
    EXPECT_EQ(button->text(), QStringLiteral("Play"));
}

TEST_F(ControlsTest, AnAlertStaysUntilDismissedWithoutBlockingAndRemovesItself)
{
    window.show();
    window.makeKeyAndVisible();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A QPointer becomes null when its object is deleted, which is how the test sees the alert
    // remove itself.
    QPointer<UIAlertView> alert = (new UIAlertView)
                                      ->initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
                                          QStringLiteral("The audio clip is..."), QStringLiteral("Rain"),
                                          nullptr, QStringLiteral("OK"));
    alert->show();
    // No parent was passed in: the alert attaches itself to the window made key above and covers
    // it completely.
    EXPECT_EQ(alert->parentWidget(), &window);
    EXPECT_EQ(alert->geometry(), window.rect());
    bool ran = false;
    // The timer firing while the alert is still up shows that events go on being handled.
    QTimer::singleShot(20, [&]() { ran = true; });
    EXPECT_TRUE(eventually([&] { return ran; }, 5000));
    ASSERT_FALSE(alert.isNull());
    EXPECT_TRUE(alert->isVisible());

    auto* ok = alert->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Return);
    // An object deleted with deleteLater() goes when its event is delivered, so the pending
    // deletions are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alert.isNull());
}

// A missing description and a null name both give a null pointer, yet a controller told to use a
// missing one still has a view.
TEST_F(ControlsTest, AScreenDescriptionThatDoesNotExistGivesNoView)
{
    EXPECT_EQ(ui::loadScreenDescription(QStringLiteral("NoSuchView")), nullptr);
    EXPECT_EQ(ui::loadScreenDescription(QString()), nullptr);
    Owner owner([] {});
    owner.initWithNibName_bundle(QStringLiteral("NoSuchView"), nullptr);
    EXPECT_NE(owner.view(), nullptr); // an empty view, never none
    EXPECT_TRUE(owner.isViewLoaded());
}

} // namespace

// Loading a screen must not bring in Qt Designer's plugins (Qt Quick and QML with
// them), which the screens never use, and must leave Qt's plugin directories as they
// were for everything else the program loads.
TEST_F(ControlsTest, LoadingAScreenLoadsNoDesignerPluginAndKeepsThePluginDirectories)
{
    const QStringList before = QCoreApplication::libraryPaths();
    for (const char* name : { "MainWindow", "SettingsView", "HelpView" })
        EXPECT_NE(ui::loadScreenDescription(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(QCoreApplication::libraryPaths(), before);

    // Linux lists the files mapped into the process here, so a loaded library or plugin shows by
    // its path. It must be read after the screens have loaded. It covers the whole process, so
    // anything loaded earlier counts as well.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("/designer/")) << "a Qt Designer plugin was loaded";
    EXPECT_FALSE(mapped.contains("libQt6Quick.so")) << "Qt Quick was loaded";
}
