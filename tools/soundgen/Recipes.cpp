/*
 * Synthesises looped sounds into a LoopBuffer and lists them in a table that pairs each file name
 * and format with its make function. Where a sound has both a noise bed and single events, the bed
 * goes in first, because it is assigned to the channel and would erase what is there, while events
 * are added and wrap around the end. PeriodicCurve values steer loudness, pitch or the chance of
 * an event. The draws of a make function all come from the one Random it is given, so adding or
 * removing a draw changes what follows in that sound.
 */
#include "Recipes.h"

#include "Biquad.h"
#include "LoopBuffer.h"
#include "PeriodicCurve.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Gaussian samples with a standard deviation of about 1; the callers' small factors set the level
// relative to that. The samples do not depend on each other, so raw noise has no audible join, and
// only filtering it makes the two passes around the loop necessary.
std::vector<float> noise(Random& random, std::int64_t frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (float& s : samples)
        s = static_cast<float>(random.gaussian());
    return samples;
}

// Runs a stateful filter step twice around the loop, keeping the second pass,
// so that its state at the end of the loop is the state its start was made with.
template <class Step> void runAroundLoop(std::vector<float>& samples, Step step)
{
    // The results of this pass are dropped and the samples left alone, so the second pass filters
    // the same input and differs only in the state it starts with.
    for (float s : samples)
        step(s);
    for (float& s : samples)
        s = static_cast<float>(step(s));
}

// A tone that starts at `start` seconds and lasts `duration` seconds; its
// frequency and level are functions of the time since its start. The phase is
// accumulated, so frequency glides and trills stay continuous.
template <class Frequency, class Level>
void addTone(LoopBuffer& loop, double start, double duration, double pan, Frequency frequency, Level level,
    double phase = 0.0)
{
    const double rate = loop.rate();
    // Only the starting frame is worked out from seconds. add wraps each later frame, so start may
    // lie before 0 or past the end, and a tone may run across the join.
    const std::int64_t first = loop.frameAt(start);
    const auto count = static_cast<std::int64_t>(duration * rate);
    const double left = loop.gainFor(0, pan);
    const double right = loop.gainFor(1, pan);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The sample is taken before the phase moves on, so the first one is level(0) times the
        // sine of the given phase. With the default phase of 0 a tone starts from silence even
        // when its level begins at full height.
        const double value = level(t) * std::sin(phase);
        phase += twoPi * frequency(t) / rate;
        loop.add(0, first + i, value * left);
        if (loop.channels() > 1)
            loop.add(1, first + i, value * right);
    }
}

// A burst of noise with an exponential decay: a crack, a pop, the impact of a drop.
void addBurst(LoopBuffer& loop, Random& random, double start, double tau, double amplitude, double pan)
{
    const double rate = loop.rate();
    const std::int64_t first = loop.frameAt(start);
    // After seven time constants the decay has reached exp(-7), about 0.001 of the start, so
    // cutting it off there leaves no audible step. Each frame takes one Gaussian value, so tau
    // also decides how far the burst advances the random stream.
    const auto count = static_cast<std::int64_t>(7.0 * tau * rate);
    const double left = loop.gainFor(0, pan);
    const double right = loop.gainFor(1, pan);
    for (std::int64_t i = 0; i < count; ++i) {
        const double value = amplitude * std::exp(-static_cast<double>(i) / (tau * rate)) * random.gaussian();
        loop.add(0, first + i, value * left);
        if (loop.channels() > 1)
            loop.add(1, first + i, value * right);
    }
}

// A struck resonance: silent before the strike, a decaying sine after it.
void addMode(LoopBuffer& loop, double start, double frequency, double tau, double amplitude, double pan)
{
    // The tone starts at phase 0, which lets the full initial amplitude come in without a jump,
    // and stops after seven time constants like a burst.
    addTone(
        loop, start, 7.0 * tau, pan, [frequency](double) { return frequency; },
        [tau, amplitude](double t) { return amplitude * std::exp(-t / tau); });
}

// A bird's note: a whistle that glides from f0 to f1 (on a logarithmic scale),
// optionally trilled, with a faint second harmonic.
void addNote(LoopBuffer& loop, double start, double duration, double f0, double f1, double trillRate,
    double trillDepth, double amplitude, double pan)
{
    // Equal times give equal pitch ratios: halfway through, a glide from 2000 to 4000 Hz is at
    // about 2828 Hz, not 3000. The trill multiplies this, so a depth of 0.05 swings 5 percent
    // either way at any pitch.
    const auto frequency = [=](double t) {
        return f0 * std::pow(f1 / f0, t / duration) * (1.0 + trillDepth * std::sin(twoPi * trillRate * t));
    };
    // Half a sine wave, zero at both ends of the note so that it neither clicks in nor out; the
    // power 0.7 makes it rise faster and stay loud longer.
    const auto level
        = [=](double t) { return amplitude * std::pow(std::sin(std::numbers::pi * t / duration), 0.7); };
    addTone(loop, start, duration, pan, frequency, level);
    // Doubling the whole frequency function keeps the harmonic exactly an octave above the note
    // through glide and trill. The lambdas may hold references because addTone has finished with
    // them when it returns.
    addTone(
        loop, start, duration, pan, [&](double t) { return 2.0 * frequency(t); },
        [&](double t) { return 0.06 * level(t); });
}

