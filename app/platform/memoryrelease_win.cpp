#include "platform/memoryrelease.h"

#include <malloc.h>

namespace Platform {

void releaseFreedMemory()
{
    // The C runtime's heap gives back what it holds free.
    _heapmin();
}

}  // namespace Platform
