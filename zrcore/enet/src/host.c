/* The host: its socket and single peer slot, connecting, the receive step
   and the service loop that drives the protocol. */
#ifndef _WIN32
#include <arpa/inet.h>
#endif
#include <string.h>

#include "internal.h"
#include "socket.h"

/* Nonzero only for the IPv4 any-address or the IPv6 unspecified address; any other family counts
   as a specific address. */
static int is_wildcard(const ENetAddress* address)
{
    if (address->address.ss_family == AF_INET)
        return ((const struct sockaddr_in*)&address->address)->sin_addr.s_addr == htonl(INADDR_ANY);
    if (address->address.ss_family == AF_INET6)
        return IN6_IS_ADDR_UNSPECIFIED(&((const struct sockaddr_in6*)&address->address)->sin6_addr);
    return 0;
}

/* Each allocation goes through enet_malloc; if one returns null, everything allocated so far is
   released and null is returned. The host gets exactly one peer slot. */
ENetHost* enet_host_create(int addressFamily, const ENetAddress* bindAddress, size_t channelLimit)
{
    ENetHost* host = (ENetHost*)enet_malloc(sizeof(ENetHost));
    if (host == NULL)
        return NULL;
    /* Zeroing first leaves every field not set below at zero, such as the throttle epochs, the
       bandwidths and the address of an unbound host. */
    memset(host, 0, sizeof(*host));

    host->peers = (ENetPeer*)enet_malloc(sizeof(ENetPeer));
    if (host->peers == NULL) {
        enet_free(host);
        return NULL;
    }
    memset(host->peers, 0, sizeof(ENetPeer));

    host->receiveBatch = (ENetReceiveBatch*)enet_malloc(sizeof(ENetReceiveBatch));
    host->sendBatch = (ENetSendBatch*)enet_malloc(sizeof(ENetSendBatch));
    if (host->receiveBatch == NULL || host->sendBatch == NULL) {
        enet_free(host->receiveBatch);
        enet_free(host->sendBatch);
        enet_free(host->peers);
        enet_free(host);
        return NULL;
    }
    /* next equal to count marks an empty receive batch, so the first receive step reads the
       socket. */
    host->receiveBatch->count = host->receiveBatch->next = 0;
    host->sendBatch->count = 0;

    host->socket = enet_socket_create_for_host(addressFamily);
    if (host->socket == ENET_SOCKET_NULL)
        goto fail;

    /* Without a bind address the socket stays unbound and host->address stays zeroed. */
    if (bindAddress != NULL) {
        if (bind(host->socket, (const struct sockaddr*)&bindAddress->address, (socklen_t)bindAddress->addressLength) !=
            0)
            goto fail;
        /* Only a wildcard bind pins sources: the send pass then gives each datagram the local
           address recorded for its peer, once one is known. */
        host->pinSourceAddress = is_wildcard(bindAddress);
    }

    (void)enet_socket_set_option(host->socket, ENET_SOCKOPT_NONBLOCK, 1);
    (void)enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, ENET_HOST_SOCKET_BUFFER_SIZE);
    (void)enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, ENET_HOST_SOCKET_BUFFER_SIZE);

    /* Reads back the bound address, which holds the real port when the bind asked for port 0; if
       that fails, the requested address is kept. */
    if (bindAddress != NULL) {
        socklen_t length = sizeof(host->address.address);
        if (getsockname(host->socket, (struct sockaddr*)&host->address.address, &length) == 0)
            host->address.addressLength = (int)length;
        else
            host->address = *bindAddress;
    }

    {
        /* The seed mixes the host's address with the clock, then swaps its 16-bit halves, e.g.
           0x00012345 becomes 0x23450001. */
        uint32_t seed = (uint32_t)(uintptr_t)host + enet_time_get();
        host->randomSeed = (seed << 16) | (seed >> 16);
    }

    /* One slot, so every loop over host->peers visits a single peer. */
    host->peerCount = 1;
    /* Clamped to 1..ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT, so 0 becomes 1. */
    host->channelLimit =
        channelLimit < 1
            ? 1
            : (channelLimit > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT ? ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT : channelLimit);
    host->mtu = ENET_HOST_DEFAULT_MTU;
    host->duplicatePeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    host->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
    host->maximumWaitingData = ENET_HOST_DEFAULT_MAXIMUM_WAITING_DATA;
    enet_list_clear(&host->dispatchQueue);

    /* The lists are made empty before enet_peer_reset runs, because zeroed list heads point
       nowhere while an empty list points at its own sentinel. */
    for (ENetPeer* peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
        peer->host = host;
        peer->incomingPeerID = (uint16_t)(peer - host->peers);
        peer->outgoingSessionID = peer->incomingSessionID = 0xFF;
        peer->data = NULL;
        enet_list_clear(&peer->acknowledgements);
        enet_list_clear(&peer->sentReliableCommands);
        enet_list_clear(&peer->outgoingSendReliableCommands);
        enet_list_clear(&peer->outgoingCommands);
        enet_list_clear(&peer->dispatchedCommands);
        enet_peer_reset(peer);
    }
    return host;

