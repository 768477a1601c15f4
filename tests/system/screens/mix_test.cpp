// The mix on the list screen: sounds added and removed by the list's gestures, a
// level per sound, the limit of eight, a plain tap, Stop/Pause and Random as
// before, and saved mixes across a restart. Each looping player plays into a fake
// sink of its own, which the test pulls as a device would.
#include "ScreensFixture.h"
#include "platform/desktop/NowPlaying.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UITextField.h"
#include "support/AudioFixtures.h"
#include "support/FakeSink.h"
#include "system/player/AudioPlayer.h"
#include "system/screens/MixesViewController.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>
#include <sndfile.h>

namespace {

constexpr std::int16_t kFull = 16384; // every sample of a sound here: half of full scale

class MixTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        NSTimer::useManualClockForTesting();
    }
    void TearDown() override
    {
        NSTimer::useRealClockForTesting();
        ScreensTest::TearDown();
    }

    // Sounds of a steady level, a second long, so that a level shows in every sample.
    void addSounds(const QStringList& names)
    {
        for (const QString& name : names) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + name + QStringLiteral(".wav"),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, std::vector<double>(2 * 44100, 0.5)));
        }
    }

    void launchWith(const StoredPreferences& row, const QStringList& sounds)
    {
        addSounds(sounds);
        store(row);
        launch();
    }

    QPoint rowCenter(int row)
    {
        table()->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        UITableViewCell* cell
            = table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        EXPECT_NE(cell, nullptr);
        return cell ? cell->geometry().center() : QPoint();
    }

    void ctrlClickRow(int row)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(row));
        settle();
    }

    // The row's context menu as a right click opens it; its items' texts.
    QMenu* openMenu(int row)
    {
        const QPoint at = rowCenter(row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(table()->viewport(), &event);
        settle();
        return table()->findChild<QMenu*>(QStringLiteral("rowMenu"));
    }
    static QStringList itemsOf(QMenu* menu)
    {
        QStringList texts;
        if (menu) {
            for (QAction* action : menu->actions())
                texts.append(action->text());
        }
        return texts;
    }

    UITableViewCell* cellOf(int row) const
    {
        return table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
    }
    QStringList mixNames() const
    {
        QStringList names;
        for (const SoundMix::Sound& sound : root->mix().sounds())
            names.append(sound.name);
        return names;
    }
    UIBarButtonItem* stopButton() const { return find<UIBarButtonItem>("btnStop"); }
    UIBarButtonItem* saveButton() const { return find<UIBarButtonItem>("btnSaveMix"); }

    // Saves what plays under the name through the dialog, as a user types it.
    void saveAs(const QString& name)
    {
        click(saveButton());
        auto* dialog = window->findChild<UIAlertView*>(QStringLiteral("saveMixDialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->textFieldAtIndex(0), nullptr);
        EXPECT_TRUE(dialog->textFieldAtIndex(0)->hasFocus());
        QTest::keyClicks(dialog->textFieldAtIndex(0), name);
        QTest::keyClick(dialog->textFieldAtIndex(0), Qt::Key_Return);
        settle();
    }
    QStringList alertMessages() const
    {
        QStringList messages;
        for (UIAlertView* alert : window->findChildren<UIAlertView*>()) {
            if (alert->isVisible() && alert->objectName() != QLatin1String("saveMixDialog"))
                messages.append(alert->message());
        }
        return messages;
    }

    MixesViewController* openMixes()
    {
        click(find<UIBarButtonItem>("btnMixes"));
        return qobject_cast<MixesViewController*>(navigation->topViewController());
    }

    // Takes frames from a sink as the device would, the player refilling between pulls.
    static std::vector<std::int16_t> pull(testaudio::FakeSink& sink, std::size_t frames)
    {
        const std::size_t before = sink.framesHeard();
        while (sink.framesHeard() < before + frames) {
            if (sink.pull(before + frames - sink.framesHeard()) == 0)
                settle();
        }
        const std::vector<std::int16_t> heard = sink.shorts();
        return { heard.begin() + std::ptrdiff_t(2 * before), heard.end() };
    }

    // A stopped player plays out what it had queued and then nothing: its sink is done.
    static bool stopped(testaudio::FakeSink& sink)
    {
        settle();
        sink.pullAll();
        return sink.done();
    }

    testaudio::ChosenFakeSinks sinks;
};

} // namespace

TEST_F(MixTest, AddingKeepsTheTappedSoundAndEachRowShowsItsMarkAndLevel)
{
    launchWith({ .play = "1", .cplay = "0" }, { "Fire", "Rain", "Wind" });
    tapRow(1); // Rain plays alone
    AudioPlayer* tapped = root->audioPlayer();
    ASSERT_NE(tapped, nullptr);
    EXPECT_TRUE(saveButton()->isHidden());

    ctrlClickRow(2); // Wind joins: Rain is kept, not restarted
    EXPECT_EQ(mixNames(), (QStringList { "Rain", "Wind" }));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    ASSERT_EQ(root->players().size(), 2u);
    EXPECT_EQ(root->players().front(), tapped);
    EXPECT_EQ(sinks.made().size(), 2u);
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Rain + Wind"));
    EXPECT_FALSE(saveButton()->isHidden());
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));

    // Mixed rows keep their mark and show a slider named for the sound; the other does not.
    for (int row : { 1, 2 }) {
        UITableViewCell* cell = cellOf(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryCheckmark);
        ASSERT_NE(cell->levelSlider(), nullptr);
        EXPECT_TRUE(cell->levelSlider()->isVisible());
        EXPECT_EQ(cell->levelSlider()->accessibleName(), cell->text() + QStringLiteral(" level"));
        EXPECT_EQ(cell->levelSlider()->value(), 100.0f);
        EXPECT_LE(cell->levelSlider()->geometry().right(), 360);
    }
    EXPECT_EQ(cellOf(0)->accessoryType(), UITableViewCellAccessoryNone);
    EXPECT_TRUE(!cellOf(0)->levelSlider() || !cellOf(0)->levelSlider()->isVisible());

    // The row's menu offers the way out; Ctrl+Return on the focused row the way in.
    EXPECT_EQ(itemsOf(openMenu(1)), QStringList { "Remove from mix" });
    EXPECT_EQ(itemsOf(openMenu(0)), QStringList { "Add to mix" });
    table()->findChild<QMenu*>(QStringLiteral("rowMenu"))->actions().constFirst()->trigger();
    settle();
    EXPECT_EQ(mixNames(), (QStringList { "Rain", "Wind", "Fire" }));
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Rain + Wind + Fire"));
}

