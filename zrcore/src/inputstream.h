/* The input stream: a pool of packet holders, one bounded queue and the
   InputSend thread that paces, splits, encrypts and sends what the packet
   senders queue. Senders never touch the network; what InputSend needs from
   them comes through the fill-in table given to prepareInputStream. */
#ifndef ZRCORE_INPUTSTREAM_H
#define ZRCORE_INPUTSTREAM_H

#include "byteorder.h"
#include "zrinternal.h"

#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INPUT_QUEUE_BOUND 150
/* Host generations 3 and 4 take input on a TCP connection of its own. */
#define INPUT_TCP_PORT 35043
#define INPUT_TCP_CONNECT_TIMEOUT_SECONDS 10

/* ENet channels of the input packets. */
#define INPUT_CHANNEL_OPENING 0x00
#define INPUT_CHANNEL_KEYBOARD 0x02
#define INPUT_CHANNEL_MOUSE 0x03
#define INPUT_CHANNEL_PEN 0x04
#define INPUT_CHANNEL_TOUCH 0x05
#define INPUT_CHANNEL_CONTROLLER_BASE 0x10
#define INPUT_CHANNEL_MOTION_BASE 0x20

/* Payload room of a standard holder: the largest fixed-size packet is the
   touchpad frame (68 bytes of payload); text of up to this many bytes fits
   too, so pooled holders serve short text as well. */
#define INPUT_STANDARD_PAYLOAD 104
/* Longest wire packet a pooled holder takes back (packetLength field). */
#define INPUT_POOLED_PACKET_LENGTH (INPUT_STANDARD_PAYLOAD + 4)

/* The wire packet: packetLength (big-endian) counts magic and payload. */
typedef struct __attribute__((packed)) _INPUT_WIRE_HEADER {
    uint32_t packetLength; /* big-endian */
    uint32_t magic;        /* little-endian */
} INPUT_WIRE_HEADER;
#define INPUT_WIRE_HEADER_SIZE 8

/* Magic values of the packets; where a host generation changes one, the
   packet senders pick it. */
#define INPUT_MAGIC_KEY_DOWN 0x03
#define INPUT_MAGIC_KEY_UP 0x04
#define INPUT_MAGIC_ABSOLUTE_POSITION 0x05
#define INPUT_MAGIC_UTF8_TEXT 0x17
#define INPUT_MAGIC_OPENING 0x0D
#define INPUT_MAGIC_HSCROLL 0x55000001
#define INPUT_MAGIC_TOUCH 0x55000002
#define INPUT_MAGIC_PEN 0x55000003
#define INPUT_MAGIC_CONTROLLER_ARRIVAL 0x55000004
#define INPUT_MAGIC_CONTROLLER_TOUCH 0x55000005
#define INPUT_MAGIC_CONTROLLER_MOTION 0x55000006
#define INPUT_MAGIC_CONTROLLER_BATTERY 0x55000007
#define INPUT_MAGIC_TOUCHPAD 0x55000009
#define INPUT_MAGIC_TOUCHPAD_FRAME 0x5500000A

typedef struct _INPUT_PACKET_HOLDER {
    BLOCKING_QUEUE_LINK link;
    int reliable; /* 1: ENET_PACKET_FLAG_RELIABLE */
    uint8_t channel;
    int payloadRoom; /* bytes of payload this holder can hold */
    /* The contiguous wire packet: header then payload. */
    INPUT_WIRE_HEADER header;
    uint8_t payload[];
} INPUT_PACKET_HOLDER, *PINPUT_PACKET_HOLDER;

/* Sets magic and packetLength (4 + payloadLength) of a holder. */
static inline void setInputPacketHeader(PINPUT_PACKET_HOLDER holder, uint32_t magic, int payloadLength)
{
    putBe32((uint8_t*)&holder->header.packetLength, (uint32_t)(4 + payloadLength));
    putLe32((uint8_t*)&holder->header.magic, magic);
}
static inline int inputPacketLength(const INPUT_PACKET_HOLDER* holder)
{
    return (int)getBe32((const uint8_t*)&holder->header.packetLength);
}
static inline uint32_t inputPacketMagic(const INPUT_PACKET_HOLDER* holder)
{
    return getLe32((const uint8_t*)&holder->header.magic);
}

