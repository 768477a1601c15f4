/*
 * Stands in for an audio device: a test pulls frames by hand from an output stream, and the bytes
 * are kept in the order they came. The factory wraps each stream it is given in such a sink and
 * records it in a list shared with FakeSinks.
 */
#include "support/FakeSink.h"

#include <cstring>

namespace testaudio {

FakeSink::FakeSink(std::shared_ptr<audio::OutputStream> stream)
    : m_stream(std::move(stream))
{
}

std::size_t FakeSink::pull(std::size_t frames)
{
    const auto frameBytes = std::size_t(m_stream->format().bytesPerFrame());
    const auto before = std::size_t(m_heard.size());
    // Grown for the full request, then cut to what came: with 4-byte frames, asking for 100 and
    // getting 30 adds 400 bytes and keeps 120.
    m_heard.resize(qsizetype(before + frames * frameBytes));
    const std::size_t got = m_stream->pull(m_heard.data() + before, frames);
    m_heard.resize(qsizetype(before + got * frameBytes));
    return got;
}

std::size_t FakeSink::pullAll()
{
    std::size_t total = 0;
    while (const std::size_t got = pull(4096))
        total += got;
    return total;
}

std::size_t FakeSink::framesHeard() const
{
    return std::size_t(m_heard.size()) / std::size_t(m_stream->format().bytesPerFrame());
}

std::vector<std::int16_t> FakeSink::shorts() const
{
    std::vector<std::int16_t> samples(std::size_t(m_heard.size()) / 2);
    std::memcpy(samples.data(), m_heard.constData(), samples.size() * 2);
    return samples;
}

FakeSinks::FakeSinks()
    : m_made(std::make_shared<std::vector<std::shared_ptr<FakeSink>>>())
{
}

FakeSinks::~FakeSinks()
{
    // Ramp-outs that the test left are taken, so that every disposed queue's sink
    // is done.
    for (const auto& sink : *m_made)
        sink->pullAll();
}

audio::SinkFactory FakeSinks::factory() const
{
    // The list is captured as a shared pointer, so the factory still works if it outlives the
    // FakeSinks it came from.
    return [made = m_made](std::shared_ptr<audio::OutputStream> stream) {
        auto sink = std::make_shared<FakeSink>(std::move(stream));
        made->push_back(sink);
        return sink;
    };
}

} // namespace testaudio
