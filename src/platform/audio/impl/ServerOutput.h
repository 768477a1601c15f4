#pragma once

#include "platform/audio/impl/OutputFormat.h"

#include <QAudioSink>
#include <QObject>
#include <memory>

namespace audio {

// One stream to the sound server (PulseAudio, or PipeWire's pulse server) through
// QAudioSink, fed in push mode as room frees up.
class ServerOutput final : public QObject {
    Q_OBJECT

public:
    explicit ServerOutput(const OutputFormat& format);
    ~ServerOutput() override;

    // False when no server answers.
    bool open();
    bool failed() const { return m_failed; }
    std::size_t writableFrames() const;
    void write(const char* samples, std::size_t frames);
    // What was written has been played (the server's buffer included).
    bool playedOut() const;
    void setSuspended(bool suspended);
    void close();

private:
    void onStateChanged();

    const OutputFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    bool m_failed = false;
    bool m_suspended = false;
    qint64 m_bytesWritten = 0;
};

} // namespace audio
