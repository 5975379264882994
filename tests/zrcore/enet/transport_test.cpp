// Protocol rules of the transport checked on its own records: round-trip
// estimate, retransmission time-outs, fragmentation, the connect handshake
// fields and datagram acceptance.
#include "support.h"

extern "C" {
#include "internal.h"
#include "wire.h"
}

using namespace enettest;

namespace {

// A host whose single peer is connecting to a socket that never answers.
struct Connecting {
    Connecting()
    {
        sink = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(sink, reinterpret_cast<sockaddr*>(&local), sizeof(local));
        host = enet_host_create(AF_INET6, nullptr, 8);
        ENetAddress to = address("::ffff:127.0.0.1", localPort(sink));
        peer = enet_host_connect(host, &to, 4, 0);
    }
    ~Connecting()
    {
        enet_host_destroy(host);
        close(sink);
    }

    // Hands `datagram` to the protocol as if it had just arrived.
    int receive(std::vector<uint8_t> datagram, ENetEvent* event)
    {
        m_Datagram = std::move(datagram);
        host->receivedData = m_Datagram.data();
        host->receivedDataLength = m_Datagram.size();
        host->receivedAddress = peer->address;
        return enet_protocol_handle_incoming_commands(host, event);
    }

    // The verify-connect answer a server would give to our request.
    std::vector<uint8_t> verifyConnect(uint32_t mtu, uint16_t headerFlags = 0)
    {
        ENetProtocol command{};
        command.command = ENET_PROTOCOL_COMMAND_VERIFY_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        command.channelID = 0xFF;
        command.reliableSequenceNumber = 1;
        command.connect.outgoingPeerID = 0;
        command.connect.incomingSessionID = 1;
        command.connect.outgoingSessionID = 2;
        command.connect.mtu = mtu;
        command.connect.windowSize = 65536;
        command.connect.channelCount = 4;
        command.connect.packetThrottleInterval = peer->packetThrottleInterval;
        command.connect.packetThrottleAcceleration = peer->packetThrottleAcceleration;
        command.connect.packetThrottleDeceleration = peer->packetThrottleDeceleration;
        command.connect.connectID = peer->connectID;
        std::vector<uint8_t> datagram(4 + 44);
        enet_wire_write16(datagram.data(), static_cast<uint16_t>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME | headerFlags));
        enet_wire_write16(datagram.data() + 2, static_cast<uint16_t>(host->serviceTime));
        enet_wire_encode_command(&command, datagram.data() + 4);
        return datagram;
    }

    int sink = -1;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    std::vector<uint8_t> m_Datagram;
};

struct RoundTripCase {
    uint32_t rtt, variance, lastReceiveTime, sample, expectedRtt, expectedVariance;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase>
{
};

} // namespace

TEST_P(RoundTripTest, EstimateRoundsFractionsUp)
{
    const auto& c = GetParam();
    Connecting fixture;
    ENetPeer* peer = fixture.peer;
    peer->roundTripTime = c.rtt;
    peer->roundTripTimeVariance = c.variance;
    peer->lastReceiveTime = c.lastReceiveTime;
    enet_protocol_update_round_trip(peer, c.sample);
    EXPECT_EQ(peer->roundTripTime, c.expectedRtt);
    EXPECT_EQ(peer->roundTripTimeVariance, c.expectedVariance);
}

INSTANTIATE_TEST_SUITE_P(Samples, RoundTripTest,
                         ::testing::Values(RoundTripCase{10, 3, 1, 11, 11, 3}, // truncation would keep 10 and 3
                                           RoundTripCase{500, 0, 0, 1, 1, 1},  // first sample
                                           RoundTripCase{100, 10, 1, 50, 93, 20}, RoundTripCase{20, 0, 1, 20, 20, 0}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return "rtt" + std::to_string(info.param.rtt) + "_sample" +
                                    std::to_string(info.param.sample);
                         });

namespace {

struct EchoCase {
    const char* name;
    uint16_t echoedTime;
    uint32_t expectedRtt, expectedLastReceiveTime;
};

class AcknowledgementEcho : public ::testing::TestWithParam<EchoCase>
{
};

} // namespace

