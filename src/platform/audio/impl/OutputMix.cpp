#include "platform/audio/impl/OutputMix.h"

#include "platform/audio/impl/Gain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

// What a rewind may reach back: more than a sink holds ahead (the server's two
// seconds, and PipeWire's quantum beside them).
constexpr double kHistorySeconds = 2.3;
// The most the mix gives in one pull: a sink asks again for the rest. As much as
// a server sink's block of shared memory holds (64 KiB, 16-bit stereo): the server
// tells the program each time it has played one, so fewer, larger blocks wake it
// less often.
constexpr std::size_t kBlockFrames = 16384;
// What the mix sums at a time, so that the sum, one value per sample, stays in the
// processor's cache from the first sound added to the last sample rounded.
constexpr std::size_t kRenderFrames = 4096;
// What each sound of a mix holds ahead of the sum (OutputStream::holdAhead): more
// than a sink takes at once (a server sink half its two seconds), so that each
// pull finds every sound with all it asks for, and the queues refill between the
// pulls rather than a pull waiting for each in turn.
constexpr double kAheadSeconds = 1.5;
// The limiter's release: after a peak the gain climbs back to 1 at most this
// fast (from silence to full in 100 ms), so that it is heard as the mix dipping
// for a moment, not as a step.
constexpr double kReleaseSeconds = 0.1;

std::int64_t framesIn(double seconds, int rate)
{
    return std::int64_t(std::lround(seconds * rate));
}

} // namespace

struct OutputMix::Input {
    std::shared_ptr<OutputStream> stream;
    OutputFormat format;
    std::size_t frameBytes = 0;
    // What the stream gave, by the mix's frame: [begin, end) was taken, of which
    // the last m_capacity frames are kept.
    std::vector<char> ring;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    bool joinPending = false;
    // The level: a glide from levelFrom to levelTo that begins at glideAt.
    float levelFrom = 1.0f;
    float levelTo = 1.0f;
    std::int64_t glideAt = 0;
    std::size_t glideFrames = 0;
    bool levelPending = false;
    float pendingLevel = 1.0f;
    std::size_t pendingFrames = 0;
    // Before the mix formed, the first stream applied its queue's volume itself:
    // its frames before unityFrom were taken at priorVolume.
    std::int64_t unityFrom = 0;
    float priorVolume = 1.0f;
    bool settle = false; // the next take is of one frame: the stream's volume settles at 1
    bool cutPending = false;
    bool cutApplied = false;
    std::int64_t cutAt = std::numeric_limits<std::int64_t>::max();

    double levelAt(std::int64_t frame) const
    {
        if (frame < glideAt)
            return levelFrom;
        if (glideFrames == 0)
            return levelTo;
        return gain::glide(levelFrom, levelTo, std::size_t(frame - glideAt), glideFrames);
    }
    bool cutting() const { return cutPending || cutApplied; }
    // Its queue was disposed of and its stream gave its last frame.
    bool gone() const { return stream->isFinished(); }
};

OutputMix::OutputMix(std::shared_ptr<OutputStream> first)
    : OutputStream(first->format())
    , m_capacity(std::size_t(framesIn(kHistorySeconds, first->format().rate)) + kBlockFrames
          + 2 * gain::rampFrames(first->format().rate))
    , m_historyFrames(std::size_t(framesIn(kHistorySeconds, first->format().rate)))
    , m_lookahead(gain::rampFrames(first->format().rate))
    , m_rampFrames(gain::rampFrames(first->format().rate))
{
    auto input = std::make_unique<Input>();
    input->format = first->format();
    input->frameBytes = std::size_t(input->format.bytesPerFrame());
    input->ring.resize(m_capacity * input->frameBytes);
    input->stream = std::move(first);
    m_inputs.push_back(std::move(input));
}

OutputMix::~OutputMix() = default;

OutputMix::Input* OutputMix::find(const OutputStream* stream)
{
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (input->stream.get() == stream)
            return input.get();
    }
    return nullptr;
}

const OutputMix::Input* OutputMix::find(const OutputStream* stream) const
{
    return const_cast<OutputMix*>(this)->find(stream);
}

