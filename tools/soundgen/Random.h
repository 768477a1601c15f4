#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

// A small deterministic generator (xoshiro256**, seeded through splitmix64), so
// that a given seed makes the same sounds with any compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // A stream of its own for each sound, so that adding or changing one sound
    // leaves the others as they were.
    static Random forName(std::uint64_t seed, std::string_view name)
    {
        std::uint64_t hash = 0xCBF29CE484222325ull;
        for (unsigned char c : name)
            hash = (hash ^ c) * 0x100000001B3ull;
        return Random(seed ^ hash);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform on a logarithmic scale, for frequencies and sizes.
    double logUniform(double low, double high) { return low * std::pow(high / low, uniform()); }
    std::int64_t below(std::int64_t n)
    {
        return static_cast<std::int64_t>(uniform() * static_cast<double>(n));
    }

    double gaussian()
    {
        const double u1 = 1.0 - uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }

    // Loudness of natural events: most are soft, a few much louder.
    double logNormal(double spread) { return std::exp(spread * gaussian()); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4] {};
};
