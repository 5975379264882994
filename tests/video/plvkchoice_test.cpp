// The Vulkan renderer's decisions that need no device: the device choice over
// described devices, the present mode over offered modes, libplacebo's log
// levels and the pixel formats it takes.
#include "videotestsupport.h"

#include "streaming/video/ffmpeg-renderers/plvk.h"
#include "streaming/video/ffmpeg-renderers/plvkchoice.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using PlVkChoice::DeviceDescription;
using PlVkChoice::Requirements;

namespace {

// Vulkan 1.3 passes the minimum-version check in every case below, while 1.1 fails it with "does
// not meet minimum Vulkan version", so swapping one for the other is enough to provoke that
// refusal.
constexpr uint32_t kVulkan11 = VK_MAKE_API_VERSION(0, 1, 1, 0);
constexpr uint32_t kVulkan13 = VK_MAKE_API_VERSION(0, 1, 3, 0);

// Builds a description that differs from the others only by name and type: Vulkan 1.3, able to
// present, and a surface offering just the sRGB non-linear colour space. Each case then changes
// the single field it examines, so any refusal comes from that field alone.
DeviceDescription device(const char* name, VkPhysicalDeviceType type)
{
    DeviceDescription d;
    d.name = name;
    d.apiVersion = kVulkan13;
    d.type = type;
    d.canPresent = true;
    d.surfaceColorSpaces = {VK_COLOR_SPACE_SRGB_NONLINEAR_KHR};
    return d;
}

// These base devices are shared by all tests and never modified; with() copies them. tryOrder
// sorts by their type, and isSuitable refuses the CPU one unless allowSoftware is set.
const DeviceDescription kIntegrated = device("integrated", VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU);
const DeviceDescription kDiscrete = device("discrete", VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU);
const DeviceDescription kVirtual = device("virtual", VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU);
const DeviceDescription kCpu = device("llvmpipe", VK_PHYSICAL_DEVICE_TYPE_CPU);

// Takes the description by value, so the shared constants stay untouched. `change` is a plain
// function pointer, so only lambdas that capture nothing can be passed, which is why every lambda
// given to it writes literal values.
DeviceDescription with(DeviceDescription d, void (*change)(DeviceDescription&))
{
    change(d);
    return d;
}

// Requirements for showing frames decoded in software. The remaining fields keep their defaults,
// and the cases show those defaults refuse CPU devices, ask for no HDR and apply the vendor
// refusal.
Requirements presenting(int videoFormat = VIDEO_FORMAT_H264)
{
    Requirements r;
    r.videoFormat = videoFormat;
    return r;
}

// Setting vulkanVideoDecoding makes isSuitable also demand the decode extension of the format's
// codec and apply the vendor refusal that allowIntel lifts.
Requirements decoding(int videoFormat)
{
    Requirements r = presenting(videoFormat);
    r.vulkanVideoDecoding = true;
    return r;
}

// Sets a variable, or removes it when given null, for one scope, and restores the earlier value or
// absence on destruction, so that cases in a loop and later tests do not see each other's
// settings. Only the name pointer is kept, so the name must outlive the object; the string
// literals used here do.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : m_Name(name)
    {
        // The old value is copied now because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            m_Old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        }
        else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        if (m_Old) {
            setenv(m_Name, m_Old->c_str(), 1);
        }
        else {
            unsetenv(m_Name);
        }
    }

private:
    const char* m_Name;
    // Empty when the variable was unset on entry, so the destructor unsets it rather than setting
    // it.
    std::optional<std::string> m_Old;
};

} // namespace

