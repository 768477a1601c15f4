/*
 * Runs a private PipeWire, WirePlumber and pulse server in one directory, with a session bus
 * beside them. start() writes the configuration, brings up the bus, then PipeWire, then the two
 * that connect to it, and polls pactl until the null sink is the default. The socket files serve
 * as the sign that a server is ready, so stale ones are removed before each launch. kill() ends
 * the three servers and leaves the bus, which a later start() uses again; the destructor ends
 * both.
 */
#include "support/PipeWireServer.h"

#include "support/PulseServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <signal.h>
#include <sys/prctl.h>

namespace testaudio {

namespace {

bool alive(const std::unique_ptr<QProcess>& process)
{
    // Asks the system, not QProcess::state(), which stays at Running until Qt has noticed the
    // child's end. A null pointer counts as not alive.
    return process && processRunning(process->processId());
}

void killAndWait(std::unique_ptr<QProcess>& process, int signal)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        ::kill(pid_t(process->processId()), signal);
        // Waiting also reaps the child, so no zombie keeps its process id. On return the pointer
        // is null, and a second call does nothing.
        process->waitForFinished(5000);
    }
    process.reset();
}

// Until the file is there, or the process that makes it has ended.
bool waitForFile(const QString& path, const std::unique_ptr<QProcess>& maker, int timeoutMilliseconds)
{
    for (QDeadlineTimer deadline(timeoutMilliseconds); !deadline.hasExpired(); QThread::msleep(5)) {
        if (QFileInfo::exists(path))
            return true;
        if (!alive(maker))
            break;
    }
    // Looked for once more, because the file may have appeared between the last check and the
    // deadline or the end of its maker.
    return QFileInfo::exists(path);
}

bool writeText(const QString& path, const QString& text)
{
    // The configuration directories do not exist at the first start, and QFile does not create
    // them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PipeWireServer::PipeWireServer(QString dir)
    : m_dir(std::move(dir))
{
}

PipeWireServer::~PipeWireServer()
{
    // The servers go before the bus they were started with. kill() leaves the bus alone, so it is
    // ended separately.
    kill();
    killAndWait(m_bus, SIGTERM);
}

QStringList PipeWireServer::missingPrograms()
{
    QStringList missing;
    // pactl is no server, but sinkIsDefault() runs it, so start() could not succeed without it.
    for (const char* program : { "pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon", "pactl" }) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            missing.append(QLatin1String(program));
    }
    return missing;
}

QString PipeWireServer::socket() const
{
    // writeConfiguration() puts this same path into the pulse server's address, so the file waited
    // for in start() is the one the server makes.
    return m_dir + QStringLiteral("/native");
}

