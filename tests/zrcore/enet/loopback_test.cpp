// Two of the client's own hosts on loopback: the server side of the
// handshake, source-address pinning, forced and later disconnection, address
// moves with and without confirmation, and traffic marking.
#include "support.h"

extern "C" {
#include "list.h"
#include "qosflow.h"
#include "wire.h"
}

using namespace enettest;

namespace {

// Fixture with a server and a client host in one process. connect() brings them to a connected
// pair. run() services both hosts and records every event into the fields below, and TearDown
// destroys both hosts.
class LoopbackTest : public ::testing::Test
{
protected:
    // Server bound to the IPv6 wildcard (so it names its source addresses),
    // client reaching it at `serverHost`.
    void connect(const char* serverHost = "::ffff:127.0.0.1", uint32_t data = 42)
    {
        ENetAddress any = address("::", 0);
        m_Server = enet_host_create(AF_INET6, &any, 8);
        ASSERT_NE(m_Server, nullptr);
        EXPECT_TRUE(m_Server->pinSourceAddress);
        // Created without a bind address, so pinSourceAddress is expected to be false for the
        // client.
        m_Client = enet_host_create(AF_INET6, nullptr, 8);
        ASSERT_NE(m_Client, nullptr);
        EXPECT_FALSE(m_Client->pinSourceAddress);
        ENetAddress to = address(serverHost, enet_address_get_port(&m_Server->address));
        // Asks for 4 channels; `data` travels with the handshake and reappears as the server's
        // connect event data, checked against m_ServerConnectData below.
        m_ClientPeer = enet_host_connect(m_Client, &to, 4, data);
        ASSERT_NE(m_ClientPeer, nullptr);
        // Both sides must report CONNECT: the server's event fills m_ServerPeer, the client's sets
        // m_ClientConnected.
        ASSERT_TRUE(run([&] { return m_ServerPeer != nullptr && m_ClientConnected; }));
        EXPECT_EQ(m_ServerConnectData, data);
    }

    void TearDown() override
    {
        enet_host_destroy(m_Client);
        enet_host_destroy(m_Server);
    }

    // Services both hosts until `done` returns true or timeoutMs passes, also waking on any
    // descriptor in `extra`; returns whether `done` was met.
    bool run(const std::function<bool()>& done, int timeoutMs = 5000, std::vector<int> extra = {})
    {
        return pump(
            {m_Client, m_Server},
            [&](ENetHost* host, ENetEvent& e) {
                if (e.type == ENET_EVENT_TYPE_CONNECT) {
                    if (host == m_Server) {
                        m_ServerPeer = e.peer;
                        m_ServerConnectData = e.data;
                    }
                    else {
                        m_ClientConnected = true;
                    }
                }
                else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                    (host == m_Server ? m_ServerDisconnects : m_ClientDisconnects).push_back(e.data);
                }
                else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                    // Each received payload is copied, so the recorded bytes outlive the packet.
                    auto& into = host == m_Server ? m_ServerReceived : m_ClientReceived;
                    into.emplace_back(e.packet->data, e.packet->data + e.packet->dataLength);
                    // Client packets are kept rather than destroyed, because tests read their
                    // sourceAddress or pass them to enet_peer_confirm_address after run() returns;
                    // releasePackets() frees them.
                    if (host == m_Client)
                        m_ClientPackets.push_back(e.packet);
                    else
                        enet_packet_destroy(e.packet);
                }
            },
            done, timeoutMs, nullptr, extra);
    }

    // Destroys every retained client packet and empties the list; tests that receive on the client
    // call it at their end.
    void releasePackets()
    {
        for (auto* p : m_ClientPackets)
            enet_packet_destroy(p);
        m_ClientPackets.clear();
    }

    ENetHost* m_Server = nullptr;
    ENetHost* m_Client = nullptr;
    ENetPeer* m_ClientPeer = nullptr;
    ENetPeer* m_ServerPeer = nullptr;
    // Set only by the client's CONNECT event; m_ServerPeer plays the same role for the server.
    bool m_ClientConnected = false;
    uint32_t m_ServerConnectData = 0;
    // Each entry is the data value of one DISCONNECT event, in arrival order.
    std::vector<uint32_t> m_ServerDisconnects, m_ClientDisconnects;
    std::vector<std::vector<unsigned char>> m_ServerReceived, m_ClientReceived;
    // Owned until releasePackets(); indices match the order of m_ClientReceived.
    std::vector<ENetPacket*> m_ClientPackets;
};

} // namespace