// tryOrder returns indices: index 0 first whatever its type, then the integrated GPUs, then the
// discrete ones, then the rest in their given order, with each index at most once. For {discrete,
// virtual, integrated, discrete} that gives 0, then 2 (integrated), then 3 (the remaining
// discrete), then 1 (virtual).
TEST(PlVkDeviceChoice, TriesFirstThenIntegratedThenDiscreteThenTheRest)
{
    struct Case {
        const char* name;
        std::vector<DeviceDescription> devices;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {"first device is discrete", {kDiscrete, kVirtual, kIntegrated, kDiscrete}, {0, 2, 3, 1}},
        {"integrated before discrete", {kVirtual, kDiscrete, kIntegrated}, {0, 2, 1}},
        {"first device integrated is tried once", {kIntegrated, kCpu, kIntegrated}, {0, 2, 1}},
        {"no GPUs", {kCpu, kVirtual}, {0, 1}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlVkChoice::tryOrder(c.devices), c.expected) << c.name;
    }
}

// chooseDevice walks the tryOrder order and checks isSuitable before calling the creation
// callback. Here the order is 0, 2, 1: device 0 is refused for its Vulkan 1.1 with one warning and
// is never created, and device 2, the integrated one, is created first.
TEST(PlVkDeviceChoice, FirstDeviceFailingFallsToTheIntegratedOne)
{
    SdlLogCapture log;
    const std::vector<DeviceDescription> devices = {with(kDiscrete,
                                                         [](DeviceDescription& d) {
                                                             d.name = "old";
                                                             d.apiVersion = kVulkan11;
                                                         }),
                                                    kDiscrete, kIntegrated};
    std::vector<size_t> created;
    // The callback receives the index into `devices` and returns whether creating that device
    // succeeded; the index it accepts is what chooseDevice returns.
    const int chosen = PlVkChoice::chooseDevice(devices, presenting(), [&](size_t i) {
        created.push_back(i);
        return true;
    });
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(created, std::vector<size_t>{2});
    EXPECT_EQ(log.count("Vulkan device 'old' does not meet minimum Vulkan version"), 1);

    // A device whose creation fails is not tried again; the next one is.
    created.clear();
    // Creation of 2 fails and the walk goes on to 1, the remaining discrete device, without
    // retrying 2; device 0 is again refused before creation.
    const int next = PlVkChoice::chooseDevice(devices, presenting(), [&](size_t i) {
        created.push_back(i);
        return i == 1;
    });
    EXPECT_EQ(next, 1);
    EXPECT_EQ(created, (std::vector<size_t>{2, 1}));
}

