#include "platform/memoryrelease.h"

#include <malloc.h>

namespace Platform {

void releaseFreedMemory()
{
    // The C runtime's heap gives back what it holds free.
    _heapmin();
}

void releaseMappedFilePages(const QStringList&)
{
    // Windows trims a process's working set itself when memory runs short.
}

}  // namespace Platform
