// Real SPS units from x264, made through the ffmpeg command-line tool at test
// time (one tiny frame each), read and written back; where the bytes differ,
// or where a unit was rewritten, ffmpeg's trace_headers filter is the outside
// judge of the syntax values.

#include "h264bitstream.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct CommandResult {
    // Stays -1 when popen fails or the command does not exit normally.
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

CommandResult run(const std::string& command)
{
    CommandResult result;
    // stderr is joined to stdout so ffmpeg's messages, which traceSps and decodeComplaints parse,
    // arrive in output.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof(chunk), pipe)) > 0) {
        result.output.append(chunk, n);
    }
    int status = pclose(pipe);
    // A command ended by a signal also gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Each test gets its own file names in the work directory, named after the test and the given
// suffix.
std::string workPath(const std::string& name)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have names such as X264/H264SpsCorpus, and '/' would create a
    // subdirectory, so it becomes '_'.
    for (char& c : test) {
        if (c == '/') {
            c = '_';
        }
    }
    return corvantisTestBuildPath(H264_CORPUS_WORK_DIR) + "/" + test + "." + name;
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty vector, which callers treat as a failed encode.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One frame from x264 as a raw Annex B stream.
Bytes encode(const std::string& size, const std::string& pixelFormat, const std::string& options)
{
    // Every encode in one test shares this path; -y lets ffmpeg overwrite it.
    std::string path = workPath("h264");
    // options is appended unquoted so that one string can carry several flags; size and
    // pixelFormat go into the testsrc and -pix_fmt arguments.
    CommandResult r =
        run("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=" + size + ":rate=30 -frames:v 1 -pix_fmt " +
            pixelFormat + " -c:v libx264 " + options + " -f h264 '" + path + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readFile(path);
}

struct NalSpan {
    size_t start = 0, end = 0;
};

// Walks the units one by one: findNalUnit returns offsets relative to offset, so they are added
// before use, and offset += end resumes the search at the end of the unit just seen.
NalSpan findSps(const Bytes& stream)
{
    size_t offset = 0;
    while (offset < stream.size()) {
        size_t start, end;
        findNalUnit(stream.data() + offset, stream.size() - offset, &start, &end);
        // An empty span means no further start code was found.
        if (start == end) {
            break;
        }
        // The low five bits of the first byte are nal_unit_type.
        if ((stream[offset + start] & 0x1f) == H264_NAL_UNIT_TYPE_SPS) {
            return {offset + start, offset + end};
        }
        offset += end;
    }
    // With no SPS the span stays {0, 0}, and later steps work on an empty unit.
    ADD_FAILURE() << "no SPS in the stream";
    return {};
}

struct ParsedSps {
    H264NalHeader nal{};
    std::unique_ptr<H264SeqParameterSet> sps = std::make_unique<H264SeqParameterSet>();
};

ParsedSps readSps(const Bytes& stream, NalSpan span)
{
    ParsedSps parsed;
    // Sized to the escaped unit, since removing emulation bytes only makes the unit shorter.
    Bytes rbsp(span.end - span.start);
    int size = nalToRbsp(stream.data() + span.start, span.end - span.start, rbsp.data(), rbsp.size());
    EXPECT_GT(size, 0);
    size_t consumed = readNalUnit(rbsp.data(), static_cast<size_t>(size), &parsed.nal, parsed.sps.get());
    // readNalUnit reports more bytes than it was given when it ran past the end, so this catches a
    // reader that misreads a real unit.
    EXPECT_LE(consumed, static_cast<size_t>(size)) << "reader overran the unit";
    return parsed;
}

Bytes writeSps(ParsedSps& parsed)
{
    // 1024 bytes is enough for every SPS these tests write.
    Bytes out(1024);
    H264Stream stream{&parsed.nal, parsed.sps.get()};
    int written = H264Bitstream::writeNalUnit(stream, out.data(), static_cast<int>(out.size()));
    // writeNalUnit also counts the leading 0x00 byte, which is dropped below so the unit can
    // replace the original bytes after the start code.
    EXPECT_GT(written, 1);
    if (written < 1) {
        return {};
    }
    return Bytes(out.begin() + 1, out.begin() + written);
}

Bytes replaceUnit(const Bytes& stream, NalSpan span, const Bytes& unit)
{
    // Keeps everything up to span.start, start code included, so only the unit bytes are swapped.
    Bytes out(stream.begin(), stream.begin() + span.start);
    out.insert(out.end(), unit.begin(), unit.end());
    out.insert(out.end(), stream.begin() + span.end, stream.end());
    return out;
}

// The first SPS as trace_headers prints it: "name = value" per syntax element,
// without bit positions, so units of different lengths compare.
std::vector<std::string> traceSps(const Bytes& stream, const std::string& name)
{
    // The stream is written to a file because ffmpeg is run on a path, with trace_headers printing
    // each header as it copies the stream.
    std::string path = workPath(name + ".h264");
    writeFile(path, stream);
    CommandResult r =
        run("ffmpeg -nostdin -hide_banner -loglevel info -i '" + path + "' -c copy -bsf:v trace_headers -f null -");
    EXPECT_EQ(r.exitCode, 0) << r.output;

    std::vector<std::string> fields;
    bool inSps = false;
    std::istringstream lines(r.output);
    std::string line;
    while (std::getline(lines, line)) {
        // Only lines from the trace_headers filter count; other log lines are skipped.
        if (line.find("[trace_headers") == std::string::npos) {
            continue;
        }
        // Drops the bracketed prefix and the space after it.
        std::string text = line.substr(line.find(']') + 2);
        size_t equals = text.rfind(" = ");
        if (equals == std::string::npos) {
            // A heading line with no " = " after the SPS means the SPS has ended, so only the
            // first SPS is collected.
            if (inSps) {
                break;
            }
            // Any other heading before the SPS is skipped; inSps turns on only at the SPS heading.
            inSps = text == "Sequence Parameter Set";
            continue;
        }
        if (inSps) {
            std::istringstream words(text);
            // Their count follows the unit's length, not its values.
            if (text.find("rbsp_alignment_zero_bit") != std::string::npos) {
                continue;
            }
            // Each line starts with the bit position, then the element name; the position is
            // dropped and the name joined with everything from " = " on.
            std::string position, element;
            words >> position >> element;
            fields.push_back(element + text.substr(equals));
        }
    }
    EXPECT_FALSE(fields.empty()) << r.output;
    return fields;
}

std::map<std::string, std::string> asMap(const std::vector<std::string>& fields)
{
    std::map<std::string, std::string> values;
    for (const auto& field : fields) {
        size_t equals = field.find(" = ");
        // When a name appears twice, the later value wins.
        values[field.substr(0, equals)] = field.substr(equals + 3);
    }
    return values;
}

// Decodes the stream and reports anything ffmpeg complains about.
std::string decodeComplaints(const Bytes& stream, const std::string& name)
{
    std::string path = workPath(name + ".h264");
    writeFile(path, stream);
    // -v warning makes ffmpeg print only warnings and errors, so a clean decode gives an empty
    // string; a failed exit is prefixed so that result is never empty.
    CommandResult r = run("ffmpeg -nostdin -v warning -i '" + path + "' -f null -");
    return r.exitCode == 0 ? r.output : "exit " + std::to_string(r.exitCode) + ": " + r.output;
}

struct CorpusCase {
    const char* name;
    const char* size;
    const char* pixelFormat;
    const char* options;
    // What the case is there for, read through the module: a guard that the
    // corpus still exercises the branch it names.
    const char* field;
    int64_t value;
};

// gtest prints this name in failure messages instead of the struct's bytes.
void PrintTo(const CorpusCase& c, std::ostream* out)
{
    *out << c.name;
}

int64_t fieldOf(const H264SeqParameterSet& sps, const std::string& field)
{
    // The map is built on each call; at() throws for a field name it does not know, so a misspelt
    // name in kCorpus fails the test.
    const std::map<std::string, int64_t> values = {
        {"profile_idc", sps.profile_idc},
        {"chroma_format_idc", sps.chroma_format_idc},
        {"bit_depth_luma_minus8", sps.bit_depth_luma_minus8},
        {"frame_mbs_only_flag", sps.frame_mbs_only_flag},
        {"frame_crop_bottom_offset", sps.frame_crop_bottom_offset},
        {"video_full_range_flag", sps.vui.video_full_range_flag},
        {"time_scale", sps.vui.time_scale},
        {"nal_hrd_parameters_present_flag", sps.vui.nal_hrd_parameters_present_flag},
    };
    return values.at(field);
}

const CorpusCase kCorpus[] = {
    {"baseline", "64x64", "yuv420p", "-profile:v baseline", "profile_idc", 66},
    {"main", "64x64", "yuv420p", "-profile:v main", "profile_idc", 77},
    {"high", "64x64", "yuv420p", "-profile:v high", "profile_idc", 100},
    {"high10", "64x64", "yuv420p10le", "-profile:v high10", "bit_depth_luma_minus8", 2},
    {"high444_predictive", "64x64", "yuv444p", "-profile:v high444", "chroma_format_idc", 3},
    {"interlaced", "64x64", "yuv420p", "-x264-params interlaced=1", "frame_mbs_only_flag", 0},
    {"cropped_1080p", "1920x1080", "yuv420p", "-preset ultrafast", "frame_crop_bottom_offset", 4},
    {"full_range_colour", "64x64", "yuv420p",
     "-color_range pc -color_primaries bt709 -color_trc smpte170m -colorspace bt470bg", "video_full_range_flag", 1},
    {"timing", "64x64", "yuv420p", "-r 60", "time_scale", 120},
    {"nal_hrd", "64x64", "yuv420p", "-b:v 500k -maxrate 500k -bufsize 1000k -x264-params nal-hrd=cbr",
     "nal_hrd_parameters_present_flag", 1},
    {"cqm_jvt", "64x64", "yuv420p", "-x264-params cqm=jvt", "profile_idc", 100},
};

class H264SpsCorpus : public ::testing::TestWithParam<CorpusCase>
{
};

TEST_P(H264SpsCorpus, WritesBackWhatItRead)
{
    const CorpusCase& c = GetParam();
    Bytes stream = encode(c.size, c.pixelFormat, c.options);
    ASSERT_FALSE(stream.empty());
    NalSpan span = findSps(stream);
    Bytes original(stream.begin() + span.start, stream.begin() + span.end);

    ParsedSps parsed = readSps(stream, span);
    EXPECT_EQ(fieldOf(*parsed.sps, c.field), c.value) << c.field;
    Bytes written = writeSps(parsed);
    // Identical bytes end the test at once; otherwise the values are compared through ffmpeg.
    if (written == original) {
        return;
    }
    // A different but equivalent encoding must carry the same syntax values.
    std::printf("%s: written differently from x264, compared through trace_headers\n", c.name);
    // The rewritten stream and the original are each traced and must give the same list of fields
    // and values, in order.
    EXPECT_EQ(traceSps(replaceUnit(stream, span, written), "written"), traceSps(stream, "original"));
}

// Each case is named after its name field, as in X264/H264SpsCorpus.WritesBackWhatItRead/baseline.
INSTANTIATE_TEST_SUITE_P(X264, H264SpsCorpus, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) { return std::string(info.param.name); });