// Exercises all four channels both ways, with payloads large enough to be fragmented.
TEST_F(LoopbackTest, ServerSideHandshakeAndMessagesBothWays)
{
    connect();
    EXPECT_EQ(m_ServerPeer->channelCount, 4u);
    // The MTU the server peer settles on after the handshake.
    EXPECT_EQ(m_ServerPeer->mtu, 900u);
    for (uint32_t i = 0; i < 20; ++i) {
        // Sizes grow by 300 per message, from 1 byte at i=0 to 5701 bytes at i=19.
        auto data = pattern(1 + i * 300, i);
        uint32_t flags = (i % 3 == 0) ? ENET_PACKET_FLAG_UNSEQUENCED : ENET_PACKET_FLAG_RELIABLE;
        // Unsequenced sends are limited to 872 bytes, so only i=0 (1 byte) stays unsequenced; i=3
        // is 901 bytes and goes reliable, like every later multiple of three.
        if (flags == ENET_PACKET_FLAG_UNSEQUENCED && data.size() > 872)
            flags = ENET_PACKET_FLAG_RELIABLE;
        ASSERT_EQ(enet_peer_send(m_ClientPeer, i % 4, enet_packet_create(data.data(), data.size(), flags)), 0);
        ASSERT_EQ(enet_peer_send(m_ServerPeer, i % 4, enet_packet_create(data.data(), data.size(), flags)), 0);
    }
    // Waits until all 20 messages have arrived on each side.
    ASSERT_TRUE(run([&] { return m_ServerReceived.size() == 20 && m_ClientReceived.size() == 20; }));
    releasePackets();
}

TEST_F(LoopbackTest, RepliesLeaveFromTheAddressThePeerReached)
{
    // 127.0.0.2 is not the address the system would pick for replies to
    // 127.0.0.1; only the packet-information record makes them leave from it.
    connect("::ffff:127.0.0.2");
    ASSERT_EQ(enet_peer_send(m_ServerPeer, 0, enet_packet_create("hi", 2, ENET_PACKET_FLAG_RELIABLE)), 0);
    ASSERT_TRUE(run([&] { return m_ClientReceived.size() == 1; }));
    ENetAddress expected = address("::ffff:127.0.0.2", enet_address_get_port(&m_Server->address));
    EXPECT_TRUE(enet_address_equal(&m_ClientPeer->address, &expected));
    // Linux reports an IPv4 datagram on a dual-stack socket first as an
    // IPv6 packet-information record with the mapped address.
    ENetAddress reached = address("::ffff:127.0.0.2", 0);
    // localAddress records the address the server was reached at, with port 0.
    EXPECT_TRUE(enet_address_equal(&m_ServerPeer->localAddress, &reached));
    releasePackets();
}

TEST_F(LoopbackTest, OnePassOfMoreDatagramsThanOneSendTakesLeavesWholeInOrderFromThePinnedAddress)
{
    // 40 unreliable messages of a datagram each, built in one pass: a
    // datagram lost or sent out of turn would drop a sequenced message, one
    // sent from another address would move the client's peer.
    connect("::ffff:127.0.0.2");
    // Nothing of the handshake left to go with them.
    ASSERT_TRUE(run([&] {
        // Waits until the server peer has no reliable, outgoing or acknowledgement work left, so
        // the flush below carries only the 40 new messages.
        return enet_list_empty(&m_ServerPeer->sentReliableCommands) &&
               enet_list_empty(&m_ServerPeer->outgoingCommands) && enet_list_empty(&m_ServerPeer->acknowledgements);
    }));
    const uint32_t count = 40;
    for (uint32_t i = 0; i < count; ++i) {
        auto data = pattern(800, i);
        // Flags 0 sends unreliable on channel 2; each message is 800 bytes, and two of them exceed
        // the 900-byte MTU the first test sees, so each goes in its own datagram.
        ASSERT_EQ(enet_peer_send(m_ServerPeer, 2, enet_packet_create(data.data(), data.size(), 0)), 0);
    }
    uint32_t sentBefore = m_Server->totalSentPackets;
    enet_host_flush(m_Server);
    // One flush must send all 40 datagrams: 40 more in totalSentPackets, none held back for a
    // later pass.
    EXPECT_EQ(m_Server->totalSentPackets - sentBefore, count);

    ASSERT_TRUE(run([&] { return m_ClientReceived.size() == count; }));
    for (uint32_t i = 0; i < count; ++i)
        EXPECT_EQ(m_ClientReceived[i], pattern(800, i)) << i;
    ENetAddress expected = address("::ffff:127.0.0.2", enet_address_get_port(&m_Server->address));
    // No datagram left from another address, or the client's peer would have moved.
    EXPECT_TRUE(enet_address_equal(&m_ClientPeer->address, &expected));
    releasePackets();
}

