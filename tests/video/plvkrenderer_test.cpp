// The Vulkan renderer in real SDL Vulkan windows on Mesa's lavapipe: streams
// of the local test host's encoder presented and grabbed from the X server
// (compared with ffmpeg's own decode), the aspect-ratio fit, both overlays,
// HDR device choice and tone mapping, and the present modes.
#include "sdlvideoenvironment.h"
#include "testpaths.h"
#include "videotestsupport.h"

#include "streaming/video/ffmpeg-renderers/plvk.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

using namespace Overlay;

namespace {

// Keeping the result in a namespace-scope constant runs install() during static initialization,
// before any test opens a window.
const auto* const kSdlVideo = SdlVideoEnvironment::install();

// The buffer is tightly packed RGB24, so the stride is width * 3. QImage wraps the data without
// copying, and saving right away keeps `rgb` alive throughout.
void saveScreenshot(const std::vector<uint8_t>& rgb, int width, int height, const std::string& name)
{
    const QString dir = QString::fromStdString(corvantisTestBuildPath("screenshots/vulkan"));
    QDir().mkpath(dir);
    QImage(rgb.data(), width, height, width * 3, QImage::Format_RGB888)
        .save(dir + "/" + QString::fromStdString(name) + ".png");
}

// Pixels of a screen rectangle as packed RGB24, addressed in screen coordinates, not offsets into
// the rectangle.
struct Grab {
    int x, y, width, height;
    std::vector<uint8_t> rgb;

    // Subtracts the origin first: for a grab at x 320, y 0 and 2 wide, pixel (321, 5) starts at
    // byte (5 * 2 + 1) * 3 = 33.
    const uint8_t* at(int px, int py) const { return &rgb[(static_cast<size_t>(py - y) * width + (px - x)) * 3]; }
    // The plain mean of the three channels, 0 to 255, unweighted; pure white gives 255.
    int luma(int px, int py) const
    {
        const uint8_t* p = at(px, py);
        return (p[0] + p[1] + p[2]) / 3;
    }
};

// A flat P010 frame at 10-bit luma `y`, tagged with a transfer function.
AVFrame* flatP010Frame(int width, int height, uint16_t y, AVColorTransferCharacteristic trc)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_P010LE;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    for (int row = 0; row < height; row++) {
        auto* luma = reinterpret_cast<uint16_t*>(frame->data[0] + row * frame->linesize[0]);
        for (int x = 0; x < width; x++) {
            // P010 keeps the 10-bit value in the top bits of each 16-bit word, hence the shift:
            // 600 becomes 38400.
            luma[x] = static_cast<uint16_t>(y << 6);
        }
    }
    // The interleaved chroma plane has half the rows, and each row holds `width` words, that is
    // width / 2 U and V pairs, all set to the neutral 512 so the picture is grey.
    for (int row = 0; row < height / 2; row++) {
        auto* chroma = reinterpret_cast<uint16_t*>(frame->data[1] + row * frame->linesize[1]);
        for (int x = 0; x < width; x++) {
            chroma[x] = 512 << 6;
        }
    }
    // Only the transfer function varies between callers; primaries, matrix and limited range are
    // fixed to BT.2020.
    frame->color_trc = trc;
    frame->color_primaries = AVCOL_PRI_BT2020;
    frame->colorspace = AVCOL_SPC_BT2020_NCL;
    frame->color_range = AVCOL_RANGE_MPEG;
    return frame;
}

class PlVkRendererTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // lavapipe is a CPU device; the product refuses those unless asked.
        setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    }

    // Runs even after a fatal assertion, so a failing test still releases its renderer and window.
    void TearDown() override { close(); }

    void close()
    {
        // The renderer goes first because it draws into the window's surface.
        renderer.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
    }

    // A Vulkan window at the screen's top-left corner and a renderer in it.
    void open(int width, int height, int videoFormat = VIDEO_FORMAT_H264, bool vsync = false,
              bool ignoreAspectRatio = false)
    {
        // At 0, 0 and borderless, so that screen coordinates in grabs match window coordinates.
        window =
            SDL_CreateWindow("plvk", 0, 0, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_VULKAN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = std::make_unique<PlVkRenderer>(AV_HWDEVICE_TYPE_NONE, nullptr);
        DECODER_PARAMETERS params{};
        params.window = window;
        params.videoFormat = videoFormat;
        params.width = width;
        params.height = height;
        params.frameRate = 60;
        params.enableVsync = vsync;
        params.ignoreAspectRatio = ignoreAspectRatio;
        ASSERT_TRUE(renderer->initialize(&params));
    }

    // waitToRender must come before renderFrame; RenderFrameWithoutAStartedFrameDrawsNothing shows
    // that a renderFrame without it draws nothing.
    void present(AVFrame* frame)
    {
        renderer->waitToRender();
        renderer->renderFrame(frame);
    }

    // Grabs the rectangle until `done` holds for it (the X server may show the
    // new picture a little after the present), at most a few times.
    Grab grabUntil(int x, int y, int width, int height, const std::function<bool(const Grab&)>& done)
    {
        // Gives up after 20 grabs and returns the last one even if `done` never held, leaving the
        // caller's own expectations to report the failure. The size check keeps `done` from
        // indexing a short or failed grab.
        Grab grab{x, y, width, height, {}};
        for (int attempt = 0; attempt < 20; attempt++) {
            grab.rgb = grabScreen(x, y, width, height, testWorkPath("grab.rgb"));
            if (grab.rgb.size() == static_cast<size_t>(width) * height * 3 && done(grab)) {
                break;
            }
        }
        return grab;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<PlVkRenderer> renderer;
};

struct StreamCase {
    const char* id;
    const char* codec; // the test host's codec name
    AVCodecID codecId;
    int videoFormat;
    AVPixelFormat expectedFormat;
    // From the cases: 0 is Rec. 601 limited, 1 is Rec. 601 full, 2 is Rec. 709 limited and 3 is
    // Rec. 709 full.
    int cscMode; // as the client asks the host: colour space << 1 | full range
};

// Lets gtest print a case as its id in failure output instead of raw bytes.
void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.id;
}

class PlVkRendererStreamTest : public PlVkRendererTest, public ::testing::WithParamInterface<StreamCase>
{
};

constexpr int kWidth = 320;
constexpr int kHeight = 240;

} // namespace

// Records a one-frame stream from the test host, decodes it with libavcodec, and compares what the
// renderer puts on screen with ffmpeg's own RGB conversion of the same stream.
TEST_P(PlVkRendererStreamTest, ShowsTheTestHostsStreamAsFfmpegDecodesIt)
{
    const StreamCase& c = GetParam();
    const std::string stream = testWorkPath(std::string(c.id) + ".bit");
    ASSERT_TRUE(runCommand("/usr/bin/python3 " + corvantisTestSourcePath("tests/video/record_testhost_stream.py") +
                           " " + std::string(c.codec) + " " + std::to_string(kWidth) + " " + std::to_string(kHeight) +
                           " 1 " + stream + " " + std::to_string(c.cscMode)));
    std::vector<AVFrame*> frames = decodeAnnexBFrames(stream, c.codecId, 1);
    ASSERT_EQ(frames.size(), 1u);
    // Confirms the decoder produced the layout the case is meant to cover, for example YUVJ420P
    // for full-range H.264, before anything is rendered.
    ASSERT_EQ(frames[0]->format, c.expectedFormat);

    // ffmpeg's conversion with the stream's own matrix and range (the test
    // host tags its streams), the chroma siting the stream's (left), and the
    // chroma interpolated as a GPU samples it rather than with libswscale's
    // default.
    const std::string reference = testWorkPath("reference.rgb");
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -i " + stream +
                           " -frames:v 1 -vf scale=in_h_chr_pos=0:"
                           "in_v_chr_pos=128:flags=bicubic+full_chroma_int+accurate_rnd,format=rgb24 "
                           "-f rawvideo " +
                           reference));
    const std::vector<uint8_t> expected = readFileBytes(reference);
    // A packed RGB24 frame: 320 * 240 * 3 = 230400 bytes.
    ASSERT_EQ(expected.size(), static_cast<size_t>(kWidth * kHeight * 3));

    open(kWidth, kHeight, c.videoFormat);
    EXPECT_TRUE(renderer->testRenderFrame(frames[0]));
    present(frames[0]);
    // The grab is retried until it reaches the 40 dB threshold, so a late screen update does not
    // fail the case; the final PSNR is still checked below.
    const Grab grab = grabUntil(0, 0, kWidth, kHeight, [&](const Grab& g) { return psnr(g.rgb, expected) >= 40; });
    saveScreenshot(grab.rgb, kWidth, kHeight, std::string("stream_") + c.id);
    saveScreenshot(expected, kWidth, kHeight, std::string("stream_") + c.id + "_reference");
    const double onScreen = psnr(grab.rgb, expected);
    std::printf("%s: PSNR %.1f dB on screen\n", c.id, onScreen);
    EXPECT_GE(onScreen, 40);
    // SDR streams leave tone mapping in state 1, the same value it reports before anything is
    // rendered.
    EXPECT_EQ(renderer->getToneMappingState(), 1);
    av_frame_free(&frames[0]);
}