TEST_P(AcknowledgementEcho, SampleComesFromTheRebuiltSentTime)
{
    Connecting fixture;
    fixture.peer->state = ENET_PEER_STATE_CONNECTED;
    fixture.host->serviceTime = 0x00050001;
    ENetProtocol ack{};
    ack.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    ack.channelID = 0xFF;
    ack.acknowledge.receivedSentTime = GetParam().echoedTime;
    EXPECT_EQ(enet_protocol_handle_acknowledge(fixture.host, nullptr, fixture.peer, &ack), 0);
    EXPECT_EQ(fixture.peer->roundTripTime, GetParam().expectedRtt);
    EXPECT_EQ(fixture.peer->lastReceiveTime, GetParam().expectedLastReceiveTime);
    fixture.peer->state = ENET_PEER_STATE_CONNECTING;
}

INSTANTIATE_TEST_SUITE_P(Echoes, AcknowledgementEcho,
                         ::testing::Values(EchoCase{"AcrossTheWrap", 0xFFFF, 2, 0x00050001},
                                           EchoCase{"InTheFutureIsIgnored", 0x0005, 500, 0}),
                         [](const ::testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

TEST(Retransmission, FirstTimeOutFromInitialEstimateIs504)
{
    Connecting fixture;
    EXPECT_EQ(enet_protocol_retransmission_timeout(fixture.peer, 0, 0), 504u);
    // The control stream's maximum of 10000 caps every base at 2000 ms.
    enet_peer_timeout(fixture.peer, 2, 10000, 10000);
    fixture.peer->roundTripTime = 3000;
    fixture.peer->roundTripTimeVariance = 900;
    EXPECT_EQ(enet_protocol_retransmission_timeout(fixture.peer, 0, 0), 2000u);
}

TEST(Retransmission, BackOffIsLinearUpToTheLimit)
{
    Connecting fixture;
    ENetPeer* peer = fixture.peer;
    const uint32_t base = 504;
    peer->timeoutLimit = 2;
    EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 1, 1), base);
    EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 1, 2), 2 * base);
    EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 1, 9), 2 * base);
    peer->timeoutLimit = 32;
    for (uint16_t attempts = 1; attempts < 32; ++attempts)
        EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 1, attempts), attempts * base);
    EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 1, 40), 32 * base);
}

namespace {

struct TimeOutCase {
    const char* name;
    uint32_t rtt, variance, highestVariance, lastVariance, timeoutMaximum, expected;
};

class RetransmissionBase : public ::testing::TestWithParam<TimeOutCase>
{
};

} // namespace

