// Video enhancement's portable decisions: the GPU choice, the per-stream
// decision, activation, the colour-change table and the driver records.

#include "streaming/video/ffmpeg-renderers/videoenhancement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
}

using namespace VideoEnhancement;

namespace {

// Vendor IDs the tests feed to chooseAdapter, recordDetection and processorFilters; the state test
// at the end expects the same three values in VideoEnhancementState's vendor fields.
constexpr int kAmd = 0x1002;
constexpr int kIntel = 0x8086;
constexpr int kNvidia = 0x10DE;
constexpr int kOther = 0x1234;
// The renderer's colour space answers (COLORSPACE_REC_709, COLORSPACE_REC_2020).
constexpr int kRec709 = 1;
// The Rec. 2020 answer; in ChangeTable it selects the 2020 colour spaces, turns NVIDIA's upscaler
// off and Intel's on.
constexpr int kRec2020 = 2;

// Sets only the two NVIDIA extension results, so the AMD and Intel flags keep whatever
// AdapterProbe initialises them to.
AdapterProbe nvidia(int index, bool superResolution, bool hdr)
{
    AdapterProbe probe;
    probe.index = index;
    probe.vendorId = kNvidia;
    probe.nvidiaSuperResolutionWorks = superResolution;
    probe.nvidiaHdrWorks = hdr;
    return probe;
}

// Only the scaler result is set, so an AMD probe can qualify only through amdScalerWorks.
AdapterProbe amd(int index, bool scaler)
{
    AdapterProbe probe;
    probe.index = index;
    probe.vendorId = kAmd;
    probe.amdScalerWorks = scaler;
    return probe;
}

AdapterProbe intel(int index, bool superResolution)
{
    AdapterProbe probe;
    probe.index = index;
    probe.vendorId = kIntel;
    probe.intelSuperResolutionWorks = superResolution;
    return probe;
}

// Every extension flag is set, so if another vendor ever won it would have to be through flags
// counted regardless of vendor; the "other vendors never win" case rules that out.
AdapterProbe other(int index)
{
    AdapterProbe probe;
    probe.index = index;
    probe.vendorId = kOther;
    // Flags of another vendor's extensions never count for this one.
    probe.nvidiaSuperResolutionWorks = true;
    probe.intelSuperResolutionWorks = true;
    probe.amdScalerWorks = true;
    return probe;
}

} // namespace

// The expected value is the winning probe's index field, not its position: in "AMD beats Intel"
// the AMD probe sits second but 2 is expected. The cases give the ranking NVIDIA with super
// resolution, then AMD, then Intel, then NVIDIA with RTX HDR only, then an unsupported adapter.
// Equal NVIDIA probes go to index 0. -1 means nothing qualified, including an empty list.
TEST(VideoEnhancementChoice, AdapterListsPickTheBestScore)
{
    struct Case {
        const char* name;
        std::vector<AdapterProbe> probes;
        int chosen;
    } cases[] = {
        {"two NVIDIA: the lower index", {nvidia(0, true, true), nvidia(1, true, true)}, 0},
        {"RTX HDR only beats an unsupported adapter", {other(0), nvidia(1, false, true)}, 1},
        {"RTX HDR only loses to Intel", {nvidia(0, false, true), intel(1, true)}, 1},
        {"NVIDIA beats AMD whatever the order", {amd(0, true), nvidia(1, true, false)}, 1},
        {"AMD beats Intel", {intel(0, true), amd(2, true)}, 2},
        {"a failed probe never wins", {nvidia(0, false, false), amd(1, false), intel(2, false)}, -1},
        {"other vendors never win", {other(0), other(1)}, -1},
        {"no adapters", {}, -1},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the case name, since the loop otherwise gives no hint of
        // which row broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseAdapter(c.probes), c.chosen);
    }
}

