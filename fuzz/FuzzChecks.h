#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// A property that every input must keep; a broken one ends the run with a report,
// which libFuzzer keeps as a crashing input.
void require(bool holds, const char* property);

// The input written to a file, replacing what it held.
bool writeBytes(const QString& path, const std::uint8_t* data, std::size_t size);
