/* RTP video queue: collects the packets of one FEC block at a time, rebuilds
   lost data packets with the Reed-Solomon code when enough of the block came,
   gives up on blocks and frames that cannot be completed, and hands the data
   packets of a finished frame to the depacketizer in sequence order. Runs on
   the video receive thread only. */
#ifndef ZRCORE_RTPVIDEOQUEUE_H
#define ZRCORE_RTPVIDEOQUEUE_H

#include "zrcore.h"

#include <stdbool.h>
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

static inline uint32_t readLe32(const uint8_t* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
static inline uint16_t readLe16(const uint8_t* p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}
static inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}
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
#define VIDEO_ENTRY_SLOT_SIZE                                                                                  \
    (((sizeof(VIDEO_QUEUE_ENTRY) > sizeof(DECODE_BUFFER) ? sizeof(VIDEO_QUEUE_ENTRY) : sizeof(DECODE_BUFFER)) + 7) & \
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

/* ---- the queue ---------------------------------------------------------- */

typedef struct _VIDEO_ENTRY_LIST {
    PVIDEO_QUEUE_ENTRY head;
    PVIDEO_QUEUE_ENTRY tail;
    int count;
} VIDEO_ENTRY_LIST;

/* Indices of the packet counters (ZrGetVideoPacketCounters). */
#define VIDEO_COUNTER_DATA_ANNOUNCED 0
#define VIDEO_COUNTER_PARITY_ANNOUNCED 1
#define VIDEO_COUNTER_DUPLICATES 2       /* duplicate packets dropped */
#define VIDEO_COUNTER_RECOVERED 3        /* data packets rebuilt by FEC */
#define VIDEO_COUNTER_UNRECOVERED 4      /* data packets missing from blocks given up */
#define VIDEO_COUNTER_CORRUPT_REBUILT 5  /* rebuilt packets refused as corrupt */
#define VIDEO_COUNTER_UNDECRYPTABLE 6    /* datagrams that failed decryption */

typedef struct _VIDEO_RTP_QUEUE {
    VIDEO_ENTRY_LIST pending;   /* the block being collected, arrival order */
    VIDEO_ENTRY_LIST completed; /* data packets of the frame's finished blocks */

    /* Bounds of the block in progress, set by its first packet. */
    uint64_t firstReceiveTimeUs;
    uint16_t lowestSequence;
    uint16_t lastSequence;
    uint16_t firstParitySequence;
    int dataShards;
    int parityShards;
    int fecPercentage;

    /* Progress of the block. */
    int receivedData;
    int receivedParity;
    uint16_t highestReceivedSequence;
    uint16_t nextContiguousSequence;
    int missingPackets;
    bool contiguous;
    bool speculativeRfiRequested;

    uint32_t currentFrame;
    int currentBlock;
    int lastBlock;
    bool multiBlockCapable;

    uint64_t lastOutOfSequencePtsUs;
    bool speculationDisabled;

    uint32_t packetCounters[VIDEO_PACKET_COUNTER_COUNT];

    /* Fixed at initialisation from the connection. */
    int packetSize;
} VIDEO_RTP_QUEUE;

/* What rtpVideoQueueAddPacket did with the packet. */
#define RTPQ_PACKET_KEPT 0    /* owned by the queue now (kept, delivered or freed) */
#define RTPQ_PACKET_DROPPED 1 /* refused; the caller still owns it */

/* Zeroes the queue: frame 1, speculation on. */
void rtpVideoQueueInit(VIDEO_RTP_QUEUE* queue, bool multiBlockCapable, int packetSize);
/* Frees every packet still on either list. */
void rtpVideoQueueCleanup(VIDEO_RTP_QUEUE* queue);

/* One checked packet (RTP header in host order, length at most the shard
   size) in its packet block, with the block's entry. */
int rtpVideoQueueAddPacket(VIDEO_RTP_QUEUE* queue, uint8_t* packet, int length, PVIDEO_QUEUE_ENTRY entry);

#ifdef __cplusplus
}
#endif

#endif
