// The SDL renderer in a real window under Xvfb: pictures of every upload path
// compared with ffmpeg's own conversion (read back before the present and
// grabbed from the X server after it), the letterbox, colour modes, hardware
// frames downloaded from Vulkan on lavapipe, and the two overlays.
#include "videotestsupport.h"
#include "sdlvideoenvironment.h"

#include "streaming/video/ffmpeg-renderers/sdlvid.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
}

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Overlay;

namespace {

// Created during static initialisation, so the SDL video environment exists before any test opens
// a window.
const auto* const kSdlVideo = SdlVideoEnvironment::install();

// Inputs and references that ffmpeg writes for this process.
std::string workPath(const std::string& name)
{
    return testWorkPath(name);
}

// Keeps what was drawn, read back just before the present.
class CapturingRenderer : public SdlRenderer
{
public:
    // Expose the renderer's SDL renderer and video texture to the tests.
    SDL_Renderer* sdlRenderer() const { return m_SdlRenderer; }
    SDL_Texture* texture() const { return videoTexture(); }

    // Rows are packed without padding, so the pitch is width * 3.
    std::vector<uint8_t> picture; // RGB24 of the whole output
    int width = 0;
    int height = 0;
    int presents = 0;

protected:
    // Runs just before each present. It reads the whole output at its current size, so after a
    // window resize the picture follows the new size. The present counter lets tests check how
    // often a frame reached the screen.
    void beforePresent() override
    {
        SDL_GetRendererOutputSize(m_SdlRenderer, &width, &height);
        picture.assign(static_cast<size_t>(width) * height * 3, 0);
        SDL_RenderReadPixels(m_SdlRenderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.data(), width * 3);
        presents++;
    }
};

// An owner that can show nothing: every download format is refused.
class PickyOwner : public BaseAnswerRenderer
{
public:
    // Refusing every format leaves the hardware download with no usable transfer format.
    bool isPixelFormatSupported(int, enum AVPixelFormat) override { return false; }
};

const uint8_t* pixelAt(const CapturingRenderer& r, int x, int y)
{
    // For example, pixel (1, 1) of a 320-wide picture starts at byte (1 * 320 + 1) * 3 = 963.
    return &r.picture[(static_cast<size_t>(y) * r.width + x) * 3];
}

void savePicture(const std::vector<uint8_t>& rgb, int width, int height, const std::string& name)
{
    // QImage picks the file type from the name's suffix. The call wraps the buffer with the packed
    // pitch of width * 3.
    QImage(rgb.data(), width, height, width * 3, QImage::Format_RGB888).save(QString::fromStdString(name));
}

// Copies the rectangle (x, y, w, h) out of an RGB24 picture.
std::vector<uint8_t> crop(const CapturingRenderer& r, int x, int y, int w, int h)
{
    // Each row contributes w * 3 bytes, so the result is a packed w by h RGB24 picture.
    std::vector<uint8_t> out;
    for (int row = y; row < y + h; row++) {
        const uint8_t* start = pixelAt(r, x, row);
        out.insert(out.end(), start, start + w * 3);
    }
    return out;
}

class SdlRendererTest : public ::testing::Test
{
protected:
    // Runs even after a failed ASSERT in open, so no window or renderer outlives a test.
    void TearDown() override { close(); }

    void close()
    {
        // The renderer is released while the window it was initialised with still exists.
        renderer.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
    }

