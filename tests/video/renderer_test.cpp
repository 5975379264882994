// The renderer interface's shared rules and the generic hardware renderer,
// with real FFmpeg frames, Vulkan frames on Mesa's lavapipe included.
#include "videotestsupport.h"

#include "streaming/video/ffmpeg-renderers/genhwaccel.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

using BaseRenderer = BaseAnswerRenderer;

class Rec709Renderer : public BaseRenderer
{
public:
    int getDecoderColorspace() override { return COLORSPACE_REC_709; }
    int getDecoderColorRange() override { return COLOR_RANGE_LIMITED; }
    enum AVPixelFormat getPreferredPixelFormat(int) override { return AV_PIX_FMT_NV12; }
};

// Allocates only the frame header with its format and size. No pixel buffers are attached, so the
// frame serves only as an input to the format and colour queries. The caller frees it with
// av_frame_free.
AVFrame* softwareFrame(AVPixelFormat format, int width, int height)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    return frame;
}

// A hardware frame of 64x48 holding a flat picture of the software format.
AVFrame* uploadFlat(VulkanFrames& vulkan, AVPixelFormat softwareFormat)
{
    // The 64x48 size matches the VulkanFrames pools the tests create, so the upload fits their
    // frames.
    AVFrame* source = softwareFrame(softwareFormat, 64, 48);
    av_frame_get_buffer(source, 0);
    // The loop stops at the first plane without data, so NV12 fills two planes and RGBA one. Each
    // plane gets its own byte: 0x40 for plane 0, 0x60 for plane 1. The byte is written over
    // linesize times 24 bytes of the plane.
    for (int plane = 0; plane < 4 && source->data[plane] != nullptr; plane++) {
        memset(source->data[plane], 0x40 + plane * 0x20, static_cast<size_t>(source->linesize[plane]) * 24);
    }
    // Only the hardware frame leaves this function; the software source is freed right after the
    // upload.
    AVFrame* hardware = vulkan.upload(source);
    av_frame_free(&source);
    return hardware;
}

} // namespace

// The base renderer prefers one software format per video format. It accepts that format alone, so
// NV12 is refused for every row here.
TEST(RendererBase, PreferredPixelFormat)
{
    struct Case {
        int videoFormat;
        AVPixelFormat expected;
    };
    const Case cases[] = {
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_P010LE},
        {VIDEO_FORMAT_AV1_HIGH10_444, AV_PIX_FMT_YUV444P10LE},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUV444P},
    };
    BaseRenderer renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videoFormat);
        EXPECT_EQ(renderer.getPreferredPixelFormat(c.videoFormat), c.expected);
        EXPECT_TRUE(renderer.isPixelFormatSupported(c.videoFormat, c.expected));
        EXPECT_FALSE(renderer.isPixelFormatSupported(c.videoFormat, AV_PIX_FMT_NV12));
    }
    // Support follows an overridden preference through the virtual slot.
    Rec709Renderer nv12;
    // Rec709Renderer prefers NV12. The base support check asks the overridden preference, so NV12
    // is now accepted and YUV420P refused.
    EXPECT_TRUE(nv12.isPixelFormatSupported(VIDEO_FORMAT_H264, AV_PIX_FMT_NV12));
    EXPECT_FALSE(nv12.isPixelFormatSupported(VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P));
}

TEST(RendererBase, FrameColourSpaceAndRange)
{
    struct Case {
        const char* name;
        AVColorSpace space;
        AVColorRange range;
        int baseSpace;
        bool baseFull;
        int rec709Space; // answers of a renderer whose own defaults are Rec. 709, limited
        bool rec709Full;
    };
    // Known matrices map to fixed answers whatever the renderer: BT.709 gives 1, BT.470BG and
    // SMPTE 170M give 0, and both BT.2020 variants give 2. An unspecified matrix or range, FCC, or
    // AVCOL_RANGE_NB all count as unknown. Those rows fall back to each renderer's own decoder
    // defaults: 0 and full range for the base, 1 and limited for Rec709Renderer.
    const Case cases[] = {
        {"709 limited", AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, 1, false, 1, false},
        {"470BG full", AVCOL_SPC_BT470BG, AVCOL_RANGE_JPEG, 0, true, 0, true},
        {"170M", AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG, 0, false, 0, false},
        {"2020 NCL", AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_MPEG, 2, false, 2, false},
        {"2020 CL", AVCOL_SPC_BT2020_CL, AVCOL_RANGE_JPEG, 2, true, 2, true},
        {"no colour data", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, 0, true, 1, false},
        {"other matrix", AVCOL_SPC_FCC, AVCOL_RANGE_NB, 0, true, 1, false},
    };
    BaseRenderer base;
    Rec709Renderer rec709;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame per case, so no field carries over from the previous row.
        AVFrame* frame = softwareFrame(AV_PIX_FMT_YUV420P, 16, 16);
        frame->colorspace = c.space;
        frame->color_range = c.range;
        EXPECT_EQ(base.getFrameColorspace(frame), c.baseSpace);
        EXPECT_EQ(base.isFrameFullRange(frame), c.baseFull);
        EXPECT_EQ(rec709.getFrameColorspace(frame), c.rec709Space);
        EXPECT_EQ(rec709.isFrameFullRange(frame), c.rec709Full);
        av_frame_free(&frame);
    }
}

