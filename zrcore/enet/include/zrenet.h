/*
 * Reliable-UDP transport of the streaming core (ENet 1.3 wire protocol).
 *
 * One host object owns a dual-stack UDP socket and a single peer slot. The
 * transport has no thread and no lock: every call on a host, its peers and
 * their queued packets must be serialized by the caller.
 *
 * The operation names follow the published ENet interface (lower case with
 * underscores) so that the control stream and the RTSP transport read like
 * any other ENet user; the signatures are this transport's own.
 */
#ifndef ZRENET_H
#define ZRENET_H

#include <stddef.h>
#include <stdint.h>
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifdef _WIN32
typedef SOCKET ENetSocket;
#define ENET_SOCKET_NULL INVALID_SOCKET
typedef ADDRESS_FAMILY ENetAddressFamily;
#else
typedef int ENetSocket;
#define ENET_SOCKET_NULL (-1)
typedef sa_family_t ENetAddressFamily;
#endif

/* ---- constants ---------------------------------------------------------- */

enum {
    ENET_HOST_DEFAULT_MTU = 900,
    ENET_PROTOCOL_MINIMUM_MTU = 576,
    ENET_PROTOCOL_MAXIMUM_MTU = 4096,
    ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS = 32,
    ENET_PROTOCOL_MINIMUM_WINDOW_SIZE = 4096,
    ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE = 65536,
    ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT = 1,
    ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT = 255,
    ENET_PROTOCOL_MAXIMUM_PEER_ID = 0xFFF,
    ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT = 1024 * 1024,
    ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE = 32 * 1024 * 1024,
    ENET_HOST_DEFAULT_MAXIMUM_WAITING_DATA = 32 * 1024 * 1024,
    ENET_HOST_RECEIVE_BUFFER_SIZE = 4096,
    ENET_HOST_SOCKET_BUFFER_SIZE = 0x40000,
    ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL = 1000,
    ENET_BUFFER_MAXIMUM = 1 + 2 * ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS,

    ENET_PEER_DEFAULT_ROUND_TRIP_TIME = 500,
    ENET_PEER_DEFAULT_PACKET_THROTTLE = 32,
    ENET_PEER_PACKET_THROTTLE_SCALE = 32,
    ENET_PEER_PACKET_THROTTLE_COUNTER = 7,
    ENET_PEER_PACKET_THROTTLE_ACCELERATION = 2,
    ENET_PEER_PACKET_THROTTLE_DECELERATION = 2,
    ENET_PEER_PACKET_THROTTLE_INTERVAL = 5000,
    ENET_PEER_PACKET_LOSS_SCALE = 1 << 16,
    ENET_PEER_PACKET_LOSS_INTERVAL = 10000,
    ENET_PEER_WINDOW_SIZE_SCALE = 64 * 1024,
    ENET_PEER_TIMEOUT_LIMIT = 32,
    ENET_PEER_TIMEOUT_MINIMUM = 5000,
    ENET_PEER_TIMEOUT_MAXIMUM = 30000,
    ENET_PEER_RETRANSMISSION_TIMEOUT_MINIMUM = 20,
    ENET_PEER_PING_INTERVAL = 500,
    ENET_PEER_UNSEQUENCED_WINDOWS = 64,
    ENET_PEER_UNSEQUENCED_WINDOW_SIZE = 1024,
    ENET_PEER_FREE_UNSEQUENCED_WINDOWS = 32,
    ENET_PEER_RELIABLE_WINDOWS = 16,
    ENET_PEER_RELIABLE_WINDOW_SIZE = 0x1000,
    ENET_PEER_FREE_RELIABLE_WINDOWS = 8
};

#define ENET_TIME_OVERFLOW 86400000u
#define ENET_TIME_LESS(a, b) ((uint32_t)((a) - (b)) >= ENET_TIME_OVERFLOW)
#define ENET_TIME_GREATER(a, b) ((uint32_t)((b) - (a)) >= ENET_TIME_OVERFLOW)
#define ENET_TIME_LESS_EQUAL(a, b) (!ENET_TIME_GREATER(a, b))
#define ENET_TIME_GREATER_EQUAL(a, b) (!ENET_TIME_LESS(a, b))
#define ENET_TIME_DIFFERENCE(a, b)                                                                                     \
    ((uint32_t)((a) - (b)) >= ENET_TIME_OVERFLOW ? (uint32_t)((b) - (a)) : (uint32_t)((a) - (b)))

