/* Control stream transport: initialisation and clean-up (stage 5), start
   and stop (stage 8), the senders with their framings and back-pressure,
   the dispatcher of asynchronous listener callbacks, and the control
   operations the application calls directly. */
#include "controlstream.h"
#include "controlstreamstate.h"

#include "byteorder.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#define CONTROL_CONNECT_TIMEOUT_MS 10000
#define CONTROL_TCP_CONNECT_TIMEOUT_SECONDS 10
/* Passed to enet_peer_timeout after connecting: the limit, and the minimum and maximum timeout in
   milliseconds. */
#define CONTROL_PEER_TIMEOUT_LIMIT 2
#define CONTROL_PEER_TIMEOUT_MS 10000
/* A reliable message may hold its sender this many 1 ms turns. */
#define RELIABLE_SEND_ATTEMPTS 10
/* The disconnection wait runs in 100 ms slices, and a received message resets the count. */
#define DISCONNECT_ACK_TIMEOUT_MS 2000
#define DISCONNECT_ACK_SLICE_MS 100

/* Identifier of the SDR white level among the client values. */
#define CLIENT_VALUE_SDR_WHITE_LEVEL 9
/* Inclusive range accepted by ZrSendClientSdrWhiteLevel. */
#define SDR_WHITE_LEVEL_MIN_NITS 50.0f
#define SDR_WHITE_LEVEL_MAX_NITS 1000.0f
/* First byte of the cursor-mode payload. */
#define CURSOR_MODE_MESSAGE_VERSION 1

/* Read in place of a connection's description until the first
   preparation: no host features, the oldest host generation. */
static const ZR_CONNECTION noConnection;

/* Shared state of the stream. Before the first preparation, connection points at the zero-filled
   description, so version checks read major version 0 and choose TCP. tcpSocket holds the invalid
   value, so a stop closes nothing. */
static CONTROL_STREAM_STATE control = {
    .connection = &noConnection,
    .tcpSocket = INVALID_SOCKET,
    .enetLock = PTHREAD_MUTEX_INITIALIZER,
    .tcpPort = CONTROL_TCP_PORT,
};

/* Gives the rest of the control-stream code this same state object. */
CONTROL_STREAM_STATE* controlStreamState(void)
{
    return &control;
}

/* Used only with enetLock held, inside sendControlMessage. */
static AES_GCM_CONTEXT controlSendCipher;
/* Numbers sealed messages. It is taken and incremented under enetLock, so numbers rise in the
   order packets are queued; preparation resets it to 0. */
static uint32_t controlSequence;
/* Set once preparation reaches the cipher step. destroyControlStream does nothing while it is
   false, so a second destroy call is harmless. */
static bool controlPrepared;
/* Guards the drain at stop and the destruction of the callback queue, which exist only once the
   queue was initialised. */
static bool asyncCallbackQueueReady;

/* Thread records whose started flags decide which threads stopControlThreads interrupts and joins. */
static PLT_THREAD receiveThread;
static PLT_THREAD lossStatsThreadRecord;
static PLT_THREAD idrThread;
static PLT_THREAD asyncCallbackThread;
static PLT_THREAD invalidationThread;

static bool controlEncryptionNegotiated(void)
{
    return (control.connection->streamEncryption & STREAM_ENCRYPTION_CONTROL) != 0;
}

static bool controlOverTcp(void)
{
    /* Hosts with a major version below 5 get the TCP transport; all others get ENet over UDP. */
    return control.connection->hostVersion[0] < 5;
}

/* ---- stage 5 ------------------------------------------------------------ */