TEST_F(MixTest, ALevelChangeIsHeardWithinFiftyMillisecondsWithoutAClick)
{
    launchWith({ .play = "1" }, { "Rain", "Wind" });
    ctrlClickRow(0);
    ctrlClickRow(1);
    ASSERT_EQ(sinks.made().size(), 2u);
    testaudio::FakeSink& rain = *sinks.made()[0];
    testaudio::FakeSink& wind = *sinks.made()[1];
    EXPECT_EQ(pull(rain, 4410).back(), kFull);

    // The screen reader's value, as a user's drag or arrow keys send it.
    UISlider* slider = cellOf(0)->levelSlider();
    ASSERT_NE(slider, nullptr);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Slider);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Rain level"));
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(cellOf(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->childCount(), 1);
    EXPECT_EQ(row->child(0)->object(), slider);
    access->valueInterface()->setCurrentValue(50.0);
    settle();
    EXPECT_EQ(root->mix().find(QStringLiteral("Rain"))->level, 50);

    const std::vector<std::int16_t> after = pull(rain, 2205); // 50 ms
    EXPECT_NEAR(after.back(), kFull / 2, 2);
    int largestStep = 0;
    for (std::size_t i = 2; i < after.size(); i += 2) {
        largestStep = std::max(largestStep, std::abs(after[i] - after[i - 2]));
    }
    EXPECT_LT(largestStep, 200) << "the change jumps: a click";
    // The other sound is untouched.
    EXPECT_EQ(pull(wind, 6615).back(), kFull);
    // Keys move the level too, by a unit each.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(root->mix().find(QStringLiteral("Rain"))->level, 49);
}

TEST_F(MixTest, RemovingASoundStopsItAloneAndAnEmptyMixOffersPlay)
{
    launchWith({ .play = "1" }, { "Fire", "Rain", "Wind" });
    for (int row : { 0, 1, 2 })
        ctrlClickRow(row);
    ASSERT_EQ(sinks.made().size(), 3u);
    ctrlClickRow(1); // the same gesture on a mixed sound takes it out
    EXPECT_EQ(mixNames(), (QStringList { "Fire", "Wind" }));
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Fire + Wind"));
    EXPECT_EQ(cellOf(1)->accessoryType(), UITableViewCellAccessoryNone);
    EXPECT_TRUE(stopped(*sinks.made()[1])) << "the removed sound goes on";
    EXPECT_FALSE(stopped(*sinks.made()[0]));
    EXPECT_FALSE(stopped(*sinks.made()[2]));
    EXPECT_EQ(pull(*sinks.made()[2], 4410).back(), kFull);

    ctrlClickRow(0);
    EXPECT_TRUE(saveButton()->isHidden()) << "one sound is no mix to save";
    ctrlClickRow(2);
    EXPECT_TRUE(root->mix().isEmpty());
    EXPECT_TRUE(root->players().empty());
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Play"));
}

