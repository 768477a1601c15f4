/*
 * Computes coefficients for several kinds of second-order section and runs them around a loop of
 * samples. Each design passes through set, which divides by a0 so that process needs no division.
 * The static makers return a filter with cleared state, while setLowpass and setBandpass replace
 * only the coefficients, so a running filter can be retuned without losing its state.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace {

double omega(double rate, double frequency)
{
    return 2.0 * std::numbers::pi * frequency / rate;
}

} // namespace

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2)
{
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double rate, double frequency, double q)
{
    const double w = omega(rate, frequency);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setBandpass(double rate, double frequency, double q)
{
    const double w = omega(rate, frequency);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::lowpass(double rate, double frequency, double q)
{
    Biquad f;
    f.setLowpass(rate, frequency, q);
    return f;
}

Biquad Biquad::highpass(double rate, double frequency, double q)
{
    const double w = omega(rate, frequency);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    f.set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    return f;
}

Biquad Biquad::bandpass(double rate, double frequency, double q)
{
    Biquad f;
    f.setBandpass(rate, frequency, q);
    return f;
}

Biquad Biquad::resonator(double rate, double frequency, double tau)
{
    const double w = omega(rate, frequency);
    // r is the decay per sample: at 44100 Hz a tau of 0.01 s gives exp(-1/441), about 0.9977, so
    // 441 samples bring the ring down to 1/e.
    const double r = std::exp(-1.0 / (tau * rate));
    Biquad f;
    f.set(std::sin(w), 0.0, 0.0, 1.0, -2.0 * r * std::cos(w), r * r);
    return f;
}

void Biquad::runAroundLoop(std::vector<float>& samples)
{
    for (float s : samples)
        process(s);
    for (float& s : samples)
        s = static_cast<float>(process(s));
}

void Biquad::runAroundLoop(
    std::vector<float>& samples, const std::function<void(Biquad&, std::int64_t)>& update, int every)
{
    const auto n = static_cast<std::int64_t>(samples.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Frame 0 always matches, so even a default-constructed filter gets its coefficients
            // before its first sample. every must not be 0.
            if (i % every == 0)
                update(*this, i);
            const double y = process(samples[i]);
            if (pass == 1)
                samples[i] = static_cast<float>(y);
        }
    }
}
