#pragma once

#include <cstddef>

namespace audio {

// What a queue hands to its sink: interleaved samples at the sound's own rate and
// channel count, 16-bit for sounds of up to 16 bits (so that they pass the sound
// server bit for bit) and 32-bit float for wider ones.
enum class SampleType { Int16, Float32 };

struct OutputFormat {
    int rate = 0;
    int channels = 0;
    SampleType type = SampleType::Int16;

    int bytesPerSample() const { return type == SampleType::Int16 ? 2 : 4; }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    bool operator==(const OutputFormat&) const = default;
};

} // namespace audio
