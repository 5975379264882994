// The Direct3D 11 renderer's portable decisions and colour arithmetic: the
// device choices, the decoder profiles, the tearing check, the conversion
// constants (against ffmpeg's own conversion), HLG to PQ (against the
// standards' formulas), the quads and the HDR metadata.
#include "streaming/video/ffmpeg-renderers/d3d11decisions.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"

#include "scopedenvironment.h"
#include "sdllogcapture.h"

#include <QProcess>

#include <gtest/gtest.h>
#include <zrcore.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <cmath>
#include <cstring>
#include <vector>

using namespace D3D11VA;

namespace {

// The expected rectangles fit the video inside the display at its own aspect ratio and centre it
// on the other axis, with odd sizes and offsets lowered to even. For example, 1920x1080 on
// 1024x768 scales by 1024/1920, giving height 576 and offset (768 - 576) / 2 = 96.
TEST(D3D11Geometry, DestinationRectangle)
{
    const struct {
        const char* name;
        int displayWidth, displayHeight, videoWidth, videoHeight;
        Dxva2::Rect expected;
    } cases[] = {
        {"16:9 on 16:10", 1920, 1200, 1920, 1080, {0, 60, 1920, 1080}},
        {"16:9 on 21:9", 2560, 1080, 1920, 1080, {320, 0, 1920, 1080}},
        {"16:9 on 4:3", 1024, 768, 1920, 1080, {0, 96, 1024, 576}},
        {"equal ratios", 3840, 2160, 1920, 1080, {0, 0, 3840, 2160}},
        // 1280 x 768/720 = 1365.3: width 1364, offset 1 cleared to 0.
        {"odd width and offset", 1366, 768, 1280, 720, {0, 0, 1364, 768}},
        // 720 x 1000/1280 = 562.5: height 562, offset (600 - 562) / 2 = 19 cleared to 18.
        {"odd offset", 1000, 600, 1280, 720, {0, 18, 1000, 562}},
    };
    for (const auto& c : cases) {
        // The case name is streamed into the failure message, so a failing row can be told apart
        // from the others in the loop.
        EXPECT_EQ(destinationRect(c.displayWidth, c.displayHeight, c.videoWidth, c.videoHeight), c.expected) << c.name;
    }
}

// Each supported video format maps to a decoder profile, an output texture format and two message
// texts. The two AV1 4:2:0 rows share Av1Profile0 and differ only in output format, NV12 against
// P010. Formats with no row yield an empty optional.
TEST(D3D11DecoderProfile, EveryFormatAndTheRefusedOnes)
{
    const struct {
        int videoFormat;
        DecoderProfile profile;
        TextureFormat output;
        const char* name; // as the messages spell it
        const char* formatName;
    } rows[] = {
        {VIDEO_FORMAT_H264, DecoderProfile::H264VldNoFgt, TextureFormat::NV12, "H.264", "NV12"},
        {VIDEO_FORMAT_H265, DecoderProfile::HevcMain, TextureFormat::NV12, "HEVC", "NV12"},
        {VIDEO_FORMAT_H265_MAIN10, DecoderProfile::HevcMain10, TextureFormat::P010, "HEVC Main10", "P010"},
        {VIDEO_FORMAT_H265_REXT8_444, DecoderProfile::HevcMain444, TextureFormat::AYUV, "HEVC Main 444 8-bit", "AYUV"},
        {VIDEO_FORMAT_H265_REXT10_444, DecoderProfile::HevcMain444_10, TextureFormat::Y410, "HEVC Main 444 10-bit",
         "Y410"},
        {VIDEO_FORMAT_AV1_MAIN8, DecoderProfile::Av1Profile0, TextureFormat::NV12, "AV1", "NV12"},
        {VIDEO_FORMAT_AV1_MAIN10, DecoderProfile::Av1Profile0, TextureFormat::P010, "AV1 Main 10-bit", "P010"},
        {VIDEO_FORMAT_AV1_HIGH8_444, DecoderProfile::Av1Profile1, TextureFormat::AYUV, "AV1 High 444 8-bit", "AYUV"},
        {VIDEO_FORMAT_AV1_HIGH10_444, DecoderProfile::Av1Profile1, TextureFormat::Y410, "AV1 High 444 10-bit", "Y410"},
    };
    for (const auto& r : rows) {
        const std::optional<DecoderProfileRow> row = decoderProfile(r.videoFormat);
        ASSERT_TRUE(row) << r.name;
        EXPECT_EQ(row->profile, r.profile) << r.name;
        EXPECT_EQ(row->outputFormat, r.output) << r.name;
        // Only the HEVC 4:4:4 rows name the interface in their first message.
        const bool hevc444 = r.videoFormat & (VIDEO_FORMAT_H265_REXT8_444 | VIDEO_FORMAT_H265_REXT10_444);
        EXPECT_EQ(std::string(row->checkFailedMessage),
                  std::string("GPU doesn't support ") + r.name + " decoding" + (hevc444 ? " via D3D11VA" : ""))
            << r.name;
        EXPECT_EQ(std::string(row->unsupportedMessage),
                  std::string("GPU doesn't support ") + r.name + " decoding to " + r.formatName + " format")
            << r.name;
    }
    // H.264 4:4:4 has no row, so it is refused. Zero is refused too, and so is a value that
    // combines two known format flags: it is not matched through either bit.
    EXPECT_FALSE(decoderProfile(VIDEO_FORMAT_H264_HIGH8_444));
    EXPECT_FALSE(decoderProfile(0));
    EXPECT_FALSE(decoderProfile(VIDEO_FORMAT_H265 | VIDEO_FORMAT_H265_MAIN10));
}

// Absent flags and no flags give 0, the non-monitored flag alone gives 1, and the monitored flag
// gives 2 whether or not the non-monitored flag is also set. The same 0 and 2 appear in the
// LogLines test as "unsupported" and "monitored".
TEST(D3D11Devices, FenceSupportFromAdapterFlags)
{
    EXPECT_EQ(fenceSupport(std::nullopt), 0);
    EXPECT_EQ(fenceSupport(0u), 0);
    EXPECT_EQ(fenceSupport(kAdapterFlag3NonMonitoredFences), 1);
    EXPECT_EQ(fenceSupport(kAdapterFlag3MonitoredFences), 2);
    EXPECT_EQ(fenceSupport(kAdapterFlag3MonitoredFences | kAdapterFlag3NonMonitoredFences), 2);
}

// The cases pin down each vendor's rule. kVendorIntel needs both the third field and a nonzero
// fence level. kVendorNvidia needs a fourth field of at least 30, so 29 is refused even with fence
// level 2. kVendorNvidiaNvda is accepted at 1. kVendorAmd needs the last field. An unlisted vendor
// ID is refused even with every capability set.
TEST(D3D11Devices, SeparateDevicesByVendorDriverAndOptions)
{
    const struct {
        const char* name;
        AdapterFacts adapter;
        bool wanted;
    } cases[] = {
        {"Intel", {kVendorIntel, 31, true, 2, false}, true},
        {"Intel without extended sharing", {kVendorIntel, 31, false, 2, false}, false},
        {"Intel without fences", {kVendorIntel, 31, true, 0, false}, false},
        {"NVIDIA driver 30", {kVendorNvidia, 30, true, 1, false}, true},
        {"NVIDIA driver 29", {kVendorNvidia, 29, true, 2, false}, false},
        {"NVDA", {kVendorNvidiaNvda, 1, true, 2, false}, true},
        {"AMD with 16-bit pixel shaders", {kVendorAmd, 31, true, 2, true}, true},
        {"AMD without", {kVendorAmd, 31, true, 2, false}, false},
        {"other vendor", {0x5143, 31, true, 2, true}, false},
    };
    for (const auto& c : cases) {
        // Nothing here sets the override variable, so none of the default decisions may mention it
        // in the log.
        SdlLogCapture log;
        EXPECT_EQ(separateDevicesWanted(c.adapter), c.wanted) << c.name;
        EXPECT_FALSE(log.contains("D3D11VA_FORCE_SEPARATE_DEVICES")) << c.name;
    }

    // The override decides over everything, logged.
    const AdapterFacts other{0x5143, 1, false, 0, false};
    const AdapterFacts intel{kVendorIntel, 31, true, 2, false};
    // "1" forces separate devices and "0" forces a shared device. Each value is set by its own
    // ScopedEnvironment inside the loop body.
    for (const auto& [value, wanted] : {std::pair{"1", true}, std::pair{"0", false}}) {
        ScopedEnvironment env("D3D11VA_FORCE_SEPARATE_DEVICES", value);
        SdlLogCapture log;
        EXPECT_EQ(separateDevicesWanted(other), wanted) << value;
        EXPECT_EQ(separateDevicesWanted(intel), wanted) << value;
        EXPECT_TRUE(log.contains("Using D3D11VA_FORCE_SEPARATE_DEVICES to override default logic")) << value;
    }
}

// With no override, kVendorAmd binds when the first argument is true and kVendorIntel binds even
// when it is false. kVendorNvidia with false copies instead.
TEST(D3D11Devices, BindOrCopy)
{
    EXPECT_TRUE(bindDecoderTextures(true, kVendorAmd));
    EXPECT_TRUE(bindDecoderTextures(false, kVendorIntel));
    EXPECT_FALSE(bindDecoderTextures(false, kVendorNvidia));
    {
        // Setting "0" turns both default binds into copies, and the override is logged.
        ScopedEnvironment env("D3D11VA_FORCE_BIND", "0");
        SdlLogCapture log;
        EXPECT_FALSE(bindDecoderTextures(false, kVendorIntel));
        EXPECT_FALSE(bindDecoderTextures(true, kVendorAmd));
        EXPECT_TRUE(log.contains("Using D3D11VA_FORCE_BIND to override default bind/copy logic"));
    }
    // This env is not inside a block, so it stays in force until the end of the test, and "1"
    // forces binding even for the kVendorNvidia case that copied by default.
    ScopedEnvironment env("D3D11VA_FORCE_BIND", "1");
    EXPECT_TRUE(bindDecoderTextures(false, kVendorNvidia));
}

// Only a kVendorIntel device below feature level 11.1 is refused, and D3D11VA_ENABLED="1" lifts
// the refusal. "0" does not lift it, because the separate disable check handles that value. The
// warning is logged exactly when the refusal happens.
TEST(D3D11Devices, OldIntelRuleAndEnabledSwitch)
{
    const struct {
        const char* name;
        const char* enabled; // null: unset
        int vendor;
        bool below11_1;
        bool refused;
    } cases[] = {
        {"unset", nullptr, kVendorIntel, true, true},    {"\"0\"", "0", kVendorIntel, true, true},
        {"\"1\"", "1", kVendorIntel, true, false},       {"feature level 11.1", nullptr, kVendorIntel, false, false},
        {"not Intel", nullptr, kVendorAmd, true, false},
    };
    for (const auto& c : cases) {
        ScopedEnvironment env("D3D11VA_ENABLED", c.enabled);
        SdlLogCapture log;
        EXPECT_EQ(refuseOldIntel(c.vendor, c.below11_1), c.refused) << c.name;
        EXPECT_EQ(log.contains("Avoiding D3D11VA on old pre-FL11.1 Intel GPU. Set D3D11VA_ENABLED=1 to override."),
                  c.refused)
            << c.name;
    }
}

// Only the exact string "0" disables: "00" and "0 " do not. For the debug layer, any value that
// parses as a number counts as an override and is logged, and "0x10" shows that hex is accepted. A
// nonzero value turns the layer on. "yes" does not parse, so it is neither on nor logged.
TEST(D3D11Environment, EnabledIsExactlyZeroAndDebugLayerIsANumber)
{
    for (const auto& [value, disabled] :
         {std::pair<const char*, bool>{"0", true}, {"00", false}, {"0 ", false}, {"1", false}, {nullptr, false}}) {
        ScopedEnvironment env("D3D11VA_ENABLED", value);
        SdlLogCapture log;
        EXPECT_EQ(disabledByEnvironment(), disabled) << (value ? value : "unset");
        EXPECT_EQ(log.contains("D3D11VA is disabled by environment variable"), disabled);
    }
    for (const auto& [value, on, logged] : {std::tuple<const char*, bool, bool>{"1", true, true},
                                            {"0x10", true, true},
                                            {"0", false, true},
                                            {"yes", false, false},
                                            {nullptr, false, false}}) {
        ScopedEnvironment env("D3D11VA_DEBUG_LAYER", value);
        SdlLogCapture log;
        EXPECT_EQ(debugLayerRequested(), on) << (value ? value : "unset");
        EXPECT_EQ(log.contains("Using D3D11VA_DEBUG_LAYER to override default debug layer behavior"), logged)
            << (value ? value : "unset");
    }
}

TEST(D3D11Devices, FailureReasonAndAttributes)
{
    // Only the combination (1, 0, VIDEO_FORMAT_H265) gives NoHardwareSupport. Changing either
    // leading argument, or using an HEVC or H.264 4:4:4 format, falls back to Unspecified.
    EXPECT_EQ(initFailureReason(1, 0, VIDEO_FORMAT_H265), IFFmpegRenderer::NoHardwareSupport);
    EXPECT_EQ(initFailureReason(0, 0, VIDEO_FORMAT_H265), IFFmpegRenderer::Unspecified);
    EXPECT_EQ(initFailureReason(2, 1, VIDEO_FORMAT_H265), IFFmpegRenderer::Unspecified);
    EXPECT_EQ(initFailureReason(1, 0, VIDEO_FORMAT_H265_REXT8_444), IFFmpegRenderer::Unspecified);
    EXPECT_EQ(initFailureReason(1, 0, VIDEO_FORMAT_H264_HIGH8_444), IFFmpegRenderer::Unspecified);
    // HDR output is always advertised, and the argument adds pacing with V-sync only when it is
    // true.
    EXPECT_EQ(rendererAttributes(false), RENDERER_ATTR_HDR_OUTPUT);
    EXPECT_EQ(rendererAttributes(true), RENDERER_ATTR_HDR_OUTPUT | RENDERER_ATTR_PACE_WITH_VSYNC);
}

TEST(D3D11Devices, LogLines)
{
    SdlLogCapture log;
    // The driver version is packed as four 16-bit fields, highest first: 31<<48, 0<<32, 15<<16 and
    // 3723 print as "31.0.15.3723". The PCI IDs print as lowercase hex without a prefix.
    logDetectedGpu(1, "Test GPU", 0x10DE, 0x2204, (uint64_t(31) << 48) | (uint64_t(0) << 32) | (15 << 16) | 3723);
    // Each logTextureAccess call writes two lines. The first names bind or copy and the fence
    // level (2 as monitored, 0 as unsupported), and the second names separate or shared devices
    // according to the last argument.
    logTextureAccess(true, 2, true);
    logTextureAccess(false, 0, false);
    EXPECT_EQ(log.lines(), QStringList({"Detected GPU 1: Test GPU (10de:2204) (driver: 31.0.15.3723)",
                                        "Decoder texture access: bind (fence: monitored)",
                                        "Using separate device for decoding and rendering",
                                        "Decoder texture access: copy (fence: unsupported)",
                                        "Using shared device for decoding and rendering"}));
}

// The tearing probe is passed as a callable, so the cases can check when it runs. With V-sync on
// it never runs. Otherwise it runs once, and tearing is allowed only on Supported. Deferral to
// DXVA2 needs all of these: the probe not returning Supported, exclusive fullscreen, pass 0 and an
// 8-bit format.
TEST(D3D11Tearing, CheckAndDxva2Deferral)
{
    const int h264 = VIDEO_FORMAT_H264, main10 = VIDEO_FORMAT_H265_MAIN10;
    const struct {
        const char* name;
        bool vsync;
        TearingSupport support;
        int pass, format;
        bool exclusive;
        bool checked, allow, defer;
    } cases[] = {
        {"V-sync on", true, TearingSupport::Unsupported, 0, h264, true, false, false, false},
        {"supported", false, TearingSupport::Supported, 0, h264, true, true, true, false},
        {"unsupported, FSE, pass 0", false, TearingSupport::Unsupported, 0, h264, true, true, false, true},
        {"check failed, FSE, pass 0", false, TearingSupport::CheckFailed, 0, h264, true, true, false, true},
        {"unsupported, FSE, pass 1", false, TearingSupport::Unsupported, 1, h264, true, true, false, false},
        {"unsupported, 10-bit", false, TearingSupport::Unsupported, 0, main10, true, true, false, false},
        {"unsupported, windowed", false, TearingSupport::Unsupported, 0, h264, false, true, false, false},
    };
    for (const auto& c : cases) {
        // Counting calls shows the probe is skipped entirely under V-sync and is never called more
        // than once.
        int checks = 0;
        SdlLogCapture log;
        const TearingDecision d = decideTearing(
            c.vsync,
            [&] {
                checks++;
                return c.support;
            },
            c.pass, c.format, c.exclusive);
        EXPECT_EQ(checks, c.checked ? 1 : 0) << c.name;
        EXPECT_EQ(d.allowTearing, c.allow) << c.name;
        EXPECT_EQ(d.deferToDxva2, c.defer) << c.name;
        EXPECT_EQ(log.contains("Defaulting to DXVA2 for FSE without DXGI_FEATURE_PRESENT_ALLOW_TEARING support"),
                  c.defer)
            << c.name;
        // The "doesn't support" line appears only for Unsupported, never for CheckFailed, even
        // though both deny tearing.
        EXPECT_EQ(log.contains("OS/GPU doesn't support DXGI_FEATURE_PRESENT_ALLOW_TEARING"),
                  c.checked && c.support == TearingSupport::Unsupported)
            << c.name;
    }
}

// ---- colour conversion -----------------------------------------------------

TEST(D3D11Csc, LimitedRangeP010AndPaddedTexture)
{
    CscInput in;
    // This is 10-bit limited-range Rec. 2020 HLG in a 1920x1088 texture holding a 1080-row
    // picture, which is the usual padded decode.
    in.colorspace = COLORSPACE_REC_2020;
    in.softwareFormat = AV_PIX_FMT_P010LE;
    in.transfer = AVCOL_TRC_ARIB_STD_B67;
    in.frameWidth = 1920;
    in.frameHeight = 1080;
    in.textureWidth = 1920;
    in.textureHeight = 1088;
    const CscConstBuf buf = buildCscConstBuf(in);
    // Offsets are codes normalised by 1023: luma black 64 and neutral chroma 512.
    EXPECT_FLOAT_EQ(buf.offsets[0], 64.0f / 1023);
    EXPECT_FLOAT_EQ(buf.offsets[1], 512.0f / 1023);
    EXPECT_FLOAT_EQ(buf.offsets[2], 512.0f / 1023);
    // Row R of Rec. 2020: Y scaled by 1023/876, Cr by 1023/896; padding zero.
    EXPECT_FLOAT_EQ(buf.cscMatrix[0][0], 1023.0f / 876);
    EXPECT_FLOAT_EQ(buf.cscMatrix[0][1], 0);
    EXPECT_FLOAT_EQ(buf.cscMatrix[0][2], float(1.4746 * 1023 / 896));
    EXPECT_FLOAT_EQ(buf.cscMatrix[2][1], float(1.8814 * 1023 / 896));
    EXPECT_EQ(buf.cscMatrix[0][3], 0);
    // hlgMode is 1 here because the transfer is ARIB STD-B67, and 0 below for SMPTE 2084.
    EXPECT_EQ(buf.hlgMode, 1.0f);
    EXPECT_EQ(buf.chromaTexMax[0], 1.0f);
    // The picture's 1080 rows end at 1080/1088 of the texture, and the expected limit sits 1/1088
    // inside that. Width needs no limit because the frame and texture are both 1920 wide.
    EXPECT_FLOAT_EQ(buf.chromaTexMax[1], 1079.0f / 1088);

    // Full range: no offset on luma, unscaled coefficients; the scaler fills its texture.
    in.fullRange = true;
    in.amfScaler = true;
    in.transfer = AVCOL_TRC_SMPTE2084;
    const CscConstBuf full = buildCscConstBuf(in);
    EXPECT_EQ(full.offsets[0], 0);
    EXPECT_FLOAT_EQ(full.offsets[1], 512.0f / 1023);
    EXPECT_FLOAT_EQ(full.cscMatrix[0][2], 1.4746f);
    EXPECT_EQ(full.hlgMode, 0);
    EXPECT_EQ(full.chromaTexMax[1], 1.0f);

    // An unknown software format counts as 8-bit; an unlisted colour space as Rec. 601.
    CscInput unknown;
    unknown.colorspace = 7;
    const CscConstBuf eightBit = buildCscConstBuf(unknown);
    EXPECT_FLOAT_EQ(eightBit.offsets[0], 16.0f / 255);
    EXPECT_FLOAT_EQ(eightBit.offsets[1], 128.0f / 255);
    // For example, 1.402 * 255 / 224 is about 1.596: Rec. 601's Cr coefficient stretched over
    // 8-bit limited chroma.
    EXPECT_FLOAT_EQ(eightBit.cscMatrix[0][2], float(1.402 * 255 / 224));
}

// The shift for each chroma siting is a half sample along each subsampled axis, divided by the
// texture size (1280 by the padded 736, not the frame's 720). For example, LEFT gives 0.5 / 1280
// horizontally and none vertically. The same sitings give no shift for 4:4:4.
TEST(D3D11Csc, ChromaPositionCountsOnlySubsampledDirections)
{
    const struct {
        AVChromaLocation location;
        float u, v; // in samples, for 4:2:0
    } cases[] = {
        {AVCHROMA_LOC_LEFT, 0.5f, 0},       {AVCHROMA_LOC_UNSPECIFIED, 0.5f, 0}, {AVCHROMA_LOC_CENTER, 0, 0},
        {AVCHROMA_LOC_TOPLEFT, 0.5f, 0.5f}, {AVCHROMA_LOC_TOP, 0, 0.5f},         {AVCHROMA_LOC_BOTTOMLEFT, 0.5f, -0.5f},
        {AVCHROMA_LOC_BOTTOM, 0, -0.5f},
    };
    for (const auto& c : cases) {
        CscInput in;
        in.chromaLocation = c.location;
        in.frameWidth = 1280;
        in.frameHeight = 720;
        in.textureWidth = 1280;
        in.textureHeight = 736;
        in.softwareFormat = AV_PIX_FMT_NV12;
        const CscConstBuf subsampled = buildCscConstBuf(in);
        EXPECT_FLOAT_EQ(subsampled.chromaOffset[0], c.u / 1280) << av_chroma_location_name(c.location);
        EXPECT_FLOAT_EQ(subsampled.chromaOffset[1], c.v / 736) << av_chroma_location_name(c.location);
        in.softwareFormat = AV_PIX_FMT_YUV444P;
        const CscConstBuf full = buildCscConstBuf(in);
        EXPECT_EQ(full.chromaOffset[0], 0) << av_chroma_location_name(c.location);
        EXPECT_EQ(full.chromaOffset[1], 0) << av_chroma_location_name(c.location);
    }
}

// What the YCbCr shaders compute, on normalised samples.
std::array<float, 3> shaderRgb(const CscConstBuf& buf, const float ycbcr[3])
{
    std::array<float, 3> rgb{};
    for (int row = 0; row < 3; row++) {
        for (int col = 0; col < 3; col++) {
            // This computes rgb = M * (ycbcr - offsets), one dot product per output row. An offset
            // of 0 for full-range luma leaves Y unshifted.
            rgb[row] += (ycbcr[col] - buf.offsets[col]) * buf.cscMatrix[row][col];
        }
    }
    return rgb;
}

// Each entry pairs a colour matrix name for the scale filter with the matching colorspace
// constant. The output layout and the comparison both index pictures by position in
// kFfmpegMatrices.
struct FfmpegMatrix {
    const char* name;
    int colorspace;
};
constexpr FfmpegMatrix kFfmpegMatrices[] = {
    {"bt601", COLORSPACE_REC_601}, {"bt709", COLORSPACE_REC_709}, {"bt2020", COLORSPACE_REC_2020}};

// ffmpeg converts one planar 4:4:4 picture with each matrix in one run; the
// results are stacked, in the order of kFfmpegMatrices, as planar G, B, R
// floats. Nothing on failure.
std::optional<std::vector<float>> ffmpegToRgb(const QByteArray& planes, int width, int height, const char* pixFmt,
                                              const char* range)
{
    const int count = int(std::size(kFfmpegMatrices));
    // For three matrices the graph reads
    // "[0]split=3[in0][in1][in2];[in0]scale=...,format=gbrpf32le[out0];...;[out0][out1][out2]vstack=3".
    // Stacking inside each plane is why picture m sits m*picture samples into every output plane.
    QString graph = QString("[0]split=%1").arg(count);
    for (int i = 0; i < count; i++) {
        graph += QString("[in%1]").arg(i);
    }
    for (int i = 0; i < count; i++) {
        graph += QString(";[in%1]scale=in_color_matrix=%2:in_range=%3:flags=accurate_rnd+full_chroma_int+bitexact,"
                         "format=gbrpf32le[out%1]")
                     .arg(i)
                     .arg(kFfmpegMatrices[i].name, range);
    }
    graph += ";";
    for (int i = 0; i < count; i++) {
        graph += QString("[out%1]").arg(i);
    }
    graph += QString("vstack=%1").arg(count);

    QProcess ffmpeg;
    // "-nostdin" stops ffmpeg taking keyboard commands from stdin, which here carries the raw
    // picture as pipe:0. If ffmpeg cannot be started, the result is nullopt.
    ffmpeg.start("ffmpeg", {"-nostdin", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", pixFmt, "-s",
                            QString("%1x%2").arg(width).arg(height), "-i", "pipe:0", "-filter_complex", graph, "-f",
                            "rawvideo", "pipe:1"});
    if (!ffmpeg.waitForStarted()) {
        return std::nullopt;
    }
    ffmpeg.write(planes);
    // Closing the write channel signals end of input; without it ffmpeg would wait for more frames
    // and the 60-second wait would time out.
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        return std::nullopt;
    }
    const QByteArray out = ffmpeg.readAllStandardOutput();
    // Expected bytes are width x height x pictures x 3 planes x 4 bytes per float. For the grid
    // here that is 81 x 10 x 3 x 3 x 4 = 29160, so a short or long read is rejected.
    if (out.size() != qsizetype(width) * height * count * 3 * 4) {
        return std::nullopt;
    }
    std::vector<float> values(size_t(width) * height * count * 3);
    // The bytes are copied straight into floats, so this relies on the host's float layout
    // matching gbrpf32le's little-endian 32-bit floats.
    memcpy(values.data(), out.constData(), out.size());
    return values;
}

