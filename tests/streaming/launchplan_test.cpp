// The launch plan of a session: the order of the video formats and the
// launch checks, driven by a table of host facts, preferences and what this
// PC's decoders, audio device, gamepads and haptics endpoint answer.
#include "hostcomm/nvcomputer.h"
#include "settings/streamingpreferences.h"
#include "streaming/session/session.h"
#include "streamingprefs.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using SP = StreamingPreferences;

// Every codec mode a current host offers.
constexpr quint32 kAllModes = 0x7F0301;
// Host codec masks for the cases: H.264 alone; no AV1; 8-bit modes only; and everything except the
// 4:4:4 modes.
constexpr quint32 kH264Only = CODEC_MODE_H264;
constexpr quint32 kNoAv1 = CODEC_MODE_H264 | CODEC_MODE_HEVC | CODEC_MODE_HEVC_MAIN10;
constexpr quint32 kEightBitOnly = CODEC_MODE_H264 | CODEC_MODE_HEVC | CODEC_MODE_AV1_MAIN8;
constexpr quint32 kNo444 = kNoAv1 | CODEC_MODE_AV1_MAIN8 | CODEC_MODE_AV1_MAIN10;
// Every bit of the low 16, so it covers every video format in a decoder answer.
constexpr int kAllFormats = 0xFFFF;

// Short names for the video format flags, used in the case table's expected lists.
constexpr int H264 = VIDEO_FORMAT_H264;
constexpr int H264_444 = VIDEO_FORMAT_H264_HIGH8_444;
constexpr int HEVC = VIDEO_FORMAT_H265;
constexpr int HEVC_M10 = VIDEO_FORMAT_H265_MAIN10;
constexpr int HEVC_444 = VIDEO_FORMAT_H265_REXT8_444;
constexpr int AV1 = VIDEO_FORMAT_AV1_MAIN8;
constexpr int AV1_M10 = VIDEO_FORMAT_AV1_MAIN10;
constexpr int AV1_444 = VIDEO_FORMAT_AV1_HIGH8_444;

const QString kSoftwareAv1 = "Using software decoding due to your selection to force AV1 without GPU support. This may "
                             "cause poor streaming performance.";
const QString kSoftwareHdr = "Using software decoding due to your selection to force HDR without GPU support. This may "
                             "cause poor streaming performance.";

// The defaults describe a host that passes every check: all modes, HEVC up to 3840 x 2160, a
// recent server version and a supported server.
struct HostFacts {
    quint32 codecModes = kAllModes;
    quint32 maxLumaPixelsHEVC = 3840 * 2160;
    QString gfeVersion = "7.1.431.0";
    bool vendorSoftware = false;
    bool serverSupported = true;
};

// What this PC answers: formats decoded in hardware, in software (the rest
// not at all), the most channels an audio output opens with, and so on.
struct Answers {
    // By default no format decodes in hardware and every format decodes in software.
    int hardware = 0;
    int software = kAllFormats;
    int maxAudioChannels = 8;
    bool unmappedGamepads = false;
    bool dualSense = false;
    bool hapticsEndpoint = false;
};

class TableProbes : public LaunchProbes
{
public:
    explicit TableProbes(const Answers& answers) : m_Answers(answers) {}

    // Hardware is checked first, so a format listed in both answers counts as a hardware decode.
    // Only the format argument is consulted.
    DecoderAvailability decoderAvailability(int, int format, int, int, int) override
    {
        if (m_Answers.hardware & format) {
            return DA_HARDWARE;
        }
        return (m_Answers.software & format) ? DA_SOFTWARE : DA_NONE;
    }
    bool audioOutputOpens(int audioConfiguration) override
    {
        // The output opens only when the configuration's channel count is at most the limit; a
        // limit of 0 makes every configuration fail.
        return static_cast<int>(CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(audioConfiguration)) <=
               m_Answers.maxAudioChannels;
    }
    bool unmappedGamepadsAttached() override { return m_Answers.unmappedGamepads; }
    bool dualSenseConnected() override { return m_Answers.dualSense; }
    bool dualSenseEndpointPresent() override { return m_Answers.hapticsEndpoint; }

private:
    Answers m_Answers;
};