TEST(PlVkDeviceChoice, TestsOfOneDevice)
{
    // The vendor ID set here triggers the decoding refusal on its own, even though H.264 and H.265
    // decode extensions are present, as the "Skipping" warning case shows.
    auto intel = with(kIntegrated, [](DeviceDescription& d) {
        d.vendorId = 0x8086;
        d.extensions = {"VK_KHR_video_decode_h264", "VK_KHR_video_decode_h265"};
    });
    // Offers the H.265 decode extension but not the H.264 or AV1 ones, so decoding succeeds for
    // Main10 only.
    auto hevcDecoder = with(kDiscrete, [](DeviceDescription& d) {
        d.extensions = {"VK_KHR_swapchain", "VK_KHR_video_decode_h265"};
    });
    // Adds the HDR10 PQ colour space that an hdr requirement demands of the surface.
    auto hdrCapable =
        with(kDiscrete, [](DeviceDescription& d) { d.surfaceColorSpaces.push_back(VK_COLOR_SPACE_HDR10_ST2084_EXT); });
    // The HDR10 colour space is demanded only when `hdr` is set. Main10 alone passes on an
    // sRGB-only device, as the NoSuitableDevice test also shows.
    Requirements hdr = presenting(VIDEO_FORMAT_H265_MAIN10);
    hdr.hdr = true;
    Requirements software = presenting();
    software.allowSoftware = true;
    Requirements intelAllowed = decoding(VIDEO_FORMAT_H264);
    intelAllowed.allowIntel = true;

    struct Case {
        const char* name;
        DeviceDescription device;
        Requirements requirements;
        bool expected;
        const char* warning; // null: accepted, or refused without a message
    };
    // Each refusal produces exactly one message. The Vulkan 1.1 case proves the version check
    // comes first and stops further checks, and PYROWAVE maps to no codec family, so it is refused
    // silently.
    const Case cases[] = {
        {"Vulkan 1.1 refused whatever it offers",
         with(hdrCapable, [](DeviceDescription& d) { d.apiVersion = kVulkan11; }), hdr, false,
         "Vulkan device 'discrete' does not meet minimum Vulkan version"},
        {"no presentation support", with(kDiscrete, [](DeviceDescription& d) { d.canPresent = false; }), presenting(),
         false, "Vulkan device 'discrete' does not support presenting on window surface"},
        {"no HDR10 surface format", kDiscrete, hdr, false,
         "Vulkan device 'discrete' does not support HDR10 (ST.2084 PQ)"},
        {"HDR10 surface format", hdrCapable, hdr, true, nullptr},
        {"8-bit needs no HDR", kDiscrete, presenting(VIDEO_FORMAT_H265), true, nullptr},
        {"decode extension missing", hevcDecoder, decoding(VIDEO_FORMAT_H264), false,
         "Vulkan device 'discrete' does not support VK_KHR_video_decode_h264"},
        {"decode extension present", hevcDecoder, decoding(VIDEO_FORMAT_H265_MAIN10), true, nullptr},
        {"AV1 extension missing", hevcDecoder, decoding(VIDEO_FORMAT_AV1_MAIN8), false,
         "Vulkan device 'discrete' does not support VK_KHR_video_decode_av1"},
        {"format of no codec family", hevcDecoder, decoding(VIDEO_FORMAT_PYROWAVE), false, nullptr},
        {"Intel refused for Vulkan video decoding", intel, decoding(VIDEO_FORMAT_H264), false,
         "Skipping Intel GPU for Vulkan Video due to broken drivers"},
        {"Intel with PLVK_ALLOW_INTEL", intel, intelAllowed, true, nullptr},
        {"Intel for software frames", intel, presenting(), true, nullptr},
        {"CPU device refused", kCpu, presenting(), false,
         "Vulkan device 'llvmpipe' is a (probably slow) software renderer. Set "
         "PLVK_ALLOW_SOFTWARE=1 to allow using this device."},
        {"CPU device allowed", kCpu, software, true, nullptr},
    };
    // A fresh capture for each case, so that messages holds only what this isSuitable call logged.
    for (const Case& c : cases) {
        SdlLogCapture log;
        EXPECT_EQ(PlVkChoice::isSuitable(c.device, c.requirements), c.expected) << c.name;
        const std::vector<std::string> messages = log.messages();
        if (c.warning != nullptr) {
            EXPECT_EQ(messages, std::vector<std::string>{c.warning}) << c.name;
        }
        else {
            // gtest evaluates the streamed message only when the expectation fails, so front() is
            // never called on an empty vector.
            EXPECT_TRUE(messages.empty()) << c.name << ": " << messages.front();
        }
    }
}

// Cases show PLVK_ALLOW_SOFTWARE counts only for exactly "1" ("yes", "2" and " 1" do not), while
// PLVK_ALLOW_INTEL holds for "1", "2" and "0x10" but not for "yes" or "0".
TEST(PlVkDeviceChoice, EnvironmentSwitches)
{
    struct Case {
        const char* software;
        const char* intel;
        bool allowSoftware;
        bool allowIntel;
    };
    const Case cases[] = {
        {"1", "1", true, true},       {"yes", "yes", false, false}, {"2", "2", false, true},
        {nullptr, "0", false, false}, {" 1", "0x10", false, true},
    };
    for (const Case& c : cases) {
        ScopedEnvironment software("PLVK_ALLOW_SOFTWARE", c.software);
        ScopedEnvironment intel("PLVK_ALLOW_INTEL", c.intel);
        // The two boolean arguments stay fixed, so only the environment changes between cases.
        const Requirements r = Requirements::fromEnvironment(VIDEO_FORMAT_H264, false, false);
        EXPECT_EQ(r.allowSoftware, c.allowSoftware) << (c.software ? c.software : "unset");
        EXPECT_EQ(r.allowIntel, c.allowIntel) << c.intel;
    }
}

