// The SDP offer: golden offers for every version gate of the offer at
// 640x480 (tests/rtsp/golden/*.sdp, each line checked against the attribute
// table by hand), and the values settled while building it.
//
// CORVANTIS_UPDATE_GOLDEN=1 rewrites the golden files from the current
// offers; review every changed line before committing them.
#include "connectionrecord.h"
#include "hostdescription.h"
#include "rtsphandshake.h"
#include "rtsptestsupport.h"
#include "sdpoffer.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The connection's description the offers are built from.
ZR_CONNECTION g_Connection;

// Does nothing; the client-features case assigns it so the listener has a haptics PCM handler
// while the offer is built.
void hapticsPcmSlot(const HAPTICS_PCM_PACKET*) {}

// The connection state an offer is built from, as a handshake leaves it
// after reading the description.
void prepare(const char* appVersion, int chosenFormat = VIDEO_FORMAT_H265)
{
    zrtest::LogSink::instance().clear();
    // Zeroed so only the log hook is set; a test that needs another listener callback assigns it
    // after prepare.
    memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
    zrListenerForSetup()->logMessage = zrtest::logToSink;
    zrTestInitConnectionRecord(&g_Connection, appVersion);
    // Defaults first, then the fields the golden offers depend on are pinned, so a change to the
    // defaults shows up only where a test reads it.
    g_Connection.streamConfig = zrtest::defaultStreamConfiguration();
    g_Connection.streamConfig.width = 640;
    g_Connection.streamConfig.height = 480;
    g_Connection.streamConfig.encryptionFlags = 0;
    g_Connection.streamConfig.fecPercentage = 20;
    // Only HEVC RFI by default. ClientFeaturesColourAndReferenceFrames swaps in the H264 bit and
    // expects maxNumReferenceFrames 1 for an HEVC format.
    g_Connection.decoderCallbacks.capabilities = CAPABILITY_RFI_HEVC;
    // The address and ports appear in the offer text (origin line, serverAddress), so goldens only
    // match while these stay fixed.
    zrtest::setRemoteAddress(g_Connection, "192.168.1.10");
    g_Connection.hostVideoPort = 47998;
    g_Connection.hostRtspPort = 48010;
    g_Connection.chosenVideoFormat = chosenFormat;
    // These are negotiated values, and buildSdpOffer writes some back (streamEncryption,
    // legacyAudioEncryption, audioPacketMs). Tests share one record, so each build starts from
    // these values.
    g_Connection.videoFecControlEnabled = false;
    g_Connection.hostEncryptionSupported = 0;
    g_Connection.hostEncryptionRequested = 0;
    g_Connection.hostOffersHighQualityAudio = false;
    g_Connection.negotiatedAudioCodec = AUDIO_CODEC_OPUS;
    g_Connection.negotiatedAudioBitrate = 0;
    g_Connection.streamEncryption = 0;
    g_Connection.legacyAudioEncryption = false;
    // The session's client version follows the host's major version and must be set before
    // building, or the offer would use the previous test's value.
    rtspSessionForSetup()->rtspClientVersion = rtspClientVersionForMajor(g_Connection.hostVersion[0]);
}

std::string offerText()
{
    // Starts at -1, so a build that never writes the length fails the comparison below.
    int length = -1;
    char* offer = buildSdpOffer(&g_Connection, &length);
    EXPECT_NE(offer, nullptr);
    if (offer == nullptr) {
        return {};
    }
    // Length must equal strlen: the offer has no embedded NUL and is terminated where its length
    // says.
    EXPECT_EQ(static_cast<size_t>(length), strlen(offer));
    std::string text(offer, static_cast<size_t>(length));
    // The offer is a heap buffer the caller releases with free.
    free(offer);
    return text;
}

// Attribute name and value of every "a=" line, in order.
std::vector<std::pair<std::string, std::string>> attributes(const std::string& offer)
{
    std::vector<std::pair<std::string, std::string>> found;
    std::istringstream lines(offer);
    std::string line;
    while (std::getline(lines, line)) {
        // rfind at position 0 is a prefix test; other SDP lines are skipped.
        if (line.rfind("a=", 0) != 0) {
            continue;
        }
        // getline splits on "\n", so each line still ends in "\r". The name is taken from after
        // "a=" up to the first colon.
        size_t colon = line.find(':');
        std::string value = line.substr(colon + 1);
        // Each attribute line ends in " \r".
        EXPECT_GE(value.size(), 2u);
        EXPECT_EQ(value.substr(value.size() - 2), " \r") << line;
        found.emplace_back(line.substr(2, colon - 2), value.substr(0, value.size() - 2));
    }
    return found;
}