// width, height and audioConfiguration are the config values expected after planning, whether the
// plan passes or fails.
struct Case {
    const char* name;
    HostFacts host;
    std::function<void(SP&)> choose; // preferences beyond the defaults below
    Answers answers;
    QList<int> formats; // left after a passing plan
    QStringList warnings;
    QString error; // empty: the plan passes
    int width = 1920;
    int height = 1080;
    int audioConfiguration = AUDIO_CONFIGURATION_STEREO;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const QList<Case> kCases = {
    {"software decoders only: H.264 first, then HEVC, then AV1", {}, nullptr, {}, {H264, HEVC, AV1}},
    {"hardware HEVC: HEVC first, AV1 last", {}, nullptr, {.hardware = kAllFormats}, {HEVC, H264, AV1}},
    {"old server at 4K with 5.1 on a stereo device",
     {.gfeVersion = "2.11.4"},
     [](SP& p) {
         // The case keeps the default expected size and stereo audio, so the plan must lower 4K to
         // 1920 x 1080 on the old server and fall back to stereo on the 2-channel device, with one
         // warning for each.
         p.width = 3840;
         p.height = 2160;
         p.audioConfig = SP::AC_51_SURROUND;
     },
     {.maxAudioChannels = 2},
     {H264, HEVC, AV1},
     {"GeForce Experience 3.0 or higher is required for 4K streaming.",
      "Your selected surround sound setting is not supported by the current audio device."}},
    {"warnings off: stereo and 1920 x 1080 all the same",
     {.gfeVersion = "2.11.4"},
     [](SP& p) {
         // With warnings turned off the same fallbacks to 1920 x 1080 and stereo still happen, but
         // the warning list stays empty.
         p.width = 3840;
         p.height = 2160;
         p.audioConfig = SP::AC_51_SURROUND;
         p.configurationWarnings = false;
     },
     {.maxAudioChannels = 2},
     {H264, HEVC, AV1}},
    {"5.1 on a device that opens it",
     {},
     [](SP& p) { p.audioConfig = SP::AC_51_SURROUND; },
     {},
     {H264, HEVC, AV1},
     {},
     {},
     1920,
     1080,
     AUDIO_CONFIGURATION_51_SURROUND},
    {"no audio device",
     {},
     nullptr,
     {.maxAudioChannels = 0},
     {H264, HEVC, AV1},
     {"Failed to open audio device. Audio will be unavailable during this session."}},
    {"every format removed leaves H.264",
     {.codecModes = kH264Only, .maxLumaPixelsHEVC = 0},
     [](SP& p) { p.videoCodecConfig = SP::VCC_FORCE_HEVC; },
     {.hardware = HEVC},
     {H264},
     {"Your host PC doesn't support encoding HEVC.",
      "Your host PC and client PC don't support the same video codecs. This may cause poor "
      "streaming performance."}},
    {"H.264 forced without a hardware decoder",
     {},
     [](SP& p) { p.videoCodecConfig = SP::VCC_FORCE_H264; },
     {},
     {H264},
     {"Using software decoding due to your selection to force H.264 without GPU support. This "
      "may cause poor streaming performance."}},
    {"no H.264 decoder at all",
     {.codecModes = kH264Only, .maxLumaPixelsHEVC = 0},
     nullptr,
     {.software = 0},
     {H264},
     {"Your client GPU doesn't support H.264 decoding. This may cause poor streaming "
      "performance."}},
    {"AV1 forced against a host that encodes AV1",
     {},
     [](SP& p) { p.videoCodecConfig = SP::VCC_FORCE_AV1; },
     {},
     {AV1},
     {kSoftwareAv1}},
    {"AV1 forced against a host without AV1",
     {.codecModes = kNoAv1},
     [](SP& p) { p.videoCodecConfig = SP::VCC_FORCE_AV1; },
     {.hardware = kAllFormats},
     {HEVC},
     {"Your host software or GPU doesn't support encoding AV1."}},
    {"HDR forced with software Main10 decoding warns once",
     {},
     [](SP& p) {
         // Forcing AV1 with HDR lists AV1 Main10 ahead of AV1 and warns only about HDR, not also
         // about the forced AV1.
         p.videoCodecConfig = SP::VCC_FORCE_AV1;
         p.enableHdr = true;
     },
     {},
     {AV1_M10, AV1},
     {kSoftwareHdr}},
    {"HDR forced without a Main10 decoder",
     {.codecModes = kNoAv1},
     [](SP& p) {
         // The host offers no AV1 and only HEVC decodes, in hardware without Main10, so HEVC alone
         // is left and the Main10 warning is raised.
         p.videoCodecConfig = SP::VCC_FORCE_HEVC;
         p.enableHdr = true;
     },
     {.hardware = HEVC, .software = 0},
     {HEVC},
     {"This PC's GPU doesn't support HEVC Main10 decoding for HDR streaming."}},
    {"HDR without any 10-bit decoder",
     {},
     [](SP& p) { p.enableHdr = true; },
     {.hardware = HEVC | H264, .software = 0},
     {HEVC, H264, AV1},
     {"This PC's GPU doesn't support 10-bit HEVC or AV1 decoding for HDR streaming."}},
    {"HDR against a host without 10-bit modes",
     {.codecModes = kEightBitOnly},
     [](SP& p) { p.enableHdr = true; },
     {.hardware = kAllFormats},
     {HEVC, H264, AV1},
     {"Your host PC doesn't support HDR streaming."}},
    {"HDR with H.264 forced",
     {},
     [](SP& p) {
         // HDR is dropped with a warning, and H.264 stays the only format.
         p.videoCodecConfig = SP::VCC_FORCE_H264;
         p.enableHdr = true;
     },
     {.hardware = kAllFormats},
     {H264},
     {"HDR is not supported using the H.264 codec."}},
    {"4:4:4 against a host without 4:4:4 modes",
     {.codecModes = kNo444},
     [](SP& p) { p.enableYUV444 = true; },
     {.hardware = kAllFormats},
     {HEVC, H264, AV1},
     {"Your host PC doesn't support YUV 4:4:4 streaming."}},
    {"4:4:4 decoded in software",
     {},
     [](SP& p) { p.enableYUV444 = true; },
     {},
     {H264_444, HEVC_444, AV1_444, H264, HEVC, AV1},
     {"Using software decoding due to your selection to force YUV 4:4:4 without GPU support. "
      "This may cause poor streaming performance."}},
    {"4:4:4 with forced hardware and no 4:4:4 hardware decoder",
     {},
     [](SP& p) {
         // No 4:4:4 format decodes, so the 4:4:4 formats are dropped and the plan passes with only
         // the plain formats and a warning.
         p.enableYUV444 = true;
         p.videoDecoderSelection = SP::VDS_FORCE_HARDWARE;
     },
     {.hardware = H264 | HEVC | AV1, .software = 0},
     {H264, HEVC, AV1},
     {"This PC's GPU doesn't support YUV 4:4:4 decoding for selected video codec."}},
    {"mouse mode, forced software, unmapped gamepad, DualSense without haptics endpoint",
     {},
     [](SP& p) {
         // The four warnings are expected in this order: mouse mode, software decoding, unmapped
         // gamepad, then the missing haptics endpoint.
         p.absoluteMouseMode = true;
         p.videoDecoderSelection = SP::VDS_FORCE_SOFTWARE;
         p.dualSenseHapticsMode = SP::DSHM_PHYSICAL;
     },
     {.unmappedGamepads = true, .dualSense = true},
     {H264, HEVC, AV1},
     {"Your selection to enable remote desktop mouse mode may cause problems in games.",
      "Your settings selection to force software decoding may cause poor streaming performance.",
      "An attached gamepad has no mapping and won't be usable. Visit the Corvantis help to "
      "resolve this.",
      "Physical DualSense haptics was selected, but no active USB DualSense four-channel audio "
      "endpoint was found yet. Corvantis will keep checking during this stream."}},
    {"physical haptics with an endpoint present",
     {},
     [](SP& p) { p.dualSenseHapticsMode = SP::DSHM_PHYSICAL; },
     {.dualSense = true, .hapticsEndpoint = true},
     {H264, HEVC, AV1}},
    // No controller at all: no endpoint to miss, so nothing to warn about.
    {"physical haptics without a DualSense attached",
     {},
     [](SP& p) { p.dualSenseHapticsMode = SP::DSHM_PHYSICAL; },
     {},
     {H264, HEVC, AV1}},
    {"unsupported server version",
     {.serverSupported = false},
     nullptr,
     {},
     {},
     {},
     "The version of GeForce Experience on Den is not supported by this build of Corvantis. You "
     "must update Corvantis to stream from Den."},
    {"over 4K to the vendor's server without HEVC Main10",
     {.codecModes = kEightBitOnly, .vendorSoftware = true},
     [](SP& p) {
         // The failing plan still records the chosen 5120 x 2880, which the case's width and
         // height fields expect.
         p.width = 5120;
         p.height = 2880;
     },
     {.hardware = kAllFormats},
     {},
     {},
     "Your host PC's GPU doesn't support streaming video resolutions over 4K.",
     5120,
     2880},
    {"over 4K to other server software",
     {.codecModes = kEightBitOnly},
     [](SP& p) {
         // The same 8-bit host passes when it does not run the vendor's software.
         p.width = 5120;
         p.height = 2880;
     },
     {.hardware = kAllFormats},
     {HEVC, H264, AV1},
     {},
     {},
     5120,
     2880},
    {"over 4K with only H.264 left",
     {.vendorSoftware = true},
     [](SP& p) {
         // Only H.264 is left over 4K, so the plan fails even on a host with every mode.
         p.width = 5120;
         p.height = 2880;
         p.videoCodecConfig = SP::VCC_FORCE_H264;
     },
     {.hardware = kAllFormats},
     {},
     {},
     "Video resolutions over 4K are not supported by the H.264 codec.",
     5120,
     2880},
    {"forced hardware decoding without hardware",
     {},
     [](SP& p) { p.videoDecoderSelection = SP::VDS_FORCE_HARDWARE; },
     {},
     {},
     {},
     "Your selection to force hardware decoding cannot be satisfied due to missing hardware "
     "decoding support on this PC's GPU."},
    {"forced hardware decoding of a forced codec",
     {},
     [](SP& p) {
         // With a codec forced and hardware decoding forced, the error names the codec selection
         // rather than the GPU alone.
         p.videoDecoderSelection = SP::VDS_FORCE_HARDWARE;
         p.videoCodecConfig = SP::VCC_FORCE_H264;
     },
     {},
     {},
     {},
     "Your codec selection and force hardware decoding setting are not compatible. This PC's "
     "GPU lacks support for decoding your chosen codec."},
};

class LaunchPlanTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(LaunchPlanTest, OrdersAndChecksTheLaunch)
{
    const Case& c = GetParam();
    SP* prefs = SP::get();
    // The preferences are shared by every case, so each case starts from the reset defaults before
    // applying its own choices.
    resetStreamingPreferences(*prefs);
    if (c.choose) {
        c.choose(*prefs);
    }

