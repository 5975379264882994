// Reading the host's session description (video format, flags, Opus
// layouts) and its dynamic HDR answer.
#include "connectionrecord.h"
#include "hostdescription.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The connection's description the answers are read into.
ZR_CONNECTION g_Connection;

// Fixture for every test here that reads into the one global record. SetUp rebuilds that record
// and the log capture before each test, so values read by one test cannot leak into the next.
class HostDescription : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing first means logged() only matches messages written during the current test.
        zrtest::LogSink::instance().clear();
        // The listener is zeroed and then given only the log hook, so every other listener
        // callback is null during these tests.
        memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        // The fourth version component -1 is the one under which FlagsRfiAndFecControl sees FEC
        // control turned on; the same text read with ".0" leaves it off.
        zrTestInitConnectionRecord(&g_Connection, "7.1.431.-1");
        g_Connection.streamConfig.width = 1920;
        g_Connection.streamConfig.height = 1080;
        g_Connection.streamConfig.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
    }
    // Substring match against everything captured since the last clear, so a message only has to
    // contain the text.
    static bool logged(const std::string& text) { return zrtest::LogSink::instance().contains(text); }
};

// Builds a description with the PyroWave attributes the tests vary: payload version and max packet
// size, or no max packet size line at all. The closing sprop-parameter-sets line is what lets HEVC
// be picked when PyroWave is refused. With the defaults the offer is the complete one the first
// check accepts.
std::string pyroWaveOffer(const char* payloadVersion = "3", const char* maxPacketSize = "1400",
                          bool withMaxPacketSize = true)
{
    std::string text = "v=0\r\n"
                       "a=x-ss-pyrowave.protocolVersion:2\r\n"
                       "a=x-ss-pyrowave.bitstreamVersion:2\r\n"
                       "a=x-ss-pyrowave.payloadVersion:" +
                       std::string(payloadVersion) + "\r\na=x-ss-pyrowave.capabilityFlags:0x7ff\r\n";
    // Passing false drops the line entirely, which the fallback list shows is refused just like an
    // out-of-range value.
    if (withMaxPacketSize) {
        text += "a=x-ss-pyrowave.maxPacketSize:" + std::string(maxPacketSize) + "\r\n";
    }
    return text + "a=fmtp:96 sprop-parameter-sets=AAAAAU\r\n";
}

TEST_F(HostDescription, PyroWaveChosenOnlyForACompleteMatchingOffer)
{
    // Both the client's format list and the decoder capability name PyroWave; the later check with
    // capabilities 0 shows the capability alone can veto it.
    g_Connection.streamConfig.supportedVideoFormats = VIDEO_FORMAT_PYROWAVE | VIDEO_FORMAT_H264 | VIDEO_FORMAT_H265;
    g_Connection.decoderCallbacks.capabilities = CAPABILITY_PYROWAVE;
    readHostDescription(&g_Connection, pyroWaveOffer().c_str(), CODEC_MODE_H264 | CODEC_MODE_HEVC);
    EXPECT_EQ(g_Connection.chosenVideoFormat, VIDEO_FORMAT_PYROWAVE);
    EXPECT_FALSE(logged("PyroWave negotiation failed"));

    // Each entry breaks one condition of the accepted offer. Max packet size 64 and 65537 are
    // refused while 1400 passes, payload version 2 and 65538 are refused while 3 passes, and a
    // missing max packet size is refused. All five fall back to H265 because the sprop line is
    // still present.
    const std::string fallbacks[] = {
        pyroWaveOffer("3", "64"),          pyroWaveOffer("3", "65537"), pyroWaveOffer("2"),
        pyroWaveOffer("3", "1400", false), pyroWaveOffer("65538"),
    };
    for (const std::string& description : fallbacks) {
        // Cleared on each pass, so the log check proves that this particular description logged
        // the fallback.
        zrtest::LogSink::instance().clear();
        readHostDescription(&g_Connection, description.c_str(), CODEC_MODE_H264 | CODEC_MODE_HEVC);
        EXPECT_EQ(g_Connection.chosenVideoFormat, VIDEO_FORMAT_H265) << description;
        EXPECT_TRUE(logged("PyroWave negotiation failed. Falling back to HEVC.\n")) << description;
    }

    // A decoder without PyroWave, or HDR (PQ needs 0x40, which 0x7ff has;
    // dynamic HDR needs 0x400, which it has too).
    g_Connection.decoderCallbacks.capabilities = 0;
    // H265 still wins although the host modes list only H264, because the sprop-parameter-sets
    // line in the description is what makes HEVC available.
    readHostDescription(&g_Connection, pyroWaveOffer().c_str(), CODEC_MODE_H264);
    EXPECT_EQ(g_Connection.chosenVideoFormat, VIDEO_FORMAT_H265);
    g_Connection.decoderCallbacks.capabilities = CAPABILITY_PYROWAVE;
    g_Connection.streamConfig.hdrMode = 1;
    g_Connection.streamConfig.dynamicHdrCaps = 0x1;
    readHostDescription(&g_Connection, pyroWaveOffer().c_str(), CODEC_MODE_H264);
    EXPECT_EQ(g_Connection.chosenVideoFormat, VIDEO_FORMAT_PYROWAVE);
}

