// The decoder front end on this machine (no GPU): software decoders with the
// SDL renderer after a real test decode, the environment switches seen
// through the log, and the pass rules with renderer stand-ins put in through
// the factories. Needs an X display (run under xvfb-run).

#include "settings/streamingpreferences.h"
#include "streaming/video/ffmpeg-renderers/hwaccelcandidates.h"
#include "streaming/video/ffmpeg-renderers/sdlvid.h"
#include "streaming/video/ffmpeg-renderers/videoenhancement.h"
#include "streaming/video/ffmpegvideodecoder.h"
#include "streaming/video/testframes.h"

#include "sdlvideoenvironment.h"
#include "testpaths.h"
#include "videotestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Exercises how the decoder front end picks a decoder and renderer by calling initialize on a
// subclass whose renderer factories record every request. Each test then checks the SDL log lines,
// the recorded hardware passes and configurations, and the resulting codec context. Environment
// variables that steer the choice are set per case through a scope object that puts the old values
// back on exit. Each case builds a fresh log capture and decoder, so no lines or counts carry over
// between cases. Further tests check the hardware renderer candidate table, the renderer chosen
// for a given pass and device type, and the embedded test frames as ffprobe reads them.
const auto* const kSdlVideo = SdlVideoEnvironment::install();

// Sets environment variables for one scope and restores what was there.
class EnvironmentScope
{
public:
    // Each old value is read before it is overwritten, so the destructor can restore it. A name
    // that was not set is remembered as nullopt and is unset again later.
    explicit EnvironmentScope(const std::map<std::string, std::string>& values)
    {
        for (const auto& [name, value] : values) {
            const char* previous = std::getenv(name.c_str());
            m_Previous[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // Restores every name the constructor touched: previous values are written back, and names
    // that had none are removed.
    ~EnvironmentScope()
    {
        for (const auto& [name, value] : m_Previous) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            }
            else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_Previous;
};

// A hardware renderer stand-in whose initialize fails with a chosen reason.
class FailingRenderer : public IFFmpegRenderer
{
public:
    // The counter belongs to the caller and must outlive the renderer. initialize increments it on
    // every call, which lets a test tell a renderer that was retried from one that was skipped.
    FailingRenderer(RendererType type, InitFailureReason reason, int* initializeCalls)
        : IFFmpegRenderer(type), m_Reason(reason), m_InitializeCalls(initializeCalls)
    {}
    bool initialize(PDECODER_PARAMETERS) override
    {
        (*m_InitializeCalls)++;
        // Records the chosen reason for the decoder to act on; the pass-rule test shows that this
        // reason decides whether later passes, or later uses of the same renderer type, run.
        m_InitFailureReason = m_Reason;
        return false;
    }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return false; }
    void renderFrame(AVFrame*) override {}

private:
    InitFailureReason m_Reason;
    int* m_InitializeCalls;
};

// In place of the Vulkan renderer: prefers NV12, also takes P010, and is
// unavailable like the real one on a machine without Vulkan video.
class VulkanLikeRenderer : public IFFmpegRenderer
{
public:
    // Its initialize always fails as unavailable, so the decoder logs it as failed once and skips
    // it afterwards, which the slow-renderer test counts.
    VulkanLikeRenderer() : IFFmpegRenderer(RendererType::Vulkan) {}
    bool initialize(PDECODER_PARAMETERS) override
    {
        m_InitFailureReason = RendererUnavailable;
        return false;
    }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return false; }
    void renderFrame(AVFrame*) override {}
    enum AVPixelFormat getPreferredPixelFormat(int) override { return AV_PIX_FMT_NV12; }
    // Accepts only NV12 and P010LE, so after its preferred-format attempt the decoder also tries
    // it for the compatible P010 output.
    bool isPixelFormatSupported(int, enum AVPixelFormat format) override
    {
        return format == AV_PIX_FMT_NV12 || format == AV_PIX_FMT_P010LE;
    }
};

// The SDL renderer, noting the stream size of every initialize.
class SizeRecordingSdlRenderer : public SdlRenderer
{
public:
    explicit SizeRecordingSdlRenderer(std::vector<std::pair<int, int>>* sizes) : m_Sizes(sizes) {}
    // Records the size before delegating, so an initialize that fails is still recorded; the
    // separate-test-decoder case relies on this to see the probe size followed by the stream size.
    bool initialize(PDECODER_PARAMETERS params) override
    {
        m_Sizes->emplace_back(params->width, params->height);
        return SdlRenderer::initialize(params);
    }

private:
    std::vector<std::pair<int, int>>* m_Sizes;
};

// The decoder with its renderer factories open to the test.
class TestDecoder : public FFmpegVideoDecoder
{
public:
    // testOnly is passed straight to the decoder's constructor; the probe test compares the FFmpeg
    // log level left after each mode.
    explicit TestDecoder(bool testOnly = false) : FFmpegVideoDecoder(testOnly) {}

