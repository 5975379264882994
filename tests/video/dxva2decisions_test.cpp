// The DXVA2 renderer's decisions: the GPU decode blocklist with the Intel
// driver rule, the quirks, the presentation parameters, the frame
// description, the letterbox and the overlay quads.
#include "streaming/video/ffmpeg-renderers/dxva2decisions.h"

#include "streaming/video/ffmpeg-renderers/standinrenderers.h"

#include "scopedenvironment.h"
#include "sdllogcapture.h"

#include <gtest/gtest.h>
#include <zrcore.h>

#include <optional>

using namespace Dxva2;

namespace {

// Each row checks a format, vendor and device triple against the GPU decode blocklist. Rows sit on
// both sides of every range bound, so an off-by-one in an inclusive or exclusive end fails a named
// row.
TEST(Dxva2Blocklist, TableWithRangeBoundaries)
{
    const int hevc = VIDEO_FORMAT_H265, main10 = VIDEO_FORMAT_H265_MAIN10;
    const struct {
        // The same device can be blocked for one format and not another. One device is blocked for
        // Main 10 but not for plain HEVC. H.264 and AV1 rows stay unblocked on devices that block
        // HEVC.
        int format, vendor, device;
        bool blocked;
    } cases[] = {
        {hevc, 0x8086, 0x1612, true},
        {VIDEO_FORMAT_H264, 0x8086, 0x1612, false},
        {main10, 0x8086, 0x1912, true},
        {hevc, 0x8086, 0x1912, false},
        {VIDEO_FORMAT_H265_REXT8_444, 0x8086, 0x1912, false},
        {hevc, 0x10DE, 0x1667, true},
        {hevc, 0x10DE, 0x1668, false},
        {hevc, 0x1002, 0x1612, false},
        {hevc, 0x1002, 0x1667, false},
        // Intel families: each blocked high byte, and its neighbours.
        {hevc, 0x8086, 0x0400, true},
        {hevc, 0x8086, 0x04FF, true},
        {hevc, 0x8086, 0x03FF, false},
        {hevc, 0x8086, 0x0500, false},
        {hevc, 0x8086, 0x0A16, true},
        {hevc, 0x8086, 0x0D26, true},
        {hevc, 0x8086, 0x22B0, true},
        {hevc, 0x8086, 0x2300, false},
        {VIDEO_FORMAT_H265_REXT10_444, 0x8086, 0x1612, true},
        {VIDEO_FORMAT_AV1_MAIN8, 0x8086, 0x1612, false},
        {hevc, 0x8086, 0x3E92, false},
        // NVIDIA ranges, both sides of each bound.
        {hevc, 0x10DE, 0x0FBF, false},
        {hevc, 0x10DE, 0x0FC0, true},
        {hevc, 0x10DE, 0x103F, true},
        {hevc, 0x10DE, 0x1040, false},
        {hevc, 0x10DE, 0x117F, false},
        {hevc, 0x10DE, 0x1180, true},
        {hevc, 0x10DE, 0x11FF, true},
        {hevc, 0x10DE, 0x1200, false},
        {hevc, 0x10DE, 0x127F, false},
        {hevc, 0x10DE, 0x1280, true},
        {hevc, 0x10DE, 0x12BF, true},
        {hevc, 0x10DE, 0x12C0, false},
        {hevc, 0x10DE, 0x133F, false},
        {hevc, 0x10DE, 0x1340, true},
        {hevc, 0x10DE, 0x13FF, true},
        {hevc, 0x10DE, 0x1400, false},
        {hevc, 0x10DE, 0x1616, false},
        {hevc, 0x10DE, 0x1617, true},
        {hevc, 0x10DE, 0x161A, true},
        {hevc, 0x10DE, 0x161B, false},
        {hevc, 0x10DE, 0x1666, false},
        {hevc, 0x10DE, 0x17BF, false},
        {hevc, 0x10DE, 0x17C0, true},
        {hevc, 0x10DE, 0x17FF, true},
        {hevc, 0x10DE, 0x1800, false},
        {main10, 0x10DE, 0x1180, true},
        {VIDEO_FORMAT_H264, 0x10DE, 0x1180, false},
    };
    for (const auto& c : cases) {
        // The failure message prints the triple in hex, matching how the table is written.
        EXPECT_EQ(isDecoderBlacklisted(c.format, c.vendor, c.device), c.blocked)
            << std::hex << "format 0x" << c.format << " vendor 0x" << c.vendor << " device 0x" << c.device;
    }
}

// The driver rule applies only to Intel, only to HEVC and only to older drivers.
TEST(Dxva2Blocklist, IntelDriverRuleBlocksOnlyHevcOnOldDrivers)
{
    const struct {
        const char* name;
        uint16_t version[4];
        int format;
        bool blocked;
    } cases[] = {
        {"4835 HEVC", {20, 19, 15, 4835}, VIDEO_FORMAT_H265, true},
        {"4835 H.264", {20, 19, 15, 4835}, VIDEO_FORMAT_H264, false},
        {"4836 HEVC", {20, 19, 15, 4836}, VIDEO_FORMAT_H265, false},
        {"third part 100", {21, 20, 100, 0}, VIDEO_FORMAT_H265, false},
    };
    for (const auto& c : cases) {
        // Four 16-bit version parts are packed into two 32-bit words. For example, 20.19.15.4835
        // becomes high (20<<16)|19 and low (15<<16)|4835.
        const DriverVersion v = DriverVersion::fromHighLow((uint32_t(c.version[0]) << 16) | c.version[1],
                                                           (uint32_t(c.version[2]) << 16) | c.version[3]);
        SdlLogCapture log;
        // 0x3E92 is on no list: only the driver rule can block it.
        EXPECT_EQ(isDecodingBlocked(c.format, kVendorIntel, 0x3E92, v), c.blocked) << c.name;
        // The buggy-driver log line appears when the fourth part is below 4836 and the third is
        // below 100. In the 4835 H.264 row the driver is still flagged, but H.264 isn't blocked.
        // With a third part of 100, the driver is not flagged at all.
        EXPECT_EQ(log.contains("Detected buggy Intel GPU driver installed"), c.version[3] < 4836 && c.version[2] < 100)
            << c.name;
        // The blocking message prints the format in hexadecimal, hence the base-16 argument.
        EXPECT_EQ(log.contains(QString("GPU decoding for format %1 is blocked due to hardware "
                                       "limitations")
                                   .arg(c.format, 0, 16)),
                  c.blocked)
            << c.name;
    }
    // The rule is Intel's alone.
    EXPECT_FALSE(
        isDecodingBlocked(VIDEO_FORMAT_H265, kVendorAmd, 0x3E92, DriverVersion::fromHighLow(0x140013, 0xF0000)));
}

TEST(Dxva2Quirks, DetectionTable)
{
    // Builds AMD adapter facts from four version parts. The facts are an adapter count, a flag,
    // the vendor and the driver version.
    auto amd = [](uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        return AdapterFacts{1, true, kVendorAmd,
                            DriverVersion::fromHighLow((uint32_t(a) << 16) | b, (uint32_t(c) << 16) | d)};
    };
    const struct {
        const char* name;
        int format;
        AdapterFacts facts;
        int quirks;
        // When present, this is a log line the detection must emit. A null entry means that row
        // checks only the quirk bits.
        const char* logLine;
    } cases[] = {
        {"Intel 4:2:0",
         VIDEO_FORMAT_H264,
         {1, true, kVendorIntel, {}},
         kQuirkNoVideoProcessor,
         "Avoiding IDirectXVideoProcessor API for YUV 4:2:0 on Intel GPU"},
        {"Intel 4:4:4", VIDEO_FORMAT_H265_REXT8_444, {1, true, kVendorIntel, {}}, 0, nullptr},
        {"Qualcomm",
         VIDEO_FORMAT_H265_REXT8_444,
         {1, true, kVendorQualcomm, {}},
         kQuirkNoVideoProcessor,
         "Avoiding IDirectXVideoProcessor API on Qualcomm GPU"},
        {"AMD 30.0.13999.0", VIDEO_FORMAT_H264, amd(30, 0, 13999, 0), 0, nullptr},
        {"AMD 30.0.14000.0", VIDEO_FORMAT_H264, amd(30, 0, 14000, 0), kQuirkSourceDestFormat,
         "Using DestFormat quirk for recent AMD GPU driver"},
        {"AMD 30.1.0.0", VIDEO_FORMAT_H264, amd(30, 1, 0, 0), kQuirkSourceDestFormat, nullptr},
        {"AMD 27.20.20000.0", VIDEO_FORMAT_H264, amd(27, 20, 20000, 0), 0, nullptr},
        {"NVIDIA", VIDEO_FORMAT_H264, {1, true, kVendorNvidia, {}}, 0, nullptr},
        {"two adapters",
         VIDEO_FORMAT_H264,
         {2, true, kVendorNvidia, {}},
         kQuirkMultiGpu,
         "Detected multi-GPU system with 2 GPUs"},
        {"two adapters, Intel",
         VIDEO_FORMAT_H264,
         {2, true, kVendorIntel, {}},
         kQuirkMultiGpu | kQuirkNoVideoProcessor,
         nullptr},
        {"identifier unknown", VIDEO_FORMAT_H264, {1, false, kVendorIntel, {}}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        EXPECT_EQ(detectQuirks(c.format, c.facts), c.quirks) << c.name;
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine)) << c.name;
        }
    }
}

