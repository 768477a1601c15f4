#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Sound files made by the tests themselves, and ways to read back what was played.
namespace testaudio {

// A signal in which neighbouring samples and channels differ (two detuned sweeps
// plus a little noise from a fixed seed), so that a shifted, dropped or repeated
// sample shows. Values lie in [-0.8, 0.8].
std::vector<double> testSignal(std::size_t frames, int channels, int rate, std::uint32_t seed = 1);

// Writes the signal through libsndfile in the given format (SF_FORMAT_* major |
// subtype | endianness). False when libsndfile refuses.
bool writeWav(const QString& path, int format, int rate, int channels, const std::vector<double>& signal);

// Raw data bytes as libsndfile stores them, written with sf_write_raw.
bool writeRawWav(const QString& path, int format, int rate, int channels, const QByteArray& raw);

struct Sound {
    int rate = 0;
    int channels = 0;
    int format = 0; // SF_INFO.format
    std::vector<float> samples; // interleaved, libsndfile's float scale
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// The samples of a sound file as libsndfile reads them (a capture, or a source).
Sound readSound(const QString& path);

struct Mp3Options {
    int rate = 44100;
    int channels = 2;
    int kbps = 128;
    bool lameTag = true; // the Info frame with encoder delay and padding
    bool id3v2 = false; // an ID3v2 tag in front
    bool freeFormat = false; // headers without a bitrate: each frame's size is where the next begins
};

struct Mp3Encoding {
    QByteArray bytes;
    int encoderDelay = 0;
    int encoderPadding = 0;
    int frames = 0; // MPEG frames of audio (the Info frame not counted)
};

// Encodes 16-bit samples of the signal with libmp3lame.
Mp3Encoding encodeMp3(const std::vector<double>& signal, const Mp3Options& options);
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// A file decoded by libmpg123 from start to end into 16-bit samples: gapless (the
// trimmed single pass the peers play) or every decoded sample.
std::vector<std::int16_t> decodeMp3(const QString& path, bool gapless);

// Shorts in libsndfile's float scale (value / 32768), to compare with a capture.
std::vector<float> toFloat(const std::vector<std::int16_t>& samples);

// The first index at which two sample runs differ, or -1 when the first `count`
// samples are equal.
std::int64_t firstDifference(const float* a, const float* b, std::size_t count);

} // namespace testaudio
