// The Vulkan renderer's choices that need no device: which physical device to
// present on (as a pure function over descriptions the Vulkan queries fill)
// and which present mode to ask for. Refusals and choices are logged here.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PlVkChoice {

// What the renderer learnt about one physical device.
struct DeviceDescription
{
    std::string name;
    uint32_t apiVersion = 0;
    uint32_t vendorId = 0;
    VkPhysicalDeviceType type = VK_PHYSICAL_DEVICE_TYPE_OTHER;
    std::vector<std::string> extensions;  // only queried for Vulkan video decoding
    bool canPresent = false;              // some queue family presents on the window surface
    std::vector<VkColorSpaceKHR> surfaceColorSpaces;
};

struct Requirements
{
    int videoFormat = 0;
    bool vulkanVideoDecoding = false;
    bool hdr = false;
    bool allowSoftware = false;  // PLVK_ALLOW_SOFTWARE is exactly "1"
    bool allowIntel = false;     // PLVK_ALLOW_INTEL is a non-zero integer

    // The two switches read from the process environment.
    static Requirements fromEnvironment(int videoFormat, bool vulkanVideoDecoding, bool hdr);
};

// Indices in the order they are tried: the first device, then integrated
// GPUs, then discrete GPUs, then the rest; each at most once.
std::vector<size_t> tryOrder(const std::vector<DeviceDescription>& devices);

// The decode extension for the codec of a video format, or null for a
// format of no known codec family.
const char* decodeExtensionFor(int videoFormat);

// Whether the device passes every test before device creation; a refusal
// is logged as a warning naming the device.
bool isSuitable(const DeviceDescription& device, const Requirements& requirements);

// Tries the suitable devices in order and takes the first for which
// `create` succeeds; its index, or -1 after logging that none was suitable.
int chooseDevice(const std::vector<DeviceDescription>& devices, const Requirements& requirements,
                 const std::function<bool(size_t)>& create);

// FIFO with V-Sync; without it the lowest-latency mode offered.
VkPresentModeKHR choosePresentMode(bool enableVsync, const std::vector<VkPresentModeKHR>& offered);

}  // namespace PlVkChoice
