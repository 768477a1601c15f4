#pragma once

#include "platform/audio/AudioFile.h"
#include "platform/audio/impl/AudioFileReader.h"

#include <mpg123.h>
#include <vector>

namespace audio {

// An MP3 file through libmpg123. Packets are the MPEG layer III frames as stored
// (header and body), without ID3 tags and without the Xing/Info frame. Opening
// parses only the first frame; the index of frame positions grows as reads go
// further, and packets already indexed are read straight from the file.
class Mp3FileReader final : public AudioFileReader {
public:
    // Takes the descriptor in every case (closes it when the open fails).
    static std::unique_ptr<Mp3FileReader> open(int fd, OSStatus& status);
    ~Mp3FileReader() override;

    UInt32 fileType() const override { return kAudioFileMP3Type; }
    AudioStreamBasicDescription dataFormat() const override { return m_format; }
    UInt32 packetSizeUpperBound() const override { return m_packetBound; }
    QByteArray magicCookie() const override { return m_cookie; }
    OSStatus readPackets(SInt64 first, UInt32& count, UInt32& bytes,
        AudioStreamPacketDescription* descriptions, void* out) override;

private:
    struct Frame {
        SInt64 offset;
        UInt32 size;
    };

    Mp3FileReader(int fd, mpg123_handle* handle);
    bool takeParsedFrame(); // adds the frame libmpg123 just parsed to the index
    bool scanNextFrame();

    int m_fd;
    mpg123_handle* m_handle;
    AudioStreamBasicDescription m_format {};
    UInt32 m_packetBound = 0;
    int m_mpegVersion = 0; // a frame of another version or rate ends the sound
    long m_rate = 0;
    SInt64 m_frameLimit = 0; // the frame count a tag announces, 0 for none
    QByteArray m_cookie;
    std::vector<Frame> m_index;
    bool m_scanEnded = false;
    bool m_holdsNoSound = false; // the tag's delay and padding leave no sample
};

} // namespace audio