TEST(RendererBase, FrameFormatChanges)
{
    BaseRenderer renderer;
    AVFrame* frame = softwareFrame(AV_PIX_FMT_YUV420P, 1280, 720);
    frame->colorspace = AVCOL_SPC_BT709;
    frame->color_range = AVCOL_RANGE_MPEG;

    // The renderer remembers the last frame's format, so the first call reports a change and an
    // identical second call does not.
    EXPECT_TRUE(renderer.hasFrameFormatChanged(frame)) << "first frame";
    EXPECT_FALSE(renderer.hasFrameFormatChanged(frame)) << "identical frame";
    // The chroma siting counts as part of the format even when nothing else differs.
    frame->chroma_location = AVCHROMA_LOC_LEFT;
    EXPECT_TRUE(renderer.hasFrameFormatChanged(frame)) << "chroma location only";
    EXPECT_FALSE(renderer.hasFrameFormatChanged(frame));

    struct Change {
        const char* name;
        void (*apply)(AVFrame*);
    };
    const Change changes[] = {
        {"width", [](AVFrame* f) { f->width = 1920; }},
        {"height", [](AVFrame* f) { f->height = 1080; }},
        {"format", [](AVFrame* f) { f->format = AV_PIX_FMT_NV12; }},
        {"range", [](AVFrame* f) { f->color_range = AVCOL_RANGE_JPEG; }},
        {"primaries", [](AVFrame* f) { f->color_primaries = AVCOL_PRI_BT709; }},
        {"transfer", [](AVFrame* f) { f->color_trc = AVCOL_TRC_BT709; }},
        {"matrix", [](AVFrame* f) { f->colorspace = AVCOL_SPC_BT470BG; }},
    };
    // The changes pile up on the same frame, so each row alters exactly one field relative to the
    // format stored by the previous row. The second call returning false shows the new value was
    // stored.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(frame);
        EXPECT_TRUE(renderer.hasFrameFormatChanged(frame));
        EXPECT_FALSE(renderer.hasFrameFormatChanged(frame));
    }
    av_frame_free(&frame);
}

TEST(RendererBase, HardwareFramesCompareTheirSoftwareFormat)
{
    VulkanFrames nv12(AV_PIX_FMT_NV12, 64, 48);
    VulkanFrames rgba(AV_PIX_FMT_RGBA, 64, 48);
    ASSERT_NE(nv12.frames, nullptr) << "Vulkan frames on lavapipe (mesa-vulkan-drivers)";
    ASSERT_NE(rgba.frames, nullptr);

    BaseRenderer renderer;
    AVFrame* software = softwareFrame(AV_PIX_FMT_NV12, 64, 48);
    AVFrame* hardwareNv12 = uploadFlat(nv12, AV_PIX_FMT_NV12);
    AVFrame* hardwareRgba = uploadFlat(rgba, AV_PIX_FMT_RGBA);
    ASSERT_NE(hardwareNv12, nullptr);
    ASSERT_NE(hardwareRgba, nullptr);
    ASSERT_EQ(hardwareNv12->format, AV_PIX_FMT_VULKAN);
    // The uploaded frames get the software frame's range, so only the format decides each
    // comparison below.
    hardwareNv12->color_range = software->color_range;
    hardwareRgba->color_range = software->color_range;

    // The first call stores the software NV12 format.
    EXPECT_TRUE(renderer.hasFrameFormatChanged(software));
    // A hardware frame is compared by the software format of its frames pool, so NV12 in Vulkan
    // matches the stored software NV12.
    EXPECT_FALSE(renderer.hasFrameFormatChanged(hardwareNv12)) << "same software format as the NV12 frame";
    // Both hardware frames report AV_PIX_FMT_VULKAN, yet the RGBA pool still counts as a change.
    EXPECT_TRUE(renderer.hasFrameFormatChanged(hardwareRgba)) << "same hardware format, other software format";
    EXPECT_FALSE(renderer.hasFrameFormatChanged(hardwareRgba));

    av_frame_free(&software);
    av_frame_free(&hardwareNv12);
    av_frame_free(&hardwareRgba);
}

