/*
 * Socket helpers for the core's transport. Option setting and name resolution go through
 * replaceable hooks so tests can intercept them. UDP sockets are bound with optional ToS marking
 * and receive-buffer sizing, and TCP connects run non-blocking under a poll timeout.
 * resolveHostName can prove each answer with connectTcpSocket and uses the NAT64 checks to fall
 * back to IPv4 when an IPv6 answer cannot reach a LAN host. Failing calls keep their error code as
 * the last socket error across the close of the socket.
 */
#include "platformsockets.h"

#include "zrlog.h"
#include "zrtesthooks.h"

#include <limits.h>
#include <string.h>
#ifndef _WIN32
#include <netinet/tcp.h>
#endif

/* Receive buffer sizes are lowered in these steps when the system refuses
   a size, but never below the floor. */
#define RCVBUF_STEP 16384
#define RCVBUF_FLOOR 32767

static int systemSetSockOpt(SOCKET s, int level, int name, const void* value, socklen_t length)
{
    /* Windows Sockets takes the value as char*. */
    return setsockopt(s, level, name, (const char*)value, length);
}

/* Every option set in this file except TCP_NODELAY goes through this pointer, which starts at the
   system call and is swapped by zrTestSetSetSockOpt. */
static int (*currentSetSockOpt)(SOCKET s, int level, int name, const void* value, socklen_t length) = systemSetSockOpt;

static ZrSetSockOptFunction testSetSockOpt;

/* Adapts the SOCKET and socklen_t arguments to the int and unsigned int the test hook takes. */
static int callTestSetSockOpt(SOCKET s, int level, int name, const void* value, socklen_t length)
{
    return testSetSockOpt((int)s, level, name, value, (unsigned int)length);
}

void zrTestSetSetSockOpt(ZrSetSockOptFunction setSockOpt)
{
    testSetSockOpt = setSockOpt;
    /* A null hook puts the system call back. */
    currentSetSockOpt = setSockOpt != NULL ? callTestSetSockOpt : systemSetSockOpt;
}

int zrSetSockOpt(SOCKET s, int level, int name, const void* value, socklen_t length)
{
    return currentSetSockOpt(s, level, name, value, length);
}

static int systemGetAddrInfo(const char* node, const char* service, const struct addrinfo* hints,
                             struct addrinfo** result)
{
    return getaddrinfo(node, service, hints, result);
}

static void systemFreeAddrInfo(struct addrinfo* result)
{
    freeaddrinfo(result);
}

static const ZR_RESOLVER systemResolver = {systemGetAddrInfo, systemFreeAddrInfo};
static const ZR_RESOLVER* currentResolver = &systemResolver;

const ZR_RESOLVER* zrResolver(void)
{
    return currentResolver;
}

void zrTestSetResolver(const ZR_RESOLVER* resolver)
{
    /* A null resolver restores the system one; the pointer is read at each lookup, so a swap
       affects the next resolution. */
    currentResolver = resolver != NULL ? resolver : &systemResolver;
}

/* Port in host byte order; 0 for any family other than IPv4 or IPv6. */
uint16_t addressPort(const struct sockaddr_storage* address)
{
    if (address->ss_family == AF_INET) {
        return ntohs(((const struct sockaddr_in*)address)->sin_port);
    }
    if (address->ss_family == AF_INET6) {
        return ntohs(((const struct sockaddr_in6*)address)->sin6_port);
    }
    return 0;
}

/* Addresses of any other family are left unchanged. */
void setAddressPort(struct sockaddr_storage* address, uint16_t port)
{
    if (address->ss_family == AF_INET) {
        ((struct sockaddr_in*)address)->sin_port = htons(port);
    }
    else if (address->ss_family == AF_INET6) {
        ((struct sockaddr_in6*)address)->sin6_port = htons(port);
    }
}

/* Retries with a smaller size while the system refuses it. For 100000 that keeps failing, the
   tries are 83616, 67232, 50848 and 34464, then 18080 is raised to the floor 32767; when that
   fails too, the size is below 32768, so the loop logs and gives up. */
static void setReceiveBufferSize(SOCKET s, int size)
{
    while (zrSetSockOpt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)) < 0) {
        if (size < RCVBUF_FLOOR + 1) {
            Zr_Log("Set rcv buffer size failed: %d\n", LastSocketError());
            return;
        }
        size -= RCVBUF_STEP;
        if (size < RCVBUF_FLOOR) {
            size = RCVBUF_FLOOR;
        }
    }
}