// The cases show the description text matters as much as the host modes. HEVC needs the
// sprop-parameter-sets fmtp line: with only "x=1", HEVC mode gives H264. AV1 needs the AV1 rtpmap
// line: without it, AV1 mode gives H265. Otherwise the richer profile both sides list wins. A
// client listing only Main10 against a plain HEVC host still gets H265, and one listing only H264
// 4:4:4 against a plain H264 host gets H264.
TEST_F(HostDescription, CodecFamiliesAndTheirProfilePairs)
{
    const char* av1Hevc = "a=rtpmap:98 AV1/90000\r\na=fmtp:96 sprop-parameter-sets=AAAAAU\r\n";
    const struct {
        int clientFormats;
        uint32_t hostModes;
        const char* description;
        int expected;
    } cases[] = {
        {VIDEO_FORMAT_H265, CODEC_MODE_HEVC, "a=fmtp:96 x=1\r\n", VIDEO_FORMAT_H264},
        {VIDEO_FORMAT_H265_MAIN10, CODEC_MODE_HEVC, av1Hevc, VIDEO_FORMAT_H265},
        {VIDEO_FORMAT_H265 | VIDEO_FORMAT_H265_MAIN10, CODEC_MODE_HEVC | CODEC_MODE_HEVC_MAIN10, av1Hevc,
         VIDEO_FORMAT_H265_MAIN10},
        {VIDEO_FORMAT_H265_REXT10_444 | VIDEO_FORMAT_H265_MAIN10, CODEC_MODE_HEVC_REXT10_444 | CODEC_MODE_HEVC_MAIN10,
         av1Hevc, VIDEO_FORMAT_H265_REXT10_444},
        {VIDEO_FORMAT_AV1_MAIN8 | VIDEO_FORMAT_H265, CODEC_MODE_AV1_MAIN8, av1Hevc, VIDEO_FORMAT_AV1_MAIN8},
        {VIDEO_FORMAT_AV1_MAIN10 | VIDEO_FORMAT_AV1_HIGH8_444, CODEC_MODE_AV1_MAIN10 | CODEC_MODE_AV1_HIGH8_444,
         av1Hevc, VIDEO_FORMAT_AV1_MAIN10},
        {VIDEO_FORMAT_AV1_MAIN8 | VIDEO_FORMAT_H265, CODEC_MODE_AV1_MAIN8, "a=fmtp:96 sprop-parameter-sets=AAAAAU",
         VIDEO_FORMAT_H265},
        {VIDEO_FORMAT_H264 | VIDEO_FORMAT_H264_HIGH8_444, CODEC_MODE_H264 | CODEC_MODE_H264_HIGH8_444, "",
         VIDEO_FORMAT_H264_HIGH8_444},
        {VIDEO_FORMAT_H264_HIGH8_444, CODEC_MODE_H264, "", VIDEO_FORMAT_H264},
    };
    for (const auto& c : cases) {
        g_Connection.streamConfig.supportedVideoFormats = c.clientFormats;
        // Each case reads into the same record, so every case sets its own client formats before
        // reading.
        readHostDescription(&g_Connection, c.description, c.hostModes);
        EXPECT_EQ(g_Connection.chosenVideoFormat, c.expected) << c.description << " client " << c.clientFormats;
    }
}

