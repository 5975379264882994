// Handing freed memory back to the system.
#pragma once

#include <QStringList>

namespace Platform {

// Returns to the system the free pages that the C library's allocator still
// holds for this process. Worth a call after a large release that later
// allocations are unlikely to reuse, such as the interface window's graphics
// when a stream starts: glibc only gives back the top of each of its heaps on
// its own, so pages freed below a live block, or in the heap of a thread that
// has ended, stay resident. Takes a few milliseconds and briefly locks each
// heap; safe on any thread.
void releaseFreedMemory();

// Hands back to the system the resident pages of the read-only mappings (code
// and constant data) of the files whose path starts with one of `prefixes`,
// such as the libraries of an interface that stays hidden for a while. A page
// that runs or is read again is brought back from the file by the kernel, so
// the process keeps only what it still uses. Pages that another process
// maps too stay where they are. Does nothing where the system has no such
// request (Windows, Linux before 5.4).
void releaseMappedFilePages(const QStringList& prefixes);

}  // namespace Platform
