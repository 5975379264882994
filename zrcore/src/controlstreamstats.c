/* Loss statistics, IDR requests and reference-frame invalidation: what the
   video path reports about frames and FEC blocks becomes the connection
   quality shown to the user and the feedback that keeps the host's picture
   intact. LossStats, ReqIdrFrame and InvRefFrames do the sending. */
#include "byteorder.h"
#include "controlstream.h"
#include "controlstreamstate.h"
#include "videocontrolreports.h"

#include <stdlib.h>
#include <string.h>

/* The loss-stats period applies only without periodic ping mode. The ping period and the FEC
   counter period apply only in periodic ping mode. */
#define LOSS_STATS_PAYLOAD_SIZE 32
#define LOSS_STATS_INTERVAL_MS 50
#define PERIODIC_PING_INTERVAL_MS 100
#define FEC_REPORT_INTERVAL_MS 1000
#define FEC_COUNTERS_MAX_DATA_PACKETS 1000000u
#define QUALITY_GRACE_MS 3000
/* After the grace period, loss is judged over 3-second intervals. The status turns poor at 30%
   loss, or at 15% in two intervals in a row, and returns to okay only at 5% or less. */
#define QUALITY_INTERVAL_MS 3000
#define POOR_LOSS_PERCENT 30
#define POOR_REPEATED_LOSS_PERCENT 15
#define OKAY_LOSS_PERCENT 5
/* The IDR request of hosts without that message invalidates this many
   frames before the last one seen. */
#define IDR_FALLBACK_INVALIDATION_FRAMES 32

/* Frame accounting; plain values shared with the video threads (a reader
   may see a value one frame old). */
static uint32_t lastSeenFrame;
/* Updated by noteFrameCompleted. queueReferenceInvalidation starts its range just after it, and
   the loss-stats report carries it. */
static uint32_t lastGoodFrame;
static uint64_t firstFrameTimeMs;
static uint64_t intervalStartMs;
static uint32_t intervalTotalFrames;
static uint32_t intervalGoodFrames;
static int lastIntervalLossPercent;
/* Changes only through reportConnectionStatus, so the listener is told only when it changes.
   resetLossStatistics sets it back to okay without telling the listener. */
static int connectionStatus;

/* FEC block counters, under their own lock. */
static pthread_mutex_t fecCountersLock = PTHREAD_MUTEX_INITIALIZER;
/* The block last counted. Only a report repeating exactly that frame and block is treated as a
   duplicate. */
static uint32_t lastBlockFrame;
static uint8_t lastBlockIndex;
static bool haveLastBlock;
/* These sums grow until sendFecCountersWhenDue takes and clears them. The data sum never passes
   FEC_COUNTERS_MAX_DATA_PACKETS. */
static uint32_t sumDataPackets;
static uint32_t sumMissingPackets;
static uint32_t fecReportSequence;
static uint64_t lastFecReportMs;

/* The IDR event: a manual-reset flag, so that requests made while one is
   being sent collapse into one. */
static pthread_mutex_t idrEventLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t idrEventCondition = PTHREAD_COND_INITIALIZER;
static bool idrEventSet;

static BLOCKING_QUEUE invalidationQueue;
static BLOCKING_QUEUE fecStatusQueue;
/* True between a successful initializeFrameRequests and destroyFrameRequests. The queues are used
   only while it is set. */
static bool frameRequestsReady;

typedef struct _INVALIDATION_ITEM {
    uint32_t startFrame;
    uint32_t endFrame;
    bool isRange; /* false: an LTR acknowledgement of startFrame */
    BLOCKING_QUEUE_LINK link;
} INVALIDATION_ITEM;

typedef struct _FEC_STATUS_ITEM {
    uint8_t payload[FEC_STATUS_PAYLOAD_SIZE];
    BLOCKING_QUEUE_LINK link;
} FEC_STATUS_ITEM;

/* Converts the core's microsecond clock to milliseconds. */
static uint64_t coreClockMs(void)
{
    return (uint64_t)ZrGetMicroseconds() / 1000;
}

/* Every time check in this file goes through here, so a test clock replaces them all. */
static uint64_t nowMs(void)
{
    uint64_t (*clock)(void) = controlStreamState()->lossStatsClockMs;
    return clock != NULL ? clock() : coreClockMs();
}

