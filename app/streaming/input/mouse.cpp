/*
 * Turns SDL mouse events into host mouse input and manages local mouse capture. Capture is either
 * SDL relative mode, in which summed deltas are sent, or absolute capture
 * (m_Mouse.absoluteCaptureActive), in which positions inside the letterboxed video rectangle from
 * videoRectangle are sent; isCaptureActive reports true for either. Motion, buttons and wheel that
 * SDL synthesised from touch or pen input are dropped, as are motion and wheel events that come
 * too soon after a touchpad gesture. setCaptureActive, updatePointerRegionLock,
 * updateMouseAutoCapture and syncLocalCursorMode keep the SDL cursor, the window's mouse rectangle
 * and the host's cursor mode in step with the m_Mouse and m_Cursor flags.
 */
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include <zrcore.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

// The mouse id of motion SDL made from pen input (SDL 3 names it
// SDL_PEN_MOUSEID; SDL 2's headers have no name for it).
constexpr Uint32 kPenMouseId = static_cast<Uint32>(-2);

// SDL's mouse ids for motion it made from touch and pen input.
bool isSyntheticMouseId(Uint32 which)
{
    return which == SDL_TOUCH_MOUSEID || which == kPenMouseId;
}

// Used to test whether any of the five standard buttons is held.
constexpr Uint32 kFiveButtonsMask =
    SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK;

}  // namespace

// Fits the stream into the window at the stream's aspect ratio and centres it. Example: a
// 1920x1200 window with a 1920x1080 stream gives a scaledHeight of 1080, which fits, so the result
// is {0, 60, 1920, 1080}. A 2560x1080 window gives a scaledHeight of 1440, which is too tall, so
// the result is {320, 0, 1920, 1080}.
SDL_Rect StreamInputHandler::videoRectangle(int windowWidth, int windowHeight, int streamWidth,
                                            int streamHeight)
{
    // Single precision and ceilf, so both sides agree with what the renderer draws.
    const int scaledHeight =
        static_cast<int>(ceilf(static_cast<float>(windowWidth) * streamHeight / streamWidth));
    const int scaledWidth =
        static_cast<int>(ceilf(static_cast<float>(windowHeight) * streamWidth / streamHeight));
    if (scaledHeight > windowHeight) {
        return {(windowWidth - scaledWidth) / 2, 0, scaledWidth, windowHeight};
    }
    return {0, (windowHeight - scaledHeight) / 2, windowWidth, scaledHeight};
}

bool StreamInputHandler::isMouseInVideoRegion(int x, int y, int windowWidth, int windowHeight)
{
    // Negative sizes make it read the window's current size. Calls with only x and y use this
    // path.
    if ((windowWidth < 0 || windowHeight < 0) && m_Window != nullptr) {
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    }
    const SDL_Rect rect = videoRectangle(windowWidth, windowHeight, m_StreamWidth, m_StreamHeight);
    // The bounds are inclusive, so x == rect.x + rect.w still counts as inside.
    return x >= rect.x && x <= rect.x + rect.w && y >= rect.y && y <= rect.y + rect.h;
}

bool StreamInputHandler::isCaptureActive()
{
    return SDL_GetRelativeMouseMode() || m_Mouse.absoluteCaptureActive;
}

void StreamInputHandler::setCaptureActive(bool active)
{
    if (active) {
        // SDL may refuse relative mode (no pointer warping, for one); the
        // stream then runs captured without it.
        const bool relativeRefused =
            !m_Mouse.absoluteMouseMode && SDL_SetRelativeMouseMode(SDL_TRUE) < 0;
        if (m_Mouse.absoluteMouseMode || relativeRefused) {
            m_Mouse.absoluteCaptureActive = true;
            updateCursorVisibility();
        }

        // Computes the pointer's window-relative position from the global mouse position and the
        // window position. The motion event built here has which == 0, so it is not filtered out
        // as synthetic. It goes through handleMouseMotionEvent, which now sees capture as active
        // because absoluteCaptureActive was set just above.
        if (m_Mouse.absoluteMouseMode && m_Window != nullptr) {
            // Tell the host where the pointer is now rather than at its next move.
            int globalX, globalY, windowX, windowY;
            SDL_GetGlobalMouseState(&globalX, &globalY);
            SDL_GetWindowPosition(m_Window, &windowX, &windowY);
            const int x = globalX - windowX;
            const int y = globalY - windowY;
            if (isMouseInVideoRegion(x, y)) {
                SDL_MouseMotionEvent motion{};
                motion.type = SDL_MOUSEMOTION;
                motion.timestamp = SDL_GetTicks();
                motion.windowID = SDL_GetWindowID(m_Window);
                motion.which = 0;
                motion.x = x;
                motion.y = y;
                handleMouseMotionEvent(motion);
            }
        }
    }
    else {
        // Pen state is reset with its pointer kept suppressed, so the rest of a stroke already
        // under way is not sent after capture ends.
        releaseTouchInput();
        resetPenState(true);
        // If the cursor in remoteCursor is showing, the default cursor replaces it.
        if (m_Cursor.remoteCursor != nullptr && SDL_GetCursor() == m_Cursor.remoteCursor) {
            SDL_SetCursor(SDL_GetDefaultCursor());
        }
        // Absolute capture is undone by showing the cursor and clearing its flag; relative capture
        // is undone through SDL.
        if (m_Mouse.absoluteCaptureActive) {
            SDL_ShowCursor(SDL_ENABLE);
            m_Mouse.absoluteCaptureActive = false;
        }
        else {
            SDL_SetRelativeMouseMode(SDL_FALSE);
        }
    }

    // Both depend on the capture state that just changed; updatePointerRegionLock, for one, reads
    // absoluteCaptureActive.
    updatePointerRegionLock();
    updateKeyboardGrab();
}

