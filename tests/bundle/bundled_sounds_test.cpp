// The sounds that ship in the application directory: each decodes as the kind
// of file it claims to be, loops without a step at its join, and is neither
// silent nor clipped.

#include "BuildTree.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <mpg123.h>
#include <ostream>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

// The kind selects the decoder, the format word to expect and the level that counts as full scale.
enum class Kind { Wav16, WavUnsigned8, Mp3 };

struct Expected {
    const char* file;
    Kind kind;
    int rate;
    int channels;
};

// Each row becomes one instance of every parameterized test, and the last test compares the file
// names with the directory, so a sound added or removed there needs its row changed here.
const Expected bundled[] = {
    { "Rain.wav", Kind::Wav16, 44100, 2 },
    { "Ocean Waves.mp3", Kind::Mp3, 44100, 2 },
    { "Wind.wav", Kind::Wav16, 44100, 2 },
    { "Stream.wav", Kind::Wav16, 44100, 2 },
    { "White Noise.wav", Kind::Wav16, 44100, 2 },
    { "Pink Noise.wav", Kind::Wav16, 44100, 2 },
    { "Brown Noise.mp3", Kind::Mp3, 44100, 2 },
    { "Crickets.wav", Kind::Wav16, 22050, 1 },
    { "Birdsong.mp3", Kind::Mp3, 44100, 2 },
    { "Campfire.wav", Kind::Wav16, 44100, 2 },
    { "Heartbeat.wav", Kind::WavUnsigned8, 22050, 1 },
    { "Ticking Clock.wav", Kind::Wav16, 44100, 2 },
    { "Wind Chimes.mp3", Kind::Mp3, 44100, 2 },
};

// Names the sound in test listings instead of the bytes of the struct.
void PrintTo(const Expected& e, std::ostream* out)
{
    *out << e.file;
}

// A value without samples is how both decoders report that a file could not be opened, so the
// tests assert on samples or frames before using the rest.
struct Decoded {
    int format = 0; // libsndfile's format word; 0 for MP3
    int rate = 0;
    int channels = 0;
    long encoderDelay = -1; // from the LAME tag; -1 when unknown
    long encoderPadding = -1;
    std::vector<float> samples; // interleaved, full scale 1.0

    // A frame is one sample for each channel: 88200 samples in 2 channels are 44100 frames. The
    // check avoids a division by zero after a failed decode.
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    std::vector<float> channel(int c) const
    {
        // Channel c of frame i sits at i * channels + c, so in stereo channel 1 takes samples 1,
        // 3, 5 and so on.
        std::vector<float> out(frames());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = samples[i * channels + c];
        return out;
    }
};

std::string appDir()
{
    return buildAppDir().toStdString();
}

std::string pathOf(const Expected& e)
{
    return appDir() + "/" + e.file;
}

Decoded decodeWav(const std::string& path)
{
    Decoded d;
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return d;
    d.format = info.format;
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, d.samples.data(), info.frames);
    // Shrinks to the frames really read, so that a truncated file leaves no zero-filled tail
    // posing as silence.
    d.samples.resize(static_cast<std::size_t>(read * info.channels));
    sf_close(file);
    return d;
}