// Returns the first match only. "<absent>" is a marker the tests compare against directly when an
// attribute must be missing.
std::string valueOf(const std::string& offer, const std::string& name)
{
    for (const auto& attribute : attributes(offer)) {
        if (attribute.first == name) {
            return attribute.second;
        }
    }
    return "<absent>";
}

// name is the golden file's stem and the test's name suffix. pyroWave adds the format and decoder
// capability. encryption makes the host support all four stream kinds and the client ask for all.
struct GoldenCase {
    const char* name;
    const char* appVersion;
    int chosenFormat;
    bool pyroWave;
    bool encryption;
};

class GoldenOffers : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(GoldenOffers, MatchTheReviewedOffer)
{
    const GoldenCase& c = GetParam();
    prepare(c.appVersion, c.chosenFormat);
    if (c.pyroWave) {
        g_Connection.streamConfig.supportedVideoFormats |= VIDEO_FORMAT_PYROWAVE;
        g_Connection.decoderCallbacks.capabilities |= CAPABILITY_PYROWAVE;
    }
    if (c.encryption) {
        g_Connection.hostEncryptionSupported = STREAM_ENCRYPTION_CONTROL | STREAM_ENCRYPTION_VIDEO |
                                               STREAM_ENCRYPTION_AUDIO | STREAM_ENCRYPTION_MICROPHONE;
        g_Connection.streamConfig.encryptionFlags = CLIENT_ENCRYPT_ALL;
    }
    // Only the duduveri goldens without PyroWave are built with FEC control on.
    if (isDuduveriHost(&g_Connection) && !c.pyroWave) {
        g_Connection.videoFecControlEnabled = true;
    }
    std::string offer = offerText();

