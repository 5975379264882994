/* Sending side and reliability: the outgoing pass that turns a peer's queues
   into datagrams, acknowledgements with the round-trip estimate,
   retransmission and the connection time-out. */
#include <string.h>

#include "internal.h"
#include "qosflow.h"
#include "socket.h"
#include "wire.h"

static uint32_t ceil_div(uint32_t value, uint32_t divisor)
{
    return (value + divisor - 1) / divisor;
}

void enet_protocol_update_round_trip(ENetPeer* peer, uint32_t sample)
{
    if (peer->lastReceiveTime > 0) {
        enet_peer_throttle(peer, sample);

        /* Fractions round up, so that small samples still move the estimate
           (truncation would keep a 10 ms estimate at 10 for ever against
           11 ms samples). */
        peer->roundTripTimeVariance -= ceil_div(peer->roundTripTimeVariance, 4);
        if (sample >= peer->roundTripTime) {
            uint32_t difference = sample - peer->roundTripTime;
            peer->roundTripTimeVariance += ceil_div(difference, 4);
            peer->roundTripTime += ceil_div(difference, 8);
        }
        else {
            uint32_t difference = peer->roundTripTime - sample;
            peer->roundTripTimeVariance += ceil_div(difference, 4);
            peer->roundTripTime -= ceil_div(difference, 8);
        }
    }
    else {
        peer->roundTripTime = sample;
        peer->roundTripTimeVariance = (sample + 1) / 2;
    }

    if (peer->roundTripTime < peer->lowestRoundTripTime)
        peer->lowestRoundTripTime = peer->roundTripTime;
    if (peer->roundTripTimeVariance > peer->highestRoundTripTimeVariance)
        peer->highestRoundTripTimeVariance = peer->roundTripTimeVariance;

    if (peer->packetThrottleEpoch == 0 ||
        ENET_TIME_DIFFERENCE(peer->host->serviceTime, peer->packetThrottleEpoch) >= peer->packetThrottleInterval) {
        peer->lastRoundTripTime = peer->lowestRoundTripTime;
        peer->lastRoundTripTimeVariance = ENET_MAX(peer->highestRoundTripTimeVariance, 1);
        peer->lowestRoundTripTime = peer->roundTripTime;
        peer->highestRoundTripTimeVariance = peer->roundTripTimeVariance;
        peer->packetThrottleEpoch = peer->host->serviceTime;
    }
}

/* The round trip plus four times the variance, at least `floor`, at most a
   fifth of the peer's maximum time-out; `sendAttempts` times that after a
   time-out. */
static uint32_t backed_off_timeout(const ENetPeer* peer, uint32_t floor, int afterTimeout, uint16_t sendAttempts)
{
    /* The variance term is the largest of this throttle interval and the
       previous one: with an acknowledgement for every message the running
       variance forgets a delay within a few samples, long before the next
       scheduling delay of a loaded machine comes, and a time-out that
       followed it down would fire before round trips complete. Nor is the
       term capped by the round trip itself: on loopback (1 ms) that cap
       left 2 ms. */
    uint32_t variance = ENET_MAX(peer->roundTripTimeVariance, peer->highestRoundTripTimeVariance);
    variance = ENET_MAX(ENET_MAX(variance, peer->lastRoundTripTimeVariance), 1);
    uint32_t base = ENET_MAX(peer->roundTripTime + 4 * variance, floor);
    base = ENET_MIN(base, peer->timeoutMaximum / 5);
    if (!afterTimeout)
        return base;
    /* Linear back-off from the latest estimate, never doubling. */
    if (sendAttempts < peer->timeoutLimit)
        return base * ENET_MAX(sendAttempts, 1u);
    return base * peer->timeoutLimit;
}

uint32_t enet_protocol_retransmission_timeout(const ENetPeer* peer, int afterTimeout, uint16_t sendAttempts)
{
    /* The floor covers a delay larger than any seen lately (a busy machine
       schedules the far side late); losses are mostly found sooner, by
       overtaking (below). */
    return backed_off_timeout(peer, ENET_PEER_RETRANSMISSION_TIMEOUT_MINIMUM, afterTimeout, sendAttempts);
}