// With one sRGB-only discrete device and a Main10 format, the device is chosen unless `hdr` is
// requested. If it is, -1 comes back with the HDR-specific message; a lone refused CPU device gets
// the general message instead.
TEST(PlVkDeviceChoice, NoSuitableDeviceNamesHdrWhenRequired)
{
    const std::vector<DeviceDescription> devices = {kDiscrete};
    for (bool hdr : {true, false}) {
        SdlLogCapture log;
        Requirements r = presenting(VIDEO_FORMAT_H265_MAIN10);
        r.hdr = hdr;
        const int chosen = PlVkChoice::chooseDevice(devices, r, [](size_t) { return true; });
        EXPECT_EQ(chosen, hdr ? -1 : 0);
        EXPECT_EQ(log.count("No suitable HDR-capable Vulkan devices found!"), hdr ? 1 : 0);
    }
    SdlLogCapture log;
    EXPECT_EQ(PlVkChoice::chooseDevice({kCpu}, presenting(), [](size_t) { return true; }), -1);
    EXPECT_EQ(log.count("No suitable Vulkan devices found!"), 1);
}

// With V-Sync the result is always FIFO and nothing is logged. Without it the preference is
// Immediate, then FIFO Relaxed, then Mailbox, then FIFO, whatever the order offered. A missing
// Immediate mode is logged before the chosen mode, and an empty list (failed query) ends at FIFO.
TEST(PlVkPresentMode, LowestLatencyModeOffered)
{
    const VkPresentModeKHR immediate = VK_PRESENT_MODE_IMMEDIATE_KHR;
    const VkPresentModeKHR mailbox = VK_PRESENT_MODE_MAILBOX_KHR;
    const VkPresentModeKHR fifo = VK_PRESENT_MODE_FIFO_KHR;
    const VkPresentModeKHR relaxed = VK_PRESENT_MODE_FIFO_RELAXED_KHR;
    const std::string noImmediate =
        "Immediate present mode is not supported by the Vulkan driver. Latency may be higher than "
        "normal with V-Sync disabled.";
    struct Case {
        const char* name;
        bool vsync;
        std::vector<VkPresentModeKHR> offered;
        VkPresentModeKHR expected;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"V-Sync", true, {immediate, mailbox, fifo, relaxed}, fifo, {}},
        {"all offered",
         false,
         {fifo, relaxed, mailbox, immediate},
         immediate,
         {"Using Immediate present mode with V-Sync disabled"}},
        {"FIFO Relaxed",
         false,
         {fifo, mailbox, relaxed},
         relaxed,
         {noImmediate, "Using FIFO Relaxed present mode with V-Sync disabled"}},
        {"Mailbox", false, {fifo, mailbox}, mailbox, {noImmediate, "Using Mailbox present mode with V-Sync disabled"}},
        {"FIFO only", false, {fifo}, fifo, {noImmediate, "Using FIFO present mode with V-Sync disabled"}},
        {"query failed", false, {}, fifo, {noImmediate, "Using FIFO present mode with V-Sync disabled"}},
    };
    for (const Case& c : cases) {
        SdlLogCapture log;
        EXPECT_EQ(PlVkChoice::choosePresentMode(c.vsync, c.offered), c.expected) << c.name;
        EXPECT_EQ(log.messages(), c.lines) << c.name;
    }
}