TEST_F(LoopbackTest, DisconnectNowTellsThePeerWithoutAnEvent)
{
    connect();
    // The peer is dropped at once, so its state is DISCONNECTED without servicing the host.
    enet_peer_disconnect_now(m_ClientPeer);
    EXPECT_EQ(m_ClientPeer->state, ENET_PEER_STATE_DISCONNECTED);
    ASSERT_TRUE(run([&] { return !m_ServerDisconnects.empty(); }));
    // The server's disconnect carries data 0, while the client gets no DISCONNECT event for a peer
    // it dropped itself.
    EXPECT_EQ(m_ServerDisconnects[0], 0u);
    EXPECT_TRUE(m_ClientDisconnects.empty());
}

TEST_F(LoopbackTest, DisconnectLaterDeliversQueuedDataFirst)
{
    connect();
    auto data = pattern(5000, 3);
    ASSERT_EQ(enet_peer_send(m_ClientPeer, 1, enet_packet_create(data.data(), data.size(), ENET_PACKET_FLAG_RELIABLE)),
              0);
    // Data 9 is delivered in the server's disconnect event; the state stays DISCONNECT_LATER while
    // the 5000-byte reliable message is still queued.
    enet_peer_disconnect_later(m_ClientPeer, 9);
    EXPECT_EQ(m_ClientPeer->state, ENET_PEER_STATE_DISCONNECT_LATER);
    ASSERT_TRUE(run([&] { return !m_ServerDisconnects.empty() && !m_ClientDisconnects.empty(); }));
    // Exactly one message, and the whole of it, reached the server before its disconnect.
    ASSERT_EQ(m_ServerReceived.size(), 1u);
    EXPECT_EQ(m_ServerReceived[0], data);
    EXPECT_EQ(m_ServerDisconnects[0], 9u);
}

namespace {

// An unsequenced message on channel 0 that names the client's peer slot and
// session, sent from a socket of its own (a third address).
struct Intruder {
    Intruder()
    {
        socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    }
    ~Intruder() { close(socket); }

