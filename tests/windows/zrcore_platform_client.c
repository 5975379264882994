/* The core's platform stage and socket functions on Windows Sockets, run under
   wine on loopback.

   zrcore_platform_client stage    platform start and stop; the core's log
                                   lines are printed as "LOG <line>"
   zrcore_platform_client sockets  UDP and TCP on IPv4 and IPv6 loopback, the
                                   socket error classes, aligned memory */
#include <winsock2.h>
#include <windows.h>
#include <ws2tcpip.h>

#include <string.h>

#include "platform.h"
#include "platformsockets.h"
#include "qosflow.h"
#include "zrlog.h"

#include "wincheck.h"

/* The one listener record behind both accessors below; main sets its logMessage before either mode
   runs, so the core's log lines reach printLog from the first call on. */
static CONNECTION_LISTENER_CALLBACKS listener;

/* Gives the same record as zrListenerForSetup, only read-only, so whatever main installed is what
   is seen here. */
const CONNECTION_LISTENER_CALLBACKS* zrListener(void)
{
    return &listener;
}

CONNECTION_LISTENER_CALLBACKS* zrListenerForSetup(void)
{
    return &listener;
}

/* Writes "LOG " and then the core's line exactly as formatted. No newline is added, so a line ends
   only where the format ends it. The flush keeps these lines in order with the test's own output
   when standard output is a pipe. */
static void printLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    printf("LOG ");
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

static int runStage(void)
{
    WINCHECK_CASE("platform start and stop");
    CHECK(platformStart() == 0);
    /* The control stream switches QoS on right after creating its host. */
    CHECK(enet_socket_set_option(ENET_SOCKET_NULL, ENET_SOCKOPT_QOS, 1) == 0);
    /* Reported, not checked: the case passes whether or not a handle opened, and only the clean-up
       below must leave it null. */
    printf("QOS_HANDLE %s\n", enet_qos_state.handle != NULL ? "yes" : "no");
    /* Cleanup has to undo the QoS switch as well: both the handle and the ECN marking flag are
       back to zero afterwards. */
    platformCleanup();
    CHECK(enet_qos_state.handle == NULL);
    CHECK(enet_qos_state.ecnMarking == 0);

    WINCHECK_CASE("socket library stopped after cleanup");
    /* Each start was matched by one clean-up: no socket library is left. */
    SOCKET s = socket(AF_INET, SOCK_DGRAM, 0);
    /* With no WSAStartup still active, socket() fails with WSANOTINITIALISED; a start left
       unmatched would let this socket succeed instead. */
    CHECK(s == INVALID_SOCKET && WSAGetLastError() == WSANOTINITIALISED);

    WINCHECK_CASE("second start");
    /* A start after a full clean-up must work again, so nothing from the first round may be left
       half torn down. */
    CHECK(platformStart() == 0);
    platformCleanup();
    return WINCHECK_RESULT();
}

/* Fills the address with the family's loopback address and the port in network order. For IPv6,
   only the last byte is set to 1 after the memset, which gives ::1. Returns the size of the
   family's structure, which bind, sendto and connect need. */
static socklen_t loopback(int family, uint16_t port, struct sockaddr_storage* address)
{
    memset(address, 0, sizeof(*address));
    if (family == AF_INET) {
        struct sockaddr_in* v4 = (struct sockaddr_in*)address;
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        v4->sin_port = htons(port);
        return sizeof(*v4);
    }
    struct sockaddr_in6* v6 = (struct sockaddr_in6*)address;
    v6->sin6_family = AF_INET6;
    v6->sin6_addr.s6_addr[15] = 1;
    v6->sin6_port = htons(port);
    return sizeof(*v6);
}

/* Sockets here bind to port 0, so the system picks the port and this reads it back; a failed
   getsockname is not checked. */
static uint16_t localPort(SOCKET s)
{
    struct sockaddr_storage address;
    socklen_t length = sizeof(address);
    getsockname(s, (struct sockaddr*)&address, &length);
    return addressPort(&address);
}

/* Sends the text without its terminator to the receiving socket's loopback port; for example,
   "datagram" goes out as 8 bytes. */
static void sendTo(SOCKET from, SOCKET to, int family, const char* text)
{
    struct sockaddr_storage target;
    socklen_t length = loopback(family, localPort(to), &target);
    sendto(from, text, (int)strlen(text), 0, (struct sockaddr*)&target, length);
}

