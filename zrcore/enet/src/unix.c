/* POSIX side of the socket layer, and the transport clock. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "qosflow.h"
#include "socket.h"

/* Only loads the platform's QoS service, and always returns 0. */
int enet_initialize(void)
{
    /* POSIX sockets need no library start-up. */
    enet_qos_system_load();
    return 0;
}

/* Clears the QoS state and closes its handle before unloading the service that the handle belongs
   to. */
void enet_deinitialize(void)
{
    enet_qos_cleanup();
    enet_qos_system_unload();
}

/* Milliseconds of CLOCK_MONOTONIC, which does not jump when the wall clock is set, cut to 32 bits
   so the value wraps. Example: 5 s and 250000000 ns give 5000 + 250 = 5250. */
uint32_t enet_time_get(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    /* The sum is formed in 64 bits before truncation, so seconds times 1000 cannot overflow first. */
    return (uint32_t)((uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_nsec / 1000000u);
}

/* Same steps as on Windows, without the extension-function lookup. SOCK_CLOEXEC keeps the
   descriptor from passing to programs started with exec. Any failing option closes the socket and
   returns ENET_SOCKET_NULL. */
ENetSocket enet_socket_create_for_host(int addressFamily)
{
    int on = 1, off = 0;
    ENetSocket s = socket(addressFamily, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return ENET_SOCKET_NULL;
    /* Dual stack: with IPV6_V6ONLY off, an IPv6 socket also carries IPv4 traffic as IPv4-mapped
       addresses. */
    if (addressFamily == AF_INET6 && setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) != 0)
        goto fail;
    /* Both families: IPv4 datagrams on a dual-stack socket report their
       destination through IP_PKTINFO. */
    if (setsockopt(s, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on)) != 0)
        goto fail;
    /* On Linux the receive-side switch for IPv6 is IPV6_RECVPKTINFO; IPV6_PKTINFO is the name of
       the record itself. */
    if (addressFamily == AF_INET6 && setsockopt(s, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof(on)) != 0)
        goto fail;
    return s;
fail:
    close(s);
    return ENET_SOCKET_NULL;
}

void enet_socket_destroy(ENetSocket socket)
{
    if (socket != ENET_SOCKET_NULL)
        close(socket);
}

void enet_socket_dissociate(ENetSocket socket)
{
    /* Linux dissolves the association with AF_UNSPEC (connecting to :: would
       mean the loopback address there). */
    struct sockaddr none;
    memset(&none, 0, sizeof(none));
    none.sa_family = AF_UNSPEC;
    (void)connect(socket, &none, sizeof(none));
}

/* Returns 0 or -1, as on Windows. The time-outs take milliseconds and become a timeval; for
   example, 1500 gives 1 s and 500000 us. */
int enet_socket_set_option(ENetSocket socket, ENetSocketOption option, int value)
{
    int result = -1;
    switch (option) {
    case ENET_SOCKOPT_NONBLOCK: {
        /* The current flags are read first, so switching non-blocking mode leaves the descriptor's
           other status flags as they were. */
        int flags = fcntl(socket, F_GETFL, 0);
        if (flags < 0)
            return -1;
        result = fcntl(socket, F_SETFL, value ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
        break;
    }
    case ENET_SOCKOPT_RCVBUF: result = setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &value, sizeof(value)); break;
    case ENET_SOCKOPT_SNDBUF: result = setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &value, sizeof(value)); break;
    case ENET_SOCKOPT_REUSEADDR: result = setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof(value)); break;
    case ENET_SOCKOPT_RCVTIMEO:
    case ENET_SOCKOPT_SNDTIMEO: {
        struct timeval tv = {value / 1000, (value % 1000) * 1000};
        result = setsockopt(socket, SOL_SOCKET, option == ENET_SOCKOPT_RCVTIMEO ? SO_RCVTIMEO : SO_SNDTIMEO, &tv,
                            sizeof(tv));
        break;
    }
    case ENET_SOCKOPT_NODELAY: result = setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)); break;
    case ENET_SOCKOPT_TTL: result = setsockopt(socket, IPPROTO_IP, IP_TTL, &value, sizeof(value)); break;
    /* Only the process-wide marking switch changes; `socket` is not used. */
    case ENET_SOCKOPT_QOS: enet_qos_switch(value != 0); return 0;
    case ENET_SOCKOPT_BROADCAST:
    case ENET_SOCKOPT_ERROR:
    default: return -1;
    }
    return result == -1 ? -1 : 0;
}