/* ---- the IDR event --------------------------------------------------------- */

static void setIdrEvent(void)
{
    /* Broadcast wakes every waiter. The flag stays set until a waiter clears it, so a set made
       before anyone waits is not lost. */
    pthread_mutex_lock(&idrEventLock);
    idrEventSet = true;
    pthread_cond_broadcast(&idrEventCondition);
    pthread_mutex_unlock(&idrEventLock);
}

/* The loop absorbs spurious wakeups. Clearing under the lock means several sets made before one
   wait produce one request. */
static void waitAndClearIdrEvent(void)
{
    pthread_mutex_lock(&idrEventLock);
    while (!idrEventSet) {
        pthread_cond_wait(&idrEventCondition, &idrEventLock);
    }
    idrEventSet = false;
    pthread_mutex_unlock(&idrEventLock);
}

/* ---- life cycle -------------------------------------------------------------- */

_Static_assert(FEC_STATUS_PAYLOAD_SIZE == VIDEO_FEC_STATUS_SIZE, "one FEC status size");

/* The table the video path calls through once registered. Each entry is a function of this file. */
static const VIDEO_CONTROL_REPORTS controlStreamVideoReports = {
    .noteFrameSeen = noteFrameSeen,
    .noteFrameCompleted = noteFrameCompleted,
    .noteFecBlockCounts = noteFecBlockCounts,
    .offerFrameFecStatus = offerFrameFecStatus,
    .queueReferenceInvalidation = queueReferenceInvalidation,
    .queueLtrFrameAcknowledgement = queueLtrFrameAcknowledgement,
    .requestIdrFrame = ZrRequestIdrFrame,
};

/* Clears any leftover IDR event, then creates both queues. If the second fails, the first is
   destroyed, so a failure leaves nothing behind and the video path stays unregistered. */
int initializeFrameRequests(void)
{
    pthread_mutex_lock(&idrEventLock);
    idrEventSet = false;
    pthread_mutex_unlock(&idrEventLock);
    if (initializeBlockingQueue(&invalidationQueue, INVALIDATION_QUEUE_BOUND) != 0) {
        return -1;
    }
    if (initializeBlockingQueue(&fecStatusQueue, FEC_STATUS_QUEUE_BOUND) != 0) {
        destroyBlockingQueue(&invalidationQueue);
        return -1;
    }
    frameRequestsReady = true;
    /* From now on the video path reports to the control stream. */
    setVideoControlReports(&controlStreamVideoReports);
    return 0;
}

/* Unregisters from the video path before destroying the queues, then frees any items still queued.
   Calling it twice, or without a successful initialisation, does nothing. */
void destroyFrameRequests(void)
{
    if (!frameRequestsReady) {
        return;
    }
    frameRequestsReady = false;
    setVideoControlReports(NULL);
    freeQueueItemList(destroyBlockingQueue(&invalidationQueue));
    freeQueueItemList(destroyBlockingQueue(&fecStatusQueue));
}

/* Shutting the queues down makes their waits return an error, which ends
   invalidateRefFramesThread. Setting the IDR event wakes requestIdrFrameThread, which returns once
   stopping is set. */
void stopFrameRequests(void)
{
    if (frameRequestsReady) {
        shutdownBlockingQueue(&invalidationQueue);
        shutdownBlockingQueue(&fecStatusQueue);
    }
    setIdrEvent();
}

/* lastFecReportMs starts at now, so the first FEC counter report comes a full interval later. */
void resetLossStatistics(void)
{
    lastSeenFrame = 0;
    lastGoodFrame = 0;
    firstFrameTimeMs = 0;
    intervalStartMs = 0;
    intervalTotalFrames = 0;
    intervalGoodFrames = 0;
    lastIntervalLossPercent = 0;
    connectionStatus = CONN_STATUS_OKAY;

    pthread_mutex_lock(&fecCountersLock);
    haveLastBlock = false;
    lastBlockFrame = 0;
    lastBlockIndex = 0;
    sumDataPackets = 0;
    sumMissingPackets = 0;
    fecReportSequence = 0;
    lastFecReportMs = nowMs();
    pthread_mutex_unlock(&fecCountersLock);
}

