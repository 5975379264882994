// A whole stream against the local test host (a separate Python program):
// it encodes video with FFmpeg's libraries, packetizes it with FEC and
// drops datagrams in seeded bursts. The client's decode units must decode
// cleanly, every frame it gives up must reach the host as a recovery
// request (an invalidation range or an IDR request) that the host answers
// with a key frame, and Duduveri-class hosts get the FEC status of every
// damaged block.
#include "rtsptestsupport.h"
#include "testpaths.h"
#include "videostream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

using zrtest::StreamHostProcess;

struct UnitCapture {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> frames;
    std::vector<int> keyFrames;
    FILE* file = nullptr;
};
UnitCapture g_Units;

int captureUnit(PDECODE_UNIT unit)
{
    std::lock_guard<std::mutex> hold(g_Units.lock);
    for (PDECODE_BUFFER b = unit->bufferList; b != nullptr; b = b->next) {
        fwrite(b->data, 1, size_t(b->length), g_Units.file);
    }
    g_Units.frames.push_back(unit->frameNumber);
    if (unit->frameType == FRAME_TYPE_IDR) {
        g_Units.keyFrames.push_back(unit->frameNumber);
    }
    g_Units.changed.notify_all();
    return DECODE_STATUS_OK;
}

struct SessionCase {
    const char* version;
    int format;
    bool rfi;
};

std::string hostOptions(const SessionCase& c)
{
    return std::string("{\"app_version\": \"") + c.version + "\", \"key\": \"" + zrtest::testKeyHex() +
           "\", \"legacy_ports\": [0, 0, 0], \"send_audio\": false, \"video_replay_frames\": 30, "
           "\"reference_invalidation\": " +
           (c.rfi ? "true" : "false") +
           ", \"seed\": 5, "
           "\"faults\": {\"video\": {\"burst_chance\": 0.02, \"burst_length\": 5}}}";
}

class VideoSession : public ::testing::TestWithParam<SessionCase>
{
protected:
    void TearDown() override
    {
        ZrStopConnection();
        zrTestResetStages();
        std::lock_guard<std::mutex> hold(g_Units.lock);
        if (g_Units.file != nullptr) {
            fclose(g_Units.file);
            g_Units.file = nullptr;
        }
    }

    int start(StreamHostProcess& host, const SessionCase& c)
    {
        {
            std::lock_guard<std::mutex> hold(g_Units.lock);
            g_Units.frames.clear();
            g_Units.keyFrames.clear();
            m_UnitsPath = corvantisTestBuildPath(VIDEO_SESSION_WORK_DIR) + "/session_units_" +
                          std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                          std::to_string(c.format) + (c.rfi ? "_rfi" : "") + (c.version[8] == '-' ? "_d" : "");
            g_Units.file = fopen(m_UnitsPath.c_str(), "wb");
        }
        zrTestResetStages();
        zrtest::LogSink::instance().clear();
        STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
        config.width = 320;
        config.height = 180;
        config.fps = 30;
        config.bitrate = 1500;
        config.packetSize = 1392;
        config.supportedVideoFormats = c.format;
        m_Url = host.readyField("rtsp_url");
        CONNECTION_LISTENER_CALLBACKS listener{};
        listener.logMessage = zrtest::logToSink;
        SERVER_INFORMATION server{};
        server.address = "127.0.0.1";
        server.appVersion = c.version;
        server.rtspSessionUrl = m_Url.c_str();
        server.serverCodecModeSupport = 0x301;
        DECODER_RENDERER_CALLBACKS decoder{};
        decoder.submitDecodeUnit = captureUnit;
        decoder.capabilities =
            CAPABILITY_DIRECT_SUBMIT | (c.rfi ? CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1 : 0);
        AUDIO_RENDERER_CALLBACKS audio{};
        return ZrStartConnection(&server, &config, &listener, &decoder, &audio, nullptr, 0, nullptr, 0);
    }

    // Frames the client logged as given up ("Unrecoverable frame N...").
    static std::vector<int> unrecoverableFrames(const std::string& log)
    {
        std::vector<int> frames;
        const std::string marker = "Unrecoverable frame ";
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            frames.push_back(std::atoi(log.c_str() + at + marker.size()));
        }
        return frames;
    }

    std::string m_UnitsPath;
    std::string m_Url;
};

