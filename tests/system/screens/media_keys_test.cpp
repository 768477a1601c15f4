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
#include <QXmlStreamReader>
#include <map>
#include <sndfile.h>

namespace {

// One private bus and one offered player serve the whole suite, while each test launches its own
// program with a null sink and a manual timer clock. The volume outlives a single program, so a
// test that changes it has to put it back before it ends.
class MediaKeysTest : public ScreensTest {
protected:
    // The order matters: the bus has to run before it has an address, and the address has to be in
    // the environment before the player is offered, because a session bus connection is found
    // through DBUS_SESSION_BUS_ADDRESS.
    static void SetUpTestSuite()
    {
        bus = new testbus::PrivateSessionBus;
        ASSERT_TRUE(bus->start()) << "dbus-daemon did not start";
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        ASSERT_TRUE(desktop::offerMediaPlayerOnSessionBus());
    }

    // Runs once, after the last test of the suite. The pointer is cleared so that nothing is left
    // pointing at the deleted bus.
    static void TearDownTestSuite()
    {
        delete bus;
        bus = nullptr;
    }

    // Sink and clock are chosen before a test calls launchWith(), so the program's players and
    // timers meet them from the start. Sound is paced in real time, but NSTimer time moves only
    // when a test calls advance().
    void SetUp() override
    {
        ScreensTest::SetUp();
        audio::useNullSink(audio::Pacing::RealTime);
        NSTimer::useManualClockForTesting();
    }

    // The null sink stays in place until the base fixture has finished its own TearDown, so a
    // sound still playing at that point does not move to the audio server.
    void TearDown() override
    {
        NSTimer::useRealClockForTesting();
        ScreensTest::TearDown();
        audio::useServerSink();
    }

    // Sounds and preferences have to be in place before launch(), since the program is started on
    // top of them. Each file is a stereo signal of 8820 frames at 44100 Hz, that is 8820 / 44100 =
    // 0.2 s, so a test that needs lasting playback sets play to "1" for the looping player.
    void launchWith(const StoredPreferences& row, std::initializer_list<const char*> sounds)
    {
        for (const char* name : sounds) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(8820, 2, 44100)));
        }
        store(row);
        launch();
    }

    // The --player option picks the player by the end of its bus name, here
    // org.mpris.MediaPlayer2.quorvale. Each call is a run of its own, so an answer reflects what
    // the bus tells at that moment; the caller checks status where a command must succeed.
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
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // With both present, '/org/x' becomes /org/x, while a title such as Wind passes through
        // unchanged.
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        return value;
    }

    // Moves the manual clock by the given seconds and then lets the program settle, so that
    // effects of the timers that came due can be checked right after the call. Calls add up: 4.5
    // followed by 0.5 reaches a timer set for 5 s.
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
        // dbus-monitor prints the key and its variant on separate, indented lines, which is why
        // \s+ has to span line breaks. From string "PlaybackStatus", variant, string "Playing" the
        // capture is the bare word Playing; signals about other properties do not match.
        static const QRegularExpression value(
            QStringLiteral("string \"PlaybackStatus\"\\s+variant\\s+string \"(\\w+)\""));
        QStringList statuses;
        for (const QRegularExpressionMatch& match : value.globalMatch(monitorOutput))
            statuses.append(match.captured(1));
        return statuses;
    }

    // Static because the suite's set-up and tear-down, which create and delete it, run without a
    // test object.
    static testbus::PrivateSessionBus* bus;
};

testbus::PrivateSessionBus* MediaKeysTest::bus = nullptr;

// Begins on the second row so that a later "play" that fell back to the first sound would be
// noticed: Wind has to come back, not Rain.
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
    // The steps build on each other, each starting from the state the one before it left. Repeated
    // commands check that a second pause or play changes nothing. The last field is read in the
    // Playing rows alone, so its value in the Stopped rows has no effect.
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
        // Taken before the command and afterwards compared by address, never followed. Where a new
        // player is expected the preceding row ended Stopped, so this is null and a new player
        // cannot be mistaken for an old one at the same address.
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
    // The table ends with a pause, so this "play" had to start from silence and find the sound by
    // itself.
    ASSERT_NE(root->soundFileURL(), nullptr);
    EXPECT_TRUE(root->soundFileURL()->path().endsWith(QStringLiteral("/Wind.wav")));
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Wind"));
}

