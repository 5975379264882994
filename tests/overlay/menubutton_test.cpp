// The floating menu button's placement rules and its placement file: where
// it goes in an area, what a saved file restores, and a drop that cannot be
// written. The pointer is the session's forwarded one here; the real pointer
// is the Xvfb case's.
#include "overlay/overlaybuttonsubclass.h"
#include "overlay/overlaymenubutton.h"

#include "logcapture.h"
#include "scopedenvironment.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Button = OverlayMenuButton;

// The button's size; every expected geometry below is based on 36 x 36.
const QSize kSize(36, 36);
const char kDirVariable[] = "CORVANTIS_OVERLAY_BUTTON_PLACEMENT_DIR";
const char kFileName[] = "overlay-button-placement.ini";

TEST(ButtonPlacement, ClampAndNormalisedPoints)
{
    const QRect full(0, 0, 1920, 1080);
    const QRect tiny(100, 50, 40, 30);
    EXPECT_EQ(Button::normalizedToPoint(QPointF(1.0, 0.0), full, kSize), QPoint(1874, 10)) << "the default";
    EXPECT_EQ(Button::normalizedToPoint(QPointF(0.5, 0.5), QRect(0, 0, 1000, 500), kSize), QPoint(482, 232));
    EXPECT_EQ(Button::normalizedToPoint(QPointF(0.0, 1.0), full, kSize), QPoint(10, 1034));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Button::normalizedToPoint(QPointF(nan, 7.0), QRect(0, 0, 1000, 500), kSize), QPoint(482, 454));
    EXPECT_EQ(Button::normalizedToPoint(QPointF(0.3, 0.3), QRect(), kSize), QPoint(0, 0));

    // Free space 4 x 0: margins 2 and 0, so every point lands on one place.
    for (const QPoint& point : {QPoint(0, 0), QPoint(500, 500), QPoint(101, 49), QPoint(103, 51)}) {
        // The margin shrinks to half the free space, 4 / 2 = 2, which gives x = 100 + 2; with no
        // vertical room y stays at the top, 50.
        EXPECT_EQ(Button::clampToArea(point, tiny, kSize), QPoint(102, 50)) << point.x() << "," << point.y();
    }
    for (const QPointF& normalized : {QPointF(0, 0), QPointF(1, 1), QPointF(0.5, 0.2)}) {
        EXPECT_EQ(Button::normalizedToPoint(normalized, tiny, kSize), QPoint(102, 50));
    }
    // Narrower than the button: at the area's left edge.
    EXPECT_EQ(Button::clampToArea(QPoint(900, 900), QRect(10, 20, 30, 300), kSize), QPoint(10, 20 + 264 - 10));
    EXPECT_EQ(Button::clampToArea(QPoint(-5, -5), QRect(), kSize), QPoint(-5, -5)) << "no area, no change";
}

struct PlacementFileCase {
    const char* name;
    // When restored is false the position is not compared.
    const char* contents; // nullptr: no file
    bool restored;
    QPointF position;
};