// DXVA2_QUIRK_FLAGS replaces the detected quirks. The override is logged in hex. With value 1 the
// decoder colorspace is Rec. 601, and with 0 it is Rec. 709.
TEST(Dxva2Quirks, EnvironmentOverrideAndColorspace)
{
    {
        ScopedEnvironment env("DXVA2_QUIRK_FLAGS", "1");
        SdlLogCapture log;
        ASSERT_EQ(quirkOverride(), 1);
        EXPECT_TRUE(log.contains("Using DXVA2 quirk override: 0x1"));
        EXPECT_EQ(decoderColorspace(*quirkOverride()), COLORSPACE_REC_601);
    }
    {
        // 0 switches every detected quirk off, so the video processor is used.
        ScopedEnvironment env("DXVA2_QUIRK_FLAGS", "0");
        ASSERT_EQ(quirkOverride(), 0);
        EXPECT_EQ(decoderColorspace(*quirkOverride()), COLORSPACE_REC_709);
    }
    // The variable is removed explicitly, so that quirkOverride reports no override at all rather
    // than a value.
    qunsetenv("DXVA2_QUIRK_FLAGS");
    EXPECT_EQ(quirkOverride(), std::nullopt);
    // Neither the destination-format quirk nor the multi-GPU quirk moves the colorspace off Rec.
    // 709.
    EXPECT_EQ(decoderColorspace(kQuirkSourceDestFormat | kQuirkMultiGpu), COLORSPACE_REC_709);
}