TEST_P(RetransmissionBase, FollowsTheLargestRecentVariance)
{
    const TimeOutCase& c = GetParam();
    Connecting fixture;
    ENetPeer* peer = fixture.peer;
    peer->roundTripTime = c.rtt;
    peer->roundTripTimeVariance = c.variance;
    peer->highestRoundTripTimeVariance = c.highestVariance;
    peer->lastRoundTripTimeVariance = c.lastVariance;
    peer->timeoutMaximum = c.timeoutMaximum;
    EXPECT_EQ(enet_protocol_retransmission_timeout(peer, 0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Estimates, RetransmissionBase,
                         ::testing::Values(
                             // Four times the variance, at least 1, above the round trip, and no
                             // less than 20 ms: on loopback the old cap of the variance term by
                             // the round trip left 2 ms, below a busy machine's scheduling delay.
                             TimeOutCase{"FloorOnLoopback", 1, 0, 0, 0, 30000, 20},
                             TimeOutCase{"SteadyPath", 10, 3, 3, 3, 30000, 22},
                             TimeOutCase{"VarianceAboveTheRoundTrip", 4, 5, 5, 5, 30000, 24},
                             // A delay earlier in this throttle interval, or in the one before,
                             // still counts after the running variance has forgotten it.
                             TimeOutCase{"DelayInThisInterval", 1, 0, 6, 1, 30000, 25},
                             TimeOutCase{"DelayInThePreviousInterval", 1, 1, 1, 7, 30000, 29},
                             TimeOutCase{"RunningVarianceLargest", 20, 9, 5, 2, 30000, 56},
                             TimeOutCase{"CappedByAFifthOfTheMaximum", 1, 0, 900, 0, 10000, 2000}),
                         [](const ::testing::TestParamInfo<TimeOutCase>& info) { return info.param.name; });

TEST(Connect, ChannelCountIsCappedAt255)
{
    ENetHost* host = enet_host_create(AF_INET6, nullptr, 48);
    ENetAddress to = address("::1", 9);
    ENetPeer* peer = enet_host_connect(host, &to, 300, 0);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->channelCount, 255u);
    auto* connect = static_cast<ENetOutgoingCommand*>(enet_list_front(&peer->outgoingCommands));
    EXPECT_EQ(connect->command.command & ENET_PROTOCOL_COMMAND_MASK, ENET_PROTOCOL_COMMAND_CONNECT);
    EXPECT_EQ(connect->command.connect.channelCount, 255u);
    EXPECT_EQ(connect->command.connect.mtu, 900u);
    // A second connection finds no free slot.
    EXPECT_EQ(enet_host_connect(host, &to, 1, 0), nullptr);
    enet_host_destroy(host);
}

struct MtuCase {
    uint32_t announced, expected;
};

class VerifyConnectMtu : public ::testing::TestWithParam<MtuCase>
{
};

TEST_P(VerifyConnectMtu, IsClampedAndNeverRaised)
{
    Connecting fixture;
    ENetEvent event{};
    EXPECT_EQ(fixture.receive(fixture.verifyConnect(GetParam().announced), &event), 1);
    EXPECT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
    EXPECT_EQ(fixture.peer->state, ENET_PEER_STATE_CONNECTED);
    EXPECT_EQ(fixture.peer->mtu, GetParam().expected);
    EXPECT_EQ(fixture.peer->outgoingSessionID, 2);
    EXPECT_EQ(fixture.peer->incomingSessionID, 1);
}

INSTANTIATE_TEST_SUITE_P(Announced, VerifyConnectMtu,
                         ::testing::Values(MtuCase{1400, 900}, MtuCase{500, 576}, MtuCase{700, 700}),
                         [](const ::testing::TestParamInfo<MtuCase>& info) {
                             return "mtu" + std::to_string(info.param.announced);
                         });

TEST(Acceptance, CompressedDatagramIsDroppedWhole)
{
    Connecting fixture;
    ENetEvent event{};
    EXPECT_EQ(fixture.receive(fixture.verifyConnect(900, ENET_PROTOCOL_HEADER_FLAG_COMPRESSED), &event), 0);
    EXPECT_EQ(event.type, ENET_EVENT_TYPE_NONE);
    EXPECT_EQ(fixture.peer->state, ENET_PEER_STATE_CONNECTING);
}

TEST(Acceptance, VerifyConnectWithAnotherConnectIdEndsTheAttempt)
{
    Connecting fixture;
    auto datagram = fixture.verifyConnect(900);
    datagram[4 + 40] ^= 0xFF;
    ENetEvent event{};
    fixture.receive(datagram, &event);
    EXPECT_EQ(fixture.peer->state, ENET_PEER_STATE_ZOMBIE);
    ASSERT_EQ(enet_host_service(fixture.host, &event, 0), 1);
    EXPECT_EQ(event.type, ENET_EVENT_TYPE_DISCONNECT);
    EXPECT_EQ(event.data, 0u);
}

TEST(Acceptance, TruncatedAndUnknownCommandsEndTheDatagram)
{
    Connecting fixture;
    for (size_t cut : {size_t(1), size_t(3), size_t(20), size_t(47)}) {
        auto datagram = fixture.verifyConnect(900);
        datagram.resize(cut);
        ENetEvent event{};
        EXPECT_EQ(fixture.receive(datagram, &event), 0) << cut;
        EXPECT_EQ(fixture.peer->state, ENET_PEER_STATE_CONNECTING) << cut;
    }
    auto datagram = fixture.verifyConnect(900);
    datagram[4] = 13; // no such command
    ENetEvent event{};
    EXPECT_EQ(fixture.receive(datagram, &event), 0);
    EXPECT_EQ(fixture.peer->state, ENET_PEER_STATE_CONNECTING);
}

namespace {

// A connected peer (the handshake completed by hand) for the send rules.
struct Connected : Connecting {
    Connected()
    {
        enet_host_flush(host); // the connect request leaves first
        ENetEvent event{};
        receive(verifyConnect(900), &event);
    }
    size_t queued(ENetList* list) { return enet_list_size(list); }
};

} // namespace

TEST(Send, FragmentBoundaryIs872Bytes)
{
    Connected c;
    std::vector<uint8_t> data(65536, 7);
    struct {
        size_t length;
        size_t commands;
        size_t lastLength;
    } cases[] = {{1, 1, 1}, {872, 1, 872}, {873, 2, 1}, {65536, 76, 65536 - 75 * 872}};
    for (auto& k : cases) {
        ENetPacket* packet = enet_packet_create(data.data(), k.length, ENET_PACKET_FLAG_RELIABLE);
        size_t before = c.queued(&c.peer->outgoingSendReliableCommands);
        ASSERT_EQ(enet_peer_send(c.peer, 0, packet), 0);
        EXPECT_EQ(c.queued(&c.peer->outgoingSendReliableCommands) - before, k.commands) << k.length;
        EXPECT_EQ(packet->referenceCount, k.commands);
        auto* last = static_cast<ENetOutgoingCommand*>(
            static_cast<void*>(enet_list_previous(enet_list_end(&c.peer->outgoingSendReliableCommands))));
        EXPECT_EQ(last->fragmentLength, k.lastLength) << k.length;
    }
}

TEST(Send, RefusalsLeaveThePacketWithTheCaller)
{
    Connected c;
    ENetPacket* packet = enet_packet_create("x", 1, ENET_PACKET_FLAG_RELIABLE);
    EXPECT_EQ(enet_peer_send(c.peer, 4, packet), -1); // no such channel
    EXPECT_EQ(packet->referenceCount, 0u);
    ENetPacket* huge = enet_packet_create(nullptr, 0x2000001, ENET_PACKET_FLAG_NO_ALLOCATE);
    EXPECT_EQ(enet_peer_send(c.peer, 0, huge), -1);
    enet_packet_destroy(huge);
    enet_peer_reset(c.peer);
    EXPECT_EQ(enet_peer_send(c.peer, 0, packet), -1); // not connected
    enet_packet_destroy(packet);
}

TEST(Send, UnreliableAfterSequence0xFFFFGoesReliable)
{
    Connected c;
    c.peer->channels[1].outgoingUnreliableSequenceNumber = 0xFFFF;
    ENetPacket* packet = enet_packet_create("abc", 3, 0);
    ASSERT_EQ(enet_peer_send(c.peer, 1, packet), 0);
    auto* command = static_cast<ENetOutgoingCommand*>(
        static_cast<void*>(enet_list_previous(enet_list_end(&c.peer->outgoingSendReliableCommands))));
    EXPECT_EQ(command->command.command, ENET_PROTOCOL_COMMAND_SEND_RELIABLE | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
}

TEST(TimeOut, ControlSettingsDeclareTheConnectionLostAfterTenSeconds)
{
    Connected c;
    ENetPeer* peer = c.peer;
    enet_peer_timeout(peer, 2, 10000, 10000);
    // Leave the handshake's acknowledgement behind us.
    c.host->serviceTime = enet_time_get();
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1);

    ENetPacket* packet = enet_packet_create("ctl", 3, ENET_PACKET_FLAG_RELIABLE);
    ASSERT_EQ(enet_peer_send(peer, 0, packet), 0);
    const uint32_t start = c.host->serviceTime;
    ENetEvent event{};
    ASSERT_EQ(enet_protocol_send_outgoing_commands(c.host, &event, 1), 0);
    ASSERT_FALSE(enet_list_empty(&peer->sentReliableCommands));

    std::vector<uint32_t> waits;
    uint32_t previous = start;
    for (int step = 0; step < 100 && event.type == ENET_EVENT_TYPE_NONE; ++step) {
        c.host->serviceTime = peer->nextTimeout;
        waits.push_back(peer->nextTimeout - previous);
        previous = peer->nextTimeout;
        enet_protocol_send_outgoing_commands(c.host, &event, 1);
    }
    ASSERT_EQ(event.type, ENET_EVENT_TYPE_DISCONNECT);
    EXPECT_EQ(event.data, 0u);
    // 504, then 504 (one attempt), then twice the base from the second on.
    ASSERT_GE(waits.size(), 3u);
    EXPECT_EQ(waits[0], 504u);
    EXPECT_EQ(waits[1], 504u);
    for (size_t i = 2; i < waits.size(); ++i)
        EXPECT_EQ(waits[i], 1008u) << i;
    // Lost at the first expiry at or after 10 s from the first sending.
    uint32_t lostAt = c.host->serviceTime - start;
    EXPECT_GE(lostAt, 10000u);
    EXPECT_LT(lostAt, 10000u + 1008u);
    EXPECT_EQ(peer->state, ENET_PEER_STATE_DISCONNECTED);
}

namespace {

// A connected peer with a 100 ms round trip (variance 25, or as given) that
// has sent four reliable commands on channel 0 (numbers 1 to 4) in three
// datagrams: at `start`, at start + 1 (numbers 2 and 3, in that order) and at
// start + 2.
struct FourInFlight : Connected {
    explicit FourInFlight(uint32_t roundTrip = 100, uint32_t variance = 25) : roundTrip(roundTrip)
    {
        peer->roundTripTime = roundTrip;
        peer->roundTripTimeVariance = peer->highestRoundTripTimeVariance = peer->lastRoundTripTimeVariance = variance;
        start = enet_time_get();
        host->serviceTime = start;
        peer->lastReceiveTime = start;                          // no ping in between
        enet_protocol_send_outgoing_commands(host, nullptr, 1); // the handshake's acknowledgement
        sendAt(0, 1);
        sendAt(1, 2);
        sendAt(2, 1);
    }
    void sendAt(uint32_t offset, int messages)
    {
        for (int i = 0; i < messages; ++i)
            EXPECT_EQ(enet_peer_send(peer, 0, enet_packet_create("msg", 3, ENET_PACKET_FLAG_RELIABLE)), 0);
        host->serviceTime = start + offset;
        enet_protocol_send_outgoing_commands(host, nullptr, 0);
    }
    // A command still waiting for its acknowledgement, else null.
    ENetOutgoingCommand* waiting(uint16_t sequence)
    {
        for (ENetListIterator i = enet_list_begin(&peer->sentReliableCommands);
             i != enet_list_end(&peer->sentReliableCommands); i = enet_list_next(i)) {
            auto* command = reinterpret_cast<ENetOutgoingCommand*>(i);
            if (command->command.channelID == 0 && command->reliableSequenceNumber == sequence)
                return command;
        }
        return nullptr;
    }
    // Time-out of a command still waiting for its acknowledgement, else 0.
    uint32_t timeoutOf(uint16_t sequence)
    {
        ENetOutgoingCommand* command = waiting(sequence);
        return command != nullptr ? command->roundTripTimeout : 0;
    }
    // The acknowledgement of `sequence` echoing `echoedOffset`, arriving
    // one round trip after it (the sample leaves the estimate as it was).
    void acknowledge(uint16_t sequence, uint32_t echoedOffset)
    {
        host->serviceTime = start + echoedOffset + roundTrip;
        ENetProtocol ack{};
        ack.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
        ack.channelID = 0;
        ack.acknowledge.receivedReliableSequenceNumber = sequence;
        ack.acknowledge.receivedSentTime = static_cast<uint16_t>(start + echoedOffset);
        EXPECT_EQ(enet_protocol_handle_acknowledge(host, nullptr, peer, &ack), 0);
        EXPECT_EQ(peer->roundTripTime, roundTrip);
    }
    uint32_t roundTrip;
    uint32_t start = 0;
};

struct OvertakenCase {
    const char* name;
    uint16_t acknowledged;
    uint32_t echoedOffset;
    uint32_t expected[4]; // time-outs of 1 to 4 afterwards (0: acknowledged)
};

class Overtaken : public ::testing::TestWithParam<OvertakenCase>
{
};

} // namespace

// A waiting command that a later one overtook waits a round trip plus the
// reordering margin (a quarter of it), 125 ms, instead of 100 + 4 x 25.
TEST_P(Overtaken, OnlyCommandsSentBeforeTheAcknowledgedOneWaitLess)
{
    const OvertakenCase& k = GetParam();
    FourInFlight c;
    ASSERT_EQ(enet_list_size(&c.peer->sentReliableCommands), 4u);
    for (uint16_t sequence = 1; sequence <= 4; ++sequence)
        ASSERT_EQ(c.timeoutOf(sequence), 200u) << sequence;
    c.acknowledge(k.acknowledged, k.echoedOffset);
    for (uint16_t sequence = 1; sequence <= 4; ++sequence)
        EXPECT_EQ(c.timeoutOf(sequence), k.expected[sequence - 1]) << sequence;
}

INSTANTIATE_TEST_SUITE_P(Acknowledgements, Overtaken,
                         ::testing::Values(
                             // The order of sending counts, also within one datagram.
                             OvertakenCase{"FirstOfTheSecondDatagram", 2, 1, {125, 0, 200, 200}},
                             OvertakenCase{"SecondOfTheSecondDatagram", 3, 1, {125, 125, 0, 200}},
                             OvertakenCase{"Latest", 4, 2, {125, 125, 125, 0}},
                             // An acknowledgement of an earlier sending than the latest (its echo
                             // predates it) tells only by the time: those sent before that.
                             OvertakenCase{"EarlierSending", 4, 1, {125, 200, 200, 0}},
                             // One for nothing waiting (a duplicate) likewise.
                             OvertakenCase{"NothingWaiting", 9, 2, {125, 125, 125, 200}},
                             OvertakenCase{"Oldest", 1, 0, {0, 200, 200, 200}}),
                         [](const ::testing::TestParamInfo<OvertakenCase>& info) { return info.param.name; });

TEST(Retransmission, OvertakenCommandIsSentAgainAfterARoundTripAndTheMargin)
{
    FourInFlight c;
    c.acknowledge(2, 1);
    EXPECT_EQ(c.peer->nextTimeout, c.start + 125);

    c.host->serviceTime = c.start + 124;
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
    EXPECT_EQ(c.peer->retransmissions, 0u);
    c.host->serviceTime = c.start + 125;
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
    EXPECT_EQ(c.peer->retransmissions, 1u);
    auto* resent =
        reinterpret_cast<ENetOutgoingCommand*>(enet_list_previous(enet_list_end(&c.peer->sentReliableCommands)));
    EXPECT_EQ(resent->reliableSequenceNumber, 1u);
    EXPECT_EQ(resent->sendAttempts, 2u);
    EXPECT_EQ(c.timeoutOf(3), 200u); // the others still wait
}

namespace {

struct LostCommandCase {
    const char* name;
    uint32_t roundTrip, variance;
    bool overtaken;    // command 2 is acknowledged while command 1 waits
    uint32_t waits[3]; // command 1's time-outs: first sending, second, third
};

class LostCommand : public ::testing::TestWithParam<LostCommandCase>
{
};

} // namespace

// Once a later command was acknowledged first, a command is known lost: its
// later sendings wait the round trip plus four times the variance without
// the 20 ms floor (which is there for delays), backing off linearly. The
// second sending is lost as often as the first, and after it nothing may
// follow that could overtake it.
TEST_P(LostCommand, WaitsWithoutTheFloorOnceOvertaken)
{
    const LostCommandCase& k = GetParam();
    FourInFlight c(k.roundTrip, k.variance);
    if (k.overtaken)
        c.acknowledge(2, 1);
    uint32_t expiry = c.start;
    for (uint16_t sending = 1; sending <= 3; ++sending) {
        ENetOutgoingCommand* first = c.waiting(1);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->roundTripTimeout, k.waits[sending - 1]) << "sending " << sending;
        expiry += k.waits[sending - 1];
        c.host->serviceTime = expiry - 1;
        enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
        EXPECT_EQ(first->sendAttempts, sending) << "sent again early, after sending " << sending;
        c.host->serviceTime = expiry;
        enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
        EXPECT_EQ(first->sendAttempts, sending + 1) << "not sent again in time, after sending " << sending;
        ASSERT_EQ(c.peer->state, ENET_PEER_STATE_CONNECTED);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, LostCommand,
                         ::testing::Values(
                             // Loopback: a round trip of 1 ms, the variance term at its least, 1;
                             // no reordering margin on so short a path.
                             LostCommandCase{"OvertakenOnLoopback", 1, 1, true, {1, 5, 10}},
                             // Nothing shows a loss: every sending waits at least 20 ms.
                             LostCommandCase{"NotOvertakenOnLoopback", 1, 1, false, {20, 20, 40}},
                             // Where the estimate is above the floor, the overtaken command's later
                             // sendings wait the same as any other's.
                             LostCommandCase{"OvertakenOnASlowPath", 100, 25, true, {125, 200, 400}},
                             LostCommandCase{"NotOvertakenOnASlowPath", 100, 25, false, {200, 200, 400}}),
                         [](const ::testing::TestParamInfo<LostCommandCase>& info) { return info.param.name; });

TEST(Ping, QuietConnectedPeerPingsAfterThePingInterval)
{
    Connected c;
    ENetPeer* peer = c.peer;
    c.host->serviceTime = enet_time_get();
    peer->lastReceiveTime = c.host->serviceTime;
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1); // the acknowledgement

    c.host->serviceTime = peer->lastReceiveTime + 499;
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
    EXPECT_TRUE(enet_list_empty(&peer->sentReliableCommands));

    c.host->serviceTime = peer->lastReceiveTime + 500;
    enet_protocol_send_outgoing_commands(c.host, nullptr, 1);
    ASSERT_EQ(enet_list_size(&peer->sentReliableCommands), 1u);
    auto* ping = static_cast<ENetOutgoingCommand*>(enet_list_front(&peer->sentReliableCommands));
    EXPECT_EQ(ping->command.command & ENET_PROTOCOL_COMMAND_MASK, ENET_PROTOCOL_COMMAND_PING);
}

