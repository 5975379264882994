/* Sockets and addresses for every stream of the core: UDP sockets bound with
   a QoS marking, datagram receive with a short time-out, TCP connects with a
   time-out, polling, host-name resolution proved by a TCP connect, and the
   private-network and NAT64 address tests.

   This is also the one place where the socket vocabulary the streaming
   protocol was designed around maps onto the platform's sockets: the socket
   handle type, the "last socket error", and the error codes the streams
   compare against. The calls that differ between POSIX and Windows Sockets
   live in platformsockets_linux.c and platformsockets_win.c. */
#ifndef ZRCORE_PLATFORMSOCKETS_H
#define ZRCORE_PLATFORMSOCKETS_H

#include <stdbool.h>
#include <stdint.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifdef _WIN32
/* SOCKET, INVALID_SOCKET and SOCKET_ERROR are Windows Sockets' own. */
#define LastSocketError() WSAGetLastError()
#define SetLastSocketError(x) WSASetLastError(x)
#define LastSocketFail() (WSAGetLastError() != 0 ? WSAGetLastError() : -1)

#define SOCKERR_WOULD_BLOCK WSAEWOULDBLOCK
#define SOCKERR_IN_PROGRESS WSAEINPROGRESS
#define SOCKERR_INTERRUPTED WSAEINTR
#define SOCKERR_TIMED_OUT WSAETIMEDOUT
/* Windows reports an ICMP port-unreachable of an earlier send as a reset of
   the datagram socket (unless SIO_UDP_CONNRESET is off). */
#define SOCKERR_PORT_UNREACHABLE WSAECONNRESET
#define SOCKERR_CONNECTION_RESET WSAECONNRESET
#define SOCKERR_CONNECTION_REFUSED WSAECONNREFUSED
#define SOCKERR_MESSAGE_TOO_LONG WSAEMSGSIZE
#define SOCKERR_NETWORK_UNREACHABLE WSAENETUNREACH
#define SOCKERR_HOST_UNREACHABLE WSAEHOSTUNREACH
#define SOCKERR_ADDRESS_NOT_AVAILABLE WSAEADDRNOTAVAIL
#define SOCKERR_INVALID_ARGUMENT WSAEINVAL
#define SOCKERR_IO_PENDING WSA_IO_PENDING

/* Path-MTU discovery switch of TCP sockets. */
#define IPV6_PMTUDISC_DONT IP_PMTUDISC_DONT

/* Bits of a poll entry, those of WSAPoll; readable means normal or band
   data. */
typedef WSAPOLLFD POLL_ENTRY;
#define POLL_READABLE (POLLRDNORM | POLLRDBAND)
#define POLL_WRITABLE POLLWRNORM
#define POLL_ERROR POLLERR
#define POLL_HANGUP POLLHUP
#else
typedef int SOCKET;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

/* The socket error of the calling thread. */
#define LastSocketError() (errno)
#define SetLastSocketError(x) (errno = (x))
/* The socket error, or -1 when the call failed without setting one. */
#define LastSocketFail() (errno != 0 ? errno : -1)

/* Socket error codes the streams test for, by their protocol meaning. */
#define SOCKERR_WOULD_BLOCK EWOULDBLOCK
#define SOCKERR_IN_PROGRESS EINPROGRESS
#define SOCKERR_INTERRUPTED EINTR
#define SOCKERR_TIMED_OUT ETIMEDOUT
/* An ICMP port-unreachable report of an earlier send, surfacing on a later
   receive: the datagram equivalent of a connection reset. */
#define SOCKERR_PORT_UNREACHABLE ECONNREFUSED
#define SOCKERR_CONNECTION_RESET ECONNRESET
#define SOCKERR_CONNECTION_REFUSED ECONNREFUSED
#define SOCKERR_MESSAGE_TOO_LONG EMSGSIZE
#define SOCKERR_NETWORK_UNREACHABLE ENETUNREACH
#define SOCKERR_HOST_UNREACHABLE EHOSTUNREACH
#define SOCKERR_ADDRESS_NOT_AVAILABLE EADDRNOTAVAIL
#define SOCKERR_INVALID_ARGUMENT EINVAL
#define SOCKERR_IO_PENDING EAGAIN

/* Bits of a poll entry, those of poll(2). */
typedef struct pollfd POLL_ENTRY;
#define POLL_READABLE POLLIN
#define POLL_WRITABLE POLLOUT
#define POLL_ERROR POLLERR
#define POLL_HANGUP POLLHUP
#endif

/* QoS type of a bound UDP socket. */
#define SOCK_QOS_TYPE_BEST_EFFORT 0
#define SOCK_QOS_TYPE_AUDIO 1
#define SOCK_QOS_TYPE_VIDEO 2
/* Type-of-service bytes (DSCP with ECN bits clear) for each QoS type. */
#define SOCK_TOS_AUDIO 0xB8
#define SOCK_TOS_VIDEO 0x88

/* Address storage of every stream. */
typedef struct sockaddr_storage ZR_SOCKADDR;

