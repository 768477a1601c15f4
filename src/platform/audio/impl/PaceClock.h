#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace audio {

// How many frames a sink that follows the clock takes: as many as a device would
// have played since the clock started, plus a lead that the sink holds as a device
// holds its buffer. A clock that fell far behind (a stalled machine) starts over
// instead of rushing to catch up; an underrun is heard as a gap, not made up later.
class PaceClock {
public:
    PaceClock(int rate, std::chrono::microseconds lead)
        : m_rate(rate)
        , m_lead(lead)
    {
    }

    bool running() const { return m_running; }
    void stop() { m_running = false; }

    // Frames due now; starts the clock when it is not running.
    std::size_t due()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!m_running) {
            m_running = true;
            m_start = now;
            m_taken = 0;
        }
        const std::int64_t played = frames(now - m_start);
        const std::int64_t lead = frames(m_lead);
        if (played - m_taken > lead * 4)
            m_taken = played;
        return std::size_t(std::max<std::int64_t>(0, played + lead - m_taken));
    }
    void taken(std::size_t frames) { m_taken += std::int64_t(frames); }
    // Frames taken ahead of what the clock has played.
    std::size_t ahead() const
    {
        if (!m_running)
            return 0;
        return std::size_t(
            std::max<std::int64_t>(0, m_taken - frames(std::chrono::steady_clock::now() - m_start)));
    }
    // What the sink held is dropped: the lead is taken again from now.
    void dropLead()
    {
        if (m_running)
            m_taken = std::min(m_taken, frames(std::chrono::steady_clock::now() - m_start));
    }

private:
    std::int64_t frames(std::chrono::steady_clock::duration d) const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(d).count() * m_rate / 1000000;
    }

    const int m_rate;
    const std::chrono::microseconds m_lead;
    bool m_running = false;
    std::chrono::steady_clock::time_point m_start;
    std::int64_t m_taken = 0;
};

} // namespace audio
