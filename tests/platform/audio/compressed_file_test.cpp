// FLAC, Ogg Vorbis and Opus files through the audio file service: FLAC gives its
// samples exactly as stored, at its own depth; Vorbis and Opus give what libsndfile
// decodes, their encoder delay and padding trimmed; damaged files of each kind are
// refused or end where they stop decoding, and never read out of bounds.
#include "platform/audio/AudioFile.h"
#include "support/AudioFixtures.h"
#include "support/Container.h"
#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <sndfile.h>

using namespace testaudio;

namespace {

struct Opened {
    AudioFileID id = nullptr;
    OSStatus status = noErr;
    explicit Opened(const QString& path)
    {
        const auto url = NSURL::fileURLWithPath(path);
        status = AudioFileOpenURL(url.get(), kAudioFileReadPermission, kAudioFileCAFType, &id);
    }
    ~Opened()
    {
        if (id)
            AudioFileClose(id);
    }
    AudioStreamBasicDescription format() const
    {
        AudioStreamBasicDescription format {};
        UInt32 size = sizeof format;
        EXPECT_EQ(AudioFileGetProperty(id, kAudioFilePropertyDataFormat, &size, &format), noErr);
        return format;
    }
    UInt32 property(AudioFilePropertyID property) const
    {
        UInt32 value = 0;
        UInt32 size = sizeof value;
        EXPECT_EQ(AudioFileGetProperty(id, property, &size, &value), noErr);
        return value;
    }
    // Every packet from the first, 1000 a read, into a buffer of exactly that room
    // followed by guard bytes that must stay as they were.
    QByteArray readAll() const
    {
        const UInt32 bound = property(kAudioFilePropertyPacketSizeUpperBound);
        EXPECT_GT(bound, 0u);
        constexpr UInt32 perRead = 1000;
        const std::size_t room = std::size_t(perRead) * bound;
        std::vector<unsigned char> buffer(room + 64, 0xA5);
        std::vector<AudioStreamPacketDescription> described(perRead);
        QByteArray all;
        SInt64 next = 0;
        for (int reads = 0; reads < 100000; ++reads) {
            UInt32 count = perRead;
            UInt32 bytes = 0;
            AudioFileReadPackets(id, false, &bytes, described.data(), next, &count, buffer.data());
            for (std::size_t i = room; i < buffer.size(); ++i)
                EXPECT_EQ(buffer[i], 0xA5) << "a read overran its buffer";
            if (count == 0)
                break;
            EXPECT_EQ(bytes, count * bound);
            for (UInt32 i = 0; i < count; ++i)
                EXPECT_EQ(described[i].mStartOffset, SInt64(i) * bound);
            all.append(reinterpret_cast<const char*>(buffer.data()), bytes);
            next += count;
        }
        return all;
    }
};

// Integer samples of the given depth (the low bits of a 32-bit int left zero, as
// libsndfile takes them), a tone with some noise.
std::vector<int> integerSignal(std::size_t frames, int channels, int bits)
{
    std::mt19937 random(7);
    std::vector<int> samples(frames * std::size_t(channels));
    const double top = std::ldexp(1.0, bits - 1) - 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double tone = 0.6 * std::sin(double(i) * 0.031) + 0.05 * (double(random() % 2001) / 1000.0 - 1);
        samples[i] = int(std::lround(tone * top)) * (1 << (32 - bits));
    }
    return samples;
}

bool writeInts(const QString& path, int format, int rate, int channels, const std::vector<int>& samples)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    const bool ok = sf_writef_int(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}

class CompressedFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

struct FlacCase {
    const char* name;
    int subtype;
    int bits; // as stored
    UInt32 packetBits; // as read
};