/* Polls one descriptor. *condition is rewritten with the ready conditions, cleared on a time-out,
   and left as it was on a failure other than a signal. */
int enet_socket_wait(ENetSocket socket, uint32_t* condition, uint32_t timeoutMs)
{
    struct pollfd pfd = {socket, 0, 0};
    if (*condition & ENET_SOCKET_WAIT_SEND)
        pfd.events |= POLLOUT;
    if (*condition & ENET_SOCKET_WAIT_RECEIVE)
        pfd.events |= POLLIN;

    /* poll takes an int timeout in which a negative value means wait forever. A timeoutMs above
       INT_MAX is therefore clamped to 0x7FFFFFFF ms rather than turned negative by the cast. */
    int ready = poll(&pfd, 1, (int)(timeoutMs > 0x7FFFFFFF ? 0x7FFFFFFF : timeoutMs));
    if (ready < 0) {
        /* A signal ends the wait early; that is no failure of the socket. */
        if (errno == EINTR) {
            *condition &= ENET_SOCKET_WAIT_INTERRUPT;
            return 0;
        }
        return -1;
    }
    *condition = ENET_SOCKET_WAIT_NONE;
    if (ready == 0)
        return 0;
    if (pfd.revents & POLLOUT)
        *condition |= ENET_SOCKET_WAIT_SEND;
    /* An error or hang-up is reported as readable so that the receive step
       sees (and handles) it. */
    if (pfd.revents & (POLLIN | POLLERR | POLLHUP))
        *condition |= ENET_SOCKET_WAIT_RECEIVE;
    return 0;
}

/* Control space for one outgoing datagram: the larger source record (IPv6) plus one int-sized ECN
   record, aligned as a cmsghdr. */
typedef union {
    struct cmsghdr align;
    uint8_t bytes[CMSG_SPACE(sizeof(struct in6_pktinfo)) + CMSG_SPACE(sizeof(int))];
} SendControl;

/* Names the datagram's source address and ECN codepoint in `msg`'s control
   records (none when neither is asked for). */
static void put_send_control(struct msghdr* msg, SendControl* control, const ENetOutgoingDatagram* datagram)
{
    size_t controlLength = 0;
    memset(control, 0, sizeof(*control));
    msg->msg_control = control->bytes;
    /* The full length is set first so that CMSG_FIRSTHDR and CMSG_NXTHDR find room for the
       records; the true length replaces it at the end. */
    msg->msg_controllen = sizeof(control->bytes);

    struct cmsghdr* cmsg = CMSG_FIRSTHDR(msg);
    const ENetAddress* source = datagram->hasSource ? &datagram->source : NULL;
    if (source != NULL && source->address.ss_family == AF_INET) {
        struct in_pktinfo info;
        memset(&info, 0, sizeof(info));
        /* An IPv4 source is named in ipi_spec_dst, with the interface index left 0, so routing
           still picks the interface while this address is used as the source. */
        info.ipi_spec_dst = ((const struct sockaddr_in*)&source->address)->sin_addr;
        cmsg->cmsg_level = IPPROTO_IP;
        cmsg->cmsg_type = IP_PKTINFO;
        cmsg->cmsg_len = CMSG_LEN(sizeof(info));
        memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
        controlLength += CMSG_SPACE(sizeof(info));
        cmsg = CMSG_NXTHDR(msg, cmsg);
    }
    else if (source != NULL && source->address.ss_family == AF_INET6) {
        struct in6_pktinfo info;
        memset(&info, 0, sizeof(info));
        info.ipi6_addr = ((const struct sockaddr_in6*)&source->address)->sin6_addr;
        cmsg->cmsg_level = IPPROTO_IPV6;
        cmsg->cmsg_type = IPV6_PKTINFO;
        cmsg->cmsg_len = CMSG_LEN(sizeof(info));
        memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
        controlLength += CMSG_SPACE(sizeof(info));
        cmsg = CMSG_NXTHDR(msg, cmsg);
    }
    if (datagram->ecn) {
        int codepoint = 1; /* ECT(1) */
        int v4 = enet_address_travels_over_ipv4(&datagram->destination);
        cmsg->cmsg_level = v4 ? IPPROTO_IP : IPPROTO_IPV6;
        /* ECN occupies the low two bits of the IPv4 TOS byte or the IPv6 traffic class, so the
           value 1 asks for ECT(1) with the rest of the field zero. The level follows the
           destination, so an IPv4-mapped destination gets IP_TOS. */
        cmsg->cmsg_type = v4 ? IP_TOS : IPV6_TCLASS;
        cmsg->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(cmsg), &codepoint, sizeof(int));
        controlLength += CMSG_SPACE(sizeof(int));
    }
    msg->msg_controllen = controlLength;
    /* When no record was written, no control buffer is passed rather than an empty one. */
    if (controlLength == 0)
        msg->msg_control = NULL;
}

