#pragma once

#include <string>

class LoopBuffer;
class Random;

// Writes a loop as a RIFF WAVE file through libsndfile, as 16-bit signed or 8-bit
// unsigned PCM, with triangular dither drawn from `dither`. The file is written
// under a temporary name and renamed, so a failed run leaves no half-written sound.
// Throws std::runtime_error on failure.
class WavFile {
public:
    enum class Sample { Signed16, Unsigned8 };

    static void write(const std::string& path, const LoopBuffer& loop, Sample sample, Random& dither);
};