TEST_F(MixTest, ANinthSoundIsRefusedWithAMessageAndChangesNothing)
{
    const QStringList nine { "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9" };
    launchWith({ .play = "1" }, nine);
    for (int row = 0; row < 8; ++row)
        ctrlClickRow(row);
    ASSERT_EQ(root->mix().count(), 8);
    EXPECT_TRUE(table()->dropMessage().isEmpty());
    ctrlClickRow(8);
    EXPECT_EQ(mixNames(), nine.mid(0, 8));
    EXPECT_EQ(sinks.made().size(), 8u);
    EXPECT_EQ(cellOf(8)->accessoryType(), UITableViewCellAccessoryNone);
    EXPECT_TRUE(table()->dropMessage().contains(QStringLiteral("8 sounds")))
        << table()->dropMessage().toStdString();
    // Taking one out makes room again.
    ctrlClickRow(3);
    ctrlClickRow(8);
    EXPECT_EQ(root->mix().count(), 8);
    EXPECT_TRUE(root->mix().contains(QStringLiteral("A9")));
}

TEST_F(MixTest, APlainTapEndsTheMixAndPlaysTheTappedSoundAlone)
{
    launchWith({ .play = "1" }, { "Fire", "Rain", "Wind" });
    ctrlClickRow(0);
    ctrlClickRow(1);
    tapRow(2);
    EXPECT_TRUE(root->mix().isEmpty());
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(root->players().size(), 1u);
    EXPECT_EQ(markedRows(), QList<UITableViewCell*> { cellOf(2) });
    EXPECT_TRUE(stopped(*sinks.made()[0]) && stopped(*sinks.made()[1]));
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Wind"));
    EXPECT_TRUE(saveButton()->isHidden());

    // Random too stops a mix, as it stops a tapped sound.
    ctrlClickRow(0);
    ASSERT_EQ(root->mix().count(), 2);
    click(find<UIBarButtonItem>("btnRandom"));
    EXPECT_TRUE(root->mix().isEmpty());
    EXPECT_NE(root->audioPlayer(), nullptr);
    EXPECT_TRUE(markedRows().isEmpty());
}

TEST_F(MixTest, StopPauseStopsTheWholeMixAndStartsEverySoundAgainFromItsBeginning)
{
    // A sound that is not steady, so that its beginning can be told apart.
    addSounds({ "Wind" });
    const QString rampPath = container.appDir() + QStringLiteral("/Rain.wav");
    std::vector<double> ramp(2 * 44100);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = double(i / 2) / 88200.0;
    ASSERT_TRUE(testaudio::writeWav(rampPath, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, ramp));
    launchWith({ .play = "1" }, {});
    ctrlClickRow(0); // Rain
    ctrlClickRow(1); // Wind
    ASSERT_EQ(sinks.made().size(), 2u);
    const std::vector<std::int16_t> first = pull(*sinks.made()[0], 8000);

    click(stopButton());
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Play"));
    EXPECT_TRUE(root->players().empty());
    EXPECT_EQ(root->mix().count(), 2) << "the mix is kept";
    EXPECT_TRUE(stopped(*sinks.made()[0]) && stopped(*sinks.made()[1]));
    EXPECT_FALSE(desktop::NowPlaying::shared().isPlaying());

    click(stopButton());
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));
    ASSERT_EQ(sinks.made().size(), 4u);
    EXPECT_EQ(root->players().size(), 2u);
    EXPECT_EQ(pull(*sinks.made()[2], 8000), first) << "Rain does not start from its beginning";
    EXPECT_EQ(pull(*sinks.made()[3], 100).back(), kFull);
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Rain + Wind"));
}

TEST_F(MixTest, WithTheMediaPlayerSelectedNoMixIsOffered)
{
    launchWith({ .play = "0" }, { "Rain", "Wind" });
    ctrlClickRow(0);
    EXPECT_TRUE(root->mix().isEmpty());
    EXPECT_EQ(openMenu(0), nullptr);
    // The Menu key on the focused row opens no menu either.
    table()->setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), table()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(table(), &key);
    settle();
    EXPECT_EQ(table()->findChild<QMenu*>(QStringLiteral("rowMenu")), nullptr);
}