    // A window at the screen's top-left corner and a renderer in it.
    void open(int width, int height, int videoFormat = VIDEO_FORMAT_H264)
    {
        // Borderless at (0, 0), so the window's content starts at the screen corner where
        // grabScreen reads.
        window = SDL_CreateWindow("clientvideo", 0, 0, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = std::make_unique<CapturingRenderer>();
        DECODER_PARAMETERS params{};
        params.window = window;
        params.videoFormat = videoFormat;
        params.width = width;
        params.height = height;
        params.frameRate = 60;
        // Without vsync a present does not wait for the display.
        params.enableVsync = false;
        ASSERT_TRUE(renderer->initialize(&params));
        // Each test renders right after open, so the renderer is prepared here once initialize has
        // succeeded.
        renderer->prepareToRender();
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<CapturingRenderer> renderer;
};

struct PictureCase {
    const char* id; // test name suffix
    const char* name;
    const char* make; // ffmpeg arguments that write the input file
    const char* file;
    AVPixelFormat rawFormat; // AV_PIX_FMT_NONE: the file is H.264 and decoded
    // Applied only to raw frames; decoded H.264 frames keep the colour data of their stream.
    AVColorSpace rawSpace;
    AVColorRange rawRange;
    AVPixelFormat expectedFormat;
    const char* referenceFilter; // ffmpeg's conversion with the frame's matrix and range
    bool hardware = false;       // drawn from Vulkan frames, as the generic hardware path hands them over
    // Uploaded from the frame's own planes: the texture needs no lockable
    // copy of its pixels in memory.
    bool staticTexture = false;
};

// gtest prints a case by its readable name in failure messages.
void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Matches the testsrc2 size in the ffmpeg commands and the reference size check of 320 * 240 * 3
// bytes.
constexpr int kWidth = 320;
// libswscale's direct NV12 to RGB path interpolates chroma more coarsely
// than its planar one (about 35 dB against 49 dB for the same picture);
// the lossless repack to planar first gives the reference its best path.
constexpr const char* kNv12Reference = "format=yuv420p,scale=in_color_matrix=bt601:in_range=tv";
constexpr int kHeight = 240;
// As kNv12Reference for the other matrices and ranges.
constexpr const char* kNv12Rec601FullReference = "format=yuv420p,scale=in_color_matrix=bt601:in_range=pc";
constexpr const char* kNv12Rec709LimitedReference = "format=yuv420p,scale=in_color_matrix=bt709:in_range=tv";
constexpr const char* kNv12Rec709FullReference = "format=yuv420p,scale=in_color_matrix=bt709:in_range=pc";

// Runs x11grab over the window's area until the grab matches or tries run out
// (the X server may not have the swapped picture at the first look).
std::vector<uint8_t> grabScreen(const std::vector<uint8_t>& expected, int width, int height)
{
    std::vector<uint8_t> grabbed;
    const std::string path = workPath("grab.rgb");
    // The loop runs up to 10 grabs and stops at the first one within 40 dB of the expected
    // picture. An empty grab means x11grab itself failed and is returned at once. After the tenth
    // mismatch the last grab is returned, so the caller's PSNR check reports how far it was.
    for (int attempt = 0; attempt < 10; attempt++) {
        // The global grabScreen from the support code does the actual capture.
        grabbed = ::grabScreen(0, 0, width, height, path);
        if (grabbed.empty()) {
            return {};
        }
        if (psnr(grabbed, expected) >= 40) {
            break;
        }
    }
    return grabbed;
}

} // namespace

class SdlRendererPictureTest : public SdlRendererTest, public ::testing::WithParamInterface<PictureCase>
{
};

// Only the first three rows, 8-bit 4:2:0 with a matrix and range SDL can convert itself, set
// staticTexture. The Rec. 709 full range, NV12 and 4:4:4 rows use a streaming texture. Rows with
// hardware set pass through a Vulkan upload before drawing.
const PictureCase kPictureCases[] = {
    {"Yuv420pRec709Limited", "YUV420P Rec. 709 limited, H.264",
     "-pix_fmt yuv420p -c:v libx264 -qp 0 -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv",
     "yuv420p.h264", AV_PIX_FMT_NONE, AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUV420P,
     "scale=in_color_matrix=bt709:in_range=tv", false, true},
    {"Yuvj420pFullRangeNoColourData", "YUVJ420P full range without colour data, H.264",
     "-pix_fmt yuvj420p -c:v libx264 -qp 0", "yuvj420p.h264", AV_PIX_FMT_NONE, AVCOL_SPC_UNSPECIFIED,
     AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ420P, "scale=in_color_matrix=bt601:in_range=pc", false, true},
    {"Yuv420pRec601Limited", "YUV420P Rec. 601 limited, H.264",
     "-pix_fmt yuv420p -c:v libx264 -qp 0 -colorspace smpte170m -color_primaries smpte170m -color_trc smpte170m "
     "-color_range tv",
     "yuv420p601.h264", AV_PIX_FMT_NONE, AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUV420P,
     "scale=in_color_matrix=bt601:in_range=tv", false, true},
    {"Yuvj420pRec709Full", "YUVJ420P Rec. 709 full range, H.264 (SDL has no such mode: CPU conversion)",
     "-pix_fmt yuvj420p -c:v libx264 -qp 0 -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range pc",
     "yuvj420p709.h264", AV_PIX_FMT_NONE, AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUVJ420P,
     "scale=in_color_matrix=bt709:in_range=pc"},
    {"Nv12Rec601Limited", "NV12 Rec. 601 limited, raw stream", "-pix_fmt nv12 -f rawvideo", "frame.nv12",
     AV_PIX_FMT_NV12, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG, AV_PIX_FMT_NV12, kNv12Reference},
    {"Yuv444pRec709LimitedCpuConversion", "YUV444P Rec. 709 limited, H.264, CPU conversion",
     "-pix_fmt yuv444p -c:v libx264 -qp 0 -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv",
     "yuv444p.h264", AV_PIX_FMT_NONE, AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, AV_PIX_FMT_YUV444P,
     "scale=in_color_matrix=bt709:in_range=tv"},
    // Hardware frames (Rec. 601 limited is HardwareFramesAreDownloadedAndDrawn's).
    {"HardwareNv12Rec601Full", "NV12 Rec. 601 full range, hardware frames", "-pix_fmt nv12 -f rawvideo",
     "hw601full.nv12", AV_PIX_FMT_NV12, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_JPEG, AV_PIX_FMT_NV12,
     kNv12Rec601FullReference, true},
    {"HardwareNv12Rec709Limited", "NV12 Rec. 709 limited, hardware frames", "-pix_fmt nv12 -f rawvideo",
     "hw709limited.nv12", AV_PIX_FMT_NV12, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, AV_PIX_FMT_NV12,
     kNv12Rec709LimitedReference, true},
    {"HardwareNv12Rec709FullCpuConversion", "NV12 Rec. 709 full range, hardware frames, CPU conversion",
     "-pix_fmt nv12 -f rawvideo", "hw709full.nv12", AV_PIX_FMT_NV12, AVCOL_SPC_BT709, AVCOL_RANGE_JPEG, AV_PIX_FMT_NV12,
     kNv12Rec709FullReference, true},
};

TEST_P(SdlRendererPictureTest, MatchesFfmpegsConversion)
{
    const PictureCase& c = GetParam();
    const std::string input = workPath(c.file);
    // testsrc2 makes one 320x240 picture. The case's arguments then encode it or write it raw as
    // the input file.
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=320x240:rate=1 "
                           "-frames:v 1 " +
                           std::string(c.make) + " " + input));
    AVFrame* frame = nullptr;
    std::string referenceInput;
    // A decoded H.264 frame brings the stream's own matrix and range. A raw frame gets the case's
    // values below, and the reference must be told its raw layout.
    if (c.rawFormat == AV_PIX_FMT_NONE) {
        frame = decodeFirstH264Frame(input);
        referenceInput = "-i " + input;
    }
    else {
        frame = frameFromRawBytes(readFileBytes(input), c.rawFormat, kWidth, kHeight);
        frame->colorspace = c.rawSpace;
        frame->color_range = c.rawRange;
        referenceInput =
            std::string("-f rawvideo -pix_fmt ") + av_get_pix_fmt_name(c.rawFormat) + " -s 320x240 -i " + input;
    }
    ASSERT_NE(frame, nullptr);
    // The decoder must produce the case's format; for example, the full range H.264 files decode
    // as YUVJ420P.
    ASSERT_EQ(frame->format, c.expectedFormat);

