#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace testaudio {

class PipeWireServer;

// The two sound servers users run, both spoken to through the pulse protocol.
enum class SoundServer { PulseAudio, PipeWire };

// QUORVALE_TEST_SOUND_SERVER=pipewire chooses PipeWire; anything else, or nothing,
// PulseAudio. CTest runs the sound tests once with each.
SoundServer soundServerFromEnvironment();
QString soundServerName(SoundServer kind);

// A private sound server for end-to-end sound tests and benchmarks: its own socket
// in a temporary directory, one null sink ("test", 44.1 kHz stereo) whose monitor
// can be recorded. PulseAudio runs as one daemon; PipeWire as pipewire,
// pipewire-pulse and WirePlumber on their own runtime directory and session bus.
// Starting it points this process at it (as pointAt does), so start it before the first
// sound is played. Without the server's programs, start() fails and
// unavailableReason() says why a test should skip.
class PulseServer {
public:
    explicit PulseServer(SoundServer kind = soundServerFromEnvironment());
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Whether the programs of the environment's server (or of the one named) are
    // installed, with parec to record.
    static bool available();
    static bool available(SoundServer kind);
    // The programs that are missing, for a skipped test to say; empty when none is.
    static QString unavailableReason(SoundServer kind = soundServerFromEnvironment());

    SoundServer kind() const { return m_kind; }
    QString name() const { return soundServerName(m_kind); }

    bool start();
    // Kills the server as a crash would, and waits until it is gone.
    void kill();
    bool restart() { return start(); }
    // Kills the server as a crash would and starts the other kind (or the same) in
    // its place, on the same socket: a desktop that moves from PulseAudio to
    // PipeWire's pulse server while a program plays.
    bool replaceWith(SoundServer kind);
    // Stops the server as SIGSTOP does (it keeps its connections and answers
    // nothing), and lets it go on.
    void freeze();
    void thaw();
    bool isRunning() const;
    QString address() const; // unix:<socket>
    // Points a program at the server: PipeWire on its own protocol (its runtime
    // directory) and on the pulse one; PulseAudio on the pulse one alone, so that
    // the program does not go to some other PipeWire.
    void pointAt(QProcessEnvironment& environment) const;
    QString log() const;
    // The server's own processes (PipeWire has three), for a benchmark to read
    // their CPU time.
    std::vector<qint64> processIds() const;

    // One of the server's tools (pactl, paplay, parec) started against this server.
    std::unique_ptr<QProcess> startTool(const QString& program, const QStringList& arguments) const;
    // A tool run to its end: what it printed, or a null text when it failed or
    // could not reach the server within five seconds.
    QString runTool(const QString& program, const QStringList& arguments) const;

    // Records the null sink's monitor as raw 16-bit stereo at 44.1 kHz.
    class Recorder {
    public:
        static constexpr int rate = 44100;
        static constexpr int channels = 2;

        ~Recorder();
        // An idle null sink may hand a new recorder its first data late: true once
        // data flows.
        bool waitUntilFlowing(int timeoutMilliseconds = 5000);
        QByteArray stop();
        QByteArray data() const { return m_data; }
        // Frames recorded so far (both channels of one instant make one frame).
        std::int64_t frames() const { return m_data.size() / (2 * channels); }
        // The first channel's samples from a frame on, scaled to [-1, 1).
        std::vector<double> firstChannel(std::int64_t fromFrame = 0) const;

    private:
        friend class PulseServer;
        Recorder() = default;
        void collect();
        std::unique_ptr<QProcess> m_process;
        QByteArray m_data;
    };
    std::unique_ptr<Recorder> record() const;

private:
    qint64 pulseAudioPid() const;
    bool startPulseAudio();

    SoundServer m_kind;
    QTemporaryDir m_dir { QStringLiteral("/tmp/quorvale-sound-XXXXXX") };
    std::unique_ptr<PipeWireServer> m_pipeWire;
};

// Whether the process runs: a killed server's process is a zombie until whoever
// adopted it reaps it, which may take seconds.
bool processRunning(qint64 pid);

// Turns the calling thread's event loop until the condition holds; false on timeout.
bool turnEventLoopUntil(const std::function<bool()>& condition, int timeoutMilliseconds);

} // namespace testaudio
