/*
 * Turns packed linear PCM into samples of the machine's byte order, 16-bit integers or 32-bit
 * floats. The constructor relies on supports() having accepted the format: it picks the coding
 * without checking the width again, and decode() divides by the frame size it stores. Nothing is
 * carried from one decode() call to the next, so each buffer stands alone.
 */
#include "platform/audio/impl/PcmDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

bool isBigEndian(const AudioStreamBasicDescription& format)
{
    return (format.mFormatFlags & kAudioFormatFlagIsBigEndian) != 0;
}

// Reads a sample of `bytes` bytes in the given byte order as an unsigned number.
inline std::uint64_t load(const unsigned char* p, int bytes, bool bigEndian)
{
    // Going byte by byte needs no alignment of p. Little-endian bytes 34 12 (hex) are read from
    // the last one: 0x12, then 0x1234. The sign is left to the caller, which narrows the result.
    std::uint64_t value = 0;
    if (bigEndian) {
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | p[i];
    } else {
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | p[i];
    }
    return value;
}

// A float sample as the sink may take it. Floats can hold what no speaker should get:
// not-a-number and infinity (silence instead, not a full-scale offset) and values
// beyond full scale (clipped, as a converter to integers would).
inline float playableSample(double value)
{
    // The finite test has to come first: clamp alone would make infinity full scale and let
    // not-a-number through.
    return std::isfinite(value) ? float(std::clamp(value, -1.0, 1.0)) : 0.0f;
}

} // namespace

bool PcmDecoder::supports(const AudioStreamBasicDescription& format)
{
    // Zero channels would also match a frame size of 0 below, which decode() would then divide by.
    if (format.mFormatID != kAudioFormatLinearPCM || format.mFramesPerPacket != 1
        || format.mChannelsPerFrame == 0)
        return false;
    const UInt32 bits = format.mBitsPerChannel;
    const bool isFloat = (format.mFormatFlags & kAudioFormatFlagIsFloat) != 0;
    const bool widthKnown
        = isFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    // Only packed, interleaved samples pass: 24-bit stereo must have 6 bytes a frame, so 24 bits
    // held in 4-byte words (8 a frame) are refused.
    return widthKnown && format.mBytesPerFrame == bits / 8 * format.mChannelsPerFrame
        && format.mBytesPerPacket == format.mBytesPerFrame;
}

PcmDecoder::PcmDecoder(const AudioStreamBasicDescription& format)
    : m_swap(isBigEndian(format) != (std::endian::native == std::endian::big))
    , m_bytesPerFrame(format.mBytesPerFrame)
{
    const bool isFloat = (format.mFormatFlags & kAudioFormatFlagIsFloat) != 0;
    const bool isSigned = (format.mFormatFlags & kAudioFormatFlagIsSignedInteger) != 0;
    switch (format.mBitsPerChannel) {
    case 8:
        m_coding = isSigned ? Coding::Signed8 : Coding::Unsigned8;
        break;
    case 16:
        m_coding = Coding::Signed16;
        break;
    case 24:
        m_coding = Coding::Signed24;
        break;
    case 32:
        m_coding = isFloat ? Coding::Float32 : Coding::Signed32;
        break;
    // After supports(), only 64-bit floats are left for this case.
    default:
        m_coding = Coding::Float64;
        break;
    }
    m_output.rate = int(std::lround(format.mSampleRate));
    m_output.channels = int(format.mChannelsPerFrame);
    m_output.type = format.mBitsPerChannel <= 16 && !isFloat ? SampleType::Int16 : SampleType::Float32;
}

void PcmDecoder::decode(
    const void* data, UInt32 bytes, UInt32, const AudioStreamPacketDescription*, std::vector<char>& out)
{
    // The division drops an unfinished last frame: 10 bytes of 4-byte frames give 2 frames.
    const std::size_t frames = bytes / m_bytesPerFrame;
    const std::size_t samples = frames * std::size_t(m_output.channels);
    const auto* in = static_cast<const unsigned char*>(data);
    // The common case, 16-bit in the machine's byte order, is a plain copy.
    if (m_coding == Coding::Signed16 && !m_swap) {
        out.insert(
            out.end(), reinterpret_cast<const char*>(in), reinterpret_cast<const char*>(in) + samples * 2);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + samples * std::size_t(m_output.bytesPerSample()));
    char* target = out.data() + start;
    // Gets the source's byte order back from m_swap: swapping on a little-endian machine means
    // big-endian input.
    const bool big = m_swap != (std::endian::native == std::endian::big);

    switch (m_coding) {
    case Coding::Unsigned8:
    case Coding::Signed8: {
        const int offset = m_coding == Coding::Unsigned8 ? 128 : 0;
        for (std::size_t i = 0; i < samples; ++i) {
            // Unsigned samples rest at 128, so 0 becomes -128 and then -32768, while 255 becomes
            // 127 and then 32512; both fit 16 bits.
            const int value = m_coding == Coding::Unsigned8 ? int(in[i]) - offset : int(std::int8_t(in[i]));
            const std::int16_t sample = std::int16_t(value * 256);
            std::memcpy(target + 2 * i, &sample, 2);
        }
        break;
    }
    case Coding::Signed16:
        for (std::size_t i = 0; i < samples; ++i) {
            const std::int16_t sample = std::int16_t(load(in + 2 * i, 2, big));
            std::memcpy(target + 2 * i, &sample, 2);
        }
        break;
    case Coding::Signed24:
        for (std::size_t i = 0; i < samples; ++i) {
            // Sign-extend from bit 23.
            const auto raw = std::int32_t(std::uint32_t(load(in + 3 * i, 3, big)) << 8) >> 8;
            // Dividing by 2^23 maps -8388608 to -1.0 and keeps the largest value just below 1.0.
            const float sample = float(raw) / 8388608.0f;
            std::memcpy(target + 4 * i, &sample, 4);
        }
        break;
    case Coding::Signed32:
        for (std::size_t i = 0; i < samples; ++i) {
            const auto raw = std::int32_t(std::uint32_t(load(in + 4 * i, 4, big)));
            // The division is done in double, so the only rounding is the last step to float.
            // There 2147483647 becomes exactly 1.0, still in range.
            const float sample = float(double(raw) / 2147483648.0);
            std::memcpy(target + 4 * i, &sample, 4);
        }
        break;
    case Coding::Float32:
        for (std::size_t i = 0; i < samples; ++i) {
            // The bytes are put in order as an integer and the bits then copied into a float, as a
            // cast would convert the number instead.
            const auto raw = std::uint32_t(load(in + 4 * i, 4, big));
            float value;
            std::memcpy(&value, &raw, 4);
            const float sample = playableSample(value);
            std::memcpy(target + 4 * i, &sample, 4);
        }
        break;
    case Coding::Float64:
        for (std::size_t i = 0; i < samples; ++i) {
            const std::uint64_t raw = load(in + 8 * i, 8, big);
            double value;
            std::memcpy(&value, &raw, 8);
            // Clipping happens before narrowing to float, so a finite 1e300 comes out as 1.0.
            const float sample = playableSample(value);
            std::memcpy(target + 4 * i, &sample, 4);
        }
        break;
    }
}

} // namespace audio