const StreamCase kStreamCases[] = {
    {"H264Rec601Limited", "h264", AV_CODEC_ID_H264, VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P, 0},
    {"H264Rec601Full", "h264", AV_CODEC_ID_H264, VIDEO_FORMAT_H264, AV_PIX_FMT_YUVJ420P, 1},
    {"H264Rec709Full", "h264", AV_CODEC_ID_H264, VIDEO_FORMAT_H264, AV_PIX_FMT_YUVJ420P, 3},
    {"HevcMainRec709Limited", "hevc", AV_CODEC_ID_HEVC, VIDEO_FORMAT_H265, AV_PIX_FMT_YUV420P, 2},
    {"HevcMain10Rec601Full", "hevc10", AV_CODEC_ID_HEVC, VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P10LE, 1},
    {"HevcMain10Rec601Limited", "hevc10", AV_CODEC_ID_HEVC, VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P10LE, 0},
    {"HevcMain10Rec709Limited", "hevc10", AV_CODEC_ID_HEVC, VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P10LE, 2},
    {"HevcMain10Rec709Full", "hevc10", AV_CODEC_ID_HEVC, VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P10LE, 3},
};

// Names each instantiation by the case id, which must stay a valid test name.
INSTANTIATE_TEST_SUITE_P(Codecs, PlVkRendererStreamTest, ::testing::ValuesIn(kStreamCases),
                         [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.id); });