/* Reached only after all four allocations succeeded, so each pointer freed here is valid. */
fail:
    enet_socket_destroy(host->socket);
    enet_free(host->receiveBatch);
    enet_free(host->sendBatch);
    enet_free(host->peers);
    enet_free(host);
    return NULL;
}

/* Null is a no-op. The socket closes before the peers are reset, and each peer is reset before the
   array holding it is freed. */
void enet_host_destroy(ENetHost* host)
{
    if (host == NULL)
        return;
    enet_socket_destroy(host->socket);
    for (ENetPeer* peer = host->peers; peer < &host->peers[host->peerCount]; ++peer)
        enet_peer_reset(peer);
    enet_free(host->receiveBatch);
    enet_free(host->sendBatch);
    enet_free(host->peers);
    enet_free(host);
}

/* The generator's whole state is randomSeed: each call adds a fixed odd increment, then scrambles
   the sum with shifts, xors and multiplies, so equal seeds give equal sequences. */
uint32_t enet_host_random(ENetHost* host)
{
    /* Mulberry32 */
    uint32_t n = (host->randomSeed += 0x6D2B79F5u);
    n = (n ^ (n >> 15)) * (n | 1u);
    n ^= n + (n ^ (n >> 7)) * (n | 61u);
    return n ^ (n >> 14);
}

void enet_host_require_address_confirmation(ENetHost* host, int required)
{
    host->requireAddressConfirmation = required != 0;
}

/* Returns null when no slot is disconnected (with one slot, while a connection is open or
   closing), when the channel array cannot be had, or when the connect command cannot be queued,
   which also resets the slot. */
ENetPeer* enet_host_connect(ENetHost* host, const ENetAddress* address, size_t channelCount, uint32_t data)
{
    ENetPeer* peer;

    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT)
        channelCount = ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT;
    else if (channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT)
        channelCount = ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;

    for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer)
        if (peer->state == ENET_PEER_STATE_DISCONNECTED)
            break;
    if (peer >= &host->peers[host->peerCount])
        return NULL;

    peer->channels = (ENetChannel*)enet_malloc(channelCount * sizeof(ENetChannel));
    if (peer->channels == NULL)
        return NULL;
    peer->channelCount = channelCount;
    peer->state = ENET_PEER_STATE_CONNECTING;
    peer->address = *address;
    /* A zero local address has length 0, so this peer's datagrams carry no pinned source until one
       is recorded. */
    memset(&peer->localAddress, 0, sizeof(peer->localAddress));
    peer->connectID = enet_host_random(host);
    peer->mtu = host->mtu;

    peer->windowSize = enet_peer_window_size(host->outgoingBandwidth, 0);

    enet_peer_reset_channels(peer->channels, channelCount);

    if (enet_protocol_queue_connect(peer, ENET_PROTOCOL_COMMAND_CONNECT, peer->incomingSessionID,
                                    peer->outgoingSessionID, peer->windowSize, (uint32_t)channelCount, data) == NULL) {
        enet_peer_reset(peer);
        return NULL;
    }
    return peer;
}

/* Sends whatever is queued now, without the time-out check and with no event to fill; serviceTime
   is refreshed first so that sent times are current. */
void enet_host_flush(ENetHost* host)
{
    host->serviceTime = enet_time_get();
    (void)enet_protocol_send_outgoing_commands(host, NULL, 0);
}

