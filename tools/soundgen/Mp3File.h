#pragma once

#include <string>

class LoopBuffer;

// Encodes a loop as MP3 with libmp3lame, with the LAME/Xing tag at the start that
// tells a player how many samples of encoder delay and padding to trim.
//
// An MP3 frame's content depends on the samples around it, so a loop encoded on
// its own starts and ends against silence and its join would not be seamless.
// The encoder is therefore given the loop's last samples before it and its first
// samples after it; the tag's delay and padding then also cover that context, so
// that a player which trims them plays exactly the loop, and each end of it was
// encoded next to what follows it in playback.
// Throws std::runtime_error on failure.
class Mp3File {
public:
    static void write(const std::string& path, const LoopBuffer& loop);

    // The samples of context on each side; the tag's 12-bit delay and padding
    // fields must still hold them with the encoder's own.
    static constexpr int contextFrames = 2304;
};
