/* STUN query of the client's external IPv4 address. */
#include "stun.h"

#include "byteorder.h"
#include "zrinternal.h"

#include <openssl/rand.h>

#include <stdio.h>
#include <string.h>

/* 30 turns of up to 100 ms; the request goes out in turns 0, 10 and 20. */
#define STUN_TURNS 30
#define STUN_TURN_MS 100
/* A server that never answers is given up after 27 single waits plus one wait per server address
   in each of the 3 sending turns. With one address that is 30 waits of up to 100 ms, about 3 s. */
#define STUN_RESEND_EVERY 10

/* The request is the bare 20-byte header: type (2 bytes), attribute length 0 (2 bytes), cookie (4
   bytes) and transaction id (12 bytes). */
void stunBuildBindingRequest(const uint8_t transactionId[STUN_TRANSACTION_ID_SIZE], uint8_t request[STUN_HEADER_SIZE])
{
    putBe16(request, STUN_BINDING_REQUEST);
    putBe16(request + 2, 0); /* no attributes */
    putBe32(request + 4, STUN_MAGIC_COOKIE);
    memcpy(request + 8, transactionId, STUN_TRANSACTION_ID_SIZE);
}

int stunParseBindingResponse(const uint8_t* response, size_t length,
                             const uint8_t transactionId[STUN_TRANSACTION_ID_SIZE], uint32_t* externalAddress)
{
    if (length < STUN_HEADER_SIZE) {
        Zr_Log("STUN message truncated: %d\n", (int)length);
        return STUN_ERROR_BAD_HEADER;
    }
    /* Cookie and id are checked before the type. A datagram that belongs to another exchange is
       reported as a bad header, while an error response to this request gives
       STUN_ERROR_NOT_SUCCESS. */
    uint32_t cookie = getBe32(response + 4);
    if (cookie != STUN_MAGIC_COOKIE) {
        Zr_Log("Bad STUN cookie value: %x\n", cookie);
        return STUN_ERROR_BAD_HEADER;
    }
    if (memcmp(response + 8, transactionId, STUN_TRANSACTION_ID_SIZE) != 0) {
        Zr_Log("STUN transaction ID mismatch\n");
        return STUN_ERROR_BAD_HEADER;
    }
    uint16_t messageType = getBe16(response);
    if (messageType != STUN_BINDING_SUCCESS) {
        Zr_Log("STUN message type mismatch: %x\n", messageType);
        return STUN_ERROR_NOT_SUCCESS;
    }

    /* The attributes are walked over what arrived; the header's own length
       field is not trusted. */
    size_t offset = STUN_HEADER_SIZE;
    /* An attribute header needs more than 4 bytes left. offset is only advanced when step <
       remaining, so it never passes length and the unsigned subtraction cannot wrap. */
    while (length - offset > 4) {
        const uint8_t* attribute = response + offset;
        uint16_t type = getBe16(attribute);
        uint16_t attributeLength = getBe16(attribute + 2);
        size_t remaining = length - offset;
        if ((size_t)attributeLength + 4 > remaining) {
            Zr_Log("STUN attribute out of bounds: %d\n", attributeLength);
            return STUN_ERROR_BAD_ATTRIBUTE;
        }
        /* The top bit of the type is masked off before the comparison. */
        if ((type & 0x7FFF) == STUN_ATTRIBUTE_XOR_MAPPED_ADDRESS) {
            /* The 8-byte value is a reserved byte, the family, a 2-byte port and a 4-byte address.
               That puts the family at attribute[5] and the address at attribute[8]. */
            if (attributeLength != 8) {
                Zr_Log("STUN address length mismatch: %d\n", attributeLength);
                return STUN_ERROR_BAD_ATTRIBUTE;
            }
            uint8_t family = attribute[5];
            if (family != STUN_ADDRESS_FAMILY_IPV4) {
                Zr_Log("STUN address family mismatch: %x\n", family);
                return STUN_ERROR_BAD_ATTRIBUTE;
            }
            /* X-Address XOR cookie, both as they stand on the wire, leaves
               the address in network byte order. */
            uint32_t xAddress;
            uint32_t wireCookie;
            /* memcpy keeps the bytes as they stand on the wire and avoids unaligned reads. */
            memcpy(&xAddress, attribute + 8, sizeof(xAddress));
            memcpy(&wireCookie, response + 4, sizeof(wireCookie));
            *externalAddress = xAddress ^ wireCookie;
            return 0;
        }
        /* Values are padded to a multiple of 4 bytes. */
        size_t step = 4 + (((size_t)attributeLength + 3) & ~(size_t)3);
        /* When the padded attribute reaches or passes the end of what arrived, no further
           attribute header can follow, so the walk ends. */
        if (step >= remaining) {
            break;
        }
        offset += step;
    }
    Zr_Log("No XOR mapped address found in STUN response!\n");
    return STUN_ERROR_NO_ADDRESS;
}

/* Waits up to one turn for a datagram: its length, 0 when none came, or -1
   with the socket error set. */
