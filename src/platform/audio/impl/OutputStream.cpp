#include "platform/audio/impl/OutputStream.h"

#include "platform/audio/impl/Gain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace audio {

namespace {

constexpr std::size_t kSpareStorageKept = 4;
// What a playing stream holds ahead of its sink before buffers wait to be taken:
// as much as the clock sinks take at a time, so that each of their wakes finds
// about a period's worth; the server sinks hold their two seconds on top of it. A
// long loop's buffers (a third of a second and more) hold more than this, and so
// come back once played, as they always did.
constexpr int kShortMilliseconds = 250;
// Buffers given back at once that hold less than this are joined to the chunk
// before them (a loop of a few frames a pass).
constexpr std::size_t kJoinedFrames = 1024;

} // namespace

OutputStream::OutputStream(const OutputFormat& format)
    : m_format(format)
    , m_rampFrames(gain::rampFrames(format.rate))
    , m_shortFrames(std::size_t(std::max(format.rate, 0)) * kShortMilliseconds / 1000)
    , m_lowFrames(m_shortFrames / 2)
    , m_lastFrame(std::size_t(std::max(format.bytesPerFrame(), 0)))
    , m_metered(std::max<std::size_t>(1, std::size_t(std::max(format.rate, 0)) / 20)
          * std::size_t(std::max(format.bytesPerFrame(), 0)))
{
}

void OutputStream::setEvents(Events events)
{
    std::lock_guard lock(m_mutex);
    if (!m_detached)
        m_events = std::move(events);
}

std::vector<char> OutputStream::spareStorage()
{
    std::lock_guard lock(m_mutex);
    if (m_spare.empty())
        return {};
    std::vector<char> storage = std::move(m_spare.back());
    m_spare.pop_back();
    storage.clear();
    return storage;
}

bool OutputStream::append(BufferTag tag, std::vector<char> samples)
{
    const std::size_t frames = samples.size() / std::size_t(m_format.bytesPerFrame());
    std::lock_guard lock(m_mutex);
    m_framesQueued += frames;
    if (m_state != State::Running || m_detached || m_framesQueued >= m_shortFrames) {
        m_chunks.push_back({ tag, std::move(samples), frames, 0 });
        ++m_tagsHeld;
        return false;
    }
    // Not into one the sink has begun to take: what it took would be kept for as
    // long as refills kept coming. Nor a buffer of some size: it is a chunk of its
    // own rather than copied once more.
    if (frames < kJoinedFrames && !m_chunks.empty() && m_chunks.back().tag == nullptr
        && m_chunks.back().taken == 0) {
        Chunk& last = m_chunks.back();
        last.samples.insert(last.samples.end(), samples.begin(), samples.end());
        last.frames += frames;
        if (m_spare.size() < kSpareStorageKept)
            m_spare.push_back(std::move(samples));
    } else {
        m_chunks.push_back({ nullptr, std::move(samples), frames, 0 });
    }
    return true;
}

bool OutputStream::starved() const
{
    std::lock_guard lock(m_mutex);
    return m_starved;
}

void OutputStream::start()
{
    std::vector<BufferTag> done;
    Events events;
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::RampingOut)
            m_state = State::Running;
        // Buffers enqueued before the start (or held over a pause) go back as
        // they would have, had they come now.
        giveBackWhileShort(done);
        events = m_events;
    }
    if (!done.empty() && events.buffersDone)
        events.buffersDone(std::move(done));
}

// With the lock held: once a playing stream holds less than half its short bound,
// every buffer whose samples it holds is given back. Half, so that the buffers a
// refill leaves waiting are not given back again for each few frames the sink
// takes (each enqueue wakes the sink), but once the stream has room for a run of
// refills.
void OutputStream::giveBackWhileShort(std::vector<BufferTag>& done)
{
    if (m_state != State::Running || m_detached || m_tagsHeld == 0 || m_framesQueued >= m_lowFrames)
        return;
    for (Chunk& chunk : m_chunks) {
        if (chunk.tag)
            done.push_back(std::exchange(chunk.tag, nullptr));
    }
    m_tagsHeld = 0;
}

void OutputStream::pause()
{
    std::lock_guard lock(m_mutex);
    if (m_state == State::Running || m_state == State::Draining) {
        m_state = State::Paused;
        // The sound already broke off here; a later stop has nothing to fade.
        m_lastFrameHeard = false;
        m_meteredFrames = 0;
    }
}