TEST_F(HostDescription, FlagsRfiAndFecControl)
{
    g_Connection.streamConfig.supportedVideoFormats = VIDEO_FORMAT_H264;
    // 5120 wide with only H264 available is what triggers the above-4K warning checked below.
    g_Connection.streamConfig.width = 5120;
    // The values use different bases. featureFlags is hex, so 0x41 is read as 0x41.
    // encryptionSupported "017" has a leading zero and is read as octal 15. encryptionRequested is
    // plain 2.
    const char* description = "a=x-nv-video[0].refPicInvalidation:1\r\n"
                              "a=x-ss-general.featureFlags:0x41\r\n"
                              "a=x-ss-general.encryptionSupported:017\r\n"
                              "a=x-ss-general.encryptionRequested:2\r\n"
                              "a=x-ss-video[0].fecControlVersion:1\r\n";
    readHostDescription(&g_Connection, description, CODEC_MODE_H264);
    EXPECT_TRUE(g_Connection.hostRfiSupported);
    EXPECT_EQ(g_Connection.hostFeatureFlags, 0x41u);
    EXPECT_EQ(g_Connection.hostEncryptionSupported, 15u);
    EXPECT_EQ(g_Connection.hostEncryptionRequested, 2u);
    EXPECT_TRUE(g_Connection.videoFecControlEnabled);
    EXPECT_TRUE(logged("WARNING: Host PC doesn't support HEVC. Streaming at resolutions above 4K using H.264 will "
                       "likely fail!\n"));

    // The same text from a vendor host: no FEC control.
    zrTestInitConnectionRecord(&g_Connection, "7.1.431.0");
    // Same text, but with fourth component 0, so FEC control stays off although
    // fecControlVersion:1 is present.
    readHostDescription(&g_Connection, description, CODEC_MODE_H264);
    EXPECT_FALSE(g_Connection.videoFecControlEnabled);

    // This description has no refPicInvalidation or featureFlags line. Both read back as false and
    // 0, so each read resets them instead of keeping the earlier values. The missing RFI line is
    // also logged.
    readHostDescription(&g_Connection, "v=0\r\na=x-ss-video[0].fecControlVersion:2\r\n", CODEC_MODE_H264);
    EXPECT_FALSE(g_Connection.hostRfiSupported);
    EXPECT_EQ(g_Connection.hostFeatureFlags, 0u);
    EXPECT_TRUE(logged("Reference frame invalidation is not supported by this host\n"));
}

// One Opus layout case: channel count, answer text, expected return code, then streams, coupled
// streams and mapping (compared only when the code is 0), the expected high-quality flag, and a
// log substring, or null to skip the log check.
struct SurroundCase {
    int channels;
    const char* description;
    int result;
    int streams;
    int coupled;
    std::vector<uint8_t> mapping;
    bool high;
    const char* log;
};

// Reuses the fixture's SetUp, with one SurroundCase per run.
class OpusSurround : public HostDescription, public ::testing::WithParamInterface<SurroundCase>
{
};

