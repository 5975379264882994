// The decode loop's hot path: 1080p60 streams of about 20 Mbit/s (a noisy
// test picture, so the bitrate is real; H.264 and HEVC with 4 slices per
// picture, AV1 with 4 tile rows) and 4K60 H.264 and HEVC streams of about
// 60 Mbit/s, taken by the decode thread from the streaming core's decode-unit
// queue, beside bare ffmpeg decoding the same stream with the same threading
// in the same run:
//   ffmpeg -benchmark -threads N -thread_type slice -flags low_delay -i stream -f null -
// N is the decoder's own choice for the stream, or the count given.
//
// The units reach the queue the way received video does: the stream's
// datagrams, built beforehand, go through the core's receive path
// (processVideoDatagram) on a feeder thread that keeps a few units queued, so
// the network is not measured and the decode thread never waits for input.
//
// 1. Decode thread: the frames go to a pacer whose renderer drops them.
//    Frames/s from the first datagram to the last frame handed to the pacer,
//    and the process's CPU time per frame (decode threads, pacer, feeder).
// 2. Whole path: the same with the SDL renderer showing the frames in a
//    window; frames/s decoded and presented.
//
// Needs a display; run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/video/video_decode_loop_bench
// Arguments: the streams to run (H.264 HEVC AV1 H.264-4K HEVC-4K; default
// all); --threads N decodes with N threads (through the decoder's option
// override, <DECODER>_AVOPTIONS=threads=N) instead of the decoder's choice;
// --loop-only skips the whole path. `taskset -c 0-2` emulates a process with
// three CPUs. The streams are made once into the build tree
// (make_video_clips.py).
#include "streaming/seam/streamuserevent.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpegvideodecoder.h"
#include "streaming/video/streamsession.h"
#include "videotestkit.h"
#include "videotestsupport.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using zrtest::Bytes;

namespace {

constexpr int kPacketSize = 1392;
constexpr const char* kHostVersion = "7.1.431.-1";
// Units queued ahead of the decode thread (the core's queue holds 15).
constexpr int kUnitsAhead = 4;
constexpr int kRepeats = 3;
constexpr auto kFrameTimeout = std::chrono::seconds(30);

struct Clip {
    const char* name;
    const char* file;
    int videoFormat;
};

const Clip kClips[] = {
    {"H.264", "bench-h264-1080p60.h264", VIDEO_FORMAT_H264},
    {"HEVC", "bench-hevc-1080p60.hevc", VIDEO_FORMAT_H265},
    {"AV1", "bench-av1-1080p60.obu", VIDEO_FORMAT_AV1_MAIN8},
    {"H.264-4K", "bench-h264-2160p60.h264", VIDEO_FORMAT_H264},
    {"HEVC-4K", "bench-hevc-2160p60.hevc", VIDEO_FORMAT_H265},
};

double processCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The stream as a host sends it: each access unit cut into datagrams. The
// decoder may hold a few frames back until more input comes (a stream never
// ends), so the stream's first units follow it once more, and a run ends
// when as many frames as the stream has reached the pacer.
constexpr size_t kTailUnits = 16;
struct Stream {
    std::vector<std::vector<Bytes>> frames; // the stream, then its first kTailUnits units again
    int frameCount = 0;                     // in the stream itself
    int width = 0;
    int height = 0;
};

bool loadStream(const std::string& path, Stream* stream)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        avformat_close_input(&format);
        return false;
    }
    stream->width = format->streams[0]->codecpar->width;
    stream->height = format->streams[0]->codecpar->height;
    zrtest::HostPacketizer host(kPacketSize, kHostVersion);
    std::vector<std::pair<Bytes, bool>> units;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        units.emplace_back(Bytes(packet->data, packet->data + packet->size), (packet->flags & AV_PKT_FLAG_KEY) != 0);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    if (units.size() < kTailUnits) {
        std::fprintf(stderr, "%s is too short\n", path.c_str());
        return false;
    }
    stream->frameCount = int(units.size());
    for (size_t i = 0; i < units.size() + kTailUnits; i++) {
        const auto& [unit, key] = units[i % units.size()];
        stream->frames.push_back(
            host.frame(uint32_t(i + 1), unit, {.frameType = uint8_t(key ? 2 : 1), .fecPercentage = 0}));
    }
    return true;
}

// Drops every frame the pacer hands it, on the pacer's own thread.
class DroppingRenderer : public BaseAnswerRenderer
{
public:
    bool isRenderThreadSupported() override { return true; }
    void renderFrame(AVFrame*) override {}
};

// The decoder, telling how many threads it decodes with.
class ThreadCountingDecoder : public FFmpegVideoDecoder
{
public:
    ThreadCountingDecoder() : FFmpegVideoDecoder(false) {}
    int threadCount() const { return m_VideoDecoderCtx != nullptr ? m_VideoDecoderCtx->thread_count : 0; }
};

