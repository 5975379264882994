/* Video datagrams as the receive path holds them: the RTP and video packet
   headers, and the heap block of one packet (the packet, then its queue
   entry), which the depacketizer may take over as a decode buffer. Shared by
   the video stream, the RTP video queue and the depacketizer. */
#ifndef ZRCORE_VIDEOPACKET_H
#define ZRCORE_VIDEOPACKET_H

#include "byteorder.h"
#include "zrcore.h"

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- wire headers ------------------------------------------------------- */

#define VIDEO_RTP_HEADER_SIZE 12
#define VIDEO_RTP_EXTENDED_HEADER_SIZE 16
#define VIDEO_RTP_FLAG_EXTENSION 0x10
#define VIDEO_PACKET_HEADER_SIZE 16
#define ENCRYPTED_VIDEO_HEADER_SIZE 32

/* VIDEO_PACKET_HEADER flags */
#define VIDEO_PACKET_PICDATA 0x1
#define VIDEO_PACKET_EOF 0x2
#define VIDEO_PACKET_SOF 0x4
#define VIDEO_PACKET_INVALID_FLAGS 0xF8

/* Byte offsets inside VIDEO_PACKET_HEADER (little-endian fields). */
#define VPH_STREAM_PACKET_INDEX 0
#define VPH_FRAME_INDEX 4
#define VPH_FLAGS 8
#define VPH_EXTRA_FLAGS 9
#define VPH_MULTI_FEC_FLAGS 10
#define VPH_MULTI_FEC_BLOCKS 11
#define VPH_FEC_INFO 12

static inline int videoRtpHeaderLength(const uint8_t* packet)
{
    return (packet[0] & VIDEO_RTP_FLAG_EXTENSION) ? VIDEO_RTP_EXTENDED_HEADER_SIZE : VIDEO_RTP_HEADER_SIZE;
}
/* The receive thread turns the RTP header's sequence number (offset 2),
   timestamp (4) and SSRC (8) to host order in place; this reads the first. */
static inline uint16_t videoPacketSequence(const uint8_t* packet)
{
    uint16_t sequence;
    memcpy(&sequence, packet + 2, sizeof(sequence));
    return sequence;
}

/* 16-bit serial order: a lies before b. */
static inline bool isBefore16(uint16_t a, uint16_t b)
{
    return (uint16_t)(a - b) >= 0x8000;
}

/* ---- packet blocks ---------------------------------------------------------- */

/* The queue entry of a packet, stored in the packet's own heap block right
   behind the packet, so that queueing never allocates. */
typedef struct _VIDEO_QUEUE_ENTRY {
    struct _VIDEO_QUEUE_ENTRY* next;
    struct _VIDEO_QUEUE_ENTRY* previous;
    uint8_t* packet; /* the RTP header; also the heap block to free */
    uint64_t receiveTimeUs;
    uint64_t presentationTimeUs;
    uint32_t rtpTimestamp;
    int length;
    bool isParity;
} VIDEO_QUEUE_ENTRY, *PVIDEO_QUEUE_ENTRY;

/* The entry is later overwritten by the zero-copy decode buffer of the
   depacketizer, so its slot holds whichever is larger. */
#define VIDEO_ENTRY_SLOT_SIZE                                                                                          \
    (((sizeof(VIDEO_QUEUE_ENTRY) > sizeof(DECODE_BUFFER) ? sizeof(VIDEO_QUEUE_ENTRY) : sizeof(DECODE_BUFFER)) + 7) &   \
     ~(size_t)7)

/* A packet is at most packetSize + 16 bytes (the Reed-Solomon shard size). */
static inline int videoShardSize(int packetSize)
{
    return packetSize + 16;
}
/* Heap block of one packet: the packet, then its entry. */
static inline size_t videoPacketBlockSize(int packetSize)
{
    return (size_t)videoShardSize(packetSize) + VIDEO_ENTRY_SLOT_SIZE;
}
static inline PVIDEO_QUEUE_ENTRY videoPacketEntry(uint8_t* block, int packetSize)
{
    return (PVIDEO_QUEUE_ENTRY)(block + videoShardSize(packetSize));
}

#ifdef __cplusplus
}
#endif

#endif
