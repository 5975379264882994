// The menu panel's window logic without showing it: where it opens for each
// placement, which row or slider part a point hits, what presses and wheel
// notches do to the slider, and how keys and gamepad buttons move the
// selection.
#include "overlay/overlaymenupanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

using Panel = OverlayMenuPanel;

// Bound for the wait on the fade-out; the wait ends as soon as its condition holds.
constexpr int kWaitMs = 20000;

struct PlacementCase {
    const char* name;
    Panel::PanelPlacement placement;
    // Area the panel has to fit in, in the same coordinates as its geometry.
    QRect area;
    // When set, anchor decides placement. On an edge, the panel lines up with it; for
    // PP_AT_BUTTON, the body's corner sits on it.
    bool anchored;
    QPoint anchor;
    bool gamepad;
    // Expected window geometry: the body plus an 8 px margin on each side.
    QRect window;
};

// Prints only the case name in failure messages instead of the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};

// updatePlacement works from the fields set here alone, so geometry() can be checked without
// showing the window.
TEST_P(Placement, WindowGeometry)
{
    const PlacementCase& c = GetParam();
    Panel panel;
    panel.usbAvailable = true; // eight main-page rows, or nine with a gamepad
    panel.gamepadConnected = c.gamepad;
    panel.rebuildPages();
    panel.placement = c.placement;
    panel.area = c.area;
    panel.anchored = c.anchored;
    panel.anchor = c.anchor;
    panel.updatePlacement();
    // On the right edge the body meets the area's right side, so x is 1920 - 320 - 8 = 1592;
    // unanchored, y is centred at (1080 - 344) / 2 - 8 = 360. Anchored, the first row's centre, 63
    // px into the window, sits on the anchor: 500 - 63 = 437. That y is clamped so the body stays
    // in the area, giving -8 at the top and 1080 - 344 - 8 = 728 at the bottom. On the top edge
    // the body centres on the anchor's x: 1000 - 160 - 8 = 832.
    EXPECT_EQ(panel.geometry(), c.window);
}

// Eight rows: body 320 x 344, window 336 x 360; with a gamepad 9 rows and
// the footer, body height 412.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{
            "RightCentred", Panel::PP_RIGHT_EDGE, {0, 0, 1920, 1080}, false, {}, false, {1592, 360, 336, 360}},
        PlacementCase{"RightAnchoredClampedToTheTop",
                      Panel::PP_RIGHT_EDGE,
                      {0, 0, 1920, 1080},
                      true,
                      {1900, 20},
                      false,
                      {1592, -8, 336, 360}},
        PlacementCase{"RightAnchoredFirstRowOnTheAnchor",
                      Panel::PP_RIGHT_EDGE,
                      {0, 0, 1920, 1080},
                      true,
                      {1900, 500},
                      false,
                      {1592, 437, 336, 360}},
        PlacementCase{"RightAnchoredClampedToTheBottom",
                      Panel::PP_RIGHT_EDGE,
                      {0, 0, 1920, 1080},
                      true,
                      {1900, 1070},
                      false,
                      {1592, 728, 336, 360}},
        PlacementCase{
            "LeftInAnOffsetArea", Panel::PP_LEFT_EDGE, {200, 100, 1280, 720}, false, {}, false, {192, 280, 336, 360}},
        PlacementCase{"NarrowAreaPutsTheBodyAtItsLeft",
                      Panel::PP_RIGHT_EDGE,
                      {100, 0, 300, 1080},
                      false,
                      {},
                      false,
                      {92, 360, 336, 360}},
        PlacementCase{"LowAreaPutsTheBodyAtItsTop",
                      Panel::PP_RIGHT_EDGE,
                      {0, 50, 1920, 300},
                      false,
                      {},
                      false,
                      {1592, 42, 336, 360}},
        PlacementCase{"TopCentred", Panel::PP_TOP_EDGE, {0, 0, 1919, 1080}, false, {}, false, {791, -8, 336, 360}},
        PlacementCase{
            "TopAnchored", Panel::PP_TOP_EDGE, {0, 0, 1920, 1080}, true, {1000, 5}, false, {832, -8, 336, 360}},
        PlacementCase{"TopAnchoredNearTheLeft",
                      Panel::PP_TOP_EDGE,
                      {0, 0, 1920, 1080},
                      true,
                      {100, 5},
                      false,
                      {-8, -8, 336, 360}},
        PlacementCase{"AtTheButtonKeptInTheArea",
                      Panel::PP_AT_BUTTON,
                      {0, 0, 1920, 1080},
                      true,
                      {1892, 28},
                      false,
                      {1592, 20, 336, 360}},
        PlacementCase{
            "AtTheButton", Panel::PP_AT_BUTTON, {0, 0, 1920, 1080}, true, {400, 300}, false, {392, 292, 336, 360}},
        PlacementCase{
            "GamepadAddsTheFooter", Panel::PP_RIGHT_EDGE, {0, 0, 1920, 1080}, false, {}, true, {1592, 326, 336, 428}}),
    [](const auto& info) { return std::string(info.param.name); });