/* ---- hooks of the video path ---------------------------------------------------- */

uint32_t lastSeenFrameNumber(void)
{
    /* Read by terminationError: 0 means no frame has been seen since the reset. */
    return lastSeenFrame;
}

/* Records the status before calling the listener, which is always called and must be set. */
static void reportConnectionStatus(int status)
{
    connectionStatus = status;
    zrListener()->connectionStatusUpdate(status);
}

/* The first frame only starts the clock, and the following 3 seconds only track the frame number.
   After that, every 3 seconds the interval's loss is judged and the counters restart. Because
   intervalStartMs is still 0, the first call after the grace period opens the first interval with
   nothing to judge. */
void noteFrameSeen(uint32_t frameNumber)
{
    uint64_t now = nowMs();
    if (lastSeenFrame == 0) {
        firstFrameTimeMs = now;
        lastSeenFrame = frameNumber;
        return;
    }
    /* The first seconds of a stream are too unsettled to judge. */
    if (now - firstFrameTimeMs < QUALITY_GRACE_MS) {
        lastSeenFrame = frameNumber;
        return;
    }

    if (now - intervalStartMs >= QUALITY_INTERVAL_MS) {
        if (intervalTotalFrames != 0) {
            /* Loss is the share of frame numbers in the interval that were never completed. For
               example, 90 frames seen and 72 completed gives 100 − 80 = 20%, which makes the
               status poor only if the previous interval was also 15% or worse. */
            int loss = 100 - (int)((uint64_t)intervalGoodFrames * 100 / intervalTotalFrames);
            if (connectionStatus == CONN_STATUS_POOR) {
                if (loss <= OKAY_LOSS_PERCENT) {
                    reportConnectionStatus(CONN_STATUS_OKAY);
                }
            }
            else if (loss >= POOR_LOSS_PERCENT ||
                     (loss >= POOR_REPEATED_LOSS_PERCENT && lastIntervalLossPercent >= POOR_REPEATED_LOSS_PERCENT)) {
                reportConnectionStatus(CONN_STATUS_POOR);
            }
            lastIntervalLossPercent = loss;
        }
        intervalStartMs = now;
        intervalGoodFrames = 0;
        intervalTotalFrames = 0;
    }

    /* Counts the advance in frame numbers, so skipped numbers count as frames lost. A frame number
       lower than the last one would wrap this unsigned sum. */
    intervalTotalFrames += frameNumber - lastSeenFrame;
    lastSeenFrame = frameNumber;
}

void noteFrameCompleted(uint32_t frameNumber)
{
    /* A plain unlocked update from the video thread; a reader may see the value one frame old. */
    lastGoodFrame = frameNumber;
    intervalGoodFrames++;
}

/* Only counted when FEC control is on and the counts are consistent. An immediate repeat of the
   same block is ignored, and a block that would push the data sum past 1,000,000 is dropped,
   keeping both sums from overflowing. */
void noteFecBlockCounts(uint32_t frameNumber, uint8_t blockIndex, uint16_t dataPackets, uint16_t receivedDataPackets)
{
    if (!controlStreamState()->connection->videoFecControlEnabled || dataPackets == 0 ||
        receivedDataPackets > dataPackets) {
        return;
    }
    pthread_mutex_lock(&fecCountersLock);
    bool duplicate = haveLastBlock && frameNumber == lastBlockFrame && blockIndex == lastBlockIndex;
    if (!duplicate && sumDataPackets + dataPackets <= FEC_COUNTERS_MAX_DATA_PACKETS) {
        sumDataPackets += dataPackets;
        sumMissingPackets += (uint32_t)(dataPackets - receivedDataPackets);
        lastBlockFrame = frameNumber;
        lastBlockIndex = blockIndex;
        haveLastBlock = true;
    }
    pthread_mutex_unlock(&fecCountersLock);
}

/* Returns false, leaving the caller's payload unused, when the queues are not set up, memory runs
   out, or the queue refuses the item. The payload is copied, so the caller may reuse its buffer. */
