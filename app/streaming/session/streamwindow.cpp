/*
 * Sizes and places the stream window, picks its full-screen display mode, and converts between
 * SDL's displays, which count pixels, and Qt's screens, which use logical units. The functions
 * above the live-state marker take plain values and do only the arithmetic and matching. The
 * functions below it query SDL, Qt and the native monitor and pass what they find to those plain
 * functions. Every display index handed around is an SDL display index, and every screen index is
 * a position in QGuiApplication::screens().
 */
#include "streaming/session/streamwindow.h"

#include "desktop/nativemonitor.h"
#include "desktop/rectmath.h"
#include "streaming/display/displaysystem.h"
#include "streaming/environment/environmentswitch.h"
#include "streaming/video/streamsession.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace StreamWindow {

// Returns the stream's own size when it is not positive or already fits the usable area. Otherwise
// it caps the window at 80% of the area, rounded down to even, and keeps the stream's aspect ratio
// by rounding the other side up. For example, 3840x2160 in 1920x1040 gives caps 1536x832. The
// height at full width would be 864, which exceeds 832, so the result is 1480x832.
WindowSize fitStreamToUsableArea(int streamWidth, int streamHeight, int usableWidth,
                                 int usableHeight)
{
    if (streamWidth <= 0 || streamHeight <= 0 ||
        (streamWidth <= usableWidth && streamHeight <= usableHeight)) {
        return {streamWidth, streamHeight};
    }
    // Clearing the low bit rounds each cap down to an even number; the side computed from the
    // aspect ratio may still come out odd.
    const int maxWidth = static_cast<int>(usableWidth * 0.8f) & ~1;
    const int maxHeight = static_cast<int>(usableHeight * 0.8f) & ~1;
    const int heightAtMaxWidth = static_cast<int>(
        std::ceil(static_cast<float>(maxWidth) * streamHeight / static_cast<float>(streamWidth)));
    if (heightAtMaxWidth <= maxHeight) {
        return {maxWidth, heightAtMaxWidth};
    }
    const int widthAtMaxHeight = static_cast<int>(
        std::ceil(static_cast<float>(maxHeight) * streamWidth / static_cast<float>(streamHeight)));
    return {widthAtMaxHeight, maxHeight};
}

