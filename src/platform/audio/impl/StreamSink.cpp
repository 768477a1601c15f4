/*
 * Pulls a stream's samples as the server has room, as a clock makes them due, or as fast as they
 * come, and passes them to the server, a capture file or nowhere. begin picks the pacing; from
 * then on pump does the work, called by the timer and by the stream's wake, with framesDue saying
 * how much to pull and deliver where it goes. A server that fails gives way to the clock in
 * mid-stream. Once the stream is finished and played out, pump closes the sink and has it deleted.
 */
#include "platform/audio/impl/StreamSink.h"

#include "platform/audio/impl/OutputEngine.h"

#include <algorithm>

namespace audio {

namespace {

constexpr int kTickMilliseconds = 20;
// A clock that fell further behind than this (a stalled machine) starts over
// instead of rushing to catch up.
constexpr qint64 kMaximumLagMilliseconds = 200;
constexpr std::size_t kUnpacedBlockFrames = 16384;
// How long a finished stream may wait for the server to play what it holds.
constexpr qint64 kPlayOutGraceMilliseconds = 1000;

} // namespace

StreamSink::StreamSink(std::shared_ptr<OutputStream> stream, SinkChoice choice, OutputEngine& engine)
    : m_stream(std::move(stream))
    , m_choice(std::move(choice))
    , m_engine(engine)
    , m_wake(std::make_shared<WakeToken>())
{
    m_wake->sink = this;
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &StreamSink::pump);
}

StreamSink::~StreamSink()
{
    close();
}

void StreamSink::close()
{
    if (m_closed)
        return;
    m_closed = true;
    {
        // A wake call holds this mutex while it posts, so the sink can't go away under it; later
        // calls find null and do nothing.
        std::lock_guard lock(m_wake->mutex);
        m_wake->sink = nullptr;
    }
    m_stream->setWake({});
    m_timer.stop();
    m_server.reset();
    m_engine.sinkGone(this);
}

void StreamSink::begin()
{
    if (m_choice.kind == SinkChoice::Kind::Server) {
        m_server = std::make_unique<ServerOutput>(m_stream->format());
        if (m_server->open()) {
            m_pacing = Pacing::Server;
            m_engine.noteServerStream();
        } else {
            m_server.reset();
            m_pacing = Pacing::Clock;
        }
    } else {
        m_pacing = m_choice.paced ? Pacing::Clock : Pacing::None;
    }
    std::weak_ptr<WakeToken> token = m_wake;
    m_stream->setWake([token] {
        const auto wake = token.lock();
        if (!wake)
            return;
        std::lock_guard lock(wake->mutex);
        // However many wakes come before the next pump, one call is posted, and it runs on the
        // sink's own thread.
        if (!wake->sink || wake->pending)
            return;
        wake->pending = true;
        StreamSink* sink = wake->sink;
        QMetaObject::invokeMethod(
            sink, [sink] { sink->pump(); }, Qt::QueuedConnection);
    });
    // Unpaced, no timer runs: after the first pump only wakes bring more.
    if (m_pacing != Pacing::None)
        m_timer.start();
    pump();
}

void StreamSink::fallBackToNullSink()
{
    m_server.reset();
    m_pacing = Pacing::Clock;
    // The clock starts afresh at the next framesDue, so the time spent on the server is not
    // counted as due.
    m_clockRunning = false;
    m_engine.noteServerFallback();
}

std::size_t StreamSink::framesDue()
{
    switch (m_pacing) {
    case Pacing::Server:
        return m_server->writableFrames();
    case Pacing::None:
        return kUnpacedBlockFrames;
    case Pacing::Clock:
        break;
    }
    const int rate = m_stream->format().rate;
    if (!m_clockRunning) {
        m_clock.start();
        m_clockFrames = 0;
        m_clockRunning = true;
        // The first tick's worth, so that a sound starts at once.
        return std::size_t(rate * kTickMilliseconds / 1000);
    }
    // The clock runs one tick ahead: at 48000 Hz, 100 ms after the start makes 4800 + 960 = 5760
    // frames. After a 300 ms stall with 960 handed out, 14400 are missing, more than the 9600
    // allowed, so just one tick of 960 is due.
    const qint64 elapsedFrames = m_clock.nsecsElapsed() * rate / 1000000000 + rate * kTickMilliseconds / 1000;
    if (elapsedFrames - m_clockFrames > rate * kMaximumLagMilliseconds / 1000)
        m_clockFrames = elapsedFrames - rate * kTickMilliseconds / 1000;
    return std::size_t(std::max<qint64>(0, elapsedFrames - m_clockFrames));
}

void StreamSink::deliver(std::size_t frames)
{
    const char* samples = m_scratch.data();
    if (m_pacing == Pacing::Server)
        m_server->write(samples, frames);
    else if (m_choice.kind == SinkChoice::Kind::Capture && m_choice.capture)
        m_choice.capture->write(m_stream->format(), samples, frames, m_conversion);
    // The null sink (and the server's stand-in) hears nothing.
}

void StreamSink::pump()
{
    {
        std::lock_guard lock(m_wake->mutex);
        // Cleared before the pull, so that news arriving during it posts another pump.
        m_wake->pending = false;
    }
    if (m_closed)
        return;
    if (m_pacing == Pacing::Server && m_server->failed())
        fallBackToNullSink();

    if (m_stream->isFinished()) {
        // The grace time counts from the first turn that sees the stream finished; the timer keeps
        // the turns coming until then.
        if (!m_finishing.isValid())
            m_finishing.start();
        if (m_pacing != Pacing::Server || m_server->playedOut()
            || m_finishing.elapsed() > kPlayOutGraceMilliseconds) {
            close();
            // Deletion waits for the event loop, as pump is still running on this object.
            deleteLater();
        }
        return;
    }

    const bool playing = m_stream->isPlaying();
    if (m_pacing == Pacing::Server)
        m_server->setSuspended(!playing);
    if (!playing) {
        // Stopping the clock keeps the pause from being counted as frames due on resuming.
        m_clockRunning = false;
        return;
    }

    const std::size_t frameBytes = std::size_t(m_stream->format().bytesPerFrame());
    for (;;) {
        const std::size_t due = framesDue();
        if (due == 0)
            break;
        if (m_scratch.size() < due * frameBytes)
            m_scratch.resize(due * frameBytes);
        const std::size_t frames = m_stream->pull(m_scratch.data(), due);
        if (frames > 0) {
            m_engine.noteHanded(frames);
            deliver(frames);
        }
        if (m_pacing == Pacing::Clock) {
            // An underrun is heard as a gap, not made up for later.
            m_clockFrames += qint64(due);
        }
        // Unpaced, blocks are pulled until the stream gives none; otherwise one block a turn is
        // enough.
        if (m_pacing != Pacing::None || frames == 0)
            break;
    }
    // A stream that has just ended may be finished: let the next turn see it.
    if (m_stream->isFinished())
        QMetaObject::invokeMethod(this, &StreamSink::pump, Qt::QueuedConnection);
}

} // namespace audio