void OutputStream::stop(bool immediate)
{
    std::vector<BufferTag> done;
    Events events;
    bool endedNow = false;
    {
        std::lock_guard lock(m_mutex);
        switch (m_state) {
        case State::Running:
        case State::Draining:
            endedNow = comeToRest(immediate, done);
            break;
        case State::RampingOut:
            break;
        case State::Idle:
        case State::Paused:
        case State::Ended:
            // Nothing is being heard: the stop is over at once.
            endLocked(done);
            endedNow = true;
            break;
        }
        events = m_events;
    }
    if (!done.empty() && events.buffersDone)
        events.buffersDone(std::move(done));
    if (endedNow && events.ended)
        events.ended();
}

void OutputStream::detach(bool playOut)
{
    std::lock_guard lock(m_mutex);
    m_detached = true;
    m_events = {};
    std::vector<BufferTag> done; // none are named once detached
    if (m_state == State::Running || m_state == State::Draining)
        comeToRest(!playOut, done);
    else if (m_state != State::RampingOut)
        endLocked(done);
}

// With the lock held, for a stream that plays: how a stop brings it to rest, over
// one fade of the ramp's length that starts at full level and never rises again.
// Immediate: the ramp-out starts now. Otherwise what is left plays out, its last
// frames fading; with less than a ramp left, the fade could only start partway
// down (a step, heard as a click), so those frames ramp out from full level and
// the last one is held to the ramp's end; with nothing left, the last frame heard
// fades out. A play-out whose fade has begun goes on to its end, even when an
// immediate stop (a dispose just after a stop) overtakes it: it is silent as soon
// as a ramp-out would be, and a ramp-out would start the fade again from full
// level. Answers whether the stream ended now.
bool OutputStream::comeToRest(bool immediate, std::vector<BufferTag>& done)
{
    if (m_state == State::Draining && m_framesQueued < m_rampFrames)
        return false;
    if (immediate || (m_framesQueued < m_rampFrames && (!m_chunks.empty() || m_lastFrameHeard))) {
        m_state = State::RampingOut;
        m_rampTaken = 0;
        return false;
    }
    if (m_chunks.empty()) {
        endLocked(done);
        return true;
    }
    m_state = State::Draining;
    return false;
}

void OutputStream::setVolume(float volume)
{
    std::lock_guard lock(m_mutex);
    m_gliding = false;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // Before anything was heard there is nothing to move smoothly from.
    if (m_state == State::Idle)
        m_appliedVolume = m_volume;
}

void OutputStream::glideVolume(float volume, std::size_t frames, std::size_t offset)
{
    std::lock_guard lock(m_mutex);
    m_glideFrom = m_appliedVolume;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_glideFrames = std::max<std::size_t>(1, frames);
    m_glideStep = std::min(offset, m_glideFrames);
    m_gliding = true;
}

float OutputStream::appliedVolume() const
{
    std::lock_guard lock(m_mutex);
    return m_appliedVolume;
}

void OutputStream::setMetering(bool on)
{
    std::lock_guard lock(m_mutex);
    m_metering = on;
    if (!on)
        m_meteredFrames = 0;
}

void OutputStream::holdAhead(std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    m_shortFrames = std::max(m_shortFrames, frames);
    m_lowFrames = m_shortFrames / 2;
}

bool OutputStream::metering() const
{
    std::lock_guard lock(m_mutex);
    return m_metering;
}

// The meter shows the current level: that of the last 50 ms handed over (all of a
// block from a sink that follows the clock, the end of a large unpaced one). One
// pass over the frames serves every channel.
std::vector<AudioQueueLevelMeterState> OutputStream::levels() const
{
    std::lock_guard lock(m_mutex);
    std::vector<AudioQueueLevelMeterState> levels(
        std::size_t(std::max(m_format.channels, 0)), AudioQueueLevelMeterState { 0, 0 });
    const std::size_t count = m_meteredFrames;
    if (count == 0)
        return levels;
    constexpr int kMaxChannels = 8;
    const int channels = std::min(m_format.channels, kMaxChannels);
    const int stride = m_format.channels;
    double sums[kMaxChannels] {};
    double peaks[kMaxChannels] {};
    if (m_format.type == SampleType::Int16) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(m_metered.data());
        std::int64_t squares[kMaxChannels] {};
        int largest[kMaxChannels] {};
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                const int value = samples[i * std::size_t(stride) + std::size_t(c)];
                squares[c] += std::int64_t(value) * value;
                largest[c] = std::max(largest[c], value < 0 ? -value : value);
            }
        }
        for (int c = 0; c < channels; ++c) {
            sums[c] = double(squares[c]) / (32768.0 * 32768.0);
            peaks[c] = largest[c] / 32768.0;
        }
    } else {
        const auto* samples = reinterpret_cast<const float*>(m_metered.data());
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                const double value = samples[i * std::size_t(stride) + std::size_t(c)];
                sums[c] += value * value;
                peaks[c] = std::max(peaks[c], std::abs(value));
            }
        }
    }
    for (int c = 0; c < channels; ++c)
        levels[std::size_t(c)]
            = { float(std::sqrt(sums[c] / double(count))), float(std::min(peaks[c], 1.0)) };
    return levels;
}