/* ---- lists (intrusive, circular, with a sentinel) ---------------------- */

typedef struct ENetListNode {
    struct ENetListNode* next;
    struct ENetListNode* previous;
} ENetListNode;

typedef ENetListNode* ENetListIterator;

typedef struct ENetList {
    ENetListNode sentinel;
} ENetList;

/* ---- addresses ---------------------------------------------------------- */

/* A socket address of either family the transport speaks, copied whole.
   IPv4 hosts reached over a dual-stack socket appear as IPv4-mapped IPv6
   addresses. Sized for IPv6 rather than for any family: every received
   message carries two of these. */
typedef struct ENetAddress {
    int addressLength;
    union {
        ENetAddressFamily ss_family; /* the family, first in every socket address */
        struct sockaddr sa;
        struct sockaddr_in in4;
        struct sockaddr_in6 in6;
    } address;
} ENetAddress;

/* Fills `address` from a numeric IPv4 or IPv6 literal and a port; -1 when
   the text is not a numeric address. */
int enet_address_set(ENetAddress* address, const char* numericHost, uint16_t port);
/* Same endpoint: family, port and address bytes equal. */
int enet_address_equal(const ENetAddress* a, const ENetAddress* b);
uint16_t enet_address_get_port(const ENetAddress* address);
/* 1 when the address is ::ffff:a.b.c.d. */
int enet_address_is_v4_mapped(const ENetAddress* address);

/* ---- packets ------------------------------------------------------------ */

typedef enum {
    ENET_PACKET_FLAG_RELIABLE = 1 << 0,
    ENET_PACKET_FLAG_UNSEQUENCED = 1 << 1,
    ENET_PACKET_FLAG_NO_ALLOCATE = 1 << 2,
    ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT = 1 << 3,
    ENET_PACKET_FLAG_SENT = 1 << 8
} ENetPacketFlag;

struct ENetPacket;
typedef void (*ENetPacketFreeCallback)(struct ENetPacket*);

typedef struct ENetPacket {
    size_t referenceCount;
    uint32_t flags;
    uint8_t* data;
    size_t dataLength;
    ENetPacketFreeCallback freeCallback;
    void* userData;
    /* For a received message: the remote and local address of the datagram
       that completed it (what enet_peer_confirm_address moves the peer to). */
    ENetAddress sourceAddress;
    ENetAddress sourceLocalAddress;
} ENetPacket;

ENetPacket* enet_packet_create(const void* data, size_t dataLength, uint32_t flags);
void enet_packet_destroy(ENetPacket* packet);

/* ---- wire commands (decoded form) --------------------------------------- */

enum {
    ENET_PROTOCOL_COMMAND_NONE = 0,
    ENET_PROTOCOL_COMMAND_ACKNOWLEDGE = 1,
    ENET_PROTOCOL_COMMAND_CONNECT = 2,
    ENET_PROTOCOL_COMMAND_VERIFY_CONNECT = 3,
    ENET_PROTOCOL_COMMAND_DISCONNECT = 4,
    ENET_PROTOCOL_COMMAND_PING = 5,
    ENET_PROTOCOL_COMMAND_SEND_RELIABLE = 6,
    ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE = 7,
    ENET_PROTOCOL_COMMAND_SEND_FRAGMENT = 8,
    ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED = 9,
    ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT = 10,
    ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE = 11,
    ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT = 12,
    ENET_PROTOCOL_COMMAND_COUNT = 13,
    ENET_PROTOCOL_COMMAND_MASK = 0x0F,

    ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE = 1 << 7,
    ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED = 1 << 6,

    ENET_PROTOCOL_HEADER_FLAG_COMPRESSED = 1 << 14,
    ENET_PROTOCOL_HEADER_FLAG_SENT_TIME = 1 << 15,
    ENET_PROTOCOL_HEADER_FLAG_MASK = ENET_PROTOCOL_HEADER_FLAG_COMPRESSED | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME,
    ENET_PROTOCOL_HEADER_SESSION_MASK = 3 << 12,
    ENET_PROTOCOL_HEADER_SESSION_SHIFT = 12
};

/* One command as the engine works with it, fields in host byte order. The
   connect id is opaque: it travels in the byte order it is stored in. */