bool OutputMix::canTake(const OutputFormat& other) const
{
    // A sound at another rate plays on in a stream of its own, as a single sound
    // does: heard at its own pitch and speed, only not summed here. Resampling it
    // into the mix would change its samples, and the loop would no longer join
    // sample for sample.
    return other.rate == format().rate && other.channels > 0
        && (other.channels == format().channels || other.channels == 1);
}

bool OutputMix::mixing() const
{
    std::lock_guard lock(m_mutex);
    return m_mixing;
}

bool OutputMix::add(std::shared_ptr<OutputStream> stream)
{
    if (!stream || !canTake(stream->format()))
        return false;
    std::lock_guard lock(m_mutex);
    if (find(stream.get()))
        return false;
    if (!m_mixing) {
        // From here on the mix levels each sound itself. The first stream's frames
        // so far were taken at its queue's volume; from the next one on it gives
        // them at 1, and that volume is the mix's level for it.
        m_mixing = true;
        m_gains.assign(m_capacity, 1.0f);
        Input& first = *m_inputs.front();
        first.stream->holdAhead(std::size_t(framesIn(kAheadSeconds, format().rate)));
        first.priorVolume = first.stream->appliedVolume();
        first.unityFrom = first.end;
        first.levelFrom = first.levelTo = first.priorVolume;
        first.glideAt = 0;
        first.glideFrames = 0;
        if (first.priorVolume != 1.0f) {
            first.stream->setVolume(1.0f);
            first.settle = first.stream->isPlaying();
        }
    }
    auto input = std::make_unique<Input>();
    input->format = stream->format();
    input->frameBytes = std::size_t(input->format.bytesPerFrame());
    input->ring.resize(m_capacity * input->frameBytes);
    input->joinPending = true;
    stream->holdAhead(std::size_t(framesIn(kAheadSeconds, format().rate)));
    input->levelFrom = input->levelTo = stream->appliedVolume();
    if (input->levelTo != 1.0f) {
        stream->setVolume(1.0f);
        input->settle = stream->isPlaying();
    }
    input->stream = std::move(stream);
    m_inputs.push_back(std::move(input));
    return true;
}

void OutputMix::setLevel(const OutputStream* stream, float level, std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    Input* input = find(stream);
    if (!input)
        return;
    input->levelPending = true;
    input->pendingLevel = std::clamp(level, 0.0f, 1.0f);
    input->pendingFrames = frames;
}

void OutputMix::cut(const OutputStream* stream)
{
    std::lock_guard lock(m_mutex);
    Input* input = find(stream);
    if (!input)
        return;
    if (!input->cutApplied)
        input->cutPending = true;
    // The stream's own ramp-out (and whatever it still holds) is taken now, so that
    // its buffers go back to its queue and its stop ends at once; it is not heard.
    take(*input, 0);
}

bool OutputMix::waiting() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

bool OutputMix::heardOut(const OutputStream* stream) const
{
    std::lock_guard lock(m_mutex);
    const Input* input = find(stream);
    return !input || (input->gone() && !audibleAfter(*input, m_position));
}

void OutputMix::applyPending(std::int64_t at)
{
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (input->joinPending) {
            input->joinPending = false;
            input->begin = input->end = at;
            input->glideAt = at;
        }
        if (input->levelPending) {
            input->levelPending = false;
            input->levelFrom = float(input->levelAt(at));
            input->levelTo = input->pendingLevel;
            input->glideAt = at;
            input->glideFrames = input->pendingFrames;
        }
        if (input->cutPending) {
            input->cutPending = false;
            input->cutApplied = true;
            input->cutAt = at;
        }
    }
}

void OutputMix::keep(Input& input, const char* frames, std::size_t count)
{
    const std::size_t skipped = count > m_capacity ? count - m_capacity : 0;
    std::size_t done = skipped;
    while (done < count) {
        const auto slot
            = std::size_t((input.end - input.begin + std::int64_t(done)) % std::int64_t(m_capacity));
        const std::size_t n = std::min(count - done, m_capacity - slot);
        std::memcpy(input.ring.data() + slot * input.frameBytes, frames + done * input.frameBytes,
            n * input.frameBytes);
        done += n;
    }
    input.end += std::int64_t(count);
}

