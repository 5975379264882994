// Whole decode units through the client's decode loop as the core hands them
// over: the software decoder the client picks for the stream's format (H.264
// with the SPS rewrite on, HEVC, or AV1; CORVANTIS_FUZZ_VIDEO_FORMAT, H.264
// when unset) behind a renderer that draws nothing. The input chooses the
// frame type and the unit's buffers, and may end the unit with filler data
// that brings it close to the size of the first assembly buffer, where a unit
// that grows more than its room allows writes past the buffer.
//
// Input: byte 0 bit 0 set = predicted frame (else key frame), bit 1 set = end
// with filler; byte 1 trims the filler. Then buffers of [type & 3: picture
// data, SPS, PPS, VPS][length, 2 bytes little-endian][bytes].

#include "streaming/video/ffmpeg-renderers/renderer.h"
#include "streaming/video/ffmpegvideodecoder.h"

#include "settings/streamingpreferences.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#ifndef CORVANTIS_FUZZ_VIDEO_FORMAT
#define CORVANTIS_FUZZ_VIDEO_FORMAT VIDEO_FORMAT_H264
#endif

namespace {

constexpr int kVideoFormat = CORVANTIS_FUZZ_VIDEO_FORMAT;
constexpr size_t kFirstAssemblyBuffer = 1024 * 1024;

// The head of the format's own filler: an H.264 filler-data NAL unit, an HEVC
// one (type 38), or an AV1 padding OBU without a size field, which runs to
// the end of the unit.
std::vector<uint8_t> fillerHeader()
{
    if (kVideoFormat & VIDEO_FORMAT_MASK_H265) {
        return {0, 0, 0, 1, 0x4C, 0x01};
    }
    if (kVideoFormat & VIDEO_FORMAT_MASK_AV1) {
        return {0x78};
    }
    return {0, 0, 0, 1, 12};
}

// Accepts every format and draws nothing: the loop's assembly and the
// decoder are what is fuzzed, not a display.
class NullRenderer : public IFFmpegRenderer
{
public:
    NullRenderer() : IFFmpegRenderer(RendererType::SDL) {}
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame*) override {}
    bool isPixelFormatSupported(int, enum AVPixelFormat) override { return true; }
};

class FuzzDecoder : public FFmpegVideoDecoder
{
public:
    FuzzDecoder() : FFmpegVideoDecoder(false) {}

protected:
    std::unique_ptr<IFFmpegRenderer> makeHwAccelRenderer(const AVCodecHWConfig*, int) override { return nullptr; }
    std::unique_ptr<IFFmpegRenderer> makeVulkanRenderer() override { return std::make_unique<NullRenderer>(); }
    std::unique_ptr<IFFmpegRenderer> makeSdlRenderer() override { return std::make_unique<NullRenderer>(); }
};

// The core's queue: one unit at a time, handed back once completed.
struct UnitQueue {
    std::mutex lock;
    std::condition_variable changed;
    PDECODE_UNIT pending = nullptr;
    bool completed = false;
    bool wake = false;
};
// Never destroyed: the decode thread still waits on it when the process exits.
UnitQueue& g_Queue = *new UnitQueue;

bool waitForUnit(PDECODE_UNIT* unit)
{
    std::unique_lock<std::mutex> hold(g_Queue.lock);
    g_Queue.changed.wait(hold, [] { return g_Queue.pending != nullptr || g_Queue.wake; });
    if (g_Queue.wake) {
        g_Queue.wake = false;
        return false;
    }
    *unit = g_Queue.pending;
    g_Queue.pending = nullptr;
    return true;
}

bool pollForUnit(PDECODE_UNIT* unit)
{
    std::lock_guard<std::mutex> hold(g_Queue.lock);
    if (g_Queue.pending == nullptr) {
        return false;
    }
    *unit = g_Queue.pending;
    g_Queue.pending = nullptr;
    return true;
}

