/* Peers: queueing of outgoing messages, the incoming queues per channel with
   their in-order delivery, and connection management. */
#include <string.h>

#include "internal.h"

/* Shared sentinel returned by enet_peer_queue_incoming_command for a command dropped as stale,
   duplicate or unwanted, so callers can tell such a drop from NULL, which reports a failure;
   nothing here ever fills it in. */
static ENetIncomingCommand discardedCommand;

/* Derives the reliable window from two bandwidths. Both zero means no limit and gives the maximum,
   one zero uses the other, and otherwise the smaller one wins. The bandwidth is counted in units
   of ENET_PEER_WINDOW_SIZE_SCALE, each worth one minimum window, and the result is clamped to the
   protocol range, so a bandwidth below one unit divides to 0 and comes back as the minimum. */
uint32_t enet_peer_window_size(uint32_t bandwidthA, uint32_t bandwidthB)
{
    uint32_t windowSize;
    if (bandwidthA == 0 && bandwidthB == 0)
        windowSize = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
    else if (bandwidthA == 0 || bandwidthB == 0)
        windowSize =
            (ENET_MAX(bandwidthA, bandwidthB) / ENET_PEER_WINDOW_SIZE_SCALE) * ENET_PROTOCOL_MINIMUM_WINDOW_SIZE;
    else
        windowSize =
            (ENET_MIN(bandwidthA, bandwidthB) / ENET_PEER_WINDOW_SIZE_SCALE) * ENET_PROTOCOL_MINIMUM_WINDOW_SIZE;
    if (windowSize < ENET_PROTOCOL_MINIMUM_WINDOW_SIZE)
        return ENET_PROTOCOL_MINIMUM_WINDOW_SIZE;
    if (windowSize > ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE)
        return ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
    return windowSize;
}

/* A zero argument selects the matching default rather than a zero timeout. */
void enet_peer_timeout(ENetPeer* peer, uint32_t timeoutLimit, uint32_t timeoutMinimum, uint32_t timeoutMaximum)
{
    peer->timeoutLimit = timeoutLimit ? timeoutLimit : ENET_PEER_TIMEOUT_LIMIT;
    peer->timeoutMinimum = timeoutMinimum ? timeoutMinimum : ENET_PEER_TIMEOUT_MINIMUM;
    peer->timeoutMaximum = timeoutMaximum ? timeoutMaximum : ENET_PEER_TIMEOUT_MAXIMUM;
}

/* Adjusts packetThrottle from a new round-trip sample compared with the last one. Returns 1 when
   it rose, -1 when it fell, and 0 when it was unchanged or reset to the limit. With
   lastRoundTripTime 100 and variance 10, a sample of 100 or less accelerates, 121 or more
   decelerates, and 101 to 120 leaves the throttle alone. */
int enet_peer_throttle(ENetPeer* peer, uint32_t rtt)
{
    /* When the last round trip is not above its own variance, the throttle goes straight to its
       limit and 0 is returned. */
    if (peer->lastRoundTripTime <= peer->lastRoundTripTimeVariance) {
        peer->packetThrottle = peer->packetThrottleLimit;
    }
    else if (rtt <= peer->lastRoundTripTime) {
        peer->packetThrottle += peer->packetThrottleAcceleration;
        if (peer->packetThrottle > peer->packetThrottleLimit)
            peer->packetThrottle = peer->packetThrottleLimit;
        return 1;
    }
    else if (rtt > peer->lastRoundTripTime + 2 * peer->lastRoundTripTimeVariance) {
        /* Checked before subtracting so the unsigned throttle stops at 0 instead of wrapping. */
        if (peer->packetThrottle > peer->packetThrottleDeceleration)
            peer->packetThrottle -= peer->packetThrottleDeceleration;
        else
            peer->packetThrottle = 0;
        return -1;
    }
    return 0;
}

/* Restarts numbering on each of count channels: all four sequence counters go to 0, both incoming
   list heads are cleared and no reliable window is marked used. */
void enet_peer_reset_channels(ENetChannel* channels, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        ENetChannel* channel = &channels[i];
        channel->outgoingReliableSequenceNumber = 0;
        channel->outgoingUnreliableSequenceNumber = 0;
        channel->incomingReliableSequenceNumber = 0;
        channel->incomingUnreliableSequenceNumber = 0;
        enet_list_clear(&channel->incomingReliableCommands);
        enet_list_clear(&channel->incomingUnreliableCommands);
        channel->usedReliableWindows = 0;
        memset(channel->reliableWindows, 0, sizeof(channel->reliableWindows));
    }
}

/* Queues packet on a channel and returns 0 or -1. The packet is rejected unless the peer is
   connected, the channel exists and the packet fits the host's maximumPacketSize. A packet too big
   for one datagram is split into fragments that share the packet; otherwise one command is queued,
   its kind chosen by the packet flags. */
