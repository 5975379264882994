/* Windows Sockets side of the socket layer, and the transport clock.
   Datagrams go out through WSASendMsg so that each can name its source
   address and ECN codepoint, and come in through WSARecvMsg (an extension
   function fetched per socket) so that each tells at which local address it
   arrived. */
#include <winsock2.h>
#include <mswsock.h>
#include <string.h>
#include <ws2tcpip.h>

#include "qosflow.h"
#include "socket.h"

/* Fetched at each host creation; the same for every socket of a provider. */
static LPFN_WSARECVMSG wsaRecvMsg;

/* Starts Windows Sockets asking for version 2.0, then loads the platform's QoS service. A refused
   version is undone with WSACleanup before returning -1, so nothing stays started on failure. */
int enet_initialize(void)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 0), &data) != 0)
        return -1;
    /* The transport is written against exactly this version's behaviour. */
    if (data.wVersion != MAKEWORD(2, 0)) {
        /* A WSAStartup that succeeded must be balanced by WSACleanup even though its version is
           refused. */
        WSACleanup();
        return -1;
    }
    enet_qos_system_load();
    return 0;
}

/* Undoes enet_initialize in reverse order. The QoS flag, flow and handle are cleared while the
   service that owns the handle is still loaded, then the service is unloaded, and the socket
   library is released last. */
void enet_deinitialize(void)
{
    enet_qos_cleanup();
    enet_qos_system_unload();
    WSACleanup();
}

/* Milliseconds since the system started, as a 32-bit count that wraps to 0 after about 49.7 days. */
uint32_t enet_time_get(void)
{
    return (uint32_t)GetTickCount();
}

/* Creates the datagram socket, fetches WSARecvMsg through it, and turns on dual-stack and
   packet-information reporting. Any failing step closes the socket and returns ENET_SOCKET_NULL,
   so the caller never holds a half-configured socket. */
ENetSocket enet_socket_create_for_host(int addressFamily)
{
    DWORD on = 1, off = 0;
    ENetSocket s = socket(addressFamily, SOCK_DGRAM, 0);
    if (s == INVALID_SOCKET)
        return ENET_SOCKET_NULL;

    GUID recvMsgId = WSAID_WSARECVMSG;
    LPFN_WSARECVMSG recvMsg = NULL;
    DWORD bytes = 0;
    /* WSARecvMsg is reachable only as an extension function pointer asked of a socket. Without it
       no datagram can report its local address, so a socket whose lookup fails is refused. */
    if (WSAIoctl(s, SIO_GET_EXTENSION_FUNCTION_POINTER, &recvMsgId, sizeof(recvMsgId), &recvMsg, sizeof(recvMsg),
                 &bytes, NULL, NULL) != 0 ||
        recvMsg == NULL)
        goto fail;
    /* Stored only after a successful lookup, so receive_datagram sees either null (no host created
       yet) or a usable pointer. */
    wsaRecvMsg = recvMsg;

    /* Clearing IPV6_V6ONLY lets one IPv6 socket also carry IPv4 traffic, which then appears as
       IPv4-mapped addresses. */
    if (addressFamily == AF_INET6 && setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, (const char*)&off, sizeof(off)) != 0)
        goto fail;
    /* Both families: IPv4 datagrams on a dual-stack socket report their
       destination through IP_PKTINFO. */
    if (setsockopt(s, IPPROTO_IP, IP_PKTINFO, (const char*)&on, sizeof(on)) != 0)
        goto fail;
    /* IPv6 datagrams report their destination through IPV6_PKTINFO. An IPv4 socket needs only the
       IP_PKTINFO record turned on above. */
    if (addressFamily == AF_INET6 && setsockopt(s, IPPROTO_IPV6, IPV6_PKTINFO, (const char*)&on, sizeof(on)) != 0)
        goto fail;
    return s;
fail:
    closesocket(s);
    return ENET_SOCKET_NULL;
}

