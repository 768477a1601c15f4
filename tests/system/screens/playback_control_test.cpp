#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/AVController.h"
#include "platform/media/MPAVController.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"

#include <QSignalSpy>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace {

// The queue engine's player plays into the null sink here, paced by the clock, so
// that no test depends on a sound server (playback_control_sound_test plays
// through a private one).
class PlaybackTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        audio::useNullSink(audio::Pacing::RealTime);
        NSTimer::useManualClockForTesting();
    }

    void TearDown() override
    {
        NSTimer::useRealClockForTesting();
        ScreensTest::TearDown();
        AVController* controller = MPAVController::sharedInstance()->avController();
        controller->pause();
        audio::useServerSink();
    }

    // Sounds of a fifth of a second, real files the player can open.
    void addSounds(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(8820, 2, 44100)));
        }
    }

    void launchWith(const StoredPreferences& row, std::initializer_list<const char*> sounds)
    {
        addSounds(sounds);
        store(row);
        launch();
        timersBefore = NSTimer::pendingTimersForTesting();
    }

    // Timers scheduled since the launch and not fired yet (earlier tests' timers
    // whose screens are gone never fire and still count in the platform's figure).
    int pendingTimers() const { return NSTimer::pendingTimersForTesting() - timersBefore; }
    int timersBefore = 0;

    UIBarButtonItem* randomButton() const { return find<UIBarButtonItem>("btnRandom"); }
    UIBarButtonItem* stopButton() const { return find<UIBarButtonItem>("btnStop"); }
    AVController* controller() const { return MPAVController::sharedInstance()->avController(); }

    void advance(double seconds)
    {
        NSTimer::advanceClockForTesting(seconds);
        settle();
    }

    QList<UIAlertView*> alerts() const { return window->findChildren<UIAlertView*>(); }

    QString pathOf(const char* file) const { return container.appDir() + u'/' + QString::fromUtf8(file); }
};

} // namespace

TEST_F(PlaybackTest, QueueEngineLoopsTheTappedSoundAndOffersPause)
{
    launchWith({ .play = "1" }, { "Brook.wav", "Rain.wav" });
    const QString titleBefore = stopButton()->title();
    audio::resetOutputStatistics();
    tapRow(1);
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_TRUE(root->audioPlayer()->isRunning());
    EXPECT_EQ(root->soundFileURL()->path(), pathOf("Rain.wav"));
    EXPECT_EQ(AUDIO_TYPE, "wav");
    EXPECT_EQ(stopButton()->title(), "Pause");
    EXPECT_NE(titleBefore, "Pause");

    // A second of sound at the pace of the clock is five passes of this 0.2 s file:
    // the same player goes on past the end of the file.
    AudioPlayer* player = root->audioPlayer();
    QTest::qWait(1000);
    EXPECT_EQ(root->audioPlayer(), player);
    EXPECT_TRUE(player->isRunning());
    EXPECT_GT(audio::outputStatistics().framesHandedToSink, 3 * 8820);
}

TEST_F(PlaybackTest, MediaControllerEngineIsHandedThePathAndTheTitleStays)
{
    launchWith({ .play = "0" }, { "Brook.wav", "Rain.wav" });
    QSignalSpy handed(controller(), &AVController::pathHanded);
    const QString titleBefore = stopButton()->title();
    tapRow(0);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toString(), pathOf("Brook.wav"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(stopButton()->title(), titleBefore);
}

// The downloaded kinds as the list shows them: each file, its row's name and type.
struct DownloadedKind {
    const char* file;
    const char* name;
    const char* type;
    int format;
};
constexpr DownloadedKind downloadedKinds[] = {
    { "Fire.flac", "Fire", "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16 },
    { "Creek.ogg", "Creek", "ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS },
    { "Owls.OPUS", "Owls", "OPUS", SF_FORMAT_OGG | SF_FORMAT_OPUS },
};

class DownloadedKindsTest : public PlaybackTest {
protected:
    // Writes a fifth of a second of each kind, launches, and gives each kind's row.
    std::vector<int> launchWithDownloadedKinds(const char* play)
    {
        for (const DownloadedKind& kind : downloadedKinds)
            EXPECT_TRUE(testaudio::writeWav(
                pathOf(kind.file), kind.format, 48000, 2, testaudio::testSignal(9600, 2, 48000)));
        launchWith({ .play = play }, {});
        EXPECT_EQ(theVesks.size(), 3);
        std::vector<int> rows;
        for (const DownloadedKind& kind : downloadedKinds) {
            const qsizetype row = theVesks.indexOf(QString::fromUtf8(kind.name));
            EXPECT_GE(row, 0) << kind.file;
            EXPECT_EQ(row >= 0 ? theType.at(row) : QString(), kind.type) << kind.file;
            rows.push_back(int(row));
        }
        return rows;
    }
};

// FLAC, Ogg Vorbis and Opus rows loop in the queue engine like WAV rows.
TEST_F(DownloadedKindsTest, TheQueueEngineLoopsEachKind)
{
    const std::vector<int> rows = launchWithDownloadedKinds("1");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(downloadedKinds[i].file);
        if (rows[i] < 0)
            continue;
        audio::resetOutputStatistics();
        tapRow(rows[i]);
        ASSERT_NE(root->audioPlayer(), nullptr);
        EXPECT_EQ(root->soundFileURL()->path(), pathOf(downloadedKinds[i].file));
        // Half a second at the clock's pace: the fifth of a second played past its end.
        QTest::qWait(500);
        EXPECT_TRUE(root->audioPlayer()->isRunning());
        EXPECT_GT(audio::outputStatistics().framesHandedToSink, 9600);
    }
}

// The media controller is handed each kind's file under its full extension.
TEST_F(DownloadedKindsTest, TheMediaControllerIsHandedEachKindsFile)
{
    const std::vector<int> rows = launchWithDownloadedKinds("0");
    QSignalSpy handed(controller(), &AVController::pathHanded);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(downloadedKinds[i].file);
        if (rows[i] < 0)
            continue;
        tapRow(rows[i]);
        ASSERT_FALSE(handed.isEmpty());
        EXPECT_EQ(handed.last().at(0).toString(), pathOf(downloadedKinds[i].file));
    }
    EXPECT_EQ(handed.count(), 3);
}

TEST_F(PlaybackTest, ShutOffTimerStopsTheQueueSoundAfterItsInterval)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "30", .minutes = "1" }, { "Rain.wav" });
    ASSERT_EQ(veskTimer, 90);
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    advance(89.5);
    EXPECT_NE(root->audioPlayer(), nullptr);
    advance(1);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(stopButton()->title(), "Pause");
}

