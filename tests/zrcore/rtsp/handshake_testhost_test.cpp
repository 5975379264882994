// The RTSP handshake end to end against the local test host's streaming side
// (a separate Python program) over loopback: plain and "rtspenc://" framing,
// RTSP over the reliable-UDP transport, every host generation, surround and
// microphone set-up, control-only mode, and the audio ping that the
// handshake starts.
#include "hostdescription.h"
#include "rtspframing.h"
#include "rtsptestsupport.h"
#include "rtsptransport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using zrtest::StreamHostProcess;

std::string hostOptions(const std::string& appVersion, bool encrypted, const std::string& extra = "")
{
    std::string json = "{\"app_version\": \"" + appVersion + "\", \"key\": \"" + zrtest::testKeyHex() +
                       "\", \"rtsp_encrypted\": " + (encrypted ? "true" : "false") + ", \"legacy_ports\": [0, 0, 0]";
    // An empty `extra` adds nothing, so no stray comma lands before the closing brace.
    if (!extra.empty()) {
        json += ", " + extra;
    }
    return json + "}";
}

// Gathers the targets of the host's logged rtsp_request events for one method, in log order. Tests
// compare whole vectors, so both the order and the count of requests matter.
std::vector<std::string> requestTargets(StreamHostProcess& host, const std::string& method)
{
    std::vector<std::string> targets;
    for (const std::string& line : host.linesWith("\"event\": \"rtsp_request\"")) {
        // The event tag is matched as a substring of the line, but the method field must match
        // exactly.
        if (StreamHostProcess::field(line, "method") == method) {
            targets.push_back(StreamHostProcess::field(line, "target"));
        }
    }
    return targets;
}

class TestHostHandshake : public ::testing::Test
{
protected:
    // Stopping after every test clears the connection's shared state (handshake result, audio
    // socket, ping, RTSP session), so the next test starts its handshake from nothing.
    void TearDown() override { ZrStopConnection(); }
};

