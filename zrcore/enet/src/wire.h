/* The commands' wire form: big-endian fields behind a 4-byte command header. */
#ifndef ZRENET_WIRE_H
#define ZRENET_WIRE_H

#include "zrenet.h"

/* Writes `command` in wire form to `out` (room for 48 bytes); returns its
   size, 0 for an unknown command number. */
size_t enet_wire_encode_command(const ENetProtocol* command, uint8_t* out);
/* Reads one command from `in`, which holds at least its wire size. */
void enet_wire_decode_command(const uint8_t* in, ENetProtocol* command);

static inline uint16_t enet_wire_read16(const uint8_t* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

static inline void enet_wire_write16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

#endif
