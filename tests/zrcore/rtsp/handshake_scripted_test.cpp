// The RTSP handshake against a scripted host on loopback, for what the local
// test host never does: refusing at each step, answering without a session,
// a payload or a usable dynamic HDR format, answering garbage; and a whole
// handshake over IPv6.
#include "rtsptestsupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdarg>
#include <regex>
#include <string>
#include <vector>

namespace {

using zrtest::ScriptedRequest;
using zrtest::ScriptedRtspHost;

// Session description that normalAnswer returns for DESCRIBE. Its m=video port 47998 matches the
// default video port expected when SETUP names none.
const char* const kDescription = "v=0\r\n"
                                 "o=- 0 0 IN IP4 127.0.0.1\r\n"
                                 "s=scripted\r\n"
                                 "a=fmtp:96 sprop-parameter-sets=AAAAAU\r\n"
                                 "a=x-nv-video[0].refPicInvalidation:1\r\n"
                                 "a=x-ss-general.featureFlags:3\r\n"
                                 "a=x-ss-general.encryptionSupported:1\r\n"
                                 "a=x-ss-pyrowave.protocolVersion:2\r\n"
                                 "a=x-ss-pyrowave.bitstreamVersion:2\r\n"
                                 "a=x-ss-pyrowave.payloadVersion:3\r\n"
                                 "a=x-ss-pyrowave.capabilityFlags:0x7ff\r\n"
                                 "a=x-ss-pyrowave.maxPacketSize:1400\r\n"
                                 "m=video 47998 RTP/AVP 96\r\n";

// Echoes the request's CSeq. If the header is missing, match[1] is empty and the answer carries an
// empty CSeq.
std::string cseqOf(const ScriptedRequest& request)
{
    std::smatch match;
    std::regex_search(request.text, match, std::regex("CSeq: ([0-9]+)"));
    return match[1].str();
}

// Assembles status line, CSeq, caller headers (each already ending in CRLF), content headers only
// when a body exists, the blank line, then the body; a 10-byte body adds "Content-Length: 10".
std::string answer(const ScriptedRequest& request, const std::string& statusLine, const std::string& headers = "",
                   const std::string& body = "")
{
    std::string text = statusLine + "\r\nCSeq: " + cseqOf(request) + "\r\n" + headers;
    if (!body.empty()) {
        text += "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return text + "\r\n" + body;
}

// What a willing host answers.
std::string normalAnswer(const ScriptedRequest& request, uint16_t audioPort = 40001)
{
    if (request.method == "DESCRIBE") {
        return answer(request, "RTSP/1.0 200 OK", "", kDescription);
    }
    if (request.method == "SETUP") {
        // Audio SETUP gets audioPort: 40001 by default, or the bound socket's port in the IPv6
        // test. Every other stream gets 40002.
        uint16_t port = request.target.find("audio") != std::string::npos ? audioPort : 40002;
        return answer(request, "RTSP/1.0 200 OK",
                      "Session: DEADBEEF;timeout = 90\r\nTransport: server_port=" + std::to_string(port) +
                          "\r\nX-SS-Connect-Data: 0x10\r\n");
    }
    // OPTIONS, ANNOUNCE, PLAY and any other method get a bare 200.
    return answer(request, "RTSP/1.0 200 OK");
}

// One refusal: the request it hits (method and a target fragment), the
// answer, and what the handshake must make of it.
struct RefusalCase {
    const char* name;
    // kV431 cases hit a single PLAY of "/", while kV430 cases hit per-stream PLAYs.
    const char* appVersion;
    const char* method;
    const char* targetFragment;
    const char* answerHead; // status line and headers, or "" for a closed connection
    const char* body;
    // Also the code the listener must report for the RTSP handshake stage.
    int expectedResult;
    const char* expectedLog;
};

class ScriptedRefusals : public ::testing::TestWithParam<RefusalCase>
{
protected:
    // Stops the connection after each case so the next one starts from a stopped core.
    void TearDown() override { ZrStopConnection(); }
};

TEST_P(ScriptedRefusals, GiveTheSpecifiedStageFailure)
{
    const RefusalCase& c = GetParam();
    ScriptedRtspHost host(AF_INET, [&c](const ScriptedRequest& request) -> std::string {
        // An empty target fragment matches every target of that method; only the first matching
        // request is refused, and all others get the willing answer.
        if (request.method == c.method && request.target.find(c.targetFragment) != std::string::npos) {
            if (c.answerHead[0] == '\0') {
                return "";
            }
            std::string head = c.answerHead;
            std::string body = c.body;
            // Unlike answer, this adds no Content-Type, and the refusal head's own headers come
            // before CSeq.
            return head + "\r\nCSeq: " + cseqOf(request) + "\r\n" +
                   (body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n") + "\r\n" + body;
        }
        return normalAnswer(request);
    });
    // Port 0 means the scripted host could not start.
    ASSERT_NE(host.port(), 0);

    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // Microphone, HDR and PyroWave are switched on so the mic SETUP and the dynamic HDR answer are
    // reached.
    config.enableMicrophone = true;
    config.hdrMode = 1;
    config.supportedVideoFormats |= VIDEO_FORMAT_PYROWAVE;
    std::string url = "rtsp://127.0.0.1:" + std::to_string(host.port());
    int result = zrtest::startHandshakeConnection("127.0.0.1", c.appVersion, url, config, 0x301, CAPABILITY_PYROWAVE);

    EXPECT_EQ(result, c.expectedResult);
    EXPECT_TRUE(zrtest::LogSink::instance().contains(c.expectedLog)) << zrtest::LogSink::instance().text();
    // The record is locked before reading. Exactly one failure must be logged, at the RTSP
    // handshake stage, with the case's code.
    std::lock_guard<std::mutex> lock(zrtest::listenerRecord().mutex);
    EXPECT_EQ(zrtest::listenerRecord().failures,
              (std::vector<std::pair<int, int>>{{STAGE_RTSP_HANDSHAKE, c.expectedResult}}));
}

const char* const kV431 = "7.1.431.-1";
const char* const kV430 = "7.1.430.0";

// Each generated test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptedRefusals,
    ::testing::Values(RefusalCase{"OptionsRefused", kV431, "OPTIONS", "", "RTSP/1.0 404 Not Found", "", 404,
                                  "RTSP OPTIONS request failed: 404\n"},
                      RefusalCase{"OptionsClosedWithoutAnswer", kV431, "OPTIONS", "", "", "", -1,
                                  "RTSP OPTIONS request failed: -1\n"},
                      RefusalCase{"DescribeRefused", kV431, "DESCRIBE", "", "RTSP/1.0 503 Service Unavailable", "", 503,
                                  "RTSP DESCRIBE request failed: 503\n"},
                      RefusalCase{"DescribeWithoutPayload", kV431, "DESCRIBE", "", "RTSP/1.0 200 OK", "", -1,
                                  "RTSP DESCRIBE no content in response\n"},
                      RefusalCase{"SetupAudioRefused", kV431, "SETUP", "audio", "RTSP/1.0 454 Session Not Found", "",
                                  454, "RTSP SETUP streamid=audio request failed: 454\n"},
                      RefusalCase{"SetupAudioWithoutSession", kV431, "SETUP", "audio",
                                  "RTSP/1.0 200 OK\r\nTransport: server_port=40001", "", -1,
                                  "RTSP SETUP streamid=audio is missing session attribute\n"},
                      RefusalCase{"SetupAudioWithEmptySession", kV431, "SETUP", "audio",
                                  "RTSP/1.0 200 OK\r\nSession: ;;", "", -1, "Failed to duplicate session ID string\n"},
                      RefusalCase{"SetupVideoRefused", kV431, "SETUP", "video", "RTSP/1.0 500 Internal Server Error",
                                  "", 500, "RTSP SETUP streamid=video request failed: 500\n"},
                      RefusalCase{"SetupMicRefused", kV431, "SETUP", "mic", "RTSP/1.0 404 Not Found", "", 404,
                                  "RTSP SETUP streamid=mic request failed: 404\n"},
                      RefusalCase{"SetupControlRefused", kV431, "SETUP", "control", "RTSP/1.0 404 Not Found", "", 404,
                                  "RTSP SETUP streamid=control request failed: 404\n"},
                      RefusalCase{"AnnounceRefused", kV431, "ANNOUNCE", "", "RTSP/1.0 400 Bad Request", "", 400,
                                  "RTSP ANNOUNCE request failed: 400\n"},
                      RefusalCase{"AnnounceAnsweredWithGarbage", kV431, "ANNOUNCE", "", "HTTP/1.1 200 OK", "", -1,
                                  "Failed to parse RTSP response\n"},
                      RefusalCase{
                          "AnnounceWithUnusableDynamicHdr", kV431, "ANNOUNCE", "",
                          "RTSP/1.0 200 OK\r\nX-SS-Dynamic-HDR: 3", "", 415,
                          "PyroWave dynamic HDR negotiation failed: format does not match the requested signal mode\n"},
                      RefusalCase{"PlayRefused", kV431, "PLAY", "/", "RTSP/1.0 500 Internal Server Error", "", 500,
                                  "RTSP PLAY failed: 500\n"},
                      RefusalCase{"PlayVideoRefused", kV430, "PLAY", "video", "RTSP/1.0 404 Not Found", "", 404,
                                  "RTSP PLAY streamid=video failed: 404\n"},
                      RefusalCase{"PlayAudioRefused", kV430, "PLAY", "audio", "RTSP/1.0 404 Not Found", "", 404,
                                  "RTSP PLAY streamid=audio failed: 404\n"},
                      RefusalCase{"PlayMicClosedWithoutAnswer", kV430, "PLAY", "mic", "", "", -1,
                                  "RTSP PLAY streamid=mic request failed: -1\n"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

class ScriptedHandshake : public ::testing::Test
{
protected:
    void TearDown() override { ZrStopConnection(); }
};

TEST_F(ScriptedHandshake, SevenOneSurroundWithoutLayoutFailsWithMinusFour)
{
    ScriptedRtspHost host(AF_INET, [](const ScriptedRequest& r) { return normalAnswer(r); });
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    config.audioConfiguration = AUDIO_CONFIGURATION_71_SURROUND;
    int result =
        zrtest::startHandshakeConnection("127.0.0.1", kV431, "rtsp://127.0.0.1:" + std::to_string(host.port()), config);
    // A 7.1 layout with no surround parameters in the description ends the handshake with -4
    // before any SETUP.
    EXPECT_EQ(result, -4);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("No surround parameters found for channel count: 8\n"));
    // Nothing was set up after the DESCRIBE.
    ASSERT_EQ(host.requests().size(), 2u);
}

TEST_F(ScriptedHandshake, ControlOnlyBelowMajorFiveCannotAnnounceWithoutASession)
{
    ScriptedRtspHost host(AF_INET, [](const ScriptedRequest& r) { return normalAnswer(r); });
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    // With control only on a host version below 5, the handshake reaches the host just twice. The
    // ANNOUNCE failure is reported as -1, the same code as a closed connection.
    config.controlOnly = true;
    int result = zrtest::startHandshakeConnection("127.0.0.1", "4.0.0.0",
                                                  "rtsp://127.0.0.1:" + std::to_string(host.port()), config);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("RTSP ANNOUNCE request failed: -1\n"));
    EXPECT_EQ(host.requests().size(), 2u);
}

TEST_F(ScriptedHandshake, WholeHandshakeOverIpv6)
{
    // The audio port the host names, where the handshake's ping must land.
    int audio = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so bind takes a free one, which getsockname then reads back.
    sockaddr_in6 audioAddress{};
    audioAddress.sin6_family = AF_INET6;
    audioAddress.sin6_addr = in6addr_loopback;
    socklen_t length = sizeof(audioAddress);
    ASSERT_EQ(bind(audio, reinterpret_cast<sockaddr*>(&audioAddress), length), 0);
    getsockname(audio, reinterpret_cast<sockaddr*>(&audioAddress), &length);
    uint16_t audioPort = ntohs(audioAddress.sin6_port);

    ScriptedRtspHost host(AF_INET6, [audioPort](const ScriptedRequest& r) { return normalAnswer(r, audioPort); });
    ASSERT_NE(host.port(), 0);
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    const std::string url = "rtsp://[::1]:" + std::to_string(host.port());
    ASSERT_EQ(zrtest::startHandshakeConnection("::1", kV431, url, config), 0) << zrtest::LogSink::instance().text();

    std::vector<ScriptedRequest> requests = host.requests();
    // With the default configuration the host sees seven requests, OPTIONS first and ANNOUNCE
    // sixth.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].method, "OPTIONS");
    EXPECT_EQ(requests[0].target, url);
    for (const ScriptedRequest& request : requests) {
        // Every request must bracket the IPv6 literal in its Host header.
        EXPECT_NE(request.text.find("\r\nHost: [::1]\r\n"), std::string::npos) << request.text;
    }
    EXPECT_EQ(zrtest::handshakeResult().hostAudioPort, audioPort);
    // Video and control both take 40002 because normalAnswer gives that port to every SETUP that
    // is not audio.
    EXPECT_EQ(zrtest::handshakeResult().hostVideoPort, 40002);
    EXPECT_EQ(zrtest::handshakeResult().hostControlPort, 40002);
    EXPECT_EQ(zrtest::handshakeResult().controlConnectValue, 0x10u);
    EXPECT_EQ(zrtest::handshakeResult().chosenVideoFormat, VIDEO_FORMAT_H265);

    const std::string& announce = requests[5].text;
    EXPECT_EQ(requests[5].method, "ANNOUNCE");
    // The session ID goes back without the ";timeout = 90" suffix the host sent.
    EXPECT_NE(announce.find("\r\nSession: DEADBEEF\r\n"), std::string::npos) << announce;
    EXPECT_NE(announce.find("o=android 0 14 IN IPv6 [::1]\r\n"), std::string::npos) << announce;
    EXPECT_NE(announce.find("m=video 40002  \r\n"), std::string::npos) << announce;

    // Without a token the ping is "PING".
    pollfd entry{audio, POLLIN, 0};
    // Waits up to 10 seconds for the ping on the socket bound above.
    ASSERT_EQ(poll(&entry, 1, 10000), 1);
    char ping[32];
    ssize_t got = recv(audio, ping, sizeof(ping), 0);
    EXPECT_EQ(std::string(ping, static_cast<size_t>(got > 0 ? got : 0)), "PING");
    close(audio);
}

TEST_F(ScriptedHandshake, LowBitrateSendsTheZeroHostText)
{
    ScriptedRtspHost host(AF_INET, [](const ScriptedRequest& r) { return normalAnswer(r); });
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    config.bitrate = 10000;
    ASSERT_EQ(
        zrtest::startHandshakeConnection("127.0.0.1", kV431, "rtsp://127.0.0.1:" + std::to_string(host.port()), config),
        0);
    std::vector<ScriptedRequest> requests = host.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].target, "rtsp://0.0.0.0:" + std::to_string(host.port()));
    EXPECT_NE(requests[0].text.find("\r\nHost: 0.0.0.0\r\n"), std::string::npos);
}

TEST_F(ScriptedHandshake, UnusablePortsAndTokensKeepTheDefaults)
{
    // Each SETUP gives something unusable: audio names port 0 and a 15-character payload, video
    // names no port and a 17-character payload, and control names port 70000, which does not fit
    // in 16 bits. None sends X-SS-Connect-Data.
    ScriptedRtspHost host(AF_INET, [](const ScriptedRequest& r) {
        if (r.method != "SETUP") {
            return normalAnswer(r);
        }
        std::string headers = "Session: 77;timeout = 90\r\n";
        if (r.target.find("audio") != std::string::npos) {
            headers += "Transport: server_port=0\r\nX-SS-Ping-Payload: 0123456789ABCDE\r\n";
        }
        else if (r.target.find("video") != std::string::npos) {
            headers += "X-SS-Ping-Payload: 0123456789ABCDEF0\r\n";
        }
        else {
            headers += "Transport: server_port=70000\r\n";
        }
        return answer(r, "RTSP/1.0 200 OK", headers);
    });
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    ASSERT_EQ(
        zrtest::startHandshakeConnection("127.0.0.1", kV431, "rtsp://127.0.0.1:" + std::to_string(host.port()), config),
        0);
    // Each unusable value falls back: ports 48000, 47998 and 47999, an all-zero token and a
    // connect value of 0.
    EXPECT_EQ(zrtest::handshakeResult().hostAudioPort, 48000);
    EXPECT_EQ(zrtest::handshakeResult().hostVideoPort, 47998);
    EXPECT_EQ(zrtest::handshakeResult().hostControlPort, 47999);
    EXPECT_EQ(zrtest::handshakeResult().controlConnectValue, 0u);
    const PING_PAYLOAD zero{};
    EXPECT_EQ(memcmp(&zrtest::handshakeResult().audioPingToken, &zero, sizeof(zero)), 0);
    EXPECT_EQ(memcmp(&zrtest::handshakeResult().videoPingToken, &zero, sizeof(zero)), 0);
    for (const char* line : {"Audio port: 48000 (RTSP parsing failed)\n", "Video port: 47998 (RTSP parsing failed)\n",
                             "Control port: 47999 (RTSP parsing failed)\n"}) {
        EXPECT_TRUE(zrtest::LogSink::instance().contains(line)) << line;
    }
}

// Counts the refused connects the core logs, so the test can interrupt
// the handshake while it retries.
std::mutex refusalMutex;
// refusalSeen and refusals are shared between countRefusals, called on the handshake's thread, and
// the waiting test, and are guarded by refusalMutex.
std::condition_variable refusalSeen;
int refusals;

// Log callback: formats the line (truncated to 511 characters), passes it on to the sink and
// counts lines that report a connect refused with ECONNREFUSED's number.
void countRefusals(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    zrtest::logToSink("%s", line);
    if (strstr(line, ("connect() failed: " + std::to_string(ECONNREFUSED)).c_str()) != nullptr) {
        std::lock_guard<std::mutex> lock(refusalMutex);
        refusals++;
        refusalSeen.notify_all();
    }
}

TEST_F(ScriptedHandshake, RefusedConnectsAreRetriedUntilInterrupted)
{
    // A bound socket that never listens: every connect to it is refused.
    int closedPort = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Bound but never listening, with a port the system picks, so each connect is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(closedPort, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(closedPort, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    refusals = 0;
    int result = 0;
    // The handshake runs on its own thread because it keeps retrying; this thread waits for two
    // refusals, then interrupts.
    std::thread start([&] {
        result = zrtest::startHandshakeConnection("127.0.0.1", kV431, url, zrtest::defaultStreamConfiguration(), 0x301,
                                                  0, countRefusals);
    });
    {
        std::unique_lock<std::mutex> lock(refusalMutex);
        // The predicate covers refusals counted before the wait began, as well as spurious
        // wakeups.
        refusalSeen.wait(lock, [] { return refusals >= 2; });
    }
    ZrInterruptConnection();
    start.join();
    close(closedPort);

    // The interrupt ends the retries, and the result is the refusal's error number. Staying under
    // 21 refusals shows the retries were cut short.
    EXPECT_EQ(result, ECONNREFUSED);
    EXPECT_LT(refusals, 21);
    EXPECT_TRUE(
        zrtest::LogSink::instance().contains("RTSP OPTIONS request failed: " + std::to_string(ECONNREFUSED) + "\n"));
}

TEST_F(ScriptedHandshake, InterruptedReliableUdpConnectFailsWithItsLine)
{
    // Hosts of 7.1 below patch 404 speak RTSP over the reliable-UDP
    // transport; an interrupt ends the wait for its connect.
    zrtest::interruptAtStage() = STAGE_RTSP_HANDSHAKE;
    int result = zrtest::startHandshakeConnection("127.0.0.1", "7.1.400.0", "rtsp://127.0.0.1:9",
                                                  zrtest::defaultStreamConfiguration());
    zrtest::interruptAtStage() = 0;
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(zrtest::LogSink::instance().contains("ENet wait interrupted\n"));
    EXPECT_TRUE(zrtest::LogSink::instance().contains("RTSP: Failed to connect to UDP port 9: error " +
                                                     std::to_string(SOCKERR_INTERRUPTED) + "\n"))
        << zrtest::LogSink::instance().text();
}

} // namespace
