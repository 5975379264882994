// Reliable delivery over a lossy path: a seeded relay drops, duplicates and
// reorders datagrams between the client's transport and libenet; every
// reliable message must arrive exactly once and in order, both ways.
#include "support.h"

using namespace enettest;

namespace {

struct LossCase {
    uint32_t seed;
    double drop, duplicate, reorder;
};

class LossyPathTest : public ::testing::TestWithParam<LossCase>
{
};

size_t sizeOf(uint32_t i)
{
    // Mostly small control-sized messages, with fragmented ones between.
    return (i % 7 == 0) ? 873 + (i * 131) % 3000 : 1 + (i * 53) % 600;
}

} // namespace

TEST_P(LossyPathTest, ReliableMessagesArriveOnceAndInOrder)
{
    const LossCase& c = GetParam();
    PeerProcess server({"server", "--channels", "4"});
    std::string line = server.readLine();
    ASSERT_EQ(line.rfind("PORT ", 0), 0u) << line;
    LossyRelay relay(static_cast<uint16_t>(std::stoi(line.substr(5))), c.seed, c.drop, c.duplicate, c.reorder);

    ENetHost* host = enet_host_create(AF_INET6, nullptr, 4);
    ASSERT_NE(host, nullptr);
    ENetAddress target = address("::ffff:127.0.0.1", relay.port());
    ENetPeer* peer = enet_host_connect(host, &target, 4, 0);
    ASSERT_NE(peer, nullptr);

    std::vector<std::string> lines;
    std::vector<uint32_t> received;
    bool connected = false, disconnected = false;
    auto onEvent = [&](ENetHost*, ENetEvent& e) {
        if (e.type == ENET_EVENT_TYPE_CONNECT)
            connected = true;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT)
            disconnected = true;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            EXPECT_EQ(e.channelID, 1);
            received.push_back(pattern_hash(e.packet->data, e.packet->dataLength));
            enet_packet_destroy(e.packet);
        }
    };
    auto between = [&] {
        relay.pumpOnce();
        std::string l;
        while (!(l = server.poll()).empty())
            if (l.rfind("RECV", 0) == 0 || l.rfind("CONNECT", 0) == 0)
                lines.push_back(l);
    };
    std::vector<int> fds = relay.fds();
    fds.push_back(server.outputFd());

    ASSERT_TRUE(pump(
        {host}, onEvent, [&] { return connected && !lines.empty(); }, 20000, between, fds));
    lines.clear();

    const uint32_t count = 300;
    for (uint32_t i = 0; i < count; ++i) {
        auto data = pattern(sizeOf(i), i);
        ENetPacket* packet = enet_packet_create(data.data(), data.size(), ENET_PACKET_FLAG_RELIABLE);
        ASSERT_EQ(enet_peer_send(peer, 2, packet), 0);
        server.send("send 1 r " + std::to_string(sizeOf(i + 1000)) + " " + std::to_string(i + 1000));
    }

    ASSERT_TRUE(pump(
        {host}, onEvent, [&] { return lines.size() >= count && received.size() >= count; }, 30000, between, fds))
        << "client got " << received.size() << ", libenet got " << lines.size() << "; peer state " << peer->state
        << ", disconnected " << disconnected << ", relay dropped " << relay.dropped();
    ASSERT_FALSE(disconnected);

    for (uint32_t i = 0; i < count; ++i) {
        auto sent = pattern(sizeOf(i), i);
        EXPECT_EQ(lines[i], "RECV 2 1 " + std::to_string(sent.size()) + " " +
                                std::to_string(pattern_hash(sent.data(), sent.size())))
            << "to libenet, message " << i;
        auto back = pattern(sizeOf(i + 1000), i + 1000);
        EXPECT_EQ(received[i], pattern_hash(back.data(), back.size())) << "from libenet, message " << i;
    }
    EXPECT_EQ(lines.size(), count);
    EXPECT_EQ(received.size(), count);
    // The path really was lossy.
    EXPECT_GT(relay.dropped(), 0u);
    if (c.duplicate > 0)
        EXPECT_GT(relay.duplicated(), 0u);
    if (c.reorder > 0)
        EXPECT_GT(relay.reordered(), 0u);
    enet_host_destroy(host);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LossyPathTest,
                         ::testing::Values(LossCase{1, 0.10, 0.05, 0.10}, LossCase{7, 0.20, 0.10, 0.20},
                                           LossCase{42, 0.05, 0.20, 0.30}),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

// A libenet host that sleeps until a datagram arrives retransmits only when
// one comes after its own time-out. Here the message behind the lost one
// arrives and the client's acknowledgement of it is lost too, so the host
// sleeps with the lost message owed: the client must wake it once data from
// it stays missing. The keepalive ping is pushed out of reach and the
// bandwidth limits sent a second after connecting are left out, so that only
// that wake-up can repair the loss.
TEST(SleepingPeerTest, AMessageLostFromAHostThatSleepsArrivesWithoutTheKeepalive)
{
    PeerProcess server({"server", "--channels", "2", "--blocking"});
    std::string line = server.readLine();
    ASSERT_EQ(line.rfind("PORT ", 0), 0u) << line;
    LossyRelay relay(static_cast<uint16_t>(std::stoi(line.substr(5))), 1, 0, 0, 0);

    ENetHost* host = enet_host_create(AF_INET6, nullptr, 2);
    ASSERT_NE(host, nullptr);
    ENetAddress target = address("::ffff:127.0.0.1", relay.port());
    ENetPeer* peer = enet_host_connect(host, &target, 2, 0);
    ASSERT_NE(peer, nullptr);

    std::vector<std::string> lines;
    std::vector<uint32_t> received;
    bool connected = false;
    auto onEvent = [&](ENetHost*, ENetEvent& e) {
        if (e.type == ENET_EVENT_TYPE_CONNECT)
            connected = true;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            received.push_back(pattern_hash(e.packet->data, e.packet->dataLength));
            enet_packet_destroy(e.packet);
        }
    };
    auto between = [&] {
        relay.pumpOnce();
        std::string l;
        while (!(l = server.poll()).empty())
            lines.push_back(l);
    };
    std::vector<int> fds = relay.fds();
    fds.push_back(server.outputFd());
    auto seen = [&](const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    ASSERT_TRUE(pump(
        {host}, onEvent, [&] { return connected && seen("CONNECT"); }, 20000, between, fds));
    peer->pingInterval = 600000;
    host->recalculateBandwidthLimits = 0;

    // Both in one wake of the host, each flushed in a datagram of its own;
    // the first one is lost, and so is the acknowledgement of the second.
    relay.dropNextToClient(1, 100);
    relay.dropNextToServer(1);
    server.send("send 1 r 100 1\nsend 1 r 100 2");
    ASSERT_TRUE(pump(
        {host}, onEvent, [&] { return received.size() >= 2; }, 20000, between, fds))
        << "received " << received.size() << " of 2; relay dropped " << relay.dropped();
    auto first = pattern(100, 1), second = pattern(100, 2);
    EXPECT_EQ(received[0], pattern_hash(first.data(), first.size()));
    EXPECT_EQ(received[1], pattern_hash(second.data(), second.size()));
    EXPECT_EQ(relay.dropped(), 2u);
    enet_host_destroy(host);
}
