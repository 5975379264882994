/* Message contents and their check value, computed the same way by the
   libenet peer and by the tests that talk to it. */
#ifndef ENETPEER_PATTERN_H
#define ENETPEER_PATTERN_H

#include <stddef.h>
#include <stdint.h>

/* FNV-1a */
static inline uint32_t pattern_hash(const unsigned char* data, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

static inline void pattern_fill(unsigned char* data, size_t length, uint32_t seed)
{
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < length; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = (unsigned char)(x >> 16);
    }
}

#endif
