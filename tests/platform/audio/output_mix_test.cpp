// A mix recorded by the capture sink: looping players whose queues join one
// output are summed into one stream, each sound looping sample for sample from its
// own start at its own level. A level change glides in the sum, a removed sound
// ramps out while the others play on, and loud sounds together are limited, never
// wrapped or clipped. A sink that rewrote what it held too late for its first
// frames hears a sound that joins from its first frame all the same, later.
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/impl/Gain.h"
#include "platform/audio/impl/OutputMix.h"
#include "platform/foundation/URL.h"
#include "support/AudioCapture.h"
#include "system/player/AudioPlayer.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <sndfile.h>

using namespace testaudio;
namespace gain = audio::gain;

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// One sound of the mix: its samples, its level and where it begins in the capture.
struct Part {
    std::vector<std::int16_t> samples;
    std::shared_ptr<NSURL> url;
    std::unique_ptr<AudioPlayer> player;
    std::int64_t begin = -1;
    std::size_t frames() const { return samples.size() / kChannels; }
    // This sound's frame `frame` of the capture, on channel c, at full level.
    double at(std::int64_t frame, int c) const
    {
        if (begin < 0 || frame < begin)
            return 0;
        return samples[std::size_t((frame - begin) % std::int64_t(frames())) * kChannels + std::size_t(c)];
    }
};

std::vector<double> scaled(std::vector<double> signal, double factor)
{
    for (double& value : signal)
        value *= factor;
    return signal;
}

class OutputMixTest : public ::testing::Test {
protected:
    // A 16-bit stereo loop of the signal, its first frame a marker that shows
    // where it begins.
    Part& addSound(std::vector<double> signal, double marker = 0.3)
    {
        signal[0] = signal[1] = marker;
        const QString path = m_dir.filePath(QStringLiteral("sound-%1.wav").arg(m_parts.size()));
        EXPECT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, kChannels, signal));
        auto part = std::make_unique<Part>();
        part->samples = toInt16(readSound(path).samples);
        part->url = NSURL::fileURLWithPath(path);
        m_parts.push_back(std::move(part));
        return *m_parts.back();
    }

    // Plays the sound at the level, joining the first sound's output, as the mix
    // starts a sound: the level set before it starts.
    void play(Part& part, float level)
    {
        part.player = std::make_unique<AudioPlayer>();
        ASSERT_NE(part.player->initWithURL(part.url.get()), nullptr);
        if (&part != m_parts.front().get()) {
            ASSERT_TRUE(
                audio::joinOutput(part.player->queueObject(), m_parts.front()->player->queueObject()));
        }
        setLevel(part, level, 0);
        part.player->play();
    }

    // Loops of the lengths, made from the signal with the seeds and scaled, played
    // in turn at the levels, each joining the mix after `between` frames.
    void playInTurn(const std::vector<double>& levels, const std::vector<std::size_t>& lengths,
        std::uint32_t seed, double scale, std::int64_t between)
    {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (i > 0)
                runFor(between);
            Part& part
                = addSound(scaled(testSignal(lengths[i], kChannels, kRate, seed + std::uint32_t(i)), scale));
            play(part, float(levels[i]));
        }
    }

    static void setLevel(Part& part, float level, float seconds)
    {
        AudioQueueSetParameter(part.player->queueObject(), kAudioQueueParam_VolumeRampTime, seconds);
        AudioQueueSetParameter(part.player->queueObject(), kAudioQueueParam_Volume, level);
    }

    static void remove(Part& part)
    {
        part.player->stop();
        part.player.reset();
    }

    // Lets the capture run on by this many frames; what was captured so far.
    std::int64_t runFor(std::int64_t frames)
    {
        const std::int64_t from = audio::capturedFrames();
        EXPECT_TRUE(CaptureSession::waitForFrames(audio::outputStatistics().framesHandedToSink + frames));
        return std::max(from, audio::capturedFrames());
    }

    void finish()
    {
        for (const std::unique_ptr<Part>& part : m_parts) {
            if (part->player)
                remove(*part);
        }
        const Sound sound = m_session.finish();
        ASSERT_EQ(sound.channels, kChannels);
        m_captured = toInt16(sound.samples);
    }

    std::int64_t capturedFrames() const { return std::int64_t(m_captured.size() / kChannels); }
    double captured(std::int64_t frame, int c) const
    {
        return m_captured[std::size_t(frame) * kChannels + std::size_t(c)];
    }

    // The largest difference on any channel, over [from, to), between the capture
    // and the model of it.
    double worst(
        std::int64_t from, std::int64_t to, const std::function<double(std::int64_t, int)>& model) const
    {
        double largest = 0;
        for (std::int64_t frame = from; frame < to; ++frame) {
            for (int c = 0; c < kChannels; ++c)
                largest = std::max(largest, std::abs(captured(frame, c) - model(frame, c)));
        }
        return largest;
    }

    // The first frame from `from` on where the capture leaves the model by more
    // than `tolerance`, or -1.
    std::int64_t firstLeaving(
        std::int64_t from, double tolerance, const std::function<double(std::int64_t, int)>& model) const
    {
        for (std::int64_t frame = from; frame < capturedFrames(); ++frame) {
            for (int c = 0; c < kChannels; ++c) {
                if (std::abs(captured(frame, c) - model(frame, c)) > tolerance)
                    return frame;
            }
        }
        return -1;
    }

    // The sum of the parts at the levels, each from where it begins.
    std::function<double(std::int64_t, int)> sum(const std::vector<double>& levels) const
    {
        return [this, levels](std::int64_t frame, int c) {
            double total = 0;
            for (std::size_t i = 0; i < levels.size(); ++i)
                total += levels[i] * m_parts[i]->at(frame, c);
            return total;
        };
    }

    // Finds where each part begins, in order: where the capture first leaves the
    // sum of the parts before it.
    void findBeginnings(const std::vector<double>& levels)
    {
        m_parts[0]->begin = 0;
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const std::vector<double> before(levels.begin(), levels.begin() + std::ptrdiff_t(i));
            m_parts[i]->begin = firstLeaving(m_parts[i - 1]->begin, double(i) + 1, sum(before));
            ASSERT_GT(m_parts[i]->begin, 0) << "sound " << i << " is not heard";
        }
    }

    QTemporaryDir m_dir;
    CaptureSession m_session;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::vector<std::int16_t> m_captured;
};