class DroppingDecoder : public ThreadCountingDecoder
{
protected:
    std::unique_ptr<IFFmpegRenderer> makeVulkanRenderer() override { return std::make_unique<DroppingRenderer>(); }
    std::unique_ptr<IFFmpegRenderer> makeSdlRenderer() override { return std::make_unique<DroppingRenderer>(); }
};

// Counts what the decode thread took and completed; the feeder waits on it.
struct Progress {
    std::mutex lock;
    std::condition_variable changed;
    int unitsTaken = 0;
    int foreignFrames = 0; // smaller than the stream's pictures: not decoded from it
    int framesCompleted = 0;
    bool stop = false; // the run gave up: the feeder ends
};

struct Result {
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0;
    double presentedPerSecond = 0;
    int frames = 0;
    int threads = 0;
};

// Runs the whole stream through the core and a decoder once.
bool runClient(const Clip& clip, const Stream& stream, bool wholePath, Result* result)
{
    zrtest::Recorder recorder;
    // The software decoder's capabilities: the pull model, HEVC SEI kept.
    zrtest::initVideo(recorder, {.format = clip.videoFormat,
                                 .version = kHostVersion,
                                 .packetSize = kPacketSize,
                                 .capabilities = CAPABILITY_PULL_RENDERER | CAPABILITY_KEEP_HEVC_SEI});

    SDL_Window* window =
        SDL_CreateWindow("decode loop bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, stream.width,
                         stream.height, wholePath ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    auto progress = std::make_shared<Progress>();
    std::unique_ptr<ThreadCountingDecoder> decoder =
        wholePath ? std::make_unique<ThreadCountingDecoder>() : std::make_unique<DroppingDecoder>();
    DecodeLoopObserver observer;
    observer.packetAssembled = [progress](const DECODE_UNIT&, const AVPacket*) {
        std::lock_guard guard(progress->lock);
        progress->unitsTaken++;
        progress->changed.notify_all();
    };
    observer.frameCompleted = [progress, &stream](const AVFrame* frame) {
        std::lock_guard guard(progress->lock);
        progress->framesCompleted++;
        if (frame->width < stream.width || frame->height < stream.height) {
            progress->foreignFrames++;
        }
        progress->changed.notify_all();
    };
    decoder->setDecodeLoopObserver(observer);

    DECODER_PARAMETERS params = {};
    params.window = window;
    params.videoDecoderSelection = 2; // software: the threading ffmpeg is given below
    params.videoFormat = clip.videoFormat;
    params.width = stream.width;
    params.height = stream.height;
    params.frameRate = 60;
    if (!decoder->initialize(&params)) {
        std::fprintf(stderr, "%s: the decoder did not initialise\n", clip.name);
        SDL_DestroyWindow(window);
        zrtest::cleanupVideo();
        return false;
    }

    result->threads = decoder->threadCount();
    const int frameCount = stream.frameCount;
    const double cpuBefore = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::thread feeder([&stream, progress] {
        const size_t blockSize = videoPacketBlockSize(kPacketSize);
        uint8_t* block = nullptr;
        int fed = 0;
        for (const std::vector<Bytes>& frame : stream.frames) {
            {
                std::unique_lock guard(progress->lock);
                progress->changed.wait(guard,
                                       [&] { return progress->stop || fed - progress->unitsTaken < kUnitsAhead; });
                if (progress->stop) {
                    break;
                }
            }
            for (const Bytes& datagram : frame) {
                if (block == nullptr) {
                    block = static_cast<uint8_t*>(malloc(blockSize));
                }
                memcpy(block, datagram.data(), datagram.size());
                if (processVideoDatagram(block, int(datagram.size()), block)) {
                    block = nullptr;
                }
            }
            fed++;
        }
        free(block);
    });

    // The main thread draws what the SDL renderer is handed (whole path) and
    // otherwise only waits.
    int presented = 0;
    bool complete = false;
    const auto deadline = start + kFrameTimeout;
    while (!complete && std::chrono::steady_clock::now() < deadline) {
        if (wholePath) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 10) && event.type == SDL_USEREVENT &&
                StreamUserEvent(event.user.code) == StreamUserEvent::FrameReady) {
                static_cast<Pacer*>(event.user.data1)->renderOnMainThread();
                presented++;
            }
            std::lock_guard guard(progress->lock);
            complete = progress->framesCompleted >= frameCount;
        }
        else {
            std::unique_lock guard(progress->lock);
            complete =
                progress->changed.wait_until(guard, deadline, [&] { return progress->framesCompleted >= frameCount; });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = processCpuSeconds() - cpuBefore;
    {
        std::lock_guard guard(progress->lock);
        progress->stop = true;
        progress->changed.notify_all();
    }
    feeder.join();

    decoder.reset();
    SDL_DestroyWindow(window);
    zrtest::cleanupVideo();
    if (!complete) {
        std::fprintf(stderr, "%s: %d of %d frames (%d units taken) after %.0f s; the core logged:\n", clip.name,
                     progress->framesCompleted, frameCount, progress->unitsTaken, seconds);
        for (const std::string& line : recorder.logs) {
            std::fprintf(stderr, "  %s", line.c_str());
        }
        return false;
    }
    if (progress->foreignFrames > 0) {
        std::fprintf(stderr, "%s: %d of the frames handed to the pacer were smaller than the stream's pictures\n",
                     clip.name, progress->foreignFrames);
    }
    result->frames = frameCount;
    result->framesPerSecond = frameCount / seconds;
    result->cpuMsPerFrame = cpuSeconds * 1e3 / frameCount;
    result->presentedPerSecond = presented / seconds;
    return true;
}