uint32_t enet_protocol_lost_command_timeout(const ENetPeer* peer, uint16_t sendAttempts)
{
    /* Once a loss is shown, waiting out a scheduling delay that may never
       come costs more than a duplicate: under loss the second sending is
       lost as often as the first, and nothing sent after it may overtake
       it (the window waits for its echo), so the floor would stall the
       channel for its whole length each time. */
    return backed_off_timeout(peer, 0, 1, sendAttempts);
}

uint32_t enet_protocol_reordering_margin(const ENetPeer* peer)
{
    /* None below a round trip of 4 ms: the millisecond clock already waits
       up to a millisecond more than the round trip, and 1 ms more doubled
       the wait of every repaired loss on a local network. */
    return peer->roundTripTime / 4;
}

void enet_protocol_shorten_overtaken_timeouts(ENetPeer* peer, uint32_t acknowledgedSentTime,
                                              uint16_t reliableSequenceNumber, uint8_t channelID)
{
    /* Acknowledgements come back in the order the commands were sent, so a
       command still waiting when a later one is acknowledged was lost (or
       its acknowledgement was): it need not wait for the full time-out,
       whose variance term is sized for delays, not for losses. The list is
       in order of (latest) sending, so the overtaken commands are a prefix
       of it: those ahead of the acknowledged command when the
       acknowledgement is for its latest sending; when it is for an earlier
       one, only those sent in an earlier millisecond than that (the echoed
       time is all that tells the sendings apart). */
    ENetListIterator end = enet_list_end(&peer->sentReliableCommands);
    ENetListIterator acknowledged;
    for (acknowledged = enet_list_begin(&peer->sentReliableCommands); acknowledged != end;
         acknowledged = enet_list_next(acknowledged)) {
        const ENetOutgoingCommand* command = (const ENetOutgoingCommand*)acknowledged;
        if (command->reliableSequenceNumber == reliableSequenceNumber && command->command.channelID == channelID)
            break;
    }
    int latestSending =
        acknowledged != end && !ENET_TIME_LESS(acknowledgedSentTime, ((ENetOutgoingCommand*)acknowledged)->sentTime);

    uint32_t wait = peer->roundTripTime + enet_protocol_reordering_margin(peer);
    ENetListIterator current;
    for (current = enet_list_begin(&peer->sentReliableCommands); current != acknowledged;
         current = enet_list_next(current)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)current;
        if (!latestSending && !ENET_TIME_LESS(outgoingCommand->sentTime, acknowledgedSentTime))
            break;
        outgoingCommand->overtaken = 1;
        if (outgoingCommand->roundTripTimeout > wait)
            outgoingCommand->roundTripTimeout = wait;
    }
    if (current != enet_list_begin(&peer->sentReliableCommands)) {
        /* The first of them was sent first, so it expires first of them. */
        ENetOutgoingCommand* first = (ENetOutgoingCommand*)enet_list_front(&peer->sentReliableCommands);
        uint32_t expiry = first->sentTime + first->roundTripTimeout;
        if (ENET_TIME_LESS(expiry, peer->nextTimeout))
            peer->nextTimeout = expiry;
    }
}

