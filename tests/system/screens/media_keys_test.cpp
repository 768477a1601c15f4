// The desktop's media keys (MPRIS 2 on a private session bus) on the real screens:
// the commands a desktop sends, and what it is shown, through the real clients
// playerctl, dbus-send and dbus-monitor.

#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/desktop/MediaKeys.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "support/AudioFixtures.h"
#include "support/SessionBus.h"
#include "system/player/AudioPlayer.h"

#include <QRegularExpression>
#include <sndfile.h>

namespace {

class MediaKeysTest : public ScreensTest {
protected:
    static void SetUpTestSuite()
    {
        bus = new testbus::PrivateSessionBus;
        ASSERT_TRUE(bus->start()) << "dbus-daemon did not start";
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        ASSERT_TRUE(desktop::offerMediaPlayerOnSessionBus());
    }

    static void TearDownTestSuite()
    {
        delete bus;
        bus = nullptr;
    }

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

    void launchWith(const StoredPreferences& row, std::initializer_list<const char*> sounds)
    {
        for (const char* name : sounds) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(8820, 2, 44100)));
        }
        store(row);
        launch();
    }

    static testbus::ToolRun playerctl(const QStringList& arguments)
    {
        return testbus::runBusTool(bus->address(), QStringLiteral("playerctl"),
            QStringList { QStringLiteral("--player=quorvale") } + arguments);
    }

    static QString status() { return playerctl({ QStringLiteral("status") }).out; }
    // One value of the metadata; playerctl quotes an object path ('/org/...').
    static QString metadata(const char* key)
    {
        QString value = playerctl({ QStringLiteral("metadata"), QLatin1String(key) }).out;
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        return value;
    }

    void advance(double seconds)
    {
        NSTimer::advanceClockForTesting(seconds);
        settle();
    }

    UIBarButtonItem* stopButton() const { return find<UIBarButtonItem>("btnStop"); }
    UIBarButtonItem* randomButton() const { return find<UIBarButtonItem>("btnRandom"); }

    // The PlaybackStatus values of the PropertiesChanged signals a monitor saw, in order.
    static QStringList signalledStatuses(const QString& monitorOutput)
    {
        static const QRegularExpression value(
            QStringLiteral("string \"PlaybackStatus\"\\s+variant\\s+string \"(\\w+)\""));
        QStringList statuses;
        for (const QRegularExpressionMatch& match : value.globalMatch(monitorOutput))
            statuses.append(match.captured(1));
        return statuses;
    }

    static testbus::PrivateSessionBus* bus;
};

testbus::PrivateSessionBus* MediaKeysTest::bus = nullptr;

TEST_F(MediaKeysTest, EachCommandDoesWhatAStopPausePressDoes)
{
    launchWith({ .play = "1" }, { "Rain.wav", "Wind.wav" });
    tapRow(1);
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Wind"));

    // Play only starts what is stopped, and Pause and Stop only stop what plays, as
    // MPRIS has it; each press they make is the button's own.
    struct Step {
        const char* command;
        const char* status;
        const char* buttonTitle;
        bool samePlayer; // the player from before the command goes on
    };
    const Step steps[] = {
        { "pause", "Stopped", "Play", false },
        { "pause", "Stopped", "Play", false },
        { "stop", "Stopped", "Play", false },
        { "play", "Playing", "Pause", false },
        { "play", "Playing", "Pause", true },
        { "stop", "Stopped", "Play", false },
        { "play-pause", "Playing", "Pause", false },
        { "play-pause", "Stopped", "Play", false },
        { "play-pause", "Playing", "Pause", false },
        { "pause", "Stopped", "Play", false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        const AudioPlayer* before = root->audioPlayer();
        ASSERT_EQ(playerctl({ QString::fromLatin1(step.command) }).status, 0);
        EXPECT_EQ(status(), QString::fromLatin1(step.status));
        EXPECT_EQ(stopButton()->title(), QString::fromLatin1(step.buttonTitle));
        const bool playing = QByteArrayView(step.status) == "Playing";
        EXPECT_EQ(root->audioPlayer() != nullptr, playing);
        if (playing) {
            EXPECT_EQ(root->audioPlayer() == before, step.samePlayer);
        }
    }
    // What plays again is the current sound, from a new player.
    ASSERT_EQ(playerctl({ QStringLiteral("play") }).status, 0);
    ASSERT_NE(root->soundFileURL(), nullptr);
    EXPECT_TRUE(root->soundFileURL()->path().endsWith(QStringLiteral("/Wind.wav")));
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Wind"));
}

TEST_F(MediaKeysTest, StatusFollowsTheQueueAndEveryChangeIsSignalled)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "30" }, { "Rain.wav" });
    EXPECT_EQ(status(), QStringLiteral("Stopped"));
    testbus::PropertiesChangedMonitor monitor;
    ASSERT_TRUE(monitor.start(bus->address()));

    tapRow(0); // plays, and schedules a shut-off in 30 s
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    click(stopButton());
    EXPECT_EQ(status(), QStringLiteral("Stopped"));
    click(stopButton()); // a new player; the tap's shut-off timer is still pending
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    advance(30);
    // The shut-off stops the player and leaves the button's title: the status comes
    // from the queue, not from the title.
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(status(), QStringLiteral("Stopped"));

    QStringList seen;
    for (int wait = 0; wait < 100 && seen.size() < 4; ++wait)
        seen = signalledStatuses(monitor.output());
    EXPECT_EQ(seen,
        (QStringList { QStringLiteral("Playing"), QStringLiteral("Stopped"), QStringLiteral("Playing"),
            QStringLiteral("Stopped") }));
    EXPECT_TRUE(monitor.output().contains(QStringLiteral("string \"xesam:title\"")));
}

