// The Vulkan renderer end to end: the local test host streams HEVC Main10 (a
// stream the SDL renderer refuses), the streaming core receives it, the stream
// stand-in's decoder picks the Vulkan renderer on lavapipe and its window shows
// what ffmpeg makes of the last decoded frame; without PLVK_ALLOW_SOFTWARE the
// CPU device is refused and an 8-bit stream falls back to the SDL renderer.
// The host's HDR mode, switched on and off by its control messages, reaches
// the decode loop's frames and the renderer's tone mapping; a device that
// fails makes the renderer ask for a reset, after which the stream goes on.
#include "loadedlibraries.h"
#include "sdlvideoenvironment.h"
#include "streamstandin.h"
#include "videotestsupport.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mastering_display_metadata.h>
}

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

const auto* const kSdlVideo = SdlVideoEnvironment::install();

constexpr int kWaitMs = 60000;

class PlVkEndToEnd : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_StandIn.reset();
        av_frame_free(&m_LastFrame);
        unsetenv("PLVK_ALLOW_SOFTWARE");
    }

    static StandInOptions streamOptions(int videoFormat)
    {
        StandInOptions options;
        options.videoFormat = videoFormat;
        options.width = 640;
        options.height = 360;
        options.fps = 30;
        options.bitrateKbps = 4000;
        // One picture replayed: the pacer may drop frames, so whichever one
        // the window shows last must look like the last one decoded.
        options.hostOptions = "\"video_replay_frames\": 1";
        return options;
    }

    void start(int videoFormat) { start(streamOptions(videoFormat)); }

    void start(StandInOptions options)
    {
        options.observer.frameCompleted = [this](const AVFrame* frame) {
            std::lock_guard<std::mutex> hold(m_Lock);
            av_frame_free(&m_LastFrame);
            m_LastFrame = av_frame_clone(frame);
            m_Frames++;
        };
        m_StandIn = std::make_unique<StreamStandIn>(options);
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_EQ(m_StandIn->connect(), 0);
        // The stand-in builds the decoder when the core sets up video.
        ASSERT_NE(m_StandIn->decoder(), nullptr);
    }

    int frames()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        return m_Frames;
    }

    // Pumps until `count` more frames than now have left the decode loop.
    bool waitForMoreFrames(int count)
    {
        const int target = frames() + count;
        return m_StandIn->pumpUntil([&]() { return frames() >= target; }, kWaitMs);
    }

    int toneMappingState() { return m_StandIn->decoder()->getBackendRenderer()->getToneMappingState(); }

    std::unique_ptr<StreamStandIn> m_StandIn;
    std::mutex m_Lock;
    AVFrame* m_LastFrame = nullptr;
    int m_Frames = 0;
};

} // namespace