int enet_peer_send(ENetPeer* peer, uint8_t channelID, ENetPacket* packet)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED || channelID >= peer->channelCount ||
        packet->dataLength > peer->host->maximumPacketSize)
        return -1;

    ENetChannel* channel = &peer->channels[channelID];
    /* Payload room per fragment: the peer's MTU less 4 and the fragment command header; anything
       longer than this is fragmented. */
    size_t fragmentLength = peer->mtu - 4 - enet_protocol_command_size(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT);
    ENetProtocol command;
    memset(&command, 0, sizeof(command));

    if (packet->dataLength > fragmentLength) {
        /* Ceiling division: 2500 bytes with room for 1000 gives 3 fragments at offsets 0, 1000 and
           2000, and the loop shrinks the last one to 500 bytes. */
        size_t fragmentCount = (packet->dataLength + fragmentLength - 1) / fragmentLength;
        uint8_t commandNumber;
        uint16_t startSequenceNumber;
        ENetList fragments;

        if (fragmentCount > ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT)
            return -1;

        /* Fragments travel unreliably only when the unreliable-fragment flag is set without the
           reliable flag and the channel's unreliable numbers have not reached 0xFFFF; every other
           case sends acknowledged fragments. */
        if ((packet->flags & (ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT)) ==
                ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT &&
            channel->outgoingUnreliableSequenceNumber < 0xFFFF) {
            commandNumber = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
            /* The number setup will give the first fragment; setup bumps the unreliable counter
               only at offset 0, so all fragments share it. */
            startSequenceNumber = (uint16_t)(channel->outgoingUnreliableSequenceNumber + 1);
        }
        else {
            commandNumber = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
            /* Setup bumps the reliable counter once per fragment, so the fragments take
               consecutive numbers starting here. */
            startSequenceNumber = (uint16_t)(channel->outgoingReliableSequenceNumber + 1);
        }

        /* Fragments are built in a local list first, so an allocation failure can free them all
           before any has been queued or counted. */
        enet_list_clear(&fragments);
        uint32_t fragmentNumber = 0;
        for (size_t fragmentOffset = 0; fragmentOffset < packet->dataLength;
             ++fragmentNumber, fragmentOffset += fragmentLength) {
            if (packet->dataLength - fragmentOffset < fragmentLength)
                fragmentLength = packet->dataLength - fragmentOffset;

            ENetOutgoingCommand* fragment = (ENetOutgoingCommand*)enet_malloc(sizeof(ENetOutgoingCommand));
            if (fragment == NULL) {
                /* Nothing has touched the packet's reference count yet, so freeing the commands is
                   all the cleanup needed. */
                while (!enet_list_empty(&fragments))
                    enet_free(enet_list_remove(enet_list_begin(&fragments)));
                return -1;
            }
            memset(fragment, 0, sizeof(*fragment));
            fragment->fragmentOffset = (uint32_t)fragmentOffset;
            fragment->fragmentLength = (uint16_t)fragmentLength;
            fragment->packet = packet;
            fragment->command.command = commandNumber;
            fragment->command.channelID = channelID;
            fragment->command.sendFragment.startSequenceNumber = startSequenceNumber;
            fragment->command.sendFragment.dataLength = (uint16_t)fragmentLength;
            fragment->command.sendFragment.fragmentCount = (uint32_t)fragmentCount;
            fragment->command.sendFragment.fragmentNumber = fragmentNumber;
            fragment->command.sendFragment.totalLength = (uint32_t)packet->dataLength;
            fragment->command.sendFragment.fragmentOffset = (uint32_t)fragmentOffset;
            enet_list_insert(enet_list_end(&fragments), fragment);
        }

        /* After the loop, fragmentNumber equals the fragment count, and each fragment holds one
           reference to the packet. */
        packet->referenceCount += fragmentNumber;
        while (!enet_list_empty(&fragments)) {
            ENetOutgoingCommand* fragment = (ENetOutgoingCommand*)enet_list_remove(enet_list_begin(&fragments));
            /* Setup numbers each fragment and appends it to the peer's queues in fragment order. */
            enet_peer_setup_outgoing_command(peer, fragment);
        }
        return 0;
    }

    command.channelID = channelID;
    /* Unsequenced only when that flag is set without the reliable flag. Reliable when asked, or
       when the channel's unreliable numbers have reached 0xFFFF. Plain unreliable otherwise. */
    if ((packet->flags & (ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_UNSEQUENCED)) == ENET_PACKET_FLAG_UNSEQUENCED) {
        command.command = ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
        command.sendUnsequenced.dataLength = (uint16_t)packet->dataLength;
    }
    else if ((packet->flags & ENET_PACKET_FLAG_RELIABLE) || channel->outgoingUnreliableSequenceNumber >= 0xFFFF) {
        command.command = ENET_PROTOCOL_COMMAND_SEND_RELIABLE | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        command.sendReliable.dataLength = (uint16_t)packet->dataLength;
    }
    else {
        command.command = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
        command.sendUnreliable.dataLength = (uint16_t)packet->dataLength;
    }

    /* The queued command takes its own reference on the packet; on failure none is taken and the
       caller still owns the packet. */
    if (enet_peer_queue_outgoing_command(peer, &command, packet, 0, (uint16_t)packet->dataLength) == NULL)
        return -1;
    return 0;
}

/* Hands out the oldest delivered message, or NULL when none is waiting, and reports its channel
   through channelID when that is not NULL. The command's reference on the packet is dropped, but
   the packet is not destroyed here; it goes to the caller. */