// rowAt returns -1 for nothing, -2 for the back arrow, -3 for the close box, or else a row index.
// The main page has no back arrow, so it gives -1 where a sub page gives -2. Rows are 38 px tall
// from y 44, so row 0 spans 44 to 81 and row 1 starts at 82. The seven main rows end at 309, so y
// 310 hits row 7 only on the eight-row page. The body spans x 8 to 327, and the close box starts
// at x 296.
TEST(HitTest, RowsHeaderBackAndClose)
{
    Panel panel;
    const struct {
        QPoint point;
        int mainPage;
        int subPage;
    } cases[] = {
        {{10, 10}, -1, -2},  {{300, 20}, -3, -3}, {{10, 43}, -1, -1},  {{10, 44}, 0, 0},   {{10, 81}, 0, 0},
        {{10, 82}, 1, 1},    {{7, 60}, -1, -1},   {{328, 60}, -1, -1}, {{327, 60}, 0, 0},  {{10, 7}, -1, -1},
        {{295, 20}, -1, -2}, {{296, 20}, -3, -3}, {{10, 309}, 6, 6},   {{10, 310}, -1, 7}, {{10, 500}, -1, -1},
    };
    for (const auto& c : cases) {
        panel.page = Panel::kMainPage; // seven rows
        EXPECT_EQ(panel.rowAt(c.point), c.mainPage) << "main page at " << c.point.x() << "," << c.point.y();
        panel.page = Panel::kQuickActionsPage; // eight rows
        EXPECT_EQ(panel.rowAt(c.point), c.subPage) << "sub page at " << c.point.x() << "," << c.point.y();
    }
}

TEST(HitTest, SliderLayoutAndParts)
{
    // In body coordinates, for a body 320 wide and a row whose top is 36.
    const Panel::SliderLayout layout = Panel::sliderLayout(320, 36);
    EXPECT_EQ(layout.value, QRect(16, 36, 78, 38));
    EXPECT_EQ(layout.plus, QRect(282, 44, 22, 22));
    EXPECT_EQ(layout.minus, QRect(256, 44, 22, 22));
    EXPECT_EQ(layout.track, QRect(102, 52, 148, 6));

    Panel panel;
    panel.page = Panel::kBitratePage;
    // Window points: body plus the 8 px margin.
    const struct {
        QPoint point;
        int row;
        Panel::SliderPart part;
    } cases[] = {
        {{301, 63}, 0, Panel::SP_PLUS},  {{288, 50}, 0, Panel::SP_PLUS},  {{287, 63}, 0, Panel::SP_MINUS},
        {{262, 50}, 0, Panel::SP_MINUS}, {{261, 63}, 0, Panel::SP_TRACK}, {{106, 44}, 0, Panel::SP_TRACK},
        {{105, 63}, 0, Panel::SP_NONE},  {{184, 81}, 0, Panel::SP_TRACK}, {{184, 63}, 1, Panel::SP_NONE},
        {{184, 63}, -1, Panel::SP_NONE}, {{184, 63}, 40, Panel::SP_NONE},
    };
    // Hit zones are wider than the drawn parts because the gaps between parts are shared out.
    // Window x 288 (body 280) already hits the plus button, which is drawn from 282, and body x 98
    // to 253 counts as track. The whole row height counts, from y 44 to 81. Row 1, a negative row
    // and an out-of-range row hit nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(panel.sliderPartAt(c.point, c.row), c.part) << c.point.x() << "," << c.point.y();
    }
    panel.page = Panel::kMainPage;
    EXPECT_EQ(panel.sliderPartAt(QPoint(301, 63), 0), Panel::SP_NONE) << "no slider on the main page";
}

