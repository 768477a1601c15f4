#pragma once

#include <cstdint>

namespace foundation {

// A uniformly distributed 32-bit number from the operating system's random source
// (getrandom on Linux). It needs no seeding and never fails.
std::uint32_t arc4random();

} // namespace foundation