    // When set, this replaces the default hardware renderer creation and receives the same
    // configuration and pass the decoder asked for.
    std::function<std::unique_ptr<IFFmpegRenderer>(const AVCodecHWConfig*, int)> hwAccelFactory;
    bool vulkanLike = false;
    // This vector and hwAccelConfigs are appended together on every hardware request, including
    // requests that yield no renderer, so entry i of each describes the same request.
    std::vector<int> hwAccelPasses;
    std::vector<const AVCodecHWConfig*> hwAccelConfigs;
    // Counts renderers actually produced: a null hardware result is not counted, while every
    // Vulkan or SDL request is counted, even if that renderer later fails to initialize.
    int rendererCount = 0;
    std::vector<std::pair<int, int>> sdlSizes;

    AVCodecContext* context() const { return m_VideoDecoderCtx; }
    // Gives an empty name when there is no codec context.
    const char* decoderName() const { return m_VideoDecoderCtx ? m_VideoDecoderCtx->codec->name : ""; }

protected:
    std::unique_ptr<IFFmpegRenderer> makeHwAccelRenderer(const AVCodecHWConfig* config, int pass) override
    {
        hwAccelPasses.push_back(pass);
        hwAccelConfigs.push_back(config);
        std::unique_ptr<IFFmpegRenderer> renderer =
            hwAccelFactory ? hwAccelFactory(config, pass) : FFmpegVideoDecoder::makeHwAccelRenderer(config, pass);
        rendererCount += renderer ? 1 : 0;
        return renderer;
    }
    std::unique_ptr<IFFmpegRenderer> makeVulkanRenderer() override
    {
        rendererCount++;
        if (vulkanLike) {
            // Returned whenever vulkanLike is set, so tests see the same Vulkan behavior on any
            // machine.
            return std::make_unique<VulkanLikeRenderer>();
        }
        return FFmpegVideoDecoder::makeVulkanRenderer();
    }
    std::unique_ptr<IFFmpegRenderer> makeSdlRenderer() override
    {
        rendererCount++;
        // Every SDL renderer the decoder asks for records its stream sizes into sdlSizes.
        return std::make_unique<SizeRecordingSdlRenderer>(&sdlSizes);
    }
};

// One slice per decoder thread; at 1080p no codec gained from a second
// thread, whatever the CPUs.
int expectedSoftwareThreads(int)
{
    return 1;
}

int expectedSoftwareCapabilities(int videoFormat = VIDEO_FORMAT_H264)
{
    // With one thread, 1 << 24 is 0x1000000, and adding 0xE4 gives 0x10000E4.
    return (expectedSoftwareThreads(videoFormat) << 24) | 0xE4;
}

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    // Matches whole lines only; a line that merely contains the text does not count.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const auto& line : lines) {
        // Every line, the last one included, gets a trailing newline.
        joined += line + "\n";
    }
    return joined;
}

std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& line : lines) {
        // rfind starting at position 0 can match only at the start, so this tests for the prefix
        // without searching the rest of the line; the order of the input is kept.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

class DecoderSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A small hidden window is enough, because the parameters below always ask for 1920x1080
        // whatever its size.
        window = SDL_CreateWindow("decoder", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override { SDL_DestroyWindow(window); }

    // Every test starts from these parameters: a 1920x1080, 60 fps stream into the fixture's
    // window, with renderer selection -1 and the auto decoder choice unless another choice is
    // given.
    DECODER_PARAMETERS params(int videoFormat, int selection = StreamingPreferences::VDS_AUTO)
    {
        DECODER_PARAMETERS p{};
        p.window = window;
        p.videoDecoderSelection = selection;
        p.rendererSelection = -1;
        p.videoFormat = videoFormat;
        p.width = 1920;
        p.height = 1080;
        p.frameRate = 60;
        return p;
    }

    SDL_Window* window = nullptr;
    TestSession session;
};

TEST_F(DecoderSelectionTest, SoftwareDecodersWithTheSdlRendererOnThisMachine)
{
    struct Case {
        int videoFormat;
        const char* decoder;
        bool spsFixup;
    } cases[] = {
        {VIDEO_FORMAT_H264, "h264", true},
        {VIDEO_FORMAT_H265, "hevc", false},
        {VIDEO_FORMAT_AV1_MAIN8, "libdav1d", false},
    };
    // Each case gets its own log capture and decoder, so lines logged for one codec cannot satisfy
    // another codec's checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoder);
        SdlLogCapture log;
        TestDecoder decoder;
        DECODER_PARAMETERS p = params(c.videoFormat);
        ASSERT_TRUE(decoder.initialize(&p));
        EXPECT_STREQ(decoder.decoderName(), c.decoder);
        EXPECT_FALSE(decoder.isHardwareAccelerated());
        EXPECT_EQ(decoder.getDecoderCapabilities(), expectedSoftwareCapabilities(c.videoFormat));
        EXPECT_EQ(decoder.context()->thread_count, expectedSoftwareThreads(c.videoFormat));
        EXPECT_EQ(decoder.context()->thread_type, FF_THREAD_SLICE);
        auto lines = log.messages();
        EXPECT_TRUE(contains(lines, "Renderer 'SDL' chosen"));
        EXPECT_TRUE(contains(lines, "Test decode successful"));
        // The H.264 SPS line is expected for H.264 alone and must be absent for HEVC and AV1.
        EXPECT_EQ(contains(lines, "Using H.264 SPS fixup"), c.spsFixup);
    }
}

