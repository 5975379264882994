// The frame pacer's hot path: frames submitted at 60, 120 and 240 fps and
// unthrottled, without a vsync source and with a 60 Hz one, into a renderer
// that only time-stamps. Prints the submit-to-render latency (p50, p99) and
// the pacer's CPU time per submitted frame (the process's CPU time less that of
// the same submission loop without a pacer), beside bare ffmpeg's CPU time per
// decoded frame of a 1080p60 H.264 stream measured in the same run, and their
// ratio.
//
// Usage: video_pacer_bench [work folder]  (default: the current folder)
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"
#include "streaming/video/videostats.h"
#include "videotestsupport.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Records the time each frame spent between submitFrame and renderFrame.
class StampingRenderer : public BaseAnswerRenderer
{
public:
    StampingRenderer() { m_LatenciesUs.reserve(1 << 16); }

    bool isRenderThreadSupported() override { return true; }

    void renderFrame(AVFrame* frame) override
    {
        m_LatenciesUs.push_back(double(ZrGetMicroseconds() - frame->pkt_dts));
        m_Rendered++;
    }

    // Read after the pacer is gone (its render thread joined).
    std::vector<double>& latencies() { return m_LatenciesUs; }
    int rendered() const { return m_Rendered; }

private:
    std::vector<double> m_LatenciesUs;
    std::atomic<int> m_Rendered{0};
};

// Vertical blanks every 1/60 s of the steady clock.
class TimerVsyncSource : public IVsyncSource
{
public:
    bool initialize(SDL_Window*, int) override
    {
        m_Next = Clock::now();
        return true;
    }
    bool isAsync() override { return false; }
    bool waitForVsync() override
    {
        m_Next += std::chrono::microseconds(1000000 / 60);
        std::this_thread::sleep_until(m_Next);
        return true;
    }

private:
    Clock::time_point m_Next;
};

// CPU time of all threads of the process, ended ones included, from the
// scheduler's own accounting (not sampled at the tick).
double processCpuUs()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    return values[index];
}

struct Result {
    int submitted;
    int rendered;
    double p50Us;
    double p99Us;
    double cpuUsPerFrame;
};

std::vector<AVFrame*> makeFrames(int count)
{
    std::vector<AVFrame*> frames(static_cast<size_t>(count));
    for (AVFrame*& frame : frames) {
        frame = av_frame_alloc();
    }
    return frames;
}

