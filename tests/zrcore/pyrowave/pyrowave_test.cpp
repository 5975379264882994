// PyroWave reassembly: frames from the generator, fed as RTP payloads would
// carry them, with loss, repair, duplicates, late and older packets, and
// malformed headers and metadata.
#include "pyrowave.h"
#include "pyrowaveframe.h"
#include "pyrowavegenerator.h"
#include "zrinternal.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

using zrtest::buildFrame;
using zrtest::Bytes;
using zrtest::FrameSpec;
using zrtest::metadataEntry;
using zrtest::Packet;
using zrtest::patternBytes;
using zrtest::LogSink;

// The rules for every assembly here that is not testing dynamic HDR metadata.
const PYROWAVE_HDR_RULES kSdrRules = {0, 0, true};

class PyroWaveTest : public ::testing::Test
{
protected:
    // Logs go to the sink, which is cleared per test, so the drop-message test compares exact
    // text.
    void SetUp() override
    {
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        LogSink::instance().clear();
        pyroWaveInit(&m_Reassembly);
    }
    void TearDown() override
    {
        // Resets to free any partly received frame. The logger is cleared so later tests do not
        // write into this sink.
        pyroWaveReset(&m_Reassembly);
        zrListenerForSetup()->logMessage = nullptr;
    }

    int feed(const Bytes& bytes, uint64_t nowUs = 0, uint64_t deadlineUs = 0)
    {
        return pyroWaveFeed(&m_Reassembly, bytes.data(), bytes.size(), nowUs, deadlineUs);
    }

    // Feeds each packet as its own RTP payload, skipping the given indices;
    // returns the result of the last one fed.
    int feedPackets(const std::vector<Packet>& packets, const std::set<size_t>& skip = {})
    {
        // -100 is returned only when every packet was skipped.
        int result = -100;
        for (size_t i = 0; i < packets.size(); i++) {
            if (skip.count(i) == 0) {
                result = feed(packets[i].wire());
            }
        }
        return result;
    }

    // Assembles the ready frame and checks its layout against the spec.
    void expectAssembles(const FrameSpec& spec, uint16_t expectedLatency = 0,
                         const PYROWAVE_HDR_RULES& rules = kSdrRules)
    {
        ASSERT_TRUE(pyroWaveFrameReady(&m_Reassembly));
        PYROWAVE_FRAME_BUFFER* frame = nullptr;
        // 0xFFFF marks a latency that assembly never wrote.
        uint16_t latency = 0xFFFF;
        ASSERT_EQ(pyroWaveAssembleFrame(&m_Reassembly, &rules, &frame, &latency), 0);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->buffer.bufferType, BUFFER_TYPE_PICDATA);
        EXPECT_EQ(frame->buffer.allocation, frame);
        ASSERT_EQ(frame->buffer.length, static_cast<int>(spec.payload.size()));
        EXPECT_EQ(Bytes(frame->buffer.data, frame->buffer.data + frame->buffer.length), spec.payload);
        ASSERT_EQ(frame->metadataLength, spec.metadata.size());
        if (spec.metadata.empty()) {
            EXPECT_EQ(frame->metadata, nullptr);
        }
        else {
            // Metadata sits right after the payload in the same allocation, so the single free
            // below releases both.
            EXPECT_EQ(frame->metadata, frame->buffer.data + frame->buffer.length);
            EXPECT_EQ(Bytes(frame->metadata, frame->metadata + frame->metadataLength), spec.metadata);
        }
        EXPECT_EQ(latency, expectedLatency);
        // The reassembler is ready for the next frame.
        EXPECT_EQ(m_Reassembly.dataBlockCount, 0);
        free(frame->buffer.allocation);
    }

    void expectReset(uint32_t capacity = PYROWAVE_DEFAULT_CAPACITY)
    {
        EXPECT_EQ(m_Reassembly.dataBlockCount, 0);
        EXPECT_EQ(m_Reassembly.streamBuffer, nullptr);
        EXPECT_EQ(m_Reassembly.streamFill, 0u);
        // The default matches a reassembler that never had its capacity changed.
        EXPECT_EQ(m_Reassembly.capacity, capacity); // a reset keeps the connection's capacity
    }

    PYROWAVE_REASSEMBLY m_Reassembly;
};

struct LayoutCase {
    const char* name;
    size_t payloadSize;
    size_t metadataSize;
    uint16_t blockSize;
    bool xorParity;
    bool marker;
};

