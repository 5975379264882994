// Shared pieces of the client video tests: a stand-in session, an SDL log
// capture, and frames read from files that ffmpeg wrote.
#pragma once

#include "streaming/seam/activesession.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <SDL.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Plays the running session for the video code: owns an overlay manager and
// counts window-event flushes. Registers itself as the active session while alive.
class TestSession : public ActiveSession, public IStreamSession
{
public:
    TestSession() { ActiveSession::setCurrent(this); }
    ~TestSession() override { ActiveSession::setCurrent(nullptr); }

    IStreamSession* streamView() override { return this; }

    Overlay::OverlayManager* overlayManager() override { return &overlays; }
    void flushWindowEvents() override
    {
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        flushes++;
    }

    Overlay::OverlayManager overlays;
    std::atomic<int> flushes{0};
};

// Collects SDL log messages while alive (any thread).
class SdlLogCapture
{
public:
    SdlLogCapture();
    ~SdlLogCapture();

    std::vector<std::string> messages();
    int count(const std::string& exact);
    bool containsPrefix(const std::string& prefix);

private:
    static void output(void* userdata, int category, SDL_LogPriority priority, const char* message);

    SDL_LogOutputFunction m_PreviousFunction = nullptr;
    void* m_PreviousUserdata = nullptr;
    std::mutex m_Lock;
    std::vector<std::string> m_Messages;
};

// Names the tests of a parameter table after each case's `name`, for
// INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

// Runs a command through the shell; true when it exited 0.
bool runCommand(const std::string& command);

// Runs a command through the shell and collects what it writes to standard
// output; false when it could not run or did not exit 0.
bool commandOutput(const std::string& command, std::string* output);

// What `ffmpeg -benchmark` reports of one run: CPU (user, system) and wall
// seconds.
struct FfmpegBenchmark {
    double userSeconds = 0;
    double systemSeconds = 0;
    double realSeconds = 0;
};

// Runs `ffmpeg -nostdin -hide_banner -benchmark <arguments>`; false (with
// ffmpeg's output on stderr) when it failed or printed no figures.
bool ffmpegBenchmark(const std::string& arguments, FfmpegBenchmark* result);

std::vector<uint8_t> readFileBytes(const std::string& path);

// A frame of that format and size whose planes are filled from raw bytes laid
// out as ffmpeg's rawvideo muxer writes them. Null when the sizes do not fit.
AVFrame* frameFromRawBytes(const std::vector<uint8_t>& bytes, AVPixelFormat format, int width, int height);

// A full-range grey frame of an 8-bit YUV format (planar 4:2:0 or 4:4:4, or
// NV12): luma `y`, neutral chroma.
AVFrame* flatFrame(AVPixelFormat format, int width, int height, uint8_t y);

// A path for `name` in a temporary folder of this process, removed at exit.
std::string testWorkPath(const std::string& name);

// The video clips' folder in the build tree (the video_clips fixture fills
// it) and the script that makes them (make_video_clips.py).
std::string videoClipsDir();
std::string makeVideoClipsScript();

// Peak signal-to-noise ratio of two equally long byte pictures, in dB.
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// The pictures of an Annex B H.264 file decoded by libavcodec, at most
// maxFrames of them; the caller frees them.
std::vector<AVFrame*> decodeH264Frames(const std::string& path, int maxFrames);

// The same for an Annex B file of any codec libavcodec parses (H.264, HEVC).
std::vector<AVFrame*> decodeAnnexBFrames(const std::string& path, AVCodecID codecId, int maxFrames);

// The first picture of such a file, or null on failure.
AVFrame* decodeFirstH264Frame(const std::string& path);

// The screen rectangle (x, y, width, height) of $DISPLAY as RGB24, grabbed
// with ffmpeg's x11grab through the file `path`; empty on failure.
std::vector<uint8_t> grabScreen(int x, int y, int width, int height, const std::string& path);

// CPU time of this process (all its threads) in milliseconds.
double processCpuMilliseconds();

// A renderer with the base answers; the operations every renderer must have do nothing.
class BaseAnswerRenderer : public IFFmpegRenderer
{
public:
    BaseAnswerRenderer() : IFFmpegRenderer(RendererType::Unknown) {}
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame*) override {}
};

// FFmpeg's Vulkan frames on the Vulkan device the loader offers (Mesa's
// lavapipe here). `frames` stays null when there is no device.
struct VulkanFrames {
    VulkanFrames(AVPixelFormat softwareFormat, int width, int height);
    ~VulkanFrames();

    // A new hardware frame holding `source` uploaded, its properties copied.
    AVFrame* upload(const AVFrame* source);

    AVBufferRef* device = nullptr;
    AVBufferRef* frames = nullptr;
};
