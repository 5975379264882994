// RTP video queue: FEC blocks, recovery, losses, speculation and counters,
// driven through the receive path with datagrams built like a host's.
#include "videotestkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace zrtest;

namespace {

Bytes keyFrame(size_t sliceLength = 2500)
{
    return concat({nal(0x67, 12), nal(0x68, 4), nal(0x65, sliceLength, 0x11)});
}

Bytes predictedFrame(size_t sliceLength, uint8_t fill)
{
    Bytes slice = nal(0x41, sliceLength, fill);
    // Distinct bytes per position, so that a shard in the wrong place shows.
    for (size_t i = 5; i < slice.size(); i++) {
        slice[i] = static_cast<uint8_t>(fill + i * 7);
        if (slice[i] == 0)
            slice[i] = 1;
    }
    return slice;
}

class RtpVideoQueueTest : public ::testing::Test
{
protected:
    void start(StreamSetup setup = {})
    {
        initVideo(rec, setup);
        host = std::make_unique<HostPacketizer>(setup.packetSize, setup.version);
    }
    void TearDown() override { cleanupVideo(); }

    void sendKeyFrame(uint32_t frame = 1)
    {
        receiveAll(host->frame(frame, keyFrame(), {.frameType = 2}));
        ASSERT_FALSE(rec.units.empty());
    }

    uint32_t counter(int index)
    {
        uint32_t counters[VIDEO_PACKET_COUNTER_COUNT];
        ZrGetVideoPacketCounters(counters);
        return counters[index];
    }

    Recorder rec;
    std::unique_ptr<HostPacketizer> host;
};

TEST_F(RtpVideoQueueTest, ParityShardsAreRoundedUp)
{
    struct Case {
        int dataPackets;
        int percentage;
        uint32_t parity;
    } cases[] = {{10, 20, 2}, {11, 20, 3}, {1, 1, 1}, {4, 0, 0}, {20, 50, 10}};
    for (const Case& c : cases) {
        start({.packetSize = 256});
        size_t payload = static_cast<size_t>(c.dataPackets) * (256 + 16 - 32) - host->headerLength() - 20;
        auto packets = host->frame(1, concat({nal(0x67, 4), nal(0x68, 4), nal(0x65, payload - 18)}),
                                   {.frameType = 2, .fecPercentage = c.percentage});
        receive(packets[0]);
        EXPECT_EQ(counter(VIDEO_COUNTER_DATA_ANNOUNCED), static_cast<uint32_t>(c.dataPackets));
        EXPECT_EQ(counter(VIDEO_COUNTER_PARITY_ANNOUNCED), c.parity) << c.dataPackets << " at " << c.percentage;
        cleanupVideo();
    }
}

TEST_F(RtpVideoQueueTest, CompleteFramesPassInOrderWithoutRecovery)
{
    start();
    sendKeyFrame();
    Bytes p = predictedFrame(5000, 3);
    receiveAll(host->frame(2, p));
    ASSERT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(rec.units[1].bytes, p);
    EXPECT_EQ(rec.units[1].frameType, FRAME_TYPE_PFRAME);
    EXPECT_EQ(counter(VIDEO_COUNTER_RECOVERED), 0u);
    EXPECT_EQ(rec.framesCompleted, (std::vector<uint32_t>{1, 2}));
}

// Every erasure pattern the parity can repair, in shuffled arrival order.
TEST_F(RtpVideoQueueTest, RecoversEveryPatternUpToTheParityCount)
{
    std::mt19937 rng(11);
    // Six full packets, so that a rebuilt last packet carries no padding.
    Bytes p = predictedFrame(6 * (1024 + 16 - 32) - 8 - 5, 9);
    StreamSetup setup;
    HostPacketizer probe(setup.packetSize, setup.version);
    probe.frame(1, keyFrame());
    const size_t total = probe.frame(2, p, {.fecPercentage = 50}).size();
    ASSERT_EQ(total, 9u); // 6 data + 3 parity

    int patterns = 0;
    zrtest::forEachErasure(static_cast<int>(total), 3, [&](const std::vector<uint8_t>& marks) {
        rec = Recorder();
        start(setup);
        sendKeyFrame();
        auto packets = host->frame(2, p, {.fecPercentage = 50});
        std::vector<Bytes> kept;
        for (size_t i = 0; i < packets.size(); i++) {
            if (!marks[i])
                kept.push_back(packets[i]);
        }
        std::shuffle(kept.begin(), kept.end(), rng);
        receiveAll(kept);
        ASSERT_EQ(rec.units.size(), 2u) << "pattern " << patterns;
        EXPECT_EQ(rec.units[1].bytes, p);
        int lostData = 0;
        for (int i = 0; i < 6; i++)
            lostData += marks[i];
        EXPECT_GE(counter(VIDEO_COUNTER_RECOVERED), static_cast<uint32_t>(lostData));
        cleanupVideo();
        patterns++;
    });
    EXPECT_EQ(patterns, 1 + 9 + 36 + 84);
}

TEST_F(RtpVideoQueueTest, NineOfTenDataAndOneParityRebuildTheMissingPacket)
{
    start();
    sendKeyFrame();
    Bytes p = predictedFrame(10 * (1024 + 16 - 32) - 8 - 5, 21);
    auto packets = host->frame(2, p, {.fecPercentage = 20});
    ASSERT_EQ(packets.size(), 12u);
    packets.erase(packets.begin() + 4); // a data packet
    packets.pop_back();                 // one parity packet
    receiveAll(packets);
    ASSERT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(rec.units[1].bytes, p);
    EXPECT_EQ(rec.units[1].frameNumber, 2);
    EXPECT_EQ(counter(VIDEO_COUNTER_RECOVERED), 1u);
    ASSERT_EQ(rec.fecReports.size(), 1u); // recovery reports the block
}

TEST_F(RtpVideoQueueTest, DuplicatesAreDroppedAndCounted)
{
    start();
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(4000, 5));
    ASSERT_EQ(packets.size(), 5u);
    // After a gap every copy reaches the block; in order, a copy is older
    // than the next expected sequence and never gets that far.
    receiveAll({packets[0], packets[2], packets[2], packets[3], packets[0], packets[3]});
    EXPECT_EQ(counter(VIDEO_COUNTER_DUPLICATES), 2u);
    receiveAll({packets[1], packets[4]});
    ASSERT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(counter(VIDEO_COUNTER_DUPLICATES), 2u);
}

