#include "system/player/SleepFade.h"

#include "platform/audio/AudioQueue.h"
#include "platform/foundation/Timer.h"
#include "system/player/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDepthDb = 60; // then silence
constexpr double kFirstDb = 20; // the part heard clearly
// Each glide of the fall begins flat and ends at up to two and a half times the
// curve's slope, so the first 20 dB, at 3.3 dB a second or less, never fall by
// more than 1 dB in 100 ms.
constexpr double kFirstSecondsAtLeast = 6;
// Coming back up: a glide towards a higher level begins at its steepest; an
// output that cannot take back what it holds (a device buffer of a quarter of a
// second) begins it that much later, from the level it holds, and ends it on time.
// Through the sound server, which rewrites what it holds, it begins at once.
constexpr double kRiseDbPerSecond = 2;
constexpr double kRiseFromDb = -20;
// The longest ramp the queue takes; asked for to hold a level.
constexpr double kHoldRampTime = 86400;
constexpr double kHoldSettles = 0.25;
// Each step falls 3 dB or less and lasts 0.5 s to 10 s. Not shorter: an output
// that cannot take back what it holds (a device buffer of a quarter of a second)
// begins a glide that far into its curve, which a glide much longer than that
// hardly notices; and a long fade then wakes the program only every 10 s. Coming
// back up, a step lasts 1 s.
constexpr double kStepDb = 3;
constexpr double kShortestStep = 0.5;
constexpr double kLongestStep = 10.0;
constexpr double kRiseStep = 1.0;

double gainOfDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

} // namespace

SleepFade::SleepFade(std::vector<AudioPlayer*> players, double endsAt)
    : m_endsAt(endsAt)
    , m_length(std::max(0.0, endsAt - NSTimer::currentDate()))
{
    const double now = NSTimer::currentDate();
    for (AudioPlayer* player : players) {
        if (player)
            m_voices.push_back({ player, Glide { now, 1, 1, 0 } });
    }
    step(nullptr);
}

namespace {

// The first 20 dB take a third of the fade, or 6 s where a third is less, or, in a
// fade too short for that, four fifths of it; the other 40 dB the rest.
double firstPartSeconds(double length)
{
    return std::max(length / 3, std::min(kFirstSecondsAtLeast, length * 0.8));
}

} // namespace

double SleepFade::level(double elapsed, double length)
{
    if (!(length > 0) || elapsed >= length)
        return 0;
    if (elapsed <= 0)
        return 1;
    const double first = firstPartSeconds(length);
    const double db = elapsed < first
        ? -kFirstDb * elapsed / first
        : -kFirstDb - (kDepthDb - kFirstDb) * (elapsed - first) / (length - first);
    return gainOfDb(db);
}

double SleepFade::stepSeconds(double elapsed, double length)
{
    if (!(length > 0))
        return kShortestStep;
    const double first = firstPartSeconds(length);
    const double dbPerSecond
        = elapsed < first ? kFirstDb / first : (kDepthDb - kFirstDb) / std::max(length - first, 1e-3);
    return std::clamp(kStepDb / dbPerSecond, kShortestStep, kLongestStep);
}

SleepFade::Order SleepFade::order(double from, double to, double seconds)
{
    seconds = std::max(seconds, 0.001);
    if (to <= 0)
        return { seconds, 0 };
    if (to < from) // a fall to silence that passes through `to` after `seconds`
        return { std::min(kHoldRampTime, seconds * kHalfPi / std::acos(to / from)), 0 };
    if (to > from) // the queue's rise stays between the two levels: it ends at `to`
        return { seconds, to };
    return { kHoldRampTime, 0 }; // holds: falls by a billionth over a step
}

// As the queue glides: a fall along the cosine's quarter from `from` down to `to`,
// a rise along the sine's from `from` up to it.
double SleepFade::Glide::heard(double now) const
{
    const double x = duration > 0 ? (now - start) / duration : 1;
    if (x >= 1)
        return to;
    if (to < from)
        return to + (from - to) * std::cos(x * kHalfPi);
    return from + (to - from) * std::sin(x * kHalfPi);
}

