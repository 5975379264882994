// The decode loop end to end: the local test host encodes (or replays) a
// stream, the streaming core receives it, the stream stand-in's decoder pulls
// the units and shows the frames in a window on a display of the test's own.
// The judge is ffmpeg: the packets the decoder was given, written to a file,
// must decode with the ffmpeg program to exactly the frames the loop handed
// to the pacer, and the window must show what ffmpeg makes of the last one.
#include "streamstandin.h"
#include "videotestsupport.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/md5.h>
#include <libswscale/swscale.h>
}

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;

std::string workPath(const std::string& name)
{
    static QTemporaryDir work;
    return work.filePath(QString::fromStdString(name)).toStdString();
}

// MD5 of a frame's pictures packed without padding, as ffmpeg's framemd5
// muxer hashes the rawvideo packets it is given.
std::string frameMd5(const AVFrame* frame)
{
    const auto format = static_cast<AVPixelFormat>(frame->format);
    const int size = av_image_get_buffer_size(format, frame->width, frame->height, 1);
    std::vector<uint8_t> packed(static_cast<size_t>(size));
    av_image_copy_to_buffer(packed.data(), size, frame->data, frame->linesize, format, frame->width, frame->height, 1);
    uint8_t digest[16];
    av_md5_sum(digest, packed.data(), size);
    char text[33];
    for (int i = 0; i < 16; i++) {
        snprintf(text + 2 * i, 3, "%02x", digest[i]);
    }
    return text;
}

// The hash column of `ffmpeg -f framemd5` for a file, one entry per frame.
std::vector<std::string> ffmpegFrameMd5s(const std::string& input)
{
    const std::string output = input + ".framemd5";
    if (!runCommand("ffmpeg -nostdin -loglevel error -y -flags low_delay -i " + input + " -f framemd5 " + output)) {
        return {};
    }
    std::vector<std::string> hashes;
    std::ifstream file(output);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        hashes.push_back(line.substr(line.rfind(',') + 1));
        hashes.back().erase(0, hashes.back().find_first_not_of(' '));
    }
    return hashes;
}

// What the decode loop showed the test seam.
struct Recording {
    std::mutex lock;
    std::condition_variable changed;
    FILE* packets = nullptr;
    std::vector<std::string> frameMd5s;
    AVFrame* lastFrame = nullptr;
    int keyPackets = 0;

    ~Recording()
    {
        if (packets != nullptr) {
            fclose(packets);
        }
        av_frame_free(&lastFrame);
    }

    int frames()
    {
        std::lock_guard<std::mutex> hold(lock);
        return static_cast<int>(frameMd5s.size());
    }
};

class DecodeLoopEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        m_StandIn.reset();
        SDL_Quit();
    }

    // Starts host, window and decoder, recording into m_Recording, and connects.
    void start(StandInOptions options, const std::string& name)
    {
        m_PacketsPath = workPath(name + ".stream");
        m_Recording.packets = fopen(m_PacketsPath.c_str(), "wb");
        Recording* recording = &m_Recording;
        options.observer.packetAssembled = [recording](const DECODE_UNIT&, const AVPacket* packet) {
            std::lock_guard<std::mutex> hold(recording->lock);
            fwrite(packet->data, 1, static_cast<size_t>(packet->size), recording->packets);
            recording->keyPackets += (packet->flags & AV_PKT_FLAG_KEY) ? 1 : 0;
        };
        options.observer.frameCompleted = [recording](const AVFrame* frame) {
            const std::string md5 = frameMd5(frame);
            std::lock_guard<std::mutex> hold(recording->lock);
            recording->frameMd5s.push_back(md5);
            av_frame_free(&recording->lastFrame);
            recording->lastFrame = av_frame_clone(frame);
            recording->changed.notify_all();
        };
        m_StandIn = std::make_unique<StreamStandIn>(std::move(options));
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_NE(m_StandIn->decoder(), nullptr);
        ASSERT_EQ(m_StandIn->connect(), 0);
    }

    // Pumps the window until the loop has handed `count` frames to the pacer.
    bool waitForFrames(int count)
    {
        return m_StandIn->pumpUntil([&]() { return m_Recording.frames() >= count; }, kWaitMs);
    }

    // Ends the stream and lets the window draw what is still queued, so the
    // last frame handed to the pacer is the one shown.
    void stopAndSettle()
    {
        m_StandIn->disconnect();
        m_StandIn->pumpUntil([]() { return SDL_HasEvent(SDL_USEREVENT) == SDL_FALSE; }, kWaitMs);
        std::lock_guard<std::mutex> hold(m_Recording.lock);
        fflush(m_Recording.packets);
    }

    std::vector<std::string> recordedMd5s()
    {
        std::lock_guard<std::mutex> hold(m_Recording.lock);
        return m_Recording.frameMd5s;
    }

    std::unique_ptr<StreamStandIn> m_StandIn;
    Recording m_Recording;
    std::string m_PacketsPath;
};