bool offerFrameFecStatus(const uint8_t payload[FEC_STATUS_PAYLOAD_SIZE])
{
    if (!frameRequestsReady) {
        return false;
    }
    FEC_STATUS_ITEM* item = malloc(sizeof(*item));
    if (item == NULL) {
        return false;
    }
    memcpy(item->payload, payload, FEC_STATUS_PAYLOAD_SIZE);
    if (offerQueueItem(&fecStatusQueue, item, &item->link) != QUEUE_OK) {
        free(item);
        return false;
    }
    return true;
}

/* Frees every pending invalidation and LTR acknowledgement at once. */
static void dropQueuedInvalidations(void)
{
    if (frameRequestsReady) {
        freeQueueItemList(detachBlockingQueueItems(&invalidationQueue));
    }
}

void ZrRequestIdrFrame(void)
{
    /* Pending invalidations cannot help any more: only a full IDR frame
       does. */
    dropQueuedInvalidations();
    setIdrEvent();
}

/* Any failure to queue falls back to an IDR request, except a refusal during the stop. Once the
   stop has begun, an IDR request can no longer be answered anyway. */
static void offerInvalidationItem(uint32_t startFrame, uint32_t endFrame, bool isRange, const char* fullText)
{
    INVALIDATION_ITEM* item = frameRequestsReady ? malloc(sizeof(*item)) : NULL;
    if (item == NULL) {
        ZrRequestIdrFrame();
        return;
    }
    item->startFrame = startFrame;
    item->endFrame = endFrame;
    item->isRange = isRange;
    int status = offerQueueItem(&invalidationQueue, item, &item->link);
    if (status == QUEUE_OK) {
        return;
    }
    free(item);
    if (status == QUEUE_FULL) {
        Zr_Log("%s", fullText);
        ZrRequestIdrFrame();
    }
    /* Refused because the stop is under way: dropped. */
}

void queueReferenceInvalidation(uint32_t endFrame)
{
    if (!isReferenceFrameInvalidationEnabled(controlStreamState()->connection)) {
        ZrRequestIdrFrame();
        return;
    }
    /* The range always starts right after the last completed frame, so it covers every frame the
       decoder could not finish. */
    offerInvalidationItem(lastGoodFrame + 1, endFrame, true, "RFI range list reached maximum size limit\n");
}

void queueLtrFrameAcknowledgement(uint32_t frameNumber)
{
    offerInvalidationItem(frameNumber, 0, false,
                          "Couldn't queue LTR ACK because the list has reached maximum size limit\n");
}

/* ---- senders ------------------------------------------------------------------- */

static int failureCode(void)
{
    /* Called right after a failed send; each caller clears the socket error before sending, so
       this reflects that send. */
    return LastSocketFail();
}

/* Three little-endian 64-bit fields: the first and last frame, then zero. */
static bool sendInvalidationRequest(uint32_t startFrame, uint32_t endFrame)
{
    uint8_t payload[24];
    putLe64(payload, startFrame);
    putLe64(payload + 8, endFrame);
    putLe64(payload + 16, 0);
    return sendControlTransaction(controlMessageType(CMI_INVALIDATE_REFS), sizeof(payload), payload,
                                  CTRL_CHANNEL_URGENT);
}

/* Only lastGoodFrame varies between reports; the other fields are constants written into the
   caller's buffer. Hosts before generation 5 receive it over TCP. */
static bool sendLossStatsReport(uint8_t* payload)
{
    putLe32(payload, 0);
    putLe32(payload + 4, 50);
    putLe32(payload + 8, 1000);
    putLe64(payload + 12, lastGoodFrame);
    putLe32(payload + 20, 0);
    putLe32(payload + 24, 0);
    putLe32(payload + 28, 20);
    int16_t type = controlMessageType(CMI_LOSS_STATS);
    if (controlStreamState()->connection->hostVersion[0] < 5) {
        return sendControlMessageTcp(type, LOSS_STATS_PAYLOAD_SIZE, payload);
    }
    return sendControlMessage(type, LOSS_STATS_PAYLOAD_SIZE, payload, CTRL_CHANNEL_GENERIC, 0, false);
}