TEST(RendererBase, NamesAndBaseAnswers)
{
    const std::pair<int, const char*> names[] = {
        {0, "Unknown"},  {1, "Vulkan (libplacebo)"}, {2, "Unknown"}, {3, "D3D11VA"}, {5, "DXVA2 (D3D9)"}, {8, "SDL"},
        {42, "Unknown"},
    };
    // Numbers without a name of their own, such as 0, 2 and 42, all give "Unknown".
    for (const auto& [type, name] : names) {
        EXPECT_STREQ(IFFmpegRenderer::rendererTypeName(type), name) << type;
    }

    BaseRenderer renderer;
    WindowStateChangeInfo info{};
    EXPECT_EQ(renderer.getInitFailureReason(), IFFmpegRenderer::Unspecified);
    EXPECT_EQ(renderer.getToneMappingState(), 0);
    // The base test of a frame accepts even a null frame.
    EXPECT_TRUE(renderer.testRenderFrame(nullptr));
    EXPECT_EQ(renderer.getDecoderCapabilities(), 0);
    EXPECT_EQ(renderer.getRendererAttributes(), 0);
    EXPECT_EQ(renderer.getDecoderColorspace(), COLORSPACE_REC_601);
    EXPECT_EQ(renderer.getDecoderColorRange(), COLOR_RANGE_FULL);
    EXPECT_TRUE(renderer.isRenderThreadSupported());
    EXPECT_TRUE(renderer.isDirectRenderingSupported());
    // The base renderer accepts the decoder context in get_format without touching it, even a null
    // one.
    EXPECT_TRUE(renderer.prepareDecoderContextInGetFormat(nullptr, AV_PIX_FMT_YUV420P));
    EXPECT_FALSE(renderer.notifyWindowChanged(&info));
}

TEST(GenericHwAccelRenderer, CapabilitiesFromTheEnvironment)
{
    struct Case {
        const char* value; // null: unset
        int expected;
    };
    // Accepted values are a hex number with 0x, an octal number with a leading 0 ("010" gives 8),
    // or a decimal number. An empty value, letters, trailing letters, a leading space, a value too
    // large and an unset variable all give 0.
    const Case cases[] = {
        {"0x44", 0x44}, {"010", 8}, {"68", 68},         {"", 0},      {"abc", 0},
        {"12abc", 0},   {" 4", 0},  {"99999999999", 0}, {nullptr, 0},
    };
    GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_VULKAN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
        if (c.value != nullptr) {
            setenv("GENHWACCEL_CAPS", c.value, 1);
        }
        else {
            unsetenv("GENHWACCEL_CAPS");
        }
        // A fresh capture per case, so each count covers only this case's two calls.
        SdlLogCapture log;
        EXPECT_EQ(renderer.getDecoderCapabilities(), c.expected);
        // Every call reads the variable again and logs.
        EXPECT_EQ(renderer.getDecoderCapabilities(), c.expected);
        // A nonzero answer is logged in hex without a 0x prefix; 0 gets the default message
        // instead.
        const std::string message = c.expected != 0
                                        ? "Using GENHWACCEL_CAPS for decoder capabilities: " +
                                              (std::stringstream() << std::hex << c.expected).str()
                                        : "Assuming default decoder capabilities. Set GENHWACCEL_CAPS to override.";
        EXPECT_EQ(log.count(message), 2);
    }
    // Left unset, so later tests see no override.
    unsetenv("GENHWACCEL_CAPS");
}

TEST(GenericHwAccelRenderer, CreatesTheDeviceOnLavapipe)
{
    GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_VULKAN);
    DECODER_PARAMETERS params{};
    // With testOnly set, initialize still creates the Vulkan device, which is attached to the
    // decoder context below.
    params.testOnly = true;
    ASSERT_TRUE(renderer.initialize(&params));
    EXPECT_STREQ(renderer.getRendererName(), "Unknown");
    EXPECT_FALSE(renderer.isDirectRenderingSupported());

    SdlLogCapture log;
    AVCodecContext* context = avcodec_alloc_context3(nullptr);
    AVDictionary* options = nullptr;
    // The renderer attaches its Vulkan device to the context. It adds no decoder options and logs
    // the generic backend warning exactly once.
    EXPECT_TRUE(renderer.prepareDecoderContext(context, &options));
    ASSERT_NE(context->hw_device_ctx, nullptr);
    EXPECT_EQ(reinterpret_cast<AVHWDeviceContext*>(context->hw_device_ctx->data)->type, AV_HWDEVICE_TYPE_VULKAN);
    EXPECT_EQ(options, nullptr);
    EXPECT_EQ(log.count("Using generic FFmpeg hwaccel backend (type: " + std::to_string(AV_HWDEVICE_TYPE_VULKAN) +
                        "). Performance may not be optimal!"),
              1);
    avcodec_free_context(&context);
}