// The text must match exactly. DXVA2_ENABLED turns DXVA2 off only at exactly "0", and the
// blocklist switch acts only at exactly "1". Values like "00", the empty string and "1 " change
// nothing.
TEST(Dxva2Environment, SwitchesMatchOnlyTheExactText)
{
    const struct {
        const char* value;
        bool disabled;
        bool blocklistOff;
    } cases[] = {
        {nullptr, false, false}, {"0", true, false}, {"1", false, true},
        {"00", false, false},    {"", false, false}, {"1 ", false, false},
    };
    for (const auto& c : cases) {
        // Both variables are cleared before each row so a value from an earlier row can't leak in.
        // Both are then set to the same text, and each check reads only its own variable.
        qunsetenv("DXVA2_ENABLED");
        qunsetenv("DXVA2_DISABLE_DECODER_BLACKLIST");
        std::optional<ScopedEnvironment> enabled, blocklist;
        if (c.value) {
            enabled.emplace("DXVA2_ENABLED", c.value);
            blocklist.emplace("DXVA2_DISABLE_DECODER_BLACKLIST", c.value);
        }
        EXPECT_EQ(disabledByEnvironment(), c.disabled) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(blocklistDisabledByEnvironment(), c.blocklistOff) << (c.value ? c.value : "(unset)");
    }
}