int prepareControlStream(const ZR_CONNECTION* connection)
{
    /* The flags are cleared first because an earlier stop leaves stopping set. */
    control.connection = connection;
    writeConnectionFlag(&control.stopping, false);
    writeConnectionFlag(&control.disconnectPending, false);

    if (initializeFrameRequests() != 0) {
        return -1;
    }
    if (initializeBlockingQueue(&control.asyncCallbackQueue, ASYNC_CALLBACK_QUEUE_BOUND) != 0) {
        /* Frame requests are undone by hand here, because destroyControlStream returns early while
           controlPrepared is still false. */
        destroyFrameRequests();
        return -1;
    }
    asyncCallbackQueueReady = true;

    resetLossStatistics();

    selectControlTables(controlGenerationOfHost(control.connection));
    CONTROL_GENERATION generation = controlGenerationOfHost(control.connection);
    /* Only hosts of generations 3, 4 and 7E take the IDR request message. */
    control.idrRequestMessageSupported =
        generation == CONTROL_GENERATION_3 || generation == CONTROL_GENERATION_4 || generation == CONTROL_GENERATION_7E;
    /* Hosts from 7.1.431 on use the encrypted framing; hosts from 7.1.415 on use the periodic ping
       mode. */
    control.encrypted = hostVersionAtLeast(control.connection, 7, 1, 431);
    control.periodicPingMode = hostVersionAtLeast(control.connection, 7, 1, 415);
    controlSequence = 0;

    /* Without its ciphers an encrypted stream could not say a word, and a
       missing context must never be used later: the stage fails. */
    bool ciphers = createAesGcmContext(&controlSendCipher);
    /* The create call sits before && so the second context is attempted even when the first one
       failed. */
    ciphers = createAesGcmContext(&control.receiveCipher) && ciphers;
    /* Set before the check so that destroyControlStream, called just below on failure, really
       tears down. */
    controlPrepared = true;
    if (!ciphers) {
        Zr_Log("Failed to allocate the control stream cipher contexts\n");
        destroyControlStream();
        return -1;
    }

    resetControlReceiveState();
    return 0;
}

void freeQueueItemList(PBLOCKING_QUEUE_LINK items)
{
    /* Each link is the member inside its own item, so the next pointer must be read before the
       item's memory is freed. */
    while (items != NULL) {
        PBLOCKING_QUEUE_LINK next = items->flink;
        free(items->data);
        items = next;
    }
}

void destroyControlStream(void)
{
    if (!controlPrepared) {
        return;
    }
    destroyAesGcmContext(&controlSendCipher);
    destroyAesGcmContext(&control.receiveCipher);
    destroyFrameRequests();
    if (asyncCallbackQueueReady) {
        freeQueueItemList(destroyBlockingQueue(&control.asyncCallbackQueue));
        asyncCallbackQueueReady = false;
    }
    discardCursorAssembly();
    controlPrepared = false;
}

/* ---- senders ------------------------------------------------------------- */

static void markControlPacketReleased(ENetPacket* packet)
{
    /* userData points at a flag on the sender's stack. sendControlMessage clears this callback
       before that flag goes out of scope. */
    bool* released = packet->userData;
    *released = true;
}

/* True while the packet waits in the peer's list of sent reliable commands
   for its acknowledgement: it has reached the network. */
static bool packetAwaitingAcknowledgement(ENetPeer* peer, const ENetPacket* packet)
{
    /* The cast relies on the list node being the first member of ENetOutgoingCommand. */
    for (ENetListNode* node = peer->sentReliableCommands.sentinel.next; node != &peer->sentReliableCommands.sentinel;
         node = node->next) {
        const ENetOutgoingCommand* command = (const ENetOutgoingCommand*)node;
        if (command->packet == packet) {
            return true;
        }
    }
    return false;
}

static uint8_t controlChannelFor(uint8_t channel)
{
    /* Only Duduveri hosts get separate channels, and only channels the peer negotiated. Any other
       channel number falls back to the generic channel. */
    if (isDuduveriHost(control.connection) && control.peer != NULL && channel < control.peer->channelCount) {
        return channel;
    }
    return CTRL_CHANNEL_GENERIC;
}

