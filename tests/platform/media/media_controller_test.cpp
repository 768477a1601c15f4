#include "platform/foundation/FileSystem.h"
#include "platform/media/AVController.h"
#include "platform/media/MPAVController.h"
#include "platform/media/MPArrayQueueFeeder.h"
#include "platform/media/MediaBackend.h"
#include "support/AudioFixtures.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

QStringList handed(const QSignalSpy& spy)
{
    QStringList paths;
    for (const QList<QVariant>& call : spy)
        paths << call.at(0).toString();
    return paths;
}

} // namespace

TEST(MediaBackend, ChoosesGStreamerUnlessABackendIsNamed)
{
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")
        ? std::optional(qgetenv("QT_MEDIA_BACKEND"))
        : std::nullopt;
    const struct {
        const char* before;
        QByteArray after;
    } cases[] = { { nullptr, "gstreamer" }, { "", "gstreamer" }, { "gstreamer", "gstreamer" },
        { "ffmpeg", "ffmpeg" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(unset)");
        if (c.before)
            qputenv("QT_MEDIA_BACKEND", c.before);
        else
            qunsetenv("QT_MEDIA_BACKEND");
        media::prepareBackend();
        EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), c.after);
    }
    if (saved)
        qputenv("QT_MEDIA_BACKEND", *saved);
    else
        qunsetenv("QT_MEDIA_BACKEND");
}

TEST(MPArrayQueueFeeder, OffersExactlyItsPathsInOrder)
{
    const QList<QStringList> cases = {
        {},
        { "/sounds/Rain.wav" },
        { "/sounds/b.mp3", "/sounds/a.wav", "/sounds/b.mp3" },
        { QString::fromUtf8("/sounds/Pluie d\u2019\u00e9t\u00e9 \U0001F327.wav"), "", "relative.mp3" },
    };
    for (const QStringList& paths : cases) {
        SCOPED_TRACE(paths.join('|').toStdString());
        const auto feeder = MPArrayQueueFeeder::initWithPaths(paths);
        ASSERT_TRUE(feeder);
        EXPECT_EQ(feeder->paths(), paths);
        ASSERT_EQ(feeder->itemCount(), paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i)
            EXPECT_EQ(feeder->pathAtIndex(i), paths.at(i));
        EXPECT_EQ(feeder->pathAtIndex(-1), std::nullopt);
        EXPECT_EQ(feeder->pathAtIndex(paths.size()), std::nullopt);
    }
}

// These tests play to nowhere: the sound server they name never answers, which is
// also how the program runs on a machine without sound.
class MediaController : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media::prepareBackend();
        qputenv("PULSE_SERVER", "unix:/nonexistent/quorvale-no-sound-server");
    }

    QString tone(const QString& name, double seconds)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testaudio::writeToneWav(path, seconds, 8000, 1)) << path.toStdString();
        return path;
    }
    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFile(path, content)) << path.toStdString();
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(MediaController, SharedInstanceAndItsControllerLastTheWholeRun)
{
    MPAVController* shared = MPAVController::sharedInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(MPAVController::sharedInstance(), shared);
    AVController* avc = shared->avController();
    ASSERT_NE(avc, nullptr);
    EXPECT_EQ(MPAVController::sharedInstance()->avController(), avc);

    // Left playing on purpose: the run must also end cleanly with the shared player
    // busy when the QApplication goes.
    const QString path = tone("Long.wav", 60);
    avc->setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
    avc->play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc->isPlaying(); }));
    EXPECT_EQ(avc->currentPath(), path);
}

TEST_F(MediaController, SetQueueFeederAndPlayStartTheFirstFileOnTheControllersOwnShare)
{
    const QString first = tone("First.wav", 60);
    const QString second = tone("Second.wav", 60);
    AVController avc;
    QSignalSpy spy(&avc, &AVController::pathHanded);

    auto feeder = MPArrayQueueFeeder::initWithPaths({ first, second });
    const std::weak_ptr<MPArrayQueueFeeder> watch = feeder;
    avc.setQueueFeeder(feeder);
    feeder.reset();
    EXPECT_FALSE(watch.expired()) << "the controller keeps a share of its own";
    EXPECT_EQ(avc.currentPath(), std::nullopt) << "nothing is handed before play";

    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));
    EXPECT_EQ(avc.currentPath(), first);
    EXPECT_EQ(handed(spy), QStringList { first });
}

TEST_F(MediaController, PauseStopsWhatPlaysAndPlayResumesTheSameFile)
{
    const QString path = tone("Long.wav", 60);
    AVController avc;
    QSignalSpy spy(&avc, &AVController::pathHanded);
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));

    avc.pause();
    ASSERT_TRUE(eventually([&] { return !avc.isPlaying(); }));
    avc.pause(); // a second pause changes nothing
    EXPECT_FALSE(avc.isPlaying());

    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));
    EXPECT_EQ(avc.currentPath(), path);
    EXPECT_EQ(spy.count(), 1) << "resumed, not handed again";
}

TEST_F(MediaController, ASecondFeederReplacesTheFirst)
{
    const QString first = tone("First.wav", 60);
    const QString second = tone("Second.wav", 60);
    AVController avc;
    auto feeder = MPArrayQueueFeeder::initWithPaths({ first });
    const std::weak_ptr<MPArrayQueueFeeder> watchFirst = feeder;
    avc.setQueueFeeder(std::move(feeder));
    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));

    avc.pause(); // as the list screen does before it hands a new sound
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ second }));
    EXPECT_TRUE(watchFirst.expired()) << "the first queue is let go";
    EXPECT_FALSE(avc.isPlaying());
    EXPECT_EQ(avc.currentPath(), std::nullopt);

    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));
    EXPECT_EQ(avc.currentPath(), second);

    // Replacing the queue while it plays stops the old file too.
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ first }));
    EXPECT_FALSE(avc.isPlaying());
    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));
    EXPECT_EQ(avc.currentPath(), first);
}

