#pragma once

#include "platform/audio/AudioFile.h"

#include <functional>
#include <sndfile.h>

namespace audio {

// A file that libsndfile reads a frame to a packet, as the WAV, FLAC and Ogg
// readers read theirs: it owns the descriptor and libsndfile's handle, knows the
// frame libsndfile reads next (seeking only when a read starts elsewhere), and
// takes the steps of a read around the samples themselves.
class SndFileFrames {
public:
    // Opens the descriptor with libsndfile and checks what it found: a kind that
    // `isKind` takes (given libsndfile's format), channels, a rate and a length.
    // Takes the descriptor in every case: on failure it is closed and the status
    // says why.
    static SNDFILE* open(int fd, SF_INFO& info, const std::function<bool(int)>& isKind, OSStatus& status);
    // The format that every frame-a-packet linear PCM reading of the file shares;
    // the sample's size and flags are the reader's.
    static AudioStreamBasicDescription linearFormat(const SF_INFO& info);

    SndFileFrames(int fd, SNDFILE* file);
    ~SndFileFrames();
    SndFileFrames(const SndFileFrames&) = delete;
    SndFileFrames& operator=(const SndFileFrames&) = delete;

    SNDFILE* file() const { return m_file; }

    // Starts a read of packets from `first` of a file of `total` frames: count
    // (what is wanted) and bytes come back as nothing read yet, and frames as how
    // many to read. Anything but noErr, or no frames, is what the read gives back
    // as it is.
    static OSStatus begin(SInt64 first, SInt64 total, UInt32& count, UInt32& bytes, sf_count_t& frames);
    // Puts libsndfile at the frame, unless it is there already.
    bool seekTo(SInt64 frame);
    // Ends a read that gave `got` frames of `frameBytes` each: the counts and the
    // packets' descriptions, and where libsndfile is now if it read them.
    void finish(bool fromFile, sf_count_t got, UInt32 frameBytes, UInt32& count, UInt32& bytes,
        AudioStreamPacketDescription* descriptions);
    // Where libsndfile is is not known (a failed or partial read): the next read seeks.
    void lose() { m_position = -1; }

private:
    int m_fd;
    SNDFILE* m_file;
    SInt64 m_position = 0; // the frame libsndfile reads next, -1 when unknown
};

} // namespace audio
