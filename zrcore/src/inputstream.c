/* Input stream: queues the client's input and sends it to the host. */
#include "inputstream.h"

#include "controlstream.h"
#include "streamcipher.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Text pieces: one UTF-8 sequence each for older hosts; for Duduveri-class
   hosts runs of whole sequences of at most this many bytes. */
#define TEXT_RUN_MAX_BYTES 32
#define TEXT_IN_TRANSIT_POLL_MS 10
#define TEXT_SETTLE_MS 50

/* Largest wire packet InputSend ever transmits (texts go in pieces). */
#define INPUT_MAX_WIRE_PACKET (INPUT_WIRE_HEADER_SIZE + INPUT_STANDARD_PAYLOAD)
/* N, the GCM tag and up to one block of padding around it. */
#define INPUT_MAX_ENCRYPTED_PACKET (4 + 16 + INPUT_MAX_WIRE_PACKET + 16)

static bool inputStarted;
static BLOCKING_QUEUE inputQueue;
static bool inputOnControlStream;
static bool scrollNotchMode;
static const INPUT_FILL_INS* fillIns;
/* The connection's description, handed over by prepareInputStream. */
static const ZR_CONNECTION* connection;

static BLOCKING_QUEUE holderPool;
static bool inputPrepared;
static PLT_THREAD inputSendThread;
static SOCKET inputTcpSocket = INVALID_SOCKET;
static uint16_t inputTcpPort = INPUT_TCP_PORT;
/* Holders InputSend has finished with (sent, merged or dropped). */
static uint64_t inputHoldersFinished;

/* The per-generation cipher: GCM with an IV chained from the last
   ciphertext (generation 7), or one CBC chain across all packets. */
static AES_GCM_CONTEXT inputGcm;
static AES_CBC_CONTEXT inputCbc;
static uint8_t inputIv[16];

/* Pacing clocks, in whole milliseconds of ZrGetMicroseconds. */
static int64_t lastMousePacketMs = -1;
static int64_t lastPenPacketMs = -1;
static int64_t lastTouchpadFlushUs;

/* Input rides the control stream's transport. */
static const INPUT_TRANSPORT builtInTransport = {
    sendInputPacketOnControlStream,
    flushControlStream,
    controlReliableDataInTransit,
};
static const INPUT_TRANSPORT* inputTransport = &builtInTransport;

void setInputTransport(const INPUT_TRANSPORT* transport)
{
    inputTransport = transport != NULL ? transport : &builtInTransport;
}

/* ---- holders ------------------------------------------------------------- */

static PINPUT_PACKET_HOLDER newHolder(int payloadRoom)
{
    PINPUT_PACKET_HOLDER holder = malloc(sizeof(INPUT_PACKET_HOLDER) + (size_t)payloadRoom);
    if (holder != NULL) {
        holder->payloadRoom = payloadRoom;
    }
    return holder;
}

PINPUT_PACKET_HOLDER allocInputPacket(int extraLength)
{
    if (extraLength > 0) {
        if (extraLength > INT32_MAX - INPUT_STANDARD_PAYLOAD - (int)sizeof(INPUT_PACKET_HOLDER)) {
            return NULL;
        }
        return newHolder(INPUT_STANDARD_PAYLOAD + extraLength);
    }

    void* pooled;
    int status = pollQueueElement(&holderPool, &pooled);
    if (status == QUEUE_OK) {
        return pooled;
    }
    /* A pool shut down for the stop answers interrupted; one that is draining
       hands out no new holders either. */
    if (status == QUEUE_INTERRUPTED || __atomic_load_n(&holderPool.draining, __ATOMIC_RELAXED)) {
        return NULL;
    }
    return newHolder(INPUT_STANDARD_PAYLOAD);
}

void freeInputPacket(PINPUT_PACKET_HOLDER holder)
{
    if (holder == NULL) {
        return;
    }
    /* Only standard holders go back; a long text's holder has its own size. */
    if (holder->payloadRoom == INPUT_STANDARD_PAYLOAD && inputPacketLength(holder) <= INPUT_POOLED_PACKET_LENGTH &&
        offerQueueItem(&holderPool, holder, &holder->link) == QUEUE_OK) {
        return;
    }
    free(holder);
}

