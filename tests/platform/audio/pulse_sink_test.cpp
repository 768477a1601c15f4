/*
 * Plays generated WAV files through AudioPlayer and checks what arrives at the server's end:
 * sample by sample for a looping sound, then for a server that dies in mid-play and returns. The
 * suite shares one server, so SetUp brings it back if an earlier test left it down, and clears the
 * output statistics. Those counters tell the tests when sound has begun to flow. A recorder is
 * opened before the sound it must catch and stopped only after the player has stopped and the
 * output had time to go idle.
 */
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "system/player/AudioPlayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <sndfile.h>

using namespace testaudio;

namespace {

// Sound through a real sound server: a private PulseAudio with a null sink, whose
// monitor is recorded.
class PulseSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!PulseServer::available())
            return;
        server = std::make_unique<PulseServer>();
        started = server->start();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // Without the programs the suite creates no server, so this test has to come before the
        // pointer is used. TearDown still runs after a skip, with no player to release.
        if (!PulseServer::available())
            GTEST_SKIP() << "the pulseaudio and parec programs are not installed";
        if (!server->isRunning())
            started = server->restart();
        ASSERT_TRUE(started) << server->log().toStdString();
        audio::useServerSink();
        audio::resetOutputStatistics();
    }
    void TearDown() override
    {
        player.reset();
        audio::waitUntilOutputIdle(5000);
    }

    QString makeWav(const char* name, std::size_t frames)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(frames, 2, 44100)));
        return path;
    }
    void play(const QString& path)
    {
        url = NSURL::fileURLWithPath(path);
        player = std::make_unique<AudioPlayer>();
        if (player->initWithURL(url.get()))
            player->play();
    }
    // Needs a player made by play(); a second call in a row would go through a null pointer.
    void stopPlayer()
    {
        player->stop();
        player.reset();
    }

    static inline std::unique_ptr<PulseServer> server;
    static inline bool started = false;
    QTemporaryDir dir;
    std::shared_ptr<NSURL> url;
    std::unique_ptr<AudioPlayer> player;
};

// Reads the bytes as 16-bit samples in the machine's own byte order. An odd last byte is dropped:
// 5 bytes give 2 samples.
std::vector<std::int16_t> toShorts(const QByteArray& raw)
{
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

TEST_F(PulseSinkTest, LoopingWavRecordedFromTheServerMatchesTheFileAcrossTheJoints)
{
    const std::size_t frames = 44100 * 3 / 10 + 11;
    const QString path = makeWav("loop.wav", frames);
    std::vector<std::int16_t> file;
    // Rounding makes an exact comparison possible: 0.49999 times 32768 is 16383.67 and becomes
    // 16384, where truncation would fall one step short.
    for (const float value : readSound(path).samples)
        file.push_back(std::int16_t(std::lround(value * 32768.0f)));

    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    play(path);
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::outputStatistics().framesHandedToSink > 0; }, 5000));
    EXPECT_EQ(audio::outputStatistics().serverStreams, 1);
    QTest::qWait(1400); // four passes and more
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(500);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());

    // The recording starts with silence; the sound begins where its first frames
    // are found.
    std::size_t start = recorded.size();
    // Steps by whole stereo frames, so left is not matched against right. The bound keeps the 128
    // compared samples inside the recording; when nothing matches, start stays at the end and the
    // assertion below fails.
    for (std::size_t i = 0; i + 2 * 64 < recorded.size(); i += 2) {
        if (std::equal(file.begin(), file.begin() + 2 * 64, recorded.begin() + std::ptrdiff_t(i))) {
            start = i;
            break;
        }
    }
    ASSERT_LT(start, recorded.size())
        << "the sound was not found in " << recorded.size() / 2 << " recorded frames";
    const std::size_t passes = 3;
    ASSERT_GE(recorded.size() - start, passes * file.size());
    for (std::size_t i = 0; i < passes * file.size(); ++i) {
        // The index wraps at 26482 samples (13241 frames), so sample 26482 is compared with the
        // file's first. A frame lost or added at a joint shifts all that follows and shows up
        // here.
        if (recorded[start + i] != file[i % file.size()]) {
            FAIL() << "differs at frame " << i / 2 << " of the loop (pass " << i / file.size() + 1 << ")";
            break;
        }
    }
}

TEST_F(PulseSinkTest, LosingTheServerGoesOnIntoTheNullSinkAndTheNextQueueTriesAgain)
{
    const QString path = makeWav("long.wav", 44100 * 2);
    play(path);
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::outputStatistics().framesHandedToSink > 0; }, 5000));
    ASSERT_EQ(audio::outputStatistics().serverStreams, 1);

    server->kill();
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::outputStatistics().serverFallbacks == 1; }, 5000));
    // Buffers keep coming back, at the pace of the clock.
    const SInt64 position = player->startingPacketNumber();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->startingPacketNumber() != position; }, 3000));
    stopPlayer();

    ASSERT_TRUE(server->restart()) << server->log().toStdString();
    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing());
    // A new queue connects to the server that came back; one made before it answers
    // plays into the null sink.
    bool reached = false;
    for (int attempt = 0; attempt < 30 && !reached; ++attempt) {
        // Cleared for each attempt, so that the counts checked below belong to this queue and not
        // to one that missed the server.
        audio::resetOutputStatistics();
        play(path);
        reached = QTest::qWaitFor([] { return audio::outputStatistics().framesHandedToSink > 0; }, 2000)
            && audio::outputStatistics().serverStreams == 1;
        if (!reached) {
            stopPlayer();
            QTest::qWait(500);
        }
    }
    ASSERT_TRUE(reached);
    QTest::qWait(600);
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](std::int16_t s) { return s != 0; }))
        << "nothing was heard after the server came back";
}

} // namespace
