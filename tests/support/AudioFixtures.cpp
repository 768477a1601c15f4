/*
 * Produces test audio and reads it back for comparison. Signals are interleaved doubles that go
 * either through libsndfile into a WAV file or through LAME into MP3 bytes; readSound() and
 * decodeMp3() turn files back into samples. toFloat() and toInt16() convert between the two sample
 * scales, and firstDifference() finds where two runs part.
 */
#include "support/AudioFixtures.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <mpg123.h>
#include <numbers>
#include <random>
#include <sndfile.h>

namespace testaudio {

std::vector<double> testSignal(std::size_t frames, int channels, int rate, std::uint32_t seed)
{
    // The noise is drawn in sample order from one seeded generator, so equal arguments give an
    // equal signal with the same standard library.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-0.05, 0.05);
    std::vector<double> signal(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < channels; ++c) {
            const double f0 = 220.0 * (c + 1);
            // The frequency is the derivative of the bracket, f0 + 600 t: the first channel starts
            // at 220 Hz and reaches 820 Hz after one second, the second goes from 440 to 1040 Hz.
            const double phase = 2 * std::numbers::pi * (f0 * t + 300.0 * t * t);
            // The amplitudes add up to at most 0.6 + 0.15 + 0.05 = 0.8, which leaves room below
            // full scale.
            signal[i * std::size_t(channels) + std::size_t(c)]
                = 0.6 * std::sin(phase) + 0.15 * std::sin(7.1 * phase) + noise(random);
        }
    }
    return signal;
}

namespace {

SNDFILE* openForWriting(const QString& path, int format, int rate, int channels)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    // Null when libsndfile refuses the path or format; otherwise the caller has to close the
    // handle.
    return sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
}

} // namespace

bool writeWav(const QString& path, int format, int rate, int channels, const std::vector<double>& signal)
{
    SNDFILE* file = openForWriting(path, format, rate, channels);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(signal.size()) / channels;
    const bool ok = sf_writef_double(file, signal.data(), frames) == frames;
    // sf_close() stands first so that the file is closed even after a short write.
    return sf_close(file) == 0 && ok;
}

bool writeToneWav(
    const QString& path, double seconds, int rate, int channels, double frequency, double amplitude)
{
    // Rounded, so that a product landing just below a whole number does not lose a frame.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> samples(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * frequency * double(i) / rate);
        for (int c = 0; c < channels; ++c)
            samples[i * std::size_t(channels) + std::size_t(c)] = value;
    }
    return writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels, samples);
}

bool writeRawWav(const QString& path, int format, int rate, int channels, const QByteArray& raw)
{
    SNDFILE* file = openForWriting(path, format, rate, channels);
    if (!file)
        return false;
    // The bytes are stored without conversion, so they must already have the format's sample width
    // and byte order and make up whole frames.
    const bool ok = sf_write_raw(file, raw.constData(), raw.size()) == raw.size();
    sf_close(file);
    return ok;
}

Sound readSound(const QString& path)
{
    Sound sound;
    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // An unreadable file gives an empty Sound with rate 0 and no channels, for which frames()
    // returns 0.
    if (!file)
        return sound;
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    sound.format = info.format;
    sound.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t got = sf_readf_float(file, sound.samples.data(), info.frames);
    // Keeps only the frames really read, which may be fewer than the header announced. A negative
    // count becomes 0 before the cast, which would turn it into a huge size.
    sound.samples.resize(std::size_t(std::max<sf_count_t>(got, 0)) * std::size_t(info.channels));
    sf_close(file);
    return sound;
}