    const std::string reference = workPath("reference.rgb");
    // The reference is ffmpeg's conversion with the case's filter, ending in packed RGB24 of the
    // same layout as the renderer's picture.
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y " + referenceInput + " -frames:v 1 -vf " +
                           c.referenceFilter + ",format=rgb24 -f rawvideo " + reference));
    const std::vector<uint8_t> expected = readFileBytes(reference);
    ASSERT_EQ(expected.size(), static_cast<size_t>(kWidth * kHeight * 3));

    // Drawn as in a session, whose overlay manager asks SDL for smooth scaling.
    TestSession session;
    open(kWidth, kHeight);
    std::unique_ptr<VulkanFrames> vulkan;
    // The uploaded Vulkan frame replaces the software frame, which is freed, so renderFrame
    // receives only the hardware frame.
    if (c.hardware) {
        vulkan = std::make_unique<VulkanFrames>(c.rawFormat, kWidth, kHeight);
        ASSERT_NE(vulkan->frames, nullptr) << "Vulkan frames on lavapipe (mesa-vulkan-drivers)";
        AVFrame* uploaded = vulkan->upload(frame);
        ASSERT_NE(uploaded, nullptr);
        av_frame_free(&frame);
        frame = uploaded;
    }
    renderer->renderFrame(frame);
    // One frame must give exactly one present, and the picture must be kWidth wide, before the
    // comparison can be meaningful.
    ASSERT_EQ(renderer->presents, 1);
    ASSERT_EQ(renderer->width, kWidth);
    int access = -1;
    ASSERT_EQ(SDL_QueryTexture(renderer->texture(), nullptr, &access, nullptr, nullptr), 0) << SDL_GetError();
    // The texture's access mode shows the upload path: static for the first three cases, streaming
    // for all the others.
    EXPECT_EQ(access, c.staticTexture ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING);
    savePicture(renderer->picture, kWidth, kHeight, "sdlrenderer_" + std::string(c.file) + ".png");
    savePicture(expected, kWidth, kHeight, "sdlrenderer_" + std::string(c.file) + "_reference.png");
    const double readBack = psnr(renderer->picture, expected);
    EXPECT_GE(readBack, 40) << "read back before the present";

    // The second check judges what the X server shows after the swap, not what was read back from
    // the renderer.
    const std::vector<uint8_t> grabbed = grabScreen(expected, kWidth, kHeight);
    const double onScreen = psnr(grabbed, expected);
    EXPECT_GE(onScreen, 40) << "grabbed from the X server";
    std::printf("%s: PSNR %.1f dB read back, %.1f dB on screen\n", c.name, readBack, onScreen);
    savePicture(grabbed, kWidth, kHeight, "sdlrenderer_" + std::string(c.file) + "_x11grab.png");

    av_frame_free(&frame);
}

