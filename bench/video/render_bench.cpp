// Per-frame cost of the SDL renderer's renderFrame on the main thread
// (texture update, copy, present) for 1080p and 4K YUV420P and for the 1080p
// YUV444P CPU-conversion path, beside bare ffmpeg decoding the same stream
// (and, for the conversion path, libswscale converting it) in the same run.
// Needs an X display: xvfb-run -a -s "-screen 0 1920x1080x24" render_bench
#include "videotestsupport.h"

#include "streaming/video/ffmpeg-renderers/sdlvid.h"

#include <zrcore.h>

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
    const char* pixelFormat;
    int frames;
    bool cpuConversion;
};

const Case kCases[] = {
    {"1080p YUV420P", 1920, 1080, "yuv420p", 120, false},
    {"4K YUV420P", 3840, 2160, "yuv420p", 60, false},
    {"1080p YUV444P (CPU conversion)", 1920, 1080, "yuv444p", 120, true},
};

// User CPU seconds that `ffmpeg -benchmark` reports for the whole run.
double ffmpegUserSeconds(const std::string& arguments)
{
    FfmpegBenchmark figures;
    return ffmpegBenchmark(arguments, &figures) ? figures.userSeconds : 0;
}

struct RenderCost {
    double wallMs; // per frame
    double cpuMs;  // per frame, every thread of the process (llvmpipe's and libswscale's included)
};

// Mean per frame over every decoded frame, after a few warm-up frames that
// build the texture.
RenderCost renderCost(SdlRenderer& renderer, const std::vector<AVFrame*>& frames)
{
    for (int i = 0; i < 5 && i < static_cast<int>(frames.size()); i++) {
        renderer.renderFrame(frames[i]);
    }
    const double cpuStart = processCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    for (AVFrame* frame : frames) {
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
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_ERROR);
    char directory[] = "/tmp/corvantis-render-bench-XXXXXX";
    if (mkdtemp(directory) == nullptr) {
        return 1;
    }

    SDL_Window* window = SDL_CreateWindow("render bench", 0, 0, 1920, 1080, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    auto owned = std::make_unique<SdlRenderer>();
    SdlRenderer& renderer = *owned;
    DECODER_PARAMETERS params{};
    params.window = window;
    params.videoFormat = VIDEO_FORMAT_H264;
    params.width = 1920;
    params.height = 1080;
    params.frameRate = 60;
    if (window == nullptr || !renderer.initialize(&params)) {
        std::fprintf(stderr, "no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
    std::printf("SDL renderer backend: %s\n", info.name);
    std::printf("%-32s %10s %10s %10s %7s %11s %9s\n", "case", "render ms", "render CPU", "decode ms", "r/d",
                "swscale ms", "conv/sws");

    for (const Case& c : kCases) {
        const std::string stream = std::string(directory) + "/" + c.pixelFormat + std::to_string(c.height) + ".h264";
        const std::string make =
            "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + std::to_string(c.width) + "x" +
            std::to_string(c.height) + ":rate=60 -frames:v " + std::to_string(c.frames) +
            " -c:v libx264 -preset ultrafast -crf 20 -pix_fmt " + c.pixelFormat + " " + stream;
        if (!runCommand(make)) {
            std::fprintf(stderr, "could not write %s\n", stream.c_str());
            return 1;
        }
        std::vector<AVFrame*> frames = decodeH264Frames(stream, c.frames);

        const RenderCost render = renderCost(renderer, frames);
        const double decodeMs =
            1000.0 * ffmpegUserSeconds("-threads 4 -thread_type slice -i " + stream + " -f null -") / frames.size();
        std::printf("%-32s %10.2f %10.2f %10.2f %7.2f", c.name, render.wallMs, render.cpuMs, decodeMs,
                    render.wallMs / decodeMs);

        if (c.cpuConversion) {
            // libswscale's share: decoding with the conversion minus decoding alone.
            const double withConversion =
                1000.0 *
                ffmpegUserSeconds("-threads 4 -thread_type slice -i " + stream + " -vf format=bgr0 -f null -") /
                frames.size();
            const double swscaleMs = withConversion - decodeMs;
            std::printf(" %11.2f %9.2f", swscaleMs, render.wallMs / swscaleMs);
        }
        std::printf("\n");
        for (AVFrame*& frame : frames) {
            av_frame_free(&frame);
        }
    }
    std::printf("render: wall time per renderFrame on the main thread (conversion, upload, copy, present);\n"
                "render CPU: the process's CPU time per frame; decode, swscale: ffmpeg's user CPU time per frame.\n");

    runCommand(std::string("rm -rf ") + directory);
    owned.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
