#include "platform/memoryrelease.h"

// Also what says whether the C library is glibc.
#include <malloc.h>

namespace Platform {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // 0: keep no slack at the top of the main heap; free pages inside every
    // heap are given back too.
    malloc_trim(0);
#endif
}

}  // namespace Platform
