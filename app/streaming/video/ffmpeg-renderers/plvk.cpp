/*
 * Draws decoded frames with libplacebo onto a Vulkan swap chain for an SDL window, and can hand
 * FFmpeg a hardware device context for decoding. The constructor loads libplacebo and opens its
 * log. initialize then builds the Vulkan instance, loads the instance functions it needs, creates
 * the window surface, picks a device, and builds the swap chain, the renderer and the device
 * context, in that order. For each frame, waitToRender starts a swap chain frame and renderFrame
 * maps the AVFrame, adds the overlays, renders and submits. Overlays cross threads:
 * notifyOverlayUpdated uploads a pending texture and publishes it with a flag under m_OverlayLock,
 * and collectOverlays on the render thread swaps it into the live slot.
 */
#include "streaming/video/ffmpeg-renderers/plvk.h"

#include "placeboloader/placeboloader.h"
#include "streaming/environment/environmentswitch.h"
#include "streaming/video/ffmpeg-renderers/plvkchoice.h"
#include "streaming/video/ffmpeg-renderers/plvkframe.h"
#include "streaming/video/ffmpeg-renderers/sdlvid.h"
#include "streaming/video/streamsession.h"

#include <zrcore.h>

#include <SDL_vulkan.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/hwcontext_vulkan.h>
}

// FFmpeg's Vulkan video decoding needs the queue-family table and the queue
// locks of its Vulkan device context; older libavutil has neither, and no
// decoder of it offers a Vulkan hardware configuration.
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(59, 34, 100)
#define PLVK_VULKAN_VIDEO_DECODING 1
#else
#define PLVK_VULKAN_VIDEO_DECODING 0
#endif

// Newer libplacebo can refuse 10-bit swap chains for SDR output and reports
// HDR10+ metadata; without them libplacebo may pick a 10-bit swap chain for
// SDR, and tone mapping never uses dynamic metadata.
#define PLVK_HAS_DISABLE_10BIT_SDR (PL_API_VER >= 278)
#define PLVK_HAS_HDR10PLUS (PL_API_VER >= 269)

namespace {

// Passed as the swap chain depth, the number of frames libplacebo may queue ahead of the display;
// one keeps the picture close to the stream.
constexpr int kSwapchainDepth = 1;
// Used in place of a mastering minimum of zero: nonzero, yet far below any visible level.
constexpr float kMinimumHdrBlackLevel = 1e-6f;

// Orders the producer's writes to an overlay surface before the completion
// callback that frees it, which libplacebo may run on another thread: its own
// ordering is invisible to ThreadSanitizer, this one is not, and costs an
// atomic increment per overlay update.
std::atomic<unsigned> g_UploadHandoff{0};

// Frees the overlay surface once libplacebo has consumed its pixels.
void freeUploadedSurface(void* surface)
{
    // The loaded value is unused. The acquire pairs with the release increment made before
    // pl_tex_upload, so the producer's writes to the pixels happen before the free.
    g_UploadHandoff.load(std::memory_order_acquire);
    SDL_FreeSurface(static_cast<SDL_Surface*>(surface));
}

#if PLVK_VULKAN_VIDEO_DECODING
// FFmpeg calls this around its own use of a device queue. user_opaque holds the pl_vulkan set in
// createDeviceContext, so FFmpeg and libplacebo take the same lock for the same queue.
void lockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index)
{
    auto vulkan = static_cast<pl_vulkan>(context->user_opaque);
    // libplacebo's queue functions take int family and index, while FFmpeg passes uint32_t.
    vulkan->lock_queue(vulkan, static_cast<int>(queueFamily), static_cast<int>(index));
}

// Releases the lock that lockQueue took, through the same pl_vulkan.
void unlockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index)
{
    auto vulkan = static_cast<pl_vulkan>(context->user_opaque);
    vulkan->unlock_queue(vulkan, static_cast<int>(queueFamily), static_cast<int>(index));
}
#endif

}  // namespace

PlVkRenderer::PlVkRenderer(int hwDeviceType, IFFmpegRenderer* backend, Options options)
    : IFFmpegRenderer(RendererType::Vulkan), m_Backend(backend), m_HwDeviceType(hwDeviceType),
      m_Options(std::move(options))
{
    // Without libplacebo this renderer is unavailable (initialize says so)
    // and makes no libplacebo call, which would end the program.
    if (!PlaceboLoader::tryLoad(m_LibraryFailure)) {
        // m_LibraryFailure now holds the reason. The destructor and initialize test it, and no log
        // is created.
        return;
    }
    pl_log_params logParams = PLACEBO_DATA(pl_log_default_params);
    // Routes libplacebo's messages through logCallback. The level comes from PLVK_LOG_LEVEL when
    // it is set.
    logParams.log_cb = logCallback;
    logParams.log_priv = this;
    logParams.log_level = logLevelFromEnvironment();
    m_Log = pl_log_create(PL_API_VER, &logParams);
}

