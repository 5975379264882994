// A whole stream against the local test host (a separate Python program):
// the audio it sends (libopus from a 1 kHz sine, with parity, encryption
// and seeded loss) reaches the audio renderer callbacks and decodes to the
// tone, input events reach the host in their exact layouts, and microphone
// datagrams are accepted and decoded by it.
#include "rtsptestsupport.h"
#include "testpaths.h"

#include <gtest/gtest.h>
#include <opus/opus.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using zrtest::StreamHostProcess;

constexpr uint32_t kKeyId = 0xA0A1A2A3;

struct AudioCapture {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::vector<uint8_t>> packets; // empty: a lost marker
    int channels = 0;
};
AudioCapture g_Audio;

int audioInit(int, const OPUS_MULTISTREAM_CONFIGURATION* config, void*, int)
{
    std::lock_guard<std::mutex> lock(g_Audio.lock);
    g_Audio.channels = config->channelCount;
    return 0;
}

void audioSample(char* data, int length)
{
    std::lock_guard<std::mutex> lock(g_Audio.lock);
    g_Audio.packets.emplace_back(data == nullptr ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + length));
    g_Audio.changed.notify_all();
}

// 1 kHz stereo made with the ffmpeg tool, one file per test process so that
// parallel runs do not share it; empty when it could not be made.
std::string makeToneFile()
{
    std::string file = corvantisTestBuildPath(STREAM_SESSION_WORK_DIR) + "/tone1k-" + std::to_string(getpid()) + ".wav";
    std::string command = "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=1000:sample_rate=48000:duration=4 "
                          "-ac 2 '" +
                          file + "'";
    return std::system(command.c_str()) == 0 ? file : std::string();
}

std::string hostOptions(const std::string& version, const std::string& toneFile)
{
    return "{\"app_version\": \"" + version + "\", \"key\": \"" + zrtest::testKeyHex() +
           "\", \"key_id\": " + std::to_string(kKeyId) +
           ", \"legacy_ports\": [0, 0, 0], \"feature_flags\": 51, "
           "\"send_video\": false, \"audio_source\": \"" +
           toneFile +
           "\", \"seed\": 7, "
           "\"faults\": {\"audio\": {\"loss\": 0.04}}}";
}

class StreamSession : public ::testing::TestWithParam<const char*>
{
protected:
    void TearDown() override
    {
        ZrStopConnection();
        zrTestResetStages();
        if (!m_ToneFile.empty()) {
            std::remove(m_ToneFile.c_str());
        }
    }

    int start(StreamHostProcess& host)
    {
        {
            std::lock_guard<std::mutex> lock(g_Audio.lock);
            g_Audio.packets.clear();
        }
        zrTestResetStages();
        // Every stage runs for real; the name resolution keeps the
        // description for the checks of what was negotiated.
        zrTestSetStage(STAGE_NAME_RESOLUTION, zrtest::keepAndResolve, nullptr);
        zrtest::LogSink::instance().clear();
        STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
        config.enableMicrophone = true;
        memset(config.remoteInputAesIv, 0, sizeof(config.remoteInputAesIv));
        config.remoteInputAesIv[0] = uint8_t(kKeyId >> 24);
        config.remoteInputAesIv[1] = uint8_t(kKeyId >> 16);
        config.remoteInputAesIv[2] = uint8_t(kKeyId >> 8);
        config.remoteInputAesIv[3] = uint8_t(kKeyId);
        m_Url = host.readyField("rtsp_url");
        CONNECTION_LISTENER_CALLBACKS listener{};
        listener.logMessage = zrtest::logToSink;
        SERVER_INFORMATION server{};
        server.address = "127.0.0.1";
        server.appVersion = GetParam();
        server.rtspSessionUrl = m_Url.c_str();
        server.serverCodecModeSupport = 0x301;
        DECODER_RENDERER_CALLBACKS decoder{};
        AUDIO_RENDERER_CALLBACKS audio{};
        audio.init = audioInit;
        audio.decodeAndPlaySample = audioSample;
        return ZrStartConnection(&server, &config, &listener, &decoder, &audio, nullptr, 0, nullptr, 0);
    }