TEST(Wire, CommandsSurviveEncodeAndDecode)
{
    ENetProtocol in{};
    in.command = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    in.channelID = 3;
    in.reliableSequenceNumber = 0xBEEF;
    in.sendFragment.startSequenceNumber = 0x1234;
    in.sendFragment.dataLength = 872;
    in.sendFragment.fragmentCount = 76;
    in.sendFragment.fragmentNumber = 75;
    in.sendFragment.totalLength = 65536;
    in.sendFragment.fragmentOffset = 65400;
    uint8_t wire[48];
    ASSERT_EQ(enet_wire_encode_command(&in, wire), 24u);
    EXPECT_EQ(wire[2], 0xBE); // big-endian on the wire
    EXPECT_EQ(wire[3], 0xEF);
    ENetProtocol out;
    enet_wire_decode_command(wire, &out);
    EXPECT_EQ(memcmp(&in.sendFragment, &out.sendFragment, sizeof(in.sendFragment)), 0);
    EXPECT_EQ(out.reliableSequenceNumber, 0xBEEF);
    for (uint8_t n = 0; n < 16; ++n) {
        static const size_t sizes[16] = {0, 8, 48, 44, 8, 4, 6, 8, 24, 8, 12, 16, 24, 0, 0, 0};
        EXPECT_EQ(enet_protocol_command_size(n), sizes[n]) << int(n);
    }
}