/* True between the start of InputSend and the stop of the stream. */
bool isInputStreamStarted(void);
/* True when the host takes vertical scrolls in whole notches (decided by
   prepareInputStream from the host version). */
bool inputScrollNotchMode(void);

/* A holder: extraLength > 0 gives one of its own with that much more room;
   otherwise one from the pool or a new standard one. Null when none. */
PINPUT_PACKET_HOLDER allocInputPacket(int extraLength);
void freeInputPacket(PINPUT_PACKET_HOLDER holder);

/* Offers a holder to the input queue; a refusal is logged and the holder
   freed. Returns 0 or the queue status (1 shut down, 2 full). */
int queueInputPacket(PINPUT_PACKET_HOLDER holder);
/* Offers a holder to the input queue and only returns the status: on a
   refusal the caller still owns the holder. */
int offerInputPacket(PINPUT_PACKET_HOLDER holder);

/* Encrypts (as the host generation wants) and sends one wire packet; false
   after ending the connection. Used only by InputSend. */
bool transmitInputPacket(PINPUT_PACKET_HOLDER holder, bool moreData);

/* What the packet senders give InputSend: the magic of the packets they
   coalesce, and the coalesced values written into a queued packet just
   before it leaves. */
typedef struct _INPUT_FILL_INS {
    uint32_t (*relativeMoveMagic)(void);
    uint32_t (*controllerStateMagic)(void);
    /* Hands the senders the connection's description and clears their
       coalescing state (stream preparation); destroyCoalescing clears it at
       the stream's destruction. */
    void (*prepareSenders)(const ZR_CONNECTION* connection);
    void (*destroyCoalescing)(void);
    /* Relative move: takes the next piece of the delta sums under the input
       lock; false (and the pending flag cleared) when both sums are zero.
       Sets *split when a sum was out of the 16-bit range. */
    bool (*takeRelativeMovePiece)(int16_t* deltaX, int16_t* deltaY, bool* split);
    /* Absolute position, controller slot and motion sample fill-ins. */
    void (*fillAbsolutePosition)(PINPUT_PACKET_HOLDER holder);
    void (*releaseControllerSlot)(PINPUT_PACKET_HOLDER holder);
    void (*fillMotionSample)(PINPUT_PACKET_HOLDER holder);
} INPUT_FILL_INS;

/* Stage 7: the queue, the holder pool and the ciphers, with the connection's
   description and the senders' fill-ins (both kept until the next
   preparation). */
int prepareInputStream(const ZR_CONNECTION* connection, const INPUT_FILL_INS* fillIns);
void destroyInputStream(void);
/* Stage 11: the input TCP connection of old hosts and InputSend. */
int openInputStream(void);
void closeInputStream(void);

/* Where InputSend hands finished packets. The built-in transport sends
   through the control stream (generations 5 and later) or the input TCP
   socket; tests install their own to see what would leave. */
typedef struct _INPUT_TRANSPORT {
    /* One control-stream input message; false when it could not be sent. */
    bool (*sendControlInput)(const uint8_t* data, int length, uint8_t channel, bool reliable, bool moreData);
    /* Flush what ENet has queued (pacing and text waits). */
    void (*flush)(void);
    /* True while the control peer has reliable data in flight. */
    bool (*reliableDataInTransit)(void);
} INPUT_TRANSPORT;

/* True once InputSend has finished with every holder queued so far (tests
   and benchmarks wait for it). */
bool inputQueueSettled(void);
/* Port of the input TCP connection (generations 3 and 4, INPUT_TCP_PORT
   until changed); tests point it at a listener of their own. */
void setInputTcpPort(uint16_t port);

/* Replaces the transport (null restores the built-in one). */
void setInputTransport(const INPUT_TRANSPORT* transport);

#ifdef __cplusplus
}
#endif

#endif