/* Runs at most once per interval. It first throttles outgoing data so that peers share the host's
   outgoing bandwidth without exceeding their own incoming bandwidth; then, when asked, it splits
   the host's incoming bandwidth and tells each connected peer its limit. */
void enet_host_bandwidth_throttle(ENetHost* host)
{
    uint32_t timeCurrent = enet_time_get();
    uint32_t elapsedTime = timeCurrent - host->bandwidthThrottleEpoch;
    uint32_t peersRemaining = (uint32_t)host->connectedPeers;
    /* With no outgoing limit both totals stay at the maximum, dataTotal <= bandwidth holds, and
       the throttle is the full scale. */
    uint32_t dataTotal = ~0u, bandwidth = ~0u, throttle = 0, bandwidthLimit = 0;
    int needsAdjustment = host->bandwidthLimitedPeers > 0;
    ENetPeer* peer;

    if (elapsedTime < ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL)
        return;
    host->bandwidthThrottleEpoch = timeCurrent;
    if (peersRemaining == 0)
        return;

#define CONNECTED(p) ((p)->state == ENET_PEER_STATE_CONNECTED || (p)->state == ENET_PEER_STATE_DISCONNECT_LATER)

    if (host->outgoingBandwidth != 0) {
        dataTotal = 0;
        /* Bytes allowed over the elapsed milliseconds: 64000 per second over 1500 ms gives 96000. */
        bandwidth = (uint32_t)((uint64_t)host->outgoingBandwidth * elapsedTime / 1000);
        for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer)
            if (CONNECTED(peer))
                dataTotal += peer->outgoingDataTotal;
    }

    /* Each round finds peers whose throttled share would exceed their own incoming bandwidth, fits
       their limit to it, and removes them and their share from the pool; the shares of the rest
       then change, so rounds repeat until none is found. A peer's epoch set to now marks it as
       settled for this call. */
    while (peersRemaining > 0 && needsAdjustment) {
        needsAdjustment = 0;
        /* The throttle is the scale times the fraction of the sent data that fits: twice as much
           data as bandwidth gives half the scale. */
        throttle = dataTotal <= bandwidth
                       ? ENET_PEER_PACKET_THROTTLE_SCALE
                       : (uint32_t)((uint64_t)bandwidth * ENET_PEER_PACKET_THROTTLE_SCALE / dataTotal);

        for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
            if (!CONNECTED(peer) || peer->incomingBandwidth == 0 || peer->outgoingBandwidthThrottleEpoch == timeCurrent)
                continue;
            uint32_t peerBandwidth = (uint32_t)((uint64_t)peer->incomingBandwidth * elapsedTime / 1000);
            if ((uint64_t)throttle * peer->outgoingDataTotal / ENET_PEER_PACKET_THROTTLE_SCALE <= peerBandwidth)
                continue;
            /* The limit fits the peer's data into its bandwidth and is at least 1. */
            peer->packetThrottleLimit =
                (uint32_t)((uint64_t)peerBandwidth * ENET_PEER_PACKET_THROTTLE_SCALE / peer->outgoingDataTotal);
            if (peer->packetThrottleLimit == 0)
                peer->packetThrottleLimit = 1;
            if (peer->packetThrottle > peer->packetThrottleLimit)
                peer->packetThrottle = peer->packetThrottleLimit;
            peer->outgoingBandwidthThrottleEpoch = timeCurrent;
            peer->incomingDataTotal = 0;
            peer->outgoingDataTotal = 0;
            needsAdjustment = 1;
            --peersRemaining;
            bandwidth -= peerBandwidth;
            dataTotal -= peerBandwidth;
        }
    }

    /* Peers not settled above share one common throttle. */
    if (peersRemaining > 0) {
        throttle = dataTotal <= bandwidth
                       ? ENET_PEER_PACKET_THROTTLE_SCALE
                       : (uint32_t)((uint64_t)bandwidth * ENET_PEER_PACKET_THROTTLE_SCALE / dataTotal);
        for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
            if (!CONNECTED(peer) || peer->outgoingBandwidthThrottleEpoch == timeCurrent)
                continue;
            peer->packetThrottleLimit = throttle;
            if (peer->packetThrottle > peer->packetThrottleLimit)
                peer->packetThrottle = peer->packetThrottleLimit;
            peer->incomingDataTotal = 0;
            peer->outgoingDataTotal = 0;
        }
    }

    /* Splits the host's incoming bandwidth equally; peers with an outgoing bandwidth of 0 or below
       the share are settled at their own rate and leave the pool, so the share grows. E.g. 300
       among peers of 50, 500 and 500: the first keeps 50, the other two get 125 each. */
    if (host->recalculateBandwidthLimits) {
        host->recalculateBandwidthLimits = 0;
        peersRemaining = (uint32_t)host->connectedPeers;
        bandwidth = host->incomingBandwidth;
        needsAdjustment = 1;

        if (bandwidth == 0)
            bandwidthLimit = 0;
        else {
            while (peersRemaining > 0 && needsAdjustment) {
                needsAdjustment = 0;
                bandwidthLimit = bandwidth / peersRemaining;
                for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
                    if (!CONNECTED(peer) || peer->incomingBandwidthThrottleEpoch == timeCurrent)
                        continue;
                    if (peer->outgoingBandwidth > 0 && peer->outgoingBandwidth >= bandwidthLimit)
                        continue;
                    peer->incomingBandwidthThrottleEpoch = timeCurrent;
                    needsAdjustment = 1;
                    --peersRemaining;
                    bandwidth -= peer->outgoingBandwidth;
                }
            }
        }

        /* Every connected peer gets a BANDWIDTH_LIMIT with the acknowledge flag on channel 0xFF:
           its own rate if settled in this call, the common share otherwise. */
        for (peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
            if (!CONNECTED(peer))
                continue;
            ENetProtocol command;
            memset(&command, 0, sizeof(command));
            command.command = ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
            command.channelID = 0xFF;
            command.bandwidthLimit.outgoingBandwidth = host->outgoingBandwidth;
            command.bandwidthLimit.incomingBandwidth =
                peer->incomingBandwidthThrottleEpoch == timeCurrent ? peer->outgoingBandwidth : bandwidthLimit;
            enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
        }
    }
