/* RTSP exchanges over TCP (one connection per request, optionally in the
   AES-GCM framing) and over the reliable-UDP transport. */
#include "rtsptransport.h"

#include "rtspframing.h"
#include "rtspsession.h"

#include <netinet/tcp.h>
#include <stdlib.h>
#include <string.h>

uint32_t rtspFrameSequence;

#define RTSP_CONNECT_TIMEOUT_SECONDS 10
#define RTSP_CONNECT_RETRIES 20
#define RTSP_CONNECT_RETRY_DELAY_MS 500
#define RTSP_SEND_CHUNK 536
#define RTSP_RECEIVE_TIMEOUT_MS 15000
#define RTSP_RECEIVE_GROWTH 16384
#define RTSP_ENET_CONNECT_TIMEOUT_MS 10000

static AES_GCM_CONTEXT requestCipher;
static AES_GCM_CONTEXT responseCipher;
static ENetHost* rtspEnetHost;
static ENetPeer* rtspEnetPeer;

static int connectRtspOverEnet(void)
{
    rtspEnetHost = enet_host_create(remoteAddress.ss_family, NULL, 1);
    if (rtspEnetHost == NULL) {
        return -1;
    }
    struct sockaddr_storage target = remoteAddress;
    setAddressPort(&target, hostRtspPort);
    ENetAddress address;
    memset(&address, 0, sizeof(address));
    size_t length = remoteAddressLength <= sizeof(address.address) ? remoteAddressLength : sizeof(address.address);
    memcpy(&address.address, &target, length);
    address.addressLength = (int)length;

    rtspEnetPeer = enet_host_connect(rtspEnetHost, &address, 1, 0);
    if (rtspEnetPeer == NULL) {
        enet_host_destroy(rtspEnetHost);
        rtspEnetHost = NULL;
        return -1;
    }

    ENetEvent event;
    int result = serviceEnetHostInterruptible(rtspEnetHost, &event, RTSP_ENET_CONNECT_TIMEOUT_MS);
    if (result <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
        Zr_Log("RTSP: Failed to connect to UDP port %u: error %d\n", hostRtspPort, result < 0 ? LastSocketFail() : -1);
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

int openRtspTransport(void)
{
    bool ciphers = createAesGcmContext(&requestCipher);
    ciphers = createAesGcmContext(&responseCipher) && ciphers;
    /* An encrypted session cannot say a word without its ciphers. */
    if (!ciphers && rtspEncrypted) {
        Zr_Log("Failed to allocate the RTSP cipher contexts\n");
        closeRtspTransport();
        return -1;
    }
    if (rtspOverEnet && connectRtspOverEnet() != 0) {
        closeRtspTransport();
        return -1;
    }
    return 0;
}

void closeRtspTransport(void)
{
    if (rtspEnetHost != NULL) {
        enet_peer_disconnect_now(rtspEnetPeer);
        enet_host_destroy(rtspEnetHost);
        rtspEnetHost = NULL;
        rtspEnetPeer = NULL;
    }
    destroyAesGcmContext(&requestCipher);
    destroyAesGcmContext(&responseCipher);
}

static bool decodeAnswer(const char* data, int length, RTSP_MSG* response)
{
    if (decodeRtspMessage(response, data, length) != 0) {
        Zr_Log("Failed to parse RTSP response\n");
        return false;
    }
    return true;
}

/* A connected socket, retrying while the host refuses (its RTSP server may
   still be starting after the launch). */
static SOCKET connectRtspSocket(int* error)
{
    for (int attempt = 0;; attempt++) {
        SOCKET s = connectTcpSocket(&remoteAddress, remoteAddressLength, hostRtspPort, RTSP_CONNECT_TIMEOUT_SECONDS);
        if (s != INVALID_SOCKET) {
            return s;
        }
        *error = LastSocketFail();
        if (*error != ECONNREFUSED || attempt == RTSP_CONNECT_RETRIES || isConnectionInterrupted()) {
            return INVALID_SOCKET;
        }
        sleepMs(RTSP_CONNECT_RETRY_DELAY_MS);
        if (isConnectionInterrupted()) {
            return INVALID_SOCKET;
        }
    }
}

static bool sendAll(SOCKET s, const char* data, int length, int* error)
{
    int flag = 1;
    (void)setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof(flag));
    for (int offset = 0; offset < length;) {
        int chunk = length - offset < RTSP_SEND_CHUNK ? length - offset : RTSP_SEND_CHUNK;
        ssize_t sent = send(s, data + offset, (size_t)chunk, MSG_NOSIGNAL);
        if (sent < 0) {
            *error = LastSocketFail();
            Zr_Log("Failed to send RTSP message: %d\n", *error);
            return false;
        }
        offset += (int)sent;
    }
    return true;
}

/* Everything the host sends until it closes; null on failure (logged). */
static char* receiveUntilClosed(SOCKET s, int* length, int* error)
{
    char* buffer = NULL;
    int capacity = 0;
    int filled = 0;
    for (;;) {
        /* The buffer may hold one byte beyond the limit: that byte tells an
           answer of exactly the limit from a longer one. */
        if (filled > RTSP_MAX_RESPONSE_SIZE) {
            *error = SOCKERR_MESSAGE_TOO_LONG;
            Zr_Log("RTSP response exceeded maximum allowed size\n");
            break;
        }
        if (filled == capacity) {
            int growth = RTSP_MAX_RESPONSE_SIZE + 1 - capacity;
            growth = growth < RTSP_RECEIVE_GROWTH ? growth : RTSP_RECEIVE_GROWTH;
            char* grown = realloc(buffer, (size_t)capacity + (size_t)growth);
            if (grown == NULL) {
                break;
            }
            buffer = grown;
            capacity += growth;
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
        ssize_t received = recv(s, buffer + filled, (size_t)(capacity - filled), 0);
        if (received < 0) {
            *error = LastSocketFail();
            Zr_Log("Failed to read RTSP response: %d\n", *error);
            break;
        }
        if (received == 0) {
            *length = filled;
            return buffer;
        }
        filled += (int)received;
    }
    free(buffer);
    return NULL;
}

static bool exchangeOverTcp(RTSP_MSG* request, RTSP_MSG* response, int* error)
{
    SOCKET s = connectRtspSocket(error);
    if (s == INVALID_SOCKET) {
        return false;
    }

    bool ok = false;
    char* answer = NULL;
    int length = 0;
    char* wire = encodeRtspMessage(request, &length);
    if (wire != NULL && rtspEncrypted) {
        int frameLength = 0;
        char* frame = sealRtspFrame(&requestCipher, streamConfig.remoteInputAesKey, rtspFrameSequence + 1, wire, length,
                                    &frameLength);
        free(wire);
        wire = frame;
        length = frameLength;
        if (frame != NULL) {
            rtspFrameSequence++;
        }
    }
    if (wire == NULL || !sendAll(s, wire, length, error)) {
        goto done;
    }

    answer = receiveUntilClosed(s, &length, error);
    if (answer == NULL || length == 0) {
        goto done;
    }
    if (rtspEncrypted) {
        char* plain = NULL;
        int plainLength = 0;
        if (openRtspFrame(&responseCipher, streamConfig.remoteInputAesKey, answer, length, &plain, &plainLength) != 0) {
            goto done;
        }
        free(answer);
        answer = plain;
        length = plainLength;
    }
    ok = decodeAnswer(answer, length, response);

done:
    free(wire);
    free(answer);
    closeSocket(s);
    return ok;
}

static bool sendEnetPacket(const void* data, size_t length)
{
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
    int result = serviceEnetHostInterruptible(rtspEnetHost, &event, RTSP_RECEIVE_TIMEOUT_MS);
    if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
        return event.packet;
    }
    Zr_Log(failureFormat, result < 0 ? LastSocketFail() : -1);
    return NULL;
}

static bool exchangeOverEnet(RTSP_MSG* request, RTSP_MSG* response, bool expectingPayload)
{
    if (rtspEnetPeer == NULL) {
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
    bool sent = sendEnetPacket(wire, (size_t)length);
    free(wire);
    if (!sent || (payload != NULL && payloadLength > 0 && !sendEnetPacket(payload, (size_t)payloadLength))) {
        return false;
    }

    ENetPacket* head = receiveEnetPacket("Failed to receive RTSP reply: %d\n");
    if (head == NULL) {
        return false;
    }
    if (head->dataLength > RTSP_MAX_RESPONSE_SIZE) {
        Zr_Log("RTSP response exceeded maximum allowed size\n");
        enet_packet_destroy(head);
        return false;
    }
    size_t total = head->dataLength;
    ENetPacket* body = NULL;
    if (expectingPayload) {
        body = receiveEnetPacket("Failed to receive RTSP reply payload: %d\n");
        if (body == NULL) {
            enet_packet_destroy(head);
            return false;
        }
        if (body->dataLength > RTSP_MAX_RESPONSE_SIZE - total) {
            Zr_Log("RTSP response exceeded maximum allowed size\n");
            enet_packet_destroy(head);
            enet_packet_destroy(body);
            return false;
        }
        total += body->dataLength;
    }

    bool ok = false;
    char* joined = malloc(total + 1);
    if (joined != NULL) {
        memcpy(joined, head->data, head->dataLength);
        if (body != NULL) {
            memcpy(joined + head->dataLength, body->data, body->dataLength);
        }
        ok = decodeAnswer(joined, (int)total, response);
        free(joined);
    }
    enet_packet_destroy(head);
    if (body != NULL) {
        enet_packet_destroy(body);
    }
    return ok;
}

bool exchangeRtspMessage(RTSP_MSG* request, RTSP_MSG* response, bool expectingPayload, int* error)
{
    *error = -1;
    if (isConnectionInterrupted()) {
        return false;
    }
    if (rtspOverEnet) {
        return exchangeOverEnet(request, response, expectingPayload);
    }
    return exchangeOverTcp(request, response, error);
}