TEST(GenericHwAccelRenderer, TypeWithoutDeviceFails)
{
    SdlLogCapture log;
    // No CUDA device exists on the test machine, so creating the device fails. The log line
    // carries the negative FFmpeg error code.
    GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_CUDA);
    DECODER_PARAMETERS params{};
    EXPECT_FALSE(renderer.initialize(&params));
    // A failed device creation leaves the failure reason at Unspecified.
    EXPECT_EQ(renderer.getInitFailureReason(), IFFmpegRenderer::Unspecified);
    EXPECT_TRUE(log.containsPrefix("av_hwdevice_ctx_create(" + std::to_string(AV_HWDEVICE_TYPE_CUDA) + ") failed: -"));

    AVCodecContext* context = avcodec_alloc_context3(nullptr);
    // Without a device the call fails before it uses the options, so null options are accepted
    // here.
    EXPECT_FALSE(renderer.prepareDecoderContext(context, nullptr)) << "no device to attach";
    avcodec_free_context(&context);
}

namespace {

// Exposes the overlay hand-over the Windows renderers share.
class OverlayTakingRenderer : public BaseAnswerRenderer
{
public:
    using IFFmpegRenderer::takeOverlayChange;
};

// Gives the manager a renderer that ignores update notices, so each refreshed surface stays in the
// manager until takeOverlayChange takes it.
class IgnoringOverlayRenderer : public Overlay::IOverlayRenderer
{
public:
    void notifyOverlayUpdated(Overlay::OverlayType) override {}
};

} // namespace

TEST(RendererBase, OverlayChangeFromTheManagersSurface)
{
    using Change = IFFmpegRenderer::OverlayChange;
    struct Case {
        const char* name;
        bool surfaceWaiting; // a refresh left a new surface in the manager
        bool enabledAfterwards;
        bool canDraw;
        Change expected;
    } cases[] = {
        {"new surface is drawn", true, true, true, Change::Replaced},
        {"nothing new keeps the picture", false, true, true, Change::None},
        {"switched off removes the picture", false, false, true, Change::Removed},
        {"surface of an overlay switched off meanwhile", true, false, true, Change::Removed},
        {"no device yet", true, true, false, Change::None},
        {"no device, switched off", false, false, false, Change::None},
    };
    // SDL stays initialised, with no subsystems, for every case's surfaces until SDL_Quit at the
    // end.
    ASSERT_EQ(SDL_Init(0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay::OverlayManager manager;
        IgnoringOverlayRenderer ignoring;
        manager.setRenderer(&ignoring);
        manager.setOverlayEnabled(Overlay::OverlayStatus, true);
        manager.setOverlayText(Overlay::OverlayStatus, "Poor connection");
        // The refresh leaves a freshly drawn status surface waiting in the manager.
        manager.refreshOverlay(Overlay::OverlayStatus);
        if (!c.surfaceWaiting) {
            // Taking and freeing the waiting surface models a refresh whose result was already
            // handed over.
            SDL_FreeSurface(manager.takeOverlaySurface(Overlay::OverlayStatus));
        }
        // Switching the overlay off after the refresh models an overlay turned off while its
        // surface was still waiting.
        manager.setOverlayEnabled(Overlay::OverlayStatus, c.enabledAfterwards);

        // The renderer starts out holding a 1x1 surface. Replaced then shows up as a larger
        // surface from the manager, and every other outcome must leave nothing held.
        IFFmpegRenderer::OverlaySurface surface(SDL_CreateRGBSurface(0, 1, 1, 32, 0, 0, 0, 0));
        EXPECT_EQ(OverlayTakingRenderer::takeOverlayChange(&manager, Overlay::OverlayStatus, c.canDraw, surface),
                  c.expected);
        if (c.expected == Change::Replaced) {
            ASSERT_NE(surface, nullptr);
            EXPECT_GT(surface->w, 1);
            EXPECT_GT(surface->h, 1);
        }
        else {
            EXPECT_EQ(surface, nullptr) << "the renderer holds no surface it must not draw";
        }
        // Every surface is handed out once, whatever became of it.
        EXPECT_EQ(manager.takeOverlaySurface(Overlay::OverlayStatus), nullptr);
        // The manager is detached here because `ignoring` is destroyed before `manager` at the end
        // of the iteration.
        manager.setRenderer(nullptr);
    }

    IFFmpegRenderer::OverlaySurface surface;
    // With no manager the answer is None, and the empty surface stays empty.
    EXPECT_EQ(OverlayTakingRenderer::takeOverlayChange(nullptr, Overlay::OverlayStats, true, surface), Change::None)
        << "no session, no overlays";
    SDL_Quit();
}
