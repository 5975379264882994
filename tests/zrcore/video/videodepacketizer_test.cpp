// Depacketizer and decode-unit queue: NAL handling, frame headers of each
// host version, recovery policy, drop limits and the pull operations.
#include "pyrowavegenerator.h"
#include "videotestkit.h"

#include <gtest/gtest.h>

#include <thread>

using namespace zrtest;

namespace {

// The first header byte of each H.264 unit sets its type: 0x67 is an SPS, 0x68 a PPS, 0x09 an
// access unit delimiter and 0x06 an SEI; the last argument is the fill byte, so each unit's bytes
// can be told apart in output comparisons.
const Bytes sps = nal(0x67, 10, 0x21);
const Bytes pps = nal(0x68, 4, 0x22);
const Bytes aud = nal(0x09, 1, 0x10);
const Bytes sei = nal(0x06, 20, 0x33);

// 0x65 marks an IDR slice; at the default 3000 bytes it spans several packets, so key frames
// exercise multi-packet reassembly.
Bytes idrSlice(size_t length = 3000)
{
    return nal(0x65, length, 0x44);
}
// 0x41 marks a non-IDR slice, used for P-frames.
Bytes pSlice(size_t length = 900, uint8_t fill = 0x55)
{
    return nal(0x41, length, fill);
}

class DepacketizerTest : public ::testing::Test
{
protected:
    void start(StreamSetup setup = {})
    {
        initVideo(rec, setup);
        // The host side packetizes with the same packet size and version as the client, so the
        // frame headers it writes match what the client expects to parse.
        host = std::make_unique<HostPacketizer>(setup.packetSize, setup.version);
    }
    void TearDown() override { cleanupVideo(); }

    // Packetizes one whole frame and feeds every datagram to the client at once, in order.
    void send(uint32_t frame, const Bytes& bitstream, PacketOptions options = {})
    {
        receiveAll(host->frame(frame, bitstream, options));
    }

    Recorder rec;
    std::unique_ptr<HostPacketizer> host;
};

TEST_F(DepacketizerTest, KeyFrameParameterSetsBecomeBuffersOfTheirOwn)
{
    start();
    Bytes slice = idrSlice();
    send(1, concat({sps, pps, slice}), {.frameType = 2});
    ASSERT_EQ(rec.units.size(), 1u);
    const SubmittedUnit& unit = rec.units[0];
    EXPECT_EQ(unit.frameType, FRAME_TYPE_IDR);
    // The slice continues in the frame's later packets, one buffer each.
    ASSERT_GE(unit.bufferTypes.size(), 3u);
    EXPECT_EQ(std::vector<int>(unit.bufferTypes.begin(), unit.bufferTypes.begin() + 3),
              (std::vector<int>{BUFFER_TYPE_SPS, BUFFER_TYPE_PPS, BUFFER_TYPE_PICDATA}));
    EXPECT_EQ(unit.bytes, concat({sps, pps, slice}));
    EXPECT_EQ(rec.framesCompleted, (std::vector<uint32_t>{1}));
}

TEST_F(DepacketizerTest, HevcKeyFrameSplitsVpsSpsPps)
{
    start({.format = VIDEO_FORMAT_H265});
    // HEVC headers carry the unit type shifted left by one: 32 is VPS, 33 SPS, 34 PPS, 19 an IDR
    // slice and 39 a prefix SEI.
    Bytes vps = nal(32 << 1, 8), hsps = nal(33 << 1, 8), hpps = nal(34 << 1, 4);
    Bytes slice = nal(19 << 1, 2000, 0x77);
    Bytes hsei = nal(39 << 1, 30);
    // The leading type 35 unit (an access unit delimiter) and the SEI are expected to be dropped,
    // which is why the expected bytes start at the VPS.
    send(1, concat({nal(35 << 1, 2), hsei, vps, hsps, hpps, slice}), {.frameType = 2});
    ASSERT_EQ(rec.units.size(), 1u);
    ASSERT_GE(rec.units[0].bufferTypes.size(), 4u);
    EXPECT_EQ(std::vector<int>(rec.units[0].bufferTypes.begin(), rec.units[0].bufferTypes.begin() + 4),
              (std::vector<int>{BUFFER_TYPE_VPS, BUFFER_TYPE_SPS, BUFFER_TYPE_PPS, BUFFER_TYPE_PICDATA}));
    EXPECT_EQ(rec.units[0].bytes, concat({vps, hsps, hpps, slice}));
}

TEST_F(DepacketizerTest, HevcKeepsLeadingSeiWhenTheDecoderWantsIt)
{
    start({.format = VIDEO_FORMAT_H265, .capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_KEEP_HEVC_SEI});
    Bytes vps = nal(32 << 1, 8), hsps = nal(33 << 1, 8), hpps = nal(34 << 1, 4);
    // Type 20 is the other HEVC IDR slice type, so this key frame takes a different slice type
    // than the previous test.
    Bytes slice = nal(20 << 1, 2000, 0x77);
    Bytes hsei = nal(39 << 1, 30);
    send(1, concat({hsei, vps, hsps, hpps, slice}), {.frameType = 2});
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].bytes, concat({hsei, vps, hsps, hpps, slice}));
}

