#include "support/DesktopSession.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>

namespace testdesktop {

namespace {

// The daemon forks away from its starter: it is ended by the id it told.
void endDaemon(pid_t pid)
{
    if (pid > 0)
        ::kill(pid, SIGTERM);
}

} // namespace

DesktopSession::DesktopSession() = default;

DesktopSession::~DesktopSession()
{
    if (m_displayServer) {
        m_displayServer->terminate();
        if (!m_displayServer->waitForFinished(5000))
            m_displayServer->kill();
        m_displayServer->waitForFinished();
    }
    endDaemon(m_busPid);
}

QProcessEnvironment DesktopSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    if (!m_busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    if (!m_display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    return environment;
}

bool DesktopSession::startBus()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        m_why = QStringLiteral("no dbus-daemon");
        return false;
    }
    QProcess daemon;
    daemon.setProcessEnvironment(environment());
    daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
            QStringLiteral("--print-pid=1") });
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0) {
        m_why = QStringLiteral("dbus-daemon did not start: ")
            + QString::fromLocal8Bit(daemon.readAllStandardError());
        return false;
    }
    const QStringList lines
        = QString::fromLocal8Bit(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2) {
        m_why = QStringLiteral("dbus-daemon told no address");
        return false;
    }
    m_busAddress = lines.at(0).trimmed();
    m_busPid = pid_t(lines.at(1).trimmed().toInt());
    return true;
}

bool DesktopSession::startDisplay()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_why = QStringLiteral("no Xvfb");
        return false;
    }
    // Xvfb picks a free display and writes its number on the descriptor given.
    m_displayServer = std::make_unique<QProcess>();
    m_displayServer->start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    QByteArray number;
    while (!number.contains('\n') && m_displayServer->waitForReadyRead(10000))
        number += m_displayServer->readAllStandardOutput();
    if (!number.contains('\n')) {
        m_why = QStringLiteral("Xvfb told no display: ")
            + QString::fromLocal8Bit(m_displayServer->readAllStandardError());
        m_displayServer->kill();
        m_displayServer->waitForFinished();
        m_displayServer.reset();
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

} // namespace testdesktop
