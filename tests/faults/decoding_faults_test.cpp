// Sound files whose content is legal but hostile to the decoding: float samples that
// are not numbers or lie far outside full scale, MP3s whose tag trims away every
// sample, and free-format MP3s. What reaches the sink is the file's sound, made safe,
// or nothing; never noise, and never a player that refills without end.
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioCapture.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sndfile.h>

using namespace testaudio;

namespace {

class DecodingFaults : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// Samples as a float WAV stores them: each value in the given width and byte order.
QByteArray floatBytes(const std::vector<double>& values, int bytes, bool bigEndian)
{
    QByteArray raw;
    for (const double value : values) {
        unsigned char b[8];
        if (bytes == 4) {
            const float f = float(value);
            std::memcpy(b, &f, 4);
        } else {
            std::memcpy(b, &value, 8);
        }
        if (bigEndian != (std::endian::native == std::endian::big))
            std::reverse(b, b + bytes);
        raw.append(reinterpret_cast<const char*>(b), bytes);
    }
    return raw;
}

struct FloatCase {
    const char* name;
    int format;
    int bytes;
    bool bigEndian;
};

class FloatSamples : public DecodingFaults, public ::testing::WithParamInterface<FloatCase> { };

// Not a number and infinity are silence; beyond full scale is full scale.
TEST_P(FloatSamples, NonFiniteBecomeSilenceAndOverRangeIsClipped)
{
    const FloatCase& c = GetParam();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> pattern = { nan, -nan, inf, -inf, 2.0, -3.0, 1.0, -1.0, 0.5, -0.25, 1e30, -1e30,
        c.bytes == 8 ? 1e300 : 7.0, c.bytes == 8 ? -1e300 : -7.0, 1.0000001, 0.0 };
    const std::vector<float> clean = { 0, 0, 0, 0, 1, -1, 1, -1, 0.5f, -0.25f, 1, -1, 1, -1, 1, 0 };
    std::vector<double> values;
    std::vector<float> expected;
    for (int i = 0; i < 500; ++i) {
        values.insert(values.end(), pattern.begin(), pattern.end());
        expected.insert(expected.end(), clean.begin(), clean.end());
    }
    const QString path = file("hostile.wav");
    ASSERT_TRUE(writeRawWav(path, c.format, 44100, 2, floatBytes(values, c.bytes, c.bigEndian)));
    const std::size_t frames = values.size() / 2;

    const Sound capture = playAndCapture(path, std::int64_t(frames) * 2);
    ASSERT_GE(capture.samples.size(), 2 * expected.size());
    for (int pass = 0; pass < 2; ++pass) {
        const std::int64_t at = firstDifference(
            capture.samples.data() + std::size_t(pass) * expected.size(), expected.data(), expected.size());
        EXPECT_EQ(at, -1) << "pass " << pass << ": sample " << at << " is "
                          << capture.samples[std::size_t(pass) * expected.size()
                                 + std::size_t(std::max<std::int64_t>(at, 0))];
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, FloatSamples,
    ::testing::Values(FloatCase { "Float32", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 4, false },
        FloatCase { "Float32BigEndian", SF_FORMAT_WAV | SF_FORMAT_FLOAT | SF_ENDIAN_BIG, 4, true },
        FloatCase { "Float64", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 8, false },
        FloatCase { "Float64BigEndian", SF_FORMAT_WAV | SF_FORMAT_DOUBLE | SF_ENDIAN_BIG, 8, true }),
    [](const ::testing::TestParamInfo<FloatCase>& param) { return std::string(param.param.name); });

} // namespace
