#include "platform/audio/impl/Mp3Decoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace audio {

namespace {

// A frame header that names no bitrate: the stream is free format, where a frame's
// size is known only from where the next one begins.
bool isFreeFormatHeader(const unsigned char* frame, std::size_t bytes)
{
    return bytes >= 4 && frame[0] == 0xFF && (frame[1] & 0xE0) == 0xE0 && (frame[2] >> 4) == 0;
}

// The frame size libmpg123 needs to decode a free-format stream without reading
// ahead (a frame's body without its padding byte), found by a handle that may read
// ahead. It is given whole frames followed by a copy of the first header, so that
// even a single frame ends where a header begins. -1 when it finds none.
long freeFormatFrameSize(const unsigned char* frames, std::size_t bytes)
{
    mpg123_handle* probe = mpg123_new(nullptr, nullptr);
    if (!probe)
        return -1;
    mpg123_param(probe, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    long size = -1;
    if (mpg123_open_feed(probe) == MPG123_OK && mpg123_feed(probe, frames, bytes) == MPG123_OK
        && mpg123_feed(probe, frames, 4) == MPG123_OK) {
        const int result = mpg123_framebyframe_next(probe);
        unsigned long header = 0;
        unsigned char* body = nullptr;
        std::size_t bodyBytes = 0;
        if ((result == MPG123_OK || result == MPG123_NEW_FORMAT)
            && mpg123_framedata(probe, &header, &body, &bodyBytes) == MPG123_OK)
            size = long(bodyBytes) - long((header >> 9) & 1);
    }
    mpg123_delete(probe);
    return size;
}

} // namespace

bool Mp3Decoder::supports(const AudioStreamBasicDescription& format)
{
    return format.mFormatID == kAudioFormatMPEGLayer3
        && (format.mFramesPerPacket == 1152 || format.mFramesPerPacket == 576)
        && (format.mChannelsPerFrame == 1 || format.mChannelsPerFrame == 2);
}

Mp3Decoder::Mp3Decoder(const AudioStreamBasicDescription& format)
    : m_framesPerPacket(format.mFramesPerPacket)
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    m_output.rate = int(std::lround(format.mSampleRate));
    m_output.channels = int(format.mChannelsPerFrame);
    m_output.type = SampleType::Int16;
    m_handle = mpg123_new(nullptr, nullptr);
    if (!m_handle)
        return;
    // Whole frames come in, so no read-ahead is needed to trust one; the trim is
    // ours (the handle never sees the Info frame); the channel count is the file's
    // whatever a frame says.
    mpg123_param(m_handle, MPG123_ADD_FLAGS,
        MPG123_QUIET | MPG123_NO_READAHEAD
            | (m_output.channels == 1 ? MPG123_FORCE_MONO : MPG123_FORCE_STEREO),
        0);
    mpg123_param(m_handle, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    mpg123_format_none(m_handle);
    mpg123_format(
        m_handle, m_output.rate, m_output.channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16);
    openFeed();
}

Mp3Decoder::~Mp3Decoder()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void Mp3Decoder::openFeed()
{
    mpg123_close(m_handle);
    mpg123_open_feed(m_handle);
    m_packetsDecoded = 0;
    m_bytesFed = 0;
}

void Mp3Decoder::setMagicCookie(const void* data, UInt32 size)
{
    m_cookie = Mp3Cookie::fromBytes(data, size);
    if (m_cookie && m_cookie->framesPerPacket != m_framesPerPacket)
        m_cookie.reset();
}

void Mp3Decoder::reset()
{
    if (m_handle)
        openFeed();
}

void Mp3Decoder::decode(const void* data, UInt32 bytes, UInt32 packetCount,
    const AudioStreamPacketDescription*, std::vector<char>& out)
{
    if (!m_handle)
        return;
    // The samples of a buffer are held until they are played: room for exactly
    // its packets, rather than what growing frame by frame would leave (up to
    // twice that, kept by the storage's reuse).
    out.reserve(out.size()
        + std::size_t(packetCount) * std::size_t(m_framesPerPacket) * std::size_t(m_output.bytesPerFrame()));
    const auto* input = static_cast<const unsigned char*>(data);
    std::size_t left = bytes;
    while (left > 0) {
        if (m_bytesFed == 0 && isFreeFormatHeader(input, left) && !useFreeFormat(input, left))
            return; // without its frame size, libmpg123 would make noise of it
        const UInt64 bufferStart = m_bytesFed;
        if (mpg123_feed(m_handle, input, left) != MPG123_OK)
            return;
        m_bytesFed += left;
        std::size_t next = left; // where decoding goes on in this input, when a pass ends in it
        for (;;) {
            off_t frameNumber = 0;
            unsigned char* audio = nullptr;
            std::size_t audioBytes = 0;
            const int result = mpg123_decode_frame(m_handle, &frameNumber, &audio, &audioBytes);
            if (result == MPG123_NEW_FORMAT)
                continue;
            if (result == MPG123_NEED_MORE)
                break;
            if (result != MPG123_OK) {
                // A broken stream: start over with the next buffer rather than stall.
                openFeed();
                return;
            }
            emitFrame(audio, audioBytes, out);
            ++m_packetsDecoded;
            if (m_cookie && m_packetsDecoded % m_cookie->packetCount == 0) {
                // The pass is over. The next one starts from a fresh decoder, as the
                // file's single pass does: what rings on from this pass's last frames
                // (its bit reservoir, its filter bank) must not reach it.
                mpg123_frameinfo2 info {};
                mpg123_info2(m_handle, &info);
                const UInt64 passEnd
                    = UInt64(mpg123_framepos(m_handle)) + UInt64(std::max(info.framesize, 0));
                next = passEnd >= bufferStart && passEnd <= bufferStart + left
                    ? std::size_t(passEnd - bufferStart)
                    : left;
                openFeed();
                break;
            }
        }
        input += next;
        left -= next;
    }
}

bool Mp3Decoder::useFreeFormat(const unsigned char* frames, std::size_t bytes)
{
    if (m_freeFormatSize < 0) {
        m_freeFormatSize = std::max(freeFormatFrameSize(frames, bytes), 0L);
        if (m_freeFormatSize <= 0)
            return false;
        // Taken up when a stream is opened, and kept for every later one.
        mpg123_param(m_handle, MPG123_FREEFORMAT_SIZE, m_freeFormatSize, 0);
        openFeed();
    }
    return m_freeFormatSize > 0;
}

void Mp3Decoder::emitFrame(const unsigned char* audio, std::size_t bytes, std::vector<char>& out)
{
    const std::size_t frameBytes = std::size_t(m_output.bytesPerFrame());
    std::size_t first = 0;
    std::size_t last = bytes / frameBytes;
    if (m_cookie) {
        // Where this frame falls in its pass, and what of the pass is sound.
        const Mp3Cookie::Span sound = m_cookie->soundOfPass();
        const UInt64 at = (m_packetsDecoded % m_cookie->packetCount) * m_framesPerPacket;
        first = std::size_t(std::clamp<UInt64>(sound.begin, at, at + last) - at);
        last = std::size_t(std::clamp<UInt64>(sound.end, at, at + last) - at);
    }
    if (last > first) {
        const auto* samples = reinterpret_cast<const char*>(audio);
        out.insert(out.end(), samples + first * frameBytes, samples + last * frameBytes);
    }
}

} // namespace audio