/* An error that loses the one datagram but leaves the socket usable. */
static int send_error_is_transient(int error)
{
    switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EADDRNOTAVAIL:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ECONNREFUSED: /* a late port-unreachable report: the datagram is lost, the link is not */ return 1;
    default: return 0;
    }
}

/* Builds one header per datagram, each pointing at its own data, destination and control space,
   then calls sendmmsg as often as needed. Returns the bytes of the datagrams sent, or -1 at the
   first error that is not transient. */
int enet_socket_send_datagrams(ENetSocket socket, ENetOutgoingDatagram* datagrams, int count)
{
    struct mmsghdr messages[ENET_SEND_BATCH_MAXIMUM];
    struct iovec iov[ENET_SEND_BATCH_MAXIMUM];
    SendControl control[ENET_SEND_BATCH_MAXIMUM];

    /* More than ENET_SEND_BATCH_MAXIMUM would overrun the fixed header arrays, so such a call is
       refused outright. */
    if (count > ENET_SEND_BATCH_MAXIMUM)
        return -1;
    memset(messages, 0, sizeof(messages[0]) * (size_t)count);
    for (int i = 0; i < count; ++i) {
        iov[i].iov_base = datagrams[i].data;
        iov[i].iov_len = datagrams[i].length;
        struct msghdr* msg = &messages[i].msg_hdr;
        msg->msg_name = &datagrams[i].destination.address;
        msg->msg_namelen = (socklen_t)datagrams[i].destination.addressLength;
        msg->msg_iov = &iov[i];
        msg->msg_iovlen = 1;
        put_send_control(msg, &control[i], &datagrams[i]);
    }

    /* The call stops at the first datagram it cannot send: one lost to a
       transient error is passed over, the rest are sent again. */
    int bytes = 0, next = 0;
    while (next < count) {
        /* MSG_NOSIGNAL keeps a send from raising SIGPIPE. sendmmsg fails only when its first
           message fails, so after a partial batch the next call starts at the failed datagram and
           its errno belongs to that datagram. */
        int sent = sendmmsg(socket, &messages[next], (unsigned)(count - next), MSG_NOSIGNAL);
        if (sent < 0) {
            /* A signal arriving before anything went out retries the same datagrams. */
            if (errno == EINTR)
                continue;
            if (!send_error_is_transient(errno))
                return -1;
            /* Example: with 5 datagrams where the third meets ENETUNREACH, the first call returns
               2 and the second fails and skips datagram 3. A third call then sends 2, and the
               bytes of datagrams 1, 2, 4 and 5 are returned. */
            ++next;
            continue;
        }
        for (int i = next; i < next + sent; ++i)
            bytes += (int)messages[i].msg_len;
        next += sent;
    }
    return bytes;
}

/* The local address a datagram arrived at, from its packet-information
   record; 0 when it carries none. */
