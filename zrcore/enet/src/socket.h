/* Socket layer of the transport: dual-stack UDP sockets that learn the local
   address of each received datagram and can name the source address and ECN
   codepoint of each datagram they send. */
#ifndef ZRENET_SOCKET_H
#define ZRENET_SOCKET_H

#include "zrenet.h"

/* Socket set-up of host creation; -1 on failure with nothing left open. */
ENetSocket enet_socket_create_for_host(int addressFamily);

/* Sends one datagram gathered from `buffers`. `sourceAddress` (or null) is
   named in a packet-information record; `ecn` adds the ECT(1) codepoint.
   Returns the bytes sent, 0 for a transient error (the datagram is lost),
   -1 for any other error. */
int enet_socket_send_datagram(ENetSocket socket, const ENetAddress* destination, const ENetAddress* sourceAddress,
                              int ecn, const ENetBuffer* buffers, size_t bufferCount);

enum {
    ENET_RECEIVE_NOTHING = 0, /* would block, or a port-unreachable report */
    ENET_RECEIVE_ERROR = -1,
    ENET_RECEIVE_SKIPPED = -2 /* a truncated datagram */
};

/* Receives one datagram into `data`. `localAddress` keeps its value when the
   datagram carries no packet information. Returns the byte count (0 for an
   empty datagram, which is reported as ENET_RECEIVE_NOTHING too) or one of
   the codes above. */
int enet_socket_receive_datagram(ENetSocket socket, ENetAddress* remoteAddress, ENetAddress* localAddress, void* data,
                                 size_t capacity);

void enet_socket_destroy(ENetSocket socket);

/* Whether datagrams to the address go over IPv4 (an IPv4 or IPv4-mapped
   address), which decides the level of their ECN record. */
int enet_address_travels_over_ipv4(const ENetAddress* address);

/* Dissolves the association of a connected datagram socket, leaving it
   unconnected (results ignored). */
void enet_socket_dissociate(ENetSocket socket);

#endif
