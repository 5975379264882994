// The client's transport against Debian's libenet, run as a separate
// process on loopback (reached as ::ffff:127.0.0.1 from a dual-stack socket).
#include "support.h"

using namespace enettest;

namespace {

struct Received {
    uint8_t channel;
    uint32_t flags;
    size_t length;
    uint32_t hash;
};

class InteropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Peer = std::make_unique<PeerProcess>(std::vector<std::string>{"server", "--channels", "8"});
        std::string line = m_Peer->readLine();
        ASSERT_EQ(line.rfind("PORT ", 0), 0u) << line;
        m_Port = static_cast<uint16_t>(std::stoi(line.substr(5)));

        m_Host = enet_host_create(AF_INET6, nullptr, 48);
        ASSERT_NE(m_Host, nullptr);
        ENetAddress server = address("::ffff:127.0.0.1", m_Port);
        m_Client = enet_host_connect(m_Host, &server, 8, 1234);
        ASSERT_NE(m_Client, nullptr);

        bool connected = false;
        ASSERT_TRUE(pumpUntil([&] { return connected && !m_Lines.empty(); },
                              [&](ENetEvent& e) {
                                  if (e.type == ENET_EVENT_TYPE_CONNECT)
                                      connected = true;
                              }));
        EXPECT_EQ(m_Lines.front(), "CONNECT 1234");
        m_Lines.clear();
        EXPECT_EQ(m_Client->state, ENET_PEER_STATE_CONNECTED);
        EXPECT_EQ(m_Client->mtu, 900u);
    }

    void TearDown() override { enet_host_destroy(m_Host); }

    bool pumpUntil(const std::function<bool()>& done, const std::function<void(ENetEvent&)>& onEvent = nullptr,
                   int timeoutMs = 5000)
    {
        return pump(
            {m_Host},
            [&](ENetHost*, ENetEvent& e) {
                if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                    m_Received.push_back({e.channelID, e.packet->flags, e.packet->dataLength,
                                          pattern_hash(e.packet->data, e.packet->dataLength)});
                    enet_packet_destroy(e.packet);
                }
                if (onEvent)
                    onEvent(e);
            },
            done, timeoutMs,
            [&] {
                std::string line;
                while (!(line = m_Peer->poll()).empty())
                    if (line != "SENT")
                        m_Lines.push_back(line);
            },
            {m_Peer->outputFd()});
    }

    void sendFromClient(uint8_t channel, uint32_t flags, size_t length, uint32_t seed)
    {
        auto data = pattern(length, seed);
        ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
        ASSERT_EQ(enet_peer_send(m_Client, channel, packet), 0);
    }

    std::unique_ptr<PeerProcess> m_Peer;
    uint16_t m_Port = 0;
    ENetHost* m_Host = nullptr;
    ENetPeer* m_Client = nullptr;
    std::vector<std::string> m_Lines;
    std::vector<Received> m_Received;
};

struct MessageCase {
    uint8_t channel;
    char kind; // r reliable, u unreliable, s unsequenced, f unreliable fragments
    size_t length;
};

// Every message kind, on several channels, at the fragment boundary
// (872 bytes fit one datagram, 873 need two) and at 64 KiB.
const MessageCase kMessages[] = {
    {0, 'r', 1}, {1, 'r', 872}, {2, 'r', 873}, {3, 'r', 65536}, {4, 'u', 1},   {5, 'u', 872},
    {6, 's', 1}, {7, 's', 872}, {1, 'f', 873}, {2, 'f', 65536}, {0, 'u', 873},
};

uint32_t flagsFor(char kind)
{
    switch (kind) {
    case 'r': return ENET_PACKET_FLAG_RELIABLE;
    case 's': return ENET_PACKET_FLAG_UNSEQUENCED;
    case 'f': return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    default: return 0;
    }
}

// What the receiver sees: an unreliable message too long for one datagram
// travels as reliable fragments unless it asked for unreliable ones.
uint32_t receivedFlagsFor(const MessageCase& m)
{
    if (m.kind == 'u' && m.length > 872)
        return ENET_PACKET_FLAG_RELIABLE;
    return flagsFor(m.kind);
}

} // namespace

TEST_F(InteropTest, EveryMessageKindReachesLibenet)
{
    uint32_t seed = 1;
    for (const auto& m : kMessages)
        sendFromClient(m.channel, flagsFor(m.kind), m.length, seed++);

    ASSERT_TRUE(pumpUntil([&] { return m_Lines.size() >= std::size(kMessages); }))
        << "got " << m_Lines.size() << " of " << std::size(kMessages);

    // Channels are independent: compare as a set of expected lines.
    std::vector<std::string> expected;
    seed = 1;
    for (const auto& m : kMessages) {
        auto data = pattern(m.length, seed++);
        expected.push_back("RECV " + std::to_string(m.channel) + " " + std::to_string(receivedFlagsFor(m)) + " " +
                           std::to_string(m.length) + " " + std::to_string(pattern_hash(data.data(), data.size())));
    }
    std::sort(expected.begin(), expected.end());
    std::sort(m_Lines.begin(), m_Lines.end());
    EXPECT_EQ(m_Lines, expected);
}

