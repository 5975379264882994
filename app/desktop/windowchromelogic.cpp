/*
 * Turns the chrome's inputs into system answers without calling the system. hitTest first checks
 * the resize bands around the native outer rectangle, then the title bar in logical units. The
 * helpers unpack message coordinates, decide whether a message is the chrome's, shrink a
 * drag-restored rectangle, cap tracking extents, map caption buttons to system commands and
 * compose the diagnostics line. Each function reads only its arguments, plus the constant name
 * table in visibilityName.
 */
#include "desktop/windowchromelogic.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace WindowChrome {

namespace {

// A rectangle with no width or height contains no point.
bool insideLogical(const LogicalRect& rect, double x, double y)
{
    // Half-open, so that an item ending where a caption button starts does
    // not claim the button's first column.
    return rect.width > 0 && rect.height > 0 && x >= rect.x && x < rect.x + rect.width &&
           y >= rect.y && y < rect.y + rect.height;
}

// Corners are checked before sides, so a point in both the top and left bands is HitTopLeft.
// Example: left 100, width 800 and bandX 8 give edges 108 and 892, so x 107 hits the left band and
// x 892 the right one. In a window narrower than two bands, left and top win because they are
// tested first.
HitCode resizeBand(const HitTestInput& input)
{
    const PlainRect& rect = input.windowRect;
    const int leftEdge = rect.left + input.bandX;
    const int rightEdge = rect.left + rect.width - input.bandX;
    const int topEdge = rect.top + input.bandY;
    const int bottomEdge = rect.top + rect.height - input.bandY;
    const int x = input.screenX;
    const int y = input.screenY;

    if (y < topEdge) {
        if (x < leftEdge) {
            return HitTopLeft;
        }
        if (x >= rightEdge) {
            return HitTopRight;
        }
    }
    if (y >= bottomEdge) {
        if (x < leftEdge) {
            return HitBottomLeft;
        }
        if (x >= rightEdge) {
            return HitBottomRight;
        }
    }
    if (x < leftEdge) {
        return HitLeft;
    }
    if (x >= rightEdge) {
        return HitRight;
    }
    if (y < topEdge) {
        return HitTop;
    }
    if (y >= bottomEdge) {
        return HitBottom;
    }
    return HitNotHandled;
}

// Turns width and height back into exclusive right and bottom, so systemRectToString recovers them
// unchanged.
std::string rectText(const PlainRect& rect)
{
    return systemRectToString(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
}

std::string shortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Halves round away from zero before printing, so 99.5 prints as 100.
std::string integerText(double value)
{
    return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace

HitCode hitTest(const HitTestInput& input)
{
    // A full-screen window or one without a visible title bar leaves every point to the system and
    // the toolkit.
    if (input.fullScreen || !input.titleBarVisible) {
        return HitNotHandled;
    }
    // A maximised or minimised window gets no resize bands, and neither does one without a native
    // rectangle to measure. A band hit wins over the title bar beneath it.
    if (!input.maximized && !input.minimized && input.hasWindowRect) {
        const HitCode band = resizeBand(input);
        if (band != HitNotHandled) {
            return band;
        }
    }
    if (!input.hasClientPoint) {
        return HitNotHandled;
    }
    // The client point is in native pixels and the title bar in logical units: at ratio 1.5,
    // client x 300 tests x 200. A ratio of 0 or less counts as 1.
    const double ratio = input.devicePixelRatio > 0 ? input.devicePixelRatio : 1.0;
    if (insideLogical(input.titleBarInScene, input.clientX / ratio, input.clientY / ratio)) {
        return HitCaption;
    }
    return HitNotHandled;
}

void pointFromMessageParameter(std::intptr_t parameter, int& x, int& y)
{
    // Casting each 16-bit half through int16_t keeps negative screen coordinates, e.g. a low word
    // 0xFFF6 gives x = -10.
    const auto bits = static_cast<std::uintptr_t>(parameter);
    x = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFF));
    y = static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 16) & 0xFFFF));
}