uint8_t enet_protocol_remove_sent_reliable_command(ENetPeer* peer, uint16_t reliableSequenceNumber, uint8_t channelID)
{
    ENetOutgoingCommand* outgoingCommand = NULL;
    ENetListIterator currentCommand;
    int wasSent = 1;

    for (currentCommand = enet_list_begin(&peer->sentReliableCommands);
         currentCommand != enet_list_end(&peer->sentReliableCommands);
         currentCommand = enet_list_next(currentCommand)) {
        outgoingCommand = (ENetOutgoingCommand*)currentCommand;
        if (outgoingCommand->reliableSequenceNumber == reliableSequenceNumber &&
            outgoingCommand->command.channelID == channelID)
            break;
    }

    if (currentCommand == enet_list_end(&peer->sentReliableCommands)) {
        /* A retransmission may be waiting in the outgoing queues. */
        ENetList* queues[2] = {&peer->outgoingCommands, &peer->outgoingSendReliableCommands};
        outgoingCommand = NULL;
        for (int q = 0; q < 2 && outgoingCommand == NULL; ++q) {
            for (currentCommand = enet_list_begin(queues[q]); currentCommand != enet_list_end(queues[q]);
                 currentCommand = enet_list_next(currentCommand)) {
                ENetOutgoingCommand* candidate = (ENetOutgoingCommand*)currentCommand;
                if (!(candidate->command.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE))
                    continue;
                if (candidate->sendAttempts < 1)
                    break;
                if (candidate->reliableSequenceNumber == reliableSequenceNumber &&
                    candidate->command.channelID == channelID) {
                    outgoingCommand = candidate;
                    break;
                }
            }
        }
        wasSent = 0;
    }

    if (outgoingCommand == NULL)
        return ENET_PROTOCOL_COMMAND_NONE;

    if (channelID < peer->channelCount) {
        ENetChannel* channel = &peer->channels[channelID];
        uint16_t reliableWindow = reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
        if (channel->reliableWindows[reliableWindow] > 0) {
            --channel->reliableWindows[reliableWindow];
            if (!channel->reliableWindows[reliableWindow])
                channel->usedReliableWindows &= (uint16_t) ~(1u << reliableWindow);
        }
    }

    uint8_t commandNumber = outgoingCommand->command.command & ENET_PROTOCOL_COMMAND_MASK;
    enet_list_remove(&outgoingCommand->outgoingCommandList);

    if (outgoingCommand->packet != NULL) {
        if (wasSent)
            peer->reliableDataInTransit -= outgoingCommand->fragmentLength;
        --outgoingCommand->packet->referenceCount;
        if (outgoingCommand->packet->referenceCount == 0) {
            outgoingCommand->packet->flags |= ENET_PACKET_FLAG_SENT;
            enet_packet_destroy(outgoingCommand->packet);
        }
    }
    enet_free(outgoingCommand);

    /* nextTimeout stays: the earliest expiry can only have moved later, and
       finding it would walk the whole list for every acknowledgement; the
       time-out check, when it comes early, finds nothing due and sets it
       anew. */
    return commandNumber;
}

int enet_protocol_handle_acknowledge(ENetHost* host, ENetEvent* event, ENetPeer* peer, const ENetProtocol* command)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE)
        return 0;

    uint32_t receivedSentTime = command->acknowledge.receivedSentTime;
    receivedSentTime |= host->serviceTime & 0xFFFF0000u;
    if ((receivedSentTime & 0x8000) > (host->serviceTime & 0x8000))
        receivedSentTime -= 0x10000;

    if (ENET_TIME_LESS(host->serviceTime, receivedSentTime))
        return 0;

    enet_protocol_update_round_trip(peer, ENET_MAX(ENET_TIME_DIFFERENCE(host->serviceTime, receivedSentTime), 1u));

    peer->lastReceiveTime = ENET_MAX(host->serviceTime, 1u);
    peer->earliestTimeout = 0;

    enet_protocol_shorten_overtaken_timeouts(peer, receivedSentTime,
                                             command->acknowledge.receivedReliableSequenceNumber, command->channelID);
    uint8_t commandNumber = enet_protocol_remove_sent_reliable_command(
        peer, command->acknowledge.receivedReliableSequenceNumber, command->channelID);

    switch (peer->state) {
    case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
        if (commandNumber != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
            return -1;
        enet_protocol_notify_connect(host, peer, event);
        break;
    case ENET_PEER_STATE_DISCONNECTING:
        if (commandNumber != ENET_PROTOCOL_COMMAND_DISCONNECT)
            return -1;
        enet_protocol_notify_disconnect(host, peer, event);
        break;
    case ENET_PEER_STATE_DISCONNECT_LATER:
        if (!enet_peer_has_outgoing_commands(peer))
            enet_peer_disconnect(peer, peer->eventData);
        break;
    default: break;
    }
    return 0;
}

/* Room for one more command of `size` bytes in the datagram being built. */
static int datagram_has_room(const ENetHost* host, const ENetPeer* peer, size_t size, size_t buffersNeeded)
{
    return host->commandCount < ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS &&
           host->bufferCount + buffersNeeded <= ENET_BUFFER_MAXIMUM && host->packetSize <= peer->mtu &&
           peer->mtu - host->packetSize >= size;
}