TEST(Dxva2Presentation, Table)
{
    const struct {
        const char* name;
        // The five input flags are set per row. Windowed with DWM uses FlipEx with an immediate
        // interval and reports no V-sync. It gets three back buffers with V-sync asked and four
        // without.
        PresentationInput in;
        bool windowed;
        BackBufferFormat format;
        SwapEffect swap;
        PresentInterval interval;
        int buffers;
        bool vsync;
        const char* logLine;
    } cases[] = {
        {"windowed, DWM, V-sync",
         {false, false, false, true, true},
         true,
         BackBufferFormat::Unknown,
         SwapEffect::FlipEx,
         PresentInterval::Immediate,
         3,
         false,
         "Windowed mode with DWM running"},
        {"windowed, DWM, no V-sync",
         {false, false, false, true, false},
         true,
         BackBufferFormat::Unknown,
         SwapEffect::FlipEx,
         PresentInterval::Immediate,
         4,
         false,
         "Windowed: 1 | Present Interval: 80000000"},
        {"full screen, V-sync",
         {false, false, true, true, true},
         false,
         BackBufferFormat::DisplayMode,
         SwapEffect::Discard,
         PresentInterval::One,
         1,
         true,
         "V-Sync enabled"},
        {"full screen, no V-sync",
         {false, false, true, true, false},
         false,
         BackBufferFormat::DisplayMode,
         SwapEffect::Discard,
         PresentInterval::Immediate,
         1,
         false,
         "V-Sync disabled in tearing mode"},
        {"full screen 10-bit",
         {true, true, true, false, true},
         false,
         BackBufferFormat::A2R10G10B10,
         SwapEffect::Discard,
         PresentInterval::One,
         1,
         true,
         "Windowed: 0 | Present Interval: 1"},
        {"windowed without DWM",
         {false, false, false, false, true},
         true,
         BackBufferFormat::Unknown,
         SwapEffect::Discard,
         PresentInterval::One,
         1,
         true,
         "V-Sync enabled"},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        const std::optional<PresentationChoice> p = choosePresentation(c.in);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->windowed, c.windowed) << c.name;
        EXPECT_EQ(p->backBufferFormat, c.format) << c.name;
        // The display-mode switch to 10-bit is expected exactly when the back buffer is
        // A2R10G10B10.
        EXPECT_EQ(p->displayModeTo10Bit, c.format == BackBufferFormat::A2R10G10B10) << c.name;
        EXPECT_EQ(p->swapEffect, c.swap) << c.name;
        EXPECT_EQ(p->interval, c.interval) << c.name;
        EXPECT_EQ(p->backBufferCount, c.buffers) << c.name;
        EXPECT_EQ(p->vsync, c.vsync) << c.name;
        // On failure, every captured log line is printed, joined by '|'.
        EXPECT_TRUE(log.contains(c.logLine)) << c.name << ": " << log.lines().join('|').toStdString();
    }

    SdlLogCapture log;
    // With the first flag set and the second clear, no presentation is possible. The call returns
    // nothing and logs the unsupported format.
    EXPECT_FALSE(choosePresentation({true, false, false, true, true}));
    EXPECT_TRUE(log.contains("GPU/driver doesn't support A2R10G10B10"));
}

