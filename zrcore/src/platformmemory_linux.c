/* Aligned memory from the C library. */
#include "platform.h"

#include <stdlib.h>

void* alignedAlloc(size_t alignment, size_t size)
{
    return aligned_alloc(alignment, size);
}

void alignedFree(void* memory)
{
    free(memory);
}