TEST_F(TestHostHandshake, PlainSessionLearnsPortsTokensAndNegotiatesHevc)
{
    // The feature_flags value goes in through `extra`, and hostFeatureFlags must echo it
    // unchanged.
    StreamHostProcess host(hostOptions("7.1.431.-1", false, "\"feature_flags\": 80"));
    ASSERT_TRUE(host.started());
    const std::string url = host.readyField("rtsp_url");
    ASSERT_EQ(url.rfind("rtsp://", 0), 0u);

    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // On failure the collected log is printed, since it names the request that failed.
    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", url, config), 0)
        << zrtest::LogSink::instance().text();

    EXPECT_EQ(zrtest::handshakeResult().hostAudioPort, host.readyPort("audio_port"));
    EXPECT_EQ(zrtest::handshakeResult().hostVideoPort, host.readyPort("video_port"));
    EXPECT_EQ(zrtest::handshakeResult().hostControlPort, host.readyPort("control_port"));
    // This session sends no microphone SETUP (see the targets below), so no microphone port is
    // learnt.
    EXPECT_EQ(zrtest::handshakeResult().hostMicPort, 0);
    EXPECT_EQ(zrtest::handshakeResult().controlConnectValue, 42u);
    // The ping tokens are 16 raw bytes with no terminator, so the length is given explicitly
    // before comparing with the host's ready field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(zrtest::handshakeResult().audioPingToken.token), 16),
              host.readyField("audio_token"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(zrtest::handshakeResult().videoPingToken.token), 16),
              host.readyField("video_token"));
    EXPECT_EQ(zrtest::handshakeResult().chosenVideoFormat, VIDEO_FORMAT_H265);
    EXPECT_TRUE(zrtest::handshakeResult().hostRfiSupported);
    EXPECT_TRUE(zrtest::handshakeResult().videoFecControlEnabled);
    EXPECT_EQ(zrtest::handshakeResult().hostFeatureFlags, 80u);
    EXPECT_EQ(zrtest::handshakeResult().hostEncryptionSupported, 15u);
    EXPECT_EQ(zrtest::handshakeResult().hostEncryptionRequested, 0u);
    // Control always; audio and microphone because the client asks for
    // audio encryption; video not, since it did not ask.
    EXPECT_EQ(zrtest::handshakeResult().streamEncryption, 13u);
    EXPECT_TRUE(zrtest::handshakeResult().legacyAudioEncryption);
    EXPECT_EQ(zrtest::handshakeResult().audioPacketMs, 5);

    // OPTIONS is sent to the full session URL, the SETUPs to stream ids, and this generation's
    // single PLAY to "/".
    EXPECT_EQ(requestTargets(host, "OPTIONS"), std::vector<std::string>{url});
    EXPECT_EQ(requestTargets(host, "SETUP"),
              (std::vector<std::string>{"streamid=audio/0/0", "streamid=video/0/0", "streamid=control/13/0"}));
    EXPECT_EQ(requestTargets(host, "ANNOUNCE"), std::vector<std::string>{"streamid=control/13/0"});
    EXPECT_EQ(requestTargets(host, "PLAY"), std::vector<std::string>{"/"});
    // Every request, whatever its method, must carry client version 14 and a Host option of the
    // loopback address.
    for (const std::string& line : host.linesWith("\"event\": \"rtsp_request\"")) {
        EXPECT_EQ(StreamHostProcess::field(line, "client_version"), "14");
        EXPECT_NE(line.find("\"Host\": \"127.0.0.1\""), std::string::npos) << line;
    }

    // What the host understood of the offer.
    std::string offer = host.waitForLine({"\"event\": \"sdp_offer\""});
    // An empty line means the host never reported the event.
    ASSERT_FALSE(offer.empty());
    EXPECT_NE(offer.find("\"width\": 1280"), std::string::npos) << offer;
    EXPECT_NE(offer.find("\"height\": 720"), std::string::npos);
    EXPECT_NE(offer.find("\"codec\": \"hevc\""), std::string::npos);
    EXPECT_NE(offer.find("\"bitrate_kbps\": 16000"), std::string::npos);
    EXPECT_NE(offer.find("\"stream_encryption\": 13"), std::string::npos);
    EXPECT_NE(offer.find("\"audio_encrypted\": true"), std::string::npos);
    EXPECT_NE(offer.find("\"origin\": \"android 0 14 IN IPv4 127.0.0.1\""), std::string::npos);

    // The audio ping started by the handshake reaches the host's audio port
    // with the token and sequence 1.
    std::string ping = host.waitForLine({"\"event\": \"ping\"", "\"stream\": \"audio\""});
    ASSERT_FALSE(ping.empty());
    EXPECT_NE(ping.find("\"valid\": true"), std::string::npos) << ping;
    EXPECT_NE(ping.find("\"sequence\": 1"), std::string::npos) << ping;
    // The socket and the ping both outlive the handshake and stay up until the connection is
    // stopped.
    EXPECT_NE(audioSocket(), INVALID_SOCKET);
    EXPECT_TRUE(isAudioPingRunning());

    // Stopping here, before TearDown, lets the test see that the stop closes the audio socket and
    // ends the ping.
    ZrStopConnection();
    EXPECT_EQ(audioSocket(), INVALID_SOCKET);
    EXPECT_FALSE(isAudioPingRunning());
}

// The framing sequence counter is global and survives ZrStopConnection. A second handshake
// therefore continues from 7 to 14 rather than restarting.
TEST_F(TestHostHandshake, EncryptedFramingKeepsCountingAcrossHandshakes)
{
    StreamHostProcess host(hostOptions("7.1.431.-1", true));
    ASSERT_TRUE(host.started());
    const std::string url = host.readyField("rtsp_url");
    ASSERT_EQ(url.rfind("rtspenc://", 0), 0u);

    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // The counter is read before the handshake because earlier tests in the process may already
    // have advanced it.
    uint32_t before = rtspFrameSequence();
    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", url, config), 0)
        << zrtest::LogSink::instance().text();
    EXPECT_EQ(zrtest::handshakeResult().hostAudioPort, host.readyPort("audio_port"));
    EXPECT_EQ(zrtest::handshakeResult().hostControlPort, host.readyPort("control_port"));
    EXPECT_EQ(zrtest::handshakeResult().chosenVideoFormat, VIDEO_FORMAT_H265);
    // OPTIONS, DESCRIBE, three SETUPs, ANNOUNCE, PLAY.
    EXPECT_EQ(rtspFrameSequence() - before, 7u);
    ZrStopConnection();

    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", url, config), 0)
        << zrtest::LogSink::instance().text();
    EXPECT_EQ(rtspFrameSequence() - before, 14u);
    // Both handshakes reached the same host process, so its log holds two PLAY requests.
    EXPECT_EQ(requestTargets(host, "PLAY").size(), 2u);
}

