/*
 * Turns a LoopBuffer into an MP3 whose tag lets a player trim it back to the loop. write surrounds
 * the loop with wrapped context, feeds it to LAME in chunks, flushes, and only then fetches the
 * tag frame. widenDelayAndPadding enlarges the trim figures in that frame before it replaces the
 * one at the start of the stream. The disk is not touched until the whole stream is in memory.
 */
#include "Mp3File.h"

#include "LoopBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// CRC-16 as the LAME tag uses it (polynomial 0x8005, reflected, start 0).
std::uint16_t lameCrc(const unsigned char* data, std::size_t size)
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Adds the context samples to the delay and padding stored in the LAME tag of the
// tag frame, and renews the tag's CRC.
void widenDelayAndPadding(std::vector<unsigned char>& frame, int extraDelay, int extraPadding)
{
    std::size_t xing = 0;
    // The search starts behind the four-byte frame header, so 0 can stand for "not found", and
    // ends early enough for the flags after the marker to be readable.
    for (std::size_t i = 4; i + 8 <= frame.size() && xing == 0; ++i) {
        if (std::memcmp(&frame[i], "Xing", 4) == 0 || std::memcmp(&frame[i], "Info", 4) == 0)
            xing = i;
    }
    if (xing == 0)
        throw std::runtime_error("the encoder wrote no Xing/Info tag");
    const std::uint32_t flags = bigEndian32(&frame[xing + 4]);
    // Each flag bit announces an optional field ahead of the LAME part. With all four set it
    // begins 8 + 4 + 4 + 100 + 4 = 120 bytes after the marker.
    std::size_t lame = xing + 8;
    lame += (flags & 1) ? 4 : 0; // frame count
    lame += (flags & 2) ? 4 : 0; // byte count
    lame += (flags & 4) ? 100 : 0; // seek table
    lame += (flags & 8) ? 4 : 0; // quality
    const std::size_t crcAt = lame + 34;
    if (crcAt + 2 > frame.size() || std::memcmp(&frame[lame], "LAME", 4) != 0)
        throw std::runtime_error("the encoder wrote no LAME tag");
    // Checked before anything is changed: a match confirms that the offsets and the range the CRC
    // covers fit this encoder's tag.
    const auto storedCrc = static_cast<std::uint16_t>((frame[crcAt] << 8) | frame[crcAt + 1]);
    if (lameCrc(frame.data(), crcAt) != storedCrc)
        throw std::runtime_error("the LAME tag's CRC is not the one expected");

    // Two 12-bit numbers share three bytes. A delay of 576 and a padding of 1000 become 2880
    // (0xB40) and 3304 (0xCE8), stored as B4 0C E8.
    unsigned char* p = &frame[lame + 21];
    const int delay = (p[0] << 4) | (p[1] >> 4);
    const int padding = ((p[1] & 0x0F) << 8) | p[2];
    const int newDelay = delay + extraDelay;
    const int newPadding = padding + extraPadding;
    if (newDelay > 0xFFF || newPadding > 0xFFF)
        throw std::runtime_error("delay or padding does not fit the LAME tag");
    p[0] = static_cast<unsigned char>(newDelay >> 4);
    p[1] = static_cast<unsigned char>(((newDelay & 0x0F) << 4) | (newPadding >> 8));
    p[2] = static_cast<unsigned char>(newPadding & 0xFF);

    const std::uint16_t crc = lameCrc(frame.data(), crcAt);
    frame[crcAt] = static_cast<unsigned char>(crc >> 8);
    frame[crcAt + 1] = static_cast<unsigned char>(crc & 0xFF);
}

struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

} // namespace

void Mp3File::write(const std::string& path, const LoopBuffer& loop)
{
    const std::int64_t frames = loop.frames();
    if (frames < contextFrames)
        throw std::runtime_error("a loop shorter than the encoder's context");

    std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
    if (!lame)
        throw std::runtime_error("lame_init failed");
    // Equal input and output rates keep LAME from resampling, so the context has the same length
    // in the tag as here. The settings must precede lame_init_params.
    lame_set_in_samplerate(lame.get(), loop.rate());
    lame_set_out_samplerate(lame.get(), loop.rate());
    lame_set_num_channels(lame.get(), loop.channels());
    lame_set_mode(lame.get(), loop.channels() == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), 2.0f);
    lame_set_quality(lame.get(), 3);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("lame_init_params failed");

    // The loop with its own end before it and its own start after it.
    const std::int64_t total = frames + 2 * contextFrames;
    std::vector<float> left(static_cast<std::size_t>(total));
    std::vector<float> right(static_cast<std::size_t>(total));
    for (std::int64_t i = 0; i < total; ++i) {
        // For i = 0 this wraps -2304 to the frame 2304 before the end; behind the loop it starts
        // again at 0. A mono loop fills right from channel 0 as well.
        const std::int64_t source = loop.wrap(i - contextFrames);
        left[i] = loop.channel(0)[source];
        right[i] = loop.channel(loop.channels() - 1)[source];
    }

    std::vector<unsigned char> mp3(static_cast<std::size_t>(total * 5 / 4 + 7200 + 16384));
    std::size_t used = 0;
    const std::int64_t chunk = 1152 * 64;
    for (std::int64_t at = 0; at < total; at += chunk) {
        const int count = static_cast<int>(std::min(chunk, total - at));
        const int n = lame_encode_buffer_ieee_float(
            lame.get(), &left[at], &right[at], count, &mp3[used], static_cast<int>(mp3.size() - used));
        if (n < 0)
            throw std::runtime_error("lame_encode_buffer_ieee_float failed");
        used += static_cast<std::size_t>(n);
    }
    const int flushed = lame_encode_flush(lame.get(), &mp3[used], static_cast<int>(mp3.size() - used));
    if (flushed < 0)
        throw std::runtime_error("lame_encode_flush failed");
    used += static_cast<std::size_t>(flushed);
    mp3.resize(used);

    // LAME leaves an empty frame at the start for the tag, filled in only now
    // that it knows the frame count and the padding.
    std::vector<unsigned char> tag(4096);
    // The call returns the size it needs when the buffer is too small, hence the comparison with
    // tag.size(); the one with mp3.size() keeps the copy below inside the stream.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > mp3.size())
        throw std::runtime_error("lame_get_lametag_frame failed");
    tag.resize(tagSize);
    widenDelayAndPadding(tag, contextFrames, contextFrames);
    std::memcpy(mp3.data(), tag.data(), tag.size());

    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + temporary);
    // fclose runs even after a short write, and its result counts because buffered bytes may fail
    // only then. The rename comes last, so path never receives a partial stream.
    const bool written = std::fwrite(mp3.data(), 1, mp3.size(), file) == mp3.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}
