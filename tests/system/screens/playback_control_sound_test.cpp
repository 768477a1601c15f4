/*
 * Plays a tapped row through the real player into a private sound server and compares the recorded
 * monitor, sample for sample, with the file. The fixture starts the server before pointing the
 * audio output at it. The test then records, taps, waits, stops and searches the recording for the
 * file's opening samples. From that point several passes must match exactly, so a gap, a repeat or
 * a changed sample at a loop seam fails the test.
 */
#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "system/player/AudioPlayer.h"

#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace {

// The real screens and the real player on a real sound server: a private
// PulseAudio or PipeWire with a null sink whose monitor is recorded.
class PlaybackSoundTest : public ScreensTest {
protected:
    void SetUp() override
    {
        if (!testaudio::PulseServer::available())
            GTEST_SKIP() << testaudio::PulseServer::unavailableReason().toStdString();
        ScreensTest::SetUp();
        const bool started = server.start();
        // Only a PipeWire server that fails to start skips the test; for the other kind the
        // assertion below makes it a failure.
        if (!started && server.kind() == testaudio::SoundServer::PipeWire)
            GTEST_SKIP() << "PipeWire could not start on this machine:\n" << server.log().toStdString();
        ASSERT_TRUE(started) << server.log().toStdString();
        audio::useServerSink();
        audio::resetOutputStatistics();
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        // The server member is destroyed after TearDown returns, so this wait runs while the
        // server object still exists.
        audio::waitUntilOutputIdle(5000);
    }

    testaudio::PulseServer server;
};

// Where the file's samples start in a recording, or -1.
std::ptrdiff_t findStart(const std::vector<std::int16_t>& recorded, const std::vector<std::int16_t>& file)
{
    // 64 stereo frames make 128 interleaved samples, so the file must hold at least that many.
    // Stepping by 2 keeps a match on a left sample.
    const std::size_t probe = 2 * 64;
    for (std::size_t i = 0; i + probe < recorded.size(); i += 2) {
        if (std::equal(
                file.begin(), file.begin() + std::ptrdiff_t(probe), recorded.begin() + std::ptrdiff_t(i)))
            return std::ptrdiff_t(i);
    }
    return -1;
}

} // namespace

TEST_F(PlaybackSoundTest, ATappedRowIsHeardLoopingFromTheSoundServer)
{
    // This gives 11032 frames, or 22064 samples, about 0.25 s a pass.
    const std::size_t frames = 44100 / 4 + 7;
    const QString path = container.appDir() + QStringLiteral("/Pulse Test.wav");
    ASSERT_TRUE(testaudio::writeWav(
        path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(frames, 2, 44100, 7)));
    std::vector<std::int16_t> file;
    // Scaling by 32768 and rounding turns the floats back into 16-bit integers, 0.5 into 16384,
    // which the exact comparison needs.
    for (const float value : testaudio::readSound(path).samples)
        file.push_back(std::int16_t(std::lround(value * 32768.0f)));
    store({ .play = "1" });
    launch();

    // Recording must already flow before the tap, or the start of the first pass could be missed.
    auto recorder = server.record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::outputStatistics().framesHandedToSink > 0; }, 5000));
    EXPECT_EQ(audio::outputStatistics().serverStreams, 1);
    QTest::qWait(1300); // five passes and more
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(500);
    QByteArray raw = recorder->stop();
    std::vector<std::int16_t> recorded(std::size_t(raw.size()) / 2);
    std::memcpy(recorded.data(), raw.constData(), recorded.size() * 2);

    const std::ptrdiff_t start = findStart(recorded, file);
    ASSERT_GE(start, 0) << "the sound was not found in " << recorded.size() / 2 << " recorded frames";
    const std::size_t passes = 4;
    ASSERT_GE(recorded.size() - std::size_t(start), passes * file.size());
    // The modulo wraps to the file's first sample at each seam: index 22064 is compared with
    // sample 0 in pass 2.
    for (std::size_t i = 0; i < passes * file.size(); ++i) {
        ASSERT_EQ(recorded[std::size_t(start) + i], file[i % file.size()])
            << "at frame " << i / 2 << " (pass " << i / file.size() + 1 << ")";
    }
}