namespace {

// FFmpeg messages that pass FFmpeg's own level and are more detailed than
// info, as the program's log handler would write them.
std::vector<std::string> g_DetailedFfmpegLines;

void collectDetailedFfmpegLines(void*, int level, const char* format, va_list args)
{
    // Only the low byte is treated as the level. Larger FFmpeg levels are more detailed, so
    // dropping messages at or below info, and messages above the level now set, keeps exactly
    // those that pass the level and are finer than info.
    const int messageLevel = level & 0xFF;
    if (messageLevel <= AV_LOG_INFO || messageLevel > av_log_get_level()) {
        return;
    }
    // vsnprintf cuts longer messages to 511 characters.
    char text[512];
    vsnprintf(text, sizeof(text), format, args);
    g_DetailedFfmpegLines.emplace_back(text);
}

} // namespace

TEST_F(DecoderSelectionTest, ProbesLeaveFfmpegDebugLinesOutOfTheLog)
{
    // Installed before any decoder is built, so messages from every initialize below reach the
    // collector.
    av_log_set_callback(collectDetailedFfmpegLines);
    for (const bool testOnly : {true, false}) {
        for (const int videoFormat : {VIDEO_FORMAT_H264, VIDEO_FORMAT_H265}) {
            SCOPED_TRACE(std::string(testOnly ? "probe " : "stream ") + std::to_string(videoFormat));
            // Cleared for each combination, so each check sees only the lines of one initialize.
            g_DetailedFfmpegLines.clear();
            TestDecoder decoder(testOnly);
            DECODER_PARAMETERS p = params(videoFormat);
            ASSERT_TRUE(decoder.initialize(&p));
            // The streamed message, including front(), is evaluated only when the expectation
            // fails, which is when the list is not empty.
            EXPECT_TRUE(g_DetailedFfmpegLines.empty())
                << g_DetailedFfmpegLines.size() << " lines, first: " << g_DetailedFfmpegLines.front();
            // The stream's own first frames still get FFmpeg's detail.
            EXPECT_EQ(av_log_get_level(), testOnly ? AV_LOG_INFO : AV_LOG_DEBUG);
        }
    }
    // Puts back FFmpeg's default handler and the info level, so later tests start from the usual
    // settings.
    av_log_set_callback(av_log_default_callback);
    av_log_set_level(AV_LOG_INFO);
}

TEST_F(DecoderSelectionTest, EnhancementWishLeavesTheRecordNotAvailableWithoutDirect3D)
{
    TestDecoder decoder;
    DECODER_PARAMETERS p = params(VIDEO_FORMAT_H264);
    p.enableVideoEnhancement = true;
    ASSERT_TRUE(decoder.initialize(&p));
    // The record returned here is the one initialize leaves behind; asking for enhancement without
    // Direct3D leaves it disabled, not capable, and with adapter index -1.
    const VideoEnhancementState& state = videoEnhancementState();
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(state.isCapable());
    EXPECT_EQ(state.adapterIndex, -1);
}

TEST_F(DecoderSelectionTest, TenBitFormatsFindNoRendererYet)
{
    SdlLogCapture log;
    TestDecoder decoder;
    DECODER_PARAMETERS p = params(VIDEO_FORMAT_H265_MAIN10);
    EXPECT_FALSE(decoder.initialize(&p));
    // initialize fails for the 10-bit HEVC format, and the failure line quotes the format by its
    // number.
    EXPECT_TRUE(contains(log.messages(), "Unable to find working decoder for format: 200"));
}

// One environment-switch case: the variables to set, the format and decoder selection, the
// expected result of initialize, log lines that must or must not appear, and an optional extra
// check on the decoder.
struct SwitchCase {
    const char* name;
    std::map<std::string, std::string> environment;
    int videoFormat;
    int selection;
    bool result;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    std::function<void(TestDecoder&)> check;
};

// Lets googletest print a case by its name when it reports a failing parameter.
void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.name;
}