TEST(VideoEnhancementChoice, DetectionAndStreamDecision)
{
    // Detection saw the display on adapter 0; this stream's window is on 5.
    constexpr int kStreamDisplay = 5;
    // Capabilities is braced as {superResolution, hdr}, the order used in the activation test.
    // Traced from the rows: with nothing chosen (-1) the state is unavailable and adapterIndex
    // falls back to the display adapter 0 given to recordDetection. A chosen adapter stays
    // available and keeps its index even when not wished, but is then not enabled. "chosen but
    // nothing confirmed" is available yet neither capable nor enabled, and still counts as
    // experimental because the vendor is Intel.
    struct Case {
        const char* name;
        int chosenIndex;
        int vendorId;
        Capabilities capabilities;
        bool wish;
        bool available;
        int adapterIndex;
        bool enabled;
        bool capable;
        bool experimental;
        int rendererAdapter; // devices go here first
    } cases[] = {
        // The AMD display adapter does not matter once NVIDIA was chosen.
        {"NVIDIA chosen, display on adapter 0", 1, kNvidia, {true, true}, true, true, 1, true, true, false, 1},
        {"NVIDIA chosen, not wished", 1, kNvidia, {true, false}, false, true, 1, false, true, false, kStreamDisplay},
        {"Intel is experimental", 0, kIntel, {true, false}, true, true, 0, true, true, true, 0},
        {"chosen but nothing confirmed", 0, kIntel, {false, false}, true, true, 0, false, false, true, kStreamDisplay},
        {"none capable", -1, 0, {}, true, false, 0, false, false, false, kStreamDisplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEnhancementState state;
        // The last argument is the adapter detection saw the display on, which becomes
        // adapterIndex when no adapter was chosen.
        recordDetection(state, c.chosenIndex, c.vendorId, c.capabilities, 0);
        decideForStream(state, c.wish);
        EXPECT_EQ(state.available, c.available);
        EXPECT_EQ(state.adapterIndex, c.adapterIndex);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.isCapable(), c.capable);
        EXPECT_EQ(state.isExperimental(), c.experimental);
        // Per the rows, the renderer uses the enhancement adapter only when the state is enabled:
        // 1 for NVIDIA, 0 for Intel. In every other row it uses the stream's own display, 5.
        EXPECT_EQ(rendererAdapterIndex(state, kStreamDisplay), c.rendererAdapter);
    }
}

// AMD reporting HDR still leaves hdrCapable false, while its super resolution result is kept.
TEST(VideoEnhancementChoice, HdrCapabilityIsNvidiaOnly)
{
    VideoEnhancementState state;
    recordDetection(state, 0, kAmd, {true, true}, 0);
    EXPECT_TRUE(state.superResolutionCapable);
    EXPECT_FALSE(state.hdrCapable);
}

