#pragma once

#include "platform/audio/AudioFile.h"
#include "platform/audio/impl/AudioFileReader.h"
#include "platform/audio/impl/SndFileFrames.h"

#include <sndfile.h>
#include <vector>

namespace audio {

// A WAV file through libsndfile. Linear PCM keeps the file's own format and its
// packets are its frames as stored (raw bytes); any other coding (µ-law, A-law,
// ADPCM, ...) is offered as 16-bit PCM that libsndfile decodes.
class WavFileReader final : public AudioFileReader {
public:
    // Takes the descriptor in every case (closes it when the open fails).
    static std::unique_ptr<WavFileReader> open(int fd, OSStatus& status);
    ~WavFileReader() override;

    UInt32 fileType() const override { return kAudioFileWAVEType; }
    AudioStreamBasicDescription dataFormat() const override { return m_format; }
    UInt32 packetSizeUpperBound() const override { return m_format.mBytesPerPacket; }
    OSStatus readPackets(SInt64 first, UInt32& count, UInt32& bytes,
        AudioStreamPacketDescription* descriptions, void* out) override;

private:
    WavFileReader(
        int fd, SNDFILE* file, const SF_INFO& info, const AudioStreamBasicDescription& format, bool decoded);

    SndFileFrames m_sound;
    SF_INFO m_info;
    AudioStreamBasicDescription m_format;
    bool m_decoded; // read through libsndfile's decoder, not as raw bytes
    // A small sound, once read whole: every later read is taken from here.
    std::vector<char> m_whole;
};

} // namespace audio
