#pragma once

#include <cstddef>

// Counted by every sink for benchmarks and diagnostics (not for tests), and read
// through AudioOutput.h.
namespace audio {

void noteFramesHanded(std::size_t frames);
void noteServerStream();
void noteServerFallback();
void noteServerUnderflow();

} // namespace audio
