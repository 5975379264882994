/* Socket layer of the transport: dual-stack UDP sockets that learn the local
   address of each received datagram and can name the source address and ECN
   codepoint of each datagram they send. */
#ifndef ZRENET_SOCKET_H
#define ZRENET_SOCKET_H

#include "zrenet.h"

/* Socket set-up of host creation; -1 on failure with nothing left open. */
ENetSocket enet_socket_create_for_host(int addressFamily);

/* Datagrams built by one pass of the sending side, sent in one call: a
   window of small messages fills several datagrams at once. */
enum { ENET_SEND_BATCH_MAXIMUM = 16 };

typedef struct ENetOutgoingDatagram {
    ENetAddress destination;
    ENetAddress source; /* named in a packet-information record when hasSource */
    int hasSource;
    int ecn; /* adds the ECT(1) codepoint */
    size_t length;
    uint8_t data[ENET_PROTOCOL_MAXIMUM_MTU];
} ENetOutgoingDatagram;

typedef struct ENetSendBatch {
    int count;
    ENetOutgoingDatagram datagrams[ENET_SEND_BATCH_MAXIMUM];
} ENetSendBatch;

/* Sends `count` (at most ENET_SEND_BATCH_MAXIMUM) datagrams in order. One
   lost to a transient error is passed over. Returns the bytes sent, -1 on
   any other error. */
int enet_socket_send_datagrams(ENetSocket socket, ENetOutgoingDatagram* datagrams, int count);

enum {
    ENET_RECEIVE_NOTHING = 0, /* would block, or a port-unreachable report */
    ENET_RECEIVE_ERROR = -1,
    ENET_RECEIVE_SKIPPED = -2 /* a truncated datagram */
};

/* Datagrams taken from the socket in one call: a burst of them (a window of
   small messages answered at once) costs one system call where the system
   has one, not one per datagram and another to find the socket empty. */
enum { ENET_RECEIVE_BATCH_MAXIMUM = 16 };

typedef struct ENetReceivedDatagram {
    ENetAddress remoteAddress;
    ENetAddress localAddress; /* valid when hasLocalAddress */
    int hasLocalAddress;
    int length; /* the byte count, or ENET_RECEIVE_SKIPPED */
    uint8_t data[ENET_HOST_RECEIVE_BUFFER_SIZE];
} ENetReceivedDatagram;

/* The datagrams of the latest receive call and how many of them the host
   has handled: an event can end a service call in the middle of them. */
typedef struct ENetReceiveBatch {
    int count, next;
    ENetReceivedDatagram datagrams[ENET_RECEIVE_BATCH_MAXIMUM];
} ENetReceiveBatch;

/* Receives up to `capacity` (at most ENET_RECEIVE_BATCH_MAXIMUM) datagrams
   without waiting. Returns how many, 0 when none was waiting (or on a
   port-unreachable report), ENET_RECEIVE_ERROR on a failure. Fewer than
   `capacity` means the socket had no more when it was asked. */
int enet_socket_receive_datagrams(ENetSocket socket, ENetReceivedDatagram* datagrams, int capacity);

void enet_socket_destroy(ENetSocket socket);

/* Whether datagrams to the address go over IPv4 (an IPv4 or IPv4-mapped
   address), which decides the level of their ECN record. */
int enet_address_travels_over_ipv4(const ENetAddress* address);

/* Dissolves the association of a connected datagram socket, leaving it
   unconnected (results ignored). */
void enet_socket_dissociate(ENetSocket socket);

#endif
