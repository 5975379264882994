/* Fixed-width integers read from and written to wire buffers, big- or
   little-endian, whatever the byte order of the machine. The caller has
   checked that the buffer holds the bytes. */
#ifndef ZRCORE_BYTEORDER_H
#define ZRCORE_BYTEORDER_H

#include <stdint.h>

/* Each byte is widened to int before the shift, so bytes 0x12 0x34 give 0x1234. */
static inline uint16_t getBe16(const uint8_t* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

static inline uint32_t getBe32(const uint8_t* p)
{
    /* Casting each byte to uint32_t before shifting keeps a top byte of 0x80 or more from shifting
       into the sign bit of int. */
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

static inline uint64_t getBe64(const uint8_t* p)
{
    /* The value is built from two big-endian halves, the first four bytes being the high word. */
    return ((uint64_t)getBe32(p) << 32) | getBe32(p + 4);
}

static inline uint16_t getLe16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

static inline uint32_t getLe32(const uint8_t* p)
{
    /* Bytes 0x78 0x56 0x34 0x12 give 0x12345678, the first byte being the least significant. */
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static inline uint64_t getLe64(const uint8_t* p)
{
    return (uint64_t)getLe32(p) | ((uint64_t)getLe32(p + 4) << 32);
}

static inline void putBe16(uint8_t* p, uint16_t value)
{
    p[0] = (uint8_t)(value >> 8);
    p[1] = (uint8_t)value;
}

static inline void putBe32(uint8_t* p, uint32_t value)
{
    /* The high 16 bits go first, so 0x12345678 is written as 12 34 56 78. */
    putBe16(p, (uint16_t)(value >> 16));
    putBe16(p + 2, (uint16_t)value);
}

static inline void putLe16(uint8_t* p, uint16_t value)
{
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
}

static inline void putLe32(uint8_t* p, uint32_t value)
{
    /* The low half goes first: 0x12345678 is written as 78 56 34 12. */
    putLe16(p, (uint16_t)value);
    putLe16(p + 2, (uint16_t)(value >> 16));
}

static inline void putLe64(uint8_t* p, uint64_t value)
{
    putLe32(p, (uint32_t)value);
    putLe32(p + 4, (uint32_t)(value >> 32));
}

#endif
