#include "platform/audio/impl/Mp3FileReader.h"

#include "platform/audio/impl/Mp3Cookie.h"

#include <cstring>
#include <mutex>
#include <unistd.h>

namespace audio {

namespace {

void initializeLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// The largest layer III frame the header's version and rate allow: the highest
// bitrate (320 kbps for MPEG 1, 160 kbps for MPEG 2 and 2.5) with its padding byte.
UInt32 largestFrameSize(int version, long rate)
{
    if (rate <= 0)
        return 0;
    return version == MPG123_1_0 ? UInt32(144L * 320000 / rate + 1) : UInt32(72L * 160000 / rate + 1);
}

} // namespace

namespace {

// What libmpg123 makes of the file's start with its tag handling on: the encoder's
// delay and padding and the frame count (from a LAME/Xing tag; -1 when unknown),
// and where the first audio frame lies. Its own gapless trim stays off: it would
// pass over the frames that lie wholly in the delay, or over every frame of a file
// that the tag trims to nothing.
struct TagInfo {
    long delay = -1;
    long padding = -1;
    off_t frames = 0;
    off_t firstAudioFrame = -1;
};

TagInfo readTag(int fd)
{
    TagInfo tag;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return tag;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(handle, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    if (mpg123_open_fd(handle, fd) == MPG123_OK) {
        const int result = mpg123_framebyframe_next(handle);
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            tag.firstAudioFrame = mpg123_framepos(handle);
            mpg123_getstate(handle, MPG123_ENC_DELAY, &tag.delay, nullptr);
            mpg123_getstate(handle, MPG123_ENC_PADDING, &tag.padding, nullptr);
            if (tag.delay >= 0)
                tag.frames = mpg123_framelength(handle);
        }
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return tag;
}

} // namespace

std::unique_ptr<Mp3FileReader> Mp3FileReader::open(int fd, OSStatus& status)
{
    initializeLibrary();
    const TagInfo tag = readTag(fd);
    if (tag.firstAudioFrame < 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        status = kAudioFileUnsupportedFileTypeError;
        return nullptr;
    }

    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle) {
        ::close(fd);
        status = kAudioFileUnspecifiedError;
        return nullptr;
    }
    // The frames are walked with the tag handling off, so that every frame is seen
    // as stored: libmpg123 otherwise lets the first audio frame after some Info
    // frames (MPEG 2 files from LAME) go unseen. The Info frame itself is the one
    // frame ahead of the first audio frame found above.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_IGNORE_INFOFRAME, 0);
    std::unique_ptr<Mp3FileReader> reader(new Mp3FileReader(fd, handle));
    if (mpg123_open_fd(handle, fd) != MPG123_OK) {
        status = kAudioFileUnsupportedFileTypeError;
        return nullptr;
    }
    int result = mpg123_framebyframe_next(handle);
    if ((result == MPG123_OK || result == MPG123_NEW_FORMAT) && mpg123_framepos(handle) < tag.firstAudioFrame)
        result = mpg123_framebyframe_next(handle);
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
        status = kAudioFileUnsupportedFileTypeError;
        return nullptr;
    }
    mpg123_frameinfo2 info {};
    if (mpg123_info2(handle, &info) != MPG123_OK || info.rate <= 0) {
        status = kAudioFileInvalidFileError;
        return nullptr;
    }
    if (info.layer != 3) {
        status = kAudioFileUnsupportedDataFormatError;
        return nullptr;
    }

    reader->m_mpegVersion = info.version;
    reader->m_rate = info.rate;
    reader->m_packetBound
        = std::max<UInt32>(largestFrameSize(info.version, info.rate), UInt32(info.framesize + 1));
    auto& format = reader->m_format;
    format.mSampleRate = Float64(info.rate);
    format.mFormatID = kAudioFormatMPEGLayer3;
    format.mFramesPerPacket = info.version == MPG123_1_0 ? 1152 : 576;
    format.mChannelsPerFrame = info.mode == MPG123_M_MONO ? 1 : 2;
    if (!reader->takeParsedFrame()) {
        status = kAudioFileInvalidFileError;
        return nullptr;
    }

