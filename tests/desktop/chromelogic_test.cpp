// The window chrome's decisions as tables: hit test, drag-restore size,
// tracking size, caption commands and the diagnostics line.
#include "desktop/windowchromelogic.h"

#include <gtest/gtest.h>

#include <climits>

using namespace WindowChrome;

namespace {

// A normal 1000 x 600 window at (100, 50) with 8 px bands at DPI 96 (padded
// border 4 + frame 4), its title bar the top 56 logical px left of the
// caption buttons (132 px at the right end), at the given ratio.
HitTestInput normalWindow(int x, int y, double ratio = 1.0)
{
    HitTestInput input;
    input.titleBarVisible = true;
    input.hasWindowRect = true;
    input.windowRect = {100, 50, 1000, 600};
    input.bandX = 8;
    input.bandY = 8;
    input.screenX = x;
    input.screenY = y;
    input.hasClientPoint = true;
    // Client coordinates are screen coordinates minus the window origin (100, 50), so screen (500,
    // 80) is client (400, 30).
    input.clientX = x - 100;
    input.clientY = y - 50;
    input.devicePixelRatio = ratio;
    // At ratio 1.0 the bar is 868 logical px wide, so client x 900 (screen 1000) is on the buttons
    // and client x 400 is inside.
    input.titleBarInScene = {0, 0, 1000 / ratio - 132, 56};
    return input;
}

struct HitCase {
    const char* name;
    HitTestInput input;
    HitCode expected;
};

} // namespace

TEST(WindowChromeHitTest, Table)
{
    // When maximised there are no resize bands: the top edge and the corners count as caption, and
    // the left edge below the title bar is not handled.
    auto maximized = [](int x, int y) {
        HitTestInput input = normalWindow(x, y);
        input.maximized = true;
        return input;
    };
    // Copies the input, applies one change to the copy and returns it, so each case differs from
    // normalWindow by one field.
    auto with = [](HitTestInput input, auto change) {
        change(input);
        return input;
    };
    // Bands are measured in client pixels from each edge: screen (103, 53) is client (3, 3),
    // inside both the left and the top 8 px band; (1092, 300) is client x 992, 8 px from the 1100
    // right edge and still the right band; (500, 643) is client y 593, 7 px from the bottom.
    // Outside the bands, client y 30 below 56 is caption, and client y 150 is not handled.
    const HitCase cases[] = {
        {"top-left band", normalWindow(103, 53), HitTopLeft},
        {"top-right band", normalWindow(1095, 52), HitTopRight},
        {"bottom-left band", normalWindow(101, 645), HitBottomLeft},
        {"bottom-right band", normalWindow(1099, 649), HitBottomRight},
        {"left band", normalWindow(104, 300), HitLeft},
        {"right band", normalWindow(1092, 300), HitRight},
        {"top band between the corners", normalWindow(500, 55), HitTop},
        {"bottom band", normalWindow(500, 643), HitBottom},
        {"title bar below the top band", normalWindow(500, 80), HitCaption},
        {"on a caption button", normalWindow(1000, 80), HitNotHandled},
        {"below the title bar", normalWindow(500, 200), HitNotHandled},
        {"maximised top band is caption", maximized(500, 52), HitCaption},
        {"maximised corner is caption", maximized(102, 52), HitCaption},
        {"maximised left edge below the bar", maximized(102, 300), HitNotHandled},
        {"minimised gives no band", with(normalWindow(103, 53), [](HitTestInput& i) { i.minimized = true; }),
         HitCaption},
        {"full screen not handled", with(normalWindow(103, 53), [](HitTestInput& i) { i.fullScreen = true; }),
         HitNotHandled},
        {"hidden title bar not handled",
         with(normalWindow(500, 80), [](HitTestInput& i) { i.titleBarVisible = false; }), HitNotHandled},
        {"unreadable window rect: caption only",
         with(normalWindow(103, 53), [](HitTestInput& i) { i.hasWindowRect = false; }), HitCaption},
        {"failed client conversion", with(normalWindow(500, 80), [](HitTestInput& i) { i.hasClientPoint = false; }),
         HitNotHandled},
        // At 1.5 the bar is 534.67 logical px wide: native 801 is logical 534.
        {"ratio 1.5 inside", normalWindow(100 + 801, 80, 1.5), HitCaption},
        {"ratio 1.5 on the buttons", normalWindow(100 + 803, 80, 1.5), HitNotHandled},
        // Bands from larger DPI metrics (padded 8 + frame 8).
        {"wide bands at 192 DPI", with(normalWindow(114, 300), [](HitTestInput& i) { i.bandX = i.bandY = 16; }),
         HitLeft},
    };
    for (const HitCase& c : cases) {
        // The case name is printed on failure, so a wrong code points to its row.
        EXPECT_EQ(hitTest(c.input), c.expected) << c.name;
    }
}

