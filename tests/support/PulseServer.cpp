/*
 * Gives sound tests a private server, either a PulseAudio daemon or the PipeWire set, behind one
 * pulse socket in a temporary directory. A non-null m_pipeWire decides which of the two start(),
 * kill(), log() and isRunning() deal with. PulseAudio runs as a daemon that is not a child, so it
 * is followed through its pid file and /proc. After a successful start() the variables of this
 * process point at the server too. A Recorder collects what the sink's monitor plays through a
 * parec process, which needs the event loop to turn.
 */
#include "support/PulseServer.h"

#include "support/PipeWireServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <signal.h>

namespace testaudio {

namespace {

QProcessEnvironment pulseAudioEnvironment(const QString& dir)
{
    // A server of its own: no systemd, no D-Bus, its configuration and runtime
    // files in the temporary directory.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    return environment;
}

QStringList missingPrograms(SoundServer kind)
{
    QStringList missing = kind == SoundServer::PipeWire ? PipeWireServer::missingPrograms() : QStringList();
    // PipeWire's own list is already in, so the null entry is skipped for it. parec is needed with
    // either server, as record() runs it.
    for (const char* program : { kind == SoundServer::PulseAudio ? "pulseaudio" : nullptr, "parec" }) {
        if (program && QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            missing.append(QLatin1String(program));
    }
    return missing;
}

} // namespace

SoundServer soundServerFromEnvironment()
{
    // Letter case does not matter; an unset variable or any other value means PulseAudio.
    return qgetenv("QUORVALE_TEST_SOUND_SERVER").toLower() == "pipewire" ? SoundServer::PipeWire
                                                                         : SoundServer::PulseAudio;
}

QString soundServerName(SoundServer kind)
{
    return kind == SoundServer::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
}

bool processRunning(qint64 pid)
{
    // Signal 0 only asks whether the process exists. Ids of 0 and below are turned away first,
    // because kill() takes them as process groups and not as one process.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A process that has ended but is not yet reaped still answers signal 0, so its state letter
    // is read as well. If the file cannot be opened, the answer to the signal stands.
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = file.readAll();
    // The state follows the command name, which may itself hold spaces and brackets, hence the
    // last bracket. In "42 (a b) Z 1" it is at 7, so the letter read is at 9: Z, not running.
    // Without a bracket the index is 1, and the process counts as running.
    const qsizetype at = stat.lastIndexOf(')') + 2;
    return at < 2 || at >= stat.size() || (stat[at] != 'Z' && stat[at] != 'X');
}

bool turnEventLoopUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    // The condition comes before the deadline, so it is tried at least once, and one that already
    // holds succeeds even with a timeout of 0.
    for (QDeadlineTimer deadline(timeoutMilliseconds); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

PulseServer::PulseServer(SoundServer kind)
    : m_kind(kind)
{
    if (m_kind == SoundServer::PipeWire)
        m_pipeWire = std::make_unique<PipeWireServer>(m_dir.path());
}

PulseServer::~PulseServer()
{
    kill();
    // Done here and not left to the members' own destruction, so that the session bus too has
    // ended while m_dir still exists.
    m_pipeWire.reset();
}

bool PulseServer::available()
{
    return available(soundServerFromEnvironment());
}

bool PulseServer::available(SoundServer kind)
{
    return missingPrograms(kind).isEmpty();
}

QString PulseServer::unavailableReason(SoundServer kind)
{
    const QStringList missing = missingPrograms(kind);
    if (missing.isEmpty())
        return {};
    return QStringLiteral("no %1 sound server to test with: %2 not installed")
        .arg(soundServerName(kind), missing.join(QStringLiteral(", ")));
}

QString PulseServer::address() const
{
    // The same path for both kinds of server, so a client's address stays valid after
    // replaceWith().
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

void PulseServer::pointAt(QProcessEnvironment& environment) const
{
    // Variables that do not fit the current kind are removed, not left, since the environment may
    // have been pointed at the other kind before.
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    environment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    if (m_pipeWire)
        environment.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_dir.path());
    else
        environment.remove(QStringLiteral("PIPEWIRE_RUNTIME_DIR"));
}

QString PulseServer::log() const
{
    if (m_pipeWire)
        return m_pipeWire->log();
    QFile file(m_dir.filePath(QStringLiteral("pa.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

qint64 PulseServer::pulseAudioPid() const
{
    // Read anew at each call, as every start of the daemon has another id. A missing file gives 0,
    // which processRunning() takes as not running.
    QFile file(m_dir.filePath(QStringLiteral("pulse/pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

std::vector<qint64> PulseServer::processIds() const
{
    if (m_pipeWire)
        return m_pipeWire->processIds();
    return { pulseAudioPid() };
}

bool PulseServer::isRunning() const
{
    if (m_pipeWire)
        return m_pipeWire->isRunning();
    return processRunning(pulseAudioPid());
}

bool PulseServer::start()
{
    if (!available(m_kind) || !m_dir.isValid())
        return false;
    const bool started = m_pipeWire ? m_pipeWire->start() : startPulseAudio();
    if (started) {
        // Starts empty and serves as a list of what to set: a name that pointAt() did not insert
        // is unset in this process. The names in the loop must therefore be the ones pointAt()
        // handles.
        QProcessEnvironment environment;
        pointAt(environment);
        for (const char* name : { "PULSE_SERVER", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_REMOTE" }) {
            if (environment.contains(QLatin1String(name)))
                qputenv(name, environment.value(QLatin1String(name)).toUtf8());
            else
                qunsetenv(name);
        }
    }
    return started;
}

bool PulseServer::replaceWith(SoundServer kind)
{
    // Comes before the kind changes, because kill() looks at m_pipeWire to know what to end.
    kill();
    if (kind != m_kind) {
        // Ends the session bus too, which kill() leaves running.
        m_pipeWire.reset();
        m_kind = kind;
        if (m_kind == SoundServer::PipeWire)
            m_pipeWire = std::make_unique<PipeWireServer>(m_dir.path());
    }
    return start();
}

bool PulseServer::startPulseAudio()
{
    if (isRunning())
        return true;
    // A socket left by a killed daemon would satisfy the checks at the end before the new one has
    // made its own.
    QFile::remove(m_dir.filePath(QStringLiteral("native")));
    QProcess process;
    process.setProcessEnvironment(pulseAudioEnvironment(m_dir.path()));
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
    // The foreground process returns once the daemon is ready.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(m_dir.filePath(QStringLiteral("native"))) && !deadline.hasExpired())
        QThread::msleep(10);
    // Both are needed: the pid file alone does not show that clients can connect, nor the socket
    // that the daemon is still alive.
    return isRunning() && QFileInfo::exists(m_dir.filePath(QStringLiteral("native")));
}

void PulseServer::kill()
{
    if (m_pipeWire) {
        m_pipeWire->kill();
        return;
    }
    // Read once and kept, so that the signal and the wait below concern the same process.
    const qint64 id = pulseAudioPid();
    if (!processRunning(id))
        return;
    ::kill(pid_t(id), SIGKILL);
    // The daemon is no child of this process and cannot be waited for as one, so its id is polled,
    // for five seconds at most.
    QDeadlineTimer deadline(5000);
    while (processRunning(id) && !deadline.hasExpired())
        QThread::msleep(5);
    // SIGKILL leaves the daemon no chance to remove the file itself, and its number could later
    // belong to an unrelated process.
    QFile::remove(m_dir.filePath(QStringLiteral("pulse/pid")));
}

void PulseServer::freeze()
{
    for (const qint64 id : processIds())
        ::kill(pid_t(id), SIGSTOP);
}

void PulseServer::thaw()
{
    for (const qint64 id : processIds())
        ::kill(pid_t(id), SIGCONT);
}

std::unique_ptr<QProcess> PulseServer::startTool(const QString& program, const QStringList& arguments) const
{
    // Returned without waiting for the start; the caller owns the process and does the waiting.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    return process;
}

QString PulseServer::runTool(const QString& program, const QStringList& arguments) const
{
    const std::unique_ptr<QProcess> process = startTool(program, arguments);
    if (!process->waitForFinished(5000) || process->exitStatus() != QProcess::NormalExit
        || process->exitCode() != 0)
        return {};
    const QString output = QString::fromUtf8(process->readAllStandardOutput());
    // A null string means the tool failed. One that succeeded without printing gives an empty
    // string that is not null, so isNull() tells them apart.
    return output.isNull() ? QStringLiteral("") : output;
}

std::unique_ptr<PulseServer::Recorder> PulseServer::record() const
{
    std::unique_ptr<Recorder> recorder(new Recorder);
    // A small latency: the monitor hands its data over as it plays (by default
    // PipeWire's comes in pieces of a third of a second, and a recorder stopped
    // soon after a sound loses the last of them).
    recorder->m_process = startTool(QStringLiteral("parec"),
        { QStringLiteral("-d"), QStringLiteral("test.monitor"), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
            QStringLiteral("--latency-msec=20") });
    // The raw pointer holds because the recorder owns the process, and the connection ends with
    // it. Output that arrives is collected only while Qt handles events or waits on the process.
    QObject::connect(recorder->m_process.get(), &QProcess::readyReadStandardOutput, recorder->m_process.get(),
        [r = recorder.get()] { r->collect(); });
    recorder->m_process->waitForStarted(5000);
    return recorder;
}

PulseServer::Recorder::~Recorder()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // A recorder dropped without stop() needs no more data, so parec is killed outright.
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
    return turnEventLoopUntil([this] { return !m_data.isEmpty(); }, timeoutMilliseconds);
}

QByteArray PulseServer::Recorder::stop()
{
    if (m_process->state() != QProcess::NotRunning) {
        // A polite end, unlike the destructor's, so that parec can finish its output before it
        // goes.
        m_process->terminate();
        m_process->waitForFinished(3000);
    }
    // Takes what arrived after the last signal was handled. If parec had already ended, this still
    // picks up the unread rest.
    collect();
    return m_data;
}

std::vector<double> PulseServer::Recorder::firstChannel(std::int64_t fromFrame) const
{
    std::vector<double> samples;
    const auto* raw = reinterpret_cast<const qint16*>(m_data.constData());
    // Samples are interleaved, so frame i of the first channel is at i * channels. Dividing by
    // 32768 maps 16384 to 0.5 and -32768 to -1. fromFrame must not be negative; at or past the end
    // it gives an empty list.
    for (std::int64_t i = fromFrame; i < frames(); ++i)
        samples.push_back(raw[i * channels] / 32768.0);
    return samples;
}

} // namespace testaudio
