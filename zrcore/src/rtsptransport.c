/* RTSP exchanges over TCP (one connection per request, optionally in the
   AES-GCM framing) and over the reliable-UDP transport. */
#include "rtsptransport.h"

#include "rtspframing.h"
#include "rtspsession.h"
#include "zrtesthooks.h"

#include <stdlib.h>
#include <string.h>

/* Counts sealed frames. Each encrypted request is sealed as the next number, and the counter
   advances only after a successful seal, so a failed seal's number is used again. */
static uint32_t frameSequence;

uint32_t rtspFrameSequence(void)
{
    return frameSequence;
}

#define RTSP_CONNECT_TIMEOUT_SECONDS 10
#define RTSP_CONNECT_RETRIES 20
#define RTSP_CONNECT_RETRY_DELAY_MS 500
#define RTSP_SEND_CHUNK 536
#define RTSP_RECEIVE_TIMEOUT_MS 15000
#define RTSP_ENET_CONNECT_TIMEOUT_MS 10000

/* The connection's description, handed over by openRtspTransport. */
static const ZR_CONNECTION* connection;
/* Created by openRtspTransport and destroyed by closeRtspTransport; requests are sealed with one
   context and answers read with the other. */
static AES_GCM_CONTEXT requestCipher;
static AES_GCM_CONTEXT responseCipher;
static ENetHost* rtspEnetHost;
static ENetPeer* rtspEnetPeer;

/* Stands in for the host while a test sets it (see zrtesthooks.h). */
static ZrRtspAnswerSource answerSource;

/* While a source is set, no socket or reliable-UDP peer is used. Requests are still encoded, but
   each answer or answer packet comes from the source. */
void zrTestSetRtspAnswerSource(ZrRtspAnswerSource source)
{
    answerSource = source;
}

static int connectRtspOverEnet(void)
{
    rtspEnetHost = enet_host_create(connection->remoteAddress.ss_family, NULL, 1);
    if (rtspEnetHost == NULL) {
        return -1;
    }
    /* The remote address gets the RTSP port and is copied into the ENetAddress, up to the smaller
       of the stored length and that field's size. */
    struct sockaddr_storage target = connection->remoteAddress;
    setAddressPort(&target, connection->hostRtspPort);
    ENetAddress address;
    memset(&address, 0, sizeof(address));
    size_t length = (size_t)connection->remoteAddressLength;
    if (length > sizeof(address.address)) {
        length = sizeof(address.address);
    }
    memcpy(&address.address, &target, length);
    address.addressLength = (int)length;

    rtspEnetPeer = enet_host_connect(rtspEnetHost, &address, 1, 0);
    if (rtspEnetPeer == NULL) {
        enet_host_destroy(rtspEnetHost);
        rtspEnetHost = NULL;
        return -1;
    }

    ENetEvent event;
    /* Waits up to 10 seconds for the connect event; a failure, time-out or other event abandons
       the peer, and a received packet is destroyed so it is not kept. */
    int result = serviceEnetHostInterruptible(rtspEnetHost, &event, RTSP_ENET_CONNECT_TIMEOUT_MS);
    if (result <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
        Zr_Log("RTSP: Failed to connect to UDP port %u: error %d\n", connection->hostRtspPort,
               result < 0 ? LastSocketFail() : -1);
        enet_peer_reset(rtspEnetPeer);
        enet_host_destroy(rtspEnetHost);
        rtspEnetHost = NULL;
        rtspEnetPeer = NULL;
        return -1;
    }
    /* The connect acknowledgement leaves at once, not at the next service. */
    enet_host_flush(rtspEnetHost);
    return 0;
}

int openRtspTransport(const ZR_CONNECTION* description)
{
    /* Kept by pointer, so the description must outlive the transport until closeRtspTransport. */
    connection = description;
    /* Both contexts are attempted even if the first fails; the failure matters only for encrypted
       sessions, and plain sessions continue without them. */
    bool ciphers = createAesGcmContext(&requestCipher);
    ciphers = createAesGcmContext(&responseCipher) && ciphers;
    /* An encrypted session cannot say a word without its ciphers. */
    if (!ciphers && rtspSession()->rtspEncrypted) {
        Zr_Log("Failed to allocate the RTSP cipher contexts\n");
        closeRtspTransport();
        return -1;
    }
    if (rtspSession()->rtspOverEnet && answerSource == NULL && connectRtspOverEnet() != 0) {
        closeRtspTransport();
        return -1;
    }
    return 0;
}

void closeRtspTransport(void)
{
    /* The peer is released only when a host exists; the cipher contexts are destroyed on every
       call, including after a failed open. */
    if (rtspEnetHost != NULL) {
        enet_peer_disconnect_now(rtspEnetPeer);
        enet_host_destroy(rtspEnetHost);
        rtspEnetHost = NULL;
        rtspEnetPeer = NULL;
    }
    destroyAesGcmContext(&requestCipher);
    destroyAesGcmContext(&responseCipher);
}