    const std::string path = corvantisTestSourcePath("tests/zrcore/rtsp/golden/") + c.name + ".sdp";
    // With the variable set, the file is written before it is read, so the comparison always
    // passes. Regenerating checks nothing.
    if (getenv("CORVANTIS_UPDATE_GOLDEN") != nullptr) {
        // Binary mode keeps the "\r\n" line ends byte for byte.
        std::ofstream(path, std::ios::binary) << offer;
    }
    std::ifstream file(path, std::ios::binary);
    // ASSERT ends the test if the golden file is missing, rather than comparing against an empty
    // string.
    ASSERT_TRUE(file.good()) << path;
    std::string golden((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(offer, golden) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    VersionGates, GoldenOffers,
    ::testing::Values(GoldenCase{"host_3_0_0", "3.0.0.0", VIDEO_FORMAT_H264, false, false},
                      GoldenCase{"host_4_0_0", "4.0.0.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_5_0_1", "5.0.1.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_6_2_0", "6.2.0.0", VIDEO_FORMAT_H264, false, false},
                      GoldenCase{"host_7_1_407", "7.1.407.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_7_1_408", "7.1.408.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_7_1_430", "7.1.430.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_7_1_431", "7.1.431.0", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"host_7_1_445", "7.1.445.0", VIDEO_FORMAT_H265_MAIN10, false, false},
                      GoldenCase{"host_7_1_446", "7.1.446.0", VIDEO_FORMAT_AV1_MAIN8, false, false},
                      GoldenCase{"duduveri_7_1_431", "7.1.431.-1", VIDEO_FORMAT_H265, false, false},
                      GoldenCase{"duduveri_7_1_431_encrypted", "7.1.431.-1", VIDEO_FORMAT_H265, false, true},
                      GoldenCase{"duduveri_7_1_431_pyrowave", "7.1.431.-1", VIDEO_FORMAT_PYROWAVE, true, false},
                      GoldenCase{"duduveri_7_1_431_pyrowave_encrypted", "7.1.431.-1", VIDEO_FORMAT_PYROWAVE, true,
                                 true}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(SdpOffer, VendorHostGetsNoExtendedAttributesAndLegacyAudioEncryption)
{
    prepare("7.1.431.0");
    std::string offer = offerText();
    EXPECT_EQ(offer.find("a=x-cv-"), std::string::npos);
    EXPECT_EQ(offer.find("a=x-ss-"), std::string::npos);
    // 135 with no encryption. Asking for audio encryption below raises it to 167, which adds 32,
    // and sets the legacy flag while streamEncryption stays 0.
    EXPECT_EQ(valueOf(offer, "x-nv-general.featureFlags"), "135");
    EXPECT_FALSE(g_Connection.legacyAudioEncryption);

    prepare("7.1.431.0");
    g_Connection.streamConfig.encryptionFlags = CLIENT_ENCRYPT_AUDIO;
    offer = offerText();
    EXPECT_EQ(valueOf(offer, "x-nv-general.featureFlags"), "167");
    EXPECT_TRUE(g_Connection.legacyAudioEncryption);
    EXPECT_EQ(g_Connection.streamEncryption, 0u);
}

TEST(SdpOffer, DuduveriEncryptionNegotiation)
{
    prepare("7.1.431.-1");
    // The host supports 15, the client asks only for audio, and the result is 13: 15 without the
    // bit of value 2. featureFlags shows the same 167 as the vendor audio case.
    g_Connection.hostEncryptionSupported = 15;
    g_Connection.streamConfig.encryptionFlags = CLIENT_ENCRYPT_AUDIO;
    std::string offer = offerText();
    EXPECT_EQ(g_Connection.streamEncryption, 13u);
    EXPECT_EQ(valueOf(offer, "x-ss-general.encryptionEnabled"), "13");
    EXPECT_EQ(valueOf(offer, "x-nv-general.featureFlags"), "167");
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].packetSize"), "1392");

    // Opting out of video encryption against a host that requests it.
    prepare("7.1.431.-1");
    g_Connection.hostEncryptionSupported = 15;
    // A host request for video overrides the client's zero flags. Packet size drops from 1392 to
    // 1360 and is written back into streamConfig as well as into the offer.
    g_Connection.hostEncryptionRequested = STREAM_ENCRYPTION_VIDEO;
    offer = offerText();
    EXPECT_EQ(g_Connection.streamEncryption, STREAM_ENCRYPTION_CONTROL | STREAM_ENCRYPTION_VIDEO);
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].packetSize"), "1360");
    EXPECT_EQ(g_Connection.streamConfig.packetSize, 1360);
    EXPECT_TRUE(zrtest::LogSink::instance().contains(
        "Enabling video encryption by host request despite client opt-out. Performance may suffer!"));

    // The microphone follows a host request even without audio encryption.
    prepare("7.1.431.-1");
    // The host supports only the microphone, yet a request naming audio and microphone yields both
    // bits.
    g_Connection.hostEncryptionSupported = STREAM_ENCRYPTION_MICROPHONE;
    g_Connection.hostEncryptionRequested = STREAM_ENCRYPTION_MICROPHONE | STREAM_ENCRYPTION_AUDIO;
    offerText();
    EXPECT_EQ(g_Connection.streamEncryption, STREAM_ENCRYPTION_AUDIO | STREAM_ENCRYPTION_MICROPHONE);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Enabling audio encryption by host request"));
}

// Locally the offer sends 80%: 20000 gives 16000. 150000 is capped at 100000. Remotely 625 gives
// 500 and 500 gives 400, but 20000 gives 15500. The configured rate is always sent unchanged.
TEST(SdpOffer, AdjustedBitrate)
{
    const struct {
        int bitrate;
        int streaming;
        const char* expected;
    } cases[] = {
        {20000, STREAM_LOCAL, "16000"}, {20000, STREAM_REMOTE, "15500"}, {150000, STREAM_LOCAL, "100000"},
        {500, STREAM_REMOTE, "400"},    {625, STREAM_REMOTE, "500"},
    };
    for (const auto& c : cases) {
        prepare("7.1.431.-1");
        g_Connection.streamConfig.bitrate = c.bitrate;
        g_Connection.streamConfig.streamingRemotely = c.streaming;
        std::string offer = offerText();
        EXPECT_EQ(valueOf(offer, "x-nv-video[0].initialBitrateKbps"), c.expected) << c.bitrate;
        EXPECT_EQ(valueOf(offer, "x-nv-vqos[0].bw.maximumBitrateKbps"), c.expected) << c.bitrate;
        EXPECT_EQ(valueOf(offer, "x-cv-video.configuredBitrateKbps"), std::to_string(c.bitrate));
    }
}

TEST(SdpOffer, RepairPercentAndDynamicResolutionControl)
{
    const struct {
        const char* version;
        int width;
        int height;
        int streaming;
        const char* repair;
        const char* drc;
    } cases[] = {
        {"7.1.430.0", 3840, 2160, STREAM_REMOTE, "10", "0"},    {"7.1.430.0", 3840, 2160, STREAM_LOCAL, "5", "0"},
        {"7.1.430.0", 1920, 1080, STREAM_REMOTE, "25", "0"},    {"7.1.430.0", 1920, 1080, STREAM_LOCAL, "20", "0"},
        {"7.1.446.0", 640, 480, STREAM_LOCAL, "<absent>", "1"}, {"7.1.446.0", 720, 540, STREAM_LOCAL, "<absent>", "0"},
        {"7.1.445.0", 640, 480, STREAM_LOCAL, "<absent>", "0"},
    };
    for (const auto& c : cases) {
        prepare(c.version);
        g_Connection.streamConfig.width = c.width;
        g_Connection.streamConfig.height = c.height;
        g_Connection.streamConfig.streamingRemotely = c.streaming;
        std::string offer = offerText();
        EXPECT_EQ(valueOf(offer, "x-nv-vqos[0].fec.repairPercent"), c.repair) << c.version << " " << c.width;
        EXPECT_EQ(valueOf(offer, "x-nv-vqos[0].drc.enable"), c.drc) << c.version << " " << c.width;
        EXPECT_EQ(valueOf(offer, "x-nv-vqos[0].drc.tableType"), std::string(c.drc) == "1" ? "2" : "<absent>");
    }
}

// Opus quality 1 needs no slow-decoder capability, a host offering high quality, and 20000 rather
// than 10000. A slow decoder, or long packets at 4000 but not 5000, gives 10 ms. EAC3 gives
// quality 1 and 32 ms. PCM ignores the slow decoder flag. The 5.1 mask is sent as decimal 63.
TEST(SdpOffer, AudioQualityAndPacketDuration)
{
    const struct {
        int capabilities;
        int codec;
        int bitrate;
        bool hostHigh;
        const char* quality;
        int packetMs;
    } cases[] = {
        {0, AUDIO_CODEC_OPUS, 20000, true, "1", 5},
        {CAPABILITY_SLOW_OPUS_DECODER, AUDIO_CODEC_OPUS, 20000, true, "0", 10},
        {0, AUDIO_CODEC_OPUS, 20000, false, "0", 5},
        {0, AUDIO_CODEC_OPUS, 10000, true, "0", 5},
        {CAPABILITY_LOW_BITRATE_LONG_PACKETS, AUDIO_CODEC_OPUS, 4000, true, "0", 10},
        {CAPABILITY_LOW_BITRATE_LONG_PACKETS, AUDIO_CODEC_OPUS, 5000, false, "0", 5},
        {0, AUDIO_CODEC_EAC3, 20000, true, "1", 32},
        {CAPABILITY_SLOW_OPUS_DECODER, AUDIO_CODEC_PCM, 20000, false, "0", 5},
    };
    for (const auto& c : cases) {
        prepare("7.1.431.-1");
        g_Connection.audioCallbacks.capabilities = c.capabilities;
        g_Connection.streamConfig.audioConfiguration = AUDIO_CONFIGURATION_51_SURROUND;
        g_Connection.streamConfig.bitrate = c.bitrate;
        g_Connection.hostOffersHighQualityAudio = c.hostHigh;
        g_Connection.negotiatedAudioCodec = c.codec;
        // Only EAC3 carries a negotiated bitrate; the others leave it 0.
        g_Connection.negotiatedAudioBitrate = c.codec == AUDIO_CODEC_EAC3 ? 384000 : 0;
        std::string offer = offerText();
        EXPECT_EQ(valueOf(offer, "x-nv-audio.surround.AudioQuality"), c.quality) << c.capabilities << " " << c.codec;
        EXPECT_EQ(valueOf(offer, "x-nv-aqos.packetDuration"), std::to_string(c.packetMs));
        EXPECT_EQ(g_Connection.audioPacketMs, c.packetMs);
        EXPECT_EQ(valueOf(offer, "x-nv-audio.surround.numChannels"), "6");
        EXPECT_EQ(valueOf(offer, "x-nv-audio.surround.channelMask"), "63");
        EXPECT_EQ(valueOf(offer, "x-nv-audio.surround.enable"), "1");
    }
    prepare("7.1.431.-1");
    g_Connection.negotiatedAudioCodec = AUDIO_CODEC_EAC3;
    g_Connection.negotiatedAudioBitrate = 384000;
    std::string offer = offerText();
    EXPECT_EQ(valueOf(offer, "x-cv-audio.codec"), "eac3");
    EXPECT_EQ(valueOf(offer, "x-cv-audio.bitrate"), "384000");

    // Below major 7 the duration is 5 and not sent.
    prepare("6.2.0.0");
    // The slow decoder would give 10 ms under major 7; here it still gives 5.
    g_Connection.audioCallbacks.capabilities = CAPABILITY_SLOW_OPUS_DECODER;
    offer = offerText();
    EXPECT_EQ(g_Connection.audioPacketMs, 5);
    EXPECT_EQ(valueOf(offer, "x-nv-aqos.packetDuration"), "<absent>");
    EXPECT_FALSE(g_Connection.highQualityAudioChosen);
}

// An IPv6 address is written in brackets both in the origin line and in serverAddress, whose port
// comes from hostRtspPort.
TEST(SdpOffer, Ipv6OriginAndVersionFourServerAddress)
{
    prepare("4.0.0.0");
    zrtest::setRemoteAddress(g_Connection, "2001:db8::10");
    std::string offer = offerText();
    EXPECT_EQ(offer.rfind("v=0\r\no=android 0 11 IN IPv6 [2001:db8::10]\r\ns=NVIDIA Streaming Client\r\n", 0), 0u)
        << offer;
    EXPECT_EQ(valueOf(offer, "x-nv-general.serverAddress"), "rtsp://[2001:db8::10]:48010");
}

TEST(SdpOffer, ClientFeaturesColourAndReferenceFrames)
{
    // The 4:4:4 format gives chromaSamplingType 1, and hdrMode 2 is sent as dynamicRangeMode 2.
    prepare("7.1.431.-1", VIDEO_FORMAT_H265_REXT10_444);
    zrListenerForSetup()->hapticsPcm = hapticsPcmSlot;
    g_Connection.streamConfig.hdrMode = 2;
    g_Connection.streamConfig.colorSpace = COLORSPACE_REC_2020;
    g_Connection.streamConfig.colorRange = COLOR_RANGE_FULL;
    g_Connection.streamConfig.dynamicHdrPreference = 1;
    g_Connection.decoderCallbacks.capabilities = CAPABILITY_RFI_H264 | CAPABILITY_SLICES_PER_FRAME(4);
    std::string offer = offerText();
    EXPECT_EQ(valueOf(offer, "x-cv-general.featureFlags"), "7");
    EXPECT_EQ(valueOf(offer, "x-ss-video[0].chromaSamplingType"), "1");
    EXPECT_EQ(valueOf(offer, "x-ss-video[0].dynamicHdrCaps"), "0");
    EXPECT_EQ(valueOf(offer, "x-ss-video[0].dolbyVisionDirectSurface"), "0");
    EXPECT_EQ(valueOf(offer, "x-ss-video[0].dynamicHdrPreference"), "1");
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].dynamicRangeMode"), "2");
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].maxNumReferenceFrames"), "1");
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].videoEncoderSlicesPerFrame"), "4");
    // Rec. 2020 with full range gives 5; see the next test for how the mode is formed.
    EXPECT_EQ(valueOf(offer, "x-nv-video[0].encoderCscMode"), "5");
}

