#include "platform/audio/impl/WavFileReader.h"

#include "platform/audio/AudioFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace audio {

namespace {

// A sound of at most this much is kept in memory once it was read whole: a loop
// that short is read again for every pass, which for a sound of one frame is
// 44,100 reads a second, each a seek and a read of the file.
constexpr std::size_t kKeptBytes = 64 * 1024;

bool isWavFamily(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

} // namespace

std::unique_ptr<WavFileReader> WavFileReader::open(int fd, OSStatus& status)
{
    // The descriptor stays ours, so that it is closed exactly once whatever happens.
    SF_INFO info {};
    SNDFILE* file = SndFileFrames::open(fd, info, isWavFamily, status);
    if (!file)
        return nullptr;

    AudioStreamBasicDescription format = SndFileFrames::linearFormat(info);
    bool decoded = false;
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
        format.mBitsPerChannel = 8;
        format.mFormatFlags = kAudioFormatFlagIsPacked;
        break;
    case SF_FORMAT_PCM_S8:
        format.mBitsPerChannel = 8;
        format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
        break;
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32: {
        const int sub = info.format & SF_FORMAT_SUBMASK;
        format.mBitsPerChannel = sub == SF_FORMAT_PCM_16 ? 16 : sub == SF_FORMAT_PCM_24 ? 24 : 32;
        format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
        break;
    }
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        format.mBitsPerChannel = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT ? 32 : 64;
        format.mFormatFlags = kAudioFormatFlagIsFloat | kAudioFormatFlagIsPacked;
        break;
    default:
        decoded = true;
        format.mBitsPerChannel = 16;
        format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
        break;
    }
    // Raw bytes keep the file's byte order (RIFX is big-endian); decoded samples
    // come in the machine's own.
    if (!decoded && format.mBitsPerChannel > 8 && sf_command(file, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0)) {
        if constexpr (std::endian::native == std::endian::little)
            format.mFormatFlags |= kAudioFormatFlagIsBigEndian;
    } else if (std::endian::native == std::endian::big && format.mBitsPerChannel > 8) {
        format.mFormatFlags |= kAudioFormatFlagIsBigEndian;
    }
    format.mBytesPerFrame = format.mBitsPerChannel / 8 * format.mChannelsPerFrame;
    format.mBytesPerPacket = format.mBytesPerFrame;

    status = noErr;
    return std::unique_ptr<WavFileReader>(new WavFileReader(fd, file, info, format, decoded));
}

WavFileReader::WavFileReader(
    int fd, SNDFILE* file, const SF_INFO& info, const AudioStreamBasicDescription& format, bool decoded)
    : m_sound(fd, file)
    , m_info(info)
    , m_format(format)
    , m_decoded(decoded)
{
}

WavFileReader::~WavFileReader() = default;

OSStatus WavFileReader::readPackets(
    SInt64 first, UInt32& count, UInt32& bytes, AudioStreamPacketDescription* descriptions, void* out)
{
    sf_count_t frames = 0;
    if (const OSStatus status = SndFileFrames::begin(first, m_info.frames, count, bytes, frames);
        status != noErr || frames == 0)
        return status;
    const UInt32 frameBytes = m_format.mBytesPerFrame;
    if (!m_whole.empty()) {
        std::memcpy(out, m_whole.data() + std::size_t(first) * frameBytes, std::size_t(frames) * frameBytes);
        m_sound.finish(false, frames, frameBytes, count, bytes, descriptions);
        return noErr;
    }
    if (!m_sound.seekTo(first))
        return kAudioFileInvalidFileError;

    sf_count_t got = 0;
    if (m_decoded) {
        // The caller's buffer need not be aligned for shorts.
        std::vector<short> samples(std::size_t(frames) * m_format.mChannelsPerFrame);
        got = sf_readf_short(m_sound.file(), samples.data(), frames);
        if (got > 0)
            std::memcpy(out, samples.data(), std::size_t(got) * frameBytes);
    } else {
        const sf_count_t gotBytes = sf_read_raw(m_sound.file(), out, frames * frameBytes);
        got = gotBytes > 0 ? gotBytes / frameBytes : 0;
        // A partial frame at a truncated end leaves libsndfile between frames.
        if (gotBytes != got * frameBytes)
            m_sound.lose();
    }
    if (got <= 0) {
        m_sound.lose();
        return kAudioFileInvalidFileError;
    }
    if (first == 0 && got == m_info.frames && std::size_t(got) * frameBytes <= kKeptBytes) {
        const char* read = static_cast<const char*>(out);
        m_whole.assign(read, read + std::size_t(got) * frameBytes);
    }
    m_sound.finish(true, got, frameBytes, count, bytes, descriptions);
    return noErr;
}

} // namespace audio