void fillNoise(LoopBuffer& loop, Random& random)
{
    // Each channel gets its own draws, so the two sides are unrelated and the noise sounds wide
    // rather than centred.
    for (int c = 0; c < loop.channels(); ++c)
        loop.channel(c) = noise(random, loop.frames());
}

// ---------------------------------------------------------------------------

// A wash of hiss with a dense patter of small drops and, now and then, a larger
// drop whose pitch rises as it rings.
void makeRain(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    PeriodicCurve intensity(random, 1, 5);
    // The table shapes the hiss frame by frame, while the patter below asks the same curve for its
    // value at a drop's start, so both grow heavier together.
    const auto heaviness = intensity.unitTable(frames);
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        // Each filter is a temporary with cleared state, used for one vector and thrown away, so
        // nothing carries over from one channel to the next. The two in a row leave a band from
        // about 450 to 9000 Hz.
        Biquad::highpass(rate, 450.0).runAroundLoop(s);
        Biquad::lowpass(rate, 9000.0).runAroundLoop(s);
        std::vector<float> roar = noise(random, frames);
        Biquad::lowpass(rate, 350.0).runAroundLoop(roar);
        for (std::int64_t i = 0; i < frames; ++i)
            s[i] = static_cast<float>((0.05 * s[i] + 0.03 * roar[i]) * (0.7 + 0.3 * heaviness[i]));
    }
    // These are candidates, 14000 in a loop of 20 s. Each is kept with a chance between 0.6 and
    // 1.0 that follows the intensity, which thins out the lighter stretches without changing the
    // drops themselves.
    const auto patter = static_cast<int>(700 * seconds);
    for (int k = 0; k < patter; ++k) {
        const double start = random.uniform(0.0, seconds);
        if (random.uniform() > 0.6 + 0.4 * intensity.unit(start / seconds))
            continue;
        const double frequency = random.logUniform(1500.0, 8000.0);
        const double tau = random.uniform(0.0006, 0.0025);
        const double amplitude = 0.07 * random.logNormal(0.6);
        const double phase = random.uniform(0.0, twoPi);
        // The random phase starts each small drop somewhere within its sine wave, often with an
        // abrupt first sample, which gives it a tick-like edge. The larger drops below start at
        // phase 0 and fade in instead.
        addTone(
            loop, start, 7.0 * tau, random.uniform(-1.0, 1.0), [frequency](double) { return frequency; },
            [=](double t) { return amplitude * std::exp(-t / tau); }, phase);
    }
    const auto large = static_cast<int>(7 * seconds);
    for (int k = 0; k < large; ++k) {
        const double start = random.uniform(0.0, seconds);
        const double f0 = random.logUniform(1000.0, 3200.0);
        const double rise = random.uniform(15.0, 45.0);
        const double tau = random.uniform(0.004, 0.011);
        const double amplitude = 0.12 * random.logNormal(0.4);
        // The steepest and longest case ends at 1 + 45 * 0.077, about 4.5 times f0. From 3200 Hz
        // that is near 14300 Hz, still below half of a 44100 Hz rate. The 0.4 ms fade-in softens
        // the onset.
        addTone(
            loop, start, 7.0 * tau, random.uniform(-0.9, 0.9),
            [=](double t) { return f0 * (1.0 + rise * t); },
            [=](double t) { return amplitude * (1.0 - std::exp(-t / 0.0004)) * std::exp(-t / tau); });
    }
}