/* Bit of resolveHostName's tcpTestPort that forces the TCP proof even for a
   single answer. */
#define TCP_PORT_FLAG_ALWAYS_TEST 0x10000
#define TCP_PORT_MASK 0xFFFF

/* Seconds the name-resolution stage gives each TCP proof. */
#define TCP_PROOF_TIMEOUT_SECONDS 3

/* Receive time-out a receive thread sets on its datagram socket. */
#define UDP_RECV_POLL_TIMEOUT_MS 100

SOCKET bindUdpSocket(int addressFamily, const struct sockaddr_storage* localAddress, socklen_t addressLength,
                     int receiveBufferSize, int qosType);
/* Datagram length, 0 when nothing arrived within the time-out, -1 on error
   (the socket error stays readable). */
int recvUdpSocket(SOCKET s, char* buffer, int size, bool useSelect);
/* A connected blocking socket, or INVALID_SOCKET with the socket error set. */
SOCKET connectTcpSocket(const struct sockaddr_storage* remote, socklen_t addressLength, uint16_t port,
                        int timeoutSeconds);
/* Number of ready entries (each entry's revents holds what it found), 0 on
   time-out, negative on error; a negative timeoutMs waits without limit.
   Built on poll(2) on Linux; on Windows on select, which takes at most 64
   distinct sockets per set. */
int pollSockets(POLL_ENTRY* entries, int count, int timeoutMs);
/* 0, the resolver's error, or -1. */
int resolveHostName(const char* host, int family, int tcpTestPort, struct sockaddr_storage* address,
                    socklen_t* addressLength);
bool isPrivateNetworkAddress(const struct sockaddr_storage* address);
bool isNat64SynthesizedAddress(const struct sockaddr_storage* address);

/* Platform calls behind the portable socket functions
   (platformsockets_linux.c, platformsockets_win.c). */

/* Starts and stops the platform's socket library (0, or the error). */
int startSocketLibrary(void);
void stopSocketLibrary(void);
/* A new socket that child processes do not inherit. */
SOCKET createSocket(int family, int type, int protocol);
/* Stops a datagram socket from reporting an ICMP port-unreachable of an
   earlier send as an error of a later receive, where the platform does. */
void disableConnectionResetReports(SOCKET s);

/* Bytes sent, or -1 with the socket error set. A peer that has gone never
   raises a signal (SIGPIPE on POSIX): the send fails instead. */
int sendSocket(SOCKET s, const void* data, int length);
int sendSocketTo(SOCKET s, const void* data, int length, const struct sockaddr* target, socklen_t targetLength);
/* Bytes received, 0 when the peer closed, or -1 with the socket error set.
   With waitAll a blocking socket returns only once length bytes are in (or
   the peer closed, or an error). */
int recvSocket(SOCKET s, void* buffer, int length, bool waitAll);

/* Closes a socket, keeping the caller's socket error. */
void closeSocket(SOCKET s);
/* Stops both directions of a TCP socket (wakes a thread blocked on it). */
void shutdownTcpSocket(SOCKET s);
/* 0, or the socket error: switch a socket to non-blocking or back. */
int setSocketNonBlocking(SOCKET s, bool enabled);
/* 0, or the socket error: the receive time-out of a receive thread. */
int setRecvTimeout(SOCKET s, int timeoutMs);

/* Sends small writes of a TCP socket at once (Nagle's algorithm off); a
   refusal is not reported, since nothing the host sees depends on it. */
void setTcpNoDelay(SOCKET s);
/* The outcome of a non-blocking connect that pollSockets reported with
   revents: 0 once connected, else the connect's error (the socket error when
   the socket itself could not tell). */
int pendingConnectResult(SOCKET s, short revents);

/* What a socket error means to the streams, whichever platform reported it. */
/* A non-blocking connect that is still under way. */
bool isConnectInProgressError(int err);
/* No data yet: a non-blocking socket had none, a receive time-out ran out,
   or a signal interrupted the wait. */
bool isNoDataYetError(int err);
/* An ICMP report (port unreachable) of an earlier datagram send that
   surfaced on a later receive of the same socket. */
bool isEarlierSendReportError(int err);
/* The host's machine answered but nothing listens on the port (yet). */
bool isConnectionRefusedError(int err);

/* Port of an address in host byte order, and setting it. */
uint16_t addressPort(const struct sockaddr_storage* address);
void setAddressPort(struct sockaddr_storage* address, uint16_t port);

/* The resolver the socket layer calls; replaceable so that tests can answer
   names without a network. */
typedef struct _ZR_RESOLVER {
    int (*getAddrInfo)(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** result);
    void (*freeAddrInfo)(struct addrinfo* result);
} ZR_RESOLVER;

const ZR_RESOLVER* zrResolver(void);

/* setsockopt as the socket layer calls it (replaceable for tests that need
   an option refused, zrTestSetSetSockOpt). */
int zrSetSockOpt(SOCKET s, int level, int name, const void* value, socklen_t length);

#ifdef __cplusplus
}
#endif

#endif