static int read_local_address(struct msghdr* msg, ENetAddress* localAddress)
{
    /* The first record long enough for its structure wins; shorter ones are passed over. */
    for (struct cmsghdr* cmsg = CMSG_FIRSTHDR(msg); cmsg != NULL; cmsg = CMSG_NXTHDR(msg, cmsg)) {
        if (cmsg->cmsg_level == IPPROTO_IP && cmsg->cmsg_type == IP_PKTINFO &&
            cmsg->cmsg_len >= CMSG_LEN(sizeof(struct in_pktinfo))) {
            struct in_pktinfo info;
            memcpy(&info, CMSG_DATA(cmsg), sizeof(info));
            memset(localAddress, 0, sizeof(*localAddress));
            struct sockaddr_in* local = (struct sockaddr_in*)&localAddress->address;
            local->sin_family = AF_INET;
            local->sin_addr = info.ipi_addr;
            localAddress->addressLength = sizeof(struct sockaddr_in);
            return 1;
        }
        if (cmsg->cmsg_level == IPPROTO_IPV6 && cmsg->cmsg_type == IPV6_PKTINFO &&
            cmsg->cmsg_len >= CMSG_LEN(sizeof(struct in6_pktinfo))) {
            struct in6_pktinfo info;
            memcpy(&info, CMSG_DATA(cmsg), sizeof(info));
            memset(localAddress, 0, sizeof(*localAddress));
            struct sockaddr_in6* local = (struct sockaddr_in6*)&localAddress->address;
            local->sin6_family = AF_INET6;
            local->sin6_addr = info.ipi6_addr;
            localAddress->addressLength = sizeof(struct sockaddr_in6);
            return 1;
        }
    }
    return 0;
}

/* Sets up one header per slot, each with its own data buffer, address storage and control space,
   then takes whatever datagrams are waiting in one recvmmsg call. */
int enet_socket_receive_datagrams(ENetSocket socket, ENetReceivedDatagram* datagrams, int capacity)
{
    struct mmsghdr messages[ENET_RECEIVE_BATCH_MAXIMUM];
    struct iovec iov[ENET_RECEIVE_BATCH_MAXIMUM];
    /* Room for the one packet-information record asked for, and more. */
    union {
        struct cmsghdr align;
        uint8_t bytes[256];
    } control[ENET_RECEIVE_BATCH_MAXIMUM];

    /* A capacity above the batch maximum is trimmed to it, and one below 1 returns 0 without a
       system call. */
    if (capacity > ENET_RECEIVE_BATCH_MAXIMUM)
        capacity = ENET_RECEIVE_BATCH_MAXIMUM;
    if (capacity < 1)
        return 0;
    memset(messages, 0, sizeof(messages[0]) * (size_t)capacity);
    for (int i = 0; i < capacity; ++i) {
        iov[i].iov_base = datagrams[i].data;
        iov[i].iov_len = sizeof(datagrams[i].data);
        struct msghdr* msg = &messages[i].msg_hdr;
        msg->msg_name = &datagrams[i].remoteAddress.address;
        msg->msg_namelen = sizeof(datagrams[i].remoteAddress.address);
        msg->msg_iov = &iov[i];
        msg->msg_iovlen = 1;
        msg->msg_control = control[i].bytes;
        msg->msg_controllen = sizeof(control[i].bytes);
    }

    /* Never waits, whatever the socket's mode: a blocking call would wait
       until the whole batch had come. */
    int received;
    do {
        received = recvmmsg(socket, messages, (unsigned)capacity, MSG_DONTWAIT, NULL);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        /* ECONNREFUSED here is a port-unreachable report of an earlier send, so it yields 0 like
           an empty socket. */
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNREFUSED)
            return 0;
        return ENET_RECEIVE_ERROR;
    }

    for (int i = 0; i < received; ++i) {
        struct msghdr* msg = &messages[i].msg_hdr;
        ENetReceivedDatagram* datagram = &datagrams[i];
        /* msg_namelen came back from the call as the length the sender's address fills. */
        datagram->remoteAddress.addressLength = (int)msg->msg_namelen;
        /* MSG_TRUNC in a message's own flags marks a datagram that did not fit. It is counted with
           ENET_RECEIVE_SKIPPED in place of its length. */
        datagram->length = (msg->msg_flags & MSG_TRUNC) ? ENET_RECEIVE_SKIPPED : (int)messages[i].msg_len;
        /* localAddress is left as it was when no record came, so only hasLocalAddress tells
           whether it holds a value. */
        datagram->hasLocalAddress = read_local_address(msg, &datagram->localAddress);
    }
    return received;
}
