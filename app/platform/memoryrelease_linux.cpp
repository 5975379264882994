#include "platform/memoryrelease.h"

// Also what says whether the C library is glibc.
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // 0: keep no slack at the top of the main heap; free pages inside every
    // heap are given back too.
    malloc_trim(0);
#endif
}

void releaseMappedFilePages(const QStringList& prefixes)
{
#if defined(MADV_PAGEOUT)
    std::vector<std::string> wanted;
    for (const QString& prefix : prefixes) {
        if (!prefix.isEmpty()) {
            wanted.push_back(prefix.toStdString());
        }
    }
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (maps == nullptr) {
        return;
    }
    // Collected first: the advice below must not change what is being read.
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
    char line[4096];
    while (std::fgets(line, sizeof(line), maps) != nullptr) {
        unsigned long start = 0;
        unsigned long end = 0;
        char permissions[5] = {};
        int pathStart = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, permissions, &pathStart) <
                3 ||
            pathStart == 0) {
            continue;
        }
        // Writable mappings hold the process's own copies of their pages,
        // which only swap could take.
        if (permissions[1] == 'w') {
            continue;
        }
        std::string path(line + pathStart);
        if (!path.empty() && path.back() == '\n') {
            path.pop_back();
        }
        for (const std::string& prefix : wanted) {
            if (path.compare(0, prefix.size(), prefix) == 0) {
                ranges.emplace_back(start, end);
                break;
            }
        }
    }
    std::fclose(maps);
    for (const auto& [start, end] : ranges) {
        // A kernel without the request answers EINVAL; nothing is lost.
        madvise(reinterpret_cast<void*>(start), end - start, MADV_PAGEOUT);
    }
#else
    (void)prefixes;
#endif
}

}  // namespace Platform
