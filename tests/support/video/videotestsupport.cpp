/*
 * Helpers for video tests: capturing SDL log output, running shell commands and ffmpeg benchmarks,
 * building and decoding FFmpeg frames, comparing images by PSNR, grabbing X11 screen regions and
 * uploading frames to Vulkan. Functions that return frames give ownership to the caller, who frees
 * them with av_frame_free. Decoding reads the file's bytes, splits them with a parser and feeds
 * the decoder, collecting frames up to a limit.
 */
#include "videotestsupport.h"

#include "testpaths.h"

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
}

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>

SdlLogCapture::SdlLogCapture()
{
    // The previous output function and its userdata are saved so the destructor can put them back.
    SDL_LogGetOutputFunction(&m_PreviousFunction, &m_PreviousUserdata);
    SDL_LogSetOutputFunction(&SdlLogCapture::output, this);
    // Verbose priority for every category, so debug and info messages also reach the capture.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
}

SdlLogCapture::~SdlLogCapture()
{
    SDL_LogSetOutputFunction(m_PreviousFunction, m_PreviousUserdata);
}

void SdlLogCapture::output(void* userdata, int, SDL_LogPriority, const char* message)
{
    auto* self = static_cast<SdlLogCapture*>(userdata);
    // SDL may log from any thread, so appends and reads share one lock.
    std::lock_guard guard(self->m_Lock);
    self->m_Messages.emplace_back(message);
}

std::vector<std::string> SdlLogCapture::messages()
{
    std::lock_guard guard(m_Lock);
    return m_Messages;
}

int SdlLogCapture::count(const std::string& exact)
{
    int n = 0;
    // Counts only whole-message matches: "abc" does not match "abcd".
    for (const std::string& message : messages()) {
        n += message == exact ? 1 : 0;
    }
    return n;
}

bool SdlLogCapture::containsPrefix(const std::string& prefix)
{
    for (const std::string& message : messages()) {
        // rfind starting at position 0 can only match at the start, so this tests whether the
        // message starts with prefix.
        if (message.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

bool runCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

bool commandOutput(const std::string& command, std::string* output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        // Appends to whatever output already holds.
        output->append(buffer, read);
    }
    // True only when the command exits with status 0; any output read is kept either way.
    return pclose(pipe) == 0;
}

bool ffmpegBenchmark(const std::string& arguments, FfmpegBenchmark* result)
{
    std::string output;
    // ffmpeg prints its -benchmark figures on stderr, so stderr is joined to stdout for the pipe.
    const bool ran = commandOutput("ffmpeg -nostdin -hide_banner -nostats -benchmark " + arguments + " 2>&1", &output);
    std::smatch match;
    // A line such as utime=1.250s stime=0.100s rtime=0.900s yields 1.25, 0.1 and 0.9 seconds; the
    // first match in the output is used.
    if (!ran ||
        !std::regex_search(output, match, std::regex(R"(utime=([0-9.]+)s stime=([0-9.]+)s rtime=([0-9.]+)s)"))) {
        std::fprintf(stderr, "ffmpeg %s: no -benchmark figures:\n%s\n", arguments.c_str(), output.c_str());
        return false;
    }
    result->userSeconds = std::stod(match[1]);
    result->systemSeconds = std::stod(match[2]);
    result->realSeconds = std::stod(match[3]);
    return true;
}

std::vector<uint8_t> readFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

AVFrame* frameFromRawBytes(const std::vector<uint8_t>& bytes, AVPixelFormat format, int width, int height)
{
    // Alignment 1 means tightly packed planes, so the size must match exactly: YUV420P at 4x2
    // needs 8 + 2 + 2 = 12 bytes.
    if (av_image_get_buffer_size(format, width, height, 1) != static_cast<int>(bytes.size())) {
        return nullptr;
    }
    AVFrame* frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    uint8_t* sourceData[4];
    int sourceLinesize[4];
    av_image_fill_arrays(sourceData, sourceLinesize, bytes.data(), format, width, height, 1);
    // Copies row by row, because the frame's own line sizes may be padded beyond the packed source
    // rows.
    av_image_copy(frame->data, frame->linesize, const_cast<const uint8_t**>(sourceData), sourceLinesize, format, width,
                  height);
    return frame;
}

AVFrame* flatFrame(AVPixelFormat format, int width, int height, uint8_t y)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    // Chroma planes are half height except for YUV444P; the loop stops at the first missing plane,
    // so formats with fewer planes also work.
    const int chromaHeight = format == AV_PIX_FMT_YUV444P ? height : height / 2;
    memset(frame->data[0], y, static_cast<size_t>(frame->linesize[0]) * height);
    for (int plane = 1; plane < 3 && frame->data[plane] != nullptr; plane++) {
        // 128 is the midpoint of 8-bit chroma, so the frame is a flat grey whose level is set by
        // y.
        memset(frame->data[plane], 128, static_cast<size_t>(frame->linesize[plane]) * chromaHeight);
    }
    frame->color_range = AVCOL_RANGE_JPEG;
    return frame;
}

std::string testWorkPath(const std::string& name)
{
    // One directory serves the whole process; QTemporaryDir removes it when the static is
    // destroyed at exit.
    static QTemporaryDir work;
    return work.filePath(QString::fromStdString(name)).toStdString();
}

std::string videoClipsDir()
{
    return corvantisTestBuildPath("video-clips");
}

std::string makeVideoClipsScript()
{
    return corvantisTestSourcePath("tests/support/video/make_video_clips.py");
}

double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size() || a.empty()) {
        // 0 signals unequal sizes or empty input.
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < a.size(); i++) {
        const double d = static_cast<double>(a[i]) - b[i];
        sum += d * d;
    }
    const double mse = sum / a.size();
    // Identical inputs give 99 instead of infinity; an MSE of 1 gives 10 * log10(65025), about
    // 48.13 dB.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

