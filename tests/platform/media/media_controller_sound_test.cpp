#include "platform/media/MPAVController.h"
#include "platform/media/MPArrayQueueFeeder.h"
#include "platform/media/MediaBackend.h"
#include "support/AudioFixtures.h"
#include "support/EventLoop.h"
#include "support/PulseServer.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <sndfile.h>

namespace {

constexpr double kHeard = 0.01; // about -40 dBFS; the null sink's silence is exact zeros

struct Heard {
    double seconds = 0; // from the first to the last sample above kHeard
    double frequency = 0; // from rising zero crossings within that span
    double peak = 0;
};

Heard listen(const std::vector<double>& samples)
{
    Heard heard;
    std::size_t first = samples.size(), last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > kHeard) {
            first = std::min(first, i);
            last = i;
        }
        heard.peak = std::max(heard.peak, std::abs(samples[i]));
    }
    if (first >= last)
        return heard;
    int rising = 0;
    for (std::size_t i = first + 1; i <= last; ++i)
        rising += samples[i - 1] < 0 && samples[i] >= 0;
    heard.seconds = double(last - first) / testaudio::PulseServer::Recorder::rate;
    heard.frequency = rising / heard.seconds;
    return heard;
}

} // namespace

// The shared media controller, heard through a private sound server: what reaches
// the server's null sink is recorded from its monitor.
class MediaControllerSound : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media::prepareBackend();
        if (!testaudio::PulseServer::available())
            return;
        server = std::make_unique<testaudio::PulseServer>();
        // Before the first player exists: that is when Qt Multimedia finds the server
        // (starting it points PULSE_SERVER at it).
        started = server->start();
    }
    static void TearDownTestSuite()
    {
        if (server)
            MPAVController::sharedInstance()->avController()->pause();
        server.reset();
    }
    void SetUp() override
    {
        if (!server)
            GTEST_SKIP() << testaudio::PulseServer::unavailableReason().toStdString();
        if (!started && server->kind() == testaudio::SoundServer::PipeWire)
            GTEST_SKIP() << "PipeWire could not start on this machine:\n" << server->log().toStdString();
        ASSERT_TRUE(started) << "the private " << server->name().toStdString() << " server did not start:\n"
                             << server->log().toStdString();
        recorder = server->record();
        // An idle null sink can hand a new recorder its first data seconds late.
        ASSERT_TRUE(eventually([&] { return recorder->frames() > 0; })) << "the recorder never got data";
    }

    // Records on for half a second of the server's own clock.
    bool recordOn(double seconds = 0.5)
    {
        const std::int64_t until
            = recorder->frames() + std::int64_t(seconds * testaudio::PulseServer::Recorder::rate);
        return eventually([&] { return recorder->frames() >= until; });
    }

    static inline std::unique_ptr<testaudio::PulseServer> server;
    static inline bool started = false;
    std::unique_ptr<testaudio::PulseServer::Recorder> recorder;
    QTemporaryDir dir;
};

// In each kind the list takes; the media player decodes FLAC, Ogg Vorbis and Opus
// through GStreamer's own plugins.
TEST_F(MediaControllerSound, AFileHandedToTheControllerIsHeardOnceAtItsLength)
{
    const struct {
        const char* name;
        int format;
    } kinds[] = {
        { "Tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
        { "Tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16 },
        { "Tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS },
        { "Tone.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS },
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.filePath(QString::fromUtf8(kind.name));
        const int rate = 48000;
        std::vector<double> tone(std::size_t(rate) * 2);
        for (std::size_t i = 0; i < tone.size() / 2; ++i)
            tone[2 * i] = tone[2 * i + 1] = 0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / rate);
        ASSERT_TRUE(testaudio::writeWav(path, kind.format, rate, 2, tone));
        AVController* avc = MPAVController::sharedInstance()->avController();

        const std::int64_t from = recorder->frames();
        auto feeder = MPArrayQueueFeeder::initWithPaths({ path });
        avc->setQueueFeeder(feeder);
        avc->play(nullptr);
        feeder.reset();
        ASSERT_TRUE(avc->isPlaying());
        ASSERT_TRUE(eventually([&] { return !avc->isPlaying(); })) << "the file never ended";
        ASSERT_TRUE(recordOn());

        const Heard heard = listen(recorder->firstChannel(from));
        // QMediaPlayer on GStreamer cuts the last few tens of milliseconds.
        EXPECT_GT(heard.seconds, 0.85);
        EXPECT_LT(heard.seconds, 1.1);
        EXPECT_NEAR(heard.frequency, 440.0, 10.0);
        EXPECT_GT(heard.peak, 0.3);
    }
}

TEST_F(MediaControllerSound, PauseStopsItBeingHeard)
{
    const QString path = dir.filePath("Long.wav");
    ASSERT_TRUE(testaudio::writeToneWav(path, 30.0));
    AVController* avc = MPAVController::sharedInstance()->avController();
    avc->setQueueFeeder(MPArrayQueueFeeder::initWithPaths({ path }));
    avc->play(nullptr);
    ASSERT_TRUE(eventually([&] { return listen(recorder->firstChannel()).seconds > 0.3; })) << "never heard";

    avc->pause();
    ASSERT_FALSE(avc->isPlaying());
    // What the server still held when the stream was paused may come out first.
    ASSERT_TRUE(recordOn(0.5));
    const std::int64_t paused = recorder->frames();
    ASSERT_TRUE(recordOn(1.0));
    const Heard after = listen(recorder->firstChannel(paused));
    EXPECT_EQ(after.peak, 0.0) << "heard for " << after.seconds << " s after the pause";
    EXPECT_LT(listen(recorder->firstChannel()).seconds, 10.0);
}