TEST_F(OutputMixTest, TheCaptureIsTheSumOfEachLoopTimesItsLevel)
{
    // Loops of three lengths, none a multiple of another, joining one by one.
    const std::vector<double> levels { 0.8, 0.5, 0.3 };
    playInTurn(levels, { 13671, 20727, 32193 }, 1, 0.35, 35000);
    const Part& third = *m_parts[2];
    const std::int64_t before = runFor(150000);
    finish();
    ASSERT_GE(capturedFrames(), before);

    findBeginnings(levels);
    ASSERT_GT(before, third.begin + 3 * std::int64_t(third.frames()));
    // Within a step per sound: the sum is rounded once.
    EXPECT_LE(worst(0, before, sum(levels)), 3.0);
}

TEST_F(OutputMixTest, ALevelChangeGlidesToTheNewLevelInTheSum)
{
    Part& first = addSound(scaled(testSignal(11025, kChannels, kRate, 4), 0.5));
    Part& second = addSound(scaled(testSignal(17000, kChannels, kRate, 5), 0.5));
    play(first, 0.6f);
    runFor(20000);
    play(second, 0.6f);
    const std::int64_t changed = runFor(40000);
    setLevel(second, 0.2f, 0.02f);
    const std::int64_t before = runFor(60000);
    finish();
    findBeginnings({ 0.6, 0.6 });
    EXPECT_LE(worst(0, changed, sum({ 0.6, 0.6 })), 2.0) << "changed before it was asked";

    // Where the new level holds for good, and the 20 ms curve that leads there.
    const auto after = sum({ 0.6, 0.2 });
    std::int64_t settled = before;
    while (settled > changed && worst(settled - 1, settled, after) <= 2.0)
        --settled;
    ASSERT_LT(settled, before - 20000) << "the new level is not heard";
    // The queue's ramp time is a float, as the queue takes it.
    const std::size_t glide = std::size_t(double(0.02f) * kRate);
    double best = 1e9;
    for (std::int64_t start = settled - std::int64_t(glide) - 8; start <= settled - std::int64_t(glide) + 8;
         ++start) {
        const auto gliding = [&](std::int64_t frame, int c) {
            const double level
                = frame < start ? 0.6 : gain::glide(0.6f, 0.2f, std::size_t(frame - start), glide);
            return 0.6 * first.at(frame, c) + level * second.at(frame, c);
        };
        best = std::min(best, worst(changed, before, gliding));
    }
    EXPECT_LE(best, 2.0) << "the level does not glide on the queue's curve";
}