    // Builds a datagram of a 2-byte header, an 8-byte command and the text, e.g. 15 bytes for
    // "moved", and sends it to `target`'s port on 127.0.0.1.
    void send(ENetHost* target, const ENetPeer* peer, uint16_t group, const char* text)
    {
        std::vector<uint8_t> datagram(2 + 8 + strlen(text));
        // The header combines the peer's incoming ID with its incoming session ID shifted into the
        // session bits, so the target host matches it to that peer slot.
        enet_wire_write16(datagram.data(),
                          static_cast<uint16_t>(peer->incomingPeerID |
                                                (peer->incomingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
        ENetProtocol command{};
        command.command = ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
        command.channelID = 0;
        // The caller chooses the unsequenced group; the tests pass 1.
        command.sendUnsequenced.unsequencedGroup = group;
        command.sendUnsequenced.dataLength = static_cast<uint16_t>(strlen(text));
        enet_wire_encode_command(&command, datagram.data() + 2);
        // The text follows the 8 command bytes written at offset 2.
        memcpy(datagram.data() + 10, text, strlen(text));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(localPort(target->socket));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    }

    ENetAddress mapped() const { return address("::ffff:127.0.0.1", localPort(socket)); }

    int socket = -1;
};

} // namespace

TEST_F(LoopbackTest, WithoutConfirmationRequiredAPeerIsFollowedToItsNewAddress)
{
    connect();
    Intruder other;
    // The datagram names the client's peer and session, so the client accepts it and moves the
    // peer to the sender's address.
    other.send(m_Client, m_ClientPeer, 1, "moved");
    ASSERT_TRUE(run([&] { return m_ClientReceived.size() == 1; }));
    ENetAddress moved = other.mapped();
    EXPECT_TRUE(enet_address_equal(&m_ClientPeer->address, &moved));
    releasePackets();
}

TEST_F(LoopbackTest, AddressMovesOnlyAfterConfirmation)
{
    connect();
    // From here, a message from a new address no longer moves the client's peer on its own.
    enet_host_require_address_confirmation(m_Client, 1);
    ENetAddress original = m_ClientPeer->address;
    Intruder other;
    other.send(m_Client, m_ClientPeer, 1, "forged");
    ASSERT_TRUE(run([&] { return m_ClientReceived.size() == 1; }));

    // Handled, but the peer stays where it was: replies still reach the
    // real server.
    EXPECT_TRUE(enet_address_equal(&m_ClientPeer->address, &original));
    // The retained packet keeps the address it came from, which the confirmation below uses.
    ENetPacket* packet = m_ClientPackets.at(0);
    ENetAddress moved = other.mapped();
    EXPECT_TRUE(enet_address_equal(&packet->sourceAddress, &moved));
    // Sending still goes to the real server, proving the peer did not move.
    ASSERT_EQ(enet_peer_send(m_ClientPeer, 0, enet_packet_create("still", 5, ENET_PACKET_FLAG_RELIABLE)), 0);
    ASSERT_TRUE(run([&] { return m_ServerReceived.size() == 1; }));

    // A message from the server's own address confirms nothing new.
    ASSERT_EQ(enet_peer_send(m_ServerPeer, 0, enet_packet_create("real", 4, ENET_PACKET_FLAG_RELIABLE)), 0);
    ASSERT_TRUE(run([&] { return m_ClientReceived.size() == 2; }));
    // Confirming with a packet from the peer's current address returns 0 and changes nothing.
    EXPECT_EQ(enet_peer_confirm_address(m_ClientPeer, m_ClientPackets.at(1)), 0);

    // Once the owner has authenticated the message, the peer moves.
    EXPECT_EQ(enet_peer_confirm_address(m_ClientPeer, packet), 1);
    // Confirmation with the intruder's packet returned 1 and moved the peer to the intruder's
    // address.
    EXPECT_TRUE(enet_address_equal(&m_ClientPeer->address, &moved));
    ASSERT_EQ(enet_peer_send(m_ClientPeer, 0, enet_packet_create("there", 5, ENET_PACKET_FLAG_RELIABLE)), 0);
    unsigned char buffer[2048];
    ssize_t n = -1;
    // The intruder's socket is added to the wait set so the pump wakes when the client's datagram
    // lands there.
    ASSERT_TRUE(run(
        [&] {
            // MSG_DONTWAIT keeps the check from blocking the pump loop.
            n = recv(other.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
            return n > 0;
        },
        5000, {other.socket}));
    // Only the length is checked; the received datagram's contents are not decoded.
    EXPECT_GT(n, 10);
    releasePackets();
}

namespace {

struct FakeQos {
    static inline int created = 0, closed = 0, added = 0;
    static inline bool addedWithDestination = false;
    static inline bool connectedWhileAdding = false;
    static int ecn() { return 1; }
    static void* create()
    {
        ++created;
        return reinterpret_cast<void*>(0x1);
    }
    static void close(void*) { ++closed; }
    static int add(void*, ENetSocket socket, const sockaddr* destination, uint32_t* flowId)
    {
        ++added;
        addedWithDestination = destination != nullptr;
        sockaddr_storage peer{};
        socklen_t length = sizeof(peer);
        // getpeername succeeds only on a connected socket, which reveals whether the library
        // connected the socket around this call.
        connectedWhileAdding = getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
        *flowId = 7;
        return 0;
    }
};

// Entries in the order ecn, create, close, add.
const ENetQosPlatform kFakeQos = {FakeQos::ecn, FakeQos::create, FakeQos::close, FakeQos::add};

// Returns the first IP_TOS value among the received control messages, or -1 when none is present.
int tosOf(msghdr& msg)
{
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TOS)
            return *CMSG_DATA(c);
    return -1;
}

} // namespace

TEST(TrafficMarking, UnansweredRequestDropsMarkingFromItsFourthAttempt)
{
    enet_qos_set_platform(&kFakeQos);
    int sink = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The sink never answers, so the host keeps retransmitting its connect request to it.
    bind(sink, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    int on = 1;
    // With IP_RECVTOS set, recvmsg attaches each datagram's TOS byte as a control message.
    setsockopt(sink, IPPROTO_IP, IP_RECVTOS, &on, sizeof(on));

    ENetHost* host = enet_host_create(AF_INET6, nullptr, 1);
    // Turning QoS on reads ecn() from the fake, which is why marking is expected to be 1.
    ASSERT_EQ(enet_socket_set_option(host->socket, ENET_SOCKOPT_QOS, 1), 0);
    EXPECT_EQ(enet_qos_state.ecnMarking, 1);
    ENetAddress to = address("::ffff:127.0.0.1", localPort(sink));
    ENetPeer* peer = enet_host_connect(host, &to, 1, 0);
    // Lowering the round-trip estimate shortens the retransmission timeout, so five attempts
    // arrive well within the 5000 ms limit.
    peer->roundTripTime = 10; // quick retransmissions

    std::vector<int> marks;
    ASSERT_TRUE(pump(
        {host}, [](ENetHost*, ENetEvent&) {}, [&] { return marks.size() >= 5; }, 5000,
        [&] {
            unsigned char data[2048], control[256];
            iovec iov{data, sizeof(data)};
            msghdr msg{};
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            msg.msg_controllen = sizeof(control);
            // Drains every waiting datagram without blocking, recording one TOS value per
            // datagram.
            while (recvmsg(sink, &msg, MSG_DONTWAIT) > 0) {
                marks.push_back(tosOf(msg));
                // recvmsg shrinks msg_controllen to what it used, so it is reset before the next
                // call.
                msg.msg_controllen = sizeof(control);
            }
        },
        {sink}));

    // ECT(1) on the first three attempts, none from the fourth on.
    EXPECT_EQ(marks[0] & 3, 1);
    // The low two TOS bits are the ECN field; 1 is ECT(1), and 0 means not marked.
    EXPECT_EQ(marks[1] & 3, 1);
    EXPECT_EQ(marks[2] & 3, 1);
    EXPECT_EQ(marks[3] & 3, 0);
    EXPECT_EQ(marks[4] & 3, 0);
    // The global marking flag itself has been turned off, not just skipped for one send.
    EXPECT_EQ(enet_qos_state.ecnMarking, 0);

    // The flow was added once, for the IPv4 peer through a temporary connect
    // that was dissolved again, and closed by the switch-off.
    EXPECT_EQ(FakeQos::added, 1);
    // The flow was added with no destination, on a socket connected at that moment.
    EXPECT_FALSE(FakeQos::addedWithDestination);
    EXPECT_TRUE(FakeQos::connectedWhileAdding);
    EXPECT_EQ(FakeQos::closed, 1);
    sockaddr_storage connected{};
    socklen_t length = sizeof(connected);
    // getpeername failing shows the temporary connect was undone.
    EXPECT_NE(getpeername(host->socket, reinterpret_cast<sockaddr*>(&connected), &length), 0);

    // Resets the global QoS state and platform so later tests start from the default.
    enet_host_destroy(host);
    close(sink);
    enet_qos_cleanup();
    enet_qos_set_platform(nullptr);
}

TEST(TrafficMarking, LinuxHasNoFlowServiceButMarksEcn)
{
    // With the null socket, enabling QoS only sets ECN marking and creates no flow handle.
    ASSERT_EQ(enet_socket_set_option(ENET_SOCKET_NULL, ENET_SOCKOPT_QOS, 1), 0);
    EXPECT_EQ(enet_qos_state.ecnMarking, 1);
    EXPECT_EQ(enet_qos_state.handle, nullptr);
    ASSERT_EQ(enet_socket_set_option(ENET_SOCKET_NULL, ENET_SOCKOPT_QOS, 0), 0);
    EXPECT_EQ(enet_qos_state.ecnMarking, 0);
    // Broadcast on the null socket is refused with -1.
    EXPECT_EQ(enet_socket_set_option(ENET_SOCKET_NULL, ENET_SOCKOPT_BROADCAST, 1), -1);
}

TEST(LossyLoopback, ReliableMessagesArriveOnceAndInOrderBetweenTwoClientTransports)
{
    // An IPv4-only server bound to one address (no source pinning), an IPv6
    // dual-stack client, and a relay between them that loses, duplicates and
    // reorders datagrams.
    ENetAddress bind4 = address("127.0.0.1", 0);
    // Bound to one IPv4 address, so the server does not pin source addresses.
    ENetHost* server = enet_host_create(AF_INET, &bind4, 4);
    ASSERT_NE(server, nullptr);
    EXPECT_FALSE(server->pinSourceAddress);
    // Seed 99 and rates 0.15, 0.10 and 0.20, in the order LossCase names them: drop, duplicate,
    // reorder.
    LossyRelay relay(enet_address_get_port(&server->address), 99, 0.15, 0.10, 0.20);
    ENetHost* client = enet_host_create(AF_INET6, nullptr, 4);
    ENetAddress to = address("::ffff:127.0.0.1", relay.port());
    ENetPeer* clientPeer = enet_host_connect(client, &to, 4, 0);
    ENetPeer* serverPeer = nullptr;

    std::vector<uint32_t> atServer, atClient;
    bool clientConnected = false, lost = false;
    auto onEvent = [&](ENetHost* host, ENetEvent& e) {
        if (e.type == ENET_EVENT_TYPE_CONNECT)
            (host == server ? serverPeer : (clientConnected = true, clientPeer)) = e.peer;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT)
            lost = true;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            (host == server ? atServer : atClient).push_back(pattern_hash(e.packet->data, e.packet->dataLength));
            enet_packet_destroy(e.packet);
        }
    };
    // The relay forwards one round of datagrams between each service pass.
    auto between = [&] { relay.pumpOnce(); };
    ASSERT_TRUE(pump(
        {client, server}, onEvent, [&] { return clientConnected && serverPeer != nullptr; }, 20000, between,
        relay.fds()));

    const uint32_t count = 300;
    // Every fifth message is fragmented, e.g. i=5 gives 873+485=1358 bytes; the others are small,
    // e.g. i=1 gives 32 bytes.
    auto sizeOf = [](uint32_t i) { return (i % 5 == 0) ? size_t(873 + (i * 97) % 4000) : size_t(1 + (i * 31) % 500); };
    for (uint32_t i = 0; i < count; ++i) {
        auto up = pattern(sizeOf(i), i);
        // Offset size index and seed make the server's stream differ from the client's.
        auto down = pattern(sizeOf(i + 7), i + 5000);
        ASSERT_EQ(enet_peer_send(clientPeer, 3, enet_packet_create(up.data(), up.size(), ENET_PACKET_FLAG_RELIABLE)),
                  0);
        ASSERT_EQ(
            enet_peer_send(serverPeer, 1, enet_packet_create(down.data(), down.size(), ENET_PACKET_FLAG_RELIABLE)), 0);
    }
    ASSERT_TRUE(pump(
        {client, server}, onEvent, [&] { return atServer.size() >= count && atClient.size() >= count; }, 30000, between,
        relay.fds()))
        << "server got " << atServer.size() << ", client got " << atClient.size();
    // No peer may have timed out despite the losses.
    EXPECT_FALSE(lost);
    ASSERT_EQ(atServer.size(), count);
    ASSERT_EQ(atClient.size(), count);
    // Index-by-index hash comparison checks both exactly-once and order.
    for (uint32_t i = 0; i < count; ++i) {
        auto up = pattern(sizeOf(i), i);
        auto down = pattern(sizeOf(i + 7), i + 5000);
        EXPECT_EQ(atServer[i], pattern_hash(up.data(), up.size())) << i;
        EXPECT_EQ(atClient[i], pattern_hash(down.data(), down.size())) << i;
    }
    // Each of the three kinds of disruption must have happened at least once.
    EXPECT_GT(relay.dropped(), 0u);
    EXPECT_GT(relay.duplicated(), 0u);
    EXPECT_GT(relay.reordered(), 0u);
    enet_host_destroy(client);
    enet_host_destroy(server);
}

namespace {

// What the intercept saw: each datagram's text and the local address it
// reached.
std::vector<std::pair<std::string, std::string>> g_Intercepted;

// Renders only IPv6 addresses; any other family yields an empty string.
std::string textOf(const ENetAddress& address)
{
    char text[INET6_ADDRSTRLEN] = "";
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address.address);
    if (address.address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
    return text;
}

// Takes every datagram; those starting with 'E' end the service call with an
// event, as a disconnect notice read by the control stream's intercept does.
int recordDatagram(ENetHost* host, ENetEvent* event)
{
    // Copies the whole datagram, including any embedded bytes, before recording it.
    std::string text(reinterpret_cast<const char*>(host->receivedData), host->receivedDataLength);
    g_Intercepted.emplace_back(text, textOf(host->receivedLocalAddress));
    if (text[0] == 'E') {
        event->type = ENET_EVENT_TYPE_DISCONNECT;
        event->peer = nullptr;
    }
    // Returns 1 for every datagram; the test compares g_Intercepted with what it sent.
    return 1;
}

} // namespace

TEST(Receive, EveryDatagramOfABurstIsHandledOnceInOrderAcrossEventsAndBatches)
{
    // More datagrams than one receive call takes, to two local addresses in
    // turn, some ending the service call with an event, some too long for
    // the receive buffer (skipped), some empty; all waiting before the host
    // looks.
    ENetAddress any = address("::", 0);
    // A wildcard bind makes the host report each datagram's local address in receivedLocalAddress.
    ENetHost* host = enet_host_create(AF_INET6, &any, 1);
    ASSERT_NE(host, nullptr);
    host->intercept = recordDatagram;
    // g_Intercepted is global, so it is cleared before sending.
    g_Intercepted.clear();

    int sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::vector<std::pair<std::string, std::string>> expected;
    int events = 0;
    for (int i = 0; i < 53; ++i) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(enet_address_get_port(&host->address));
        to.sin_addr.s_addr = htonl(i % 2 == 0 ? 0x7F000001 : 0x7F000002);
        std::string text = (i % 5 == 3 ? "E" : "d") + std::to_string(i);
        if (i % 11 == 7)
            text.resize(ENET_HOST_RECEIVE_BUFFER_SIZE + 100, 'x');
        else if (i % 17 == 9)
            text.clear(); // ends the receive step, leaving the rest to the next
        else
            expected.emplace_back(text, i % 2 == 0 ? "::ffff:127.0.0.1" : "::ffff:127.0.0.2");
        // Counts 'E' datagrams that arrive whole: of the ten with i%5==3, i=18 is oversized and
        // i=43 empty, leaving 8.
        events += !text.empty() && text[0] == 'E' && text.size() <= ENET_HOST_RECEIVE_BUFFER_SIZE;
        // Every datagram must be fully sent before the host starts servicing.
        ASSERT_EQ(sendto(sender, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
                  ssize_t(text.size()));
    }

    int eventsSeen = 0;
    // Stops once as many datagrams have been intercepted as expected.
    ASSERT_TRUE(pump(
        {host},
        [&](ENetHost*, ENetEvent& e) {
            if (e.type == ENET_EVENT_TYPE_DISCONNECT)
                ++eventsSeen;
        },
        [&] { return g_Intercepted.size() >= expected.size(); }));
    // Whatever the last event left waiting is handled by the next call.
    ENetEvent event;
    // A zero timeout services whatever is still waiting without blocking.
    while (enet_host_service(host, &event, 0) > 0)
        eventsSeen += event.type == ENET_EVENT_TYPE_DISCONNECT;

    // Checks the texts, their order and the local address each one reached.
    EXPECT_EQ(g_Intercepted, expected);
    EXPECT_EQ(eventsSeen, events);
    // Oversized and empty datagrams are not counted, so the total is 45.
    EXPECT_EQ(host->totalReceivedPackets, expected.size());
    close(sender);
    enet_host_destroy(host);
}
