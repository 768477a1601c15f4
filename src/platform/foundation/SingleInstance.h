#pragma once

#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// One running program per container: a second start on the same container would
// write the same settings file, and the last one to go back to the list would win.
// The first start holds a lock in the container (flock on a lock file, which the
// kernel releases when the process ends, however it ends, so a crashed instance
// never blocks a start) and listens on a FIFO beside it. A later start finds the
// lock held, asks the running one through the FIFO to show its window, and ends.
// Starts on other containers (--home) run side by side. Nothing here needs a
// network or a bus.
namespace foundation {

class SingleInstance {
public:
    // Claims the container at `home`, making the directory if it is missing. When
    // no lock can be had at all (a file system without locks, a read-only
    // container), this start runs as if it were the only one.
    explicit SingleInstance(const QString& home);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether another process holds the container. This start has then asked it to
    // show its window, and is to end.
    bool anotherIsRunning() const { return m_anotherIsRunning; }

    // Calls `raise` on the run loop each time a later start on this container asks
    // for the window (several requests that arrive together are one call). Needs
    // the application object.
    void onRaiseRequest(std::function<void()> raise);

private:
    void readRequests();

    int m_lock = -1;
    int m_channel = -1;
    bool m_anotherIsRunning = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_raise;
};

} // namespace foundation