ENetPacket* enet_peer_receive(ENetPeer* peer, uint8_t* channelID)
{
    if (enet_list_empty(&peer->dispatchedCommands))
        return NULL;

    ENetIncomingCommand* incomingCommand =
        (ENetIncomingCommand*)enet_list_remove(enet_list_begin(&peer->dispatchedCommands));
    if (channelID != NULL)
        *channelID = incomingCommand->command.channelID;

    ENetPacket* packet = incomingCommand->packet;
    --packet->referenceCount;
    if (incomingCommand->fragments != NULL)
        enet_free(incomingCommand->fragments);
    enet_free(incomingCommand);

    /* ENET_MIN keeps the unsigned total from wrapping below zero. */
    peer->totalWaitingData -= ENET_MIN(peer->totalWaitingData, packet->dataLength);
    return packet;
}

/* Frees every command in queue, destroying a packet when the command held its last reference. */
static void reset_outgoing_commands(ENetList* queue)
{
    while (!enet_list_empty(queue)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)enet_list_remove(enet_list_begin(queue));
        if (outgoingCommand->packet != NULL) {
            --outgoingCommand->packet->referenceCount;
            if (outgoingCommand->packet->referenceCount == 0)
                enet_packet_destroy(outgoingCommand->packet);
        }
        enet_free(outgoingCommand);
    }
}

/* Removes [startCommand, endCommand) except `excludeCommand`, releasing
   their packets and the waiting data they held. */
static void remove_incoming_commands(ENetPeer* peer, ENetListIterator startCommand, ENetListIterator endCommand,
                                     ENetIncomingCommand* excludeCommand)
{
    ENetListIterator currentCommand;
    for (currentCommand = startCommand; currentCommand != endCommand;) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)currentCommand;
        /* Advance before the entry is unlinked and freed. */
        currentCommand = enet_list_next(currentCommand);
        if (incomingCommand == excludeCommand)
            continue;

        enet_list_remove(&incomingCommand->incomingCommandList);
        if (incomingCommand->packet != NULL) {
            --incomingCommand->packet->referenceCount;
            if (incomingCommand->packet->referenceCount == 0) {
                /* Waiting data is given back only when the packet's last reference goes. */
                peer->totalWaitingData -= ENET_MIN(peer->totalWaitingData, incomingCommand->packet->dataLength);
                enet_packet_destroy(incomingCommand->packet);
            }
        }
        if (incomingCommand->fragments != NULL)
            enet_free(incomingCommand->fragments);
        enet_free(incomingCommand);
    }
}

/* Empties the whole queue, sparing nothing. */
static void reset_incoming_commands(ENetPeer* peer, ENetList* queue)
{
    remove_incoming_commands(peer, enet_list_begin(queue), enet_list_end(queue), NULL);
}

/* Releases everything queued on the peer: the dispatch mark, acknowledgements, the three outgoing
   queues, delivered but unread messages and both incoming queues of each channel. It then frees
   the channel array and sets channelCount to 0. */
void enet_peer_reset_queues(ENetPeer* peer)
{
    /* While this flag is set, the peer's dispatchList node sits in the host's dispatch queue, and
       it must be unlinked before the peer's queues go. */
    if (peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH) {
        enet_list_remove(&peer->dispatchList);
        peer->flags &= (uint16_t)~ENET_PEER_FLAG_NEEDS_DISPATCH;
    }

    while (!enet_list_empty(&peer->acknowledgements))
        enet_free(enet_list_remove(enet_list_begin(&peer->acknowledgements)));

    reset_outgoing_commands(&peer->sentReliableCommands);
    reset_outgoing_commands(&peer->outgoingCommands);
    reset_outgoing_commands(&peer->outgoingSendReliableCommands);
    reset_incoming_commands(peer, &peer->dispatchedCommands);

    if (peer->channels != NULL && peer->channelCount > 0) {
        for (size_t i = 0; i < peer->channelCount; ++i) {
            reset_incoming_commands(peer, &peer->channels[i].incomingReliableCommands);
            reset_incoming_commands(peer, &peer->channels[i].incomingUnreliableCommands);
        }
        enet_free(peer->channels);
    }
    peer->channels = NULL;
    peer->channelCount = 0;
}

/* Counts the peer into the host's connected and bandwidth-limited totals. The state test means a
   second call while connected or disconnecting later counts nothing, so this must run before the
   state becomes connected. */
void enet_peer_on_connect(ENetPeer* peer)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED && peer->state != ENET_PEER_STATE_DISCONNECT_LATER) {
        if (peer->incomingBandwidth != 0)
            ++peer->host->bandwidthLimitedPeers;
        ++peer->host->connectedPeers;
    }
}

/* Undoes enet_peer_on_connect, again only while the state still counts as connected, so callers
   run it before changing the state. */
void enet_peer_on_disconnect(ENetPeer* peer)
{
    if (peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER) {
        if (peer->incomingBandwidth != 0)
            --peer->host->bandwidthLimitedPeers;
        --peer->host->connectedPeers;
    }
}

/* Returns the peer to a fresh disconnected state. Its counts leave the host totals first, while
   the old state still shows whether they were counted. The fields then get their defaults, the MTU
   comes from the host, and finally the queues and channels are released. */