TEST_F(PlVkEndToEnd, TenBitStreamShowsInTheVulkanWindow)
{
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    SdlLogCapture log;
    // libplacebo is loaded by the Vulkan renderer's first use, not before.
    ASSERT_FALSE(libraryMapped("libplacebo.so"));
    start(VIDEO_FORMAT_H265_MAIN10);
    IFFmpegRenderer* renderer = m_StandIn->decoder()->getBackendRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getRendererType(), IFFmpegRenderer::Vulkan);
    EXPECT_TRUE(libraryMapped("libplacebo.so"));
    // Once for the stand-in's capability probe, once for the stream's decoder.
    EXPECT_GE(log.count("No suitable HDR-capable Vulkan devices found!"), 1);

    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return frames() >= 20; }, kWaitMs)) << frames() << " frames";
    // The renderer goes with the decoder when the stream ends.
    const int toneMappingState = renderer->getToneMappingState();
    m_StandIn->disconnect();
    m_StandIn->pumpUntil([]() { return SDL_HasEvent(SDL_USEREVENT) == SDL_FALSE; }, kWaitMs);

    // The last frame as ffmpeg converts it with what the renderer uses: the
    // frame's matrix, full range, the stream's chroma siting.
    std::lock_guard<std::mutex> hold(m_Lock);
    ASSERT_NE(m_LastFrame, nullptr);
    ASSERT_EQ(m_LastFrame->format, AV_PIX_FMT_YUV420P10LE);
    const int size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P10LE, 640, 360, 1);
    std::vector<uint8_t> raw(static_cast<size_t>(size));
    av_image_copy_to_buffer(raw.data(), size, m_LastFrame->data, m_LastFrame->linesize, AV_PIX_FMT_YUV420P10LE, 640,
                            360, 1);
    const std::string rawPath = testWorkPath("last.yuv");
    std::ofstream(rawPath, std::ios::binary).write(reinterpret_cast<const char*>(raw.data()), size);
    // The frame's own matrix and range, as the stream tagged them or the
    // decode loop filled them in from what the host was asked for.
    const char* matrix = m_LastFrame->colorspace == AVCOL_SPC_BT709 ? "bt709" : "bt601";
    const char* range = m_LastFrame->color_range == AVCOL_RANGE_MPEG ? "tv" : "pc";
    const std::string reference = testWorkPath("reference.rgb");
    ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -f rawvideo -pix_fmt yuv420p10le -s 640x360 -i " +
                           rawPath + " -vf scale=in_color_matrix=" + matrix + ":in_range=" + range +
                           ":in_h_chr_pos=0:in_v_chr_pos=128:flags=bicubic+full_chroma_int+accurate_rnd,"
                           "format=rgb24 -f rawvideo " +
                           reference));
    const std::vector<uint8_t> expected = readFileBytes(reference);

    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_StandIn->window(), &x, &y);
    std::vector<uint8_t> grabbed;
    // The render thread may present the last frame a little after the loop
    // handed it over.
    for (int attempt = 0; attempt < 20 && (grabbed.empty() || psnr(grabbed, expected) < 40); attempt++) {
        grabbed = grabScreen(x, y, 640, 360, testWorkPath("window.rgb"));
    }
    ASSERT_EQ(grabbed.size(), expected.size());
    EXPECT_GE(psnr(grabbed, expected), 40.0);
    EXPECT_EQ(toneMappingState, 1) << "an SDR stream";
}

TEST_F(PlVkEndToEnd, CpuDeviceRefusedByDefaultSoTheSdlRendererShows)
{
    unsetenv("PLVK_ALLOW_SOFTWARE");
    SdlLogCapture log;
    start(VIDEO_FORMAT_H264);
    IFFmpegRenderer* renderer = m_StandIn->decoder()->getBackendRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getRendererType(), IFFmpegRenderer::SDL);
    EXPECT_TRUE(log.containsPrefix("Vulkan device 'llvmpipe"));
    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return frames() >= 5; }, kWaitMs));
}

namespace {

using HdrValues = std::array<uint16_t, 13>;

// Primaries R, G, B and white point (0.00002 units), luminance max (nits)
// and min (0.0001 nits), MaxCLL, MaxFALL and the message's last value.
constexpr HdrValues kStreamHdr = {34000, 16000, 13250, 34500, 7500, 3000, 15635, 16450, 1000, 50, 800, 400, 0};
constexpr HdrValues kHostHdr = {35400, 14600, 8500, 39850, 6550, 2300, 15635, 16450, 4000, 5, 1200, 350, 7};

std::string jsonList(const HdrValues& values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); i++) {
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    }
    return text + "]";
}

std::string hdrModeCue(bool enabled)
{
    return std::string("{\"kind\": \"hdr_mode\", \"enabled\": ") + (enabled ? "true" : "false") +
           ", \"metadata\": " + jsonList(kHostHdr) + "}";
}

HdrValues coreHdrValues()
{
    HDR_METADATA m = {};
    EXPECT_TRUE(ZrGetHdrMetadata(&m));
    return {m.displayPrimaries[0].x, m.displayPrimaries[0].y, m.displayPrimaries[1].x, m.displayPrimaries[1].y,
            m.displayPrimaries[2].x, m.displayPrimaries[2].y, m.whitePoint.x,          m.whitePoint.y,
            m.maxDisplayLuminance,   m.minDisplayLuminance,   m.maxContentLightLevel,  m.maxFrameAverageLightLevel,
            m.trailingValue};
}

