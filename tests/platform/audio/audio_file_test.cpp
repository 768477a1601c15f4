/*
 * Checks the audio file calls from outside: each test writes a sound file, opens it by URL, and
 * compares its properties and packets with what went in or with what libsndfile or the MP3 encoder
 * says. Files live in a temporary directory owned by the fixture, and a small holder keeps most
 * handles open for the length of a scope. One shared loop drains a file packet by packet and
 * checks the buffer's bounds and the packet descriptions at every read, so the tests that use it
 * check memory limits as well as content. The later tests turn to failure: unreadable inputs,
 * damaged files, closed handles and property buffers of the wrong size.
 */
#include "platform/audio/AudioFile.h"
#include "platform/audio/impl/Mp3Cookie.h"
#include "support/AudioFixtures.h"
#include "support/Container.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sndfile.h>

using namespace testaudio;

namespace {

// Owns one handle from the constructor to the end of the scope. The destructor closes it, so a
// copy of this object would close the same handle twice.
struct OpenFile {
    // Null until an open succeeds. The destructor relies on this, and the tests of failing inputs
    // check that it stays null.
    AudioFileID id = nullptr;
    OSStatus status = noErr;
    explicit OpenFile(const QString& path)
    {
        const auto url = NSURL::fileURLWithPath(path);
        // The type passed as a hint is CAF, which no file written here is, so a reader that
        // believed the hint would fail throughout.
        status = AudioFileOpenURL(url.get(), kAudioFileReadPermission, kAudioFileCAFType, &id);
    }
    ~OpenFile()
    {
        if (id)
            AudioFileClose(id);
    }
    // The size goes in as the room offered and comes back as the bytes written: one double and
    // eight 32-bit fields, 8 + 32 = 40. A failed call is reported but does not stop the test, and
    // the caller then compares against zeros.
    AudioStreamBasicDescription format() const
    {
        AudioStreamBasicDescription format {};
        UInt32 size = sizeof format;
        EXPECT_EQ(AudioFileGetProperty(id, kAudioFilePropertyDataFormat, &size, &format), noErr);
        EXPECT_EQ(size, 40u);
        return format;
    }
    UInt32 uint32Property(AudioFilePropertyID property) const
    {
        UInt32 value = 0;
        UInt32 size = sizeof value;
        EXPECT_EQ(AudioFileGetProperty(id, property, &size, &value), noErr);
        return value;
    }
};

// What draining a file gave: the packets' bytes end to end, one size per packet, and the status of
// the last read made.
struct Packets {
    QByteArray bytes;
    std::vector<UInt32> sizes;
    OSStatus lastStatus = noErr;
};

// Reads every packet, `perRead` at a time, into buffers of exactly perRead times the
// packet bound followed by guard bytes that must stay untouched.
Packets readAllPackets(AudioFileID id, UInt32 perRead, SInt64 first = 0)
{
    Packets packets;
    UInt32 bound = 0;
    UInt32 size = sizeof bound;
    // The status is not looked at here: should the call fail, the bound stays 0 and the next check
    // reports it.
    AudioFileGetProperty(id, kAudioFilePropertyPacketSizeUpperBound, &size, &bound);
    EXPECT_GT(bound, 0u);
    const std::size_t room = std::size_t(perRead) * bound;
    // The 64 guard bytes lie behind the room the reader may use. For 16-bit stereo read 1237 at a
    // time the room is 1237 * 4 = 4948 bytes and the buffer 5012.
    std::vector<unsigned char> buffer(room + 64, 0xA5);
    std::vector<AudioStreamPacketDescription> descriptions(perRead);
    SInt64 packet = first;
    // The loop normally ends at an empty read. The cap keeps a reader that never reports the end
    // from hanging the test.
    for (int reads = 0; reads < 1000000; ++reads) {
        // The count goes in as the packets wanted and comes out as the packets read, so it has to
        // be set afresh for each read.
        UInt32 count = perRead;
        UInt32 bytes = 0;
        packets.lastStatus
            = AudioFileReadPackets(id, false, &bytes, descriptions.data(), packet, &count, buffer.data());
        // Checked before the loop can break, so that the final, empty read is held to the guard
        // bytes too.
        for (std::size_t i = room; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], 0xA5) << "a read overran its buffer";
        // The count ends the loop, not the status: packets that arrive together with an error are
        // still collected.
        if (count == 0)
            break;
        EXPECT_LE(bytes, room);
        UInt32 offset = 0;
        for (UInt32 i = 0; i < count; ++i) {
            // Offsets count from the start of this read's buffer, not of the file, and the packets
            // must lie side by side without gaps.
            EXPECT_EQ(descriptions[i].mStartOffset, SInt64(offset));
            EXPECT_LE(descriptions[i].mDataByteSize, bound);
            packets.sizes.push_back(descriptions[i].mDataByteSize);
            offset += descriptions[i].mDataByteSize;
        }
        EXPECT_EQ(offset, bytes);
        packets.bytes.append(reinterpret_cast<const char*>(buffer.data()), bytes);
        packet += count;
    }
    return packets;
}