// The low 16 bits hold x and the high 16 bits y, each sign-extended: 0xFFF6FFFB gives x 0xFFFB =
// -5 and y 0xFFF6 = -10, and 0x7FFF8000 gives x -32768 and y 32767.
TEST(WindowChromeHitTest, CursorFromMessageParameterIsSigned)
{
    struct {
        std::intptr_t parameter;
        int x;
        int y;
    } const cases[] = {
        {0x00320064, 100, 50},
        {static_cast<std::intptr_t>(0xFFF6FFFBu), -5, -10}, // left of and above the primary
        {static_cast<std::intptr_t>(0x7FFF8000u), -32768, 32767},
    };
    for (const auto& c : cases) {
        int x = 0;
        int y = 0;
        pointFromMessageParameter(c.parameter, x, y);
        EXPECT_EQ(x, c.x) << std::hex << c.parameter;
        EXPECT_EQ(y, c.y) << std::hex << c.parameter;
    }
}

// The arguments are the event type name, whether there is a window, whether the title bar is
// visible, and two handles that must be equal and non-zero; any one of these failing gives false.
TEST(WindowChromeMessages, OnlyItsOwnWindowWithTitleBarAndHandle)
{
    const char* const windows = "windows_generic_MSG";
    EXPECT_TRUE(handlesMessage(windows, true, true, 7, 7));
    EXPECT_FALSE(handlesMessage("xcb_generic_event_t", true, true, 7, 7)) << "other event type";
    EXPECT_FALSE(handlesMessage(windows, true, false, 7, 7)) << "no title bar";
    EXPECT_FALSE(handlesMessage(windows, false, true, 7, 7)) << "no window";
    EXPECT_FALSE(handlesMessage(windows, true, true, 0, 0)) << "before activate";
    EXPECT_FALSE(handlesMessage(windows, true, true, 7, 8)) << "another window";
}

// The normal rectangle is cut to the work area's size only when it is larger in some direction;
// its position is kept.
TEST(WindowChromeDragRestore, Table)
{
    struct {
        const char* name;
        PlainRect normal;
        PlainRect work;
        bool written;
        PlainRect constrained;
    } const cases[] = {
        {"larger both ways", {10, 20, 2000, 1400}, {0, 0, 1920, 1040}, true, {10, 20, 1920, 1040}},
        {"only too high", {10, 20, 800, 1400}, {0, 0, 1920, 1040}, true, {10, 20, 800, 1040}},
        {"fits", {10, 20, 800, 600}, {0, 0, 1920, 1040}, false, {}},
        {"exactly the work size", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, false, {}},
        {"empty normal size", {10, 20, 0, 600}, {0, 0, 1920, 1040}, false, {}},
        {"empty work area", {10, 20, 2000, 1400}, {0, 0, 0, 0}, false, {}},
    };
    for (const auto& c : cases) {
        // A -1 sentinel shows whether the output was written: it must stay as it is whenever the
        // call returns false, such as when nothing is too large or either rectangle is empty.
        PlainRect constrained{-1, -1, -1, -1};
        EXPECT_EQ(constrainDragRestore(c.normal, c.work, constrained), c.written) << c.name;
        EXPECT_EQ(constrained, (c.written ? c.constrained : PlainRect{-1, -1, -1, -1})) << c.name;
    }
}