// Teardown runs from users to owners: textures and the renderer go before the device they were
// made on, the swap chain before the surface, and the surface before the instance.
PlVkRenderer::~PlVkRenderer()
{
    // Without libplacebo nothing was created, and no libplacebo call may be made.
    if (!m_LibraryFailure.empty()) {
        return;
    }
    // The textures need m_Vulkan->gpu, so they are freed only while the device exists.
    if (m_Vulkan != nullptr) {
        // Each slot can hold both a live and a pending texture, and both are freed.
        for (OverlaySlot& slot : m_Overlays) {
            pl_tex_destroy(m_Vulkan->gpu, &slot.overlay.tex);
            pl_tex_destroy(m_Vulkan->gpu, &slot.pendingOverlay.tex);
        }
        for (pl_tex& texture : m_FrameTextures) {
            pl_tex_destroy(m_Vulkan->gpu, &texture);
        }
    }
    pl_renderer_destroy(&m_Renderer);
    pl_swapchain_destroy(&m_Swapchain);
    pl_vulkan_destroy(&m_Vulkan);
    // The surface was made by SDL on the instance, so it is destroyed with the instance's own
    // function, before pl_vk_inst_destroy.
    if (m_Surface != VK_NULL_HANDLE && m_vkDestroySurfaceKHR != nullptr) {
        m_vkDestroySurfaceKHR(m_Instance->instance, m_Surface, nullptr);
    }
    av_buffer_unref(&m_HwDeviceContext);
    pl_vk_inst_destroy(&m_Instance);
    pl_log_destroy(&m_Log);
}

// Maps libplacebo levels onto SDL priorities and logs under the application category. The private
// pointer is not used.
void PlVkRenderer::logCallback(void*, enum pl_log_level level, const char* message)
{
    SDL_LogPriority priority;
    switch (level) {
    case PL_LOG_NONE:
    case PL_LOG_TRACE: priority = SDL_LOG_PRIORITY_VERBOSE; break;
    case PL_LOG_FATAL: priority = SDL_LOG_PRIORITY_CRITICAL; break;
    case PL_LOG_ERR: priority = SDL_LOG_PRIORITY_ERROR; break;
    case PL_LOG_WARN:
        // Harmless notes about capabilities masked on this device.
        if (strncmp(message, "Masking `", 9) == 0) {
            return;
        }
        priority = SDL_LOG_PRIORITY_WARN;
        break;
    case PL_LOG_INFO: priority = SDL_LOG_PRIORITY_INFO; break;
    case PL_LOG_DEBUG: priority = SDL_LOG_PRIORITY_DEBUG; break;
    // Levels outside the known set are dropped.
    default: return;
    }
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "libplacebo: %s", message);
}

enum pl_log_level PlVkRenderer::logLevelFromEnvironment()
{
    // The integer is cast directly to pl_log_level. When the variable is unset, warnings and worse
    // are logged.
    return static_cast<enum pl_log_level>(
        environmentInteger("PLVK_LOG_LEVEL").value_or(PL_LOG_WARN));
}

bool PlVkRenderer::initialize(PDECODER_PARAMETERS params)
{
#if !PLVK_VULKAN_VIDEO_DECODING
    // Without the newer libavutil no Vulkan device context can be built for decoding, so the
    // renderer refuses before creating anything.
    if (m_HwDeviceType == AV_HWDEVICE_TYPE_VULKAN) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Vulkan video decoding needs a newer FFmpeg than this build has");
        return false;
    }
#endif

    if (!m_LibraryFailure.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "libplacebo could not be loaded: %s",
                     m_LibraryFailure.c_str());
        // Failures that make the renderer unusable on any device set RendererUnavailable. Failures
        // later in initialize leave the reason untouched.
        m_InitFailureReason = RendererUnavailable;
        return false;
    }

    m_Window = params->window;

    unsigned int extensionCount = 0;
    // The first call only counts the extensions SDL needs for the window, and the second fills a
    // vector of that size.
    if (!SDL_Vulkan_GetInstanceExtensions(m_Window, &extensionCount, nullptr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_Vulkan_GetInstanceExtensions() #1 failed: %s", SDL_GetError());
        m_InitFailureReason = RendererUnavailable;
        return false;
    }
    std::vector<const char*> extensions(extensionCount);
    if (!SDL_Vulkan_GetInstanceExtensions(m_Window, &extensionCount, extensions.data())) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_Vulkan_GetInstanceExtensions() #2 failed: %s", SDL_GetError());
        m_InitFailureReason = RendererUnavailable;
        return false;
    }

    pl_vk_inst_params instanceParams = PLACEBO_DATA(pl_vk_inst_default_params);
    // PLVK_DEBUG_EXTRA turns on plain debugging as well.
    const bool debugExtra = environmentInteger("PLVK_DEBUG_EXTRA").value_or(0) != 0;
    instanceParams.debug = debugExtra || environmentInteger("PLVK_DEBUG").value_or(0) != 0;
    instanceParams.debug_extra = debugExtra;
    // libplacebo loads Vulkan through SDL's loader, so both use the same Vulkan library.
    instanceParams.get_proc_addr =
        reinterpret_cast<PFN_vkGetInstanceProcAddr>(SDL_Vulkan_GetVkGetInstanceProcAddr());
    instanceParams.extensions = extensions.data();
    instanceParams.num_extensions = static_cast<int>(extensionCount);
    m_Instance = pl_vk_inst_create(m_Log, &instanceParams);
    if (m_Instance == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vk_inst_create() failed");
        m_InitFailureReason = RendererUnavailable;
        return false;
    }

