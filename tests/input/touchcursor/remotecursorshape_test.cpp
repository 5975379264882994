// Shape recognition of the host's cursor bitmaps: synthetic cursors of each
// class, the size limit, and the rule bounds that decide close cases.
#include "streaming/input/input.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Only the alpha byte is ever written, so the colour bytes of every pixel stay zero (black) and
// opacity alone gives the cursor its shape.
struct Bitmap {
    int width = 0;
    int height = 0;
    QByteArray pixels; // blue, green, red, alpha per pixel

    // Byte 3 of the 4-byte pixel at row-major index y * width + x holds its alpha.
    void set(int x, int y, unsigned char alpha) { pixels[(y * width + x) * 4 + 3] = static_cast<char>(alpha); }
};

Bitmap blank(int width, int height)
{
    // Every byte is zero, so the bitmap of the given size is fully transparent.
    return Bitmap{width, height, QByteArray(width * height * 4, '\0')};
}

// '#' is an opaque black pixel, anything else transparent.
Bitmap fromArt(const std::vector<std::string>& rows)
{
    // The width is taken from the first row, so every row must be at least that long.
    Bitmap bitmap = blank(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; y++) {
        for (int x = 0; x < bitmap.width; x++) {
            if (rows[y][x] == '#') {
                bitmap.set(x, y, 0xFF);
            }
        }
    }
    return bitmap;
}

Bitmap fromRule(int width, int height, const std::function<bool(int, int)>& opaque)
{
    Bitmap bitmap = blank(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (opaque(x, y)) {
                bitmap.set(x, y, 0xFF);
            }
        }
    }
    return bitmap;
}

// Pixel (x, y) of the source becomes (y, x), which turns a width x height bitmap into a height x
// width one; this is how the left-right arrow becomes the up-down one.
Bitmap transposed(const Bitmap& source)
{
    Bitmap bitmap = blank(source.height, source.width);
    for (int y = 0; y < source.height; y++) {
        for (int x = 0; x < source.width; x++) {
            bitmap.set(y, x, static_cast<unsigned char>(source.pixels[(y * source.width + x) * 4 + 3]));
        }
    }
    return bitmap;
}

// A horizontal double arrow: a head five columns long at each end and a
// three-row shaft between them.
Bitmap doubleArrow(int width)
{
    return fromRule(width, 9, [width](int x, int y) {
        // Distance from the middle one of the 9 rows.
        const int fromMiddle = std::abs(y - 4);
        const int fromEnd = std::min(x, width - 1 - x);
        // Inside a head, the column fromEnd away from its end covers rows 4 - fromEnd to 4 +
        // fromEnd, so column 0 is a single pixel and column 4 spans all 9 rows; the shaft is rows
        // 3 to 5. With width 21, the heads are columns 0 to 4 and 16 to 20.
        return fromEnd < 5 ? fromMiddle <= fromEnd : fromMiddle <= 1;
    });
}

// A diagonal double arrow from top-left to bottom-right.
Bitmap diagonalArrow()
{
    // A band three pixels wide along the main diagonal, plus a solid triangle in the top-left and
    // in the bottom-right corner for the heads.
    return fromRule(16, 16,
                    [](int x, int y) { return std::abs(x - y) <= 1 || x + y <= 5 || (15 - x) + (15 - y) <= 5; });
}

Bitmap mirrored(const Bitmap& source)
{
    Bitmap bitmap = blank(source.width, source.height);
    for (int y = 0; y < source.height; y++) {
        for (int x = 0; x < source.width; x++) {
            // Column x moves to width - 1 - x, which is why the diagonal arrow's hotspot (8, 8)
            // becomes (7, 8) in the mirrored case.
            bitmap.set(source.width - 1 - x, y,
                       static_cast<unsigned char>(source.pixels[(y * source.width + x) * 4 + 3]));
        }
    }
    return bitmap;
}

std::string describe(const RemoteCursorMetrics& m)
{
    char text[512];
    // Printed with every failing classification, so the measured metrics can be compared with the
    // rule bounds.
    std::snprintf(text, sizeof(text),
                  "valid=%d box=%dx%d fill=%.3f hot=(%.2f,%.2f) symV=%.3f symH=%.3f rot=%.3f "
                  "corr=%.3f center=%.3f top=%.3f first=%.3f widest=%.3f violations=%d",
                  m.valid, m.boxWidth, m.boxHeight, m.fill, m.hotX, m.hotY, m.symV, m.symH, m.symRot180, m.corr,
                  m.centerFill, m.topRowsRatio, m.firstRowRatio, m.widestRowPosition, m.violations);
    return text;
}

struct ShapeCase {
    const char* name;
    Bitmap bitmap;
    int hotspotX;
    int hotspotY;
    RemoteCursorShape expected;
};