void StreamInputHandler::handleMouseMotionEvent(const SDL_MouseMotionEvent& event)
{
    if (!isCaptureActive()) {
        return;
    }
    if (isSyntheticMouseId(event.which) || isTouchpadGestureRecent(static_cast<int>(event.which))) {
        return;
    }

    // One send per loop turn for a burst of motion.
    int deltaX = event.xrel;
    int deltaY = event.yrel;
    int x = event.x;
    int y = event.y;
    SDL_Event queued;
    // Drains queued motion events, summing their deltas and keeping the last position. For
    // example, three events with xrel 2, 3 and -1 produce one move of 4. Filtered events are still
    // taken off the queue but are not counted.
    while (SDL_PeepEvents(&queued, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1) {
        if (isSyntheticMouseId(queued.motion.which) ||
            isTouchpadGestureRecent(static_cast<int>(queued.motion.which))) {
            continue;
        }
        deltaX += queued.motion.xrel;
        deltaY += queued.motion.yrel;
        x = queued.motion.x;
        y = queued.motion.y;
    }

    if (!m_Mouse.absoluteMouseMode) {
        ZrSendMouseMoveEvent(static_cast<int16_t>(deltaX), static_cast<int16_t>(deltaY));
        return;
    }

    int windowWidth = 0, windowHeight = 0;
    if (m_Window != nullptr) {
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    }
    const SDL_Rect rect = videoRectangle(windowWidth, windowHeight, m_StreamWidth, m_StreamHeight);
    const bool inVideo = isMouseInVideoRegion(x, y, windowWidth, windowHeight);
    // Positions outside the video are clamped to its edge. For example, with rect {0, 60, 1920,
    // 1080} and y = 30, relativeY is 0. The std::max keeps clamp's upper bound no lower than its
    // lower bound.
    const int relativeX = std::clamp(x - rect.x, 0, std::max(rect.w, 0));
    const int relativeY = std::clamp(y - rect.y, 0, std::max(rect.h, 0));

    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr) & kFiveButtonsMask;
    // A drag that left the video ends once every button is up. The SDL capture is released only
    // when autoCaptureDisabled is set, because that is the only case in which
    // updateMouseAutoCapture turns it on.
    if (buttons == 0 && m_Mouse.captureHeldOutside) {
        if (m_Mouse.autoCaptureDisabled) {
            SDL_CaptureMouse(SDL_FALSE);
        }
        m_Mouse.captureHeldOutside = false;
    }

    // Inside, just leaving (one last clamped position), or dragging outside.
    if (inVideo || m_Mouse.mouseInVideo || m_Mouse.captureHeldOutside) {
        // The video size is sent with each position as the reference frame for it.
        ZrSendMousePositionEvent(static_cast<int16_t>(relativeX), static_cast<int16_t>(relativeY),
                                 static_cast<int16_t>(rect.w), static_cast<int16_t>(rect.h));
    }

    // When the pointer crosses the video edge, the cursor is hidden on the way in (unless a local
    // cursor is wanted) and shown on the way out. If a button is held on the way out,
    // captureHeldOutside keeps positions flowing until the buttons are released.
    if (inVideo != m_Mouse.mouseInVideo) {
        if (inVideo) {
            if (!shouldShowLocalCursor()) {
                SDL_ShowCursor(SDL_DISABLE);
            }
        }
        else {
            SDL_ShowCursor(SDL_ENABLE);
            if (buttons != 0) {
                m_Mouse.captureHeldOutside = true;
            }
        }
        m_Mouse.mouseInVideo = inVideo;
    }
}