TEST_F(TestHostHandshake, EncryptedSessionWithTheWrongKeyFailsAtOptions)
{
    StreamHostProcess host(hostOptions("7.1.431.-1", true));
    ASSERT_TRUE(host.started());
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // Flipping one byte of the client's key is enough for the host to be unable to open the first
    // frame.
    config.remoteInputAesKey[0] ^= 0xFF;
    int result = zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", host.readyField("rtsp_url"), config);
    // The host cannot open the frame and closes without an answer.
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("RTSP OPTIONS request failed: -1\n"));
    // The listener record is read under its own mutex.
    std::lock_guard<std::mutex> lock(zrtest::listenerRecord().mutex);
    // Exactly one failure is recorded: the RTSP handshake stage with error -1.
    EXPECT_EQ(zrtest::listenerRecord().failures, (std::vector<std::pair<int, int>>{{STAGE_RTSP_HANDSHAKE, -1}}));
}

// One row per host generation: how RTSP travels, the streams set up and the
// PLAY requests.
struct GenerationCase {
    // Passed both to the host's options and to the client's handshake.
    const char* appVersion;
    // Expected X-GS-ClientVersion field and the version in the offer's origin line.
    const char* clientVersion;
    // Expected value of rtspOverEnet after the handshake.
    bool overReliableUdp;
    std::vector<std::string> setups;
    std::vector<std::string> plays;
};

class TestHostGenerations : public TestHostHandshake, public ::testing::WithParamInterface<GenerationCase>
{
};

TEST_P(TestHostGenerations, NegotiatesTheGenerationsRequests)
{
    const GenerationCase& c = GetParam();
    StreamHostProcess host(hostOptions(c.appVersion, false));
    ASSERT_TRUE(host.started());
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // With the microphone enabled, every generation must set up a mic stream and learn the host's
    // microphone port.
    config.enableMicrophone = true;
    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", c.appVersion, host.readyField("rtsp_url"), config), 0)
        << zrtest::LogSink::instance().text();
    // The session flag shows which transport the client chose from the app version alone.
    EXPECT_EQ(rtspSessionForSetup()->rtspOverEnet, c.overReliableUdp);

    EXPECT_EQ(requestTargets(host, "SETUP"), c.setups);
    EXPECT_EQ(requestTargets(host, "PLAY"), c.plays);
    EXPECT_EQ(zrtest::handshakeResult().hostAudioPort, host.readyPort("audio_port"));
    EXPECT_EQ(zrtest::handshakeResult().hostVideoPort, host.readyPort("video_port"));
    EXPECT_EQ(zrtest::handshakeResult().hostMicPort, host.readyPort("microphone_port"));
    for (const std::string& line : host.linesWith("\"event\": \"rtsp_request\"")) {
        EXPECT_EQ(StreamHostProcess::field(line, "client_version"), c.clientVersion);
        // Requests over the reliable-UDP transport carry no Host option.
        EXPECT_EQ(line.find("\"Host\":") != std::string::npos, !c.overReliableUdp) << line;
    }
    std::string offer = host.waitForLine({"\"event\": \"sdp_offer\""});
    EXPECT_NE(offer.find("\"width\": 1280"), std::string::npos) << offer;
    EXPECT_NE(offer.find(std::string("\"origin\": \"android 0 ") + c.clientVersion + " IN IPv4 127.0.0.1\""),
              std::string::npos)
        << offer;
}