const DecodeCoreOperations kQueueOperations = {
    waitForUnit,
    pollForUnit,
    [](PDECODE_UNIT) {},
    [](PDECODE_UNIT, int) {
        std::lock_guard<std::mutex> hold(g_Queue.lock);
        g_Queue.completed = true;
        g_Queue.changed.notify_all();
    },
    [] {},
    [] {
        std::lock_guard<std::mutex> hold(g_Queue.lock);
        g_Queue.wake = true;
        g_Queue.changed.notify_all();
    },
    [] { return true; },
    [] { return false; },
    [](PHDR_METADATA) { return false; },
};

std::unique_ptr<FuzzDecoder> g_Decoder;

void startDecoder()
{
    g_Decoder.reset();
    DECODER_PARAMETERS params{};
    params.videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
    params.videoFormat = kVideoFormat;
    params.width = 64;
    params.height = 64;
    params.frameRate = 30;
    g_Decoder = std::make_unique<FuzzDecoder>();
    g_Decoder->setCoreOperations(kQueueOperations);
    if (!g_Decoder->initialize(&params)) {
        abort();
    }
}

// After failures in a row the decode thread ends and asks for a new decoder,
// as it asks the session; the unit it left is dropped, as a rebuild drops it.
bool rebuildIfAsked()
{
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET) <= 0) {
        return false;
    }
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
    {
        std::lock_guard<std::mutex> hold(g_Queue.lock);
        g_Queue.pending = nullptr;
    }
    startDecoder();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
    av_log_set_level(AV_LOG_QUIET);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        abort();
    }
    startDecoder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const bool predicted = (data[0] & 1) != 0;
    const bool withFiller = (data[0] & 2) != 0;
    const size_t fillerTrim = data[1];
    data += 2;
    size -= 2;

    struct Buffer {
        int type;
        std::vector<uint8_t> bytes;
    };
    std::vector<Buffer> parts;
    size_t total = 0;
    while (size >= 3) {
        static const int kTypes[] = {BUFFER_TYPE_PICDATA, BUFFER_TYPE_SPS, BUFFER_TYPE_PPS, BUFFER_TYPE_VPS};
        const size_t length = std::min(size_t(data[1] | (data[2] << 8)), size - 3);
        parts.push_back({kTypes[data[0] & 3], std::vector<uint8_t>(data + 3, data + 3 + length)});
        total += length;
        data += 3 + length;
        size -= 3 + length;
    }
    // Room for one SPS allowance and the padding, less the trim.
    const size_t fillerEnd = kFirstAssemblyBuffer - 64 - 16 - fillerTrim;
    if (withFiller && total + 8 < fillerEnd) {
        std::vector<uint8_t> filler(fillerEnd - total, 0xFF);
        const std::vector<uint8_t> header = fillerHeader();
        std::copy(header.begin(), header.end(), filler.begin());
        filler.back() = 0x80;
        parts.push_back({BUFFER_TYPE_PICDATA, std::move(filler)});
    }

    std::vector<DECODE_BUFFER> buffers(parts.size());
    int fullLength = 0;
    for (size_t i = 0; i < parts.size(); i++) {
        buffers[i].bufferType = parts[i].type;
        buffers[i].data = parts[i].bytes.data();
        buffers[i].length = int(parts[i].bytes.size());
        buffers[i].next = i + 1 < parts.size() ? &buffers[i + 1] : nullptr;
        fullLength += buffers[i].length;
    }
    DECODE_UNIT unit{};
    unit.frameType = predicted ? FRAME_TYPE_PFRAME : FRAME_TYPE_IDR;
    unit.fullLength = fullLength;
    unit.bufferList = buffers.empty() ? nullptr : buffers.data();

    rebuildIfAsked();
    std::unique_lock<std::mutex> hold(g_Queue.lock);
    g_Queue.completed = false;
    g_Queue.pending = &unit;
    g_Queue.changed.notify_all();
    while (!g_Queue.changed.wait_for(hold, std::chrono::milliseconds(10), [] { return g_Queue.completed; })) {
        hold.unlock();
        if (rebuildIfAsked()) {
            return 0;
        }
        hold.lock();
    }
    return 0;
}