// Takes what the stream gives into its ring, until the mix's frame `until`. A
// stream that is cut gives the rest of what it has, taken and not heard.
void OutputMix::take(Input& input, std::int64_t until)
{
    if (input.joinPending)
        return;
    const std::int64_t ramped = input.cutAt + std::int64_t(m_rampFrames);
    if (input.cutApplied && !input.gone() && m_position >= ramped && input.stream->isPlaying()) {
        // Started again after a pause or a stop: it goes on from here.
        input.cutApplied = false;
        input.cutAt = std::numeric_limits<std::int64_t>::max();
        input.begin = input.end = m_position;
    }
    // A stream that had not started when it joined, or played again after a pause,
    // goes on from the mix's position.
    if (!input.cutting() && input.end < m_position && input.stream->isPlaying())
        input.begin = input.end = m_position;
    // The ring may not run into what a rewind can still reach.
    const std::int64_t room = m_position + std::int64_t(m_capacity - m_historyFrames);
    bool all = input.cutting();
    for (;;) {
        const std::int64_t to = std::min(all ? room : until, room);
        if (input.end >= to) {
            if (!all)
                return;
            const std::size_t bytes = 4096 * input.frameBytes;
            if (m_discard.size() < bytes)
                m_discard.resize(bytes);
            if (input.stream->pull(m_discard.data(), 4096) == 0)
                return;
            continue;
        }
        const auto slot = std::size_t((input.end - input.begin) % std::int64_t(m_capacity));
        std::size_t frames = std::min(std::size_t(to - input.end), m_capacity - slot);
        if (input.settle)
            frames = 1;
        char* const into = input.ring.data() + slot * input.frameBytes;
        const std::size_t got
            = all ? input.stream->pull(into, frames) : input.stream->pullUnlessRampingOut(into, frames);
        if (got == 0) {
            if (all || !input.stream->rampingOut())
                return;
            // Its queue stops the stream before it cuts the sound from the mix: a
            // pull between the two finds the stream's own ramp-out begun. Its part
            // is cut here, as the cut would make it, and the ramp-out taken unheard.
            input.cutApplied = true;
            input.cutAt = std::min(input.cutAt, m_position);
            all = true;
            continue;
        }
        input.settle = false;
        input.end += std::int64_t(got);
    }
}

// A sound that plays holds the mix back when it has not given its frames yet (its
// queue is refilling): the sum waits for it rather than leave a gap in it.
bool OutputMix::limits(const Input& input) const
{
    return !input.joinPending && !input.cutting() && input.stream->isPlaying();
}

bool OutputMix::audibleAfter(const Input& input, std::int64_t at) const
{
    if (input.joinPending || input.cutPending || input.levelPending)
        return true;
    if (input.cutApplied)
        return at < input.cutAt + std::int64_t(m_rampFrames);
    return input.stream->isPlaying() || input.end > at;
}

// A sound whose queue is gone is forgotten once no rewind can reach back to it.
void OutputMix::prune()
{
    const std::int64_t reach = m_position - std::int64_t(m_historyFrames);
    std::erase_if(m_inputs, [&](const std::unique_ptr<Input>& input) {
        if (!input->gone() || audibleAfter(*input, m_position))
            return false;
        const std::int64_t last = input->cutApplied ? input->cutAt + std::int64_t(m_rampFrames) : input->end;
        return last < reach;
    });
}