// The mastering-display and light-level side data of a frame, in the
// message's units; empty without mastering data.
std::vector<int> frameHdrValues(const AVFrame* frame)
{
    const AVFrameSideData* side = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
    if (side == nullptr) {
        return {};
    }
    const auto* mastering = reinterpret_cast<const AVMasteringDisplayMetadata*>(side->data);
    std::vector<int> values;
    const auto scaled = [](AVRational q, int unit) { return static_cast<int>(av_rescale(q.num, unit, q.den)); };
    for (const auto& primary : mastering->display_primaries) {
        values.push_back(scaled(primary[0], 50000));
        values.push_back(scaled(primary[1], 50000));
    }
    values.push_back(scaled(mastering->white_point[0], 50000));
    values.push_back(scaled(mastering->white_point[1], 50000));
    values.push_back(scaled(mastering->max_luminance, 1));
    values.push_back(scaled(mastering->min_luminance, 10000));
    const AVFrameSideData* light = av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL);
    const auto* levels = light != nullptr ? reinterpret_cast<const AVContentLightMetadata*>(light->data) : nullptr;
    values.push_back(levels != nullptr ? static_cast<int>(levels->MaxCLL) : -1);
    values.push_back(levels != nullptr ? static_cast<int>(levels->MaxFALL) : -1);
    return values;
}

std::vector<int> firstTwelve(const HdrValues& values)
{
    return std::vector<int>(values.begin(), values.begin() + 12);
}

struct HostHdrCase {
    const char* name;
    bool streamCarriesHdr10; // tagged BT.2020/PQ with mastering and light-level SEI of its own
};

std::ostream& operator<<(std::ostream& os, const HostHdrCase& c)
{
    return os << c.name;
}

class HostHdrEndToEnd : public PlVkEndToEnd, public ::testing::WithParamInterface<HostHdrCase>
{
};

} // namespace

// The host streams 10-bit HEVC and switches its HDR mode on and off with its
// control message. The message's values reach the core unchanged; the frames
// carry the stream's own mastering data when it has any, else the message's;
// the Vulkan renderer tone maps while the mode is on; off, the frames of an
// untagged stream are SDR again.
TEST_P(HostHdrEndToEnd, HostHdrModeReachesTheFramesAndTheRendererAndGoesOffAgain)
{
    const HostHdrCase& c = GetParam();
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    StandInOptions options = streamOptions(VIDEO_FORMAT_H265_MAIN10);
    options.colorSpace = COLORSPACE_REC_2020;
    if (c.streamCarriesHdr10) {
        options.hostOptions += ", \"hdr_metadata\": " + jsonList(kStreamHdr);
    }
    start(options);
    ASSERT_EQ(m_StandIn->decoder()->getBackendRenderer()->getRendererType(), IFFmpegRenderer::Vulkan);
    ASSERT_TRUE(waitForMoreFrames(5));
    EXPECT_FALSE(ZrIsHostHdrModeEnabled());
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        EXPECT_EQ(m_LastFrame->color_trc == AVCOL_TRC_SMPTE2084, c.streamCarriesHdr10);
    }

    ASSERT_TRUE(m_StandIn->host().cue(hdrModeCue(true)));
    ASSERT_TRUE(m_StandIn->pumpUntil([]() { return ZrIsHostHdrModeEnabled(); }, kWaitMs));
    EXPECT_EQ(coreHdrValues(), kHostHdr);
    ASSERT_TRUE(waitForMoreFrames(5));
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        EXPECT_EQ(m_LastFrame->color_trc, AVCOL_TRC_SMPTE2084);
        EXPECT_EQ(m_LastFrame->color_primaries, AVCOL_PRI_BT2020);
        EXPECT_EQ(m_LastFrame->colorspace, AVCOL_SPC_BT2020_NCL);
        EXPECT_EQ(frameHdrValues(m_LastFrame), firstTwelve(c.streamCarriesHdr10 ? kStreamHdr : kHostHdr));
    }
    // lavapipe has compute shaders: tone mapping with peak detection.
    EXPECT_TRUE(m_StandIn->pumpUntil([&]() { return toneMappingState() == 3; }, kWaitMs)) << toneMappingState();

    ASSERT_TRUE(m_StandIn->host().cue(hdrModeCue(false)));
    ASSERT_TRUE(m_StandIn->pumpUntil([]() { return !ZrIsHostHdrModeEnabled(); }, kWaitMs));
    ASSERT_TRUE(waitForMoreFrames(5));
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        if (c.streamCarriesHdr10) {
            // What the stream says of itself stays.
            EXPECT_EQ(m_LastFrame->color_trc, AVCOL_TRC_SMPTE2084);
            EXPECT_EQ(frameHdrValues(m_LastFrame), firstTwelve(kStreamHdr));
        }
        else {
            EXPECT_NE(m_LastFrame->color_trc, AVCOL_TRC_SMPTE2084);
            EXPECT_TRUE(frameHdrValues(m_LastFrame).empty());
        }
    }
    if (!c.streamCarriesHdr10) {
        EXPECT_TRUE(m_StandIn->pumpUntil([&]() { return toneMappingState() == 1; }, kWaitMs)) << toneMappingState();
    }
}