TEST_F(DepacketizerTest, PredictedFrameLosesAudSeiAndStrayPps)
{
    start();
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    Bytes slice = pSlice(1500);
    send(2, concat({aud, sei, pps, slice}));
    ASSERT_EQ(rec.units.size(), 2u);
    // Only the slice survives; the AUD, the SEI and the PPS that is not part of a key frame are
    // all stripped.
    EXPECT_EQ(rec.units[1].bytes, slice);
    EXPECT_EQ(rec.units[1].frameType, FRAME_TYPE_PFRAME);
    EXPECT_EQ(rec.units[1].bufferTypes.size(), 2u); // first packet, then the rest of the slice
}

TEST_F(DepacketizerTest, FramesWaitForTheFirstKeyFrame)
{
    start();
    send(1, pSlice());
    EXPECT_TRUE(rec.units.empty());
    EXPECT_TRUE(rec.logged("Waiting for IDR frame\n"));
    send(2, concat({sps, pps, idrSlice()}), {.frameType = 2});
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].frameNumber, 2);
}

// The bytes before the bitstream differ by host version; the bitstream
// must come out whole for each.
TEST_F(DepacketizerTest, FrameHeaderLengthFollowsTheHostVersion)
{
    const char* versions[] = {"4.0.0.0",   "5.0.0.0",   "7.1.320.0", "7.1.350.0", "7.1.415.0",
                              "7.1.431.0", "7.1.446.0", "7.1.450.0", "7.2.0.0",   "7.1.431.-1"};
    for (const char* version : versions) {
        // A fresh recorder for each version, so the two-unit count applies to that version alone.
        rec = Recorder();
        start({.version = version});
        Bytes frame = concat({sps, pps, idrSlice(1800)});
        send(1, frame, {.frameType = 2});
        Bytes p = pSlice(2500);
        send(2, p);
        ASSERT_EQ(rec.units.size(), 2u) << version;
        EXPECT_EQ(rec.units[0].bytes, frame) << version;
        EXPECT_EQ(rec.units[1].bytes, p) << version;
        cleanupVideo();
    }
}

TEST_F(DepacketizerTest, GapInsideAFrameDropsItAndAsksForRepair)
{
    struct Case {
        bool rfi;
        bool waitForIdrFirst;
    } cases[] = {{true, false}, {false, false}, {true, true}};
    for (const Case& c : cases) {
        rec = Recorder();
        start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = c.rfi});
        if (!c.waitForIdrFirst) {
            send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
        }
        else {
            // Building the packets advances the host's frame state without delivering them, so
            // frame 2 follows a key frame the client never saw.
            host->frame(1, concat({sps, pps, idrSlice()})); // never arrives
        }
        auto packets = host->frame(2, pSlice(3000), {.fecPercentage = 0});
        // Tamper with the stream packet index of the second packet: a gap
        // of one that the FEC layer cannot see.
        uint32_t index = getLe32(&packets[1][16]);
        // The stream packet index sits in the upper 24 bits of the first word after the 16-byte
        // RTP header, so adding 1 << 8 advances it by one.
        putLe32(&packets[1][16], index + (1u << 8));
        receiveAll(packets);
        EXPECT_TRUE(rec.logged("Depacketizer detected corrupt frame: 2"));
        // Only a client that already holds a key frame can ask for an invalidation range; without
        // RFI, or before any key frame, it falls back to IDR requests.
        if (c.rfi && !c.waitForIdrFirst) {
            EXPECT_EQ(rec.invalidations, (std::vector<uint32_t>{2}));
            EXPECT_EQ(rec.idrRequests, 0);
        }
        else {
            EXPECT_TRUE(rec.invalidations.empty());
            EXPECT_GE(rec.idrRequests, 1);
        }
        cleanupVideo();
    }
}

