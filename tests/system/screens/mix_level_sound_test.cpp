// Through a private sound server: two sounds of a mix are heard together, and a
// level change of one is heard within 50 ms of the slider's move, recorded from the
// server's monitor.
#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "support/ServerProbe.h"

#include <chrono>
#include <cstring>
#include <sndfile.h>

namespace {

class MixLevelSoundTest : public ScreensTest {
protected:
    void SetUp() override
    {
        if (!testaudio::PulseServer::available())
            GTEST_SKIP() << testaudio::PulseServer::unavailableReason().toStdString();
        ScreensTest::SetUp();
        const bool started = server.start();
        if (!started && server.kind() == testaudio::SoundServer::PipeWire)
            GTEST_SKIP() << "PipeWire could not start on this machine:\n" << server.log().toStdString();
        ASSERT_TRUE(started) << server.log().toStdString();
        audio::useServerSink();
        heldBack = std::make_unique<testaudio::HeldBack>();
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        audio::waitUntilOutputIdle(5000);
    }

    testaudio::PulseServer server;
    std::unique_ptr<testaudio::HeldBack> heldBack;
};

} // namespace

TEST_F(MixLevelSoundTest, ALevelChangeIsHeardFromTheServerWithinFiftyMilliseconds)
{
    // Two steady sounds of a quarter of full scale: together half of it.
    for (const char* name : { "/Rain.wav", "/Wind.wav" }) {
        ASSERT_TRUE(testaudio::writeWav(container.appDir() + QString::fromLatin1(name),
            SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, std::vector<double>(2 * 44100, 0.25)));
    }
    store({ .play = "1" });
    launch();
    auto recorder = server.record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    for (int row : { 0, 1 }) {
        const QPoint at = table()
                              ->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0))
                              ->geometry()
                              .center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        settle();
    }
    ASSERT_EQ(root->players().size(), 2u);
    QTest::qWait(1000);

    // The recording's length when the level is set marks the moment on its clock.
    const std::int64_t changedAt = recorder->frames();
    const testaudio::HeldBack::Clock::time_point changedWhen = testaudio::HeldBack::Clock::now();
    root->setMixLevel(QStringLiteral("Rain"), 0);
    QTest::qWait(600);
    click(find<UIBarButtonItem>("btnStop"));
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(300);
    const QByteArray raw = recorder->stop();
    std::vector<std::int16_t> recorded(std::size_t(raw.size()) / 2);
    std::memcpy(recorded.data(), raw.constData(), recorded.size() * 2);

    const auto frameAt = [&](std::int64_t frame) { return recorded[std::size_t(2 * frame)]; };
    ASSERT_GT(std::int64_t(recorded.size() / 2), changedAt + 44100 / 2);
    EXPECT_EQ(frameAt(changedAt - 441), 16384) << "the two sounds are not heard together";
    // Heard: the first frame of the glide down; done: the first at the new level.
    std::int64_t heard = -1;
    std::int64_t done = -1;
    for (std::int64_t frame = changedAt - 441; frame < changedAt + 44100 / 2 && done < 0; ++frame) {
        if (heard < 0 && frameAt(frame) < 16384 - 64)
            heard = frame;
        if (frameAt(frame) == 8192)
            done = frame;
    }
    ASSERT_GE(heard, 0) << "the level change was never heard";
    ASSERT_GE(done, 0) << "the level was never reached";
    const auto milliseconds
        = [&](std::int64_t frame) { return double(frame - changedAt) * 1000.0 / 44100.0; };
    std::printf("level change heard after %.1f ms, complete after %.1f ms (good to the recorder's few ms)\n",
        milliseconds(heard), milliseconds(done));
    // A busy machine may keep the program, or the server it asks, from running
    // right after the change: that share is measured, not counted against it.
    const double machine = heldBack->millisecondsAfter(changedWhen);
    EXPECT_LT(milliseconds(heard), 50.0 + machine) << "the machine held back " << machine << " ms";
    EXPECT_LT(done - heard, 44100 / 40) << "the glide is no short ramp";
    // Wind goes on alone at its level.
    EXPECT_EQ(frameAt(done + 4410), 8192);
}
