/*
 * Measures a sound server's response time from a client connection with its own loop thread. The
 * constructor connects, waits for the outcome and arms a timer; from then on timer and answer
 * callbacks run on the loop thread and record when each question was asked and answered. Queries
 * from the test's thread read that list under m_mutex. HeldBack adds the result to the scheduling
 * probe's to give one allowance for a timing test.
 */
#include "support/ServerProbe.h"

#include <algorithm>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace testaudio {

namespace {

constexpr pa_usec_t kPeriodMicroseconds = 2000;

} // namespace

// Each early return leaves m_ready false and keeps what was created so far for the destructor to
// free.
ServerProbe::ServerProbe()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Quorvale test server probe");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, onState, this);
    pa_threaded_mainloop_lock(m_loop);
    const bool connecting = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0;
    pa_threaded_mainloop_unlock(m_loop);
    if (!connecting || pa_threaded_mainloop_start(m_loop) != 0)
        return;
    // Connecting takes a few round trips; a test asks well after.
    pa_threaded_mainloop_lock(m_loop);
    // The wait gives up the loop lock while it sleeps, so the loop thread can change the state and
    // onState can signal. The state is read again after each wake, and a failed or ended
    // connection leaves the loop too.
    while (true) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
            break;
        pa_threaded_mainloop_wait(m_loop);
    }
    if (pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        m_ready = true;
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        timeval when {};
        // The loop thread is already running, so the timer has to be created while the loop lock
        // is held.
        m_timer
            = api->time_new(api, pa_timeval_add(pa_gettimeofday(&when), kPeriodMicroseconds), onTimer, this);
    }
    pa_threaded_mainloop_unlock(m_loop);
}

ServerProbe::~ServerProbe()
{
    if (!m_loop)
        return;
    // Stopping joins the loop thread, so it is done without the loop lock and before the frees: no
    // callback can then use the timer or context. Both belong to the loop, which goes last.
    pa_threaded_mainloop_stop(m_loop);
    if (m_timer)
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_timer);
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

bool ServerProbe::connected() const
{
    return m_ready;
}

void ServerProbe::onState(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<ServerProbe*>(self)->m_loop, 0);
}

void ServerProbe::onTimer(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self)
{
    auto* probe = static_cast<ServerProbe*>(self);
    // Only one question is in flight at a time, which is why onAnswer can take the last entry as
    // the one being answered. A slow server gets fewer questions, not a queue of them.
    if (!probe->m_pending)
        probe->ask();
    timeval when {};
    api->time_restart(event, pa_timeval_add(pa_gettimeofday(&when), kPeriodMicroseconds));
}

void ServerProbe::ask()
{
    pa_operation* operation = pa_context_get_server_info(m_context, onAnswer, this);
    if (!operation)
        return;
    pa_operation_unref(operation);
    m_pending = true;
    std::lock_guard lock(m_mutex);
    // The maximum time marks a question as unanswered. The answer callback runs on this same loop
    // thread, so it cannot come before the entry is stored.
    m_questions.push_back({ Clock::now(), Clock::time_point::max() });
}

void ServerProbe::onAnswer(pa_context*, const pa_server_info*, void* self)
{
    auto* probe = static_cast<ServerProbe*>(self);
    probe->m_pending = false;
    std::lock_guard lock(probe->m_mutex);
    if (!probe->m_questions.empty())
        probe->m_questions.back().answered = Clock::now();
}

double ServerProbe::slowestAnswerMilliseconds(Clock::time_point from, Clock::time_point to) const
{
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_mutex);
    Clock::duration slowest {};
    for (const Question& question : m_questions) {
        // A question asked at 5 ms and still open at 30 ms counts as 25 ms. One asked after now
        // was read gives a negative length, which the maximum below discards.
        const Clock::time_point answered = std::min(question.answered, now);
        if (question.asked <= to && answered >= from)
            slowest = std::max(slowest, answered - question.asked);
    }
    return std::chrono::duration<double, std::milli>(slowest).count();
}

} // namespace testaudio

namespace testaudio {

namespace {

// The span after a moment in which the program writes what it was asked for,
// however late: a stop or a glide is heard well within it on a quiet machine.
constexpr std::chrono::milliseconds kActingSpan { 100 };

} // namespace

HeldBack::HeldBack() = default;

double HeldBack::millisecondsAfter(Clock::time_point moment) const
{
    const Clock::time_point end = moment + kActingSpan;
    // With the probe thread held back 3 ms and a slowest answer of 4 ms, the result is 2 * 3 + 4 =
    // 10 ms.
    return 2 * m_thread.heldBackMilliseconds(moment, end) + m_server.slowestAnswerMilliseconds(moment, end);
}

} // namespace testaudio
