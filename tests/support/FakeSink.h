#pragma once

#include "platform/audio/impl/Sink.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace testaudio {

// A sink that takes samples only when the test says so, on the test's thread, and
// keeps them; it counts what the queue told it.
class FakeSink final : public audio::Sink {
public:
    explicit FakeSink(std::shared_ptr<audio::OutputStream> stream);

    void wake() override { ++wakes; }
    void cutOff() override { ++cutOffs; }
    void glide(float volume, std::size_t frames) override { m_stream->glideVolume(volume, frames, 0); }
    bool done() const override { return m_stream->isFinished(); }

    // Takes up to `frames` frames, as a device asking for them would; answers how
    // many it got.
    std::size_t pull(std::size_t frames);
    // Takes everything there is (until a pull gives nothing).
    std::size_t pullAll();
    std::size_t framesHeard() const;
    // The samples taken, as 16-bit stereo or mono, interleaved.
    std::vector<std::int16_t> shorts() const;

    int wakes = 0;
    int cutOffs = 0;

private:
    std::shared_ptr<audio::OutputStream> m_stream;
    QByteArray m_heard;
};

// Makes fake sinks for the queues a test gives its factory to, and keeps them.
class FakeSinks {
public:
    FakeSinks();
    ~FakeSinks();
    FakeSinks(const FakeSinks&) = delete;
    FakeSinks& operator=(const FakeSinks&) = delete;

    // For audio::newOutputQueue.
    audio::SinkFactory factory() const;
    // The sinks made so far, oldest first.
    const std::vector<std::shared_ptr<FakeSink>>& made() const { return *m_made; }
    FakeSink& last() const { return *m_made->back(); }

private:
    std::shared_ptr<std::vector<std::shared_ptr<FakeSink>>> m_made;
};

} // namespace testaudio