// Slow swells of filtered noise: each wave gathers for a few seconds, grows
// brighter as it rises, breaks with a fizz of foam and draws back.
void makeOceanWaves(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    struct Wave {
        double start, rise, decay, height, pan;
    };
    std::vector<Wave> waves;
    const int count = 4;
    for (int k = 0; k < count; ++k) {
        // The waves are spread evenly and then shifted by up to 1.2 s, so the first may start
        // before 0; frameAt wraps that to the end of the loop. The braces fix the order of the
        // draws from left to right.
        waves.push_back({ k * seconds / count + random.uniform(-1.2, 1.2), random.uniform(2.6, 4.0),
            random.uniform(2.0, 3.2), random.uniform(0.65, 1.0), random.uniform(-0.5, 0.5) });
    }
    for (int c = 0; c < loop.channels(); ++c) {
        std::vector<double> swell(static_cast<std::size_t>(frames), 0.0);
        for (const auto& w : waves) {
            const std::int64_t first = loop.frameAt(w.start);
            // The pan goes into the swell itself and not only into the final level, so the side a
            // wave is nearer to also gets the brighter filter and more foam.
            const double gain = loop.gainFor(c, w.pan);
            for (std::int64_t i = 0; i < frames; ++i) {
                // Time since the wave's start, measured around the circle: a wave that starts at
                // 29 s in a loop of 30 s is 2 s old at frame 1 s.
                const double t = static_cast<double>(loop.wrap(i - first)) / rate;
                // Both branches give 1 at t = rise, so the crest has no step. The fall never quite
                // reaches 0, but in a loop of 30 s it is below 0.001 by the time the wave starts
                // again.
                const double shape = t < w.rise ? std::pow(std::sin(std::numbers::pi / 2.0 * t / w.rise), 2.0)
                                                : std::exp(-(t - w.rise) / w.decay);
                swell[i] += w.height * gain * shape;
            }
        }
        std::vector<float> body = noise(random, frames);
        Biquad().runAroundLoop(body, [&](Biquad& f, std::int64_t i) {
            // The cutoff moves from 180 Hz in still water to 2580 Hz at a swell of 1. The cap at
            // 1.3 holds it near 3830 Hz where waves overlap and their swells add up.
            f.setLowpass(rate, 180.0 + 2400.0 * std::pow(std::min(swell[i], 1.3), 1.6), 0.6);
        });
        std::vector<float> foam = noise(random, frames);
        Biquad::highpass(rate, 1500.0).runAroundLoop(foam);
        Biquad::lowpass(rate, 10000.0).runAroundLoop(foam);
        std::vector<float> rumble = noise(random, frames);
        // Two second-order passes in a row double the slope to 24 dB per octave, leaving little
        // above the rumble.
        Biquad::lowpass(rate, 110.0).runAroundLoop(rumble);
        Biquad::lowpass(rate, 110.0).runAroundLoop(rumble);
        // Far-off surf that never quite stops between the waves.
        std::vector<float> surf = noise(random, frames);
        Biquad::highpass(rate, 250.0).runAroundLoop(surf);
        Biquad::lowpass(rate, 1800.0).runAroundLoop(surf);
        auto& s = loop.channel(c);
        for (std::int64_t i = 0; i < frames; ++i) {
            const double e = swell[i];
            // The cube keeps the foam to the crests: at half the swell it has an eighth of its
            // strength, while the body, which follows the swell directly, still has more than
            // half. Rumble and surf ignore the swell and fill the gaps between waves.
            s[i] = static_cast<float>(
                0.6 * body[i] * (0.1 + e) + 0.15 * foam[i] * e * e * e + 1.2 * rumble[i] + 0.05 * surf[i]);
        }
    }
}

// Noise through a resonant band that wanders in pitch with the gusts, a thin
// whistle above it and a low rumble below.
void makeWind(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const std::int64_t frames = loop.frames();
    PeriodicCurve pitch(random, 1, 6);
    PeriodicCurve gust(random, 2, 12);
    PeriodicCurve width(random, 2, 7);
    for (int c = 0; c < loop.channels(); ++c) {
        const double offset = 0.013 * c; // the two ears hear the gusts a moment apart
        // The curve repeats after 1, so the shifted tables still join at the seam. In a loop of 20
        // s the shift is 0.26 s.
        const auto pitches = pitch.unitTable(frames, offset);
        const auto gusts = gust.unitTable(frames, offset);
        const auto widths = width.unitTable(frames, offset);
        // The exponent turns the curve's 0 to 1 into 2.2 octaves, from 170 to about 781 Hz, so the
        // pitch wanders evenly to the ear.
        const auto centre = [&](std::int64_t i) { return 170.0 * std::pow(2.0, 2.2 * pitches[i]); };
        auto& s = loop.channel(c);
        s = noise(random, frames);
        // The default filter passes samples unchanged, but its coefficients are replaced at frame
        // 0 before it is used. Retuning keeps the filter's state, so the band glides instead of
        // restarting.
        Biquad().runAroundLoop(
            s, [&](Biquad& f, std::int64_t i) { f.setBandpass(rate, centre(i), 1.8 + 3.5 * widths[i]); });
        std::vector<float> whistle = noise(random, frames);
        // The whistle uses the same centre times 2.7, so it moves in step with the main band. The
        // high q makes it narrow enough to sound like a tone.
        Biquad().runAroundLoop(
            whistle, [&](Biquad& f, std::int64_t i) { f.setBandpass(rate, 2.7 * centre(i), 14.0); });
        std::vector<float> rumble = noise(random, frames);
        Biquad::lowpass(rate, 110.0).runAroundLoop(rumble);
        Biquad::lowpass(rate, 110.0).runAroundLoop(rumble);
        for (std::int64_t i = 0; i < frames; ++i) {
            const double g = gusts[i];
            // Squaring keeps the wind low for much of the time and lets only strong gusts through:
            // half a gust gives 0.325. The whistle takes the level squared, so in a lull it drops
            // to 0.01 while the rumble keeps 0.37.
            const double level = 0.1 + 0.9 * g * g;
            s[i] = static_cast<float>(
                s[i] * level + 0.8 * whistle[i] * level * level + 0.7 * rumble[i] * (0.3 + 0.7 * level));
        }
    }
}