// Tests are named from each case's id, for example
// Paths/SdlRendererPictureTest.MatchesFfmpegsConversion/Nv12Rec601Limited.
INSTANTIATE_TEST_SUITE_P(Paths, SdlRendererPictureTest, ::testing::ValuesIn(kPictureCases),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.id); });

TEST(SdlRendererLetterbox, FitsKeepingTheAspectRatio)
{
    struct Case {
        int outputWidth, outputHeight, frameWidth, frameHeight;
        SDL_Rect expected;
    };
    // The picture is scaled to fill one side and centred on the other. For 1920x1200 and 1280x720
    // the scale is 1.5, so the picture is 1920x1080 with y = (1200 - 1080) / 2 = 60. For 100x100
    // and 30x20 the height 66.67 becomes 67, and y = (100 - 67) / 2 = 16 in integer division.
    const Case cases[] = {
        {1920, 1200, 1280, 720, {0, 60, 1920, 1080}}, {2560, 1080, 1280, 720, {320, 0, 1920, 1080}},
        {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}}, {640, 240, 320, 240, {160, 0, 320, 240}},
        {100, 100, 30, 20, {0, 16, 100, 67}}, // 66.67 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outputWidth) + "x" + std::to_string(c.outputHeight));
        const SDL_Rect r = SdlRenderer::letterboxRect(c.outputWidth, c.outputHeight, c.frameWidth, c.frameHeight);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

TEST_F(SdlRendererTest, ResizedWindowIsFittedOnTheNextFrame)
{
    open(kWidth, kHeight);
    AVFrame* frame = flatFrame(AV_PIX_FMT_NV12, kWidth, kHeight, 255);
    renderer->renderFrame(frame);
    // Before the resize the frame fills the window, so the corner pixel is part of the picture.
    EXPECT_EQ(pixelAt(*renderer, 0, 0)[0], 255);

    SDL_SetWindowSize(window, 640, 240);
    // Wait for the X server to apply the new size.
    for (int i = 0; i < 1000; i++) {
        int w = 0;
        int h = 0;
        SDL_PumpEvents();
        SDL_GetRendererOutputSize(renderer->sdlRenderer(), &w, &h);
        if (w == 640) {
            break;
        }
        SDL_Delay(1);
    }
    WindowStateChangeInfo info{};
    info.window = window;
    info.stateChangeFlags = WINDOW_STATE_CHANGE_SIZE;
    info.width = 640;
    info.height = 240;
    // The renderer accepts a size change, so the next frame is fitted without recreating it.
    ASSERT_TRUE(renderer->notifyWindowChanged(&info));

    renderer->renderFrame(frame);
    ASSERT_EQ(renderer->width, 640);
    savePicture(renderer->picture, renderer->width, renderer->height, workPath("resized.png"));
    // A 320x240 frame in a 640x240 output is letterboxed to x 160 to 479. These four pixels sit
    // just either side of both edges.
    EXPECT_EQ(pixelAt(*renderer, 159, 120)[0], 0) << "left bar";
    EXPECT_EQ(pixelAt(*renderer, 160, 120)[0], 255) << "picture";
    EXPECT_EQ(pixelAt(*renderer, 479, 120)[0], 255) << "picture";
    EXPECT_EQ(pixelAt(*renderer, 480, 120)[0], 0) << "right bar";
    av_frame_free(&frame);
}

// A frame drawn at its own size keeps its sharp colour edges whatever scale
// quality was asked for; a scaled one is smoothed when the session asked for that.
TEST_F(SdlRendererTest, OnlyScaledFramesAreSmoothed)
{
    struct Case {
        const char* name;
        bool session; // its overlay manager asks for smooth scaling
        int windowWidth;
        bool smoothed;
    };
    const Case cases[] = {
        {"own size in a session", true, 64, false},
        {"own size without one", false, 64, false},
        {"scaled in a session", true, 128, true},
        {"scaled without one", false, 128, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale quality hint outlives each session, so it is reset before every case starts.
        SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        std::unique_ptr<TestSession> session = c.session ? std::make_unique<TestSession>() : nullptr;
        // The height is three quarters of the width: a 64x48 window shows the frame at its own
        // size, and a 128x96 window scales it by 2.
        open(c.windowWidth, c.windowWidth * 3 / 4);
        // Grey on the left half, red on the right (the same luma, the chroma
        // changes): green is 128 on the left and 37 on the right.
        AVFrame* frame = flatFrame(AV_PIX_FMT_NV12, 64, 48, 128);
        frame->colorspace = AVCOL_SPC_SMPTE170M;
        frame->color_range = AVCOL_RANGE_JPEG;
        // The 24 chroma rows of the 48-row NV12 frame are touched. Chroma columns 16 to 31 cover
        // luma x 32 to 63, the right half. Byte column * 2 + 1 is V, the second byte of each
        // interleaved pair.
        for (int row = 0; row < 24; row++) {
            for (int column = 16; column < 32; column++) {
                frame->data[1][row * frame->linesize[1] + column * 2 + 1] = 255;
            }
        }
        renderer->renderFrame(frame);
        ASSERT_EQ(renderer->width, c.windowWidth);
        // Along the middle row, a green value strictly between 45 and 120 can only come from
        // blending the two halves' 128 and 37.
        int between = 0;
        for (int x = 0; x < renderer->width; x++) {
            const uint8_t green = pixelAt(*renderer, x, renderer->height / 2)[1];
            between += green > 45 && green < 120;
        }
        EXPECT_EQ(pixelAt(*renderer, 0, renderer->height / 2)[1], 128);
        EXPECT_NEAR(pixelAt(*renderer, renderer->width - 1, renderer->height / 2)[1], 37, 2);
        EXPECT_EQ(between > 0, c.smoothed) << between << " pixels between grey and red";
        av_frame_free(&frame);
        // Each case opens its own window and renderer, after its own session choice.
        close();
    }
}

TEST_F(SdlRendererTest, YuvConversionModeFollowsTheFrame)
{
    struct Case {
        const char* name;
        AVColorSpace space;
        AVColorRange range;
        SDL_YUV_CONVERSION_MODE expected;
    };
    const Case cases[] = {
        {"limited Rec. 709", AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, SDL_YUV_CONVERSION_BT709},
        {"full Rec. 601", AVCOL_SPC_SMPTE170M, AVCOL_RANGE_JPEG, SDL_YUV_CONVERSION_JPEG},
        {"limited Rec. 601", AVCOL_SPC_BT470BG, AVCOL_RANGE_MPEG, SDL_YUV_CONVERSION_BT601},
        {"no colour data", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, SDL_YUV_CONVERSION_JPEG},
    };
    open(64, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is reset to automatic before each frame, so the mode read afterwards is the one
        // renderFrame set. A frame without colour data gets full range Rec. 601, which is SDL's
        // JPEG mode.
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_AUTOMATIC);
        AVFrame* frame = flatFrame(AV_PIX_FMT_NV12, 64, 48, 100);
        frame->colorspace = c.space;
        frame->color_range = c.range;
        renderer->renderFrame(frame);
        EXPECT_EQ(SDL_GetYUVConversionMode(), c.expected);
        av_frame_free(&frame);
    }
}

TEST_F(SdlRendererTest, NotifyWindowChangedAcceptsSizeAndDisplayOnly)
{
    open(64, 48);
    // Any combination of the two lowest flag bits is accepted, including none; any value with 0x04
    // set is refused.
    const std::pair<int, bool> cases[] = {{0, true},    {0x01, true},  {0x03, true},
                                          {0x02, true}, {0x04, false}, {0x05, false}};
    for (const auto& [flags, expected] : cases) {
        WindowStateChangeInfo info{};
        info.window = window;
        info.stateChangeFlags = flags;
        EXPECT_EQ(renderer->notifyWindowChanged(&info), expected) << "flags " << flags;
    }
}

TEST_F(SdlRendererTest, InitializeRefusesTenBitAndTestOnlyTouchesNothing)
{
    // The window stays hidden: initialize is expected to fail or to create nothing, so nothing is
    // drawn.
    window = SDL_CreateWindow("clientvideo", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);

    SdlLogCapture log;
    CapturingRenderer tenBit;
    DECODER_PARAMETERS params{};
    params.window = window;
    params.videoFormat = VIDEO_FORMAT_H265_MAIN10;
    EXPECT_FALSE(tenBit.initialize(&params));
    EXPECT_EQ(tenBit.getInitFailureReason(), IFFmpegRenderer::Unspecified);
    EXPECT_TRUE(log.messages().empty()) << "refused without a message";

    CapturingRenderer testOnly;
    params.videoFormat = VIDEO_FORMAT_H264;
    params.testOnly = true;
    EXPECT_TRUE(testOnly.initialize(&params));
    // testOnly succeeds without creating an SDL renderer in the window.
    EXPECT_EQ(testOnly.sdlRenderer(), nullptr);
    EXPECT_EQ(SDL_GetRenderer(window), nullptr);
}

TEST_F(SdlRendererTest, InitializeFlushesWindowEventsThroughTheSession)
{
    TestSession session;
    open(64, 48);
    // Opening the renderer makes the session flush window events exactly once.
    EXPECT_EQ(session.flushes, 1);
    EXPECT_FALSE(renderer->isRenderThreadSupported()) << "SDL on X11 picks opengl or software";
    EXPECT_EQ(renderer->getRendererType(), IFFmpegRenderer::SDL);
    EXPECT_STREQ(renderer->getRendererName(), "SDL");
}

TEST_F(SdlRendererTest, PixelFormatSupport)
{
    struct Case {
        int videoFormat;
        AVPixelFormat format;
        bool expected;
    };
    // Each video format accepts only its own family: 8-bit 4:2:0 (planar, JPEG range and both NV
    // orders) for H.264, 8-bit 4:4:4 for the 4:4:4 profile, P010 for 10-bit H.265 and 10-bit 4:4:4
    // for the AV1 row. The out-of-range value -5 is refused as well.
    const Case cases[] = {
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUVJ420P, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_NV12, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_NV21, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUV444P, false},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_P010LE, false},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUV444P, true},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUVJ444P, true},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUV420P, false},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_P010LE, true},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P, false},
        {VIDEO_FORMAT_AV1_HIGH10_444, AV_PIX_FMT_YUV444P10LE, true},
        {VIDEO_FORMAT_AV1_HIGH10_444, AV_PIX_FMT_YUV444P, false},
        {VIDEO_FORMAT_AV1_HIGH10_444, static_cast<AVPixelFormat>(-5), false},
    };
    // Format support needs no initialised renderer.
    SdlRenderer sdl;
    for (const Case& c : cases) {
        EXPECT_EQ(sdl.isPixelFormatSupported(c.videoFormat, c.format), c.expected) << c.videoFormat << " " << c.format;
    }

    DECODER_PARAMETERS params{};
    params.videoFormat = VIDEO_FORMAT_H264;
    params.testOnly = true;
    ASSERT_TRUE(sdl.initialize(&params));
    SdlLogCapture log;
    AVFrame* frame = flatFrame(AV_PIX_FMT_YUV444P, 16, 16, 0);
    // After a testOnly initialize for H.264, a 4:4:4 software frame is refused, and its format
    // number is logged once.
    EXPECT_FALSE(sdl.testRenderFrame(frame));
    EXPECT_EQ(log.count("Swframe pixel format unsupported: " + std::to_string(AV_PIX_FMT_YUV444P)), 1);
    av_frame_free(&frame);
}