TEST_F(MediaKeysTest, AfterRandomTheTitleStaysHiddenUntilTheRevealShows)
{
    launchWith({ .play = "1", .cplay = "1", .delay = "5" }, { "Rain.wav" });
    testbus::PropertiesChangedMonitor monitor;
    ASSERT_TRUE(monitor.start(bus->address()));

    click(randomButton());
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Random sound"));
    const QString track = metadata("mpris:trackid");
    EXPECT_TRUE(track.startsWith(QStringLiteral("/org/quorvale/Quorvale/sound/"))) << track.toStdString();
    advance(4.5);
    EXPECT_TRUE(window->findChildren<UIAlertView*>().isEmpty());
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Random sound"));
    // Nothing told on the bus so far names the sound.
    const QString beforeReveal = playerctl({ QStringLiteral("metadata") }).out + monitor.output();
    EXPECT_FALSE(beforeReveal.contains(QStringLiteral("Rain"))) << beforeReveal.toStdString();

    advance(0.5);
    ASSERT_EQ(window->findChildren<UIAlertView*>().size(), 1);
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Rain"));
    EXPECT_EQ(metadata("mpris:trackid"), track); // the same sound, now named
    QString told;
    for (int wait = 0; wait < 100 && !told.contains(QStringLiteral("Rain")); ++wait)
        told = monitor.output();
    EXPECT_TRUE(told.contains(QStringLiteral("string \"Rain\""))) << told.toStdString();
}

TEST_F(MediaKeysTest, RaiseShowsTheWindowAndTheRootInterfaceSaysWhoItIs)
{
    launchWith({}, { "Rain.wav" });
    window->hide();
    ASSERT_FALSE(window->isVisible());
    const testbus::ToolRun raise = testbus::runBusTool(bus->address(), QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("org.mpris.MediaPlayer2.Raise") });
    EXPECT_EQ(raise.status, 0) << raise.err.toStdString();
    EXPECT_TRUE(window->isVisible());

    // Who the player is, and what it offers.
    struct Property {
        const char* interface;
        const char* name;
        const char* value;
    };
    const Property properties[] = {
        { "org.mpris.MediaPlayer2", "Identity", "string \"Quorvale\"" },
        { "org.mpris.MediaPlayer2", "DesktopEntry", "string \"org.quorvale.Quorvale\"" },
        { "org.mpris.MediaPlayer2", "CanRaise", "boolean true" },
        { "org.mpris.MediaPlayer2", "CanQuit", "boolean true" },
        { "org.mpris.MediaPlayer2.Player", "CanGoNext", "boolean false" },
        { "org.mpris.MediaPlayer2.Player", "CanGoPrevious", "boolean false" },
        { "org.mpris.MediaPlayer2.Player", "CanSeek", "boolean false" },
        { "org.mpris.MediaPlayer2.Player", "CanPlay", "boolean true" },
        { "org.mpris.MediaPlayer2.Player", "CanPause", "boolean true" },
        { "org.mpris.MediaPlayer2.Player", "CanControl", "boolean true" },
    };
    for (const Property& property : properties) {
        EXPECT_EQ(testbus::mprisProperty(bus->address(), QString::fromLatin1(property.interface),
                      QString::fromLatin1(property.name)),
            QString::fromLatin1(property.value))
            << property.name;
    }
}

} // namespace