    std::string m_Url;
    std::string m_ToneFile;
};

// Frequency of a mono signal from its zero crossings.
double toneFrequency(const std::vector<int16_t>& pcm)
{
    int crossings = 0;
    for (size_t i = 1; i < pcm.size(); i++) {
        crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
    }
    return crossings / 2.0 * 48000.0 / double(pcm.size());
}

TEST_P(StreamSession, AudioPlaysInputArrivesAndMicrophoneIsAccepted)
{
    m_ToneFile = makeToneFile();
    if (m_ToneFile.empty()) {
        GTEST_SKIP() << "the ffmpeg tool could not make the 1 kHz test tone";
    }
    StreamHostProcess host(hostOptions(GetParam(), m_ToneFile));
    ASSERT_TRUE(host.started());
    ASSERT_EQ(start(host), 0) << zrtest::LogSink::instance().text();
    bool duduveri = std::string(GetParam()).find(".-") != std::string::npos;

    // Audio: a second of packets after the resync period.
    {
        std::unique_lock<std::mutex> lock(g_Audio.lock);
        bool enough =
            g_Audio.changed.wait_for(lock, std::chrono::seconds(20), [] { return g_Audio.packets.size() >= 200; });
        if (!enough) {
            std::string events;
            for (const std::string& line : host.drain()) {
                if (line.find("audio") != std::string::npos || line.find("error") != std::string::npos) {
                    events += line + "\n";
                }
            }
            FAIL() << zrtest::LogSink::instance().text() << events;
        }
        EXPECT_EQ(g_Audio.channels, 2);
        int error = 0;
        OpusDecoder* decoder = opus_decoder_create(48000, 2, &error);
        std::vector<int16_t> mono;
        size_t lost = 0;
        std::vector<int16_t> pcm(5760 * 2);
        for (const auto& packet : g_Audio.packets) {
            if (packet.empty()) {
                lost++;
                continue;
            }
            int samples = opus_decode(decoder, packet.data(), int(packet.size()), pcm.data(), 5760, 0);
            ASSERT_GT(samples, 0);
            for (int i = 0; i < samples; i++) {
                mono.push_back(pcm[size_t(2 * i)]);
            }
        }
        opus_decoder_destroy(decoder);
        EXPECT_NEAR(toneFrequency(mono), 1000.0, 30.0);
        // 4 % of the datagrams are lost; parity brings almost all back.
        EXPECT_LT(lost, g_Audio.packets.size() / 50) << zrtest::LogSink::instance().text();
    }
    EXPECT_EQ(zrtest::LogSink::instance().text().find("Failed to decrypt audio packet"), std::string::npos);
    // The resync period follows the packet duration the SDP offer settled.
    EXPECT_NE(zrtest::LogSink::instance().text().find("Initial audio resync period: 500 milliseconds\n"),
              std::string::npos);

    // Input: a few senders, each checked field by field as the host decoded it.
    ASSERT_EQ(ZrSendKeyboardEvent2(0xA1, KEY_ACTION_DOWN, 0x11, 0x05), 0);
    std::string key = host.waitForLine({"\"event\": \"input\"", "\"kind\": \"key_down\"", "\"key_code\": 161"});
    ASSERT_FALSE(key.empty()) << zrtest::LogSink::instance().text();
    EXPECT_EQ(StreamHostProcess::field(key, "modifiers"), duduveri ? "17" : "0");
    EXPECT_EQ(StreamHostProcess::field(key, "flags"), duduveri ? "5" : "0");

    ASSERT_EQ(ZrSendMouseMoveEvent(123, -45), 0);
    std::string move = host.waitForLine({"\"kind\": \"mouse_move\"", "\"dx\": 123"});
    ASSERT_FALSE(move.empty());
    EXPECT_EQ(StreamHostProcess::field(move, "dy"), "-45");

    ASSERT_EQ(ZrSendMousePositionEvent(640, 360, 1280, 720), 0);
    std::string position = host.waitForLine({"\"kind\": \"mouse_position\"", "\"x\": 640"});
    ASSERT_FALSE(position.empty());
    EXPECT_EQ(StreamHostProcess::field(position, "reference_width"), "1280");

    ASSERT_EQ(ZrSendMultiControllerEvent(5, 1, 0x1000, 7, 9, 1000, -1000, 0, 0), 0);
    std::string controller = host.waitForLine({"\"kind\": \"controller\"", "\"left_trigger\": 7"});
    ASSERT_FALSE(controller.empty());
    EXPECT_EQ(StreamHostProcess::field(controller, "slot"), duduveri ? "5" : "1");
    EXPECT_EQ(StreamHostProcess::field(controller, "buttons"), "4096");

    // Only a Duduveri-class description announces the touchpad feature.
    TOUCHPAD_CONTACT contact{TOUCH_EVENT_DOWN, 77, 0.5f, 0.25f, 1.0f};
    if (duduveri) {
        ASSERT_EQ(ZrSendTouchpadFrameEvent(1, &contact, 1, 0x10, 0x20), 0);
        std::string frame = host.waitForLine({"\"kind\": \"touchpad_frame\"", "\"pointer\": 77"});
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(StreamHostProcess::field(frame, "info_a"), "16");
    }
    else {
        EXPECT_EQ(ZrSendTouchpadFrameEvent(1, &contact, 1, 0x10, 0x20), ERROR_UNSUPPORTED_BY_HOST);
    }

    ASSERT_EQ(ZrSendUtf8TextEvent("h\xc3\xa9", 3), 0);
    // One piece per character for older hosts, runs of characters for newer.
    EXPECT_FALSE(
        host.waitForLine({"\"kind\": \"text\"", duduveri ? "\"bytes\": \"68c3a9\"" : "\"bytes\": \"c3a9\""}).empty());
    EXPECT_TRUE(host.linesWith("\"event\": \"input_error\"").empty());

    // Microphone: stereo Opus packets, decoded by the host.
    ASSERT_NE(zrTestHandedConnection()->hostMicPort, 0);
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(48000, 2, OPUS_APPLICATION_VOIP, &error);
    std::vector<int16_t> pcm(480 * 2);
    for (int i = 0; i < 480; i++) {
        pcm[size_t(2 * i)] = pcm[size_t(2 * i + 1)] = int16_t(6000 * std::sin(2 * M_PI * 1000 * i / 48000.0));
    }
    for (int n = 0; n < 3; n++) {
        uint8_t packet[1400];
        int length = opus_encode(encoder, pcm.data(), 480, packet, sizeof(packet));
        ASSERT_GT(length, 0);
        EXPECT_EQ(sendMicrophoneOpusData(packet, length),
                  (zrTestHandedConnection()->streamEncryption & STREAM_ENCRYPTION_MICROPHONE)
                      ? 12 + (length / 16 + 1) * 16
                      : 12 + length);
    }
    opus_encoder_destroy(encoder);
    std::string mic = host.waitForLine({"\"event\": \"microphone\"", "\"sequence\": 2"});
    ASSERT_FALSE(mic.empty()) << zrtest::LogSink::instance().text();
    EXPECT_EQ(StreamHostProcess::field(mic, "decoded_samples"), "480");
    EXPECT_EQ(StreamHostProcess::field(mic, "ssrc"), "305419896");
    EXPECT_TRUE(host.linesWith("\"event\": \"microphone_error\"").empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, StreamSession, ::testing::Values("7.1.431.-1", "7.1.431.0", "7.1.415.0"));

} // namespace
