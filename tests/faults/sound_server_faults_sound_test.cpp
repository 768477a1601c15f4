// The sound server killed while the launched program plays a tapped sound, with each
// engine: the program goes on (silent, responsive, its preferences kept), and once
// the server is back a later tap is heard through it again.
#include "QtPrinting.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "system/screens/ScreensFixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <sndfile.h>

using namespace testaudio;

namespace {

// Whether a raw recording holds anything but silence.
bool heard(const QByteArray& raw)
{
    return std::any_of(raw.begin(), raw.end(), [](char byte) { return byte != 0; });
}

class SoundServerFaults : public ScreensTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (!PulseServer::available())
            GTEST_SKIP() << "the pulseaudio and parec programs are not installed";
        ScreensTest::SetUp();
        ASSERT_TRUE(server.start()) << server.log().toStdString();
        audio::useServerSink();
        // Two seconds of sound: the queue engine loops it, the media controller plays
        // it once, long enough to be cut off by the server's end.
        const QString path = container.appDir() + QStringLiteral("/Tone.wav");
        ASSERT_TRUE(
            writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100 * 2, 2, 44100)));
        store({ .play = GetParam() });
        launch();
    }

    // Taps the sound until the server plays it, as a user would tap again: Qt
    // reconnects to a server that came back only after a few seconds. Each tap gets
    // a few seconds to be heard; about 45 s in all.
    bool tapUntilHeard()
    {
        auto recorder = server.record();
        if (!recorder->waitUntilFlowing(10000))
            return false;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const qsizetype before = recorder->data().size();
            tapRow(0);
            if (QTest::qWaitFor([&] { return heard(recorder->data().mid(before)); }, 3500))
                return true;
        }
        return false;
    }

    PulseServer server;
};

} // namespace

TEST_P(SoundServerFaults, TheServerKilledWhileASoundPlaysLeavesTheProgramGoingOn)
{
    const QStringList storedBefore = storedRow();
    ASSERT_TRUE(tapUntilHeard()) << "the first tap was never heard";

    server.kill();
    // The program goes on: its event loop turns, its screens open and close, its
    // buttons answer.
    QTest::qWait(500);
    SettingsViewController* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    goBack();
    tapRow(0);
    QTest::qWait(300);
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(storedRow(), storedBefore);

    // The server comes back seconds later, as one restarted by hand would: a
    // connection that was tried again only once, soon after the loss, would miss it.
    QTest::qWait(4000);
    ASSERT_TRUE(server.restart()) << server.log().toStdString();
    EXPECT_TRUE(tapUntilHeard()) << "nothing was heard after the server came back";
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(storedRow(), storedBefore);
}

INSTANTIATE_TEST_SUITE_P(BothEngines, SoundServerFaults, ::testing::Values("1", "0"),
    [](const ::testing::TestParamInfo<const char*>& engine) {
        return std::string(engine.param) == "1" ? "QueueEngine" : "MediaController";
    });