TEST_P(OpusSurround, ReadsTheLayoutOrFails)
{
    const SurroundCase& c = GetParam();
    // Channel masks indexed by channel count. Only 2, 6, 8 and 12 are non-zero, and those are the
    // only counts the cases use.
    static const uint32_t masks[13] = {0, 0, 0x3, 0, 0, 0, 0x3F, 0, 0x63F, 0, 0, 0, 0xF63F};
    g_Connection.streamConfig.audioConfiguration = MAKE_AUDIO_CONFIGURATION(c.channels, masks[c.channels]);
    std::string text = c.description;
    // The answer wraps the raw text; payload points into text, so text must stay alive through the
    // call.
    RTSP_MSG answer{};
    answer.payload = text.data();
    answer.payloadLength = static_cast<int>(text.size());
    EXPECT_EQ(readOpusSurroundConfigurations(&g_Connection, &answer), c.result) << zrtest::LogSink::instance().text();
    // Checked whatever the result, so the reader sets 48000 even for layouts that fail.
    EXPECT_EQ(g_Connection.opusConfigNormal.sampleRate, 48000);
    if (c.result == 0) {
        EXPECT_EQ(g_Connection.opusConfigNormal.channelCount, c.channels);
        EXPECT_EQ(g_Connection.opusConfigNormal.streams, c.streams);
        EXPECT_EQ(g_Connection.opusConfigNormal.coupledStreams, c.coupled);
        EXPECT_EQ(std::vector<uint8_t>(g_Connection.opusConfigNormal.mapping,
                                       g_Connection.opusConfigNormal.mapping + c.channels),
                  c.mapping);
    }
    // Checked in every case, so a failed parse must leave the high-quality flag false.
    EXPECT_EQ(g_Connection.hostOffersHighQualityAudio, c.high);
    if (c.log != nullptr) {
        EXPECT_TRUE(logged(c.log)) << zrtest::LogSink::instance().text();
    }
}

// The compact "642014235" and the delimited "6,4,2,0,1,4,2,3,5" read alike: 6 channels, 4 streams,
// 2 coupled, with the listed mapping 0,1,4,2,3,5 stored as 0,1,4,5,2,3. The delimited form also
// accepts ; | : and empty fields, and ignores text after a space. A second params line sets the
// high-quality flag, while the normal config keeps the first line. Codes: -1 bad stream count, -2
// bad coupled count, -3 bad mapping (256 does not fit a byte), -4 when 8 channels find no params.
// 6 and 12 channels fall back to a built-in layout instead.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OpusSurround,
    ::testing::Values(
        SurroundCase{2, "", 0, 1, 1, {0, 1}, false, nullptr},
        SurroundCase{6, "a=fmtp:97 surround-params=642014235\r\n", 0, 4, 2, {0, 1, 4, 5, 2, 3}, false, nullptr},
        SurroundCase{6, "a=fmtp:97 surround-params=6,4,2,0,1,4,2,3,5\r\n", 0, 4, 2, {0, 1, 4, 5, 2, 3}, false, nullptr},
        SurroundCase{
            6, "a=fmtp:97 surround-params=6;4;;2|0:1,4,2,3,5 x\r\n", 0, 4, 2, {0, 1, 4, 5, 2, 3}, false, nullptr},
        SurroundCase{6,
                     "a=fmtp:97 surround-params=642014235\r\na=fmtp:97 surround-params=660012345\r\n",
                     0,
                     4,
                     2,
                     {0, 1, 4, 5, 2, 3},
                     true,
                     nullptr},
        SurroundCase{8, "a=fmtp:97 surround-params=85301456723\r\n", 0, 5, 3, {0, 1, 4, 3, 5, 6, 7, 2}, false, nullptr},
        SurroundCase{12,
                     "a=fmtp:97 surround-params=12,8,4,0,1,2,3,4,5,6,7,8,9,10,11\r\n",
                     0,
                     8,
                     4,
                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                     false,
                     nullptr},
        SurroundCase{6,
                     "a=fmtp:97 surround-params=6,4,2,0,1,4,2,3,256\r\n",
                     -3,
                     0,
                     0,
                     {},
                     false,
                     "Mapping value out of range at 5: 256\n"},
        SurroundCase{6, "a=fmtp:97 surround-params=6x42014235\r\n", -1, 0, 0, {}, false, "Invalid stream count: x\n"},
        SurroundCase{6, "a=fmtp:97 surround-params=64y", -2, 0, 0, {}, false, "Invalid coupled stream count: y\n"},
        SurroundCase{6, "a=fmtp:97 surround-params=64201", -3, 0, 0, {}, false, "Invalid mapping value at 2: "},
        SurroundCase{6,
                     "a=fmtp:97 surround-params=6,4",
                     -2,
                     0,
                     0,
                     {},
                     false,
                     "Invalid coupled stream count in delimited format\n"},
        SurroundCase{12,
                     "a=fmtp:97 surround-params=12,8,4,0,1",
                     -3,
                     0,
                     0,
                     {},
                     false,
                     "Invalid mapping value at 2 in delimited format\n"},
        SurroundCase{
            12, "a=fmtp:97 surround-params=12 ", -1, 0, 0, {}, false, "Invalid stream count in delimited format\n"},
        SurroundCase{
            6, "v=0\r\n", 0, 4, 2, {0, 4, 1, 5, 2, 3}, false, "No surround parameters found for channel count: 6\n"},
        SurroundCase{12, "", 0, 8, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, nullptr},
        SurroundCase{8,
                     "a=fmtp:97 surround-params=642014235\r\n",
                     -4,
                     0,
                     0,
                     {},
                     false,
                     "No surround parameters found for channel count: 8\n"}));