// Prints a case by its name in gtest failure output instead of its raw bytes.
void PrintTo(const PlacementFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlacementFile : public ::testing::TestWithParam<PlacementFileCase>
{
};

TEST_P(PlacementFile, Restores)
{
    const PlacementFileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file and the variable are both ready before the Button is constructed, and
    // hasSavedPosition is checked straight after construction.
    if (c.contents != nullptr) {
        writeFile(dir.filePath(kFileName), c.contents);
    }
    ScopedEnvironment folder(kDirVariable, dir.path().toUtf8());
    Button button;
    EXPECT_EQ(button.hasSavedPosition(), c.restored);
    if (c.restored) {
        EXPECT_EQ(button.savedPosition(), c.position);
    }
}

// A position is restored only from [meta] version=1 together with both coordinates, each a finite
// number; values out of range are clamped into 0..1, and any other fault means no saved position
// at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementFile,
    ::testing::Values(
        PlacementFileCase{"NoFile", nullptr, false, {}},
        PlacementFileCase{
            "Saved", "[meta]\nversion=1\n[position]\nnormalizedX=0.25\nnormalizedY=0.75\n", true, {0.25, 0.75}},
        PlacementFileCase{"OutsideTheRangeIsClamped",
                          "[meta]\nversion=1\n[position]\nnormalizedX=1.7\nnormalizedY=-3\n",
                          true,
                          {1.0, 0.0}},
        PlacementFileCase{
            "ForeignVersion", "[meta]\nversion=2\n[position]\nnormalizedX=0.25\nnormalizedY=0.75\n", false, {}},
        PlacementFileCase{"NoVersion", "[position]\nnormalizedX=0.25\nnormalizedY=0.75\n", false, {}},
        PlacementFileCase{
            "NotANumber", "[meta]\nversion=1\n[position]\nnormalizedX=left\nnormalizedY=0.75\n", false, {}},
        PlacementFileCase{"NotFinite", "[meta]\nversion=1\n[position]\nnormalizedX=inf\nnormalizedY=0.75\n", false, {}},
        PlacementFileCase{"OneMissing", "[meta]\nversion=1\n[position]\nnormalizedX=0.25\n", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonPlacement, UnwritableFileWarnsAndKeepsThePositionForTheStream)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the file should be: no one can write it, not even root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kFileName));
    ScopedEnvironment folder(kDirVariable, dir.path().toUtf8());
    LogCapture log;

    Button button;
    const QRect area(0, 0, 1000, 500);
    button.showInRegion(area.x(), area.y(), area.width(), area.height());
    // 954 = 1000 - 36 - 10: the default top-right place.
    ASSERT_EQ(button.geometry(), QRect(954, 10, 36, 36));
    // A drag by a forwarded finger to the area's middle.
    ASSERT_TRUE(button.touchDownAt(7, QPoint(970, 30)));
    ASSERT_TRUE(button.touchMoveTo(7, QPoint(500, 250)));
    ASSERT_TRUE(button.touchUpAt(7, QPoint(500, 250)));
    // The finger grabbed the button 16 px right and 20 px below its corner (970 - 954, 30 - 10),
    // so dropping it at (500, 250) puts the corner at (484, 230).
    EXPECT_EQ(button.geometry().topLeft(), QPoint(484, 230));
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to save the device-local overlay button position")));

    button.hideButton();
    button.showInRegion(area.x(), area.y(), area.width(), area.height());
    // The failed save still leaves the dropped place in the button, so showing it again uses that
    // place.
    EXPECT_EQ(button.geometry().topLeft(), QPoint(484, 230)) << "kept for the rest of the stream";
    EXPECT_TRUE(button.hasSavedPosition());
}

TEST(ButtonSubclass, MessagesThatWakeTheLoop)
{
    // The subclass id is fixed to this value.
    EXPECT_EQ(kOverlayButtonSubclassId, 0x43564F42u);
    // These lists sit on both sides of the range edges, e.g. 0x020E wakes but 0x020F does not, and
    // 0x0215 wakes while 0x0214 and 0x0216 do not.
    const unsigned waking[] = {0x000F, 0x0018, 0x0047, 0x00A0, 0x0119, 0x011A, 0x0200, 0x0207,
                               0x020E, 0x0215, 0x0240, 0x0241, 0x0253, 0x02A0, 0x02A3, 0x02E0};
    const unsigned quiet[] = {0x0000, 0x0001, 0x0010, 0x0082, 0x0100, 0x01FF, 0x020F,
                              0x0214, 0x0216, 0x0254, 0x029F, 0x02A4, 0x02DF, 0x02E1};
    for (unsigned message : waking) {
        EXPECT_TRUE(overlayButtonMessageWakes(message)) << std::hex << message;
    }
    for (unsigned message : quiet) {
        EXPECT_FALSE(overlayButtonMessageWakes(message)) << std::hex << message;
    }
}

} // namespace
