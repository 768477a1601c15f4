#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

struct pw_context;
struct pw_core;
struct pw_loop;
struct pw_thread_loop;
struct spa_source;

namespace audio {

// A sink that plays through PipeWire itself hears from the connection here, on
// the PipeWire thread with the loop's lock held.
class PipeWireClient {
public:
    virtual ~PipeWireClient() = default;
    virtual void pipeWireReady(pw_core* core) = 0;
    virtual void pipeWireAway() = 0;
};

// A server stream that a sink let go of when its sound had ended, linked and
// inactive, kept for the next sink whose samples have the same format.
class SpareStream {
public:
    virtual ~SpareStream() = default; // destroys the server stream
    virtual const std::string& format() const = 0;
};

// libpipewire's thread loop and on it the one connection to a PipeWire server
// that every native sink shares, as OutputLoop is for libpulse. The connection is
// made when a sink is chosen; while a sink wants it and the server is away, it is
// tried again once a second, so a server that comes back is found without a tap.
class PipeWireLoop {
public:
    static PipeWireLoop& instance();

    // Whether a PipeWire server answers on its own protocol (connecting if there
    // is no connection yet). Once one has, the native sinks stay the choice: a
    // server that went away is waited for, not replaced by the pulse protocol.
    bool chosen();

    void lock();
    void unlock();
    class Lock {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };

    // With the lock held. A timer fires once, `microseconds` from when it is
    // (re)started; an event runs on the loop's thread soon after it is signalled,
    // from any thread (the real-time one too).
    using Call = void (*)(void* data, std::uint64_t count);
    spa_source* newTimer(std::uint64_t microseconds, Call call, void* data);
    void restartTimer(spa_source* timer, std::uint64_t microseconds);
    spa_source* newEvent(Call call, void* data);
    void signal(spa_source* event);
    void freeSource(spa_source* source);

    // With the lock held. A client added while the server is ready hears
    // pipeWireReady at once.
    void addClient(PipeWireClient* client);
    void removeClient(PipeWireClient* client);
    // The connection, while there is one; null otherwise.
    pw_core* core() const { return m_core; }

    // With the lock held. One spare stream is kept while the connection stays
    // (a newer one replaces it); taking it gives it to the caller, or null where
    // none of that format is kept.
    void keepSpare(std::unique_ptr<SpareStream> spare);
    std::unique_ptr<SpareStream> takeSpare(const std::string& format);
    // Returns once the graph's real-time thread has finished what it was doing:
    // a stream's process call that had begun has ended.
    void waitForGraphThread();

    // Stops the thread and drops the connection (at the program's end).
    void shutdown();

private:
    PipeWireLoop() = default;
    bool start();
    bool connect();
    void dropCore();
    void scheduleRetry();
    static void onCoreError(void* self, std::uint32_t id, int seq, int result, const char* message);
    static void onLost(void* self, std::uint64_t);
    static void onRetry(void* self, std::uint64_t);

    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    struct CoreListener;
    CoreListener* m_listener = nullptr;
    bool m_answered = false; // a server has answered once
    bool m_stopped = false;
    spa_source* m_retry = nullptr;
    spa_source* m_lost = nullptr;
    std::set<PipeWireClient*> m_clients;
    std::unique_ptr<SpareStream> m_spare;
};

} // namespace audio
