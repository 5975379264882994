// Presents video through Vulkan with libplacebo: libplacebo owns the device,
// swap chain, colour conversion, HDR tone mapping and overlay composition.
// Software frames are uploaded into reused plane textures; with Vulkan video
// decoding, FFmpeg decodes into images of the renderer's own device.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <libplacebo/log.h>
#include <libplacebo/renderer.h>
#include <libplacebo/swapchain.h>
#include <libplacebo/vulkan.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct PlVkRendererOptions
{
    // Whether the device is lost; asked on the render thread before each
    // frame. Tests make a working device look lost.
    std::function<bool(pl_gpu)> gpuIsFailed = pl_gpu_is_failed;
};

class PlVkRenderer : public IFFmpegRenderer
{
public:
    using Options = PlVkRendererOptions;

    // hwDeviceType: AV_HWDEVICE_TYPE_VULKAN for Vulkan video decoding, 0 for
    // software frames. backend: answers the pixel-format questions; not owned.
    PlVkRenderer(int hwDeviceType, IFFmpegRenderer* backend, Options options = {});
    ~PlVkRenderer() override;

    void notifyOverlayUpdated(Overlay::OverlayType type) override;
    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    int getToneMappingState() override;
    void waitToRender() override;
    void cleanupRenderContext() override;
    bool testRenderFrame(AVFrame* frame) override;
    int getDecoderCapabilities() override;
    int getRendererAttributes() override;
    int getDecoderColorspace() override;
    enum AVPixelFormat getPreferredPixelFormat(int videoFormat) override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    bool notifyWindowChanged(WindowStateChangeInfo* info) override;

    // Forwards a libplacebo message to SDL's log at the matching priority.
    static void logCallback(void* context, enum pl_log_level level, const char* message);

    // The level libplacebo logs at: PLVK_LOG_LEVEL when it holds an integer,
    // else warnings.
    static enum pl_log_level logLevelFromEnvironment();

    // The present mode initialize() chose.
    VkPresentModeKHR presentMode() const { return m_PresentMode; }

private:
    // Held only for a few flag reads and writes, so waiting spins. In the
    // program's own code (not SDL's) so that sanitizers see its ordering.
    class SpinLock
    {
    public:
        void lock()
        {
#ifndef PLVK_SEEDED_OVERLAY_RACE  // a test build's unguarded hand-over
            while (m_Flag.test_and_set(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
#endif
        }
        void unlock()
        {
#ifndef PLVK_SEEDED_OVERLAY_RACE
            m_Flag.clear(std::memory_order_release);
#endif
        }

    private:
        std::atomic_flag m_Flag = ATOMIC_FLAG_INIT;
    };

    struct OverlaySlot
    {
        bool hasOverlay = false;
        pl_overlay overlay{};
        bool hasPendingOverlay = false;  // guarded by m_OverlayLock
        pl_overlay pendingOverlay{};
        // Serialises producers of the same slot: the status overlay is
        // refreshed from more than one thread.
        std::mutex producerLock;
    };

    bool chooseDevice(PDECODER_PARAMETERS params, bool hdrRequired);
    bool createDevice(VkPhysicalDevice device, const char* name);
    bool createDeviceContext();
    void adjustMappedFrame(const AVFrame* avFrame, pl_frame* frame);
    int collectOverlays(const pl_frame& target, pl_overlay* overlays, pl_overlay_part* parts,
                        pl_tex* texturesToDestroy, int* destroyCount);
    void pushDeviceReset();

    IFFmpegRenderer* m_Backend;
    int m_HwDeviceType;
    const Options m_Options;
    SDL_Window* m_Window = nullptr;
    // Why libplacebo could not be loaded; empty when it is.
    std::string m_LibraryFailure;
    pl_log m_Log = nullptr;
    pl_vk_inst m_Instance = nullptr;
    VkSurfaceKHR m_Surface = VK_NULL_HANDLE;
    VkPresentModeKHR m_PresentMode = VK_PRESENT_MODE_FIFO_KHR;
    pl_vulkan m_Vulkan = nullptr;
    pl_swapchain m_Swapchain = nullptr;
    pl_renderer m_Renderer = nullptr;
    pl_tex m_FrameTextures[4]{};
    pl_color_space m_LastColorSpace{};
    int m_ToneMappingState = 1;
    pl_swapchain_frame m_SwapchainFrame{};
    bool m_SwapchainFrameStarted = false;
    bool m_IgnoreAspectRatio = false;
    SpinLock m_OverlayLock;
    OverlaySlot m_Overlays[Overlay::OverlayMax];
    AVBufferRef* m_HwDeviceContext = nullptr;

    PFN_vkDestroySurfaceKHR m_vkDestroySurfaceKHR = nullptr;
    PFN_vkGetPhysicalDeviceQueueFamilyProperties2 m_vkGetPhysicalDeviceQueueFamilyProperties2 =
        nullptr;
    PFN_vkGetPhysicalDeviceSurfacePresentModesKHR m_vkGetPhysicalDeviceSurfacePresentModesKHR =
        nullptr;
    PFN_vkGetPhysicalDeviceSurfaceFormatsKHR m_vkGetPhysicalDeviceSurfaceFormatsKHR = nullptr;
    PFN_vkEnumeratePhysicalDevices m_vkEnumeratePhysicalDevices = nullptr;
    PFN_vkGetPhysicalDeviceProperties m_vkGetPhysicalDeviceProperties = nullptr;
    PFN_vkGetPhysicalDeviceSurfaceSupportKHR m_vkGetPhysicalDeviceSurfaceSupportKHR = nullptr;
    PFN_vkEnumerateDeviceExtensionProperties m_vkEnumerateDeviceExtensionProperties = nullptr;
};
