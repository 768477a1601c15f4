#pragma once

#include "platform/audio/AudioFile.h"
#include "platform/audio/impl/AudioFileReader.h"
#include "platform/audio/impl/SndFileFrames.h"

#include <sndfile.h>

namespace audio {

// A FLAC, Ogg Vorbis or Ogg Opus file, decoded by libsndfile. Its packets are
// decoded frames as linear PCM, one frame a packet, so that the output queue
// plays them as it plays WAV data:
// - FLAC keeps its own bit depth: 8 and 16-bit files come as 16-bit samples,
//   24-bit ones as 32-bit integers (the 24 bits at the top), every sample exactly
//   as stored;
// - Vorbis and Opus come as 32-bit floats, as libsndfile decodes them, with the
//   encoder's delay and padding already trimmed, so a pass is the sound's own
//   length and loops without a gap.
// A file whose decoding fails part way ends where the failure is: what decoded
// before it plays, nothing after it.
class CompressedFileReader final : public AudioFileReader {
public:
    // Takes the descriptor in every case (closes it when the open fails). The
    // expected type is what the first bytes said: kAudioFileFLACType or
    // kAudioFileOggType; a file whose content libsndfile finds to be another
    // kind is refused.
    static std::unique_ptr<CompressedFileReader> open(int fd, AudioFileTypeID expected, OSStatus& status);
    ~CompressedFileReader() override;

    UInt32 fileType() const override { return m_type; }
    AudioStreamBasicDescription dataFormat() const override { return m_format; }
    UInt32 packetSizeUpperBound() const override { return m_format.mBytesPerPacket; }
    OSStatus readPackets(SInt64 first, UInt32& count, UInt32& bytes,
        AudioStreamPacketDescription* descriptions, void* out) override;

private:
    enum class Samples { Int16, Int32, Float };

    CompressedFileReader(int fd, SNDFILE* file, AudioFileTypeID type, sf_count_t frames,
        const AudioStreamBasicDescription& format, Samples samples);
    sf_count_t decode(void* out, sf_count_t frames);

    SndFileFrames m_sound;
    AudioFileTypeID m_type;
    sf_count_t m_frames; // as the file says, or fewer once decoding failed there
    AudioStreamBasicDescription m_format;
    Samples m_samples;
};

} // namespace audio