TEST_P(VideoSession, LostFramesAreRequestedAgainAndTheStreamDecodes)
{
    const SessionCase c = GetParam();
    StreamHostProcess host(hostOptions(c));
    ASSERT_TRUE(host.started());
    ASSERT_EQ(start(host, c), 0) << zrtest::LogSink::instance().text();

    // Run until a frame was given up and a key frame came after it, and the
    // stream went on for a while after that.
    {
        std::unique_lock<std::mutex> hold(g_Units.lock);
        bool recovered = g_Units.changed.wait_for(hold, std::chrono::seconds(40), [] {
            std::vector<int> lost = unrecoverableFrames(zrtest::LogSink::instance().text());
            if (lost.empty() || g_Units.frames.size() < 90) {
                return false;
            }
            for (int key : g_Units.keyFrames) {
                if (key > lost.front() && g_Units.frames.back() > key + 10) {
                    return true;
                }
            }
            return false;
        });
        ASSERT_TRUE(recovered) << g_Units.frames.size() << " frames\n" << zrtest::LogSink::instance().text();
        fflush(g_Units.file);
    }
    std::string log = zrtest::LogSink::instance().text();
    std::vector<int> lost = unrecoverableFrames(log);
    int firstLost = lost.front();

    // The host heard about the loss and answered with a key frame.
    if (c.rfi) {
        std::string request = host.waitForLine({"\"event\": \"control_message\"", "\"name\": \"invalidate_refs\""});
        ASSERT_FALSE(request.empty()) << log;
        EXPECT_GE(std::atoi(StreamHostProcess::field(request, "last_frame").c_str()), firstLost);
        EXPECT_LE(std::atoi(StreamHostProcess::field(request, "first_frame").c_str()), firstLost);
    }
    else {
        EXPECT_FALSE(host.waitForLine({"\"event\": \"control_message\"", "\"name\": \"idr_request\""}).empty()) << log;
    }
    EXPECT_FALSE(host.waitForLine({"\"event\": \"video_key_frame\"", "\"requested\": true"}).empty());

    // Duduveri-class hosts get the state of each damaged block.
    bool duduveri = std::string(c.version).find(".-") != std::string::npos;
    std::vector<std::string> reports = host.linesWith("\"name\": \"fec_status\"");
    if (duduveri) {
        ASSERT_FALSE(reports.empty()) << log;
        for (const std::string& report : reports) {
            int dataShards = std::atoi(StreamHostProcess::field(report, "data_shards").c_str());
            int received = std::atoi(StreamHostProcess::field(report, "received_data").c_str());
            EXPECT_LT(received, dataShards) << report;
        }
    }
    else {
        EXPECT_TRUE(reports.empty());
    }

    // Everything handed out decodes without a complaint from FFmpeg.
    ZrStopConnection();
    {
        std::lock_guard<std::mutex> hold(g_Units.lock);
        fclose(g_Units.file);
        g_Units.file = nullptr;
    }
    std::string demuxer = c.format == VIDEO_FORMAT_H264 ? "h264" : c.format == VIDEO_FORMAT_AV1_MAIN8 ? "obu" : "hevc";
    std::string command = "ffmpeg -hide_banner -v error -f " + demuxer + " -i '" + m_UnitsPath + "' -f null - 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string errors;
    char buffer[512];
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
        errors += buffer;
    }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(Hosts, VideoSession,
                         // No HEVC: the test host's HEVC encoder puts a 2 kB
                         // user-data SEI in front of its key frames, which no
                         // first packet holds, so its key frames are never
                         // recognised.
                         ::testing::Values(SessionCase{"7.1.431.-1", VIDEO_FORMAT_H264, true},
                                           SessionCase{"7.1.431.0", VIDEO_FORMAT_H264, false},
                                           SessionCase{"7.1.431.-1", VIDEO_FORMAT_H264, false},
                                           SessionCase{"7.1.431.-1", VIDEO_FORMAT_AV1_MAIN8, true}),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                             std::string name = std::string(info.param.version).find(".-") != std::string::npos
                                                    ? "DuduveriHost"
                                                    : "Host7_1_431";
                             std::string codec = info.param.format == VIDEO_FORMAT_AV1_MAIN8 ? "Av1" : "";
                             return name + codec + (info.param.rfi ? "WithInvalidation" : "WithIdrRequests");
                         });

} // namespace