QString PipeWireServer::log() const
{
    QString text;
    for (const char* name : { "bus", "pipewire", "wireplumber", "pipewire-pulse" }) {
        // The names match those launch() gives the log files. One that cannot be opened, as before
        // the first start, is left out.
        QFile file(m_dir + QStringLiteral("/%1.log").arg(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral("--- %1\n").arg(QLatin1String(name)) + QString::fromUtf8(file.readAll());
    }
    return text;
}

std::vector<qint64> PipeWireServer::processIds() const
{
    std::vector<qint64> ids;
    // The bus is not among them. After a crash the ids of the dead servers are still listed until
    // kill() resets them or start() replaces them.
    for (const auto* process : { &m_pipewire, &m_wireplumber, &m_pulse }) {
        if (*process)
            ids.push_back(process->get()->processId());
    }
    return ids;
}

bool PipeWireServer::isRunning() const
{
    return alive(m_pipewire) && alive(m_wireplumber) && alive(m_pulse);
}

// The null sink is a node of PipeWire's own, made at its start; its clock drives
// the graph, so it plays in real time with no sound card. 44.1 kHz throughout, so
// 16-bit samples pass unchanged. The pulse server listens on a socket of its own.
void PipeWireServer::writeConfiguration() const
{
    const QString config = m_dir + QStringLiteral("/config/pipewire");
    writeText(config + QStringLiteral("/pipewire.conf.d/quorvale-null-sink.conf"),
        QStringLiteral("context.properties = {\n"
                       "    default.clock.rate = 44100\n"
                       "    default.clock.allowed-rates = [ 44100 ]\n"
                       "}\n"
                       "context.objects = [\n"
                       "    { factory = adapter\n"
                       "        args = {\n"
                       "            factory.name = support.null-audio-sink\n"
                       "            node.name = \"test\"\n"
                       "            node.description = \"test\"\n"
                       "            media.class = \"Audio/Sink\"\n"
                       "            audio.rate = 44100\n"
                       "            audio.channels = 2\n"
                       "            audio.position = \"FL,FR\"\n"
                       "            monitor.channel-volumes = true\n"
                       "            object.linger = true\n"
                       "        }\n"
                       "    }\n"
                       "]\n"));
    writeText(config + QStringLiteral("/pipewire-pulse.conf.d/quorvale-socket.conf"),
        QStringLiteral("pulse.properties = {\n"
                       "    server.address = [ \"unix:%1\" ]\n"
                       "}\n")
            .arg(socket()));
}

bool PipeWireServer::launch(const QString& program, std::unique_ptr<QProcess>& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The three variables lead to the one directory, so the sockets are made and looked for there
    // and not in the user's own runtime directory.
    for (const char* name : { "HOME", "XDG_RUNTIME_DIR", "PIPEWIRE_RUNTIME_DIR" })
        environment.insert(QLatin1String(name), m_dir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir + QStringLiteral("/state"));
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=%1/bus").arg(m_dir));
    // Inherited values could lead the servers to the sound server or display of the desktop that
    // runs the tests.
    for (const char* name : { "PULSE_SERVER", "PIPEWIRE_REMOTE", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QLatin1String(name));
    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProgram(program);
    if (program == QStringLiteral("dbus-daemon")) {
        // With --nofork the daemon stays the direct child, so its process id is the one QProcess
        // knows, and the death signal set below reaches it.
        process->setArguments({ QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--address=unix:path=%1/bus").arg(m_dir) });
    }
    process->setStandardInputFile(QProcess::nullDevice());
    const QString log = m_dir
        + QStringLiteral("/%1.log").arg(
            program == QStringLiteral("dbus-daemon") ? QStringLiteral("bus") : program);
    // Both streams append to one file, so neither overwrites the other, and the output from before
    // a restart is kept.
    process->setStandardOutputFile(log, QIODevice::Append);
    process->setStandardErrorFile(log, QIODevice::Append);
    // Gone with this process, however it ends.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start();
    return process->waitForStarted(5000);
}

bool PipeWireServer::startBus()
{
    // The bus outlives kill(), so a restart usually ends here.
    if (alive(m_bus))
        return true;
    // A socket file left by a dead bus would end the wait below at once, before the new bus
    // listens.
    QFile::remove(m_dir + QStringLiteral("/bus"));
    return launch(QStringLiteral("dbus-daemon"), m_bus)
        && waitForFile(m_dir + QStringLiteral("/bus"), m_bus, 5000);
}

bool PipeWireServer::sinkIsDefault() const
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    // A server that does not answer yet counts as not ready; start() asks again until its
    // deadline.
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return false;
    // The line end makes the name match whole: "Default Sink: test2" does not count.
    return pactl.readAllStandardOutput().contains("Default Sink: test\n");
}

bool PipeWireServer::start()
{
    if (!missingPrograms().isEmpty())
        return false;
    // True only when the three servers are alive. If one has died, the others are killed below and
    // the set is started afresh.
    if (isRunning())
        return true;
    kill(); // what is left of one that crashed
    // Written before any launch, since the servers read their configuration as they start.
    writeConfiguration();
    if (!startBus())
        return false;
    // As with the bus, an old socket would pass for a server that is ready.
    for (const char* stale : { "native", "native.lock", "pipewire-0", "pipewire-0.lock" })
        QFile::remove(m_dir + u'/' + QLatin1String(stale));
    // PipeWire's socket must exist before the next two start, as both connect to it.
    if (!launch(QStringLiteral("pipewire"), m_pipewire)
        || !waitForFile(m_dir + QStringLiteral("/pipewire-0"), m_pipewire, 5000))
        return false;
    // WirePlumber leaves no file here to wait for; that it has done its work shows only in the
    // default sink, polled below.
    if (!launch(QStringLiteral("wireplumber"), m_wireplumber)
        || !launch(QStringLiteral("pipewire-pulse"), m_pulse) || !waitForFile(socket(), m_pulse, 5000))
        return false;
    // WirePlumber makes the null sink the default once it has looked at the graph;
    // until then a new stream would be linked nowhere.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        // A server that ended will not come back by itself, so the rest of the ten seconds is not
        // waited out.
        if (!isRunning())
            return false;
        if (sinkIsDefault())
            return true;
    }
    return false;
}

void PipeWireServer::kill()
{
    // The reverse of the start order: the two that depend on PipeWire go before it.
    killAndWait(m_pulse, SIGKILL);
    killAndWait(m_wireplumber, SIGKILL);
    killAndWait(m_pipewire, SIGKILL);
}

} // namespace testaudio