void setInputTcpPort(uint16_t port)
{
    inputTcpPort = port;
}

bool isInputStreamStarted(void)
{
    return readConnectionFlag(&inputStarted);
}

bool inputScrollNotchMode(void)
{
    return scrollNotchMode;
}

int offerInputPacket(PINPUT_PACKET_HOLDER holder)
{
    return offerQueueItem(&inputQueue, holder, &holder->link);
}

int queueInputPacket(PINPUT_PACKET_HOLDER holder)
{
    int status = offerQueueItem(&inputQueue, holder, &holder->link);
    if (status != QUEUE_OK) {
        Zr_Log("Input queue reached maximum size limit\n");
        freeInputPacket(holder);
    }
    return status;
}

static void freeHolderList(PBLOCKING_QUEUE_LINK link)
{
    while (link != NULL) {
        PBLOCKING_QUEUE_LINK next = link->flink;
        free(link->data);
        link = next;
    }
}

/* ---- stage bodies -------------------------------------------------------- */

int prepareInputStream(const ZR_CONNECTION* description, const INPUT_FILL_INS* senderFillIns)
{
    connection = description;
    fillIns = senderFillIns;
    memcpy(inputIv, connection->streamConfig.remoteInputAesIv, sizeof(inputIv));
    initializeBlockingQueue(&inputQueue, INPUT_QUEUE_BOUND);
    initializeBlockingQueue(&holderPool, INPUT_QUEUE_BOUND);
    /* A cipher context that cannot be had shows as an encryption failure
       at the first packet that needs it. */
    (void)createAesGcmContext(&inputGcm);
    (void)createAesCbcContext(&inputCbc);

    inputOnControlStream = hostVersionAtLeast(connection, 7, 1, 431);
    scrollNotchMode = hostVersionAtLeast(connection, 7, 1, 409) && !isDuduveriHost(connection);

    lastMousePacketMs = -1;
    lastPenPacketMs = -1;
    lastTouchpadFlushUs = 0;
    inputHoldersFinished = 0;
    fillIns->prepareSenders(connection);
    inputPrepared = true;
    return 0;
}

void destroyInputStream(void)
{
    if (!inputPrepared) {
        return;
    }
    inputPrepared = false;
    destroyAesGcmContext(&inputGcm);
    destroyAesCbcContext(&inputCbc);
    freeHolderList(destroyBlockingQueue(&inputQueue));
    freeHolderList(destroyBlockingQueue(&holderPool));
    fillIns->destroyCoalescing();
}

static void inputSendThreadProc(void* context);

int openInputStream(void)
{
    if (connection->hostVersion[0] < 5) {
        inputTcpSocket = connectTcpSocket(&connection->remoteAddress, connection->remoteAddressLength, inputTcpPort,
                                          INPUT_TCP_CONNECT_TIMEOUT_SECONDS);
        if (inputTcpSocket == INVALID_SOCKET) {
            return LastSocketFail();
        }
        /* Latency matters more than packet count. */
        setTcpNoDelay(inputTcpSocket);
    }

    if (createThread("InputSend", inputSendThreadProc, NULL, &inputSendThread) != 0) {
        if (inputTcpSocket != INVALID_SOCKET) {
            closeSocket(inputTcpSocket);
            inputTcpSocket = INVALID_SOCKET;
        }
        return -1;
    }
    writeConnectionFlag(&inputStarted, true);

    if (hostVersionAtLeast(connection, 7, 1, 0)) {
        PINPUT_PACKET_HOLDER holder = allocInputPacket(0);
        if (holder != NULL) {
            holder->channel = INPUT_CHANNEL_OPENING;
            holder->reliable = 1;
            setInputPacketHeader(holder, INPUT_MAGIC_OPENING, 2);
            putLe16(holder->payload, 1);
            (void)queueInputPacket(holder);
        }
    }
    return 0;
}