// A brook: a bed of bright gurgling noise and many small bubbles, each a short
// tone whose pitch rises as the bubble rings.
void makeStream(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    PeriodicCurve flow(random, 1, 8);
    const auto flows = flow.unitTable(frames);
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        Biquad::highpass(rate, 300.0).runAroundLoop(s);
        Biquad::lowpass(rate, 4000.0).runAroundLoop(s);
        // The bed never falls below 0.6 of its full level, so the water swells and ebbs but does
        // not stop.
        for (std::int64_t i = 0; i < frames; ++i)
            s[i] = static_cast<float>(s[i] * 0.035 * (0.6 + 0.4 * flows[i]));
    }
    const auto bubbles = static_cast<int>(160 * seconds);
    for (int k = 0; k < bubbles; ++k) {
        const double start = random.uniform(0.0, seconds);
        const double f0 = random.logUniform(350.0, 2400.0);
        // Low bubbles ring longer than high ones: the root stretches tau by about 1.69 at 350 Hz
        // and shortens it to about 0.65 at 2400 Hz.
        const double tau = random.uniform(0.004, 0.02) * std::sqrt(1000.0 / f0);
        const double glide = random.uniform(0.4, 2.0);
        const double amplitude = 0.05 * random.logNormal(0.6) * (0.7 + 0.3 * flow.unit(start / seconds));
        const double duration = 6.0 * tau;
        // The glide is measured against the bubble's own duration, so whatever its length it ends
        // at 1.4 to 3 times f0. After six time constants the level is down to about 0.0025.
        addTone(
            loop, start, duration, random.uniform(-0.8, 0.8),
            [=](double t) { return f0 * (1.0 + glide * t / duration); },
            [=](double t) { return amplitude * (1.0 - std::exp(-t / 0.0008)) * std::exp(-t / tau); });
    }
    const auto gulps = static_cast<int>(3 * seconds);
    for (int k = 0; k < gulps; ++k) {
        const double start = random.uniform(0.0, seconds);
        const double f0 = random.logUniform(180.0, 420.0);
        const double amplitude = 0.08 * random.logNormal(0.3);
        addTone(
            loop, start, 0.12, random.uniform(-0.6, 0.6), [=](double t) { return f0 * (1.0 + 4.0 * t); },
            [=](double t) { return amplitude * (1.0 - std::exp(-t / 0.002)) * std::exp(-t / 0.025); });
    }
}

void makeWhiteNoise(LoopBuffer& loop, Random& random)
{
    // Nothing is filtered, so no state has to be carried across the join.
    fillNoise(loop, random);
}

// White noise through a set of one-pole filters whose sum falls by 3 dB per
// octave (after Paul Kellet's refined pink filter).
void makePinkNoise(LoopBuffer& loop, Random& random)
{
    fillNoise(loop, random);
    for (int c = 0; c < loop.channels(); ++c) {
        // The filter memory is new for each channel and lasts through both passes. The slowest
        // pole, 0.99886, forgets in about 880 samples, so the first pass settles it long before
        // the end of a loop of several seconds.
        std::array<double, 7> b {};
        runAroundLoop(loop.channel(c), [&b](double white) {
            b[0] = 0.99886 * b[0] + white * 0.0555179;
            b[1] = 0.99332 * b[1] + white * 0.0750759;
            b[2] = 0.96900 * b[2] + white * 0.1538520;
            b[3] = 0.86650 * b[3] + white * 0.3104856;
            b[4] = 0.55000 * b[4] + white * 0.5329522;
            b[5] = -0.7616 * b[5] - white * 0.0168980;
            // The sum must come before b[6] is renewed: that term is the previous sample's input,
            // a delay of one frame.
            const double pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362;
            b[6] = white * 0.115926;
            return pink;
        });
    }
}

// Integrated white noise (6 dB per octave down), with a slight leak and a high
// pass so that it does not wander off.
void makeBrownNoise(LoopBuffer& loop, Random& random)
{
    fillNoise(loop, random);
    for (int c = 0; c < loop.channels(); ++c) {
        double y = 0.0;
        runAroundLoop(loop.channel(c), [&y](double white) {
            // The leak gives the integrator a corner near 10.5 Hz at 44100 Hz. Without it y would
            // be a random walk, and the two passes could not bring its start and end together.
            y = 0.9985 * y + 0.05 * white;
            return y;
        });
        Biquad::highpass(loop.rate(), 18.0).runAroundLoop(loop.channel(c));
    }
}

// A few field crickets at different distances, each repeating its chirp of a few
// pulses of a 4-5 kHz carrier, over faint night air.
void makeCrickets(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    // air is a reference to the loop's own channel, so the chirps added later land on top of it.
    // Only channel 0 gets this bed.
    auto& air = loop.channel(0);
    air = noise(random, loop.frames());
    Biquad::lowpass(rate, 1500.0).runAroundLoop(air);
    for (float& s : air)
        s *= 0.004f;
    const std::array<double, 4> levels { 1.0, 0.55, 0.35, 0.22 };
    for (double level : levels) {
        const double carrier = random.uniform(4200.0, 4950.0);
        // Rounding to a whole number of chirps and deriving the period from it makes the rhythm
        // fit the loop. With 15 s and a drawn spacing of 0.7 s there are 21 chirps, 0.714 s apart.
        const int chirps = static_cast<int>(std::round(seconds / random.uniform(0.45, 0.9)));
        const double period = seconds / chirps;
        // Three to five pulses. The longest chirp lasts under 0.2 s, well inside the shortest
        // period of about 0.45 s in a loop of 15 s, so a cricket does not overlap itself.
        const int pulses = 3 + static_cast<int>(random.below(3));
        const double pulse = random.uniform(0.012, 0.019);
        const double gap = random.uniform(0.012, 0.02);
        // Each cricket starts at a random point of its own period, so they do not all chirp
        // together at the start.
        const double offset = random.uniform(0.0, period);
        for (int k = 0; k < chirps; ++k) {
            const double chirpStart = offset + k * period + random.uniform(-0.012, 0.012);
            const double amplitude = level * random.uniform(0.85, 1.0);
            for (int p = 0; p < pulses; ++p) {
                const auto envelope = [=](double t) {
                    return amplitude * std::pow(std::sin(std::numbers::pi * t / pulse), 2.0);
                };
                const double start = chirpStart + p * (pulse + gap);
                addTone(
                    loop, start, pulse, 0.0, [=](double t) { return carrier * (1.0 - 0.02 * t / pulse); },
                    envelope);
                // The octave reaches at most 9900 Hz, which still fits below the 11025 Hz limit of
                // a 22050 Hz rate.
                addTone(
                    loop, start, pulse, 0.0,
                    [=](double t) { return 2.0 * carrier * (1.0 - 0.02 * t / pulse); },
                    [&](double t) { return 0.08 * envelope(t); });
            }
        }
    }
}

