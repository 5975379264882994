// The bitrate scale both sliders and the overlay menu's presets follow: its
// positions both ways, its points, and its bounds.
#include "settings/bitratescale.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <limits>

namespace {

TEST(BitrateScale, PositionOfABitrate)
{
    // Between two points the position is interpolated: 20500 lies a quarter of the way from 20000
    // (24) to 22000 (25), giving 24.25, and 7300 gives 11.3 between 7000 and 8000. Anything at or
    // below 500 kbps, and NaN, gives 0; anything at or above 800000 gives 67.
    const struct {
        double kbps;
        double position;
    } cases[] = {
        {500, 0},
        {5000, 9},
        {20000, 24},
        {20500, 24.25},
        {50000, 39},
        {7300, 11.3},
        {800000, 67},
        {100, 0},
        {0, 0},
        {-5, 0},
        {900000, 67},
        {5000000, 67},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(BitrateScale::positionOf(c.kbps), c.position) << c.kbps << " kbps";
    }
}

TEST(BitrateScale, BitrateAtAPosition)
{
    // These points give the step widths: 500 kbps up to position 9, 1000 up to 24, 2000 up to 39,
    // 5000 up to 49, 10000 up to 59, 50000 up to 63 and 100000 up to 67. A fractional position
    // rounds half up, so 24.5 gives 22000 and 13.49 gives 9000. NaN and anything below 0 give 500;
    // anything past 67, and infinity, give 800000.
    const struct {
        double position;
        int kbps;
    } cases[] = {
        {0, 500},
        {9, 5000},
        {10, 6000},
        {24, 20000},
        {25, 22000},
        {39, 50000},
        {40, 55000},
        {49, 100000},
        {50, 110000},
        {59, 200000},
        {60, 250000},
        {63, 400000},
        {64, 500000},
        {67, 800000},
        {24.4, 20000},
        {24.5, 22000},
        {13.5, 10000},
        {13.49, 9000},
        {-0.5, 500},
        {-3, 500},
        {80, 800000},
        {500, 800000},
        {std::numeric_limits<double>::quiet_NaN(), 500},
        {std::numeric_limits<double>::infinity(), 800000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BitrateScale::bitrateAt(c.position), c.kbps) << "position " << c.position;
    }
}

TEST(BitrateScale, EveryPositionMapsBackToItself)
{
    EXPECT_EQ(BitrateScale::kLastPosition, 67);
    EXPECT_EQ(BitrateScale::bitrateAt(0), BitrateScale::kMinKbps);
    EXPECT_EQ(BitrateScale::bitrateAt(BitrateScale::kLastPosition), BitrateScale::kMaxKbps);
    int previous = 0;
    // Each integer position must give a strictly larger bitrate than the one before, and map back
    // to itself both ways, so the two functions stay exact inverses on the points.
    for (int position = 0; position <= BitrateScale::kLastPosition; position++) {
        const int kbps = BitrateScale::bitrateAt(position);
        EXPECT_GT(kbps, previous) << "position " << position;
        EXPECT_DOUBLE_EQ(BitrateScale::positionOf(kbps), position) << kbps << " kbps";
        EXPECT_EQ(BitrateScale::nearestPoint(kbps), kbps) << kbps << " kbps";
        previous = kbps;
    }
}

TEST(BitrateScale, NearestPointOfABitrate)
{
    const struct {
        int kbps;
        int point;
    } cases[] = {{7300, 7000}, {7500, 8000},     {7600, 8000},     {12345, 12000},  {450, 500},
                 {-5, 500},    {900000, 800000}, {425000, 400000}, {450000, 500000}};
    for (const auto& c : cases) {
        EXPECT_EQ(BitrateScale::nearestPoint(c.kbps), c.point) << c.kbps << " kbps";
    }
}

TEST(BitrateScale, ClampKeepsTheRange)
{
    const struct {
        int kbps;
        int clamped;
    } cases[] = {{499, 500},
                 {500, 500},
                 {7300, 7300},
                 {800000, 800000},
                 {800001, 800000},
                 {std::numeric_limits<int>::min(), 500},
                 {std::numeric_limits<int>::max(), 800000}};
    for (const auto& c : cases) {
        EXPECT_EQ(BitrateScale::clamp(c.kbps), c.clamped) << c.kbps << " kbps";
    }
}

TEST(BitrateScale, PresetsArePointsOfTheScaleInOrder)
{
    int previous = 0;
    for (int preset : BitrateScale::kPresets) {
        EXPECT_GT(preset, previous);
        const double position = BitrateScale::positionOf(preset);
        // A fractional position means the preset falls between two points, which bitrateAt,
        // rounding to a point, could not give back.
        EXPECT_EQ(position, std::floor(position)) << preset << " kbps lies between two points";
        EXPECT_EQ(BitrateScale::bitrateAt(position), preset);
        previous = preset;
    }
}

TEST(BitrateScale, TheObjectAnswersWithTheSameRules)
{
    const BitrateScale scale;
    // The object must give the same bounds, presets and slider mappings as the static functions,
    // for example 20500 kbps to 24.25 and 24.5 back to 22000.
    EXPECT_EQ(scale.property("minKbps").toInt(), 500);
    EXPECT_EQ(scale.property("maxKbps").toInt(), 800000);
    EXPECT_EQ(scale.property("lastPosition").toInt(), 67);
    EXPECT_EQ(scale.property("presets").value<QList<int>>(),
              (QList<int>{1000, 2000, 5000, 10000, 20000, 30000, 50000, 100000}));
    EXPECT_DOUBLE_EQ(scale.sliderPosition(20500), 24.25);
    EXPECT_EQ(scale.sliderBitrate(24.5), 22000);
}

} // namespace
