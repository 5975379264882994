/*
 * Converts window rectangles between native pixels and monitor-relative logical units, keeps them
 * inside a work area, and formats system rectangles for logs. Conversions divide or multiply by
 * the scale, round halves away from zero and keep sizes at least 1, so a round trip with a
 * fractional scale can drift by one unit: at scale 1.5 a native offset of 1 becomes 1 logical
 * unit, which maps back to 2.
 */
#include "desktop/rectmath.h"

#include <algorithm>
#include <cmath>

int roundHalfAwayFromZero(double value)
{
    // Example: 2.5 gives 3 and -2.5 gives -3, where floor(value + 0.5) alone would give -2.
    return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

namespace {

// A zero, negative or NaN scale falls back to 1, so the divisions below never divide by zero.
double usableScale(double scale)
{
    return scale > 0 ? scale : 1.0;
}

// An area length of 0 or less sets no limit. Otherwise a longer length shrinks to the area (1200
// in 1080 gives 1080), and a non-positive length becomes 1.
int fittedLength(int length, int areaLength)
{
    if (areaLength > 0 && areaLength < length) {
        return areaLength;
    }
    return std::max(1, length);
}

}  // namespace

// Example at scale 1.5: native left 2400 on a monitor starting at 1920 gives 480 / 1.5 = 320.
PlainRect nativeToRelativeRect(const PlainRect& native, const PlainRect& monitor, double scale)
{
    const double s = usableScale(scale);
    return {roundHalfAwayFromZero((native.left - monitor.left) / s),
            roundHalfAwayFromZero((native.top - monitor.top) / s),
            std::max(1, roundHalfAwayFromZero(native.width / s)),
            std::max(1, roundHalfAwayFromZero(native.height / s))};
}

PlainRect mapRelativeRect(const PlainRect& relative, const PlainRect& monitor, double scale)
{
    const double s = usableScale(scale);
    return {monitor.left + roundHalfAwayFromZero(relative.left * s),
            monitor.top + roundHalfAwayFromZero(relative.top * s),
            std::max(1, roundHalfAwayFromZero(relative.width * s)),
            std::max(1, roundHalfAwayFromZero(relative.height * s))};
}

PlainRect clampRectToArea(const PlainRect& rect, const PlainRect& area)
{
    if (!area.isValid()) {
        return rect;
    }
    PlainRect result;
    result.width = fittedLength(rect.width, area.width);
    result.height = fittedLength(rect.height, area.height);
    // The area's last pixel is left + width - 1, so the furthest start that
    // still fits is left + width - result width.
    result.left = std::max(area.left, std::min(rect.left, area.left + area.width - result.width));
    // Example: a width of 400 at left 1800 in an area 0..1920 gives left min(1800, 1520) = 1520.
    result.top = std::max(area.top, std::min(rect.top, area.top + area.height - result.height));
    return result;
}

std::string systemRectToString(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive, so 0,0,1920,1080 prints "[0,0 1920x1080]".
    return "[" + std::to_string(left) + "," + std::to_string(top) + " " +
           std::to_string(right - left) + "x" + std::to_string(bottom - top) + "]";
}
