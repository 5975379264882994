// The decode loop end to end: the local test host encodes (or replays) a
// stream, the streaming core receives it, the stream stand-in's decoder pulls
// the units and shows the frames in a window on a display of the test's own.
// The judge is ffmpeg: the packets the decoder was given, written to a file,
// must decode with the ffmpeg program to exactly the frames the loop handed
// to the pacer, and the window must show what ffmpeg makes of one of them.
#include "sdlvideoenvironment.h"
#include "streamstandin.h"
#include "testpaths.h"
#include "videotestsupport.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/md5.h>
#include <libswscale/swscale.h>
}

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

#ifdef DECODELOOP_SANITIZED_RUN
// Under the sanitizers the display drivers stay loaded, so that the leak
// report can name (and skip) their blocks.
const auto* const kSdlVideo = SdlVideoEnvironment::install(0, SdlVideoEnvironment::AtEnd::KeepLoaded);
#else
const auto* const kSdlVideo = SdlVideoEnvironment::install();
#endif

constexpr int kWaitMs = 60000;
// Frames kept for comparing with the window: under load the main thread may
// draw far behind the decoder, so the picture on screen when the stream
// stops can be any recent one.
constexpr size_t kKeptFrames = 120;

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
// output is the test's own file: cases that share a clip run in parallel.
std::vector<std::string> ffmpegFrameMd5s(const std::string& input, const std::string& output)
{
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
    std::deque<AVFrame*> lastFrames; // the newest few, newest last
    int keyPackets = 0;
    std::vector<uint8_t> firstPacket;

    ~Recording()
    {
        if (packets != nullptr) {
            fclose(packets);
        }
        for (AVFrame* frame : lastFrames) {
            av_frame_free(&frame);
        }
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
    void TearDown() override { m_StandIn.reset(); }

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
            if (recording->firstPacket.empty()) {
                recording->firstPacket.assign(packet->data, packet->data + packet->size);
            }
        };
        options.observer.frameCompleted = [recording](const AVFrame* frame) {
            const std::string md5 = frameMd5(frame);
            std::lock_guard<std::mutex> hold(recording->lock);
            recording->frameMd5s.push_back(md5);
            recording->lastFrames.push_back(av_frame_clone(frame));
            if (recording->lastFrames.size() > kKeptFrames) {
                av_frame_free(&recording->lastFrames.front());
                recording->lastFrames.pop_front();
            }
            recording->changed.notify_all();
        };
        m_StandIn = std::make_unique<StreamStandIn>(std::move(options));
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_NE(m_StandIn->decoderCapabilities(), 0);
        ASSERT_EQ(m_StandIn->connect(), 0);
        ASSERT_NE(m_StandIn->decoder(), nullptr);
    }

    // Pumps the window until the loop has handed `count` frames to the pacer.
    bool waitForFrames(int count)
    {
        return m_StandIn->pumpUntil([&]() { return m_Recording.frames() >= count; }, kWaitMs);
    }

    // Ends the stream (the decoder goes with it) and completes the packet file.
    void stopAndSettle()
    {
        m_StandIn->disconnect();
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

// Table cases print as their `name` (CaseName names the tests after it).
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    return os << c.name;
}

struct LiveCase {
    const char* name;
    int videoFormat;
    const char* extension; // what ffmpeg's probe recognises the stream by
    int frames;
};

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
    const std::vector<std::string> reference = ffmpegFrameMd5s(m_PacketsPath, m_PacketsPath + ".framemd5");
    // Units still inside the decoder when the stream stopped come out of
    // ffmpeg only.
    ASSERT_GE(reference.size(), ours.size());
    EXPECT_EQ(ours, std::vector<std::string>(reference.begin(), reference.begin() + ours.size()));
}

#ifdef DECODELOOP_SANITIZED_RUN
// Under a sanitizer one short H.264 stream is enough: the loop's threads and
// memory are the same for every codec.
INSTANTIATE_TEST_SUITE_P(DECODELOOP_SUITE_PREFIX, LiveStream,
                         ::testing::Values(LiveCase{"H264", VIDEO_FORMAT_H264, ".h264", 20}), CaseName());
#else
INSTANTIATE_TEST_SUITE_P(, LiveStream,
                         ::testing::Values(LiveCase{"H264", VIDEO_FORMAT_H264, ".h264", 30},
                                           LiveCase{"Hevc", VIDEO_FORMAT_H265, ".hevc", 30},
                                           LiveCase{"Av1", VIDEO_FORMAT_AV1_MAIN8, ".obu", 15}),
                         CaseName());

struct FileCase {
    const char* name;
    const char* clip; // in videoClipsDir()
    int videoFormat;
    int width;
    int height;
    const char* bitstreamFilter; // applied to the clip by ffmpeg before it is sent, or null
    int expectedCropWarnings;
};