static void put_command(ENetHost* host, const ENetProtocol* command)
{
    uint8_t* slot = host->commandData[host->commandCount++];
    size_t size = enet_wire_encode_command(command, slot);
    ENetBuffer* buffer = &host->buffers[host->bufferCount++];
    buffer->data = slot;
    buffer->dataLength = size;
    host->packetSize += size;
}

static void send_acknowledgements(ENetHost* host, ENetPeer* peer)
{
    ENetListIterator currentAcknowledgement = enet_list_begin(&peer->acknowledgements);
    size_t size = enet_protocol_command_size(ENET_PROTOCOL_COMMAND_ACKNOWLEDGE);

    while (currentAcknowledgement != enet_list_end(&peer->acknowledgements)) {
        if (!datagram_has_room(host, peer, size, 1)) {
            peer->flags |= ENET_PEER_FLAG_CONTINUE_SENDING;
            break;
        }

        ENetAcknowledgement* acknowledgement = (ENetAcknowledgement*)currentAcknowledgement;
        currentAcknowledgement = enet_list_next(currentAcknowledgement);

        ENetProtocol command;
        memset(&command, 0, sizeof(command));
        command.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
        command.channelID = acknowledgement->command.channelID;
        command.reliableSequenceNumber = acknowledgement->command.reliableSequenceNumber;
        command.acknowledge.receivedReliableSequenceNumber = acknowledgement->command.reliableSequenceNumber;
        command.acknowledge.receivedSentTime = (uint16_t)acknowledgement->sentTime;
        put_command(host, &command);

        if ((acknowledgement->command.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_DISCONNECT)
            enet_protocol_dispatch_state(host, peer, ENET_PEER_STATE_ZOMBIE);

        enet_list_remove(&acknowledgement->acknowledgementList);
        enet_free(acknowledgement);
    }
}

/* Whether a reliable message from the peer is still missing: commands
   that arrived after it (or fragments of it) wait in a channel's queue. */
static int awaits_missing_reliable(const ENetPeer* peer)
{
    for (size_t i = 0; i < peer->channelCount; ++i) {
        if (!enet_list_empty(&peer->channels[i].incomingReliableCommands))
            return 1;
    }
    return 0;
}

/* Pings a peer that may sleep on a retransmission it owes. The first ping
   goes about one retransmission time-out after the gap showed (the peer's
   own time-out is of the same size on the same path); while the message
   stays missing, the next ones follow at twice the gap each time, up to the
   ping interval. Returns 1 when a ping was queued. */
static int wake_peer_if_due(ENetHost* host, ENetPeer* peer)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED || !awaits_missing_reliable(peer)) {
        peer->wakeTime = 0;
        peer->wakePings = 0;
        return 0;
    }
    uint32_t gap = enet_protocol_retransmission_timeout(peer, 0, 0);
    if (peer->wakeTime == 0) {
        peer->wakeTime = host->serviceTime + gap;
        if (peer->wakeTime == 0)
            peer->wakeTime = 1;
        return 0;
    }
    if (ENET_TIME_LESS(host->serviceTime, peer->wakeTime))
        return 0;
    enet_peer_ping(peer);
    if (peer->wakePings < 16)
        ++peer->wakePings;
    uint32_t next = gap << (peer->wakePings < 5 ? peer->wakePings : 5);
    peer->wakeTime = host->serviceTime + ENET_MIN(next, peer->pingInterval);
    if (peer->wakeTime == 0)
        peer->wakeTime = 1;
    return 1;
}