SOCKET bindUdpSocket(int addressFamily, const struct sockaddr_storage* localAddress, socklen_t addressLength,
                     int receiveBufferSize, int qosType)
{
    SOCKET s = createSocket(addressFamily, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
        Zr_Log("socket() failed: %d\n", LastSocketError());
        return INVALID_SOCKET;
    }

    struct sockaddr_storage bindAddress;
    memset(&bindAddress, 0, sizeof(bindAddress));
    socklen_t bindLength;
    /* A caller address pins the interface; its port is zeroed so the system picks a free one, and
       the copied length is capped at the storage size. */
    if (localAddress != NULL && localAddress->ss_family != 0) {
        bindLength = addressLength <= (socklen_t)sizeof(bindAddress) ? addressLength : (socklen_t)sizeof(bindAddress);
        memcpy(&bindAddress, localAddress, bindLength);
        setAddressPort(&bindAddress, 0);
    }
    else if (addressFamily == AF_INET6) {
        /* The zeroed address is ::. */
        struct sockaddr_in6* any6 = (struct sockaddr_in6*)&bindAddress;
        any6->sin6_family = AF_INET6;
        bindLength = sizeof(struct sockaddr_in6);
    }
    else {
        /* Any other family falls back to IPv4 INADDR_ANY. */
        struct sockaddr_in* any4 = (struct sockaddr_in*)&bindAddress;
        any4->sin_family = AF_INET;
        any4->sin_addr.s_addr = htonl(INADDR_ANY);
        bindLength = sizeof(struct sockaddr_in);
    }
    if (bind(s, (struct sockaddr*)&bindAddress, bindLength) == SOCKET_ERROR) {
        /* The error is saved before closeSocket and restored after, so the caller reads bind's
           error rather than one from the close. */
        int err = LastSocketError();
        Zr_Log("bind() failed: %d\n", err);
        closeSocket(s);
        SetLastSocketError(err);
        return INVALID_SOCKET;
    }

    disableConnectionResetReports(s);

    /* Only the audio and video types are marked; a failed IP_TOS is logged and the socket is still
       returned. */
    if (qosType == SOCK_QOS_TYPE_AUDIO || qosType == SOCK_QOS_TYPE_VIDEO) {
        int tos = qosType == SOCK_QOS_TYPE_AUDIO ? SOCK_TOS_AUDIO : SOCK_TOS_VIDEO;
        if (zrSetSockOpt(s, IPPROTO_IP, IP_TOS, &tos, sizeof(tos)) < 0) {
            Zr_Log("setsockopt(IP_TOS, 0x%x) failed: %d\n", tos, LastSocketError());
        }
        /* Only IPv6 sockets take a traffic class; the result is not needed. */
        (void)zrSetSockOpt(s, IPPROTO_IPV6, IPV6_TCLASS, &tos, sizeof(tos));
    }

    /* 0 keeps the system's default receive buffer. */
    if (receiveBufferSize != 0) {
        setReceiveBufferSize(s, receiveBufferSize);
    }
    return s;
}

bool isConnectInProgressError(int err)
{
    return err == SOCKERR_IN_PROGRESS || err == SOCKERR_WOULD_BLOCK;
}

/* These errors mean nothing has arrived yet rather than a broken socket. */
bool isNoDataYetError(int err)
{
    return err == SOCKERR_WOULD_BLOCK || err == SOCKERR_IO_PENDING || err == SOCKERR_INTERRUPTED ||
           err == SOCKERR_TIMED_OUT;
}

bool isEarlierSendReportError(int err)
{
    return err == SOCKERR_PORT_UNREACHABLE || err == SOCKERR_CONNECTION_RESET;
}

bool isConnectionRefusedError(int err)
{
    return err == SOCKERR_CONNECTION_REFUSED;
}

void setTcpNoDelay(SOCKET s)
{
    int enabled = 1;
    (void)setsockopt(s, IPPROTO_TCP, TCP_NODELAY, (const char*)&enabled, sizeof(enabled));
}

/* Returns the byte count, 0 when nothing arrived, or -1. With useSelect it first polls for
   UDP_RECV_POLL_TIMEOUT_MS and returns the poll result (0 on timeout, negative on failure) when
   the socket is not readable; without it, a no-data error gives 0. Earlier-send reports are
   skipped and the loop reads again. */
