#pragma once

#include "platform/audio/impl/OutputFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The gains the output puts on its samples, written once: the ramp that ends a
// sound without a click, the equal-power glide of the volume, and the one loop
// that scales samples by them.
namespace audio::gain {

// A stop, a pause or a cut-off fades over this long instead of breaking the wave
// off, which would click.
constexpr double kRampSeconds = 0.005;

// The ramp's length at a rate: 5 ms, at least one frame.
inline std::size_t rampFrames(int rate)
{
    return std::max<std::size_t>(1, std::size_t(std::lround(rate * kRampSeconds)));
}

// The ramp-out's gain at its step `step` of `frames` (step 1 is the first frame
// after the last one heard whole): 1 - step / frames, and silence from its end on.
inline double rampOut(std::size_t step, std::size_t frames)
{
    return std::max(0.0, 1.0 - double(step) / double(frames));
}

// The gain of a glide's frame `step` (0 the first) on the equal-power curve from
// `from` to `to` over `frames` frames; `to` from the curve's end on.
inline float glide(float from, float to, std::size_t step, std::size_t frames)
{
    const double x = std::min(1.0, double(step + 1) / double(std::max<std::size_t>(1, frames)));
    constexpr double halfPi = 1.5707963267948966;
    return float(from * std::cos(x * halfPi) + to * std::sin(x * halfPi));
}

// Multiplies every sample of frame i of `frames` interleaved frames by gainAt(i),
// a double. 16-bit samples are rounded to the nearest and held within 16 bits (a
// gain above 1 may take them past it); float samples are left unbounded, as the
// server takes them.
template <class GainAt> void scale(const OutputFormat& format, char* data, std::size_t frames, GainAt gainAt)
{
    const std::size_t channels = std::size_t(format.channels);
    const std::size_t frameBytes = std::size_t(format.bytesPerFrame());
    for (std::size_t i = 0; i < frames; ++i) {
        const double gain = gainAt(i);
        char* frame = data + i * frameBytes;
        for (std::size_t c = 0; c < channels; ++c) {
            if (format.type == SampleType::Int16) {
                std::int16_t sample;
                std::memcpy(&sample, frame + 2 * c, 2);
                sample = std::int16_t(std::clamp(std::lround(sample * gain), -32768L, 32767L));
                std::memcpy(frame + 2 * c, &sample, 2);
            } else {
                float sample;
                std::memcpy(&sample, frame + 4 * c, 4);
                sample = float(sample * gain);
                std::memcpy(frame + 4 * c, &sample, 4);
            }
        }
    }
}

} // namespace audio::gain