    NvComputer host;
    host.name = QStringLiteral("Den");
    host.serverCodecModeSupport = c.host.codecModes;
    host.maxLumaPixelsHEVC = c.host.maxLumaPixelsHEVC;
    host.gfeVersion = c.host.gfeVersion;
    host.nvidiaSoftware = c.host.vendorSoftware;
    host.serverSupported = c.host.serverSupported;

    Session session(&host, NvApp(), prefs);
    // Records each displayLaunchError signal, so a failing plan is expected to raise exactly one.
    QSignalSpy errors(&session, &Session::displayLaunchError);
    TableProbes probes(c.answers);
    // The stream parameters must be prepared before planLaunch.
    ASSERT_TRUE(session.launchPlan().prepareStreamParameters());
    const bool passed = session.launchPlan().planLaunch(probes);

    // Warnings are compared in both branches, so a failing plan is checked to warn nothing beyond
    // what the case lists.
    EXPECT_EQ(session.launchWarnings(), c.warnings);
    if (c.error.isEmpty()) {
        EXPECT_TRUE(passed);
        EXPECT_EQ(errors.count(), 0);
        EXPECT_EQ(session.launchPlan().supportedVideoFormats(), c.formats);
        // The config's format field is compared with the list's first entry, which is reached only
        // in the passing branch, where the list is not empty.
        EXPECT_EQ(session.launchPlan().config().supportedVideoFormats, c.formats.first());
    }
    else {
        EXPECT_FALSE(passed);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors[0][0].toString(), c.error);
    }
    // The size and audio configuration are checked even for failing plans.
    EXPECT_EQ(session.launchPlan().config().width, c.width);
    EXPECT_EQ(session.launchPlan().config().height, c.height);
    EXPECT_EQ(session.launchPlan().config().audioConfiguration, c.audioConfiguration);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchPlanTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; p++) {
                                 // gtest names allow only letters, digits and underscores, so
                                 // every other character becomes an underscore. The cast to
                                 // unsigned char keeps isalnum defined for bytes above 127.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(LaunchPlanHdr, HdrModeFollowsThePreferenceOnlyWithHdr)
{
    SP* prefs = SP::get();
    NvComputer host;
    host.serverSupported = true;
    host.serverCodecModeSupport = kAllModes;
    host.maxLumaPixelsHEVC = 1;
    host.gfeVersion = "7.1";
    for (bool hdr : {false, true}) {
        resetStreamingPreferences(*prefs);
        prefs->enableHdr = hdr;
        // HLG is preferred in both passes, but the config takes it only when HDR is enabled and
        // holds 0 otherwise.
        prefs->hdrMode = SP::HDR_HLG;
        Session session(&host, NvApp(), prefs);
        TableProbes probes(Answers{.hardware = kAllFormats});
        ASSERT_TRUE(session.launchPlan().prepareStreamParameters());
        ASSERT_TRUE(session.launchPlan().planLaunch(probes));
        EXPECT_EQ(session.launchPlan().config().hdrMode, hdr ? SP::HDR_HLG : 0) << "hdr " << hdr;
        // With hardware decoding of every format, HDR puts HEVC Main10 first; without HDR, plain
        // HEVC comes first.
        EXPECT_EQ(session.launchPlan().supportedVideoFormats().first(), hdr ? HEVC_M10 : HEVC) << "hdr " << hdr;
    }
}

} // namespace
