#include "support/PulseServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <signal.h>

namespace testaudio {

namespace {

QProcessEnvironment serverEnvironment(const QString& dir)
{
    // A server of its own: no systemd, no D-Bus, its configuration and runtime
    // files in the temporary directory.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

} // namespace

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    kill();
}

bool PulseServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

QString PulseServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QString PulseServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("pa.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

qint64 PulseServer::pid() const
{
    QFile file(m_dir.filePath(QStringLiteral("pulse/pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

bool PulseServer::isRunning() const
{
    const qint64 id = pid();
    return id > 0 && ::kill(pid_t(id), 0) == 0;
}

bool PulseServer::start()
{
    if (!available() || !m_dir.isValid())
        return false;
    if (isRunning())
        return true;
    QFile::remove(m_dir.filePath(QStringLiteral("native")));
    QProcess process;
    process.setProcessEnvironment(serverEnvironment(m_dir.path()));
    // norewinds=1: with rewinds the first milliseconds of a stream record as zeros.
    process.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("--daemonize=yes"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=yes"),
            QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("pa.log")),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
                .arg(m_dir.filePath(QStringLiteral("native"))),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=test rate=44100 channels=2 norewinds=1") });
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(m_dir.filePath(QStringLiteral("native"))) && !deadline.hasExpired())
        QThread::msleep(10);
    qputenv("PULSE_SERVER", address().toUtf8());
    return isRunning() && QFileInfo::exists(m_dir.filePath(QStringLiteral("native")));
}

void PulseServer::kill()
{
    const qint64 id = pid();
    if (id <= 0 || ::kill(pid_t(id), 0) != 0)
        return;
    ::kill(pid_t(id), SIGKILL);
    QDeadlineTimer deadline(5000);
    while (::kill(pid_t(id), 0) == 0 && !deadline.hasExpired())
        QThread::msleep(5);
    QFile::remove(m_dir.filePath(QStringLiteral("pulse/pid")));
}

void PulseServer::freeze()
{
    if (const qint64 id = pid(); id > 0)
        ::kill(pid_t(id), SIGSTOP);
}

void PulseServer::thaw()
{
    if (const qint64 id = pid(); id > 0)
        ::kill(pid_t(id), SIGCONT);
}

std::unique_ptr<PulseServer::Recorder> PulseServer::record() const
{
    std::unique_ptr<Recorder> recorder(new Recorder);
    recorder->m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    recorder->m_process->setProcessEnvironment(environment);
    QObject::connect(recorder->m_process.get(), &QProcess::readyReadStandardOutput, recorder->m_process.get(),
        [r = recorder.get()] { r->collect(); });
    recorder->m_process->start(QStringLiteral("parec"),
        { QStringLiteral("-d"), QStringLiteral("test.monitor"), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
            QStringLiteral("--channels=2") });
    recorder->m_process->waitForStarted(5000);
    return recorder;
}

PulseServer::Recorder::~Recorder()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

void PulseServer::Recorder::collect()
{
    m_data.append(m_process->readAllStandardOutput());
}

bool PulseServer::Recorder::waitUntilFlowing(int timeoutMilliseconds)
{
    return QTest::qWaitFor([this] { return !m_data.isEmpty(); }, timeoutMilliseconds);
}

QByteArray PulseServer::Recorder::stop()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        m_process->waitForFinished(3000);
    }
    collect();
    return m_data;
}

} // namespace testaudio