int recvUdpSocket(SOCKET s, char* buffer, int size, bool useSelect)
{
    for (;;) {
        if (useSelect) {
            POLL_ENTRY entry = {.fd = s, .events = POLL_READABLE};
            int ready = pollSockets(&entry, 1, UDP_RECV_POLL_TIMEOUT_MS);
            if (ready <= 0) {
                return ready;
            }
        }

        /* A negative size is passed as 0. */
        int received = (int)recv(s, buffer, size > 0 ? size : 0, 0);
        if (received >= 0) {
            return received;
        }
        int err = LastSocketError();
        if (isEarlierSendReportError(err)) {
            /* Left over from an earlier send; the next datagram may be fine. */
            continue;
        }
        /* After a readable poll, the no-data errors fall through to -1. */
        if (!useSelect && isNoDataYetError(err)) {
            return 0;
        }
        return -1;
    }
}

/* Waits up to timeoutSeconds for the pending connect to become writable: the poll's error on
   failure, SOCKERR_TIMED_OUT when the wait runs out, else the socket's own connect result. */
static int connectInProgressResult(SOCKET s, uint16_t port, int timeoutSeconds)
{
    POLL_ENTRY entry = {.fd = s, .events = POLL_WRITABLE};
    int ready = pollSockets(&entry, 1, timeoutSeconds * 1000);
    if (ready < 0) {
        int err = LastSocketFail();
        Zr_Log("pollSockets() failed: %d\n", err);
        return err;
    }
    if (ready == 0) {
        Zr_Log("Connection timed out after %d seconds (TCP port %u)\n", timeoutSeconds, port);
        return SOCKERR_TIMED_OUT;
    }
    return pendingConnectResult(s, entry.revents);
}

/* Reads the deferred connect error through SO_ERROR; when that is 0 but the poll flagged error or
   hangup, the last socket failure is returned in its place. */
int pendingConnectResult(SOCKET s, short revents)
{
    int pendingError = 0;
    socklen_t length = sizeof(pendingError);
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, (char*)&pendingError, &length) < 0) {
        return LastSocketFail();
    }
    if (pendingError == 0 && (revents & (POLL_ERROR | POLL_HANGUP)) != 0) {
        pendingError = LastSocketFail();
    }
    return pendingError;
}

/* Connects on a non-blocking socket so the wait is bounded by timeoutSeconds, then switches it
   back to blocking before returning it. Any failure closes the socket, leaves its error code as
   the last socket error and returns INVALID_SOCKET. */
SOCKET connectTcpSocket(const struct sockaddr_storage* remote, socklen_t addressLength, uint16_t port,
                        int timeoutSeconds)
{
    SOCKET s = createSocket(remote->ss_family, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
        Zr_Log("socket() failed: %d\n", LastSocketError());
        return INVALID_SOCKET;
    }

    int err = setSocketNonBlocking(s, true);
    if (err == 0) {
        /* The host's stack answers badly to path-MTU probing on some
           networks; plain segments are what it expects. */
        if (remote->ss_family == AF_INET) {
            int discover = IP_PMTUDISC_DONT;
            if (zrSetSockOpt(s, IPPROTO_IP, IP_MTU_DISCOVER, &discover, sizeof(discover)) < 0) {
                Zr_Log("setsockopt(IP_MTU_DISCOVER, IP_PMTUDISC_DONT) failed: %d\n", LastSocketError());
            }
        }
        else {
            int discover = IPV6_PMTUDISC_DONT;
            if (zrSetSockOpt(s, IPPROTO_IPV6, IPV6_MTU_DISCOVER, &discover, sizeof(discover)) < 0) {
                Zr_Log("setsockopt(IPV6_MTU_DISCOVER, IP_PMTUDISC_DONT) failed: %d\n", LastSocketError());
            }
        }

        /* Copies the address, capped at the storage size, so the port can be set without touching
           the caller's address. */
        struct sockaddr_storage target;
        memset(&target, 0, sizeof(target));
        socklen_t targetLength = addressLength <= (socklen_t)sizeof(target) ? addressLength : (socklen_t)sizeof(target);
        memcpy(&target, remote, targetLength);
        setAddressPort(&target, port);

        if (connect(s, (struct sockaddr*)&target, targetLength) < 0) {
            err = LastSocketError();
            /* An in-progress result is the normal start of a non-blocking connect; any other error
               ends the attempt. */
            if (isConnectInProgressError(err)) {
                err = connectInProgressResult(s, port, timeoutSeconds);
            }
        }
        if (err == 0) {
            err = setSocketNonBlocking(s, false);
        }
    }

    if (err != 0) {
        Zr_Log("connect() failed: %d\n", err);
        closeSocket(s);
        SetLastSocketError(err);
        return INVALID_SOCKET;
    }
    return s;
}

/* bits 0 is handled apart because shifting a 32-bit value by 32 is undefined; for bits 12 the mask
   is 0xFFF00000. */
