#include "platform/audio/AudioOutput.h"
#include "platform/audio/impl/AudioFileReader.h"
#include "support/AudioCapture.h"
#include "support/Container.h"
#include "system/player/AudioPlayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <sndfile.h>

using namespace testaudio;

namespace {

// A file that only tells its packet bound, to size buffers for any bound.
class BoundOnlyFile final : public audio::AudioFileReader {
public:
    explicit BoundOnlyFile(UInt32 bound)
        : m_bound(bound)
    {
    }
    UInt32 fileType() const override { return 0; }
    AudioStreamBasicDescription dataFormat() const override { return {}; }
    UInt32 packetSizeUpperBound() const override { return m_bound; }
    OSStatus readPackets(SInt64, UInt32& count, UInt32& bytes, AudioStreamPacketDescription*, void*) override
    {
        count = 0;
        bytes = 0;
        return kAudioFileEndOfFileError;
    }

private:
    UInt32 m_bound;
};

struct SizeCase {
    Float64 rate;
    UInt32 framesPerPacket;
    UInt32 bound;
    UInt32 bytes;
    UInt32 packets;
};

TEST(AudioPlayerSizes, BuffersHoldHalfASecondWithinTheirBounds)
{
    const SizeCase cases[] = {
        { 44100, 1, 4, 65536, 16384 }, // 88,200 bytes, bounded
        { 22050, 1, 2, 22050, 11025 }, // unchanged
        { 8000, 1, 1, 16384, 16384 }, // 4,000 bytes, raised
        { 44100, 1152, 1044, 19982, 19 }, // 19.140625 packets x 1,044 bytes, truncated
        { 44100, 0, 100, 65536, 655 },
        { 44100, 0, 131072, 131072, 1 }, // one packet larger than the upper bound
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.rate << " Hz, " << c.framesPerPacket << " frames, P " << c.bound);
        AudioPlayer player;
        player.setAudioFileID(audio::adoptAudioFileReader(std::make_unique<BoundOnlyFile>(c.bound)));
        AudioStreamBasicDescription format {};
        format.mSampleRate = c.rate;
        format.mFramesPerPacket = c.framesPerPacket;
        player.setAudioFormat(format);
        player.calculateSizesFor(0.5);
        EXPECT_EQ(player.bufferByteSize(), c.bytes);
        EXPECT_EQ(player.numPacketsToRead(), c.packets);
    }
}

TEST(AudioPlayerSizes, UnknownBoundReadsNothingAndDividesByNothing)
{
    AudioPlayer player; // no file: the bound cannot be read
    AudioStreamBasicDescription format {};
    format.mSampleRate = 44100;
    format.mFramesPerPacket = 1;
    player.setAudioFormat(format);
    player.calculateSizesFor(0.5);
    EXPECT_EQ(player.bufferByteSize(), 16384u);
    EXPECT_EQ(player.numPacketsToRead(), 0u);
}

class AudioPlayerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The source's samples as libsndfile reads them, repeated `passes` times.
    static std::vector<float> repeated(const Sound& source, int passes)
    {
        std::vector<float> samples;
        for (int i = 0; i < passes; ++i)
            samples.insert(samples.end(), source.samples.begin(), source.samples.end());
        return samples;
    }

    static void expectStartsWith(const Sound& capture, const std::vector<float>& expected)
    {
        ASSERT_GE(capture.samples.size(), expected.size()) << "captured too little";
        const std::int64_t at = firstDifference(capture.samples.data(), expected.data(), expected.size());
        EXPECT_EQ(at, -1) << "first difference at frame " << at / std::max(capture.channels, 1);
    }
};

struct LoopCase {
    const char* name;
    int format;
    int rate;
    int channels;
    int captureSubtype; // what the capture holds: 16-bit samples, or floats
};

class WavLoopTest : public AudioPlayerTest, public ::testing::WithParamInterface<LoopCase> { };

// Three passes back to back, every sample as in the file, joints included.
TEST_P(WavLoopTest, LoopsSampleExact)
{
    const LoopCase& c = GetParam();
    const QString path = file("loop.wav");
    // Not a whole number of buffers, so that the joints fall inside a buffer.
    const std::size_t frames = std::size_t(c.rate) * 7 / 10 + 123;
    ASSERT_TRUE(writeWav(path, c.format, c.rate, c.channels, testSignal(frames, c.channels, c.rate)));
    const Sound source = readSound(path);
    ASSERT_EQ(source.frames(), frames);

    const Sound capture = playAndCapture(path, std::int64_t(frames) * 3);
    EXPECT_EQ(capture.rate, c.rate);
    EXPECT_EQ(capture.channels, c.channels);
    EXPECT_EQ(capture.format & SF_FORMAT_SUBMASK, c.captureSubtype);
    expectStartsWith(capture, repeated(source, 3));
}