void enet_peer_reset(ENetPeer* peer)
{
    enet_peer_on_disconnect(peer);

    peer->outgoingPeerID = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    peer->connectID = 0;
    peer->state = ENET_PEER_STATE_DISCONNECTED;
    peer->incomingBandwidth = 0;
    peer->outgoingBandwidth = 0;
    peer->incomingBandwidthThrottleEpoch = 0;
    peer->outgoingBandwidthThrottleEpoch = 0;
    peer->incomingDataTotal = 0;
    peer->outgoingDataTotal = 0;
    peer->lastSendTime = 0;
    peer->lastReceiveTime = 0;
    peer->nextTimeout = 0;
    peer->earliestTimeout = 0;
    peer->wakeTime = 0;
    peer->wakePings = 0;
    peer->packetLossEpoch = 0;
    peer->packetsSent = 0;
    peer->packetsLost = 0;
    peer->retransmissions = 0;
    peer->packetLoss = 0;
    peer->packetLossVariance = 0;
    peer->packetThrottle = ENET_PEER_DEFAULT_PACKET_THROTTLE;
    peer->packetThrottleLimit = ENET_PEER_PACKET_THROTTLE_SCALE;
    peer->packetThrottleCounter = 0;
    peer->packetThrottleEpoch = 0;
    peer->packetThrottleAcceleration = ENET_PEER_PACKET_THROTTLE_ACCELERATION;
    peer->packetThrottleDeceleration = ENET_PEER_PACKET_THROTTLE_DECELERATION;
    peer->packetThrottleInterval = ENET_PEER_PACKET_THROTTLE_INTERVAL;
    peer->pingInterval = ENET_PEER_PING_INTERVAL;
    peer->timeoutLimit = ENET_PEER_TIMEOUT_LIMIT;
    peer->timeoutMinimum = ENET_PEER_TIMEOUT_MINIMUM;
    peer->timeoutMaximum = ENET_PEER_TIMEOUT_MAXIMUM;
    peer->lastRoundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->lowestRoundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->lastRoundTripTimeVariance = 0;
    peer->highestRoundTripTimeVariance = 0;
    peer->roundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->roundTripTimeVariance = 0;
    peer->mtu = peer->host->mtu;
    peer->reliableDataInTransit = 0;
    peer->outgoingReliableSequenceNumber = 0;
    peer->windowSize = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
    peer->incomingUnsequencedGroup = 0;
    peer->outgoingUnsequencedGroup = 0;
    peer->eventData = 0;
    peer->totalWaitingData = 0;
    peer->flags = 0;
    memset(peer->unsequencedWindow, 0, sizeof(peer->unsequencedWindow));

    enet_peer_reset_queues(peer);
}

/* Queues an acknowledged ping on channel 0xFF, which numbers it from the peer-wide reliable
   counter; does nothing unless connected. */
void enet_peer_ping(ENetPeer* peer)
{
    ENetProtocol command;
    if (peer->state != ENET_PEER_STATE_CONNECTED)
        return;
    memset(&command, 0, sizeof(command));
    command.command = ENET_PROTOCOL_COMMAND_PING | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    command.channelID = 0xFF;
    enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Queues a peer-level disconnect carrying data, acknowledged or unsequenced as flag chooses. */
static void queue_disconnect(ENetPeer* peer, uint32_t data, uint8_t flag)
{
    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.command = ENET_PROTOCOL_COMMAND_DISCONNECT | flag;
    command.channelID = 0xFF;
    command.disconnect.data = data;
    enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Drops the connection at once. For live states the queues are discarded, an unsequenced
   disconnect is queued and the host is flushed, so it leaves before enet_peer_reset clears the
   peer; zombie and disconnecting peers are only reset. */
void enet_peer_disconnect_now(ENetPeer* peer)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTED)
        return;
    if (peer->state != ENET_PEER_STATE_ZOMBIE && peer->state != ENET_PEER_STATE_DISCONNECTING) {
        enet_peer_reset_queues(peer);
        queue_disconnect(peer, 0, ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);
        enet_host_flush(peer->host);
    }
    enet_peer_reset(peer);
}

/* Starts a disconnect, ignoring peers already disconnected or on the way, and discards queued
   traffic first. A connected peer sends an acknowledged disconnect and waits in DISCONNECTING for
   the reply; any other state sends an unsequenced one, flushes and resets at once. */
void enet_peer_disconnect(ENetPeer* peer, uint32_t data)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTING || peer->state == ENET_PEER_STATE_DISCONNECTED ||
        peer->state == ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT || peer->state == ENET_PEER_STATE_ZOMBIE)
        return;

    enet_peer_reset_queues(peer);
    int connected = peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER;
    queue_disconnect(peer, data,
                     connected ? ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE : ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);

    if (connected) {
        /* Must come before the state change, since enet_peer_on_disconnect subtracts only while
           the state still counts as connected. */
        enet_peer_on_disconnect(peer);
        peer->state = ENET_PEER_STATE_DISCONNECTING;
    }
    else {
        enet_host_flush(peer->host);
        enet_peer_reset(peer);
    }
}

/* True while anything is queued, or sent and not yet acknowledged. */
int enet_peer_has_outgoing_commands(ENetPeer* peer)
{
    return !enet_list_empty(&peer->outgoingCommands) || !enet_list_empty(&peer->outgoingSendReliableCommands) ||
           !enet_list_empty(&peer->sentReliableCommands);
}