/* A connected socket, retrying while the host refuses (its RTSP server may
   still be starting after the launch). */
static SOCKET connectRtspSocket(int* error)
{
    /* Only a refused connection is retried, up to 20 more attempts 500 ms apart. Another error,
       the last attempt or an interruption returns INVALID_SOCKET, with *error holding the last
       failure. */
    for (int attempt = 0;; attempt++) {
        SOCKET s = connectTcpSocket(&connection->remoteAddress, connection->remoteAddressLength,
                                    connection->hostRtspPort, RTSP_CONNECT_TIMEOUT_SECONDS);
        if (s != INVALID_SOCKET) {
            return s;
        }
        *error = LastSocketFail();
        if (!isConnectionRefusedError(*error) || attempt == RTSP_CONNECT_RETRIES || isConnectionInterrupted()) {
            return INVALID_SOCKET;
        }
        sleepMs(RTSP_CONNECT_RETRY_DELAY_MS);
        /* Checked again after the delay so an interruption during the sleep does not lead to one
           more attempt. */
        if (isConnectionInterrupted()) {
            return INVALID_SOCKET;
        }
    }
}

static bool sendAll(SOCKET s, const char* data, int length, int* error)
{
    setTcpNoDelay(s);
    for (int offset = 0; offset < length;) {
        /* At most 536 bytes per call: a 1200-byte request goes as 536, 536 and 128 when each call
           sends its whole chunk; a short send advances the offset only by what was sent. */
        int chunk = length - offset < RTSP_SEND_CHUNK ? length - offset : RTSP_SEND_CHUNK;
        int sent = sendSocket(s, data + offset, chunk);
        if (sent < 0) {
            *error = LastSocketFail();
            Zr_Log("Failed to send RTSP message: %d\n", *error);
            return false;
        }
        offset += sent;
    }
    return true;
}

/* Everything the host sends until it closes; null on failure (logged). */
static char* receiveUntilClosed(SOCKET s, int* length, int* error)
{
    /* The answer is complete only when the host closes the connection, and each wait for more data
       is limited to 15 seconds. */
    RTSP_ANSWER_BUFFER buffer;
    initRtspAnswerBuffer(&buffer);
    for (;;) {
        int room = 0;
        char* space = reserveRtspAnswerSpace(&buffer, &room, error);
        if (space == NULL) {
            break;
        }

        POLL_ENTRY entry = {.fd = s, .events = POLL_READABLE};
        int ready = pollSockets(&entry, 1, RTSP_RECEIVE_TIMEOUT_MS);
        if (ready == 0) {
            *error = SOCKERR_TIMED_OUT;
            Zr_Log("RTSP request timed out\n");
            break;
        }
        if (ready < 0) {
            *error = LastSocketFail();
            Zr_Log("Failed to wait for RTSP response: %d\n", *error);
            break;
        }
        int received = recvSocket(s, space, room, false);
        if (received < 0) {
            *error = LastSocketFail();
            Zr_Log("Failed to read RTSP response: %d\n", *error);
            break;
        }
        if (received == 0) {
            /* On close the gathered bytes go to the caller, who frees them; every other exit
               releases the buffer and returns NULL. */
            return takeRtspAnswer(&buffer, length);
        }
        addRtspAnswerBytes(&buffer, received);
    }
    releaseRtspAnswerBuffer(&buffer);
    return NULL;
}

/* The whole answer from the test's stand-in, or null as after a receive
   time-out. */
static char* receiveTcpAnswerFromSource(int* length, int* error)
{
    *length = 0;
    char* answer = answerSource(length);
    if (answer == NULL) {
        *error = SOCKERR_TIMED_OUT;
        Zr_Log("RTSP request timed out\n");
    }
    return answer;
}

static bool exchangeOverTcp(RTSP_MSG* request, RTSP_MSG* response, int* error)
{
    SOCKET s = INVALID_SOCKET;
    /* Each exchange uses a new TCP connection, closed after the answer. */
    if (answerSource == NULL) {
        s = connectRtspSocket(error);
        if (s == INVALID_SOCKET) {
            return false;
        }
    }

    bool ok = false;
    char* answer = NULL;
    int length = 0;
    char* wire = encodeRtspMessage(request, &length);
    /* Encrypted sessions replace the encoded text with a frame sealed as frameSequence + 1; the
       plain text is freed either way. */
    if (wire != NULL && rtspSession()->rtspEncrypted) {
        int frameLength = 0;
        char* frame = sealRtspFrame(&requestCipher, connection->streamConfig.remoteInputAesKey, frameSequence + 1, wire,
                                    length, &frameLength);
        free(wire);
        wire = frame;
        length = frameLength;
        if (frame != NULL) {
            frameSequence++;
        }
    }
    if (wire == NULL) {
        goto done;
    }
    if (answerSource != NULL) {
        answer = receiveTcpAnswerFromSource(&length, error);
    }
    else if (sendAll(s, wire, length, error)) {
        answer = receiveUntilClosed(s, &length, error);
    }
    /* Also reached with a NULL answer after a send or receive failure; the answer cipher is passed
       only for encrypted sessions. */
    ok = readRtspTcpAnswer(answer, length, rtspSession()->rtspEncrypted ? &responseCipher : NULL,
                           connection->streamConfig.remoteInputAesKey, response);

done:
    free(wire);
    free(answer);
    if (s != INVALID_SOCKET) {
        closeSocket(s);
    }
    return ok;
}

