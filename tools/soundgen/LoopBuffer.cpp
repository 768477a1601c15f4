/*
 * Implements a circular sample buffer's placement, mixing and level measurements. Events go in
 * through addPanned, which weights a value per channel with gainFor and lets add wrap it; peak,
 * rms and scale then work on all channels together, so the stereo balance is kept.
 */
#include "LoopBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

LoopBuffer::LoopBuffer(int rate, int channels, double seconds)
    : rate_(rate)
    , frames_(static_cast<std::int64_t>(std::llround(seconds * rate)))
    , channels_(channels, std::vector<float>(static_cast<std::size_t>(frames_), 0.0f))
{
    if (frames_ <= 0 || channels <= 0)
        throw std::invalid_argument("a loop needs at least one frame and one channel");
}

double LoopBuffer::gainFor(int c, double pan) const
{
    if (channels() == 1)
        return 1.0;
    // The angle runs from 0 to a quarter turn. Pan 0 gives a gain of 1 on both sides, pan -1 gives
    // 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return (c == 0 ? std::cos(angle) : std::sin(angle)) * std::numbers::sqrt2;
}

void LoopBuffer::addPanned(std::int64_t frame, double value, double pan)
{
    for (int c = 0; c < channels(); ++c)
        add(c, frame, value * gainFor(c, pan));
}

void LoopBuffer::mix(const LoopBuffer& other, double gain)
{
    for (int c = 0; c < channels(); ++c) {
        // A source with fewer channels repeats its last one; it needs at least as many frames as
        // the target.
        const auto& source = other.channel(std::min(c, other.channels() - 1));
        auto& target = channels_[c];
        for (std::size_t i = 0; i < target.size(); ++i)
            target[i] += static_cast<float>(gain * source[i]);
    }
}

float LoopBuffer::peak() const
{
    float result = 0.0f;
    for (const auto& samples : channels_)
        for (float s : samples)
            result = std::max(result, std::abs(s));
    return result;
}

double LoopBuffer::rms() const
{
    double sum = 0.0;
    for (const auto& samples : channels_)
        for (float s : samples)
            sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(frames_ * channels()));
}

void LoopBuffer::scale(double gain)
{
    for (auto& samples : channels_)
        for (float& s : samples)
            s = static_cast<float>(s * gain);
}