// logCallback prefixes "libplacebo: " and maps each level to an SDL priority. NONE and TRACE both
// become VERBOSE. Warnings starting with "Masking `" are dropped, but the same text at error level
// is kept, and a level past TRACE is dropped.
TEST(PlVkRendererLog, LevelsMapToSdlPriorities)
{
    struct Case {
        pl_log_level level;
        const char* message;
        std::optional<SDL_LogPriority> priority; // nothing: dropped
    };
    const Case cases[] = {
        {PL_LOG_NONE, "none", SDL_LOG_PRIORITY_VERBOSE},
        {PL_LOG_FATAL, "fatal", SDL_LOG_PRIORITY_CRITICAL},
        {PL_LOG_ERR, "error", SDL_LOG_PRIORITY_ERROR},
        {PL_LOG_WARN, "warning", SDL_LOG_PRIORITY_WARN},
        {PL_LOG_WARN, "Masking `foo` from format", std::nullopt},
        {PL_LOG_ERR, "Masking `foo` from format", SDL_LOG_PRIORITY_ERROR},
        {PL_LOG_INFO, "info", SDL_LOG_PRIORITY_INFO},
        {PL_LOG_DEBUG, "debug", SDL_LOG_PRIORITY_DEBUG},
        {PL_LOG_TRACE, "trace", SDL_LOG_PRIORITY_VERBOSE},
        {static_cast<pl_log_level>(7), "beyond", std::nullopt},
    };
    struct Seen {
        SDL_LogPriority priority;
        std::string message;
        int count = 0;
    };
    // Without this, SDL would filter DEBUG and VERBOSE messages before they reached the capturing
    // output function.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    // The previous output function and its data are restored at the end so that later tests log as
    // before; only non-fatal EXPECTs come before that, so the restore is always reached.
    SDL_LogOutputFunction previous;
    void* previousData;
    SDL_LogGetOutputFunction(&previous, &previousData);
    Seen seen;
    // A captureless lambda converts to SDL's C callback type; `seen`, passed as userdata, records
    // the last priority and message and how many arrived.
    SDL_LogSetOutputFunction(
        [](void* data, int, SDL_LogPriority priority, const char* message) {
            auto* s = static_cast<Seen*>(data);
            s->priority = priority;
            s->message = message;
            s->count++;
        },
        &seen);
    for (const Case& c : cases) {
        // Reset for each case so that a dropped message is shown by a zero count and not by a
        // leftover one.
        seen = {};
        PlVkRenderer::logCallback(nullptr, c.level, c.message);
        if (c.priority) {
            EXPECT_EQ(seen.count, 1) << c.message;
            EXPECT_EQ(seen.priority, *c.priority) << c.message;
            EXPECT_EQ(seen.message, std::string("libplacebo: ") + c.message);
        }
        else {
            EXPECT_EQ(seen.count, 0) << c.message;
        }
    }
    SDL_LogSetOutputFunction(previous, previousData);
}

// Unset gives WARN, a numeric value is taken as the level (5 is DEBUG, 0 is NONE), and a
// non-numeric value falls back to WARN.
TEST(PlVkRendererLog, LevelFromTheEnvironment)
{
    const std::pair<const char*, pl_log_level> cases[] = {
        {nullptr, PL_LOG_WARN}, {"5", PL_LOG_DEBUG}, {"0", PL_LOG_NONE}, {"verbose", PL_LOG_WARN}};
    for (const auto& [value, expected] : cases) {
        ScopedEnvironment level("PLVK_LOG_LEVEL", value);
        EXPECT_EQ(PlVkRenderer::logLevelFromEnvironment(), expected) << (value ? value : "unset");
    }
}