void closeInputStream(void)
{
    if (!inputSendThread.started && inputTcpSocket == INVALID_SOCKET) {
        writeConnectionFlag(&inputStarted, false);
        return;
    }
    writeConnectionFlag(&inputStarted, false);
    shutdownBlockingQueue(&holderPool);
    shutdownBlockingQueue(&inputQueue);
    interruptThread(&inputSendThread);
    joinThread(&inputSendThread);
    memset(&inputSendThread, 0, sizeof(inputSendThread));
    if (inputTcpSocket != INVALID_SOCKET) {
        shutdownTcpSocket(inputTcpSocket);
        closeSocket(inputTcpSocket);
        inputTcpSocket = INVALID_SOCKET;
    }
}

/* ---- encryption and sending ---------------------------------------------- */

/* out: the big-endian length of what follows, the tag, the cipher text. */
static bool encryptGcm(const uint8_t* wire, int wireLength, uint8_t* out, int* outLength)
{
    uint8_t* tag = out + 4;
    uint8_t* ciphertext = out + 4 + AES_GCM_TAG_SIZE;
    if (!aesGcmEncrypt(&inputGcm, connection->streamConfig.remoteInputAesKey, inputIv, sizeof(inputIv), wire,
                       wireLength, ciphertext, tag)) {
        return false;
    }
    uint32_t n = (uint32_t)(wireLength + AES_GCM_TAG_SIZE);
    putBe32(out, n);
    *outLength = (int)n + 4;
    /* The host follows the same chain: the last ciphertext block of a long
       enough packet is the next IV. */
    if (n >= 32) {
        memcpy(inputIv, out + *outLength - 16, 16);
    }
    return true;
}

/* out: the big-endian length of what follows and the cipher text, one
   chain across all packets. */
static bool encryptCbc(const uint8_t* wire, int wireLength, uint8_t* out, int outCapacity, int* outLength)
{
    int length = aesCbcEncrypt(&inputCbc, connection->streamConfig.remoteInputAesKey, inputIv,
                               AES_CBC_PAD_PARTIAL_BLOCK | AES_CBC_CHAIN, wire, wireLength, out + 4, outCapacity - 4);
    if (length < 0) {
        return false;
    }
    putBe32(out, (uint32_t)length);
    *outLength = length + 4;
    return true;
}

static bool sendOnControlStream(const uint8_t* data, int length, const INPUT_PACKET_HOLDER* holder, bool moreData)
{
    if (!inputTransport->sendControlInput(data, length, holder->channel, holder->reliable != 0, moreData)) {
        Zr_Log("Input: sendInputPacketOnControlStream() failed: %d\n", -1);
        connectionTerminatedAsync(-1);
        return false;
    }
    return true;
}

bool transmitInputPacket(PINPUT_PACKET_HOLDER holder, bool moreData)
{
    const uint8_t* wire = (const uint8_t*)&holder->header;
    int wireLength = inputPacketLength(holder) + 4;

    if (inputOnControlStream) {
        return sendOnControlStream(wire, wireLength, holder, moreData);
    }

    uint8_t encrypted[INPUT_MAX_ENCRYPTED_PACKET];
    int encryptedLength = 0;
    bool encryptedOk = wireLength <= INPUT_MAX_WIRE_PACKET &&
                       (connection->hostVersion[0] >= 7
                            ? encryptGcm(wire, wireLength, encrypted, &encryptedLength)
                            : encryptCbc(wire, wireLength, encrypted, sizeof(encrypted), &encryptedLength));
    if (!encryptedOk) {
        Zr_Log("Input: Encryption failed: %d\n", -1);
        connectionTerminatedAsync(-1);
        return false;
    }

    if (connection->hostVersion[0] >= 5) {
        return sendOnControlStream(encrypted, encryptedLength, holder, moreData);
    }

    if (sendSocket(inputTcpSocket, encrypted, encryptedLength) <= 0) {
        int error = LastSocketFail();
        Zr_Log("Input: send() failed: %d\n", error);
        connectionTerminatedAsync(error);
        return false;
    }
    return true;
}

/* ---- InputSend ------------------------------------------------------------- */

/* Leaves at most one packet per millisecond per clock: when the last one
   went out in this same millisecond, flush what is queued and wait for the
   next. */
