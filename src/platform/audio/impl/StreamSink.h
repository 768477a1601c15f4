#pragma once

#include "platform/audio/impl/CaptureFile.h"
#include "platform/audio/impl/OutputStream.h"
#include "platform/audio/impl/ServerOutput.h"
#include "platform/audio/impl/SinkChoice.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <mutex>

namespace audio {

class OutputEngine;

// Takes one stream's samples on the output thread and puts them where they are
// heard: the sound server, nowhere (the null sink) or the capture file. The server
// sets the pace itself; the null and capture sinks follow the clock, or take
// everything at once when unpaced (tests and benchmarks). When the server fails, the
// stream goes on into the null sink. The sink goes when its stream is detached and
// has played out.
class StreamSink final : public QObject {
    Q_OBJECT

public:
    StreamSink(std::shared_ptr<OutputStream> stream, SinkChoice choice, OutputEngine& engine);
    ~StreamSink() override;

    void begin();
    void close();

private:
    enum class Pacing { Server, Clock, None };

    // Shared with the stream's wake call, which may come from any thread while
    // this sink is being destroyed.
    struct WakeToken {
        std::mutex mutex;
        StreamSink* sink = nullptr;
        bool pending = false;
    };

    void pump();
    std::size_t framesDue();
    void deliver(std::size_t frames);
    void fallBackToNullSink();

    std::shared_ptr<OutputStream> m_stream;
    SinkChoice m_choice;
    OutputEngine& m_engine;
    std::shared_ptr<WakeToken> m_wake;
    std::unique_ptr<ServerOutput> m_server;
    Pacing m_pacing = Pacing::Clock;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_clockFrames = 0; // taken since the clock started
    bool m_clockRunning = false;
    QElapsedTimer m_finishing;
    std::vector<char> m_scratch;
    CaptureFile::Conversion m_conversion;
    bool m_closed = false;
};

} // namespace audio