TEST_F(MixTest, ASavedMixPlaysWithItsLevelsAfterARestartAndCanBeDeleted)
{
    launchWith({ .play = "1" }, { "Fire", "Rain", "Wind" });
    ctrlClickRow(2);
    ctrlClickRow(0);
    root->setMixLevel(QStringLiteral("Fire"), 30);

    // An empty name and a taken one are refused; the dialog stays for another.
    saveAs(QStringLiteral("   "));
    EXPECT_EQ(alertMessages(), QStringList { "Give the mix a name." });
    for (UIAlertView* alert : window->findChildren<UIAlertView*>()) {
        if (alert->objectName() != QLatin1String("saveMixDialog"))
            alert->dismissWithButtonIndex(0);
    }
    settle();
    auto* dialog = window->findChild<UIAlertView*>(QStringLiteral("saveMixDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->textFieldAtIndex(0)->clear();
    QTest::keyClicks(dialog->textFieldAtIndex(0), QStringLiteral("Night"));
    QTest::keyClick(dialog->textFieldAtIndex(0), Qt::Key_Return);
    settle();
    EXPECT_EQ(window->findChild<UIAlertView*>(QStringLiteral("saveMixDialog")), nullptr);
    EXPECT_EQ(root->mixStore().names(), QStringList { "Night" });
    saveAs(QStringLiteral("Night"));
    ASSERT_EQ(alertMessages().size(), 1);
    EXPECT_TRUE(alertMessages().constFirst().contains(QStringLiteral("exists already")));

    // A restart: the program starts anew on the same container.
    application.reset();
    settle();
    resetSharedStateForTesting();
    launch();
    EXPECT_EQ(sqliteRows(container.databaseFile()).size(), 1) << "the preferences' one row is untouched";
    MixesViewController* mixes = openMixes();
    ASSERT_NE(mixes, nullptr);
    EXPECT_EQ(mixes->names(), QStringList { "Night" });
    const std::size_t before = sinks.made().size();
    auto* list = window->findChild<UITableView*>(QStringLiteral("tblMixes"));
    ASSERT_NE(list, nullptr);
    list->tapRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(0, 0));
    settle();
    EXPECT_EQ(navigation->topViewController(), root) << "a played mix goes back to the list";
    EXPECT_EQ(mixNames(), (QStringList { "Wind", "Fire" }));
    EXPECT_EQ(root->mix().find(QStringLiteral("Fire"))->level, 30);
    ASSERT_EQ(sinks.made().size(), before + 2);
    EXPECT_EQ(pull(*sinks.made()[before + 1], 100).back(), std::int16_t(std::lround(kFull * 0.3)));
    EXPECT_EQ(pull(*sinks.made()[before], 100).back(), kFull);
    EXPECT_EQ(cellOf(0)->levelSlider()->value(), 30.0f);
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Wind + Fire"));

    // The Delete key removes the focused mix.
    mixes = openMixes();
    list = window->findChild<UITableView*>(QStringLiteral("tblMixes"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    settle();
    EXPECT_TRUE(mixes->names().isEmpty());
    EXPECT_TRUE(root->mixStore().names().isEmpty());
    EXPECT_TRUE(find<QWidget>("lblNoMixes")->isVisible());
}

TEST_F(MixTest, ASavedMixWithASoundNoLongerTherePlaysTheOthersAndSaysWhich)
{
    launchWith({ .play = "1" }, { "Fire", "Rain", "Wind" });
    ASSERT_EQ(
        MixStore(container.databaseFile())
            .save({ "Evening", { { "Rain", "wav", 100 }, { "Gone", "wav", 80 }, { "Wind", "wav", 50 } } }),
        MixStore::SaveResult::Saved);
    ASSERT_TRUE(root->playSavedMix(QStringLiteral("Evening")));
    EXPECT_EQ(mixNames(), (QStringList { "Rain", "Wind" }));
    EXPECT_EQ(sinks.made().size(), 2u);
    EXPECT_TRUE(table()->dropMessage().contains(QStringLiteral("\u201CGone\u201D")))
        << table()->dropMessage().toStdString();
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));
}

// The other ways in: Ctrl+Return on the focused row, the Menu key, a long press.
TEST_F(MixTest, CtrlReturnTheMenuKeyAndALongPressReachTheMix)
{
    launchWith({ .play = "1" }, { "Fire", "Rain", "Wind" });
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Home); // the first row
    QTest::keyClick(table(), Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(mixNames(), QStringList { "Fire" });
    EXPECT_EQ(root->audioPlayer(), nullptr) << "Ctrl+Return is no plain tap";

    QTest::keyClick(table(), Qt::Key_Down);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), table()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(table(), &key);
    settle();
    QMenu* menu = table()->findChild<QMenu*>(QStringLiteral("rowMenu"));
    ASSERT_EQ(itemsOf(menu), QStringList { "Add to mix" });
    menu->actions().constFirst()->trigger();
    settle();
    EXPECT_EQ(mixNames(), (QStringList { "Fire", "Rain" }));

    // A finger held still on a row opens its menu, and lifting it taps nothing.
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, rowCenter(2));
    QTest::qWait(800);
    menu = table()->findChild<QMenu*>(QStringLiteral("rowMenu"));
    ASSERT_EQ(itemsOf(menu), QStringList { "Add to mix" });
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, rowCenter(2));
    settle();
    EXPECT_EQ(root->mix().count(), 2) << "the release after a long press tapped the row";
    EXPECT_EQ(root->audioPlayer(), nullptr);
}