TEST_F(OutputMixTest, ARemovedSoundRampsOutAndTheOthersLoopOn)
{
    const std::vector<double> levels { 1.0, 0.7, 0.4 };
    playInTurn(levels, { 9000, 14000, 23000 }, 6, 0.3, 10000);
    const Part& first = *m_parts[0];
    Part& second = *m_parts[1];
    const Part& third = *m_parts[2];
    const std::int64_t removed = runFor(40000);
    remove(second);
    const std::int64_t before = runFor(60000);
    finish();
    findBeginnings(levels);
    EXPECT_LE(worst(0, removed, sum(levels)), 3.0);

    // The second sound's part falls along the 5 ms ramp, and then the other two
    // play on alone, each still its own loop.
    const auto without = [&](std::int64_t frame, int c) {
        return levels[0] * first.at(frame, c) + levels[2] * third.at(frame, c);
    };
    std::int64_t gone = before;
    while (gone > removed && worst(gone - 1, gone, without) <= 2.0)
        --gone;
    ASSERT_LT(gone, before - 40000) << "the removed sound is still heard";
    const std::size_t ramp = gain::rampFrames(kRate);
    double best = 1e9;
    for (std::int64_t start = gone - std::int64_t(ramp) - 4; start <= gone + 4; ++start) {
        const auto rampingOut = [&](std::int64_t frame, int c) {
            const double level
                = frame < start ? levels[1] : levels[1] * gain::rampOut(std::size_t(frame - start + 1), ramp);
            return without(frame, c) + level * second.at(frame, c);
        };
        best = std::min(best, worst(removed, before, rampingOut));
    }
    EXPECT_LE(best, 3.0) << "the removed sound does not ramp out";
}

