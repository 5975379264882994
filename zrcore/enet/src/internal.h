/* Names shared between the transport's modules; not part of its interface. */
#ifndef ZRENET_INTERNAL_H
#define ZRENET_INTERNAL_H

#include "list.h"
#include "zrenet.h"

#define ENET_MIN(a, b) ((a) < (b) ? (a) : (b))
#define ENET_MAX(a, b) ((a) > (b) ? (a) : (b))
#define ENET_DIFFERENCE(a, b) ((a) < (b) ? (b) - (a) : (a) - (b))

/* peer.c: queues of one peer */
ENetOutgoingCommand* enet_peer_queue_outgoing_command(ENetPeer* peer, const ENetProtocol* command, ENetPacket* packet,
                                                      uint32_t offset, uint16_t length);
void enet_peer_setup_outgoing_command(ENetPeer* peer, ENetOutgoingCommand* outgoingCommand);
ENetAcknowledgement* enet_peer_queue_acknowledgement(ENetPeer* peer, const ENetProtocol* command, uint16_t sentTime);
/* Returns the queued entry, the shared discard marker for a command that was
   dropped as stale or duplicate, or null on an error that ends the datagram. */
ENetIncomingCommand* enet_peer_queue_incoming_command(ENetPeer* peer, const ENetProtocol* command, const void* data,
                                                      size_t dataLength, uint32_t flags, uint32_t fragmentCount,
                                                      uint16_t unreliableSequenceNumber);
void enet_peer_dispatch_incoming_reliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                   ENetIncomingCommand* queuedCommand);
void enet_peer_dispatch_incoming_unreliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                     ENetIncomingCommand* queuedCommand);
void enet_peer_reset_queues(ENetPeer* peer);
int enet_peer_has_outgoing_commands(ENetPeer* peer);
void enet_peer_on_connect(ENetPeer* peer);
void enet_peer_on_disconnect(ENetPeer* peer);
int enet_peer_throttle(ENetPeer* peer, uint32_t rtt);
void enet_peer_reset_channels(ENetChannel* channels, size_t count);
/* Window size for two bandwidths (0: unlimited), within 4096..65536. */
uint32_t enet_peer_window_size(uint32_t bandwidthA, uint32_t bandwidthB);
/* Whether a sequence number lies in the channel's current reliable window
   or the few after it (cyclically), rather than behind or too far ahead. */
int enet_peer_window_is_current(const ENetChannel* channel, uint16_t reliableSequenceNumber);
int enet_peer_find_incoming_reliable(ENetChannel* channel, uint16_t reliableSequenceNumber, ENetListIterator* position);
int enet_peer_find_incoming_unreliable(ENetChannel* channel, uint16_t reliableSequenceNumber,
                                       uint16_t unreliableSequenceNumber, ENetListIterator* position);

/* protocol.c: incoming commands and dispatch */
void enet_protocol_change_state(ENetHost* host, ENetPeer* peer, ENetPeerState state);
void enet_protocol_dispatch_state(ENetHost* host, ENetPeer* peer, ENetPeerState state);
void enet_protocol_notify_connect(ENetHost* host, ENetPeer* peer, ENetEvent* event);
void enet_protocol_notify_disconnect(ENetHost* host, ENetPeer* peer, ENetEvent* event);
/* Queues a CONNECT or VERIFY_CONNECT command for the peer: both carry the
   same fields, the session ids as seen from the side sending it. */
ENetOutgoingCommand* enet_protocol_queue_connect(ENetPeer* peer, uint8_t commandNumber, uint8_t incomingSessionID,
                                                 uint8_t outgoingSessionID, uint32_t windowSize, uint32_t channelCount,
                                                 uint32_t data);
/* Handles the commands of the accepted datagram in host->receivedData. */
int enet_protocol_handle_incoming_commands(ENetHost* host, ENetEvent* event);
int enet_protocol_dispatch_incoming_commands(ENetHost* host, ENetEvent* event);

/* outgoing.c: sending, acknowledgements, retransmission */
int enet_protocol_send_outgoing_commands(ENetHost* host, ENetEvent* event, int checkForTimeouts);
int enet_protocol_handle_acknowledge(ENetHost* host, ENetEvent* event, ENetPeer* peer, const ENetProtocol* command);
uint8_t enet_protocol_remove_sent_reliable_command(ENetPeer* peer, uint16_t reliableSequenceNumber, uint8_t channelID);
void enet_protocol_update_round_trip(ENetPeer* peer, uint32_t sample);
uint32_t enet_protocol_retransmission_timeout(const ENetPeer* peer, int afterTimeout, uint16_t sendAttempts);
/* The time-out of a command that was sent again because a later one
   overtook it (and of its later sendings): the retransmission time-out
   without its floor for delays. */
uint32_t enet_protocol_lost_command_timeout(const ENetPeer* peer, uint16_t sendAttempts);
/* How much later than the round trip an acknowledgement may still come
   when datagrams overtake each other on the way. */
uint32_t enet_protocol_reordering_margin(const ENetPeer* peer);
/* An acknowledgement of a command sent after others that still wait for
   theirs shows that those (or their acknowledgements) were lost on a path
   that otherwise delivers: their time-outs shrink to a round trip plus the
   reordering margin, counted from their sending. Called with the
   acknowledged command still in sentReliableCommands. */
void enet_protocol_shorten_overtaken_timeouts(ENetPeer* peer, uint32_t acknowledgedSentTime,
                                              uint16_t reliableSequenceNumber, uint8_t channelID);

/* host.c: the receive step */
int enet_protocol_receive_incoming_commands(ENetHost* host, ENetEvent* event);

#endif