TEST_F(PyroWaveTest, FramesOfEveryLayoutReassembleExactly)
{
    const LayoutCase cases[] = {
        {"one tiny block", 1, 0, 1024, false, false},
        {"exact blocks without parity", 4096, 0, 1024, false, false},
        {"short last block with parity", 5000, 0, 1024, true, false},
        {"metadata spanning blocks", 3000, 1100, 1024, true, true},
        {"one group exactly", 16 * 512, 0, 512, true, false},
        {"17 blocks, second group of one", 16 * 512 + 1, 0, 512, true, false},
        {"largest block size", 200000, 0, 65472, true, false},
        {"one-byte blocks", 40, 0, 1, true, false},
    };
    // Ids rise from case to case; a repeated or lower id would be refused as an older frame.
    uint32_t frameId = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSpec spec;
        spec.frameId = frameId++;
        spec.payload = patternBytes(c.payloadSize, spec.frameId);
        // Metadata made of one unknown entry that fills the section.
        if (c.metadataSize != 0) {
            // The value is 8 bytes shorter than the section, so the entry with its 8-byte entry
            // header fills it exactly.
            spec.metadata = metadataEntry(0x7777, 0, patternBytes(c.metadataSize - 8, 99));
        }
        spec.blockSize = c.blockSize;
        spec.xorParity = c.xorParity;
        spec.marker = c.marker;
        auto packets = buildFrame(spec);
        // The frame completes with its last data block; parity after it is
        // not needed.
        size_t dataEnd = packets.size() - (c.xorParity ? packets.back().header.groupIndex + 1 : 0);
        int result = 0;
        for (size_t i = 0; i < dataEnd; i++) {
            result = feed(packets[i].wire());
            if (i + 1 < dataEnd) {
                // Every packet before the last data block must leave the frame incomplete.
                ASSERT_EQ(result, PYROWAVE_INCOMPLETE) << "packet " << i;
            }
        }
        EXPECT_EQ(result, PYROWAVE_COMPLETE);
        expectAssembles(spec);
    }
}