static int check_timeouts(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    ENetListIterator currentCommand = enet_list_begin(&peer->sentReliableCommands);
    ENetListIterator insertPosition = enet_list_begin(&peer->outgoingCommands);
    ENetListIterator insertSendReliablePosition = enet_list_begin(&peer->outgoingSendReliableCommands);
    /* The next time-out is the earliest expiry among the commands that stay:
       a command sent again after a loss may wait less than those sent before
       it, so the front of the list alone does not tell. */
    int waiting = 0;
    uint32_t nextTimeout = 0;

    while (currentCommand != enet_list_end(&peer->sentReliableCommands)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)currentCommand;
        currentCommand = enet_list_next(currentCommand);

        if (ENET_TIME_DIFFERENCE(host->serviceTime, outgoingCommand->sentTime) < outgoingCommand->roundTripTimeout) {
            uint32_t expiry = outgoingCommand->sentTime + outgoingCommand->roundTripTimeout;
            if (!waiting || ENET_TIME_LESS(expiry, nextTimeout))
                nextTimeout = expiry;
            waiting = 1;
            continue;
        }

        if (peer->earliestTimeout == 0 || ENET_TIME_LESS(outgoingCommand->sentTime, peer->earliestTimeout))
            peer->earliestTimeout = outgoingCommand->sentTime;

        if (peer->earliestTimeout != 0) {
            uint32_t waited = ENET_TIME_DIFFERENCE(host->serviceTime, peer->earliestTimeout);
            uint16_t attempts = outgoingCommand->sendAttempts;
            int attemptsExhausted =
                attempts >= 1 && (attempts - 1 >= 32 || (1ull << (attempts - 1)) >= peer->timeoutLimit);
            if (waited >= peer->timeoutMaximum || (attemptsExhausted && waited >= peer->timeoutMinimum)) {
                enet_protocol_notify_disconnect(host, peer, event);
                return 1;
            }
        }

        ++peer->packetsLost;
        ++peer->retransmissions;
        outgoingCommand->roundTripTimeout =
            outgoingCommand->overtaken ? enet_protocol_lost_command_timeout(peer, outgoingCommand->sendAttempts)
                                       : enet_protocol_retransmission_timeout(peer, 1, outgoingCommand->sendAttempts);

        if (outgoingCommand->packet != NULL) {
            peer->reliableDataInTransit -= outgoingCommand->fragmentLength;
            enet_list_insert(insertSendReliablePosition, enet_list_remove(&outgoingCommand->outgoingCommandList));
        }
        else {
            enet_list_insert(insertPosition, enet_list_remove(&outgoingCommand->outgoingCommandList));
        }
    }
    if (waiting)
        peer->nextTimeout = nextTimeout;
    return 0;
}

static void release_packet_reference(ENetPacket* packet, int sent)
{
    --packet->referenceCount;
    if (packet->referenceCount == 0) {
        if (sent)
            packet->flags |= ENET_PACKET_FLAG_SENT;
        enet_packet_destroy(packet);
    }
}

/* Fills the datagram from the two outgoing queues in queue order; returns 1
   when no reliable command went in (a ping may be added). */