TEST_F(MixTest, ADamagedMixesTableIsSetAsideWithoutLosingThePreferences)
{
    addSounds({ "Rain", "Wind" });
    store({ .play = "1", .autoShutOff = "1", .seconds = "20", .minutes = "7" });
    sqliteRun(container.databaseFile(),
        "CREATE TABLE mixes (name TEXT, level TEXT); INSERT INTO mixes VALUES ('x', 'y');");
    const QList<QStringList> stored = sqliteRows(container.databaseFile());
    launch();
    MixesViewController* mixes = openMixes();
    ASSERT_NE(mixes, nullptr);
    EXPECT_TRUE(mixes->names().isEmpty());
    EXPECT_TRUE(find<QWidget>("lblNoMixes")->isVisible());
    goBack();
    ctrlClickRow(0);
    ctrlClickRow(1);
    saveAs(QStringLiteral("Calm"));
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_EQ(root->mixStore().names(), QStringList { "Calm" });
    EXPECT_EQ(sqliteRows(container.databaseFile()), stored);
    EXPECT_EQ(veskTimer, 7 * 60 + 20);
}

// After Random in the guessing game, a mix that keeps the random sound does not
// tell its name, over MPRIS or by a mark, until the reveal.
TEST_F(MixTest, TheGuessingGamesRandomSoundStaysHiddenInAMixUntilTheReveal)
{
    launchWith({ .play = "1", .cplay = "1", .delay = "5" }, { "Rain" });
    click(find<UIBarButtonItem>("btnRandom")); // the one sound there is
    ASSERT_NE(root->audioPlayer(), nullptr);
    addSounds({ "Wind" });
    root->findSongs();
    table()->reloadData();
    ctrlClickRow(1);
    EXPECT_EQ(mixNames(), (QStringList { "Rain", "Wind" }));
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Random sound + Wind"));
    EXPECT_EQ(cellOf(0)->accessoryType(), UITableViewCellAccessoryNone);
    EXPECT_TRUE(!cellOf(0)->levelSlider() || !cellOf(0)->levelSlider()->isVisible());

    NSTimer::advanceClockForTesting(5);
    settle();
    EXPECT_EQ(desktop::NowPlaying::shared().title(), QStringLiteral("Rain + Wind"));
    EXPECT_EQ(cellOf(0)->accessoryType(), UITableViewCellAccessoryCheckmark);
    EXPECT_TRUE(cellOf(0)->levelSlider()->isVisible());
}

// The sleep timer acts on the whole mix: the fade takes every sound down, and the
// shut-off stops them all; Stop/Pause then starts the mix again at its levels.
TEST_F(MixTest, TheSleepTimerFadesAndStopsTheWholeMix)
{
    launchWith({ .play = "1", .cplay = "0", .autoShutOff = "1", .seconds = "4", .minutes = "0" },
        { "Fire", "Rain", "Wind" });
    tapRow(0);
    ctrlClickRow(1);
    root->setMixLevel(QStringLiteral("Rain"), 60);
    const auto volumes = [this] {
        std::vector<float> levels;
        for (AudioPlayer* player : root->players()) {
            AudioQueueParameterValue volume = -1;
            AudioQueueGetParameter(player->queueObject(), kAudioQueueParam_Volume, &volume);
            levels.push_back(volume);
        }
        return levels;
    };
    EXPECT_EQ(volumes(), (std::vector<float> { 1.0f, 0.6f }));
    NSTimer::advanceClockForTesting(2); // the fade begins halfway
    settle();
    EXPECT_EQ(volumes(), (std::vector<float> { 0.0f, 0.0f }));
    NSTimer::advanceClockForTesting(2);
    settle();
    EXPECT_TRUE(root->players().empty());
    EXPECT_EQ(mixNames(), (QStringList { "Fire", "Rain" }));
    click(stopButton());
    EXPECT_EQ(volumes(), (std::vector<float> { 1.0f, 0.6f }));
}
