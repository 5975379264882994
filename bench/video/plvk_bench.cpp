// Per-frame cost of the Vulkan renderer (waitToRender, then renderFrame:
// upload through libplacebo's frame mapping, render, submit) for 1080p and
// 4K YUV420P and 1080p P010, beside bare ffmpeg decoding the same stream in
// the same run. On Mesa's lavapipe everything "GPU" runs on the CPU.
// Needs an X display: xvfb-run -a -s "-screen 0 1920x1080x24" video_plvk_bench
#include "videotestsupport.h"

#include "streaming/video/ffmpeg-renderers/plvk.h"

#include <zrcore.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Case {
    const char* name;
    int width;
    int height;
    const char* encode; // ffmpeg arguments that write the stream
    AVCodecID codec;
    int videoFormat;
    AVPixelFormat renderFormat; // frames are converted to it first when they differ
    int frames;
};

const Case kCases[] = {
    {"1080p YUV420P (H.264)", 1920, 1080, "-c:v libx264 -preset ultrafast -crf 20 -pix_fmt yuv420p", AV_CODEC_ID_H264,
     VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P, 120},
    {"4K YUV420P (H.264)", 3840, 2160, "-c:v libx264 -preset ultrafast -crf 20 -pix_fmt yuv420p", AV_CODEC_ID_H264,
     VIDEO_FORMAT_H264, AV_PIX_FMT_YUV420P, 60},
    {"1080p P010 (HEVC Main10)", 1920, 1080,
     "-c:v libx265 -preset ultrafast -crf 20 -pix_fmt yuv420p10le -x265-params log-level=error", AV_CODEC_ID_HEVC,
     VIDEO_FORMAT_H265_MAIN10, AV_PIX_FMT_P010LE, 120},
};

// The decoded frames in the format a hardware decoder would hand over.
void convertFrames(std::vector<AVFrame*>& frames, AVPixelFormat format)
{
    for (AVFrame*& frame : frames) {
        if (frame->format == format) {
            continue;
        }
        AVFrame* converted = av_frame_alloc();
        converted->format = format;
        converted->width = frame->width;
        converted->height = frame->height;
        av_frame_get_buffer(converted, 0);
        SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                         frame->width, frame->height, format, SWS_POINT, nullptr, nullptr, nullptr);
        sws_scale(sws, frame->data, frame->linesize, 0, frame->height, converted->data, converted->linesize);
        sws_freeContext(sws);
        av_frame_copy_props(converted, frame);
        av_frame_free(&frame);
        frame = converted;
    }
}

struct RenderCost {
    double wallMs; // per frame
    double cpuMs;  // per frame, every thread of the process (lavapipe's included)
};

RenderCost renderCost(PlVkRenderer& renderer, const std::vector<AVFrame*>& frames)
{
    // Warm-up frames build the plane textures and compile the shaders (slow
    // on lavapipe, which translates SPIR-V on the CPU).
    for (int i = 0; i < 20 && i < static_cast<int>(frames.size()); i++) {
        renderer.waitToRender();
        renderer.renderFrame(frames[i]);
    }
    const double cpuStart = processCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    for (AVFrame* frame : frames) {
        renderer.waitToRender();
        renderer.renderFrame(frame);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double count = static_cast<double>(frames.size());
    return {elapsed.count() / count, (processCpuMilliseconds() - cpuStart) / count};
}

} // namespace

int main()
{
    if (std::getenv("DISPLAY") == nullptr || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "needs an X display (run under xvfb-run)\n");
        return 1;
    }
    // lavapipe is a CPU device.
    setenv("PLVK_ALLOW_SOFTWARE", "1", 1);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_ERROR);
    char directory[] = "/tmp/corvantis-plvk-bench-XXXXXX";
    if (mkdtemp(directory) == nullptr) {
        return 1;
    }

    std::printf("%-28s %10s %10s %10s %7s\n", "case", "render ms", "render CPU", "decode ms", "r/d");
    for (const Case& c : kCases) {
        const std::string stream = std::string(directory) + "/stream" + std::to_string(c.height) +
                                   (c.codec == AV_CODEC_ID_HEVC ? ".hevc" : ".h264");
        const std::string make =
            "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + std::to_string(c.width) + "x" +
            std::to_string(c.height) + ":rate=60 -frames:v " + std::to_string(c.frames) + " " + c.encode + " " + stream;
        if (!runCommand(make)) {
            std::fprintf(stderr, "could not write %s\n", stream.c_str());
            return 1;
        }
        std::vector<AVFrame*> frames = decodeAnnexBFrames(stream, c.codec, c.frames);
        convertFrames(frames, c.renderFormat);

        SDL_Window* window = SDL_CreateWindow("plvk bench", 0, 0, 1920, 1080,
                                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_VULKAN);
        auto renderer = std::make_unique<PlVkRenderer>(AV_HWDEVICE_TYPE_NONE, nullptr);
        DECODER_PARAMETERS params{};
        params.window = window;
        params.videoFormat = c.videoFormat;
        params.width = c.width;
        params.height = c.height;
        params.frameRate = 60;
        if (window == nullptr || !renderer->initialize(&params)) {
            std::fprintf(stderr, "no Vulkan renderer (lavapipe, mesa-vulkan-drivers)\n");
            return 1;
        }

        const RenderCost render = renderCost(*renderer, frames);
        FfmpegBenchmark decode;
        if (!ffmpegBenchmark("-threads 4 -thread_type slice -i '" + stream + "' -f null -", &decode)) {
            return 1;
        }
        const double decodeMs = 1000.0 * decode.userSeconds / frames.size();
        std::printf("%-28s %10.2f %10.2f %10.2f %7.2f\n", c.name, render.wallMs, render.cpuMs, decodeMs,
                    render.wallMs / decodeMs);

        renderer->cleanupRenderContext();
        renderer.reset();
        SDL_DestroyWindow(window);
        for (AVFrame*& frame : frames) {
            av_frame_free(&frame);
        }
    }
    std::printf("render: wall time per frame of waitToRender + renderFrame (upload, render, submit) in a\n"
                "1920x1080 window, V-Sync off; render CPU: the process's CPU time per frame; decode:\n"
                "ffmpeg's user CPU time per frame. Software-GPU figures (lavapipe).\n");

    runCommand(std::string("rm -rf ") + directory);
    SDL_Quit();
    return 0;
}