class FileStream : public DecodeLoopEndToEnd, public ::testing::WithParamInterface<FileCase>
{
};

// The host sends a clip as it is; every frame the loop hands to the pacer
// must be one that ffmpeg decodes from the same clip, starting at its first.
TEST_P(FileStream, EveryFrameIsOneOfFfmpegsFrames)
{
    const FileCase& c = GetParam();
    const std::string clip = videoClipsDir() + "/" + c.clip;
    const std::vector<std::string> reference = ffmpegFrameMd5s(clip, workPath(std::string(c.name) + ".framemd5"));
    ASSERT_FALSE(reference.empty()) << clip;
    std::string sent = clip;
    if (c.bitstreamFilter != nullptr) {
        sent = workPath(std::string(c.name) + "_" + c.clip);
        ASSERT_TRUE(runCommand("ffmpeg -nostdin -loglevel error -y -i " + clip + " -c copy -bsf:v " +
                               c.bitstreamFilter + " " + sent));
    }

    SdlLogCapture log;
    StandInOptions options;
    options.videoFormat = c.videoFormat;
    options.width = c.width;
    options.height = c.height;
    options.fps = 30;
    options.bitrateKbps = 20000;
    options.hostOptions = "\"video_file\": \"" + sent + "\"";
    start(options, std::string("file_") + c.clip);
    ASSERT_TRUE(waitForFrames(40)) << m_Recording.frames() << " frames";
    stopAndSettle();

    const std::vector<std::string> ours = recordedMd5s();
    EXPECT_EQ(ours.front(), reference.front());
    for (size_t i = 0; i < ours.size(); i++) {
        EXPECT_NE(std::find(reference.begin(), reference.end(), ours[i]), reference.end()) << "frame " << i;
    }
    const std::string warning = "Cropping incoming frames from (" + std::to_string(c.width) + ", " +
                                std::to_string(c.height + 8) + ") to (" + std::to_string(c.width) + ", " +
                                std::to_string(c.height) + ")";
    EXPECT_EQ(log.count(warning), c.expectedCropWarnings);
}

INSTANTIATE_TEST_SUITE_P(
    , FileStream,
    ::testing::Values(FileCase{"H264At720p", "h264-720p.h264", VIDEO_FORMAT_H264, 1280, 720, nullptr, 0},
                      FileCase{"H264At1080p", "h264-1080p.h264", VIDEO_FORMAT_H264, 1920, 1080, nullptr, 0},
                      // Without the SPS cropping the decoder hands out 1920x1088.
                      FileCase{"H264At1080pWithoutSpsCropping", "h264-1080p.h264", VIDEO_FORMAT_H264, 1920, 1080,
                               "h264_metadata=crop_bottom=0", 1},
                      FileCase{"HevcAt720p", "hevc-720p.hevc", VIDEO_FORMAT_H265, 1280, 720, nullptr, 0},
                      FileCase{"HevcAt1080p", "hevc-1080p.hevc", VIDEO_FORMAT_H265, 1920, 1080, nullptr, 0},
                      FileCase{"Av1At720p", "av1-720p.obu", VIDEO_FORMAT_AV1_MAIN8, 1280, 720, nullptr, 0},
                      FileCase{"Av1At1080p", "av1-1080p.obu", VIDEO_FORMAT_AV1_MAIN8, 1920, 1080, nullptr, 0}),
    CaseName());

// x264's one-reference stream whose SPS an outside writer re-declares with
// four reference frames: the decoder gets x264's own SPS back, byte for byte,
// and decodes the frames of the original.
TEST_F(DecodeLoopEndToEnd, RedeclaredSpsReachesTheDecoderAsTheEncoderWroteIt)
{
    const std::string clip = videoClipsDir() + "/h264-720p.h264";
    const std::string redeclared = workPath("redeclared.h264");
    ASSERT_TRUE(runCommand("/usr/bin/python3 " + corvantisTestSourcePath(DECODELOOP_TEST_DIR "/redeclare_sps_refs.py") +
                           " " + clip + " " + redeclared + " 4"));
    const std::vector<uint8_t> original = readFileBytes(clip);
    const std::vector<uint8_t> changed = readFileBytes(redeclared);
    ASSERT_NE(original, changed);
    const std::vector<std::string> reference = ffmpegFrameMd5s(clip, workPath("h264-720p.framemd5"));

    StandInOptions options;
    options.fps = 30;
    options.hostOptions = "\"video_file\": \"" + redeclared + "\"";
    start(options, "redeclared_sent.h264");
    ASSERT_TRUE(waitForFrames(30));
    stopAndSettle();

    // The first unit starts with the SPS (its start code included) and the
    // PPS; what follows is the core's business (it leaves out x264's SEI).
    const uint8_t ppsStart[] = {0, 0, 0, 1, 0x68};
    const auto pps = std::search(original.begin() + 4, original.end(), std::begin(ppsStart), std::end(ppsStart));
    ASSERT_NE(pps, original.end());
    const std::vector<uint8_t> spsAndPpsHeader(original.begin(), pps + 5);
    std::lock_guard<std::mutex> hold(m_Recording.lock);
    ASSERT_GE(m_Recording.firstPacket.size(), spsAndPpsHeader.size());
    EXPECT_TRUE(std::equal(spsAndPpsHeader.begin(), spsAndPpsHeader.end(), m_Recording.firstPacket.begin()));
    for (size_t i = 0; i < m_Recording.frameMd5s.size(); i++) {
        EXPECT_NE(std::find(reference.begin(), reference.end(), m_Recording.frameMd5s[i]), reference.end())
            << "frame " << i;
    }
}