TEST_F(HostDescription, ChannelCountAboveTwelveIsRefused)
{
    OPUS_MULTISTREAM_CONFIGURATION config{};
    // 13 channels is refused with -1, the same code a bad stream count gives, so only the log
    // tells the two apart.
    EXPECT_EQ(readOpusSurroundParams("1,1,0", 13, &config), -1);
    EXPECT_TRUE(logged("Invalid channel count: 13\n"));
}

// Decodes a whole RTSP response. A decode failure is recorded, but the message is still returned.
// The caller must pass it to releaseRtspMessage.
RTSP_MSG announceAnswer(const std::string& text)
{
    RTSP_MSG msg{};
    EXPECT_EQ(decodeRtspMessage(&msg, text.data(), static_cast<int>(text.size())), 0);
    return msg;
}

// For PyroWave the answered format is checked against hdrMode. 3 is refused under mode 1 but
// accepted under 2, 12 is refused under 2, and an empty value fails even under mode 0. Main10
// accepts 12 and H264 accepts 1 under mode 0, so that check applies only to PyroWave. Header names
// match regardless of case but fallback values do not: "preference" gives reason 6, "Preference"
// gives 0, and "codec_unsupported" gives 2. With no header the call succeeds with format 0.
TEST_F(HostDescription, DynamicHdrAnswer)
{
    const struct {
        int format;
        int hdrMode;
        const char* headers;
        bool ok;
        int dynamicFormat;
        int reason;
    } cases[] = {
        {VIDEO_FORMAT_PYROWAVE, 1, "", true, 0, 0},
        {VIDEO_FORMAT_PYROWAVE, 1, "X-SS-Dynamic-HDR: 3\r\n", false, 0, 0},
        {VIDEO_FORMAT_PYROWAVE, 2, "X-SS-Dynamic-HDR: 3\r\n", true, 3, 0},
        {VIDEO_FORMAT_PYROWAVE, 1, "x-ss-dynamic-hdr: 4\r\nX-SS-Dynamic-HDR-Fallback: preference\r\n", true, 4, 6},
        {VIDEO_FORMAT_PYROWAVE, 2, "X-SS-Dynamic-HDR: 12\r\n", false, 0, 0},
        {VIDEO_FORMAT_PYROWAVE, 0, "X-SS-Dynamic-HDR:\r\n", false, 0, 0},
        {VIDEO_FORMAT_H265_MAIN10, 1, "X-SS-Dynamic-HDR: 12\r\n", true, 12, 0},
        {VIDEO_FORMAT_H265_MAIN10, 1, "X-SS-Dynamic-HDR:\r\nX-SS-Dynamic-HDR-Fallback: codec_unsupported\r\n", true, 0,
         2},
        {VIDEO_FORMAT_H264, 0, "X-SS-Dynamic-HDR: 1\r\nX-SS-Dynamic-HDR-Fallback: Preference\r\n", true, 1, 0},
    };
    for (const auto& c : cases) {
        zrtest::LogSink::instance().clear();
        g_Connection.chosenVideoFormat = c.format;
        g_Connection.streamConfig.hdrMode = c.hdrMode;
        // The headers follow CSeq, and the closing blank line ends the header block.
        RTSP_MSG msg = announceAnswer(std::string("RTSP/1.0 200 OK\r\nCSeq: 7\r\n") + c.headers + "\r\n");
        EXPECT_EQ(readDynamicHdrAnswer(&g_Connection, &msg), c.ok) << c.headers;
        EXPECT_EQ(g_Connection.dynamicHdrFormat, c.dynamicFormat) << c.headers;
        EXPECT_EQ(g_Connection.dynamicHdrFallbackReason, c.reason) << c.headers;
        // Every refusal logs the same message; the case without headers is not checked for the
        // success log.
        if (!c.ok) {
            EXPECT_TRUE(logged("PyroWave dynamic HDR negotiation failed: format does not match the requested signal "
                               "mode\n"));
        }
        else if (c.headers[0] != '\0') {
            EXPECT_TRUE(logged("Dynamic HDR negotiated: " + std::to_string(c.dynamicFormat) +
                               " (dolby vision fallback: " + std::to_string(c.reason) + ")\n"));
        }
        // Each decoded message is released before the next case decodes a new one.
        releaseRtspMessage(&msg);
    }
}