TEST_F(RtpVideoQueueTest, AnIncompleteFrameIsDeclaredLostWhenTheNextBegins)
{
    for (bool rfi : {true, false}) {
        rec = Recorder();
        start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = rfi});
        sendKeyFrame();
        auto packets = host->frame(2, predictedFrame(10 * 1000, 1), {.fecPercentage = 20});
        ASSERT_EQ(packets.size(), 12u);
        // The tail is lost (three data packets and both parity): nothing
        // hints at the loss until the next frame begins.
        packets.resize(7);
        receiveAll(packets);
        EXPECT_EQ(rec.units.size(), 1u);
        size_t reportsBefore = rec.fecReports.size();
        receiveAll(host->frame(3, predictedFrame(800, 2)));

        EXPECT_TRUE(rec.logged("Unrecoverable frame 2: 7+0=7 received < 10 needed\n"));
        EXPECT_EQ(rec.fecReports.size(), reportsBefore + 1);
        EXPECT_EQ(counter(VIDEO_COUNTER_UNRECOVERED), 3u);
        // Frame 3 depends on the lost one and is not decoded.
        EXPECT_EQ(rec.units.size(), 1u);
        if (rfi) {
            EXPECT_TRUE(rec.logged("Sending RFI request for unrecoverable frame 2\n"));
            ASSERT_FALSE(rec.invalidations.empty());
            EXPECT_EQ(rec.invalidations.front(), 2u);
            EXPECT_EQ(rec.idrRequests, 0);
        }
        else {
            EXPECT_TRUE(rec.invalidations.empty());
            EXPECT_TRUE(rec.logged("Waiting for IDR frame\n"));
            EXPECT_EQ(rec.idrRequests, 1);
        }
        cleanupVideo();
    }
}

TEST_F(RtpVideoQueueTest, SpeculativeRequestWhenLossExceedsParity)
{
    start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = true});
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(10 * 1000, 1), {.fecPercentage = 20});
    packets.erase(packets.begin() + 2, packets.begin() + 5);
    receiveAll(std::vector<Bytes>(packets.begin(), packets.begin() + 3));
    EXPECT_TRUE(rec.logged("Sending speculative RFI request for predicted loss of frame 2\n"));
    EXPECT_EQ(rec.invalidations, (std::vector<uint32_t>{2}));
    // The frame's end and the next frame add no second request for frame 2.
    receiveAll(std::vector<Bytes>(packets.begin() + 3, packets.end()));
    receiveAll(host->frame(3, predictedFrame(800, 2)));
    EXPECT_EQ(std::count(rec.invalidations.begin(), rec.invalidations.end(), 2u), 1);
}

TEST_F(RtpVideoQueueTest, ALaterBlockOfTheFrameGivesItUp)
{
    start();
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(12000, 7), {.blocks = 3});
    // Drop all of block 0 and block 1 but one packet of block 0 ... simply
    // start with a packet of block 2.
    std::vector<Bytes> block2;
    for (auto& p : packets) {
        if (((p[16 + 11] >> 4) & 3) == 2)
            block2.push_back(p);
    }
    receiveAll(block2);
    EXPECT_TRUE(rec.logged("Unrecoverable frame 2: lost FEC blocks 1 to 2"));
    EXPECT_EQ(rec.units.size(), 1u);
    // The next frame is taken again.
    receiveAll(host->frame(3, keyFrame(), {.frameType = 2}));
    EXPECT_EQ(rec.units.size(), 2u);
}

