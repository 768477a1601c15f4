/*
 * Synthesises a repeatable stereo signal in memory and writes such a buffer to disk as MP3 or WAV.
 * Both writers take interleaved samples at kRate, so the frame count is half the vector's size,
 * and both return false on failure.
 */
#include "BenchSound.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <lame/lame.h>
#include <random>
#include <sndfile.h>

namespace benchsound {

std::vector<short> makeSound(std::size_t frames)
{
    std::vector<short> pcm(frames * 2);
    // The fixed seed restarts the same noise on each call, so a longer sound begins with the
    // samples of a shorter one.
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0.0, 0.05);
    double lowL = 0, lowR = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double chord = 0.25 * std::sin(2 * M_PI * (220 + 3 * std::sin(0.1 * t)) * t)
            + 0.15 * std::sin(2 * M_PI * 277.2 * t)
            + 0.1 * std::sin(2 * M_PI * 329.6 * t * (1 + 0.001 * std::sin(t)));
        // The filter keeps 97% of its last value: noise of deviation 0.05 settles near 0.05 /
        // sqrt(1 - 0.97^2) = 0.21, about 0.06 after the 0.3 gain.
        lowL = 0.97 * lowL + noise(random);
        lowR = 0.97 * lowR + noise(random);
        // Clamping before the cast bounds the result to 30000, within a short's 32767.
        pcm[2 * i] = short(std::clamp(chord + 0.3 * lowL, -1.0, 1.0) * 30000);
        pcm[2 * i + 1] = short(std::clamp(0.8 * chord + 0.3 * lowR, -1.0, 1.0) * 30000);
    }
    return pcm;
}

bool writeMp3(const QString& path, const std::vector<short>& pcm)
{
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 7);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w+b");
    if (!file) {
        lame_close(lame);
        return false;
    }
    const std::size_t frames = pcm.size() / 2;
    std::vector<unsigned char> out(1 << 20);
    for (std::size_t at = 0; at < frames; at += 65536) {
        const int n = int(std::min<std::size_t>(65536, frames - at));
        const int bytes = lame_encode_buffer_interleaved(
            lame, const_cast<short*>(pcm.data() + 2 * at), n, out.data(), int(out.size()));
        std::fwrite(out.data(), 1, std::size_t(bytes), file);
    }
    // The flush writes the last frames first, because the tag call then seeks back to rewrite the
    // file's opening frame; it also needs the encoder still open.
    const int bytes = lame_encode_flush(lame, out.data(), int(out.size()));
    std::fwrite(out.data(), 1, std::size_t(bytes), file);
    lame_mp3_tags_fid(lame, file); // the Info frame with delay and padding
    const bool written = std::ferror(file) == 0;
    std::fclose(file);
    lame_close(lame);
    return written;
}

bool writeWav(const QString& path, const std::vector<short>& pcm)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!out)
        return false;
    const sf_count_t frames = sf_count_t(pcm.size() / 2);
    const bool written = sf_writef_short(out, pcm.data(), frames) == frames;
    // sf_close stands first so that it runs even after a short write; swapped, && would skip it.
    return sf_close(out) == 0 && written;
}

} // namespace benchsound
