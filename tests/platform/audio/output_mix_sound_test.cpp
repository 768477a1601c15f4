// A mix through a real sound server: two looping players whose queues join one
// output reach the server as one stream, in which each loops sample for sample;
// the sound that joins is heard long before the server's buffer of what played
// before it would have run out.
#include "platform/audio/AudioOutput.h"
#include "platform/foundation/URL.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "system/player/AudioPlayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sndfile.h>

using namespace testaudio;

namespace {

constexpr int kRate = 44100;

// A stereo loop heard on one channel only (silent on the other), its first
// sample a marker, so that each sound of the mix can be followed on its own channel.
struct OneSided {
    std::vector<std::int16_t> samples; // the loop's sound channel
    std::shared_ptr<NSURL> url;
    std::unique_ptr<AudioPlayer> player;
};

OneSided makeLoop(
    const QTemporaryDir& dir, const char* name, std::size_t frames, int channel, std::uint32_t seed)
{
    std::vector<double> mono = testSignal(frames, 1, kRate, seed);
    mono[0] = 0.3;
    std::vector<double> stereo(frames * 2, 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        stereo[i * 2 + std::size_t(channel)] = mono[i];
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 2, stereo));
    OneSided loop;
    const std::vector<std::int16_t> read = toInt16(readSound(path).samples);
    for (std::size_t i = 0; i < frames; ++i)
        loop.samples.push_back(read[i * 2 + std::size_t(channel)]);
    loop.url = NSURL::fileURLWithPath(path);
    return loop;
}

// The sink inputs whose application is Quorvale, as pactl lists them.
int quorvaleStreams(const PulseServer& server)
{
    const QString listed
        = server.runTool(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
    EXPECT_FALSE(listed.isNull()) << "pactl did not answer";
    return int(listed.count(QStringLiteral("application.name = \"Quorvale\"")));
}

// The recorded channel from its first sound on is the loop, sample for sample,
// up to `until`; where it begins, or -1 with a failure.
std::int64_t expectLoop(const std::vector<std::int16_t>& recorded, int channel,
    const std::vector<std::int16_t>& loop, std::int64_t until, const char* what)
{
    const std::int64_t frames = std::int64_t(recorded.size() / 2);
    std::int64_t begin = 0;
    while (begin < frames && recorded[std::size_t(begin) * 2 + std::size_t(channel)] == 0)
        ++begin;
    if (begin >= frames) {
        ADD_FAILURE() << what << " is not heard";
        return -1;
    }
    for (std::int64_t frame = begin; frame < std::min(until, frames); ++frame) {
        const std::int16_t heard = recorded[std::size_t(frame) * 2 + std::size_t(channel)];
        const std::int16_t wanted = loop[std::size_t(frame - begin) % loop.size()];
        if (heard != wanted) {
            ADD_FAILURE() << what << " differs from its loop " << (frame - begin)
                          << " frames after it began (" << (frame - begin) / std::int64_t(loop.size())
                          << " loops): " << heard << " for " << wanted;
            break;
        }
    }
    return begin;
}

} // namespace

TEST(OutputMixSoundTest, AMixIsOneServerStreamInWhichEachSoundLoopsSampleForSample)
{
    if (!PulseServer::available())
        GTEST_SKIP() << PulseServer::unavailableReason().toStdString();
    PulseServer server;
    const bool started = server.start();
    if (!started && server.kind() == SoundServer::PipeWire)
        GTEST_SKIP() << "PipeWire could not start on this machine:\n" << server.log().toStdString();
    ASSERT_TRUE(started) << server.log().toStdString();
    audio::useServerSink();
    QTemporaryDir dir;
    OneSided left = makeLoop(dir, "left.wav", 18083, 0, 11); // 0.41 s
    OneSided right = makeLoop(dir, "right.wav", 29547, 1, 12); // 0.67 s

    auto recorder = server.record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    left.player = std::make_unique<AudioPlayer>();
    ASSERT_NE(left.player->initWithURL(left.url.get()), nullptr);
    left.player->play();
    QTest::qWait(1500);

    // The second joins the first one's output as the mix adds a sound.
    const std::int64_t joinedAt = recorder->frames();
    right.player = std::make_unique<AudioPlayer>();
    ASSERT_NE(right.player->initWithURL(right.url.get()), nullptr);
    ASSERT_TRUE(audio::joinOutput(right.player->queueObject(), left.player->queueObject()));
    right.player->play();
    QTest::qWait(3000);
    EXPECT_EQ(quorvaleStreams(server), 1) << "the mix is not one server stream";

    const std::int64_t stoppedAt = recorder->frames();
    for (OneSided* loop : { &left, &right }) {
        loop->player->stop();
        loop->player.reset();
    }
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(300);
    const QByteArray raw = recorder->stop();
    std::vector<std::int16_t> recorded(std::size_t(raw.size()) / 2);
    std::memcpy(recorded.data(), raw.constData(), recorded.size() * 2);

    const std::int64_t leftBegins = expectLoop(recorded, 0, left.samples, stoppedAt, "the first sound");
    const std::int64_t rightBegins
        = expectLoop(recorded, 1, right.samples, stoppedAt, "the sound that joined");
    ASSERT_GE(leftBegins, 0);
    ASSERT_GT(rightBegins, leftBegins);
    // Both loops went on through the whole recording before the stop.
    EXPECT_GT(stoppedAt - rightBegins, 3 * std::int64_t(right.samples.size()));
    // What the server held of the first sound alone (two seconds) was rendered
    // again with the second: it is heard well before that ran out.
    EXPECT_LT(rightBegins - joinedAt, kRate) << "the sound that joined waited for the server's buffer";
}
