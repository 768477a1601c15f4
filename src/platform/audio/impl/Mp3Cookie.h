#pragma once

#include "platform/audio/AudioTypes.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <optional>

namespace audio {

// What an MP3 file's magic cookie carries from its LAME/Xing tag to the output
// queue: the encoder's delay and padding, and how many packets one pass has, so
// that the queue can trim every pass of a loop, not only the first.
struct Mp3Cookie {
    static constexpr UInt32 kMagic = fourCharCode("qgls");
    static constexpr UInt32 kVersion = 1;

    UInt32 encoderDelay = 0; // frames the encoder put before the sound
    UInt32 encoderPadding = 0; // frames it put after it
    UInt64 packetCount = 0; // packets (MPEG frames) of one pass
    UInt32 framesPerPacket = 0;

    // libmpg123's layer III decoder puts out its first real sample this many samples
    // late; a gapless trim counts it on top of the encoder's delay.
    static constexpr UInt64 kDecoderDelay = 529;

    // The frames of one decoded pass that are sound: [begin, end), counted from the
    // pass's first decoded frame. Empty when the delay and padding leave nothing.
    struct Span {
        UInt64 begin;
        UInt64 end;
        bool isEmpty() const { return end <= begin; }
    };
    Span soundOfPass() const
    {
        const UInt64 perPass = packetCount * framesPerPacket;
        const UInt64 begin = std::min<UInt64>(UInt64(encoderDelay) + kDecoderDelay, perPass);
        const UInt64 end = std::clamp<UInt64>(
            perPass + kDecoderDelay - std::min<UInt64>(encoderPadding, perPass + kDecoderDelay), begin,
            perPass);
        return { begin, end };
    }

    QByteArray toBytes() const
    {
        const Layout layout { kMagic, kVersion, encoderDelay, encoderPadding, packetCount, framesPerPacket,
            0 };
        return QByteArray(reinterpret_cast<const char*>(&layout), sizeof layout);
    }

    static std::optional<Mp3Cookie> fromBytes(const void* data, UInt32 size)
    {
        Layout layout {};
        if (!data || size != sizeof layout)
            return std::nullopt;
        std::memcpy(&layout, data, sizeof layout);
        if (layout.magic != kMagic || layout.version != kVersion || layout.packetCount == 0
            || (layout.framesPerPacket != 1152 && layout.framesPerPacket != 576))
            return std::nullopt;
        return Mp3Cookie { layout.encoderDelay, layout.encoderPadding, layout.packetCount,
            layout.framesPerPacket };
    }

private:
    struct Layout {
        UInt32 magic;
        UInt32 version;
        UInt32 encoderDelay;
        UInt32 encoderPadding;
        UInt64 packetCount;
        UInt32 framesPerPacket;
        UInt32 reserved;
    };
    static_assert(sizeof(Layout) == 32);
};

} // namespace audio