// Per the table, 3.x and 4.x use bare stream ids and no control SETUP. From 5.0.1 the ids gain a
// "/0/0" suffix and a control/1/0 SETUP is added. 7.1.403 still runs over reliable UDP, while
// 7.1.430 goes back to TCP. 7.1.431 switches the control id to 13 and sends one PLAY to "/"
// instead of three.
INSTANTIATE_TEST_SUITE_P(
    Generations, TestHostGenerations,
    ::testing::Values(
        GenerationCase{"3.0.0.0",
                       "10",
                       false,
                       {"streamid=audio", "streamid=video", "streamid=mic"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"4.0.0.0",
                       "11",
                       false,
                       {"streamid=audio", "streamid=video", "streamid=mic"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"5.0.1.0",
                       "12",
                       true,
                       {"streamid=audio/0/0", "streamid=video/0/0", "streamid=mic/0/0", "streamid=control/1/0"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"6.2.0.0",
                       "13",
                       true,
                       {"streamid=audio/0/0", "streamid=video/0/0", "streamid=mic/0/0", "streamid=control/1/0"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"7.1.403.0",
                       "14",
                       true,
                       {"streamid=audio/0/0", "streamid=video/0/0", "streamid=mic/0/0", "streamid=control/1/0"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"7.1.430.0",
                       "14",
                       false,
                       {"streamid=audio/0/0", "streamid=video/0/0", "streamid=mic/0/0", "streamid=control/1/0"},
                       {"streamid=video", "streamid=audio", "streamid=mic"}},
        GenerationCase{"7.1.431.0",
                       "14",
                       false,
                       {"streamid=audio/0/0", "streamid=video/0/0", "streamid=mic/0/0", "streamid=control/13/0"},
                       {"/"}}),
    [](const ::testing::TestParamInfo<GenerationCase>& info) {
        std::string name = info.param.appVersion;
        for (char& ch : name) {
            if (ch == '.') {
                ch = '_';
            }
        }
        return "v" + name;
    });

TEST_F(TestHostHandshake, SurroundLayoutsAndHighQualityAudioFromTheDescription)
{
    StreamHostProcess host(hostOptions("7.1.431.-1", false));
    ASSERT_TRUE(host.started());
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // With 5.1 surround requested, the offer must carry 6 channels and both Opus configurations
    // must come from the host's description.
    config.audioConfiguration = AUDIO_CONFIGURATION_51_SURROUND;
    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", host.readyField("rtsp_url"), config), 0)
        << zrtest::LogSink::instance().text();

    EXPECT_EQ(zrtest::handshakeResult().opusConfigNormal.sampleRate, 48000);
    EXPECT_EQ(zrtest::handshakeResult().opusConfigNormal.channelCount, 6);
    // The normal configuration packs six channels into 4 streams, 2 of them coupled. The
    // high-quality one below uses 6 uncoupled streams.
    EXPECT_EQ(zrtest::handshakeResult().opusConfigNormal.streams, 4);
    EXPECT_EQ(zrtest::handshakeResult().opusConfigNormal.coupledStreams, 2);
    const uint8_t normal[] = {0, 1, 4, 5, 2, 3};
    // The six mapping bytes are compared in order against the expected table.
    EXPECT_EQ(0, memcmp(zrtest::handshakeResult().opusConfigNormal.mapping, normal, sizeof(normal)));
    EXPECT_TRUE(zrtest::handshakeResult().hostOffersHighQualityAudio);
    EXPECT_EQ(zrtest::handshakeResult().opusConfigHigh.streams, 6);
    EXPECT_EQ(zrtest::handshakeResult().opusConfigHigh.coupledStreams, 0);
    EXPECT_TRUE(zrtest::handshakeResult().highQualityAudioChosen);

    std::string offer = host.waitForLine({"\"event\": \"sdp_offer\""});
    EXPECT_NE(offer.find("\"channels\": 6"), std::string::npos) << offer;
    EXPECT_NE(offer.find("\"high_quality_audio\": true"), std::string::npos) << offer;
}

TEST_F(TestHostHandshake, ControlOnlyModeSetsUpOnlyTheControlStream)
{
    StreamHostProcess host(hostOptions("7.1.431.-1", false));
    ASSERT_TRUE(host.started());
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // In control-only mode, one SETUP for the control stream is sent and nothing is played.
    config.controlOnly = true;
    ASSERT_EQ(zrtest::startHandshakeConnection("127.0.0.1", "7.1.431.-1", host.readyField("rtsp_url"), config), 0)
        << zrtest::LogSink::instance().text();
    EXPECT_EQ(requestTargets(host, "SETUP"), std::vector<std::string>{"streamid=control/13/0"});
    EXPECT_TRUE(requestTargets(host, "PLAY").empty());
    EXPECT_EQ(zrtest::handshakeResult().hostControlPort, host.readyPort("control_port"));
    // No audio socket exists, so no audio ping was started.
    EXPECT_EQ(audioSocket(), INVALID_SOCKET);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Control-only mode: skipping PLAY for video/audio streams\n"));
    // The ANNOUNCE carried the session id learnt from the control SETUP.
    std::vector<std::string> announces = host.linesWith("\"method\": \"ANNOUNCE\"");
    ASSERT_EQ(announces.size(), 1u);
    // The Session value must equal the host's session id, as learnt from the control SETUP answer.
    EXPECT_NE(announces[0].find("\"Session\": \"" + host.readyField("session_id") + "\""), std::string::npos)
        << announces[0];
}

} // namespace