static int receiveStunDatagram(SOCKET s, uint8_t* buffer, int size)
{
    /* The deadline is fixed once, so retrying after an ICMP report or an interruption does not
       lengthen the turn. */
    int64_t deadlineUs = ZrGetMicroseconds() + (int64_t)STUN_TURN_MS * 1000;
    for (;;) {
        int64_t remainingUs = deadlineUs - ZrGetMicroseconds();
        /* Rounded up, so 1500 µs left becomes a 2 ms poll. Once the deadline has passed, a 0 ms
           poll only checks for a datagram already waiting. */
        int remainingMs = remainingUs > 0 ? (int)((remainingUs + 999) / 1000) : 0;
        POLL_ENTRY entry = {.fd = s, .events = POLL_READABLE};
        int ready = pollSockets(&entry, 1, remainingMs);
        if (ready <= 0) {
            return ready < 0 ? -1 : 0;
        }
        int received = recvSocket(s, buffer, size, false);
        if (received >= 0) {
            return received;
        }
        int err = LastSocketError();
        if (!isEarlierSendReportError(err) && err != SOCKERR_WOULD_BLOCK && err != SOCKERR_INTERRUPTED) {
            return -1;
        }
        /* An ICMP report of an earlier send: wait on. */
    }
}

/* Runs the turns; the datagram length, 0 when the server never answered, or
   -1 with the socket error set. */
static int exchangeBindingRequest(SOCKET s, const struct addrinfo* servers, const uint8_t* request, uint8_t* response)
{
    /* Turns that do not send wait once on the socket. Sending turns send to each resolved address
       in turn and wait after each send, so the first datagram that arrives ends the exchange. */
    for (int turn = 0; turn < STUN_TURNS; turn++) {
        if (turn % STUN_RESEND_EVERY != 0) {
            int received = receiveStunDatagram(s, response, STUN_MAX_RESPONSE_SIZE);
            if (received != 0) {
                return received;
            }
            continue;
        }
        for (const struct addrinfo* server = servers; server != NULL; server = server->ai_next) {
            /* A failed send moves on to the next address without waiting. If every send fails, the
               turn takes no time. */
            if (sendSocketTo(s, request, STUN_HEADER_SIZE, server->ai_addr, (socklen_t)server->ai_addrlen) < 0) {
                Zr_Log("Failed to send STUN binding request: %d\n", LastSocketFail());
                continue;
            }
            int received = receiveStunDatagram(s, response, STUN_MAX_RESPONSE_SIZE);
            if (received != 0) {
                return received;
            }
        }
    }
    return 0;
}

/* Returns 0 with the address written; otherwise the resolver's error, a socket error, -1, or a
   STUN_ERROR_* code. */
int ZrQueryExternalIp4Address(const char* stunServer, uint16_t stunPort, uint32_t* externalAddress)
{
    if (externalAddress == NULL) {
        return -1;
    }
    if (stunServer == NULL) {
        stunServer = ZR_DEFAULT_STUN_SERVER;
    }
    if (stunPort == 0) {
        stunPort = ZR_DEFAULT_STUN_PORT;
    }

    /* POSIX sockets need no library start-up. */
    struct addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_flags = AI_ADDRCONFIG;
    /* Only IPv4 addresses are asked for, matching the IPv4-only parse of the answer. */
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    char portText[8];
    /* Eight bytes hold any 16-bit port, such as "65535". */
    snprintf(portText, sizeof(portText), "%u", (unsigned)stunPort);

    struct addrinfo* servers = NULL;
    int err = zrResolver()->getAddrInfo(stunServer, portText, &hints, &servers);
    /* A resolver that reports success with an empty list is treated as failure with -1. */
    if (err != 0 || servers == NULL) {
        Zr_Log("Failed to resolve STUN server: %d\n", err);
        if (servers != NULL) {
            zrResolver()->freeAddrInfo(servers);
        }
        return err != 0 ? err : -1;
    }

    int result;
    /* The socket takes the family of the first resolved address. All results are IPv4 here. */
    SOCKET s = bindUdpSocket(servers->ai_family, NULL, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    if (s == INVALID_SOCKET) {
        result = LastSocketFail();
        Zr_Log("Failed to connect to STUN server: %d\n", result);
        zrResolver()->freeAddrInfo(servers);
        return result;
    }

    uint8_t transactionId[STUN_TRANSACTION_ID_SIZE];
    uint8_t request[STUN_HEADER_SIZE];
    uint8_t response[STUN_MAX_RESPONSE_SIZE];
    if (RAND_bytes(transactionId, sizeof(transactionId)) != 1) {
        /* A predictable id would let anyone on the path forge the answer. */
        Zr_Log("Failed to create a STUN transaction ID\n");
        result = -1;
    }
    else {
        stunBuildBindingRequest(transactionId, request);
        int received = exchangeBindingRequest(s, servers, request, response);
        if (received == 0) {
            Zr_Log("No response from STUN server\n");
            result = STUN_ERROR_NO_RESPONSE;
        }
        else if (received < 0) {
            result = LastSocketFail();
            Zr_Log("Failed to read STUN binding response: %d\n", result);
        }
        else {
            result = stunParseBindingResponse(response, (size_t)received, transactionId, externalAddress);
        }
    }

    /* Every path that created the socket ends here, so the socket and the resolved list are
       released exactly once. */
    closeSocket(s);
    zrResolver()->freeAddrInfo(servers);
    return result;
}