// The standard fixes the output of mt19937 for a given seed, so the same size and seed give the
// same bytes on every run and a failure can be repeated.
QByteArray pseudoRandomBytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(qsizetype(size), '\0');
    for (auto& byte : bytes)
        byte = char(random() & 0xFF);
    return bytes;
}

class AudioFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Gives a path only and creates nothing. Loops that ask for the same name again overwrite the
    // file of the round before.
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// One WAV variant: how to write it, and the bits and flags the opened file must then report.
struct PcmCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char* name;
    // libsndfile's container, sample coding and, where it matters, byte order, combined in one
    // value.
    int format;
    int rate;
    int channels;
    // Bits of one channel's sample. The frame size divides this by 8 first, so it has to be a
    // multiple of 8.
    UInt32 bits;
    UInt32 flags;
};

class WavFormatTest : public AudioFileTest, public ::testing::WithParamInterface<PcmCase> { };

// Linear PCM keeps the file's format, and packets are its frames, byte for byte.
TEST_P(WavFormatTest, LinearPcmKeepsTheFilesFormatAndBytes)
{
    const PcmCase& c = GetParam();
    // For example 24 / 8 * 2 = 6 bytes for S24Stereo and 64 / 8 * 1 = 8 for DoubleMono.
    const UInt32 frameBytes = c.bits / 8 * UInt32(c.channels);
    const int frames = 5000;
    // Noise rather than a tone: a swapped byte, a rounded sample or a dropped low bit would show
    // in the comparison. For the float cases the bytes need not form sensible numbers, since they
    // are never compared as numbers.
    const QByteArray raw = pseudoRandomBytes(std::size_t(frames) * frameBytes, 7);
    const QString path = file("sound.wav");
    ASSERT_TRUE(writeRawWav(path, c.format, c.rate, c.channels, raw));

    OpenFile open(path);
    ASSERT_EQ(open.status, noErr);
    EXPECT_EQ(open.uint32Property(kAudioFilePropertyFileFormat), kAudioFileWAVEType);
    const AudioStreamBasicDescription format = open.format();
    EXPECT_EQ(format.mSampleRate, c.rate);
    EXPECT_EQ(format.mFormatID, kAudioFormatLinearPCM);
    EXPECT_EQ(format.mFormatFlags, c.flags);
    EXPECT_EQ(format.mBitsPerChannel, c.bits);
    EXPECT_EQ(format.mChannelsPerFrame, UInt32(c.channels));
    EXPECT_EQ(format.mFramesPerPacket, 1u);
    EXPECT_EQ(format.mBytesPerFrame, frameBytes);
    EXPECT_EQ(format.mBytesPerPacket, frameBytes);
    EXPECT_EQ(format.mReserved, 0u);
    EXPECT_EQ(open.uint32Property(kAudioFilePropertyPacketSizeUpperBound), frameBytes);

    // 1237 does not divide 5000, so the end of the file falls inside a read: four full reads take
    // 4948 frames and leave 52.
    const Packets packets = readAllPackets(open.id, 1237);
    EXPECT_EQ(packets.sizes.size(), std::size_t(frames));
    EXPECT_TRUE(packets.bytes == raw);
    EXPECT_EQ(packets.lastStatus, kAudioFileEndOfFileError);
}