static bool ipv4InPrefix(uint32_t address, uint32_t prefix, int bits)
{
    uint32_t mask = bits == 0 ? 0 : 0xFFFFFFFFu << (32 - bits);
    return (address & mask) == (prefix & mask);
}

/* The shared address space counts only when asked for: isPrivateNetworkAddress leaves it out and
   isSuspectNat64Answer takes it in. */
static bool isPrivateIpv4(uint32_t address, bool includeSharedAddressSpace)
{
    return ipv4InPrefix(address, 0x0A000000, 8) ||                               /* 10.0.0.0/8 */
           ipv4InPrefix(address, 0xAC100000, 12) ||                              /* 172.16.0.0/12 */
           ipv4InPrefix(address, 0xC0A80000, 16) ||                              /* 192.168.0.0/16 */
           ipv4InPrefix(address, 0xA9FE0000, 16) ||                              /* 169.254.0.0/16 */
           (includeSharedAddressSpace && ipv4InPrefix(address, 0x64400000, 10)); /* 100.64.0.0/10 */
}

/* IPv4 private and link-local ranges, or IPv6 link-local, site-local and unique-local; any other
   family is not private. */
bool isPrivateNetworkAddress(const struct sockaddr_storage* address)
{
    if (address->ss_family == AF_INET) {
        uint32_t ipv4 = ntohl(((const struct sockaddr_in*)address)->sin_addr.s_addr);
        return isPrivateIpv4(ipv4, false);
    }
    if (address->ss_family == AF_INET6) {
        const uint8_t* bytes = ((const struct sockaddr_in6*)address)->sin6_addr.s6_addr;
        return (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80) || /* fe80::/10 link-local */
               (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0xC0) || /* fec0::/10 site-local */
               (bytes[0] & 0xFE) == 0xFC;                         /* fc00::/7 unique local */
    }
    return false;
}

/* Where RFC 6052 puts the four IPv4 bytes for each prefix length: byte 8 (the
   "u" octet) is always skipped. */
static const struct {
    int prefixBytes;
    uint8_t positions[4];
} nat64Layouts[] = {
    {4, {4, 5, 6, 7}},      /* /32 */
    {5, {5, 6, 7, 9}},      /* /40 */
    {6, {6, 7, 9, 10}},     /* /48 */
    {7, {7, 9, 10, 11}},    /* /56 */
    {8, {9, 10, 11, 12}},   /* /64 */
    {12, {12, 13, 14, 15}}, /* /96 */
};

static bool layoutEmbeds(const uint8_t* bytes, int layout, const uint8_t* ipv4)
{
    for (int i = 0; i < 4; i++) {
        if (bytes[nat64Layouts[layout].positions[i]] != ipv4[i]) {
            return false;
        }
    }
    return true;
}

/* Whether the address under test shares the prefix and suffix of a
   well-known NAT64 answer, the IPv4 part aside. */
static bool matchesNat64Answer(const uint8_t* candidate, const uint8_t* answer)
{
    static const uint8_t wellKnownIpv4[2][4] = {{192, 0, 0, 170}, {192, 0, 0, 171}};

    /* The answer must embed a well-known IPv4 address under exactly one layout; with none or
       several the prefix length is unknown, so no match is claimed. */
    int matchedLayout = -1;
    int matches = 0;
    for (int layout = 0; layout < (int)(sizeof(nat64Layouts) / sizeof(nat64Layouts[0])); layout++) {
        if (layoutEmbeds(answer, layout, wellKnownIpv4[0]) || layoutEmbeds(answer, layout, wellKnownIpv4[1])) {
            matchedLayout = layout;
            matches++;
        }
    }
    if (matches != 1) {
        return false;
    }

    /* The suffix starts after the last IPv4 byte: for /64 the prefix is bytes 0 to 7 and the
       suffix bytes 13 to 15; for /96 the suffix is empty and only the 12 prefix bytes are
       compared. */
    int prefixBytes = nat64Layouts[matchedLayout].prefixBytes;
    int suffixStart = nat64Layouts[matchedLayout].positions[3] + 1;
    return memcmp(candidate, answer, (size_t)prefixBytes) == 0 &&
           memcmp(candidate + suffixStart, answer + suffixStart, (size_t)(16 - suffixStart)) == 0;
}

/* Looks up IPv6 answers for ipv4only.arpa. and reports whether the address matches the prefix and
   suffix of any usable answer; an IPv4 address, a failed lookup or an empty result gives false. */
