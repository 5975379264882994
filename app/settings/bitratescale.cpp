/*
 * Maps bitrates to slider positions and back over the segments the header declares. positionOf
 * walks the segments, adding each one's count of steps until the bitrate falls inside one.
 * bitrateAt walks them the same way to turn a whole position back into kbps. The instance members
 * only hand these statics to QML.
 */
#include "settings/bitratescale.h"

#include <algorithm>
#include <cmath>

static_assert(BitrateScale::kSegments[std::size(BitrateScale::kSegments) - 1].upperKbps ==
                  BitrateScale::kMaxKbps,
              "the last segment ends at the top of the scale");

int BitrateScale::clamp(int kbps)
{
    return std::clamp(kbps, kMinKbps, kMaxKbps);
}

double BitrateScale::positionOf(double kbps)
{
    // NaN compares false everywhere; it counts as the bottom of the scale.
    const double bitrate = kbps >= kMinKbps ? std::min<double>(kbps, kMaxKbps) : kMinKbps;
    int lower = kMinKbps;
    int positionsBefore = 0;
    for (const Segment& segment : kSegments) {
        if (bitrate <= segment.upperKbps) {
            // For 7500 kbps the first segment adds 9 positions, then 9 + (7500 - 5000) / 1000
            // gives 11.5.
            return positionsBefore + (bitrate - lower) / segment.stepKbps;
        }
        positionsBefore += (segment.upperKbps - lower) / segment.stepKbps;
        lower = segment.upperKbps;
    }
    return kLastPosition;
}

int BitrateScale::nearestPosition(double position)
{
    // The negated test sends NaN as well as zero and negative positions to 0.
    if (!(position > 0)) {
        return 0;
    }
    // Rounding can pass the top, so the result is capped at kLastPosition, which is 67 for these
    // segments.
    return static_cast<int>(std::min<double>(std::round(position), kLastPosition));
}

int BitrateScale::bitrateAt(double position)
{
    const int wanted = nearestPosition(position);
    int lower = kMinKbps;
    int start = 0;
    for (const Segment& segment : kSegments) {
        const int end = start + (segment.upperKbps - lower) / segment.stepKbps;
        if (wanted <= end) {
            // For 11.5 the wanted position is 12; the first segment ends at 9, so the second gives
            // 5000 + 1000 * 3 = 8000.
            return lower + segment.stepKbps * (wanted - start);
        }
        start = end;
        lower = segment.upperKbps;
    }
    return kMaxKbps;
}

// Rounds kbps to a scale point by a round trip through its position.
int BitrateScale::nearestPoint(int kbps)
{
    return bitrateAt(positionOf(kbps));
}

BitrateScale::BitrateScale(QObject* parent) : QObject(parent) {}

int BitrateScale::minKbps() const
{
    return kMinKbps;
}

int BitrateScale::maxKbps() const
{
    return kMaxKbps;
}

int BitrateScale::lastPosition() const
{
    return kLastPosition;
}

QList<int> BitrateScale::presetList() const
{
    return QList<int>(kPresets.begin(), kPresets.end());
}

double BitrateScale::sliderPosition(double kbps) const
{
    return positionOf(kbps);
}

int BitrateScale::sliderBitrate(double position) const
{
    return bitrateAt(position);
}