/* Sends the FEC block counters once a second; false when the send failed. */
static bool sendFecCountersWhenDue(void)
{
    /* The due check reads the report time without the lock. The sums are taken and cleared under
       the lock, so counts added meanwhile go to the next report. */
    if (!controlStreamState()->connection->videoFecControlEnabled ||
        nowMs() - lastFecReportMs < FEC_REPORT_INTERVAL_MS) {
        return true;
    }
    pthread_mutex_lock(&fecCountersLock);
    /* The sequence also advances for intervals without data, so the host
       sees the gap. */
    uint32_t sequence = ++fecReportSequence;
    uint32_t dataPackets = sumDataPackets;
    uint32_t missingPackets = sumMissingPackets;
    sumDataPackets = 0;
    sumMissingPackets = 0;
    lastFecReportMs = nowMs();
    pthread_mutex_unlock(&fecCountersLock);
    /* An interval without data sends nothing but still consumes a sequence number. The fields are
       big-endian, unlike the other messages here. */
    if (dataPackets == 0) {
        return true;
    }
    uint8_t payload[12];
    putBe32(payload, sequence);
    putBe32(payload + 4, dataPackets);
    putBe32(payload + 8, missingPackets);
    return sendControlMessage(CONTROL_TYPE_FEC_COUNTERS, sizeof(payload), payload, CTRL_CHANNEL_GENERIC, 0, false);
}

/* Sends every queued frame FEC status message; 0, or the error of a
   failed send. */
static int sendQueuedFecStatus(void)
{
    void* data;
    while (pollQueueElement(&fecStatusQueue, &data) == QUEUE_OK) {
        FEC_STATUS_ITEM* item = data;
        /* Peeks under the queue's lock at whether another status waits behind this one, and passes
           that as the last argument of the send. */
        pthread_mutex_lock(&fecStatusQueue.lock);
        bool moreData = fecStatusQueue.head != NULL;
        pthread_mutex_unlock(&fecStatusQueue.lock);
        bool sent = sendControlMessage(CONTROL_TYPE_FRAME_FEC_STATUS, FEC_STATUS_PAYLOAD_SIZE, item->payload,
                                       CTRL_CHANNEL_GENERIC, ENET_PACKET_FLAG_UNSEQUENCED, moreData);
        free(item);
        if (!sent) {
            int err = failureCode();
            Zr_Log("Loss Stats: Sending frame FEC status message failed: %d\n", LastSocketError());
            return err;
        }
    }
    return 0;
}

/* Each round sends the FEC counters when due, then the queued FEC status (Duduveri hosts only),
   then the ping, then sleeps 100 ms. The first failed send reports the termination and ends the
   thread. */
static void periodicPingLoop(PLT_THREAD* self)
{
    static const uint8_t pingPayload[8] = {4, 0, 0, 0, 0, 0, 0, 0};
    while (!isThreadInterrupted(self)) {
        SetLastSocketError(0);
        if (!sendFecCountersWhenDue()) {
            connectionTerminatedAsync(failureCode());
            return;
        }
        int err = isDuduveriHost(controlStreamState()->connection) ? sendQueuedFecStatus() : 0;
        if (err != 0) {
            connectionTerminatedAsync(err);
            return;
        }
        if (!sendControlMessage(CONTROL_TYPE_PERIODIC_PING, sizeof(pingPayload), pingPayload, CTRL_CHANNEL_GENERIC,
                                ENET_PACKET_FLAG_RELIABLE, false)) {
            err = failureCode();
            Zr_Log("Loss Stats: Transaction failed: %d\n", err);
            connectionTerminatedAsync(err);
            return;
        }
        sleepMsInterruptible(self, PERIODIC_PING_INTERVAL_MS);
    }
}

static void lossStatsReportLoop(PLT_THREAD* self)
{
    /* The buffer is reused for every report and freed on both exits. */
    uint8_t* payload = malloc(LOSS_STATS_PAYLOAD_SIZE);
    if (payload == NULL) {
        Zr_Log("Loss Stats: malloc() failed\n");
        connectionTerminatedAsync(-1);
        return;
    }
    while (!isThreadInterrupted(self)) {
        SetLastSocketError(0);
        if (!sendLossStatsReport(payload)) {
            int err = failureCode();
            free(payload);
            Zr_Log("Loss Stats: Transaction failed: %d\n", err);
            connectionTerminatedAsync(err);
            return;
        }
        sleepMsInterruptible(self, LOSS_STATS_INTERVAL_MS);
    }
    free(payload);
}

