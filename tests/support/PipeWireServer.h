#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace testaudio {

// A private PipeWire with its pulse server and WirePlumber, for the sound tests:
// every file of it (configuration, runtime sockets, state, logs) in one directory,
// its own session bus, and a null sink "test" at 44.1 kHz stereo, driven by its
// own clock, whose monitor "test.monitor" can be recorded through the pulse socket.
// Its processes are children of this one and die with it, so a test that crashes
// leaves none behind.
class PipeWireServer {
public:
    // dir must exist and outlive the server.
    explicit PipeWireServer(QString dir);
    ~PipeWireServer();
    PipeWireServer(const PipeWireServer&) = delete;
    PipeWireServer& operator=(const PipeWireServer&) = delete;

    // The programs it needs that are not installed.
    static QStringList missingPrograms();

    // Starts the session bus (once) and the three servers, and waits until the pulse
    // socket answers with the null sink as its default. True once it does.
    bool start();
    // Kills the three servers as a crash would (the bus stays), and waits until they
    // are gone.
    void kill();
    bool isRunning() const;
    QString socket() const;
    QString log() const;
    std::vector<qint64> processIds() const;

private:
    bool startBus();
    void writeConfiguration() const;
    bool launch(const QString& program, std::unique_ptr<QProcess>& process);
    bool sinkIsDefault() const;

    QString m_dir;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_pipewire;
    std::unique_ptr<QProcess> m_wireplumber;
    std::unique_ptr<QProcess> m_pulse;
};

} // namespace testaudio