bool sendControlMessage(int16_t type, int payloadLength, const void* payload, uint8_t channel, uint32_t packetFlags,
                        bool moreData)
{
    /* A negative or too-long length, or a missing pointer for a non-empty payload, is refused
       before anything is built. */
    if (payloadLength < 0 || payloadLength >= CONTROL_MAX_PAYLOAD || (payloadLength > 0 && payload == NULL)) {
        return false;
    }
    if (!isDuduveriHost(control.connection)) {
        /* Non-Duduveri hosts get every message reliable, even input the caller sent as unreliable. */
        packetFlags = ENET_PACKET_FLAG_RELIABLE;
    }

    ENetPacket* packet;
    if (control.encrypted) {
        if (payloadLength > CONTROL_MAX_ENCRYPTED_PAYLOAD) {
            return false;
        }
        packet = enet_packet_create(NULL, (size_t)payloadLength + CONTROL_ENCRYPTED_OVERHEAD, packetFlags);
        if (packet == NULL) {
            return false;
        }
        /* The lock is taken before the sequence number so that numbers match the order in which
           packets enter ENet. */
        pthread_mutex_lock(&control.enetLock);
        uint32_t sequence = controlSequence++;
        if (!sealControlMessage(&controlSendCipher, control.connection->streamConfig.remoteInputAesKey,
                                controlEncryptionNegotiated(), sequence, (uint16_t)type, payload, payloadLength,
                                packet->data)) {
            Zr_Log("Failed to encrypt control stream message\n");
            enet_packet_destroy(packet);
            pthread_mutex_unlock(&control.enetLock);
            return false;
        }
    }
    else {
        /* Plain framing is the 2-byte little-endian type, then the payload; a 3-byte payload makes
           a 5-byte packet. */
        packet = enet_packet_create(NULL, (size_t)payloadLength + 2, packetFlags);
        if (packet == NULL) {
            return false;
        }
        putLe16(packet->data, (uint16_t)type);
        if (payloadLength > 0) {
            memcpy(packet->data + 2, payload, (size_t)payloadLength);
        }
        pthread_mutex_lock(&control.enetLock);
    }

    /* Checked under the lock and after building, since a stop may have released the transport
       meanwhile. The packet is still ours here and is destroyed. */
    if (control.peer == NULL || control.enetHost == NULL) {
        pthread_mutex_unlock(&control.enetLock);
        enet_packet_destroy(packet);
        return false;
    }

    bool released = false;
    packet->freeCallback = markControlPacketReleased;
    packet->userData = &released;

    int queueResult = enet_peer_send(control.peer, controlChannelFor(channel), packet);
    int serviceResult = 0;
    /* With moreData the packet is only queued; it leaves with a later send or with
       flushControlStream. */
    if (queueResult >= 0 && !moreData) {
        serviceResult = enet_host_service(control.enetHost, NULL, 0);
        if (packetFlags & ENET_PACKET_FLAG_RELIABLE) {
            /* Back-pressure: wait until the message has reached the network,
               never for its acknowledgement. */
            ENetHost* host = control.enetHost;
            int attempt = 0;
            /* The lock is given up for each 1 ms sleep so other threads can use ENet. The wait
               ends when the peer leaves the connected state, when ENet frees the packet, when the
               packet shows up among the sent reliable commands, or after 10 turns. */
            while (serviceResult >= 0 && control.peer->state == ENET_PEER_STATE_CONNECTED && !released &&
                   !packetAwaitingAcknowledgement(control.peer, packet) && attempt < RELIABLE_SEND_ATTEMPTS) {
                pthread_mutex_unlock(&control.enetLock);
                sleepMs(1);
                pthread_mutex_lock(&control.enetLock);
                if (control.enetHost != host) {
                    /* The stop destroyed the host, and the packet with it,
                       while the lock was free. */
                    pthread_mutex_unlock(&control.enetLock);
                    return false;
                }
                serviceResult = enet_host_service(control.enetHost, NULL, 0);
                attempt++;
            }
            if (serviceResult >= 0 && control.peer->state == ENET_PEER_STATE_CONNECTED && !released &&
                !packetAwaitingAcknowledgement(control.peer, packet)) {
                Zr_Log("Control message took over 10 ms to send (net latency: %u ms | packet loss: %f%%)\n",
                       control.peer->roundTripTime, control.peer->packetLoss / 65536.0);
            }
        }
    }

    /* If the packet still exists, its callback must stop pointing at the local flag, which is
       about to go out of scope. */
    if (!released) {
        packet->freeCallback = NULL;
        packet->userData = NULL;
    }
    pthread_mutex_unlock(&control.enetLock);

    /* A packet ENet refused to queue is still ours and is destroyed. A packet that was queued
       before servicing failed belongs to ENet and is left alone. */
    if (queueResult < 0 || serviceResult < 0) {
        Zr_Log("Failed to send ENet control packet\n");
        if (queueResult < 0) {
            enet_packet_destroy(packet);
        }
        return false;
    }
    return true;
}

bool sendControlMessageTcp(int16_t type, int payloadLength, const void* payload)
{
    if (payloadLength < 0 || payloadLength >= CONTROL_MAX_PAYLOAD || (payloadLength > 0 && payload == NULL)) {
        return false;
    }
    /* TCP framing is the little-endian type, the little-endian payload length, then the payload; a
       3-byte payload gives a 7-byte buffer that carries length 3. */
    size_t length = (size_t)payloadLength + 4;
    uint8_t* buffer = malloc(length);
    if (buffer == NULL) {
        return false;
    }
    putLe16(buffer, (uint16_t)type);
    putLe16(buffer + 2, (uint16_t)payloadLength);
    if (payloadLength > 0) {
        memcpy(buffer + 4, payload, (size_t)payloadLength);
    }
    int sent = sendSocket(control.tcpSocket, buffer, (int)length);
    free(buffer);
    /* Succeeds only when a single send call took the whole buffer. */
    return sent == (int)length;
}