// Decodes with the encoder delay and padding of the LAME tag trimmed, as a
// gapless player plays the file.
Decoded decodeMp3(const std::string& path)
{
    Decoded d;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(
        mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle)
        return d;
    mpg123_param(handle.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clears the default output formats, leaving float at the rates below as the only choice; the
    // cast of the buffer to floats depends on it.
    mpg123_format_none(handle.get());
    for (long rate : { 22050L, 44100L, 48000L })
        mpg123_format(handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
        return d;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Asking for the format first also clears the new-format notice, which the first mpg123_read
    // would otherwise return, ending the loop early.
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return d;
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        const auto* floats = reinterpret_cast<const float*>(buffer.data());
        // Appended before the result is tested, because a read that does not return MPG123_OK may
        // still have delivered data. An error midway also ends the loop and keeps what was decoded
        // so far.
        d.samples.insert(d.samples.end(), floats, floats + done / sizeof(float));
        if (result != MPG123_OK)
            break;
    }
    mpg123_getstate(handle.get(), MPG123_ENC_DELAY, &d.encoderDelay, nullptr);
    mpg123_getstate(handle.get(), MPG123_ENC_PADDING, &d.encoderPadding, nullptr);
    mpg123_close(handle.get());
    d.rate = static_cast<int>(rate);
    d.channels = channels;
    return d;
}

Decoded decode(const Expected& e)
{
    return e.kind == Kind::Mp3 ? decodeMp3(pathOf(e)) : decodeWav(pathOf(e));
}

// Works on a copy because nth_element reorders it, while the join test still needs its steps in
// time order. The values must not be empty, or size() - 1 wraps around.
double percentile(std::vector<float> values, double fraction)
{
    // The index is rounded down: 11 values at 0.5 give index 5, the median.
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// Carries no state; each test decodes its file afresh and so can run alone.
class BundledSound : public ::testing::TestWithParam<Expected> { };

TEST_P(BundledSound, DecodesWithItsStatedFormatAndLength)
{
    const Expected& e = GetParam();
    const Decoded d = decode(e);
    // Stops here on failure, since the length below divides by the decoded rate.
    ASSERT_FALSE(d.samples.empty()) << e.file << " does not decode";
    EXPECT_EQ(d.rate, e.rate);
    EXPECT_EQ(d.channels, e.channels);
    switch (e.kind) {
    case Kind::Wav16:
        EXPECT_EQ(d.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        break;
    case Kind::WavUnsigned8:
        EXPECT_EQ(d.format, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
        break;
    case Kind::Mp3:
        // The LAME tag is what lets a player trim the encoder's delay and padding.
        EXPECT_GE(d.encoderDelay, 0) << "no LAME tag";
        EXPECT_GE(d.encoderPadding, 0) << "no LAME tag";
        break;
    }
    // Length counts frames, not samples: 441000 frames at 44100 Hz are 10 s, the shortest allowed.
    const double seconds = static_cast<double>(d.frames()) / d.rate;
    EXPECT_GE(seconds, 10.0);
    EXPECT_LE(seconds, 30.0);
}

TEST_P(BundledSound, LoopsWithoutAStepAtTheJoin)
{
    const Expected& e = GetParam();
    const Decoded d = decode(e);
    // Ensures that there are more steps than the 10 ms windows below reach over.
    ASSERT_GT(d.frames(), 10000u);
    for (int c = 0; c < d.channels; ++c) {
        const std::vector<float> x = d.channel(c);
        const std::size_t n = x.size();
        std::vector<float> steps(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i)
            steps[i] = std::abs(x[i + 1] - x[i]);
        // The jump from the last sample back to the first, which is heard on each repeat and is
        // not among the steps.
        const float join = std::abs(x[0] - x[n - 1]);

        // No larger than the sound's own large steps...
        EXPECT_LE(join, percentile(steps, 0.999)) << e.file << " channel " << c;

        // ...and no click in a quiet moment: no more than twice the largest step
        // within 10 ms on either side of the join.
        const auto near = static_cast<std::size_t>(d.rate / 100);
        // The end of the steps plays just before the join and their beginning just after it. At
        // 44100 Hz, near is 441 steps.
        const float before = *std::max_element(steps.end() - static_cast<std::ptrdiff_t>(near), steps.end());
        const float after
            = *std::max_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(near));
        EXPECT_LE(join, 2.0f * std::max(before, after)) << e.file << " channel " << c;
    }
}

TEST_P(BundledSound, IsAudibleThroughoutAndNotClipped)
{
    const Expected& e = GetParam();
    const Decoded d = decode(e);
    ASSERT_FALSE(d.samples.empty());
    double sum = 0.0;
    float peak = 0.0f;
    for (float s : d.samples) {
        // Summed in double, because a float total would lose small squares over so many samples.
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(s));
    }
    const double rms = std::sqrt(sum / static_cast<double>(d.samples.size()));
    // An RMS of 0.01 is -40 dB, so the sound has to be louder than that.
    EXPECT_GT(20.0 * std::log10(rms), -40.0) << e.file << " is nearly silent";

    // Full scale is where a PCM file clips; a decoded MP3 clips above 1.0.
    const double fullScale = e.kind == Kind::Wav16 ? 32767.0 / 32768.0
        : e.kind == Kind::WavUnsigned8             ? 127.0 / 128.0
                                                   : 1.0;
    // Strictly less, because the 16-bit sample 32767 decodes to exactly 32767/32768 and has to
    // fail.
    EXPECT_LT(peak, fullScale) << e.file << " reaches full scale";

    // No stretch of silence either, such as the encoder delay of an MP3 that
    // was not trimmed: every 25 ms has some sound.
    const std::size_t window = static_cast<std::size_t>(d.rate / 40) * d.channels;
    // At 44100 Hz in stereo a window is 1102 frames, or 2204 samples; a remainder shorter than a
    // window is not examined.
    for (std::size_t start = 0; start + window <= d.samples.size(); start += window) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + window; ++i)
            energy += static_cast<double>(d.samples[i]) * d.samples[i];
        ASSERT_GT(std::sqrt(energy / static_cast<double>(window)), 1e-4)
            << e.file << " is silent at " << static_cast<double>(start / d.channels) / d.rate << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bundle, BundledSound, ::testing::ValuesIn(bundled), [](const ::testing::TestParamInfo<Expected>& param) {
        // GoogleTest does not accept spaces or dots in parameter names, so "Ocean Waves.mp3"
        // becomes "OceanWavesmp3". Names must still differ after this.
        std::string name = param.param.file;
        name.erase(std::remove_if(name.begin(), name.end(),
                       [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
            name.end());
        return name;
    });

TEST(BundledSounds, AreExactlyTheShippedSetAndStaySmall)
{
    const QDir dir(QString::fromStdString(appDir()));
    const QStringList found = dir.entryList({ "*.wav", "*.mp3" }, QDir::Files, QDir::Name);
    QStringList expected;
    qint64 total = 0;
    for (const auto& e : bundled) {
        expected << QString::fromUtf8(e.file);
        // A missing file adds 0 bytes here; the comparison of the lists is what reports it.
        total += QFileInfo(dir.filePath(QString::fromUtf8(e.file))).size();
    }
    // The directory listing comes sorted by name and the table does not, so without sorting equal
    // sets would compare as different.
    expected.sort();
    EXPECT_EQ(found, expected);
    EXPECT_LT(total, 40 * 1024 * 1024);
}

} // namespace