TEST(RemoteCursorShape, ClassifiesSyntheticCursors)
{
    // The last two cases straddle the size limit: a width of 128 is still classified and 129 is
    // not; UnusableBitmaps shows that a bitmap 129 high is not analysed at all.
    const std::vector<ShapeCase> cases = {
        {"opaque square", fromRule(32, 32, [](int, int) { return true; }), 16, 16, RCS_UNKNOWN},
        {"I-beam", fromRule(7, 16, [](int x, int y) { return y == 0 || y == 15 || x == 3; }), 3, 8, RCS_IBEAM},
        {"arrow",
         fromArt({"#...........", "##..........", "###.........", "####........", "#####.......", "######......",
                  "#######.....", "########....", "#########...", "##########..", "###########.", "############",
                  "#######.....", "###.####....", "##..####....", "#....####...", ".....####...", "......####..",
                  "......###..."}),
         0, 0, RCS_ARROW},
        // The arrow's tip sits below the top of the hourglass beside it.
        {"arrow with hourglass",
         fromArt({"...........#########", "............#######.", "............#######.", ".............#####..",
                  "..............###...", "...............#....", "#.............###...", "##...........#####..",
                  "###.........#######.", "####.......#########", "#####...............", "######..............",
                  "#######.............", "########............", "#########...........", "##########..........",
                  "######..............", "##.####.............", "#...####............", "....####............",
                  ".....####...........", ".....###............"}),
         0, 6, RCS_WAIT_ARROW},
        {"hand",
         fromArt({".....##...........", "....####..........", "....####..........", "....####..........",
                  "....####..........", "....########......", "....##########....", "....############..",
                  ".##.#############.", "#################.", "#################.", "#################.",
                  ".################.", "..###############.", "..##############..", "...#############..",
                  "....###########...", ".....#########....", ".....#########...."}),
         5, 0, RCS_HAND},
        {"spinning ring",
         fromRule(16, 16,
                  [](int x, int y) {
                      // Opaque where the distance from the centre (7.5, 7.5) lies in [4, 8), which
                      // makes a ring about 4 pixels thick.
                      const double distance = std::hypot(x - 7.5, y - 7.5);
                      return distance >= 4 && distance < 8;
                  }),
         8, 8, RCS_WAIT},
        {"left-right arrow", doubleArrow(21), 10, 4, RCS_SIZE_WE},
        {"up-down arrow", transposed(doubleArrow(21)), 4, 10, RCS_SIZE_NS},
        {"diagonal arrow, top-left to bottom-right", diagonalArrow(), 8, 8, RCS_SIZE_NWSE},
        {"diagonal arrow, top-right to bottom-left", mirrored(diagonalArrow()), 7, 8, RCS_SIZE_NESW},
        {"left-right arrow 128 wide", doubleArrow(128), 64, 4, RCS_SIZE_WE},
        {"left-right arrow 129 wide", doubleArrow(129), 64, 4, RCS_UNKNOWN},
    };

    for (const ShapeCase& c : cases) {
        const RemoteCursorMetrics metrics =
            analyzeRemoteCursorImage(c.bitmap.width, c.bitmap.height, c.hotspotX, c.hotspotY, c.bitmap.pixels);
        // Classification reads only the metrics, so the printed metrics are all that a failure
        // needs.
        EXPECT_EQ(classifyRemoteCursorShape(metrics), c.expected) << c.name << ": " << describe(metrics);
    }
}

