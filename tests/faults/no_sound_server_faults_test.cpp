// No sound server at all when the program starts: with either engine a tap plays to
// nowhere, the queue engine at the pace of the clock, and the program goes on as it
// would with sound.
#include "QtPrinting.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"
#include "system/screens/ScreensFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sndfile.h>

using namespace testaudio;

namespace {

class NoSoundServer : public ScreensTest {
protected:
    void SetUp() override
    {
        // A server address where nothing answers, set before anything in this
        // process has asked for sound.
        qputenv(
            "PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:%1/nothing-here").arg(nowhere.path())));
        ScreensTest::SetUp();
        audio::useServerSink();
        const QString path = container.appDir() + QStringLiteral("/Tone.wav");
        ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100, 2, 44100)));
    }

    QTemporaryDir nowhere;
};

} // namespace

TEST_F(NoSoundServer, TheQueueEnginePlaysToNowhereAtThePaceOfTheClock)
{
    store({ .play = "1" });
    launch();
    const QStringList storedBefore = storedRow();
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Pause"));
    // Buffers come back as a device would take them: the read position moves a
    // few times in two seconds (each buffer holds 0.37 s), not all the time as it
    // would if the sound went to nowhere as fast as it could.
    int moves = 0;
    SInt64 position = root->audioPlayer()->startingPacketNumber();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        QTest::qWait(5);
        if (root->audioPlayer()->startingPacketNumber() != position) {
            position = root->audioPlayer()->startingPacketNumber();
            ++moves;
        }
    }
    EXPECT_GE(moves, 2);
    EXPECT_LE(moves, 20);

    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Play"));
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_NE(root->audioPlayer(), nullptr);
    openSettings();
    goBack();
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(storedRow(), storedBefore);
}

TEST_F(NoSoundServer, TheMediaControllerPlaysToNowhereAndTheProgramGoesOn)
{
    store({ .play = "0" });
    launch();
    const QStringList storedBefore = storedRow();
    tapRow(0);
    QTest::qWait(1500);
    tapRow(0);
    tapRow(0);
    openSettings();
    goBack();
    EXPECT_EQ(root->audioPlayer(), nullptr);
    EXPECT_EQ(storedRow(), storedBefore);
}
