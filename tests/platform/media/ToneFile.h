/*
 * Builds the whole tone in memory as interleaved doubles, then hands it to libsndfile, which
 * converts it to 16 bits while writing.
 */
#pragma once

#include <QString>
#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <vector>

// Writes a 16-bit PCM WAV of a sine tone, the same on every channel; answers
// whether the file was written.
inline bool writeToneWav(const QString& path, double seconds, int rate = 44100, int channels = 2,
    double frequency = 440.0, double amplitude = 0.5)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Rounding keeps a product just below a whole number from losing a frame; 0.3 s at 8000 Hz
    // gives 2400 frames.
    const auto frames = static_cast<sf_count_t>(std::lround(seconds * rate));
    std::vector<double> samples(static_cast<std::size_t>(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * frequency * double(i) / rate);
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = value;
    }
    const bool complete = sf_writef_double(file, samples.data(), frames) == frames;
    // The close comes first in the condition so that it also runs after a short write.
    return sf_close(file) == 0 && complete;
}