// The 16:9 frame is fitted inside the window. At 1920x1200 the height is 1920 * 9 / 16 = 1080,
// leaving bars of (1200 - 1080) / 2 = 60 rows; at 2560x1080 the width is 1080 * 16 / 9 = 1920,
// leaving bars of (2560 - 1920) / 2 = 320 columns. With ignoreAspectRatio the picture fills the
// window.
TEST_F(PlVkRendererTest, PictureIsFittedToTheWindow)
{
    struct Case {
        const char* name;
        int width, height;
        bool ignoreAspectRatio;
        SDL_Rect picture;
    };
    const Case cases[] = {
        {"letter-boxed", 1920, 1200, false, {0, 60, 1920, 1080}},
        {"pillar-boxed", 2560, 1080, false, {320, 0, 1920, 1080}},
        {"stretched", 1920, 1200, true, {0, 0, 1920, 1200}},
    };
    AVFrame* white = flatFrame(AV_PIX_FMT_YUV420P, 1280, 720, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.width, c.height, VIDEO_FORMAT_H264, false, c.ignoreAspectRatio);
        present(white);
        // A column through the middle and a row through the middle, one pixel
        // beyond the window on the far sides.
        auto isWhite = [](const Grab& g, int x, int y) { return g.luma(x, y) > 240; };
        const SDL_Rect& p = c.picture;
        // Two-pixel strips through the window's centre, one vertical and one horizontal, suffice
        // to find the picture's edges and the bars.
        const Grab column = grabUntil(c.width / 2, 0, 2, c.height,
                                      [&](const Grab& g) { return isWhite(g, c.width / 2, p.y + p.h / 2); });
        const Grab row = grabUntil(0, c.height / 2, c.width, 2,
                                   [&](const Grab& g) { return isWhite(g, p.x + p.w / 2, c.height / 2); });
        // The first and last picture rows must be white; the rows just outside are checked only
        // when a bar exists there.
        for (int y : {p.y, p.y + p.h - 1}) {
            EXPECT_TRUE(isWhite(column, c.width / 2, y)) << "picture row " << y;
        }
        if (p.y > 0) {
            EXPECT_LT(column.luma(c.width / 2, p.y - 1), 16) << "bar above";
            EXPECT_LT(column.luma(c.width / 2, p.y + p.h), 16) << "bar below";
        }
        for (int x : {p.x, p.x + p.w - 1}) {
            EXPECT_TRUE(isWhite(row, x, c.height / 2)) << "picture column " << x;
        }
        if (p.x > 0) {
            EXPECT_LT(row.luma(p.x - 1, c.height / 2), 16) << "bar left";
            EXPECT_LT(row.luma(p.x + p.w, c.height / 2), 16) << "bar right";
        }
        // Each case needs a window of its own size, so the window and renderer are rebuilt.
        close();
    }
    av_frame_free(&white);
}

namespace {

// Columns of the first dark-tinted row of the statistics overlay's
// background over a white picture: [first, last], or {-1, -1}.
std::pair<int, int> tintedSpan(const Grab& g, int y)
{
    int first = -1;
    int last = -1;
    // The luma between 120 and 200 excludes both the white picture (255) and the overlay's text.
    for (int x = g.x; x < g.x + g.width; x++) {
        const int l = g.luma(x, y);
        if (l > 120 && l < 200) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

// Counts clearly red pixels in rows y0 up to, but not including, y1; the status overlay's text is
// the only red on the white picture.
int redPixels(const Grab& g, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = g.x; x < g.x + g.width; x++) {
            const uint8_t* p = g.at(x, y);
            n += p[0] > 150 && p[1] < 100 && p[2] < 100;
        }
    }
    return n;
}

} // namespace