TEST(RemoteCursorShape, MeasuresSmallBitmaps)
{
    // Rows 2, 1, 3, 1 wide: an even count, so the median is (1 + 2) / 2; the
    // second row is narrower than the first (one violation in the upper half).
    const Bitmap steps = fromArt({"##..", "#...", "###.", "#..."});
    RemoteCursorMetrics m = analyzeRemoteCursorImage(4, 4, 1, 2, steps.pixels);
    ASSERT_TRUE(m.valid);
    // Worked numbers: the widest row "###" sets boxWidth to 3 and the four rows set boxHeight to
    // 4; 7 opaque pixels over the 12 in the box give a fill of 7/12; dividing the hotspot (1, 2)
    // by the box's last index gives 1/2 and 2/3.
    EXPECT_EQ(m.boxWidth, 3);
    EXPECT_EQ(m.boxHeight, 4);
    EXPECT_DOUBLE_EQ(m.fill, 7.0 / 12.0);
    EXPECT_DOUBLE_EQ(m.hotX, 0.5);
    EXPECT_DOUBLE_EQ(m.hotY, 2.0 / 3.0);
    // The top row of 2 over the median 1.5 gives 2/1.5, and over the widest row of 3 it gives 2/3;
    // the widest row sits at y 2 of rows 0 to 3, which also gives 2/3.
    EXPECT_DOUBLE_EQ(m.topRowsRatio, 2.0 / 1.5);
    EXPECT_DOUBLE_EQ(m.firstRowRatio, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(m.widestRowPosition, 2.0 / 3.0);
    EXPECT_EQ(m.violations, 1);

    // One row has no vertical spread: no correlation, and a hotspot outside
    // the box is clamped into it.
    const Bitmap line = fromArt({".....", ".###.", "....."});
    m = analyzeRemoteCursorImage(5, 3, 4, 0, line.pixels);
    ASSERT_TRUE(m.valid);
    EXPECT_EQ(m.corr, 0.0);
    // The box is columns 1 to 3 of row 1. Hotspot x 4 is clamped to the right edge of the box,
    // giving (3 - 1) / (3 - 1) = 1, and y 0 is clamped to row 1. A box one row high gives 0 for
    // both vertical ratios.
    EXPECT_EQ(m.hotX, 1.0);
    EXPECT_EQ(m.hotY, 0.0);
    EXPECT_EQ(m.widestRowPosition, 0.0);
}

TEST(RemoteCursorShape, OnlyAlphaAbove32CountsAsShape)
{
    Bitmap bitmap = blank(3, 1);
    // Alpha 32 on both sides and 33 in the middle: only the middle pixel counts, so the box is 1
    // wide and completely filled.
    bitmap.set(0, 0, 32);
    bitmap.set(1, 0, 33);
    bitmap.set(2, 0, 32);
    const RemoteCursorMetrics m = analyzeRemoteCursorImage(3, 1, 0, 0, bitmap.pixels);
    ASSERT_TRUE(m.valid);
    EXPECT_EQ(m.boxWidth, 1);
    EXPECT_EQ(m.fill, 1.0);
}

TEST(RemoteCursorShape, UnusableBitmapsAreNotAnalysed)
{
    struct Case {
        const char* name;
        int width, height;
        QByteArray pixels;
    };
    // 64 bytes is exactly 4 x 4 pixels of 4 bytes each, the length that the short and long cases
    // are measured against.
    const QByteArray opaque4x4 = fromRule(4, 4, [](int, int) { return true; }).pixels;
    // Every invalid result has a zero box and is classified as unknown, whichever check rejected
    // the bitmap.
    const std::vector<Case> cases = {
        {"fully transparent", 4, 4, QByteArray(64, '\0')},
        {"one byte short", 4, 4, opaque4x4.left(63)},
        {"one pixel too many", 4, 4, opaque4x4 + QByteArray(4, '\xff')},
        {"zero width", 0, 4, QByteArray()},
        {"129 high", 1, 129, QByteArray(129 * 4, '\xff')},
    };
    for (const Case& c : cases) {
        const RemoteCursorMetrics m = analyzeRemoteCursorImage(c.width, c.height, 0, 0, c.pixels);
        EXPECT_FALSE(m.valid) << c.name;
        EXPECT_EQ(m.boxWidth, 0) << c.name;
        EXPECT_EQ(classifyRemoteCursorShape(m), RCS_UNKNOWN) << c.name;
    }
}

// Metrics that sit exactly on a rule's bound: bounds are inclusive unless
// the rule says "above".
TEST(RemoteCursorShape, RuleBoundsAreExact)
{
    RemoteCursorMetrics sizeWe;
    sizeWe.valid = true;
    sizeWe.boxWidth = 9;
    sizeWe.boxHeight = 5; // aspect exactly 5/9
    sizeWe.hotX = sizeWe.hotY = 0.5;
    sizeWe.symV = 0.85;
    sizeWe.symH = 0.8;
    sizeWe.fill = 0.9;
    EXPECT_EQ(classifyRemoteCursorShape(sizeWe), RCS_SIZE_WE);
    // Height over width: 5/9 = 0.556 sits exactly on the bound and is accepted, while 6/10 = 0.6
    // is above it and falls through to unknown.
    sizeWe.boxHeight = 6;
    sizeWe.boxWidth = 10; // 0.6
    EXPECT_EQ(classifyRemoteCursorShape(sizeWe), RCS_UNKNOWN);

    RemoteCursorMetrics waitArrow;
    waitArrow.valid = true;
    waitArrow.boxWidth = 10;
    waitArrow.boxHeight = 10;
    // Together these values are accepted as a wait arrow; below, only hotY is then moved onto its
    // exclusive bound.
    waitArrow.hotX = 0.15;
    waitArrow.hotY = 0.45;
    waitArrow.fill = 0.65;
    waitArrow.symV = 0.7;
    waitArrow.corr = -0.25;
    waitArrow.firstRowRatio = 1;
    EXPECT_EQ(classifyRemoteCursorShape(waitArrow), RCS_WAIT_ARROW);
    waitArrow.hotY = 0.2; // must be above 0.2
    EXPECT_EQ(classifyRemoteCursorShape(waitArrow), RCS_UNKNOWN);
}

} // namespace