// Fetches each named instance function into m_<name>. A missing one ends initialize with false and
// sets no failure reason.
#define PLVK_LOAD_FUNCTION(name)                                                                   \
    m_##name =                                                                                     \
        reinterpret_cast<PFN_##name>(m_Instance->get_proc_addr(m_Instance->instance, #name));      \
    if (m_##name == nullptr) {                                                                     \
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Missing required Vulkan function: " #name);    \
        return false;                                                                              \
    }
    PLVK_LOAD_FUNCTION(vkDestroySurfaceKHR)
    PLVK_LOAD_FUNCTION(vkGetPhysicalDeviceQueueFamilyProperties2)
    PLVK_LOAD_FUNCTION(vkGetPhysicalDeviceSurfacePresentModesKHR)
    PLVK_LOAD_FUNCTION(vkGetPhysicalDeviceSurfaceFormatsKHR)
    PLVK_LOAD_FUNCTION(vkEnumeratePhysicalDevices)
    PLVK_LOAD_FUNCTION(vkGetPhysicalDeviceProperties)
    PLVK_LOAD_FUNCTION(vkGetPhysicalDeviceSurfaceSupportKHR)
    PLVK_LOAD_FUNCTION(vkEnumerateDeviceExtensionProperties)
#undef PLVK_LOAD_FUNCTION

    if (!SDL_Vulkan_CreateSurface(m_Window, m_Instance->instance, &m_Surface)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Vulkan_CreateSurface() failed: %s",
                     SDL_GetError());
        m_InitFailureReason = RendererUnavailable;
        return false;
    }

    const bool tenBit = (params->videoFormat & VIDEO_FORMAT_MASK_10BIT) != 0;
    // Devices are chosen first with HDR output required whenever the video is 10-bit.
    if (!chooseDevice(params, tenBit)) {
        // 10-bit video still shows, tone-mapped, on a device without HDR output.
        if (!tenBit || m_InitFailureReason == RendererUnavailable || !chooseDevice(params, false)) {
            return false;
        }
    }

    m_IgnoreAspectRatio = params->ignoreAspectRatio;

    // An empty list means the modes could not be read.
    std::vector<VkPresentModeKHR> presentModes;
    uint32_t presentModeCount = 0;
    if (m_vkGetPhysicalDeviceSurfacePresentModesKHR(m_Vulkan->phys_device, m_Surface,
                                                    &presentModeCount, nullptr) == VK_SUCCESS) {
        presentModes.resize(presentModeCount);
        if (m_vkGetPhysicalDeviceSurfacePresentModesKHR(m_Vulkan->phys_device, m_Surface,
                                                        &presentModeCount,
                                                        presentModes.data()) != VK_SUCCESS) {
            // A failed fill leaves no partial list.
            presentModes.clear();
        }
        // The fill call may report fewer modes than the count call did, so the list is cut to the
        // final count.
        presentModes.resize(std::min<size_t>(presentModes.size(), presentModeCount));
    }
    m_PresentMode = PlVkChoice::choosePresentMode(params->enableVsync, presentModes);

    // Makes sure no earlier swap chain is still alive before a new one is created.
    pl_swapchain_destroy(&m_Swapchain);
    pl_vulkan_swapchain_params swapchainParams{};
    swapchainParams.surface = m_Surface;
    swapchainParams.present_mode = m_PresentMode;
    swapchainParams.swapchain_depth = kSwapchainDepth;
#if PLVK_HAS_DISABLE_10BIT_SDR
    // Keeps libplacebo from picking a 10-bit swap chain when the output is SDR.
    swapchainParams.disable_10bit_sdr = true;
#endif
    m_Swapchain = pl_vulkan_create_swapchain(m_Vulkan, &swapchainParams);
    if (m_Swapchain == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vulkan_create_swapchain() failed");
        return false;
    }

    m_Renderer = pl_renderer_create(m_Log, m_Vulkan->gpu);
    if (m_Renderer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_renderer_create() failed");
        return false;
    }

    // The device context comes last because it needs m_Instance and m_Vulkan.
    return createDeviceContext();
}

