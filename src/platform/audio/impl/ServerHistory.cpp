/*
 * Keeps the tail of a stream in a ring, where the byte at stream index i sits at i modulo the
 * ring's size. Bytes are stored first and count as held only once the write index has passed them.
 */
#include "platform/audio/impl/ServerHistory.h"

#include <algorithm>
#include <cstring>

namespace audio {

ServerHistory::ServerHistory(std::size_t frameBytes, std::size_t capacity)
    : m_frameBytes(frameBytes)
    , m_capacity(capacity / frameBytes * frameBytes)
{
}

void ServerHistory::keepAt(std::int64_t index, const char* data, std::size_t bytes)
{
    // Made when the first sound is written: a stream that a quick tap replaced
    // never needs it.
    if (m_kept.empty())
        m_kept.resize(m_capacity);
    const std::size_t size = m_kept.size();
    if (size == 0)
        return;
    std::size_t at = std::size_t(index % std::int64_t(size));
    while (bytes > 0) {
        const std::size_t n = std::min(bytes, size - at);
        std::memcpy(m_kept.data() + at, data, n);
        data += n;
        bytes -= n;
        at = (at + n) % size;
    }
}

std::int64_t ServerHistory::keptFrom(std::int64_t index) const
{
    const std::int64_t oldest = std::max<std::int64_t>(0, m_writeIndex - std::int64_t(m_kept.size()));
    index = std::max(index, oldest);
    // Rounds down to a frame's start: with frames of 4 bytes, 1003 becomes 1000.
    return index - index % std::int64_t(m_frameBytes);
}

std::vector<char> ServerHistory::since(std::int64_t index, std::size_t most) const
{
    index = keptFrom(index);
    // Also returns before the modulo below when nothing was ever kept, as the ring's size is then
    // 0.
    if (index >= m_writeIndex)
        return {};
    std::vector<char> held(std::min(std::size_t(m_writeIndex - index), most));
    const std::size_t at = std::size_t(index % std::int64_t(m_kept.size()));
    // In a ring of 1000 bytes, 700 bytes from index 1900 come as 100 from its end and 600 from its
    // start.
    const std::size_t first = std::min(held.size(), m_kept.size() - at);
    std::memcpy(held.data(), m_kept.data() + at, first);
    std::memcpy(held.data() + first, m_kept.data(), held.size() - first);
    return held;
}

} // namespace audio