// Frequency-modulated whistles in phrases: a warbler repeating two phrases, a
// two-note whistler further off, a descending trill and scattered call notes,
// over a faint rustle of leaves.
void makeBirdsong(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    PeriodicCurve breeze(random, 1, 6);
    const auto breezes = breeze.unitTable(frames);
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        Biquad::highpass(rate, 900.0).runAroundLoop(s);
        Biquad::lowpass(rate, 5000.0).runAroundLoop(s);
        for (std::int64_t i = 0; i < frames; ++i)
            s[i] = static_cast<float>(s[i] * 0.006 * (0.5 + 0.5 * breezes[i]));
    }

    struct Note {
        double duration, f0, f1, trillRate, gap;
    };
    // Makes five to eight notes. The note's end pitch is relative to its start, and about three in
    // ten are trilled; a trillRate of 0 leaves the whistle plain.
    const auto makePhrase = [&random] {
        std::vector<Note> phrase;
        const int count = 5 + static_cast<int>(random.below(4));
        for (int k = 0; k < count; ++k) {
            const double f0 = random.logUniform(2200.0, 4500.0);
            phrase.push_back({ random.uniform(0.05, 0.14), f0, f0 * random.logUniform(0.75, 1.35),
                random.uniform() < 0.3 ? random.uniform(25.0, 45.0) : 0.0, random.uniform(0.02, 0.05) });
        }
        return phrase;
    };
    // Both phrases are drawn once, before any is sung, so the bird can repeat them. A different
    // bend for each note and a slightly varied level keep the repeats from being identical.
    const std::array<std::vector<Note>, 2> phrases { makePhrase(), makePhrase() };
    const int warbles = static_cast<int>(std::round(seconds / 3.4));
    for (int k = 0; k < warbles; ++k) {
        // The phrases are spaced evenly around the loop and then shifted by up to 0.4 s. A time
        // before 0 or a phrase that runs past the end is wrapped when its notes are added.
        double t = k * seconds / warbles + random.uniform(-0.4, 0.4);
        const double amplitude = 0.35 * random.uniform(0.8, 1.0);
        for (const auto& note : phrases[k % 2]) {
            const double bend = random.uniform(0.98, 1.02);
            addNote(loop, t, note.duration, note.f0 * bend, note.f1 * bend, note.trillRate, 0.05, amplitude,
                -0.4);
            t += note.duration + note.gap;
        }
    }

    const int whistles = static_cast<int>(std::round(seconds / 5.5));
    for (int k = 0; k < whistles; ++k) {
        const double t = 1.7 + k * seconds / whistles + random.uniform(-0.5, 0.5);
        const double amplitude = 0.18 * random.uniform(0.85, 1.0);
        addNote(loop, t, 0.30, 4000.0, 3950.0, 0.0, 0.0, amplitude, 0.55);
        // The second note starts 0.38 s after the first, which lasts 0.30 s, leaving a short rest
        // of 0.08 s.
        addNote(loop, t + 0.38, 0.35, 3300.0, 3150.0, 6.0, 0.004, amplitude, 0.55);
    }

    const int trills = static_cast<int>(std::round(seconds / 7.0));
    for (int k = 0; k < trills; ++k) {
        const double t = 3.1 + k * seconds / trills + random.uniform(-0.6, 0.6);
        const int notes = 12 + static_cast<int>(random.below(7));
        for (int n = 0; n < notes; ++n) {
            // The starting pitch falls in equal steps from 5600 Hz towards 4300 Hz, whatever the
            // number of notes. Each note lasts 0.03 s of its 0.05 s slot, so they stay separate.
            const double f0 = 5600.0 - 1300.0 * n / notes;
            addNote(loop, t + n * 0.05, 0.03, f0, 0.85 * f0, 0.0, 0.0, 0.22, 0.1);
        }
    }

    const auto calls = static_cast<int>(0.6 * seconds);
    for (int k = 0; k < calls; ++k) {
        const double f0 = random.uniform(6000.0, 7500.0);
        addNote(loop, random.uniform(0.0, seconds), random.uniform(0.02, 0.035), f0, 0.75 * f0, 0.0, 0.0,
            0.12 * random.uniform(0.5, 1.0), random.uniform(-0.9, 0.9));
    }
}

