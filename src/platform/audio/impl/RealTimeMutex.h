#pragma once

#include <pthread.h>

namespace audio {

// A mutex that the graph's real-time thread shares with ordinary threads. Held
// by an ordinary thread that a busy machine stops meanwhile, a plain mutex keeps
// the real-time thread waiting past its cycle, and the cycle is heard as a gap.
// This one lends the waiting thread's priority to the thread that holds it, so
// that it runs at once to the end of its few microseconds under the lock.
class RealTimeMutex {
public:
    RealTimeMutex()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        // Where the system offers no priority inheritance the mutex stays plain.
        pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        pthread_mutex_init(&m_mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ~RealTimeMutex() { pthread_mutex_destroy(&m_mutex); }
    RealTimeMutex(const RealTimeMutex&) = delete;
    RealTimeMutex& operator=(const RealTimeMutex&) = delete;

    void lock() { pthread_mutex_lock(&m_mutex); }
    void unlock() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
};

} // namespace audio