// FLAC comes at its own depth, every sample exactly as written.
TEST_F(CompressedFileTest, FlacGivesItsSamplesExactlyAtItsOwnDepth)
{
    const FlacCase cases[] = {
        { "8-bit", SF_FORMAT_PCM_S8, 8, 16 },
        { "16-bit", SF_FORMAT_PCM_16, 16, 16 },
        { "24-bit", SF_FORMAT_PCM_24, 24, 32 },
    };
    for (const FlacCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = 2;
        const std::size_t frames = 10007;
        const std::vector<int> written = integerSignal(frames, channels, c.bits);
        const QString path = file("sound.flac");
        ASSERT_TRUE(writeInts(path, SF_FORMAT_FLAC | c.subtype, 44100, channels, written));

        Opened open(path);
        ASSERT_EQ(open.status, noErr);
        EXPECT_EQ(open.property(kAudioFilePropertyFileFormat), kAudioFileFLACType);
        const AudioStreamBasicDescription format = open.format();
        EXPECT_EQ(format.mFormatID, kAudioFormatLinearPCM);
        EXPECT_EQ(format.mSampleRate, 44100);
        EXPECT_EQ(format.mChannelsPerFrame, UInt32(channels));
        EXPECT_EQ(format.mBitsPerChannel, c.packetBits);
        EXPECT_EQ(format.mFormatFlags, kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked);
        EXPECT_EQ(format.mFramesPerPacket, 1u);
        EXPECT_EQ(format.mBytesPerPacket, c.packetBits / 8 * UInt32(channels));

        const QByteArray bytes = open.readAll();
        ASSERT_EQ(std::size_t(bytes.size()), frames * std::size_t(channels) * c.packetBits / 8);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < written.size(); ++i) {
            int got = 0;
            if (c.packetBits == 16) {
                std::int16_t sample;
                std::memcpy(&sample, bytes.constData() + 2 * i, 2);
                got = int(sample) * 65536;
            } else {
                std::memcpy(&got, bytes.constData() + 4 * i, 4);
            }
            differing += got != written[i];
        }
        EXPECT_EQ(differing, 0u);
    }
}

// Some taggers put an ID3v2 tag in front of FLAC: the file is still FLAC, with the
// same samples.
TEST_F(CompressedFileTest, AnId3TagInFrontOfFlacIsSkipped)
{
    const QString plain = file("plain.flac");
    ASSERT_TRUE(writeInts(plain, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, integerSignal(5000, 2, 16)));
    const QByteArray frame = QByteArray("TIT2\0\0\0\x05\0\0\0Rain", 15);
    const QByteArray tag = QByteArray("ID3\x03\0\0\0\0\0", 9) + char(frame.size()) + frame;
    const QString tagged = file("tagged.flac");
    ASSERT_TRUE(writeFile(tagged, tag + fileContents(plain)));

    Opened open(tagged);
    ASSERT_EQ(open.status, noErr);
    EXPECT_EQ(open.property(kAudioFilePropertyFileFormat), kAudioFileFLACType);
    EXPECT_TRUE(open.readAll() == Opened(plain).readAll());
}

struct LossyCase {
    const char* name;
    const char* file;
    int format;
    int rate;
    int channels;
    AudioFileTypeID type;
};

