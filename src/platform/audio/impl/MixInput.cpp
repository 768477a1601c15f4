#include "platform/audio/impl/MixInput.h"

namespace audio {

MixInput::Output::~Output()
{
    // The sink goes first: it may still ask the mix for its state as it closes.
    sink.reset();
}

MixInput::MixInput(std::shared_ptr<OutputStream> stream, SinkFactory realSinks)
    : m_stream(std::move(stream))
    , m_realSinks(std::move(realSinks))
{
}

MixInput::~MixInput() = default;

MixInput::Output& MixInput::output()
{
    if (!m_output) {
        auto made = std::make_shared<Output>();
        made->mix = std::make_shared<OutputMix>(m_stream);
        made->sink = m_realSinks(made->mix);
        m_output = std::move(made);
    }
    return *m_output;
}

bool MixInput::mixing() const
{
    return m_output && m_output->mix->mixing();
}

bool MixInput::join(MixInput& host)
{
    if (m_output || &host == this)
        return false;
    Output& shared = host.output();
    if (!shared.mix->add(m_stream))
        return false;
    m_output = host.m_output;
    m_heardWhenStarted = true;
    return true;
}

void MixInput::wake()
{
    // A sound of a mix that plays on wakes the sink only when the sum waits for
    // it: otherwise the sink had all it asked for, and each refill of each sound
    // would only make the queue's thread wait for the sink's lock while the sink
    // renders the sum on its own thread.
    if (!m_heardWhenStarted && mixing() && m_stream->isPlaying() && !m_stream->starved()
        && !m_output->mix->waiting())
        return;
    Output& shared = output();
    // A sound that joined is heard from just past what plays once it starts: what
    // the sink holds is rendered again with it.
    if (m_heardWhenStarted && m_stream->isPlaying()) {
        m_heardWhenStarted = false;
        shared.sink->rewrite();
    }
    shared.sink->wake();
}

void MixInput::cutOff()
{
    if (!m_output)
        return; // never played: nothing to cut
    if (!mixing())
        return m_output->sink->cutOff();
    // The stream has begun its own ramp-out (or paused); in the sum its part ramps
    // out from just past what is heard, and the rest of the sum plays on.
    m_output->mix->cut(m_stream.get());
    m_output->sink->rewrite();
    m_output->sink->wake();
}

void MixInput::glide(float volume, std::size_t frames)
{
    if (!m_output)
        return m_stream->glideVolume(volume, frames, 0);
    if (!mixing())
        return m_output->sink->glide(volume, frames);
    takeVolume(volume, frames);
}

bool MixInput::takeVolume(float volume, std::size_t frames)
{
    if (!mixing())
        return false;
    m_output->mix->setLevel(m_stream.get(), volume, frames);
    m_output->sink->rewrite();
    m_output->sink->wake();
    return true;
}

bool MixInput::done() const
{
    if (!m_output)
        return m_stream->isFinished();
    if (!mixing())
        return m_output->sink->done();
    if (!m_output->mix->heardOut(m_stream.get()))
        return false;
    // The last of a mix to go waits until its sink has played the rest.
    return !m_output->mix->isFinished() || m_output->sink->done();
}

} // namespace audio