// Eight-bit WAV samples are unsigned, so that case has no signed flag. The big-endian case expects
// the flag rather than swapped bytes, since the packets must match the file as stored. The
// extensible, RF64 and RIFX variants must all report the plain WAVE type.
INSTANTIATE_TEST_SUITE_P(Formats, WavFormatTest,
    ::testing::Values(
        PcmCase { "U8Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, 8, kAudioFormatFlagIsPacked },
        PcmCase { "S16Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 16,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked },
        PcmCase { "S24Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2, 24,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked },
        PcmCase { "S32Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 96000, 1, 32,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked },
        PcmCase { "FloatStereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 32,
            kAudioFormatFlagIsFloat | kAudioFormatFlagIsPacked },
        PcmCase { "DoubleMono", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 22050, 1, 64,
            kAudioFormatFlagIsFloat | kAudioFormatFlagIsPacked },
        PcmCase { "ExtensibleQuad", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 44100, 4, 16,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked },
        PcmCase { "Rf64Stereo", SF_FORMAT_RF64 | SF_FORMAT_PCM_16, 44100, 2, 16,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked },
        PcmCase { "RifxBigEndian", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 44100, 2, 16,
            kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked | kAudioFormatFlagIsBigEndian }),
    [](const ::testing::TestParamInfo<PcmCase>& param) { return std::string(param.param.name); });

// µ-law, A-law and ADPCM come as the 16-bit PCM that libsndfile decodes them to.
TEST_F(AudioFileTest, OtherWavCodingsComeAsDecoded16BitPcm)
{
    for (const int coding : { SF_FORMAT_ULAW, SF_FORMAT_ALAW, SF_FORMAT_IMA_ADPCM, SF_FORMAT_MS_ADPCM }) {
        SCOPED_TRACE(coding);
        const QString path = file("coded.wav");
        ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | coding, 22050, 1, testSignal(3000, 1, 22050)));
        SF_INFO info {};
        SNDFILE* reference = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        ASSERT_NE(reference, nullptr);
        // Sized from the reopened file and not from the 3000 frames written, because ADPCM stores
        // whole blocks and can round the length up. One short per frame is enough only because the
        // file is mono.
        std::vector<short> expected(std::size_t(info.frames));
        sf_readf_short(reference, expected.data(), info.frames);
        sf_close(reference);

        OpenFile open(path);
        ASSERT_EQ(open.status, noErr);
        const AudioStreamBasicDescription format = open.format();
        EXPECT_EQ(format.mFormatID, kAudioFormatLinearPCM);
        EXPECT_EQ(format.mBitsPerChannel, 16u);
        EXPECT_EQ(format.mFormatFlags, kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked);
        EXPECT_EQ(format.mBytesPerPacket, 2u);
        const Packets packets = readAllPackets(open.id, 1000);
        // Must stop the test on a mismatch: the comparison below reads the expected length from
        // both sides.
        ASSERT_EQ(packets.bytes.size(), qsizetype(expected.size() * 2));
        EXPECT_EQ(std::memcmp(packets.bytes.constData(), expected.data(), expected.size() * 2), 0);
    }
}

TEST_F(AudioFileTest, ReadsStopAtTheEndAndNeverSplitAPacket)
{
    const QString path = file("short.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(1000, 2, 44100)));
    OpenFile open(path);
    ASSERT_EQ(open.status, noErr);
    std::vector<char> buffer(4 * 16384);

    // Asks for far more than is left: from packet 900 of 1000 there are 100, at 4 bytes each 400
    // bytes. A short read is still a success; only a read that finds nothing, like the next one
    // from packet 1000, reports the end.
    UInt32 count = 16384;
    UInt32 bytes = 0;
    EXPECT_EQ(AudioFileReadPackets(open.id, false, &bytes, nullptr, 900, &count, buffer.data()), noErr);
    EXPECT_EQ(count, 100u);
    EXPECT_EQ(bytes, 400u);

    count = 16384;
    EXPECT_EQ(AudioFileReadPackets(open.id, false, &bytes, nullptr, 1000, &count, buffer.data()),
        kAudioFileEndOfFileError);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(bytes, 0u);

    // Back to the start after the end: the same bytes as the first time.
    count = 10;
    std::vector<char> again(40);
    EXPECT_EQ(AudioFileReadPackets(open.id, false, &bytes, nullptr, 0, &count, again.data()), noErr);
    count = 10;
    EXPECT_EQ(AudioFileReadPackets(open.id, false, &bytes, nullptr, 0, &count, buffer.data()), noErr);
    EXPECT_EQ(std::memcmp(again.data(), buffer.data(), 40), 0);
}

TEST_F(AudioFileTest, LameTaggedMp3GivesItsFramesAsPacketsAndACookie)
{
    const std::vector<double> signal = testSignal(44100, 2, 44100);
    for (const bool id3v2 : { false, true }) {
        SCOPED_TRACE(id3v2 ? "with ID3v2" : "plain");
        const Mp3Encoding mp3 = encodeMp3(signal, { 44100, 2, 128, true, id3v2 });
        const QString path = file("tagged.mp3");
        ASSERT_TRUE(writeFile(path, mp3.bytes));

        OpenFile open(path);
        ASSERT_EQ(open.status, noErr);
        EXPECT_EQ(open.uint32Property(kAudioFilePropertyFileFormat), kAudioFileMP3Type);
        const AudioStreamBasicDescription format = open.format();
        EXPECT_EQ(format.mSampleRate, 44100.0);
        EXPECT_EQ(format.mFormatID, kAudioFormatMPEGLayer3);
        EXPECT_EQ(format.mFramesPerPacket, 1152u);
        // Zero says that the size varies: MP3 frames can differ by a padding byte, so each
        // packet's size comes from its description.
        EXPECT_EQ(format.mBytesPerPacket, 0u);
        EXPECT_EQ(format.mBytesPerFrame, 0u);
        EXPECT_EQ(format.mChannelsPerFrame, 2u);
        // 320 kbps at 44.1 kHz with the padding byte: known from the first header.
        EXPECT_EQ(open.uint32Property(kAudioFilePropertyPacketSizeUpperBound), 1045u);

        // The packets are the audio frames as stored: everything after the Info
        // frame (and the ID3v2 tag), which is no packet.
        const Packets first = readAllPackets(open.id, 19);
        EXPECT_EQ(first.sizes.size(), std::size_t(mp3.frames));
        ASSERT_GE(mp3.bytes.size(), first.bytes.size());
        // The audio frames run to the end of the file, so the joined packets must equal its tail.
        EXPECT_TRUE(mp3.bytes.right(first.bytes.size()) == first.bytes);
        // Had the Info frame been handed out as a packet, nothing would be left in front of the
        // packets in the plain file.
        EXPECT_GT(mp3.bytes.size() - first.bytes.size(), 400);
        // Read again from the index: the same packets.
        const Packets second = readAllPackets(open.id, 7);
        EXPECT_TRUE(second.bytes == first.bytes);

        UInt32 size = 0;
        // Starts at 1 so that the 0 expected below must have been written by the call.
        UInt32 writable = 1;
        ASSERT_EQ(
            AudioFileGetPropertyInfo(open.id, kAudioFilePropertyMagicCookieData, &size, &writable), noErr);
        EXPECT_EQ(writable, 0u);
        // The cookie's length is not fixed here: the first call tells the size, the second fills a
        // buffer of just that size.
        std::vector<char> cookie(size);
        ASSERT_EQ(
            AudioFileGetProperty(open.id, kAudioFilePropertyMagicCookieData, &size, cookie.data()), noErr);
        const auto parsed = audio::Mp3Cookie::fromBytes(cookie.data(), size);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->encoderDelay, UInt32(mp3.encoderDelay));
        EXPECT_EQ(parsed->encoderPadding, UInt32(mp3.encoderPadding));
        // The count leaves the Info frame out, in step with the number of packets read above.
        EXPECT_EQ(parsed->packetCount, UInt64(mp3.frames));
    }
}

TEST_F(AudioFileTest, Mpeg2MonoHas576FramesPerPacket)
{
    const Mp3Encoding mp3 = encodeMp3(testSignal(22050, 1, 22050), { 22050, 1, 64, true, false });
    const QString path = file("low.mp3");
    ASSERT_TRUE(writeFile(path, mp3.bytes));
    OpenFile open(path);
    ASSERT_EQ(open.status, noErr);
    const AudioStreamBasicDescription format = open.format();
    EXPECT_EQ(format.mFramesPerPacket, 576u);
    EXPECT_EQ(format.mChannelsPerFrame, 1u);
    EXPECT_EQ(format.mSampleRate, 22050.0);
    // Half the samples per packet halve the factor to 72, and 160 kbps is the highest rate of
    // MPEG-2 Layer III: 72 * 160000 / 22050 = 522 rounded down, plus 1 makes 523.
    EXPECT_EQ(open.uint32Property(kAudioFilePropertyPacketSizeUpperBound), 72u * 160000 / 22050 + 1);
    EXPECT_EQ(readAllPackets(open.id, 11).sizes.size(), std::size_t(mp3.frames));
}

// Only an MP3 with a LAME/Xing tag has delay and padding to hand on.
TEST_F(AudioFileTest, UntaggedMp3AndWavOfferNoCookie)
{
    const QString mp3 = file("untagged.mp3");
    ASSERT_TRUE(
        writeFile(mp3, encodeMp3(testSignal(20000, 2, 44100), { 44100, 2, 128, false, false }).bytes));
    const QString wav = file("plain.wav");
    ASSERT_TRUE(writeWav(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(2000, 2, 44100)));
    for (const QString& path : { mp3, wav }) {
        OpenFile open(path);
        ASSERT_EQ(open.status, noErr);
        UInt32 size = 0;
        const OSStatus status
            = AudioFileGetPropertyInfo(open.id, kAudioFilePropertyMagicCookieData, &size, nullptr);
        // Either answer will do, a refusal or a cookie of no bytes. Callers have to cope with
        // both.
        EXPECT_TRUE(status != noErr || size == 0);
    }
}

TEST_F(AudioFileTest, KindComesFromContentNotName)
{
    const QString mp3NamedWav = file("really-mp3.wav");
    ASSERT_TRUE(writeFile(mp3NamedWav, encodeMp3(testSignal(20000, 2, 44100), {}).bytes));
    const QString wavNamedMp3 = file("really-wav.mp3");
    ASSERT_TRUE(
        writeWav(wavNamedMp3, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(2000, 2, 44100)));
    // The temporary lives to the end of the full expression, so the handle is still open while the
    // property is read and is closed right after.
    EXPECT_EQ(OpenFile(mp3NamedWav).uint32Property(kAudioFilePropertyFileFormat), kAudioFileMP3Type);
    EXPECT_EQ(OpenFile(wavNamedMp3).uint32Property(kAudioFilePropertyFileFormat), kAudioFileWAVEType);
}

TEST_F(AudioFileTest, UnopenableInputsGiveAStatusAndNoHandle)
{
    ASSERT_TRUE(writeFile(file("empty.wav"), {}));
    ASSERT_TRUE(writeFile(file("text.mp3"), "just some words, no sound at all\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.wav")));
    ASSERT_TRUE(
        writeWav(file("sound.aiff"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100, 1, testSignal(100, 1, 44100)));
    // Five ways to fail: no content, content that is no sound, a directory, no file at all, and a
    // sound file of a kind that is not taken although libsndfile can write it.
    for (const char* name : { "empty.wav", "text.mp3", "folder.wav", "missing.wav", "sound.aiff" }) {
        SCOPED_TRACE(name);
        OpenFile open(file(name));
        EXPECT_NE(open.status, noErr);
        EXPECT_EQ(open.id, nullptr);
    }
    const auto url = NSURL::fileURLWithPath(file("missing.wav"));
    AudioFileID id = nullptr;
    EXPECT_EQ(AudioFileOpenURL(url.get(), kAudioFileReadPermission, 0, &id), kAudioFileFileNotFoundError);
    const auto wav = NSURL::fileURLWithPath(file("sound.aiff"));
    // The file exists but would not open for reading either, so this status shows that the
    // permission is judged before the content.
    EXPECT_EQ(AudioFileOpenURL(wav.get(), 3, 0, &id), kAudioFilePermissionsError);
}

// Truncated or random files either fail to open or give only whole packets, within
// the bound and the buffer, and come to an end.
TEST_F(AudioFileTest, BrokenFilesNeverReadOutOfBounds)
{
    const QByteArray wav = [&] {
        const QString path = file("whole.wav");
        writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(3000, 2, 44100));
        return fileContents(path);
    }();
    const QByteArray mp3 = encodeMp3(testSignal(44100, 2, 44100), {}).bytes;
    std::vector<QByteArray> inputs;
    // With the usual 44-byte header, the cuts end inside the header, right after it, and inside a
    // 4-byte frame. Cutting at 47 leaves 3 bytes and no whole frame; 6001 leaves 5957 bytes, which
    // is 1489 frames and one byte over.
    for (const qsizetype cut : { 4, 12, 30, 44, 45, 47, 1000, 6001 })
        inputs.push_back(wav.left(cut));
    // The casts give the braced list a single type, since mp3.size() is a qsizetype. The last cut
    // takes one byte off the final frame.
    for (const qsizetype cut : { qsizetype(3), qsizetype(100), qsizetype(417), qsizetype(418), qsizetype(420),
             qsizetype(3000), mp3.size() - 1 })
        inputs.push_back(mp3.left(cut));
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
        inputs.push_back(pseudoRandomBytes(seed * 5000, seed));
    // A sound header that promises 3000 * 4 = 12000 bytes, followed by 20000 bytes of noise.
    QByteArray riffWithNoise = wav.left(44);
    riffWithNoise.append(pseudoRandomBytes(20000, 99));
    inputs.push_back(riffWithNoise);
    // Starts as a proper stream and then loses it, and noise can contain bytes that look like a
    // frame header.
    QByteArray mp3WithNoise = mp3.left(5000);
    mp3WithNoise.append(pseudoRandomBytes(20000, 98));
    inputs.push_back(mp3WithNoise);

    // The listing may hold a descriptor of its own while it runs, but it does so in both counts
    // and cancels out.
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd"))
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
            .size();
    };
    const qsizetype descriptorsBefore = openDescriptors();
    int opened = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = file("broken.bin");
        ASSERT_TRUE(writeFile(path, inputs[i]));
        // Declared inside the loop so that every round closes its file, also when it leaves by
        // continue. The descriptor count at the end depends on that.
        OpenFile open(path);
        if (open.status != noErr) {
            EXPECT_EQ(open.id, nullptr);
            continue;
        }
        ++opened;
        const Packets packets = readAllPackets(open.id, 19);
        // These inputs are PCM or MP3, handed out as stored, so more bytes than the file holds
        // would mean that some were read twice or made up.
        EXPECT_LE(packets.bytes.size(), inputs[i].size());
    }
    EXPECT_GT(opened, 0); // the truncated files keep a valid part
    EXPECT_EQ(openDescriptors(), descriptorsBefore); // failed opens leave no file open
}