static void pacePacket(int64_t* lastPacketMs)
{
    int64_t nowMs = ZrGetMicroseconds() / 1000;
    if (nowMs == *lastPacketMs) {
        inputTransport->flush();
        int64_t nowUs = ZrGetMicroseconds();
        int64_t waitUs = (nowMs + 1) * 1000 - nowUs;
        if (waitUs > 0) {
            struct timespec ts = {0, (long)waitUs * 1000};
            nanosleep(&ts, NULL);
        }
        nowMs = ZrGetMicroseconds() / 1000;
    }
    *lastPacketMs = nowMs;
}

static bool inputQueueHoldsPackets(void)
{
    return __atomic_load_n(&inputQueue.currentSize, __ATOMIC_RELAXED) > 0;
}

/* The holder at the head of the queue, left in place (InputSend is the only
   consumer, so the head stays the same until it takes it). */
static PINPUT_PACKET_HOLDER peekInputQueue(void)
{
    pthread_mutex_lock(&inputQueue.lock);
    PINPUT_PACKET_HOLDER head = inputQueue.head != NULL ? inputQueue.head->data : NULL;
    pthread_mutex_unlock(&inputQueue.lock);
    return head;
}

static bool sendRelativeMove(PINPUT_PACKET_HOLDER holder)
{
    int16_t deltaX;
    int16_t deltaY;
    bool split;
    while (fillIns->takeRelativeMovePiece(&deltaX, &deltaY, &split)) {
        putBe16(holder->payload, (uint16_t)deltaX);
        putBe16(holder->payload + 2, (uint16_t)deltaY);
        if (!transmitInputPacket(holder, split)) {
            return false;
        }
    }
    return true;
}

