// Handing freed memory back to the system.
#pragma once

namespace Platform {

// Returns to the system the free pages that the C library's allocator still
// holds for this process. Worth a call after a large release that later
// allocations are unlikely to reuse, such as the interface window's graphics
// when a stream starts: glibc only gives back the top of each of its heaps on
// its own, so pages freed below a live block, or in the heap of a thread that
// has ended, stay resident. Takes a few milliseconds and briefly locks each
// heap; safe on any thread.
void releaseFreedMemory();

}  // namespace Platform