// Every depth and range pair is converted once by ffmpeg with all three matrices, and the shader
// formula must land within 2e-3 of each per channel.
TEST(D3D11Csc, AgreesWithFfmpegConversion)
{
    const struct {
        int depth;
        bool fullRange;
    } formats[] = {{8, false}, {8, true}, {10, false}, {10, true}};

    for (const auto& f : formats) {
        // A grid over each plane's legal span, 9 luma x 9 x 9 chroma values,
        // and last the reference white (top luma, neutral chroma).
        const int maxCode = (1 << f.depth) - 1, step = 1 << (f.depth - 8);
        const int lo = f.fullRange ? 0 : 16 * step;
        const int hiY = f.fullRange ? maxCode : 235 * step, hiC = f.fullRange ? maxCode : 240 * step;
        // Each picture row holds one luma level with all 81 Cb/Cr pairs, so width is n*n. The
        // tenth row is the white row.
        const int n = 9, width = n * n, height = n + 1;
        std::vector<uint16_t> planes[3];
        for (int y = 0; y < n; y++) {
            for (int cb = 0; cb < n; cb++) {
                for (int cr = 0; cr < n; cr++) {
                    // The integer division truncates: at 10-bit limited range, luma step 1 is 64 +
                    // 876 * 1 / 8 = 173.
                    planes[0].push_back(uint16_t(lo + (hiY - lo) * y / (n - 1)));
                    planes[1].push_back(uint16_t(lo + (hiC - lo) * cb / (n - 1)));
                    planes[2].push_back(uint16_t(lo + (hiC - lo) * cr / (n - 1)));
                }
            }
        }
        // grid is 729, the count of grid samples and also the index of the first white sample.
        const size_t grid = planes[0].size();
        for (int x = 0; x < width; x++) {
            planes[0].push_back(uint16_t(hiY));
            // Neutral chroma is half the code range: 128 at 8 bits and 512 at 10 bits.
            planes[1].push_back(uint16_t(1 << (f.depth - 1)));
            planes[2].push_back(uint16_t(1 << (f.depth - 1)));
        }
        QByteArray raw;
        for (const auto& plane : planes) {
            for (uint16_t v : plane) {
                // Planes are written one after another as Y, Cb, Cr, with one byte per sample for
                // yuv444p and two little-endian bytes for yuv444p10le.
                if (f.depth == 8) {
                    raw.append(char(v));
                }
                else {
                    raw.append(char(v & 0xFF)).append(char(v >> 8));
                }
            }
        }
        const std::string format = std::string(f.fullRange ? "full " : "limited ") + std::to_string(f.depth) + "-bit";
        const auto rgb =
            ffmpegToRgb(raw, width, height, f.depth == 8 ? "yuv444p" : "yuv444p10le", f.fullRange ? "pc" : "tv");
        ASSERT_TRUE(rgb) << format;
        // picture is the sample count of one picture (810), and plane is the stride between output
        // planes that each hold all three stacked pictures.
        const size_t picture = planes[0].size(), plane = picture * std::size(kFfmpegMatrices);

        for (size_t m = 0; m < std::size(kFfmpegMatrices); m++) {
            const std::string name = std::string(kFfmpegMatrices[m].name) + " " + format;
            CscInput in;
            in.colorspace = kFfmpegMatrices[m].colorspace;
            in.fullRange = f.fullRange;
            in.softwareFormat = f.depth == 8 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV444P10LE;
            const CscConstBuf buf = buildCscConstBuf(in);
            // Planar G, B, R of picture m; gbrpf32le clips out-of-gamut values.
            auto theirs = [&](size_t i, int channel) {
                // gbrp stores planes as G, B, R, so R is plane 2, G is plane 0 and B is plane 1.
                const size_t planeOf[3] = {2, 0, 1}; // R, G, B
                return (*rgb)[planeOf[channel] * plane + m * picture + i];
            };
            // ffmpeg's float RGB puts white a little below 1.0 (its scale is
            // 2^n codes, not 2^n - 1): measure it on the white row. The
            // shader's white is 1.0.
            const float white = theirs(grid, 0);
            // If ffmpeg's white were far from 1, dividing by it would hide a real scaling error,
            // so the test stops instead.
            ASSERT_GT(white, 0.99f) << name;
            double worst = 0;
            for (size_t i = 0; i < grid; i++) {
                // Codes are divided by maxCode, the same scale the offsets use (64/1023, 16/255).
                const float sample[3] = {planes[0][i] / float(maxCode), planes[1][i] / float(maxCode),
                                         planes[2][i] / float(maxCode)};
                const std::array<float, 3> ours = shaderRgb(buf, sample);
                for (int ch = 0; ch < 3; ch++) {
                    // Both sides are clamped to 0 to 1 because gbrpf32le clips out-of-gamut
                    // colours. ffmpeg's side is also divided by its measured white.
                    worst = std::max(worst, std::fabs(double(std::clamp(ours[ch], 0.0f, 1.0f)) -
                                                      std::clamp(theirs(i, ch) / white, 0.0f, 1.0f)));
                }
            }
            EXPECT_LT(worst, 2e-3) << name;
        }
    }
}