typedef struct ENetProtocol {
    uint8_t command;
    uint8_t channelID;
    uint16_t reliableSequenceNumber;
    union {
        struct {
            uint16_t receivedReliableSequenceNumber, receivedSentTime;
        } acknowledge;
        struct {
            uint16_t outgoingPeerID;
            uint8_t incomingSessionID, outgoingSessionID;
            uint32_t mtu, windowSize, channelCount, incomingBandwidth, outgoingBandwidth;
            uint32_t packetThrottleInterval, packetThrottleAcceleration, packetThrottleDeceleration;
            uint32_t connectID, data; /* data: connect only */
        } connect;
        struct {
            uint32_t data;
        } disconnect;
        struct {
            uint16_t dataLength;
        } sendReliable;
        struct {
            uint16_t unreliableSequenceNumber, dataLength;
        } sendUnreliable;
        struct {
            uint16_t unsequencedGroup, dataLength;
        } sendUnsequenced;
        struct {
            uint16_t startSequenceNumber, dataLength;
            uint32_t fragmentCount, fragmentNumber, totalLength, fragmentOffset;
        } sendFragment;
        struct {
            uint32_t incomingBandwidth, outgoingBandwidth;
        } bandwidthLimit;
        struct {
            uint32_t packetThrottleInterval, packetThrottleAcceleration, packetThrottleDeceleration;
        } throttleConfigure;
    };
} ENetProtocol;

/* Wire size of each command (header included); 0 for unknown numbers. */
size_t enet_protocol_command_size(uint8_t commandNumber);

/* ---- peers -------------------------------------------------------------- */

typedef enum {
    ENET_PEER_STATE_DISCONNECTED = 0,
    ENET_PEER_STATE_CONNECTING = 1,
    ENET_PEER_STATE_ACKNOWLEDGING_CONNECT = 2,
    ENET_PEER_STATE_CONNECTION_PENDING = 3,
    ENET_PEER_STATE_CONNECTION_SUCCEEDED = 4,
    ENET_PEER_STATE_CONNECTED = 5,
    ENET_PEER_STATE_DISCONNECT_LATER = 6,
    ENET_PEER_STATE_DISCONNECTING = 7,
    ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT = 8,
    ENET_PEER_STATE_ZOMBIE = 9
} ENetPeerState;

typedef enum { ENET_PEER_FLAG_NEEDS_DISPATCH = 1 << 0, ENET_PEER_FLAG_CONTINUE_SENDING = 1 << 1 } ENetPeerFlag;

typedef struct ENetChannel {
    uint16_t outgoingReliableSequenceNumber;
    uint16_t outgoingUnreliableSequenceNumber;
    uint16_t usedReliableWindows;
    uint16_t reliableWindows[ENET_PEER_RELIABLE_WINDOWS];
    uint16_t incomingReliableSequenceNumber;
    uint16_t incomingUnreliableSequenceNumber;
    ENetList incomingReliableCommands;
    ENetList incomingUnreliableCommands;
} ENetChannel;

typedef struct ENetAcknowledgement {
    ENetListNode acknowledgementList;
    uint32_t sentTime;
    ENetProtocol command;
} ENetAcknowledgement;

typedef struct ENetOutgoingCommand {
    ENetListNode outgoingCommandList;
    uint16_t reliableSequenceNumber;
    uint16_t unreliableSequenceNumber;
    uint32_t sentTime;
    uint32_t roundTripTimeout;
    uint32_t queueTime;
    uint32_t fragmentOffset;
    uint16_t fragmentLength;
    uint16_t sendAttempts;
    /* A command sent after this one was acknowledged first: this one (or
       its acknowledgement) was lost, not late. */
    uint8_t overtaken;
    ENetProtocol command;
    ENetPacket* packet;
} ENetOutgoingCommand;

typedef struct ENetIncomingCommand {
    ENetListNode incomingCommandList;
    uint16_t reliableSequenceNumber;
    uint16_t unreliableSequenceNumber;
    ENetProtocol command;
    uint32_t fragmentCount;
    uint32_t fragmentsRemaining;
    uint32_t* fragments;
    ENetPacket* packet;
} ENetIncomingCommand;

struct ENetHost;