TEST(H264SpsRewrite, FourReferenceFramesBecomeOne)
{
    struct Case {
        const char* name;
        bool dropRestriction; // as a host's SPS without bitstream restriction
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"restriction present",
         false,
         {{"max_num_ref_frames", "1"},
          {"max_dec_frame_buffering", "1"},
          {"bitstream_restriction_flag", "1"},
          {"log2_max_mv_length_horizontal", "9"}}},
        {"restriction absent",
         true,
         {{"max_num_ref_frames", "1"},
          {"max_dec_frame_buffering", "1"},
          {"bitstream_restriction_flag", "1"},
          {"motion_vectors_over_pic_boundaries_flag", "1"},
          {"max_bytes_per_pic_denom", "2"},
          {"max_bits_per_mb_denom", "1"},
          {"log2_max_mv_length_horizontal", "16"},
          {"log2_max_mv_length_vertical", "16"},
          {"max_num_reorder_frames", "0"}}},
    };
    Bytes stream = encode("128x128", "yuv420p", "-profile:v high -x264-params ref=4");
    NalSpan span = findSps(stream);
    // The original is traced once; each case reads again from the unchanged stream, so the cases
    // do not affect each other.
    auto before = asMap(traceSps(stream, "before"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedSps parsed = readSps(stream, span);
        ASSERT_EQ(parsed.sps->num_ref_frames, 4);
        ASSERT_EQ(parsed.sps->vui.bitstream_restriction_flag, 1);
        if (c.dropRestriction) {
            // Clearing the flag makes the writer leave out the whole restriction block, like an
            // SPS that never had one.
            parsed.sps->vui.bitstream_restriction_flag = 0;
        }
        applyLowLatencyRewrite(*parsed.sps);
        Bytes rewritten = replaceUnit(stream, span, writeSps(parsed));

        auto after = asMap(traceSps(rewritten, "after"));
        for (const auto& [field, value] : c.expected) {
            // after[field] inserts an empty string for a missing name, so a field ffmpeg no longer
            // reports fails here.
            EXPECT_EQ(after[field], value) << field;
        }
        // Nothing else moved.
        for (const auto& [field, value] : before) {
            if (c.expected.count(field) == 0) {
                EXPECT_EQ(after[field], value) << field;
            }
        }
        // ffmpeg must also decode the rewritten stream with no warnings.
        EXPECT_EQ(decodeComplaints(rewritten, "after"), "");
    }
}

