/*
 * Turns a loop of floating-point samples into PCM and stores it through libsndfile. Samples are
 * scaled, dithered, rounded and clamped into one interleaved buffer, which is written to a ".part"
 * file beside the target. The target name changes only at the final rename, once writing and
 * closing have succeeded.
 */
#include "WavFile.h"

#include "LoopBuffer.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sndfile.h>
#include <stdexcept>
#include <vector>

void WavFile::write(const std::string& path, const LoopBuffer& loop, Sample sample, Random& dither)
{
    // 8-bit data goes through libsndfile's 16-bit interface: it keeps the top
    // byte and adds the unsigned offset, so quantizing to steps of 256 here makes
    // the 8-bit values exactly the dithered ones.
    const double full = sample == Sample::Signed16 ? 32768.0 : 128.0;
    const int step = sample == Sample::Signed16 ? 1 : 256;

    const int channels = loop.channels();
    std::vector<short> interleaved(static_cast<std::size_t>(loop.frames() * channels));
    for (std::int64_t i = 0; i < loop.frames(); ++i) {
        for (int c = 0; c < channels; ++c) {
            const double triangular = dither.uniform() - dither.uniform();
            const double level = std::round(loop.channel(c)[i] * full + triangular);
            // Full scale has one step fewer above zero than below: a level of 1.0 becomes 32768 in
            // 16 bits and is held to 32767. In 8 bits the top is 127, stored as 127 * 256 = 32512.
            const double clamped = std::clamp(level, -full, full - 1.0);
            interleaved[i * channels + c] = static_cast<short>(clamped * step);
        }
    }

    SF_INFO info {};
    info.samplerate = loop.rate();
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (sample == Sample::Signed16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_U8);
    const std::string temporary = path + ".part";
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot create " + temporary + ": " + sf_strerror(nullptr));
    // Counts frames, not single samples, so the result compares directly with loop.frames().
    const sf_count_t written = sf_writef_short(file, interleaved.data(), loop.frames());
    const int closed = sf_close(file);
    // The order matters: a short write or failed close stops the rename from being tried.
    if (written != loop.frames() || closed != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}
