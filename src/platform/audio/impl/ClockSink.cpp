#include "platform/audio/impl/ClockSink.h"

#include "platform/audio/impl/OutputLoop.h"
#include "platform/audio/impl/OutputStatistics.h"

namespace audio {

namespace {

// The clock sinks wake this often, holding as much ahead, as a device with a
// buffer of that length would.
constexpr std::chrono::microseconds kPeriod { 250 * 1000 };
constexpr std::size_t kUnpacedBlockFrames = 16384;

} // namespace

ClockSink::ClockSink(std::shared_ptr<OutputStream> stream, bool paced, std::shared_ptr<CaptureFile> capture)
    : m_stream(std::move(stream))
    , m_paced(paced)
    , m_capture(std::move(capture))
    , m_clock(m_stream->format().rate, kPeriod)
{
    if (m_paced)
        return;
    OutputLoop::Lock lock;
    m_unpaced = OutputLoop::instance().newDeferred(onUnpaced, this);
}

ClockSink::~ClockSink()
{
    OutputLoop::Lock lock;
    OutputLoop::instance().freeTimer(m_timer);
    OutputLoop::instance().freeDeferred(m_unpaced);
}

void ClockSink::deliver(std::size_t frames)
{
    if (frames == 0)
        return;
    noteFramesHanded(frames);
    if (m_capture)
        m_capture->write(m_stream->format(), m_scratch.data(), frames, m_conversion);
}

void ClockSink::wake()
{
    OutputLoop::Lock lock;
    if (!m_paced)
        return OutputLoop::instance().runSoon(m_unpaced);
    tick();
}

void ClockSink::cutOff()
{
    OutputLoop::Lock lock;
    if (!m_paced)
        return OutputLoop::instance().runSoon(m_unpaced);
    // What the sink held ahead is as if never played: the ramp-out follows what
    // the clock has reached.
    m_clock.dropLead();
    tick();
}

// What the sink took ahead of the clock (up to a period) was written at the old
// volume and plays as it was, as a device's buffer does. The glide goes on from
// there, from the level written last, and ends when the clock reaches its end: the
// curve from its start over what is left of it. Taken that many frames into the
// curve instead, it would begin with a step: a rise begins at its steepest, and a
// quarter of a second into a rise of a second is more than a third of the way up.
void ClockSink::glide(float volume, std::size_t frames)
{
    OutputLoop::Lock lock;
    const std::size_t ahead = m_paced ? m_clock.ahead() : 0;
    m_stream->glideVolume(volume, frames > ahead ? frames - ahead : 1, 0);
}

bool ClockSink::done() const
{
    return m_stream->isFinished();
}

void ClockSink::onUnpaced(void* self)
{
    static_cast<ClockSink*>(self)->takeAll();
}

void ClockSink::takeAll()
{
    const std::size_t frameBytes = std::size_t(m_stream->format().bytesPerFrame());
    m_scratch.resize(kUnpacedBlockFrames * frameBytes);
    for (;;) {
        const std::size_t frames = m_stream->pull(m_scratch.data(), kUnpacedBlockFrames);
        if (frames == 0)
            break;
        deliver(frames);
    }
}

void ClockSink::onTick(void* self)
{
    static_cast<ClockSink*>(self)->tick();
}

// With the output thread's lock held. While the stream plays, the clock runs and
// a timer comes back once a period; otherwise neither does.
void ClockSink::tick()
{
    if (!m_stream->isPlaying()) {
        m_clock.stop();
        OutputLoop::instance().freeTimer(m_timer);
        m_timer = nullptr;
        return;
    }
    const std::size_t due = m_clock.due();
    const std::size_t frameBytes = std::size_t(m_stream->format().bytesPerFrame());
    if (due > 0) {
        if (m_scratch.size() < due * frameBytes)
            m_scratch.resize(due * frameBytes);
        // Only what the stream gave counts: a short loop's buffers hold less than
        // a period, and the rest comes with the next wake, as the queue refills.
        const std::size_t pulled = m_stream->pull(m_scratch.data(), due);
        deliver(pulled);
        m_clock.taken(pulled);
    }
    const auto period = std::uint64_t(kPeriod.count());
    if (m_timer)
        OutputLoop::instance().restartTimer(m_timer, period);
    else
        m_timer = OutputLoop::instance().newTimer(period, onTick, this);
}

} // namespace audio