TEST_F(PlVkRendererTest, OverlaysSitOnTheTopAndBottomEdgesCentred)
{
    constexpr int w = 640;
    constexpr int h = 360;
    TestSession session;
    open(w, h);
    session.overlays.setRenderer(renderer.get());
    AVFrame* white = flatFrame(AV_PIX_FMT_YUV420P, w, h, 255);

    // The statistics overlay's width for a short text alone.
    session.overlays.setOverlayEnabled(OverlayStats, true);
    session.overlays.setOverlayText(OverlayStats, "Short");
    session.overlays.refreshOverlay(OverlayStats);
    present(white);
    // Row 1 crosses the statistics overlay's background at the top edge.
    Grab g = grabUntil(0, 0, w, h, [](const Grab& g) { return tintedSpan(g, 1).first >= 0; });
    const std::pair<int, int> shortSpan = tintedSpan(g, 1);
    ASSERT_GE(shortSpan.first, 0) << "statistics overlay shown";
    const int shortWidth = shortSpan.second - shortSpan.first + 1;
    // Centred within a pixel: the left edge is expected at (640 - width) / 2.
    EXPECT_NEAR(shortSpan.first, (w - shortWidth) / 2, 1) << "centred";
    // The status overlay is not enabled yet, so the bottom stays pure white.
    EXPECT_EQ(g.luma(w / 2, h - 2), 255) << "nothing at the bottom";

    // Two updates before one frame: only the second shows.
    session.overlays.setOverlayText(OverlayStats, "A much longer line of statistics text");
    session.overlays.refreshOverlay(OverlayStats);
    session.overlays.setOverlayText(OverlayStats, "Short");
    session.overlays.refreshOverlay(OverlayStats);
    session.overlays.setOverlayEnabled(OverlayStatus, true);
    session.overlays.setOverlayText(OverlayStatus, "Poor connection to PC");
    session.overlays.refreshOverlay(OverlayStatus);
    present(white);
    // Waits for the status text, which sits in the bottom 40 rows.
    g = grabUntil(0, 0, w, h, [](const Grab& g) { return redPixels(g, h - 40, h) > 50; });
    saveScreenshot(g.rgb, w, h, "overlays");
    EXPECT_EQ(tintedSpan(g, 1), shortSpan) << "the second statistics text";
    EXPECT_GT(redPixels(g, h - 40, h), 50) << "status text on the bottom edge";
    EXPECT_EQ(redPixels(g, 0, h - 40), 0) << "status text nowhere else";

    // Disabled between two frames: gone from the next one.
    session.overlays.setOverlayEnabled(OverlayStats, false);
    session.overlays.refreshOverlay(OverlayStats);
    present(white);
    g = grabUntil(0, 0, w, h, [](const Grab& g) { return tintedSpan(g, 1).first < 0; });
    EXPECT_EQ(tintedSpan(g, 1).first, -1) << "statistics overlay removed";
    EXPECT_GT(redPixels(g, h - 40, h), 50) << "status overlay stays";

    // Detached before TearDown destroys the renderer, so the overlay manager keeps no pointer to
    // it.
    session.overlays.setRenderer(nullptr);
    av_frame_free(&white);
}

TEST_F(PlVkRendererTest, RenderFrameWithoutAStartedFrameDrawsNothing)
{
    open(64, 48);
    AVFrame* black = flatFrame(AV_PIX_FMT_YUV420P, 64, 48, 0);
    AVFrame* white = flatFrame(AV_PIX_FMT_YUV420P, 64, 48, 255);
    present(black);
    // Without waitToRender this call draws nothing, so the black frame must still be on screen
    // after cleanup.
    renderer->renderFrame(white); // no waitToRender before it
    renderer->cleanupRenderContext();
    const Grab g = grabUntil(0, 0, 64, 48, [](const Grab& g) { return g.luma(32, 24) < 16; });
    EXPECT_LT(g.luma(32, 24), 16);
    av_frame_free(&black);
    av_frame_free(&white);
}

TEST_F(PlVkRendererTest, TenBitStreamFallsBackToAnSdrDeviceAndToneMapsHdr)
{
    SdlLogCapture log;
    // Main10 asks for an HDR device; the failed search is logged, and the renderer still comes up
    // on llvmpipe without HDR output.
    open(kWidth, kHeight, VIDEO_FORMAT_H265_MAIN10);
    // lavapipe's X11 surface offers only sRGB non-linear formats.
    EXPECT_EQ(log.count("No suitable HDR-capable Vulkan devices found!"), 1);
    EXPECT_TRUE(log.containsPrefix("Vulkan rendering device chosen: llvmpipe"));
    EXPECT_EQ(renderer->getToneMappingState(), 1) << "nothing rendered yet";

    struct Case {
        const char* name;
        AVColorTransferCharacteristic trc;
        bool masteringData;
        int state;
    };
    // PQ and HLG frames both switch tone mapping to state 3, and an SDR frame returns it to 1; the
    // zero-minimum mastering case must also render without a pl_render_image() failure.
    const Case cases[] = {
        {"PQ", AVCOL_TRC_SMPTE2084, false, 3},
        {"PQ with mastering data of zero minimum", AVCOL_TRC_SMPTE2084, true, 3},
        {"HLG", AVCOL_TRC_ARIB_STD_B67, false, 3},
        {"SDR", AVCOL_TRC_BT709, false, 1},
    };
    for (const Case& c : cases) {
        // 10-bit luma 600 is mid-grey, so a shown picture stays above 16 after tone mapping.
        AVFrame* frame = flatP010Frame(kWidth, kHeight, 600, c.trc);
        if (c.masteringData) {
            AVMasteringDisplayMetadata* mastering = av_mastering_display_metadata_create_side_data(frame);
            mastering->has_luminance = 1;
            // Minimum luminance 0 / 10000 is exactly zero, and the maximum is 1000 / 1.
            mastering->min_luminance = av_make_q(0, 10000);
            mastering->max_luminance = av_make_q(1000, 1);
        }
        present(frame);
        EXPECT_EQ(renderer->getToneMappingState(), c.state) << c.name;
        const Grab g = grabUntil(0, 0, kWidth, kHeight, [](const Grab& g) { return g.luma(160, 120) > 16; });
        EXPECT_GT(g.luma(160, 120), 16) << c.name << ": a picture is shown";
        av_frame_free(&frame);
    }
    EXPECT_EQ(log.count("pl_render_image() failed"), 0);
}

