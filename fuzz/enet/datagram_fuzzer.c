/* Incoming datagrams against the transport's protocol engine.

   Input: one mode byte, then datagrams, each as a big-endian 16-bit length
   and its bytes. Mode 0 hands them to a connected client peer (session ids 1
   and 2, peer id 0), mode 1 to a peer still connecting, mode 2 to a host
   whose free slot may accept a connection request; the mode byte divided by
   3 says (bit 0) whether the host asks to confirm a peer's move first. A
   length with its top bit set comes from another address than the peer's
   (a moved peer); every received message then confirms its source address,
   as the control stream does. After the datagrams the events are drained and
   one outgoing pass (acknowledgements, retransmission queues) runs. */
#include <arpa/inet.h>
#include <stdint.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "internal.h"
#include "wire.h"

static int sink = -1;
static uint16_t sinkPort;

static void open_sink(void)
{
    struct sockaddr_in local;
    socklen_t length = sizeof(local);
    sink = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    memset(&local, 0, sizeof(local));
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(sink, (struct sockaddr*)&local, sizeof(local));
    getsockname(sink, (struct sockaddr*)&local, &length);
    sinkPort = ntohs(local.sin_port);
}

static void drain_sink(void)
{
    uint8_t buffer[4096];
    while (recv(sink, buffer, sizeof(buffer), 0) > 0) {
    }
}

static int deliver_from(ENetHost* host, const ENetAddress* from, const uint8_t* data, size_t size, ENetEvent* event)
{
    /* Where the receive step would have put it. */
    static uint8_t received[ENET_HOST_RECEIVE_BUFFER_SIZE];
    memcpy(received, data, size);
    host->receivedData = received;
    host->receivedDataLength = size;
    host->receivedAddress = *from;
    host->receivedLocalAddress = *from;
    return enet_protocol_handle_incoming_commands(host, event);
}

static int deliver(ENetHost* host, ENetPeer* peer, const uint8_t* data, size_t size, ENetEvent* event)
{
    const ENetAddress from = peer->address;
    return deliver_from(host, &from, data, size, event);
}

/* A received message confirms where its peer now is, then goes. */
static void take_message(ENetEvent* event)
{
    if (event->type != ENET_EVENT_TYPE_RECEIVE)
        return;
    if (event->peer != NULL)
        (void)enet_peer_confirm_address(event->peer, event->packet);
    enet_packet_destroy(event->packet);
}

static void complete_handshake(ENetHost* host, ENetPeer* peer)
{
    ENetProtocol command;
    uint8_t datagram[48];
    ENetEvent event;

    enet_host_flush(host);
    memset(&command, 0, sizeof(command));
    command.command = ENET_PROTOCOL_COMMAND_VERIFY_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    command.channelID = 0xFF;
    command.reliableSequenceNumber = 1;
    command.connect.incomingSessionID = 1;
    command.connect.outgoingSessionID = 2;
    command.connect.mtu = 900;
    command.connect.windowSize = 65536;
    command.connect.channelCount = 4;
    command.connect.packetThrottleInterval = peer->packetThrottleInterval;
    command.connect.packetThrottleAcceleration = peer->packetThrottleAcceleration;
    command.connect.packetThrottleDeceleration = peer->packetThrottleDeceleration;
    command.connect.connectID = peer->connectID;
    enet_wire_write16(datagram, ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
    enet_wire_write16(datagram + 2, (uint16_t)host->serviceTime);
    enet_wire_encode_command(&command, datagram + 4);
    memset(&event, 0, sizeof(event));
    deliver(host, peer, datagram, sizeof(datagram), &event);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if (sink < 0)
        open_sink();

    ENetHost* host = enet_host_create(AF_INET6, NULL, 8);
    if (host == NULL)
        return 0;
    ENetPeer* peer = &host->peers[0];
    ENetAddress target;
    enet_address_set(&target, "::ffff:127.0.0.1", sinkPort);

    uint8_t mode = data[0] % 3;
    enet_host_require_address_confirmation(host, (data[0] / 3) & 1);
    ENetAddress moved;
    enet_address_set(&moved, "::ffff:127.0.0.1", (uint16_t)(sinkPort + 1));
    if (mode != 2) {
        peer = enet_host_connect(host, &target, 4, 0);
        if (mode == 0)
            complete_handshake(host, peer);
    }
    else {
        peer->address = target;
    }

    size_t offset = 1;
    while (offset + 2 <= size) {
        size_t length = ((size_t)(data[offset] & 0x7F) << 8) | data[offset + 1];
        const int fromMovedPeer = (data[offset] & 0x80) != 0;
        offset += 2;
        if (length > size - offset)
            length = size - offset;
        if (length > ENET_HOST_RECEIVE_BUFFER_SIZE)
            length = ENET_HOST_RECEIVE_BUFFER_SIZE;

        ENetEvent event;
        memset(&event, 0, sizeof(event));
        host->serviceTime += 7;
        if (fromMovedPeer)
            deliver_from(host, &moved, data + offset, length, &event);
        else
            deliver(host, peer, data + offset, length, &event);
        take_message(&event);
        offset += length;

        while (enet_protocol_dispatch_incoming_commands(host, &event) == 1) {
            take_message(&event);
        }
    }

    enet_protocol_send_outgoing_commands(host, NULL, 1);
    drain_sink();
    enet_host_destroy(host);
    return 0;
}