// Logical size times ratio, rounded up, at least one logical pixel and capped at INT_MAX: 1001 x
// 1.25 = 1251.25 gives 1252, 0 at 2.0 counts as 1 and gives 2, 2000000000 x 1.25 = 2.5e9 is
// capped.
TEST(WindowChromeTrackingSize, Table)
{
    struct {
        int logical;
        double ratio;
        int expected;
    } const cases[] = {
        {1001, 1.25, 1252},        {1000, 1.0, 1000},       {0, 2.0, 2}, // at least one logical pixel
        {16777215, 2.0, 33554430}, {INT_MAX, 1.5, INT_MAX}, {2000000000, 1.25, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maximumTrackingExtent(c.logical, c.ratio), c.expected) << c.logical << " x " << c.ratio;
    }
}

// Only toggleMaximized depends on the maximised flag, choosing maximise or restore; close gives
// the same command either way.
TEST(WindowChromeCommands, Table)
{
    struct {
        CaptionAction action;
        bool maximized;
        unsigned command;
        const char* name;
    } const cases[] = {
        {CaptionAction::Minimize, false, 0xF020, "minimize"},
        {CaptionAction::ToggleMaximized, false, 0xF030, "maximize"},
        {CaptionAction::ToggleMaximized, true, 0xF120, "restore"},
        {CaptionAction::Close, true, 0xF060, "close"},
    };
    for (const auto& c : cases) {
        const SystemCommand command = systemCommandFor(c.action, c.maximized);
        EXPECT_EQ(command.command, c.command) << c.name;
        EXPECT_STREQ(command.actionName, c.name);
    }
}

TEST(WindowChromeDiagnostics, LineCarriesEveryField)
{
    WindowActionReport report;
    report.action = "maximize";
    report.phase = "button-after";
    report.visibility = 4;
    report.nativeMaximized = true;
    report.nativeWindow = {-8, -8, 1936, 1056};
    report.normalWorkspace = {10, 20, 100, 200};
    report.geometry = {0, 0, 1536, 832};
    report.devicePixelRatio = 1.25;
    // Placement flags print as lower-case hex (0x2a), while showCmd and dpr print in decimal.
    report.placementFlags = 0x2a;
    report.showCommand = 3;
    report.monitorName = "\\\\.\\DISPLAY1";
    report.monitorRect = {0, 0, 1920, 1080};
    report.workRect = {0, 0, 1920, 1040};
    report.screenName = "DISPLAY1";
    // Fields come in a fixed order; rectangles print as [x,y wxh] and visibility 4 prints as
    // maximized.
    EXPECT_EQ(formatWindowActionLine(report),
              "Window action=maximize phase=button-after qtVisibility=maximized nativeMaximized=1 "
              "nativeMinimized=0 window=[-8,-8 1936x1056] normalWorkspace=[10,20 100x200] "
              "qtGeometry=[0,0 1536x832] dpr=1.25 placementFlags=0x2a showCmd=3 "
              "monitor=\\\\.\\DISPLAY1 monitorRect=[0,0 1920x1080] workRect=[0,0 1920x1040] "
              "qtScreen=DISPLAY1");

    // Failed queries: zeros, an empty device name, no screen.
    const WindowActionReport empty{"close", "button-before"};
    // A report with only action and phase gets the defaults: visibility 0 (hidden), dpr 1, zero
    // rectangles, an empty monitor name after monitor=, and unknown for the screen.
    EXPECT_EQ(formatWindowActionLine(empty),
              "Window action=close phase=button-before qtVisibility=hidden nativeMaximized=0 "
              "nativeMinimized=0 window=[0,0 0x0] normalWorkspace=[0,0 0x0] qtGeometry=[0,0 0x0] "
              "dpr=1 placementFlags=0x0 showCmd=0 monitor= monitorRect=[0,0 0x0] "
              "workRect=[0,0 0x0] qtScreen=unknown");
}

TEST(WindowChromeDiagnostics, VisibilityNames)
{
    // Values 0 to 5 map to these names in order; any value outside that range gives unknown.
    const char* const names[] = {"hidden", "automatic", "windowed", "minimized", "maximized", "fullscreen"};
    for (int value = 0; value < 6; value++) {
        EXPECT_STREQ(visibilityName(value), names[value]) << value;
    }
    EXPECT_STREQ(visibilityName(6), "unknown");
    EXPECT_STREQ(visibilityName(-1), "unknown");
}