/* Defers the disconnect while a connected peer still has traffic in flight, saving data in
   eventData; otherwise it disconnects now. While the peer waits, enet_peer_queue_incoming_command
   discards incoming messages. */
void enet_peer_disconnect_later(ENetPeer* peer, uint32_t data)
{
    if ((peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER) &&
        enet_peer_has_outgoing_commands(peer)) {
        peer->state = ENET_PEER_STATE_DISCONNECT_LATER;
        peer->eventData = data;
    }
    else {
        enet_peer_disconnect(peer, data);
    }
}

/* Checks a received packet's source against the peer's address. Returns -1 when the peer is not
   connected or the packet has no source, 0 when they match, and 1 after adopting the packet's
   source and local address as the peer's own. */
int enet_peer_confirm_address(ENetPeer* peer, const ENetPacket* packet)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED && peer->state != ENET_PEER_STATE_DISCONNECT_LATER)
        return -1;
    if (packet->sourceAddress.addressLength == 0)
        return -1;
    if (enet_address_equal(&peer->address, &packet->sourceAddress))
        return 0;
    peer->address = packet->sourceAddress;
    peer->localAddress = packet->sourceLocalAddress;
    return 1;
}

/* Queues a copy of command as an acknowledgement stamped with sentTime, and adds its size to
   outgoingDataTotal. For a known channel, reliable numbers are grouped into windows, and a number
   below the channel's incoming one counts as wrapped, ENET_PEER_RELIABLE_WINDOWS windows ahead.
   Returns NULL when the acknowledgement is withheld or allocation fails. */
ENetAcknowledgement* enet_peer_queue_acknowledgement(ENetPeer* peer, const ENetProtocol* command, uint16_t sentTime)
{
    /* Peer-level commands on channel 0xFF, and unknown channels, skip the window check. */
    if (command->channelID < peer->channelCount) {
        ENetChannel* channel = &peer->channels[command->channelID];
        uint16_t reliableWindow = command->reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
        uint16_t currentWindow = channel->incomingReliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;

        if (command->reliableSequenceNumber < channel->incomingReliableSequenceNumber)
            reliableWindow += ENET_PEER_RELIABLE_WINDOWS;

        /* Not acknowledged: the sender must not believe data so far ahead
           was taken (it was not). */
        if (reliableWindow >= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS - 1 &&
            reliableWindow <= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS)
            return NULL;
    }

    ENetAcknowledgement* acknowledgement = (ENetAcknowledgement*)enet_malloc(sizeof(ENetAcknowledgement));
    if (acknowledgement == NULL)
        return NULL;

    peer->outgoingDataTotal += (uint32_t)enet_protocol_command_size(ENET_PROTOCOL_COMMAND_ACKNOWLEDGE);
    acknowledgement->sentTime = sentTime;
    acknowledgement->command = *command;
    enet_list_insert(enet_list_end(&peer->acknowledgements), acknowledgement);
    return acknowledgement;
}

/* Numbers a new outgoing command, counts its bytes into outgoingDataTotal and appends it to a send
   queue. Unreliable numbers count within the current reliable one: after reliable 5, two
   unreliable sends get (5,1) and (5,2), and the next reliable send gets 6 and resets the
   unreliable count to 0. */
void enet_peer_setup_outgoing_command(ENetPeer* peer, ENetOutgoingCommand* outgoingCommand)
{
    uint8_t commandNumber = outgoingCommand->command.command;
    peer->outgoingDataTotal += (uint32_t)(enet_protocol_command_size(commandNumber) + outgoingCommand->fragmentLength);

    /* Channel 0xFF holds peer-level commands such as pings and disconnects, numbered from the
       peer-wide reliable counter. */
    if (outgoingCommand->command.channelID == 0xFF) {
        ++peer->outgoingReliableSequenceNumber;
        outgoingCommand->reliableSequenceNumber = peer->outgoingReliableSequenceNumber;
        outgoingCommand->unreliableSequenceNumber = 0;
    }
    else {
        ENetChannel* channel = &peer->channels[outgoingCommand->command.channelID];
        if (commandNumber & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
            ++channel->outgoingReliableSequenceNumber;
            channel->outgoingUnreliableSequenceNumber = 0;
            outgoingCommand->reliableSequenceNumber = channel->outgoingReliableSequenceNumber;
            outgoingCommand->unreliableSequenceNumber = 0;
        }
        else if (commandNumber & ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED) {
            ++peer->outgoingUnsequencedGroup;
            outgoingCommand->reliableSequenceNumber = 0;
            outgoingCommand->unreliableSequenceNumber = 0;
        }
        else {
            /* Only the first fragment bumps the counter, so all fragments of one unreliable
               message share its number. */
            if (outgoingCommand->fragmentOffset == 0)
                ++channel->outgoingUnreliableSequenceNumber;
            outgoingCommand->reliableSequenceNumber = channel->outgoingReliableSequenceNumber;
            outgoingCommand->unreliableSequenceNumber = channel->outgoingUnreliableSequenceNumber;
        }
    }

    outgoingCommand->sendAttempts = 0;
    outgoingCommand->sentTime = 0;
    outgoingCommand->roundTripTimeout = 0;
    outgoingCommand->overtaken = 0;
    outgoingCommand->command.reliableSequenceNumber = outgoingCommand->reliableSequenceNumber;
    /* The host-wide counter puts commands of all peers in one queueing order. */
    outgoingCommand->queueTime = ++peer->host->totalQueued;

    switch (commandNumber & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        outgoingCommand->command.sendUnreliable.unreliableSequenceNumber = outgoingCommand->unreliableSequenceNumber;
        break;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        outgoingCommand->command.sendUnsequenced.unsequencedGroup = peer->outgoingUnsequencedGroup;
        break;
    default: break;
    }

    /* Acknowledged commands carrying a packet go to their own queue; acknowledged ones without a
       packet, such as pings, join the rest in outgoingCommands. */
    if ((commandNumber & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) && outgoingCommand->packet != NULL)
        enet_list_insert(enet_list_end(&peer->outgoingSendReliableCommands), outgoingCommand);
    else
        enet_list_insert(enet_list_end(&peer->outgoingCommands), outgoingCommand);
}