bool OutputStream::isPlaying() const
{
    std::lock_guard lock(m_mutex);
    return m_state == State::Running || m_state == State::Draining || m_state == State::RampingOut;
}

bool OutputStream::isFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_detached && m_state == State::Ended;
}

void OutputStream::endLocked(std::vector<BufferTag>& done)
{
    for (Chunk& chunk : m_chunks) {
        if (chunk.tag && !m_detached)
            done.push_back(chunk.tag);
    }
    m_chunks.clear();
    m_framesQueued = 0;
    m_tagsHeld = 0;
    m_starved = false;
    m_state = State::Ended;
    m_rampTaken = 0;
    m_lastFrameHeard = false;
    m_inTail = false;
    m_meteredFrames = 0;
}

std::size_t OutputStream::pull(char* out, std::size_t maxFrames)
{
    return take(out, maxFrames, true);
}

std::size_t OutputStream::pullUnlessRampingOut(char* out, std::size_t maxFrames)
{
    return take(out, maxFrames, false);
}

bool OutputStream::rampingOut() const
{
    std::lock_guard lock(m_mutex);
    return m_state == State::RampingOut;
}

std::size_t OutputStream::take(char* out, std::size_t maxFrames, bool rampOut)
{
    std::vector<BufferTag> done;
    Events events;
    bool ended = false;
    std::size_t written = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_state == State::RampingOut && !rampOut)
            return 0;
        if (m_state != State::Running && m_state != State::Draining && m_state != State::RampingOut) {
            m_starved = false;
            return 0;
        }
        std::size_t limit = maxFrames;
        if (m_state == State::RampingOut)
            limit = std::min(limit, m_rampFrames - m_rampTaken);
        const std::size_t frameBytes = std::size_t(m_format.bytesPerFrame());
        // Chunks with no samples (packets that decoded to nothing) are done as soon
        // as they come to the front.
        while (!m_chunks.empty() && (written < limit || m_chunks.front().taken == m_chunks.front().frames)) {
            Chunk& chunk = m_chunks.front();
            const std::size_t n = std::min(limit - written, chunk.frames - chunk.taken);
            if (n > 0) {
                std::memcpy(out + written * frameBytes, chunk.samples.data() + chunk.taken * frameBytes,
                    n * frameBytes);
                chunk.taken += n;
                written += n;
                m_framesQueued -= n;
            }
            if (chunk.taken == chunk.frames) {
                if (chunk.tag) {
                    --m_tagsHeld;
                    if (!m_detached)
                        done.push_back(chunk.tag);
                }
                if (m_spare.size() < kSpareStorageKept)
                    m_spare.push_back(std::move(chunk.samples));
                m_chunks.pop_front();
            }
        }

        // A sink that found less than it asked for waits for the queue to wake it
        // once there is more; meanwhile the buffers it would wait for go back.
        m_starved = m_state == State::Running && written < maxFrames;
        giveBackWhileShort(done);

        if (m_state == State::Draining) {
            applyGain(out, written, m_framesQueued, 0);
        } else if (m_state == State::RampingOut) {
            applyGain(out, written, 0, m_rampTaken + 1);
        } else {
            applyGain(out, written, 0, 0);
        }
        // A stop can find the sink has taken every frame there was (an unpaced sink,
        // or a player that fell behind): the ramp then goes on from the last frame
        // heard, so the wave comes to rest rather than breaking off with a click.
        keepLastFrame(out, written);
        if (m_state == State::RampingOut && m_chunks.empty() && written < limit)
            written += fadeLastFrame(out + written * frameBytes, limit - written, m_rampTaken + written);
        if (m_metering && written > 0)
            keepMetered(out, written);

        if (m_state == State::RampingOut) {
            m_rampTaken += written;
            if (m_rampTaken >= m_rampFrames || (m_chunks.empty() && !m_inTail)) {
                endLocked(done);
                ended = true;
            }
        } else if (m_state == State::Draining && m_chunks.empty()) {
            endLocked(done);
            ended = true;
        }
        if (!done.empty() || ended)
            events = m_events;
    }
    if (!done.empty() && events.buffersDone)
        events.buffersDone(std::move(done));
    if (ended && events.ended)
        events.ended();
    return written;
}