// Describes each physical device for PlVkChoice: its name, API version, vendor, type, its
// extensions (only when decoding on Vulkan), whether any queue family can present to the surface,
// and the surface's color spaces. PlVkChoice calls createDevice by index, and a non-negative
// result means a device was created.
bool PlVkRenderer::chooseDevice(PDECODER_PARAMETERS params, bool hdrRequired)
{
    uint32_t count = 0;
    m_vkEnumeratePhysicalDevices(m_Instance->instance, &count, nullptr);
    std::vector<VkPhysicalDevice> physicalDevices(count);
    if (count > 0) {
        // The count may shrink between the two calls, so the vector is resized to the returned
        // count.
        m_vkEnumeratePhysicalDevices(m_Instance->instance, &count, physicalDevices.data());
        physicalDevices.resize(count);
    }
    if (physicalDevices.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No Vulkan devices found!");
        m_InitFailureReason = RendererUnavailable;
        return false;
    }

    const bool vulkanDecoding = m_HwDeviceType == AV_HWDEVICE_TYPE_VULKAN;
    std::vector<PlVkChoice::DeviceDescription> devices;
    for (VkPhysicalDevice physicalDevice : physicalDevices) {
        PlVkChoice::DeviceDescription device;
        VkPhysicalDeviceProperties properties{};
        m_vkGetPhysicalDeviceProperties(physicalDevice, &properties);
        device.name = properties.deviceName;
        device.apiVersion = properties.apiVersion;
        device.vendorId = properties.vendorID;
        device.type = properties.deviceType;

        if (vulkanDecoding) {
            uint32_t extensionCount = 0;
            m_vkEnumerateDeviceExtensionProperties(physicalDevice, nullptr, &extensionCount,
                                                   nullptr);
            std::vector<VkExtensionProperties> extensions(extensionCount);
            m_vkEnumerateDeviceExtensionProperties(physicalDevice, nullptr, &extensionCount,
                                                   extensions.data());
            // Bounded by both values, in case the second call reports more extensions than there
            // is room for.
            for (uint32_t i = 0; i < extensionCount && i < extensions.size(); i++) {
                device.extensions.emplace_back(extensions[i].extensionName);
            }
        }

        uint32_t familyCount = 0;
        // QueueFamilyProperties2 is called here only to get the family count.
        m_vkGetPhysicalDeviceQueueFamilyProperties2(physicalDevice, &familyCount, nullptr);
        // The loop stops at the first family that can present to the surface.
        for (uint32_t family = 0; family < familyCount && !device.canPresent; family++) {
            VkBool32 supported = VK_FALSE;
            device.canPresent = m_vkGetPhysicalDeviceSurfaceSupportKHR(
                                    physicalDevice, family, m_Surface, &supported) == VK_SUCCESS &&
                                supported == VK_TRUE;
        }

        uint32_t formatCount = 0;
        if (m_vkGetPhysicalDeviceSurfaceFormatsKHR(physicalDevice, m_Surface, &formatCount,
                                                   nullptr) == VK_SUCCESS) {
            std::vector<VkSurfaceFormatKHR> formats(formatCount);
            if (m_vkGetPhysicalDeviceSurfaceFormatsKHR(physicalDevice, m_Surface, &formatCount,
                                                       formats.data()) == VK_SUCCESS) {
                for (uint32_t i = 0; i < formatCount && i < formats.size(); i++) {
                    device.surfaceColorSpaces.push_back(formats[i].colorSpace);
                }
            }
        }
        devices.push_back(std::move(device));
    }

    const PlVkChoice::Requirements requirements =
        PlVkChoice::Requirements::fromEnvironment(params->videoFormat, vulkanDecoding, hdrRequired);
    // devices and physicalDevices are filled in the same order, so index i names the same device
    // in both.
    return PlVkChoice::chooseDevice(devices, requirements, [&](size_t i) {
               return createDevice(physicalDevices[i], devices[i].name.c_str());
           }) >= 0;
}

