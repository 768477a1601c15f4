#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <sys/types.h>

namespace testdesktop {

// A private desktop session for tests that talk D-Bus or run the program on a
// display: a session bus of its own (dbus-daemon --session, so the accessibility
// bus is activated on it as on a desktop) and, when asked, a virtual X display
// (Xvfb) or a headless Wayland compositor (weston). Everything it starts ends
// with it.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts the session bus; false (and why()) when dbus-daemon cannot run here.
    bool startBus();
    // Starts Xvfb on a free display of its own; false (and why()) when it cannot.
    bool startDisplay();
    // Starts weston's headless back end on the session's own runtime directory,
    // for programs started with environment() to run on natively (Qt's wayland
    // platform); false, and why(), when weston cannot run here.
    bool startWayland();

    QString busAddress() const { return m_busAddress; }
    QString display() const { return m_display; }
    QString waylandDisplay() const { return m_waylandDisplay; }
    QString why() const { return m_why; }

    // The system's environment pointed at this session: its bus, its display (if
    // started), its own runtime directory.
    QProcessEnvironment environment() const;

private:
    bool startDisplayOnce(int display);
    bool acceptsConnections(int display) const;
    QTemporaryDir m_runtime;
    QString m_busAddress;
    QString m_display;
    QString m_why;
    pid_t m_busPid = 0;
    std::unique_ptr<QProcess> m_displayServer;
    QString m_waylandDisplay;
    std::unique_ptr<QProcess> m_compositor;
};

} // namespace testdesktop
