#pragma once

#include <cstddef>

// Counted by every sink for benchmarks and diagnostics, and read through
// AudioOutput.h. Nothing the program does depends on them; the sound tests read
// them to tell the program's share of what is heard from the machine's.
namespace audio {

void noteFramesHanded(std::size_t frames);
void noteServerStream();
void noteServerFallback();
void noteServerUnderflow();

} // namespace audio