// A low rumble of flames that flickers, a soft hiss, clusters of small crackles
// and now and then a pop of a bursting pocket of sap.
void makeCampfire(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    PeriodicCurve flicker(random, 8, 40);
    PeriodicCurve activity(random, 1, 6);
    const auto flames = flicker.unitTable(frames);
    // The same curve read 0.3 of a loop later: the hiss flickers at the same pace as the flames,
    // but not at the same moments.
    const auto glow = flicker.unitTable(frames, 0.3);
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        Biquad::lowpass(rate, 160.0).runAroundLoop(s);
        Biquad::lowpass(rate, 160.0).runAroundLoop(s);
        std::vector<float> hiss = noise(random, frames);
        Biquad::highpass(rate, 2000.0).runAroundLoop(hiss);
        Biquad::lowpass(rate, 7000.0).runAroundLoop(hiss);
        for (std::int64_t i = 0; i < frames; ++i)
            s[i] = static_cast<float>(
                0.9 * s[i] * (0.4 + 0.6 * flames[i]) + 0.015 * hiss[i] * (0.6 + 0.4 * glow[i]));
    }
    const auto candidates = static_cast<int>(35 * seconds);
    for (int k = 0; k < candidates; ++k) {
        const double start = random.uniform(0.0, seconds);
        // The chance of a crackle follows the activity from 0.25 up to 1, so the fire has quiet
        // and busy stretches.
        if (random.uniform() > 0.25 + 0.75 * activity.unit(start / seconds))
            continue;
        const double pan = random.uniform(-0.8, 0.8);
        // Four times in ten a crackle brings one to four more, each 5 to 40 ms after the last and
        // at the same place. Otherwise the loop below runs once.
        const int cluster = random.uniform() < 0.4 ? 1 + static_cast<int>(random.below(4)) : 0;
        double t = start;
        for (int n = 0; n <= cluster; ++n) {
            const double frequency = random.logUniform(1200.0, 6500.0);
            const double tau = random.uniform(0.0002, 0.0012);
            // A power law: a draw of 0.5 gives about 0.06, and roughly one in 37 reaches the cap
            // of 0.35. uniform() stays below 1, so the base never becomes 0, which would make the
            // power infinite.
            const double amplitude = std::min(0.35, 0.04 * std::pow(1.0 - random.uniform(), -0.6));
            addTone(
                loop, t, 8.0 * tau, pan, [frequency](double) { return frequency; },
                [=](double x) { return amplitude * std::exp(-x / tau); }, random.uniform(0.0, twoPi));
            // A noise burst shorter and softer than the tone roughens its onset, so the crackle
            // does not sound like a pure beep.
            addBurst(loop, random, t, 0.4 * tau, 0.6 * amplitude, pan);
            t += random.uniform(0.005, 0.04);
        }
    }
    const auto pops = static_cast<int>(0.8 * seconds);
    for (int k = 0; k < pops; ++k) {
        const double start = random.uniform(0.0, seconds);
        const double amplitude = random.uniform(0.15, 0.35);
        const double pan = random.uniform(-0.7, 0.7);
        addBurst(loop, random, start, random.uniform(0.0015, 0.004), amplitude, pan);
        // A dull thud under the burst, falling from 140 to 108 Hz over its 0.08 s. It follows the
        // burst's amplitude and pan, so the two are heard as one pop.
        addTone(
            loop, start, 0.08, pan, [](double t) { return 140.0 - 400.0 * t; },
            [=](double t) { return 0.5 * amplitude * std::exp(-t / 0.015); });
    }
}

// A resting heart at 64 beats per minute: a low "lub" and a shorter, higher
// "dub", muffled as through a chest, over a faint inner rush.
void makeHeartbeat(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    auto& s = loop.channel(0);
    s = noise(random, loop.frames());
    Biquad::lowpass(rate, 150.0).runAroundLoop(s);
    Biquad::lowpass(rate, 150.0).runAroundLoop(s);
    for (float& x : s)
        x *= 0.02f;
    // The pitch drops from f0 towards f1 within the first tenths of a second, and the 6 ms fade-in
    // avoids a click at the start.
    const auto thump = [&loop](double start, double f0, double f1, double tau, double amplitude) {
        addTone(
            loop, start, 7.0 * tau, 0.0, [=](double t) { return f1 + (f0 - f1) * std::exp(-t / 0.05); },
            [=](double t) { return amplitude * (1.0 - std::exp(-t / 0.006)) * std::exp(-t / tau); });
    };
    // A whole number of beats has to fit the loop, or the pulse would stumble at the join. In 15 s
    // there are 16 beats with a period of 0.9375 s.
    const int beats = static_cast<int>(std::round(seconds * 64.0 / 60.0));
    const double period = seconds / beats;
    for (int k = 0; k < beats; ++k) {
        const double t = 0.15 + k * period + random.uniform(-0.008, 0.008);
        const double strength = random.uniform(0.9, 1.0);
        thump(t, 55.0, 38.0, 0.045, strength);
        thump(t, 100.0, 85.0, 0.03, 0.4 * strength);
        // The distance to the second sound is fixed, so the small shift of a beat moves both
        // together. Each sound is a pair of thumps, the higher one shorter and softer.
        const double dub = t + 0.29;
        thump(dub, 80.0, 62.0, 0.03, 0.6 * strength);
        thump(dub, 150.0, 130.0, 0.02, 0.3 * strength);
    }
    // These run last and on the finished channel, because they have to muffle the thumps as well
    // as the noise. Going around the loop twice carries the filters' state over the join. The high
    // pass removes what lies too low to be heard.
    Biquad::lowpass(rate, 260.0).runAroundLoop(s);
    Biquad::highpass(rate, 20.0).runAroundLoop(s);
}

