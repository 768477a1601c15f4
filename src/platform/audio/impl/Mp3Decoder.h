#pragma once

#include "platform/audio/impl/Mp3Cookie.h"
#include "platform/audio/impl/PacketDecoder.h"

#include <mpg123.h>
#include <optional>

namespace audio {

// MPEG layer III frames to 16-bit samples with a libmpg123 feed-mode handle, which
// keeps its state from one buffer to the next, so that the frames decode as one
// stream. With a cookie (the file's encoder delay and padding) each pass of a loop
// is trimmed as a gapless single pass of the file would be: the decoder's and the
// encoder's delay at its start, the padding at its end.
class Mp3Decoder final : public PacketDecoder {
public:
    static bool supports(const AudioStreamBasicDescription& format);
    explicit Mp3Decoder(const AudioStreamBasicDescription& format);
    ~Mp3Decoder() override;

    bool isValid() const { return m_handle != nullptr; }
    OutputFormat outputFormat() const override { return m_output; }
    void decode(const void* data, UInt32 bytes, UInt32 packetCount,
        const AudioStreamPacketDescription* descriptions, std::vector<char>& out) override;
    void setMagicCookie(const void* data, UInt32 size) override;
    void reset() override;

private:
    void openFeed();
    // Free-format frames decode once libmpg123 is told their size: found from the
    // first frames given, then kept. False when it cannot be found.
    bool useFreeFormat(const unsigned char* frames, std::size_t bytes);
    void emitFrame(const unsigned char* audio, std::size_t bytes, std::vector<char>& out);

    mpg123_handle* m_handle = nullptr;
    OutputFormat m_output;
    UInt32 m_framesPerPacket;
    std::optional<Mp3Cookie> m_cookie;
    UInt64 m_packetsDecoded = 0; // since the decoder was fresh
    UInt64 m_bytesFed = 0; // likewise
    long m_freeFormatSize = -1; // unknown; 0 when it could not be found
};

} // namespace audio