void enet_socket_destroy(ENetSocket socket)
{
    /* Accepts ENET_SOCKET_NULL, so a socket whose creation failed can be passed here without a
       check. */
    if (socket != ENET_SOCKET_NULL)
        closesocket(socket);
}

void enet_socket_dissociate(ENetSocket socket)
{
    /* Windows dissolves the association of a datagram socket when it is
       connected to the all-zero address. */
    struct sockaddr_in6 none;
    memset(&none, 0, sizeof(none));
    none.sin6_family = AF_INET6;
    (void)connect(socket, (const struct sockaddr*)&none, sizeof(none));
}

/* Maps one transport option to its Windows call and returns 0 or -1. Values pass through as ints,
   except non-blocking mode (any non-zero value becomes 1) and the time-outs (DWORD milliseconds). */
int enet_socket_set_option(ENetSocket socket, ENetSocketOption option, int value)
{
    int result = SOCKET_ERROR;
    switch (option) {
    case ENET_SOCKOPT_NONBLOCK: {
        u_long nonBlocking = value ? 1 : 0;
        result = ioctlsocket(socket, FIONBIO, &nonBlocking);
        break;
    }
    case ENET_SOCKOPT_RCVBUF:
        result = setsockopt(socket, SOL_SOCKET, SO_RCVBUF, (const char*)&value, sizeof(value));
        break;
    case ENET_SOCKOPT_SNDBUF:
        result = setsockopt(socket, SOL_SOCKET, SO_SNDBUF, (const char*)&value, sizeof(value));
        break;
    case ENET_SOCKOPT_REUSEADDR:
        result = setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, (const char*)&value, sizeof(value));
        break;
    case ENET_SOCKOPT_RCVTIMEO:
    case ENET_SOCKOPT_SNDTIMEO: {
        DWORD milliseconds = (DWORD)value;
        result = setsockopt(socket, SOL_SOCKET, option == ENET_SOCKOPT_RCVTIMEO ? SO_RCVTIMEO : SO_SNDTIMEO,
                            (const char*)&milliseconds, sizeof(milliseconds));
        break;
    }
    case ENET_SOCKOPT_NODELAY:
        result = setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, (const char*)&value, sizeof(value));
        break;
    case ENET_SOCKOPT_TTL: result = setsockopt(socket, IPPROTO_IP, IP_TTL, (const char*)&value, sizeof(value)); break;
    /* Only flips the process-wide marking switch kept by qosflow. `socket` is not used and the
       call always reports success. */
    case ENET_SOCKOPT_QOS: enet_qos_switch(value != 0); return 0;
    case ENET_SOCKOPT_BROADCAST:
    case ENET_SOCKOPT_ERROR:
    /* Broadcast and error queries are not offered on this platform and report failure. */
    default: return -1;
    }
    return result == SOCKET_ERROR ? -1 : 0;
}

/* Waits up to timeoutMs for the conditions asked in *condition, then rewrites it with those that
   are ready. A time-out returns 0 with *condition cleared, and a select failure returns -1 with
   *condition as it was. Example: 2500 ms becomes 2 s and 500000 us. */
int enet_socket_wait(ENetSocket socket, uint32_t* condition, uint32_t timeoutMs)
{
    fd_set readSet, writeSet;
    struct timeval timeout;
    timeout.tv_sec = (long)(timeoutMs / 1000);
    timeout.tv_usec = (long)((timeoutMs % 1000) * 1000);

    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    if (*condition & ENET_SOCKET_WAIT_SEND)
        FD_SET(socket, &writeSet);
    if (*condition & ENET_SOCKET_WAIT_RECEIVE)
        FD_SET(socket, &readSet);

    /* The first argument is ignored by Windows Sockets. */
    int ready = select(0, &readSet, &writeSet, NULL, &timeout);
    if (ready == SOCKET_ERROR)
        return -1;
    *condition = ENET_SOCKET_WAIT_NONE;
    if (ready == 0)
        return 0;
    if (FD_ISSET(socket, &writeSet))
        *condition |= ENET_SOCKET_WAIT_SEND;
    if (FD_ISSET(socket, &readSet))
        *condition |= ENET_SOCKET_WAIT_RECEIVE;
    return 0;
}