TEST_F(DecodeLoopEndToEnd, AfterLossDecodingResumesExactlyAtTheNextKeyFrame)
{
    StandInOptions options;
    options.width = 320;
    options.height = 180;
    options.fps = 30;
    options.bitrateKbps = 1500;
    options.hostOptions = "\"seed\": 5, \"faults\": {\"video\": {\"burst_chance\": 0.02, \"burst_length\": 5}}";
    start(options, "loss.h264");
    // Run until the host sent a key frame it was asked for, and a while after it.
    ASSERT_TRUE(m_StandIn->pumpUntil(
        [&]() {
            std::lock_guard<std::mutex> hold(m_Recording.lock);
            return m_Recording.keyPackets >= 2 && m_Recording.frameMd5s.size() >= 90;
        },
        kWaitMs));
    stopAndSettle();

    const std::vector<std::string> ours = recordedMd5s();
    const std::vector<std::string> reference = ffmpegFrameMd5s(m_PacketsPath, m_PacketsPath + ".framemd5");
    ASSERT_GE(reference.size(), ours.size());
    EXPECT_EQ(ours, std::vector<std::string>(reference.begin(), reference.begin() + ours.size()));
    EXPECT_FALSE(
        m_StandIn->host().waitForLine({"\"event\": \"control_message\"", "\"name\": \"idr_request\""}).empty());
    EXPECT_FALSE(m_StandIn->host().waitForLine({"\"event\": \"video_key_frame\"", "\"requested\": true"}).empty());
}

TEST_F(DecodeLoopEndToEnd, RendererResetRebuildsTheDecoderAndThePictureComesBack)
{
    StandInOptions options;
    options.width = 320;
    options.height = 180;
    options.fps = 30;
    start(options, "reset.h264");
    ASSERT_TRUE(waitForFrames(10));

    SDL_Event reset = {};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    ASSERT_TRUE(m_StandIn->pumpUntil([&]() { return m_StandIn->resetRequests() == 1; }, kWaitMs));
    EXPECT_EQ(m_StandIn->decodersBuilt(), 2);
    EXPECT_NE(m_StandIn->decoder(), nullptr);

    // The new decoder starts at the key frame it asked for.
    const int keyPacketsBefore = m_Recording.keyPackets;
    const int framesBefore = m_Recording.frames();
    ASSERT_TRUE(m_StandIn->pumpUntil(
        [&]() {
            std::lock_guard<std::mutex> hold(m_Recording.lock);
            return m_Recording.keyPackets > keyPacketsBefore &&
                   static_cast<int>(m_Recording.frameMd5s.size()) >= framesBefore + 10;
        },
        kWaitMs));
}

// RGB24 of a frame with the matrix and range it carries, as ffmpeg's `scale`
// filter converts it at the same size (each pixel with its own chroma
// sample), the conversion every SDL renderer picture is judged by.
std::vector<uint8_t> toRgb(const AVFrame* frame)
{
    const int flags = SWS_BICUBIC;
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

TEST_F(DecodeLoopEndToEnd, WindowShowsTheDecodedFrames)
{
    StandInOptions options;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    start(options, "window.h264");
    ASSERT_TRUE(waitForFrames(20));
    stopAndSettle();

    const std::vector<uint8_t> grabbed = grabWindow(m_StandIn->window(), options.width, options.height);
    ASSERT_FALSE(grabbed.empty());
    // The picture is one of the decoded frames, converted as ffmpeg converts it.
    double best = 0;
    std::lock_guard<std::mutex> hold(m_Recording.lock);
    ASSERT_FALSE(m_Recording.lastFrames.empty());
    for (const AVFrame* frame : m_Recording.lastFrames) {
        const std::vector<uint8_t> expected = toRgb(frame);
        ASSERT_EQ(grabbed.size(), expected.size());
        best = std::max(best, psnr(grabbed, expected));
    }
    std::printf("the window against the closest decoded frame: PSNR %.1f dB\n", best);
    EXPECT_GE(best, 40.0);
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

#endif

} // namespace