TEST(SdpOffer, ColourModeOfOverriddenValuesKeepsTheirBits)
{
    // Colour overrides from the environment can hold any integer.
    const struct {
        int colorSpace;
        int colorRange;
        const char* mode;
    } cases[] = {
        {COLORSPACE_REC_709, COLOR_RANGE_FULL, "3"},
        {-1, 0, "-2"},
        {0x61000001, 1, "-1040187389"},
    };
    // The mode is colorSpace shifted left one bit, OR'd with colorRange, and read as a signed
    // 32-bit value. So -1 and 0 give -2, and 0x61000001 and 1 give 0xC2000003, which prints as
    // -1040187389.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        prepare("7.1.431.0");
        g_Connection.streamConfig.colorSpace = c.colorSpace;
        g_Connection.streamConfig.colorRange = c.colorRange;
        EXPECT_EQ(valueOf(offerText(), "x-nv-video[0].encoderCscMode"), c.mode);
    }
}

TEST(SdpOffer, FailedAttributeLeavesNoOffer)
{
    SDP_ATTRIBUTE* list = nullptr;
    // Names longer than 128 characters are refused with -1; 128 itself is accepted.
    EXPECT_EQ(appendSdpAttribute(&list, std::string(129, 'n').c_str(), "1", 1), -1);
    EXPECT_EQ(appendSdpAttribute(&list, std::string(128, 'n').c_str(), "1", 1), 0);
    EXPECT_EQ(appendSdpAttribute(&list, "x", "1", 1), 0);
    ASSERT_NE(list, nullptr);
    // New attributes go at the end, so the list keeps insertion order.
    ASSERT_NE(list->next, nullptr);
    EXPECT_STREQ(list->next->name, "x");
    freeSdpAttributes(list);

    // An address that cannot be written gives no offer.
    prepare("7.1.431.-1");
    // The address family is neither IPv4 nor IPv6, so the origin cannot be written and the build
    // returns no offer.
    g_Connection.remoteAddress.ss_family = AF_UNIX;
    int length = 0;
    EXPECT_EQ(buildSdpOffer(&g_Connection, &length), nullptr);
}

} // namespace