void StreamInputHandler::handleMouseButtonEvent(const SDL_MouseButtonEvent& event)
{
    if (isSyntheticMouseId(event.which)) {
        return;
    }

    const bool pressed = event.state == SDL_PRESSED;

    // A click that already reached the host another way is withheld, and so
    // is its release.
    if (event.which == 0 && event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_X2) {
        // Maps SDL button numbers 1 to 5 onto bits 0 to 4; for example, X1 (4) becomes mask 0x8. A
        // press clears any leftover bit first, so a release that was lost cannot swallow a later
        // click. Only events with which == 0 take part.
        const uint32_t mask = 1u << (event.button - 1);
        if (!pressed) {
            if ((m_Mouse.suppressedMouseButtons & mask) != 0) {
                m_Mouse.suppressedMouseButtons &= ~mask;
                return;
            }
        }
        else {
            m_Mouse.suppressedMouseButtons &= ~mask;
            if (isCaptureActive() &&
                ((m_Touchpad.rawClickHeld && event.button == SDL_BUTTON_LEFT) ||
                 isTouchpadGestureRecent(static_cast<int>(event.which)))) {
                m_Mouse.suppressedMouseButtons |= mask;
                return;
            }
        }
    }

    // While not captured, nothing is forwarded. A left release inside the video turns on capture,
    // and since the matching press was also dropped, the host sees neither half of that click.
    if (!isCaptureActive()) {
        // The click that captures the mouse is for the client, not the host.
        if (!pressed && event.button == SDL_BUTTON_LEFT && isMouseInVideoRegion(event.x, event.y)) {
            setCaptureActive(true);
        }
        return;
    }

    // On the black bars a press means nothing to the host; a release must
    // still go out for a press made inside.
    if (m_Mouse.absoluteMouseMode && pressed && !isMouseInVideoRegion(event.x, event.y)) {
        return;
    }

    int button;
    switch (event.button) {
    case SDL_BUTTON_LEFT: button = BUTTON_LEFT; break;
    case SDL_BUTTON_MIDDLE: button = BUTTON_MIDDLE; break;
    case SDL_BUTTON_RIGHT: button = BUTTON_RIGHT; break;
    case SDL_BUTTON_X1: button = BUTTON_X1; break;
    case SDL_BUTTON_X2: button = BUTTON_X2; break;
    default:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unhandled button event: %d", event.button);
        return;
    }

    // Only left and right are swapped; middle, X1 and X2 stay as they are.
    if (m_Mouse.swapMouseButtons) {
        if (button == BUTTON_LEFT) {
            button = BUTTON_RIGHT;
        }
        else if (button == BUTTON_RIGHT) {
            button = BUTTON_LEFT;
        }
    }

    ZrSendMouseButtonEvent(pressed ? MOUSE_ACTION_PRESS : MOUSE_ACTION_RELEASE, button);
}

void StreamInputHandler::handleMouseWheelEvent(SDL_MouseWheelEvent& event)
{
    if (!isCaptureActive() || isSyntheticMouseId(event.which)) {
        return;
    }

    // While fingers rest on a native touchpad the host scrolls from the
    // contacts it receives; the system's own scroll events would double it.
    if (m_Touchpad.touchpadRawInputEnabled && (m_Touchpad.touchpadTransport == TT_FRAME ||
                                               m_Touchpad.touchpadTransport == TT_INDIVIDUAL)) {
        // Scrolling is suppressed while two or more contacts rest on the pad, or within 500 ms of
        // the last time that was seen. Each suppressed event moves that timestamp forward, so
        // continuous scrolling keeps extending the window.
        if (m_Touchpad.touchpadContacts.size() >= 2 ||
            (m_Touchpad.lastMultiFingerTicks != 0 &&
             event.timestamp - m_Touchpad.lastMultiFingerTicks <= 500)) {
            m_Touchpad.lastMultiFingerTicks = event.timestamp;
            return;
        }
    }

    if (isTouchpadGestureRecent(static_cast<int>(event.which))) {
        return;
    }

    if (m_Mouse.absoluteMouseMode) {
        int x, y;
        // In absolute mode, wheel input is dropped while the pointer is over the black bars.
        SDL_GetMouseState(&x, &y);
        if (!isMouseInVideoRegion(x, y)) {
            return;
        }
    }

    // preciseY and preciseX are in wheel notches, so fractional notches from smooth-scrolling
    // devices scale WHEEL_NOTCH_AMOUNT proportionally. The reverse setting negates both axes.
    if (event.preciseY != 0.0f) {
        const float amount = m_Mouse.reverseScrollDirection ? -event.preciseY : event.preciseY;
        ZrSendHighResScrollEvent(static_cast<int16_t>(amount * WHEEL_NOTCH_AMOUNT));
    }
    if (event.preciseX != 0.0f) {
        const float amount = m_Mouse.reverseScrollDirection ? -event.preciseX : event.preciseX;
        ZrSendHighResHScrollEvent(static_cast<int16_t>(amount * WHEEL_NOTCH_AMOUNT));
    }
}