class DecoderSwitchTest : public DecoderSelectionTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(DecoderSwitchTest, SwitchIsFollowed)
{
    const SwitchCase& c = GetParam();
    // Declared first, so the variables are restored only after the log capture and the decoder are
    // destroyed.
    EnvironmentScope environment(c.environment);
    SdlLogCapture log;
    TestDecoder decoder;
    DECODER_PARAMETERS p = params(c.videoFormat, c.selection);
    const bool initialized = decoder.initialize(&p);
    auto lines = log.messages();
    // Fatal on a mismatch, with the whole log attached, because the line checks below mean little
    // once the result is wrong.
    ASSERT_EQ(initialized, c.result) << "log:\n" << joinLines(lines);
    for (const auto& line : c.present) {
        EXPECT_TRUE(contains(lines, line)) << "missing: " << line;
    }
    for (const auto& line : c.absent) {
        EXPECT_FALSE(contains(lines, line)) << "unexpected: " << line;
    }
    if (c.check) {
        c.check(decoder);
    }
}

// Among these cases, a hint for one codec is ignored for another, and an unknown hint falls back
// and still succeeds. DECODER_CAPS set to 0 gives 0xA0, while a non-numeric value leaves the
// computed capabilities. An option override reaches the codec context. Forced hardware fails here
// after running hardware passes, and forced software runs none.
const SwitchCase kSwitchCases[] = {
    {"av1_hint",
     {{"AV1_DECODER_HINT", "libdav1d"}},
     VIDEO_FORMAT_AV1_MAIN8,
     StreamingPreferences::VDS_AUTO,
     true,
     {"Using custom AV1 decoder (AV1_DECODER_HINT): libdav1d", "Renderer 'SDL' chosen"},
     {},
     [](TestDecoder& d) { EXPECT_TRUE(d.hwAccelPasses.empty()) << "no hardware pass after the hint"; }},
    {"unknown_h264_hint",
     {{"H264_DECODER_HINT", "no_such_decoder"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Custom H.264 decoder (H264_DECODER_HINT) failed to load: no_such_decoder", "Renderer 'SDL' chosen"},
     {},
     nullptr},
    {"hevc_hint_ignored_for_h264",
     {{"HEVC_DECODER_HINT", "hevc"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Renderer 'SDL' chosen"},
     {"Using custom HEVC decoder (HEVC_DECODER_HINT): hevc",
      "Custom HEVC decoder (HEVC_DECODER_HINT) failed to load: hevc"},
     [](TestDecoder& d) { EXPECT_STREQ(d.decoderName(), "h264"); }},
    {"force_hardware_fails_here",
     {},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_HARDWARE,
     false,
     {"Unable to find working decoder for format: 1"},
     {"Renderer 'SDL' chosen"},
     [](TestDecoder& d) { EXPECT_FALSE(d.hwAccelPasses.empty()) << "hardware passes ran"; }},
    {"force_software_skips_hardware",
     {},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Renderer 'SDL' chosen"},
     {},
     [](TestDecoder& d) { EXPECT_TRUE(d.hwAccelPasses.empty()) << "no hardware pass runs"; }},
    {"separate_test_decoder_h264",
     {{"SEPARATE_TEST_DECODER", "1"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Not reusing test decoder for h264", "Renderer 'SDL' chosen"},
     {"Test decode successful"},
     [](TestDecoder& d) {
         // With a separate test decoder, the SDL renderer is initialized twice: first at 1280x720
         // for the test decode, then at the stream's 1920x1080.
         EXPECT_EQ(d.sdlSizes, (std::vector<std::pair<int, int>>{{1280, 720}, {1920, 1080}}));
     }},
    {"same_decoder_tests_av1",
     {{"SEPARATE_TEST_DECODER", "0"}},
     VIDEO_FORMAT_AV1_MAIN8,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Test decode successful", "Renderer 'SDL' chosen"},
     {"Not reusing test decoder for libdav1d"},
     [](TestDecoder& d) {
         // When the test decoder is reused, the SDL renderer is initialized only once, at the
         // stream size.
         EXPECT_EQ(d.sdlSizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
     }},
    {"decoder_caps_override",
     {{"DECODER_CAPS", "0"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {},
     {},
     [](TestDecoder& d) { EXPECT_EQ(d.getDecoderCapabilities(), 0xA0); }},
    {"decoder_caps_not_a_number",
     {{"DECODER_CAPS", "lots"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {},
     {},
     [](TestDecoder& d) { EXPECT_EQ(d.getDecoderCapabilities(), expectedSoftwareCapabilities()); }},
    {"h264_avoptions",
     {{"H264_AVOPTIONS", "skip_loop_filter=all"}},
     VIDEO_FORMAT_H264,
     StreamingPreferences::VDS_FORCE_SOFTWARE,
     true,
     {"Applying FFmpeg option overrides for h264: skip_loop_filter=all"},
     {},
     [](TestDecoder& d) { EXPECT_EQ(d.context()->skip_loop_filter, AVDISCARD_ALL); }},
    {"pyrowave_tries_nothing",
     {},
     VIDEO_FORMAT_PYROWAVE,
     StreamingPreferences::VDS_AUTO,
     false,
     {"Unable to find working decoder for format: 10000"},
     {},
     [](TestDecoder& d) {
         // No factory is asked for any renderer for this format, hardware or otherwise.
         EXPECT_EQ(d.rendererCount, 0);
         EXPECT_TRUE(d.hwAccelPasses.empty());
     }},
};

// Test names come from each case's name field, which googletest requires to contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Switches, DecoderSwitchTest, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The "Trying" lines of one decoder with a pixel-format list (NVDEC's H.264
// decoder: CUDA, NV12, P010, P016), given by hint so that no other decoder
// adds lines; it cannot open here, so every attempt is made.
TEST_F(DecoderSelectionTest, SlowRenderersAreTriedLast)
{
    // The line for the renderer's preferred format; the other two lines come from the
    // compatible-format attempts.
    const std::string vkPreferred = "Trying PlVkRenderer for codec h264_cuvid due to preferred pixel format: 0x17";
    const std::string sdlCompatible = "Trying SdlRenderer for codec h264_cuvid due to compatible pixel format: 0x17";
    // The value is written in lowercase hex without padding, in the same style as the other two
    // lines, so it follows the P010LE value of the FFmpeg build in use.
    const std::string vkCompatible =
        "Trying PlVkRenderer for codec h264_cuvid due to compatible pixel format: 0x" + [] {
            char hex[16];
            snprintf(hex, sizeof(hex), "%x", AV_PIX_FMT_P010LE);
            return std::string(hex);
        }();
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<std::string> order;
    } cases[] = {
        {"neither slow", {}, {vkPreferred, sdlCompatible, vkCompatible}},
        {"GL_IS_SLOW alone", {{"GL_IS_SLOW", "1"}}, {vkPreferred, vkCompatible, sdlCompatible}},
        {"GL slow, Vulkan not",
         {{"GL_IS_SLOW", "1"}, {"VULKAN_IS_SLOW", "0"}},
         {vkPreferred, vkCompatible, sdlCompatible}},
        {"Vulkan slow alone", {{"VULKAN_IS_SLOW", "1"}}, {sdlCompatible, vkPreferred, vkCompatible}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's variables are copied and the hint is added, so every case runs only the
        // h264_cuvid decoder's attempts.
        std::map<std::string, std::string> environment = c.environment;
        environment["H264_DECODER_HINT"] = "h264_cuvid";
        EnvironmentScope scope(environment);
        SdlLogCapture log;
        TestDecoder decoder;
        decoder.vulkanLike = true;
        // Forced software keeps hardware passes from adding their own Trying lines; initialize is
        // still expected to succeed after the hinted decoder fails to load.
        DECODER_PARAMETERS p = params(VIDEO_FORMAT_H264, StreamingPreferences::VDS_FORCE_SOFTWARE);
        ASSERT_TRUE(decoder.initialize(&p));
        auto lines = log.messages();
        // With neither switch, the order is preferred Vulkan, then SDL, then compatible Vulkan.
        // GL_IS_SLOW moves SDL last, VULKAN_IS_SLOW set to 0 counts as not slow, and
        // VULKAN_IS_SLOW alone puts SDL first.
        EXPECT_EQ(linesStartingWith(lines, "Trying "), c.order);
        EXPECT_TRUE(contains(lines, "Custom H.264 decoder (H264_DECODER_HINT) failed to load: h264_cuvid"));
        EXPECT_TRUE(contains(lines, "No renderer can handle output from decoder: h264_cuvid"));
        // The Vulkan-like renderer fails once as unavailable and is skipped on at least one later
        // attempt.
        EXPECT_EQ(log.count("'Vulkan (libplacebo)' failed to initialize. It will not be tried again."), 1);
        EXPECT_GE(log.count("Skipping 'Vulkan (libplacebo)' due to prior failure"), 1);
    }
}

TEST_F(DecoderSelectionTest, HardwarePassRules)
{
    struct Case {
        const char* name;
        IFFmpegRenderer::RendererType type;
        IFFmpegRenderer::InitFailureReason reason;
        bool laterPassesRun;
        int skippedLines;
    } cases[] = {
        {"no hardware support drops the decoder", IFFmpegRenderer::D3D11VA, IFFmpegRenderer::NoHardwareSupport, false,
         0},
        {"unspecified failure keeps it", IFFmpegRenderer::Unknown, IFFmpegRenderer::Unspecified, true, 0},
        {"unavailable renderer is not tried again", IFFmpegRenderer::D3D11VA, IFFmpegRenderer::RendererUnavailable,
         true, -1},
        {"type 0 is always retried", IFFmpegRenderer::Unknown, IFFmpegRenderer::RendererUnavailable, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdlLogCapture log;
        TestDecoder decoder;
        int initializeCalls = 0;
        // Every hardware request returns a renderer of the case's type and failure reason, and
        // forced hardware leaves no software path, so initialize is expected to fail.
        decoder.hwAccelFactory = [&](const AVCodecHWConfig*, int) {
            return std::make_unique<FailingRenderer>(c.type, c.reason, &initializeCalls);
        };
        DECODER_PARAMETERS p = params(VIDEO_FORMAT_H264, StreamingPreferences::VDS_FORCE_HARDWARE);
        EXPECT_FALSE(decoder.initialize(&p));

        // True when any request came from a pass after the first.
        const bool laterPasses = std::count_if(decoder.hwAccelPasses.begin(), decoder.hwAccelPasses.end(),
                                               [](int pass) { return pass > 0; }) > 0;
        EXPECT_EQ(laterPasses, c.laterPassesRun);
        const int noHardwareLines =
            log.count("Skipping remaining hwaccels due lack of hardware support for specified codec");
        // The no-hardware line appears exactly in the NoHardwareSupport case, which is also the
        // only case in which later passes do not run.
        EXPECT_EQ(noHardwareLines > 0, c.reason == IFFmpegRenderer::NoHardwareSupport);

        const int unavailableLines = log.count("'D3D11VA' failed to initialize. It will not be tried again.");
        const int skippedLines = log.count("Skipping 'D3D11VA' due to prior failure");
        // An unavailable D3D11VA renderer is initialized once, and each later request is skipped
        // with a log line, so the skip count equals the request count minus one; for example, four
        // requests give one initialize and three skip lines.
        if (c.type == IFFmpegRenderer::D3D11VA && c.reason == IFFmpegRenderer::RendererUnavailable) {
            EXPECT_EQ(unavailableLines, 1);
            EXPECT_EQ(initializeCalls, 1);
            EXPECT_EQ(skippedLines, static_cast<int>(decoder.hwAccelPasses.size()) - 1);
            EXPECT_GT(skippedLines, 0);
        }
        else {
            EXPECT_EQ(unavailableLines, 0);
            EXPECT_EQ(skippedLines, 0);
        }
        // Type Unknown is not marked as failed even when unavailable, so its initialize runs on
        // every request, and here that is more than once.
        if (c.type == IFFmpegRenderer::Unknown) {
            EXPECT_EQ(initializeCalls, static_cast<int>(decoder.hwAccelPasses.size()));
            EXPECT_GT(initializeCalls, 1);
        }
    }
}

// The name of the decoder of `codecId` a hardware configuration belongs to
// (decoders of different codecs share configurations).
std::string decoderOfConfig(const AVCodecHWConfig* config, AVCodecID codecId)
{
    // Scans every registered codec but keeps only decoders of codecId, because one configuration
    // object can belong to decoders of different codecs.
    void* iterator = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&iterator)) {
        if (codec->id != codecId || !av_codec_is_decoder(codec)) {
            continue;
        }
        // Walks the decoder's configurations until avcodec_get_hw_config returns null, matching by
        // pointer identity rather than by content.
        for (int i = 0; const AVCodecHWConfig* candidate = avcodec_get_hw_config(codec, i); i++) {
            if (candidate == config) {
                return codec->name;
            }
        }
    }
    // Returned when no decoder of codecId owns the configuration.
    return "?";
}

// Every hardware configuration the passes offer a renderer, in order, as
// "decoder pass device" with FFmpeg 5.1 as Debian 12 builds it: decoders
// with hardware configurations in pass 0, the hardware-only decoders (those
// with a hardware pixel format first, each through its own three passes),
// then passes 1 and 2; a decoder that has no hardware support would be
// dropped, but nothing here reports that.
TEST_F(DecoderSelectionTest, HardwareCandidatesInTrialOrder)
{
    // What one codec's decoders offer: "<codec>" with CUDA, VA-API and VDPAU
    // configurations, "<codec>_qsv" with Quick Sync, and the hardware-only
    // "<codec>_cuvid" with CUDA.
    auto walk = [](const std::string& codec) {
        // Builds the expected trial list for one codec: 4 entries for each of the three sweeps
        // plus 3 for each of the two hardware-only rounds, which makes 18 in all.
        std::vector<std::string> tried;
        auto sweep = [&](int pass) {
            for (const char* device : {"cuda", "vaapi", "vdpau"}) {
                tried.push_back(codec + " " + std::to_string(pass) + " " + device);
            }
            tried.push_back(codec + "_qsv " + std::to_string(pass) + " qsv");
        };
        auto ownPasses = [&] {
            for (int pass = 0; pass < 3; pass++) {
                tried.push_back(codec + "_cuvid " + std::to_string(pass) + " cuda");
            }
        };
        sweep(0);
        ownPasses(); // hardware-only decoders with a hardware pixel format
        ownPasses(); // every hardware-only decoder
        sweep(1);
        sweep(2);
        return tried;
    };
    struct Case {
        const char* name;
        int videoFormat;
        AVCodecID codecId;
        int selection;
        std::vector<std::string> tried;
        const char* chosenDecoder; // null: none
    } cases[] = {
        {"H.264, hardware only", VIDEO_FORMAT_H264, AV_CODEC_ID_H264, StreamingPreferences::VDS_FORCE_HARDWARE,
         walk("h264"), nullptr},
        {"HEVC, then software", VIDEO_FORMAT_H265, AV_CODEC_ID_HEVC, StreamingPreferences::VDS_AUTO, walk("hevc"),
         "hevc"},
        {"AV1, hardware only", VIDEO_FORMAT_AV1_MAIN8, AV_CODEC_ID_AV1, StreamingPreferences::VDS_FORCE_HARDWARE,
         walk("av1"), nullptr},
        {"software only", VIDEO_FORMAT_H264, AV_CODEC_ID_H264, StreamingPreferences::VDS_FORCE_SOFTWARE, {}, "h264"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDecoder decoder;
        decoder.vulkanLike = true;
        DECODER_PARAMETERS p = params(c.videoFormat, c.selection);
        // A null chosen decoder means initialize is expected to fail.
        EXPECT_EQ(decoder.initialize(&p), c.chosenDecoder != nullptr);
        std::vector<std::string> tried;
        for (size_t i = 0; i < decoder.hwAccelConfigs.size(); i++) {
            const AVCodecHWConfig* config = decoder.hwAccelConfigs[i];
            // The two recorded vectors are filled together, so index i pairs a configuration with
            // the pass it was offered in.
            tried.push_back(decoderOfConfig(config, c.codecId) + " " + std::to_string(decoder.hwAccelPasses[i]) + " " +
                            av_hwdevice_get_type_name(config->device_type));
            // None of these device types has a renderer candidate here.
            EXPECT_EQ(findHwAccelRendererCandidate(config, decoder.hwAccelPasses[i]), nullptr) << tried.back();
        }
        // For the software-only case the expected list is empty, because no hardware request is
        // made.
        EXPECT_EQ(tried, c.tried);
        if (c.chosenDecoder != nullptr) {
            EXPECT_STREQ(decoder.decoderName(), c.chosenDecoder);
        }
    }
}

// The candidate table itself: its order, and the renderers that exist only
// on another platform holding their places with stand-ins that decline
// without a reason, so the next candidate is tried.
TEST(HwAccelRenderers, CandidateTable)
{
    struct Row {
        int pass;
        AVHWDeviceType deviceType;
        unsigned platforms;
        int rendererType;
    } expected[] = {
        {0, AV_HWDEVICE_TYPE_D3D11VA, kPlatformWindows, IFFmpegRenderer::D3D11VA},
        {0, AV_HWDEVICE_TYPE_VULKAN, kAllPlatforms, IFFmpegRenderer::Vulkan},
        {1, AV_HWDEVICE_TYPE_DXVA2, kPlatformWindows, IFFmpegRenderer::DXVA2},
        {1, AV_HWDEVICE_TYPE_D3D11VA, kPlatformWindows, IFFmpegRenderer::D3D11VA},
        {2, AV_HWDEVICE_TYPE_NONE, kAllPlatforms, IFFmpegRenderer::Unknown},
    };
    const auto candidates = hwAccelRendererCandidates();
    ASSERT_EQ(candidates.size(), std::size(expected));
    for (size_t i = 0; i < candidates.size(); i++) {
        SCOPED_TRACE(i);
        const HwAccelRendererCandidate& candidate = candidates[i];
        EXPECT_EQ(candidate.pass, expected[i].pass);
        EXPECT_EQ(candidate.deviceType, expected[i].deviceType);
        EXPECT_EQ(candidate.platforms, expected[i].platforms);
        // The pass-2 row has no device type of its own, so a concrete type is substituted for
        // creation; MEDIACODEC is one the generic pass accepts, as the next test checks.
        const AVHWDeviceType deviceType =
            candidate.deviceType == AV_HWDEVICE_TYPE_NONE ? AV_HWDEVICE_TYPE_MEDIACODEC : candidate.deviceType;
        std::unique_ptr<IFFmpegRenderer> renderer = candidate.create(deviceType, candidate.pass);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->getRendererType(), expected[i].rendererType);
        // Rows for other platforms must still create a renderer, but its initialize fails with
        // Unspecified, which lets the decoder move on to the next candidate.
        if (!(candidate.platforms & kThisPlatform)) {
            DECODER_PARAMETERS params{};
            params.videoFormat = VIDEO_FORMAT_H264;
            EXPECT_FALSE(renderer->initialize(&params));
            EXPECT_EQ(renderer->getInitFailureReason(), IFFmpegRenderer::Unspecified);
        }
    }
}

TEST(HwAccelRenderers, ByPassAndDeviceType)
{
    struct Case {
        const char* name;
        int methods;
        AVHWDeviceType deviceType;
        AVPixelFormat pixelFormat;
        int pass;
        int rendererType; // -1: none
    } cases[] = {
        {"d3d11 first pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_D3D11VA, AV_PIX_FMT_D3D11, 0,
         IFFmpegRenderer::D3D11VA},
        {"vulkan first pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_VULKAN, AV_PIX_FMT_VULKAN, 0,
         IFFmpegRenderer::Vulkan},
        {"vaapi first pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_VAAPI, AV_PIX_FMT_VAAPI, 0, -1},
        {"dxva2 second pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_DXVA2, AV_PIX_FMT_DXVA2_VLD, 1,
         IFFmpegRenderer::DXVA2},
        {"d3d11 second pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_D3D11VA, AV_PIX_FMT_D3D11, 1,
         IFFmpegRenderer::D3D11VA},
        {"vulkan second pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_VULKAN, AV_PIX_FMT_VULKAN, 1,
         -1},
        {"generic third pass", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_MEDIACODEC,
         AV_PIX_FMT_MEDIACODEC, 2, IFFmpegRenderer::Unknown},
        {"generic refuses DRM PRIME", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_MEDIACODEC,
         AV_PIX_FMT_DRM_PRIME, 2, -1},
        {"own renderer types never generic", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_VAAPI,
         AV_PIX_FMT_VAAPI, 2, -1},
        {"drm never generic", AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX, AV_HWDEVICE_TYPE_DRM, AV_PIX_FMT_DRM_PRIME, 2,
         -1},
        {"no device context method", AV_CODEC_HW_CONFIG_METHOD_INTERNAL, AV_HWDEVICE_TYPE_D3D11VA, AV_PIX_FMT_D3D11, 0,
         -1},
    };
    // The pass matters: Vulkan gets a renderer in pass 0 but not in pass 1, and DXVA2 only in pass
    // 1. The generic pass 2 refuses DRM PRIME output and the DRM and VA-API device types, and a
    // configuration without the device-context method gets no renderer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A zeroed configuration that carries only the fields each case varies.
        AVCodecHWConfig config{};
        config.pix_fmt = c.pixelFormat;
        config.methods = c.methods;
        config.device_type = c.deviceType;
        std::unique_ptr<IFFmpegRenderer> renderer = FFmpegVideoDecoder::createHwAccelRenderer(&config, c.pass);
        // -1 stands for no renderer, so a null result matches only the cases marked -1.
        EXPECT_EQ(renderer ? renderer->getRendererType() : -1, c.rendererType);
    }
}

// The embedded frames, written out, as ffmpeg's own tools see them.
TEST(VideoTestFrames, EachDecodesToOne720pPictureOfItsFormat)
{
    // Maps each format to the ffprobe demuxer for its raw stream, obu for AV1, and to the pixel
    // format ffprobe should report.
    const std::map<int, std::pair<const char*, const char*>> expected = {
        {VIDEO_FORMAT_H264, {"h264", "yuv420p"}},           {VIDEO_FORMAT_H264_HIGH8_444, {"h264", "yuv444p"}},
        {VIDEO_FORMAT_H265, {"hevc", "yuv420p"}},           {VIDEO_FORMAT_H265_MAIN10, {"hevc", "yuv420p10le"}},
        {VIDEO_FORMAT_H265_REXT8_444, {"hevc", "yuv444p"}}, {VIDEO_FORMAT_H265_REXT10_444, {"hevc", "yuv444p10le"}},
        {VIDEO_FORMAT_AV1_MAIN8, {"obu", "yuv420p"}},       {VIDEO_FORMAT_AV1_MAIN10, {"obu", "yuv420p10le"}},
        {VIDEO_FORMAT_AV1_HIGH8_444, {"obu", "yuv444p"}},   {VIDEO_FORMAT_AV1_HIGH10_444, {"obu", "yuv444p10le"}},
    };
    size_t count = 0;
    const VideoTestFrame* frames = videoTestFrames(&count);
    ASSERT_EQ(count, expected.size());
    for (size_t i = 0; i < count; i++) {
        // at() throws for a frame whose format is not a key in the map, which fails the test, so
        // every embedded frame must be listed there.
        const auto& [demuxer, pixelFormat] = expected.at(frames[i].videoFormat);
        SCOPED_TRACE(pixelFormat + std::string(" ") + demuxer);
        std::string path =
            corvantisTestBuildPath(VIDEO_TEST_WORK_DIR) + "/testframe_" + std::to_string(frames[i].videoFormat);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(frames[i].data), static_cast<std::streamsize>(frames[i].size));
        }
        std::string result = path + ".txt";
        // Writes width, height, pixel format and counted frames as one CSV line into the result
        // file; both paths are single-quoted for the shell.
        ASSERT_TRUE(runCommand("ffprobe -v error -f " + std::string(demuxer) +
                               " -count_frames -select_streams v:0"
                               " -show_entries stream=width,height,pix_fmt,nb_read_frames -of csv=p=0 '" +
                               path + "' > '" + result + "'"));
        std::vector<uint8_t> text = readFileBytes(result);
        std::string line(text.begin(), text.end());
        // Each frame must decode to exactly one 1280x720 picture of its expected pixel format.
        EXPECT_EQ(line, "1280,720," + std::string(pixelFormat) + ",1\n");
    }
}

} // namespace
