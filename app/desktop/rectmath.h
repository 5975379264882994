// Rectangle arithmetic of window placement, free of Qt so that the same
// decisions run in the Windows checks. Rectangles are left, top, width,
// height; right and bottom of a system rectangle are exclusive.
#pragma once

#include <string>

struct PlainRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool isValid() const { return width > 0 && height > 0; }
    bool operator==(const PlainRect& other) const
    {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// Nearest integer, halves away from zero (std::lround, spelled out so that
// every compiler agrees).
int roundHalfAwayFromZero(double value);

// A rectangle relative to a monitor's corner, in logical units, from a native
// one; scale is native pixels per logical unit (1 when 0 or less).
PlainRect nativeToRelativeRect(const PlainRect& native, const PlainRect& monitor, double scale);

// The other way: a monitor-relative logical rectangle placed on a monitor.
PlainRect mapRelativeRect(const PlainRect& relative, const PlainRect& monitor, double scale);

// Shrinks the rectangle to fit the area and moves it inside, never scaling;
// an invalid area leaves it unchanged.
PlainRect clampRectToArea(const PlainRect& rect, const PlainRect& area);

// "[left,top widthxheight]" from a system rectangle.
std::string systemRectToString(int left, int top, int right, int bottom);
