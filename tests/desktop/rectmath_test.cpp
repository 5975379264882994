// The placement arithmetic, Qt-free, in tables.
#include "desktop/rectmath.h"

#include <gtest/gtest.h>

namespace {

// Turns a left, top, width and height rectangle into the edge form that the system text uses, so
// failures print readably. For example, {10, 20, 100, 200} passes right 110 and bottom 220 and
// shows "[10,20 100x200]".
std::string show(const PlainRect& r)
{
    return systemRectToString(r.left, r.top, r.left + r.width, r.top + r.height);
}

} // namespace

TEST(RectMath, RoundsHalvesAwayFromZero)
{
    // Exact halves move outward on both signs, so -1.5 gives -2, while 2.49 and -2.49 stay at 2
    // and -2.
    const struct {
        double value;
        int expected;
    } cases[] = {{0.5, 1}, {1.5, 2}, {-0.5, -1}, {-1.5, -2}, {2.49, 2}, {-2.49, -2}, {0.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfAwayFromZero(c.value), c.expected) << "value " << c.value;
    }
}

TEST(RectMath, ClampRectToArea)
{
    const PlainRect area{0, 0, 1920, 1040};
    // Worked case: 1800 + 400 = 2200 overshoots 1920 by 280, so left becomes 1520. Likewise 1000 +
    // 300 = 1300 overshoots 1040 by 260, so top becomes 740, and the size is kept.
    const struct {
        const char* name;
        PlainRect rect;
        PlainRect area;
        PlainRect expected;
    } cases[] = {
        {"larger than the area shrinks to it", {100, 100, 2000, 1400}, area, {0, 0, 1920, 1040}},
        {"partly outside right and bottom moves in", {1800, 1000, 400, 300}, area, {1520, 740, 400, 300}},
        {"partly outside left and top moves in", {-50, -20, 400, 300}, area, {0, 0, 400, 300}},
        {"inside unchanged", {10, 20, 800, 600}, area, {10, 20, 800, 600}},
        {"invalid area unchanged", {-50, -20, 4000, 3000}, {0, 0, 0, 0}, {-50, -20, 4000, 3000}},
        {"area away from the origin", {0, 0, 300, 200}, {1920, 40, 1280, 984}, {1920, 40, 300, 200}},
        {"degenerate size becomes one pixel", {10, 10, 0, -5}, area, {10, 10, 1, 1}},
    };
    for (const auto& c : cases) {
        // The text forms are compared so that a failing case prints both rectangles in the same
        // readable shape.
        EXPECT_EQ(show(clampRectToArea(c.rect, c.area)), show(c.expected)) << c.name;
    }
}

TEST(RectMath, RelativeRectKeepsLogicalSizeAndOffsetAcrossScales)
{
    // Saved on a 150 % monitor to the right of the primary one...
    const PlainRect highDensityMonitor{1920, 0, 3840, 2160};
    // The offset 300, 150 inside the monitor and the size 1500 x 1200, each divided by the scale
    // 1.5, give the logical 200, 100 and 1000 x 800 expected next.
    const PlainRect native{1920 + 300, 150, 1500, 1200};
    const PlainRect relative = nativeToRelativeRect(native, highDensityMonitor, 1.5);
    EXPECT_EQ(show(relative), show({200, 100, 1000, 800}));
    // ...restored on a 100 % monitor: same logical size, same offset.
    EXPECT_EQ(show(mapRelativeRect(relative, {0, 0, 1920, 1080}, 1.0)), show({200, 100, 1000, 800}));
    // And back on the 150 % monitor: the native rectangle it came from.
    EXPECT_EQ(show(mapRelativeRect(relative, highDensityMonitor, 1.5)), show(native));
}

TEST(RectMath, MappingEdgeCases)
{
    // Traced at scale 1.5: 1 becomes 1.5 and rounds to 2, -1 rounds to -2, and 3 becomes 4.5 and
    // rounds to 5. At 0.25 a size of 1 becomes 0.25, which rounds to 0 and is held at 1.
    const struct {
        const char* name;
        PlainRect relative;
        PlainRect monitor;
        double scale;
        PlainRect expected;
    } cases[] = {
        {"unknown scale counts as one", {10, 20, 300, 200}, {100, 0, 800, 600}, 0.0, {110, 20, 300, 200}},
        {"halves round away from zero", {1, -1, 3, 3}, {0, 0, 800, 600}, 1.5, {2, -2, 5, 5}},
        {"sizes stay at least one", {0, 0, 1, 1}, {0, 0, 800, 600}, 0.25, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(mapRelativeRect(c.relative, c.monitor, c.scale)), show(c.expected)) << c.name;
    }
}

TEST(RectMath, SystemRectText)
{
    EXPECT_EQ(systemRectToString(10, 20, 110, 220), "[10,20 100x200]");
    EXPECT_EQ(systemRectToString(-1920, -8, 0, 1072), "[-1920,-8 1920x1080]");
}
