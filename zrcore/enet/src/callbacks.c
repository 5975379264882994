/* The one table of allocation hooks through which every allocation of the
   transport goes, so that the owner can account for or replace them. */
#include <stdlib.h>

#include "zrenet.h"

static void default_no_memory(void)
{
    abort();
}

static ENetCallbacks callbacks = {malloc, free, default_no_memory};

int enet_initialize_with_callbacks(const ENetCallbacks* inits)
{
    if (inits == NULL)
        return -1;
    if (inits->malloc != NULL || inits->free != NULL) {
        /* The pair must come together: memory from one allocator must never
           reach another's release. */
        if (inits->malloc == NULL || inits->free == NULL)
            return -1;
        callbacks.malloc = inits->malloc;
        callbacks.free = inits->free;
    }
    if (inits->no_memory != NULL)
        callbacks.no_memory = inits->no_memory;
    return 0;
}

void* enet_malloc(size_t size)
{
    void* memory = callbacks.malloc(size);
    if (memory == NULL)
        callbacks.no_memory();
    return memory;
}

void enet_free(void* memory)
{
    callbacks.free(memory);
}
