#pragma once

#include "platform/audio/impl/PulseHandles.h"

#include <cstdint>
#include <set>

struct pa_mainloop_api;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_defer_event;

namespace audio {

// A sink that plays through the sound server hears from the connection here, on
// the output thread with the loop's lock held.
class ServerClient {
public:
    virtual ~ServerClient() = default;
    virtual void serverReady(pa_context* context) = 0;
    virtual void serverAway() = 0;
};

// The sound output's one thread, libpulse's threaded main loop, and on it the one
// connection to the sound server that every queue shares. The null and capture
// sinks keep their clocks on the same thread. While no sink wants the server the
// connection is left as it is; while one does and the server is away, it is tried
// again once a second, so a server that comes back is found without a tap.
class OutputLoop {
public:
    static OutputLoop& instance();

    pa_mainloop_api* api();
    void lock();
    void unlock();
    // Holds the lock for a scope, from any thread, the output thread included.
    class Lock {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const bool m_taken;
    };
    bool onItsThread() const;

    // A one-shot timer on the output thread, in microseconds from now; restart
    // re-arms it. Called with the lock held.
    using TimerCall = void (*)(void* userData);
    pa_time_event* newTimer(std::uint64_t microseconds, TimerCall call, void* userData);
    void restartTimer(pa_time_event* timer, std::uint64_t microseconds);
    void freeTimer(pa_time_event* timer);
    // Runs the call once on the output thread, soon (the next turn of its loop).
    // Called with the lock held; the event is the caller's to free.
    pa_defer_event* newDeferred(TimerCall call, void* userData);
    void runSoon(pa_defer_event* event);
    void freeDeferred(pa_defer_event* event);

    // With the lock held. A client added while the server is ready hears
    // serverReady at once.
    void addClient(ServerClient* client);
    void removeClient(ServerClient* client);
    bool connecting() const { return m_context && !m_ready; }
    // The connection, while it is up; null otherwise.
    pa_context* readyContext() const { return m_ready ? m_context.get() : nullptr; }

    // Stops the thread and drops the connection (at the program's end).
    void shutdown();

private:
    OutputLoop() = default;
    ~OutputLoop();
    void start();
    void nudge();
    void connect();
    void dropContext();
    void scheduleRetry();
    static void onContextState(pa_context* context, void* self);
    static void onRetry(void* self);
    static void onConnectTimeout(void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    PulseContext m_context;
    bool m_ready = false;
    bool m_stopped = false;
    pa_time_event* m_retry = nullptr;
    pa_time_event* m_connectTimeout = nullptr;
    // Turns the loop once, so that it sees a timer set from another thread.
    pa_defer_event* m_nudge = nullptr;
    std::set<ServerClient*> m_clients;
};

} // namespace audio
