#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

// What a server stream was given, by its index in the stream (bytes), kept about
// as long as the server holds it: a cut-off or a glide rewrites what the server
// still holds, from just past where it reads, out of this copy.
class ServerHistory {
public:
    // Keeps the last `capacity` bytes, in frames of `frameBytes` bytes.
    ServerHistory(std::size_t frameBytes, std::size_t capacity);

    // A new stream: its index starts at 0.
    void restart() { m_writeIndex = 0; }
    // Where the next write goes in the stream.
    std::int64_t writeIndex() const { return m_writeIndex; }

    // Keeps what is about to be written at the write index; `advance` moves the
    // index past it once the server took it.
    void keep(const char* data, std::size_t bytes) { keepAt(m_writeIndex, data, bytes); }
    void advance(std::size_t bytes) { m_writeIndex += std::int64_t(bytes); }
    // Keeps what overwrote the stream from `index` on (up to the write index).
    void keepAt(std::int64_t index, const char* data, std::size_t bytes);
    // The stream ends at `index` now: what was written after it is never played.
    void endAt(std::int64_t index) { m_writeIndex = index; }

    // The first index at or after `index` that is still kept and starts a frame.
    std::int64_t keptFrom(std::int64_t index) const;
    // What was written from `index` (as keptFrom gives it) up to the write index,
    // or its first `most` bytes.
    std::vector<char> since(std::int64_t index, std::size_t most = std::size_t(-1)) const;

private:
    const std::size_t m_frameBytes;
    const std::size_t m_capacity;
    std::vector<char> m_kept;
    std::int64_t m_writeIndex = 0;
};

} // namespace audio