static int check_outgoing_commands(ENetHost* host, ENetPeer* peer, ENetList* sentUnreliableCommands)
{
    ENetListIterator currentCommand = enet_list_begin(&peer->outgoingCommands);
    ENetListIterator currentSendReliableCommand = enet_list_begin(&peer->outgoingSendReliableCommands);
    int windowWrap = 0, canPing = 1;

    for (;;) {
        ENetOutgoingCommand* outgoingCommand;
        ENetChannel* channel = NULL;
        uint16_t reliableWindow = 0;

        if (currentCommand != enet_list_end(&peer->outgoingCommands)) {
            outgoingCommand = (ENetOutgoingCommand*)currentCommand;
            if (currentSendReliableCommand != enet_list_end(&peer->outgoingSendReliableCommands) &&
                ENET_TIME_LESS(((ENetOutgoingCommand*)currentSendReliableCommand)->queueTime,
                               outgoingCommand->queueTime)) {
                outgoingCommand = (ENetOutgoingCommand*)currentSendReliableCommand;
                currentSendReliableCommand = enet_list_next(currentSendReliableCommand);
            }
            else {
                currentCommand = enet_list_next(currentCommand);
            }
        }
        else if (currentSendReliableCommand != enet_list_end(&peer->outgoingSendReliableCommands)) {
            outgoingCommand = (ENetOutgoingCommand*)currentSendReliableCommand;
            currentSendReliableCommand = enet_list_next(currentSendReliableCommand);
        }
        else {
            break;
        }

        if (outgoingCommand->command.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
            channel = outgoingCommand->command.channelID < peer->channelCount
                          ? &peer->channels[outgoingCommand->command.channelID]
                          : NULL;
            reliableWindow = outgoingCommand->reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
            if (channel != NULL) {
                if (windowWrap)
                    continue;
                uint32_t span = (1u << (ENET_PEER_FREE_RELIABLE_WINDOWS + 2)) - 1;
                uint16_t windowsAhead =
                    (uint16_t)((span << reliableWindow) | (span >> (ENET_PEER_RELIABLE_WINDOWS - reliableWindow)));
                if (outgoingCommand->sendAttempts < 1 &&
                    !(outgoingCommand->reliableSequenceNumber % ENET_PEER_RELIABLE_WINDOW_SIZE) &&
                    (channel->reliableWindows[(reliableWindow + ENET_PEER_RELIABLE_WINDOWS - 1) %
                                              ENET_PEER_RELIABLE_WINDOWS] >= ENET_PEER_RELIABLE_WINDOW_SIZE ||
                     (channel->usedReliableWindows & windowsAhead))) {
                    windowWrap = 1;
                    currentSendReliableCommand = enet_list_end(&peer->outgoingSendReliableCommands);
                    continue;
                }
            }
            if (outgoingCommand->packet != NULL) {
                uint32_t windowSize = (peer->packetThrottle * peer->windowSize) / ENET_PEER_PACKET_THROTTLE_SCALE;
                if (peer->reliableDataInTransit + outgoingCommand->fragmentLength > ENET_MAX(windowSize, peer->mtu)) {
                    currentSendReliableCommand = enet_list_end(&peer->outgoingSendReliableCommands);
                    continue;
                }
            }
            canPing = 0;
        }

        size_t commandSize = enet_protocol_command_size(outgoingCommand->command.command);
        size_t needed = commandSize + (outgoingCommand->packet != NULL ? outgoingCommand->fragmentLength : 0);
        if (!datagram_has_room(host, peer, needed, 2)) {
            peer->flags |= ENET_PEER_FLAG_CONTINUE_SENDING;
            break;
        }

        if (outgoingCommand->command.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
            if (channel != NULL && outgoingCommand->sendAttempts < 1) {
                channel->usedReliableWindows |= (uint16_t)(1u << reliableWindow);
                ++channel->reliableWindows[reliableWindow];
            }
            ++outgoingCommand->sendAttempts;
            if (outgoingCommand->roundTripTimeout == 0)
                outgoingCommand->roundTripTimeout = enet_protocol_retransmission_timeout(peer, 0, 0);
            uint32_t expiry = host->serviceTime + outgoingCommand->roundTripTimeout;
            if (enet_list_empty(&peer->sentReliableCommands) || ENET_TIME_LESS(expiry, peer->nextTimeout))
                peer->nextTimeout = expiry;
            enet_list_insert(enet_list_end(&peer->sentReliableCommands),
                             enet_list_remove(&outgoingCommand->outgoingCommandList));
            outgoingCommand->sentTime = host->serviceTime;
            host->headerFlags |= ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
            peer->reliableDataInTransit += outgoingCommand->fragmentLength;
        }
        else {
            if (outgoingCommand->packet != NULL && outgoingCommand->fragmentOffset == 0) {
                peer->packetThrottleCounter += ENET_PEER_PACKET_THROTTLE_COUNTER;
                peer->packetThrottleCounter %= ENET_PEER_PACKET_THROTTLE_SCALE;
                if (peer->packetThrottleCounter > peer->packetThrottle) {
                    /* Throttled: the whole message goes, every fragment. */
                    uint16_t reliableSequenceNumber = outgoingCommand->reliableSequenceNumber;
                    uint16_t unreliableSequenceNumber = outgoingCommand->unreliableSequenceNumber;
                    for (;;) {
                        release_packet_reference(outgoingCommand->packet, 0);
                        enet_list_remove(&outgoingCommand->outgoingCommandList);
                        enet_free(outgoingCommand);
                        if (currentCommand == enet_list_end(&peer->outgoingCommands))
                            break;
                        outgoingCommand = (ENetOutgoingCommand*)currentCommand;
                        if (outgoingCommand->reliableSequenceNumber != reliableSequenceNumber ||
                            outgoingCommand->unreliableSequenceNumber != unreliableSequenceNumber)
                            break;
                        currentCommand = enet_list_next(currentCommand);
                    }
                    continue;
                }
            }
            enet_list_remove(&outgoingCommand->outgoingCommandList);
            if (outgoingCommand->packet != NULL)
                enet_list_insert(enet_list_end(sentUnreliableCommands), outgoingCommand);
        }

        put_command(host, &outgoingCommand->command);
        if (outgoingCommand->packet != NULL) {
            ENetBuffer* buffer = &host->buffers[host->bufferCount++];
            buffer->data = outgoingCommand->packet->data + outgoingCommand->fragmentOffset;
            buffer->dataLength = outgoingCommand->fragmentLength;
            host->packetSize += outgoingCommand->fragmentLength;
        }
        else if (!(outgoingCommand->command.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE)) {
            enet_free(outgoingCommand);
        }
        ++peer->packetsSent;
    }

    if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER && !enet_peer_has_outgoing_commands(peer) &&
        enet_list_empty(sentUnreliableCommands))
        enet_peer_disconnect(peer, peer->eventData);

    return canPing;
}

