/*
 * Treats each video format as bits of an int mask: lists are ordered by preference, and masks
 * built from lists or from the host's codec-mode bits pick which entries to drop or push behind
 * the rest. The usual flow is to start from allFormats, take a mask from fromCodecModes or
 * formatMask, then pass it to removeFormats or moveFormatsToEnd, which only rearrange or shrink
 * the list they are given.
 */
#include "streaming/session/videoformats.h"

#include <zrcore.h>

#include <algorithm>
#include <iterator>

namespace VideoFormats {

QList<int> allFormats()
{
    // 10-bit formats come before 8-bit ones, AV1 before H.265 within each depth, 4:4:4 before the
    // plain profile of the same codec, and H.264 comes last.
    return {VIDEO_FORMAT_AV1_HIGH10_444,  VIDEO_FORMAT_AV1_MAIN10,
            VIDEO_FORMAT_H265_REXT10_444, VIDEO_FORMAT_H265_MAIN10,
            VIDEO_FORMAT_AV1_HIGH8_444,   VIDEO_FORMAT_AV1_MAIN8,
            VIDEO_FORMAT_H265_REXT8_444,  VIDEO_FORMAT_H265,
            VIDEO_FORMAT_H264_HIGH8_444,  VIDEO_FORMAT_H264};
}

int formatMask(const QList<int>& formats)
{
    // An empty list gives 0, which removes or moves nothing when used as a mask.
    int mask = 0;
    for (int format : formats) {
        mask |= format;
    }
    return mask;
}

void removeFormats(QList<int>& formats, int mask)
{
    formats.removeIf([mask](int format) { return (format & mask) != 0; });
}

void moveFormatsToEnd(QList<int>& formats, int mask)
{
    std::stable_partition(formats.begin(), formats.end(),
                          [mask](int format) { return (format & mask) == 0; });
}

int fromCodecModes(unsigned int codecModes)
{
    static constexpr struct
    {
        unsigned int codecMode;
        int format;
    } kModes[] = {
        {CODEC_MODE_H264, VIDEO_FORMAT_H264},
        {CODEC_MODE_H264_HIGH8_444, VIDEO_FORMAT_H264_HIGH8_444},
        {CODEC_MODE_HEVC, VIDEO_FORMAT_H265},
        {CODEC_MODE_HEVC_MAIN10, VIDEO_FORMAT_H265_MAIN10},
        {CODEC_MODE_HEVC_REXT8_444, VIDEO_FORMAT_H265_REXT8_444},
        {CODEC_MODE_HEVC_REXT10_444, VIDEO_FORMAT_H265_REXT10_444},
        {CODEC_MODE_AV1_MAIN8, VIDEO_FORMAT_AV1_MAIN8},
        {CODEC_MODE_AV1_MAIN10, VIDEO_FORMAT_AV1_MAIN10},
        {CODEC_MODE_AV1_HIGH8_444, VIDEO_FORMAT_AV1_HIGH8_444},
        {CODEC_MODE_AV1_HIGH10_444, VIDEO_FORMAT_AV1_HIGH10_444},
    };
    // Codec-mode bits missing from the table are ignored, so 0 or unknown bits give 0.
    int formats = 0;
    for (const auto& mode : kModes) {
        if ((codecModes & mode.codecMode) != 0) {
            formats |= mode.format;
        }
    }
    return formats;
}

}  // namespace VideoFormats