Mp3Encoding encodeMp3(const std::vector<double>& signal, const Mp3Options& options)
{
    Mp3Encoding result;
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, options.rate);
    lame_set_out_samplerate(lame, options.rate);
    lame_set_num_channels(lame, options.channels);
    lame_set_mode(lame, options.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, options.kbps);
    // LAME's scale runs from 0, the best, to 9, the fastest.
    lame_set_quality(lame, 7);
    lame_set_bWriteVbrTag(lame, options.lameTag ? 1 : 0);
    lame_set_free_format(lame, options.freeFormat ? 1 : 0);
    if (options.id3v2) {
        id3tag_init(lame);
        id3tag_add_v2(lame);
        // Keeps LAME from also appending an ID3v1 tag behind the audio.
        id3tag_v2_only(lame);
        id3tag_set_title(lame, "Quorvale test");
    }
    // This call applies the settings above, so they must come before it. If LAME rejects the
    // combination, the result has empty bytes and zero counts.
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return result;
    }
    const std::size_t frames = signal.size() / std::size_t(options.channels);
    std::vector<short> pcm(signal.size());
    // Clamping comes first because 1.2, for example, would scale to 39320 and not fit into a
    // short.
    for (std::size_t i = 0; i < signal.size(); ++i)
        pcm[i] = short(std::lround(std::clamp(signal[i], -1.0, 1.0) * 32767.0));
    // LAME's documented worst case is 1.25 bytes per frame plus 7200, which this size exceeds for
    // any length.
    std::vector<unsigned char> out(frames * 2 + 16384);
    int bytes = 0;
    // The interleaved call expects pairs of samples, so mono goes through the two-buffer call with
    // the same data for left and right.
    if (options.channels == 1)
        bytes = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(frames), out.data(), int(out.size()));
    else
        bytes = lame_encode_buffer_interleaved(lame, pcm.data(), int(frames), out.data(), int(out.size()));
    // The encoder holds samples back; flushing pads them into the last frames, appended behind the
    // bytes already written.
    bytes += lame_encode_flush(lame, out.data() + bytes, int(out.size()) - bytes);
    result.bytes = QByteArray(reinterpret_cast<const char*>(out.data()), bytes);
    if (options.lameTag) {
        // The Info frame was written first as a placeholder; now it gets the real
        // delay, padding and frame count. It follows the ID3v2 tag, if any.
        unsigned char tag[4096];
        const std::size_t tagBytes = lame_get_lametag_frame(lame, tag, sizeof tag);
        // With no buffer and size 0 the call only reports the length of the ID3v2 tag.
        const qsizetype at = options.id3v2 ? qsizetype(lame_get_id3v2_tag(lame, nullptr, 0)) : 0;
        // Replaces as many bytes as it inserts, so the audio frames behind keep their positions.
        if (tagBytes > 0 && at + qsizetype(tagBytes) <= result.bytes.size())
            result.bytes.replace(
                at, qsizetype(tagBytes), QByteArray(reinterpret_cast<const char*>(tag), qsizetype(tagBytes)));
    }
    // These values live in the encoder and must be read before lame_close() frees it.
    result.encoderDelay = lame_get_encoder_delay(lame);
    result.encoderPadding = lame_get_encoder_padding(lame);
    result.frames = lame_get_frameNum(lame);
    lame_close(lame);
    return result;
}

std::vector<std::int16_t> decodeMp3(const QString& path, bool gapless)
{
    std::vector<std::int16_t> samples;
    mpg123_init();
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return samples;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // libmpg123 trims gaplessly by default, so getting every decoded sample means removing the
    // flag.
    mpg123_param(handle, gapless ? MPG123_ADD_FLAGS : MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    if (mpg123_open(handle, QFile::encodeName(path).constData()) == MPG123_OK) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        mpg123_getformat(handle, &rate, &channels, &encoding);
        // Clearing all formats and allowing just one keeps the file's own rate and channel count
        // and fixes the output at 16 bits.
        mpg123_format_none(handle);
        mpg123_format(handle, rate, channels, MPG123_ENC_SIGNED_16);
        unsigned char buffer[16384];
        for (;;) {
            std::size_t done = 0;
            const int result = mpg123_read(handle, buffer, sizeof buffer, &done);
            const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
            // `done` counts bytes, two per sample, so a full buffer gives 8192 samples. They are
            // added before the result is checked, because the last read can deliver data along
            // with its end status.
            samples.insert(samples.end(), s, s + done / 2);
            // MPG123_NEW_FORMAT only announces a format and reading goes on; the end of the file
            // or an error leaves the loop.
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                break;
        }
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return samples;
}

std::vector<float> toFloat(const std::vector<std::int16_t>& samples)
{
    std::vector<float> result(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        result[i] = float(samples[i]) / 32768.0f;
    return result;
}

std::vector<std::int16_t> toInt16(const std::vector<float>& samples)
{
    std::vector<std::int16_t> result(samples.size());
    // Full scale 1.0 gives 32768, one more than fits, and is clamped to 32767.
    for (std::size_t i = 0; i < samples.size(); ++i)
        result[i] = std::int16_t(std::clamp(std::lround(samples[i] * 32768.0f), -32768L, 32767L));
    return result;
}

std::int64_t firstDifference(const float* a, const float* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // The comparison is exact, and the index counts samples, not frames: in stereo, 5 means
        // the second channel of frame 2.
        if (a[i] != b[i])
            return std::int64_t(i);
    }
    return -1;
}

AudioStreamBasicDescription pcm16(int rate, int channels)
{
    AudioStreamBasicDescription format {};
    format.mSampleRate = rate;
    format.mFormatID = kAudioFormatLinearPCM;
    format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
    format.mFramesPerPacket = 1;
    format.mChannelsPerFrame = UInt32(channels);
    format.mBitsPerChannel = 16;
    format.mBytesPerFrame = UInt32(2 * channels);
    // Linear PCM has one frame per packet, so both sizes agree: 4 bytes for stereo, 2 for mono.
    format.mBytesPerPacket = format.mBytesPerFrame;
    return format;
}

} // namespace testaudio