TEST_F(DepacketizerTest, RfiAnswerFrameEndsTheWait)
{
    start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = true});
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    host->frame(2, pSlice()); // lost
    // Frame 3 reveals the gap, so frame 2 is reported and frame 3 is dropped, leaving only frame 1
    // delivered.
    send(3, pSlice());        // depends on frame 2
    EXPECT_TRUE(rec.logged("Sending RFI request for unrecoverable frame 2\n"));
    EXPECT_TRUE(rec.logged("Waiting for RFI frame\n"));
    EXPECT_EQ(rec.units.size(), 1u);
    // Frame type 5 marks the host's answer to the invalidation; it ends the wait even though it is
    // a P-frame.
    send(4, pSlice(), {.frameType = 5});
    EXPECT_TRUE(rec.logged("Next post-invalidation frame is: 4 (P-frame)\n"));
    ASSERT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(rec.units[1].frameNumber, 4);
}

TEST_F(DepacketizerTest, LtrAcknowledgementForDuduveriHostsWithRfi)
{
    start({.capabilities = CAPABILITY_DIRECT_SUBMIT | CAPABILITY_RFI_H264, .hostRfi = true});
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2, .ltrWanted = true});
    send(2, pSlice());
    // When checked after frame 2, frame 1, the key frame sent with an LTR wanted, is the only
    // acknowledged frame.
    EXPECT_EQ(rec.ltrAcks, (std::vector<uint32_t>{1}));
}

// Frames sit in the decode-unit queue for the decode thread or a pulling
// renderer.
class DecodeUnitQueueTest : public DepacketizerTest
{
protected:
    // A pull renderer makes finished frames wait in the queue instead of being submitted directly,
    // so the tests can drain it themselves.
    void SetUp() override { start({.capabilities = CAPABILITY_PULL_RENDERER}); }
    PDECODE_UNIT pull()
    {
        PDECODE_UNIT unit = nullptr;
        // Returns null when nothing is queued, so EXPECT_EQ(pull(), nullptr) checks for an empty
        // queue.
        return ZrPollForDecodeUnit(&unit) ? unit : nullptr;
    }
};

TEST_F(DecodeUnitQueueTest, DecoderAskingForIdrEmptiesTheQueueUntilAKeyFrame)
{
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    for (uint32_t f = 2; f <= 5; f++)
        send(f, pSlice());
    PDECODE_UNIT unit = pull();
    ASSERT_NE(unit, nullptr);
    ZrScanDecodeUnitSei(unit);
    ZrCompleteDecodeUnit(unit, DECODE_STATUS_OK);
    unit = pull();
    ASSERT_NE(unit, nullptr);
    // Frame 2 reports that it needs an IDR: the queued frames 3 to 5 are discarded and one request
    // goes out.
    ZrCompleteDecodeUnit(unit, DECODE_STATUS_NEED_IDR);
    EXPECT_TRUE(rec.logged("Requesting IDR frame on behalf of DR\n"));
    EXPECT_EQ(rec.idrRequests, 1);
    EXPECT_EQ(pull(), nullptr);

    // A P-frame after the request is still dropped; only the key frame 7 is queued again.
    send(6, pSlice());
    EXPECT_EQ(pull(), nullptr);
    send(7, concat({sps, pps, idrSlice()}), {.frameType = 2});
    unit = pull();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->frameNumber, 7);
    EXPECT_EQ(unit->frameType, FRAME_TYPE_IDR);
    ZrCompleteDecodeUnit(unit, DECODE_STATUS_OK);
}

TEST_F(DecodeUnitQueueTest, SixteenthFrameOverflowsTheQueue)
{
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    // Frames 1 to 15 fill the queue without an overflow; frame 16 overflows it.
    for (uint32_t f = 2; f <= 15; f++)
        send(f, pSlice());
    EXPECT_FALSE(rec.logged("overflow"));
    send(16, pSlice());
    EXPECT_TRUE(rec.logged("Video decode unit queue overflow\n"));
    EXPECT_EQ(rec.idrRequests, 1);
    // The overflow empties the queue, and the following P-frame is dropped until a key frame
    // arrives.
    EXPECT_EQ(pull(), nullptr);
    send(17, pSlice());
    EXPECT_EQ(pull(), nullptr);
}