static void remove_sent_unreliable_commands(ENetPeer* peer, ENetList* sentUnreliableCommands)
{
    if (enet_list_empty(sentUnreliableCommands))
        return;
    do {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)enet_list_front(sentUnreliableCommands);
        enet_list_remove(&outgoingCommand->outgoingCommandList);
        if (outgoingCommand->packet != NULL)
            release_packet_reference(outgoingCommand->packet, 1);
        enet_free(outgoingCommand);
    } while (!enet_list_empty(sentUnreliableCommands));

    if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER && !enet_peer_has_outgoing_commands(peer))
        enet_peer_disconnect(peer, peer->eventData);
}

static void update_packet_loss(ENetHost* host, ENetPeer* peer)
{
    if (peer->packetLossEpoch == 0) {
        peer->packetLossEpoch = host->serviceTime;
    }
    else if (ENET_TIME_DIFFERENCE(host->serviceTime, peer->packetLossEpoch) >= ENET_PEER_PACKET_LOSS_INTERVAL &&
             peer->packetsSent > 0) {
        uint32_t packetLoss = (uint32_t)((uint64_t)peer->packetsLost * ENET_PEER_PACKET_LOSS_SCALE / peer->packetsSent);
        peer->packetLossVariance = (peer->packetLossVariance * 3 + ENET_DIFFERENCE(packetLoss, peer->packetLoss)) / 4;
        peer->packetLoss = (peer->packetLoss * 7 + packetLoss) / 8;
        peer->packetLossEpoch = host->serviceTime;
        peer->packetsSent = 0;
        peer->packetsLost = 0;
    }
}

/* Sends the datagrams of the batch; -1 on a socket error. */
static int flush_datagrams(ENetHost* host)
{
    ENetSendBatch* batch = host->sendBatch;
    if (batch->count == 0)
        return 0;
    int sent = enet_socket_send_datagrams(host->socket, batch->datagrams, batch->count);
    int count = batch->count;
    batch->count = 0;
    if (sent < 0)
        return -1;
    host->totalSentData += (uint32_t)sent;
    host->totalSentPackets += (uint32_t)count;
    return 0;
}

/* Adds the datagram built in host->buffers to the batch, sending the batch
   first when it is full; -1 on a socket error. */
static int queue_datagram(ENetHost* host, const ENetAddress* destination, const ENetAddress* source, int ecn)
{
    ENetSendBatch* batch = host->sendBatch;
    if (batch->count == ENET_SEND_BATCH_MAXIMUM && flush_datagrams(host) < 0)
        return -1;
    ENetOutgoingDatagram* datagram = &batch->datagrams[batch->count];
    size_t length = 0;
    for (size_t i = 0; i < host->bufferCount; ++i) {
        if (host->buffers[i].dataLength > sizeof(datagram->data) - length)
            return -1;
        memcpy(datagram->data + length, host->buffers[i].data, host->buffers[i].dataLength);
        length += host->buffers[i].dataLength;
    }
    datagram->length = length;
    datagram->destination = *destination;
    datagram->hasSource = source != NULL;
    if (source != NULL)
        datagram->source = *source;
    datagram->ecn = ecn;
    ++batch->count;
    return 0;
}

