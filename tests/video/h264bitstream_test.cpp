// The H.264 bit cursor, Exp-Golomb codes, NAL unit framing and the SPS
// reader and writer on units built bit by bit.

#include "h264bitstream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Renders the first bits of data as '0' and '1' characters, most significant bit of each byte
// first: bit i comes from byte i / 8 at shift 7 - i % 8, so {0x40} with bits 3 gives "010".
std::string bitString(const uint8_t* data, int bits)
{
    std::string out;
    for (int i = 0; i < bits; i++) {
        out += ((data[i / 8] >> (7 - i % 8)) & 1) ? '1' : '0';
    }
    return out;
}

// Builds an RBSP with the cursor's own writers (their codes are checked
// separately below) and closes it with the trailing bits.
Bytes buildRbsp(const std::function<void(H264Bitstream&)>& body)
{
    // The 4096-byte buffer is far larger than any unit built here, so the body never runs past its
    // end.
    Bytes buffer(4096);
    H264Bitstream bs(buffer.data(), buffer.size());
    body(bs);
    bs.writeTrailingBits();
    // Cuts the buffer down to the bytes the cursor reports as used after the trailing bits, so the
    // result can be compared byte for byte with a written unit.
    buffer.resize(bs.bytesUsed());
    return buffer;
}

// SPS header fields up to seq_parameter_set_id, as a NAL of type 7.
void writeSpsHead(H264Bitstream& bs, int profileIdc)
{
    // 0x67 is the NAL header byte: forbidden bit 0, nal_ref_idc 3 (bits 11) and nal_unit_type 7
    // (bits 00111).
    bs.writeBits(8, 0x67);
    bs.writeU8(profileIdc);
    bs.writeBits(8, 0); // constraint flags and reserved bits
    bs.writeU8(31);     // level_idc
    bs.writeUe(0);      // seq_parameter_set_id
}

// Fields after the picture order count, with no VUI.
void writeSpsTail(H264Bitstream& bs, int numRefFrames)
{
    // The fixed width and height values after the variable-length part let a test check that the
    // reader stayed aligned, for example pic_width_in_mbs_minus1 reading back as 79.
    bs.writeUe(numRefFrames);
    bs.writeU1(0);  // gaps_in_frame_num_value_allowed_flag
    bs.writeUe(79); // pic_width_in_mbs_minus1
    bs.writeUe(44); // pic_height_in_map_units_minus1
    bs.writeU1(1);  // frame_mbs_only_flag
    bs.writeU1(1);  // direct_8x8_inference_flag
    bs.writeU1(0);  // frame_cropping_flag
    bs.writeU1(0);  // vui_parameters_present_flag
}

// The record is on the heap, and consumed holds what readNalUnit returned, which can exceed the
// input size when the reader ran past its end.
struct ParsedSps {
    H264NalHeader nal{};
    std::unique_ptr<H264SeqParameterSet> sps = std::make_unique<H264SeqParameterSet>();
    size_t consumed = 0;
};

ParsedSps parse(const Bytes& rbsp)
{
    ParsedSps parsed;
    // The return value is kept, not checked, because some tests expect it to go past the end of a
    // truncated unit.
    parsed.consumed = readNalUnit(rbsp.data(), rbsp.size(), &parsed.nal, parsed.sps.get());
    return parsed;
}

// Writes the record and returns the escaped unit without the leading 0x00.
Bytes writeUnit(H264NalHeader nal, H264SeqParameterSet& sps, int size = 4096)
{
    // writeNalUnit's output starts with a 0x00 byte that is dropped here, so the rest compares
    // directly with an RBSP from buildRbsp when nothing needed escaping; a result below 1 gives an
    // empty vector.
    Bytes out(static_cast<size_t>(size));
    H264Stream stream{&nal, &sps};
    int written = H264Bitstream::writeNalUnit(stream, out.data(), size);
    if (written < 1) {
        return {};
    }
    EXPECT_EQ(out[0], 0x00);
    return Bytes(out.begin() + 1, out.begin() + written);
}