// Entries that are nullopt are skipped, but they keep their place, so the returned index stays the
// SDL display index. The first entry that matches wins, and -1 means none matched.
int findDisplayByBounds(const std::vector<std::optional<SDL_Rect>>& displayBounds,
                        const QRect& rect, bool compareSize)
{
    for (size_t i = 0; i < displayBounds.size(); i++) {
        if (!displayBounds[i].has_value()) {
            continue;
        }
        const SDL_Rect& bounds = *displayBounds[i];
        if (bounds.x != rect.x() || bounds.y != rect.y()) {
            continue;
        }
        if (!compareSize || (bounds.w == rect.width() && bounds.h == rect.height())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The explicit MATCH_DISPLAY_MODE_TO_VIDEO variable overrides GL_IS_SLOW, and both override the
// video-driver default.
bool matchDisplayModeToVideo(const char* videoDriver)
{
    if (qEnvironmentVariableIsSet("MATCH_DISPLAY_MODE_TO_VIDEO")) {
        return qEnvironmentVariableIntValue("MATCH_DISPLAY_MODE_TO_VIDEO") != 0;
    }
    const std::optional<int> glIsSlow = environmentInteger("GL_IS_SLOW");
    if (glIsSlow.has_value()) {
        return *glIsSlow != 0;
    }
    // KMSDRM scales nothing itself: a mode of the video's size is the cheap one.
    return videoDriver != nullptr && SDL_strcmp(videoDriver, "KMSDRM") == 0;
}

namespace {

// The refresh rate must be a whole multiple of the frame rate: 120 Hz fits 60 fps, but 144 Hz does
// not, because 144 % 60 is 24. A frame rate of zero fits no mode, which sends chooseDisplayMode
// back to the desktop mode.
bool fitsFrameRate(const SDL_DisplayMode& mode, int frameRate)
{
    // A mode of unknown rate cannot be shown to fit.
    return frameRate > 0 && mode.refresh_rate > 0 && mode.refresh_rate % frameRate == 0;
}

// No height check is made here; each caller excludes a zero height before calling.
float aspectRatio(int width, int height)
{
    return static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace

SDL_DisplayMode chooseDisplayMode(const SDL_DisplayMode& desktop,
                                  const std::vector<SDL_DisplayMode>& modes, int videoWidth,
                                  int videoHeight, int frameRate, bool matchVideo)
{
    // A refresh rate of 0 marks that nothing has been chosen yet; the second pass relies on this
    // marker.
    SDL_DisplayMode chosen = desktop;
    chosen.refresh_rate = 0;

    // Without video matching, the desktop resolution is kept and its highest refresh rate that
    // fits the frame rate is taken. If no such mode exists, the video-sized search below runs as a
    // fallback.
    if (!matchVideo) {
        for (const SDL_DisplayMode& mode : modes) {
            if (mode.w != desktop.w || mode.h != desktop.h || !fitsFrameRate(mode, frameRate)) {
                continue;
            }
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Found display mode with desktop resolution: %dx%dx%d", mode.w, mode.h,
                        mode.refresh_rate);
            if (mode.refresh_rate > chosen.refresh_rate) {
                chosen = mode;
            }
        }
        if (chosen.refresh_rate != 0) {
            return chosen;
        }
    }

    const float videoAspect = videoHeight > 0 ? aspectRatio(videoWidth, videoHeight) : 0.0f;
    // The first mode at least as large as the video is taken unconditionally. A later mode
    // replaces it only when its rate is not lower and its aspect ratio is no farther from the
    // video's, so equally close later modes win. For example, 1920x1080 at 60 fps with the modes
    // 2560x1440@120 and then 1920x1200@60 keeps 2560x1440@120, because the second mode's rate is
    // lower.
    for (const SDL_DisplayMode& mode : modes) {
        if (mode.w < videoWidth || mode.h < videoHeight || mode.h <= 0 ||
            !fitsFrameRate(mode, frameRate)) {
            continue;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Found display mode with video resolution: %dx%dx%d", mode.w, mode.h,
                    mode.refresh_rate);
        if (mode.refresh_rate < chosen.refresh_rate) {
            continue;
        }
        if (chosen.refresh_rate == 0 ||
            std::fabs(aspectRatio(mode.w, mode.h) - videoAspect) <=
                std::fabs(aspectRatio(chosen.w, chosen.h) - videoAspect)) {
            chosen = mode;
        }
    }
    if (chosen.refresh_rate == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "No matching display mode found; using desktop mode");
        // Restores the desktop mode whole, including its real refresh rate, rather than the zeroed
        // marker.
        chosen = desktop;
    }
    return chosen;
}

// Tries, in order: a case-insensitive name match, then equal geometry, then a size match in device
// pixels. If none of these settles it and strict is false, it falls back to the cursor's screen,
// or the primary screen when the cursor is on none. If strict is true, it returns -1 instead.
int chooseScreenForDisplay(const QString& displayName, const std::optional<SDL_Rect>& displayBounds,
                           const QList<ScreenDescription>& screens, int cursorScreen,
                           int primaryScreen, bool strict)
{
    if (!displayName.isEmpty()) {
        for (int i = 0; i < screens.size(); i++) {
            if (screens[i].name.compare(displayName, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
    }

    if (displayBounds.has_value()) {
        const QRect bounds(displayBounds->x, displayBounds->y, displayBounds->w, displayBounds->h);
        for (int i = 0; i < screens.size(); i++) {
            if (screens[i].geometry == bounds) {
                return i;
            }
        }
        // Scaled screens: SDL counts pixels, Qt logical units.
        QList<int> candidates;
        // A screen that is 1280x720 logical at ratio 1.5 counts as 1920x1080 pixels, so it matches
        // SDL bounds of 1920x1080.
        for (int i = 0; i < screens.size(); i++) {
            const qreal ratio = screens[i].devicePixelRatio;
            if (roundHalfAwayFromZero(screens[i].geometry.width() * ratio) == bounds.width() &&
                roundHalfAwayFromZero(screens[i].geometry.height() * ratio) == bounds.height()) {
                candidates << i;
            }
        }
        if (candidates.size() == 1) {
            return candidates.first();
        }
        // With several candidates of the same size, only the cursor's screen can break the tie,
        // and only when strict is false; otherwise the search falls through to the rules below.
        if (candidates.size() > 1 && !strict && candidates.contains(cursorScreen)) {
            return cursorScreen;
        }
    }

    if (strict) {
        return -1;
    }
    return cursorScreen >= 0 ? cursorScreen : primaryScreen;
}

QRect mapWindowFromMonitor(const QRect& window, const QRect& monitor, const QPoint& screenTopLeft,
                           double scale)
{
    // The window is expressed relative to the native monitor at the given scale, then placed at
    // the top-left of the Qt screen in logical coordinates.
    const PlainRect relative =
        nativeToRelativeRect(toPlainRect(window), toPlainRect(monitor), scale);
    return QRect(screenTopLeft.x() + relative.left, screenTopLeft.y() + relative.top,
                 relative.width, relative.height);
}

QRect mapWindowFromDisplay(const QRect& window, const std::optional<SDL_Rect>& displayBounds,
                           const QPoint& screenTopLeft, qreal devicePixelRatio)
{
    if (displayBounds.has_value()) {
        const QRect bounds(displayBounds->x, displayBounds->y, displayBounds->w, displayBounds->h);
        return mapWindowFromMonitor(window, bounds, screenTopLeft, devicePixelRatio);
    }
    // Without the display's position only the size can be converted.
    const QRect placed = mapWindowFromMonitor(window, window, screenTopLeft, devicePixelRatio);
    return QRect(screenTopLeft, placed.size());
}

// Scales a point in window coordinates into the area and clamps it inside. With a 1280x720 window
// and a 1920x1080 area at the origin, (640,360) becomes (960,540), and (1280,720) clamps to
// (1919,1079). A zero window size leaves the scale at 1.
QPoint mapWindowPointIntoArea(const QRect& area, int windowWidth, int windowHeight, int x, int y)
{
    const double scaleX = windowWidth > 0 ? double(area.width()) / windowWidth : 1.0;
    const double scaleY = windowHeight > 0 ? double(area.height()) / windowHeight : 1.0;
    const int offsetX = std::clamp(roundHalfAwayFromZero(x * scaleX), 0, area.width() - 1);
    const int offsetY = std::clamp(roundHalfAwayFromZero(y * scaleY), 0, area.height() - 1);
    return QPoint(area.x() + offsetX, area.y() + offsetY);
}

// Prefers the native outer rectangle minus the frame insets. If that leaves no positive size, it
// uses Qt's geometry scaled to pixels, with each side at least 1. For example, geometry 100,100
// 800x600 at ratio 1.25 gives 125,125 1000x750.
QRect interfaceClientArea(const QRect& nativeOuter, const std::optional<WindowFrameInsets>& frame,
                          const QRect& geometry, qreal devicePixelRatio)
{
    if (nativeOuter.isValid() && frame.has_value()) {
        const QRect client(nativeOuter.x() + frame->left, nativeOuter.y() + frame->top,
                           nativeOuter.width() - frame->left - frame->right,
                           nativeOuter.height() - frame->top - frame->bottom);
        if (client.width() > 0 && client.height() > 0) {
            return client;
        }
    }
    if (!geometry.isValid()) {
        return QRect();
    }
    return QRect(roundHalfAwayFromZero(geometry.x() * devicePixelRatio),
                 roundHalfAwayFromZero(geometry.y() * devicePixelRatio),
                 std::max(1, roundHalfAwayFromZero(geometry.width() * devicePixelRatio)),
                 std::max(1, roundHalfAwayFromZero(geometry.height() * devicePixelRatio)));
}

// ---- live state ---------------------------------------------------------------

namespace {

std::optional<SDL_Rect> displayBounds(int displayIndex)
{
    SDL_Rect bounds;
    // A negative index or a failed SDL query both give nullopt, which callers treat as unknown
    // bounds.
    if (displayIndex < 0 || SDL_GetDisplayBounds(displayIndex, &bounds) != 0) {
        return std::nullopt;
    }
    return bounds;
}

// The display that shows the interface window; 0 when none can be told.
int displayOfQtWindow(QWindow* qtWindow)
{
    if (qtWindow == nullptr) {
        return 0;
    }
    QScreen* screen = qtWindow->screen();
    if (screen == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Qt window is not associated with a QScreen!");
        return 0;
    }

    // The system's monitor rectangle is in the pixels SDL counts; Qt's
    // geometry is logical, so only its position can be compared.
    NativeMonitorInfo monitor;
    // When the native monitor is known, its rectangle is in SDL pixels, so findDisplayByBounds can
    // also compare sizes.
    const bool haveMonitor = queryNativeMonitorInfo(
        DisplaySystem::monitorFromWindow(reinterpret_cast<void*>(qtWindow->winId())), monitor);
    const QRect rect = haveMonitor ? monitor.monitorRect : screen->geometry();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt UI screen is at (%d,%d) %dx%d", rect.x(),
                rect.y(), rect.width(), rect.height());

    std::vector<std::optional<SDL_Rect>> bounds;
    const int displayCount = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displayCount; i++) {
        SDL_Rect displayRect;
        if (SDL_GetDisplayBounds(i, &displayRect) != 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDisplayBounds(%d) failed: %s", i,
                        SDL_GetError());
            // A nullopt is pushed rather than skipped, so that later entries keep their SDL
            // display index.
            bounds.push_back(std::nullopt);
            continue;
        }
        bounds.push_back(displayRect);
    }
    // When the monitor is not known, only the position is compared, and the first display at that
    // position is taken whatever its size.
    const int match = findDisplayByBounds(bounds, rect, haveMonitor);
    if (match < 0) {
        return 0;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL found matching display %d", match);
    return match;
}

}  // namespace

void findSdlDisplayForQtWindow(SDL_Window* streamWindow, QWindow* qtWindow, int streamWidth,
                               int streamHeight, int& x, int& y, int& width, int& height)
{
    int display = 0;
    // An existing stream window's own display is used first, and a failed lookup clamps to display
    // 0. Only when there is no stream window is the interface window's display used.
    if (streamWindow != nullptr) {
        display = std::max(0, SDL_GetWindowDisplayIndex(streamWindow));
    }
    else {
        display = displayOfQtWindow(qtWindow);
    }

    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDisplayUsableBounds() failed: %s",
                     SDL_GetError());
        // If the usable bounds cannot be read, the window takes the full stream size with no
        // fitting.
        width = streamWidth;
        height = streamHeight;
    }
    else {
        const WindowSize size =
            fitStreamToUsableArea(streamWidth, streamHeight, usable.w, usable.h);
        width = size.width;
        height = size.height;
    }
    // Both coordinates are set to SDL's centred-on-display position, so SDL centres the window on
    // that display rather than at a fixed point.
    x = y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

QRect interfaceClientArea(QWindow* qtWindow)
{
    if (qtWindow == nullptr) {
        return QRect();
    }
    // Qt's geometry is the client area already; the native rectangle
    // includes the frame, which the system reports where it can.
    void* nativeWindow =
        qtWindow->handle() != nullptr ? reinterpret_cast<void*>(qtWindow->winId()) : nullptr;
    WindowFrameInsets insets;
    std::optional<WindowFrameInsets> frame;
    if (DisplaySystem::overlappedWindowFrame(nativeWindow, insets)) {
        frame = insets;
    }
    return interfaceClientArea(nativeOuterWindowRect(qtWindow), frame, qtWindow->geometry(),
                               qtWindow->devicePixelRatio());
}

void chooseFullScreenDisplayMode(SDL_Window* window, int videoWidth, int videoHeight, int frameRate)
{
    if (window == nullptr) {
        return;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDesktopDisplayMode() failed: %s",
                    SDL_GetError());
        return;
    }
    // When the desktop mode is smaller than the video and no native desktop mode can be found, the
    // function returns without setting any mode on the window.
    if (desktop.w < videoWidth || desktop.h < videoHeight) {
        // A desktop mode smaller than the video may be a scaled one.
        QRect nativeSize;
        if (!SdlDisplayHelpers::nativeDesktopMode(display, desktop, nativeSize)) {
            return;
        }
    }

    std::vector<SDL_DisplayMode> modes;
    const int modeCount = SDL_GetNumDisplayModes(display);
    // Modes that SDL fails to read are left out, so the indexes in the list need not match SDL's
    // own mode indexes.
    for (int i = 0; i < modeCount; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            modes.push_back(mode);
        }
    }

    SDL_DisplayMode chosen =
        chooseDisplayMode(desktop, modes, videoWidth, videoHeight, frameRate,
                          matchDisplayModeToVideo(SDL_GetCurrentVideoDriver()));
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this equality holds
    // only for exclusive full screen, not for desktop full screen.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Chosen best display mode: %dx%dx%d", chosen.w,
                    chosen.h, chosen.refresh_rate);
    }
    // SDL applies it whenever the window is in exclusive full screen.
    SDL_SetWindowDisplayMode(window, &chosen);
}

