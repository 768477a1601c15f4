/*
 * Drives the settings screen with clicks, keys and slider values, and follows each change through
 * the controls, the values in memory (such as strDelay, tHoldM and veskTimer) and the database. A
 * switch or a fade choice is stored at once, the fade in a table of its own, while slider and
 * delay changes stay in memory until the user goes back to the list. Preferences are stored before
 * launch() and the settings opened after it, which gives the screen its starting values. A test
 * that starts the application again resets the old one first.
 */
#include "ScreensFixture.h"
#include "platform/ui/UIPickerView.h"
#include "system/preferences/NightSettings.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace {

class SettingsViewControllerTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        container.addFiles({ "Rain.wav" });
    }

    SettingsViewController* launchIntoSettings(const StoredPreferences& row)
    {
        store(row);
        launch();
        return openSettings();
    }

    // Types into the delay field as a user does, then ends editing with Return.
    void typeDelay(const QString& text)
    {
        // Selecting all and pressing Backspace empties the field even when the text to type is
        // empty, for which keyClicks sends nothing. Return then ends editing, and only after that
        // do the tests look at strDelay.
        UITextField* field = find<UITextField>("txtDelay");
        click(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // Moves a slider as assistive technology (or a precise finger) sets it.
    void moveSlider(const char* name, double value)
    {
        // The accessibility interface takes an exact number such as 7.6, which a drag over pixels
        // may not hit. An ASSERT that fails here leaves only this helper, and the calling test
        // goes on.
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(find<UISlider>(name));
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(slider->valueInterface(), nullptr);
        slider->valueInterface()->setCurrentValue(value);
        settle();
    }

    bool shown(const char* name) const { return find<QWidget>(name)->isVisible(); }
    QString timeLabel() const { return find<UILabel>("lblTime")->text(); }
};

TEST_F(SettingsViewControllerTest, SwitchesShowTheStoredPreferencesExactlyOneCountsAsOn)
{
    // The value with a leading space counts as on, so comparing the text with "1" would not be
    // enough; 2 counts as off, so neither would a test for not zero.
    const std::pair<const char*, bool> cases[]
        = { { "1", true }, { "0", false }, { "2", false }, { "", false }, { " 1", true } };
    for (const auto& [value, on] : cases) {
        SCOPED_TRACE(value);
        TestContainer fresh;
        fresh.addFiles({ "Rain.wav" });
        store({ .play = value, .cplay = value, .autoShutOff = value }, fresh);
        launch();
        openSettings();
        EXPECT_EQ(find<UISwitch>("swtPlayAudio")->isOn(), on);
        EXPECT_EQ(find<UISwitch>("swtContinousPlay")->isOn(), on);
        EXPECT_EQ(find<UISwitch>("swtAutoShutOff")->isOn(), on);
        for (const char* control : { "lblTime", "sdrMinutes", "sdrSeconds", "lblMinutes", "lblSeconds" })
            EXPECT_EQ(shown(control), on) << control;
        EXPECT_EQ(shown("txtDelay"), on);
        EXPECT_TRUE(shown("swtAutoShutOff"));
        // Each case has its own container, destroyed at the end of the pass, so the application
        // must be gone before that.
        application.reset();
        settle();
    }
}

TEST_F(SettingsViewControllerTest, LoadingTitlesTheScreenAndShowsTheStoredTimeUnpadded)
{
    launchIntoSettings({ .autoShutOff = "1", .seconds = "7", .minutes = "5", .delay = "12" });
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Settings"));
    EXPECT_EQ(timeLabel(), QStringLiteral("5:7"));
    EXPECT_EQ(find<UITextField>("txtDelay")->text(), QStringLiteral("12"));
    // The sliders stay where the description puts them, whatever is stored.
    EXPECT_EQ(find<UISlider>("sdrMinutes")->value(), 0.0f);
    EXPECT_EQ(find<UISlider>("sdrSeconds")->value(), 0.0f);
    EXPECT_EQ(find<UISlider>("sdrMinutes")->maximumValue(), 120.0f);
    EXPECT_EQ(find<UISlider>("sdrSeconds")->maximumValue(), 59.0f);
}

TEST_F(SettingsViewControllerTest, TheSettingsReadLeavesTheShutOffIntervalAlone)
{
    launch();
    // A number the stored time cannot give: 9 minutes and 9 seconds make 9 * 60 + 9 = 549. If
    // opening the settings worked the interval out again, 4242 would be lost.
    veskTimer = 4242;
    sqliteRun(container.databaseFile(), "UPDATE pref SET minutes='9', seconds='9'");
    openSettings();
    EXPECT_EQ(tHoldM, QStringLiteral("9"));
    EXPECT_EQ(veskTimer, 4242);
}

TEST_F(SettingsViewControllerTest, EachSwitchIsStoredAtOnceAndLeavesTheTextInMemory)
{
    launchIntoSettings({ .play = "1", .cplay = "1", .autoShutOff = "0" });
    click(find<UISwitch>("swtPlayAudio"));
    // Positions in the stored row, as these tests use them: 0 play, 1 continuous play, 2 auto
    // shut-off, 3 seconds, 4 minutes, 6 delay.
    EXPECT_EQ(storedRow().at(0), QStringLiteral("0"));
    EXPECT_EQ(strPlay, QStringLiteral("1"));

    click(find<UISwitch>("swtContinousPlay"));
    EXPECT_EQ(storedRow().at(1), QStringLiteral("0"));
    EXPECT_FALSE(shown("txtDelay"));
    EXPECT_EQ(strCPlay, QStringLiteral("1"));

    click(find<UISwitch>("swtAutoShutOff"));
    EXPECT_EQ(storedRow().at(2), QStringLiteral("1"));
    for (const char* control : { "lblTime", "sdrMinutes", "sdrSeconds", "lblMinutes", "lblSeconds" })
        EXPECT_TRUE(shown(control)) << control;
    EXPECT_EQ(strAuto, QStringLiteral("0"));

    // Space on the focused switch flips it too.
    find<UISwitch>("swtAutoShutOff")->setFocus();
    QTest::keyClick(find<UISwitch>("swtAutoShutOff"), Qt::Key_Space);
    settle();
    EXPECT_EQ(storedRow().at(2), QStringLiteral("0"));
    EXPECT_FALSE(shown("sdrMinutes"));

    // The row read of the main screen brings the stored values into memory.
    goBack();
    EXPECT_EQ(strPlay, QStringLiteral("0"));
    EXPECT_EQ(strCPlay, QStringLiteral("0"));
    EXPECT_FALSE(find<UIBarButtonItem>("btnRandom")->isEnabled());
}

TEST_F(SettingsViewControllerTest, TheDelayKeepsWhatWasTypedClampsAboveNineThousandAndIgnoresZero)
{
    // A typed text is kept as it stands, with its sign, space or letters, unless its number is
    // above 9999 or is zero. Text without a number is treated like zero and leaves the 5.
    const std::pair<const char*, const char*> cases[] = {
        { "12", "12" },
        { "9999", "9999" },
        { "10000", "9999" },
        { "99999999999", "9999" }, // beyond 32 bits counts as more than 9999
        { "-5", "-5" },
        { "7s", "7s" },
        { " 8", " 8" },
        { "", "5" },
        { "abc", "5" },
        { "0", "5" },
        { "000", "5" },
    };
    launchIntoSettings({ .delay = "5" });
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        // Set back for each case, since one application runs through them all: after " 8" is kept,
        // the ignored empty text would otherwise leave " 8" and not "5".
        strDelay = QStringLiteral("5");
        typeDelay(QString::fromLatin1(typed));
        EXPECT_EQ(strDelay, QString::fromLatin1(stored));
        // The field shows the typed text; nothing is stored yet.
        EXPECT_EQ(find<UITextField>("txtDelay")->text(), QString::fromLatin1(typed));
        EXPECT_EQ(storedRow().at(6), QStringLiteral("5"));
    }
}