std::size_t OutputMix::pull(char* out, std::size_t maxFrames)
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing) {
        // One sound: what its stream gives, as it gives it, and a copy kept.
        Input& only = *m_inputs.front();
        const std::size_t frames = only.stream->pull(out, maxFrames);
        keep(only, out, frames);
        m_position += std::int64_t(frames);
        return frames;
    }
    applyPending(m_position);
    prune();
    const std::size_t asked = std::min(maxFrames, kBlockFrames);
    std::size_t frames = asked;
    const std::int64_t wanted = m_position + std::int64_t(frames + m_lookahead);
    for (const std::unique_ptr<Input>& input : m_inputs)
        take(*input, wanted);
    // Sounds that play give as far as the one that has given least; with none
    // playing, what is left of the others (a ramp-out, the end of a play-out).
    bool playing = false;
    std::int64_t left = 0;
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (limits(*input)) {
            playing = true;
            const std::int64_t ready = input->end - std::int64_t(m_lookahead) - m_position;
            frames = std::min(frames, std::size_t(std::max<std::int64_t>(0, ready)));
        } else {
            const std::int64_t last
                = input->cutApplied ? input->cutAt + std::int64_t(m_rampFrames) : input->end;
            left = std::max(left, last - m_position);
        }
    }
    if (!playing)
        frames = std::min(frames, std::size_t(std::max<std::int64_t>(0, left)));
    m_waiting = frames < asked;
    if (frames == 0)
        return 0;
    const std::size_t frameBytes = std::size_t(format().bytesPerFrame());
    for (std::size_t done = 0; done < frames;) {
        const std::size_t rendered = render(out + done * frameBytes, std::min(frames - done, kRenderFrames));
        m_position += std::int64_t(rendered);
        done += rendered;
    }
    return frames;
}

// Adds the input's frames, times its level (and its ramp-out), into the sum from
// the mix's position on: in runs where the gain holds, one multiply-add per
// sample; frame by frame along a glide or a ramp.
void OutputMix::addInto(const Input& input, std::size_t total)
{
    std::int64_t frame = std::max({ m_position, input.begin, input.end - std::int64_t(m_capacity) });
    std::int64_t last = std::min(m_position + std::int64_t(total), input.end);
    if (input.cutApplied)
        last = std::min(last, input.cutAt + std::int64_t(m_rampFrames));
    const bool toInt16 = format().type == SampleType::Int16;
    const double unit = input.format.type == format().type ? 1.0 : (toInt16 ? 32768.0 : 1.0 / 32768.0);
    const std::size_t channels = std::size_t(format().channels);
    const std::size_t stride = std::size_t(input.format.channels);
    const bool mono = stride == 1 && channels > 1;
    const bool int16 = input.format.type == SampleType::Int16;
    const std::int64_t glideEnd = input.glideAt + std::int64_t(input.glideFrames);
    const auto gainAt = [&](std::int64_t at) {
        double level = at >= glideEnd ? input.levelTo : input.levelAt(at);
        if (at < input.unityFrom)
            level = input.priorVolume > 0.0f ? level / input.priorVolume : 0.0;
        if (input.cutApplied && at >= input.cutAt)
            level *= gain::rampOut(std::size_t(at - input.cutAt + 1), m_rampFrames);
        return level * unit;
    };
    while (frame < last) {
        const auto slot = std::size_t((frame - input.begin) % std::int64_t(m_capacity));
        std::int64_t end = std::min(last, frame + std::int64_t(m_capacity - slot));
        // Where the gain's rule changes.
        for (const std::int64_t edge : { input.glideAt, glideEnd, input.unityFrom, input.cutAt }) {
            if (edge > frame)
                end = std::min(end, edge);
        }
        const bool varying
            = (frame >= input.glideAt && frame < glideEnd) || (input.cutApplied && frame >= input.cutAt);
        const char* from = input.ring.data() + slot * input.frameBytes;
        float* into = m_sum.data() + std::size_t(frame - m_position) * channels;
        const auto frames = std::size_t(end - frame);
        const auto sampleAt = [&](std::size_t i, std::size_t c) -> float {
            const std::size_t at = i * stride + (mono ? 0 : c);
            return int16 ? float(reinterpret_cast<const std::int16_t*>(from)[at])
                         : reinterpret_cast<const float*>(from)[at];
        };
        if (!varying) {
            const auto held = float(gainAt(frame));
            if (held != 0.0f && !mono && int16) {
                const auto* samples = reinterpret_cast<const std::int16_t*>(from);
                for (std::size_t i = 0; i < frames * channels; ++i)
                    into[i] += float(samples[i]) * held;
            } else if (held != 0.0f) {
                for (std::size_t i = 0; i < frames; ++i) {
                    for (std::size_t c = 0; c < channels; ++c)
                        into[i * channels + c] += sampleAt(i, c) * held;
                }
            }
        } else {
            for (std::size_t i = 0; i < frames; ++i) {
                const auto level = float(gainAt(frame + std::int64_t(i)));
                for (std::size_t c = 0; c < channels; ++c)
                    into[i * channels + c] += sampleAt(i, c) * level;
            }
        }
        frame = end;
    }
}

