#pragma once

#include "platform/audio/AudioTypes.h"
#include "platform/audio/impl/OutputFormat.h"

#include <memory>
#include <vector>

namespace audio {

// Turns the packets of one enqueued buffer into samples of the output format.
class PacketDecoder {
public:
    virtual ~PacketDecoder() = default;

    virtual OutputFormat outputFormat() const = 0;
    // Appends the samples of the packets to out. Bytes that do not make a whole
    // frame or packet are dropped.
    virtual void decode(const void* data, UInt32 bytes, UInt32 packetCount,
        const AudioStreamPacketDescription* descriptions, std::vector<char>& out)
        = 0;
    virtual void setMagicCookie(const void* /*data*/, UInt32 /*size*/) { }
    // The queue stopped: what comes next is a new stream.
    virtual void reset() { }
};

// A decoder for the format, or null when the queue cannot play it.
std::unique_ptr<PacketDecoder> makePacketDecoder(const AudioStreamBasicDescription& format);

} // namespace audio