TEST_F(DecodeUnitQueueTest, WaitEndsOnWakeAndShutdown)
{
    PDECODE_UNIT unit = nullptr;
    std::thread waker([] { ZrWakeDecodeUnitWaiters(); });
    // With nothing queued, a wake makes the wait return false instead of blocking.
    EXPECT_FALSE(ZrWaitForDecodeUnit(&unit));
    waker.join();

    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    ASSERT_TRUE(ZrWaitForDecodeUnit(&unit));
    EXPECT_EQ(unit->frameNumber, 1);
    ZrCompleteDecodeUnit(unit, DECODE_STATUS_OK);

    // After shutdown the wait also fails even if units could still arrive.
    depacketizerShutdownQueue();
    EXPECT_FALSE(ZrWaitForDecodeUnit(&unit));
    // A frame finished while stopping is freed, not leaked (the leak
    // checker of the sanitizer build watches), and not counted as completed.
    send(2, pSlice());
    EXPECT_EQ(rec.framesCompleted, (std::vector<uint32_t>{1}));
}

TEST_F(DecodeUnitQueueTest, CleanupCompletesQueuedUnits)
{
    send(1, concat({sps, pps, idrSlice()}), {.frameType = 2});
    send(2, pSlice());
    // Cleanup in TearDown frees both units and the partial frame below.
    receive(host->frame(3, pSlice(5000))[0]);
}

TEST_F(DepacketizerTest, ConsecutiveDropLimitForcesAnIdrRequest)
{
    start();
    int requestsBefore = rec.idrRequests;
    // No key frame ever arrives, so each P-frame is dropped; 119 drops stay below the limit and
    // add no IDR request.
    for (uint32_t f = 1; f <= 119; f++)
        send(f, pSlice(100));
    EXPECT_FALSE(rec.logged("Reached consecutive drop limit"));
    int requestsAt119 = rec.idrRequests;
    // The 120th consecutive drop reaches the limit and adds exactly one request.
    send(120, pSlice(100));
    EXPECT_TRUE(rec.logged("Reached consecutive drop limit\n"));
    EXPECT_EQ(rec.idrRequests, requestsAt119 + 1);
    EXPECT_EQ(requestsAt119, requestsBefore);
}

TEST_F(DepacketizerTest, Av1LastPayloadLengthTrimsThePadding)
{
    start({.format = VIDEO_FORMAT_AV1_MAIN8});
    Bytes obus(2200);
    // The varied pattern makes any leftover padding or shifted bytes show up in the comparison.
    for (size_t i = 0; i < obus.size(); i++)
        obus[i] = static_cast<uint8_t>(i * 13 + 1);
    auto packets = host->frame(1, obus, {.frameType = 2, .fecPercentage = 50});
    // With 50% FEC the missing packet is recovered at full packet length, so only the last payload
    // length in the frame header can trim it back to exactly 2200 bytes.
    packets.erase(packets.begin() + 2); // the short last packet, rebuilt as a full one
    receiveAll(packets);
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].bytes, obus);
    EXPECT_EQ(rec.units[0].frameType, FRAME_TYPE_IDR);
}

TEST_F(DepacketizerTest, Av1BadLastPayloadLengthsDropTheFrame)
{
    struct Case {
        uint16_t lastPayloadLength;
        const char* message;
    } cases[] = {{0, "Invalid last payload length for header on frame 1: 0 <= 0"},
                 {1100, "Invalid last payload length for packet size on frame 1"}};
    for (const Case& c : cases) {
        rec = Recorder();
        start({.format = VIDEO_FORMAT_AV1_MAIN8});
        // 1500 bytes with no FEC gives exactly two data packets.
        auto packets = host->frame(1, Bytes(1500, 0x42), {.frameType = 2, .fecPercentage = 0});
        ASSERT_EQ(packets.size(), 2u);
        // Writes the 16-bit little-endian last payload length at bytes 4 and 5 of the frame
        // header, which follows the 16-byte RTP header and the 16-byte video header.
        packets[0][16 + 16 + 4] = static_cast<uint8_t>(c.lastPayloadLength);
        packets[0][16 + 16 + 5] = static_cast<uint8_t>(c.lastPayloadLength >> 8);
        receiveAll(packets);
        EXPECT_TRUE(rec.logged(c.message)) << c.message;
        EXPECT_TRUE(rec.units.empty());
        EXPECT_GE(rec.idrRequests, 1);
        cleanupVideo();
    }
}

TEST_F(DepacketizerTest, UnitCarriesTimingAndColour)
{
    start({.version = "7.1.431.-1"});
    Bytes frame = concat({sps, pps, idrSlice()});
    send(1, frame, {.frameType = 2, .latency = 37});
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].hostLatency, 37);
    EXPECT_EQ(rec.units[0].colorspace, COLORSPACE_REC_709);
    // The presentation time is the RTP timestamp on a 90 kHz clock: 1500 * 1000 / 90 = 16666
    // microseconds after integer division.
    EXPECT_EQ(rec.units[0].rtpTimestamp, 1500u);
    EXPECT_EQ(rec.units[0].presentationTimeUs, 1500u * 1000 / 90);
    EXPECT_EQ(rec.units[0].fullLength, static_cast<int>(frame.size()));
}

