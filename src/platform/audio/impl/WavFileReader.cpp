#include "platform/audio/impl/WavFileReader.h"

#include "platform/audio/AudioFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unistd.h>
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
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!file) {
        ::close(fd);
        status = kAudioFileInvalidFileError;
        return nullptr;
    }
    if (!isWavFamily(info.format) || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(file);
        ::close(fd);
        status = kAudioFileUnsupportedFileTypeError;
        return nullptr;
    }

    AudioStreamBasicDescription format {};
    format.mSampleRate = info.samplerate;
    format.mFormatID = kAudioFormatLinearPCM;
    format.mFramesPerPacket = 1;
    format.mChannelsPerFrame = UInt32(info.channels);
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
    : m_fd(fd)
    , m_file(file)
    , m_info(info)
    , m_format(format)
    , m_decoded(decoded)
{
}

WavFileReader::~WavFileReader()
{
    sf_close(m_file);
    ::close(m_fd);
}

// Reads from where libsndfile is; the frames read, 0 or less on failure.
sf_count_t WavFileReader::readFromFile(sf_count_t frames, void* out)
{
    const UInt32 frameBytes = m_format.mBytesPerFrame;
    sf_count_t got = 0;
    if (m_decoded) {
        // The caller's buffer need not be aligned for shorts.
        std::vector<short> samples(std::size_t(frames) * m_format.mChannelsPerFrame);
        got = sf_readf_short(m_file, samples.data(), frames);
        if (got > 0)
            std::memcpy(out, samples.data(), std::size_t(got) * frameBytes);
    } else {
        const sf_count_t gotBytes = sf_read_raw(m_file, out, frames * frameBytes);
        got = gotBytes > 0 ? gotBytes / frameBytes : 0;
        // A partial frame at a truncated end leaves libsndfile between frames.
        if (gotBytes != got * frameBytes)
            m_position = -1;
    }
    if (got <= 0)
        m_position = -1;
    else if (m_position >= 0)
        m_position += got;
    return got;
}

bool WavFileReader::seekTo(SInt64 frame)
{
    if (m_position == frame)
        return true;
    m_position = sf_seek(m_file, frame, SEEK_SET) == frame ? frame : -1;
    return m_position == frame;
}

OSStatus WavFileReader::readPackets(
    SInt64 first, UInt32& count, UInt32& bytes, AudioStreamPacketDescription* descriptions, void* out)
{
    const UInt32 wanted = count;
    count = 0;
    bytes = 0;
    if (first < 0)
        return kAudioFileParameterError;
    if (first >= m_info.frames)
        return kAudioFileEndOfFileError;
    const sf_count_t frames = std::min<sf_count_t>(wanted, m_info.frames - first);
    if (frames == 0)
        return noErr;
    const UInt32 frameBytes = m_format.mBytesPerFrame;
    sf_count_t got = 0;
    if (!m_whole.empty()) {
        got = frames;
        std::memcpy(out, m_whole.data() + std::size_t(first) * frameBytes, std::size_t(got) * frameBytes);
    } else if (!seekTo(first)) {
        return kAudioFileInvalidFileError;
    } else {
        got = readFromFile(frames, out);
        if (got <= 0)
            return kAudioFileInvalidFileError;
        if (first == 0 && got == m_info.frames && std::size_t(got) * frameBytes <= kKeptBytes) {
            const char* read = static_cast<const char*>(out);
            m_whole.assign(read, read + std::size_t(got) * frameBytes);
        }
    }

    count = UInt32(got);
    bytes = count * frameBytes;
    if (descriptions) {
        for (UInt32 i = 0; i < count; ++i)
            descriptions[i] = { SInt64(i) * frameBytes, 0, frameBytes };
    }
    return noErr;
}

} // namespace audio
