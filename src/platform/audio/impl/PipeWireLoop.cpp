#include "platform/audio/impl/PipeWireLoop.h"

#include "platform/foundation/Diagnostic.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <pipewire/pipewire.h>

namespace audio {

namespace {

// A server gone away is looked for again this often, while a sink wants it.
constexpr std::uint64_t kRetryMicroseconds = 1000 * 1000;

void shutDownPipeWire()
{
    PipeWireLoop::instance().shutdown();
}

timespec after(std::uint64_t microseconds)
{
    timespec value {};
    value.tv_sec = time_t(microseconds / 1000000);
    value.tv_nsec = long(microseconds % 1000000) * 1000;
    // A zero time would disarm the timer: "now" is the next nanosecond.
    if (value.tv_sec == 0 && value.tv_nsec == 0)
        value.tv_nsec = 1;
    return value;
}

// A user who names a pulse server, and no PipeWire one, has chosen that server:
// the program goes there through libpulse rather than to whatever PipeWire the
// session's runtime directory holds.
bool pulseServerNamedAlone()
{
    return std::getenv("PULSE_SERVER") && !std::getenv("PIPEWIRE_REMOTE")
        && !std::getenv("PIPEWIRE_RUNTIME_DIR");
}

} // namespace

struct PipeWireLoop::CoreListener {
    spa_hook hook {};
    pw_core_events events {};
};

PipeWireLoop& PipeWireLoop::instance()
{
    static PipeWireLoop loop;
    return loop;
}

bool PipeWireLoop::start()
{
    if (m_loop)
        return true;
    pw_init(nullptr, nullptr);
    m_loop = pw_thread_loop_new("quorvale-pipewire", nullptr);
    if (!m_loop)
        return false;
    // The real-time client configuration that PipeWire ships: it loads the module
    // that gives the graph's thread in this process real-time priority, where the
    // system grants it, so that a loaded machine does not make it miss a cycle.
    pw_properties* properties
        = pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", PW_KEY_APP_NAME, "Quorvale",
            PW_KEY_APP_ICON_NAME, "org.quorvale.Quorvale", PW_KEY_APP_ID, "org.quorvale.Quorvale", nullptr);
    m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), properties, 0);
    if (!m_context || pw_thread_loop_start(m_loop) < 0) {
        if (m_context)
            pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
        m_context = nullptr;
        m_loop = nullptr;
        return false;
    }
    // Sinks post to run loops and hold server streams: they go before the
    // application does.
    if (QCoreApplication::instance())
        qAddPostRoutine(shutDownPipeWire);
    return true;
}

bool PipeWireLoop::chosen()
{
    if (!m_answered && pulseServerNamedAlone())
        return false;
    if (!m_answered && !m_loop && !start())
        return false;
    Lock lock;
    if (m_stopped)
        return false;
    if (m_core || m_answered)
        return true;
    return connect();
}

void PipeWireLoop::lock()
{
    if (m_loop)
        pw_thread_loop_lock(m_loop);
}

void PipeWireLoop::unlock()
{
    if (m_loop)
        pw_thread_loop_unlock(m_loop);
}

PipeWireLoop::Lock::Lock()
{
    PipeWireLoop::instance().lock();
}

PipeWireLoop::Lock::~Lock()
{
    PipeWireLoop::instance().unlock();
}

spa_source* PipeWireLoop::newTimer(std::uint64_t microseconds, Call call, void* data)
{
    spa_source* timer = pw_loop_add_timer(pw_thread_loop_get_loop(m_loop), call, data);
    if (timer)
        restartTimer(timer, microseconds);
    return timer;
}

void PipeWireLoop::restartTimer(spa_source* timer, std::uint64_t microseconds)
{
    timespec value = after(microseconds);
    pw_loop_update_timer(pw_thread_loop_get_loop(m_loop), timer, &value, nullptr, false);
}

spa_source* PipeWireLoop::newEvent(Call call, void* data)
{
    return pw_loop_add_event(pw_thread_loop_get_loop(m_loop), call, data);
}

void PipeWireLoop::signal(spa_source* event)
{
    pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), event);
}

void PipeWireLoop::freeSource(spa_source* source)
{
    if (source && m_loop)
        pw_loop_destroy_source(pw_thread_loop_get_loop(m_loop), source);
}

