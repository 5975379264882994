/* Incoming side of the protocol: acceptance of a datagram, the commands it
   carries, and the hand-out of events. */
#include <string.h>

#include "internal.h"
#include "wire.h"

/* Runs the connect hook for the connected and disconnect-later states and the disconnect hook for
   every other state, then stores the new state. The hooks therefore still see the old state. The
   host argument is not used. */
void enet_protocol_change_state(ENetHost* host, ENetPeer* peer, ENetPeerState state)
{
    (void)host;
    if (state == ENET_PEER_STATE_CONNECTED || state == ENET_PEER_STATE_DISCONNECT_LATER)
        enet_peer_on_connect(peer);
    else
        enet_peer_on_disconnect(peer);
    peer->state = state;
}

/* Changes the state and then queues the peer so that a later call to
   enet_protocol_dispatch_incoming_commands reports it. The NEEDS_DISPATCH flag keeps a peer that
   is already waiting from being linked into the queue a second time. */
void enet_protocol_dispatch_state(ENetHost* host, ENetPeer* peer, ENetPeerState state)
{
    enet_protocol_change_state(host, peer, state);
    if (!(peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH)) {
        enet_list_insert(enet_list_end(&host->dispatchQueue), &peer->dispatchList);
        peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
    }
}

/* Takes peers from the front of the host's dispatch queue and returns 1 with the first event it
   can build, or 0 once the queue is empty. Each peer leaves the queue and loses its flag before
   its state is looked at, so a peer that yields no event simply drops out. */
int enet_protocol_dispatch_incoming_commands(ENetHost* host, ENetEvent* event)
{
    while (!enet_list_empty(&host->dispatchQueue)) {
        ENetPeer* peer = (ENetPeer*)enet_list_remove(enet_list_begin(&host->dispatchQueue));
        peer->flags &= (uint16_t)~ENET_PEER_FLAG_NEEDS_DISPATCH;

        switch (peer->state) {
        /* Both pending states become a CONNECT event. This is where a connection queued by
           enet_protocol_notify_connect is finally reported as connected. */
        case ENET_PEER_STATE_CONNECTION_PENDING:
        case ENET_PEER_STATE_CONNECTION_SUCCEEDED:
            enet_protocol_change_state(host, peer, ENET_PEER_STATE_CONNECTED);
            event->type = ENET_EVENT_TYPE_CONNECT;
            event->peer = peer;
            event->data = peer->eventData;
            return 1;

        /* The event fields are filled before enet_peer_reset, so the DISCONNECT event carries the
           eventData the peer held before the reset. event->peer still points at the same peer slot
           afterwards. */
        case ENET_PEER_STATE_ZOMBIE:
            host->recalculateBandwidthLimits = 1;
            event->type = ENET_EVENT_TYPE_DISCONNECT;
            event->peer = peer;
            event->data = peer->eventData;
            enet_peer_reset(peer);
            return 1;

        /* A connected peer hands out one packet per call. A peer with nothing dispatched, or whose
           receive yields NULL, is passed over without an event. */
        case ENET_PEER_STATE_CONNECTED:
            if (enet_list_empty(&peer->dispatchedCommands))
                continue;
            event->packet = enet_peer_receive(peer, &event->channelID);
            if (event->packet == NULL)
                continue;
            event->type = ENET_EVENT_TYPE_RECEIVE;
            event->peer = peer;
            /* If packets remain, the peer goes back to the end of the queue rather than the front.
               Other queued peers then get their turn before this peer's next packet. */
            if (!enet_list_empty(&peer->dispatchedCommands)) {
                peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
                enet_list_insert(enet_list_end(&host->dispatchQueue), &peer->dispatchList);
            }
            return 1;

        /* Any other state leaves the queue with no event. */
        default: break;
        }
    }
    return 0;
}

/* Marks bandwidth limits for recalculation. With an event at hand, the CONNECT event is reported
   at once; without one, the peer is queued for enet_protocol_dispatch_incoming_commands. */
void enet_protocol_notify_connect(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    host->recalculateBandwidthLimits = 1;
    if (event != NULL) {
        enet_protocol_change_state(host, peer, ENET_PEER_STATE_CONNECTED);
        event->type = ENET_EVENT_TYPE_CONNECT;
        event->peer = peer;
        event->data = peer->eventData;
    }
    else {
        /* A peer that was CONNECTING started the handshake itself and is queued as
           CONNECTION_SUCCEEDED; any other peer is queued as CONNECTION_PENDING. The dispatcher
           turns both into CONNECTED. */
        enet_protocol_dispatch_state(host, peer,
                                     peer->state == ENET_PEER_STATE_CONNECTING ? ENET_PEER_STATE_CONNECTION_SUCCEEDED
                                                                               : ENET_PEER_STATE_CONNECTION_PENDING);
    }
}

