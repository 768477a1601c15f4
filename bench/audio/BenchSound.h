#pragma once

#include <QString>
#include <cstddef>
#include <vector>

// The audio benchmarks' sound, made by themselves: drifting chords and filtered
// noise, so that an encoder and a decoder work as on real sounds. 44.1 kHz stereo.
namespace benchsound {

constexpr int kRate = 44100;

// Interleaved 16-bit stereo, the same for the same length.
std::vector<short> makeSound(std::size_t frames);
// LAME at 128 kbps with its Info frame (encoder delay and padding), so it loops
// without a gap.
bool writeMp3(const QString& path, const std::vector<short>& pcm);
// 16-bit stereo WAV through libsndfile.
bool writeWav(const QString& path, const std::vector<short>& pcm);

} // namespace benchsound