// Vorbis and Opus come as floats, the sound's own length: what libsndfile decodes
// with the encoder's delay and padding trimmed.
TEST_F(CompressedFileTest, VorbisAndOpusGiveTheirDecodedFramesAtTheSoundsLength)
{
    const LossyCase cases[] = {
        { "Vorbis", "sound.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, kAudioFileOggType },
        { "Opus", "sound.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, kAudioFileOggType },
    };
    for (const LossyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t frames = 20011;
        const QString path = file(c.file);
        ASSERT_TRUE(writeWav(path, c.format, c.rate, c.channels, testSignal(frames, c.channels, c.rate)));

        Opened open(path);
        ASSERT_EQ(open.status, noErr);
        EXPECT_EQ(open.property(kAudioFilePropertyFileFormat), c.type);
        const AudioStreamBasicDescription format = open.format();
        EXPECT_EQ(format.mSampleRate, c.rate);
        EXPECT_EQ(format.mChannelsPerFrame, UInt32(c.channels));
        EXPECT_EQ(format.mBitsPerChannel, 32u);
        EXPECT_EQ(format.mFormatFlags, kAudioFormatFlagIsFloat | kAudioFormatFlagIsPacked);

        const QByteArray bytes = open.readAll();
        ASSERT_EQ(std::size_t(bytes.size()), frames * std::size_t(c.channels) * 4);
        const Sound decoded = readSound(path);
        ASSERT_EQ(decoded.samples.size(), frames * std::size_t(c.channels));
        std::vector<float> got(decoded.samples.size());
        std::memcpy(got.data(), bytes.constData(), std::size_t(bytes.size()));
        EXPECT_EQ(firstDifference(got.data(), decoded.samples.data(), got.size()), -1);
    }
}

// Damaged files of each kind: cut anywhere, overwritten in the middle, or only
// their first bytes followed by noise. Each either fails to open, with no handle
// and no descriptor left open, or reads whole packets within its buffers and comes
// to an end; a file that is only a kind's marker is refused.
TEST_F(CompressedFileTest, DamagedFilesAreRefusedOrEndWhereTheyStopDecoding)
{
    struct Kind {
        const char* file;
        int format;
    };
    const Kind kinds[] = {
        { "whole.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16 },
        { "whole.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS },
        { "whole.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS },
    };
    std::mt19937 random(3);
    const auto noise = [&](qsizetype size) {
        QByteArray bytes(size, '\0');
        for (auto& byte : bytes)
            byte = char(random() & 0xFF);
        return bytes;
    };
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd"))
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
            .size();
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.file);
        const QString whole = file(kind.file);
        ASSERT_TRUE(writeWav(whole, kind.format, 48000, 2, testSignal(24000, 2, 48000)));
        const QByteArray bytes = fileContents(whole);
        ASSERT_GT(bytes.size(), 2000);
        const QByteArray decoded = Opened(whole).readAll();
        ASSERT_EQ(decoded.size(),
            qsizetype(24000 * 2) * ((kind.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC ? 2 : 4));
        struct Input {
            QByteArray bytes;
            bool cut; // what decodes is the whole file's start
            bool refused; // too little is left to be a sound
        };
        std::vector<Input> inputs;
        for (const qsizetype cut : { qsizetype(4), qsizetype(30) })
            inputs.push_back({ bytes.left(cut), true, true });
        for (const qsizetype cut : { qsizetype(200), bytes.size() / 3, bytes.size() - 9 })
            inputs.push_back({ bytes.left(cut), true, false });
        QByteArray overwritten = bytes;
        overwritten.replace(bytes.size() / 2, 500, noise(500));
        inputs.push_back({ overwritten, false, false });
        inputs.push_back({ bytes.left(4) + noise(20000), false, true });
        inputs.push_back({ bytes.left(100) + noise(20000), false, false });
        if ((kind.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC) {
            // Found by the fuzz target: a stream that claims 400 frames, decodes none
            // from its start, and yet lets libsndfile seek to frame 1 and decode there.
            inputs.push_back({ QByteArray::fromHex("664c614300000022100010000000c70000c701f40070000001902ded4"
                                                   "a94218f6d29cbf472c17e89c4a6840000282000"
                                                   "00007265666572656e6365206c6962464c414320312e342e322032303"
                                                   "2323130323200005100fff8740200018fb848fe"
                                                   "1529383c52ae583ee600c28c51123111aee2853c423817412d2341658"
                                                   "82198131074a14622106c0226d053f022fb1082"
                                                   "34c211de11726c817f05d96c092d40441c58ae18415ac4118a5b0421b"
                                                   "04e9047c089ef04c2b96290922cc4c2790b4462"
                                                   "d6526d02fd8821a0a92d18b05bf08850322b2d684b49090a4d48a2984"
                                                   "30985182c59c2418a08f082ec958449b13c104f"
                                                   "4c26223d09f041279304a34e811c124f12c584653224d04853b409198"
                                                   "2c287429086110d324c2ad0b0562ae7dd"),
                false, false });
        }

        const qsizetype descriptorsBefore = openDescriptors();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            SCOPED_TRACE(i);
            const QString path = file("damaged.bin");
            ASSERT_TRUE(writeFile(path, inputs[i].bytes));
            Opened open(path);
            if (open.status != noErr) {
                EXPECT_EQ(open.id, nullptr);
                continue;
            }
            EXPECT_FALSE(inputs[i].refused) << "opened";
            const QByteArray got = open.readAll();
            // What decodes is never more than the whole file's sound.
            EXPECT_LE(got.size(), decoded.size());
            // Where reading ended the file ends: nothing beyond it, even where
            // libsndfile could seek on and decode again.
            const UInt32 bound = open.property(kAudioFilePropertyPacketSizeUpperBound);
            std::vector<char> room(bound);
            const SInt64 past = SInt64(got.size() / bound) + 1;
            UInt32 count = 1;
            UInt32 read = 0;
            AudioFileReadPackets(open.id, false, &read, nullptr, past, &count, room.data());
            EXPECT_EQ(count, 0u) << "read at " << past;
            if (inputs[i].cut) {
                EXPECT_TRUE(got == decoded.left(got.size()))
                    << "a cut file gives other samples than its start";
            }
        }
        EXPECT_EQ(openDescriptors(), descriptorsBefore);
        ASSERT_TRUE(writeFile(file("marker.bin"), bytes.left(4)));
        EXPECT_NE(Opened(file("marker.bin")).status, noErr);
    }
}

} // namespace