/* The mode is fixed at initialisation, so one thread runs only one of the two loops for its whole
   life. */
void lossStatsThread(void* context)
{
    if (controlStreamState()->periodicPingMode) {
        periodicPingLoop(context);
    }
    else {
        lossStatsReportLoop(context);
    }
}

void requestIdrFrameThread(void* context)
{
    PLT_THREAD* self = context;
    while (!isThreadInterrupted(self)) {
        waitAndClearIdrEvent();
        /* stopFrameRequests sets the IDR event to wake this thread; the stopping flag tells that
           wakeup apart from a real request. */
        if (readConnectionFlag(&controlStreamState()->stopping)) {
            return;
        }
        /* Invalidations queued before the IDR request are dropped, since the new key frame
           supersedes them. */
        dropQueuedInvalidations();

        SetLastSocketError(0);
        bool sent;
        if (controlStreamState()->idrRequestMessageSupported) {
            sent =
                sendControlTransaction(controlMessageType(CMI_IDR_REQUEST), controlPresetPayloadLength(CMI_IDR_REQUEST),
                                       controlPresetPayload(CMI_IDR_REQUEST), CTRL_CHANNEL_URGENT);
        }
        else {
            /* Hosts without the message: invalidating the recent frames
               makes the encoder start over from a key frame. */
            uint32_t last = lastSeenFrame;
            /* Invalidates up to 32 frames before the last one seen, clamped at 0. For example,
               last 100 gives 68 to 100, and last 10 gives 0 to 10. */
            uint32_t first = last < IDR_FALLBACK_INVALIDATION_FRAMES ? 0 : last - IDR_FALLBACK_INVALIDATION_FRAMES;
            sent = sendInvalidationRequest(first, last);
        }
        if (sent) {
            Zr_Log("IDR frame request sent\n");
        }
        else {
            int err = failureCode();
            Zr_Log("Request IDR Frame: Transaction failed: %d\n", err);
            connectionTerminatedAsync(err);
        }
    }
}

void invalidateRefFramesThread(void* context)
{
    PLT_THREAD* self = context;
    while (!isThreadInterrupted(self)) {
        void* data;
        /* Blocks for the first item. A non-OK status, which follows the queue shutdown, ends the
           thread. */
        if (waitForQueueElement(&invalidationQueue, &data) != QUEUE_OK) {
            return;
        }
        /* Drains everything queued. Each LTR acknowledgement is sent as it comes, while the ranges
           merge into one request from the first range's start to the last range's end. For
           example, 11–15 then 11–20 become one request for 11 to 20. */
        bool haveRange = false;
        uint32_t mergedStart = 0;
        uint32_t mergedEnd = 0;
        do {
            INVALIDATION_ITEM* item = data;
            if (!item->isRange) {
                uint8_t payload[8];
                putLe32(payload, item->startFrame);
                putLe32(payload + 4, 0);
                SetLastSocketError(0);
                if (!sendControlMessage(CONTROL_TYPE_LTR_ACK, sizeof(payload), payload, CTRL_CHANNEL_URGENT,
                                        ENET_PACKET_FLAG_RELIABLE, false)) {
                    int err = failureCode();
                    Zr_Log("LTR frame ACK: Transaction failed: %d\n", err);
                    connectionTerminatedAsync(err);
                }
            }
            else {
                if (!haveRange) {
                    mergedStart = item->startFrame;
                    haveRange = true;
                }
                mergedEnd = item->endFrame;
            }
            free(item);
        } while (pollQueueElement(&invalidationQueue, &data) == QUEUE_OK);

        /* A failed send reports the termination, but the loop continues until its interrupt flag
           or the queue shutdown stops it. */
        if (haveRange) {
            SetLastSocketError(0);
            if (sendInvalidationRequest(mergedStart, mergedEnd)) {
                Zr_Log("Invalidate reference frame request sent (%d to %d)\n", (int)mergedStart, (int)mergedEnd);
            }
            else {
                int err = failureCode();
                Zr_Log("Request Invalidate Reference Frames: Transaction failed: %d\n", err);
                connectionTerminatedAsync(err);
            }
        }
    }
}
