/* Aligned memory from the Windows C runtime, which has no aligned_alloc: its
   blocks carry their own bookkeeping and go back through _aligned_free. */
#include "platform.h"

#include <malloc.h>

void* alignedAlloc(size_t alignment, size_t size)
{
    return _aligned_malloc(size, alignment);
}

void alignedFree(void* memory)
{
    _aligned_free(memory);
}
