/*
 * Builds a looping curve from random sine partials and samples it either at one position or as a
 * table for a whole loop. The constructor makes all the random draws, so a finished curve gives
 * the same value for the same position each time.
 */
#include "PeriodicCurve.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

PeriodicCurve::PeriodicCurve(Random& random, int fewestCycles, int mostCycles)
{
    double total = 0.0;
    for (int cycles = fewestCycles; cycles <= mostCycles; ++cycles) {
        // Dividing by cycles weakens the faster partials and requires fewestCycles to be at least
        // 1.
        const double amplitude = random.uniform(0.3, 1.0) / cycles;
        partials_.push_back({ cycles, amplitude, random.uniform(0.0, 2.0 * std::numbers::pi) });
        total += amplitude;
    }
    // With the amplitudes adding up to 1, the sum of sines cannot leave [-1, 1].
    for (auto& p : partials_)
        p.amplitude /= total;
}

double PeriodicCurve::at(double position) const
{
    double value = 0.0;
    for (const auto& p : partials_)
        value += p.amplitude * std::sin(2.0 * std::numbers::pi * p.cycles * position + p.phase);
    return value;
}

std::vector<float> PeriodicCurve::unitTable(std::int64_t frames, double offset) const
{
    constexpr std::int64_t step = 64;
    std::vector<float> table(static_cast<std::size_t>(frames));
    const auto f = static_cast<double>(frames);
    double next = unit(offset);
    for (std::int64_t start = 0; start < frames; start += step) {
        const double here = next;
        const std::int64_t end = std::min(start + step, frames);
        // The last segment ends at offset + 1, where the curve has its starting value again.
        next = unit(offset + static_cast<double>(end) / f);
        for (std::int64_t i = start; i < end; ++i)
            table[i] = static_cast<float>(
                here + (next - here) * static_cast<double>(i - start) / static_cast<double>(end - start));
    }
    return table;
}
