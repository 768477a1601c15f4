#include "ScreensFixture.h"
#include "platform/ui/UINavigationItem.h"

#include <QScrollBar>

namespace {

class RootViewControllerTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        container.addFiles({ "Rain.wav", "notes.txt", "Ocean Waves.mp3", "Campfire.WAV", "Birdsong.mp3" });
    }
};

TEST_F(RootViewControllerTest, BeforeTheListLoadsTheSharedStateIsEmpty)
{
    EXPECT_FALSE(strPlay.has_value());
    EXPECT_FALSE(strCPlay.has_value());
    EXPECT_EQ(foundation::integerValue(strDelay), 0);
    EXPECT_EQ(veskTimer, 0);
    EXPECT_TRUE(theVesks.isEmpty());
    EXPECT_TRUE(theType.isEmpty());
}

TEST_F(RootViewControllerTest, LoadingTitlesTheListAndShowsOneRowPerSound)
{
    launch();
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Quorvale"));
    EXPECT_EQ(root->navigationItem()->title(), QStringLiteral("Quorvale"));
    EXPECT_EQ(referToSelf, root);
    EXPECT_EQ(root->numberOfSectionsInTableView(table()), 1);
    QStringList shown;
    for (UITableViewCell* cell : table()->visibleCells()) {
        shown.append(cell->text());
        EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryNone);
        EXPECT_GE(cell->height(), 44);
    }
    EXPECT_EQ(shown, (QStringList { "Birdsong", "Campfire", "Ocean Waves", "Rain" }));
    EXPECT_EQ(theType, (QStringList { "mp3", "WAV", "mp3", "wav" }));
}

TEST_F(RootViewControllerTest, FirstStartStoresTheDefaultRowAndReadsItBack)
{
    launch();
    // The creation step's fallback "1" is overwritten by the stored default "0".
    EXPECT_EQ(strPlay, QStringLiteral("0"));
    EXPECT_EQ(storedRow(), (QStringList { "0", "1", "0", "0", "0", "1", "5" }));
    EXPECT_EQ(strSeconds, tHoldS);
    EXPECT_EQ(strMinutes, tHoldM);
}

TEST_F(RootViewControllerTest, RandomIsEnabledOnlyWhenContinuousPlayIsExactlyOne)
{
    const std::pair<const char*, bool> cases[] = { { "1", true }, { "01", true }, { " 1", true },
        { "0", false }, { "2", false }, { "", false }, { "x1", false } };
    for (const auto& [cplay, enabled] : cases) {
        SCOPED_TRACE(cplay);
        TestContainer fresh;
        fresh.addFiles({ "Rain.wav" });
        store({ .cplay = cplay }, fresh);
        launch();
        EXPECT_EQ(find<UIBarButtonItem>("btnRandom")->isEnabled(), enabled);
        // Every appearance decides again, from the row as just read.
        sqliteRun(fresh.databaseFile(), enabled ? "UPDATE pref SET cplay='0'" : "UPDATE pref SET cplay='1'");
        openSettings();
        goBack();
        EXPECT_EQ(find<UIBarButtonItem>("btnRandom")->isEnabled(), !enabled);
        application.reset();
        settle();
    }
}

TEST_F(RootViewControllerTest, AppearingStoresTheWorkingCopiesAndTheDelayThenReadsTheRow)
{
    store({ .seconds = "7", .minutes = "5", .delay = "5" });
    launch();
    EXPECT_EQ(veskTimer, 5 * 60 + 7);
    tHoldM = QStringLiteral("12");
    tHoldS = QStringLiteral("30");
    strDelay = QStringLiteral("7s");
    openSettings();
    // The settings screen's own read put the stored values back in memory...
    EXPECT_EQ(tHoldM, QStringLiteral("5"));
    tHoldM = QStringLiteral("12");
    tHoldS = QStringLiteral("30");
    strDelay = QStringLiteral("7s");
    EXPECT_EQ(storedRow().at(4), QStringLiteral("5"));
    goBack();
    // ...and coming back stores what was changed meanwhile.
    EXPECT_EQ(storedRow(), (QStringList { "1", "1", "0", "30", "12", "1", "7s" }));
    EXPECT_EQ(veskTimer, 12 * 60 + 30);
}

TEST_F(RootViewControllerTest, ATapMarksExactlyTheTappedRowAndDeselectsIt)
{
    launch();
    tapRow(2);
    ASSERT_EQ(markedRows().size(), 1);
    EXPECT_EQ(markedRows().constFirst()->text(), QStringLiteral("Ocean Waves"));
    EXPECT_EQ(root->tempPath(), NSIndexPath::indexPathForRow_inSection(2, 0));
    EXPECT_FALSE(table()->indexPathForSelectedRow().has_value());
    EXPECT_FALSE(markedRows().constFirst()->isSelected());

    // The next tap begins with a reload: the old mark goes, the new row gets it.
    tapRow(0);
    ASSERT_EQ(markedRows().size(), 1);
    EXPECT_EQ(markedRows().constFirst()->text(), QStringLiteral("Birdsong"));
    // Tapping the marked row again: the reload cleared its mark first, so it is
    // marked again (the mark tells which sound was last started).
    tapRow(0);
    ASSERT_EQ(markedRows().size(), 1);
    EXPECT_EQ(markedRows().constFirst()->text(), QStringLiteral("Birdsong"));
    EXPECT_EQ(root->tempPath(), NSIndexPath::indexPathForRow_inSection(0, 0));
}

