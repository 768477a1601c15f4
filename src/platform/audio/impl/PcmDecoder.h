#pragma once

#include "platform/audio/impl/PacketDecoder.h"

namespace audio {

// Linear PCM of any width the audio file gives (8-bit unsigned or signed, 16, 24
// and 32-bit integers, 32 and 64-bit floats, either byte order) to 16-bit samples
// (widths up to 16 bits, exactly) or to 32-bit floats (wider ones; exact up to 24
// bits). Floats always come out within [-1, 1]: a sample that is not a finite
// number is silence, one beyond full scale is clipped.
class PcmDecoder final : public PacketDecoder {
public:
    static bool supports(const AudioStreamBasicDescription& format);
    explicit PcmDecoder(const AudioStreamBasicDescription& format);

    OutputFormat outputFormat() const override { return m_output; }
    void decode(const void* data, UInt32 bytes, UInt32 packetCount,
        const AudioStreamPacketDescription* descriptions, std::vector<char>& out) override;

private:
    enum class Coding { Unsigned8, Signed8, Signed16, Signed24, Signed32, Float32, Float64 };

    Coding m_coding;
    bool m_swap;
    UInt32 m_bytesPerFrame;
    OutputFormat m_output;
};

} // namespace audio