/* Wraps a copy of command, plus an optional slice of packet given by offset and length, in a new
   outgoing command and sets it up. Returns NULL on allocation failure, leaving the packet's
   reference count untouched. */
ENetOutgoingCommand* enet_peer_queue_outgoing_command(ENetPeer* peer, const ENetProtocol* command, ENetPacket* packet,
                                                      uint32_t offset, uint16_t length)
{
    ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)enet_malloc(sizeof(ENetOutgoingCommand));
    if (outgoingCommand == NULL)
        return NULL;
    memset(outgoingCommand, 0, sizeof(*outgoingCommand));

    outgoingCommand->command = *command;
    outgoingCommand->fragmentOffset = offset;
    outgoingCommand->fragmentLength = length;
    outgoingCommand->packet = packet;
    if (packet != NULL)
        ++packet->referenceCount;

    enet_peer_setup_outgoing_command(peer, outgoingCommand);
    return outgoingCommand;
}

/* The NEEDS_DISPATCH flag keeps the peer's node from being linked into the host's dispatch queue
   twice. */
static void queue_for_dispatch(ENetPeer* peer)
{
    if (!(peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH)) {
        enet_list_insert(enet_list_end(&peer->host->dispatchQueue), &peer->dispatchList);
        peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
    }
}

/* Tells whether a reliable number lies in the channel's current window or fewer than
   ENET_PEER_FREE_RELIABLE_WINDOWS - 1 windows ahead. A number below the incoming one counts as
   wrapped and is placed ENET_PEER_RELIABLE_WINDOWS windows further on, so it passes only if that
   position still falls within the range. */
int enet_peer_window_is_current(const ENetChannel* channel, uint16_t reliableSequenceNumber)
{
    uint16_t reliableWindow = reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    uint16_t currentWindow = channel->incomingReliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    if (reliableSequenceNumber < channel->incomingReliableSequenceNumber)
        reliableWindow += ENET_PEER_RELIABLE_WINDOWS;
    return reliableWindow >= currentWindow && reliableWindow < currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS - 1;
}

/* Moves deliverable unreliable and unsequenced messages from the channel's queue to the peer's
   dispatched list, then frees what was passed over. Runs of entries starting at startCommand move
   together. A complete entry for the current reliable number advances the channel's unreliable
   number and joins the run. An entry outside the current windows is passed over for freeing. */
void enet_peer_dispatch_incoming_unreliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                     ENetIncomingCommand* queuedCommand)
{
    ENetListIterator droppedCommand, startCommand, currentCommand;

    for (droppedCommand = startCommand = currentCommand = enet_list_begin(&channel->incomingUnreliableCommands);
         currentCommand != enet_list_end(&channel->incomingUnreliableCommands);
         currentCommand = enet_list_next(currentCommand)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)currentCommand;

        /* Unsequenced entries stay inside the run and leave with their neighbours. */
        if ((incomingCommand->command.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED)
            continue;

        if (incomingCommand->reliableSequenceNumber == channel->incomingReliableSequenceNumber) {
            if (incomingCommand->fragmentsRemaining <= 0) {
                channel->incomingUnreliableSequenceNumber = incomingCommand->unreliableSequenceNumber;
                continue;
            }
            /* An incomplete message stops delivery here; everything before
               it goes out. */
            if (startCommand != currentCommand) {
                enet_list_move(enet_list_end(&peer->dispatchedCommands), startCommand,
                               enet_list_previous(currentCommand));
                queue_for_dispatch(peer);
                droppedCommand = currentCommand;
            }
            else if (droppedCommand != currentCommand) {
                droppedCommand = enet_list_previous(currentCommand);
            }
        }
        else {
            /* An entry outside the current windows is stale: the run before it is delivered and it
               is marked for freeing. */
            if (enet_peer_window_is_current(channel, incomingCommand->reliableSequenceNumber))
                break; /* waits for its reliable predecessor */
            /* Everything up to and including this stale entry may be freed. */
            droppedCommand = enet_list_next(currentCommand);
            if (startCommand != currentCommand) {
                enet_list_move(enet_list_end(&peer->dispatchedCommands), startCommand,
                               enet_list_previous(currentCommand));
                queue_for_dispatch(peer);
            }
        }
        startCommand = enet_list_next(currentCommand);
    }

    /* Delivers the final run, whether the loop ran out or stopped at an entry waiting for its
       reliable predecessor. */
    if (startCommand != currentCommand) {
        enet_list_move(enet_list_end(&peer->dispatchedCommands), startCommand, enet_list_previous(currentCommand));
        queue_for_dispatch(peer);
        droppedCommand = currentCommand;
    }

    /* Entries still before droppedCommand were passed over and are freed; queuedCommand, just
       inserted by the caller, is spared because the caller returns it. */
    remove_incoming_commands(peer, enet_list_begin(&channel->incomingUnreliableCommands), droppedCommand,
                             queuedCommand);
}

