/*
 * Chooses the decoder for a queue's format: rate and channel count are checked first, then PCM is
 * tried before MP3.
 */
#include "platform/audio/impl/PacketDecoder.h"

#include "platform/audio/impl/Mp3Decoder.h"
#include "platform/audio/impl/PcmDecoder.h"

#include <cmath>

namespace audio {

std::unique_ptr<PacketDecoder> makePacketDecoder(const AudioStreamBasicDescription& format)
{
    // Rates and channel counts a sound server takes.
    if (!std::isfinite(format.mSampleRate) || format.mSampleRate < 1000 || format.mSampleRate > 768000
        || format.mChannelsPerFrame < 1 || format.mChannelsPerFrame > 8)
        return nullptr;
    if (PcmDecoder::supports(format))
        return std::make_unique<PcmDecoder>(format);
    if (Mp3Decoder::supports(format)) {
        auto decoder = std::make_unique<Mp3Decoder>(format);
        // Accepting the format is not enough: an MP3 decoder that is not valid once constructed is
        // dropped here, and the caller gets null.
        if (decoder->isValid())
            return decoder;
    }
    return nullptr;
}

} // namespace audio