TEST_F(PlaybackTest, ShutOffTimerOfZeroStopsAtTheNextTurn)
{
    launchWith({ .play = "1", .autoShutOff = "1" }, { "Rain.wav" });
    tapRow(0);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(pendingTimers(), 0);
}

TEST_F(PlaybackTest, ShutOffTimerReachesOnlyTheQueueEngine)
{
    launchWith({ .play = "0", .autoShutOff = "1", .seconds = "5" }, { "Rain.wav" });
    QSignalSpy handed(controller(), &AVController::pathHanded);
    tapRow(0);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(pendingTimers(), 1);
    advance(6);
    EXPECT_EQ(pendingTimers(), 0);
    EXPECT_EQ(controller()->currentPath(), pathOf("Rain.wav"));
    EXPECT_EQ(handed.count(), 1);
}

TEST_F(PlaybackTest, TwoTapsUnderOneShutOffStopTheSecondSoundAtTheFirstTimer)
{
    launchWith({ .play = "1", .autoShutOff = "1", .minutes = "1" }, { "Brook.wav", "Rain.wav" });
    tapRow(0);
    advance(10);
    tapRow(1);
    AudioPlayer* second = root->audioPlayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(root->soundFileURL()->path(), pathOf("Rain.wav"));
    // Two shut-off timers, each with its fade-out's, and the sleep bar's next look at
    // the time left.
    EXPECT_EQ(pendingTimers(), 5);
    advance(49);
    EXPECT_EQ(root->audioPlayer(), second);
    advance(2); // 61 s after the first tap, 51 s after the second
    EXPECT_EQ(root->audioPlayer(), nullptr);
    advance(10); // the second timer finds nothing to stop
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(pendingTimers(), 0);
}

TEST_F(PlaybackTest, RandomPlaysRevealsTheNameAfterTheDelayAndSchedulesNoShutOff)
{
    launchWith({ .play = "1", .cplay = "1", .autoShutOff = "1", .delay = "5" }, { "Rain.wav" });
    ASSERT_TRUE(randomButton()->isEnabled());
    click(randomButton());
    EXPECT_FALSE(randomButton()->isEnabled());
    EXPECT_EQ(stopButton()->title(), "Pause");
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(root->soundFileURL()->path(), pathOf("Rain.wav")); // one sound: always picked
    EXPECT_EQ(pendingTimers(), 1); // the reveal only
    EXPECT_TRUE(markedRows().isEmpty());

    advance(4.9);
    EXPECT_TRUE(alerts().isEmpty());
    advance(0.2);
    ASSERT_EQ(alerts().size(), 1);
    UIAlertView* alert = alerts().front();
    EXPECT_EQ(alert->title(), "The audio clip is...");
    EXPECT_EQ(alert->message(), "Rain");
    EXPECT_EQ(alert->buttonTitles(), QStringList { "OK" });
    EXPECT_TRUE(randomButton()->isEnabled());
    EXPECT_NE(root->audioPlayer(), nullptr); // the sound plays on while the name shows
    alert->dismissWithButtonIndex(0);
    settle();
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(PlaybackTest, RevealShowsTheSoundCurrentWhenItFires)
{
    launchWith({ .play = "1", .cplay = "1", .delay = "5" }, { "Brook.wav", "Rain.wav" });
    click(randomButton());
    advance(2);
    tapRow(0);
    tapRow(1);
    advance(3.5);
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts().front()->message(), "Rain");
}