// ---- HLG to PQ -------------------------------------------------------------

// SMPTE ST 2084 inverse EOTF from its published constants, of luminance in cd/m2.
double pqOf(double nits)
{
    // The result is the PQ signal from 0 to 1 for 0 to 10000 cd/m2. At 0 it is c1^m2, about 7.3e-7
    // rather than exactly zero, which hlgToPq(0) must also reproduce.
    const double m1 = 0.1593017578125, m2 = 78.84375, c1 = 0.8359375, c2 = 18.8515625, c3 = 18.6875;
    const double y = std::pow(nits / 10000, m1);
    return std::pow((c1 + c2 * y) / (1 + c3 * y), m2);
}

TEST(D3D11Hlg, ToPqAgainstTheStandards)
{
    // HLG 0.5 is 1/12 of peak scene light; peak (1000 cd/m2 here) / 12.
    EXPECT_NEAR(hlgToPq(0.5), pqOf(1000.0 / 12), 1e-9);
    // The tolerance is looser at 1.0 because the rounded ARIB constants make the upper branch land
    // only near 1 there.
    EXPECT_NEAR(hlgToPq(1.0), pqOf(1000), 1e-6);
    EXPECT_NEAR(hlgToPq(0.0), pqOf(0), 1e-9);
    // Published PQ code points: 100 cd/m2 at about 0.508, 1000 cd/m2 at about 0.752.
    EXPECT_NEAR(pqOf(100), 0.5081, 1e-3);
    EXPECT_NEAR(pqOf(1000), 0.7518, 1e-3);
    // The upper branch: 0.75 HLG from the ARIB formula directly.
    const double linear = (std::exp((0.75 - 0.55991073) / 0.17883277) + 0.28466892) / 12;
    EXPECT_NEAR(hlgToPq(0.75), pqOf(linear * 1000), 1e-9);
    // Out of range input is clamped as the shader does.
    EXPECT_EQ(hlgToPq(1.5), hlgToPq(1.0));
    EXPECT_EQ(hlgToPq(-0.5), hlgToPq(0.0));
}

