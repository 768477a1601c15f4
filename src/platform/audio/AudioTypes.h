#pragma once

#include <cstdint>

// The audio services' plain types: sizes and layouts are part of the contract with
// the player, which hands these records to the services and reads them back.

using UInt8 = std::uint8_t;
using SInt8 = std::int8_t;
using UInt32 = std::uint32_t;
using SInt32 = std::int32_t;
using UInt64 = std::uint64_t;
using SInt64 = std::int64_t;
using Float32 = float;
using Float64 = double;
using Boolean = bool;
using OSStatus = std::int32_t;

constexpr OSStatus noErr = 0;

// Four-character codes, written as the big-endian number of their four letters.
constexpr UInt32 fourCharCode(const char (&code)[5])
{
    return (UInt32(UInt8(code[0])) << 24) | (UInt32(UInt8(code[1])) << 16) | (UInt32(UInt8(code[2])) << 8)
        | UInt32(UInt8(code[3]));
}

struct AudioStreamBasicDescription {
    Float64 mSampleRate; // frames per second
    UInt32 mFormatID;
    UInt32 mFormatFlags;
    UInt32 mBytesPerPacket; // 0 when packets vary in size
    UInt32 mFramesPerPacket; // 0 when packets hold a varying number of frames
    UInt32 mBytesPerFrame;
    UInt32 mChannelsPerFrame;
    UInt32 mBitsPerChannel;
    UInt32 mReserved;
};
static_assert(sizeof(AudioStreamBasicDescription) == 40);

struct AudioStreamPacketDescription {
    SInt64 mStartOffset; // where the packet starts in the data it describes
    UInt32 mVariableFramesInPacket; // 0 when the format gives the frames per packet
    UInt32 mDataByteSize;
};
static_assert(sizeof(AudioStreamPacketDescription) == 16);

// Linear amplitude, 0 (silence) to 1 (full scale), of what the queue plays.
struct AudioQueueLevelMeterState {
    Float32 mAveragePower;
    Float32 mPeakPower;
};
static_assert(sizeof(AudioQueueLevelMeterState) == 8);

// Data formats.
constexpr UInt32 kAudioFormatLinearPCM = fourCharCode("lpcm");
constexpr UInt32 kAudioFormatMPEGLayer3 = fourCharCode(".mp3");

// Linear PCM format flags. Integer samples without kAudioFormatFlagIsSignedInteger
// are unsigned (8-bit WAV data).
constexpr UInt32 kAudioFormatFlagIsFloat = 1U << 0;
constexpr UInt32 kAudioFormatFlagIsBigEndian = 1U << 1;
constexpr UInt32 kAudioFormatFlagIsSignedInteger = 1U << 2;
constexpr UInt32 kAudioFormatFlagIsPacked = 1U << 3;