// Compares the status asked for with the statuses signalled, over two ways of stopping: the
// button, which changes its own title, and the shut-off, which does not.
TEST_F(MediaKeysTest, StatusFollowsTheQueueAndEveryChangeIsSignalled)
{
    launchWith({ .play = "1", .autoShutOff = "1", .seconds = "30" }, { "Rain.wav" });
    EXPECT_EQ(status(), QStringLiteral("Stopped"));
    // Started after the launch but before the first tap, so the recorded statuses begin with the
    // tap's own Playing.
    testbus::PropertiesChangedMonitor monitor;
    ASSERT_TRUE(monitor.start(bus->address()));

    tapRow(0); // plays, and schedules a shut-off in 30 s
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    click(stopButton());
    EXPECT_EQ(status(), QStringLiteral("Stopped"));
    click(stopButton()); // a new player; the tap's shut-off timer is still pending
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    // The manual clock has stood still since the tap, so exactly 30 s makes the tap's timer due,
    // however long the steps in between really took.
    advance(30);
    // The shut-off stops the player and leaves the button's title: the status comes
    // from the queue, not from the title.
    EXPECT_EQ(stopButton()->title(), QStringLiteral("Pause"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(status(), QStringLiteral("Stopped"));

    QStringList seen;
    // The monitor's output can trail behind the calls, so it is read again until four statuses are
    // there or 100 tries are used up. Should some never come, the comparison below fails and
    // prints those that did.
    for (int wait = 0; wait < 100 && seen.size() < 4; ++wait)
        seen = signalledStatuses(monitor.output());
    // In order: the tap, the button's stop, the button's restart and the shut-off.
    EXPECT_EQ(seen,
        (QStringList { QStringLiteral("Playing"), QStringLiteral("Stopped"), QStringLiteral("Playing"),
            QStringLiteral("Stopped") }));
    EXPECT_TRUE(monitor.output().contains(QStringLiteral("string \"xesam:title\"")));
}

// The title must not leak through either route, a question asked by playerctl or a signal sent
// unasked, until the alert that reveals the sound is up.
TEST_F(MediaKeysTest, AfterRandomTheTitleStaysHiddenUntilTheRevealShows)
{
    launchWith({ .play = "1", .cplay = "1", .delay = "5" }, { "Rain.wav" });
    testbus::PropertiesChangedMonitor monitor;
    ASSERT_TRUE(monitor.start(bus->address()));

    click(randomButton());
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Random sound"));
    // Kept to compare after the reveal: a desktop takes a changed track id for a new track, so
    // only the title may change.
    const QString track = metadata("mpris:trackid");
    EXPECT_TRUE(track.startsWith(QStringLiteral("/org/quorvale/Quorvale/sound/"))) << track.toStdString();
    // Stops half a second short of the 5 s delay, where the name still has to be hidden.
    advance(4.5);
    EXPECT_TRUE(window->findChildren<UIAlertView*>().isEmpty());
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Random sound"));
    // Nothing told on the bus so far names the sound.
    const QString beforeReveal = playerctl({ QStringLiteral("metadata") }).out + monitor.output();
    EXPECT_FALSE(beforeReveal.contains(QStringLiteral("Rain"))) << beforeReveal.toStdString();

    // Brings the clock to 4.5 + 0.5 = 5 s, the stored delay, and the reveal is due.
    advance(0.5);
    ASSERT_EQ(window->findChildren<UIAlertView*>().size(), 1);
    EXPECT_EQ(metadata("xesam:title"), QStringLiteral("Rain"));
    EXPECT_EQ(metadata("mpris:trackid"), track); // the same sound, now named
    QString told;
    // The signal may reach the monitor after the metadata has already been read directly, hence
    // the repeated reads.
    for (int wait = 0; wait < 100 && !told.contains(QStringLiteral("Rain")); ++wait)
        told = monitor.output();
    EXPECT_TRUE(told.contains(QStringLiteral("string \"Rain\""))) << told.toStdString();
}

TEST_F(MediaKeysTest, RaiseShowsTheWindowAndTheRootInterfaceSaysWhoItIs)
{
    launchWith({}, { "Rain.wav" });
    window->hide();
    ASSERT_FALSE(window->isVisible());
    // With --print-reply dbus-send waits for the answer, so the call has been handled by the time
    // the window is checked, and an error reply shows in the exit status.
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
    // The values are written as dbus-send prints them, type first, so a property with the right
    // value but the wrong D-Bus type fails as well.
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

namespace {

// The members of each interface of the MPRIS object as introspection tells them:
// "method Seek(x)", "signal Seeked(x)", "property Volume d readwrite".
std::map<QString, QStringList> introspectedMembers(const QString& xml)
{
    std::map<QString, QStringList> members;
    QXmlStreamReader reader(xml);
    // These three carry state from one XML token to the next: the interface being read, the method
    // or signal that is open, and the argument types gathered for it so far.
    QString interface;
    QString member;
    QString types;
    while (!reader.atEnd()) {
        reader.readNext();
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = reader.name().toString();
        if (reader.isStartElement() && name == QLatin1String("interface"))
            interface = attributes.value(QLatin1String("name")).toString();
        // Starts a new entry such as "method SetPosition" and drops the types of the previous one,
        // which would otherwise run into it.
        if (reader.isStartElement() && (name == QLatin1String("method") || name == QLatin1String("signal"))) {
            member = name + u' ' + attributes.value(QLatin1String("name")).toString();
            types.clear();
        }
        // A method's answers are not among its arguments; a signal's are all it has.
        if (reader.isStartElement() && name == QLatin1String("arg")
            && (member.startsWith(QLatin1String("signal"))
                || attributes.value(QLatin1String("direction")) != QLatin1String("out")))
            types += attributes.value(QLatin1String("type"));
        // Written at the closing tag because the arguments are child elements and are not known
        // earlier. SetPosition with the inputs o and x becomes "method SetPosition(ox)"; an
        // element without arguments gets empty brackets.
        if (reader.isEndElement() && (name == QLatin1String("method") || name == QLatin1String("signal")))
            members[interface].append(member + u'(' + types + u')');
        // A property carries its name, type and access as attributes, so it is complete at its
        // opening tag.
        if (reader.isStartElement() && name == QLatin1String("property"))
            members[interface].append(
                QStringLiteral("property %1 %2 %3")
                    .arg(attributes.value(QLatin1String("name")), attributes.value(QLatin1String("type")),
                        attributes.value(QLatin1String("access"))));
    }
    // Sorted so that the order in which introspection lists the members does not matter; the
    // expected lists are sorted the same way.
    for (auto& [name, list] : members)
        list.sort();
    return members;
}

} // namespace

// Every method, signal and property that MPRIS 2 lists for the two interfaces (all
// but the optional LoopStatus, Shuffle and full-screen ones), with its types and
// access, and nothing beyond them.
TEST_F(MediaKeysTest, TheInterfacesHoldEveryMemberMprisListsWithItsTypes)
{
    launchWith({}, { "Rain.wav" });
    // The literal form prints the reply's string without a type or quotes around it, which leaves
    // XML the reader can parse.
    const testbus::ToolRun introspection = testbus::runBusTool(bus->address(), QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.freedesktop.DBus.Introspectable.Introspect") });
    ASSERT_EQ(introspection.status, 0) << introspection.err.toStdString();
    std::map<QString, QStringList> members = introspectedMembers(introspection.out);

    QStringList rootInterface = {
        "method Raise()",
        "method Quit()",
        "property CanQuit b read",
        "property CanRaise b read",
        "property HasTrackList b read",
        "property Identity s read",
        "property DesktopEntry s read",
        "property SupportedUriSchemes as read",
        "property SupportedMimeTypes as read",
    };
    // Types are D-Bus signatures: x is a 64-bit integer, d a double, o an object path, s a string,
    // b a boolean and a{sv} a map from strings to variants. A new or changed member of the
    // interface has to be entered here, or the comparison fails.
    QStringList player = {
        "method Next()",
        "method Previous()",
        "method Pause()",
        "method PlayPause()",
        "method Stop()",
        "method Play()",
        "method Seek(x)",
        "method SetPosition(ox)",
        "method OpenUri(s)",
        "signal Seeked(x)",
        "property PlaybackStatus s read",
        "property Rate d readwrite",
        "property Metadata a{sv} read",
        "property Volume d readwrite",
        "property Position x read",
        "property MinimumRate d read",
        "property MaximumRate d read",
        "property CanGoNext b read",
        "property CanGoPrevious b read",
        "property CanPlay b read",
        "property CanPause b read",
        "property CanSeek b read",
        "property CanControl b read",
    };
    rootInterface.sort();
    player.sort();
    // Indexing the map gives an empty list for an interface that is absent, so that case fails as
    // a plain difference. Joining by line breaks lets the failure message show which members
    // differ.
    EXPECT_EQ(members[QStringLiteral("org.mpris.MediaPlayer2")].join(u'\n').toStdString(),
        rootInterface.join(u'\n').toStdString());
    EXPECT_EQ(members[QStringLiteral("org.mpris.MediaPlayer2.Player")].join(u'\n').toStdString(),
        player.join(u'\n').toStdString());
}

// Volume, read and written through playerctl and dbus-send: it sets the level of the
// looping player that plays and of each one after it, kept within 0 and 1, and each
// change is signalled. Position is 0, the rate stays 1, and opening a URI is refused
// with an error, as MPRIS allows a player that offers no URI scheme.
TEST_F(MediaKeysTest, VolumeSetsTheLoopingPlayersLevelAndTheRestAnswersAsMprisSays)
{
    launchWith({ .play = "1" }, { "Rain.wav", "Wind.wav" });
    testbus::PropertiesChangedMonitor monitor;
    ASSERT_TRUE(monitor.start(bus->address()));
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    // Asks the queue of whichever player is current at the call, so it needs one to exist. The
    // start value of -1 lies outside the range of levels, so a read that fails cannot pass for a
    // real one.
    const auto level = [this] {
        AudioQueueParameterValue value = -1;
        AudioQueueGetParameter(root->audioPlayer()->queueObject(), kAudioQueueParam_Volume, &value);
        return value;
    };
    EXPECT_EQ(level(), 1.0f);
    EXPECT_EQ(playerctl({ QStringLiteral("volume") }).out.toDouble(), 1.0);

    ASSERT_EQ(playerctl({ QStringLiteral("volume"), QStringLiteral("0.25") }).status, 0);
    EXPECT_FLOAT_EQ(level(), 0.25f);
    EXPECT_DOUBLE_EQ(playerctl({ QStringLiteral("volume") }).out.toDouble(), 0.25);
    tapRow(1); // a new player, at the level asked for
    EXPECT_FLOAT_EQ(level(), 0.25f);

    // Writes the property directly, so values outside the range can be sent: "-3" goes out as
    // variant:double:-3.
    const auto setVolume = [](const char* value) {
        return testbus::runBusTool(bus->address(), QStringLiteral("dbus-send"),
            { QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
                QStringLiteral("/org/mpris/MediaPlayer2"),
                QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                QStringLiteral("string:org.mpris.MediaPlayer2.Player"), QStringLiteral("string:Volume"),
                QStringLiteral("variant:double:") + QLatin1String(value) });
    };
    // A value out of range is accepted without an error and moved to the nearest end: -3 gives 0
    // and 7.5 gives 1.
    ASSERT_EQ(setVolume("-3").status, 0);
    EXPECT_EQ(level(), 0.0f);
    ASSERT_EQ(setVolume("7.5").status, 0);
    EXPECT_EQ(level(), 1.0f);
    QString told;
    // Waits for the latest change, 7.5 kept as 1. A sender's signals arrive in the order they were
    // sent, so the earlier 0.25 is in the output by then too.
    for (int wait = 0; wait < 100 && !told.contains(QStringLiteral("double 1")); ++wait)
        told = monitor.output();
    EXPECT_TRUE(told.contains(QStringLiteral("string \"Volume\""))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("double 0.25"))) << told.toStdString();

    // playerctl adds the time since it read the position while a sound plays.
    EXPECT_LT(playerctl({ QStringLiteral("position") }).out.toDouble(), 1.0);
    EXPECT_EQ(testbus::mprisProperty(bus->address(), QStringLiteral("org.mpris.MediaPlayer2.Player"),
                  QStringLiteral("Position")),
        QStringLiteral("int64 0"));
    // A level not used before in this test, so the last check can tell that neither the rate nor
    // the refused URI touched it.
    ASSERT_EQ(setVolume("0.5").status, 0);
    // Setting the rate to 2 is answered without an error, yet the rate read afterwards is still 1.
    const testbus::ToolRun rate = testbus::runBusTool(bus->address(), QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
            QStringLiteral("string:org.mpris.MediaPlayer2.Player"), QStringLiteral("string:Rate"),
            QStringLiteral("variant:double:2") });
    EXPECT_EQ(rate.status, 0) << rate.err.toStdString();
    EXPECT_EQ(testbus::mprisProperty(
                  bus->address(), QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Rate")),
        QStringLiteral("double 1"));

    const testbus::ToolRun open = testbus::runBusTool(bus->address(), QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.mpris.MediaPlayer2.Player.OpenUri"),
            QStringLiteral("string:file:///tmp/x.wav") });
    // An error reply makes dbus-send exit with a failure and print the error's name on its error
    // output, which is where it is looked for.
    EXPECT_NE(open.status, 0);
    EXPECT_TRUE(open.err.contains(QStringLiteral("org.freedesktop.DBus.Error.NotSupported")))
        << open.err.toStdString();
    // What plays goes on as it was, at its level.
    EXPECT_EQ(status(), QStringLiteral("Playing"));
    EXPECT_FLOAT_EQ(level(), 0.5f);
    ASSERT_EQ(setVolume("1").status, 0); // the next test's players start at full level
}

} // namespace