TEST(Dxva2FrameDescription, Mapping)
{
    const struct {
        const char* name;
        bool fullRange;
        AVColorPrimaries primaries;
        AVColorTransferCharacteristic transfer;
        int colorspace;
        AVChromaLocation chroma;
        // The expected fields, in order, are sample format, nominal range, lighting, primaries,
        // transfer function, matrix and chroma siting. The sample format is 2 and lighting is 0 in
        // every row.
        ExtendedFormat expected;
    } cases[] = {
        {"BT.709 limited, left",
         false,
         AVCOL_PRI_BT709,
         AVCOL_TRC_BT709,
         COLORSPACE_REC_709,
         AVCHROMA_LOC_LEFT,
         {2, Code::kRange16_235, 0, Code::kPrimariesBT709, Code::kTransfer709, Code::kMatrixBT709, 13}},
        {"SMPTE 170M full, centre",
         true,
         AVCOL_PRI_SMPTE170M,
         AVCOL_TRC_SMPTE170M,
         COLORSPACE_REC_601,
         AVCHROMA_LOC_CENTER,
         {2, Code::kRange0_255, 0, Code::kPrimariesSMPTE170M, Code::kTransfer709, Code::kMatrixBT601, 9}},
        {"BT.470 M, gamma 2.2, top-left",
         false,
         AVCOL_PRI_BT470M,
         AVCOL_TRC_GAMMA22,
         COLORSPACE_REC_709,
         AVCHROMA_LOC_TOPLEFT,
         {2, Code::kRange16_235, 0, Code::kPrimariesBT470_2_SysM, Code::kTransfer22, Code::kMatrixBT709, 14}},
        {"BT.470 BG, gamma 2.8",
         false,
         AVCOL_PRI_BT470BG,
         AVCOL_TRC_GAMMA28,
         COLORSPACE_REC_601,
         AVCHROMA_LOC_UNSPECIFIED,
         {2, Code::kRange16_235, 0, Code::kPrimariesBT470_2_SysBG, Code::kTransfer28, Code::kMatrixBT601, 0}},
        {"SMPTE 240M, linear",
         false,
         AVCOL_PRI_SMPTE240M,
         AVCOL_TRC_SMPTE240M,
         COLORSPACE_REC_709,
         AVCHROMA_LOC_BOTTOM,
         {2, Code::kRange16_235, 0, Code::kPrimariesSMPTE240M, Code::kTransfer240M, Code::kMatrixBT709, 0}},
        {"linear transfer",
         false,
         AVCOL_PRI_UNSPECIFIED,
         AVCOL_TRC_LINEAR,
         COLORSPACE_REC_709,
         AVCHROMA_LOC_LEFT,
         {2, Code::kRange16_235, 0, 0, Code::kTransfer10, Code::kMatrixBT709, 13}},
        {"Rec. 2020 maps to unknown",
         false,
         AVCOL_PRI_BT2020,
         AVCOL_TRC_SMPTE2084,
         COLORSPACE_REC_2020,
         AVCHROMA_LOC_LEFT,
         {2, Code::kRange16_235, 0, 0, 0, Code::kMatrixUnknown, 13}},
        {"sRGB",
         true,
         AVCOL_PRI_BT709,
         AVCOL_TRC_IEC61966_2_1,
         COLORSPACE_REC_709,
         AVCHROMA_LOC_LEFT,
         {2, Code::kRange0_255, 0, Code::kPrimariesBT709, Code::kTransferSRGB, Code::kMatrixBT709, 13}},
    };
    for (const auto& c : cases) {
        const ExtendedFormat f = describeFrame(c.fullRange, c.primaries, c.transfer, c.colorspace, c.chroma);
        EXPECT_EQ(f.sampleFormat, c.expected.sampleFormat) << c.name;
        EXPECT_EQ(f.nominalRange, c.expected.nominalRange) << c.name;
        EXPECT_EQ(f.lighting, 0) << c.name;
        EXPECT_EQ(f.primaries, c.expected.primaries) << c.name;
        EXPECT_EQ(f.transferFunction, c.expected.transferFunction) << c.name;
        EXPECT_EQ(f.transferMatrix, c.expected.transferMatrix) << c.name;
        EXPECT_EQ(f.chromaSubsampling, c.expected.chromaSubsampling) << c.name;
    }
}

