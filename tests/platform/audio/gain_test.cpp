#include "platform/audio/impl/Gain.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using audio::OutputFormat;
using audio::SampleType;
namespace gain = audio::gain;

// A block of samples scaled by one gain per frame, and what must come out.
struct ScaleCase {
    const char* what;
    int channels;
    std::vector<double> gains; // one per frame
    std::vector<double> in; // interleaved
    std::vector<double> out;
};

template <class Sample> std::vector<double> scaled(SampleType type, const ScaleCase& c)
{
    std::vector<Sample> samples(c.in.begin(), c.in.end());
    const OutputFormat format { 44100, c.channels, type };
    gain::scale(format, reinterpret_cast<char*>(samples.data()), c.gains.size(),
        [&](std::size_t i) { return c.gains[i]; });
    return std::vector<double>(samples.begin(), samples.end());
}

TEST(Gain, ScalesEachFrameByItsGainRoundingAndClampingSixteenBits)
{
    const ScaleCase cases[] = {
        { "unity leaves the samples as they are", 2, { 1, 1 }, { 1000, -1000, 32767, -32768 },
            { 1000, -1000, 32767, -32768 } },
        { "a frame's channels take the same gain", 2, { 0.5, 0.25 }, { 1000, -1000, 1000, -1000 },
            { 500, -500, 250, -250 } },
        { "halves round away from zero", 1, { 0.5, 0.5, 0.5 }, { 3, -3, 1 }, { 2, -2, 1 } },
        { "silence", 1, { 0, 0 }, { 32767, -32768 }, { 0, 0 } },
        { "a gain above 1 is held within 16 bits", 1, { 2, 2, 2 }, { 20000, -20000, 100 },
            { 32767, -32768, 200 } },
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scaled<std::int16_t>(SampleType::Int16, c), c.out);
    }
}

TEST(Gain, FloatSamplesAreScaledWithoutBounds)
{
    const ScaleCase c { "", 2, { 2, 0.5 }, { 0.75, -0.75, 0.5, -1 }, { 1.5, -1.5, 0.25, -0.5 } };
    EXPECT_EQ(scaled<float>(SampleType::Float32, c), c.out);
}

TEST(Gain, TheRampIsFiveMillisecondsAndEndsInSilence)
{
    const struct {
        int rate;
        std::size_t frames;
    } lengths[] = { { 44100, 221 }, { 48000, 240 }, { 22050, 110 }, { 8000, 40 }, { 100, 1 }, { 1, 1 } };
    for (const auto& l : lengths)
        EXPECT_EQ(gain::rampFrames(l.rate), l.frames) << l.rate;

    const struct {
        std::size_t step;
        std::size_t frames;
        double gain;
    } ramp[] = {
        { 0, 221, 1.0 }, // the last frame heard whole
        { 1, 221, 220.0 / 221.0 },
        { 110, 220, 0.5 },
        { 220, 221, 1.0 / 221.0 },
        { 221, 221, 0.0 },
        { 300, 221, 0.0 }, // past its end: silence, never negative
        { 1, 1, 0.0 },
    };
    for (const auto& r : ramp)
        EXPECT_NEAR(gain::rampOut(r.step, r.frames), r.gain, 1e-15) << r.step << " of " << r.frames;
    for (std::size_t step = 1; step <= 221; ++step)
        EXPECT_LT(gain::rampOut(step, 221), gain::rampOut(step - 1, 221)) << step;
}

TEST(Gain, AGlideFollowsTheEqualPowerCurveToItsEnd)
{
    constexpr double quarter = 0.7071067811865476; // cos(pi / 4)
    const struct {
        float from;
        float to;
        std::size_t step;
        std::size_t frames;
        double gain;
    } points[] = {
        { 1, 0, 0, 4, std::cos(std::numbers::pi / 8) }, // the first frame is a step along already
        { 1, 0, 1, 4, quarter }, { 1, 0, 3, 4, 0 }, // the last frame is at the end
        { 1, 0, 10, 4, 0 }, // and it stays there
        { 0, 1, 1, 4, quarter }, { 0.8f, 0.2f, 99, 100, 0.2 },
        { 0.3f, 0.9f, 0, 0, 0.9 }, // no length: at the end at once
    };
    for (const auto& p : points)
        EXPECT_NEAR(gain::glide(p.from, p.to, p.step, p.frames), p.gain, 1e-6)
            << p.from << " to " << p.to << ", step " << p.step << " of " << p.frames;

    // Equal power: a glide down and the same glide up hold the sum of their
    // squares at 1 all the way, so that a crossfade neither dips nor swells.
    for (std::size_t step = 0; step < 1000; ++step) {
        const double down = gain::glide(1, 0, step, 1000);
        const double up = gain::glide(0, 1, step, 1000);
        ASSERT_NEAR(down * down + up * up, 1.0, 1e-6) << step;
        if (step > 0) {
            ASSERT_LT(down, gain::glide(1, 0, step - 1, 1000)) << step;
        }
    }
}

} // namespace
