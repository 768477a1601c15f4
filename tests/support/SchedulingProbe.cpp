/*
 * A background thread stores each notably late wake-up as a pair of due and actual times; a query
 * clips those pairs to its span and sums them under a shared mutex.
 */
#include "support/SchedulingProbe.h"

#include <algorithm>

namespace testaudio {

namespace {

constexpr std::chrono::microseconds kPeriod { 500 };
// A wake-up later than this is the machine's, not the timer's own slack.
constexpr std::chrono::microseconds kNoticed { 200 };

} // namespace

// m_thread is declared last, so the mutex, list and stop flag exist before run() touches them.
SchedulingProbe::SchedulingProbe()
    : m_thread([this] { run(); })
{
}

SchedulingProbe::~SchedulingProbe()
{
    m_stop = true;
    m_thread.join();
}

void SchedulingProbe::run()
{
    Clock::time_point due = Clock::now() + kPeriod;
    while (!m_stop) {
        std::this_thread::sleep_until(due);
        const Clock::time_point woke = Clock::now();
        if (woke - due > kNoticed) {
            std::lock_guard lock(m_mutex);
            m_late.push_back({ due, woke });
        }
        // Counting from the actual wake-up keeps stored intervals from overlapping, so no delay is
        // summed twice.
        due = woke + kPeriod;
    }
}

double SchedulingProbe::heldBackMilliseconds(Clock::time_point from, Clock::time_point to) const
{
    std::lock_guard lock(m_mutex);
    Clock::duration held {};
    for (const Wake& wake : m_late) {
        // A wake due at 10 ms that came at 14 ms adds 2 ms to a span from 12 to 20 ms.
        const Clock::time_point begin = std::max(wake.due, from);
        const Clock::time_point end = std::min(wake.woke, to);
        if (end > begin)
            held += end - begin;
    }
    return std::chrono::duration<double, std::milli>(held).count();
}

} // namespace testaudio
