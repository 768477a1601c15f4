// The media engine lives in a module that only a media controller loads: a program
// that never plays through the media controller never maps Qt Multimedia. Without a
// usable module the controller plays nothing, and nothing else breaks.

#include "platform/media/AVController.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/MediaModule.h"
#include "support/AudioFixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

class MediaModule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media::prepareBackend();
        // Played to nowhere: no sound server answers at this address.
        qputenv("PULSE_SERVER", "unix:/nonexistent/quorvale-no-sound-server");
    }
    void TearDown() override { media::setModulePath(defaultPath); }

    const QString defaultPath = media::modulePath();
    QTemporaryDir dir;
};

// CTest runs every test in a process of its own, so nothing has loaded the module
// before this test looks.
TEST_F(MediaModule, QtMultimediaIsMappedOnlyOnceAControllerIsMade)
{
    ASSERT_FALSE(mapped("libQt6Multimedia.so")) << "loaded before any media controller";
    const QString path = dir.filePath(QStringLiteral("Tone.wav"));
    ASSERT_TRUE(testaudio::writeToneWav(path, 10, 8000, 1));

    AVController avc;
    EXPECT_TRUE(mapped("libQt6Multimedia.so"));
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
    avc.play(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return avc.isPlaying(); }, 20000));
    EXPECT_EQ(avc.currentPath(), path);
}

TEST_F(MediaModule, WithoutAUsableModuleTheControllerPlaysNothing)
{
    const QString sound = dir.filePath(QStringLiteral("Tone.wav"));
    ASSERT_TRUE(testaudio::writeToneWav(sound, 10, 8000, 1));
    const QString text = dir.filePath(QStringLiteral("text.so"));
    ASSERT_TRUE(writeFile(text, "not a library\n"));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        { "no file", dir.filePath(QStringLiteral("missing.so")) },
        { "not a library", text },
        { "a directory", dir.path() },
        // A real library, but with no engine in it (as a module of another build).
        { "no entry point", QStringLiteral("libsqlite3.so.0") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        media::setModulePath(c.path);
        AVController avc;
        QSignalSpy handed(&avc, &AVController::pathHanded);
        avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ sound }));
        avc.play(nullptr);
        avc.pause();
        avc.play(nullptr);
        QTest::qWait(50);
        EXPECT_FALSE(avc.isPlaying());
        EXPECT_EQ(avc.currentPath(), std::nullopt);
        EXPECT_EQ(handed.count(), 0);
        avc.shutDown();
        avc.play(nullptr);
    }

    // The module in its place is loaded again once it is named again.
    media::setModulePath(defaultPath);
    AVController avc;
    avc.setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ sound }));
    avc.play(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return avc.isPlaying(); }, 20000));
}

} // namespace