// ---- quads, shaders, swap chain colour space, HDR metadata ----------------

TEST(D3D11Quads, PillarBoxAndOverlaysCentredOnTheDisplay)
{
    // 16:9 on 2560x1080: 1920 wide, 320 pixels of black either side.
    const Quad video = videoQuad(2560, 1080, 1920, 1080, 1.0f, 1080.0f / 1088);
    // x is the pixel position over half the width, minus 1: 320 / 1280 - 1 = -0.75. Vertex 0 is
    // bottom-left and vertex 3 top-right, and v runs opposite to y, so the bottom edge samples v =
    // 1080/1088.
    EXPECT_FLOAT_EQ(video[0].x, 320.0f / 1280 - 1);
    EXPECT_FLOAT_EQ(video[0].y, -1);
    EXPECT_FLOAT_EQ(video[3].x, 2240.0f / 1280 - 1);
    EXPECT_FLOAT_EQ(video[3].y, 1);
    EXPECT_FLOAT_EQ(video[0].v, 1080.0f / 1088);
    EXPECT_FLOAT_EQ(video[2].u, 1);
    EXPECT_EQ(video[1].v, 0);

    // 21:9 on 16:9 is letterboxed.
    const Quad wide = videoQuad(1920, 1080, 2560, 1080, 1, 1);
    EXPECT_FLOAT_EQ(wide[0].x, -1);
    EXPECT_FLOAT_EQ(wide[3].x, 1);
    // 2560x1080 fitted to 1920 wide is 810 rows, leaving (1080 - 810) / 2 = 135 rows below. 135 /
    // 540 - 1 = -0.75.
    EXPECT_FLOAT_EQ(wide[0].y, 135.0f / 540 - 1); // height 810, 135 rows below
    EXPECT_FLOAT_EQ(wide[3].y, 945.0f / 540 - 1);

    // Overlay 0 is centred horizontally at (2560 - 400) / 2 = 1080 and hangs from the top edge,
    // covering rows 980 to 1080. Overlay 1 shares its x but sits on the bottom edge, covering rows
    // 0 to 100.
    const Quad stats = overlayQuad(0, 2560, 1080, 400, 100);
    EXPECT_FLOAT_EQ(stats[0].x, 1080.0f / 1280 - 1);
    EXPECT_FLOAT_EQ(stats[3].x, 1480.0f / 1280 - 1);
    EXPECT_FLOAT_EQ(stats[0].y, 980.0f / 540 - 1);
    EXPECT_FLOAT_EQ(stats[3].y, 1);
    const Quad status = overlayQuad(1, 2560, 1080, 400, 100);
    EXPECT_FLOAT_EQ(status[0].x, stats[0].x);
    EXPECT_FLOAT_EQ(status[0].y, -1);
    EXPECT_FLOAT_EQ(status[1].y, 100.0f / 540 - 1);
    // Both overlays sample their whole texture, with v flipped against y as in the video quad.
    EXPECT_EQ(status[0].u, 0);
    EXPECT_EQ(status[0].v, 1);
    EXPECT_EQ(status[3].u, 1);
    EXPECT_EQ(status[3].v, 0);
}

