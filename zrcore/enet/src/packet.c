/*
 * Allocates and frees packets. Creation either copies the caller's bytes into a new buffer or,
 * with ENET_PACKET_FLAG_NO_ALLOCATE, borrows the caller's pointer, and destruction frees only
 * buffers it allocated.
 */
#include <string.h>

#include "zrenet.h"

ENetPacket* enet_packet_create(const void* data, size_t dataLength, uint32_t flags)
{
    ENetPacket* packet = (ENetPacket*)enet_malloc(sizeof(ENetPacket));
    if (packet == NULL)
        return NULL;
    memset(packet, 0, sizeof(*packet));

    if (flags & ENET_PACKET_FLAG_NO_ALLOCATE)
        packet->data = (uint8_t*)data;
    else if (dataLength > 0) {
        packet->data = (uint8_t*)enet_malloc(dataLength);
        if (packet->data == NULL) {
            enet_free(packet);
            return NULL;
        }
        if (data != NULL)
            memcpy(packet->data, data, dataLength);
    }

    packet->flags = flags;
    packet->dataLength = dataLength;
    return packet;
}

void enet_packet_destroy(ENetPacket* packet)
{
    if (packet == NULL)
        return;
    /* The callback runs before the data is freed, so it can still read packet->data. */
    if (packet->freeCallback != NULL)
        packet->freeCallback(packet);
    if (!(packet->flags & ENET_PACKET_FLAG_NO_ALLOCATE) && packet->data != NULL)
        enet_free(packet->data);
    enet_free(packet);
}