bool sendControlTransaction(int16_t type, int payloadLength, const void* payload, uint8_t channel)
{
    if (!controlOverTcp()) {
        /* Over ENet this is one reliable message, with no reply awaited. */
        return sendControlMessage(type, payloadLength, payload, channel, ENET_PACKET_FLAG_RELIABLE, false);
    }

    if (!sendControlMessageTcp(type, payloadLength, payload)) {
        return false;
    }
    uint8_t header[4];
    /* Over TCP each message is answered. The length field of the 4-byte reply header says how many
       body bytes follow, and those are read and thrown away. */
    if (recvSocket(control.tcpSocket, header, (int)sizeof(header), true) != (int)sizeof(header)) {
        return false;
    }
    size_t answerLength = getLe16(header + 2);
    uint8_t* answer = malloc(answerLength + 4);
    if (answer == NULL) {
        return false;
    }
    /* A reply without a body is complete after its header. */
    bool received =
        answerLength == 0 || recvSocket(control.tcpSocket, answer, (int)answerLength, true) == (int)answerLength;
    free(answer);
    return received;
}

bool sendInputPacketOnControlStream(const uint8_t* data, int length, uint8_t channel, bool reliable, bool moreData)
{
    int16_t type = controlMessageType(CMI_INPUT);
    /* If the selected table has no input message type, nothing is sent. */
    if (type == CONTROL_TYPE_NONE) {
        return false;
    }
    if (controlOverTcp()) {
        /* Over TCP, channel, reliability and moreData are ignored. */
        return sendControlMessageTcp(type, length, data);
    }
    return sendControlMessage(type, length, data, channel, reliable ? ENET_PACKET_FLAG_RELIABLE : 0, moreData);
}

void flushControlStream(void)
{
    /* Sends whatever sendControlMessage queued with moreData. */
    pthread_mutex_lock(&control.enetLock);
    if (control.enetHost != NULL) {
        enet_host_flush(control.enetHost);
    }
    pthread_mutex_unlock(&control.enetLock);
}

bool controlReliableDataInTransit(void)
{
    pthread_mutex_lock(&control.enetLock);
    bool inTransit = control.peer != NULL && control.peer->state == ENET_PEER_STATE_CONNECTED &&
                     control.peer->reliableDataInTransit > 0;
    pthread_mutex_unlock(&control.enetLock);
    return inTransit;
}

/* ---- asynchronous callbacks ---------------------------------------------- */

void queueAsyncCallback(CONTROL_CALLBACK_ITEM* item)
{
    /* On failure the item is freed here, and on success the queue owns it, so the caller must not
       touch it afterwards in either case. */
    int status = offerQueueItem(&control.asyncCallbackQueue, item, &item->link);
    if (status != QUEUE_OK) {
        Zr_Log("Failed to queue async callback: %d\n", status);
        free(item);
    }
}

/* Adjacent items merge when only the newest state matters: rumble,
   trigger rumble and LED per controller, HDR and host values per kind. */
static bool itemsCoalesce(const CONTROL_CALLBACK_ITEM* current, const CONTROL_CALLBACK_ITEM* next)
{
    /* HDR and host-value items carry nothing of their own, because delivery reads the latest state
       from control, so any two of them merge. Motion and adaptive-trigger items each carry a
       setting that must not be lost, so they never merge. */
    if (current->kind != next->kind) {
        return false;
    }
    switch (current->kind) {
    case CMI_RUMBLE:
    case CMI_TRIGGER_RUMBLE:
    case CMI_CONTROLLER_LED: return current->controllerNumber == next->controllerNumber;
    case CMI_MOTION_STATE:
    case CMI_ADAPTIVE_TRIGGERS: return false;
    default: return true;
    }
}

/* The queued item after the current one, when it merges with it; only
   this thread removes items, so the peeked head is still there to pop. */
