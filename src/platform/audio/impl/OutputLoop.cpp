#include "platform/audio/impl/OutputLoop.h"

#include "platform/foundation/Diagnostic.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace audio {

namespace {

// A server gone away is looked for again this often, while a sink wants it.
constexpr std::uint64_t kRetryMicroseconds = 1000 * 1000;
// A server that accepts the connection and never answers is given up after this
// long, and tried again later like one that is away.
constexpr std::uint64_t kConnectMicroseconds = 2000 * 1000;

void shutDownOutput()
{
    OutputLoop::instance().shutdown();
}

} // namespace

OutputLoop& OutputLoop::instance()
{
    static OutputLoop loop;
    return loop;
}

// A connection that shutdown() did not drop is left to the process's end: its
// loop may still be running, and libpulse's objects are only let go under its lock.
OutputLoop::~OutputLoop()
{
    static_cast<void>(m_context.release());
}

void OutputLoop::start()
{
    if (m_loop)
        return;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        qFatal("libpulse could not make its main loop");
    pa_threaded_mainloop_set_name(m_loop, "quorvale-audio");
    pa_threaded_mainloop_start(m_loop);
    // Sinks post to run loops and hold server streams: they go before the
    // application does.
    if (QCoreApplication::instance())
        qAddPostRoutine(shutDownOutput);
}

pa_mainloop_api* OutputLoop::api()
{
    start();
    return pa_threaded_mainloop_get_api(m_loop);
}

void OutputLoop::lock()
{
    start();
    pa_threaded_mainloop_lock(m_loop);
}

void OutputLoop::unlock()
{
    pa_threaded_mainloop_unlock(m_loop);
}

// The output thread's callbacks run with the lock held already (a sink that
// hands over to another does so there), and libpulse refuses to take it again.
OutputLoop::Lock::Lock()
    : m_taken(!OutputLoop::instance().onItsThread())
{
    if (m_taken)
        OutputLoop::instance().lock();
}

OutputLoop::Lock::~Lock()
{
    if (m_taken)
        OutputLoop::instance().unlock();
}

bool OutputLoop::onItsThread() const
{
    return m_loop && pa_threaded_mainloop_in_thread(m_loop);
}

pa_time_event* OutputLoop::newTimer(std::uint64_t microseconds, TimerCall call, void* userData)
{
    timeval when {};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, microseconds);
    // The time event's callback has another shape: the call and its data travel in
    // a small record owned by the event.
    struct Record {
        TimerCall call;
        void* userData;
    };
    auto* record = new Record { call, userData };
    pa_mainloop_api* loopApi = api();
    pa_time_event* timer = loopApi->time_new(
        loopApi, &when,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
            auto* r = static_cast<Record*>(data);
            r->call(r->userData);
        },
        record);
    loopApi->time_set_destroy(
        timer, [](pa_mainloop_api*, pa_time_event*, void* data) { delete static_cast<Record*>(data); });
    nudge();
    return timer;
}

void OutputLoop::nudge()
{
    if (pa_threaded_mainloop_in_thread(m_loop))
        return;
    pa_mainloop_api* loopApi = api();
    if (!m_nudge)
        m_nudge = loopApi->defer_new(
            loopApi, [](pa_mainloop_api* a, pa_defer_event* e, void*) { a->defer_enable(e, 0); }, nullptr);
    else
        loopApi->defer_enable(m_nudge, 1);
}

pa_defer_event* OutputLoop::newDeferred(TimerCall call, void* userData)
{
    struct Record {
        TimerCall call;
        void* userData;
    };
    pa_mainloop_api* loopApi = api();
    pa_defer_event* event = loopApi->defer_new(
        loopApi,
        [](pa_mainloop_api* a, pa_defer_event* e, void* data) {
            a->defer_enable(e, 0);
            auto* r = static_cast<Record*>(data);
            r->call(r->userData);
        },
        new Record { call, userData });
    loopApi->defer_set_destroy(
        event, [](pa_mainloop_api*, pa_defer_event*, void* data) { delete static_cast<Record*>(data); });
    loopApi->defer_enable(event, 0);
    return event;
}