/* Delivers the run at the head of the channel's reliable queue whose messages are complete and
   numbered one after another. It then gives waiting unreliable messages a chance, since some may
   have been waiting on these reliable numbers. */
void enet_peer_dispatch_incoming_reliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                   ENetIncomingCommand* queuedCommand)
{
    ENetListIterator currentCommand;

    for (currentCommand = enet_list_begin(&channel->incomingReliableCommands);
         currentCommand != enet_list_end(&channel->incomingReliableCommands);
         currentCommand = enet_list_next(currentCommand)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)currentCommand;
        /* The cast keeps the expected number in 16 bits, so 65535 is followed by 0. */
        if (incomingCommand->fragmentsRemaining > 0 ||
            incomingCommand->reliableSequenceNumber != (uint16_t)(channel->incomingReliableSequenceNumber + 1))
            break;
        channel->incomingReliableSequenceNumber = incomingCommand->reliableSequenceNumber;
        /* Each fragment used its own reliable number, so a message takes fragmentCount numbers:
           with incoming 4, a three-fragment message numbered 5 advances it to 7, and 8 is expected
           next. */
        if (incomingCommand->fragmentCount > 0)
            channel->incomingReliableSequenceNumber += (uint16_t)(incomingCommand->fragmentCount - 1);
    }

    if (currentCommand == enet_list_begin(&channel->incomingReliableCommands))
        return;

    /* Unreliable numbers count afresh under each reliable number. */
    channel->incomingUnreliableSequenceNumber = 0;
    enet_list_move(enet_list_end(&peer->dispatchedCommands), enet_list_begin(&channel->incomingReliableCommands),
                   enet_list_previous(currentCommand));
    queue_for_dispatch(peer);

    if (!enet_list_empty(&channel->incomingUnreliableCommands))
        enet_peer_dispatch_incoming_unreliable_commands(peer, channel, queuedCommand);
}

/* Walks the channel's incoming reliable commands from the newest towards the
   oldest, to where `reliableSequenceNumber` belongs; numbers below the
   channel's incoming one have wrapped round. Sets `position` to the entry
   after which it goes and returns 1 when an entry with that number is
   already there (`position` then names it). */
int enet_peer_find_incoming_reliable(ENetChannel* channel, uint16_t reliableSequenceNumber, ENetListIterator* position)
{
    ENetListIterator currentCommand;
    for (currentCommand = enet_list_previous(enet_list_end(&channel->incomingReliableCommands));
         currentCommand != enet_list_end(&channel->incomingReliableCommands);
         currentCommand = enet_list_previous(currentCommand)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)currentCommand;
        /* Entries below the incoming number have wrapped and sort after the unwrapped ones. An
           unwrapped number passes over them, and a wrapped one stops at the first unwrapped entry
           and is inserted after it. */
        if (reliableSequenceNumber >= channel->incomingReliableSequenceNumber) {
            if (incomingCommand->reliableSequenceNumber < channel->incomingReliableSequenceNumber)
                continue;
        }
        else if (incomingCommand->reliableSequenceNumber >= channel->incomingReliableSequenceNumber) {
            break;
        }
        if (incomingCommand->reliableSequenceNumber <= reliableSequenceNumber) {
            *position = currentCommand;
            return incomingCommand->reliableSequenceNumber == reliableSequenceNumber;
        }
    }
    *position = currentCommand;
    return 0;
}

/* The same for the unreliable queue, ordered by reliable and then unreliable
   sequence number; unsequenced entries are passed over. */
int enet_peer_find_incoming_unreliable(ENetChannel* channel, uint16_t reliableSequenceNumber,
                                       uint16_t unreliableSequenceNumber, ENetListIterator* position)
{
    ENetListIterator currentCommand;
    for (currentCommand = enet_list_previous(enet_list_end(&channel->incomingUnreliableCommands));
         currentCommand != enet_list_end(&channel->incomingUnreliableCommands);
         currentCommand = enet_list_previous(currentCommand)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)currentCommand;
        if ((incomingCommand->command.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED)
            continue;
        if (reliableSequenceNumber >= channel->incomingReliableSequenceNumber) {
            if (incomingCommand->reliableSequenceNumber < channel->incomingReliableSequenceNumber)
                continue;
        }
        else if (incomingCommand->reliableSequenceNumber >= channel->incomingReliableSequenceNumber) {
            break;
        }
        /* Within one reliable number, entries are ordered by unreliable number; a smaller reliable
           number means the new entry goes right after it. */
        if (incomingCommand->reliableSequenceNumber < reliableSequenceNumber)
            break;
        if (incomingCommand->reliableSequenceNumber > reliableSequenceNumber)
            continue;
        if (incomingCommand->unreliableSequenceNumber <= unreliableSequenceNumber) {
            *position = currentCommand;
            return incomingCommand->unreliableSequenceNumber == unreliableSequenceNumber;
        }
    }
    *position = currentCommand;
    return 0;
}