bool PlVkRenderer::createDevice(VkPhysicalDevice device, const char* name)
{
    pl_vulkan_params vulkanParams = PLACEBO_DATA(pl_vulkan_default_params);
    vulkanParams.instance = m_Instance->instance;
    vulkanParams.get_proc_addr = m_Instance->get_proc_addr;
    vulkanParams.surface = m_Surface;
    vulkanParams.device = device;
#if PLVK_VULKAN_VIDEO_DECODING
    // FFmpeg's optional decode extensions are asked for as optional ones, so a device without them
    // is still created.
    const char** optionalExtensions = nullptr;
    if (m_HwDeviceType == AV_HWDEVICE_TYPE_VULKAN) {
        int optionalCount = 0;
        optionalExtensions = av_vk_get_optional_device_extensions(&optionalCount);
        vulkanParams.opt_extensions = optionalExtensions;
        vulkanParams.num_opt_extensions = optionalCount;
        // FFmpeg looks for decode queues among the device's queues.
        vulkanParams.extra_queues = static_cast<VkQueueFlags>(0x7FFFFFFF);
    }
    m_Vulkan = pl_vulkan_create(m_Log, &vulkanParams);
    // The array belongs to the caller and is freed once the device has been created.
    av_free(optionalExtensions);
#else
    m_Vulkan = pl_vulkan_create(m_Log, &vulkanParams);
#endif
    if (m_Vulkan == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vulkan_create() failed for '%s'", name);
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Vulkan rendering device chosen: %s", name);
    return true;
}

bool PlVkRenderer::createDeviceContext()
{
    // Software decoding needs no device context.
    if (m_HwDeviceType == AV_HWDEVICE_TYPE_NONE) {
        return true;
    }
    if (m_HwDeviceType != AV_HWDEVICE_TYPE_VULKAN) {
        // Other hardware types get FFmpeg's default device of that type, separate from the
        // rendering device.
        const int result = av_hwdevice_ctx_create(
            &m_HwDeviceContext, static_cast<AVHWDeviceType>(m_HwDeviceType), nullptr, nullptr, 0);
        if (result < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_create() failed: %d",
                         result);
            return false;
        }
        return true;
    }

#if PLVK_VULKAN_VIDEO_DECODING
    // For Vulkan decoding, the context wraps libplacebo's own instance and device, so decoded
    // frames live on the device that renders them.
    m_HwDeviceContext = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_VULKAN);
    if (m_HwDeviceContext == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_VULKAN) failed");
        return false;
    }
    auto* deviceContext = reinterpret_cast<AVHWDeviceContext*>(m_HwDeviceContext->data);
    deviceContext->user_opaque = const_cast<void*>(static_cast<const void*>(m_Vulkan));
    auto* vulkanContext = static_cast<AVVulkanDeviceContext*>(deviceContext->hwctx);
    vulkanContext->get_proc_addr = m_Instance->get_proc_addr;
    vulkanContext->inst = m_Instance->instance;
    vulkanContext->phys_dev = m_Vulkan->phys_device;
    vulkanContext->act_dev = m_Vulkan->device;
    // Copies libplacebo's enabled feature chain so FFmpeg knows what the device offers.
    vulkanContext->device_features = *m_Vulkan->features;
    vulkanContext->enabled_inst_extensions = m_Instance->extensions;
    vulkanContext->nb_enabled_inst_extensions = m_Instance->num_extensions;
    vulkanContext->enabled_dev_extensions = m_Vulkan->extensions;
    vulkanContext->nb_enabled_dev_extensions = m_Vulkan->num_extensions;
    vulkanContext->lock_queue = lockQueue;
    vulkanContext->unlock_queue = unlockQueue;

    // Chains a video-properties struct into each family query so videoCodecOperations is filled
    // for every family. The vectors are value-initialized, so each chain ends with a null pNext.
    uint32_t familyCount = 0;
    m_vkGetPhysicalDeviceQueueFamilyProperties2(m_Vulkan->phys_device, &familyCount, nullptr);
    std::vector<VkQueueFamilyVideoPropertiesKHR> videoProperties(familyCount);
    std::vector<VkQueueFamilyProperties2> families(familyCount);
    for (uint32_t i = 0; i < familyCount; i++) {
        videoProperties[i].sType = VK_STRUCTURE_TYPE_QUEUE_FAMILY_VIDEO_PROPERTIES_KHR;
        families[i].sType = VK_STRUCTURE_TYPE_QUEUE_FAMILY_PROPERTIES_2;
        families[i].pNext = &videoProperties[i];
    }
    m_vkGetPhysicalDeviceQueueFamilyProperties2(m_Vulkan->phys_device, &familyCount,
                                                families.data());
    // FFmpeg's queue-family table has fixed capacity. Families beyond it are not listed.
    familyCount = std::min<uint32_t>(familyCount, FF_ARRAY_ELEMS(vulkanContext->qf));
    for (uint32_t i = 0; i < familyCount; i++) {
        vulkanContext->qf[i].idx = static_cast<int>(i);
        vulkanContext->qf[i].num = static_cast<int>(families[i].queueFamilyProperties.queueCount);
        vulkanContext->qf[i].flags = families[i].queueFamilyProperties.queueFlags;
        vulkanContext->qf[i].video_caps = videoProperties[i].videoCodecOperations;
    }
    vulkanContext->nb_qf = static_cast<int>(familyCount);

    const int result = av_hwdevice_ctx_init(m_HwDeviceContext);
    if (result < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_init() failed: %d", result);
        return false;
    }
    return true;
#else
    return false;
#endif
}

bool PlVkRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    if (m_HwDeviceContext != nullptr) {
        // The decoder gets its own reference, and the renderer keeps m_HwDeviceContext until
        // destruction.
        context->hw_device_ctx = av_buffer_ref(m_HwDeviceContext);
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, m_HwDeviceType == AV_HWDEVICE_TYPE_VULKAN
                                                  ? "Using Vulkan video decoding"
                                                  : "Using Vulkan renderer");
    return true;
}

int PlVkRenderer::getToneMappingState()
{
    // Set in renderFrame: 1 for SDR, 2 for HDR with peak detection, 3 for the same on a GPU with
    // compute shaders, and 4 for HDR10+ metadata.
    return m_ToneMappingState;
}

int PlVkRenderer::getDecoderCapabilities()
{
    return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
}

int PlVkRenderer::getRendererAttributes()
{
    return RENDERER_ATTR_HDR_OUTPUT;
}

int PlVkRenderer::getDecoderColorspace()
{
    return 1;  // Rec. 709
}

