// The decisions of the native window chrome (the toolbar serving as the title
// bar), free of Qt and of the system headers so that the same tables run on
// Linux and in the Windows checks. Rectangles of the system are PlainRects in
// native pixels; the title bar is given in the window's logical units.
#pragma once

#include "desktop/rectmath.h"

#include <cstdint>
#include <string>

namespace WindowChrome {

// The system's hit-test answers this chrome gives (values of WM_NCHITTEST).
enum HitCode : int {
    HitNotHandled = 0,  // left to the system and the toolkit (client area)
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

struct LogicalRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct HitTestInput
{
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool titleBarVisible = false;
    // The native outer rectangle; without it no resize band is given.
    bool hasWindowRect = false;
    PlainRect windowRect;
    // Resize bands: padded border plus frame width (horizontal) and height
    // (vertical), at the window's DPI.
    int bandX = 0;
    int bandY = 0;
    // The cursor in native screen coordinates.
    int screenX = 0;
    int screenY = 0;
    // The cursor in native client coordinates; absent when the conversion failed.
    bool hasClientPoint = false;
    int clientX = 0;
    int clientY = 0;
    double devicePixelRatio = 1.0;
    // The title-bar item's own rectangle mapped to the scene.
    LogicalRect titleBarInScene;
};

HitCode hitTest(const HitTestInput& input);

// The cursor of a hit-test message: x in the low and y in the high 16 bits of
// its second parameter, each a signed 16-bit value.
void pointFromMessageParameter(std::intptr_t parameter, int& x, int& y);

// Whether the chrome looks at a native message at all: only Windows messages
// of its own window, and only with a window, a title bar and a native handle.
bool handlesMessage(const char* eventType, bool hasWindow, bool hasTitleBar, std::uintptr_t handle,
                    std::uintptr_t target);

// The size a maximised window returns to when dragged by its caption: the
// normal rectangle shrunk to the work area, keeping its top-left corner.
// False (nothing to write) when a size is missing or it already fits.
bool constrainDragRestore(const PlainRect& normal, const PlainRect& workArea,
                          PlainRect& constrained);

// The maximum tracking extent in native pixels: the logical maximum (at least
// 1) times the device pixel ratio, rounded up and capped at INT32_MAX.
int maximumTrackingExtent(int logicalMaximum, double devicePixelRatio);

// The caption buttons' commands as system commands (WM_SYSCOMMAND values).
enum class CaptionAction { Minimize, ToggleMaximized, Close };

struct SystemCommand
{
    unsigned command = 0;
    const char* actionName = "";
};

constexpr unsigned SystemCommandMinimize = 0xF020;
constexpr unsigned SystemCommandMaximize = 0xF030;
constexpr unsigned SystemCommandClose = 0xF060;
constexpr unsigned SystemCommandRestore = 0xF120;

SystemCommand systemCommandFor(CaptionAction action, bool maximized);

// Everything the diagnostics line of a caption command shows; failed system
// queries leave their zeros and an empty device name.
struct WindowActionReport
{
    std::string action;
    std::string phase;
    int visibility = 0;  // the toolkit's visibility value
    bool nativeMaximized = false;
    bool nativeMinimized = false;
    PlainRect nativeWindow;
    PlainRect normalWorkspace;
    LogicalRect geometry;
    double devicePixelRatio = 1.0;
    unsigned placementFlags = 0;
    unsigned showCommand = 0;
    std::string monitorName;
    PlainRect monitorRect;
    PlainRect workRect;
    std::string screenName;  // empty: no interface screen
};

// "hidden", "automatic", "windowed", "minimized", "maximized", "fullscreen"
// for the toolkit's visibility values 0..5, else "unknown".
const char* visibilityName(int visibility);

// "Window action=... phase=... qtVisibility=... ..." (one info line).
std::string formatWindowActionLine(const WindowActionReport& report);

}  // namespace WindowChrome
