/* Video stream: the UDP socket of the host's video, the receive thread that
   decrypts and checks each datagram before handing it to the RTP video queue
   (or, for PyroWave, to the depacketizer), the decode thread and the ping
   thread that keeps the host's path open. */
#ifndef ZRCORE_VIDEOSTREAM_H
#define ZRCORE_VIDEOSTREAM_H

#include "rtpvideoqueue.h"
#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* How the video path tells the control stream about frames, FEC blocks and
   losses. One table, so that the control stream wires itself in with
   setVideoControlReports; until then the defaults below stand in: the
   statistics go nowhere and every recovery request becomes an IDR request.
   Every IDR request of the video path goes through the table as well. */
#define VIDEO_FEC_STATUS_SIZE 21
typedef struct _VIDEO_CONTROL_REPORTS {
    /* A new frame number was seen (connection quality). */
    void (*noteFrameSeen)(uint32_t frameNumber);
    /* The depacketizer queued a frame. */
    void (*noteFrameCompleted)(uint32_t frameNumber);
    /* One FEC block's data packets and how many of them arrived. */
    void (*noteFecBlockCounts)(uint32_t frameNumber, uint8_t blockIndex, uint16_t dataPackets,
                               uint16_t receivedDataPackets);
    /* A 21-byte FEC status report for the host (copied); false when refused. */
    bool (*offerFrameFecStatus)(const uint8_t report[VIDEO_FEC_STATUS_SIZE]);
    /* Frames after the last completed one up to endFrame were lost. */
    void (*queueReferenceInvalidation)(uint32_t endFrame);
    /* The host asked for an acknowledgement of this long-term reference frame. */
    void (*queueLtrFrameAcknowledgement)(uint32_t frameNumber);
    /* Asks the host for a key frame (ZrRequestIdrFrame). */
    void (*requestIdrFrame)(void);
} VIDEO_CONTROL_REPORTS;

extern VIDEO_CONTROL_REPORTS videoControlReports;
/* Installs a table; null entries (or a null table) keep the defaults. */
void setVideoControlReports(const VIDEO_CONTROL_REPORTS* reports);

/* The queue of the current connection (receive thread only, except the
   counters, which any thread may read). */
extern VIDEO_RTP_QUEUE rtpVideoQueue;

/* One received datagram of length bytes in datagram (the encryption buffer
   when video is encrypted, else the packet block). packetBlock is a block of
   videoPacketBlockSize(packetSize). Returns true when the block was handed on
   (the caller takes a fresh one), false when the caller may reuse it. Used
   by the receive thread; open to tests, fuzzers and benchmarks. */
bool processVideoDatagram(uint8_t* datagram, int length, uint8_t* packetBlock);

#ifdef __cplusplus
}
#endif

#endif