bool isStreamWindowMinimized(SDL_Window* window)
{
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

// Gives the stream window's rectangle in Qt's global logical coordinates. It tries the nearest
// native monitor first, then the Qt screen of the SDL display. If neither is found, it returns
// SDL's raw rectangle, and a zero size gives an empty rectangle.
QRect streamAreaRect(SDL_Window* window)
{
    if (window == nullptr) {
        return QRect();
    }
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) {
        return QRect();
    }
    const QRect windowRect(x, y, w, h);

    NativeMonitorInfo monitor;
    if (queryNativeMonitorInfo(DisplaySystem::monitorNearestRect(x, y, w, h), monitor)) {
        if (QScreen* screen = screenForNativeMonitor(monitor)) {
            return mapWindowFromMonitor(windowRect, monitor.monitorRect,
                                        screen->geometry().topLeft(),
                                        nativeMonitorScale(monitor, screen));
        }
    }

    const int display = SDL_GetWindowDisplayIndex(window);
    QScreen* screen = screenForSdlDisplay(display, false);
    if (screen == nullptr) {
        return windowRect;
    }
    return mapWindowFromDisplay(windowRect, displayBounds(display), screen->geometry().topLeft(),
                                screen->devicePixelRatio());
}

QPoint mapStreamPointToGlobal(SDL_Window* window, int x, int y)
{
    // If the area cannot be found, the current cursor position is returned, so the pointer stays
    // where it is.
    const QRect area = streamAreaRect(window);
    if (!area.isValid()) {
        return QCursor::pos();
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return mapWindowPointIntoArea(area, width, height, x, y);
}

// Tries the native monitor that carries SDL's display name first, then the general matching rules.
// In strict mode the result can be nullptr.
QScreen* screenForSdlDisplay(int displayIndex, bool strict)
{
    if (displayIndex < 0) {
        return nullptr;
    }
    const char* sdlName = SDL_GetDisplayName(displayIndex);
    const QString name = sdlName != nullptr ? QString::fromUtf8(sdlName) : QString();

    NativeMonitorInfo monitor;
    if (findNativeMonitorByDeviceName(name, monitor)) {
        if (QScreen* screen = screenForNativeMonitor(monitor)) {
            return screen;
        }
    }

    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<ScreenDescription> descriptions;
    for (QScreen* screen : screens) {
        descriptions << ScreenDescription{screen->name(), screen->geometry(),
                                          screen->devicePixelRatio()};
    }
    // When no screen lies under the cursor, indexOf returns -1, so the non-strict fallback becomes
    // the primary screen.
    const int cursorScreen = screens.indexOf(QGuiApplication::screenAt(QCursor::pos()));
    const int primaryScreen = screens.indexOf(QGuiApplication::primaryScreen());
    const int chosen = chooseScreenForDisplay(name, displayBounds(displayIndex), descriptions,
                                              cursorScreen, primaryScreen, strict);
    return chosen >= 0 ? screens[chosen] : nullptr;
}

}  // namespace StreamWindow
