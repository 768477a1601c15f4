/*
 * Gives D-Bus tests a bus daemon of their own and drives the standard command-line tools against
 * it, reading results from their printed text. The bus address from PrivateSessionBus is what the
 * other helpers take, so the bus has to be started first. Waiting is done in short slices with
 * event processing between them, since the object being asked may live in this very process.
 */
#include "support/SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <csignal>
#include <sys/types.h>

namespace testbus {

PrivateSessionBus::~PrivateSessionBus()
{
    // The daemon has forked away and is no child of this process, so it is ended by its pid. The
    // check matters: kill() with pid 0 would signal this process's whole group.
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
}

bool PrivateSessionBus::start()
{
    QProcess daemon;
    // With --fork the launched process exits once the daemon is up, so waiting for its end is also
    // waiting for the bus, and both printed lines can be read by then.
    daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1") });
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
        return false;
    const QStringList lines
        = QString::fromLocal8Bit(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return false;
    m_address = lines.at(0).trimmed();
    m_pid = lines.at(1).trimmed().toLongLong();
    return !m_address.isEmpty() && m_pid > 0;
}

ToolRun runBusTool(
    const QString& address, const QString& program, const QStringList& arguments, int timeoutMilliseconds)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted(5000))
        return run;
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The process may be seen to end inside processEvents, after which
    // waitForFinished answers false at once: ask its state instead.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(5)) {
        // On timeout the tool is killed and reaped, and the result keeps status -1 with empty
        // texts, even if something was printed.
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The program's reactions to the call (a sound starting, a title set) are
    // posted events: let them run before the caller looks.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A tool that crashed also gets -1, but unlike one that timed out it keeps its printed output
    // and errors.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

QString mprisProperty(const QString& address, const QString& interface, const QString& name)
{
    const ToolRun run = runBusTool(address, QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.mpris.MediaPlayer2.quorvale"),
            QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
            QStringLiteral("string:") + interface, QStringLiteral("string:") + name });
    if (run.status != 0)
        return QString();
    // "method return ..." and then "   variant       string \"Quorvale\"".
    QString value = run.out.section(u'\n', -1).trimmed();
    // Only the last line is looked at, so this suits values printed on one line. "variant
    // boolean true" loses the seven letters of "variant" and then the spaces, leaving "boolean
    // true".
    if (value.startsWith(QLatin1String("variant")))
        value = value.mid(7).trimmed();
    return value;
}

bool PropertiesChangedMonitor::start(const QString& address)
{
    m_process = std::make_unique<QProcess>();
    m_process->start(QStringLiteral("dbus-monitor"),
        { QStringLiteral("--address"), address,
            QStringLiteral(
                "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
                "path='/org/mpris/MediaPlayer2'") });
    if (!m_process->waitForStarted(5000))
        return false;
    // It is a monitor once the bus has taken its name back.
    const QDeadlineTimer deadline(10000);
    while (!output().contains(QStringLiteral("member=NameLost"))) {
        // Gives up after ten seconds, or at once when the monitor has exited, for instance because
        // it could not reach the address.
        if (deadline.hasExpired() || m_process->state() != QProcess::Running)
            return false;
        m_process->waitForReadyRead(20);
    }
    // Drops what was printed while connecting, so that later output holds only signals that came
    // after the start.
    m_output.clear();
    return true;
}

// Reading drains the process's buffer, so the text is gathered in m_output and each call returns
// everything since start(), not just what is new.
QString PropertiesChangedMonitor::output()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_process)
        m_output += QString::fromLocal8Bit(m_process->readAllStandardOutput());
    return m_output;
}

PropertiesChangedMonitor::~PropertiesChangedMonitor()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

} // namespace testbus