INSTANTIATE_TEST_SUITE_P(, HostHdrEndToEnd,
                         ::testing::Values(HostHdrCase{"StreamTaggedHdr10", true},
                                           HostHdrCase{"StreamWithoutHdrTags", false}),
                         [](const ::testing::TestParamInfo<HostHdrCase>& info) { return info.param.name; });

// An HDR stream on a device that fails: the renderer notices before its next
// frame and asks for a reset (once, however many frames it refused), the
// stand-in rebuilds the decoder as the session does, and the stream goes on,
// still in HDR, on a new Vulkan renderer.
TEST_F(PlVkEndToEnd, FailedDeviceMakesTheRendererAskForAResetAndTheHdrStreamGoesOn)
{
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    SdlLogCapture log;
    std::atomic<bool> failing{false};
    StandInOptions options = streamOptions(VIDEO_FORMAT_H265_MAIN10);
    options.colorSpace = COLORSPACE_REC_2020;
    options.hostOptions += ", \"hdr_metadata\": " + jsonList(kStreamHdr);
    options.vulkan.gpuIsFailed = [&failing](pl_gpu gpu) { return failing.load() || pl_gpu_is_failed(gpu); };
    start(options);
    ASSERT_TRUE(m_StandIn->host().cue(hdrModeCue(true)));
    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return toneMappingState() == 3; }, kWaitMs)) << toneMappingState();

    // The device comes back with the rebuilt renderer.
    m_StandIn->addEventHandler(SDL_RENDER_DEVICE_RESET, [&failing](const SDL_Event&) {
        failing = false;
        return false;
    });
    failing = true;
    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return m_StandIn->resetRequests() == 1; }, kWaitMs));
    EXPECT_GE(log.count("GPU is in failed state. Recreating renderer."), 1);
    EXPECT_EQ(m_StandIn->decodersBuilt(), 2);
    ASSERT_NE(m_StandIn->decoder(), nullptr);
    EXPECT_EQ(m_StandIn->decoder()->getBackendRenderer()->getRendererType(), IFFmpegRenderer::Vulkan);

    ASSERT_TRUE(waitForMoreFrames(20));
    EXPECT_TRUE(m_StandIn->pumpUntil([&]() { return toneMappingState() == 3; }, kWaitMs)) << toneMappingState();
    EXPECT_EQ(m_StandIn->resetRequests(), 1);
    EXPECT_EQ(log.count("pl_render_image() failed"), 0);
}
