#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testaudio {

// A private PulseAudio server for end-to-end sound tests: its own socket in a
// temporary directory, one null sink ("test", 44.1 kHz stereo) whose monitor can be
// recorded. Starting it points this process at it (PULSE_SERVER), so start it before
// the first sound is played. Without the pulseaudio program, start() fails and
// available() says why a test should skip.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    static bool available();

    bool start();
    // Kills the server as a crash would, and waits until it is gone.
    void kill();
    bool restart() { return start(); }
    // Stops the server as SIGSTOP does (it keeps its connections and answers
    // nothing), and lets it go on.
    void freeze();
    void thaw();
    bool isRunning() const;
    QString address() const; // unix:<socket>
    QString log() const;

    // Records the null sink's monitor as raw 16-bit stereo at 44.1 kHz.
    class Recorder {
    public:
        ~Recorder();
        // An idle null sink may hand a new recorder its first data late: true once
        // data flows.
        bool waitUntilFlowing(int timeoutMilliseconds = 5000);
        QByteArray stop();
        QByteArray data() const { return m_data; }

    private:
        friend class PulseServer;
        Recorder() = default;
        void collect();
        std::unique_ptr<QProcess> m_process;
        QByteArray m_data;
    };
    std::unique_ptr<Recorder> record() const;

private:
    qint64 pid() const;

    QTemporaryDir m_dir;
};

} // namespace testaudio
