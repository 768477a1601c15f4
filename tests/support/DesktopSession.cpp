#include "support/DesktopSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testdesktop {

namespace {

// The daemon forks away from its starter: it is ended by the id it told.
void endDaemon(pid_t pid)
{
    if (pid > 0)
        ::kill(pid, SIGTERM);
}

void endProcess(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(5000))
        process->kill();
    process->waitForFinished();
    process.reset();
}

} // namespace

DesktopSession::DesktopSession() = default;

DesktopSession::~DesktopSession()
{
    endProcess(m_compositor);
    endProcess(m_displayServer);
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
    if (!m_waylandDisplay.isEmpty()) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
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

// The display is one of its own far above :0, which a desktop, another test run
// or a stale socket may hold (an X server going away removes the socket of one
// that has just taken its display, and xcb tries an abstract socket of that name
// first); one that another run took meanwhile is given up for the next.
bool DesktopSession::startDisplay()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_why = QStringLiteral("no Xvfb");
        return false;
    }
    const int first = 100 + int(::getpid() % 800) * 4;
    for (int display = first; display < first + 4; ++display) {
        if (startDisplayOnce(display))
            return true;
    }
    return false;
}

// -noreset: by default Xvfb resets itself whenever its last client leaves, and the
// accessibility bus's launcher is a client that comes and goes while the program
// connects; a program connecting during that reset is turned away ("could not
// connect to display"), a few times in a hundred runs side by side.
bool DesktopSession::startDisplayOnce(int display)
{
    m_displayServer = std::make_unique<QProcess>();
    m_displayServer->setProcessChannelMode(QProcess::MergedChannels);
    m_displayServer->start(QStringLiteral("Xvfb"),
        { QStringLiteral(":") + QString::number(display), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-noreset") });
    if (m_displayServer->waitForStarted(10000) && acceptsConnections(display)) {
        m_display = QStringLiteral(":") + QString::number(display);
        return true;
    }
    m_why = QStringLiteral("Xvfb could not take display :") + QString::number(display) + QStringLiteral(": ")
        + QString::fromLocal8Bit(m_displayServer->readAll());
    m_displayServer->kill();
    m_displayServer->waitForFinished();
    m_displayServer.reset();
    return false;
}

bool DesktopSession::acceptsConnections(int display) const
{
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(display);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && m_displayServer->state() == QProcess::Running) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const bool connected
            = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        if (connected)
            return true;
        QThread::msleep(20);
    }
    return false;
}

bool DesktopSession::startWayland()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
        m_why = QStringLiteral("no weston (scripts/install-deps.sh installs it)");
        return false;
    }
    // The socket is in the session's own runtime directory, which only its
    // owner may enter, as Wayland asks.
    QFile::setPermissions(
        m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString socket = QStringLiteral("wayland-quorvale-test");
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    m_compositor = std::make_unique<QProcess>();
    m_compositor->setProcessEnvironment(environment);
    m_compositor->setStandardOutputFile(m_runtime.filePath(QStringLiteral("weston.log")));
    m_compositor->setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")), QIODevice::Append);
    m_compositor->start(QStringLiteral("weston"),
        { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket,
            QStringLiteral("--idle-time=0"), QStringLiteral("--width=1024"),
            QStringLiteral("--height=768") });
    const QString path = m_runtime.filePath(socket);
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        if (QFileInfo::exists(path)) {
            m_waylandDisplay = socket;
            return true;
        }
        if (m_compositor->state() == QProcess::NotRunning)
            break;
    }
    QFile log(m_runtime.filePath(QStringLiteral("weston.log")));
    log.open(QIODevice::ReadOnly);
    m_why = QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(log.readAll().right(2000));
    endProcess(m_compositor);
    return false;
}

} // namespace testdesktop