// PyroWave frames skip the RTP queue: their packets run back to back
// through the RTP payloads of the frame.
std::vector<Bytes> pyroWaveDatagrams(uint32_t frameIndex, const std::vector<zrtest::Packet>& packets,
                                     uint16_t& sequence, uint32_t& streamIndex, int packetSize)
{
    Bytes stream;
    for (const auto& p : packets) {
        Bytes wire = p.wire();
        stream.insert(stream.end(), wire.begin(), wire.end());
    }
    // Each datagram is 16 header bytes, a 16-byte video header and step bytes of the stream, so it
    // totals packetSize + 16; with 1024 the step is 1008.
    const size_t step = packetSize + 16 - 32;
    std::vector<Bytes> out;
    for (size_t at = 0; at < stream.size(); at += step) {
        // Bytes 2 and 3 carry the big-endian sequence number; the other header bytes are fixed or
        // zero.
        Bytes d = {0x90,
                   0x60,
                   static_cast<uint8_t>(sequence >> 8),
                   static_cast<uint8_t>(sequence),
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0};
        // Sequence and stream index are passed by reference and keep counting across frames, so
        // only a deliberately erased datagram looks missing.
        sequence++;
        Bytes header(16, 0);
        putLe32(&header[0], streamIndex++ << 8);
        putLe32(&header[4], frameIndex);
        // The first chunk gets the start-of-frame flag, and the chunk that reaches the end of the
        // stream gets the end-of-frame flag; a single-chunk frame gets both.
        header[8] = VIDEO_PACKET_PICDATA | (at == 0 ? VIDEO_PACKET_SOF : 0) |
                    (at + step >= stream.size() ? VIDEO_PACKET_EOF : 0);
        d.insert(d.end(), header.begin(), header.end());
        d.insert(d.end(), stream.begin() + at, stream.begin() + std::min(stream.size(), at + step));
        out.push_back(d);
    }
    return out;
}

TEST_F(DepacketizerTest, PyroWaveFramesAreReassembledAndQueuedAsKeyFrames)
{
    start({.format = VIDEO_FORMAT_PYROWAVE, .capabilities = CAPABILITY_PULL_RENDERER});
    uint16_t sequence = 0;
    uint32_t streamIndex = 0;
    zrtest::FrameSpec spec;
    spec.frameId = 1;
    spec.payload = zrtest::patternBytes(3000, 1);
    spec.blockSize = 400;
    receiveAll(pyroWaveDatagrams(1, zrtest::buildFrame(spec), sequence, streamIndex, 1024));

    // Frame 2 loses an RTP payload in the middle; frame 3 arrives whole.
    spec.frameId = 2;
    spec.payload = zrtest::patternBytes(3000, 2);
    auto broken = pyroWaveDatagrams(2, zrtest::buildFrame(spec), sequence, streamIndex, 1024);
    // Removing the second datagram leaves a hole in the middle of frame 2's stream.
    broken.erase(broken.begin() + 1);
    receiveAll(broken);
    spec.frameId = 3;
    spec.payload = zrtest::patternBytes(2000, 3);
    receiveAll(pyroWaveDatagrams(3, zrtest::buildFrame(spec), sequence, streamIndex, 1024));

    std::vector<int> frames;
    PDECODE_UNIT unit = nullptr;
    while (ZrPollForDecodeUnit(&unit)) {
        SubmittedUnit copy = copyUnit(unit);
        EXPECT_EQ(copy.frameType, FRAME_TYPE_IDR);
        // Each payload's pattern is seeded with its frame number, and frame 3 alone is 2000 bytes
        // long.
        EXPECT_EQ(copy.bytes, zrtest::patternBytes(copy.frameNumber == 3 ? 2000 : 3000, copy.frameNumber));
        frames.push_back(unit->frameNumber);
        ZrCompleteDecodeUnit(unit, DECODE_STATUS_OK);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 3}));
    EXPECT_TRUE(rec.logged("PyroWave reassembly dropped frame 2"));
    // Losing a PyroWave frame only drops it; every delivered frame is a key frame, so no IDR
    // request is made.
    EXPECT_EQ(rec.idrRequests, 0);
}

} // namespace
