#pragma once

#include "support/SchedulingProbe.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_time_event;
struct pa_mainloop_api;
struct pa_server_info;
struct timeval;

namespace testaudio {

// How slowly the sound server answers at a given moment, asked by a client of the
// test's own. A test that times how soon a stop or a glide is heard measures the
// program together with the server and the machine: the program asks the server
// where it reads and writes there, and a server kept from running by a busy
// machine answers late whatever the program does. The probe asks the server a
// question every few milliseconds (one its main thread answers, as it answers the
// program's) and notes how long each answer took; the slowest answer around the
// moment is the server's share, and the rest is the program's.
class ServerProbe {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the server that PULSE_SERVER names (PulseAudio, or PipeWire's
    // pulse server) and starts asking.
    ServerProbe();
    ~ServerProbe();
    ServerProbe(const ServerProbe&) = delete;
    ServerProbe& operator=(const ServerProbe&) = delete;

    bool connected() const;
    // The slowest answer, in milliseconds, to a question that was pending at any
    // time between the two moments (one still unanswered counts until now).
    double slowestAnswerMilliseconds(Clock::time_point from, Clock::time_point to) const;

private:
    struct Question {
        Clock::time_point asked;
        Clock::time_point answered;
    };

    static void onState(pa_context* context, void* self);
    static void onTimer(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self);
    static void onAnswer(pa_context* context, const pa_server_info*, void* self);
    void ask();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_time_event* m_timer = nullptr;
    bool m_pending = false;
    mutable std::mutex m_mutex;
    std::vector<Question> m_questions;
    bool m_ready = false;
};

} // namespace testaudio

namespace testaudio {

// How long a busy machine held back what the program did right after a moment:
// its path to the server runs on two threads of its own (the one that asked and
// the output loop's), each of which may be kept from running as long as the
// test's probe thread was, and waits once for the server's answer. On a quiet
// machine this is well under a millisecond.
class HeldBack {
public:
    using Clock = std::chrono::steady_clock;

    // Starts probing; the sound server must be running.
    HeldBack();
    double millisecondsAfter(Clock::time_point moment) const;

private:
    SchedulingProbe m_thread;
    ServerProbe m_server;
};

} // namespace testaudio