// Activation is braced as {useCopyPath, amdScaler, intelSuperResolution, nvidiaSuperResolution,
// nvidiaHdr}, matching the checks below. Traced: the copy path is taken only in the bound-texture
// rows, NVIDIA 8-bit and Intel. Ten-bit NVIDIA turns RTX HDR Off while super resolution stays On.
// RTX HDR only leaves super resolution Untouched. Intel's switch is On. AMD uses its scaler flag
// instead of a switch.
TEST(VideoEnhancementActivation, StepsByVendor)
{
    struct Case {
        const char* name;
        int vendorId;
        bool superResolution;
        bool hdr;
        bool tenBit;
        bool bound;
        Activation expected;
    } cases[] = {
        {"NVIDIA 8-bit, bound textures",
         kNvidia,
         true,
         true,
         false,
         true,
         {true, false, Switch::Untouched, Switch::On, Switch::On}},
        {"NVIDIA 10-bit", kNvidia, true, true, true, false, {false, false, Switch::Untouched, Switch::On, Switch::Off}},
        {"NVIDIA RTX HDR only",
         kNvidia,
         false,
         true,
         false,
         false,
         {false, false, Switch::Untouched, Switch::Untouched, Switch::On}},
        {"Intel", kIntel, true, false, false, true, {true, false, Switch::On, Switch::Untouched, Switch::Untouched}},
        {"AMD",
         kAmd,
         true,
         false,
         false,
         false,
         {false, true, Switch::Untouched, Switch::Untouched, Switch::Untouched}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEnhancementState state;
        // Every case is detected on adapter 0 and wished for, so decideForStream leaves the state
        // enabled whenever a capability was confirmed.
        recordDetection(state, 0, c.vendorId, {c.superResolution, c.hdr}, 0);
        decideForStream(state, true);
        Activation a = activationSteps(state, c.tenBit, c.bound);
        EXPECT_EQ(a.useCopyPath, c.expected.useCopyPath);
        EXPECT_EQ(a.amdScaler, c.expected.amdScaler);
        EXPECT_EQ(a.intelSuperResolution, c.expected.intelSuperResolution);
        EXPECT_EQ(a.nvidiaSuperResolution, c.expected.nvidiaSuperResolution);
        EXPECT_EQ(a.nvidiaHdr, c.expected.nvidiaHdr);
    }

    // Not wished: nothing is touched, bound textures stay bound.
    VideoEnhancementState state;
    // Even with bound textures passed, a state that was not wished gets no copy path and leaves
    // both NVIDIA switches Untouched.
    recordDetection(state, 0, kNvidia, {true, true}, 0);
    decideForStream(state, false);
    Activation a = activationSteps(state, false, true);
    EXPECT_FALSE(a.useCopyPath);
    EXPECT_EQ(a.nvidiaSuperResolution, Switch::Untouched);
    EXPECT_EQ(a.nvidiaHdr, Switch::Untouched);
}

// The first argument picks the PQ Rec. 2020 pair over the gamma 2.2 Rec. 709 one. The second makes
// the output an RGB full-range space; when it is false the output repeats the stream's YCbCr
// studio space.
TEST(VideoEnhancementColor, InitialColorSpaces)
{
    EXPECT_EQ(initialColorSpaces(true, true).stream, ColorSpace::YcbcrStudioG2084LeftP2020);
    EXPECT_EQ(initialColorSpaces(true, true).output, ColorSpace::RgbFullG2084P2020);
    EXPECT_EQ(initialColorSpaces(true, false).output, ColorSpace::YcbcrStudioG2084LeftP2020);
    EXPECT_EQ(initialColorSpaces(false, true).stream, ColorSpace::YcbcrStudioG22LeftP709);
    EXPECT_EQ(initialColorSpaces(false, true).output, ColorSpace::RgbFullG22P709);
    EXPECT_EQ(initialColorSpaces(false, false).output, ColorSpace::YcbcrStudioG22LeftP709);
}

// Only Intel and NVIDIA get filters, and each filter only when its bit is in the offered caps:
// noise reduction at level 30, edge enhancement at 20. A filter left off keeps level 0, so AMD
// with both bits still gets 0 and 0.
TEST(VideoEnhancementColor, ProcessorFiltersOnIntelAndNvidiaWhereOffered)
{
    // Both bits combined with bitwise OR, as a driver offering both filters would report them.
    const unsigned both = kFilterCapsNoiseReduction | kFilterCapsEdgeEnhancement;
    struct Case {
        const char* name;
        int vendorId;
        unsigned caps;
        bool noise, edge;
    } cases[] = {
        {"NVIDIA with both", kNvidia, both, true, true},
        {"Intel with noise reduction only", kIntel, kFilterCapsNoiseReduction, true, false},
        {"Intel with edge enhancement only", kIntel, kFilterCapsEdgeEnhancement, false, true},
        {"NVIDIA offering neither", kNvidia, 0, false, false},
        {"AMD is left alone", kAmd, both, false, false},
        {"another vendor is left alone", kOther, both, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessorFilters filters = processorFilters(c.vendorId, c.caps);
        EXPECT_EQ(filters.noiseReduction.enable, c.noise);
        EXPECT_EQ(filters.edgeEnhancement.enable, c.edge);
        EXPECT_EQ(filters.noiseReduction.level, c.noise ? 30 : 0);
        EXPECT_EQ(filters.edgeEnhancement.level, c.edge ? 20 : 0);
    }
}

TEST(VideoEnhancementColor, ChangeTable)
{
    // FrameColor is braced as {colour space answer, full range, transfer characteristic}.
    const FrameColor rec709{kRec709, false, AVCOL_TRC_BT709};
    const FrameColor rec709Full{kRec709, true, AVCOL_TRC_BT709};
    const FrameColor pq{kRec2020, false, AVCOL_TRC_SMPTE2084};
    const FrameColor hlg{kRec2020, false, AVCOL_TRC_ARIB_STD_B67};
    struct Case {
        const char* name;
        FrameColor frame;
        int vendorId;
        bool rgb;
        bool amfScaling;
        ColorSpace stream;
        ColorSpace output;
        double sharpness;
        Switch nvidia;
        Switch intel;
    } cases[] = {
        {"NVIDIA first Rec. 2020 frame: upscaler off", pq, kNvidia, true, false, ColorSpace::YcbcrStudioG2084LeftP2020,
         ColorSpace::RgbFullG2084P2020, 2.0, Switch::Off, Switch::Untouched},
        {"NVIDIA Rec. 709 frame: upscaler on", rec709, kNvidia, true, false, ColorSpace::YcbcrStudioG22LeftP709,
         ColorSpace::RgbFullG22P709, 2.0, Switch::On, Switch::Untouched},
        {"Intel Rec. 709: off", rec709, kIntel, false, false, ColorSpace::YcbcrStudioG22LeftP709,
         ColorSpace::YcbcrStudioG22LeftP709, 2.0, Switch::Untouched, Switch::Off},
        {"Intel Rec. 2020: on", pq, kIntel, false, false, ColorSpace::YcbcrStudioG2084LeftP2020,
         ColorSpace::YcbcrStudioG2084LeftP2020, 2.0, Switch::Untouched, Switch::On},
        {"full range Rec. 709", rec709Full, kNvidia, false, false, ColorSpace::YcbcrFullG22LeftP709,
         ColorSpace::YcbcrFullG22LeftP709, 2.0, Switch::On, Switch::Untouched},
        {"HLG into an RGB texture", hlg, kNvidia, true, false, ColorSpace::YcbcrStudioGhlgTopLeftP2020,
         ColorSpace::RgbFullG2084P2020, 2.0, Switch::Off, Switch::Untouched},
        {"HLG into a YUV texture", hlg, kNvidia, false, false, ColorSpace::YcbcrStudioG2084LeftP2020,
         ColorSpace::YcbcrStudioG2084LeftP2020, 2.0, Switch::Off, Switch::Untouched},
        {"scaling a Rec. 709 picture: gentle", rec709, kAmd, true, true, ColorSpace::YcbcrStudioG22LeftP709,
         ColorSpace::RgbFullG22P709, 0.3, Switch::Untouched, Switch::Untouched},
        {"scaling a Rec. 2020 picture: strong", pq, kAmd, true, true, ColorSpace::YcbcrStudioG2084LeftP2020,
         ColorSpace::RgbFullG2084P2020, 2.0, Switch::Untouched, Switch::Untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorChange change{};
        // The previous colour is a value-initialised FrameColor, so each case frame counts as a
        // change and change is filled. HLG into an RGB texture keeps an HLG stream space but
        // outputs PQ; into a YUV texture the stream is described as PQ. Sharpness drops to 0.3
        // only for AMF scaling of a Rec. 709 frame.
        ASSERT_TRUE(colorChange(FrameColor{}, c.frame, c.vendorId, c.rgb, c.amfScaling, change));
        EXPECT_EQ(change.colorSpaces.stream, c.stream);
        EXPECT_EQ(change.colorSpaces.output, c.output);
        EXPECT_EQ(change.sharpness, c.sharpness);
        EXPECT_EQ(change.nvidiaSuperResolution, c.nvidia);
        EXPECT_EQ(change.intelSuperResolution, c.intel);
    }
}

// An identical frame is not a change. A different transfer alone, or a different range alone, is.
TEST(VideoEnhancementColor, OnlyADifferenceCountsAsAChange)
{
    const FrameColor rec709{kRec709, false, AVCOL_TRC_BT709};
    ColorChange change{};
    EXPECT_FALSE(colorChange(rec709, rec709, kNvidia, true, false, change));
    FrameColor otherTransfer = rec709;
    otherTransfer.transfer = AVCOL_TRC_SMPTE170M;
    EXPECT_TRUE(colorChange(rec709, otherTransfer, kNvidia, true, false, change));
    FrameColor otherRange = rec709;
    otherRange.fullRange = true;
    EXPECT_TRUE(colorChange(rec709, otherRange, kNvidia, true, false, change));
}

TEST(VideoEnhancementColor, SharpnessByDestinationSize)
{
    // Scaling is on when the destination differs from the video size.
    EXPECT_EQ(sharpness(/*scaling=*/true, false), 0.3);
    // The flag comment at the call marks the first argument. The result is 0.3 only when scaling
    // with the second flag clear; with that flag set it stays 2.0, as in ChangeTable's strong Rec.
    // 2020 row.
    EXPECT_EQ(sharpness(/*scaling=*/false, false), 2.0);
    EXPECT_EQ(sharpness(/*scaling=*/true, true), 2.0);
}

// Each NvidiaExtension must be exactly 12 bytes and match the three 32-bit words byte for byte.
// Between on and off only the third word changes, 1 or 0. memcmp compares in host byte order, so
// the words are checked as the machine stores them.
TEST(VideoEnhancementRecords, ByteImages)
{
    struct Case {
        const char* name;
        NvidiaExtension record;
        uint32_t words[3];
    } cases[] = {
        {"super resolution on", nvidiaSuperResolutionRecord(true), {1, 2, 1}},
        {"super resolution off", nvidiaSuperResolutionRecord(false), {1, 2, 0}},
        {"RTX HDR on", nvidiaHdrRecord(true), {4, 3, 1}},
        {"RTX HDR off", nvidiaHdrRecord(false), {4, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sizeof(c.record), 12u);
        EXPECT_EQ(0, std::memcmp(&c.record, c.words, sizeof(c.words)));
    }

    // The Intel record layout is checked only where pointers are 8 bytes: 16 bytes in all, with
    // kIntelFunctionVersion stored as 1 in the first 4 bytes and the parameter pointer at offset
    // 8.
    if (sizeof(void*) == 8) {
        uint32_t parameter = 3;
        IntelExtension intel{kIntelFunctionVersion, 0, &parameter};
        ASSERT_EQ(sizeof(intel), 16u);
        unsigned char image[16];
        // The bytes are copied out so that each field is read at a fixed offset rather than
        // through the struct's members.
        std::memcpy(image, &intel, sizeof(image));
        uint32_t function;
        std::memcpy(&function, image, 4);
        EXPECT_EQ(function, 1u);
        uint32_t* pointer;
        std::memcpy(&pointer, image + 8, sizeof(pointer));
        EXPECT_EQ(pointer, &parameter);
    }
}

// Both call lists use the same three function values in order. Only the parameters differ: 3, 1, 2
// when on and 3, 0, 0 when off. Only the third call is flagged onStream.
TEST(VideoEnhancementRecords, IntelCallSequence)
{
    auto on = intelSuperResolutionCalls(true);
    auto off = intelSuperResolutionCalls(false);
    const uint32_t onParameters[] = {3, 1, 2};
    const uint32_t offParameters[] = {3, 0, 0};
    const uint32_t functions[] = {0x1, 0x20, 0x37};
    for (size_t i = 0; i < on.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(on[i].function, functions[i]);
        EXPECT_EQ(off[i].function, functions[i]);
        EXPECT_EQ(on[i].parameter, onParameters[i]);
        EXPECT_EQ(off[i].parameter, offParameters[i]);
        EXPECT_EQ(on[i].onStream, i == 2);
    }
}

// videoEnhancementState returns a reference to one record for the whole process. Here it must show
// its constructed defaults: disabled, unavailable, not capable, adapterIndex -1, and the three
// vendor IDs.
TEST(VideoEnhancementState, ProcessRecordStartsNotAvailable)
{
    // Nothing on this platform writes the record, so it stays as constructed.
    const VideoEnhancementState& state = videoEnhancementState();
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(state.available);
    EXPECT_FALSE(state.isCapable());
    EXPECT_EQ(state.adapterIndex, -1);
    EXPECT_EQ(state.amdVendorId, 0x1002);
    EXPECT_EQ(state.intelVendorId, 0x8086);
    EXPECT_EQ(state.nvidiaVendorId, 0x10DE);
}