TEST(H264SpsRewrite, WithoutVuiOnlyTheReferenceCountChanges)
{
    Bytes stream = encode("64x64", "yuv420p", "-profile:v main -x264-params ref=3");
    NalSpan span = findSps(stream);
    ParsedSps parsed = readSps(stream, span);
    // The VUI is dropped first and the stream is rebuilt, so the rewrite below starts from a real
    // SPS without VUI.
    parsed.sps->vui_parameters_present_flag = 0;
    Bytes withoutVui = replaceUnit(stream, span, writeSps(parsed));
    NalSpan bareSpan = findSps(withoutVui);
    auto before = traceSps(withoutVui, "before");

    ParsedSps bare = readSps(withoutVui, bareSpan);
    applyLowLatencyRewrite(*bare.sps);
    Bytes rewritten = replaceUnit(withoutVui, bareSpan, writeSps(bare));
    auto after = traceSps(rewritten, "after");

    // Same field count, in the same order, so the rewrite adds no VUI or restriction fields.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); i++) {
        // rfind with position 0 tests whether the field starts with the name.
        if (before[i].rfind("max_num_ref_frames", 0) == 0) {
            EXPECT_EQ(after[i], "max_num_ref_frames = 1");
        }
        else {
            EXPECT_EQ(after[i], before[i]);
        }
    }
    EXPECT_EQ(asMap(after).count("bitstream_restriction_flag"), 0u);
}