TEST_F(PyroWaveTest, TwoPacketsInOnePayloadAndOneSplitOverTwo)
{
    FrameSpec spec;
    spec.payload = patternBytes(2500, 7);
    spec.xorParity = false;
    auto packets = buildFrame(spec);
    ASSERT_EQ(packets.size(), 3u);

    Bytes both = packets[0].wire();
    Bytes second = packets[1].wire();
    both.insert(both.end(), second.begin(), second.end());
    // Two packets in one payload count as two blocks.
    EXPECT_EQ(feed(both), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(m_Reassembly.receivedBlocks, 2);

    Bytes third = packets[2].wire();
    // 40 bytes is less than the 64-byte header, so nothing can be parsed yet.
    Bytes firstPart(third.begin(), third.begin() + 40); // not even a whole header
    Bytes secondPart(third.begin() + 40, third.begin() + 100);
    Bytes rest(third.begin() + 100, third.end());
    EXPECT_EQ(feed(firstPart), PYROWAVE_NEED_MORE);
    EXPECT_EQ(feed(secondPart), PYROWAVE_NEED_MORE);
    EXPECT_EQ(feed(rest), PYROWAVE_COMPLETE);
    expectAssembles(spec);
}

TEST_F(PyroWaveTest, PacketsCutAtAnyPointReassemble)
{
    FrameSpec spec;
    spec.payload = patternBytes(20000, 21);
    // The latency value bytes 01 00 are read big-endian as 0x0100, which expectAssembles checks.
    spec.metadata = metadataEntry(0x0100, 0, {0x01, 0x00});
    spec.blockSize = 700;
    spec.marker = true;
    auto packets = buildFrame(spec);
    Bytes stream;
    for (size_t i = 0; i < packets.size(); i++) {
        if (i == 4) {
            continue; // one data block lost, repaired from its group's parity
        }
        Bytes wire = packets[i].wire();
        stream.insert(stream.end(), wire.begin(), wire.end());
    }
    for (uint32_t seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(seed);
        uint32_t state = seed;
        size_t offset = 0;
        int result = PYROWAVE_NEED_MORE;
        while (offset < stream.size() && result != PYROWAVE_COMPLETE) {
            // Pseudo-random chunk sizes that repeat for a given seed, so a failing seed can be
            // reproduced.
            state = state * 1103515245u + 12345u;
            // Chunks run from 1 to 1500 bytes and are capped at what is left. This cuts packets
            // inside headers and bodies alike.
            size_t chunk = std::min<size_t>(1 + (state >> 8) % 1500, stream.size() - offset);
            result = feed(Bytes(stream.begin() + offset, stream.begin() + offset + chunk));
            // No cut point may produce an error result.
            ASSERT_GE(result, 0);
            offset += chunk;
        }
        EXPECT_EQ(result, PYROWAVE_COMPLETE);
        expectAssembles(spec, 0x0100);
        // Reset between seeds, since the same frame id would otherwise meet state left by the
        // previous pass.
        pyroWaveReset(&m_Reassembly);
    }
}

TEST_F(PyroWaveTest, FortyBlocksHaveThreeGroupsAndOneLossPerGroupIsRepaired)
{
    FrameSpec spec;
    // 10140 bytes in 256-byte blocks is 40 blocks, the last holding 156. Groups of 16, 16 and 8
    // give 3 parity packets and 43 in all.
    spec.payload = patternBytes(40 * 256 - 100, 3); // short last block
    spec.blockSize = 256;
    auto packets = buildFrame(spec);
    ASSERT_EQ(packets.size(), 43u);
    EXPECT_EQ(packets[0].header.parityBlockCount, 3);
    EXPECT_EQ(packets[39].header.groupSize, 8);

    // One block of each group lost, the short last block among them.
    EXPECT_EQ(feedPackets(packets, {5, 20, 39}), PYROWAVE_COMPLETE);
    expectAssembles(spec);
}

TEST_F(PyroWaveTest, TwoLossesInOneGroupAreNotRepaired)
{
    FrameSpec spec;
    spec.payload = patternBytes(40 * 256, 4);
    spec.blockSize = 256;
    auto packets = buildFrame(spec);

    // Blocks 17 and 18 are both in group 1 (blocks 16 to 31), so its parity cannot repair them and
    // 38 blocks are held.
    EXPECT_EQ(feedPackets(packets, {17, 18}), PYROWAVE_INCOMPLETE);
    EXPECT_FALSE(pyroWaveFrameReady(&m_Reassembly));
    EXPECT_EQ(m_Reassembly.receivedBlocks, 38);
    // The late block completes the group through its parity.
    EXPECT_EQ(feed(packets[18].wire()), PYROWAVE_COMPLETE);
    expectAssembles(spec);
}

TEST_F(PyroWaveTest, ParityBeforeDataRepairsWhenTheGroupIsOneShort)
{
    FrameSpec spec;
    spec.payload = patternBytes(10 * 100, 5);
    spec.blockSize = 100;
    auto packets = buildFrame(spec);
    ASSERT_EQ(packets.size(), 11u);

    // Ten blocks of 100 make one group and 11 packets. The parity comes first, then blocks 0 to 8.
    // The missing block 9 is rebuilt, which brings the bytes to the full 1000.
    EXPECT_EQ(feed(packets[10].wire()), PYROWAVE_INCOMPLETE);
    for (size_t i = 0; i < 9; i++) {
        feed(packets[i].wire());
    }
    EXPECT_TRUE(pyroWaveFrameReady(&m_Reassembly));
    EXPECT_EQ(m_Reassembly.receivedBytes, 1000u);
    expectAssembles(spec);
}

TEST_F(PyroWaveTest, DuplicatesAreIgnored)
{
    FrameSpec spec;
    spec.payload = patternBytes(3000, 6);
    spec.marker = true;
    auto packets = buildFrame(spec);

    EXPECT_EQ(feed(packets[0].wire()), PYROWAVE_INCOMPLETE);
    // A second copy reports DUPLICATE; the copy of the last packet does as well.
    EXPECT_EQ(feed(packets[0].wire()), PYROWAVE_DUPLICATE);
    EXPECT_EQ(feed(packets[1].wire()), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(feed(packets[1].wire()), PYROWAVE_DUPLICATE);
    EXPECT_EQ(feed(packets.back().wire()), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(feed(packets.back().wire()), PYROWAVE_DUPLICATE);
    EXPECT_EQ(m_Reassembly.receivedBlocks, 1);
}

TEST_F(PyroWaveTest, OlderFrameIsIgnoredAndNewerFrameReplacesTheCurrentOne)
{
    FrameSpec current;
    current.frameId = 10;
    current.payload = patternBytes(3000, 10);
    auto currentPackets = buildFrame(current);
    FrameSpec older = current;
    older.frameId = 9;
    auto olderPackets = buildFrame(older);
    FrameSpec newer = current;
    newer.frameId = 11;
    newer.payload = patternBytes(1500, 11);
    auto newerPackets = buildFrame(newer);

    EXPECT_EQ(feed(currentPackets[0].wire()), PYROWAVE_INCOMPLETE);
    // An older id is refused and leaves the current frame's state untouched.
    EXPECT_EQ(feed(olderPackets[1].wire()), PYROWAVE_OLDER_FRAME);
    EXPECT_EQ(m_Reassembly.frameId, 10u);
    EXPECT_EQ(m_Reassembly.receivedBlocks, 1);

    // A newer id drops the current frame, and the counts start over with this one block.
    EXPECT_EQ(feed(newerPackets[0].wire()), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(m_Reassembly.frameId, 11u);
    EXPECT_EQ(m_Reassembly.receivedBlocks, 1);
    EXPECT_EQ(feed(newerPackets[1].wire()), PYROWAVE_COMPLETE);
    expectAssembles(newer);

    // Frame ids order across the 32-bit wrap.
    FrameSpec beforeWrap = current;
    beforeWrap.frameId = 0xFFFFFFFF;
    FrameSpec afterWrap = current;
    afterWrap.frameId = 1;
    EXPECT_EQ(feed(buildFrame(afterWrap)[0].wire()), PYROWAVE_INCOMPLETE);
    // Ids compare modulo 2^32: 1 - 0xFFFFFFFF is 2, so 1 is newer and 0xFFFFFFFF counts as older.
    EXPECT_EQ(feed(buildFrame(beforeWrap)[0].wire()), PYROWAVE_OLDER_FRAME);
}

TEST_F(PyroWaveTest, PacketAfterTheDeadlineDropsTheFrame)
{
    FrameSpec spec;
    spec.payload = patternBytes(3000, 12);
    auto packets = buildFrame(spec);
    const uint64_t firstUs = 5000000;
    const uint64_t deadlineUs = firstUs + 100000;

    EXPECT_EQ(feed(packets[0].wire(), firstUs, deadlineUs), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(m_Reassembly.deadlineUs, deadlineUs);
    // The deadline is inclusive: a packet at exactly deadlineUs is still taken, and one
    // microsecond later the frame is dropped.
    EXPECT_EQ(feed(packets[1].wire(), deadlineUs, deadlineUs), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(feed(packets[2].wire(), deadlineUs + 1, deadlineUs), PYROWAVE_ERR_LATE);
    expectReset();

    // Half a packet buffered past the deadline is dropped as well.
    Bytes wire = packets[0].wire();
    // 70 bytes is past the 64-byte header but short of the body. The rest arriving late drops what
    // was buffered.
    EXPECT_EQ(feed(Bytes(wire.begin(), wire.begin() + 70), firstUs, deadlineUs), PYROWAVE_NEED_MORE);
    EXPECT_EQ(feed(Bytes(wire.begin() + 70, wire.end()), deadlineUs + 1, deadlineUs), PYROWAVE_ERR_LATE);
    expectReset();
}

// A header mutation of a valid data packet that must be refused.
struct HeaderFault {
    const char* name;
    std::function<void(zrtest::Header&)> mutate;
    // -4 for a bad version and -5 for any other field that breaks the header rules.
    int parseResult;
};

TEST_F(PyroWaveTest, InvalidHeadersAreRefusedAndResetTheReassembler)
{
    FrameSpec spec;
    spec.payload = patternBytes(40 * 128, 13);
    spec.blockSize = 128;
    auto packets = buildFrame(spec);
    // 5120 bytes in 128-byte blocks gives 40 data blocks in groups of 16, 16 and 8. Block 1
    // belongs to group 0.
    const Packet good = packets[1]; // data block 1 of group 0

    const HeaderFault faults[] = {
        {"version", [](auto& h) { h.version = 3; }, -4},
        {"header size", [](auto& h) { h.headerSize = 65; }, -5},
        {"flag bits 0xE0", [](auto& h) { h.flags |= 0x20; }, -5},
        {"packet kind", [](auto& h) { h.packetKind = 3; }, -5},
        {"frame id 0", [](auto& h) { h.frameId = 0; }, -5},
        {"reserved byte 7", [](auto& h) { h.reserved7 = 1; }, -5},
        {"reserved byte 31", [](auto& h) { h.reserved31 = 1; }, -5},
        {"reserved 38", [](auto& h) { h.reserved38 = 1; }, -5},
        {"reserved byte 49", [](auto& h) { h.reserved49 = 1; }, -5},
        {"reserved 52", [](auto& h) { h.reserved52 = 1; }, -5},
        {"reserved 56", [](auto& h) { h.reserved56 = 1; }, -5},
        {"payload size 0", [](auto& h) { h.payloadSize = 0; }, -5},
        {"total size not payload plus metadata", [](auto& h) { h.totalSize += 1; }, -5},
        {"metadata size without flag",
         [](auto& h) {
             h.metadataSize = 4;
             h.totalSize += 4;
             h.metadataFlags = 1;
         },
         -5},
        {"metadata flags without metadata", [](auto& h) { h.metadataFlags = 1; }, -5},
        {"data blocks above total", [](auto& h) { h.dataBlockCount = h.totalBlockCount + 1; }, -5},
        {"parity count",
         [](auto& h) {
             h.parityBlockCount = 2;
             h.totalBlockCount = h.dataBlockCount + 2;
         },
         -5},
        {"block size 0", [](auto& h) { h.blockSize = 0; }, -5},
        {"block size too small for total", [](auto& h) { h.totalSize = h.payloadSize = 40 * 128 + 1; }, -5},
        {"scheme 2", [](auto& h) { h.fecScheme = 2; }, -5},
        {"group index", [](auto& h) { h.groupIndex = 1; }, -5},
        {"group size", [](auto& h) { h.groupSize = 15; }, -5},
        {"index in group", [](auto& h) { h.indexInGroup = 2; }, -5},
        {"parity per group", [](auto& h) { h.parityPerGroup = 0; }, -5},
        {"parity flag on data", [](auto& h) { h.flags |= 0x08; }, -5},
        {"block index past data", [](auto& h) { h.blockIndex = 40; }, -5},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        Packet bad = good;
        fault.mutate(bad.header);
        Bytes wire = bad.wire();
        PYROWAVE_PACKET_HEADER parsed;
        const uint8_t* payload = nullptr;
        // Parsing alone gives the fault's code, before any state is touched.
        EXPECT_EQ(pyroWaveParseHeader(wire.data(), wire.size(), &parsed, &payload), fault.parseResult);

        // A frame in progress is dropped by the bad packet.
        ASSERT_EQ(feed(packets[0].wire()), PYROWAVE_INCOMPLETE);
        EXPECT_EQ(feed(wire), PYROWAVE_ERR_INVALID);
        expectReset();
    }
}

TEST_F(PyroWaveTest, ParseRefusesBadLengthsAndMagic)
{
    FrameSpec spec;
    spec.payload = patternBytes(100, 14);
    spec.xorParity = false;
    Bytes wire = buildFrame(spec)[0].wire();
    PYROWAVE_PACKET_HEADER header;
    const uint8_t* payload = nullptr;

    // Codes are: -1 for null data, -2 for fewer bytes than the 64-byte header or the announced
    // packet, and -6 for a length above 65536. A trailing extra byte gives -5, and a changed magic
    // byte gives -3.
    EXPECT_EQ(pyroWaveParseHeader(nullptr, wire.size(), &header, &payload), -1);
    EXPECT_EQ(pyroWaveParseHeader(wire.data(), 63, &header, &payload), -2);
    EXPECT_EQ(pyroWaveParseHeader(wire.data(), wire.size() - 1, &header, &payload), -2);
    EXPECT_EQ(pyroWaveParseHeader(wire.data(), 65537, &header, &payload), -6);
    Bytes longer = wire;
    longer.push_back(0);
    EXPECT_EQ(pyroWaveParseHeader(longer.data(), longer.size(), &header, &payload), -5);
    Bytes badMagic = wire;
    badMagic[3] = 'G';
    EXPECT_EQ(pyroWaveParseHeader(badMagic.data(), badMagic.size(), &header, &payload), -3);
    EXPECT_EQ(feed(badMagic), PYROWAVE_ERR_INVALID);
    expectReset();

    ASSERT_EQ(pyroWaveParseHeader(wire.data(), wire.size(), &header, &payload), 0);
    // The payload starts right after the 64-byte header.
    EXPECT_EQ(payload, wire.data() + 64);
    EXPECT_EQ(header.payloadLength, 100);
    EXPECT_EQ(header.frameId, 1u);
}

TEST_F(PyroWaveTest, OversizedInputIsRefused)
{
    // A header announcing a packet longer than 65536 bytes.
    FrameSpec spec;
    spec.payload = patternBytes(70000, 15);
    spec.blockSize = 65472;
    auto packets = buildFrame(spec);
    Packet tooLong = packets[0];
    // 64 + 65535 exceeds 65536, so the header alone is refused before any body arrives.
    tooLong.header.payloadLength = 65535;
    Bytes header = tooLong.header.toBytes();
    EXPECT_EQ(feed(header), PYROWAVE_ERR_SIZE);
    expectReset();

    // More buffered bytes than one packet can need.
    Bytes first = packets[0].wire();
    EXPECT_EQ(feed(Bytes(first.begin(), first.end() - 1)), PYROWAVE_NEED_MORE);
    // The 2 bytes give one more byte than the packet needs, so the buffered input is refused.
    EXPECT_EQ(feed(Bytes(2, 0)), PYROWAVE_ERR_SIZE);
    expectReset();

    // A frame larger than the connection's capacity.
    m_Reassembly.capacity = 65536;
    // A 70000-byte frame cannot fit a capacity of 65536. The frame is refused but the capacity is
    // kept.
    EXPECT_EQ(feed(first), PYROWAVE_ERR_SIZE);
    EXPECT_EQ(m_Reassembly.capacity, 65536u);
    // Capacity 0 is refused, and the reset restores the default.
    m_Reassembly.capacity = 0;
    // Capacity 0 is an argument error, and the reset that follows puts the default back.
    EXPECT_EQ(feed(first), PYROWAVE_ERR_ARGUMENTS);
    expectReset();
    EXPECT_EQ(pyroWaveFeed(&m_Reassembly, nullptr, 10, 0, 0), PYROWAVE_ERR_ARGUMENTS);
    EXPECT_EQ(pyroWaveFeed(nullptr, first.data(), first.size(), 0, 0), PYROWAVE_ERR_ARGUMENTS);
}

TEST_F(PyroWaveTest, HeaderThatDisagreesWithTheFrameDropsIt)
{
    FrameSpec spec;
    spec.payload = patternBytes(4000, 16);
    auto packets = buildFrame(spec);
    FrameSpec other = spec;
    other.payload = patternBytes(4001, 16); // same id, other sizes
    auto otherPackets = buildFrame(other);

    EXPECT_EQ(feed(packets[0].wire()), PYROWAVE_INCOMPLETE);
    // The same id with 4001 bytes instead of 4000 disagrees with the frame in progress, so both
    // are dropped.
    EXPECT_EQ(feed(otherPackets[1].wire()), PYROWAVE_ERR_INVALID);
    expectReset();
}

TEST_F(PyroWaveTest, UnprotectedFrameDataIsBoundedByTheCapacity)
{
    // The last block may carry more than the frame needs (up to a whole
    // block); without parity only the capacity bounds what is kept.
    FrameSpec spec;
    spec.payload = patternBytes(3000, 17);
    spec.xorParity = false;
    auto packets = buildFrame(spec);
    // 3000 bytes give blocks of 1024, 1024 and 952. Padding the last one to 1024 makes 3072 bytes
    // received.
    packets[2].payload.resize(1024, 0);
    packets[2].header.payloadLength = 1024;

    m_Reassembly.capacity = 3072;
    EXPECT_EQ(feedPackets(packets), PYROWAVE_COMPLETE);
    EXPECT_EQ(m_Reassembly.receivedBytes, 3072u);
    expectAssembles(spec);

    // One byte less capacity than those 3072 bytes refuses the padded last block and keeps 3071 as
    // the capacity.
    m_Reassembly.capacity = 3071;
    EXPECT_EQ(feed(packets[0].wire()), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(feed(packets[1].wire()), PYROWAVE_INCOMPLETE);
    EXPECT_EQ(feed(packets[2].wire()), PYROWAVE_ERR_SIZE);
    expectReset(3071);
}

// Dynamic HDR values that satisfy each kind's prefix rule.
const Bytes kHdr10Plus = {0xB5, 0x00, 0x3C, 0x00, 0x01, 0x04, 0x01, 0x40};
const Bytes kT35 = {0x26, 0x00, 0x04, 0x00, 0x05, 0x10, 0x20};
const Bytes kShort = {0x7C, 0x01, 0x00};
const Bytes kCompanion = {0x03, 0xE8};
const Bytes kLatency = {0x00, 0x2A};

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

struct MetadataCase {
    const char* name;
    Bytes metadata;
    uint16_t metadataFlags;
    PYROWAVE_HDR_RULES rules;
    bool valid;
    uint16_t latency;
};

// Unknown types pass with entry flags 0x1 but fail with 0x9 or with frame flags 0x9. Each dynamic
// HDR kind needs its entry present once, with flags 0x9, under rules that expect and allow it. The
// HLG rules also need a nonzero companion entry.
TEST(PyroWaveMetadata, EntriesFollowTheNegotiatedDynamicHdr)
{
    const PYROWAVE_HDR_RULES sdr = {0, 0, true};
    const PYROWAVE_HDR_RULES hdr10Plus = {1, 1, true};
    const PYROWAVE_HDR_RULES t35Hlg = {3, 2, true};
    const PYROWAVE_HDR_RULES shortPq = {4, 1, true};
    const PYROWAVE_HDR_RULES notAllowed = {3, 1, false};
    const MetadataCase cases[] = {
        {"empty", {}, 0, sdr, true, 0},
        {"latency", metadataEntry(0x0100, 0, kLatency), 1, sdr, true, 42},
        {"latency of 3 bytes", metadataEntry(0x0100, 0, {0, 1, 2}), 1, sdr, false, 0},
        {"unknown type skipped", join({metadataEntry(0x0200, 0x1, {1, 2, 3}), metadataEntry(0x0100, 0, kLatency)}), 1,
         sdr, true, 42},
        {"unknown type marked required", metadataEntry(0x0200, 0x9, {1}), 1, sdr, false, 0},
        {"unknown type with required frame flag", metadataEntry(0x0200, 0x1, {1}), 0x9, sdr, false, 0},
        {"entry flags 0x4 and 0x8", metadataEntry(0x0200, 0xC, {}), 1, sdr, false, 0},
        {"entry flags above 15", metadataEntry(0x0200, 0x10, {}), 1, sdr, false, 0},
        {"value past the end", Bytes{0x02, 0x00, 0, 0, 0, 0, 0, 9, 1}, 1, sdr, false, 0},
        {"truncated entry header", Bytes{0x02, 0x00, 0, 0}, 1, sdr, false, 0},
        {"HDR10+ expected and present", metadataEntry(0x0001, 0x9, kHdr10Plus), 0x9, hdr10Plus, true, 0},
        {"HDR10+ expected, missing", metadataEntry(0x0100, 0, kLatency), 1, hdr10Plus, false, 0},
        {"HDR10+ not expected", metadataEntry(0x0001, 0x9, kHdr10Plus), 1, sdr, false, 0},
        {"HDR10+ twice", join({metadataEntry(0x0001, 0x9, kHdr10Plus), metadataEntry(0x0001, 0x9, kHdr10Plus)}), 1,
         hdr10Plus, false, 0},
        {"HDR10+ without required flag", metadataEntry(0x0001, 0x1, kHdr10Plus), 1, hdr10Plus, false, 0},
        {"HDR10+ wrong prefix", metadataEntry(0x0001, 0x9, {0xB5, 0, 0x3C, 0, 1, 5, 0, 0}), 1, hdr10Plus, false, 0},
        {"HDR10+ too short", metadataEntry(0x0001, 0x9, Bytes(kHdr10Plus.begin(), kHdr10Plus.begin() + 7)), 1,
         hdr10Plus, false, 0},
        {"short form", metadataEntry(0x0005, 0x9, kShort), 1, shortPq, true, 0},
        {"HLG with companion", join({metadataEntry(0x0004, 0x9, kT35), metadataEntry(0x0006, 0x9, kCompanion)}), 1,
         t35Hlg, true, 0},
        {"HLG without companion", metadataEntry(0x0004, 0x9, kT35), 1, t35Hlg, false, 0},
        {"HLG companion of zero", join({metadataEntry(0x0004, 0x9, kT35), metadataEntry(0x0006, 0x9, {0, 0})}), 1,
         t35Hlg, false, 0},
        {"companion without dynamic HDR", metadataEntry(0x0006, 0x9, kCompanion), 1, sdr, false, 0},
        {"format not allowed with the mode", metadataEntry(0x0004, 0x9, kT35), 1, notAllowed, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The latency is checked only for valid cases, and kLatency must give 42.
        uint16_t latency = 0xFFFF;
        EXPECT_EQ(pyroWaveValidateMetadata(c.metadata.data(), c.metadata.size(), c.metadataFlags, &c.rules, &latency),
                  c.valid);
        if (c.valid) {
            EXPECT_EQ(latency, c.latency);
        }
    }
}

TEST_F(PyroWaveTest, FrameWithInvalidMetadataIsDroppedWithInvalidResult)
{
    const PYROWAVE_HDR_RULES t35Hlg = {3, 2, true};
    FrameSpec spec;
    spec.payload = patternBytes(2000, 18);
    spec.metadata = metadataEntry(0x0004, 0x9, kT35); // no companion entry
    spec.metadataFlags = 0x9;
    EXPECT_EQ(feedPackets(buildFrame(spec)), PYROWAVE_COMPLETE);
    PYROWAVE_FRAME_BUFFER* frame = nullptr;
    // Reassembly completes, but assembly refuses the HLG frame without its companion and leaves
    // frame null.
    EXPECT_EQ(pyroWaveAssembleFrame(&m_Reassembly, &t35Hlg, &frame, nullptr), PYROWAVE_ERR_INVALID);
    EXPECT_EQ(frame, nullptr);

    // With the companion entry the same frame goes through, latency included.
    pyroWaveReset(&m_Reassembly);
    spec.frameId = 2;
    spec.metadata = join(
        {metadataEntry(0x0004, 0x9, kT35), metadataEntry(0x0006, 0x9, kCompanion), metadataEntry(0x0100, 0, kLatency)});
    EXPECT_EQ(feedPackets(buildFrame(spec)), PYROWAVE_COMPLETE);
    expectAssembles(spec, 42, t35Hlg);
}

TEST_F(PyroWaveTest, AssemblyNeedsAReadyFrame)
{
    PYROWAVE_FRAME_BUFFER* frame = nullptr;
    // Both with nothing received and with one of three blocks, assembly is an argument error and
    // frame stays null.
    EXPECT_EQ(pyroWaveAssembleFrame(&m_Reassembly, &kSdrRules, &frame, nullptr), PYROWAVE_ERR_ARGUMENTS);
    FrameSpec spec;
    spec.payload = patternBytes(3000, 19);
    auto packets = buildFrame(spec);
    feed(packets[0].wire());
    EXPECT_EQ(pyroWaveAssembleFrame(&m_Reassembly, &kSdrRules, &frame, nullptr), PYROWAVE_ERR_ARGUMENTS);
    EXPECT_EQ(frame, nullptr);
}

TEST_F(PyroWaveTest, DropMessagesAreRateLimitedPerResult)
{
    PYROWAVE_DROP_LOG log{};
    const std::string line =
        "PyroWave reassembly dropped frame 7: result=-3 state_frame=0 blocks=0 received=0 bytes=0\n";
    pyroWaveLogDrop(&log, &m_Reassembly, -3, 7, 1000000);
    EXPECT_EQ(LogSink::instance().text(), line);

    // The same result within a second of the last logged one is suppressed.
    pyroWaveLogDrop(&log, &m_Reassembly, -3, 7, 1500000); // same result within a second
    EXPECT_EQ(LogSink::instance().text(), line);
    // A different result logs at once, and -1 again a full second later (2.6 s) logs too. A time
    // of 0 is never rate-limited.
    pyroWaveLogDrop(&log, &m_Reassembly, -1, 8, 1600000); // another result
    pyroWaveLogDrop(&log, &m_Reassembly, -1, 9, 2600000); // a second later
    pyroWaveLogDrop(&log, &m_Reassembly, -1, 10, 0);      // no time given
    std::string text = LogSink::instance().text();
    EXPECT_NE(text.find("dropped frame 8: result=-1"), std::string::npos);
    EXPECT_NE(text.find("dropped frame 9: result=-1"), std::string::npos);
    EXPECT_NE(text.find("dropped frame 10: result=-1"), std::string::npos);

    FrameSpec spec;
    spec.frameId = 77;
    spec.payload = patternBytes(3000, 20);
    feed(buildFrame(spec)[0].wire());
    LogSink::instance().clear();
    // The state fields come from the reassembler: frame 77 with 3 blocks, 1 received, 1024 bytes.
    pyroWaveLogDrop(&log, &m_Reassembly, 4, 76, 0);
    EXPECT_EQ(LogSink::instance().text(),
              "PyroWave reassembly dropped frame 76: result=4 state_frame=77 blocks=3 received=1 bytes=1024\n");
}

} // namespace