bool handlesMessage(const char* eventType, bool hasWindow, bool hasTitleBar, std::uintptr_t handle,
                    std::uintptr_t target)
{
    // The event type is compared by content, not pointer. A zero handle never passes, even when
    // the target is also zero.
    return eventType != nullptr && std::strcmp(eventType, "windows_generic_MSG") == 0 &&
           hasWindow && hasTitleBar && handle != 0 && handle == target;
}

bool constrainDragRestore(const PlainRect& normal, const PlainRect& workArea,
                          PlainRect& constrained)
{
    if (!normal.isValid() || !workArea.isValid()) {
        return false;
    }
    // Each side shrinks on its own: a normal 2000x900 in a 1920x1040 work area gives 1920x900,
    // still at the normal top-left even if that runs past the work area.
    const int width = normal.width < workArea.width ? normal.width : workArea.width;
    const int height = normal.height < workArea.height ? normal.height : workArea.height;
    if (width == normal.width && height == normal.height) {
        return false;
    }
    constrained = {normal.left, normal.top, width, height};
    return true;
}

int maximumTrackingExtent(int logicalMaximum, double devicePixelRatio)
{
    // Example: a maximum of 333 at ratio 1.5 gives ceil(499.5) = 500.
    const double extent =
        std::ceil(static_cast<double>(logicalMaximum < 1 ? 1 : logicalMaximum) * devicePixelRatio);
    // Written as a negated comparison so that an infinite or NaN product also gives INT_MAX
    // instead of an undefined conversion. A zero or negative ratio ends at 1.
    if (!(extent < static_cast<double>(INT_MAX))) {
        return INT_MAX;
    }
    return extent < 1 ? 1 : static_cast<int>(extent);
}

SystemCommand systemCommandFor(CaptionAction action, bool maximized)
{
    switch (action) {
    case CaptionAction::Minimize: return {SystemCommandMinimize, "minimize"};
    case CaptionAction::ToggleMaximized:
        // The toggle depends on the current state: a maximised window is restored, any other is
        // maximised.
        return maximized ? SystemCommand{SystemCommandRestore, "restore"}
                         : SystemCommand{SystemCommandMaximize, "maximize"};
    case CaptionAction::Close: return {SystemCommandClose, "close"};
    }
    // A value outside the enumerators gives command 0 and an empty name.
    return {};
}

const char* visibilityName(int visibility)
{
    static const char* const names[] = {"hidden",    "automatic", "windowed",
                                        "minimized", "maximized", "fullscreen"};
    // The bound comes from the table's own size, so it follows any entry added to names.
    if (visibility < 0 || visibility >= static_cast<int>(sizeof names / sizeof names[0])) {
        return "unknown";
    }
    return names[visibility];
}

std::string formatWindowActionLine(const WindowActionReport& report)
{
    char flags[16];
    // Hexadecimal without a prefix, which the line adds itself as "0x"; 16 characters hold every
    // digit of a 64-bit value.
    const auto flagsEnd = std::to_chars(flags, flags + sizeof flags, report.placementFlags, 16);
    std::string line = "Window action=" + report.action + " phase=" + report.phase;
    line += " qtVisibility=";
    line += visibilityName(report.visibility);
    line += " nativeMaximized=";
    line += report.nativeMaximized ? "1" : "0";
    line += " nativeMinimized=";
    line += report.nativeMinimized ? "1" : "0";
    line += " window=" + rectText(report.nativeWindow);
    line += " normalWorkspace=" + rectText(report.normalWorkspace);
    line += " qtGeometry=[" + integerText(report.geometry.x) + "," +
            integerText(report.geometry.y) + " " + integerText(report.geometry.width) + "x" +
            integerText(report.geometry.height) + "]";
    line += " dpr=" + shortestDecimal(report.devicePixelRatio);
    line += " placementFlags=0x" + std::string(flags, flagsEnd.ptr);
    line += " showCmd=" + std::to_string(report.showCommand);
    line += " monitor=" + report.monitorName;
    line += " monitorRect=" + rectText(report.monitorRect);
    line += " workRect=" + rectText(report.workRect);
    // An empty screen name prints "unknown" rather than leaving the field blank.
    line += " qtScreen=" + (report.screenName.empty() ? std::string("unknown") : report.screenName);
    return line;
}

}  // namespace WindowChrome