TEST(Dxva2Letterbox, Table)
{
    const struct {
        const char* name;
        int bbW, bbH, frameW, frameH;
        // The expected rectangle is x, y, width, height. The frame is scaled to fit the back
        // buffer keeping its aspect ratio, then centred.
        Rect expected;
    } cases[] = {
        {"same aspect", 1920, 1080, 1280, 720, {0, 0, 1920, 1080}},
        {"4:3 into 16:9: pillarbox", 1920, 1080, 1440, 1080, {240, 0, 1440, 1080}},
        {"16:9 into 4:3: letterbox", 1024, 768, 1920, 1080, {0, 96, 1024, 576}},
        {"rounded up", 1000, 1000, 1920, 1080, {0, 218, 1000, 563}},
        {"21:9 into 16:9", 1920, 1080, 2560, 1080, {0, 135, 1920, 810}},
        {"zero frame height", 1920, 1080, 1920, 0, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(letterbox(c.bbW, c.bbH, c.frameW, c.frameH), c.expected) << c.name;
    }
}

TEST(Dxva2Overlay, QuadsOnFullHdBackBuffer)
{
    // The statistics quad is anchored at the top-left. The status quad sits at the bottom of a
    // 1080-row back buffer, here 40 rows high, so its top is 1080 − 40 = 1040.
    const auto stats = overlayQuad(false, 1080, 300, 200);
    const auto status = overlayQuad(true, 1080, 500, 40);
    // Every coordinate is shifted by half a pixel: 0 becomes −0.5 and 300 becomes 299.5. Vertices
    // run top-left, bottom-left, bottom-right, top-right, with z 0, rhw 1, and u/v at the matching
    // 0 or 1 corners.
    const OverlayVertex expectedStats[4] = {
        {-0.5f, -0.5f, 0, 1, 0, 0},
        {-0.5f, 199.5f, 0, 1, 0, 1},
        {299.5f, 199.5f, 0, 1, 1, 1},
        {299.5f, -0.5f, 0, 1, 1, 0},
    };
    const OverlayVertex expectedStatus[4] = {
        {-0.5f, 1039.5f, 0, 1, 0, 0},
        {-0.5f, 1079.5f, 0, 1, 0, 1},
        {499.5f, 1079.5f, 0, 1, 1, 1},
        {499.5f, 1039.5f, 0, 1, 1, 0},
    };
    for (int i = 0; i < 4; i++) {
        for (auto [got, want, name] : {std::tuple{stats[i], expectedStats[i], "statistics"},
                                       std::tuple{status[i], expectedStatus[i], "status"}}) {
            EXPECT_FLOAT_EQ(got.x, want.x) << name << " vertex " << i;
            EXPECT_FLOAT_EQ(got.y, want.y) << name << " vertex " << i;
            EXPECT_FLOAT_EQ(got.z, want.z) << name << " vertex " << i;
            EXPECT_FLOAT_EQ(got.rhw, want.rhw) << name << " vertex " << i;
            EXPECT_FLOAT_EQ(got.u, want.u) << name << " vertex " << i;
            EXPECT_FLOAT_EQ(got.v, want.v) << name << " vertex " << i;
        }
    }
    // 4 vertices fill the renderer's 96-byte vertex buffer.
    EXPECT_EQ(sizeof(stats), 96u);
}

// Without Direct3D 9 the decoder keeps the stand-in, which declines with no
// particular reason so the next renderer is tried.
TEST(Dxva2StandIn, DeclinesOnThisPlatform)
{
    std::unique_ptr<IFFmpegRenderer> renderer = makeDxva2RendererStandIn();
    DECODER_PARAMETERS params = {};
    params.videoFormat = VIDEO_FORMAT_H264;
    SdlLogCapture log;
    EXPECT_FALSE(renderer->initialize(&params));
    EXPECT_TRUE(log.contains("DXVA2 is not available on this platform"));
    EXPECT_EQ(renderer->getInitFailureReason(), IFFmpegRenderer::Unspecified);
    EXPECT_EQ(renderer->getRendererType(), IFFmpegRenderer::DXVA2);
}

} // namespace