static CONTROL_CALLBACK_ITEM* takeCoalescingSuccessor(const CONTROL_CALLBACK_ITEM* current)
{
    pthread_mutex_lock(&control.asyncCallbackQueue.lock);
    /* Only the head is peeked under the queue's lock; it is popped by a separate call. */
    const CONTROL_CALLBACK_ITEM* head =
        control.asyncCallbackQueue.head != NULL ? control.asyncCallbackQueue.head->data : NULL;
    pthread_mutex_unlock(&control.asyncCallbackQueue.lock);
    if (head == NULL || !itemsCoalesce(current, head)) {
        return NULL;
    }
    void* next;
    if (pollQueueElement(&control.asyncCallbackQueue, &next) != QUEUE_OK) {
        return NULL;
    }
    return next;
}

static void deliverAsyncCallback(CONTROL_CALLBACK_ITEM* item)
{
    switch (item->kind) {
    case CMI_RUMBLE:
        zrListener()->rumble(item->controllerNumber, item->rumble.lowFreqMotor, item->rumble.highFreqMotor);
        break;
    case CMI_HDR_MODE: {
        /* The HDR state is copied before the call. Metadata goes along only for Duduveri hosts
           with HDR on; otherwise NULL is passed. */
        bool enabled = control.hostHdrEnabled;
        HDR_METADATA metadata = control.hostHdrMetadata;
        zrListener()->setHdrMode(enabled, isDuduveriHost(control.connection) && enabled ? &metadata : NULL);
        break;
    }
    case CMI_TRIGGER_RUMBLE:
        zrListener()->rumbleTriggers(item->controllerNumber, item->triggerRumble.leftTriggerMotor,
                                     item->triggerRumble.rightTriggerMotor);
        break;
    case CMI_MOTION_STATE:
        zrListener()->setMotionEventState(item->controllerNumber, item->motion.motionType, item->motion.reportRateHz);
        break;
    case CMI_CONTROLLER_LED:
        zrListener()->setControllerLed(item->controllerNumber, item->led.r, item->led.g, item->led.b);
        break;
    case CMI_ADAPTIVE_TRIGGERS:
        zrListener()->setAdaptiveTriggers(item->controllerNumber, item->adaptiveTriggers.eventFlags,
                                          item->adaptiveTriggers.typeLeft, item->adaptiveTriggers.typeRight,
                                          item->adaptiveTriggers.left, item->adaptiveTriggers.right);
        break;
    case CMI_VALUE_NOTIFY:
        /* This callback is optional, unlike the others, which are called without a check. */
        if (zrListener()->hostValueNotification != NULL) {
            zrListener()->hostValueNotification(control.hostValue1, control.hostValue2);
        }
        break;
    default: break;
    }
}

void runAsyncCallbackLoop(void)
{
    void* data;
    /* The loop ends when the wait stops returning QUEUE_OK, as after the drain done at stop. */
    while (waitForQueueElement(&control.asyncCallbackQueue, &data) == QUEUE_OK) {
        CONTROL_CALLBACK_ITEM* item = data;
        CONTROL_CALLBACK_ITEM* next;
        /* Example: three rumble items for controller 0 queued back to back merge, and only the
           last one is delivered. */
        while ((next = takeCoalescingSuccessor(item)) != NULL) {
            free(item);
            item = next;
        }
        deliverAsyncCallback(item);
        free(item);
    }
}

static void asyncCallbackThreadEntry(void* context)
{
    (void)context;
    runAsyncCallbackLoop();
}

/* ---- stage 8 ------------------------------------------------------------- */

/* Makes the threads that may be blocked give up, and joins them. */
static void stopControlThreads(void)
{
    /* The stopping flag, the frame-request stop, the queue drain and the TCP shutdown come before
       any join, so threads blocked on them wake up. */
    writeConnectionFlag(&control.stopping, true);
    stopFrameRequests();
    if (asyncCallbackQueueReady) {
        drainBlockingQueue(&control.asyncCallbackQueue);
    }
    if (control.tcpSocket != INVALID_SOCKET) {
        shutdownTcpSocket(control.tcpSocket);
    }

    PLT_THREAD* threads[] = {&lossStatsThreadRecord, &idrThread, &receiveThread, &asyncCallbackThread,
                             &invalidationThread};
    /* Every thread is interrupted before any is joined, so one slow thread does not delay the
       interruption of the rest. */
    for (size_t i = 0; i < sizeof(threads) / sizeof(threads[0]); i++) {
        if (threads[i]->started) {
            interruptThread(threads[i]);
        }
    }
    for (size_t i = 0; i < sizeof(threads) / sizeof(threads[0]); i++) {
        if (threads[i]->started) {
            joinThread(threads[i]);
            /* Cleared so that a second stop joins nothing. */
            threads[i]->started = false;
        }
    }
}