// Each ue(v) is leading zeros, a 1 and the low bits of v + 1: 254 + 1 = 255 is 8 bits, so 7 zeros
// then 11111111, 15 bits; 255 + 1 = 256 is 9 bits, so 8 zeros then 9 bits, 17 in all.
TEST(H264BitCursor, ExpGolombCodes)
{
    struct Case {
        uint32_t value;
        const char* bits;
    } cases[] = {
        {0, "1"},
        {1, "010"},
        {2, "011"},
        {254, "000000011111111"},
        {255, "00000000100000000"},
        {65535, "000000000000000010000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ue(" + std::to_string(c.value) + ")");
        uint8_t buffer[16] = {};
        H264Bitstream writer(buffer, sizeof(buffer));
        writer.writeUe(c.value);
        int bits = static_cast<int>(std::strlen(c.bits));
        EXPECT_EQ(bitString(buffer, bits), c.bits);
        // bytesUsed counts whole bytes and bitsLeft is what remains of the current byte, so ue(0)
        // gives 0 * 8 + (8 - 7) = 1 bit and ue(255) gives 2 * 8 + 1 = 17.
        EXPECT_EQ(static_cast<int>(writer.bytesUsed()) * 8 + (8 - writer.bitsLeft), bits);

        H264Bitstream reader(buffer, sizeof(buffer));
        EXPECT_EQ(reader.readUe(), c.value);
    }
}

// se(v) maps positive v to 2v - 1 and negative v to -2v, so INT32_MAX becomes 2^32 - 3, the
// largest value here, and must still fit the unsigned code.
TEST(H264BitCursor, SignedCodesRoundTrip)
{
    const int32_t values[] = {0, 1, -1, 2, -2, 127, -128, 100000, -100000, INT32_MAX};
    uint8_t buffer[128] = {};
    H264Bitstream writer(buffer, sizeof(buffer));
    for (int32_t v : values) {
        writer.writeSe(v);
    }
    H264Bitstream reader(buffer, sizeof(buffer));
    for (int32_t v : values) {
        EXPECT_EQ(reader.readSe(), v);
    }
    EXPECT_FALSE(reader.overran());
}

TEST(H264BitCursor, ThirtyTwoLeadingZerosReadAsZeroAndStayConsumed)
{
    // Exactly 32 zero bits come before the 1 in byte 4, so the prefix is too long for a 32-bit
    // value.
    uint8_t buffer[8] = {0, 0, 0, 0, 0x80, 0xff, 0, 0};
    H264Bitstream bs(buffer, sizeof(buffer));
    EXPECT_EQ(bs.readUe(), 0u);
    // The cursor has moved past all four zero bytes, so a caller reading on does not meet the same
    // prefix again.
    EXPECT_EQ(bs.bytesUsed(), 4u);
}

TEST(H264BitCursor, SingleBitWritesClearBeforeTheySet)
{
    // The buffer starts as all ones, so any bit the writer fails to clear would show up in the
    // expected bytes.
    uint8_t buffer[2] = {0xff, 0xff};
    H264Bitstream bs(buffer, sizeof(buffer));
    bs.writeBits(4, 0x5);
    bs.writeU8(0x00); // not byte-aligned: bit by bit
    // The 4-bit 0x5 and the top half of the unaligned 0x00 give 0x50; the low half of buffer[1]
    // keeps its old 0xf because only 12 bits were written.
    EXPECT_EQ(buffer[0], 0x50);
    EXPECT_EQ(buffer[1], 0x0f);
}

