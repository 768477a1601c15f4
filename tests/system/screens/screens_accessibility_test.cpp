/*
 * Checks what a screen reader can find and operate on the list, settings and help screens. Each
 * test launches the application, walks the accessibility tree down from the window, and looks
 * nodes up by role and name. Presses and value changes go through the accessibility interfaces as
 * well as through ordinary clicks, and the tree is then read again for the new state. Lookups walk
 * the tree afresh, so they reflect the screen at the moment of the call.
 */
#include "ScreensFixture.h"
#include "platform/ui/UIAlertView.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace {

// Everything assistive technology reaches from the window, as it walks the tree.
QList<QAccessibleInterface*> exposed(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    QList<QAccessibleInterface*> pending { root };
    // Taking from the front and appending children at the back walks the tree breadth first, with
    // siblings in their own order. The tests that compare whole lists of names rely on that order.
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        found.append(node);
        for (int i = 0; i < node->childCount(); ++i) {
            // An invisible child is not queued, so nothing below it is reached either. That is how
            // controls on hidden parts of a screen stay out of the result.
            if (QAccessibleInterface* child = node->child(i); child && !child->state().invisible)
                pending.append(child);
        }
    }
    return found;
}

class ScreensAccessibilityTest : public ScreensTest {
protected:
    QList<QAccessibleInterface*> tree() const
    {
        // The walk starts at the window, so the window's own node is part of the result.
        return exposed(QAccessible::queryAccessibleInterface(window));
    }

    // Gives the first match in breadth-first order. A miss records a failure without ending the
    // test and returns null, so callers that go on to use the node assert on it first. To check
    // that something is absent, use namesOf or tree instead, since a miss here fails the test.
    QAccessibleInterface* named(QAccessible::Role role, const QString& name) const
    {
        for (QAccessibleInterface* node : tree()) {
            if (node->role() == role && node->text(QAccessible::Name) == name)
                return node;
        }
        ADD_FAILURE() << "nothing exposed with role " << int(role) << " and name " << name.toStdString();
        return nullptr;
    }

    // Names come in tree order and duplicates are kept; a role that is not exposed gives an empty
    // list and no failure.
    QStringList namesOf(QAccessible::Role role) const
    {
        QStringList names;
        for (QAccessibleInterface* node : tree()) {
            if (node->role() == role)
                names.append(node->text(QAccessible::Name));
        }
        return names;
    }
};

TEST_F(ScreensAccessibilityTest, TheListScreenExposesItsRowsWithTheirMarksAndItsButtons)
{
    container.addFiles({ "Rain.wav", "Ocean Waves.mp3" });
    store({ .cplay = "0" });
    launch();
    QAccessibleInterface* windowNode = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(windowNode->role(), QAccessible::Window);
    EXPECT_EQ(windowNode->text(QAccessible::Name), QStringLiteral("Quorvale"));
    EXPECT_TRUE(namesOf(QAccessible::StaticText).contains(QStringLiteral("Quorvale"))); // the title

    QAccessibleInterface* list = named(QAccessible::List, QStringLiteral("Sounds"));
    ASSERT_NE(list, nullptr);
    // Rows are expected sorted and without their extensions, although Rain was added first.
    EXPECT_EQ(namesOf(QAccessible::ListItem), (QStringList { "Ocean Waves", "Rain" }));

    // A row pressed through assistive technology is tapped, and reads as checked.
    QAccessibleInterface* rain = named(QAccessible::ListItem, QStringLiteral("Rain"));
    ASSERT_NE(rain, nullptr);
    // Comparing the underlying objects shows that the row hangs directly under the list, whichever
    // interface pointers are handed out.
    EXPECT_EQ(rain->parent()->object(), list->object());
    EXPECT_FALSE(rain->state().checked);
    ASSERT_NE(rain->actionInterface(), nullptr);
    rain->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    // The row is looked up again because a tap reloads the list, so the node fetched before the
    // press need not stand for Rain any more.
    EXPECT_TRUE(named(QAccessible::ListItem, QStringLiteral("Rain"))->state().checked);
    EXPECT_TRUE(named(QAccessible::ListItem, QStringLiteral("Rain"))->state().checkable);
    EXPECT_FALSE(named(QAccessible::ListItem, QStringLiteral("Ocean Waves"))->state().checked);
    // Ocean Waves is row 0, so Rain is row 1.
    EXPECT_EQ(root->tempPath(), NSIndexPath::indexPathForRow_inSection(1, 0));

    QAccessibleInterface* random = named(QAccessible::Button, QStringLiteral("Random"));
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(random->state().disabled); // continuous play is off
    EXPECT_FALSE(random->text(QAccessible::Description).isEmpty());
    // The tap played the row on the looping player, so the button offers "Pause".
    EXPECT_NE(named(QAccessible::Button, QStringLiteral("Pause")), nullptr);
    EXPECT_NE(named(QAccessible::Button, QStringLiteral("Settings")), nullptr);
}

