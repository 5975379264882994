/* Connection tester: which streaming ports the client's network lets
   through. */
#include "connectiontester.h"

#include "zrinternal.h"

#include <stdio.h>
#include <string.h>

uint16_t portNumberForFlagBit(int bit)
{
    /* Bits 0 to 2 are TCP ports and bits 8 to 11 are UDP ports. 48010 appears twice, once for each
       protocol: bit 2 gives TCP 48010, bit 11 UDP 48010, and bit 9 UDP 47999. */
    switch (bit) {
    case 0: return 47984;
    case 1: return 47989;
    case 2: return 48010;
    case 8: return 47998;
    case 9: return 47999;
    case 10: return 48000;
    case 11: return 48010;
    default: return 0;
    }
}

/* One probe per requested port bit. */
typedef struct _PORT_PROBE {
    /* The PORT_FLAG bit; it decides both the port and the protocol. */
    int bit;
    SOCKET socket;
    /* Set while a result is still awaited. Cleared when starting the probe fails or once the poll
       has reported the socket. */
    bool pending;
} PORT_PROBE;

/* The socket is made non-blocking so the TCP connect returns at once and the poll does the
   waiting. If that switch fails, the socket stays open and valid, and the error is stored as the
   last socket error so the caller's log shows it. */
static bool createProbeSocket(PORT_PROBE* probe, int family)
{
    bool tcp = PORT_FLAG_BIT_IS_TCP(probe->bit);
    probe->socket = createSocket(family, tcp ? SOCK_STREAM : SOCK_DGRAM, tcp ? IPPROTO_TCP : IPPROTO_UDP);
    if (probe->socket == INVALID_SOCKET) {
        Zr_Log("socket() failed: %d\n", LastSocketError());
        return false;
    }
    int err = setSocketNonBlocking(probe->socket, true);
    if (err != 0) {
        SetLastSocketError(err);
        return false;
    }
    return true;
}

static void startTcpProbe(PORT_PROBE* probe, const struct sockaddr_storage* target, socklen_t targetLength)
{
    uint16_t port = portNumberForFlagBit(probe->bit);
    /* An immediate connect leaves pending set, so the poll still reports the socket writable and
       its result is read there. */
    if (connect(probe->socket, (const struct sockaddr*)target, targetLength) == 0) {
        return;
    }
    int err = LastSocketError();
    if (!isConnectInProgressError(err)) {
        Zr_Log("Failed to start async connect to TCP %u: %d\n", port, err);
        probe->pending = false;
    }
}

static void startUdpProbe(PORT_PROBE* probe, const struct sockaddr_storage* target, socklen_t targetLength)
{
    static const char probeText[] = CONNECTION_TEST_PROBE_TEXT;
    char datagram[CONNECTION_TEST_PROBE_SIZE];
    memset(datagram, 0, sizeof(datagram));
    memcpy(datagram, probeText, sizeof(probeText));

    uint16_t port = portNumberForFlagBit(probe->bit);
    /* Connected, so that only the service's own answer counts, not any
       datagram that happens to reach the port. */
    if (connect(probe->socket, (const struct sockaddr*)target, targetLength) < 0) {
        Zr_Log("Failed to send test packet to UDP %u: %d\n", port, LastSocketFail());
        probe->pending = false;
        return;
    }
    /* Three sends 50 ms apart, so one lost datagram need not fail the port; the answer side reads
       just one datagram. */
    for (int i = 0; i < CONNECTION_TEST_PROBE_SENDS; i++) {
        if (sendSocket(probe->socket, datagram, (int)sizeof(datagram)) < 0) {
            Zr_Log("Failed to send test packet to UDP %u: %d\n", port, LastSocketFail());
            probe->pending = false;
            return;
        }
        sleepMs(CONNECTION_TEST_PROBE_GAP_MS);
    }
}

/* Reads the outcome of a probe its poll reported; true when the port works. */
static bool probeSucceeded(const PORT_PROBE* probe, short revents)
{
    uint16_t port = portNumberForFlagBit(probe->bit);
    if (PORT_FLAG_BIT_IS_TCP(probe->bit)) {
        /* For TCP, the poll's events and the socket's pending connect error decide, and 0 means
           the connect completed. */
        int pendingError = pendingConnectResult(probe->socket, revents);
        if (pendingError == 0) {
            Zr_Log("TCP port %u test successful\n", port);
            return true;
        }
        Zr_Log("TCP port %u test failed: %d\n", port, pendingError);
        return false;
    }

    char answer[CONNECTION_TEST_PROBE_SIZE];
    /* One answering datagram of any length up to the probe size is enough; a receive error counts
       as failure. */
    if (recvSocket(probe->socket, answer, (int)sizeof(answer), false) >= 0) {
        Zr_Log("UDP port %u test successful\n", port);
        return true;
    }
    Zr_Log("UDP port %u test failed: %d\n", port, LastSocketFail());
    return false;
}

/* Waits for the started probes; returns the failed bits, or PORT_TEST_NOT_RUN when polling
   itself failed. */