/* Stores an arriving message in its channel's incoming queue in sequence order and runs the
   matching dispatch. Returns the new entry; &discardedCommand for a message dropped as out of
   window, duplicate, stale or of unknown kind; or NULL when the waiting-data limit is reached or
   allocation fails. command->channelID must be below channelCount, as it indexes channels
   directly. */
ENetIncomingCommand* enet_peer_queue_incoming_command(ENetPeer* peer, const ENetProtocol* command, const void* data,
                                                      size_t dataLength, uint32_t flags, uint32_t fragmentCount,
                                                      uint16_t unreliableSequenceNumber)
{
    ENetChannel* channel = &peer->channels[command->channelID];
    uint16_t reliableSequenceNumber = 0;
    uint8_t commandNumber = command->command & ENET_PROTOCOL_COMMAND_MASK;
    ENetListIterator currentCommand = NULL;
    ENetPacket* packet = NULL;
    ENetIncomingCommand* incomingCommand;

    if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER)
        goto discardCommand;

    if (commandNumber != ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
        reliableSequenceNumber = command->reliableSequenceNumber;
        if (!enet_peer_window_is_current(channel, reliableSequenceNumber))
            goto discardCommand;
    }

    switch (commandNumber) {
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        /* The incoming number is the last one delivered, so matching it or an entry already queued
           means a duplicate. */
        if (reliableSequenceNumber == channel->incomingReliableSequenceNumber ||
            enet_peer_find_incoming_reliable(channel, reliableSequenceNumber, &currentCommand))
            goto discardCommand; /* a duplicate */
        break;

    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        /* An unreliable message under the current reliable number whose unreliable number was
           already passed is stale. */
        if (reliableSequenceNumber == channel->incomingReliableSequenceNumber &&
            unreliableSequenceNumber <= channel->incomingUnreliableSequenceNumber)
            goto discardCommand;
        if (enet_peer_find_incoming_unreliable(channel, reliableSequenceNumber, unreliableSequenceNumber,
                                               &currentCommand))
            goto discardCommand;
        break;

    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        /* Goes to the front: it waits for nothing and leaves with the next
           delivery. */
        currentCommand = enet_list_end(&channel->incomingUnreliableCommands);
        break;

    default: goto discardCommand;
    }

    /* Beyond the host's maximumWaitingData nothing more is buffered for this peer, and this is
       reported as a failure rather than a quiet drop. */
    if (peer->totalWaitingData >= peer->host->maximumWaitingData)
        goto notifyError;

    packet = enet_packet_create(data, dataLength, flags);
    if (packet == NULL)
        goto notifyError;
    /* enet_peer_confirm_address later compares these recorded source addresses. */
    packet->sourceAddress = peer->host->receivedAddress;
    packet->sourceLocalAddress = peer->host->receivedLocalAddress;

    incomingCommand = (ENetIncomingCommand*)enet_malloc(sizeof(ENetIncomingCommand));
    if (incomingCommand == NULL)
        goto notifyError;
    memset(incomingCommand, 0, sizeof(*incomingCommand));

    incomingCommand->reliableSequenceNumber = command->reliableSequenceNumber;
    incomingCommand->unreliableSequenceNumber = unreliableSequenceNumber;
    incomingCommand->command = *command;
    incomingCommand->fragmentCount = fragmentCount;
    incomingCommand->fragmentsRemaining = fragmentCount;
    incomingCommand->packet = packet;
    incomingCommand->fragments = NULL;

    if (fragmentCount > 0) {
        /* One bit per fragment in 32-bit words, rounded up: 70 fragments need (70 + 31) / 32 = 3
           words. A count above the maximum leaves fragments NULL and fails. */
        if (fragmentCount <= ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT)
            incomingCommand->fragments = (uint32_t*)enet_malloc((fragmentCount + 31) / 32 * sizeof(uint32_t));
        if (incomingCommand->fragments == NULL) {
            /* The packet has no reference yet, so notifyError destroys it. */
            enet_free(incomingCommand);
            goto notifyError;
        }
        memset(incomingCommand->fragments, 0, (fragmentCount + 31) / 32 * sizeof(uint32_t));
    }

    /* enet_peer_receive or remove_incoming_commands gives back this reference and the waiting-data
       count. */
    ++packet->referenceCount;
    peer->totalWaitingData += packet->dataLength;

    /* The find functions leave currentCommand at the entry to insert after. */
    enet_list_insert(enet_list_next(currentCommand), incomingCommand);

    switch (commandNumber) {
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        enet_peer_dispatch_incoming_reliable_commands(peer, channel, incomingCommand);
        break;
    default: enet_peer_dispatch_incoming_unreliable_commands(peer, channel, incomingCommand); break;
    }
    return incomingCommand;

discardCommand:
    /* A fragment that cannot start a message must not be taken for one. */
    if (fragmentCount > 0)
        goto notifyError;
    return &discardedCommand;

notifyError:
    /* Destroys the packet only if no command has taken a reference on it. */
    if (packet != NULL && packet->referenceCount == 0)
        enet_packet_destroy(packet);
    return NULL;
}
