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

// The LAME tag of an MP3 that starts with its Info frame, given another encoder
// delay and padding (12 bits each) and its checksum made right again.
QByteArray withTrim(QByteArray mp3, int delay, int padding)
{
    const qsizetype info = mp3.indexOf("Info");
    if (info < 0 || mp3.size() < 192)
        return {};
    mp3[info + 141] = char(delay >> 4);
    mp3[info + 142] = char(((delay & 0xF) << 4) | (padding >> 8));
    mp3[info + 143] = char(padding & 0xFF);
    std::uint16_t crc = 0;
    for (qsizetype i = 0; i < 190; ++i) {
        crc ^= std::uint8_t(mp3[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? std::uint16_t((crc >> 1) ^ 0xA001) : std::uint16_t(crc >> 1);
    }
    mp3[190] = char(crc >> 8);
    mp3[191] = char(crc & 0xFF);
    return mp3;
}

// A file that holds no sample ends playback at the first refill, as an empty WAV
// does, rather than have its buffers go round empty and at full speed for good.
TEST_F(DecodingFaults, AFileWhosePassYieldsNoSampleEndsPlaybackAsAnEmptyFileDoes)
{
    // Two frames (2,304 samples) of a tagged MP3, trimmed to 100 samples by LAME.
    const QByteArray short100 = encodeMp3(std::vector<double>(200, 0.1), {}).bytes;
    ASSERT_EQ(withTrim(short100, 576, 1628), short100) << "the tag is not where it is looked for";
    ASSERT_TRUE(writeWav(file("source.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, {}));
    struct Input {
        const char* name;
        QByteArray bytes;
    };
    const Input inputs[] = {
        { "no frames.wav", fileContents(file("source.wav")) },
        { "nothing encoded.mp3", encodeMp3({}, {}).bytes },
        { "delay and padding are the pass.mp3", withTrim(short100, 1000, 1304) },
        { "delay and padding beyond the pass.mp3", withTrim(short100, 4095, 4095) },
        { "delay is the pass.mp3", withTrim(short100, 2304, 0) },
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        const QString path = file(input.name);
        ASSERT_TRUE(writeFile(path, input.bytes));
        // libmpg123's own gapless decode agrees: not one sample.
        if (path.endsWith(QStringLiteral(".mp3"))) {
            ASSERT_TRUE(decodeMp3(path, true).empty());
        }

        CaptureSession session;
        const auto url = NSURL::fileURLWithPath(path);
        auto player = std::make_unique<AudioPlayer>();
        player->initWithURL(url.get());
        ASSERT_NE(player->audioFileID(), nullptr) << "a file that opens, with nothing in it";
        player->play();
        EXPECT_TRUE(player->donePlayingFile());
        QTest::qWait(100);
        EXPECT_EQ(player->startingPacketNumber(), 0);
        EXPECT_EQ(audio::outputStatistics().framesHandedToSink, 0);
        player->stop();
        player.reset();
        EXPECT_EQ(session.finish().frames(), 0u);
    }
}

} // namespace