void OutputLoop::runSoon(pa_defer_event* event)
{
    api()->defer_enable(event, 1);
}

void OutputLoop::freeDeferred(pa_defer_event* event)
{
    if (event)
        api()->defer_free(event);
}

void OutputLoop::restartTimer(pa_time_event* timer, std::uint64_t microseconds)
{
    timeval when {};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, microseconds);
    api()->time_restart(timer, &when);
    nudge();
}

void OutputLoop::freeTimer(pa_time_event* timer)
{
    if (timer)
        api()->time_free(timer);
}

void OutputLoop::addClient(ServerClient* client)
{
    if (m_stopped)
        return;
    m_clients.insert(client);
    if (m_ready)
        client->serverReady(m_context.get());
    else if (!m_context && !m_retry)
        connect();
}

void OutputLoop::removeClient(ServerClient* client)
{
    m_clients.erase(client);
}

void OutputLoop::connect()
{
    m_context.reset(pa_context_new(api(), "Quorvale"));
    if (!m_context)
        return scheduleRetry();
    pa_context_set_state_callback(m_context.get(), onContextState, this);
    // No server is started on the program's behalf: where none runs, the sound
    // plays to nowhere until one comes.
    if (pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        dropContext();
        return scheduleRetry();
    }
    m_connectTimeout = newTimer(kConnectMicroseconds, onConnectTimeout, this);
}

void OutputLoop::dropContext()
{
    freeTimer(m_connectTimeout);
    m_connectTimeout = nullptr;
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context.get(), nullptr, nullptr);
    pa_context_disconnect(m_context.get());
    m_context.reset();
    const bool wasReady = m_ready;
    m_ready = false;
    if (wasReady) {
        const std::set<ServerClient*> clients = m_clients;
        for (ServerClient* client : clients)
            client->serverAway();
    }
}

void OutputLoop::scheduleRetry()
{
    if (m_clients.empty() || m_retry)
        return;
    m_retry = newTimer(kRetryMicroseconds, onRetry, this);
}

void OutputLoop::onRetry(void* self)
{
    auto* loop = static_cast<OutputLoop*>(self);
    loop->freeTimer(loop->m_retry);
    loop->m_retry = nullptr;
    if (!loop->m_context && !loop->m_clients.empty())
        loop->connect();
}

void OutputLoop::onConnectTimeout(void* self)
{
    auto* loop = static_cast<OutputLoop*>(self);
    loop->freeTimer(loop->m_connectTimeout);
    loop->m_connectTimeout = nullptr;
    if (loop->m_ready)
        return;
    foundation::diagnostic() << "the sound server does not answer; trying again later";
    loop->dropContext();
    loop->scheduleRetry();
}

void OutputLoop::onContextState(pa_context* context, void* self)
{
    auto* loop = static_cast<OutputLoop*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        loop->freeTimer(loop->m_connectTimeout);
        loop->m_connectTimeout = nullptr;
        loop->m_ready = true;
        const std::set<ServerClient*> clients = loop->m_clients;
        for (ServerClient* client : clients)
            client->serverReady(context);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        foundation::diagnostic() << "the sound server is away:" << pa_strerror(pa_context_errno(context));
        loop->dropContext();
        loop->scheduleRetry();
    }
}

void OutputLoop::shutdown()
{
    if (!m_loop || m_stopped)
        return;
    m_stopped = true;
    {
        pa_threaded_mainloop_lock(m_loop);
        m_clients.clear();
        freeTimer(m_retry);
        m_retry = nullptr;
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
    }
    // The loop itself is kept, stopped: sinks that go later still take its lock
    // and free their timers on it, and nothing runs them any more.
    pa_threaded_mainloop_stop(m_loop);
}

} // namespace audio
