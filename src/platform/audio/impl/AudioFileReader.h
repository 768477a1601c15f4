#pragma once

#include "platform/audio/AudioTypes.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace audio {

// One open sound file behind an AudioFileID: its format and its packets.
class AudioFileReader {
public:
    virtual ~AudioFileReader() = default;

    virtual UInt32 fileType() const = 0;
    virtual AudioStreamBasicDescription dataFormat() const = 0;
    // No packet that readPackets gives is larger than this.
    virtual UInt32 packetSizeUpperBound() const = 0;
    // Empty when the file has none.
    virtual QByteArray magicCookie() const { return {}; }

    // Reads up to count packets from first into out (room for count times the upper
    // bound); count and bytes come back as what was read.
    virtual OSStatus readPackets(
        SInt64 first, UInt32& count, UInt32& bytes, AudioStreamPacketDescription* descriptions, void* out)
        = 0;
};

// Opens the file and finds its kind from its first bytes.
std::unique_ptr<AudioFileReader> openAudioFileReader(const QString& path, OSStatus& status);

} // namespace audio

using AudioFileID = struct OpaqueAudioFileID*;

namespace audio {

// Gives a reader a handle as AudioFileOpenURL would (tests use readers of their own).
AudioFileID adoptAudioFileReader(std::unique_ptr<AudioFileReader> reader);

} // namespace audio