TEST_F(AudioFileTest, ClosedOrUnknownHandlesFailCleanly)
{
    const QString path = file("sound.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(100, 2, 44100)));
    // A bare handle and not the holder, whose destructor would close it a second time.
    AudioFileID id = nullptr;
    const auto url = NSURL::fileURLWithPath(path);
    ASSERT_EQ(AudioFileOpenURL(url.get(), kAudioFileReadPermission, kAudioFileCAFType, &id), noErr);
    ASSERT_EQ(AudioFileClose(id), noErr);

    // First the handle just closed, whose old value is still passed in, then null. Both must give
    // the same answers.
    for (AudioFileID handle : { id, static_cast<AudioFileID>(nullptr) }) {
        char buffer[400];
        // Count and bytes start above zero, so the zeros expected below show that a failed read
        // clears them.
        UInt32 count = 100;
        UInt32 bytes = 123;
        EXPECT_EQ(
            AudioFileReadPackets(handle, false, &bytes, nullptr, 0, &count, buffer), kAudioFileNotOpenError);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(bytes, 0u);
        AudioStreamBasicDescription format {};
        UInt32 size = sizeof format;
        EXPECT_EQ(AudioFileGetProperty(handle, kAudioFilePropertyDataFormat, &size, &format),
            kAudioFileNotOpenError);
        EXPECT_EQ(AudioFileGetPropertyInfo(handle, kAudioFilePropertyMagicCookieData, &size, nullptr),
            kAudioFileNotOpenError);
        EXPECT_EQ(AudioFileClose(handle), kAudioFileNotOpenError);
    }
}

TEST_F(AudioFileTest, PropertySpaceMustFit)
{
    const QString path = file("sound.wav");
    ASSERT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(100, 2, 44100)));
    OpenFile open(path);
    char space[64];
    // One byte less than the 40 the format takes. The real buffer has 64, so a call that ignored
    // the size would fail the check without overwriting the stack.
    UInt32 size = 39;
    EXPECT_EQ(AudioFileGetProperty(open.id, kAudioFilePropertyDataFormat, &size, space),
        kAudioFileBadPropertySizeError);
    size = 4;
    EXPECT_EQ(AudioFileGetProperty(open.id, fourCharCode("zzzz"), &size, space),
        kAudioFileUnsupportedPropertyError);
}

} // namespace
