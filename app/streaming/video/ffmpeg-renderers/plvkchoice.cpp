/*
 * Picks the physical device the Vulkan renderer tries and the present mode it asks for, with no
 * device of its own. chooseDevice walks tryOrder's indices and filters each through isSuitable
 * against the Requirements. Each suitable device goes to the caller's create callback until one
 * succeeds. choosePresentMode ranks the surface's modes, and every refusal and choice is logged
 * here.
 */
#include "streaming/video/ffmpeg-renderers/plvkchoice.h"

#include "streaming/environment/environmentswitch.h"

#include <zrcore.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace PlVkChoice {

namespace {

// VK_MAKE_API_VERSION packs major, minor and patch from high bits to low, so a plain unsigned
// comparison with a device's apiVersion orders versions; a 1.1 device falls below this.
constexpr uint32_t kMinimumApiVersion = VK_MAKE_API_VERSION(0, 1, 2, 0);
constexpr uint32_t kIntelVendorId = 0x8086;

// Exact string match; an empty extension list, as when extensions were not queried, always answers
// false.
bool hasExtension(const DeviceDescription& device, const char* name)
{
    return std::find(device.extensions.begin(), device.extensions.end(), name) !=
           device.extensions.end();
}

}  // namespace

Requirements Requirements::fromEnvironment(int videoFormat, bool vulkanVideoDecoding, bool hdr)
{
    Requirements requirements;
    requirements.videoFormat = videoFormat;
    requirements.vulkanVideoDecoding = vulkanVideoDecoding;
    requirements.hdr = hdr;
    const char* allowSoftware = SDL_getenv("PLVK_ALLOW_SOFTWARE");
    // Only the exact text "1" enables this; "true" or "2" leave software devices refused.
    requirements.allowSoftware = allowSoftware != nullptr && strcmp(allowSoftware, "1") == 0;
    // When environmentInteger gives no value it counts as 0, keeping Intel excluded.
    requirements.allowIntel = environmentInteger("PLVK_ALLOW_INTEL").value_or(0) != 0;
    return requirements;
}

std::vector<size_t> tryOrder(const std::vector<DeviceDescription>& devices)
{
    std::vector<size_t> order;
    std::vector<bool> taken(devices.size(), false);
    auto take = [&](size_t i) {
        if (!taken[i]) {
            taken[i] = true;
            order.push_back(i);
        }
    };
    // The first enumerated device goes first whatever its type. Example: types [discrete,
    // integrated, CPU, integrated] give order 0, 1, 3, 2, since index 0 is already taken when the
    // discrete pass reaches it.
    if (!devices.empty()) {
        take(0);
    }
    for (VkPhysicalDeviceType type :
         {VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU, VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU}) {
        for (size_t i = 0; i < devices.size(); i++) {
            if (devices[i].type == type) {
                take(i);
            }
        }
    }
    // Catch-all pass for CPU, virtual and other types, so the result is always a permutation of
    // all indices.
    for (size_t i = 0; i < devices.size(); i++) {
        take(i);
    }
    return order;
}

const char* decodeExtensionFor(int videoFormat)
{
    // Tested in this order, so a format with bits in several masks gets the H.264 extension.
    if (videoFormat & VIDEO_FORMAT_MASK_H264) {
        return "VK_KHR_video_decode_h264";
    }
    if (videoFormat & VIDEO_FORMAT_MASK_H265) {
        return "VK_KHR_video_decode_h265";
    }
    if (videoFormat & VIDEO_FORMAT_MASK_AV1) {
        return "VK_KHR_video_decode_av1";
    }
    return nullptr;
}

bool isSuitable(const DeviceDescription& device, const Requirements& requirements)
{
    const char* name = device.name.c_str();
    if (device.apiVersion < kMinimumApiVersion) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Vulkan device '%s' does not meet minimum Vulkan version", name);
        return false;
    }

    if (requirements.vulkanVideoDecoding) {
        const char* extension = decodeExtensionFor(requirements.videoFormat);
        // A format outside the three families has no decode extension, so it is refused without a
        // log line.
        if (extension == nullptr) {
            return false;
        }
        if (!hasExtension(device, extension)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Vulkan device '%s' does not support %s",
                        name, extension);
            return false;
        }
        // Intel is refused only for Vulkan video decoding; with software frames an Intel device
        // passes.
        if (device.vendorId == kIntelVendorId && !requirements.allowIntel) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Skipping Intel GPU for Vulkan Video due to broken drivers");
            return false;
        }
    }

    if (!device.canPresent) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Vulkan device '%s' does not support presenting on window surface", name);
        return false;
    }

    // When hdr is set, a device whose surface colour space list is empty is always refused.
    if (requirements.hdr &&
        std::find(device.surfaceColorSpaces.begin(), device.surfaceColorSpaces.end(),
                  VK_COLOR_SPACE_HDR10_ST2084_EXT) == device.surfaceColorSpaces.end()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Vulkan device '%s' does not support HDR10 (ST.2084 PQ)", name);
        return false;
    }

    if (device.type == VK_PHYSICAL_DEVICE_TYPE_CPU && !requirements.allowSoftware) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Vulkan device '%s' is a (probably slow) software renderer. Set "
                    "PLVK_ALLOW_SOFTWARE=1 to allow using this device.",
                    name);
        return false;
    }
    return true;
}

int chooseDevice(const std::vector<DeviceDescription>& devices, const Requirements& requirements,
                 const std::function<bool(size_t)>& create)
{
    for (size_t i : tryOrder(devices)) {
        // Short-circuit: create runs only for suitable devices, and a failing create moves on
        // instead of aborting. The index returned refers to the caller's vector, not to the try
        // order.
        if (isSuitable(devices[i], requirements) && create(i)) {
            return static_cast<int>(i);
        }
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No suitable %sVulkan devices found!",
                 requirements.hdr ? "HDR-capable " : "");
    return -1;
}

VkPresentModeKHR choosePresentMode(bool enableVsync, const std::vector<VkPresentModeKHR>& offered)
{
    // The Vulkan specification requires every implementation to support FIFO, so it needs no check
    // against offered.
    if (enableVsync) {
        return VK_PRESENT_MODE_FIFO_KHR;
    }
    auto isOffered = [&](VkPresentModeKHR mode) {
        return std::find(offered.begin(), offered.end(), mode) != offered.end();
    };
    if (isOffered(VK_PRESENT_MODE_IMMEDIATE_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Using Immediate present mode with V-Sync disabled");
        return VK_PRESENT_MODE_IMMEDIATE_KHR;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Immediate present mode is not supported by the Vulkan driver. Latency may be "
                "higher than normal with V-Sync disabled.");
    // FIFO Relaxed ranks above Mailbox: offered {FIFO, MAILBOX} without V-Sync logs the warning
    // and returns Mailbox.
    if (isOffered(VK_PRESENT_MODE_FIFO_RELAXED_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Using FIFO Relaxed present mode with V-Sync disabled");
        return VK_PRESENT_MODE_FIFO_RELAXED_KHR;
    }
    if (isOffered(VK_PRESENT_MODE_MAILBOX_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Using Mailbox present mode with V-Sync disabled");
        return VK_PRESENT_MODE_MAILBOX_KHR;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using FIFO present mode with V-Sync disabled");
    return VK_PRESENT_MODE_FIFO_KHR;
}

}  // namespace PlVkChoice