enum AVPixelFormat PlVkRenderer::getPreferredPixelFormat(int videoFormat)
{
    // A backend renderer, when present, decides the decode format. Otherwise frames are asked for
    // as Vulkan hardware frames.
    if (m_Backend != nullptr) {
        return m_Backend->getPreferredPixelFormat(videoFormat);
    }
    return AV_PIX_FMT_VULKAN;
}

bool PlVkRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    // Vulkan decoding produces only Vulkan frames.
    if (m_HwDeviceType == AV_HWDEVICE_TYPE_VULKAN) {
        return pixelFormat == AV_PIX_FMT_VULKAN;
    }
    if (m_Backend != nullptr) {
        return m_Backend->isPixelFormatSupported(videoFormat, pixelFormat);
    }
    // Without a backend, Vulkan frames and the software layouts below are accepted. For example,
    // 10-bit 4:2:0 video takes YUV420P10LE or P010LE.
    if (pixelFormat == AV_PIX_FMT_VULKAN) {
        return true;
    }
    const bool tenBit = (videoFormat & VIDEO_FORMAT_MASK_10BIT) != 0;
    if (videoFormat & VIDEO_FORMAT_MASK_YUV444) {
        if (tenBit) {
            return pixelFormat == AV_PIX_FMT_YUV444P10LE || pixelFormat == AV_PIX_FMT_P410LE;
        }
        return pixelFormat == AV_PIX_FMT_NV24 || pixelFormat == AV_PIX_FMT_NV42 ||
               pixelFormat == AV_PIX_FMT_YUV444P || pixelFormat == AV_PIX_FMT_YUVJ444P;
    }
    if (tenBit) {
        return pixelFormat == AV_PIX_FMT_YUV420P10LE || pixelFormat == AV_PIX_FMT_P010LE;
    }
    return pixelFormat == AV_PIX_FMT_YUV420P || pixelFormat == AV_PIX_FMT_YUVJ420P ||
           pixelFormat == AV_PIX_FMT_NV12 || pixelFormat == AV_PIX_FMT_NV21;
}

bool PlVkRenderer::notifyWindowChanged(WindowStateChangeInfo* info)
{
    // The swap chain follows the drawable size on every frame.
    return (info->stateChangeFlags & ~(WINDOW_STATE_CHANGE_SIZE | WINDOW_STATE_CHANGE_DISPLAY)) ==
           0;
}

void PlVkRenderer::pushDeviceReset()
{
    SDL_Event event{};
    // SDL's render-device-reset event, pushed when the GPU has failed or a submit failed.
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
}

void PlVkRenderer::waitToRender()
{
    if (m_Vulkan == nullptr) {
        return;
    }
    // A failed GPU gets a reset request and starts no frame, so renderFrame skips until the
    // renderer is replaced.
    if (m_Options.gpuIsFailed(m_Vulkan->gpu)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GPU is in failed state. Recreating renderer.");
        pushDeviceReset();
        return;
    }
    // A frame left started by a frame that could not be mapped is reused.
    if (m_SwapchainFrameStarted) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_Vulkan_GetDrawableSize(m_Window, &width, &height);
    // pl_swapchain_resize takes the drawable size in and writes back the size in use. Either step
    // failing leaves the flag false, and renderFrame then skips the frame.
    if (pl_swapchain_resize(m_Swapchain, &width, &height) &&
        pl_swapchain_start_frame(m_Swapchain, &m_SwapchainFrame)) {
        m_SwapchainFrameStarted = true;
    }
}

void PlVkRenderer::adjustMappedFrame(const AVFrame* avFrame, pl_frame* frame)
{
    // Mastering data with a zero minimum means true black, not "unknown".
    if (av_frame_get_side_data(avFrame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA) != nullptr &&
        frame->color.hdr.min_luma == 0) {
        frame->color.hdr.min_luma = kMinimumHdrBlackLevel;
    }
    // The range is the frame's own: the stream's headers, or what the host
    // was asked for when they say nothing (the decode loop fills that in).
}