// x264 puts its quantisation matrices in the PPS, so SPS scaling lists are set
// on a real SPS here and ffmpeg's reading of them is the check.
TEST(H264SpsScalingLists, FfmpegReadsTheWrittenLists)
{
    Bytes stream = encode("64x64", "yuv420p", "-profile:v high");
    NalSpan span = findSps(stream);
    ParsedSps parsed = readSps(stream, span);
    H264SeqParameterSet& sps = *parsed.sps;
    // List indexes 0 and 1 are 4x4 lists and 6 is the first 8x8 list; the rest stay absent.
    sps.seq_scaling_matrix_present_flag = 1;
    const int32_t intra4x4[16] = {6, 13, 13, 20, 20, 20, 28, 28, 28, 28, 32, 32, 32, 37, 37, 42};
    // Deltas 2, 2, 2, 2, 2, 2 reach 20, then -20 ends the run, seven in all, as checked below.
    const int32_t runAtEnd[16] = {10, 12, 14, 16, 18, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    sps.seq_scaling_list_present_flag[0] = 1;
    std::copy(intra4x4, intra4x4 + 16, sps.ScalingList4x4[0]);
    sps.seq_scaling_list_present_flag[1] = 1;
    std::copy(runAtEnd, runAtEnd + 16, sps.ScalingList4x4[1]);
    sps.seq_scaling_list_present_flag[6] = 1;
    // The default flag with a list of eights should be written as a single delta that makes the
    // first next 0.
    sps.UseDefaultScalingMatrix8x8Flag[0] = 1;
    std::fill(sps.ScalingList8x8[0], sps.ScalingList8x8[0] + 64, 8);

    Bytes written = writeSps(parsed);
    Bytes rewritten = replaceUnit(stream, span, written);
    auto fields = traceSps(rewritten, "lists");

    // Rebuild each list from ffmpeg's delta_scale values the way a decoder does.
    std::map<int, std::vector<int>> lists;
    int current = -1;
    for (const auto& field : fields) {
        int index;
        int present;
        int delta;
        // A present flag starts collecting deltas for that list, and an absent one stops
        // collecting, so deltas land only under the list they belong to.
        if (sscanf(field.c_str(), "seq_scaling_list_present_flag[%d] = %d", &index, &present) == 2) {
            current = present ? index : -1;
        }
        else if (current >= 0 && sscanf(field.c_str(), "delta_scale[%*d] = %d", &delta) == 1) {
            lists[current].push_back(delta);
        }
    }
    // Mirrors the decoder: next = (last + delta + 256) % 256, a 0 at the first entry means the
    // default list, and a later 0 repeats last to the end, so 20 - 20 = 0 fills the remaining
    // runAtEnd entries with 20.
    auto expand = [](const std::vector<int>& deltas, int size) {
        std::vector<int> values;
        int last = 8, next = 8;
        size_t d = 0;
        for (int j = 0; j < size; j++) {
            if (next != 0) {
                next = (last + deltas.at(d++) + 256) % 256;
                if (j == 0 && next == 0) {
                    return std::vector<int>{-1}; // use the default list
                }
            }
            values.push_back(next == 0 ? last : next);
            last = values.back();
        }
        return values;
    };
    EXPECT_EQ(expand(lists[0], 16), std::vector<int>(intra4x4, intra4x4 + 16));
    EXPECT_EQ(expand(lists[1], 16), std::vector<int>(runAtEnd, runAtEnd + 16));
    EXPECT_EQ(lists[1].size(), 7u) << "the trailing run ends the delta chain";
    EXPECT_EQ(expand(lists[6], 64), std::vector<int>{-1});
    // Exactly the three lists set above are reported present.
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(decodeComplaints(rewritten, "lists"), "");

    // And the module reads back what it wrote.
    ParsedSps reread = readSps(rewritten, findSps(rewritten));
    // Reading the rewritten unit and writing it again must give the same bytes, so the lists read
    // back as they were written.
    EXPECT_EQ(writeSps(reread), written);
}

} // namespace
