// Where the stream window opens, which display mode it uses in exclusive full
// screen and how its area maps onto the interface's Qt screens. The choices
// are made by plain functions over display lists and screen descriptions, so
// that layouts this machine cannot show (two displays, high scales) are
// checked as data; the functions that read SDL and Qt feed them.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <SDL.h>

#include "streaming/display/displaysystem.h"

#include <optional>
#include <vector>

class QScreen;
class QWindow;

namespace StreamWindow {

// ---- decisions over data ---------------------------------------------------

struct WindowSize
{
    int width = 0;
    int height = 0;
};

// The stream size when it fits the usable area; otherwise the largest size of
// the stream's aspect ratio within 80 % of the area in each direction, even on
// the limiting side.
WindowSize fitStreamToUsableArea(int streamWidth, int streamHeight, int usableWidth,
                                 int usableHeight);

// The first display whose bounds equal the rectangle: in position and size
// for a monitor rectangle, in position alone for a Qt geometry (whose size is
// in logical units). Displays without bounds are skipped; -1 without a match.
int findDisplayByBounds(const std::vector<std::optional<SDL_Rect>>& displayBounds,
                        const QRect& rect, bool compareSize);

// Whether exclusive full screen is to use a mode of the video's size rather
// than the desktop's, from the environment and SDL's video driver.
bool matchDisplayModeToVideo(const char* videoDriver);

// The display mode for exclusive full screen among the display's modes (in
// SDL's order), or the desktop mode when none fits the frame rate.
SDL_DisplayMode chooseDisplayMode(const SDL_DisplayMode& desktop,
                                  const std::vector<SDL_DisplayMode>& modes, int videoWidth,
                                  int videoHeight, int frameRate, bool matchVideo);

struct ScreenDescription
{
    QString name;
    QRect geometry;  // logical units
    qreal devicePixelRatio = 1.0;
};

// The index of the screen that shows an SDL display, or -1. cursorScreen and
// primaryScreen are indices into screens (-1 for none); they settle ambiguous
// cases only when strict is false.
int chooseScreenForDisplay(const QString& displayName, const std::optional<SDL_Rect>& displayBounds,
                           const QList<ScreenDescription>& screens, int cursorScreen,
                           int primaryScreen, bool strict);

// A window rectangle in native pixels of a monitor, in Qt logical global
// coordinates: placed on the screen's corner at scale native/logical.
QRect mapWindowFromMonitor(const QRect& window, const QRect& monitor, const QPoint& screenTopLeft,
                           double scale);
// The same from SDL's display bounds and the screen's device pixel ratio;
// without bounds the window sits at the screen's corner.
QRect mapWindowFromDisplay(const QRect& window, const std::optional<SDL_Rect>& displayBounds,
                           const QPoint& screenTopLeft, qreal devicePixelRatio);

// A pointer position in window coordinates as a point of the stream area,
// scaled by the area's size over the window's size as finger positions are:
// pointer positions then agree with overlay geometry at every scale.
QPoint mapWindowPointIntoArea(const QRect& area, int windowWidth, int windowHeight, int x, int y);

// Where a full-screen stream window takes the interface window's place, in
// physical pixels: the native outer rectangle less the system's frame;
// without those (or when the result is not positive) the Qt geometry times
// the device pixel ratio, each value rounded half away from zero and sizes
// at least 1. An invalid rectangle when neither gives one.
QRect interfaceClientArea(const QRect& nativeOuter, const std::optional<WindowFrameInsets>& frame,
                          const QRect& geometry, qreal devicePixelRatio);

// ---- the same over SDL's and Qt's live state -------------------------------

// The interface window's client area for a full-screen start; invalid
// without a window.
QRect interfaceClientArea(QWindow* qtWindow);

// Display and size for a new stream window: x and y centre it on the display
// that shows the interface window (or the stream window's own display).
void findSdlDisplayForQtWindow(SDL_Window* streamWindow, QWindow* qtWindow, int streamWidth,
                               int streamHeight, int& x, int& y, int& width, int& height);

// Sets the mode the window uses in exclusive full screen.
void chooseFullScreenDisplayMode(SDL_Window* window, int videoWidth, int videoHeight,
                                 int frameRate);

bool isStreamWindowMinimized(SDL_Window* window);

// The window's client area in Qt logical global coordinates; empty without
// a window.
QRect streamAreaRect(SDL_Window* window);

// A stream-window pointer position as a Qt global point; the cursor position
// when the window or its area is unknown.
QPoint mapStreamPointToGlobal(SDL_Window* window, int x, int y);

QScreen* screenForSdlDisplay(int displayIndex, bool strict);

}  // namespace StreamWindow