// Hands each frame on at the frame rate (fps 0: as fast as possible), stamped
// with its submission time as the decoder stamps it.
template <typename Handler>
void submitAtRate(const std::vector<AVFrame*>& frames, int fps, Handler handOn)
{
    Clock::time_point next = Clock::now();
    for (AVFrame* frame : frames) {
        if (fps > 0) {
            std::this_thread::sleep_until(next);
            next += std::chrono::microseconds(1000000 / fps);
        }
        frame->pkt_dts = ZrGetMicroseconds();
        handOn(frame);
    }
    // Two refresh intervals for the queues to drain.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

// The submission loop alone, each frame freed where the pacer would take it:
// the harness's own cost (waking at the frame rate), taken off the pacer's.
double harnessCpuUs(int fps, int frameCount)
{
    std::vector<AVFrame*> frames = makeFrames(frameCount);
    double cpuBefore = processCpuUs();
    submitAtRate(frames, fps, [](AVFrame* frame) { av_frame_free(&frame); });
    return processCpuUs() - cpuBefore;
}

// fps 0: unthrottled.
Result runPacer(int fps, bool withVsync, int frameCount)
{
    StampingRenderer renderer;
    VideoStats stats = {};
    PacerEnvironment environment = Pacer::systemEnvironment();
    environment.displayRefreshRate = [](SDL_Window*) { return 60; };
    environment.vsyncSourceForWindow = [withVsync](SDL_Window*, std::unique_ptr<IVsyncSource>& source) {
        if (withVsync) {
            source = std::make_unique<TimerVsyncSource>();
        }
        return true;
    };

    // Frames are made before the clock starts: their allocation is the
    // decoder's cost, their release the pacer's.
    std::vector<AVFrame*> frames = makeFrames(frameCount);

    double cpuBefore;
    {
        Pacer pacer(&renderer, &stats, environment);
        if (!pacer.initialize(nullptr, fps > 0 ? fps : 240, withVsync)) {
            std::fprintf(stderr, "pacer initialisation failed\n");
            std::exit(1);
        }
        // Thread start-up (priorities, SDL's D-Bus connection) is not the
        // per-frame cost: one frame goes through before the clock starts.
        AVFrame* warmUp = av_frame_alloc();
        warmUp->pkt_dts = ZrGetMicroseconds();
        pacer.submitFrame(warmUp);
        while (renderer.rendered() < 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        renderer.latencies().clear();
        cpuBefore = processCpuUs();

        submitAtRate(frames, fps, [&pacer](AVFrame* frame) { pacer.submitFrame(frame); });
    }
    double cpuUs = processCpuUs() - cpuBefore - harnessCpuUs(fps, frameCount);

    return {frameCount, renderer.rendered() - 1, percentile(renderer.latencies(), 0.50),
            percentile(renderer.latencies(), 0.99), cpuUs / frameCount};
}

// Bare ffmpeg decoding 1080p60 H.264: CPU microseconds per decoded frame.
double ffmpegDecodeCpuUsPerFrame(const std::string& folder, int* framesDecoded)
{
    const std::string stream = folder + "/pacer_bench_1080p60.h264";
    const int frames = 600;
    if (!runCommand("ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=1920x1080:rate=60 -frames:v " +
                    std::to_string(frames) + " -c:v libx264 -preset veryfast -b:v 20M -g 60 -bf 0 -pix_fmt yuv420p '" +
                    stream + "' 2>&1")) {
        std::fprintf(stderr, "could not encode the H.264 stream with ffmpeg\n");
        std::exit(1);
    }
    FfmpegBenchmark figures;
    if (!ffmpegBenchmark("-threads 4 -thread_type slice -i '" + stream + "' -f null -", &figures)) {
        std::exit(1);
    }
    double cpuSeconds = figures.userSeconds + figures.systemSeconds;
    *framesDecoded = frames;
    return cpuSeconds * 1e6 / frames;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    ZrGetMicroseconds(); // fixes the clock's origin

    int framesDecoded = 0;
    double decodeUs = ffmpegDecodeCpuUsPerFrame(folder, &framesDecoded);
    std::printf("ffmpeg -threads 4 -thread_type slice, 1080p60 H.264: %.1f us CPU per decoded frame (%d frames)\n\n",
                decodeUs, framesDecoded);

    std::printf("%-9s %-11s %9s %9s %9s %9s %14s %12s\n", "vsync", "submission", "submitted", "rendered", "p50 us",
                "p99 us", "pacer CPU us", "pacer/decode");
    for (bool withVsync : {false, true}) {
        for (int fps : {60, 120, 240, 0}) {
            // Three runs, the one of median CPU time shown: one run on a busy
            // machine is easily off by a scheduler hiccup.
            int frameCount = fps > 0 ? fps * 2 : 20000;
            std::vector<Result> runs;
            for (int repeat = 0; repeat < 3; repeat++) {
                runs.push_back(runPacer(fps, withVsync, frameCount));
            }
            std::sort(runs.begin(), runs.end(),
                      [](const Result& a, const Result& b) { return a.cpuUsPerFrame < b.cpuUsPerFrame; });
            const Result& result = runs[1];
            std::string rate = fps > 0 ? std::to_string(fps) + " fps" : "unthrottled";
            std::printf("%-9s %-11s %9d %9d %9.0f %9.0f %14.2f %11.3f%%\n", withVsync ? "60 Hz" : "none", rate.c_str(),
                        result.submitted, result.rendered, result.p50Us, result.p99Us, result.cpuUsPerFrame,
                        100.0 * result.cpuUsPerFrame / decodeUs);
        }
    }
    return 0;
}