void enet_protocol_notify_disconnect(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    /* This relies on the enum order: only states from CONNECTION_PENDING upward count toward
       bandwidth, so only they trigger a recalculation. */
    if (peer->state >= ENET_PEER_STATE_CONNECTION_PENDING)
        host->recalculateBandwidthLimits = 1;

    /* By the enum order, a peer below CONNECTION_SUCCEEDED, other than one still CONNECTING, is
       reset with no DISCONNECT event at all. */
    if (peer->state != ENET_PEER_STATE_CONNECTING && peer->state < ENET_PEER_STATE_CONNECTION_SUCCEEDED) {
        enet_peer_reset(peer);
    }
    else if (event != NULL) {
        /* With an event at hand, the disconnect is reported at once with data 0 and the peer is
           reset straight after. */
        event->type = ENET_EVENT_TYPE_DISCONNECT;
        event->peer = peer;
        event->data = 0;
        enet_peer_reset(peer);
    }
    else {
        /* Without an event, the peer becomes a zombie carrying data 0, and the DISCONNECT event
           comes out of the dispatch queue later. */
        peer->eventData = 0;
        enet_protocol_dispatch_state(host, peer, ENET_PEER_STATE_ZOMBIE);
    }
}

/* Builds a CONNECT or VERIFY_CONNECT command, whichever commandNumber names, since both share the
   connect layout. It returns whatever enet_peer_queue_outgoing_command returns, which the code
   elsewhere checks against NULL. */
