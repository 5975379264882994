/* The report table: how the video path (RTP video queue, depacketizer,
   video stream) tells the control stream about frames, FEC blocks and
   losses. The control stream installs its table with setVideoControlReports
   once its queues exist; until then the defaults stand in: the statistics
   go nowhere and every recovery request becomes an IDR request. Every IDR
   request of the video path goes through the table as well. */
#ifndef ZRCORE_VIDEOCONTROLREPORTS_H
#define ZRCORE_VIDEOCONTROLREPORTS_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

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

/* The table in force; the video modules call through it, only
   setVideoControlReports changes it. */
const VIDEO_CONTROL_REPORTS* videoControlReports(void);
/* Installs a table; null entries (or a null table) keep the defaults. */
void setVideoControlReports(const VIDEO_CONTROL_REPORTS* reports);

#ifdef __cplusplus
}
#endif

#endif
