#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace testbus {

// A private D-Bus session bus (dbus-daemon --session) of a test's own; its teardown
// ends the daemon. start() fails when the daemon cannot be run.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool start();
    QString address() const { return m_address; }

private:
    qint64 m_pid = 0;
    QString m_address;
};

struct ToolRun {
    int status = -1; // -1 when it did not run or did not end in time
    QString out; // standard output, trimmed
    QString err;
};

// Runs a command-line client of the bus (playerctl, dbus-send, busctl) with the bus
// as its session bus, while this process's event loop keeps turning, so that a
// player offered by this very process answers it meanwhile.
ToolRun runBusTool(const QString& address, const QString& program, const QStringList& arguments,
    int timeoutMilliseconds = 15000);

// A property of the MPRIS object (org.mpris.MediaPlayer2.quorvale at
// /org/mpris/MediaPlayer2) as dbus-send prints it: "string \"Quorvale\"",
// "boolean true"; an empty text when the call failed.
QString mprisProperty(const QString& address, const QString& interface, const QString& name);

// A dbus-monitor on the bus that records every PropertiesChanged signal sent for the
// MPRIS object, once start() has answered true.
class PropertiesChangedMonitor {
public:
    bool start(const QString& address);
    // What it printed so far (after letting this process's events run).
    QString output();
    ~PropertiesChangedMonitor();

private:
    std::unique_ptr<QProcess> m_process;
    QString m_output;
};

} // namespace testbus