extern "C" {
#include <libavcodec/avcodec.h>
}

std::vector<AVFrame*> decodeH264Frames(const std::string& path, int maxFrames)
{
    return decodeAnnexBFrames(path, AV_CODEC_ID_H264, maxFrames);
}

std::vector<AVFrame*> decodeAnnexBFrames(const std::string& path, AVCodecID codecId, int maxFrames)
{
    const std::vector<uint8_t> stream = readFileBytes(path);
    const AVCodec* codec = avcodec_find_decoder(codecId);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVCodecParserContext* parser = av_parser_init(codecId);
    AVPacket* packet = av_packet_alloc();
    std::vector<AVFrame*> frames;

    auto receive = [&] {
        for (;;) {
            AVFrame* frame = av_frame_alloc();
            // The frame limit is checked before each receive, and the spare frame is freed when
            // the limit is hit or the decoder has nothing more to give.
            if (static_cast<int>(frames.size()) >= maxFrames || avcodec_receive_frame(context, frame) != 0) {
                av_frame_free(&frame);
                return;
            }
            frames.push_back(frame);
        }
    };

    // If the decoder cannot be opened, the result is empty but everything allocated is still
    // freed.
    if (avcodec_open2(context, codec, nullptr) == 0) {
        const uint8_t* data = stream.data();
        int left = static_cast<int>(stream.size());
        // Calls with no data left flush the parser's last access unit.
        while (static_cast<int>(frames.size()) < maxFrames) {
            // Once all input is used, the parser is called with no data and may still return the
            // last unit; only a call that returns nothing ends the loop.
            const bool flushing = left == 0;
            uint8_t* out = nullptr;
            int outSize = 0;
            const int used =
                av_parser_parse2(parser, context, &out, &outSize, data, left, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            data += used;
            left -= used;
            if (outSize > 0) {
                packet->data = out;
                packet->size = outSize;
                avcodec_send_packet(context, packet);
                receive();
            }
            else if (flushing) {
                break;
            }
        }
        // A null packet drains the frames the decoder still holds, and receive still respects
        // maxFrames.
        avcodec_send_packet(context, nullptr);
        receive();
    }
    av_packet_free(&packet);
    av_parser_close(parser);
    avcodec_free_context(&context);
    return frames;
}

AVFrame* decodeFirstH264Frame(const std::string& path)
{
    // The returned frame belongs to the caller; the result is null when nothing decoded.
    std::vector<AVFrame*> frames = decodeH264Frames(path, 1);
    return frames.empty() ? nullptr : frames.front();
}

double processCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // CPU time of the whole process: for example, 2 s and 500000000 ns give 2500.0 ms.
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

std::vector<uint8_t> grabScreen(int x, int y, int width, int height, const std::string& path)
{
    // DISPLAY must be set; x11grab reads the region at offset x,y on that display, and rgb24 raw
    // output makes the file width * height * 3 bytes.
    const std::string command = "ffmpeg -nostdin -loglevel error -y -f x11grab -draw_mouse 0 -video_size " +
                                std::to_string(width) + "x" + std::to_string(height) + " -i " + std::getenv("DISPLAY") +
                                "+" + std::to_string(x) + "," + std::to_string(y) +
                                " -frames:v 1 -pix_fmt rgb24 -f rawvideo " + path;
    if (!runCommand(command)) {
        // Empty when ffmpeg fails.
        return {};
    }
    return readFileBytes(path);
}

VulkanFrames::VulkanFrames(AVPixelFormat softwareFormat, int width, int height)
{
    // Without a Vulkan device, both buffers stay null.
    if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VULKAN, nullptr, nullptr, 0) < 0) {
        return;
    }
    frames = av_hwframe_ctx_alloc(device);
    auto* context = reinterpret_cast<AVHWFramesContext*>(frames->data);
    context->format = AV_PIX_FMT_VULKAN;
    context->sw_format = softwareFormat;
    context->width = width;
    context->height = height;
    if (av_hwframe_ctx_init(frames) < 0) {
        // A failed init leaves frames null.
        av_buffer_unref(&frames);
    }
}

VulkanFrames::~VulkanFrames()
{
    av_buffer_unref(&frames);
    av_buffer_unref(&device);
}

AVFrame* VulkanFrames::upload(const AVFrame* source)
{
    AVFrame* hardware = av_frame_alloc();
    if (av_hwframe_get_buffer(frames, hardware, 0) < 0 || av_hwframe_transfer_data(hardware, source, 0) < 0) {
        av_frame_free(&hardware);
        return nullptr;
    }
    // Frame properties such as timestamps and colour fields are copied separately after the pixel
    // transfer.
    av_frame_copy_props(hardware, source);
    return hardware;
}
