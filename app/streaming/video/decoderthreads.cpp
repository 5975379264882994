#include "streaming/video/decoderthreads.h"

#include <zrcore.h>

#include <algorithm>
#include <climits>

namespace {

// The first rule of the stream's codec whose size bound the picture fits
// gives the most threads that paid; a codec without rules gets kMostThreads.
struct ThreadRule
{
    int formatMask;
    int maxPixels;
    int threads;
};

constexpr int kMostThreads = 4;
constexpr int k1080pPixels = 1920 * 1080;

// Measured with 1, 2 and 4 threads on three CPUs (docs/performance/video.md, "Decoder threads"):
// only 4K HEVC decoded faster with more threads; everything else decoded as
// fast or slower on one thread, for as much CPU time or more. AV1 above
// 1080p was not measured and keeps the threads it had.
constexpr ThreadRule kRules[] = {
    {VIDEO_FORMAT_MASK_H264, INT_MAX, 1},       // 1080p and 4K
    {VIDEO_FORMAT_MASK_H265, k1080pPixels, 1},  // 1080p
    {VIDEO_FORMAT_MASK_H265, INT_MAX, 4},       // 4K
    {VIDEO_FORMAT_MASK_AV1, k1080pPixels, 1},   // 1080p
    {VIDEO_FORMAT_MASK_AV1, INT_MAX, 4},        // not measured
};

}  // namespace

int softwareDecoderThreads(int usableCpus, int videoFormat, int width, int height)
{
    const long long pixels = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
    int threads = kMostThreads;
    for (const ThreadRule& rule : kRules) {
        if ((videoFormat & rule.formatMask) && pixels <= rule.maxPixels) {
            threads = rule.threads;
            break;
        }
    }
    return std::max(1, std::min(threads, usableCpus));
}