ENetOutgoingCommand* enet_protocol_queue_connect(ENetPeer* peer, uint8_t commandNumber, uint8_t incomingSessionID,
                                                 uint8_t outgoingSessionID, uint32_t windowSize, uint32_t channelCount,
                                                 uint32_t data)
{
    ENetProtocol command;
    /* Zeroing first leaves every field not set below at 0 in the queued command. */
    memset(&command, 0, sizeof(command));
    /* The ACKNOWLEDGE flag makes the remote side acknowledge the command. */
    command.command = commandNumber | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    command.channelID = 0xFF;
    /* The remote side is told our incomingPeerID as its outgoing peer ID, which is the ID it must
       put in the headers of datagrams it sends us. */
    command.connect.outgoingPeerID = peer->incomingPeerID;
    command.connect.incomingSessionID = incomingSessionID;
    command.connect.outgoingSessionID = outgoingSessionID;
    command.connect.mtu = peer->mtu;
    command.connect.windowSize = windowSize;
    command.connect.channelCount = channelCount;
    command.connect.incomingBandwidth = peer->host->incomingBandwidth;
    command.connect.outgoingBandwidth = peer->host->outgoingBandwidth;
    command.connect.packetThrottleInterval = peer->packetThrottleInterval;
    command.connect.packetThrottleAcceleration = peer->packetThrottleAcceleration;
    command.connect.packetThrottleDeceleration = peer->packetThrottleDeceleration;
    command.connect.connectID = peer->connectID;
    command.connect.data = data;
    return enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Requires low <= high. For example, clamp_u32(5, 10, 20) gives 10 and clamp_u32(25, 10, 20) gives
   20. */
static uint32_t clamp_u32(uint32_t value, uint32_t low, uint32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

/* A requested value of 0xFF means no preference, so the fallback is used instead. The chosen value
   is then incremented and masked to the header's session field, and incremented once more if it
   lands on avoid. As long as the field can hold at least two values, the result never equals
   avoid. */
static uint8_t next_session_id(uint8_t requested, uint8_t fallback, uint8_t avoid)
{
    uint8_t sessionID = requested == 0xFF ? fallback : requested;
    sessionID = (sessionID + 1) & (ENET_PROTOCOL_HEADER_SESSION_MASK >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    if (sessionID == avoid)
        sessionID = (sessionID + 1) & (ENET_PROTOCOL_HEADER_SESSION_MASK >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    return sessionID;
}

/* Takes an incoming CONNECT and returns the peer slot now ACKNOWLEDGING_CONNECT, with a
   VERIFY_CONNECT queued for it, or NULL if the connection is refused. */
static ENetPeer* handle_connect(ENetHost* host, const ENetProtocol* command)
{
    uint32_t channelCount = command->connect.channelCount;
    ENetPeer* peer = NULL;
    size_t duplicatePeers = 0;

    /* A channel count outside the protocol's range refuses the connection before any slot is
       touched. */
    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT)
        return NULL;

    /* A single pass does two jobs: it picks the first DISCONNECTED slot, and it counts the live
       peers at the sender's exact endpoint. Peers still CONNECTING are our own outgoing attempts
       and are left out of the count. */
    for (ENetPeer* currentPeer = host->peers; currentPeer < &host->peers[host->peerCount]; ++currentPeer) {
        if (currentPeer->state == ENET_PEER_STATE_DISCONNECTED) {
            if (peer == NULL)
                peer = currentPeer;
        }
        else if (currentPeer->state != ENET_PEER_STATE_CONNECTING &&
                 enet_address_equal(&currentPeer->address, &host->receivedAddress)) {
            /* Only the same endpoint (family, address and port) counts:
               other programs behind the same address are not duplicates. */
            if (currentPeer->connectID == command->connect.connectID)
                return NULL;
            /* A peer at the same endpoint with the same connectID is this same request arriving
               again, so it returns NULL above. Peers at that endpoint with other connectIDs are
               counted here. */
            ++duplicatePeers;
        }
    }

    /* Refused when no slot is free or when the endpoint already has host->duplicatePeers live
       peers. For example, with a limit of 1, a second connection from one endpoint is refused. */
    if (peer == NULL || duplicatePeers >= host->duplicatePeers)
        return NULL;

    if (channelCount > host->channelLimit)
        channelCount = (uint32_t)host->channelLimit;
    /* If this allocation fails, the slot is still DISCONNECTED and so stays free for later use. */
    peer->channels = (ENetChannel*)enet_malloc(channelCount * sizeof(ENetChannel));
    if (peer->channels == NULL)
        return NULL;
    peer->channelCount = channelCount;
    peer->state = ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
    peer->connectID = command->connect.connectID;
    peer->address = host->receivedAddress;
    peer->localAddress = host->receivedLocalAddress;
    /* The MTU starts at the host's own MTU and is only ever lowered further below. */
    peer->mtu = host->mtu;
    peer->outgoingPeerID = command->connect.outgoingPeerID;
    peer->incomingBandwidth = command->connect.incomingBandwidth;
    peer->outgoingBandwidth = command->connect.outgoingBandwidth;
    peer->packetThrottleInterval = command->connect.packetThrottleInterval;
    peer->packetThrottleAcceleration = command->connect.packetThrottleAcceleration;
    peer->packetThrottleDeceleration = command->connect.packetThrottleDeceleration;
    peer->eventData = command->connect.data;

    /* Session IDs cross over: the remote's incoming session ID becomes our outgoing one, and the
       reverse. The same two values are sent back in VERIFY_CONNECT. Each value is derived with the
       slot's previous value as both fallback and avoid, so a reused slot never repeats its old
       session ID. */
    uint8_t incomingSessionID =
        next_session_id(command->connect.incomingSessionID, peer->outgoingSessionID, peer->outgoingSessionID);
    peer->outgoingSessionID = incomingSessionID;
    uint8_t outgoingSessionID =
        next_session_id(command->connect.outgoingSessionID, peer->incomingSessionID, peer->incomingSessionID);
    peer->incomingSessionID = outgoingSessionID;

    enet_peer_reset_channels(peer->channels, channelCount);

    /* The remote MTU is clamped to the protocol range and can only shrink ours. For example, a
       value below ENET_PROTOCOL_MINIMUM_MTU counts as that minimum. */
    uint32_t mtu = clamp_u32(command->connect.mtu, ENET_PROTOCOL_MINIMUM_MTU, ENET_PROTOCOL_MAXIMUM_MTU);
    if (mtu < peer->mtu)
        peer->mtu = mtu;

    peer->windowSize = enet_peer_window_size(host->outgoingBandwidth, peer->incomingBandwidth);

    /* The offered window is the maximum when our incoming bandwidth is unlimited (0). Otherwise it
       is one minimum window per ENET_PEER_WINDOW_SIZE_SCALE of bandwidth; for example, 3 scale
       units give 3 minimum windows. The result is then capped by the requester's window and
       clamped to the protocol range. */
    uint32_t windowSize = host->incomingBandwidth == 0 ? ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE
                                                       : (host->incomingBandwidth / ENET_PEER_WINDOW_SIZE_SCALE) *
                                                             ENET_PROTOCOL_MINIMUM_WINDOW_SIZE;
    if (windowSize > command->connect.windowSize)
        windowSize = command->connect.windowSize;
    windowSize = clamp_u32(windowSize, ENET_PROTOCOL_MINIMUM_WINDOW_SIZE, ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);

    enet_protocol_queue_connect(peer, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, incomingSessionID, outgoingSessionID,
                                windowSize, channelCount, 0);
    return peer;
}

/* Completes a connection that this host started. Returns 0 to carry on through the datagram, or -1
   to stop processing it. */
static int handle_verify_connect(ENetHost* host, ENetEvent* event, ENetPeer* peer, const ENetProtocol* command)
{
    /* A VERIFY_CONNECT for a peer that is not CONNECTING is ignored, but it does not end
       processing of the datagram. */
    if (peer->state != ENET_PEER_STATE_CONNECTING)
        return 0;

    uint32_t channelCount = command->connect.channelCount;
    /* The reply must echo our own throttle settings and connectID and carry a valid channel count.
       A mismatch turns the peer into a zombie with data 0 and stops processing of the datagram. */
    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT ||
        command->connect.packetThrottleInterval != peer->packetThrottleInterval ||
        command->connect.packetThrottleAcceleration != peer->packetThrottleAcceleration ||
        command->connect.packetThrottleDeceleration != peer->packetThrottleDeceleration ||
        command->connect.connectID != peer->connectID) {
        peer->eventData = 0;
        enet_protocol_dispatch_state(host, peer, ENET_PEER_STATE_ZOMBIE);
        return -1;
    }

    /* Drops the sent reliable command with sequence number 1 on the 0xFF channel that
       enet_protocol_queue_connect uses, so it is no longer awaited. */
    enet_protocol_remove_sent_reliable_command(peer, 1, 0xFF);

    /* The channel count, MTU and window below can each only shrink. Session IDs and bandwidths, by
       contrast, are taken from the reply exactly as given. */
    if (channelCount < peer->channelCount)
        peer->channelCount = channelCount;

    peer->outgoingPeerID = command->connect.outgoingPeerID;
    peer->incomingSessionID = command->connect.incomingSessionID;
    peer->outgoingSessionID = command->connect.outgoingSessionID;

    uint32_t mtu = clamp_u32(command->connect.mtu, ENET_PROTOCOL_MINIMUM_MTU, ENET_PROTOCOL_MAXIMUM_MTU);
    if (mtu < peer->mtu)
        peer->mtu = mtu;

    uint32_t windowSize =
        clamp_u32(command->connect.windowSize, ENET_PROTOCOL_MINIMUM_WINDOW_SIZE, ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    if (windowSize < peer->windowSize)
        peer->windowSize = windowSize;

    peer->incomingBandwidth = command->connect.incomingBandwidth;
    peer->outgoingBandwidth = command->connect.outgoingBandwidth;

    enet_protocol_notify_connect(host, peer, event);
    return 0;
}

/* Handles a remote DISCONNECT according to the peer's current state. It always returns 0, so the
   rest of the datagram is still read. */
static int handle_disconnect(ENetHost* host, ENetPeer* peer, const ENetProtocol* command)
{
    /* A repeated DISCONNECT for a peer that is already gone or already acknowledging one has no
       effect. */
    if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE ||
        peer->state == ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT)
        return 0;

    /* Any traffic still queued for the peer is dropped before the state changes. */
    enet_peer_reset_queues(peer);

    /* These states are reported through a later DISCONNECT event, by way of the zombie state. */
    if (peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED || peer->state == ENET_PEER_STATE_DISCONNECTING ||
        peer->state == ENET_PEER_STATE_CONNECTING) {
        enet_protocol_dispatch_state(host, peer, ENET_PEER_STATE_ZOMBIE);
    }
    else if (peer->state != ENET_PEER_STATE_CONNECTED && peer->state != ENET_PEER_STATE_DISCONNECT_LATER) {
        if (peer->state == ENET_PEER_STATE_CONNECTION_PENDING)
            host->recalculateBandwidthLimits = 1;
        enet_peer_reset(peer);
    }
    else if (command->command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
        enet_protocol_change_state(host, peer, ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT);
    }
    else {
        enet_protocol_dispatch_state(host, peer, ENET_PEER_STATE_ZOMBIE);
    }

    /* The remote's data is kept for the coming event unless the peer was reset to DISCONNECTED
       above. */
    if (peer->state != ENET_PEER_STATE_DISCONNECTED)
        peer->eventData = command->disconnect.data;
    return 0;
}

static int peer_is_connected(const ENetPeer* peer)
{
    return peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER;
}

/* The checks every message command shares: a connected peer, an existing
   channel, and `length` bytes of data after the command inside the datagram
   and within the message limit. Advances past the data. */
static int take_message_data(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, const uint8_t** currentData,
                             size_t length, const uint8_t** data)
{
    /* Fails without moving currentData. For example, with 10 bytes left after the command and a
       length of 12, it returns -1. */
    const uint8_t* end = host->receivedData + host->receivedDataLength;
    if (command->channelID >= peer->channelCount || !peer_is_connected(peer))
        return -1;
    if (length > host->maximumPacketSize || (size_t)(end - *currentData) < length)
        return -1;
    *data = *currentData;
    *currentData += length;
    return 0;
}

/* Send reliable and send unreliable: the message joins its channel's queue. */
static int handle_send_sequenced(ENetHost* host, ENetPeer* peer, const ENetProtocol* command,
                                 const uint8_t** currentData)
{
    const uint8_t* data;
    /* The data length comes from the union member that matches the command type. An unreliable
       message also passes its unreliable sequence number on to the queue. */
    int reliable = (command->command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_RELIABLE;
    uint16_t dataLength = reliable ? command->sendReliable.dataLength : command->sendUnreliable.dataLength;
    if (take_message_data(host, peer, command, currentData, dataLength, &data) != 0)
        return -1;
    if (enet_peer_queue_incoming_command(peer, command, data, dataLength, reliable ? ENET_PACKET_FLAG_RELIABLE : 0, 0,
                                         reliable ? 0 : command->sendUnreliable.unreliableSequenceNumber) == NULL)
        return -1;
    return 0;
}

/* Drops duplicate unsequenced messages with a bitmap covering one window of
   ENET_PEER_UNSEQUENCED_WINDOW_SIZE groups, starting at peer->incomingUnsequencedGroup. */
static int handle_send_unsequenced(ENetHost* host, ENetPeer* peer, const ENetProtocol* command,
                                   const uint8_t** currentData)
{
    const uint8_t* data;
    if (take_message_data(host, peer, command, currentData, command->sendUnsequenced.dataLength, &data) != 0)
        return -1;

    uint32_t unsequencedGroup = command->sendUnsequenced.unsequencedGroup;
    uint32_t index = unsequencedGroup % ENET_PEER_UNSEQUENCED_WINDOW_SIZE;

    /* Groups are 16-bit and wrap around. A group below the base is treated as lying after a wrap;
       for example, base 0xFFF0 and group 0x0005 become 0x10005, which is 0x15 ahead. */
    if (unsequencedGroup < peer->incomingUnsequencedGroup)
        unsequencedGroup += 0x10000;
    /* A group further ahead than ENET_PEER_FREE_UNSEQUENCED_WINDOWS windows is dropped, but still
       counts as handled (0). */
    if (unsequencedGroup >= (uint32_t)peer->incomingUnsequencedGroup +
                                ENET_PEER_FREE_UNSEQUENCED_WINDOWS * ENET_PEER_UNSEQUENCED_WINDOW_SIZE)
        return 0;
    unsequencedGroup &= 0xFFFF;

    /* A group in a different window moves the base to the start of that window and clears the
       bitmap. A group in the current window whose bit is already set is a duplicate and is
       dropped. */
    if (unsequencedGroup - index != peer->incomingUnsequencedGroup) {
        peer->incomingUnsequencedGroup = (uint16_t)(unsequencedGroup - index);
        memset(peer->unsequencedWindow, 0, sizeof(peer->unsequencedWindow));
    }
    else if (peer->unsequencedWindow[index / 32] & (1u << (index % 32))) {
        return 0;
    }

    if (enet_peer_queue_incoming_command(peer, command, data, command->sendUnsequenced.dataLength,
                                         ENET_PACKET_FLAG_UNSEQUENCED, 0, 0) == NULL)
        return -1;

    /* The bit is set only after queuing succeeds, so a message that failed to queue is not
       recorded as seen. */
    peer->unsequencedWindow[index / 32] |= 1u << (index % 32);
    return 0;
}

/* Checks the fragment fields shared by both fragment commands. */
static int fragment_is_valid(const ENetHost* host, const ENetProtocol* command)
{
    /* Bounds every fragment field so that store_fragment's bitmap index and copy stay inside the
       message. For example, total 100, offset 90 and length 20 is rejected because 20 > 100 - 90.
       The subtraction cannot wrap, since offset < total is checked first. total >= count leaves
       room for at least one byte per fragment. */
    uint32_t fragmentCount = command->sendFragment.fragmentCount;
    uint32_t fragmentNumber = command->sendFragment.fragmentNumber;
    uint32_t totalLength = command->sendFragment.totalLength;
    uint32_t fragmentOffset = command->sendFragment.fragmentOffset;
    uint32_t fragmentLength = command->sendFragment.dataLength;

    return fragmentCount <= ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT && fragmentNumber < fragmentCount &&
           totalLength <= host->maximumPacketSize && totalLength >= fragmentCount && fragmentOffset < totalLength &&
           fragmentLength <= totalLength - fragmentOffset;
}

/* Each fragment has one bit, held in 32-bit words; for example, fragment 37 is bit 5 of word 1. */
static int fragment_seen(const ENetIncomingCommand* startCommand, uint32_t fragmentNumber)
{
    return (startCommand->fragments[fragmentNumber / 32] & (1u << (fragmentNumber % 32))) != 0;
}

/* Copies a fragment not seen before into its message; 1 once the message is
   complete and ready to dispatch. A repeated fragment changes nothing. */
static int store_fragment(ENetHost* host, ENetIncomingCommand* startCommand, const ENetProtocol* command,
                          const uint8_t* data)
{
    uint32_t fragmentNumber = command->sendFragment.fragmentNumber;
    uint32_t fragmentOffset = command->sendFragment.fragmentOffset;
    uint32_t fragmentLength = command->sendFragment.dataLength;

    /* A fragment seen before returns 0 here, before anything is counted or copied. */
    if (fragment_seen(startCommand, fragmentNumber))
        return 0;
    --startCommand->fragmentsRemaining;
    startCommand->fragments[fragmentNumber / 32] |= 1u << (fragmentNumber % 32);
    /* The copy is trimmed so that it never runs past the message buffer. */
    if (fragmentOffset + fragmentLength > startCommand->packet->dataLength)
        fragmentLength = (uint32_t)(startCommand->packet->dataLength - fragmentOffset);
    memcpy(startCommand->packet->data + fragmentOffset, data, fragmentLength);
    /* The packet records the address of whichever fragment arrived most recently. */
    startCommand->packet->sourceAddress = host->receivedAddress;
    startCommand->packet->sourceLocalAddress = host->receivedLocalAddress;
    return startCommand->fragmentsRemaining <= 0;
}

/* A fragment must describe the same message as the one it would join. */
static int fragment_belongs_to(const ENetIncomingCommand* startCommand, const ENetProtocol* command)
{
    /* Callers treat a mismatch as a malformed command and stop processing the datagram. */
    return (startCommand->command.command & ENET_PROTOCOL_COMMAND_MASK) ==
               (command->command & ENET_PROTOCOL_COMMAND_MASK) &&
           command->sendFragment.totalLength == startCommand->packet->dataLength &&
           command->sendFragment.fragmentCount == startCommand->fragmentCount;
}

static int handle_send_fragment(ENetHost* host, ENetPeer* peer, const ENetProtocol* command,
                                const uint8_t** currentData)
{
    const uint8_t* data;
    uint32_t fragmentLength = command->sendFragment.dataLength;

    /* The data is taken before any stale check, so the next command is read from the right place
       even when this fragment is ignored. A zero-length fragment is refused. */
    if (fragmentLength == 0 || take_message_data(host, peer, command, currentData, fragmentLength, &data) != 0)
        return -1;

    ENetChannel* channel = &peer->channels[command->channelID];
    uint16_t startSequenceNumber = command->sendFragment.startSequenceNumber;
    /* Returning 0 rather than -1 lets the command loop still acknowledge the fragment, so the
       sender stops resending it. */
    if (!enet_peer_window_is_current(channel, startSequenceNumber))
        return 0; /* old (its acknowledgement was lost) or too far ahead */

    if (!fragment_is_valid(host, command))
        return -1;

    uint32_t fragmentCount = command->sendFragment.fragmentCount;
    uint32_t totalLength = command->sendFragment.totalLength;
    ENetIncomingCommand* startCommand = NULL;

    ENetListIterator found;
    /* An existing reassembly is found by the message's start sequence number. */
    if (enet_peer_find_incoming_reliable(channel, startSequenceNumber, &found)) {
        startCommand = (ENetIncomingCommand*)found;
        if (!fragment_belongs_to(startCommand, command))
            return -1;
    }

    if (startCommand == NULL) {
        /* On its first fragment, the message is queued under its start sequence number as a
           reliable packet of totalLength with no data yet. All of its later fragments then fill
           that one entry. */
        ENetProtocol hostCommand = *command;
        hostCommand.reliableSequenceNumber = startSequenceNumber;
        startCommand = enet_peer_queue_incoming_command(peer, &hostCommand, NULL, totalLength,
                                                        ENET_PACKET_FLAG_RELIABLE, fragmentCount, 0);
        if (startCommand == NULL)
            return -1;
    }

    /* Only a completed message triggers reliable dispatch on the channel. */
    if (store_fragment(host, startCommand, command, data))
        enet_peer_dispatch_incoming_reliable_commands(peer, channel, NULL);
    return 0;
}

static int handle_send_unreliable_fragment(ENetHost* host, ENetPeer* peer, const ENetProtocol* command,
                                           const uint8_t** currentData)
{
    const uint8_t* data;
    uint32_t fragmentLength = command->sendFragment.dataLength;

    if (take_message_data(host, peer, command, currentData, fragmentLength, &data) != 0)
        return -1;

    ENetChannel* channel = &peer->channels[command->channelID];
    uint16_t reliableSequenceNumber = command->reliableSequenceNumber;
    uint16_t startSequenceNumber = command->sendFragment.startSequenceNumber;
    /* An unreliable fragment is placed by the reliable sequence number it follows, plus its own
       start sequence number. */
    if (!enet_peer_window_is_current(channel, reliableSequenceNumber))
        return 0;
    /* Under the current reliable number, a start number at or below the last unreliable number
       already taken is old, and is dropped as handled. */
    if (reliableSequenceNumber == channel->incomingReliableSequenceNumber &&
        startSequenceNumber <= channel->incomingUnreliableSequenceNumber)
        return 0;

    if (!fragment_is_valid(host, command))
        return -1;

    uint32_t fragmentCount = command->sendFragment.fragmentCount;
    uint32_t totalLength = command->sendFragment.totalLength;
    ENetIncomingCommand* startCommand = NULL;

    ENetListIterator found;
    if (enet_peer_find_incoming_unreliable(channel, reliableSequenceNumber, startSequenceNumber, &found)) {
        startCommand = (ENetIncomingCommand*)found;
        if (!fragment_belongs_to(startCommand, command))
            return -1;
    }

    if (startCommand == NULL) {
        /* The first fragment queues the message with its start sequence number as the unreliable
           sequence number. */
        startCommand = enet_peer_queue_incoming_command(
            peer, command, NULL, totalLength, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT, fragmentCount, startSequenceNumber);
        if (startCommand == NULL)
            return -1;
    }

    if (store_fragment(host, startCommand, command, data))
        enet_peer_dispatch_incoming_unreliable_commands(peer, channel, NULL);
    return 0;
}

static int handle_bandwidth_limit(ENetHost* host, ENetPeer* peer, const ENetProtocol* command)
{
    if (!peer_is_connected(peer))
        return -1;
    /* bandwidthLimitedPeers counts peers with a nonzero incoming bandwidth. The old value is
       removed from the count and the new one added, so a change from 0 to 500 only increments it. */
    if (peer->incomingBandwidth != 0)
        --host->bandwidthLimitedPeers;
    peer->incomingBandwidth = command->bandwidthLimit.incomingBandwidth;
    peer->outgoingBandwidth = command->bandwidthLimit.outgoingBandwidth;
    if (peer->incomingBandwidth != 0)
        ++host->bandwidthLimitedPeers;
    peer->windowSize = enet_peer_window_size(peer->incomingBandwidth, host->outgoingBandwidth);
    return 0;
}

static int handle_throttle_configure(ENetPeer* peer, const ENetProtocol* command)
{
    /* Throttle values are taken as given, and only from a connected peer. */
    if (!peer_is_connected(peer))
        return -1;
    peer->packetThrottleInterval = command->throttleConfigure.packetThrottleInterval;
    peer->packetThrottleAcceleration = command->throttleConfigure.packetThrottleAcceleration;
    peer->packetThrottleDeceleration = command->throttleConfigure.packetThrottleDeceleration;
    return 0;
}

/* Which peer the datagram names, and whether it is taken at all. The sender's
   address is not compared with the peer's: a peer that moves (NAT rebinding)
   is followed, unless the owner asked to confirm moves first. */
static int accept_datagram(ENetHost* host, ENetPeer** peerOut, uint16_t* headerFlags, size_t* headerSize)
{
    /* Validates the header and finds the addressed peer. Returns 0 to drop the whole datagram. */
    if (host->receivedDataLength < 2)
        return 0;

    /* One 16-bit field holds the peer ID, the session bits and the header flags. They are split
       apart here. */
    uint16_t peerID = enet_wire_read16(host->receivedData);
    uint8_t sessionID = (uint8_t)((peerID & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    uint16_t flags = peerID & ENET_PROTOCOL_HEADER_FLAG_MASK;
    peerID &= (uint16_t) ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);

    *headerSize = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    if (host->receivedDataLength < *headerSize)
        return 0;

    ENetPeer* peer = NULL;
    /* ENET_PROTOCOL_MAXIMUM_PEER_ID addresses no peer. Such a datagram is kept, but the command
       loop accepts only CONNECT from it. */
    if (peerID != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        if (peerID >= host->peerCount)
            return 0;
        peer = &host->peers[peerID];
        /* The session ID is checked only once the peer has an outgoing peer ID below the maximum,
           which is set from the connect handshake. */
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE ||
            (peer->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID && sessionID != peer->incomingSessionID))
            return 0;
    }

    /* This transport never compresses; a compressed datagram cannot be read. */
    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)
        return 0;

    if (peer != NULL) {
        /* A sender that moved is still accepted. When confirmation is required, the peer's stored
           address simply stays as it was. */
        int moved = !enet_address_equal(&peer->address, &host->receivedAddress);
        if (!moved || !host->requireAddressConfirmation) {
            peer->address = host->receivedAddress;
            peer->localAddress = host->receivedLocalAddress;
        }
        /* The total counts the whole datagram, header included. */
        peer->incomingDataTotal += (uint32_t)host->receivedDataLength;
    }

    *peerOut = peer;
    *headerFlags = flags;
    return 1;
}

/* Reads the datagram held in host->receivedData and runs each command in it. Returns 1 when event
   has been given a type. The caller must set event->type to NONE beforehand. */
int enet_protocol_handle_incoming_commands(ENetHost* host, ENetEvent* event)
{
    ENetPeer* peer = NULL;
    uint16_t flags = 0;
    size_t headerSize = 0;

    if (!accept_datagram(host, &peer, &flags, &headerSize))
        return 0;

    const uint8_t* currentData = host->receivedData + headerSize;
    const uint8_t* end = host->receivedData + host->receivedDataLength;

    /* Each pass decodes one command. A short, unknown or truncated command stops the loop; the
       rest of the datagram is discarded, but commands already handled stay in effect. */
    while (currentData < end) {
        ENetProtocol command;

        if ((size_t)(end - currentData) < 4)
            break;
        uint8_t commandNumber = currentData[0] & ENET_PROTOCOL_COMMAND_MASK;
        if (commandNumber >= ENET_PROTOCOL_COMMAND_COUNT)
            break;
        size_t commandSize = enet_protocol_command_size(commandNumber);
        if (commandSize == 0 || (size_t)(end - currentData) < commandSize)
            break;
        enet_wire_decode_command(currentData, &command);
        currentData += commandSize;

        /* Without an addressed peer, only CONNECT can start the datagram. */
        if (peer == NULL && commandNumber != ENET_PROTOCOL_COMMAND_CONNECT)
            break;

        int failed = 0;
        switch (commandNumber) {
        case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
            failed = enet_protocol_handle_acknowledge(host, event, peer, &command) != 0;
            break;
        case ENET_PROTOCOL_COMMAND_CONNECT:
            /* A CONNECT in a datagram addressed to an existing peer is refused. An accepted
               CONNECT sets peer, so any later commands in the same datagram apply to the new peer. */
            if (peer != NULL) {
                failed = 1;
                break;
            }
            peer = handle_connect(host, &command);
            failed = peer == NULL;
            break;
        case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
            failed = handle_verify_connect(host, event, peer, &command) != 0;
            break;
        case ENET_PROTOCOL_COMMAND_DISCONNECT: failed = handle_disconnect(host, peer, &command) != 0; break;
        /* A ping needs no action beyond being acknowledged below. */
        case ENET_PROTOCOL_COMMAND_PING: failed = !peer_is_connected(peer); break;
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            failed = handle_send_sequenced(host, peer, &command, &currentData) != 0;
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            failed = handle_send_unsequenced(host, peer, &command, &currentData) != 0;
            break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            failed = handle_send_fragment(host, peer, &command, &currentData) != 0;
            break;
        case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: failed = handle_bandwidth_limit(host, peer, &command) != 0; break;
        case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: failed = handle_throttle_configure(peer, &command) != 0; break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            failed = handle_send_unreliable_fragment(host, peer, &command, &currentData) != 0;
            break;
        default: failed = 1; break;
        }
        if (failed)
            break;

        /* A command with the acknowledge flag needs the header's sent time, which is echoed in the
           acknowledgement. Without it, processing stops. */
        if (peer != NULL && (command.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE)) {
            if (!(flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME))
                break;
            uint16_t sentTime = enet_wire_read16(host->receivedData + 2);
            /* No acknowledgement is queued in these states. While ACKNOWLEDGING_DISCONNECT, only
               the DISCONNECT itself is acknowledged. */
            switch (peer->state) {
            case ENET_PEER_STATE_DISCONNECTING:
            case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
            case ENET_PEER_STATE_DISCONNECTED:
            case ENET_PEER_STATE_ZOMBIE: break;
            case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT:
                if (commandNumber == ENET_PROTOCOL_COMMAND_DISCONNECT)
                    enet_peer_queue_acknowledgement(peer, &command, sentTime);
                break;
            default: enet_peer_queue_acknowledgement(peer, &command, sentTime); break;
            }
        }
    }

    /* An event may have been filled by an acknowledge or verify-connect command in this datagram. */
    if (event != NULL && event->type != ENET_EVENT_TYPE_NONE)
        return 1;
    return 0;
}