bool runFfmpeg(const std::string& path, int frames, int threads, Result* result)
{
    FfmpegBenchmark figures;
    if (!ffmpegBenchmark("-threads " + std::to_string(threads) + " -thread_type slice -flags low_delay -i '" + path +
                             "' -f null -",
                         &figures)) {
        return false;
    }
    result->frames = frames;
    result->framesPerSecond = frames / figures.realSeconds;
    result->cpuMsPerFrame = (figures.userSeconds + figures.systemSeconds) * 1e3 / frames;
    result->threads = threads;
    return true;
}

// The run of median frame rate: one run on a busy machine is easily off.
Result median(std::vector<Result> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const Result& a, const Result& b) { return a.framesPerSecond < b.framesPerSecond; });
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Arguments: the streams to run (default: all), --threads N, --loop-only.
    std::vector<std::string> only;
    int threads = 0; // the decoder's choice
    bool loopOnly = false;
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
            if (threads < 1 || threads > 64) {
                std::fprintf(stderr, "--threads takes 1 to 64\n");
                return 2;
            }
        }
        else if (argument == "--loop-only") {
            loopOnly = true;
        }
        else {
            only.push_back(argument);
        }
    }
    if (threads > 0) {
        // The decoders the software path picks for these streams.
        for (const char* variable : {"H264_AVOPTIONS", "HEVC_AVOPTIONS", "LIBDAV1D_AVOPTIONS"}) {
            setenv(variable, ("threads=" + std::to_string(threads)).c_str(), 1);
        }
    }
    const std::string folder = videoClipsDir();
    if (!runCommand("/usr/bin/python3 " + makeVideoClipsScript() + " --set bench '" + folder + "' >/dev/null")) {
        std::fprintf(stderr, "the benchmark streams could not be made\n");
        return 1;
    }
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s (run under Xvfb)\n", SDL_GetError());
        return 1;
    }
    TestSession session;

    std::printf("%d runs each, medians; client: decode thread pulling from the core's queue;\n"
                "ffmpeg: -threads N -thread_type slice -flags low_delay -f null, N the client's thread count\n\n",
                kRepeats);
    std::printf("%-8s %-12s %7s %7s %10s %10s %8s %10s %10s %8s %10s\n", "stream", "path", "threads", "frames",
                "client f/s", "ffmpeg f/s", "ratio", "client ms", "ffmpeg ms", "CPU ratio", "shown f/s");
    int failures = 0;
    for (const Clip& clip : kClips) {
        if (!only.empty() && std::find(only.begin(), only.end(), clip.name) == only.end()) {
            continue;
        }
        const std::string path = folder + "/" + clip.file;
        Stream stream;
        if (!loadStream(path, &stream)) {
            failures++;
            continue;
        }
        for (bool wholePath : {false, true}) {
            if (wholePath && loopOnly) {
                continue;
            }
            std::vector<Result> client;
            std::vector<Result> ffmpeg;
            for (int repeat = 0; repeat < kRepeats; repeat++) {
                Result a;
                Result b;
                if (!runClient(clip, stream, wholePath, &a) || !runFfmpeg(path, stream.frameCount, a.threads, &b)) {
                    break;
                }
                client.push_back(a);
                ffmpeg.push_back(b);
            }
            if (client.size() != size_t(kRepeats)) {
                failures++;
                continue;
            }
            const Result c = median(client);
            const Result f = median(ffmpeg);
            std::printf("%-8s %-12s %7d %7d %10.1f %10.1f %8.3f %10.2f %10.2f %8.3f", clip.name,
                        wholePath ? "whole path" : "decode loop", c.threads, c.frames, c.framesPerSecond,
                        f.framesPerSecond, c.framesPerSecond / f.framesPerSecond, c.cpuMsPerFrame, f.cpuMsPerFrame,
                        c.cpuMsPerFrame / f.cpuMsPerFrame);
            if (wholePath) {
                std::printf(" %10.1f", c.presentedPerSecond);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    std::printf("\nratio: client frames/s over ffmpeg frames/s; ms: CPU time per frame (client: the whole process,\n"
                "the feeder's receive path included; ffmpeg: user + system); CPU ratio: client ms over ffmpeg ms.\n"
                "shown: frames the SDL renderer drew.\n");
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