// sendEvent hands the event straight to the panel's handler, so no window has to be shown;
// mapToGlobal keeps the global position consistent with the local one.
void press(Panel& panel, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(point), panel.mapToGlobal(QPointF(point)), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &event);
}

void release(Panel& panel, QPoint point)
{
    // The left button is the one released, and no button is left held.
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(point), panel.mapToGlobal(QPointF(point)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &event);
}

// A Qt event starts out accepted, so acceptance is cleared first; the return value then tells
// whether the panel took the wheel event.
bool wheel(Panel& panel, QPoint point, int delta)
{
    QWheelEvent event(QPointF(point), panel.mapToGlobal(QPointF(point)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&panel, &event);
    return event.isAccepted();
}

const QPoint kPlus(301, 63);
// Window x 275 is body x 267, inside the minus button.
const QPoint kMinus(275, 63);
// The 8 px margin, plus the track's left edge at 102, plus half of its 148 px width: the middle of
// the track.
const QPoint kTrackMiddle(8 + 102 + 74, 63);

// Off-scale 7300 steps to its neighbours, as stepSlider does. At the ends the value doesn't move,
// so no commit starts. A press in the middle of the track jumps from 1000 to 40000 and starts a
// drag.
TEST(SliderInput, ButtonsAndTrackPresses)
{
    const struct {
        int from;
        QPoint point;
        int to;
    } cases[] = {
        {10000, kPlus, 11000},   {7300, kPlus, 8000}, {7300, kMinus, 7000},
        {800000, kPlus, 800000}, {500, kMinus, 500},  {1000, kTrackMiddle, 40000},
    };
    for (const auto& c : cases) {
        Panel panel;
        panel.menuVisible = true;
        panel.page = Panel::kBitratePage;
        panel.bitrateKbps = panel.committedBitrateKbps = c.from;
        panel.autoHideArmed = true;
        press(panel, c.point);
        EXPECT_EQ(panel.bitrateKbps, c.to) << c.from << " at " << c.point.x();
        EXPECT_EQ(panel.commitTimer.isActive(), c.to != c.from) << "a change is committed later, no change never";
        // Any left press on the slider disarms auto-hide.
        EXPECT_FALSE(panel.autoHideArmed);
        EXPECT_EQ(panel.sliderDragging, c.point == kTrackMiddle);
        release(panel, c.point);
        EXPECT_FALSE(panel.sliderDragging);
        // Release ends the drag and clears the pressed part.
        EXPECT_EQ(panel.pressedPart, Panel::SP_NONE);
    }
}

TEST(SliderInput, RightButtonDoesNothing)
{
    Panel panel;
    panel.menuVisible = true;
    panel.autoHideArmed = true;
    panel.page = Panel::kBitratePage;
    press(panel, kPlus, Qt::RightButton);
    // The right button leaves the default value and auto-hide untouched.
    EXPECT_EQ(panel.bitrateKbps, 10000);
    EXPECT_TRUE(panel.autoHideArmed);
}

// 120 delta units make one notch, which is one scale step. Smaller deltas add up in
// wheelRemainder: 60 + 60 makes one step, 240 makes two, and -120 makes one down.
TEST(SliderInput, WheelNotchesAndTheirRemainder)
{
    Panel panel;
    panel.menuVisible = true;
    panel.autoHideArmed = true;
    panel.page = Panel::kBitratePage;
    const QPoint slider(60, 63);
    const QPoint preset(60, 100);

    EXPECT_TRUE(wheel(panel, slider, 60));
    EXPECT_EQ(panel.bitrateKbps, 10000) << "half a notch";
    EXPECT_FALSE(panel.autoHideArmed);
    EXPECT_TRUE(wheel(panel, slider, 60));
    EXPECT_EQ(panel.bitrateKbps, 11000);
    EXPECT_TRUE(wheel(panel, slider, 240));
    EXPECT_EQ(panel.bitrateKbps, 13000);
    EXPECT_TRUE(wheel(panel, slider, -120));
    EXPECT_EQ(panel.bitrateKbps, 12000);

    // A notch elsewhere drops the half notch gathered before it.
    EXPECT_TRUE(wheel(panel, slider, 60));
    // Over a preset row the event is left unaccepted and the remainder is dropped, so the next
    // half notch doesn't complete a step.
    EXPECT_FALSE(wheel(panel, preset, 60));
    EXPECT_DOUBLE_EQ(panel.wheelRemainder, 0.0);
    EXPECT_TRUE(wheel(panel, slider, 60));
    EXPECT_EQ(panel.bitrateKbps, 12000);

    panel.menuVisible = false;
    // A hidden menu accepts no wheel events.
    EXPECT_FALSE(wheel(panel, slider, 240));
    EXPECT_EQ(panel.bitrateKbps, 12000);
}

// The selection after each navigation step, from a given start.
struct NavigationCase {
    const char* name;
    int page;
    int start;
    std::vector<std::string> steps; // "next", "previous"
    // The selection recorded after each step, one entry per step.
    std::vector<int> selections;
};

void PrintTo(const NavigationCase& c, std::ostream* out)
{
    *out << c.name;
}

class Navigation : public ::testing::TestWithParam<NavigationCase>
{
};

TEST_P(Navigation, SelectionCycle)
{
    const NavigationCase& c = GetParam();
    Panel panel;
    panel.usbAvailable = true;
    panel.usbState = UMS_IDLE;
    // Every device unsupported: the USB page has rows, none enabled.
    panel.usbDevices = {{QStringLiteral("1-1"), QStringLiteral("Hub"), QStringLiteral("05E3:0608"), false},
                        {QStringLiteral("1-2"), QStringLiteral("Card"), QStringLiteral("0BDA:0129"), false}};
    panel.rebuildPages();
    panel.menuVisible = true;
    panel.autoHideArmed = true;
    panel.page = c.page;
    panel.selection = c.start;
    std::vector<int> selections;
    for (const std::string& step : c.steps) {
        if (step == "next") {
            panel.selectNext();
        }
        else {
            panel.selectPrevious();
        }
        selections.push_back(panel.selection);
    }
    // On a sub page, next goes from none (-1) to the back arrow (-2), then through the rows;
    // previous from the back arrow wraps to the last row. From the close box (-3), next goes to
    // the back arrow and previous to the last row, which is 4 on the five-row Position page. The
    // main page wraps straight between 7 and 0. On the USB page, with no enabled row, the
    // selection stays on the back arrow.
    EXPECT_EQ(selections, c.selections);
    // Every step is also expected to disarm auto-hide.
    EXPECT_FALSE(panel.autoHideArmed);
}

// The main page here has eight rows (0 to 7), Quick Actions eight.
INSTANTIATE_TEST_SUITE_P(
    Cases, Navigation,
    ::testing::Values(
        NavigationCase{"SubPageCyclesThroughTheBackArrow",
                       Panel::kQuickActionsPage,
                       -1,
                       {"next", "next", "next", "previous", "previous", "previous", "next"},
                       {-2, 0, 1, 0, -2, 7, -2}},
        NavigationCase{"SubPageFromTheCloseBox", Panel::kPositionPage, -3, {"next", "previous"}, {-2, 4}},
        NavigationCase{
            "MainPageWraps", Panel::kMainPage, -1, {"next", "previous", "previous", "next", "next"}, {0, 7, 6, 7, 0}},
        NavigationCase{"MainPageFromTheCloseBox", Panel::kMainPage, -3, {"previous"}, {7}},
        NavigationCase{
            "UsbPageWithEveryRowDisabled", Panel::kUsbPage, -2, {"next", "previous", "previous"}, {-2, -2, -2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Navigation, SelectionPastTheLastRowAfterARebuild)
{
    Panel panel;
    panel.usbAvailable = true;
    panel.usbState = UMS_IDLE;
    panel.usbDevices = {{QStringLiteral("1-1"), QStringLiteral("Mouse"), QStringLiteral("046D:C52B"), true},
                        {QStringLiteral("1-2"), QStringLiteral("Keys"), QStringLiteral("046D:C31C"), true},
                        {QStringLiteral("1-3"), QStringLiteral("Pad"), QStringLiteral("045E:028E"), true}};
    panel.rebuildPages();
    panel.menuVisible = true;
    panel.page = Panel::kUsbPage;
    panel.selection = 2;
    // One device is left, so the USB page now has a single row, at index 0.
    panel.usbDevices.resize(1);
    panel.rebuildPages();
    ASSERT_EQ(panel.selection, 2) << "a rebuild keeps the selection";

    std::vector<QString> activated;
    panel.onUsbActivate = [&](const QString& busId) { activated.push_back(busId); };
    // Selection 2 points past that row, so activation finds nothing and calls no callback.
    panel.activateSelected();
    EXPECT_TRUE(activated.empty()) << "no row there to activate";

    panel.selectPrevious();
    EXPECT_EQ(panel.selection, 0) << "lands on the last row";
    panel.selection = 2;
    panel.selectNext();
    EXPECT_EQ(panel.selection, -2) << "counts as the end of the list";
}

// menuVisible is false on a fresh panel, so navigation and goBack leave the selection and page as
// they were.
TEST(Navigation, OnlyWhileTheMenuIsVisible)
{
    Panel panel;
    panel.selectNext();
    panel.selectPrevious();
    EXPECT_EQ(panel.selection, -1);
    panel.page = Panel::kBitratePage;
    panel.goBack();
    EXPECT_EQ(panel.page, Panel::kBitratePage);
}

TEST(Navigation, ActivationByKind)
{
    Panel panel;
    std::vector<std::string> calls;
    panel.onAction = [&](Panel::MenuAction action) {
        calls.push_back("action " + std::to_string(action) + (panel.closing ? " closing" : " open"));
    };
    panel.onBitrateChanged = [&](int kbps) { calls.push_back("bitrate " + std::to_string(kbps)); };
    panel.onClosed = [&] { calls.push_back("closed"); };
    panel.menuVisible = true;

    // The microphone toggle: flipped, reported, the panel stays open.
    panel.selection = 5;
    // Row 5 of the default main page is the microphone toggle; its action is reported as 13.
    ASSERT_EQ(panel.pages[Panel::kMainPage].items[5].action, Panel::MA_TOGGLE_MICROPHONE);
    panel.activateSelected();
    EXPECT_TRUE(panel.pages[Panel::kMainPage].items[5].active);
    EXPECT_TRUE(panel.menuVisible);

    // A submenu row opens its page; the slider row commits at once.
    panel.selection = 2;
    panel.activateSelected();
    EXPECT_EQ(panel.page, Panel::kBitratePage);
    // Opening a page clears the selection to -1.
    EXPECT_EQ(panel.selection, -1);
    // One step up from the default 10000 gives 11000, which is reported when the activation below
    // commits it.
    panel.adjustBitrate(+1);
    ASSERT_TRUE(panel.commitTimer.isActive());
    panel.activateSelected();
    EXPECT_FALSE(panel.commitTimer.isActive());

    // The back arrow, then Back from the main page closes.
    panel.selection = -2;
    panel.activateSelected();
    EXPECT_EQ(panel.page, Panel::kMainPage);
    // Row 6 of the default main page is Disconnect.
    panel.selection = 6;
    panel.activateSelected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.closing; }, kWaitMs));
    // Disconnect's action 0 is reported while the fade-out is running, before onClosed.
    EXPECT_EQ(calls, (std::vector<std::string>{"action 13 open", "bitrate 11000", "action 0 closing", "closed"}));
    // The fade-out ends with opacity set back to 1.0.
    EXPECT_EQ(panel.opacity(), 1.0) << "back for the next opening";
}

} // namespace
