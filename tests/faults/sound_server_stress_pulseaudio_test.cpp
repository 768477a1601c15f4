// The sound server under stress: a flood of taps, and a server that stalls. The
// program keeps one connection however fast the taps come, other programs keep
// reaching the server, and quitting takes well under a second whatever the server
// does.
#include "ChildProcess.h"
#include "QtPrinting.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/impl/OutputLoop.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "system/screens/ScreensFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/un.h>

using namespace testaudio;

namespace {

int countEntries(const QString& directory)
{
    return int(QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

[[maybe_unused]] long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

// pactl's answer, or an empty text when it could not reach the server.
QString pactl(const PulseServer& server, const QStringList& arguments)
{
    return server.runTool(QStringLiteral("pactl"), arguments);
}

class SoundServerStress : public ScreensTest {
protected:
    void SetUp() override
    {
        if (!PulseServer::available())
            GTEST_SKIP() << "the pulseaudio and parec programs are not installed";
        ScreensTest::SetUp();
        audio::useServerSink();
        for (const char* name : { "A.wav", "B.wav" }) {
            ASSERT_TRUE(writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100, 2, 44100)));
        }
        store({ .play = "1" });
    }

    // Taps the two rows in turn, hundreds of times a second.
    void flood(int taps)
    {
        for (int i = 0; i < taps; ++i)
            tapRow(i % 2);
    }

    // What quitting does to the sound output, timed: the window goes with the
    // player, the disposed queues finish, and the output thread stops.
    qint64 quitMilliseconds()
    {
        QElapsedTimer clock;
        clock.start();
        application.reset();
        settle();
        audio::waitUntilOutputIdle(10000);
        audio::OutputLoop::instance().shutdown();
        return clock.elapsed();
    }
};

} // namespace

TEST_F(SoundServerStress, AFloodOfTapsKeepsOneConnectionAndTheServerOpenToOthers)
{
    PulseServer server;
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    launch();
    tapRow(0);
    const QString ours = QStringLiteral("application.name = \"Quorvale\"");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl(server, { "list", "clients" }).contains(ours); }, 5000));
    const int descriptors = countEntries(QStringLiteral("/proc/self/fd"));
    const int threads = countEntries(QStringLiteral("/proc/self/task"));
#if !defined(__SANITIZE_ADDRESS__)
    const long resident = residentKilobytes();
#endif

    // Hundreds of taps a second in the normal build; the sanitizers' build taps
    // more slowly, with the same bounds.
    flood(400);

    // Right after the flood, while the streams of the last taps are still going.
    EXPECT_LE(countEntries(QStringLiteral("/proc/self/fd")), descriptors + 8);
    EXPECT_LE(countEntries(QStringLiteral("/proc/self/task")), threads + 2);
    const QString clients = pactl(server, { "list", "clients" });
    ASSERT_FALSE(clients.isEmpty()) << "another program could not reach the server";
    EXPECT_EQ(clients.count(ours), 1) << clients.toStdString();
    // The streams of the taps go a moment after each tap: soon only the last one
    // plays.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pactl(server, { "list", "short", "sink-inputs" }).count(u'\n') <= 1;
        },
        1000))
        << pactl(server, { "list", "short", "sink-inputs" }).count(u'\n') << " streams are left";
#if !defined(__SANITIZE_ADDRESS__)
    // What the taps took is given back (AddressSanitizer keeps freed memory in
    // quarantine, so there the growth says nothing).
    // Measured here: 30 MB more after 100 taps, 61 MB after 400, 70 MB after
    // 1,200 (the allocator's and the toolkit's own); a stream kept per tap would
    // take hundreds.
    EXPECT_LT(residentKilobytes() - resident, 128 * 1024);
#endif
    click(find<UIBarButtonItem>("btnStop"));
}

// A server that accepts connections and never answers (a listening socket that no
// one serves), or one stopped with SIGSTOP after the program reached it: taps go
// on at the pace of the clock, and quitting is quick. Each case runs in a child,
// so that the output thread it stops is its own.
TEST_F(SoundServerStress, QuittingIsQuickAfterTapsToAStalledServer)
{
    for (const bool stopped : { false, true }) {
        SCOPED_TRACE(stopped ? "a stopped server" : "a socket that never answers");
        PulseServer server;
        QTemporaryDir dir;
        const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("silent")));
        int listening = -1;
        if (stopped) {
            ASSERT_TRUE(server.start()) << server.log().toStdString();
        } else {
            listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
            ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(listening, 64), 0);
            qputenv("PULSE_SERVER", "unix:" + socketPath);
        }
        launch();
        const ChildOutcome outcome = runInChild(
            [&] {
                tapRow(0);
                QTest::qWait(300);
                if (stopped)
                    server.freeze();
                flood(40);
                return QString::number(quitMilliseconds());
            },
            60);
        if (stopped)
            server.thaw();
        if (listening >= 0)
            ::close(listening);
        application.reset();
        settle();
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
        EXPECT_LT(outcome.answer.toLongLong(), 1000)
            << "quitting took " << outcome.answer.toStdString() << " ms";
    }
}