// Without hardware decoding, Vulkan frames are always accepted, along with 8-bit 4:2:0 layouts for
// 8-bit formats, little-endian 10-bit 4:2:0 for Main10 and matching 4:4:4 layouts for 4:4:4
// formats. Big-endian P010 and a mismatched chroma layout are refused.
TEST(PlVkRendererAnswers, PixelFormatsAndCapabilities)
{
    struct Case {
        int videoFormat;
        AVPixelFormat format;
        bool expected;
    };
    const Case cases[] = {
        {VIDEO_FORMAT_H264, AV_PIX_FMT_VULKAN, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_YUVJ420P, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_NV12, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_NV21, true},
        {VIDEO_FORMAT_H264, AV_PIX_FMT_P010LE, false},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_P010LE, true},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_YUV420P10LE, true},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_P010BE, false},
        {VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_NV12, false},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUV444P, true},
        {VIDEO_FORMAT_H265_REXT8_444, AV_PIX_FMT_NV24, true},
        {VIDEO_FORMAT_AV1_HIGH8_444, AV_PIX_FMT_NV42, true},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUVJ444P, true},
        {VIDEO_FORMAT_H264_HIGH8_444, AV_PIX_FMT_YUV420P, false},
        {VIDEO_FORMAT_H265_REXT10_444, AV_PIX_FMT_YUV444P10LE, true},
        {VIDEO_FORMAT_AV1_HIGH10_444, AV_PIX_FMT_P410LE, true},
        {VIDEO_FORMAT_AV1_HIGH10_444, AV_PIX_FMT_YUV444P, false},
    };
    // Neither renderer is initialized; all these answers need no device or window.
    PlVkRenderer software(AV_HWDEVICE_TYPE_NONE, nullptr);
    PlVkRenderer vulkanDecoding(AV_HWDEVICE_TYPE_VULKAN, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(software.isPixelFormatSupported(c.videoFormat, c.format), c.expected)
            << c.videoFormat << " " << av_get_pix_fmt_name(c.format);
        // With Vulkan hardware decoding, only AV_PIX_FMT_VULKAN is accepted, for every video
        // format listed.
        EXPECT_EQ(vulkanDecoding.isPixelFormatSupported(c.videoFormat, c.format), c.format == AV_PIX_FMT_VULKAN)
            << "Vulkan video decoding, " << av_get_pix_fmt_name(c.format);
    }

    // With a backend, its answers.
    BaseAnswerRenderer backend;
    // Given a backend renderer, the pixel-format answers are taken from it rather than from the
    // table above.
    PlVkRenderer delegating(AV_HWDEVICE_TYPE_NONE, &backend);
    EXPECT_EQ(delegating.getPreferredPixelFormat(VIDEO_FORMAT_H264),
              backend.getPreferredPixelFormat(VIDEO_FORMAT_H264));
    EXPECT_EQ(delegating.isPixelFormatSupported(VIDEO_FORMAT_H264, AV_PIX_FMT_VULKAN),
              backend.isPixelFormatSupported(VIDEO_FORMAT_H264, AV_PIX_FMT_VULKAN));

    // Without a backend, Vulkan frames are preferred even though this renderer was built without a
    // hardware device type.
    EXPECT_EQ(software.getPreferredPixelFormat(VIDEO_FORMAT_H264), AV_PIX_FMT_VULKAN);
    EXPECT_EQ(software.getDecoderCapabilities(), 0x44);
    EXPECT_EQ(software.getRendererAttributes(), RENDERER_ATTR_HDR_OUTPUT);
    EXPECT_EQ(software.getDecoderColorspace(), 1);
    EXPECT_EQ(software.getToneMappingState(), 1);
    EXPECT_TRUE(software.isRenderThreadSupported());
    EXPECT_EQ(software.getRendererType(), IFFmpegRenderer::Vulkan);
    EXPECT_STREQ(software.getRendererName(), "Vulkan (libplacebo)");

    // No flags, size, display, or both give true; a flag outside those two, alone or combined,
    // gives false.
    const std::pair<int, bool> windowChanges[] = {{0, true},
                                                  {WINDOW_STATE_CHANGE_SIZE, true},
                                                  {WINDOW_STATE_CHANGE_DISPLAY, true},
                                                  {WINDOW_STATE_CHANGE_SIZE | WINDOW_STATE_CHANGE_DISPLAY, true},
                                                  {0x04, false},
                                                  {0x05, false}};
    for (const auto& [flags, expected] : windowChanges) {
        WindowStateChangeInfo info{};
        info.stateChangeFlags = flags;
        EXPECT_EQ(software.notifyWindowChanged(&info), expected) << "flags " << flags;
    }
}
