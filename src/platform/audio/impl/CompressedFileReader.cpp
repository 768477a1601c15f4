#include "platform/audio/impl/CompressedFileReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace audio {

namespace {

// Whether libsndfile found the kind the first bytes announced, coded as this
// reader decodes it.
bool isExpectedKind(int format, AudioFileTypeID expected)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    const int sub = format & SF_FORMAT_SUBMASK;
    if (expected == kAudioFileFLACType)
        return major == SF_FORMAT_FLAC
            && (sub == SF_FORMAT_PCM_S8 || sub == SF_FORMAT_PCM_16 || sub == SF_FORMAT_PCM_24);
    return major == SF_FORMAT_OGG && (sub == SF_FORMAT_VORBIS || sub == SF_FORMAT_OPUS);
}

} // namespace

std::unique_ptr<CompressedFileReader> CompressedFileReader::open(
    int fd, AudioFileTypeID expected, OSStatus& status)
{
    SF_INFO info {};
    SNDFILE* file = SndFileFrames::open(
        fd, info, [&](int kind) { return isExpectedKind(kind, expected); }, status);
    if (!file)
        return nullptr;

    AudioStreamBasicDescription format = SndFileFrames::linearFormat(info);
    Samples samples = Samples::Float;
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_16:
        // libsndfile gives 8-bit samples times 256, as the queue plays 8-bit WAV.
        samples = Samples::Int16;
        format.mBitsPerChannel = 16;
        format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
        break;
    case SF_FORMAT_PCM_24:
        samples = Samples::Int32;
        format.mBitsPerChannel = 32;
        format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
        break;
    default:
        format.mBitsPerChannel = 32;
        format.mFormatFlags = kAudioFormatFlagIsFloat | kAudioFormatFlagIsPacked;
        break;
    }
    // Decoded samples come in the machine's own byte order.
    if constexpr (std::endian::native == std::endian::big)
        format.mFormatFlags |= kAudioFormatFlagIsBigEndian;
    format.mBytesPerFrame = format.mBitsPerChannel / 8 * format.mChannelsPerFrame;
    format.mBytesPerPacket = format.mBytesPerFrame;

    status = noErr;
    return std::unique_ptr<CompressedFileReader>(
        new CompressedFileReader(fd, file, expected, info.frames, format, samples));
}

CompressedFileReader::CompressedFileReader(int fd, SNDFILE* file, AudioFileTypeID type, sf_count_t frames,
    const AudioStreamBasicDescription& format, Samples samples)
    : m_sound(fd, file)
    , m_type(type)
    , m_frames(frames)
    , m_format(format)
    , m_samples(samples)
{
}

CompressedFileReader::~CompressedFileReader() = default;

sf_count_t CompressedFileReader::decode(void* out, sf_count_t frames)
{
    // The caller's buffer need not be aligned for the samples.
    const std::size_t count = std::size_t(frames) * m_format.mChannelsPerFrame;
    sf_count_t got = 0;
    switch (m_samples) {
    case Samples::Int16: {
        std::vector<short> samples(count);
        got = sf_readf_short(m_sound.file(), samples.data(), frames);
        if (got > 0)
            std::memcpy(out, samples.data(), std::size_t(got) * m_format.mBytesPerFrame);
        break;
    }
    case Samples::Int32: {
        std::vector<int> samples(count);
        got = sf_readf_int(m_sound.file(), samples.data(), frames);
        if (got > 0)
            std::memcpy(out, samples.data(), std::size_t(got) * m_format.mBytesPerFrame);
        break;
    }
    case Samples::Float: {
        std::vector<float> samples(count);
        got = sf_readf_float(m_sound.file(), samples.data(), frames);
        if (got > 0)
            std::memcpy(out, samples.data(), std::size_t(got) * m_format.mBytesPerFrame);
        break;
    }
    }
    return got;
}

OSStatus CompressedFileReader::readPackets(
    SInt64 first, UInt32& count, UInt32& bytes, AudioStreamPacketDescription* descriptions, void* out)
{
    sf_count_t frames = 0;
    if (const OSStatus status = SndFileFrames::begin(first, m_frames, count, bytes, frames);
        status != noErr || frames == 0)
        return status;
    if (!m_sound.seekTo(first))
        return kAudioFileInvalidFileError;

    const sf_count_t got = decode(out, frames);
    if (got <= 0) {
        // The file says it goes on but decodes no further (cut short, or damaged
        // here): it ends here, so a loop repeats the part that decodes, and no later
        // read finds frames beyond it (libsndfile can seek past such a place and
        // decode again there).
        m_sound.lose();
        m_frames = first;
        return first > 0 ? kAudioFileEndOfFileError : kAudioFileInvalidFileError;
    }
    m_sound.finish(true, got, m_format.mBytesPerFrame, count, bytes, descriptions);
    return noErr;
}

} // namespace audio
