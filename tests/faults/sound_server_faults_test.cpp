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
#include <cstring>
#include <sndfile.h>

using namespace testaudio;

namespace {

bool heard(const QByteArray& raw)
{
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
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
        audio::resetOutputStatistics();
        // Two seconds of sound: the queue engine loops it, the media controller plays
        // it once, long enough to be cut off by the server's end.
        const QString path = container.appDir() + QStringLiteral("/Tone.wav");
        ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100 * 2, 2, 44100)));
        store({.play = GetParam()});
        launch();
    }

    // Taps the sound until the server plays it (Qt reconnects to a server that
    // came back only after a few seconds), for at most about 20 s.
    bool tapUntilHeard()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            auto recorder = server.record();
            if (!recorder->waitUntilFlowing())
                continue;
            tapRow(0);
            QTest::qWait(700);
            if (heard(recorder->stop()))
                return true;
            QTest::qWait(300);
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

    ASSERT_TRUE(server.restart()) << server.log().toStdString();
    EXPECT_TRUE(tapUntilHeard()) << "nothing was heard after the server came back";
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(storedRow(), storedBefore);
}

INSTANTIATE_TEST_SUITE_P(BothEngines, SoundServerFaults, ::testing::Values("1", "0"),
    [](const ::testing::TestParamInfo<const char*>& engine) {
        return std::string(engine.param) == "1" ? "QueueEngine" : "MediaController";
    });