static int build_outgoing_datagrams(ENetHost* host, ENetEvent* event, int checkForTimeouts)
{
    int sendPass = 0, continueSending = 0;

    for (continueSending = 1; continueSending; ++sendPass) {
        continueSending = 0;
        for (ENetPeer* peer = host->peers; peer < &host->peers[host->peerCount]; ++peer) {
            ENetList sentUnreliableCommands;

            if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE ||
                (sendPass > 0 && !(peer->flags & ENET_PEER_FLAG_CONTINUE_SENDING)))
                continue;

            peer->flags &= (uint16_t)~ENET_PEER_FLAG_CONTINUE_SENDING;
            enet_list_clear(&sentUnreliableCommands);
            host->headerFlags = 0;
            host->commandCount = 0;
            host->bufferCount = 1;
            host->packetSize = 4;

            if (!enet_list_empty(&peer->acknowledgements))
                send_acknowledgements(host, peer);

            if (checkForTimeouts && !enet_list_empty(&peer->sentReliableCommands) &&
                ENET_TIME_GREATER_EQUAL(host->serviceTime, peer->nextTimeout) &&
                check_timeouts(host, peer, event) == 1) {
                if (event != NULL && event->type != ENET_EVENT_TYPE_NONE)
                    return 1;
                goto nextPeer;
            }

            if (checkForTimeouts && wake_peer_if_due(host, peer))
                check_outgoing_commands(host, peer, &sentUnreliableCommands);

            if ((enet_list_empty(&peer->outgoingCommands) && enet_list_empty(&peer->outgoingSendReliableCommands)) ||
                check_outgoing_commands(host, peer, &sentUnreliableCommands)) {
                if (enet_list_empty(&peer->sentReliableCommands) &&
                    ENET_TIME_DIFFERENCE(host->serviceTime, peer->lastReceiveTime) >= peer->pingInterval &&
                    peer->mtu - host->packetSize >= enet_protocol_command_size(ENET_PROTOCOL_COMMAND_PING)) {
                    enet_peer_ping(peer);
                    check_outgoing_commands(host, peer, &sentUnreliableCommands);
                }
            }

            if (host->commandCount == 0)
                goto nextPeer;

            update_packet_loss(host, peer);

            {
                uint16_t header = peer->outgoingPeerID;
                if (peer->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID)
                    header |= (uint16_t)(peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT);
                header |= host->headerFlags;
                enet_wire_write16(host->headerData, header);
                if (host->headerFlags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) {
                    enet_wire_write16(host->headerData + 2, (uint16_t)(host->serviceTime & 0xFFFF));
                    host->buffers[0].dataLength = 4;
                }
                else {
                    host->buffers[0].dataLength = 2;
                }
                host->buffers[0].data = host->headerData;
            }

            peer->lastSendTime = host->serviceTime;

            /* A request that goes unanswered three times may be dropped for
               its marking: later attempts leave unmarked. */
            if ((peer->state == ENET_PEER_STATE_CONNECTING || peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) &&
                peer->packetsLost == 3)
                enet_socket_set_option(host->socket, ENET_SOCKOPT_QOS, 0);

            {
                enet_qos_prepare_send(host->socket, &peer->address);
                const ENetAddress* source =
                    host->pinSourceAddress && peer->localAddress.addressLength != 0 ? &peer->localAddress : NULL;
                int queued = queue_datagram(host, &peer->address, source, enet_qos_state.ecnMarking);
                /* The datagram holds its own copy of the messages. */
                remove_sent_unreliable_commands(peer, &sentUnreliableCommands);
                if (queued < 0)
                    return -1;
            }

        nextPeer:
            if (peer->flags & ENET_PEER_FLAG_CONTINUE_SENDING)
                continueSending = 1;
        }
    }
    return 0;
}

int enet_protocol_send_outgoing_commands(ENetHost* host, ENetEvent* event, int checkForTimeouts)
{
    /* The pass builds its datagrams first and sends them together (one
       system call where the system allows), also when it ends early with an
       event. */
    int result = build_outgoing_datagrams(host, event, checkForTimeouts);
    if (flush_datagrams(host) < 0)
        return -1;
    return result;
}