static int collectProbeResults(PORT_PROBE* probes, int probeCount, uint32_t failed)
{
    /* Sized for every possible bit, so each probe has room for one entry. */
    POLL_ENTRY entries[PORT_FLAGS_MAX_COUNT];
    PORT_PROBE* polled[PORT_FLAGS_MAX_COUNT];
    for (;;) {
        int count = 0;
        /* Each round polls only the probes still pending: TCP waits to become writable, UDP to
           become readable. */
        for (int i = 0; i < probeCount; i++) {
            if (!probes[i].pending) {
                continue;
            }
            entries[count].fd = probes[i].socket;
            entries[count].events = PORT_FLAG_BIT_IS_TCP(probes[i].bit) ? POLL_WRITABLE : POLL_READABLE;
            polled[count] = &probes[i];
            count++;
        }
        if (count == 0) {
            return (int)failed;
        }

        /* The timeout restarts every round, so the whole wait can run past 3 seconds while answers
           keep arriving. Ports still pending when a round times out stay in the failed set. */
        int ready = pollSockets(entries, count, CONNECTION_TEST_TIMEOUT_SECONDS * 1000);
        if (ready < 0) {
            Zr_Log("pollSockets() failed: %d\n", LastSocketFail());
            return PORT_TEST_NOT_RUN;
        }
        if (ready == 0) {
            Zr_Log("Connection timed out after %d seconds\n", CONNECTION_TEST_TIMEOUT_SECONDS);
            return (int)failed;
        }
        for (int i = 0; i < count; i++) {
            if (entries[i].revents == 0) {
                continue;
            }
            polled[i]->pending = false;
            if (probeSucceeded(polled[i], entries[i].revents)) {
                /* The failed set starts as every requested bit, and each success clears its own
                   bit. A probe whose start failed was never left pending, so its bit stays set.
                   Example: with bits 0 and 8 requested and only TCP 47984 answering, the result is
                   1 << 8. */
                failed &= ~(1u << polled[i]->bit);
            }
        }
    }
}

int ZrTestClientConnectivity(const char* testServer, uint16_t referencePort, uint32_t portFlags)
{
    /* Unknown bits are dropped first. If nothing was requested, nothing failed, so 0 comes back
       without touching the network. */
    portFlags &= PORT_FLAG_ALL;
    if (portFlags == 0) {
        return 0;
    }
    if (testServer == NULL) {
        testServer = ZR_DEFAULT_CONNECTION_TEST_SERVER;
    }
    if (referencePort == 0) {
        referencePort = ZR_DEFAULT_CONNECTION_TEST_REFERENCE_PORT;
    }

    /* The test may run while no connection holds the socket library. */
    int err = startSocketLibrary();
    if (err != 0) {
        Zr_Log("Failed to start the socket library: %d\n", err);
        return PORT_TEST_NOT_RUN;
    }
    struct sockaddr_storage address;
    socklen_t addressLength = 0;
    /* Resolved once with the reference port; each probe copies the address and writes its own port
       into the copy. */
    if (resolveHostName(testServer, AF_UNSPEC, referencePort | TCP_PORT_FLAG_ALWAYS_TEST, &address, &addressLength) !=
        0) {
        stopSocketLibrary();
        return PORT_TEST_NOT_RUN;
    }

    PORT_PROBE probes[PORT_FLAGS_MAX_COUNT];
    int probeCount = 0;
    int result = (int)portFlags;
    for (int bit = 0; bit < PORT_FLAGS_MAX_COUNT; bit++) {
        if ((portFlags & (1u << bit)) == 0) {
            continue;
        }
        PORT_PROBE* probe = &probes[probeCount++];
        probe->bit = bit;
        probe->pending = true;
        /* If the socket could not be created, its slot is given back so the clean-up does not
           close an invalid socket. A socket that only failed to become non-blocking stays counted
           and is closed. Probes already started are closed without their results being read. */
        if (!createProbeSocket(probe, address.ss_family)) {
            Zr_Log("Failed to create socket: %d\n", LastSocketFail());
            if (probe->socket == INVALID_SOCKET) {
                probeCount--;
            }
            result = PORT_TEST_NOT_RUN;
            break;
        }

        struct sockaddr_storage target = address;
        setAddressPort(&target, portNumberForFlagBit(bit));
        if (PORT_FLAG_BIT_IS_TCP(bit)) {
            startTcpProbe(probe, &target, addressLength);
        }
        else {
            startUdpProbe(probe, &target, addressLength);
        }
    }

    if (result != PORT_TEST_NOT_RUN) {
        result = collectProbeResults(probes, probeCount, portFlags);
    }
    /* Every counted probe socket is closed, whether or not its result was collected. */
    for (int i = 0; i < probeCount; i++) {
        closeSocket(probes[i].socket);
    }
    stopSocketLibrary();
    return result;
}

int ZrStringifyPortFlags(uint32_t portFlags, const char* separator, char* outputBuffer, int outputBufferLength)
{
    /* A missing or empty buffer gives -1 and is left untouched. */
    if (outputBuffer == NULL || outputBufferLength <= 0) {
        return -1;
    }
    if (separator == NULL) {
        separator = "";
    }
    outputBuffer[0] = '\0';

    int result = 0;
    int used = 0;
    bool first = true;
    /* Entries are written in bit order, so TCP comes first: bits 0 and 8 with separator ", " give
       "TCP 47984, UDP 47998". */
    for (int bit = 0; bit < PORT_FLAGS_MAX_COUNT; bit++) {
        if ((portFlags & (1u << bit)) == 0) {
            continue;
        }
        int room = outputBufferLength - used;
        result = snprintf(outputBuffer + used, (size_t)room, "%s%s %u", first ? "" : separator,
                          PORT_FLAG_BIT_IS_TCP(bit) ? "TCP" : "UDP", (unsigned)portNumberForFlagBit(bit));
        if (result < 0 || result >= room) {
            /* The entry does not fit: keep the text to the last whole entry. */
            outputBuffer[used] = '\0';
            break;
        }
        used += result;
        first = false;
    }
    /* Returns the length of the last entry written, not of the whole text. It is 0 when no bit is
       set, or snprintf's result for the entry that did not fit. */
    return result;
}