TEST_F(OutputMixTest, LoudSoundsTogetherAreLimitedNeverWrappedOrClipped)
{
    // A steady tone, and bursts of another: together they go past full scale in
    // every burst, each alone stays below it. Each burst follows 50 ms of a quiet
    // tone, in which the two are heard unchanged.
    const auto tone = [](std::size_t frames, double period, std::size_t quiet, std::size_t on) {
        std::vector<double> signal(frames * kChannels, 0.0);
        for (std::size_t i = 0; i < quiet + on; ++i) {
            const double value = i < quiet
                ? 0.08 * std::sin(2 * std::numbers::pi * double(i) / 37)
                : 0.7 * std::cos(2 * std::numbers::pi * double(i - quiet) / period);
            signal[i * kChannels] = signal[i * kChannels + 1] = value;
        }
        return signal;
    };
    Part& steady = addSound(tone(4410, 100, 0, 4410));
    Part& bursts = addSound(tone(17600, 80, 2205, 6600), 0.1);
    play(steady, 1.0f);
    runFor(10000);
    play(bursts, 1.0f);
    const std::int64_t before = runFor(120000);
    finish();
    steady.begin = 0;
    bursts.begin = firstLeaving(0, 2.0, sum({ 1.0 }));
    ASSERT_GT(bursts.begin, 0);
    const auto total = sum({ 1.0, 1.0 });

    // Where the sum goes past full scale, and how far the limiter may reach from it.
    std::vector<std::int64_t> overs;
    for (std::int64_t frame = bursts.begin; frame < before; ++frame) {
        if (std::abs(total(frame, 0)) > 32767)
            overs.push_back(frame);
    }
    ASSERT_FALSE(overs.empty());
    const auto nearAnOver = [&](std::int64_t frame) {
        const auto next = std::lower_bound(overs.begin(), overs.end(), frame);
        const bool ahead = next != overs.end() && *next - frame <= std::int64_t(gain::rampFrames(kRate));
        const bool behind = next != overs.begin() && frame - *(next - 1) <= kRate / 10 + 1;
        return ahead || behind;
    };

    double previousGain = 1;
    std::int64_t previousFrame = bursts.begin;
    double loudest = 0;
    for (std::int64_t frame = bursts.begin; frame < before; ++frame) {
        const double wanted = total(frame, 0);
        const double heard = captured(frame, 0);
        loudest = std::max(loudest, std::abs(heard));
        ASSERT_EQ(heard, captured(frame, 1)) << "the channels are limited apart at " << frame;
        if (!nearAnOver(frame)) {
            ASSERT_LE(std::abs(heard - wanted), 2.0) << "changed away from any peak, at " << frame;
            previousGain = 1;
            previousFrame = frame;
            continue;
        }
        // Never wrapped: the same sign, no larger than the sum. Never clipped: the
        // gain heard moves smoothly, at most a 5 ms ramp's step a frame.
        ASSERT_GE(heard * wanted, 0.0) << "wrapped at " << frame;
        ASSERT_LE(std::abs(heard), std::abs(wanted) + 1.0) << frame;
        if (std::abs(wanted) > 4000) {
            const double limited = heard / wanted;
            const double frames = double(frame - previousFrame);
            ASSERT_LE(std::abs(limited - previousGain), frames / double(gain::rampFrames(kRate)) + 0.002)
                << "the gain jumps at " << frame;
            previousGain = limited;
            previousFrame = frame;
        }
    }
    EXPECT_GE(loudest, 32000.0) << "the limited peaks are not brought up to full scale";
}

// A queue's stream of 16-bit stereo frames, the same value on both channels.
std::shared_ptr<audio::OutputStream> streamOf(
    std::size_t frames, const std::function<std::int16_t(std::size_t)>& value)
{
    const audio::OutputFormat format { kRate, kChannels, audio::SampleType::Int16 };
    auto stream = std::make_shared<audio::OutputStream>(format);
    std::vector<char> bytes(frames * kChannels * sizeof(std::int16_t));
    auto* samples = reinterpret_cast<std::int16_t*>(bytes.data());
    for (std::size_t i = 0; i < frames * kChannels; ++i)
        samples[i] = value(i / kChannels);
    stream->append(nullptr, std::move(bytes));
    stream->start();
    return stream;
}

// The first channel of the next `frames` frames the mix gives.
std::vector<std::int16_t> pullFrames(audio::OutputMix& mix, std::size_t frames)
{
    std::vector<std::int16_t> out(frames * kChannels);
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t got
            = mix.pull(reinterpret_cast<char*>(out.data() + done * kChannels), frames - done);
        if (got == 0)
            break;
        done += got;
    }
    std::vector<std::int16_t> first;
    for (std::size_t i = 0; i < done; ++i)
        first.push_back(out[i * kChannels]);
    return first;
}