// Runs on the render thread under m_OverlayLock. A pending overlay replaces the live one. Overlays
// that are disabled, or have no manager, are dropped. Each remaining overlay is placed in the
// target and copied out. Replaced textures go to texturesToDestroy for the caller to free after
// submit. Each type can add two there (an old live texture on promotion, then the promoted one if
// disabled), which is why the caller sizes the array at twice OverlayMax.
int PlVkRenderer::collectOverlays(const pl_frame& target, pl_overlay* overlays,
                                  pl_overlay_part* parts, pl_tex* texturesToDestroy,
                                  int* destroyCount)
{
    Overlay::OverlayManager* manager = IStreamSession::activeOverlayManager();
    const pl_rect2df& crop = target.crop;
    const float cropWidth = pl_rect_w(crop);
    int overlayCount = 0;

    m_OverlayLock.lock();
    for (int type = 0; type < Overlay::OverlayMax; type++) {
        OverlaySlot& slot = m_Overlays[type];
        if (slot.hasPendingOverlay) {
            if (slot.overlay.tex != nullptr) {
                texturesToDestroy[(*destroyCount)++] = slot.overlay.tex;
            }
            slot.overlay = slot.pendingOverlay;
            slot.pendingOverlay = {};
            slot.hasOverlay = true;
            slot.hasPendingOverlay = false;
        }
        if (!slot.hasOverlay) {
            continue;
        }
        if (manager == nullptr ||
            !manager->isOverlayEnabled(static_cast<Overlay::OverlayType>(type))) {
            if (slot.overlay.tex != nullptr) {
                texturesToDestroy[(*destroyCount)++] = slot.overlay.tex;
            }
            slot.overlay = {};
            slot.hasOverlay = false;
            continue;
        }

        const float w = static_cast<float>(slot.overlay.tex->params.w);
        const float h = static_cast<float>(slot.overlay.tex->params.h);
        // Centered horizontally. With a crop 1920 wide and an overlay 400 wide, x0 is crop.x0 +
        // 760. A wider overlay starts at the left edge.
        const float x0 = crop.x0 + std::max(0.0f, (cropWidth - w) / 2);
        // The stats overlay sits at the top. Others sit at the bottom, but never above the crop's
        // top edge.
        const float y0 = type == Overlay::OverlayStats ? crop.y0 : std::max(crop.y0, crop.y1 - h);
        pl_overlay_part& part = parts[type];
        part = {};
        part.src = {0, 0, w, h};
        part.dst = {x0, y0, x0 + w, y0 + h};
        // parts is the caller's array indexed by type, so the pointer stays valid through
        // pl_render_image.
        slot.overlay.parts = &part;
        slot.overlay.num_parts = 1;
        overlays[overlayCount++] = slot.overlay;
    }
    m_OverlayLock.unlock();
    return overlayCount;
}

void PlVkRenderer::renderFrame(AVFrame* avFrame)
{
    // Only a frame that waitToRender started can be drawn.
    if (!m_SwapchainFrameStarted) {
        return;
    }
    pl_gpu gpu = m_Vulkan->gpu;

    pl_frame frame{};
    // On failure the swap chain frame stays started, and the next waitToRender reuses it.
    if (!plvkMapFrame(gpu, &frame, m_FrameTextures, avFrame)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_map_avframe_ex() failed");
        return;
    }
    adjustMappedFrame(avFrame, &frame);

    // The swap chain gets a color-space hint only when the frame's color space changes.
    if (!pl_color_space_equal(&frame.color, &m_LastColorSpace)) {
        m_LastColorSpace = frame.color;
        pl_swapchain_colorspace_hint(m_Swapchain, &frame.color);
    }

    pl_frame target{};
    pl_frame_from_swapchain(&target, &m_SwapchainFrame);

    pl_overlay overlays[Overlay::OverlayMax];
    pl_overlay_part parts[Overlay::OverlayMax];
    pl_tex texturesToDestroy[Overlay::OverlayMax * 2];
    int destroyCount = 0;
    const int overlayCount =
        collectOverlays(target, overlays, parts, texturesToDestroy, &destroyCount);

    // Fits the frame's aspect inside the target crop. letterboxRect works in crop-relative units,
    // so the crop origin is added back.
    if (!m_IgnoreAspectRatio) {
        const int x = static_cast<int>(target.crop.x0);
        const int y = static_cast<int>(target.crop.y0);
        const SDL_Rect fitted = SdlRenderer::letterboxRect(
            static_cast<int>(pl_rect_w(target.crop)), static_cast<int>(pl_rect_h(target.crop)),
            static_cast<int>(pl_rect_w(frame.crop)), static_cast<int>(pl_rect_h(frame.crop)));
        target.crop = {static_cast<float>(x + fitted.x), static_cast<float>(y + fitted.y),
                       static_cast<float>(x + fitted.x + fitted.w),
                       static_cast<float>(y + fitted.y + fitted.h)};
    }

    pl_render_params renderParams = PLACEBO_DATA(pl_render_fast_params);
#if PLVK_HAS_HDR10PLUS
    pl_color_map_params colorMapParams;
    // HDR10+ metadata makes tone mapping use the dynamic metadata. It starts from the fast
    // parameters' color map, or from the defaults when they have none.
    if (pl_hdr_metadata_contains(&frame.color.hdr, PL_HDR_METADATA_HDR10PLUS)) {
        colorMapParams = renderParams.color_map_params != nullptr
                             ? *renderParams.color_map_params
                             : PLACEBO_DATA(pl_color_map_default_params);
        colorMapParams.metadata = PL_HDR_METADATA_HDR10PLUS;
        renderParams.color_map_params = &colorMapParams;
        m_ToneMappingState = 4;
    }
    else
#endif
        if (pl_color_transfer_nominal_peak(frame.color.transfer) > 1.0f) {
        renderParams.peak_detect_params = &PLACEBO_DATA(pl_peak_detect_default_params);
        m_ToneMappingState = gpu->glsl.compute ? 3 : 2;
    }
    else {
        m_ToneMappingState = 1;
    }

    target.overlays = overlays;
    target.num_overlays = overlayCount;
    if (!pl_render_image(m_Renderer, &frame, &target, &renderParams)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_render_image() failed");
    }

    // Cleared before submit, so a failed submit never leaves a started frame for waitToRender to
    // reuse.
    m_SwapchainFrameStarted = false;
    if (!pl_swapchain_submit_frame(m_Swapchain)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_swapchain_submit_frame() failed");
        pushDeviceReset();
    }
    else {
        pl_swapchain_swap_buffers(m_Swapchain);
    }

    // Replaced overlay textures are freed only after the frame that last used them was submitted.
    for (int i = 0; i < destroyCount; i++) {
        pl_tex_destroy(gpu, &texturesToDestroy[i]);
    }
    plvkUnmapFrame(gpu, &frame);
}