static void checkUdp(int family)
{
    char buffer[64];
    /* The receiver asks for a 1 << 20 = 1048576-byte receive buffer and the video QoS class; the
       sender uses the best-effort class. */
    SOCKET receiver = bindUdpSocket(family, NULL, 0, 1 << 20, SOCK_QOS_TYPE_VIDEO);
    SOCKET sender = bindUdpSocket(family, NULL, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    CHECK(receiver != INVALID_SOCKET && sender != INVALID_SOCKET);
    CHECK(setRecvTimeout(receiver, UDP_RECV_POLL_TIMEOUT_MS) == 0);

    sendTo(sender, receiver, family, "datagram");
    CHECK(recvUdpSocket(receiver, buffer, sizeof(buffer), false) == 8);
    sendTo(sender, receiver, family, "selected");
    /* The second receive uses the other mode (last argument true) and also checks the bytes, not
       only the count. */
    CHECK(recvUdpSocket(receiver, buffer, sizeof(buffer), true) == 8);
    CHECK(memcmp(buffer, "selected", 8) == 0);

    /* Nothing arrives: both modes give 0 after their 100 ms. */
    ULONGLONG start = GetTickCount64();
    CHECK(recvUdpSocket(receiver, buffer, sizeof(buffer), false) == 0);
    CHECK(recvUdpSocket(receiver, buffer, sizeof(buffer), true) == 0);
    /* The lower bound of 150 ms for both waits together leaves room for the coarse tick of
       GetTickCount64. */
    CHECK(GetTickCount64() - start >= 150);

    /* A port-unreachable report of an earlier send does not fail the next
       receive on the socket that sent. */
    SOCKET gone = bindUdpSocket(family, NULL, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    struct sockaddr_storage goneAddress;
    socklen_t goneLength = loopback(family, localPort(gone), &goneAddress);
    /* The port is closed before the send, so nothing listens there and the send from receiver
       draws a port-unreachable report back to that socket. On Windows, such a report surfaces as
       WSAECONNRESET on that socket's next receive. */
    closesocket(gone);
    sendto(receiver, "lost", 4, 0, (struct sockaddr*)&goneAddress, goneLength);
    sendTo(sender, receiver, family, "after");
    int received = recvUdpSocket(receiver, buffer, sizeof(buffer), false);
    /* "after" is 5 bytes, and the empty receive that follows shows the report left nothing else
       queued. */
    CHECK(received == 5);
    CHECK(recvUdpSocket(receiver, buffer, sizeof(buffer), false) == 0);

    closeSocket(sender);
    closeSocket(receiver);
}

static void checkTcp(int family)
{
    SOCKET listener = socket(family, SOCK_STREAM, IPPROTO_TCP);
    struct sockaddr_storage address;
    socklen_t length = loopback(family, 0, &address);
    /* Bound to port 0 on loopback with a backlog of one. The chosen port is read back and handed
       to connectTcpSocket separately from the address, whose port is still 0. */
    CHECK(bind(listener, (struct sockaddr*)&address, length) == 0);
    CHECK(listen(listener, 1) == 0);
    uint16_t port = localPort(listener);

    SOCKET connected = connectTcpSocket(&address, length, port, 3);
    CHECK(connected != INVALID_SOCKET);
    /* accept runs only after the connect has returned, so the listener's backlog already holds the
       connection. */
    SOCKET accepted = accept(listener, NULL, NULL);
    CHECK(accepted != INVALID_SOCKET);
    setTcpNoDelay(connected);
    BOOL noDelay = FALSE;
    int noDelayLength = sizeof(noDelay);
    /* Reads TCP_NODELAY back as a Windows BOOL to confirm setTcpNoDelay switched it on. */
    CHECK(getsockopt(connected, IPPROTO_TCP, TCP_NODELAY, (char*)&noDelay, &noDelayLength) == 0 && noDelay);
    CHECK(sendSocket(connected, "hello", 5) == 5);
    char buffer[8];
    CHECK(recvSocket(accepted, buffer, 5, true) == 5);
    CHECK(memcmp(buffer, "hello", 5) == 0);
    /* The whole length arrives in two sends. */
    CHECK(sendSocket(accepted, "ab", 2) == 2);
    CHECK(sendSocket(accepted, "cd", 2) == 2);
    /* The last argument true makes the receive return only with all 4 bytes, not after the first
       2. */
    CHECK(recvSocket(connected, buffer, 4, true) == 4);
    CHECK(memcmp(buffer, "abcd", 4) == 0);
    closesocket(accepted);
    /* The peer has gone: the receive sees the end. */
    CHECK(recvSocket(connected, buffer, sizeof(buffer), false) == 0);
    closeSocket(connected);
    closesocket(listener);

    /* Nobody listens any more: the connect fails with the refusal. */
    SOCKET refused = connectTcpSocket(&address, length, port, 3);
    /* The port from the first connect is reused. With the listener closed, the connect must fail,
       and the failure must be readable through LastSocketError and classed as a refusal. */
    CHECK(refused == INVALID_SOCKET);
    CHECK(LastSocketError() == WSAECONNREFUSED);
    CHECK(isConnectionRefusedError(LastSocketError()));
}

static void checkErrorClasses(void)
{
    /* Expected classes per error code. WSAEWOULDBLOCK is the only code in two classes, and
       WSAENETUNREACH and 0 belong to none. */
    static const struct {
        int err;
        bool connectInProgress, noDataYet, earlierSendReport, refused;
    } cases[] = {
        {WSAEWOULDBLOCK, true, true, false, false},
        {WSAEINPROGRESS, true, false, false, false},
        {WSA_IO_PENDING, false, true, false, false},
        {WSAEINTR, false, true, false, false},
        {WSAETIMEDOUT, false, true, false, false},
        {WSAECONNRESET, false, false, true, false},
        {WSAECONNREFUSED, false, false, false, true},
        {WSAENETUNREACH, false, false, false, false},
        {0, false, false, false, false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        CHECK(isConnectInProgressError(cases[i].err) == cases[i].connectInProgress);
        CHECK(isNoDataYetError(cases[i].err) == cases[i].noDataYet);
        CHECK(isEarlierSendReportError(cases[i].err) == cases[i].earlierSendReport);
        CHECK(isConnectionRefusedError(cases[i].err) == cases[i].refused);
    }

    /* A non-blocking socket with nothing to read. */
    SOCKET idle = bindUdpSocket(AF_INET, NULL, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    /* A non-blocking UDP socket with an empty queue makes the receive fail at once instead of
       waiting; the error it leaves has to be classed as no data yet. */
    CHECK(setSocketNonBlocking(idle, true) == 0);
    char buffer[4];
    CHECK(recvSocket(idle, buffer, sizeof(buffer), false) < 0);
    CHECK(isNoDataYetError(LastSocketError()));
    closeSocket(idle);
}

static void checkAlignedMemory(void)
{
    static const size_t alignments[] = {16, 64, 4096};
    for (size_t i = 0; i < sizeof(alignments) / sizeof(alignments[0]); i++) {
        /* Asks for twice the alignment (for example, 8192 bytes at 4096) and checks that the
           address is a multiple of the alignment. */
        unsigned char* memory = alignedAlloc(alignments[i], 2 * alignments[i]);
        CHECK(memory != NULL && (uintptr_t)memory % alignments[i] == 0);
        if (memory != NULL) {
            /* Writes across the whole requested size, so every byte of the block is touched before
               it is freed. */
            memset(memory, 0xA5, 2 * alignments[i]);
        }
        alignedFree(memory);
    }
}

static void checkPollTimeout(void)
{
    SOCKET idle = bindUdpSocket(AF_INET, NULL, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    POLL_ENTRY entry = {.fd = idle, .events = POLL_READABLE};
    ULONGLONG start = GetTickCount64();
    /* Nothing is ever sent, so the poll ends by time-out with 0. The 190 to 2000 ms window allows
       for tick granularity and a slow runner. */
    CHECK(pollSockets(&entry, 1, 200) == 0);
    ULONGLONG waited = GetTickCount64() - start;
    CHECK(waited >= 190 && waited < 2000);
    CHECK(entry.revents == 0);

    /* A writable UDP socket is ready at once; readable bits stay clear. */
    entry.events = POLL_WRITABLE | POLL_READABLE;
    /* A fresh UDP socket is writable at once, so the 1000 ms wait is not used up; only the
       writable bit comes back in revents. */
    CHECK(pollSockets(&entry, 1, 1000) == 1);
    CHECK(entry.revents == POLL_WRITABLE);
    closeSocket(idle);
}

static int runSockets(void)
{
    /* One socket library start covers every case below and is matched by the single stop at the
       end. */
    CHECK(startSocketLibrary() == 0);
    WINCHECK_CASE("UDP over IPv4");
    checkUdp(AF_INET);
    WINCHECK_CASE("UDP over IPv6");
    checkUdp(AF_INET6);
    WINCHECK_CASE("TCP over IPv4");
    checkTcp(AF_INET);
    WINCHECK_CASE("TCP over IPv6");
    checkTcp(AF_INET6);
    WINCHECK_CASE("poll time-out");
    checkPollTimeout();
    WINCHECK_CASE("socket error classes");
    checkErrorClasses();
    WINCHECK_CASE("aligned memory");
    checkAlignedMemory();
    stopSocketLibrary();
    return WINCHECK_RESULT();
}

int main(int argc, char** argv)
{
    /* Set before the mode is chosen, so log lines from either run are printed with the LOG prefix. */
    zrListenerForSetup()->logMessage = printLog;
    if (argc == 2 && strcmp(argv[1], "stage") == 0)
        return runStage();
    if (argc == 2 && strcmp(argv[1], "sockets") == 0)
        return runSockets();
    fprintf(stderr, "usage: zrcore_platform_client stage|sockets\n");
    return 2;
}
