#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <vector>

// A PulseAudio server of the test's own, on a socket in a temporary directory,
// with one null sink "test" whose monitor can be recorded. It needs no systemd,
// no D-Bus and no sound card.
class PrivatePulseServer {
public:
    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
    }

    PrivatePulseServer()
    {
        QProcess daemon;
        daemon.setProcessEnvironment(environment());
        // norewinds=1: otherwise the first milliseconds of a stream record as zeros.
        daemon.start(QStringLiteral("pulseaudio"),
            { "--daemonize=yes", "-n", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=yes",
                "--log-target=file:" + m_dir.filePath("pa.log"), "-L",
                "module-native-protocol-unix socket=" + socket() + " auth-anonymous=1", "-L",
                "module-null-sink sink_name=test rate=44100 channels=2 norewinds=1" });
        // The foreground process returns once the daemon is ready.
        m_started = daemon.waitForFinished(30000) && daemon.exitStatus() == QProcess::NormalExit
            && daemon.exitCode() == 0 && QFile::exists(socket());
    }

    ~PrivatePulseServer()
    {
        QFile pidFile(m_dir.filePath("pulse/pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return;
        const pid_t pid = pidFile.readAll().trimmed().toInt();
        if (pid <= 0 || ::kill(pid, SIGTERM) != 0)
            return;
        // Let it go before its directory is removed.
        for (QDeadlineTimer deadline(10000); ::kill(pid, 0) == 0 && !deadline.hasExpired();)
            QThread::msleep(20);
    }

    bool started() const { return m_started; }
    QByteArray address() const { return "unix:" + socket().toLocal8Bit(); }
    QByteArray log() const
    {
        QFile file(m_dir.filePath("pa.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString socket() const { return m_dir.filePath("native"); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME" })
            env.insert(QString::fromLatin1(name), m_dir.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        return env;
    }

    QTemporaryDir m_dir { QStringLiteral("/tmp/quorvale-pulse-XXXXXX") };
    bool m_started = false;
};

// Records what the server's null sink plays, as 16-bit stereo at 44100 Hz.
class MonitorRecorder {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    explicit MonitorRecorder(const QByteArray& server)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server));
        m_parec.setProcessEnvironment(env);
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput,
            [this] { m_data += m_parec.readAllStandardOutput(); });
        m_parec.start(QStringLiteral("parec"),
            { "-d", "test.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2" });
    }

    ~MonitorRecorder()
    {
        m_parec.terminate();
        m_parec.waitForFinished(10000);
    }

    // Frames recorded so far (both channels of one instant make one frame).
    qsizetype frames() const { return m_data.size() / (2 * channels); }
    // The first channel's samples, scaled to [-1, 1).
    std::vector<double> samples(qsizetype fromFrame = 0) const
    {
        std::vector<double> out;
        const auto* raw = reinterpret_cast<const qint16*>(m_data.constData());
        for (qsizetype i = fromFrame; i < frames(); ++i)
            out.push_back(raw[i * channels] / 32768.0);
        return out;
    }

private:
    QProcess m_parec;
    QByteArray m_data;
};