// The limiter: a peak limiter that looks 5 ms ahead. Where a frame of the sum
// would go past full scale, the gain of the whole mix comes down, at most 1/5 ms
// of full gain per frame, so that it reaches full scale / peak by that frame, and
// climbs back at most 1/100 ms per frame after it. Everywhere else the gain is 1
// and the sum passes exactly. Chosen over a soft clipper, which bends every loud
// sample (heard as distortion) and cannot keep a sum below full scale without
// bending quieter ones too; and over clipping, which breaks the wave (heard as
// crackle) where loud sounds meet. The gain moves no faster than a 5 ms ramp, so it
// never clicks, and by its construction never lets a sample past full scale.
std::size_t OutputMix::render(char* out, std::size_t frames)
{
    const std::size_t channels = std::size_t(format().channels);
    const std::size_t total = frames + m_lookahead;
    m_sum.assign(total * channels, 0.0f);
    m_peakGain.resize(total);
    for (const std::unique_ptr<Input>& input : m_inputs)
        addInto(*input, total);

    const bool toInt16 = format().type == SampleType::Int16;
    const float full = toInt16 ? 32767.0f : 1.0f;
    // Whether any sample goes past full scale: one pass that the compiler
    // vectorizes, so that a sum that stays below it costs no more than that.
    int over = 0;
    for (std::size_t i = 0; i < total * channels; ++i)
        over |= int(std::abs(m_sum[i]) > full);
    const auto slotOf = [&](std::int64_t frame) { return std::size_t(frame % std::int64_t(m_capacity)); };
    double gain = m_position > 0 ? m_gains[slotOf(m_position - 1)] : 1.0;
    std::size_t slot = slotOf(m_position);
    if (over != 0 || gain < 1.0) {
        const double attack = 1.0 / double(m_lookahead);
        const double release = 1.0 / (kReleaseSeconds * format().rate);
        // From the end back: each frame's gain is what brings its peak to full
        // scale, or what a later peak needs on the way down to it.
        double ahead = 1.0;
        for (std::size_t i = total; i-- > 0;) {
            float peak = 0;
            for (std::size_t c = 0; c < channels; ++c)
                peak = std::max(peak, std::abs(m_sum[i * channels + c]));
            const double needed = peak > full ? double(full / peak) : 1.0;
            ahead = std::min(needed, ahead + attack);
            m_peakGain[i] = float(ahead);
        }
        for (std::size_t i = 0; i < frames; ++i) {
            // Kept as a float, as the ring keeps it, so that a rewind goes on from
            // the very gain that was heard.
            gain = float(std::min(double(m_peakGain[i]), gain + release));
            m_peakGain[i] = float(gain);
        }
        const std::size_t first = std::min(frames, m_capacity - slot);
        std::copy_n(m_peakGain.begin(), first, m_gains.begin() + std::ptrdiff_t(slot));
        std::copy_n(m_peakGain.begin() + std::ptrdiff_t(first), frames - first, m_gains.begin());
        if (channels == 2) {
            for (std::size_t i = 0; i < frames; ++i) {
                m_sum[2 * i] *= m_peakGain[i];
                m_sum[2 * i + 1] *= m_peakGain[i];
            }
        } else {
            for (std::size_t i = 0; i < frames; ++i) {
                for (std::size_t c = 0; c < channels; ++c)
                    m_sum[i * channels + c] *= m_peakGain[i];
            }
        }
    } else {
        const std::size_t first = std::min(frames, m_capacity - slot);
        std::fill_n(m_gains.begin() + std::ptrdiff_t(slot), first, 1.0f);
        std::fill_n(m_gains.begin(), frames - first, 1.0f);
    }
    // Rounded to the nearest, halves away from zero (a half of the sign added, then
    // the fraction dropped): within half a step of the sum as it was added up.
    // Written without branches, so that it is vectorized.
    if (toInt16) {
        auto* samples = reinterpret_cast<std::int16_t*>(out);
        for (std::size_t i = 0; i < frames * channels; ++i) {
            float value = m_sum[i];
            value = value < -32768.0f ? -32768.0f : value;
            value = value > 32767.0f ? 32767.0f : value;
            samples[i] = std::int16_t(std::int32_t(value + std::copysign(0.5f, value)));
        }
    } else {
        std::copy_n(m_sum.data(), frames * channels, reinterpret_cast<float*>(out));
    }
    return frames;
}