#undef CONNECTED
}

/* Handles at most 256 datagrams per call, read from the socket in batches; returns 1 when an event
   was filled, -1 on a socket or handler error, and 0 otherwise. Entries of a batch that are left
   unhandled stay for the next call. */
int enet_protocol_receive_incoming_commands(ENetHost* host, ENetEvent* event)
{
    ENetReceiveBatch* batch = host->receiveBatch;
    int drained = 0;
    for (int packets = 0; packets < 256; ++packets) {
        if (batch->next == batch->count) {
            /* A short batch found the socket empty: asking again would only
               hear so. */
            if (drained)
                return 0;
            int count = enet_socket_receive_datagrams(host->socket, batch->datagrams, ENET_RECEIVE_BATCH_MAXIMUM);
            batch->next = 0;
            batch->count = ENET_MAX(count, 0);
            if (count == ENET_RECEIVE_ERROR)
                return -1;
            if (count == 0)
                return 0;
            /* Records whether this batch was short, which ends the step once it runs out. */
            drained = count < ENET_RECEIVE_BATCH_MAXIMUM;
        }

        ENetReceivedDatagram* datagram = &batch->datagrams[batch->next++];
        if (datagram->length == ENET_RECEIVE_SKIPPED)
            continue;
        if (datagram->length == 0)
            return 0; /* an empty datagram ends the step; the rest wait for the next */

        /* The handlers read the datagram from these host fields; when the socket gave no local
           address, the one from an earlier datagram is kept. */
        host->receivedAddress = datagram->remoteAddress;
        if (datagram->hasLocalAddress)
            host->receivedLocalAddress = datagram->localAddress;
        host->receivedData = datagram->data;
        host->receivedDataLength = (size_t)datagram->length;
        host->totalReceivedData += (uint32_t)datagram->length;
        host->totalReceivedPackets++;

        /* An intercept returning 1 consumed the datagram and ends the step only if it filled an
           event; -1 fails the step; any other value passes the datagram to the protocol. */
        if (host->intercept != NULL) {
            switch (host->intercept(host, event)) {
            case 1:
                if (event != NULL && event->type != ENET_EVENT_TYPE_NONE)
                    return 1;
                continue;
            case -1: return -1;
            default: break;
            }
        }

        /* Stops at the first event or error; later datagrams of the batch wait. */
        int result = enet_protocol_handle_incoming_commands(host, event);
        if (result != 0)
            return result;
    }
    return 0;
}