/* The length of the UTF-8 sequence a lead byte starts, 0 for no lead byte. */
static int utf8SequenceLength(uint8_t lead)
{
    if ((lead & 0x80) == 0x00) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

static bool sendTextPiece(const PINPUT_PACKET_HOLDER holder, const uint8_t* piece, int length, bool moreData)
{
    _Alignas(INPUT_PACKET_HOLDER) uint8_t storage[sizeof(INPUT_PACKET_HOLDER) + TEXT_RUN_MAX_BYTES];
    PINPUT_PACKET_HOLDER pieceHolder = (PINPUT_PACKET_HOLDER)storage;
    pieceHolder->channel = holder->channel;
    pieceHolder->reliable = holder->reliable;
    pieceHolder->payloadRoom = TEXT_RUN_MAX_BYTES;
    setInputPacketHeader(pieceHolder, INPUT_MAGIC_UTF8_TEXT, length);
    memcpy(pieceHolder->payload, piece, (size_t)length);
    return transmitInputPacket(pieceHolder, moreData);
}

static bool sendTextInPieces(PINPUT_PACKET_HOLDER holder)
{
    const uint8_t* text = holder->payload;
    int textLength = inputPacketLength(holder) - 4;
    bool duduveri = isDuduveriHost(connection);

    if (!duduveri) {
        /* Older hosts drop text typed while earlier input is unacknowledged. */
        inputTransport->flush();
        while (inputTransport->reliableDataInTransit() && !isThreadInterrupted(&inputSendThread)) {
            sleepMs(TEXT_IN_TRANSIT_POLL_MS);
        }
        sleepMsInterruptible(&inputSendThread, TEXT_SETTLE_MS);
    }

    int offset = 0;
    int pieceStart = 0;
    while (offset < textLength) {
        int sequence = utf8SequenceLength(text[offset]);
        if (sequence == 0) {
            Zr_Log("Invalid unicode code point starting byte: %02x\n", text[offset]);
            break;
        }
        if (sequence > textLength - offset) {
            sequence = textLength - offset;
        }
        if (duduveri) {
            if (offset + sequence - pieceStart > TEXT_RUN_MAX_BYTES) {
                if (!sendTextPiece(holder, text + pieceStart, offset - pieceStart, true)) {
                    return false;
                }
                pieceStart = offset;
            }
            offset += sequence;
        }
        else {
            offset += sequence;
            if (!sendTextPiece(holder, text + pieceStart, offset - pieceStart, offset < textLength)) {
                return false;
            }
            pieceStart = offset;
        }
    }
    if (duduveri && offset > pieceStart) {
        if (!sendTextPiece(holder, text + pieceStart, offset - pieceStart, false)) {
            return false;
        }
    }
    return true;
}

static bool isPenHoverOrMove(const INPUT_PACKET_HOLDER* holder, uint8_t* eventType)
{
    if (inputPacketMagic(holder) != INPUT_MAGIC_PEN) {
        return false;
    }
    *eventType = holder->payload[0];
    return *eventType == TOUCH_EVENT_HOVER || *eventType == TOUCH_EVENT_MOVE;
}

/* Pen hovers queued one after another carry nothing the last one does not:
   send only the newest. */
static PINPUT_PACKET_HOLDER skipToNewestPenHover(PINPUT_PACKET_HOLDER holder)
{
    for (;;) {
        PINPUT_PACKET_HOLDER next = peekInputQueue();
        if (next == NULL || inputPacketMagic(next) != INPUT_MAGIC_PEN || next->payload[0] != TOUCH_EVENT_HOVER ||
            next->payload[2] != holder->payload[2] || next->reliable != holder->reliable) {
            return holder;
        }
        void* taken;
        if (pollQueueElement(&inputQueue, &taken) != QUEUE_OK) {
            return holder;
        }
        freeInputPacket(holder);
        __atomic_add_fetch(&inputHoldersFinished, 1, __ATOMIC_RELEASE);
        holder = taken;
    }
}

/* Prepares and sends one queued holder and gives it back; false when the
   connection has ended. */
static bool sendQueuedPacket(PINPUT_PACKET_HOLDER holder)
{
    uint32_t magic = inputPacketMagic(holder);
    bool forceFlush = false;
    bool sent;

    if (magic == fillIns->controllerStateMagic()) {
        fillIns->releaseControllerSlot(holder);
    }
    else if (magic == INPUT_MAGIC_ABSOLUTE_POSITION) {
        pacePacket(&lastMousePacketMs);
        fillIns->fillAbsolutePosition(holder);
    }
    else if (magic == fillIns->relativeMoveMagic()) {
        pacePacket(&lastMousePacketMs);
        sent = sendRelativeMove(holder);
        freeInputPacket(holder);
        return sent;
    }
    else if (magic == INPUT_MAGIC_CONTROLLER_MOTION) {
        fillIns->fillMotionSample(holder);
    }
    else if (magic == INPUT_MAGIC_UTF8_TEXT) {
        sent = sendTextInPieces(holder);
        freeInputPacket(holder);
        return sent;
    }
    else if (magic == INPUT_MAGIC_TOUCHPAD_FRAME && !holder->reliable) {
        /* Queued traffic must not hold unreliable frames back for more than
           about a millisecond. */
        int64_t now = ZrGetMicroseconds();
        if (now - lastTouchpadFlushUs >= 1000) {
            lastTouchpadFlushUs = now;
            forceFlush = true;
        }
    }
    else {
        uint8_t eventType;
        if (isPenHoverOrMove(holder, &eventType)) {
            pacePacket(&lastPenPacketMs);
            if (eventType == TOUCH_EVENT_HOVER) {
                holder = skipToNewestPenHover(holder);
            }
        }
    }

    sent = transmitInputPacket(holder, !forceFlush && inputQueueHoldsPackets());
    freeInputPacket(holder);
    return sent;
}

static void inputSendThreadProc(void* context)
{
    (void)context;
    for (;;) {
        void* item;
        if (waitForQueueElement(&inputQueue, &item) != QUEUE_OK) {
            return;
        }
        bool sent = sendQueuedPacket(item);
        __atomic_add_fetch(&inputHoldersFinished, 1, __ATOMIC_RELEASE);
        if (!sent) {
            return;
        }
    }
}

bool inputQueueSettled(void)
{
    pthread_mutex_lock(&inputQueue.lock);
    uint64_t offered = (uint64_t)inputQueue.lifetimeSize;
    pthread_mutex_unlock(&inputQueue.lock);
    return __atomic_load_n(&inputHoldersFinished, __ATOMIC_ACQUIRE) >= offered;
}