/* The graceful ENet disconnection: the host is given up to 2 s (renewed by
   any message it still sends) to acknowledge. */
static void disconnectControlPeer(void)
{
    /* Called from releaseControlTransport with enetLock held. */
    if (control.peer->state != ENET_PEER_STATE_CONNECTED) {
        Zr_Log("ENet peer is already disconnected\n");
        enet_peer_reset(control.peer);
        return;
    }
    enet_peer_disconnect_later(control.peer, 0);
    uint32_t waited = 0;
    while (waited < DISCONNECT_ACK_TIMEOUT_MS) {
        ENetEvent event;
        int result = enet_host_service(control.enetHost, &event, DISCONNECT_ACK_SLICE_MS);
        if (result < 0) {
            Zr_Log("Failed to receive ENet peer disconnection acknowledgement: %d\n", LastSocketFail());
            return;
        }
        if (result == 0) {
            waited += DISCONNECT_ACK_SLICE_MS;
            continue;
        }
        /* Received packets are destroyed and restart the wait, and a disconnect event ends it.
           Other events neither count toward the wait nor restart it. */
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
            waited = 0;
        }
        else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Zr_Log("ENet peer acknowledged disconnection\n");
            return;
        }
    }
    Zr_Log("Timed out waiting for ENet peer to acknowledge disconnection\n");
}

static void releaseControlTransport(bool graceful)
{
    /* The host is destroyed under the lock, so a sender waiting in sendControlMessage sees the
       change of host when it takes the lock again. */
    pthread_mutex_lock(&control.enetLock);
    if (control.enetHost != NULL) {
        if (control.peer != NULL) {
            if (graceful) {
                disconnectControlPeer();
            }
            else {
                enet_peer_disconnect_now(control.peer);
            }
        }
        enet_host_destroy(control.enetHost);
        control.enetHost = NULL;
        control.peer = NULL;
    }
    pthread_mutex_unlock(&control.enetLock);
    if (control.tcpSocket != INVALID_SOCKET) {
        closeSocket(control.tcpSocket);
        control.tcpSocket = INVALID_SOCKET;
    }
}

static int connectControlTcp(void)
{
    /* Connects within 10 seconds. On failure, stopping is set and the socket error is returned. */
    control.tcpSocket = connectTcpSocket(&control.connection->remoteAddress, control.connection->remoteAddressLength,
                                         control.tcpPort, CONTROL_TCP_CONNECT_TIMEOUT_SECONDS);
    if (control.tcpSocket == INVALID_SOCKET) {
        int err = LastSocketFail();
        writeConnectionFlag(&control.stopping, true);
        return err;
    }
    setTcpNoDelay(control.tcpSocket);
    return 0;
}

static void failEnetConnect(void)
{
    writeConnectionFlag(&control.stopping, true);
    enet_peer_reset(control.peer);
    enet_host_destroy(control.enetHost);
    control.enetHost = NULL;
    control.peer = NULL;
}

/* An ENet address from a socket address with another port. */
static void makeEnetAddress(ENetAddress* out, const struct sockaddr_storage* address, socklen_t length, uint16_t port)
{
    /* Copies length bytes of the address with its port replaced. Port 0 on the local side leaves
       the choice of port to the system at bind. */
    struct sockaddr_storage withPort = *address;
    setAddressPort(&withPort, port);
    memset(out, 0, sizeof(*out));
    memcpy(&out->address, &withPort, length);
    out->addressLength = (int)length;
}