TEST_F(ScreensAccessibilityTest, TheSettingsScreenExposesEveryControlWithItsState)
{
    container.addFiles({ "Rain.wav" });
    // Three of the four switches checked below get their "1" from this row; the one that keeps the
    // computer awake is not set here and is still expected to be on.
    store({ .play = "1", .cplay = "1", .autoShutOff = "1", .seconds = "30", .minutes = "5" });
    launch();
    openSettings();
    // The switches read as check boxes, with their names and their states.
    EXPECT_EQ(namesOf(QAccessible::CheckBox),
        (QStringList { "Loop until stopped", "Keep the computer awake while a sound plays",
            "Guessing game (continuous play)", "Auto shut-off" }));
    for (const char* name : { "Loop until stopped", "Keep the computer awake while a sound plays",
             "Guessing game (continuous play)", "Auto shut-off" }) {
        // A switch must not turn up a second time as a plain button of the same name.
        EXPECT_FALSE(namesOf(QAccessible::Button).contains(QString::fromLatin1(name))) << name;
        QAccessibleInterface* toggle = named(QAccessible::CheckBox, QString::fromLatin1(name));
        ASSERT_NE(toggle, nullptr) << name;
        EXPECT_TRUE(toggle->state().checkable) << name;
        EXPECT_TRUE(toggle->state().checked) << name;
        EXPECT_FALSE(toggle->text(QAccessible::Description).isEmpty()) << name;
    }
    // The stored "1" had this switch on, so one click turns it off, and the exposed state must
    // follow.
    click(find<UISwitch>("swtPlayAudio"));
    EXPECT_FALSE(named(QAccessible::CheckBox, QStringLiteral("Loop until stopped"))->state().checked);
    // The fade's length reads as a combo box with the item chosen; as Qt does on
    // Linux, its caption "Fade out" reaches the screen reader as its label.
    QAccessibleInterface* fade = QAccessible::queryAccessibleInterface(find<QWidget>("pikFadeOut"));
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(tree().contains(fade));
    EXPECT_EQ(fade->role(), QAccessible::ComboBox);
    EXPECT_EQ(fade->text(QAccessible::Value), QStringLiteral("10 seconds"));
    // Each relation is a pair whose first element is the related node, here the caption.
    const auto labels = fade->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Fade out"));

    QAccessibleInterface* minutes = named(QAccessible::Slider, QStringLiteral("Shut-off minutes"));
    ASSERT_NE(minutes, nullptr);
    ASSERT_NE(minutes->valueInterface(), nullptr);
    EXPECT_EQ(minutes->valueInterface()->maximumValue().toDouble(), 120.0);
    // Setting the value through the interface moves the slider the way assistive technology would,
    // from the stored 5 minutes to 7. The readout checked below must follow.
    minutes->valueInterface()->setCurrentValue(7.0);
    EXPECT_EQ(minutes->valueInterface()->currentValue().toDouble(), 7.0);
    EXPECT_NE(named(QAccessible::Slider, QStringLiteral("Shut-off seconds")), nullptr);

    const QStringList texts = namesOf(QAccessible::StaticText);
    // The 7 is the value just set on the slider. The seconds are expected as 0, not the 30 stored
    // above, and without padding.
    EXPECT_TRUE(texts.contains(QStringLiteral("Shut-off time, minutes and seconds: 7:0")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Minutes")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Seconds")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Settings")));

    QAccessibleInterface* delay = named(QAccessible::EditableText, QStringLiteral("Reveal after (seconds)"));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->text(QAccessible::Value), QStringLiteral("5"));
    EXPECT_NE(named(QAccessible::Button, QStringLiteral("Back to Quorvale")), nullptr);
    EXPECT_NE(named(QAccessible::Button, QStringLiteral("Help")), nullptr);

    // Hidden controls are not offered.
    click(find<UISwitch>("swtAutoShutOff"));
    // Both sliders were found earlier in this test, so their absence now comes from switching auto
    // shut-off off.
    for (QAccessibleInterface* node : tree())
        EXPECT_NE(node->role(), QAccessible::Slider);
}

TEST_F(ScreensAccessibilityTest, TheHelpScreenAndItsAlertAreExposed)
{
    container.addFiles({ "Rain.wav" });
    launch();
    openSettings();
    click(find<UIBarButtonItem>("btnHelp"));
    EXPECT_NE(named(QAccessible::Graphic, QStringLiteral("Help picture")), nullptr);
    QAccessibleInterface* about = named(QAccessible::Button, QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The alert is looked up only after pending events have been handled, since the press opens
    // it.
    settle();
    QAccessibleInterface* alert = named(QAccessible::AlertMessage, QStringLiteral("Other cool programs:"));
    ASSERT_NE(alert, nullptr);
    // The macro must expand to a string literal, because QStringLiteral accepts nothing else.
    EXPECT_EQ(alert->text(QAccessible::Description), QStringLiteral(QUORVALE_ABOUT_URL));
    EXPECT_TRUE(alert->state().modal);
    QAccessibleInterface* ok = named(QAccessible::Button, QStringLiteral("Ok"));
    ASSERT_NE(ok, nullptr);
    // The alert is modal, so its button must hold the focus for the keyboard to dismiss it
    // straight away.
    EXPECT_TRUE(ok->state().focused);
}

} // namespace
