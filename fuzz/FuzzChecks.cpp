/*
 * Aborts the process on a broken property and writes fuzz input to files.
 */
#include "FuzzChecks.h"

#include "support/Files.h"

#include <cstdio>
#include <cstdlib>

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

bool writeBytes(const QString& path, const std::uint8_t* data, std::size_t size)
{
    // Wraps data without copying, so it must outlive the write.
    return writeFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
}