static int connectControlEnet(void)
{
    ENetAddress local;
    ENetAddress* bindAddress = NULL;
    /* The client binds to its local address only when that address has an IPv4 or IPv6 family. */
    if (control.connection->localAddress.ss_family == AF_INET ||
        control.connection->localAddress.ss_family == AF_INET6) {
        makeEnetAddress(&local, &control.connection->localAddress, control.connection->localAddressLength, 0);
        bindAddress = &local;
    }
    ENetAddress remote;
    makeEnetAddress(&remote, &control.connection->remoteAddress, control.connection->remoteAddressLength,
                    control.connection->hostControlPort);

    control.enetHost =
        enet_host_create(control.connection->remoteAddress.ss_family, bindAddress, CONTROL_CHANNEL_COUNT);
    if (control.enetHost == NULL) {
        writeConnectionFlag(&control.stopping, true);
        return -1;
    }
    control.enetHost->intercept = interceptHostDisconnect;
    /* A message from a new address moves the peer only once it has been
       authenticated. */
    enet_host_require_address_confirmation(control.enetHost, control.encrypted);
    enet_socket_set_option(control.enetHost->socket, ENET_SOCKOPT_QOS, 1);

    /* The connect value from the connection description is sent as the connect data. */
    control.peer =
        enet_host_connect(control.enetHost, &remote, CONTROL_CHANNEL_COUNT, control.connection->controlConnectValue);
    if (control.peer == NULL) {
        writeConnectionFlag(&control.stopping, true);
        enet_host_destroy(control.enetHost);
        control.enetHost = NULL;
        return -1;
    }

    ENetEvent event;
    /* Waits up to 10 seconds for the first event; ZrInterruptConnection can cut the wait short. */
    int result = serviceEnetHostInterruptible(control.enetHost, &event, CONTROL_CONNECT_TIMEOUT_MS);
    if (result == 0) {
        Zr_Log("Failed to establish ENet connection on UDP port %u: timed out\n", control.connection->hostControlPort);
        failEnetConnect();
        return SOCKERR_TIMED_OUT;
    }
    if (result < 0) {
        int err = LastSocketFail();
        Zr_Log("Failed to establish ENet connection on UDP port %u: error %d\n", control.connection->hostControlPort,
               err);
        failEnetConnect();
        return err;
    }
    if (event.type != ENET_EVENT_TYPE_CONNECT) {
        int err = LastSocketError();
        Zr_Log("Failed to establish ENet connection on UDP port %u: unexpected event %d (error: %d)\n",
               control.connection->hostControlPort, (int)event.type, err);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
        failEnetConnect();
        /* Returns the socket error if there is one, else the event type, else -1, so a failed
           connect never returns 0. */
        return err != 0 ? err : ((int)event.type != 0 ? (int)event.type : -1);
    }

    enet_host_flush(control.enetHost);
    enet_peer_timeout(control.peer, CONTROL_PEER_TIMEOUT_LIMIT, CONTROL_PEER_TIMEOUT_MS, CONTROL_PEER_TIMEOUT_MS);
    return 0;
}

static bool sendStartMessage(int index, const char* failureText, int* error)
{
    /* Cleared first so that the error read after a failure belongs to this send. */
    SetLastSocketError(0);
    if (!sendControlTransaction(controlMessageType(index), controlPresetPayloadLength(index),
                                controlPresetPayload(index), CTRL_CHANNEL_GENERIC)) {
        *error = LastSocketFail();
        Zr_Log(failureText, *error);
        return false;
    }
    return true;
}

int openControlStream(void)
{
    int err = controlOverTcp() ? connectControlTcp() : connectControlEnet();
    if (err != 0) {
        return err;
    }

    err = -1;
    /* The receive thread starts before the two start messages. The loss-statistics, IDR and
       callback threads start only after both messages went out. */
    if (createThread("ControlRecv", controlReceiveThread, &receiveThread, &receiveThread) != 0) {
        goto fail;
    }
    if (!sendStartMessage(CMI_START_A, "Start A failed: %d\n", &err) ||
        !sendStartMessage(CMI_START_B, "Start B failed: %d\n", &err)) {
        goto fail;
    }
    err = -1;
    if (createThread("LossStats", lossStatsThread, &lossStatsThreadRecord, &lossStatsThreadRecord) != 0 ||
        createThread("ReqIdrFrame", requestIdrFrameThread, &idrThread, &idrThread) != 0 ||
        createThread("CtrlAsyncCb", asyncCallbackThreadEntry, NULL, &asyncCallbackThread) != 0) {
        goto fail;
    }
    /* The invalidation thread runs only when the host and the decoder support invalidation for the
       chosen codec. */
    if (isReferenceFrameInvalidationEnabled(control.connection) &&
        createThread("InvRefFrames", invalidateRefFramesThread, &invalidationThread, &invalidationThread) != 0) {
        goto fail;
    }
    return 0;

fail:
    /* Blocked work gives up: the TCP socket is shut down, ENet waits see
       the interruption. */
    if (!controlOverTcp()) {
        ZrInterruptConnection();
    }
    stopControlThreads();
    /* Released without a graceful disconnection, so no acknowledgement is awaited. */
    releaseControlTransport(false);
    return err;
}