// Scales the block by the volume (moving smoothly to a new one) and by a ramp:
// when draining, frames within the ramp's length of the end fade to silence
// (framesAfter: what stays queued after this block); when ramping out, the ramp
// runs from its step rampStep (1-based) on.
void OutputStream::applyGain(char* out, std::size_t frames, std::size_t framesAfter, std::size_t rampStep)
{
    if (frames == 0)
        return;
    const bool draining = m_state == State::Draining && framesAfter < m_rampFrames;
    const bool rampingOut = rampStep > 0;
    const float from = m_appliedVolume;
    const float to = m_volume;
    const bool gliding = m_gliding;
    const std::size_t glideFirst = m_glideStep;
    if (gliding) {
        m_glideStep = std::min(m_glideStep + frames, m_glideFrames);
        m_gliding = m_glideStep < m_glideFrames;
        m_appliedVolume = m_gliding ? gain::glide(m_glideFrom, to, m_glideStep - 1, m_glideFrames) : to;
    } else {
        m_appliedVolume = to;
    }
    if (!gliding && !draining && !rampingOut && from == 1.0f && to == 1.0f)
        return;

    gain::scale(m_format, out, frames, [&](std::size_t i) {
        double level = gliding ? double(gain::glide(m_glideFrom, to, glideFirst + i, m_glideFrames))
                               : from + (to - from) * double(i + 1) / double(frames);
        if (draining) {
            const std::size_t left = framesAfter + (frames - i); // this frame included
            if (left <= m_rampFrames)
                level *= gain::rampOut(m_rampFrames + 1 - left, m_rampFrames);
        } else if (rampingOut) {
            level *= gain::rampOut(rampStep + i, m_rampFrames);
        }
        return level;
    });
}

void OutputStream::keepLastFrame(const char* out, std::size_t frames)
{
    if (frames == 0)
        return;
    const std::size_t frameBytes = m_lastFrame.size();
    std::memcpy(m_lastFrame.data(), out + (frames - 1) * frameBytes, frameBytes);
    m_lastFrameHeard = std::any_of(m_lastFrame.begin(), m_lastFrame.end(), [](char b) { return b != 0; });
}

// Writes frames frames of the last frame heard, fading to silence at the ramp's
// end, or none if the wave was at rest. rampDone: the ramp's frames already
// written, this pull's included.
std::size_t OutputStream::fadeLastFrame(char* out, std::size_t frames, std::size_t rampDone)
{
    if (!m_lastFrameHeard)
        return 0;
    const std::size_t frameBytes = m_lastFrame.size();
    if (!m_inTail) {
        m_inTail = true;
        m_tailFrom = rampDone;
    }
    const std::size_t span = m_rampFrames - m_tailFrom;
    for (std::size_t i = 0; i < frames; ++i)
        std::memcpy(out + i * frameBytes, m_lastFrame.data(), frameBytes);
    // Step 1 of the tail is the first frame after the last one heard.
    gain::scale(m_format, out, frames,
        [&](std::size_t i) { return gain::rampOut(rampDone + i + 1 - m_tailFrom, span); });
    return frames;
}

// Keeps what the meters would measure now, the last 50 ms of the block (or all of
// it), as it was handed over; levels() measures it when someone reads them.
void OutputStream::keepMetered(const char* out, std::size_t frames)
{
    const std::size_t frameBytes = std::size_t(m_format.bytesPerFrame());
    if (frameBytes == 0)
        return;
    const std::size_t window = m_metered.size() / frameBytes;
    const std::size_t count = std::min(frames, window);
    std::memcpy(m_metered.data(), out + (frames - count) * frameBytes, count * frameBytes);
    m_meteredFrames = count;
}

} // namespace audio
