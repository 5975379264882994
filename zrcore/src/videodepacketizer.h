/* Depacketizer: turns the packets of one frame into a DECODE_UNIT of
   DECODE_BUFFERs, strips what the decoder must not see, checks the packet
   stream for holes and keeps the recovery policy (wait for a reference-frame
   invalidation answer or for an IDR frame). Also owns the decode-unit queue
   that the decode thread or a pulling renderer empties. Runs on the video
   receive thread, except the public queue operations. */
#ifndef ZRCORE_VIDEODEPACKETIZER_H
#define ZRCORE_VIDEODEPACKETIZER_H

#include "videopacket.h"
#include "zrinternal.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bound of the decode-unit queue. */
#define DECODE_UNIT_QUEUE_BOUND 15
/* Status a unit is completed with when nobody decoded it. */
#define DECODE_STATUS_NOT_DECODED (-1000)

/* Resets the state for a new connection and creates the decode-unit queue;
   reads the negotiated format and capabilities, and keeps the connection's
   description for the frames to come. */
void depacketizerInit(const ZR_CONNECTION* connection);
/* Completes every queued unit with DECODE_STATUS_NOT_DECODED and frees the
   frame in progress. */
void depacketizerCleanup(void);
/* Shuts the decode-unit queue down: waiters return, offers are refused. */
void depacketizerShutdownQueue(void);
/* Waits for the next unit (the decode thread); false when the queue ended. */
bool depacketizerWaitForUnit(PDECODE_UNIT* unit);

/* One packet; payload starts at its VIDEO_PACKET_HEADER. *entryRef is the
   packet's queue entry, cleared when the depacketizer keeps the packet.
   With notifyFrameLoss the payload sink of the RTP video queue. */
void processVideoPayload(uint8_t* payload, int length, uint64_t receiveTimeUs, uint64_t presentationTimeUs,
                         uint32_t rtpTimestamp, PVIDEO_QUEUE_ENTRY* entryRef);
/* A frame that cannot be completed (or, speculative, probably will not be). */
void notifyFrameLoss(uint32_t frameIndex, bool speculative);

/* Set once a key frame was queued; stays set for the connection. */
bool depacketizerReceivedFirstFrame(void);

#ifdef __cplusplus
}
#endif

#endif