TEST_F(RootViewControllerTest, TheKeyboardMovesThroughTheListAndEnterTaps)
{
    launch();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Up);
    QTest::keyClick(table(), Qt::Key_Return);
    ASSERT_EQ(markedRows().size(), 1);
    EXPECT_EQ(markedRows().constFirst()->text(), QStringLiteral("Campfire"));
    EXPECT_EQ(root->tempPath(), NSIndexPath::indexPathForRow_inSection(1, 0));
}

// The buttons' keys work wherever the keyboard is, the list included: Space stops
// and plays again, R plays a random sound.
TEST_F(RootViewControllerTest, SpaceAndRAnswerWhileTheListHasTheKeyboard)
{
    store({ .play = "1" });
    launch();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Return);
    ASSERT_NE(root->audioPlayer(), nullptr);
    QTest::keyClick(table(), Qt::Key_Space);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Play"));
    QTest::keyClick(table(), Qt::Key_Space);
    EXPECT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Pause"));
    QTest::keyClick(table(), Qt::Key_R);
    EXPECT_FALSE(find<UIBarButtonItem>("btnRandom")->isEnabled()) << "Random waits for its reveal";
}

TEST_F(RootViewControllerTest, ARowViewScrolledOutAndHandedOutAgainShowsNoMark)
{
    TestContainer many;
    for (int i = 0; i < 40; ++i)
        many.writeFile(many.appDir() + QStringLiteral("/Sound %1.wav").arg(i, 2, 10, QLatin1Char('0')), {});
    launch();
    tapRow(0);
    UITableViewCell* marked = table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(0, 0));
    ASSERT_NE(marked, nullptr);
    ASSERT_EQ(marked->accessoryType(), UITableViewCellAccessoryCheckmark);

    table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->maximum());
    settle();
    EXPECT_EQ(table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(0, 0)), nullptr);
    // The same row view now shows another row, without the mark.
    const std::optional<NSIndexPath> shownAs = table()->indexPathForCell(marked);
    ASSERT_TRUE(shownAs.has_value());
    EXPECT_GT(shownAs->row(), 0);
    EXPECT_EQ(marked->accessoryType(), UITableViewCellAccessoryNone);
    EXPECT_TRUE(markedRows().isEmpty());
    EXPECT_LE(table()->visibleCells().size(), 640 / 44 + 1);
}

// A memory warning only passes on to the toolkit, which lets go of nothing: the
// screen keeps its view, its list and the mark of the row last tapped.
TEST_F(RootViewControllerTest, AMemoryWarningKeepsTheViewTheListAndTheMark)
{
    launch();
    tapRow(1);
    ASSERT_EQ(markedRows().size(), 1);
    QWidget* const view = root->view();
    const QStringList catalogue = theVesks;

    root->didReceiveMemoryWarning();
    settle();

    EXPECT_TRUE(root->isViewLoaded());
    EXPECT_EQ(root->view(), view);
    EXPECT_EQ(theVesks, catalogue);
    const QList<UITableViewCell*> marked = markedRows();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.constFirst()->text(), QStringLiteral("Campfire"));
}

TEST_F(RootViewControllerTest, AnEmptyCatalogueShowsNoRows)
{
    TestContainer empty;
    launch();
    EXPECT_EQ(table()->numberOfRowsInAllSections(), 0);
    EXPECT_TRUE(table()->visibleCells().isEmpty());
    QTest::keyClick(table(), Qt::Key_Return); // nothing to tap, nothing breaks
    EXPECT_FALSE(root->tempPath().has_value());
}

TEST_F(RootViewControllerTest, DeselectWithNothingSelectedChangesNothing)
{
    launch();
    root->deselect();
    EXPECT_FALSE(table()->indexPathForSelectedRow().has_value());
}

TEST_F(RootViewControllerTest, TheSettingsButtonOpensANewSettingsScreenEachTime)
{
    launch();
    SettingsViewController* first = openSettings();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Settings"));
    QPointer<SettingsViewController> watched = first;
    goBack();
    EXPECT_TRUE(watched.isNull()); // the stack let it go
    EXPECT_EQ(navigation->titleLabel()->text(), QStringLiteral("Quorvale"));
    // Ctrl+, opens it from the keyboard.
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    settle();
    EXPECT_NE(qobject_cast<SettingsViewController*>(navigation->topViewController()), nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    EXPECT_EQ(navigation->topViewController(), root);
}

} // namespace