TEST_F(InteropTest, EveryMessageKindArrivesFromLibenet)
{
    // libenet's throttle discards unreliable messages on purpose once
    // acknowledgements come back slower than before (a busy machine is
    // enough); this test is about what arrives, so it asks the peer to keep
    // every message first. Commands run in order.
    m_Peer->send("unthrottled");
    // Unreliable datagrams are sent once, so they leave before the 64 KiB
    // reliable message: libenet sends that one's datagrams again while this
    // process waits for the processor, and the copies can fill the socket's
    // receive buffer, where the kernel drops whatever comes next.
    const auto sentLast = [](const MessageCase& m) { return m.kind == 'r' && m.length == 65536; };
    for (bool last : {false, true}) {
        for (size_t i = 0; i < std::size(kMessages); ++i) {
            const MessageCase& m = kMessages[i];
            if (sentLast(m) == last)
                m_Peer->send("send " + std::to_string(m.channel) + " " + m.kind + " " + std::to_string(m.length) + " " +
                             std::to_string(100 + i));
        }
    }

    // Not fatal: the check below names a message that did not arrive.
    EXPECT_TRUE(pumpUntil([&] { return m_Received.size() >= std::size(kMessages); }))
        << "got " << m_Received.size() << " of " << std::size(kMessages);
    ASSERT_TRUE(pumpUntil([&] { return !m_Lines.empty(); }));
    EXPECT_EQ(m_Lines.front(), "THROTTLE 32") << "libenet may still drop unreliable messages";

    // libenet cuts at its own fragment size for the agreed MTU (900), like us.
    uint32_t seed = 100;
    for (const auto& m : kMessages) {
        auto data = pattern(m.length, seed++);
        uint32_t hash = pattern_hash(data.data(), data.size());
        auto found = std::find_if(m_Received.begin(), m_Received.end(), [&](const Received& r) {
            return r.channel == m.channel && r.length == m.length && r.hash == hash;
        });
        ASSERT_NE(found, m_Received.end())
            << "channel " << int(m.channel) << " kind " << m.kind << " length " << m.length;
        EXPECT_EQ(found->flags, receivedFlagsFor(m)) << "kind " << m.kind << " length " << m.length;
    }
}

TEST_F(InteropTest, ReliableMessagesOnOneChannelKeepTheirOrder)
{
    for (uint32_t i = 0; i < 200; ++i)
        m_Peer->send("send 3 r " + std::to_string(1 + (i * 37) % 2000) + " " + std::to_string(i));
    ASSERT_TRUE(pumpUntil([&] { return m_Received.size() >= 200; }));
    for (uint32_t i = 0; i < 200; ++i) {
        auto data = pattern(1 + (i * 37) % 2000, i);
        EXPECT_EQ(m_Received[i].hash, pattern_hash(data.data(), data.size())) << "message " << i;
    }
}

TEST_F(InteropTest, GracefulDisconnectFromClient)
{
    enet_peer_disconnect(m_Client, 77);
    uint32_t data = 0;
    bool disconnected = false;
    ASSERT_TRUE(pumpUntil([&] { return disconnected && !m_Lines.empty(); },
                          [&](ENetEvent& e) {
                              if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                                  disconnected = true;
                                  data = e.data;
                              }
                          }));
    EXPECT_EQ(m_Lines.front(), "DISCONNECT 77");
    EXPECT_EQ(m_Client->state, ENET_PEER_STATE_DISCONNECTED);
    (void)data;
}

TEST_F(InteropTest, GracefulDisconnectFromLibenet)
{
    m_Peer->send("disconnect 55");
    uint32_t data = 0;
    bool disconnected = false;
    ASSERT_TRUE(pumpUntil([&] { return disconnected; },
                          [&](ENetEvent& e) {
                              if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                                  disconnected = true;
                                  data = e.data;
                              }
                          }));
    EXPECT_EQ(data, 55u);
    // libenet completes its side once our acknowledgement arrives.
    ASSERT_TRUE(pumpUntil([&] { return !m_Lines.empty(); }));
    EXPECT_EQ(m_Lines.front(), "DISCONNECT 0");
}

TEST_F(InteropTest, ForcedDisconnectFromClient)
{
    enet_peer_disconnect_now(m_Client);
    EXPECT_EQ(m_Client->state, ENET_PEER_STATE_DISCONNECTED);
    ASSERT_TRUE(pumpUntil([&] { return !m_Lines.empty(); }));
    EXPECT_EQ(m_Lines.front(), "DISCONNECT 0");
}

TEST_F(InteropTest, ForcedDisconnectFromLibenet)
{
    m_Peer->send("disconnect_now");
    bool disconnected = false;
    ASSERT_TRUE(pumpUntil([&] { return disconnected; },
                          [&](ENetEvent& e) { disconnected |= e.type == ENET_EVENT_TYPE_DISCONNECT; }));
    EXPECT_EQ(m_Client->state, ENET_PEER_STATE_DISCONNECTED);
}

TEST_F(InteropTest, SilentPeerEndsInTimeOut)
{
    // The control stream's rule (limit 2) with a shorter window, so that the
    // test waits one second instead of ten.
    enet_peer_timeout(m_Client, 2, 1000, 1000);
    m_Peer->send("silent");
    ASSERT_TRUE(pumpUntil([&] { return !m_Lines.empty(); }));

    auto start = Clock::now();
    sendFromClient(0, ENET_PACKET_FLAG_RELIABLE, 10, 9);
    bool disconnected = false;
    uint32_t data = 1;
    ASSERT_TRUE(pumpUntil([&] { return disconnected; },
                          [&](ENetEvent& e) {
                              if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                                  disconnected = true;
                                  data = e.data;
                              }
                          },
                          5000));
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(data, 0u);
    EXPECT_GE(waited, 1000);
    EXPECT_LT(waited, 3000);
    EXPECT_EQ(m_Client->state, ENET_PEER_STATE_DISCONNECTED);
}