TEST_F(SdlRendererTest, HardwareFramesAreDownloadedAndDrawn)
{
    const std::string raw = workPath("hw.nv12");
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=320x240:rate=1 -frames:v 1 "
                           "-pix_fmt nv12 -f rawvideo " +
                           raw));
    AVFrame* source = frameFromRawBytes(readFileBytes(raw), AV_PIX_FMT_NV12, kWidth, kHeight);
    source->colorspace = AVCOL_SPC_SMPTE170M;
    source->color_range = AVCOL_RANGE_MPEG;

    VulkanFrames vulkan(AV_PIX_FMT_NV12, kWidth, kHeight);
    ASSERT_NE(vulkan.frames, nullptr) << "Vulkan frames on lavapipe (mesa-vulkan-drivers)";
    AVFrame* hardware = vulkan.upload(source);
    ASSERT_NE(hardware, nullptr);

    SdlLogCapture log;
    TestSession session;
    open(kWidth, kHeight);
    // The download returns a new software frame that this test owns and frees.
    AVFrame* downloaded = renderer->downloadHwFrame(hardware);
    ASSERT_NE(downloaded, nullptr);
    ASSERT_EQ(downloaded->format, AV_PIX_FMT_NV12);
    // The Y plane must survive the round trip byte for byte, kWidth bytes per row.
    for (int row = 0; row < kHeight; row++) {
        ASSERT_EQ(memcmp(downloaded->data[0] + row * downloaded->linesize[0],
                         source->data[0] + row * source->linesize[0], kWidth),
                  0)
            << "Y row " << row;
    }
    // NV12's interleaved UV plane has kHeight / 2 rows of kWidth bytes each.
    for (int row = 0; row < kHeight / 2; row++) {
        ASSERT_EQ(memcmp(downloaded->data[1] + row * downloaded->linesize[1],
                         source->data[1] + row * source->linesize[1], kWidth),
                  0)
            << "UV row " << row;
    }
    // The downloaded frame keeps the source's matrix.
    EXPECT_EQ(downloaded->colorspace, AVCOL_SPC_SMPTE170M);
    av_frame_free(&downloaded);

    EXPECT_TRUE(renderer->testRenderFrame(hardware));
    renderer->renderFrame(hardware);
    ASSERT_EQ(renderer->presents, 1);
    // A message counts only if it starts with the selection prefix, because rfind at position 0
    // matches only there.
    int selections = 0;
    for (const std::string& message : log.messages()) {
        selections +=
            message.rfind("Selected hwframe->swframe format: " + std::to_string(AV_PIX_FMT_NV12) + " (mapping: ", 0) ==
            0;
    }
    // The direct download, testRenderFrame and renderFrame each need a download format, yet the
    // selection is logged only once.
    EXPECT_EQ(selections, 1) << "the download format is chosen once";

    savePicture(renderer->picture, kWidth, kHeight, "sdlrenderer_hwframe.png");
    // The hardware path's picture is judged by ffmpeg's conversion with the
    // frame's own matrix and range, as every renderer is.
    const std::string reference = workPath("hw_reference.rgb");
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -f rawvideo -pix_fmt nv12 -s 320x240 -i " + raw +
                           " -frames:v 1 -vf " + std::string(kNv12Reference) + ",format=rgb24 -f rawvideo " +
                           reference));
    EXPECT_GE(psnr(renderer->picture, readFileBytes(reference)), 40);
    // The downloaded frame is drawn exactly as the software frame it came from.
    const std::vector<uint8_t> fromHardware = renderer->picture;
    // Drawing the original software frame must give exactly the picture drawn from its hardware
    // copy.
    renderer->renderFrame(source);
    ASSERT_EQ(renderer->presents, 2);
    EXPECT_TRUE(fromHardware == renderer->picture);

    // An owner that supports none of the offered formats: nothing is drawn.
    auto picky = std::make_unique<CapturingRenderer>();
    PickyOwner owner;
    picky->setHwFrameDownloadOwner(&owner);
    EXPECT_EQ(picky->downloadHwFrame(hardware), nullptr);
    EXPECT_EQ(log.count("Unable to find compatible hwframe transfer format (sw_format = " +
                        std::to_string(AV_PIX_FMT_NV12) + ")"),
              1);

    av_frame_free(&hardware);
    av_frame_free(&source);
}

