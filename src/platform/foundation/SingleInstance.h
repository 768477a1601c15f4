#pragma once

#include <QString>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;

// One running program per container: a second start on the same container would
// write the same settings file, and the last one to go back to the list would win.
// The first start holds a lock in the container (flock on a lock file, and on the
// container directory itself; the kernel releases both when the process ends,
// however it ends, so a crashed instance never blocks a start) and listens on a
// FIFO beside it. A later start finds the lock held, asks the running one through
// the FIFO to show its window, and ends. Starts on other containers (--home) run
// side by side. Nothing here needs a network or a bus.
//
// The container's entries are outside input: a lock file or a FIFO replaced by a
// symbolic link (to a file, or dangling), a regular file or anything else is
// moved aside ("<name>.moved-aside", as a foreign entry at the settings path is)
// and made anew, and only what was opened is locked or listened to, never a
// path opened again.
namespace foundation {

class SingleInstance {
public:
    // Claims the container at `home`, making the directory if it is missing.
    explicit SingleInstance(const QString& home);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether another process holds the container. This start has then asked it to
    // show its window (when it could reach it), and is to end.
    bool anotherIsRunning() const { return m_anotherIsRunning; }
    // Whether the running one was asked to show its window: false when it holds
    // the container but listens on no FIFO that this start could find.
    bool reachedTheRunningOne() const { return m_reached; }
    // Whether this start holds the container: no other does, and at least one of
    // the two locks was taken. A start that neither holds the container nor found
    // another holding it could not lock it at all, and must not run on it, so that
    // a container is never shared.
    bool holdsTheContainer() const { return m_holds; }

    // Calls `raise` on the run loop each time a later start on this container asks
    // for the window (several requests that arrive together are one call). Needs
    // the application object. From then on a FIFO that is removed or replaced
    // while this start runs is made anew, so later starts reach it again.
    void onRaiseRequest(std::function<void()> raise);

private:
    void readRequests();
    void listen();
    void channelMayHaveChanged();

    QString m_home;
    int m_lock = -1;
    int m_container = -1;
    int m_channel = -1;
    bool m_anotherIsRunning = false;
    bool m_reached = false;
    bool m_holds = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::function<void()> m_raise;
};

} // namespace foundation
