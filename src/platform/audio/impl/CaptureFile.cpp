/*
 * Writes blocks of samples into one WAV file through libsndfile and counts the frames. The file is
 * opened as 44100 Hz 16-bit stereo, but the first block that holds frames settles its format: if
 * it differs, the file is opened anew to match. Later blocks in that format are written unchanged;
 * others go through writeConverted, which keeps its place between blocks in the caller's
 * Conversion. One mutex guards the file, its format and the count.
 */
#include "platform/audio/impl/CaptureFile.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {

std::shared_ptr<CaptureFile> CaptureFile::create(const QString& path)
{
    const OutputFormat format { 44100, 2, SampleType::Int16 };
    SNDFILE* file = openFor(path, format);
    if (!file)
        return nullptr;
    return std::shared_ptr<CaptureFile>(new CaptureFile(path, file, format));
}

CaptureFile::CaptureFile(QString path, SNDFILE* file, const OutputFormat& format)
    : m_path(std::move(path))
    , m_file(file)
    , m_format(format)
{
}

CaptureFile::~CaptureFile()
{
    // Null when opening the file anew in write failed.
    if (m_file)
        sf_close(m_file);
}

SNDFILE* CaptureFile::openFor(const QString& path, const OutputFormat& format)
{
    SF_INFO info {};
    info.samplerate = format.rate;
    info.channels = format.channels;
    info.format = SF_FORMAT_WAV | (format.type == SampleType::Int16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // Makes libsndfile bring the header up to date after each write, so the file can be read
    // before it is closed.
    if (file)
        sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    return file;
}

void CaptureFile::write(
    const OutputFormat& format, const char* samples, std::size_t frames, Conversion& conversion)
{
    std::lock_guard lock(m_mutex);
    // Leaving before m_written is set keeps an empty block from settling the format;
    // writeConverted also relies on at least one frame.
    if (frames == 0)
        return;
    if (!m_written && !(format == m_format)) {
        sf_close(m_file);
        // Opening for writing empties the file, which loses nothing because no frames have been
        // written yet.
        m_file = openFor(m_path, format);
        m_format = format;
    }
    if (!m_file)
        return;
    m_written = true;
    if (format == m_format) {
        if (format.type == SampleType::Int16)
            m_frames += sf_writef_short(m_file, reinterpret_cast<const short*>(samples), sf_count_t(frames));
        else
            m_frames += sf_writef_float(m_file, reinterpret_cast<const float*>(samples), sf_count_t(frames));
        return;
    }
    writeConverted(format, samples, frames, conversion);
}

std::int64_t CaptureFile::framesWritten()
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

// Another format than the file's: channels are mapped (the last one repeated, or
// the extra ones left out), the rate converted by linear interpolation, and the
// samples scaled to the file's type. Only a second, different stream takes this way.
void CaptureFile::writeConverted(
    const OutputFormat& format, const char* samples, std::size_t frames, Conversion& conversion)
{
    const int inChannels = format.channels;
    const int outChannels = m_format.channels;
    std::vector<float> mapped(frames * std::size_t(outChannels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < outChannels; ++c) {
            // A mono block going into a stereo file gives min(1, 0) = 0 for the second channel, so
            // both sides get the same sample.
            const std::size_t from = i * std::size_t(inChannels) + std::size_t(std::min(c, inChannels - 1));
            float value;
            if (format.type == SampleType::Int16) {
                std::int16_t sample;
                std::memcpy(&sample, samples + 2 * from, 2);
                value = float(sample) / 32768.0f;
            } else {
                std::memcpy(&value, samples + 4 * from, 4);
            }
            mapped[i * std::size_t(outChannels) + std::size_t(c)] = value;
        }
    }

    // A stream's first block has no frame before it, so its own first frame stands in and the
    // interpolation starts without a jump.
    if (conversion.previous.size() != std::size_t(outChannels))
        conversion.previous.assign(mapped.begin(), mapped.begin() + outChannels);
    // Source frames per written frame: 22050 Hz into a 44100 Hz file gives 0.5, so two frames are
    // written for each one read.
    const double step = double(format.rate) / double(m_format.rate);
    std::vector<float> resampled;
    // Positions count from the previous block's last frame (0) to this block's last
    // frame (frames).
    double position = conversion.position;
    while (position < double(frames)) {
        const auto index = std::size_t(position);
        const float fraction = float(position - double(index));
        for (int c = 0; c < outChannels; ++c) {
            // Position n is frame n - 1 of this block, so index 0 reaches back to the previous
            // block. As position stays below frames, mapped[index] is in range.
            const float a = index == 0 ? conversion.previous[std::size_t(c)]
                                       : mapped[(index - 1) * std::size_t(outChannels) + std::size_t(c)];
            const float b = mapped[index * std::size_t(outChannels) + std::size_t(c)];
            resampled.push_back(a + (b - a) * fraction);
        }
        position += step;
    }
    // Carries the overshoot on: with 3 frames and a step of 2, positions 0 and 2 are written, 4
    // ends the loop, and the next block starts at 1.
    conversion.position = position - double(frames);
    conversion.previous.assign(mapped.end() - outChannels, mapped.end());

    const std::size_t outFrames = resampled.size() / std::size_t(outChannels);
    if (m_format.type == SampleType::Float32) {
        // Counts frames at the file's rate, not the source's.
        m_frames += sf_writef_float(m_file, resampled.data(), sf_count_t(outFrames));
        return;
    }
    std::vector<short> shorts(resampled.size());
    // Full scale 1.0 becomes 32768, one more than a short holds, so it is clamped to 32767.
    for (std::size_t i = 0; i < resampled.size(); ++i)
        shorts[i] = short(std::clamp(std::lround(resampled[i] * 32768.0f), -32768L, 32767L));
    m_frames += sf_writef_short(m_file, shorts.data(), sf_count_t(outFrames));
}

} // namespace audio
