// The Vulkan renderer under ThreadSanitizer on lavapipe: overlay updates from
// two threads (one of them toggling its overlay) while the render thread
// presents frames, the way the decoder thread, the main thread and the
// streaming core's callbacks refresh overlays during a stream.
#include "sdlvideoenvironment.h"
#include "streaming/seam/activesession.h"
#include "streaming/video/ffmpeg-renderers/plvk.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <zrcore.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace Overlay;

namespace {

const auto* const kSdlVideo = SdlVideoEnvironment::install();

class RaceSession : public ActiveSession, public IStreamSession
{
public:
    RaceSession() { ActiveSession::setCurrent(this); }
    ~RaceSession() override { ActiveSession::setCurrent(nullptr); }
    IStreamSession* streamView() override { return this; }
    OverlayManager* overlayManager() override { return &overlays; }
    void flushWindowEvents() override {}
    OverlayManager overlays;
};

constexpr int kFrames = 60;

} // namespace

TEST(PlVkRace, OverlayUpdatesFromTwoThreadsWhileRendering)
{
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    // ThreadSanitizer ignores calls from lavapipe (its suppression file) and
    // refuses to see such a library unloaded, which the Vulkan loader does
    // with its driver when the device goes: hold one more reference.
    ASSERT_NE(dlopen("libvulkan_lvp.so", RTLD_NOW), nullptr) << dlerror();
    SDL_Window* window =
        SDL_CreateWindow("plvk race", 0, 0, 320, 240, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_VULKAN);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    RaceSession session;
    {
        PlVkRenderer renderer(AV_HWDEVICE_TYPE_NONE, nullptr);
        DECODER_PARAMETERS params{};
        params.window = window;
        params.videoFormat = VIDEO_FORMAT_H264;
        params.width = 320;
        params.height = 240;
        ASSERT_TRUE(renderer.initialize(&params));
        session.overlays.setRenderer(&renderer);
        session.overlays.setOverlayEnabled(OverlayStats, true);
        session.overlays.setOverlayEnabled(OverlayStatus, true);

        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = 320;
        frame->height = 240;
        av_frame_get_buffer(frame, 0);
        memset(frame->data[0], 200, static_cast<size_t>(frame->linesize[0]) * 240);
        memset(frame->data[1], 128, static_cast<size_t>(frame->linesize[1]) * 120);
        memset(frame->data[2], 128, static_cast<size_t>(frame->linesize[2]) * 120);

        std::atomic<bool> done{false};
        std::atomic<int> statsUpdates{0};
        std::atomic<int> statusUpdates{0};
        std::thread stats([&] {
            for (int i = 0; !done.load(); i++) {
                const std::string text = "Frames " + std::to_string(i);
                session.overlays.setOverlayText(OverlayStats, text.c_str());
                session.overlays.refreshOverlay(OverlayStats);
                statsUpdates++;
            }
        });
        std::thread status([&] {
            for (int i = 0; !done.load(); i++) {
                session.overlays.setOverlayEnabled(OverlayStatus, i % 3 != 0);
                session.overlays.setOverlayText(OverlayStatus, i % 2 ? "Poor connection" : "Ok");
                session.overlays.refreshOverlay(OverlayStatus);
                statusUpdates++;
            }
        });

        std::thread render([&] {
            for (int i = 0; i < kFrames; i++) {
                renderer.waitToRender();
                renderer.renderFrame(frame);
            }
            renderer.cleanupRenderContext();
        });
        render.join();
        done = true;
        stats.join();
        status.join();
        EXPECT_GT(statsUpdates.load(), 0);
        EXPECT_GT(statusUpdates.load(), 0);

        session.overlays.setRenderer(nullptr);
        av_frame_free(&frame);
    }
    SDL_DestroyWindow(window);
}