static bool sendEnetPacket(const void* data, size_t length)
{
    /* Reliable packets on channel 0, flushed at once; a packet the peer refuses is destroyed here,
       since it stays the caller's. */
    ENetPacket* packet = enet_packet_create(data, length, ENET_PACKET_FLAG_RELIABLE);
    if (packet == NULL) {
        return false;
    }
    if (enet_peer_send(rtspEnetPeer, 0, packet) < 0) {
        enet_packet_destroy(packet);
        return false;
    }
    enet_host_flush(rtspEnetHost);
    return true;
}

/* The next received packet, or null after logging with the given text. */
static ENetPacket* receiveEnetPacket(const char* failureFormat)
{
    ENetEvent event;
    /* Anything other than a received packet within 15 seconds fails; the log shows the socket
       error only when the wait itself failed, else -1. */
    int result = serviceEnetHostInterruptible(rtspEnetHost, &event, RTSP_RECEIVE_TIMEOUT_MS);
    if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
        return event.packet;
    }
    Zr_Log(failureFormat, result < 0 ? LastSocketFail() : -1);
    return NULL;
}

/* One packet of the answer: its bytes (free() them) or null after logging. */
static char* receiveEnetAnswerPart(const char* failureFormat, size_t* length)
{
    if (answerSource != NULL) {
        int received = 0;
        char* part = answerSource(&received);
        if (part == NULL) {
            Zr_Log(failureFormat, -1);
        }
        *length = (size_t)received;
        return part;
    }
    ENetPacket* packet = receiveEnetPacket(failureFormat);
    if (packet == NULL) {
        return NULL;
    }
    /* The packet is copied into a heap block the caller can free() like a source's answer; an
       empty packet gets a one-byte block, so it still yields a non-NULL part. */
    char* part = malloc(packet->dataLength > 0 ? packet->dataLength : 1);
    if (part != NULL) {
        memcpy(part, packet->data, packet->dataLength);
        *length = packet->dataLength;
    }
    enet_packet_destroy(packet);
    return part;
}

static bool exchangeOverEnet(RTSP_MSG* request, RTSP_MSG* response, bool expectingPayload)
{
    if (rtspEnetPeer == NULL && answerSource == NULL) {
        return false;
    }

    /* Headers and payload travel as two packets. */
    char* payload = request->payload;
    int payloadLength = request->payloadLength;
    request->payload = NULL;
    request->payloadLength = 0;
    int length = 0;
    char* wire = encodeRtspMessage(request, &length);
    request->payload = payload;
    request->payloadLength = payloadLength;
    if (wire == NULL) {
        return false;
    }
    /* With an answer source nothing is sent; otherwise the headers and then any non-empty payload
       go as separate reliable packets. */
    bool sent = answerSource != NULL || sendEnetPacket(wire, (size_t)length);
    free(wire);
    if (!sent || (answerSource == NULL && payload != NULL && payloadLength > 0 &&
                  !sendEnetPacket(payload, (size_t)payloadLength))) {
        return false;
    }

    size_t headLength = 0;
    char* head = receiveEnetAnswerPart("Failed to receive RTSP reply: %d\n", &headLength);
    if (head == NULL) {
        return false;
    }
    if (!rtspAnswerFits(0, headLength)) {
        free(head);
        return false;
    }
    size_t bodyLength = 0;
    char* body = NULL;
    /* A second packet is awaited only when the caller expects a payload; head and body are then
       joined into the response. */
    if (expectingPayload) {
        body = receiveEnetAnswerPart("Failed to receive RTSP reply payload: %d\n", &bodyLength);
        if (body == NULL) {
            free(head);
            return false;
        }
    }
    bool ok = joinRtspEnetAnswer(head, headLength, body, bodyLength, response);
    free(head);
    free(body);
    return ok;
}

bool exchangeRtspMessage(RTSP_MSG* request, RTSP_MSG* response, bool expectingPayload, int* error)
{
    *error = -1;
    if (isConnectionInterrupted()) {
        return false;
    }
    if (rtspSession()->rtspOverEnet) {
        return exchangeOverEnet(request, response, expectingPayload);
    }
    return exchangeOverTcp(request, response, error);
}