    // With a LAME/Xing tag the file's sound is exactly its announced frames, trimmed
    // by the encoder's delay and padding; what follows them is not part of it.
    if (tag.delay >= 0 && tag.padding >= 0 && tag.frames > 0) {
        reader->m_frameLimit = SInt64(tag.frames);
        Mp3Cookie cookie;
        cookie.encoderDelay = UInt32(tag.delay);
        cookie.encoderPadding = UInt32(tag.padding);
        cookie.packetCount = UInt64(tag.frames);
        cookie.framesPerPacket = format.mFramesPerPacket;
        reader->m_cookie = cookie.toBytes();
        // A pass trimmed to nothing would have a player refill without end and
        // never play a sample: such a file holds no packets, as an empty one.
        reader->m_holdsNoSound = cookie.soundOfPass().isEmpty();
    }
    status = noErr;
    return reader;
}

Mp3FileReader::Mp3FileReader(int fd, mpg123_handle* handle)
    : m_fd(fd)
    , m_handle(handle)
{
}

Mp3FileReader::~Mp3FileReader()
{
    mpg123_close(m_handle);
    mpg123_delete(m_handle);
    ::close(m_fd);
}

bool Mp3FileReader::takeParsedFrame()
{
    unsigned long header = 0;
    unsigned char* body = nullptr;
    size_t bodyBytes = 0;
    mpg123_frameinfo2 info {};
    if (mpg123_framedata(m_handle, &header, &body, &bodyBytes) != MPG123_OK
        || mpg123_info2(m_handle, &info) != MPG123_OK || info.layer != 3 || info.version != m_mpegVersion
        || info.rate != m_rate || (m_frameLimit > 0 && SInt64(m_index.size()) >= m_frameLimit)) {
        m_scanEnded = true;
        return false;
    }
    // A frame above the bound would overrun a buffer sized by it: the valid part of
    // the file ends before it.
    const size_t size = bodyBytes + 4;
    if (size > m_packetBound) {
        m_scanEnded = true;
        return false;
    }
    m_index.push_back({ SInt64(mpg123_framepos(m_handle)), UInt32(size) });
    return true;
}

bool Mp3FileReader::scanNextFrame()
{
    if (m_scanEnded)
        return false;
    const int result = mpg123_framebyframe_next(m_handle);
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
        m_scanEnded = true;
        return false;
    }
    return takeParsedFrame();
}

OSStatus Mp3FileReader::readPackets(
    SInt64 first, UInt32& count, UInt32& bytes, AudioStreamPacketDescription* descriptions, void* out)
{
    const UInt32 wanted = count;
    count = 0;
    bytes = 0;
    if (first < 0)
        return kAudioFileParameterError;
    if (m_holdsNoSound)
        return wanted == 0 ? noErr : kAudioFileEndOfFileError;
    auto* target = static_cast<unsigned char*>(out);
    while (count < wanted) {
        const SInt64 packet = first + count;
        // Reading ahead of the index walks the frames in between.
        while (SInt64(m_index.size()) < packet && scanNextFrame()) { }
        if (packet < SInt64(m_index.size())) {
            // Indexed packets: one read for each run of adjacent frames.
            UInt32 run = 1;
            UInt32 runBytes = m_index[packet].size;
            while (count + run < wanted && packet + run < SInt64(m_index.size())
                && m_index[packet + run].offset
                    == m_index[packet + run - 1].offset + m_index[packet + run - 1].size) {
                runBytes += m_index[packet + run].size;
                ++run;
            }
            const ssize_t got = ::pread(m_fd, target + bytes, runBytes, m_index[packet].offset);
            if (got != ssize_t(runBytes))
                return count > 0 ? noErr : kAudioFileInvalidFileError;
            for (UInt32 i = 0; i < run; ++i) {
                if (descriptions)
                    descriptions[count] = { SInt64(bytes), 0, m_index[packet + i].size };
                bytes += m_index[packet + i].size;
                ++count;
            }
        } else if (packet == SInt64(m_index.size()) && scanNextFrame()) {
            // The first time through: the frame libmpg123 has just parsed.
            unsigned long header = 0;
            unsigned char* body = nullptr;
            size_t bodyBytes = 0;
            mpg123_framedata(m_handle, &header, &body, &bodyBytes);
            unsigned char* frame = target + bytes;
            frame[0] = static_cast<unsigned char>(header >> 24);
            frame[1] = static_cast<unsigned char>(header >> 16);
            frame[2] = static_cast<unsigned char>(header >> 8);
            frame[3] = static_cast<unsigned char>(header);
            std::memcpy(frame + 4, body, bodyBytes);
            const UInt32 size = UInt32(bodyBytes + 4);
            if (descriptions)
                descriptions[count] = { SInt64(bytes), 0, size };
            bytes += size;
            ++count;
        } else {
            break;
        }
    }
    return count > 0 || wanted == 0 ? noErr : kAudioFileEndOfFileError;
}

} // namespace audio