typedef struct ENetPeer {
    ENetListNode dispatchList;
    struct ENetHost* host;
    uint16_t outgoingPeerID;
    uint16_t incomingPeerID;
    uint32_t connectID;
    uint8_t outgoingSessionID;
    uint8_t incomingSessionID;
    ENetAddress address;
    ENetAddress localAddress;
    void* data;
    ENetPeerState state;
    ENetChannel* channels;
    size_t channelCount;
    uint32_t incomingBandwidth;
    uint32_t outgoingBandwidth;
    uint32_t incomingBandwidthThrottleEpoch;
    uint32_t outgoingBandwidthThrottleEpoch;
    uint32_t incomingDataTotal;
    uint32_t outgoingDataTotal;
    uint32_t lastSendTime;
    uint32_t lastReceiveTime;
    uint32_t nextTimeout;
    uint32_t earliestTimeout;
    uint32_t packetLossEpoch;
    uint32_t packetsSent;
    uint32_t packetsLost;
    /* Reliable commands sent again after their time-out, counted from the
       connection's start (packetsLost restarts with each loss interval). */
    uint32_t retransmissions;
    uint32_t packetLoss;
    uint32_t packetLossVariance;
    uint32_t packetThrottle;
    uint32_t packetThrottleLimit;
    uint32_t packetThrottleCounter;
    uint32_t packetThrottleEpoch;
    uint32_t packetThrottleAcceleration;
    uint32_t packetThrottleDeceleration;
    uint32_t packetThrottleInterval;
    uint32_t pingInterval;
    uint32_t timeoutLimit;
    uint32_t timeoutMinimum;
    uint32_t timeoutMaximum;
    uint32_t lastRoundTripTime;
    uint32_t lowestRoundTripTime;
    uint32_t lastRoundTripTimeVariance;
    uint32_t highestRoundTripTimeVariance;
    uint32_t roundTripTime;
    uint32_t roundTripTimeVariance;
    uint32_t mtu;
    uint32_t windowSize;
    uint32_t reliableDataInTransit;
    uint16_t outgoingReliableSequenceNumber;
    ENetList acknowledgements;
    ENetList sentReliableCommands;
    ENetList outgoingSendReliableCommands;
    ENetList outgoingCommands;
    ENetList dispatchedCommands;
    uint16_t flags;
    uint16_t incomingUnsequencedGroup;
    uint16_t outgoingUnsequencedGroup;
    uint32_t unsequencedWindow[ENET_PEER_UNSEQUENCED_WINDOW_SIZE / 32];
    uint32_t eventData;
    size_t totalWaitingData;
    /* When to send a ping that wakes the far side (0: none due). A peer
       that sleeps until a datagram arrives retransmits only when one comes
       after its own time-out: while a message from it is missing, something
       must arrive then. */
    uint32_t wakeTime;
    uint32_t wakePings;
} ENetPeer;

/* ---- events and host ---------------------------------------------------- */

typedef enum {
    ENET_EVENT_TYPE_NONE = 0,
    ENET_EVENT_TYPE_CONNECT = 1,
    ENET_EVENT_TYPE_DISCONNECT = 2,
    ENET_EVENT_TYPE_RECEIVE = 3
} ENetEventType;

typedef struct ENetEvent {
    ENetEventType type;
    ENetPeer* peer;
    uint8_t channelID;
    uint32_t data;
    ENetPacket* packet;
} ENetEvent;

typedef struct ENetBuffer {
    void* data;
    size_t dataLength;
} ENetBuffer;

struct ENetHost;
typedef int (*ENetInterceptCallback)(struct ENetHost* host, ENetEvent* event);

typedef struct ENetHost {
    ENetSocket socket;
    int pinSourceAddress;
    ENetAddress address;
    uint32_t incomingBandwidth;
    uint32_t outgoingBandwidth;
    uint32_t bandwidthThrottleEpoch;
    uint32_t mtu;
    uint32_t randomSeed;
    int recalculateBandwidthLimits;
    ENetPeer* peers;
    size_t peerCount;
    size_t channelLimit;
    uint32_t serviceTime;
    ENetList dispatchQueue;
    uint32_t totalQueued;
    size_t packetSize;
    uint16_t headerFlags;
    size_t commandCount;
    ENetBuffer buffers[ENET_BUFFER_MAXIMUM];
    size_t bufferCount;
    uint8_t commandData[ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS][48];
    uint8_t headerData[4];
    /* Datagrams received and not yet handled, and datagrams built by the
       current sending pass and not yet sent (socket.h). */
    struct ENetReceiveBatch* receiveBatch;
    struct ENetSendBatch* sendBatch;
    ENetAddress receivedAddress;
    ENetAddress receivedLocalAddress;
    uint8_t* receivedData;
    size_t receivedDataLength;
    uint32_t totalSentData;
    uint32_t totalSentPackets;
    uint32_t totalReceivedData;
    uint32_t totalReceivedPackets;
    ENetInterceptCallback intercept;
    size_t connectedPeers;
    size_t bandwidthLimitedPeers;
    size_t duplicatePeers;
    size_t maximumPacketSize;
    size_t maximumWaitingData;
    /* When set (the control stream is encrypted), a datagram from a new
       remote address is handled but does not move the peer; the owner moves
       it with enet_peer_confirm_address once a message from that address
       has been authenticated. */
    int requireAddressConfirmation;
} ENetHost;