// A mechanical clock: a bright "tick" and a duller "tock" half a second apart,
// each a struck set of resonances with the softer second strike of the
// escapement, in a small room.
void makeTickingClock(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        Biquad::lowpass(rate, 3000.0).runAroundLoop(s);
        for (float& x : s)
            x *= 0.002f;
    }
    struct Mode {
        double frequency, tau, amplitude;
    };
    const std::array<Mode, 4> tick { { { 3150.0, 0.0025, 1.0 }, { 5230.0, 0.0015, 0.6 },
        { 7400.0, 0.001, 0.4 }, { 920.0, 0.006, 0.5 } } };
    const std::array<Mode, 4> tock { { { 2480.0, 0.003, 1.0 }, { 4310.0, 0.0018, 0.55 },
        { 6050.0, 0.0012, 0.35 }, { 760.0, 0.007, 0.55 } } };
    // The noise burst gives the contact its click, and the modes give it its pitch. Their
    // amplitudes are relative to the strike's, so tick and tock can be played at any level.
    const auto strike = [&](const std::array<Mode, 4>& modes, double start, double amplitude) {
        addBurst(loop, random, start, 0.00015, 0.25 * amplitude, 0.0);
        for (const auto& m : modes)
            addMode(loop, start, m.frequency, m.tau, amplitude * m.amplitude, 0.0);
    };
    const int ticks = static_cast<int>(std::round(seconds));
    for (int k = 0; k < ticks; ++k) {
        const double t = 0.1 + k * seconds / ticks;
        // The table pairs each set of modes with its time and level and holds pointers to the
        // arrays, so they are not copied for each tick.
        for (const auto& [modes, at, level] :
            { std::tuple { &tick, t, 0.5 }, std::tuple { &tock, t + 0.49, 0.4 } }) {
            const double amplitude = level * random.uniform(0.95, 1.0);
            strike(*modes, at, amplitude);
            // The second strike follows after 9 ms, when the modes of the first have mostly died
            // away.
            strike(*modes, at + 0.009, 0.35 * amplitude);
        }
    }
    // Early reflections, a little different in each ear.
    const LoopBuffer dry = loop;
    const std::array<std::array<double, 2>, 2> delays { { { 0.011, 0.023 }, { 0.017, 0.029 } } };
    for (int c = 0; c < loop.channels(); ++c) {
        for (int r = 0; r < 2; ++r) {
            // Each echo is read from the copy made before this loop. Reading from the loop itself
            // would pick up echoes already added and make echoes of them. In the first channel the
            // delays are 485 and 1014 frames at 44100 Hz, and add wraps those of the last ticks to
            // the start.
            const auto delay = static_cast<std::int64_t>(delays[c][r] * rate);
            const double gain = r == 0 ? 0.25 : 0.12;
            for (std::int64_t i = 0; i < frames; ++i)
                loop.add(c, i + delay, gain * dry.channel(c)[i]);
        }
    }
}