TEST_F(SdlRendererTest, UnsupportedHardwareFramesAreNotDrawn)
{
    VulkanFrames vulkan(AV_PIX_FMT_NV12, 64, 48);
    ASSERT_NE(vulkan.frames, nullptr);
    AVFrame* hardware = av_frame_alloc();
    // A pool frame with no uploaded content suffices, since nothing of it can be drawn.
    ASSERT_EQ(av_hwframe_get_buffer(vulkan.frames, hardware, 0), 0);

    open(64, 48);
    PickyOwner owner;
    renderer->setHwFrameDownloadOwner(&owner);
    SdlLogCapture log;
    renderer->renderFrame(hardware);
    renderer->renderFrame(hardware);
    // Neither frame reaches a present.
    EXPECT_EQ(renderer->presents, 0);
    EXPECT_FALSE(renderer->testRenderFrame(hardware));
    // No format was chosen, so every frame probes again.
    EXPECT_EQ(log.count("Unable to find compatible hwframe transfer format (sw_format = " +
                        std::to_string(AV_PIX_FMT_NV12) + ")"),
              3);
    av_frame_free(&hardware);
}

// The session's overlay manager is wired to this renderer, so refreshed overlays reach its frames.
TEST_F(SdlRendererTest, OverlaysAreDrawnAndRemoved)
{
    TestSession session;
    open(kWidth, kHeight);
    session.overlays.setRenderer(renderer.get());

    AVFrame* white = flatFrame(AV_PIX_FMT_YUV420P, kWidth, kHeight, 255);
    session.overlays.setOverlayEnabled(OverlayStats, true);
    session.overlays.setOverlayText(OverlayStats, "Video stream: 320x240 60.00 FPS");
    session.overlays.refreshOverlay(OverlayStats);
    session.overlays.setOverlayEnabled(OverlayStatus, true);
    session.overlays.setOverlayText(OverlayStatus, "Poor connection to PC");
    session.overlays.refreshOverlay(OverlayStatus);

    renderer->renderFrame(white);
    savePicture(renderer->picture, renderer->width, renderer->height, "sdlrenderer_overlays.png");
    // (0, 0, 0, 102) over white: 255 * (1 - 102 / 255) = 153.
    EXPECT_NEAR(pixelAt(*renderer, 1, 1)[0], 153, 2);
    EXPECT_NEAR(pixelAt(*renderer, 1, 1)[1], 153, 2);
    // The status text is red on a transparent background, at the bottom left.
    int redPixels = 0;
    // The bottom 40 rows of the left half hold the status text.
    for (int y = kHeight - 40; y < kHeight; y++) {
        for (int x = 0; x < kWidth / 2; x++) {
            const uint8_t* p = pixelAt(*renderer, x, y);
            // A pixel counts as red when its red value is above 150 and its green and blue are
            // below 100.
            redPixels += p[0] > 150 && p[1] < 100 && p[2] < 100;
        }
    }
    EXPECT_GT(redPixels, 50);
    // The bottom-right corner keeps the white frame's full green.
    EXPECT_EQ(pixelAt(*renderer, kWidth - 1, kHeight - 1)[1], 255) << "outside the status text";

    // The overlays stay on frames after the one that took their surfaces.
    renderer->renderFrame(white);
    EXPECT_NEAR(pixelAt(*renderer, 1, 1)[0], 153, 2);

    // Both overlays are switched off and refreshed. The stats text is also cleared before its
    // refresh.
    session.overlays.setOverlayEnabled(OverlayStats, false);
    session.overlays.setOverlayText(OverlayStats, "");
    session.overlays.refreshOverlay(OverlayStats);
    session.overlays.setOverlayEnabled(OverlayStatus, false);
    session.overlays.refreshOverlay(OverlayStatus);
    renderer->renderFrame(white);
    EXPECT_EQ(pixelAt(*renderer, 1, 1)[0], 255) << "statistics overlay removed";
    redPixels = 0;
    for (int y = kHeight - 40; y < kHeight; y++) {
        for (int x = 0; x < kWidth / 2; x++) {
            // Any green value below 100 in the status area would be leftover red text.
            redPixels += pixelAt(*renderer, x, y)[1] < 100;
        }
    }
    EXPECT_EQ(redPixels, 0) << "status overlay removed";

    session.overlays.setRenderer(nullptr);
    av_frame_free(&white);
}

TEST_F(SdlRendererTest, DisplayRefreshRateIsTheDisplaysOrSixty)
{
    window = SDL_CreateWindow("clientvideo", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode), 0);

    SdlLogCapture log;
    const int rate = SdlDisplayHelpers::displayRefreshRate(window);
    // When SDL reports no refresh rate, the helper falls back to 60 Hz and logs that once;
    // otherwise it returns the display's own rate.
    if (mode.refresh_rate == 0) {
        EXPECT_EQ(rate, 60);
        EXPECT_EQ(log.count("Refresh rate unknown; assuming 60 Hz"), 1);
    }
    else {
        EXPECT_EQ(rate, mode.refresh_rate);
    }
}
