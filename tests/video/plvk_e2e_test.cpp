// The Vulkan renderer end to end: the local test host streams HEVC Main10 (a
// stream the SDL renderer refuses), the streaming core receives it, the stream
// stand-in's decoder picks the Vulkan renderer on lavapipe and its window shows
// what ffmpeg makes of the last decoded frame; without PLVK_ALLOW_SOFTWARE the
// CPU device is refused and an 8-bit stream falls back to the SDL renderer.
#include "sdlvideoenvironment.h"
#include "streamstandin.h"
#include "videotestsupport.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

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

    void start(int videoFormat)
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
    start(VIDEO_FORMAT_H265_MAIN10);
    IFFmpegRenderer* renderer = m_StandIn->decoder()->getBackendRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getRendererType(), IFFmpegRenderer::Vulkan);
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