void PipeWireLoop::addClient(PipeWireClient* client)
{
    if (m_stopped || !m_loop)
        return;
    m_clients.insert(client);
    if (m_core)
        client->pipeWireReady(m_core);
    else if (!m_retry && !connect())
        scheduleRetry();
}

void PipeWireLoop::removeClient(PipeWireClient* client)
{
    m_clients.erase(client);
}

void PipeWireLoop::keepSpare(std::unique_ptr<SpareStream> spare)
{
    // A spare belongs to the connection: none is kept without one, or once the
    // loop has stopped.
    if (!m_core || m_stopped)
        return;
    m_spare = std::move(spare);
}

std::unique_ptr<SpareStream> PipeWireLoop::takeSpare(const std::string& format)
{
    if (!m_spare || m_spare->format() != format)
        return nullptr;
    return std::move(m_spare);
}

void PipeWireLoop::waitForGraphThread()
{
    pw_data_loop* data = m_context ? pw_context_get_data_loop(m_context) : nullptr;
    if (!data)
        return;
    // An empty call, run on that thread between two of its turns.
    const auto nothing = [](spa_loop*, bool, std::uint32_t, const void*, std::size_t, void*) { return 0; };
    pw_loop_invoke(pw_data_loop_get_loop(data), nothing, 0, nullptr, 0, true, nullptr);
}

// With the lock held. The socket is connected at once, or not at all: a server
// that is not there is known now, not after a timeout.
bool PipeWireLoop::connect()
{
    m_core = pw_context_connect(m_context, nullptr, 0);
    if (!m_core)
        return false;
    m_answered = true;
    m_listener = new CoreListener;
    m_listener->events.version = PW_VERSION_CORE_EVENTS;
    m_listener->events.error = onCoreError;
    pw_core_add_listener(m_core, &m_listener->hook, &m_listener->events, this);
    const std::set<PipeWireClient*> clients = m_clients;
    for (PipeWireClient* client : clients)
        client->pipeWireReady(m_core);
    return true;
}

// The connection is gone (the server died or dropped it). It is let go from a
// turn of the loop of its own, not from inside the connection's own event.
void PipeWireLoop::onCoreError(void* self, std::uint32_t id, int, int result, const char* message)
{
    auto* loop = static_cast<PipeWireLoop*>(self);
    if (id != PW_ID_CORE || result != -EPIPE)
        return;
    foundation::diagnostic() << "the PipeWire server is away:" << message;
    if (!loop->m_lost)
        loop->m_lost = loop->newTimer(0, onLost, loop);
}

void PipeWireLoop::onLost(void* self, std::uint64_t)
{
    auto* loop = static_cast<PipeWireLoop*>(self);
    loop->freeSource(loop->m_lost);
    loop->m_lost = nullptr;
    loop->dropCore();
    loop->scheduleRetry();
}

// The sinks drop their streams first: they belong to the connection.
void PipeWireLoop::dropCore()
{
    if (!m_core)
        return;
    const std::set<PipeWireClient*> clients = m_clients;
    for (PipeWireClient* client : clients)
        client->pipeWireAway();
    m_spare.reset();
    spa_hook_remove(&m_listener->hook);
    delete m_listener;
    m_listener = nullptr;
    pw_core_disconnect(m_core);
    m_core = nullptr;
}

void PipeWireLoop::scheduleRetry()
{
    if (m_clients.empty() || m_retry || m_stopped)
        return;
    m_retry = newTimer(kRetryMicroseconds, onRetry, this);
}

void PipeWireLoop::onRetry(void* self, std::uint64_t)
{
    auto* loop = static_cast<PipeWireLoop*>(self);
    loop->freeSource(loop->m_retry);
    loop->m_retry = nullptr;
    if (loop->m_core || loop->m_clients.empty())
        return;
    if (!loop->connect())
        loop->scheduleRetry();
}

void PipeWireLoop::shutdown()
{
    if (!m_loop || m_stopped)
        return;
    {
        Lock lock;
        m_stopped = true;
        freeSource(m_retry);
        m_retry = nullptr;
        freeSource(m_lost);
        m_lost = nullptr;
        dropCore();
        m_clients.clear();
    }
    // The loop itself is kept, stopped: sinks that go later still take its lock
    // and free their sources on it, and nothing runs them any more.
    pw_thread_loop_stop(m_loop);
}

} // namespace audio
