// The real program on a private session bus, as a desktop finds it over MPRIS 2,
// and the real program with no session bus at all.

#include "support/SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale");
}

TEST(MprisTest, TheProgramIsFoundOnTheBusAndQuitEndsIt)
{
    testbus::PrivateSessionBus bus;
    ASSERT_TRUE(bus.start());
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    program.setProcessEnvironment(environment);
    program.start(programPath(),
        { QStringLiteral("--home"), home.path(), QStringLiteral("--capture"),
            home.filePath(QStringLiteral("heard.wav")) });
    ASSERT_TRUE(program.waitForStarted());

    // playerctl lists the players whose names it finds on the bus.
    QString players;
    for (const QDeadlineTimer deadline(30000);
         !deadline.hasExpired() && players != QStringLiteral("quorvale"); QThread::msleep(50))
        players = testbus::runBusTool(
            bus.address(), QStringLiteral("playerctl"), { QStringLiteral("--list-all") })
                      .out;
    ASSERT_EQ(players, QStringLiteral("quorvale")) << program.readAllStandardError().toStdString();
    const testbus::ToolRun status = testbus::runBusTool(bus.address(), QStringLiteral("playerctl"),
        { QStringLiteral("--player=quorvale"), QStringLiteral("status") });
    EXPECT_EQ(status.out, QStringLiteral("Stopped"));
    // No sound is current before a tap: the track is MPRIS's "no track".
    const testbus::ToolRun metadata = testbus::runBusTool(bus.address(), QStringLiteral("playerctl"),
        { QStringLiteral("--player=quorvale"), QStringLiteral("metadata"), QStringLiteral("mpris:trackid") });
    EXPECT_EQ(metadata.out,
        QStringLiteral("'/org/mpris/MediaPlayer2/TrackList/NoTrack'")); // playerctl quotes paths
    EXPECT_EQ(testbus::mprisProperty(
                  bus.address(), QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")),
        QStringLiteral("string \"Quorvale\""));

    const testbus::ToolRun quit = testbus::runBusTool(bus.address(), QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("org.mpris.MediaPlayer2.Quit") });
    EXPECT_EQ(quit.status, 0) << quit.err.toStdString(); // answered before the program ended
    // It may have been seen to end while the event loop ran for dbus-send.
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().isEmpty()); // nothing said without --verbose
}

// With no session bus, or one that is gone, the program runs its screens as before
// and says nothing, unless asked to with --verbose.
TEST(MprisTest, WithoutASessionBusTheProgramRunsAsBeforeAndSilently)
{
    QTemporaryDir runtime; // a runtime directory with no bus socket in it
    struct Case {
        const char* what;
        const char* address; // null: none in the environment
        const char* verboseSays;
    };
    const Case cases[] = {
        { "no address", nullptr, "media keys: no session bus" },
        { "a bus that is gone", "unix:path=/nonexistent/bus", "media keys: the session bus does not answer" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool verbose : { false, true }) {
            QTemporaryDir home;
            QTemporaryDir shots;
            QProcessEnvironment environment = programEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            if (c.address)
                environment.insert(
                    QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(c.address));
            QStringList arguments { QStringLiteral("--home"), home.path(), QStringLiteral("--screenshots"),
                shots.path(), QStringLiteral("--capture"), home.filePath(QStringLiteral("heard.wav")) };
            if (verbose)
                arguments.append(QStringLiteral("--verbose"));
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(programPath(), arguments);
            // The photographing tour goes through every screen and then quits.
            ASSERT_TRUE(program.waitForFinished(60000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            EXPECT_TRUE(QFileInfo::exists(shots.filePath(QStringLiteral("about.png"))));
            const QString err = QString::fromLocal8Bit(program.readAllStandardError());
            if (verbose)
                EXPECT_TRUE(err.contains(QString::fromLatin1(c.verboseSays))) << err.toStdString();
            else
                EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        }
    }
}

} // namespace