INSTANTIATE_TEST_SUITE_P(Formats, WavLoopTest,
    ::testing::Values(LoopCase { "S16Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, SF_FORMAT_PCM_16 },
        LoopCase { "U8Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1, SF_FORMAT_PCM_16 },
        LoopCase { "S24Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2, SF_FORMAT_FLOAT },
        LoopCase { "FloatStereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, SF_FORMAT_FLOAT }),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return std::string(param.param.name); });

// A sound that loops smoothly by itself: each tone has a whole number of periods
// in the file, so the only step at a join is the one the codec makes there. The
// channels are alike: libsndfile's Opus encoder ends a stereo stream whose
// channels differ with an overshoot (here up to 1.08 in the last 256 frames, the
// decoded end 0.4 away from the decoded start), a seam of the file itself that
// would hide one the player made.
std::vector<double> loopableSignal(std::size_t frames, int channels)
{
    std::vector<double> signal(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = 2 * std::numbers::pi * double(i) / double(frames);
        for (int c = 0; c < channels; ++c)
            signal[i * std::size_t(channels) + std::size_t(c)]
                = 0.4 * std::sin(97 * x) + 0.2 * std::sin(331 * x + 1.0);
    }
    return signal;
}

// The largest step between neighbouring frames of one channel, over [from, to).
float largestStep(const std::vector<float>& samples, int channels, std::size_t from, std::size_t to)
{
    float largest = 0;
    for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame)
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = frame * std::size_t(channels) + std::size_t(c);
            largest = std::max(largest, std::abs(samples[at] - samples[at - std::size_t(channels)]));
        }
    return largest;
}

class CompressedLoopTest : public AudioPlayerTest, public ::testing::WithParamInterface<LoopCase> { };

// Three passes back to back through the capture sink, each exactly the file as
// libsndfile decodes it: FLAC bit-exact, Vorbis and Opus at the sound's own
// length (the encoder's delay and padding trimmed, so no gap), and no step at a
// join larger than the decoded sound's own largest step (no click).
TEST_P(CompressedLoopTest, LoopsWithNoGapOrClickAtTheJoin)
{
    const LoopCase& c = GetParam();
    const bool flac = (c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
    const QString path = file(flac                             ? "loop.flac"
            : (c.format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS ? "loop.opus"
                                                               : "loop.ogg");
    const std::size_t frames = std::size_t(c.rate) * 7 / 10 + 123;
    ASSERT_TRUE(writeWav(path, c.format, c.rate, c.channels, loopableSignal(frames, c.channels)));
    const Sound source = readSound(path);
    ASSERT_EQ(source.frames(), frames);

    const Sound capture = playAndCapture(path, std::int64_t(frames) * 3);
    EXPECT_EQ(capture.rate, c.rate);
    EXPECT_EQ(capture.channels, c.channels);
    EXPECT_EQ(capture.format & SF_FORMAT_SUBMASK, c.captureSubtype);
    expectStartsWith(capture, repeated(source, 3));

    // The decoded sound's own largest step, and its own seam: that it wraps
    // smoothly is what makes a step at a join in the capture the player's.
    const float own = largestStep(source.samples, c.channels, 1, frames);
    const std::vector<float> wrapped = repeated(source, 2);
    ASSERT_LE(largestStep(wrapped, c.channels, frames, frames + 1), own) << "the fixture itself has a seam";
    ASSERT_GE(capture.samples.size(), 3 * frames * std::size_t(c.channels));
    for (const std::size_t join : { frames, 2 * frames }) {
        SCOPED_TRACE(join);
        EXPECT_LE(largestStep(capture.samples, c.channels, join, join + 1), own);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CompressedLoopTest,
    ::testing::Values(
        LoopCase { "Flac16Stereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, SF_FORMAT_PCM_16 },
        LoopCase { "Flac24Mono", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 1, SF_FORMAT_FLOAT },
        LoopCase { "Flac8Mono", SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 22050, 1, SF_FORMAT_PCM_16 },
        LoopCase { "VorbisStereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, SF_FORMAT_FLOAT },
        LoopCase { "OpusStereo", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2, SF_FORMAT_FLOAT }),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return std::string(param.param.name); });

// Priming finds the whole file in each read: every buffer holds the whole sound.
TEST_F(AudioPlayerTest, FileShorterThanOneReadRepeatsBackToBack)
{
    const QString path = file("click.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(1000, 2, 44100)));
    const Sound source = readSound(path);
    const Sound capture = playAndCapture(path, 1000 * 8);
    expectStartsWith(capture, repeated(source, 8));
}

// In real time, the capture keeps up with a short loop, down to a sound of one
// frame: each buffer holds as many passes as it has room for, and what is
// recorded is the loop, pass after pass, every sample as in the file, for as long
// as it played.
TEST_F(AudioPlayerTest, AShortLoopIsCapturedWholeInRealTime)
{
    constexpr std::size_t lengths[] = { 1, 2, 3, 7, 64, 882 };
    for (const std::size_t frames : lengths) {
        SCOPED_TRACE(testing::Message() << frames << " frames");
        const QString path = file("short.wav");
        ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(frames, 2, 44100)));
        const Sound source = readSound(path);
        CaptureSession session;
        audio::useCaptureSink(session.path(), audio::Pacing::RealTime);
        const auto url = NSURL::fileURLWithPath(path);
        auto player = std::make_unique<AudioPlayer>();
        ASSERT_EQ(player->initWithURL(url.get()), player.get());
        player->play();
        ASSERT_TRUE(QTest::qWaitFor([] { return audio::capturedFrames() > 0; }, 2000));
        // The capture takes a clock period's worth at a time (a quarter of a second
        // once the queue's buffers hold that much): the window runs from one such
        // step to the first after 1.5 s, so that it counts what was taken, not where
        // in a period it happened to be read.
        const auto nextStep = [] {
            const std::int64_t now = audio::capturedFrames();
            return QTest::qWaitFor([now] { return audio::capturedFrames() != now; }, 2000);
        };
        ASSERT_TRUE(nextStep());
        QElapsedTimer clock;
        clock.start();
        const std::int64_t first = audio::capturedFrames();
        QTest::qWait(1500);
        ASSERT_TRUE(nextStep());
        const std::int64_t taken = audio::capturedFrames() - first;
        const double seconds = double(clock.elapsed()) / 1000.0;
        player->stop();
        player.reset();
        // Within a tenth of the time played, and never ahead by more than the
        // clock's lead (a quarter of a second).
        EXPECT_GT(double(taken), 0.9 * seconds * 44100)
            << "captured " << taken << " frames in " << seconds << " s";
        EXPECT_LT(double(taken), (seconds + 0.3) * 44100)
            << "captured " << taken << " frames in " << seconds << " s";
        // Every whole pass recorded before the stop's ramp-out (5 ms), sample for
        // sample. The player is let go at once after its stop, as the playback
        // control does: wherever that finds the stop's play-out, the sound ends
        // with one fade, not a fade begun, broken off at full level and begun again.
        const Sound capture = session.finish();
        const std::size_t rampFrames = 221;
        ASSERT_GT(capture.frames(), rampFrames);
        expectStartsWith(capture, repeated(source, int((capture.frames() - rampFrames) / frames)));
    }
}

TEST_F(AudioPlayerTest, DonePlayingFileBeforePlayStartsAnEmptyQueue)
{
    const QString path = file("sound.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(50000, 2, 44100)));
    CaptureSession session;
    const auto url = NSURL::fileURLWithPath(path);
    auto player = std::make_unique<AudioPlayer>();
    ASSERT_EQ(player->initWithURL(url.get()), player.get());
    player->setDonePlayingFile(true);
    player->play();
    EXPECT_TRUE(player->isRunning());
    QTest::qWait(100);
    EXPECT_EQ(player->startingPacketNumber(), 0);
    EXPECT_EQ(audio::outputStatistics().framesHandedToSink, 0);
    player->stop();
    player.reset();
    EXPECT_EQ(session.finish().frames(), 0u);
}

// After stop the file is closed: refills read nothing (the player falls silent)
// and a second stop closes nothing twice. Releasing it then leaves no callback.
TEST_F(AudioPlayerTest, StopClosesTheFileOnceAndRefillsNoMore)
{
    const QString path = file("sound.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(50000, 2, 44100)));
    CaptureSession session;
    const auto url = NSURL::fileURLWithPath(path);
    auto player = std::make_unique<AudioPlayer>();
    player->initWithURL(url.get());
    player->play();
    ASSERT_TRUE(CaptureSession::waitForFrames(200000));
    const AudioFileID file = player->audioFileID();
    player->stop();
    EXPECT_EQ(player->audioFileID(), nullptr);
    UInt32 size = 0;
    EXPECT_EQ(
        AudioFileGetPropertyInfo(file, kAudioFilePropertyDataFormat, &size, nullptr), kAudioFileNotOpenError);
    const SInt64 position = player->startingPacketNumber();
    // The stop plays out what was enqueued, then the queue no longer runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player->isRunning(); }, 5000));
    EXPECT_TRUE(player->donePlayingFile());
    EXPECT_EQ(player->startingPacketNumber(), position);
    player->stop();
    player.reset();
    QTest::qWait(50);
}

TEST_F(AudioPlayerTest, LevelsReportTheFirstChannelOfWhatPlays)
{
    // Left at half scale, right silent.
    const std::size_t frames = 44100;
    std::vector<double> signal(frames * 2, 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        signal[2 * i] = (i / 50) % 2 ? 0.5 : -0.5;
    const QString path = file("square.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, signal));
    CaptureSession session;
    const auto url = NSURL::fileURLWithPath(path);
    auto player = std::make_unique<AudioPlayer>();
    player->initWithURL(url.get());
    player->play();
    ASSERT_TRUE(CaptureSession::waitForFrames(20000));
    Float32 average = -1;
    Float32 peak = -1;
    player->getAudioLevels_peakLevels(&average, &peak);
    EXPECT_NEAR(average, 0.5, 0.01);
    EXPECT_NEAR(peak, 0.5, 0.01);
    EXPECT_NEAR(player->audioLevels()[1].mPeakPower, 0.0, 1e-6);
    player->stop();
}

struct Mp3Case {
    const char* name;
    int rate;
    int channels;
    int kbps;
    // Headers that name no bitrate: a frame ends where the next header begins.
    bool freeFormat;
};

class GaplessMp3Test : public AudioPlayerTest, public ::testing::WithParamInterface<Mp3Case> { };

// Pass after pass, exactly the trimmed single pass that libmpg123 (as mpg123, ffmpeg
// and mpv do) decodes from the file alone.
TEST_P(GaplessMp3Test, LameTaggedMp3LoopsAsItsTrimmedSinglePass)
{
    const Mp3Case& c = GetParam();
    const std::size_t frames = std::size_t(c.rate) * 6 / 10 + 77;
    Mp3Options options { c.rate, c.channels, c.kbps, true, false };
    options.freeFormat = c.freeFormat;
    const Mp3Encoding mp3 = encodeMp3(testSignal(frames, c.channels, c.rate), options);
    if (c.freeFormat) {
        ASSERT_GT(mp3.frames, 0);
        ASSERT_EQ(std::uint8_t(mp3.bytes[2]) >> 4, 0) << "not free format";
    }
    const QString path = file("tagged.mp3");
    ASSERT_TRUE(writeFile(path, mp3.bytes));
    Sound single;
    single.channels = c.channels;
    single.samples = toFloat(decodeMp3(path, true));
    ASSERT_EQ(single.frames(), frames); // the trim gives back the encoded length

    const Sound capture = playAndCapture(path, std::int64_t(frames) * 3);
    EXPECT_EQ(capture.rate, c.rate);
    EXPECT_EQ(capture.channels, c.channels);
    expectStartsWith(capture, repeated(single, 3));
}

INSTANTIATE_TEST_SUITE_P(Streams, GaplessMp3Test,
    ::testing::Values(Mp3Case { "Mpeg1Stereo", 44100, 2, 128, false },
        Mp3Case { "Mpeg2Mono", 22050, 1, 64, false },
        Mp3Case { "FreeFormatMpeg1Stereo128", 44100, 2, 128, true },
        Mp3Case { "FreeFormatMpeg1Stereo200", 48000, 2, 200, true },
        Mp3Case { "FreeFormatMpeg1Stereo480", 44100, 2, 480, true },
        Mp3Case { "FreeFormatMpeg2Mono64", 22050, 1, 64, true }),
    [](const ::testing::TestParamInfo<Mp3Case>& param) { return std::string(param.param.name); });

// Without a tag nothing is known to trim: each pass is every decoded sample, and
// the joint carries the encoder's delay and padding plus the decoder's delay.
TEST_F(AudioPlayerTest, UntaggedMp3LoopsWithTheEncodersSeam)
{
    const std::size_t frames = 44100 * 6 / 10 + 77;
    const std::vector<double> signal = testSignal(frames, 2, 44100);
    const Mp3Encoding mp3 = encodeMp3(signal, { 44100, 2, 128, false, false });
    const QString path = file("untagged.mp3");
    ASSERT_TRUE(writeFile(path, mp3.bytes));
    const std::vector<float> decoded = toFloat(decodeMp3(path, false));
    const std::size_t pass = decoded.size() / 2;
    EXPECT_EQ(pass, std::size_t(mp3.frames) * 1152);

    const Sound capture = playAndCapture(path, std::int64_t(pass) * 3);
    ASSERT_GE(capture.frames(), pass * 3);
    // The first pass is what the decoder gives for the file alone; later passes
    // differ only where the decoder still rings from the pass before (its first
    // 1,152 samples), never after.
    EXPECT_EQ(firstDifference(capture.samples.data(), decoded.data(), decoded.size()), -1);
    for (int k = 1; k < 3; ++k) {
        const float* later = capture.samples.data() + std::size_t(k) * pass * 2;
        EXPECT_EQ(
            firstDifference(later + 1152 * 2, decoded.data() + 1152 * 2, decoded.size() - 1152 * 2), -1);
    }

    // Where the sound lies in a pass: the offset at which it best matches the
    // source (MP3 is lossy, so by correlation).
    auto correlation = [&](std::size_t offset) {
        double dot = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < frames && offset + i < pass; ++i) {
            const double x = signal[2 * i];
            const double y = decoded[2 * (offset + i)];
            dot += x * y;
            a += x * x;
            b += y * y;
        }
        return dot / std::sqrt(a * b + 1e-12);
    };
    std::size_t lead = 0;
    double best = -1;
    for (std::size_t offset = 0; offset < 3000; ++offset) {
        const double r = correlation(offset);
        if (r > best) {
            best = r;
            lead = offset;
        }
    }
    EXPECT_GT(best, 0.99);
    // The sound starts after the encoder's delay and the decoder's (529).
    EXPECT_EQ(lead, std::size_t(mp3.encoderDelay) + 529);
    const std::size_t seam = pass - frames;
    EXPECT_EQ(seam, std::size_t(mp3.encoderDelay + mp3.encoderPadding));
    std::cout << "untagged MP3: " << frames << " frames of sound in passes of " << pass
              << " frames; sound starts " << lead << " frames into each pass; seam between passes " << seam
              << " frames (encoder delay " << mp3.encoderDelay << " + padding " << mp3.encoderPadding
              << ")\n";
}

// Broken files: no crash, no hang; silent, or the valid part repeated.
TEST_F(AudioPlayerTest, BrokenFilesPlaySilentlyOrTheirValidPart)
{
    const QString whole = file("whole.wav");
    ASSERT_TRUE(writeWav(whole, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(30000, 2, 44100)));
    const QByteArray wav = fileContents(whole);
    const QByteArray mp3 = encodeMp3(testSignal(30000, 2, 44100), {}).bytes;
    const auto encoded = [&](const char* name, int format) {
        const QString path = file(name);
        writeWav(path, format, 48000, 2, testSignal(30000, 2, 48000));
        return fileContents(path);
    };
    const QByteArray flac = encoded("whole.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    const QByteArray vorbis = encoded("whole.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const QByteArray opus = encoded("whole.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS);
    std::mt19937 random(5);
    QByteArray noise(40000, '\0');
    for (auto& byte : noise)
        byte = char(random() & 0xFF);

    struct Input {
        const char* name;
        QByteArray bytes;
    };
    const Input inputs[] = {
        { "empty.wav", {} },
        { "header.wav", wav.left(44) },
        { "cut-header.wav", wav.left(30) },
        { "half.wav", wav.left(44 + 4 * 10001 + 3) },
        { "noise.wav", noise },
        { "noise.mp3", noise },
        { "mp3-named.wav", mp3 },
        { "cut-tag.mp3", mp3.left(300) },
        { "cut.mp3", mp3.left(mp3.size() / 2 + 7) },
        { "noise.flac", QByteArray("fLaC") + noise },
        { "cut.flac", flac.left(flac.size() / 2 + 7) },
        { "noise.ogg", QByteArray("OggS") + noise },
        { "cut.ogg", vorbis.left(vorbis.size() / 2 + 7) },
        { "noise.opus", opus.left(80) + noise },
        { "cut.opus", opus.left(opus.size() / 2 + 7) },
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        const QString path = file(input.name);
        ASSERT_TRUE(writeFile(path, input.bytes));
        const Sound capture = playAndCapture(path, 100000);
        if (QByteArray(input.name) == "half.wav") {
            // 10,001 whole frames survive the cut.
            Sound valid = readSound(whole);
            valid.samples.resize(2 * 10001);
            expectStartsWith(capture, repeated(valid, 3));
        }
    }
}

} // namespace