/* ---- allocation hooks --------------------------------------------------- */

typedef struct ENetCallbacks {
    void* (*malloc)(size_t size);
    void (*free)(void* memory);
    void (*no_memory)(void);
} ENetCallbacks;

/* Replaces the allocation hooks (null members keep the current ones). */
int enet_initialize_with_callbacks(const ENetCallbacks* callbacks);
void* enet_malloc(size_t size);
void enet_free(void* memory);

/* ---- host --------------------------------------------------------------- */

ENetHost* enet_host_create(int addressFamily, const ENetAddress* bindAddress, size_t channelLimit);
void enet_host_destroy(ENetHost* host);
ENetPeer* enet_host_connect(ENetHost* host, const ENetAddress* address, size_t channelCount, uint32_t data);
int enet_host_service(ENetHost* host, ENetEvent* event, uint32_t timeoutMs);
void enet_host_flush(ENetHost* host);
void enet_host_bandwidth_throttle(ENetHost* host);
/* Next connect id (Mulberry32 over the host's seed). */
uint32_t enet_host_random(ENetHost* host);
void enet_host_require_address_confirmation(ENetHost* host, int required);

/* ---- peer --------------------------------------------------------------- */

int enet_peer_send(ENetPeer* peer, uint8_t channelID, ENetPacket* packet);
ENetPacket* enet_peer_receive(ENetPeer* peer, uint8_t* channelID);
void enet_peer_ping(ENetPeer* peer);
void enet_peer_timeout(ENetPeer* peer, uint32_t timeoutLimit, uint32_t timeoutMinimum, uint32_t timeoutMaximum);
void enet_peer_reset(ENetPeer* peer);
void enet_peer_disconnect(ENetPeer* peer, uint32_t data);
void enet_peer_disconnect_now(ENetPeer* peer);
void enet_peer_disconnect_later(ENetPeer* peer, uint32_t data);
/* Moves the peer to the remote and local address at which `packet` (a
   message received from this peer) arrived. The control stream calls it once
   the message has passed authentication. Returns 1 when the peer moved, 0
   when it was already there, -1 when the peer is not connected. */
int enet_peer_confirm_address(ENetPeer* peer, const ENetPacket* packet);

/* ---- sockets and time --------------------------------------------------- */

/* Starts the platform's socket library and loads its QoS flow service when
   there is one (0, or -1 when the socket library is not the expected
   version). enet_deinitialize switches QoS off, unloads the service and
   stops the socket library; each initialize needs one deinitialize. */
int enet_initialize(void);
void enet_deinitialize(void);

typedef enum {
    ENET_SOCKOPT_NONBLOCK = 1,
    ENET_SOCKOPT_BROADCAST = 2,
    ENET_SOCKOPT_RCVBUF = 3,
    ENET_SOCKOPT_SNDBUF = 4,
    ENET_SOCKOPT_REUSEADDR = 5,
    ENET_SOCKOPT_RCVTIMEO = 6,
    ENET_SOCKOPT_SNDTIMEO = 7,
    ENET_SOCKOPT_ERROR = 8,
    ENET_SOCKOPT_NODELAY = 9,
    ENET_SOCKOPT_TTL = 10,
    ENET_SOCKOPT_QOS = 11
} ENetSocketOption;

typedef enum {
    ENET_SOCKET_WAIT_NONE = 0,
    ENET_SOCKET_WAIT_SEND = 1 << 0,
    ENET_SOCKET_WAIT_RECEIVE = 1 << 1,
    ENET_SOCKET_WAIT_INTERRUPT = 1 << 2
} ENetSocketWait;

int enet_socket_set_option(ENetSocket socket, ENetSocketOption option, int value);
int enet_socket_wait(ENetSocket socket, uint32_t* condition, uint32_t timeoutMs);
/* Monotonic milliseconds; wraps after about 49.7 days. */
uint32_t enet_time_get(void);

#ifdef __cplusplus
}
#endif

#endif