TEST_F(SettingsViewControllerTest, ReturnPutsTheKeyboardAwayAndAnswersNo)
{
    SettingsViewController* settings = launchIntoSettings({});
    UITextField* field = find<UITextField>("txtDelay");
    click(field);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->hasFocus());
    click(field);
    EXPECT_FALSE(settings->textFieldShouldReturn(field));
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(SettingsViewControllerTest, AClampedDelayShowsWhenContinuousPlayIsTurnedOnAgain)
{
    launchIntoSettings({ .cplay = "1", .delay = "5" });
    typeDelay(QStringLiteral("123456"));
    EXPECT_EQ(find<UITextField>("txtDelay")->text(), QStringLiteral("123456"));
    // The first click turns continuous play off, the second on again. Turning it on fills the
    // field from memory, where the 123456 typed is already held as 9999.
    click(find<UISwitch>("swtContinousPlay"));
    click(find<UISwitch>("swtContinousPlay"));
    EXPECT_EQ(find<UITextField>("txtDelay")->text(), QStringLiteral("9999"));
}

TEST_F(SettingsViewControllerTest, SlidersRoundHalvesToEvenAndTakeTheOtherNumberFromTheOtherSlider)
{
    launchIntoSettings({ .autoShutOff = "1", .seconds = "40", .minutes = "3" });
    moveSlider("sdrMinutes", 7.6);
    EXPECT_EQ(tHoldM, QStringLiteral("8"));
    EXPECT_EQ(timeLabel(), QStringLiteral("8:0")); // seconds untouched: 0, not the stored 40
    // Moving the minutes writes only tHoldM, so the label's 0 seconds and the 40 in memory differ
    // until the seconds slider is moved.
    EXPECT_EQ(tHoldS, QStringLiteral("40"));
    EXPECT_EQ(strSeconds, QStringLiteral("40"));

    // 2.5 goes to 2 and, below, 3.5 to 4. Rounding halves up would give 3 and 4, so the first
    // value tells the two rules apart.
    moveSlider("sdrSeconds", 2.5);
    EXPECT_EQ(tHoldS, QStringLiteral("2"));
    EXPECT_EQ(timeLabel(), QStringLiteral("8:2")); // minutes as the field holds them, unrounded 7.6
    moveSlider("sdrSeconds", 3.5);
    EXPECT_EQ(tHoldS, QStringLiteral("4"));

    // The arrow keys move a slider by whole units.
    UISlider* minutes = find<UISlider>("sdrMinutes");
    minutes->setFocus();
    QTest::keyClick(minutes, Qt::Key_Right);
    settle();
    // One unit on from 7.6 is 8.6: the key adds to the unrounded value and does not snap to a
    // whole number. The comparison leaves room for float rounding, as 8.6 has no exact binary
    // form.
    EXPECT_FLOAT_EQ(minutes->value(), 8.6f);
    EXPECT_EQ(tHoldM, QStringLiteral("9"));
}

