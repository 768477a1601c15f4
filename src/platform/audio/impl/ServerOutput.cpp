#include "platform/audio/impl/ServerOutput.h"

#include <QMediaDevices>

namespace audio {

namespace {

// Small enough that a stop is heard at once, large enough for the sink's timer,
// which turns every 20 ms, on a busy machine.
constexpr int kServerBufferMilliseconds = 100;

} // namespace

ServerOutput::ServerOutput(const OutputFormat& format)
    : m_format(format)
{
}

ServerOutput::~ServerOutput()
{
    close();
}

bool ServerOutput::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(m_format.rate);
    format.setChannelCount(m_format.channels);
    format.setSampleFormat(m_format.type == SampleType::Int16 ? QAudioFormat::Int16 : QAudioFormat::Float);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(
        qsizetype(m_format.bytesPerFrame()) * m_format.rate * kServerBufferMilliseconds / 1000);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &ServerOutput::onStateChanged);
    // With no server, start() fails at once with no state signal.
    m_device = m_sink->start();
    if (!m_device || m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError) {
        m_sink.reset();
        m_device = nullptr;
        return false;
    }
    return true;
}

void ServerOutput::onStateChanged()
{
    // The server went away: the device that start() gave is gone with the stream.
    const QAudio::Error error = m_sink ? m_sink->error() : QAudio::NoError;
    if (error == QAudio::FatalError || error == QAudio::OpenError || error == QAudio::IOError) {
        m_failed = true;
        m_device = nullptr;
    }
}

std::size_t ServerOutput::writableFrames() const
{
    if (!m_device || m_failed || m_suspended)
        return 0;
    return std::size_t(std::max<qsizetype>(m_sink->bytesFree(), 0)) / std::size_t(m_format.bytesPerFrame());
}

void ServerOutput::write(const char* samples, std::size_t frames)
{
    if (!m_device || m_failed || frames == 0)
        return;
    const qint64 bytes = qint64(frames) * m_format.bytesPerFrame();
    const qint64 written = m_device->write(samples, bytes);
    if (written > 0)
        m_bytesWritten += written;
}

bool ServerOutput::playedOut() const
{
    if (!m_sink || m_failed || m_bytesWritten == 0)
        return true;
    const qint64 writtenMicroseconds
        = m_bytesWritten / m_format.bytesPerFrame() * 1000000 / std::max(m_format.rate, 1);
    return m_sink->processedUSecs() >= writtenMicroseconds;
}

void ServerOutput::setSuspended(bool suspended)
{
    if (!m_sink || m_failed || suspended == m_suspended)
        return;
    m_suspended = suspended;
    if (suspended)
        m_sink->suspend();
    else
        m_sink->resume();
}

void ServerOutput::close()
{
    if (m_sink) {
        m_sink->disconnect(this);
        if (!m_failed)
            m_sink->stop();
        m_sink.reset();
    }
    m_device = nullptr;
}

} // namespace audio