void StreamInputHandler::updatePointerRegionLock()
{
    // Relative mode confines the pointer by itself.
    if (SDL_GetRelativeMouseMode()) {
        return;
    }

    // Until the user toggles the lock with its combo, it follows the window. With a Qt window, the
    // lock is on only in full screen with exactly one screen.
    if (!m_Mouse.pointerRegionLockToggled) {
        IInputSession* session = IInputSession::activeSession();
        if (session != nullptr && session->qtWindow() != nullptr) {
            m_Mouse.pointerRegionLock =
                session->isFullScreen() && QGuiApplication::screens().size() == 1;
        }
        else {
            // On one display desktop full screen locks too; with more, the
            // user may want to reach the others.
            const Uint32 flags = m_Window != nullptr
                                     ? SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP
                                     : 0;
            if (flags == SDL_WINDOW_FULLSCREEN) {
                m_Mouse.pointerRegionLock = true;
            }
            else if (flags == SDL_WINDOW_FULLSCREEN_DESKTOP) {
                m_Mouse.pointerRegionLock = SDL_GetNumVideoDisplays() == 1;
            }
            else {
                m_Mouse.pointerRegionLock = false;
            }
        }
    }

    if (m_Window == nullptr) {
        return;
    }
    // The pointer is confined to the video rectangle, not the whole window, and only during
    // absolute capture; otherwise any confinement is cleared.
    if (m_Mouse.absoluteCaptureActive && m_Mouse.pointerRegionLock) {
        int windowWidth, windowHeight;
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
        const SDL_Rect rect =
            videoRectangle(windowWidth, windowHeight, m_StreamWidth, m_StreamHeight);
        SDL_SetWindowMouseRect(m_Window, &rect);
    }
    else {
        SDL_SetWindowMouseRect(m_Window, nullptr);
    }
}

void StreamInputHandler::updateMouseAutoCapture()
{
    // A drag that leaves the window keeps delivering motion until the buttons
    // are up (motion handling ends the capture).
    if (m_Mouse.autoCaptureDisabled && m_Mouse.absoluteMouseMode && isCaptureActive()) {
        if ((SDL_GetMouseState(nullptr, nullptr) & kFiveButtonsMask) != 0) {
            SDL_CaptureMouse(SDL_TRUE);
        }
    }
}

void StreamInputHandler::syncLocalCursorMode()
{
    // The client draws the cursor only in absolute mode with showLocalCursor set.
    m_Cursor.localCursorMode = m_Mouse.absoluteMouseMode && m_Cursor.showLocalCursor;

    const int rc = ZrSendLocalCursorMode(m_Cursor.localCursorMode ? LOCAL_CURSOR_MODE_CLIENT_DRAWS
                                                                  : LOCAL_CURSOR_MODE_HOST_DRAWS);
    // Hosts without the message, and a connection not up (yet), are no failure.
    if (rc != CONTROL_SEND_OK && rc != CONTROL_SEND_UNSUPPORTED &&
        rc != CONTROL_SEND_NOT_CONNECTED) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to synchronize local cursor mode: %d",
                    rc);
    }

    // Any pending hide timer is cancelled on every mode change.
    if (m_Cursor.cursorHideTimer != 0) {
        SDL_RemoveTimer(m_Cursor.cursorHideTimer);
        m_Cursor.cursorHideTimer = 0;
    }
    if (m_Cursor.localCursorMode) {
        m_Cursor.remoteCursorVisible = true;
    }
    else if (m_Cursor.remoteCursor != nullptr) {
        if (SDL_GetCursor() == m_Cursor.remoteCursor) {
            SDL_SetCursor(SDL_GetDefaultCursor());
        }
        SDL_FreeCursor(m_Cursor.remoteCursor);
        m_Cursor.remoteCursor = nullptr;
    }
}