TEST_F(SettingsViewControllerTest, ChangesReachTheDatabaseOnlyWhenTheListAppearsAgain)
{
    launchIntoSettings({ .autoShutOff = "1", .seconds = "0", .minutes = "0", .delay = "5" });
    moveSlider("sdrMinutes", 12);
    moveSlider("sdrSeconds", 30);
    typeDelay(QStringLiteral("20"));
    EXPECT_EQ(storedRow(), (QStringList { "1", "1", "1", "0", "0", "1", "5" }));

    // Through the help screen and back: still only in memory.
    click(navigation->topViewController()->navigationItem()->rightBarButtonItem());
    goBack();
    EXPECT_EQ(storedRow().at(4), QStringLiteral("0"));
    EXPECT_EQ(tHoldM, QStringLiteral("12"));

    goBack();
    EXPECT_EQ(storedRow(), (QStringList { "1", "1", "1", "30", "12", "1", "20" }));
    EXPECT_EQ(veskTimer, 12 * 60 + 30);

    // A new settings screen reads them again; its sliders start over.
    openSettings();
    EXPECT_EQ(timeLabel(), QStringLiteral("12:30"));
    EXPECT_EQ(find<UITextField>("txtDelay")->text(), QStringLiteral("20"));
    EXPECT_EQ(find<UISlider>("sdrMinutes")->value(), 0.0f);
}

TEST_F(SettingsViewControllerTest, EditingEndsWhenTheUserGoesBackWithoutReturn)
{
    launchIntoSettings({ .delay = "5" });
    UITextField* field = find<UITextField>("txtDelay");
    click(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("42"));
    QTest::keyClick(window, Qt::Key_Escape); // back, with the field still focused
    settle();
    EXPECT_EQ(navigation->topViewController(), root);
    // Leaving must end editing before the list stores the row; in the other order the old 5 would
    // be stored and the typed 42 lost.
    EXPECT_EQ(storedRow().at(6), QStringLiteral("42"));
}

} // namespace