void closeControlStream(void)
{
    /* Threads stop first so that none is using the transport while it is disconnected gracefully
       and released. */
    stopControlThreads();
    releaseControlTransport(true);
}

/* ---- application operations ----------------------------------------------- */

bool ZrGetControlRttInfo(uint32_t* rttMs, uint32_t* rttVarianceMs)
{
    /* Either output may be null. While no ENet peer is connected, as always with the TCP
       transport, both read 0 and the result is false. */
    ENetPeer* peer = control.peer;
    bool connected = peer != NULL && peer->state == ENET_PEER_STATE_CONNECTED;
    if (rttMs != NULL) {
        *rttMs = connected ? peer->roundTripTime : 0;
    }
    if (rttVarianceMs != NULL) {
        *rttVarianceMs = connected ? peer->roundTripTimeVariance : 0;
    }
    return connected;
}

static bool controlMessageSupported(int index)
{
    /* Application messages need host major version 5 or later and a type in the selected table. */
    return control.connection->hostVersion[0] >= 5 && controlMessageType(index) != CONTROL_TYPE_NONE;
}

static bool controlPeerConnected(void)
{
    ENetPeer* peer = control.peer;
    return peer != NULL && peer->state == ENET_PEER_STATE_CONNECTED;
}

static int sendApplicationMessage(int index, int length, const void* payload)
{
    if (!controlPeerConnected()) {
        return CONTROL_SEND_NOT_CONNECTED;
    }
    if (!sendControlMessage(controlMessageType(index), length, payload, CTRL_CHANNEL_GENERIC, ENET_PACKET_FLAG_RELIABLE,
                            false)) {
        return CONTROL_SEND_FAILED;
    }
    return CONTROL_SEND_OK;
}

int ZrSendClipboardData(const char* data, int length)
{
    /* The limit is the encrypted payload maximum even when the stream is not encrypted. */
    if (data == NULL || length <= 0 || length > CONTROL_MAX_ENCRYPTED_PAYLOAD) {
        return CONTROL_SEND_BAD_ARGUMENT;
    }
    if (!controlMessageSupported(CMI_CLIPBOARD)) {
        return CONTROL_SEND_UNSUPPORTED;
    }
    return sendApplicationMessage(CMI_CLIPBOARD, length, data);
}

int ZrSendLocalCursorMode(uint32_t mode)
{
    if (mode > LOCAL_CURSOR_MODE_CLIENT_DRAWS) {
        return CONTROL_SEND_BAD_ARGUMENT;
    }
    if (!(control.connection->hostFeatureFlags & HOST_FEATURE_CURSOR_SYNC) || !controlMessageSupported(CMI_CURSOR)) {
        return CONTROL_SEND_UNSUPPORTED;
    }
    /* Version byte, mode, then two zero bytes; mode 0 gives {1, 0, 0, 0}. */
    uint8_t payload[4] = {CURSOR_MODE_MESSAGE_VERSION, (uint8_t)mode, 0, 0};
    return sendApplicationMessage(CMI_CURSOR, sizeof(payload), payload);
}

int ZrSendClientSdrWhiteLevel(float nits)
{
    /* isfinite rules out infinities and NaN, which would pass both comparisons because they are
       false for NaN. Both limits are inclusive. */
    if (!isfinite(nits) || nits < SDR_WHITE_LEVEL_MIN_NITS || nits > SDR_WHITE_LEVEL_MAX_NITS) {
        return CONTROL_SEND_BAD_ARGUMENT;
    }
    /* Needs a Duduveri host with an encrypted stream that announced the SDR white level feature. */
    if (!isDuduveriHost(control.connection) || !control.encrypted ||
        !(control.connection->hostFeatureFlags & HOST_FEATURE_SDR_WHITE_LEVEL) ||
        !controlMessageSupported(CMI_VALUE_SET)) {
        return CONTROL_SEND_UNSUPPORTED;
    }
    uint8_t payload[8];
    uint32_t identifier = CLIENT_VALUE_SDR_WHITE_LEVEL;
    uint32_t bits;
    memcpy(&bits, &nits, sizeof(bits));
    /* The identifier comes first, then the float's bits, both little-endian: 203 nits gives 09 00
       00 00 00 00 4B 43. */
    for (int i = 0; i < 4; i++) {
        payload[i] = (uint8_t)(identifier >> (8 * i));
        payload[4 + i] = (uint8_t)(bits >> (8 * i));
    }
    return sendApplicationMessage(CMI_VALUE_SET, sizeof(payload), payload);
}
