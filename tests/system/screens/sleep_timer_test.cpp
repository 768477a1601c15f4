// The sleep timer as a sleeper sees it on the list screen: "Stops in M:SS" counting
// down to the earliest pending shut-off, and "+5 min", which moves every pending
// shut-off and its fade five minutes later. On the manual clock, so that minutes
// pass at once; the player plays into the null sink.
#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/UILabel.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"
#include "system/player/SleepFade.h"
#include "system/preferences/NightSettings.h"

#include <QAccessible>
#include <sndfile.h>

namespace {

class SleepTimerTest : public ScreensTest {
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
        audio::useServerSink();
    }

    void launchWith(
        const StoredPreferences& row, preferences::FadeOut fadeOut = preferences::FadeOut::TenSeconds)
    {
        for (const char* name : { "Rain.wav", "Wind.wav" }) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(8820, 2, 44100)));
        }
        store(row);
        preferences::storeFadeOut(container.databaseFile(), fadeOut);
        launch();
    }

    void advance(double seconds)
    {
        NSTimer::advanceClockForTesting(seconds);
        settle();
    }

    UILabel* label() const { return find<UILabel>("lblStopsIn"); }
    UIBarButtonItem* moreTime() const { return find<UIBarButtonItem>("btnMoreTime"); }
    bool barShown() const { return label()->isVisible() && moreTime()->isVisible(); }
};

} // namespace

TEST_F(SleepTimerTest, TheLabelCountsDownToTheShutOffAndGoesWithTheSound)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "30", .minutes = "1" });
    EXPECT_FALSE(barShown()); // nothing pending yet
    tapRow(0);
    ASSERT_TRUE(barShown());
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 1:30"));
    advance(1);
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 1:29"));
    advance(29.5); // 59.5 s left: whole seconds rounded up
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 1:00"));
    advance(0.5);
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 0:59"));
    advance(58.5);
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 0:01"));
    advance(0.5);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_FALSE(barShown());
}

// Stop/Pause stops the sound: the bar goes, though the shut-off timer (never
// cancelled) is still pending; a tap plays again and shows the earliest one,
// which is the one that will stop it.
TEST_F(SleepTimerTest, TheBarShowsOnlyWhileAQueueSoundPlays)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "0", .minutes = "2" });
    tapRow(0);
    advance(30);
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_FALSE(barShown());
    advance(10);
    tapRow(1);
    ASSERT_TRUE(barShown());
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 1:20")); // the first tap's, not 2:00
}

TEST_F(SleepTimerTest, TheMediaPlayerShowsNoBarSinceTheShutOffDoesNotStopIt)
{
    launchWith({ .play = "0", .autoShutOff = "1", .seconds = "30", .minutes = "0" });
    tapRow(0);
    EXPECT_FALSE(barShown());
}

// Before the fade: every pending shut-off and its fade move five minutes later,
// and nothing fades or stops at the times first set.
TEST_F(SleepTimerTest, FiveMoreMinutesBeforeTheFadeMovesTheShutOffAndItsFade)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "30", .minutes = "1" });
    tapRow(0);
    advance(30);
    click(moreTime());
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 6:00"));
    advance(55); // the fade ("10 seconds") was due at 80 s
    EXPECT_EQ(root->sleepFade(), nullptr);
    advance(10);
    ASSERT_NE(root->audioPlayer(), nullptr);
    advance(285); // 380 s: the fade begins
    ASSERT_NE(root->sleepFade(), nullptr);
    EXPECT_DOUBLE_EQ(root->sleepFade()->endsAt() - NSTimer::currentDate(), 10);
    advance(10);
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_FALSE(barShown());
}

// During the fade: the fade moves with the shut-off and keeps its length; pressed
// twice, ten minutes; the keyboard's "+" presses it too.
TEST_F(SleepTimerTest, FiveMoreMinutesDuringTheFadeMovesItWithTheShutOff)
{
    launchWith(
        { .play = "1", .autoShutOff = "1", .seconds = "0", .minutes = "2" }, preferences::FadeOut::OneMinute);
    tapRow(0);
    advance(60); // the fade of a minute begins
    advance(30);
    ASSERT_NE(root->sleepFade(), nullptr);
    click(moreTime());
    QTest::keyClick(window, Qt::Key_Plus);
    settle();
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 10:30"));
    ASSERT_NE(root->sleepFade(), nullptr);
    EXPECT_DOUBLE_EQ(root->sleepFade()->length(), 60);
    EXPECT_DOUBLE_EQ(root->sleepFade()->endsAt() - NSTimer::currentDate(), 630);
    advance(60); // past the time first set
    ASSERT_NE(root->audioPlayer(), nullptr);
    advance(570);
    EXPECT_EQ(root->audioPlayer(), nullptr);
}

// Two taps, each with its own timer: "+5 min" moves both, and the first still
// stops the second sound, as the shut-off timers always did.
TEST_F(SleepTimerTest, FiveMoreMinutesMovesEveryPendingShutOff)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "0", .minutes = "1" });
    tapRow(0);
    advance(10);
    tapRow(1);
    click(moreTime());
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 5:50"));
    advance(350);
    EXPECT_EQ(root->audioPlayer(), nullptr); // the first tap's timer, moved, stopped it
    tapRow(0); // the second tap's timer, moved too, is still pending
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 0:10"));
    advance(10);
    EXPECT_EQ(root->audioPlayer(), nullptr);
}

// The bar fits a 360 px window, and a screen reader finds the button by its name
// and reads the label's text.
TEST_F(SleepTimerTest, TheBarFitsANarrowWindowAndIsNamedForScreenReaders)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "0", .minutes = "120" });
    tapRow(0);
    click(moreTime());
    EXPECT_EQ(label()->text(), QStringLiteral("Stops in 125:00"));
    QWidget* bar = label()->parentWidget();
    EXPECT_LE(bar->minimumSizeHint().width(), 360);
    EXPECT_LE(bar->width(), 360);
    EXPECT_GE(moreTime()->geometry().right(), label()->geometry().right());
    EXPECT_TRUE(moreTime()->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(moreTime());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Five more minutes"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text(QAccessible::Name).contains(QStringLiteral("Stops in 125:00")));
}