double SleepFade::planned(double date) const
{
    return level(date - (m_endsAt - m_length), m_length);
}

double SleepFade::wanted(double date) const
{
    if (!m_rise)
        return planned(date);
    const double rise = gainOfDb(std::min(0.0, m_rise->second + kRiseDbPerSecond * (date - m_rise->first)));
    return std::min(planned(date), rise);
}

void SleepFade::ask(Voice& voice, double now, double rampTime, double volume)
{
    voice.glide = Glide { now, voice.glide.heard(now), volume, rampTime };
    const AudioQueueRef queue = voice.player->queueObject();
    AudioQueueSetParameter(queue, kAudioQueueParam_VolumeRampTime, static_cast<Float32>(rampTime));
    AudioQueueSetParameter(queue, kAudioQueueParam_Volume, static_cast<Float32>(volume));
}

void SleepFade::step(NSTimer*)
{
    if (m_voices.empty())
        return;
    const double now = NSTimer::currentDate();
    // Back up where the curve is: it goes on from there.
    if (m_rise && wanted(now) >= planned(now))
        m_rise.reset();
    const double begins = m_endsAt - m_length;
    const double h = m_rise ? kRiseStep : stepSeconds(now - begins, m_length);

    if (now + h >= m_endsAt) {
        // The last step: to silence exactly at the end (the shut-off comes then).
        for (Voice& voice : m_voices)
            ask(voice, now, std::max(0.001, m_endsAt - now), 0);
        return;
    }
    const double next = now + h;
    if (!m_rise && wanted(next) >= 1) {
        bool full = true;
        for (const Voice& voice : m_voices)
            full = full && voice.glide.heard(now) >= 1 - 1e-6;
        if (full && m_holding) {
            // Held at full until the fade begins: set exactly, and no step till then.
            for (Voice& voice : m_voices) {
                voice.glide = Glide { now, 1, 1, 0 };
                AudioQueueSetParameter(voice.player->queueObject(), kAudioQueueParam_VolumeRampTime, 0);
                AudioQueueSetParameter(voice.player->queueObject(), kAudioQueueParam_Volume, 1);
            }
            return scheduleStep(std::max(h, begins - now - h));
        }
        if (full) {
            // Back at full: first a glide that holds, in place of what the last
            // rising glide would still do beyond its crest (in what the sound server
            // holds ahead), then, a moment later, the level set exactly.
            m_holding = true;
            for (Voice& voice : m_voices)
                ask(voice, now, kHoldRampTime, 0);
            return scheduleStep(kHoldSettles);
        }
    }
    m_holding = false;
    const double to = wanted(next);
    for (Voice& voice : m_voices) {
        const Order order = SleepFade::order(voice.glide.heard(now), to, h);
        ask(voice, now, order.rampTime, order.volume);
    }
    scheduleStep(h);
}

void SleepFade::scheduleStep(double seconds)
{
    ++m_steps;
    NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
        seconds, this, &SleepFade::stepIfCurrent, reinterpret_cast<void*>(std::uintptr_t(m_steps)), false);
}

void SleepFade::stepIfCurrent(NSTimer* timer)
{
    if (reinterpret_cast<std::uintptr_t>(timer->userInfo()) == std::uintptr_t(m_steps))
        step(timer);
}

void SleepFade::letGo(AudioPlayer* player)
{
    std::erase_if(m_voices, [player](const Voice& voice) { return voice.player == player; });
}

void SleepFade::postpone(double seconds)
{
    if (!(seconds > 0) || m_voices.empty())
        return;
    const double now = NSTimer::currentDate();
    m_endsAt += seconds;
    double lowest = 1;
    for (const Voice& voice : m_voices)
        lowest = std::min(lowest, voice.glide.heard(now));
    if (lowest < 1 - 1e-6)
        m_rise = std::make_pair(now, std::max(kRiseFromDb, 20 * std::log10(std::max(lowest, 1e-9))));
    m_holding = false;
    ++m_steps; // the step scheduled for the old times does nothing
    step(nullptr);
}