TEST(D3D11Enhancement, CopyTexturesAndTheirSampledExtent)
{
    // A 1280x720 stream decoded into 1280x736, on a 2560x1080 display where
    // it fits 1920x1080: the processor reads the unpadded picture and writes
    // the whole display-sized texture, which the quad then samples whole.
    const Size video = {1280, 720};
    const Size frames = {1280, 736};
    const Size display = {2560, 1080};
    const Size destination = {1920, 1080};
    // The enhancement input is the video size except with the scaler, which takes the destination
    // size. Only a plain copy keeps the decoder's padded texture, so only it samples short of the
    // edge, at 720/736.
    struct Case {
        const char* name;
        bool enhancement, amfScaler, tenBit;
        Size texture;
        VideoTextureFormat format;
        bool rgb, renderTarget, shared;
        Size input;
        float u, v;
    } cases[] = {
        {"plain copy keeps the padding", false, false, false, frames, VideoTextureFormat::Decoder, false, false, false,
         video, 1, 720.0f / 736},
        {"plain copy, 10-bit", false, false, true, frames, VideoTextureFormat::Decoder, false, false, false, video, 1,
         720.0f / 736},
        {"video processor, 8-bit", true, false, false, display, VideoTextureFormat::Rgb8, true, true, false, video, 1,
         1},
        {"video processor, 10-bit", true, false, true, display, VideoTextureFormat::Rgb10, true, true, false, video, 1,
         1},
        {"scaler", true, true, false, destination, VideoTextureFormat::Decoder, false, true, true, destination, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoTextureInput in;
        in.enhancement = c.enhancement;
        in.amfScaler = c.amfScaler;
        in.tenBit = c.tenBit;
        in.frames = frames;
        in.display = display;
        in.destination = destination;
        const VideoTexturePlan plan = planVideoTexture(in);
        EXPECT_EQ(plan.size, c.texture);
        EXPECT_EQ(plan.format, c.format);
        EXPECT_EQ(plan.processorOutputsRgb, c.rgb);
        EXPECT_EQ(plan.renderTarget, c.renderTarget);
        EXPECT_EQ(plan.shared, c.shared);
        EXPECT_EQ(enhancementInputSize(c.amfScaler, video, destination), c.input);
        const TextureExtent extent = videoTextureExtent(plan, video.width, video.height);
        EXPECT_FLOAT_EQ(extent.u, c.u);
        EXPECT_FLOAT_EQ(extent.v, c.v);
        // Whatever the texture, the picture lands in the same pillar box.
        const Quad quad = videoQuad(display.width, display.height, video.width, video.height, extent.u, extent.v);
        EXPECT_FLOAT_EQ(quad[0].x, 320.0f / 1280 - 1);
        EXPECT_FLOAT_EQ(quad[3].x, 2240.0f / 1280 - 1);
        EXPECT_FLOAT_EQ(quad[2].u, c.u);
        EXPECT_FLOAT_EQ(quad[0].v, c.v);
    }
}

// While enhancing, a change in either dimension is refused, but a zero size is let through.
// Without enhancement, no resize is refused.
TEST(D3D11Enhancement, ResizeRefusedOnlyWhileEnhancing)
{
    const struct {
        const char* name;
        bool enhancement;
        int width, height;
        bool refused;
    } cases[] = {
        {"new size while enhancing", true, 1280, 720, true},       {"only the height changes", true, 1920, 1200, true},
        {"same size while enhancing", true, 1920, 1080, false},    {"minimised (zero size)", true, 0, 0, false},
        {"new size without enhancement", false, 1280, 720, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resizeRefused(c.enhancement, c.width, c.height, 1920, 1080), c.refused);
    }
}

TEST(D3D11Shaders, PixelShaderChoice)
{
    // A true first argument picks Overlay whatever the format. Otherwise the format decides, and
    // no format leaves the current shader Unchanged.
    EXPECT_EQ(choosePixelShader(true, false, TextureFormat::NV12), PixelShader::Overlay);
    EXPECT_EQ(choosePixelShader(true, true, TextureFormat::AYUV), PixelShader::Overlay);
    EXPECT_EQ(choosePixelShader(false, false, TextureFormat::P010), PixelShader::Yuv420);
    EXPECT_EQ(choosePixelShader(false, true, TextureFormat::AYUV), PixelShader::Ayuv);
    EXPECT_EQ(choosePixelShader(false, true, TextureFormat::Y410), PixelShader::Y410);
    EXPECT_EQ(choosePixelShader(false, true, std::nullopt), PixelShader::Unchanged);
}

TEST(D3D11SwapChain, ColourSpaceFollowsTransfer)
{
    const struct {
        int transfer;
        std::optional<SwapChainColorSpace> first;
    } cases[] = {
        {AVCOL_TRC_SMPTE2084, SwapChainColorSpace::PqG2084P2020},
        {AVCOL_TRC_ARIB_STD_B67, SwapChainColorSpace::PqG2084P2020},
        {AVCOL_TRC_UNSPECIFIED, std::nullopt},
        {AVCOL_TRC_BT709, SwapChainColorSpace::SdrG22P709},
    };
    // update returns a colour space only when the target changes, so a repeated transfer yields
    // nullopt. PQ and HLG share the same PQ/Rec. 2020 space, and an unspecified transfer yields
    // nothing even on a fresh tracker.
    for (const auto& c : cases) {
        SwapChainColorSpaceTracker tracker;
        EXPECT_EQ(tracker.update(c.transfer), c.first) << c.transfer;
        EXPECT_EQ(tracker.update(c.transfer), std::nullopt) << c.transfer;
    }
    // A change back to SDR sets the SDR space again.
    SwapChainColorSpaceTracker tracker;
    tracker.update(AVCOL_TRC_SMPTE2084);
    // BT.709 after PQ must switch back, so the tracker remembers the last space it set, not only
    // whether one was set.
    EXPECT_EQ(tracker.update(AVCOL_TRC_BT709), SwapChainColorSpace::SdrG22P709);
}

TEST(D3D11Hdr, HostMetadataUnchangedAndDisplayScaled)
{
    HDR_METADATA host{};
    // Numbering the words from 1000 gives every field a distinct value, so a swapped or shifted
    // field breaks the memcmp. The three primaries take 1000 to 1005 and the white point takes
    // 1006 and 1007.
    uint16_t word = 1000;
    for (auto& primary : host.displayPrimaries) {
        primary.x = word++;
        primary.y = word++;
    }
    host.whitePoint = {word, uint16_t(word + 1)};
    host.maxDisplayLuminance = 4000;
    host.minDisplayLuminance = 50;
    host.maxContentLightLevel = 1200;
    host.maxFrameAverageLightLevel = 400;
    const Hdr10Metadata fromHost = hdr10FromHost(host);
    const Hdr10Metadata expected{{1000, 1001}, {1002, 1003}, {1004, 1005}, {1006, 1007}, 4000, 50, 1200, 400};
    EXPECT_EQ(memcmp(&fromHost, &expected, sizeof expected), 0);

    const OutputColorimetry display{{0.64f, 0.33f}, {0.30f, 0.60f}, {0.15f, 0.06f}, {0.3127f, 0.3290f}, 0.05f, 603.5f};
    const Hdr10Metadata out = hdr10FromOutput(display);
    // Chromaticities are scaled by 50000: 0.64 gives 32000, 0.33 gives 16500 and 0.06 gives 3000.
    // The white point is checked within 1 because float rounding of 0.3127 and 0.3290 can miss
    // 15635 and 16450 by one.
    EXPECT_EQ(out.redPrimary[0], 32000);
    EXPECT_EQ(out.redPrimary[1], 16500);
    EXPECT_EQ(out.bluePrimary[1], 3000);
    EXPECT_NEAR(out.whitePoint[0], 15635, 1);
    EXPECT_NEAR(out.whitePoint[1], 16450, 1);
    // Maximum luminance truncates to whole cd/m2 (603.5 gives 603). Minimum is in units of 0.0001
    // cd/m2 (0.05 gives 500). The display gives no content light levels, so they stay 0.
    EXPECT_EQ(out.maxMasteringLuminance, 603u);
    EXPECT_EQ(out.minMasteringLuminance, 500u);
    EXPECT_EQ(out.maxContentLightLevel, 0);
    EXPECT_EQ(out.maxFrameAverageLightLevel, 0);
}

TEST(D3D11Hdr, EightBitAndSdrRequestsOnlyClear)
{
    // With HDR off, or with an 8-bit format, the result is ClearOnly and the host is never asked.
    // For an enabled 10-bit format the host is asked once: metadata gives Apply and none gives
    // Clear.
    const struct {
        const char* name;
        bool enabled;
        int videoFormat;
        bool hostHasMetadata;
        StreamHdr action;
        bool hostAsked;
    } cases[] = {
        {"HDR on, 8-bit", true, VIDEO_FORMAT_H265, true, StreamHdr::ClearOnly, false},
        {"HDR off, 10-bit", false, VIDEO_FORMAT_H265_MAIN10, true, StreamHdr::ClearOnly, false},
        {"HDR on, 10-bit, host metadata", true, VIDEO_FORMAT_AV1_MAIN10, true, StreamHdr::Apply, true},
        {"HDR on, 10-bit, none", true, VIDEO_FORMAT_H265_MAIN10, false, StreamHdr::Clear, true},
    };
    for (const auto& c : cases) {
        int asked = 0;
        HDR_METADATA metadata{};
        EXPECT_EQ(streamHdrAction(
                      c.enabled, c.videoFormat,
                      [&](HDR_METADATA*) {
                          asked++;
                          return c.hostHasMetadata;
                      },
                      &metadata),
                  c.action)
            << c.name;
        EXPECT_EQ(asked, c.hostAsked ? 1 : 0) << c.name;
    }
}

} // namespace