// Five tubes tuned to a pentatonic scale, struck by the wind more often in its
// gusts. Each tube rings with the inharmonic partials of a free bar (1, 2.756,
// 5.404, 8.933 times its fundamental), the higher ones dying sooner. The ringing
// comes from resonators excited by the strikes and run twice around the loop, so
// a strike near the end rings on across the join.
void makeWindChimes(LoopBuffer& loop, Random& random)
{
    const double rate = loop.rate();
    const double seconds = loop.seconds();
    const std::int64_t frames = loop.frames();
    PeriodicCurve wind(random, 1, 6);
    // One curve drives both the breeze heard here and the chance of a strike below, so the chimes
    // sound more often as the wind rises.
    const auto gusts = wind.unitTable(frames);
    for (int c = 0; c < loop.channels(); ++c) {
        auto& s = loop.channel(c);
        s = noise(random, frames);
        Biquad::bandpass(rate, 400.0, 0.8).runAroundLoop(s);
        for (std::int64_t i = 0; i < frames; ++i)
            s[i] = static_cast<float>(s[i] * 0.012 * (0.3 + 0.7 * gusts[i]));
    }

    const std::array<double, 5> fundamentals { 587.33, 659.26, 783.99, 880.00, 987.77 };
    const std::array<double, 5> pans { -0.7, -0.3, 0.05, 0.35, 0.7 };
    const std::array<double, 4> ratios { 1.0, 2.756, 5.404, 8.933 };
    const std::array<double, 4> amplitudes { 1.0, 0.55, 0.32, 0.18 };
    const std::array<double, 4> taus { 2.6, 1.4, 0.7, 0.35 };

    // One track per tube, silent but for a single-frame impulse at each strike. The impulse's
    // height becomes the loudness of the ring.
    std::vector<std::vector<float>> strikes(
        fundamentals.size(), std::vector<float>(static_cast<std::size_t>(frames)));
    const auto candidates = static_cast<int>(1.2 * seconds);
    for (int k = 0; k < candidates; ++k) {
        double t = random.uniform(0.0, seconds);
        if (random.uniform() > 0.35 + 0.65 * wind.unit(t / seconds))
            continue;
        auto tube = static_cast<std::size_t>(random.below(static_cast<std::int64_t>(fundamentals.size())));
        const int followers = static_cast<int>(random.below(3));
        for (int n = 0; n <= followers; ++n) {
            // A follower can fall behind the end of the loop, so its frame is wrapped. Adding
            // rather than assigning keeps both strikes if two meet on one frame.
            strikes[tube][loop.wrap(static_cast<std::int64_t>(t * rate))]
                += static_cast<float>(random.logNormal(0.35));
            t += random.uniform(0.1, 0.4);
            // Moves to the neighbour above or below with equal chance, as a swinging clapper
            // would. Adding size - 1 is a step down without going below 0: from tube 0 it gives (0
            // + 5 + 4) % 5 = 4.
            tube = (tube + fundamentals.size() + (random.uniform() < 0.5 ? 1 : fundamentals.size() - 1))
                % fundamentals.size();
        }
    }

    for (std::size_t tube = 0; tube < fundamentals.size(); ++tube) {
        std::vector<float> ring(static_cast<std::size_t>(frames), 0.0f);
        // Runs from 1.2 for the lowest tube to 0.8 for the highest, so the fundamental's decay
        // time goes from 3.12 s down to 2.08 s.
        const double length = 1.0 + 0.1 * (2.0 - static_cast<double>(tube)); // longer tubes ring longer
        for (std::size_t p = 0; p < ratios.size(); ++p) {
            // Each partial is a pair of modes a fraction of a hertz apart, which
            // gives the slow shimmer of a real tube.
            for (double detune : { 1.0, 1.0004 }) {
                // A fresh copy for each mode, because runAroundLoop overwrites its input and the
                // strikes are needed again for the next one.
                std::vector<float> mode = strikes[tube];
                Biquad::resonator(rate, fundamentals[tube] * ratios[p] * detune, taus[p] * length)
                    .runAroundLoop(mode);
                // The factor 0.5 shares the partial's amplitude between its two modes, so together
                // they reach it when they are in phase.
                for (std::int64_t i = 0; i < frames; ++i)
                    ring[i] += static_cast<float>(0.5 * amplitudes[p] * mode[i]);
            }
        }
        for (int c = 0; c < loop.channels(); ++c) {
            // The ring is computed once per tube and only its gain differs between channels, so
            // the tube has a fixed place and the costly resonators do not run for each side.
            const double gain = 0.12 * loop.gainFor(c, pans[tube]);
            auto& s = loop.channel(c);
            for (std::int64_t i = 0; i < frames; ++i)
                s[i] += static_cast<float>(gain * ring[i]);
        }
    }
}

} // namespace

const std::vector<Recipe>& recipes()
{
    // Built on the first call and kept until the program ends, so references to the table and
    // pointers to its rows stay valid. The extension and the FileKind of a row are written
    // separately and have to be kept in agreement by hand.
    static const std::vector<Recipe> all {
        { "Rain.wav", FileKind::Wav16, 44100, 2, 20.0, -1.0, -18.0, makeRain },
        { "Ocean Waves.mp3", FileKind::Mp3, 44100, 2, 30.0, -3.0, -18.0, makeOceanWaves },
        { "Wind.wav", FileKind::Wav16, 44100, 2, 20.0, -1.0, -18.0, makeWind },
        { "Stream.wav", FileKind::Wav16, 44100, 2, 20.0, -1.0, -18.0, makeStream },
        { "White Noise.wav", FileKind::Wav16, 44100, 2, 15.0, -1.0, -20.0, makeWhiteNoise },
        { "Pink Noise.wav", FileKind::Wav16, 44100, 2, 15.0, -1.0, -20.0, makePinkNoise },
        { "Brown Noise.mp3", FileKind::Mp3, 44100, 2, 20.0, -3.0, -20.0, makeBrownNoise },
        { "Crickets.wav", FileKind::Wav16, 22050, 1, 15.0, -3.0, -18.0, makeCrickets },
        { "Birdsong.mp3", FileKind::Mp3, 44100, 2, 25.0, -3.0, -18.0, makeBirdsong },
        { "Campfire.wav", FileKind::Wav16, 44100, 2, 20.0, -1.0, -18.0, makeCampfire },
        { "Heartbeat.wav", FileKind::WavUnsigned8, 22050, 1, 15.0, -1.0, -14.0, makeHeartbeat },
        { "Ticking Clock.wav", FileKind::Wav16, 44100, 2, 12.0, -3.0, -18.0, makeTickingClock },
        { "Wind Chimes.mp3", FileKind::Mp3, 44100, 2, 30.0, -3.0, -18.0, makeWindChimes },
    };
    return all;
}

// Looks for an exact match, including case and extension: "Rain.wav" is found, "Rain" is not.
// Returns null when there is none, and otherwise a pointer into the table that the caller must not
// delete.
const Recipe* findRecipe(std::string_view fileName)
{
    for (const auto& recipe : recipes()) {
        if (recipe.fileName == fileName)
            return &recipe;
    }
    return nullptr;
}
