#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace testaudio {

// How long this machine held back a thread that asked to run: a thread of the
// test's own wakes every half millisecond and notes how late each wake-up came.
// A sound test that times how soon something is heard after it was asked for
// measures the program and the machine together; what the probe was held back
// meanwhile is the machine's share. On a quiet machine that is a few
// microseconds and the bound stays as tight as it was; on a busy one (every core
// taken by other work, a sanitizer build) the time the machine itself could not
// run anything of the test's is not counted against the program.
class SchedulingProbe {
public:
    using Clock = std::chrono::steady_clock;

    SchedulingProbe();
    ~SchedulingProbe();
    SchedulingProbe(const SchedulingProbe&) = delete;
    SchedulingProbe& operator=(const SchedulingProbe&) = delete;

    // The time, in milliseconds, the probe was kept from running between the two
    // moments: the sum of its wake-ups' lateness over that span.
    double heldBackMilliseconds(Clock::time_point from, Clock::time_point to) const;

private:
    struct Wake {
        Clock::time_point due;
        Clock::time_point woke;
    };

    void run();

    mutable std::mutex m_mutex;
    std::vector<Wake> m_late;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

} // namespace testaudio
