/* RTP video queue: collects the packets of one FEC block at a time, rebuilds
   lost data packets with the Reed-Solomon code when enough of the block came,
   gives up on blocks and frames that cannot be completed, and hands the data
   packets of a finished frame, and every frame it gives up, to the payload
   sink it was given at initialisation (the depacketizer), in sequence order.
   Runs on the video receive thread only. */
#ifndef ZRCORE_RTPVIDEOQUEUE_H
#define ZRCORE_RTPVIDEOQUEUE_H

#include "videopacket.h"
#include "zrinternal.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the queue ---------------------------------------------------------- */

/* Where the queue hands what it has finished. */
typedef struct _VIDEO_PAYLOAD_SINK {
    /* One data packet of a completed frame, in sequence order; payload
       starts at its VIDEO_PACKET_HEADER. *entryRef is the packet's queue
       entry; the sink clears it when it keeps the packet's block, else the
       queue frees the block. */
    void (*deliverPayload)(uint8_t* payload, int length, uint64_t receiveTimeUs, uint64_t presentationTimeUs,
                           uint32_t rtpTimestamp, PVIDEO_QUEUE_ENTRY* entryRef);
    /* A frame that cannot be completed (or, speculative, probably will not
       be). */
    void (*frameLost)(uint32_t frameIndex, bool speculative);
} VIDEO_PAYLOAD_SINK;

typedef struct _VIDEO_ENTRY_LIST {
    PVIDEO_QUEUE_ENTRY head;
    PVIDEO_QUEUE_ENTRY tail;
    int count;
} VIDEO_ENTRY_LIST;

/* Indices of the packet counters (ZrGetVideoPacketCounters). */
#define VIDEO_COUNTER_DATA_ANNOUNCED 0
#define VIDEO_COUNTER_PARITY_ANNOUNCED 1
#define VIDEO_COUNTER_DUPLICATES 2      /* duplicate packets dropped */
#define VIDEO_COUNTER_RECOVERED 3       /* data packets rebuilt by FEC */
#define VIDEO_COUNTER_UNRECOVERED 4     /* data packets missing from blocks given up */
#define VIDEO_COUNTER_CORRUPT_REBUILT 5 /* rebuilt packets refused as corrupt */
#define VIDEO_COUNTER_UNDECRYPTABLE 6   /* datagrams that failed decryption */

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

    /* Fixed at initialisation from the connection, whose description the
       queue keeps reading (host version and class, reference-frame
       invalidation). */
    const ZR_CONNECTION* connection;
    int packetSize;
    VIDEO_PAYLOAD_SINK sink;
} VIDEO_RTP_QUEUE;

/* What rtpVideoQueueAddPacket did with the packet. */
#define RTPQ_PACKET_KEPT 0    /* owned by the queue now (kept, delivered or freed) */
#define RTPQ_PACKET_DROPPED 1 /* refused; the caller still owns it */

/* Zeroes the queue: frame 1, speculation on; finished frames and losses go
   to sink (copied, both entries set). */
void rtpVideoQueueInit(VIDEO_RTP_QUEUE* queue, const ZR_CONNECTION* connection, bool multiBlockCapable, int packetSize,
                       const VIDEO_PAYLOAD_SINK* sink);
/* Frees every packet still on either list. */
void rtpVideoQueueCleanup(VIDEO_RTP_QUEUE* queue);

/* One checked packet (RTP header in host order, length at most the shard
   size) in its packet block, with the block's entry. */
int rtpVideoQueueAddPacket(VIDEO_RTP_QUEUE* queue, uint8_t* packet, int length, PVIDEO_QUEUE_ENTRY entry);

/* The frame the queue is working on; datagrams of earlier frames are not
   worth handling. */
static inline uint32_t rtpVideoQueueCurrentFrame(const VIDEO_RTP_QUEUE* queue)
{
    return queue->currentFrame;
}
/* The negotiated packet size the queue's packet blocks are made for. */
static inline int rtpVideoQueuePacketSize(const VIDEO_RTP_QUEUE* queue)
{
    return queue->packetSize;
}
/* False for a sequence number the queue has moved past. */
static inline bool rtpVideoQueueWantsSequence(const VIDEO_RTP_QUEUE* queue, uint16_t sequence)
{
    return !isBefore16(sequence, queue->nextContiguousSequence);
}
/* Frames that bypass the queue (PyroWave) still move its current frame,
   so that the checks above keep working. */
void rtpVideoQueuePassFrame(VIDEO_RTP_QUEUE* queue, uint32_t frame);
/* Counts a datagram that failed decryption (VIDEO_COUNTER_UNDECRYPTABLE). */
void rtpVideoQueueCountUndecryptable(VIDEO_RTP_QUEUE* queue);
/* Copies the packet counters (VIDEO_COUNTER_*). */
void rtpVideoQueueGetCounters(const VIDEO_RTP_QUEUE* queue, uint32_t counters[VIDEO_PACKET_COUNTER_COUNT]);

#ifdef __cplusplus
}
#endif

#endif