/* One datagram gathered from `buffers`: the bytes sent, 0 when a transient
   error lost it, -1 on any other error. */
static int send_datagram(ENetSocket socket, const ENetAddress* destination, const ENetAddress* sourceAddress, int ecn,
                         const ENetBuffer* buffers, size_t bufferCount)
{
    WSABUF wsaBuffers[ENET_BUFFER_MAXIMUM];
    union {
        WSACMSGHDR align;
        /* Room for the larger source record (the IPv6 one) plus one ECN record, since at most one
           of each is written. */
        char bytes[WSA_CMSG_SPACE(sizeof(IN6_PKTINFO)) + WSA_CMSG_SPACE(sizeof(INT))];
    } control;
    WSAMSG msg;
    ULONG controlLength = 0;

    if (bufferCount > ENET_BUFFER_MAXIMUM)
        return -1;
    for (size_t i = 0; i < bufferCount; ++i) {
        wsaBuffers[i].buf = (char*)buffers[i].data;
        wsaBuffers[i].len = (ULONG)buffers[i].dataLength;
    }

    memset(&msg, 0, sizeof(msg));
    memset(&control, 0, sizeof(control));
    /* The name points into the caller's ENetAddress rather than a copy; the call is not
       overlapped, so it only has to live until WSASendMsg returns. */
    msg.name = (LPSOCKADDR)&destination->address;
    msg.namelen = destination->addressLength;
    msg.lpBuffers = wsaBuffers;
    msg.dwBufferCount = (ULONG)bufferCount;
    msg.Control.buf = control.bytes;
    /* The full buffer length is set first so that WSA_CMSG_FIRSTHDR finds room for a first record;
       the true length replaces it once the records are written. */
    msg.Control.len = sizeof(control.bytes);

    WSACMSGHDR* cmsg = WSA_CMSG_FIRSTHDR(&msg);
    /* Only IPv4 and IPv6 sources are named. Any other family, like a missing source, leaves the
       system to choose the source address. */
    if (sourceAddress != NULL && sourceAddress->address.ss_family == AF_INET) {
        IN_PKTINFO info;
        memset(&info, 0, sizeof(info));
        info.ipi_addr = sourceAddress->address.in4.sin_addr;
        cmsg->cmsg_level = IPPROTO_IP;
        cmsg->cmsg_type = IP_PKTINFO;
        cmsg->cmsg_len = WSA_CMSG_LEN(sizeof(info));
        memcpy(WSA_CMSG_DATA(cmsg), &info, sizeof(info));
        controlLength += WSA_CMSG_SPACE(sizeof(info));
        /* The next record starts after this one's padded space; WSA_CMSG_SPACE keeps every record
           aligned. */
        cmsg = (WSACMSGHDR*)(control.bytes + controlLength);
    }
    else if (sourceAddress != NULL && sourceAddress->address.ss_family == AF_INET6) {
        IN6_PKTINFO info;
        memset(&info, 0, sizeof(info));
        info.ipi6_addr = sourceAddress->address.in6.sin6_addr;
        cmsg->cmsg_level = IPPROTO_IPV6;
        cmsg->cmsg_type = IPV6_PKTINFO;
        cmsg->cmsg_len = WSA_CMSG_LEN(sizeof(info));
        memcpy(WSA_CMSG_DATA(cmsg), &info, sizeof(info));
        controlLength += WSA_CMSG_SPACE(sizeof(info));
        cmsg = (WSACMSGHDR*)(control.bytes + controlLength);
    }
    if (ecn) {
        INT codepoint = 1; /* ECT(1) */
        /* The ECN record's level follows how the datagram travels, not the socket's family. On a
           dual-stack IPv6 socket, an IPv4-mapped destination needs the IP-level record. */
        int v4 = enet_address_travels_over_ipv4(destination);
        cmsg->cmsg_level = v4 ? IPPROTO_IP : IPPROTO_IPV6;
        cmsg->cmsg_type = v4 ? IP_ECN : IPV6_ECN;
        cmsg->cmsg_len = WSA_CMSG_LEN(sizeof(codepoint));
        memcpy(WSA_CMSG_DATA(cmsg), &codepoint, sizeof(codepoint));
        controlLength += WSA_CMSG_SPACE(sizeof(codepoint));
    }
    msg.Control.len = controlLength;
    /* When no record was written, no control buffer is passed at all rather than an empty one. */
    if (controlLength == 0)
        msg.Control.buf = NULL;

    DWORD sent = 0;
    if (WSASendMsg(socket, &msg, 0, &sent, NULL, NULL) != SOCKET_ERROR)
        return (int)sent;
    /* These errors lose only this datagram and return 0. Any other error returns -1, which ends
       the batch in enet_socket_send_datagrams. */
    switch (WSAGetLastError()) {
    case WSAEWOULDBLOCK:
    case WSAEADDRNOTAVAIL:
    case WSAENETDOWN:
    case WSAENETUNREACH:
    case WSAEHOSTDOWN:
    case WSAEHOSTUNREACH: return 0; /* the datagram is lost; retransmission covers it */
    default: return -1;
    }
}

