#pragma once

#include <cstdio>
#include <cstring>

// Prints the process's resident memory now and at its peak, in KiB, as the kernel
// counts them ("rss-kib N peak-kib N" on stdout).
inline void printProcessMemory()
{
    long rss = -1, peak = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                std::sscanf(line + 6, "%ld", &rss);
            else if (std::strncmp(line, "VmHWM:", 6) == 0)
                std::sscanf(line + 6, "%ld", &peak);
        }
        std::fclose(status);
    }
    std::printf("rss-kib %ld peak-kib %ld\n", rss, peak);
}
