/*
 * Carries a packet read around libsndfile: begin cuts the request to what is left, seekTo puts
 * libsndfile at the first frame, and finish turns the frames got into counts and descriptions. The
 * position in m_position links one read to the next, so a read that starts where the last ended
 * needs no seek. The constructor takes over both the descriptor and the handle that open gave.
 */
#include "platform/audio/impl/SndFileFrames.h"

#include <algorithm>
#include <unistd.h>

namespace audio {

SNDFILE* SndFileFrames::open(int fd, SF_INFO& info, const std::function<bool(int)>& isKind, OSStatus& status)
{
    info = {};
    // SF_FALSE keeps sf_close from closing the descriptor, so the failure paths and the destructor
    // close it themselves.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!file) {
        ::close(fd);
        status = kAudioFileInvalidFileError;
        return nullptr;
    }
    if (!isKind(info.format) || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(file);
        ::close(fd);
        status = kAudioFileUnsupportedFileTypeError;
        return nullptr;
    }
    return file;
}

AudioStreamBasicDescription SndFileFrames::linearFormat(const SF_INFO& info)
{
    AudioStreamBasicDescription format {};
    format.mSampleRate = info.samplerate;
    format.mFormatID = kAudioFormatLinearPCM;
    format.mFramesPerPacket = 1;
    format.mChannelsPerFrame = UInt32(info.channels);
    return format;
}

SndFileFrames::SndFileFrames(int fd, SNDFILE* file)
    : m_fd(fd)
    , m_file(file)
{
}

SndFileFrames::~SndFileFrames()
{
    sf_close(m_file);
    ::close(m_fd);
}

OSStatus SndFileFrames::begin(SInt64 first, SInt64 total, UInt32& count, UInt32& bytes, sf_count_t& frames)
{
    const UInt32 wanted = count;
    count = 0;
    bytes = 0;
    frames = 0;
    if (first < 0)
        return kAudioFileParameterError;
    if (first >= total)
        return kAudioFileEndOfFileError;
    // With 100 frames in all, 30 wanted from frame 90 become 10.
    frames = std::min<sf_count_t>(wanted, total - first);
    return noErr;
}

bool SndFileFrames::seekTo(SInt64 frame)
{
    // A failed seek leaves -1, which no frame from begin equals, so the next call seeks again.
    if (m_position != frame)
        m_position = sf_seek(m_file, frame, SEEK_SET) == frame ? frame : -1;
    return m_position == frame;
}

void SndFileFrames::finish(bool fromFile, sf_count_t got, UInt32 frameBytes, UInt32& count, UInt32& bytes,
    AudioStreamPacketDescription* descriptions)
{
    if (fromFile && m_position >= 0)
        m_position += got;
    count = UInt32(got);
    bytes = count * frameBytes;
    if (descriptions) {
        for (UInt32 i = 0; i < count; ++i)
            descriptions[i] = { SInt64(i) * frameBytes, 0, frameBytes };
    }
}

} // namespace audio