// The sink rewinds to what the graph takes next (frame 1000) for a sound that
// joins, and renders a first block of 200 frames; the graph takes frames from
// 1000 on before that block is in, as they were, up to within the block or past
// it. The change is postponed to where the graph got to, and the sound is heard
// from there from its first frame on, not from as far into it as the graph took.
TEST(OutputMixRewriteTest, ASoundThatJoinsAfterTheGraphTookOldFramesIsHeardFromItsFirstFrame)
{
    for (const std::int64_t graphAt : { 1150, 1300 }) {
        SCOPED_TRACE(graphAt);
        audio::OutputMix mix(streamOf(20000, [](std::size_t) { return std::int16_t(100); }));
        ASSERT_EQ(pullFrames(mix, 2000).size(), 2000u);
        ASSERT_TRUE(mix.add(streamOf(5000, [](std::size_t i) { return std::int16_t(i + 1); })));
        ASSERT_EQ(mix.rewind(1000), 1000u);
        const std::vector<std::int16_t> block = pullFrames(mix, 200);
        ASSERT_EQ(block.size(), 200u);
        EXPECT_EQ(block[0], 101) << "the sound does not join where the rewind went";

        mix.postpone(std::size_t(graphAt - 1000));
        const std::int64_t pulled = 1200;
        if (graphAt <= pulled) {
            ASSERT_EQ(mix.rewind(std::size_t(pulled - graphAt)), std::size_t(pulled - graphAt));
        } else {
            // Brought up to the graph: what lies before it is the mix as it was.
            for (const std::int16_t value : pullFrames(mix, std::size_t(graphAt - pulled)))
                ASSERT_EQ(value, 100);
        }
        const std::vector<std::int16_t> heard = pullFrames(mix, 1000);
        ASSERT_EQ(heard.size(), 1000u);
        for (std::size_t i = 0; i < heard.size(); ++i)
            ASSERT_EQ(heard[i], 100 + std::int16_t(i + 1)) << "frame " << (graphAt + std::int64_t(i));
    }
}

// The sink pulled once more between a level change and its rewrite (a queue's
// refill), so the change was made at the end of what it holds; the rewrite goes
// back to what plays next, and the change is heard from there, not two seconds on.
TEST(OutputMixRewriteTest, AChangeMadeAtAPullJustBeforeTheRewriteIsHeardWhereTheRewriteGoesBack)
{
    auto joining = streamOf(20000, [](std::size_t) { return std::int16_t(200); });
    audio::OutputMix mix(streamOf(20000, [](std::size_t) { return std::int16_t(100); }));
    ASSERT_EQ(pullFrames(mix, 2000).size(), 2000u);
    ASSERT_TRUE(mix.add(joining));
    ASSERT_EQ(mix.rewind(1000), 1000u);
    ASSERT_EQ(pullFrames(mix, 2000).size(), 2000u); // held up to 3000

    mix.setLevel(joining.get(), 0.0f, 0);
    ASSERT_EQ(pullFrames(mix, 100).size(), 100u); // the refill: up to 3100
    ASSERT_EQ(mix.rewind(1600), 1600u); // what plays next is 1500
    const std::vector<std::int16_t> heard = pullFrames(mix, 1600);
    ASSERT_EQ(heard.size(), 1600u);
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], 100) << "frame " << (1500 + i);
}

// A queue stops its stream, and then cuts the sound from the mix: the sink may pull
// between the two. The stream's own ramp-out begins where the mix has taken the
// sound to, ahead of what is heard, so the sound's part still ramps out from where
// the sum is heard, and only once.
TEST(OutputMixRewriteTest, ASoundWhoseStreamStopsBeforeItIsCutRampsOutFromWhereTheSumIsHeard)
{
    auto stopping = streamOf(20000, [](std::size_t) { return std::int16_t(2000); });
    audio::OutputMix mix(streamOf(40000, [](std::size_t) { return std::int16_t(1000); }));
    ASSERT_TRUE(mix.add(stopping));
    ASSERT_EQ(pullFrames(mix, 1000).size(), 1000u);
    stopping->stop(true);
    const std::vector<std::int16_t> heard = pullFrames(mix, 1000);
    mix.cut(stopping.get());
    const std::vector<std::int16_t> after = pullFrames(mix, 1000);
    ASSERT_EQ(heard.size(), 1000u);
    ASSERT_EQ(after.size(), 1000u);
    const std::size_t ramp = gain::rampFrames(kRate);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const double expected = 1000 + 2000 * gain::rampOut(i + 1, ramp);
        ASSERT_NEAR(heard[i], expected, 1.0) << "frame " << (1000 + i);
    }
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(after[i], 1000) << "frame " << (2000 + i);
}

} // namespace
