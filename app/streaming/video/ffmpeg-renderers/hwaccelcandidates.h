// The renderers of FFmpeg's hardware configurations, in the order the
// decoder's passes try them: one table of candidates walked by one function,
// like a driver list. A renderer that exists on some platforms only keeps its
// row everywhere; elsewhere its factory hands out a stand-in that never
// initializes, so the passes try the same candidates on every platform.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <memory>
#include <span>

enum RendererPlatform : unsigned {
    kPlatformWindows = 0x1,
    kPlatformOthers = 0x2,  // Linux and the rest
    kAllPlatforms = kPlatformWindows | kPlatformOthers,
};

#ifdef _WIN32
constexpr unsigned kThisPlatform = kPlatformWindows;
#else
constexpr unsigned kThisPlatform = kPlatformOthers;
#endif

struct HwAccelRendererCandidate
{
    int pass;  // the decoder's hardware pass that tries it: 0, 1 or 2
    // AV_HWDEVICE_TYPE_NONE: every type that has no renderer of its own.
    enum AVHWDeviceType deviceType;
    unsigned platforms;  // where the renderer itself exists
    std::unique_ptr<IFFmpegRenderer> (*create)(enum AVHWDeviceType deviceType, int pass);
};

// The candidates in the order they are tried.
std::span<const HwAccelRendererCandidate> hwAccelRendererCandidates();

// The first candidate of `pass` for the configuration, or null: a
// configuration that gives FFmpeg no device context has none, nor does a
// device type without a candidate in that pass.
const HwAccelRendererCandidate* findHwAccelRendererCandidate(const AVCodecHWConfig* config,
                                                             int pass);

// The renderer of that candidate, or null.
std::unique_ptr<IFFmpegRenderer> createHwAccelRenderer(const AVCodecHWConfig* config, int pass);