TEST(DynamicHdrPredicates, RequestedAndAllowed)
{
    // Mode 0 never counts as requested, even with all of 0x1F set. The other results depend on the
    // mode, the capability bit and the third argument together: 0x1 with mode 1 and 2 is
    // requested, but 0x1F with mode 2 and 2 is not.
    EXPECT_FALSE(isDynamicHdrRequested(1, 0x1F, 3));
    EXPECT_TRUE(isDynamicHdrRequested(1, 0x1, 2));
    EXPECT_FALSE(isDynamicHdrRequested(1, 0x2, 2));
    EXPECT_FALSE(isDynamicHdrRequested(2, 0x1F, 2));
    EXPECT_TRUE(isDynamicHdrRequested(1, 0x8, 0));
    EXPECT_FALSE(isDynamicHdrRequested(1, 0x4, 0));
    EXPECT_TRUE(isDynamicHdrRequested(2, 0x10, 1));
    EXPECT_FALSE(isDynamicHdrRequested(2, 0x2, 0));
    EXPECT_FALSE(isDynamicHdrRequested(0, 0x1F, 0));

    // Indexed by format 0 to 6. Format 0 is allowed under every mode, and mode 0 allows only
    // format 0. Mode 1 allows 1, 2 and 4, mode 2 allows 3 and 5, and format 6 is allowed under
    // neither.
    const int allowedWithPq[] = {1, 1, 1, 0, 1, 0, 0};
    const int allowedWithHlg[] = {1, 0, 0, 1, 0, 1, 0};
    for (uint32_t format = 0; format <= 6; format++) {
        EXPECT_EQ(isDynamicHdrFormatAllowed(format, 1), allowedWithPq[format] != 0) << format;
        EXPECT_EQ(isDynamicHdrFormatAllowed(format, 2), allowedWithHlg[format] != 0) << format;
        EXPECT_EQ(isDynamicHdrFormatAllowed(format, 0), format == 0) << format;
    }
}

} // namespace