TEST_F(RtpVideoQueueTest, MultiBlockFramesAreJoinedInOrder)
{
    start();
    sendKeyFrame();
    Bytes p = predictedFrame(30000, 13);
    auto packets = host->frame(2, p, {.fecPercentage = 25, .blocks = 3});
    packets.erase(packets.begin() + 2); // one data packet of block 0
    receiveAll(packets);
    ASSERT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(rec.units[1].bytes, p);
    EXPECT_EQ(rec.fecCounts.size(), 1u + 3u);
}

TEST_F(RtpVideoQueueTest, OldHostsNeverRecover)
{
    start({.version = "4.0.0.0"});
    receiveAll(host->frame(1, keyFrame()));
    ASSERT_EQ(rec.units.size(), 1u);
    auto packets = host->frame(2, predictedFrame(5000, 3));
    packets.erase(packets.begin() + 1);
    receiveAll(packets);
    EXPECT_TRUE(rec.logged("FEC recovery not supported on Gen 4 servers"));
    EXPECT_EQ(rec.units.size(), 1u);
}

TEST_F(RtpVideoQueueTest, FecStatusReportCarriesTheBlockState)
{
    start();
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(10 * 1000, 1), {.fecPercentage = 20});
    packets.erase(packets.begin() + 3);
    receiveAll(packets);
    ASSERT_EQ(rec.fecReports.size(), 1u);
    const Bytes& r = rec.fecReports[0];
    auto be16 = [&](int o) { return r[o] << 8 | r[o + 1]; };
    EXPECT_EQ(r[0] << 24 | r[1] << 16 | r[2] << 8 | r[3], 2);
    EXPECT_EQ(be16(8), 1);   // missing
    EXPECT_EQ(be16(10), 10); // data shards
    EXPECT_EQ(be16(12), 2);  // parity shards
    EXPECT_EQ(be16(14), 9);  // data received
    EXPECT_EQ(be16(16), 1);  // parity received at the moment of recovery
    EXPECT_EQ(r[18], 20);
    EXPECT_EQ(r[19], 0);
    EXPECT_EQ(r[20], 1);
}

TEST_F(RtpVideoQueueTest, ReportsGoOnlyToDuduveriHosts)
{
    start({.version = "7.1.431.0"});
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(5000, 1));
    packets.erase(packets.begin() + 1);
    receiveAll(packets);
    EXPECT_EQ(rec.units.size(), 2u);
    EXPECT_TRUE(rec.fecReports.empty());
    EXPECT_FALSE(rec.fecCounts.empty());
}

TEST_F(RtpVideoQueueTest, SpeculationStopsAfterAWrongPredictionForFiveMinutes)
{
    start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = true});
    sendKeyFrame();
    // Frame 2 arrives with a gap of three that fills later: the prediction
    // (more missing than parity) is wrong.
    auto packets = host->frame(2, predictedFrame(10 * 1000, 1), {.fecPercentage = 20});
    std::vector<Bytes> order(packets.begin(), packets.end());
    std::rotate(order.begin() + 2, order.begin() + 5, order.begin() + 8);
    receiveAll(order);
    EXPECT_TRUE(rec.logged("Sending speculative RFI request for predicted loss of frame 2"));
    EXPECT_TRUE(rec.logged("Leaving speculative RFI mode"));

    // Later gaps do not speculate again.
    rec.logs.clear();
    auto next = host->frame(3, predictedFrame(10 * 1000, 2), {.fecPercentage = 20});
    next.erase(next.begin() + 2, next.begin() + 5);
    receiveAll(std::vector<Bytes>(next.begin(), next.begin() + 6));
    EXPECT_FALSE(rec.logged("speculative RFI request"));
}

TEST_F(RtpVideoQueueTest, RebuiltPacketWithImpossibleFlagsIsRefused)
{
    start();
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(5 * 1000, 1), {.fecPercentage = 40});
    // Corrupt the flags byte of a parity packet: the rebuilt packet's flags
    // come out wrong.
    packets[packets.size() - 1][16 + 8] ^= 0x80;
    packets[packets.size() - 2][16 + 8] ^= 0x80;
    packets.erase(packets.begin() + 2);
    packets.erase(packets.end() - 2);
    receiveAll(packets);
    EXPECT_TRUE(rec.logged("FEC recovery returned corrupt packet"));
    EXPECT_EQ(counter(VIDEO_COUNTER_CORRUPT_REBUILT), 1u);
    EXPECT_EQ(rec.units.size(), 1u);
}

TEST_F(RtpVideoQueueTest, PacketOutsideTheBlockRangeIsDropped)
{
    start();
    sendKeyFrame();
    auto packets = host->frame(2, predictedFrame(5 * 1000, 1));
    Bytes stray = packets[1];
    // Claims the block's range starts later than the first packet said.
    uint32_t fec = getLe32(&stray[16 + 12]);
    putLe32(&stray[16 + 12], (fec & ~(0x3FFu << 12)));
    stray[2] = 0;
    stray[3] = static_cast<uint8_t>(packets[0][3] - 1);
    receive(packets[0]);
    receive(stray);
    receiveAll(std::vector<Bytes>(packets.begin() + 1, packets.end()));
    ASSERT_EQ(rec.units.size(), 2u);
}

} // namespace