TEST_F(MediaController, PlaysEachFileOnceInOrderThenStops)
{
    const QString a = tone("A.wav", 0.3);
    const QString b = tone("B.wav", 0.3);
    AVController avc;
    QSignalSpy spy(&avc, &AVController::pathHanded);
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ a, b }));
    avc.play(nullptr);

    ASSERT_TRUE(eventually([&] { return spy.count() == 2; }));
    ASSERT_TRUE(eventually([&] { return !avc.isPlaying(); }));
    EXPECT_FALSE(spy.wait(1500)) << "no file comes round again";
    EXPECT_EQ(handed(spy), QStringList({ a, b }));
    EXPECT_EQ(avc.currentPath(), b);

    // A play after the queue has run out starts it again from its first file.
    avc.play(nullptr);
    EXPECT_EQ(avc.currentPath(), a);
    ASSERT_TRUE(eventually([&] { return spy.count() == 4; }));
    EXPECT_EQ(handed(spy), QStringList({ a, b, a, b }));
}

TEST_F(MediaController, WithoutAQueueNothingPlays)
{
    AVController avc;
    QSignalSpy spy(&avc, &AVController::pathHanded);
    avc.pause();
    avc.play(nullptr);
    EXPECT_FALSE(avc.isPlaying());
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({}));
    avc.play(nullptr);
    EXPECT_FALSE(avc.isPlaying());
    avc.setQueueFeeder(nullptr);
    avc.play(nullptr);
    avc.pause();
    EXPECT_FALSE(avc.isPlaying());
    EXPECT_EQ(avc.currentPath(), std::nullopt);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(MediaController, AFileThatIsMissingOrCannotBeDecodedPlaysNothingAndTheQueueGoesOn)
{
    const QString good = tone("Good.wav", 60);
    QByteArray truncated;
    {
        QFile whole(tone("Whole.wav", 1));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        truncated = whole.read(30); // cut inside the header
    }
    QDir(dir.path()).mkdir("Folder.wav");
    const struct {
        QString path;
        bool reachesThePlayer; // a missing path or a directory never does
    } cases[] = {
        { dir.filePath("Missing.wav"), false },
        { dir.filePath("Folder.wav"), false },
        { file("Empty.wav", {}), true },
        { file("Noise.wav", QByteArray(4096, '\x5a')), true },
        { file("Noise.mp3", QByteArray(4096, '\x33')), true },
        { file("Truncated.wav", truncated), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        AVController avc;
        QSignalSpy spy(&avc, &AVController::pathHanded);
        avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ c.path, good }));
        avc.play(nullptr);
        ASSERT_TRUE(eventually([&] { return avc.currentPath() == good && avc.isPlaying(); }));
        EXPECT_EQ(handed(spy), c.reachesThePlayer ? QStringList({ c.path, good }) : QStringList { good });
    }
}

// Qt's GStreamer player, handed a file's URL, could freeze the thread that handed it
// when its decoder linked the sound output at the same moment: file after file is
// started here, and a watchdog ends the run with a message if one start never
// returns (a frozen main thread cannot report a failure itself). It watches each
// start, not the whole run: a loaded machine makes every start slower (40 of them
// took over two minutes in the sanitizer build at a load of five times the cores),
// a frozen one never returns.
TEST_F(MediaController, StartingFileAfterFileNeverFreezes)
{
    const QString paths[] = { tone("One.wav", 30), tone("Two.wav", 30) };
    struct Watchdog {
        std::mutex mutex;
        std::condition_variable moved;
        int started = 0;
        bool done = false;
        std::thread thread;
        Watchdog()
            : thread([this] {
                std::unique_lock lock(mutex);
                while (!done) {
                    const int seen = started;
                    if (!moved.wait_for(
                            lock, std::chrono::seconds(60), [&] { return done || started != seen; })) {
                        std::fprintf(stderr, "StartingFileAfterFileNeverFreezes: start %d froze\n", seen);
                        std::abort();
                    }
                }
            })
        {
        }
        void step()
        {
            std::lock_guard lock(mutex);
            ++started;
            moved.notify_one();
        }
        ~Watchdog() // also when an assertion ends the test early
        {
            {
                std::lock_guard lock(mutex);
                done = true;
            }
            moved.notify_one();
            thread.join();
        }
    } watchdog;

    AVController avc;
    for (int start = 0; start < 40; ++start) {
        const QString& path = paths[start % 2];
        avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
        avc.play(nullptr);
        ASSERT_TRUE(eventually([&] { return avc.isPlaying(); })) << "start " << start;
        EXPECT_EQ(avc.currentPath(), path);
        watchdog.step();
    }
}

// A file whose name is not UTF-8 (Latin-1 here) is opened by its own bytes and plays.
TEST_F(MediaController, AFileWhoseNameIsNotUtf8Plays)
{
    const QString written = tone("Written.wav", 30);
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.wav";
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), latin1.constData()), 0);
    const QString path = foundation::fileNameFromBytes(latin1);
    AVController avc;
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
    avc.play(nullptr);
    ASSERT_TRUE(eventually([&] { return avc.isPlaying(); }));
    EXPECT_EQ(avc.currentPath(), path);
    avc.shutDown();
    ::unlink(latin1.constData());
}