/* How long the service loop may sleep before a peer needs a ping or a
   retransmission; 0 means run the loop again at once. */
static uint32_t service_wait(ENetHost* host, uint32_t now, uint32_t wait)
{
    for (ENetPeer* peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE)
            continue;
        uint32_t untilTimeout = peer->nextTimeout - now;
        /* An unsigned difference below ENET_TIME_OVERFLOW means the time-out lies ahead, and one
           extra millisecond wakes after it rather than just before; a passed time-out adds no
           bound here. */
        if (untilTimeout < ENET_TIME_OVERFLOW)
            wait = ENET_MIN(wait, untilTimeout + 1);
        if (peer->wakeTime != 0) {
            uint32_t untilWake = peer->wakeTime - now;
            /* A wake time already passed means a ping is due, so there is no waiting. */
            wait = untilWake < ENET_TIME_OVERFLOW ? ENET_MIN(wait, untilWake + 1) : 0;
        }
        if (peer->lastReceiveTime != 0 && peer->lastSendTime != 0) {
            uint32_t sinceSend = ENET_TIME_DIFFERENCE(now, peer->lastSendTime);
            uint32_t sinceReceive = ENET_TIME_DIFFERENCE(now, peer->lastReceiveTime);
            uint32_t quiet = ENET_MIN(sinceSend, sinceReceive);
            if (quiet >= peer->pingInterval) {
                /* A ping is due, unless a reliable command is already in
                   flight: then nothing goes out before its time-out. */
                if (enet_list_empty(&peer->sentReliableCommands) && peer->state == ENET_PEER_STATE_CONNECTED)
                    return 0;
            }
            else {
                wait = ENET_MIN(wait, peer->pingInterval - quiet);
            }
        }
        else {
            /* Until the peer has both sent and received, the full ping interval bounds the wait. */
            wait = ENET_MIN(wait, peer->pingInterval);
        }
    }
    return wait;
}

/* Returns 1 with an event, -1 on error, or 0 once timeoutMs has passed. Queued events are handed
   out before any network work. Each pass then throttles when due, sends with time-out checks,
   receives, sends again so acknowledgements of what just arrived go out, and dispatches. */
int enet_host_service(ENetHost* host, ENetEvent* event, uint32_t timeoutMs)
{
    if (event != NULL) {
        event->type = ENET_EVENT_TYPE_NONE;
        event->peer = NULL;
        event->packet = NULL;
        int result = enet_protocol_dispatch_incoming_commands(host, event);
        if (result != 0)
            return result;
    }

    host->serviceTime = enet_time_get();
    /* With timeoutMs 0 the deadline is now, so one pass runs and then returns. */
    uint32_t deadline = host->serviceTime + timeoutMs;

    for (;;) {
        host->serviceTime = enet_time_get();
        if (ENET_TIME_DIFFERENCE(host->serviceTime, host->bandwidthThrottleEpoch) >=
            ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL)
            enet_host_bandwidth_throttle(host);

        int result = enet_protocol_send_outgoing_commands(host, event, 1);
        if (result != 0)
            return result;
        result = enet_protocol_receive_incoming_commands(host, event);
        if (result != 0)
            return result;
        result = enet_protocol_send_outgoing_commands(host, event, 1);
        if (result != 0)
            return result;
        if (event != NULL) {
            result = enet_protocol_dispatch_incoming_commands(host, event);
            if (result != 0)
                return result;
        }

        if (ENET_TIME_GREATER_EQUAL(host->serviceTime, deadline))
            return 0;

        uint32_t wait;
        do {
            uint32_t now = enet_time_get();
            host->serviceTime = now;
            if (ENET_TIME_GREATER_EQUAL(now, deadline))
                return 0;
            /* Sleeps no longer than the deadline or the earliest need of a peer; 0 from
               service_wait runs another pass at once. */
            wait = service_wait(host, now, deadline - now);
            if (wait == 0)
                break;
            uint32_t condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
            /* An interruption only recomputes the wait, while a datagram or the end of the wait
               runs another pass. */
            if (enet_socket_wait(host->socket, &condition, wait) != 0)
                return -1;
            if (!(condition & ENET_SOCKET_WAIT_INTERRUPT))
                break;
        } while (1);
    }
}