/* Sends the datagrams one by one in order. A transient error only adds 0 bytes. The first other
   error returns -1 at once: the datagrams after it stay unsent, and the bytes already sent are not
   reported. */
int enet_socket_send_datagrams(ENetSocket socket, ENetOutgoingDatagram* datagrams, int count)
{
    /* Windows Sockets send one datagram a call. */
    int bytes = 0;
    for (int i = 0; i < count; ++i) {
        ENetBuffer buffer = {datagrams[i].data, datagrams[i].length};
        int sent = send_datagram(socket, &datagrams[i].destination,
                                 datagrams[i].hasSource ? &datagrams[i].source : NULL, datagrams[i].ecn, &buffer, 1);
        if (sent < 0)
            return -1;
        bytes += sent;
    }
    return bytes;
}

/* One datagram into `data`: its byte count (0 for an empty one, reported
   as ENET_RECEIVE_NOTHING too) or one of the receive codes. `localAddress`
   keeps its value when the datagram carries no packet information. */
static int receive_datagram(ENetSocket socket, ENetAddress* remoteAddress, ENetAddress* localAddress, void* data,
                            size_t capacity)
{
    WSABUF buffer;
    union {
        WSACMSGHDR align;
        /* Space for the one packet-information record asked for per datagram, with a wide margin. */
        char bytes[1024];
    } control;
    WSAMSG msg;

    /* The pointer is fetched at host creation, so before any host exists no datagram can be read. */
    if (wsaRecvMsg == NULL)
        return ENET_RECEIVE_ERROR;

    buffer.buf = (char*)data;
    buffer.len = (ULONG)capacity;
    memset(&msg, 0, sizeof(msg));
    /* The sender's address is written straight into the caller's storage. namelen starts at the
       storage size and comes back as the length the sender's address fills. */
    msg.name = (LPSOCKADDR)&remoteAddress->address;
    msg.namelen = sizeof(remoteAddress->address);
    msg.lpBuffers = &buffer;
    msg.dwBufferCount = 1;
    msg.Control.buf = control.bytes;
    msg.Control.len = sizeof(control.bytes);

    DWORD received = 0;
    if (wsaRecvMsg(socket, &msg, &received, NULL, NULL) == SOCKET_ERROR) {
        switch (WSAGetLastError()) {
        case WSAEWOULDBLOCK:
        /* On a datagram socket WSAECONNRESET reports an ICMP port-unreachable for an earlier send,
           not a broken connection. It is therefore treated like an empty socket. */
        case WSAECONNRESET: /* a port-unreachable report of an earlier send */ return ENET_RECEIVE_NOTHING;
        case WSAEMSGSIZE: return ENET_RECEIVE_SKIPPED;
        default: return ENET_RECEIVE_ERROR;
        }
    }
    /* A datagram larger than the buffer arrives cut short. It is skipped rather than handed on as
       a partial message. */
    if (msg.dwFlags & MSG_PARTIAL)
        return ENET_RECEIVE_SKIPPED;

    /* Takes the first packet-information record, IPv4 or IPv6, that is long enough for its
       structure; shorter records are passed over. */
    for (WSACMSGHDR* cmsg = WSA_CMSG_FIRSTHDR(&msg); cmsg != NULL; cmsg = WSA_CMSG_NXTHDR(&msg, cmsg)) {
        if (cmsg->cmsg_level == IPPROTO_IP && cmsg->cmsg_type == IP_PKTINFO &&
            cmsg->cmsg_len >= WSA_CMSG_LEN(sizeof(IN_PKTINFO))) {
            IN_PKTINFO info;
            memcpy(&info, WSA_CMSG_DATA(cmsg), sizeof(info));
            /* The whole address is zeroed first, so its port and any other fields read as zero. */
            memset(localAddress, 0, sizeof(*localAddress));
            localAddress->address.in4.sin_family = AF_INET;
            localAddress->address.in4.sin_addr = info.ipi_addr;
            localAddress->addressLength = sizeof(struct sockaddr_in);
            break;
        }
        if (cmsg->cmsg_level == IPPROTO_IPV6 && cmsg->cmsg_type == IPV6_PKTINFO &&
            cmsg->cmsg_len >= WSA_CMSG_LEN(sizeof(IN6_PKTINFO))) {
            IN6_PKTINFO info;
            memcpy(&info, WSA_CMSG_DATA(cmsg), sizeof(info));
            memset(localAddress, 0, sizeof(*localAddress));
            localAddress->address.in6.sin6_family = AF_INET6;
            localAddress->address.in6.sin6_addr = info.ipi6_addr;
            localAddress->addressLength = sizeof(struct sockaddr_in6);
            break;
        }
    }

    /* namelen was rewritten by the call, so this records how much of the storage the sender's
       address fills. */
    remoteAddress->addressLength = msg.namelen;
    return (int)received;
}

int enet_socket_receive_datagrams(ENetSocket socket, ENetReceivedDatagram* datagrams, int capacity)
{
    /* Windows Sockets take one datagram a call: one after the other until
       the socket has no more (the last call finds it empty) or the batch is
       full. */
    int count = 0;
    while (count < capacity && count < ENET_RECEIVE_BATCH_MAXIMUM) {
        ENetReceivedDatagram* datagram = &datagrams[count];
        /* receive_datagram leaves the local address untouched when no packet-information record
           came, so clearing the length first makes a non-zero length afterwards mean one was
           found. */
        datagram->localAddress.addressLength = 0;
        int length = receive_datagram(socket, &datagram->remoteAddress, &datagram->localAddress, datagram->data,
                                      sizeof(datagram->data));
        if (length == ENET_RECEIVE_ERROR)
            return count > 0 ? count : ENET_RECEIVE_ERROR;
        if (length == ENET_RECEIVE_NOTHING)
            break;
        /* For a truncated datagram this stores ENET_RECEIVE_SKIPPED in place of a byte count. The
           entry is still counted and the loop goes on. */
        datagram->length = length;
        datagram->hasLocalAddress = datagram->localAddress.addressLength != 0;
        ++count;
    }
    return count;
}