bool OutputMix::isPlaying() const
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing)
        return m_inputs.front()->stream->isPlaying();
    return std::any_of(m_inputs.begin(), m_inputs.end(),
        [&](const std::unique_ptr<Input>& input) { return audibleAfter(*input, m_position); });
}

bool OutputMix::isFinished() const
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing)
        return m_inputs.front()->stream->isFinished();
    return std::all_of(m_inputs.begin(), m_inputs.end(), [&](const std::unique_ptr<Input>& input) {
        return input->gone() && !audibleAfter(*input, m_position);
    });
}

// A sink glides the volume of what it plays only for a single sound: in a mix each
// sound's level is the mix's own.
void OutputMix::glideVolume(float volume, std::size_t frames, std::size_t offset)
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing)
        m_inputs.front()->stream->glideVolume(volume, frames, offset);
}

float OutputMix::appliedVolume() const
{
    std::lock_guard lock(m_mutex);
    return m_mixing ? 1.0f : m_inputs.front()->stream->appliedVolume();
}

std::size_t OutputMix::rewind(std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing)
        return 0;
    const std::size_t back = std::min({ frames, m_historyFrames, std::size_t(m_position) });
    m_position -= std::int64_t(back);
    // A sound that began after this point was not heard yet: it begins here now
    // (the sink may have pulled its first frames, or found it not started, just
    // before it asked for the rewrite), so that it is heard from its first frame.
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (input->joinPending || input->begin <= m_position)
            continue;
        const std::int64_t earlier = input->begin - m_position;
        input->begin -= earlier;
        input->end -= earlier;
        input->glideAt = std::max(m_position, input->glideAt - earlier);
        if (input->cutApplied)
            input->cutAt = std::max(m_position, input->cutAt - earlier);
    }
    // Likewise a level or a cut that a pull made past this point (the sink pulled
    // once more between the change and its rewrite) was not heard yet: it is made
    // here, not as far on as the sink held.
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (input->joinPending)
            continue;
        input->glideAt = std::min(input->glideAt, m_position);
        if (input->cutApplied)
            input->cutAt = std::min(input->cutAt, m_position);
    }
    applyPending(m_position);
    m_rewoundTo = m_position;
    return back;
}

// The sink handed on the frames from the last rewind's point as they were before
// it: all that the rewind changed from there moves later by as much, to where the
// sink goes on. A sound that began there keeps its frames, moved with its start,
// so that it is heard from its first; a glide or a cut begins later. (The
// limiter's gains over the frames passed were made with the change; they differ
// from those heard only where the sum passed full scale.)
void OutputMix::postpone(std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    if (!m_mixing || frames == 0)
        return;
    const auto later = std::int64_t(frames);
    for (const std::unique_ptr<Input>& input : m_inputs) {
        if (input->joinPending)
            continue;
        if (input->begin >= m_rewoundTo) {
            input->begin += later;
            input->end += later;
            if (input->unityFrom >= m_rewoundTo)
                input->unityFrom += later;
        }
        if (input->glideAt >= m_rewoundTo)
            input->glideAt += later;
        if (input->cutApplied && input->cutAt >= m_rewoundTo)
            input->cutAt += later;
    }
    m_rewoundTo += later;
}

} // namespace audio