namespace {

// A stored text far longer than any setting: the settings screen shows its first
// characters (cut where a character begins, never inside one), and going back to
// the list, with nothing changed, stores nothing over it. A value the screen does
// change is still stored.
TEST_F(SettingsViewControllerTest, AHugeStoredTextIsShownCutAndKeptWholeInTheFile)
{
    const QByteArray nines = QByteArray(1000000, '9');
    QByteArray accents;
    for (int i = 0; i < 400000; ++i)
        accents += "\xC3\xA9"; // é, two bytes
    const struct {
        const char* what;
        const char* column;
        const QByteArray& text;
    } cases[] = {
        { "a million digits of delay", "delay", nines },
        { "a million digits of minutes", "minutes", nines },
        { "two-byte characters as seconds", "seconds", accents },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestContainer fresh;
        fresh.addFiles({ "Rain.wav" });
        store({ .autoShutOff = "1", .seconds = "7", .minutes = "5", .delay = "12" }, fresh);
        sqliteRun(fresh.databaseFile(),
            (QByteArrayLiteral("UPDATE pref SET ") + c.column + "='" + c.text + "'").constData());
        const QList<QStringList> before = sqliteRows(fresh.databaseFile());
        launch();
        openSettings();

        const QString time = timeLabel();
        const QString delay = find<UITextField>("txtDelay")->text();
        // The time has two parts of at most 64 characters with a colon between them, so 129 at
        // most.
        EXPECT_LE(time.size(), 2 * 64 + 1);
        EXPECT_LE(delay.size(), 64);
        // 64 bytes are 64 nines but only 32 of the two-byte characters, so the first 32 characters
        // are compared, which both have. The column decides whether the long text is in the time
        // or in the delay, so either may match.
        const QString cut = QString::fromUtf8(c.text.left(64));
        EXPECT_TRUE(time.contains(cut.left(32)) || delay.startsWith(cut.left(32))) << time.toStdString();
        EXPECT_FALSE(time.contains(QChar::ReplacementCharacter));
        goBack();
        // Going back is the step that stores changes, so this shows that the cut text on the
        // screen is not taken for a change and written over the long one.
        EXPECT_TRUE(sqliteRows(fresh.databaseFile()) == before) << "the stored row is left as it was";

        // A change made on the screen is stored over the long text.
        openSettings();
        moveSlider("sdrMinutes", 3);
        moveSlider("sdrSeconds", 4);
        goBack();
        const QList<QStringList> after = sqliteRows(fresh.databaseFile());
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after[0][3], QStringLiteral("4"));
        EXPECT_EQ(after[0][4], QStringLiteral("3"));
        // In the first case this is the million digits, in the other two the "12" stored above,
        // two characters.
        EXPECT_EQ(after[0][6].size(), before[0][6].size()) << "the delay, not changed, is kept whole";
        application.reset();
        settle();
    }
}

} // namespace

namespace {

// The fade's length, chosen from the keyboard as a sleeper would (Tab to it, then
// Down): stored at once in the sleep timer's own table, read again by the next
// screen and the next start; the preferences row stays exactly as it was.
TEST_F(SettingsViewControllerTest, TheFadeChosenIsStoredAtOnceBesideThePreferences)
{
    store({ .play = "1", .cplay = "0", .autoShutOff = "1", .seconds = "30", .minutes = "5" });
    launch();
    const QStringList before = storedRow();
    openSettings();
    auto* picker = find<UIPickerView>("pikFadeOut");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentText(), QStringLiteral("10 seconds")); // the default
    QStringList items;
    for (int i = 0; i < picker->count(); ++i)
        items.append(picker->itemText(i));
    EXPECT_EQ(items, (QStringList { "10 seconds", "1 minute", "5 minutes", "15 minutes", "Whole timer" }));
    EXPECT_TRUE(picker->focusPolicy() & Qt::TabFocus);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    settle();
    EXPECT_EQ(picker->currentText(), QStringLiteral("5 minutes"));
    EXPECT_EQ(preferences::nightSettings().fadeOut, preferences::FadeOut::FiveMinutes);
    // Read back from the file through a table object of the test's own, so a choice held only in
    // memory would not pass.
    EXPECT_EQ(preferences::SettingsTable(container.databaseFile(), QStringLiteral("night"))
                  .read()
                  .value(QStringLiteral("fade_out")),
        QStringLiteral("5min"));
    goBack();
    // Going back to the list is the step that writes changed preferences, so the row is compared
    // after it.
    EXPECT_EQ(storedRow(), before);
    openSettings();
    EXPECT_EQ(find<UIPickerView>("pikFadeOut")->currentText(), QStringLiteral("5 minutes"));

    application.reset();
    settle();
    // nightSettings() gives access to settings that outlive the application object. Clearing them
    // makes the new start depend on the stored table; otherwise the last check could pass on the
    // value left in memory.
    preferences::nightSettings() = {};
    launch();
    openSettings();
    EXPECT_EQ(find<UIPickerView>("pikFadeOut")->currentText(), QStringLiteral("5 minutes"));
}

} // namespace