TEST(H264BitCursor, OverrunReadsZerosWritesNothingAndShows)
{
    uint8_t buffer[2] = {0xab, 0xcd};
    // The cursor is given one byte of the two, so the second byte lies outside it.
    H264Bitstream reader(buffer, 1);
    // Past the end the reader yields zero bits: 0xab followed by eight zeros is 0xab00.
    EXPECT_EQ(reader.readBits(16), 0xab00u);
    EXPECT_TRUE(reader.overran());

    H264Bitstream writer(buffer, 1);
    writer.writeBits(16, 0x1234);
    EXPECT_EQ(buffer[0], 0x12);
    // The second byte keeps 0xcd: the writer stores nothing past its limit, and overran() reports
    // the loss.
    EXPECT_EQ(buffer[1], 0xcd);
    EXPECT_TRUE(writer.overran());
}

// start is the first byte after the start code and end is where the next 00 00 00 or 00 00 01
// begins, or the stream end; with no start code both equal the stream size and the length is 0.
TEST(H264NalFraming, FindsUnitBetweenStartCodes)
{
    struct Case {
        const char* name;
        Bytes stream;
        size_t start, end;
    } cases[] = {
        {"three-byte start code to end", {0, 0, 1, 0x67, 0x42, 0x00}, 3, 6},
        {"four-byte start code", {0, 0, 0, 1, 0x67, 0x42, 0, 0, 1, 0x68}, 4, 6},
        {"ends at 00 00 00", {0, 0, 1, 0x67, 0x42, 0, 0, 0, 1}, 3, 5},
        {"leading bytes skipped", {9, 9, 0, 0, 1, 0x65}, 5, 6},
        {"no start code", {0, 0, 2, 0x67}, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 99 sentinels show that both outputs are written in every case, including the one
        // with no unit.
        size_t start = 99, end = 99;
        EXPECT_EQ(findNalUnit(c.stream.data(), c.stream.size(), &start, &end), c.end - c.start);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

// 00 00 03 drops the 03 when followed by a byte up to 3 or by the end; 00 00 00, 00 00 02, 00 00
// 03 05 and an output smaller than the result all give -1.
TEST(H264NalFraming, EmulationPreventionRemoval)
{
    struct Case {
        const char* name;
        Bytes nal;
        size_t outSize;
        int result;
        Bytes rbsp;
    } cases[] = {
        {"escape removed", {0x67, 0, 0, 3, 1, 5}, 16, 5, {0x67, 0, 0, 1, 5}},
        {"final 03 dropped", {0x67, 0, 0, 3}, 16, 3, {0x67, 0, 0}},
        {"00 00 04 kept", {0x67, 0, 0, 4}, 16, 4, {0x67, 0, 0, 4}},
        {"00 00 00 forbidden", {0x67, 0, 0, 0}, 16, -1, {}},
        {"00 00 02 forbidden", {0x67, 0, 0, 2}, 16, -1, {}},
        {"00 00 03 05 forbidden", {0x67, 0, 0, 3, 5}, 16, -1, {}},
        {"output full", {0x67, 1, 2, 3}, 3, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out(c.outSize);
        int result = nalToRbsp(c.nal.data(), c.nal.size(), out.data(), out.size());
        // ASSERT so that a -1 result never reaches the slice below.
        ASSERT_EQ(result, c.result);
        if (result >= 0) {
            EXPECT_EQ(Bytes(out.begin(), out.begin() + result), c.rbsp);
        }
    }
}

TEST(H264NalFraming, OtherUnitTypesLeaveTheRecordAlone)
{
    // 0x68 is nal_ref_idc 3 and nal_unit_type 8.
    Bytes pps = {0x68, 0xce, 0x38, 0x80};
    H264NalHeader nal{};
    auto sps = std::make_unique<H264SeqParameterSet>();
    // Filling the record with 0x5a shows afterwards whether any field was written.
    std::memset(sps.get(), 0x5a, sizeof(*sps));
    readNalUnit(pps.data(), pps.size(), &nal, sps.get());
    EXPECT_EQ(nal.nal_ref_idc, 3);
    EXPECT_EQ(nal.nal_unit_type, 8);
    // profile_idc still holds the fill pattern, so a unit of another type leaves the record alone
    // while the header is still filled in.
    EXPECT_EQ(sps->profile_idc, 0x5a5a5a5a);
}

TEST(H264SeqParameterSet, EscapesWhatWouldLookLikeAStartCode)
{
    struct Case {
        const char* name;
        int profileIdc, levelIdc;
        Bytes prefix;
    } cases[] = {
        {"00 00 00 gets an escape", 0, 0, {0x67, 0, 0, 3, 0}},
        {"00 00 04 needs none", 0, 4, {0x67, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sps = std::make_unique<H264SeqParameterSet>();
        sps->profile_idc = c.profileIdc;
        sps->level_idc = c.levelIdc;
        sps->chroma_format_idc = 1;
        sps->frame_mbs_only_flag = 1;
        Bytes unit = writeUnit({3, 7}, *sps);
        ASSERT_GE(unit.size(), c.prefix.size());
        EXPECT_EQ(Bytes(unit.begin(), unit.begin() + c.prefix.size()), c.prefix);

        // Removing the escape again and parsing shows that the inserted 03 does not shift the
        // fields.
        Bytes rbsp(unit.size());
        int rbspSize = nalToRbsp(unit.data(), unit.size(), rbsp.data(), rbsp.size());
        ASSERT_GT(rbspSize, 0);
        rbsp.resize(rbspSize);
        ParsedSps parsed = parse(rbsp);
        EXPECT_EQ(parsed.sps->level_idc, c.levelIdc);
        EXPECT_EQ(parsed.sps->frame_mbs_only_flag, 1);
    }
}

TEST(H264SeqParameterSet, WriterFailures)
{
    auto sps = std::make_unique<H264SeqParameterSet>();
    sps->profile_idc = 66;
    sps->level_idc = 31;
    sps->chroma_format_idc = 1;
    sps->frame_mbs_only_flag = 1;
    Bytes full = writeUnit({3, 7}, *sps);
    ASSERT_FALSE(full.empty());
    // One more than the unescaped length, because writeUnit dropped the leading 0x00 that
    // writeNalUnit counts.
    int needed = static_cast<int>(full.size()) + 1;

    struct Case {
        const char* name;
        H264NalHeader nal;
        int size;
        int result;
    } cases[] = {
        {"exact size", {3, 7}, needed, needed},
        {"destination of size 0", {3, 7}, 0, -1},
        {"other unit type", {3, 8}, 4096, -1},
        {"rbsp does not fit", {3, 7}, 4, -1},
        {"escaped unit one byte short", {3, 7}, needed - 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One extra byte so that the size 0 case has a byte to check that nothing was stored.
        Bytes out(static_cast<size_t>(c.size) + 1, 0xee);
        H264NalHeader nal = c.nal;
        H264Stream stream{&nal, sps.get()};
        EXPECT_EQ(H264Bitstream::writeNalUnit(stream, out.data(), c.size), c.result);
        if (c.size == 0) {
            EXPECT_EQ(out[0], 0xee);
        }
    }
}

Bytes spsWithPocCycle(int cycleCount)
{
    // However many offsets the count announces, 256 are written, from -128 to 127, followed by the
    // tail fields.
    return buildRbsp([cycleCount](H264Bitstream& bs) {
        writeSpsHead(bs, 66);
        bs.writeUe(0); // log2_max_frame_num_minus4
        bs.writeUe(1); // pic_order_cnt_type
        // With pic_order_cnt_type 1 the next fields are delta_pic_order_always_zero_flag,
        // offset_for_non_ref_pic and offset_for_top_to_bottom_field.
        bs.writeU1(0);
        bs.writeSe(-3);
        bs.writeSe(5);
        bs.writeUe(cycleCount); // num_ref_frames_in_pic_order_cnt_cycle
        for (int i = 0; i < 256; i++) {
            bs.writeSe(i - 128);
        }
        writeSpsTail(bs, 3);
    });
}

TEST(H264SeqParameterSet, PictureOrderCycleClampedTo256)
{
    // 300 announced, 256 offsets present: the fields after them only line up
    // when exactly 256 are read.
    Bytes rbsp = spsWithPocCycle(300);
    ParsedSps parsed = parse(rbsp);
    H264SeqParameterSet& sps = *parsed.sps;
    EXPECT_EQ(sps.num_ref_frames_in_pic_order_cnt_cycle, 256);
    EXPECT_EQ(sps.offset_for_ref_frame[0], -128);
    EXPECT_EQ(sps.offset_for_ref_frame[255], 127);
    EXPECT_EQ(sps.num_ref_frames, 3);
    EXPECT_EQ(sps.pic_width_in_mbs_minus1, 79);
    EXPECT_FALSE(parsed.consumed > rbsp.size());

    // The writer clamps the count in the record itself, as the next check shows, and its output
    // matches a unit built with 256.
    sps.num_ref_frames_in_pic_order_cnt_cycle = 300;
    Bytes unit = writeUnit(parsed.nal, sps);
    EXPECT_EQ(sps.num_ref_frames_in_pic_order_cnt_cycle, 256);
    EXPECT_EQ(unit, spsWithPocCycle(256)); // nothing here needs escaping
}

TEST(H264SeqParameterSet, HrdCountClampedTo32Entries)
{
    Bytes hrdBits = buildRbsp([](H264Bitstream& bs) {
        // 40 announces 41 entries, but only 32 follow; the reader must stop at 32 for the four
        // 5-bit lengths to line up.
        bs.writeUe(40); // cpb_cnt_minus1
        bs.writeBits(4, 2);
        bs.writeBits(4, 3);
        for (int i = 0; i < 32; i++) {
            bs.writeUe(1000 + i);
            bs.writeUe(2000 + i);
            bs.writeU1(i & 1);
        }
        bs.writeBits(5, 23);
        bs.writeBits(5, 22);
        bs.writeBits(5, 21);
        bs.writeBits(5, 24);
    });
    H264HrdParameters hrd{};
    H264Bitstream reader(hrdBits.data(), hrdBits.size());
    reader.readHrdParameters(hrd);
    EXPECT_EQ(hrd.cpb_cnt_minus1, 31);
    EXPECT_EQ(hrd.bit_rate_value_minus1[31], 1031);
    // cbr_flag[31] is 31 & 1 = 1 and bit_rate_value_minus1[31] is 1000 + 31.
    EXPECT_EQ(hrd.cbr_flag[31], 1);
    EXPECT_EQ(hrd.initial_cpb_removal_delay_length_minus1, 23);
    EXPECT_EQ(hrd.time_offset_length, 24);

    // Put the count back over the limit to check that the writer clamps it too, both in the record
    // and in the bits it writes.
    hrd.cpb_cnt_minus1 = 40;
    Bytes written(hrdBits.size());
    H264Bitstream writer(written.data(), written.size());
    writer.writeHrdParameters(hrd);
    EXPECT_EQ(hrd.cpb_cnt_minus1, 31);
    H264HrdParameters again{};
    H264Bitstream rereader(written.data(), written.size());
    rereader.readHrdParameters(again);
    // The reread struct must match the clamped one completely, entries and lengths alike.
    EXPECT_EQ(std::memcmp(&again, &hrd, sizeof(hrd)), 0);
}

TEST(H264SeqParameterSet, Profile135CarriesNoChromaFields)
{
    // Profile 135 is not one that carries chroma_format_idc and the fields after it, so none are
    // written.
    Bytes rbsp = buildRbsp([](H264Bitstream& bs) {
        writeSpsHead(bs, 135);
        // Read as chroma_format_idc this 2 would change the record, so the checks below show the
        // field was skipped and chroma_format_idc left at 1.
        bs.writeUe(2); // log2_max_frame_num_minus4, where a high profile has chroma_format_idc
        bs.writeUe(0); // pic_order_cnt_type
        bs.writeUe(4); // log2_max_pic_order_cnt_lsb_minus4
        writeSpsTail(bs, 1);
    });
    ParsedSps parsed = parse(rbsp);
    EXPECT_EQ(parsed.sps->profile_idc, 135);
    EXPECT_EQ(parsed.sps->chroma_format_idc, 1);
    EXPECT_EQ(parsed.sps->log2_max_frame_num_minus4, 2);
    EXPECT_EQ(parsed.sps->log2_max_pic_order_cnt_lsb_minus4, 4);
    EXPECT_EQ(parsed.sps->num_ref_frames, 1);
    // Writing back must also leave the chroma fields out, giving the same bits.
    EXPECT_EQ(writeUnit(parsed.nal, *parsed.sps), rbsp);
}

TEST(H264SeqParameterSet, ScalingListEndsItsDeltaChainAtATrailingRun)
{
    struct Case {
        const char* name;
        std::vector<int32_t> values;
        int32_t useDefault;
        std::vector<int> deltas;
    } cases[] = {
        {"last ten equal the one before",
         {6, 13, 20, 28, 32, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37},
         0,
         {-2, 7, 7, 8, 4, 5, -37}},
        {"use default", std::vector<int32_t>(16, 8), 1, {-8}},
        {"no run at the end",
         {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 17},
         0,
         {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"wrapped delta", {200, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0, {-64, 66, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t written[64] = {};
        H264Bitstream writer(written, sizeof(written));
        writer.writeScalingList(c.values.data(), 16, c.useDefault);

        uint8_t expected[64] = {};
        H264Bitstream reference(expected, sizeof(expected));
        for (int delta : c.deltas) {
            reference.writeSe(delta);
        }
        EXPECT_EQ(writer.bytesUsed(), reference.bytesUsed());
        // Comparing bitsLeft as well checks the exact bit length, not only the byte count.
        EXPECT_EQ(writer.bitsLeft, reference.bitsLeft);
        EXPECT_EQ(std::memcmp(written, expected, sizeof(written)), 0);

        int32_t list[16] = {};
        // -1 is neither of the two values the reader may store, so the check sees that it was
        // written.
        int32_t useDefault = -1;
        H264Bitstream reader(written, sizeof(written));
        reader.readScalingList(list, 16, &useDefault);
        EXPECT_EQ(std::vector<int32_t>(list, list + 16), c.values);
        EXPECT_EQ(useDefault, c.useDefault);
    }
}

TEST(H264SeqParameterSet, TruncatedUnitReadsAndShowsTheOverrun)
{
    // An x264 High profile SPS with VUI, cut after its first bytes.
    const Bytes whole = {0x67, 0x64, 0x00, 0x0a, 0xac, 0xd9, 0x44, 0x26, 0xc0, 0x44, 0x00, 0x00,
                         0x03, 0x00, 0x04, 0x00, 0x00, 0x03, 0x00, 0xc8, 0x3c, 0x48, 0x96, 0x58};
    // Cuts at 1, 4, 7 and so on up to 22 bytes.
    for (size_t cut = 1; cut < whole.size(); cut += 3) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        Bytes rbsp(whole.size());
        int rbspSize = nalToRbsp(whole.data(), cut, rbsp.data(), rbsp.size());
        ASSERT_GE(rbspSize, 0);
        ParsedSps parsed = parse(Bytes(rbsp.begin(), rbsp.begin() + rbspSize));
        // With only the header byte left, profile_idc reads 0; any longer cut keeps the 0x64 byte,
        // which is 100.
        EXPECT_EQ(parsed.sps->profile_idc, cut > 1 ? 100 : 0);
        // The consumed count goes past the RBSP size, which is how the caller learns the read ran
        // out of bytes.
        EXPECT_GT(parsed.consumed, static_cast<size_t>(rbspSize));
    }
}

} // namespace
