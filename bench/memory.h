#pragma once
// Memory figures of the running process, read from /proc.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv::bench {

// One "KiB" field of /proc/self/status, e.g. "VmHWM" or "RssAnon"; 0 where there is none.
//
// RssAnon is the process's private memory: its heap, its images and window buffers. The rest of
// the resident set is mapped files, which this machine's kernel maps a whole page-cache folio at a
// time (touching one byte of a file can map up to a megabyte of it), so the total is an uneven
// yardstick for what a program really holds.
inline long statusKiB(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long value = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            value = std::atol(line + n + 1);
            break;
        }
    std::fclose(f);
    return value;
}

}  // namespace qv::bench