class RevealDelay : public PlaybackTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(RevealDelay, OfZeroOrLessComesAtTheNextTurn)
{
    launchWith({ .play = "1", .cplay = "1", .delay = GetParam() }, { "Rain.wav" });
    click(randomButton());
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_TRUE(randomButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(PlaybackTest, RevealDelay, ::testing::Values("0", "-3", "abc"));

TEST_F(PlaybackTest, RandomOutsideContinuousPlayRevealsNothing)
{
    launchWith({ .play = "1", .cplay = "0" }, { "Rain.wav" });
    EXPECT_FALSE(randomButton()->isEnabled());
    root->onRandom();
    settle();
    EXPECT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(pendingTimers(), 0);
    EXPECT_FALSE(randomButton()->isEnabled());
}

TEST_F(PlaybackTest, RandomHaltsBothEnginesAndClearsTheLastTappedMark)
{
    launchWith({ .play = "1", .cplay = "1" }, { "Brook.wav", "Rain.wav" });
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    ASSERT_EQ(markedRows().size(), 1);
    click(randomButton());
    EXPECT_TRUE(markedRows().isEmpty());
    ASSERT_NE(root->audioPlayer(), nullptr);
    // A new player, whichever sound was drawn: the old one was stopped and dropped.
    const QString drawn = root->soundFileURL()->path();
    EXPECT_TRUE(drawn == pathOf("Brook.wav") || drawn == pathOf("Rain.wav"));
}

TEST_F(PlaybackTest, RandomDrawsEverySoundOverManyPresses)
{
    launchWith({ .play = "1", .cplay = "0" }, { "A.wav", "B.wav", "C.wav" });
    QSet<QString> drawn;
    for (int press = 0; press < 60 && drawn.size() < 3; ++press) {
        root->onRandom();
        drawn.insert(root->soundFileURL()->path());
    }
    EXPECT_EQ(drawn.size(), 3);
}

TEST_F(PlaybackTest, StopPauseStopsThenStartsTheCurrentSoundWithANewPlayer)
{
    launchWith({ .play = "1" }, { "Rain.wav" });
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    click(stopButton());
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(stopButton()->title(), "Play");
    click(stopButton());
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_TRUE(root->audioPlayer()->isRunning());
    EXPECT_EQ(stopButton()->title(), "Pause");
}

TEST_F(PlaybackTest, StopPauseStartsTheQueueEngineBesideTheMediaController)
{
    launchWith({ .play = "0" }, { "Rain.wav" });
    QSignalSpy handed(controller(), &AVController::pathHanded);
    tapRow(0);
    ASSERT_EQ(handed.count(), 1);
    click(stopButton());
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(root->soundFileURL()->path(), pathOf("Rain.wav"));
    EXPECT_EQ(controller()->currentPath(), pathOf("Rain.wav"));
    EXPECT_EQ(stopButton()->title(), "Pause");
}

TEST_F(PlaybackTest, PlayWhileAPlayerExistsKeepsTheSoundAndRemembersTheNewFile)
{
    // A tap halts the queue engine only for a row that was not marked, and only when
    // the play preference selects it; here the preference changes in between, so the
    // second tap leaves the queue sound alone and play then finds the player.
    launchWith({ .play = "1" }, { "Brook.wav", "Rain.wav" });
    tapRow(0);
    AudioPlayer* first = root->audioPlayer();
    ASSERT_NE(first, nullptr);
    strPlay = QStringLiteral("0");
    tapRow(1);
    EXPECT_EQ(root->audioPlayer(), first);
    root->play();
    EXPECT_EQ(root->audioPlayer(), first);
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(root->soundFileURL()->path(), pathOf("Rain.wav"));
}

TEST_F(PlaybackTest, StopPauseWithNoCurrentSoundPlaysNothing)
{
    launchWith({ .play = "1", .cplay = "1" }, { "Rain.wav" });
    click(stopButton());
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(root->soundFileURL(), nullptr);
    EXPECT_EQ(stopButton()->title(), "Play");
}

class MissingFile : public PlaybackTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(MissingFile, RowPlaysNothingOnEitherEngine)
{
    container.addFiles({ "notes.wavy" }); // a row whose file would be notes.wav
    launchWith({ .play = GetParam() }, {});
    QSignalSpy handed(controller(), &AVController::pathHanded);
    ASSERT_EQ(theVesks, QStringList { "notes" });
    tapRow(0);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(root->soundFileURL(), nullptr);
    EXPECT_EQ(handed.count(), 0);
    EXPECT_EQ(markedRows().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(PlaybackTest, MissingFile, ::testing::Values("1", "0"));

TEST_F(PlaybackTest, RandomWithAnEmptyCatalogueChangesNothing)
{
    launchWith({ .play = "1", .cplay = "1" }, {});
    const QString title = stopButton()->title();
    click(randomButton());
    EXPECT_TRUE(randomButton()->isEnabled());
    EXPECT_EQ(stopButton()->title(), title);
    EXPECT_EQ(pendingTimers(), 0);
    EXPECT_EQ(root->audioPlayer(), nullptr);
}