TEST_F(PlVkRendererTest, PresentModes)
{
    const std::string immediate = "Using Immediate present mode with V-Sync disabled";
    {
        SdlLogCapture log;
        // With V-Sync, FIFO is used and no "Using ..." line is logged.
        open(64, 48, VIDEO_FORMAT_H264, true);
        EXPECT_EQ(renderer->presentMode(), VK_PRESENT_MODE_FIFO_KHR);
        EXPECT_FALSE(log.containsPrefix("Using ")) << "no present-mode line with V-Sync";
        close();
    }
    SdlLogCapture log;
    open(64, 48, VIDEO_FORMAT_H264, false);
    // Without V-Sync, lavapipe offers Immediate, and the choice is logged exactly once.
    EXPECT_EQ(renderer->presentMode(), VK_PRESENT_MODE_IMMEDIATE_KHR);
    EXPECT_EQ(log.count(immediate), 1);
}

TEST_F(PlVkRendererTest, SoftwareDeviceRefusedUnlessAllowed)
{
    // Values other than exactly "1" do not allow the CPU device, so initialization fails.
    const char* names[] = {"yes", "2"};
    for (const char* value : names) {
        setenv("PLVK_ALLOW_SOFTWARE", value, 1);
        SdlLogCapture log;
        window = SDL_CreateWindow("plvk", 0, 0, 64, 48, SDL_WINDOW_HIDDEN | SDL_WINDOW_VULKAN);
        ASSERT_NE(window, nullptr);
        PlVkRenderer refused(AV_HWDEVICE_TYPE_NONE, nullptr);
        DECODER_PARAMETERS params{};
        params.window = window;
        params.videoFormat = VIDEO_FORMAT_H264;
        EXPECT_FALSE(refused.initialize(&params)) << value;
        EXPECT_TRUE(log.containsPrefix("Vulkan device 'llvmpipe")) << value;
        EXPECT_EQ(log.count("No suitable Vulkan devices found!"), 1) << value;
        EXPECT_EQ(refused.getInitFailureReason(), IFFmpegRenderer::Unspecified) << value;
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    // Restores the value SetUpTestSuite set, so later tests in the suite can still use lavapipe.
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
}

TEST_F(PlVkRendererTest, VulkanVideoDecodingNeedsANewerFfmpeg)
{
    window = SDL_CreateWindow("plvk", 0, 0, 64, 48, SDL_WINDOW_HIDDEN | SDL_WINDOW_VULKAN);
    ASSERT_NE(window, nullptr);
    SdlLogCapture log;
    PlVkRenderer decoding(AV_HWDEVICE_TYPE_VULKAN, nullptr);
    DECODER_PARAMETERS params{};
    params.window = window;
    params.videoFormat = VIDEO_FORMAT_H265;
    // In this build, a renderer made for Vulkan hardware decoding refuses to initialize and logs
    // why.
    EXPECT_FALSE(decoding.initialize(&params));
    EXPECT_EQ(log.count("Vulkan video decoding needs a newer FFmpeg than this build has"), 1);
}