// Maps and unmaps a frame without drawing it, to check that libplacebo accepts its format. It
// needs no swap chain frame.
bool PlVkRenderer::testRenderFrame(AVFrame* avFrame)
{
    if (m_Vulkan == nullptr) {
        return false;
    }
    pl_frame frame{};
    if (!plvkMapFrame(m_Vulkan->gpu, &frame, m_FrameTextures, avFrame)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_map_avframe_ex() failed");
        return false;
    }
    adjustMappedFrame(avFrame, &frame);
    plvkUnmapFrame(m_Vulkan->gpu, &frame);
    return true;
}

void PlVkRenderer::cleanupRenderContext()
{
    // A frame started in waitToRender but never drawn is submitted, so the swap chain is not left
    // mid-frame.
    if (m_SwapchainFrameStarted) {
        pl_swapchain_submit_frame(m_Swapchain);
        m_SwapchainFrameStarted = false;
    }
}

// Runs on the overlay producer's thread. producerLock serializes producers of one slot.
void PlVkRenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    Overlay::OverlayManager* manager = IStreamSession::activeOverlayManager();
    if (manager == nullptr) {
        return;
    }
    OverlaySlot& slot = m_Overlays[type];
    std::lock_guard<std::mutex> producer(slot.producerLock);

    SDL_Surface* surface = manager->takeOverlaySurface(type);
    // An enabled overlay with no new surface keeps what it has.
    if (surface == nullptr && manager->isOverlayEnabled(type)) {
        return;
    }
    if (m_Vulkan == nullptr) {
        SDL_FreeSurface(surface);
        return;
    }
    pl_gpu gpu = m_Vulkan->gpu;

    m_OverlayLock.lock();
    // Unpublishing first keeps collectOverlays from taking the pending texture while it is
    // rewritten.
    slot.hasPendingOverlay = false;
    m_OverlayLock.unlock();

    // From here on the render thread leaves the pending overlay alone.
    if (surface == nullptr) {
        // A disabled overlay loses its pending texture. collectOverlays drops the live one on its
        // next frame.
        pl_tex_destroy(gpu, &slot.pendingOverlay.tex);
        slot.pendingOverlay = {};
        return;
    }

    pl_fmt format = pl_find_named_fmt(gpu, "bgra8");
    if (format == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_find_named_fmt(bgra8) failed");
        SDL_FreeSurface(surface);
        return;
    }

    pl_tex_params texParams{};
    texParams.w = surface->w;
    texParams.h = surface->h;
    texParams.format = format;
    texParams.sampleable = true;
    texParams.host_writable = true;
    // Blitting is allowed only when the format supports it.
    texParams.blit_src = (format->caps & PL_FMT_CAP_BLITTABLE) != 0;
    const char* failure = nullptr;
    // pl_tex_recreate keeps the existing texture when its parameters already match.
    if (!pl_tex_recreate(gpu, &slot.pendingOverlay.tex, &texParams)) {
        failure = "pl_tex_recreate() failed";
    }
    else {
        pl_tex_transfer_params upload{};
        upload.tex = slot.pendingOverlay.tex;
        upload.row_pitch = static_cast<size_t>(surface->pitch);
        upload.ptr = surface->pixels;
        upload.callback = freeUploadedSurface;
        upload.priv = surface;
        // Paired with the acquire in freeUploadedSurface. It must come before the upload, because
        // the free callback may run on another thread.
        g_UploadHandoff.fetch_add(1, std::memory_order_release);
        if (!pl_tex_upload(gpu, &upload)) {
            failure = "pl_tex_upload() failed";
        }
    }
    if (failure != nullptr) {
        pl_tex_destroy(gpu, &slot.pendingOverlay.tex);
        slot.pendingOverlay = {};
        // On failure, the surface is freed here and nothing is published.
        SDL_FreeSurface(surface);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", failure);
        return;
    }

    slot.pendingOverlay.mode = PL_OVERLAY_NORMAL;
    slot.pendingOverlay.coords = PL_OVERLAY_COORDS_DST_FRAME;
    slot.pendingOverlay.repr = PLACEBO_DATA(pl_color_repr_rgb);
    slot.pendingOverlay.color = PLACEBO_DATA(pl_color_space_srgb);

    m_OverlayLock.lock();
    // Publishes the upload. The next collectOverlays swaps it into the live slot.
    slot.hasPendingOverlay = true;
    m_OverlayLock.unlock();
}
