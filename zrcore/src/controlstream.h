/* The control stream: the command channel of a connection. Over it the
   client sends the start messages, loss statistics, frame requests, input
   packets and the application's own messages, and receives termination,
   controller feedback, HDR, clipboard, cursor and haptics messages.

   This header is what the other stream modules (input, video) and the
   control stream's own modules share: the message tables, the senders and
   the hooks the video path reports to. The connection's control state is
   private to the control stream's files (controlstreamstate.h). */
#ifndef ZRCORE_CONTROLSTREAM_H
#define ZRCORE_CONTROLSTREAM_H

#include "controlstreamframing.h"
#include "controlstreamtables.h"
#include "zrinternal.h"

#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

/* TCP port of the control stream of host generations 3 and 4. */
#define CONTROL_TCP_PORT 47995
/* ENet channels: everything on 0 except the frame requests. */
#define CTRL_CHANNEL_GENERIC 0
#define CTRL_CHANNEL_URGENT 1
/* Channels the control peer is created with. */
#define CONTROL_CHANNEL_COUNT 48

/* ---- senders ----------------------------------------------------------- */

/* One message on the ENet control peer (generations 5, 7 and 7E), in the
   plain or encrypted framing; waits at most 10 ms for a reliable message to
   leave. False when it could not be sent. (Declared in zrcore.h too.) */
bool sendControlMessage(int16_t type, int payloadLength, const void* payload, uint8_t channel, uint32_t packetFlags,
                        bool moreData);
/* The same over the TCP transport (generations 3 and 4). */
bool sendControlMessageTcp(int16_t type, int payloadLength, const void* payload);
/* A message the host answers: over TCP the answer is read and discarded;
   over ENet it is a reliable send with nothing further pending. */
bool sendControlTransaction(int16_t type, int payloadLength, const void* payload, uint8_t channel);

/* The input stream's transport on the control stream (host version 7.1.431
   and later; shaped like its transport slots): one wire input packet as a
   CMI_INPUT message, a flush of what ENet has queued, and whether the
   control peer still has reliable data in flight. */
bool sendInputPacketOnControlStream(const uint8_t* data, int length, uint8_t channel, bool reliable, bool moreData);
void flushControlStream(void);
bool controlReliableDataInTransit(void);

/* ---- asynchronous listener callbacks ----------------------------------- */

/* One queued callback for CtrlAsyncCb. kind is the message index. */
typedef struct _CONTROL_CALLBACK_ITEM {
    int kind;
    uint16_t controllerNumber;
    union {
        struct {
            uint16_t lowFreqMotor;
            uint16_t highFreqMotor;
        } rumble;
        struct {
            uint16_t leftTriggerMotor;
            uint16_t rightTriggerMotor;
        } triggerRumble;
        struct {
            uint16_t reportRateHz;
            uint8_t motionType;
        } motion;
        struct {
            uint8_t r, g, b;
        } led;
        struct {
            uint8_t eventFlags;
            uint8_t typeLeft;
            uint8_t typeRight;
            uint8_t left[10];
            uint8_t right[10];
        } adaptiveTriggers;
    };
    BLOCKING_QUEUE_LINK link;
} CONTROL_CALLBACK_ITEM;

/* Bounds of the control stream's queues. */
#define ASYNC_CALLBACK_QUEUE_BOUND 30
#define INVALIDATION_QUEUE_BOUND 20
#define FEC_STATUS_QUEUE_BOUND 8

/* Frees every item of a detached list of queue items (each a malloc'ed
   block). */
void freeQueueItemList(PBLOCKING_QUEUE_LINK items);

/* Hands one callback item (malloc'ed) to CtrlAsyncCb; a refused item is
   logged and freed. */
void queueAsyncCallback(CONTROL_CALLBACK_ITEM* item);
/* The body of CtrlAsyncCb: delivers queued callbacks, coalescing adjacent
   items of one kind (and controller) until the queue ends. */
void runAsyncCallbackLoop(void);

/* ---- receive side (controlstreamrecv.c) -------------------------------- */

/* Resets the HDR state and the cursor assembly (not the host value pair). */
void resetControlReceiveState(void);
/* Frees a partly assembled cursor image. */
void discardCursorAssembly(void);
/* The intercept hook of the control ENet host: swallows a datagram of a
   DISCONNECT (alone or with acknowledgements) so that the messages sent
   before it are delivered first. */
int interceptHostDisconnect(ENetHost* host, ENetEvent* event);
/* Whether a received datagram holds nothing but one DISCONNECT command and
   acknowledgements (the check of the intercept hook). */
bool isDisconnectDatagram(const uint8_t* data, size_t length);
/* Handles one message {uint16 type, payload} of messageLength bytes from
   the host (already unwrapped). Returns false when the message ended the
   connection (termination). */
bool handleHostControlMessage(const uint8_t* message, int messageLength);
/* Body of ControlRecv. */
void controlReceiveThread(void* context);

/* ---- loss statistics and frame requests (controlstreamstats.c) --------- */

/* Resets the frame accounting and the FEC block counters. */
void resetLossStatistics(void);
/* Creates (and later frees) the IDR event and the two request queues. */
int initializeFrameRequests(void);
void destroyFrameRequests(void);
/* Wakes the request threads for the stop: the queues are shut down and the
   IDR event is set. */
void stopFrameRequests(void);
/* Thread bodies started by openControlStream. */
void lossStatsThread(void* context);
void requestIdrFrameThread(void* context);
void invalidateRefFramesThread(void* context);

/* Hooks of the video path, installed into its report table while the
   control stream is initialised. */
/* VideoRecv: a new frame number was seen (connection quality). */
void noteFrameSeen(uint32_t frameNumber);
/* Depacketizer: a frame was completed. */
void noteFrameCompleted(uint32_t frameNumber);
/* VideoRecv: one FEC block's data packets and how many arrived. */
void noteFecBlockCounts(uint32_t frameNumber, uint8_t blockIndex, uint16_t dataPackets, uint16_t receivedDataPackets);
/* VideoRecv (Duduveri-class hosts): a 21-byte frame FEC status payload,
   copied; false when the queue refused it (full or stopping). */
#define FEC_STATUS_PAYLOAD_SIZE 21
bool offerFrameFecStatus(const uint8_t payload[FEC_STATUS_PAYLOAD_SIZE]);
/* Depacketizer: frames from the one after the last completed up to
   endFrame were lost; asks for an invalidation, or an IDR frame. */
void queueReferenceInvalidation(uint32_t endFrame);
/* Depacketizer (Duduveri-class host, RFI on): acknowledges an LTR frame;
   a full queue logs and asks for an IDR frame instead. */
void queueLtrFrameAcknowledgement(uint32_t frameNumber);
/* The last frame number seen, read by the termination handling. */
uint32_t lastSeenFrameNumber(void);

#ifdef __cplusplus
}
#endif

#endif