struct LiveCase {
    const char* name;
    int videoFormat;
    const char* extension; // what ffmpeg's probe recognises the stream by
    int frames;
};

void PrintTo(const LiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveStream : public DecodeLoopEndToEnd, public ::testing::WithParamInterface<LiveCase>
{
};

TEST_P(LiveStream, DecodesFrameForFrameLikeFfmpeg)
{
    const LiveCase& c = GetParam();
    StandInOptions options;
    options.videoFormat = c.videoFormat;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    options.bitrateKbps = 4000;
    start(options, std::string("live_") + c.name + c.extension);
    ASSERT_TRUE(waitForFrames(c.frames)) << m_Recording.frames() << " frames";
    stopAndSettle();

    const std::vector<std::string> ours = recordedMd5s();
    const std::vector<std::string> reference = ffmpegFrameMd5s(m_PacketsPath);
    // Units still inside the decoder when the stream stopped come out of
    // ffmpeg only.
    ASSERT_GE(reference.size(), ours.size());
    EXPECT_EQ(ours, std::vector<std::string>(reference.begin(), reference.begin() + ours.size()));
}

INSTANTIATE_TEST_SUITE_P(, LiveStream,
                         ::testing::Values(LiveCase{"H264", VIDEO_FORMAT_H264, ".h264", 30},
                                           LiveCase{"Hevc", VIDEO_FORMAT_H265, ".hevc", 30},
                                           LiveCase{"Av1", VIDEO_FORMAT_AV1_MAIN8, ".obu", 15}),
                         [](const ::testing::TestParamInfo<LiveCase>& info) { return info.param.name; });

// RGB24 of a frame with the matrix and range it carries, as ffmpeg's scaler
// converts it.
std::vector<uint8_t> toRgb(const AVFrame* frame)
{
    // The exact path: the fast one rounds its table conversion by several levels.
    const int flags = SWS_BICUBIC | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP | SWS_ACCURATE_RND;
    SwsContext* context =
        sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                       frame->height, AV_PIX_FMT_RGB24, flags, nullptr, nullptr, nullptr);
    const int* coefficients = sws_getCoefficients(frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
    int* inverse;
    int* table;
    int sourceRange;
    int destinationRange;
    int brightness;
    int contrast;
    int saturation;
    sws_getColorspaceDetails(context, &inverse, &sourceRange, &table, &destinationRange, &brightness, &contrast,
                             &saturation);
    sws_setColorspaceDetails(context, coefficients, frame->color_range == AVCOL_RANGE_JPEG, coefficients,
                             destinationRange, brightness, contrast, saturation);
    std::vector<uint8_t> rgb(static_cast<size_t>(frame->width) * frame->height * 3);
    uint8_t* planes[1] = {rgb.data()};
    int strides[1] = {frame->width * 3};
    sws_scale(context, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(context);
    return rgb;
}

// The window's area as the X server has it, read with ffmpeg's x11grab.
std::vector<uint8_t> grabWindow(SDL_Window* window, int width, int height)
{
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    const std::string path = workPath("window.rgb");
    const std::string command = "ffmpeg -nostdin -loglevel error -y -f x11grab -draw_mouse 0 -video_size " +
                                std::to_string(width) + "x" + std::to_string(height) + " -i " + std::getenv("DISPLAY") +
                                "+" + std::to_string(x) + "," + std::to_string(y) +
                                " -frames:v 1 -pix_fmt rgb24 -f rawvideo " + path;
    return runCommand(command) ? readFileBytes(path) : std::vector<uint8_t>();
}

TEST_F(DecodeLoopEndToEnd, WindowShowsTheLastDecodedFrame)
{
    StandInOptions options;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    start(options, "window.h264");
    ASSERT_TRUE(waitForFrames(20));
    stopAndSettle();

    std::vector<uint8_t> expected;
    {
        std::lock_guard<std::mutex> hold(m_Recording.lock);
        ASSERT_NE(m_Recording.lastFrame, nullptr);
        expected = toRgb(m_Recording.lastFrame);
    }
    const std::vector<uint8_t> grabbed = grabWindow(m_StandIn->window(), options.width, options.height);
    ASSERT_EQ(grabbed.size(), expected.size());
    EXPECT_GE(psnr(grabbed, expected), 35.0);
}

TEST_F(DecodeLoopEndToEnd, EventHandlersRunInOrderUntilOneConsumes)
{
    StandInOptions options;
    options.width = 320;
    options.height = 180;
    start(options, "handlers.h264");
    std::vector<std::string> calls;
    m_StandIn->addEventHandler(SDL_KEYDOWN, [&](const SDL_Event&) {
        calls.push_back("first");
        return false;
    });
    m_StandIn->addEventHandler(SDL_KEYDOWN, [&](const SDL_Event&) {
        calls.push_back("second");
        return true;
    });
    m_StandIn->addEventHandler(SDL_KEYDOWN, [&](const SDL_Event&) {
        calls.push_back("third");
        return true;
    });
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return !calls.empty(); }, kWaitMs));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
