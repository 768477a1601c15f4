#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A second-order filter section (coefficients after the audio EQ cookbook).
// Looped sounds are filtered with runAroundLoop: a first pass around the loop
// only settles the filter's state, the second writes the output, so the state at
// the end of the loop is the state its start was computed with.
class Biquad {
public:
    static Biquad lowpass(double rate, double frequency, double q = 0.7071);
    static Biquad highpass(double rate, double frequency, double q = 0.7071);
    // Peak gain 1 at the centre frequency.
    static Biquad bandpass(double rate, double frequency, double q);
    // A decaying sine of unit amplitude for each unit impulse put in; tau is the
    // time in seconds in which it falls to 1/e.
    static Biquad resonator(double rate, double frequency, double tau);

    void setLowpass(double rate, double frequency, double q = 0.7071);
    void setBandpass(double rate, double frequency, double q);

    double process(double x)
    {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

    void runAroundLoop(std::vector<float>& samples);
    // The same with coefficients that change along the loop: update(filter, frame)
    // is called every `every` frames, at the same frames on both passes.
    void runAroundLoop(std::vector<float>& samples, const std::function<void(Biquad&, std::int64_t)>& update,
        int every = 32);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};