bool isNat64SynthesizedAddress(const struct sockaddr_storage* address)
{
    if (address->ss_family != AF_INET6) {
        return false;
    }

    struct addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET6;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;

    struct addrinfo* answers = NULL;
    int err = zrResolver()->getAddrInfo("ipv4only.arpa.", NULL, &hints, &answers);
    if (err != 0) {
        Zr_Log("Client is not running in NAT64 environment (%d)\n", err);
        return false;
    }
    if (answers == NULL) {
        Zr_Log("getaddrinfo(ipv4only.arpa.) returned success without addresses\n");
        return false;
    }

    const uint8_t* candidate = ((const struct sockaddr_in6*)address)->sin6_addr.s6_addr;
    bool synthesized = false;
    /* Answers that are not full IPv6 socket addresses are skipped; the loop stops at the first
       match. */
    for (struct addrinfo* answer = answers; answer != NULL && !synthesized; answer = answer->ai_next) {
        if (answer->ai_family != AF_INET6 || answer->ai_addr == NULL ||
            answer->ai_addrlen < sizeof(struct sockaddr_in6)) {
            continue;
        }
        synthesized = matchesNat64Answer(candidate, ((const struct sockaddr_in6*)answer->ai_addr)->sin6_addr.s6_addr);
    }
    zrResolver()->freeAddrInfo(answers);
    return synthesized;
}

/* A private IPv4 literal that the resolver answered with a single IPv6
   address can only be a NAT64 synthesis, which cannot reach a LAN host. */
static bool isSuspectNat64Answer(const char* host, int family, const struct addrinfo* answers)
{
    /* Only an unrestricted lookup that came back with exactly one IPv6 answer is suspect. */
    if (family != AF_UNSPEC || answers == NULL || answers->ai_next != NULL || answers->ai_family != AF_INET6) {
        return false;
    }
    struct in_addr literal;
    if (inet_pton(AF_INET, host, &literal) != 1) {
        return false;
    }
    return isPrivateIpv4(ntohl(literal.s_addr), true);
}

/* Copies the first usable answer into address and returns 0, the resolver's error, or -1.
   tcpTestPort carries a port under TCP_PORT_MASK plus flag bits; when non-zero, each answer is
   proved with a TCP connect if there are several answers, the always-test flag is set, or the
   answer looks like a NAT64 synthesis. */
int resolveHostName(const char* host, int family, int tcpTestPort, struct sockaddr_storage* address,
                    socklen_t* addressLength)
{
    struct addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_flags = AI_ADDRCONFIG;
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;

    struct addrinfo* answers = NULL;
    int err = zrResolver()->getAddrInfo(host, NULL, &hints, &answers);
    if (err != 0) {
        Zr_Log("getaddrinfo(%s) failed: %d\n", host, err);
        return err;
    }
    if (answers == NULL) {
        Zr_Log("getaddrinfo(%s) returned success without addresses\n", host);
        return -1;
    }

    bool suspect = isSuspectNat64Answer(host, family, answers);
    bool severalAnswers = answers->ai_next != NULL;
    bool testEach = tcpTestPort != 0 && (severalAnswers || (tcpTestPort & TCP_PORT_FLAG_ALWAYS_TEST) || suspect);

    for (struct addrinfo* answer = answers; answer != NULL; answer = answer->ai_next) {
        if (answer->ai_addr == NULL || answer->ai_addrlen > sizeof(*address)) {
            continue;
        }
        if (testEach) {
            struct sockaddr_storage candidate;
            memset(&candidate, 0, sizeof(candidate));
            memcpy(&candidate, answer->ai_addr, answer->ai_addrlen);
            SOCKET proof = connectTcpSocket(&candidate, (socklen_t)answer->ai_addrlen,
                                            (uint16_t)(tcpTestPort & TCP_PORT_MASK), TCP_PROOF_TIMEOUT_SECONDS);
            if (proof == INVALID_SOCKET) {
                continue;
            }
            /* The proof socket only shows the address accepts a connection and is closed at once. */
            closeSocket(proof);
        }
        memset(address, 0, sizeof(*address));
        memcpy(address, answer->ai_addr, answer->ai_addrlen);
        *addressLength = (socklen_t)answer->ai_addrlen;
        zrResolver()->freeAddrInfo(answers);
        return 0;
    }
    zrResolver()->freeAddrInfo(answers);

    /* Retries once with IPv4 only; that call's family is not AF_UNSPEC, so it is never suspect and
       cannot recurse again. */
    if (suspect) {
        return resolveHostName(host, AF_INET, tcpTestPort, address, addressLength);
    }
    Zr_Log("No working addresses found for host: %s\n", host);
    return -1;
}
