/*
 * Carries out the client-side actions bound to special key combinations. performSpecialKeyCombo
 * logs each detected combo and then either calls a local helper that works through the active
 * input session or changes capture, cursor, keyboard-grab or pointer-lock state on the handler.
 * Helpers that need the session look it up through IInputSession::activeSession() on each call and
 * do nothing when there is none. Window changes go to the session's Qt window when it has one, and
 * otherwise to its SDL window. Quitting is requested by posting an SDL_QUIT event for the event
 * loop to act on, not by shutting down here.
 */
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"
#include "streaming/video/overlaymanager.h"

#include <zrcore.h>

#include <QCoreApplication>
#include <QWindow>

#include <string>

namespace {

// Shutdown is left to whoever drains SDL's queue; both quit combos end up here.
void pushQuitEvent()
{
    // Value-initialised so the fields of the event union that are not set below are zero.
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

void toggleStatsOverlay()
{
    IInputSession* session = IInputSession::activeSession();
    Overlay::OverlayManager* overlays = session != nullptr ? session->overlayManager() : nullptr;
    if (overlays == nullptr) {
        return;
    }
    // The new state is the opposite of the current one. Turning the overlay off also empties its
    // text, and either way a refresh is requested so the change shows.
    const bool enable = !overlays->isOverlayEnabled(Overlay::OverlayStats);
    overlays->setOverlayEnabled(Overlay::OverlayStats, enable);
    if (!enable) {
        overlays->setOverlayText(Overlay::OverlayStats, "");
    }
    overlays->refreshOverlay(Overlay::OverlayStats);
}

void minimizeStreamWindow()
{
    IInputSession* session = IInputSession::activeSession();
    if (session == nullptr) {
        return;
    }
    // The Qt window wins when both exist. processEvents lets Qt act on the minimise request now
    // rather than at the next turn of its event loop.
    if (QWindow* qtWindow = session->qtWindow()) {
        qtWindow->showMinimized();
        QCoreApplication::processEvents();
    }
    else if (SDL_Window* window = session->sdlWindow()) {
        SDL_MinimizeWindow(window);
    }
}

}  // namespace

// Each case logs first and then acts. KC_MAX takes no action.
void StreamInputHandler::performSpecialKeyCombo(KeyCombo combo)
{
    switch (combo) {
    case KC_QUIT:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quit key combo");
        pushQuitEvent();
        break;

    case KC_TOGGLE_MOUSE_CAPTURE:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected mouse capture toggle combo");
        // raiseAllKeys(true) follows this capture change, as it follows toggleFullScreen and the
        // start of typeClipboardText.
        setCaptureActive(!isCaptureActive());
        raiseAllKeys(true);
        break;

    case KC_TOGGLE_FULLSCREEN:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected full-screen toggle combo");
        toggleFullScreen();
        break;

    case KC_TOGGLE_STATS:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected stats toggle combo");
        toggleStatsOverlay();
        break;

    case KC_TOGGLE_MOUSE_MODE:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected mouse mode toggle combo");
        // Capture is dropped while absoluteMouseMode still holds the old mode, so
        // setCaptureActive(false) undoes the right one (relative mode or absolute capture). After
        // the flip, syncLocalCursorMode recomputes localCursorMode, which depends on the mode.
        // Recapturing then sets up the new mode.
        setCaptureActive(false);
        m_Mouse.absoluteMouseMode = !m_Mouse.absoluteMouseMode;
        syncLocalCursorMode();
        setCaptureActive(true);
        break;

    case KC_TOGGLE_CURSOR:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected show mouse combo");
        // A local cursor is only used in absolute mode (see syncLocalCursorMode), so in relative
        // mode the combo only logs a warning and leaves showLocalCursor unchanged.
        if (SDL_GetRelativeMouseMode()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Cursor can only be shown in remote desktop mouse mode");
            break;
        }
        m_Cursor.showLocalCursor = !m_Cursor.showLocalCursor;
        syncLocalCursorMode();
        updateCursorVisibility();
        break;

    case KC_MINIMIZE:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected minimize combo");
        minimizeStreamWindow();
        break;

    case KC_TYPE_CLIPBOARD_TEXT:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected type clipboard text combo");
        typeClipboardText();
        break;

    case KC_TOGGLE_POINTER_REGION_LOCK:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected pointer region lock toggle combo");
        m_Mouse.pointerRegionLock = !m_Mouse.pointerRegionLock;
        // Marking the lock as user-toggled stops updatePointerRegionLock from deriving it from the
        // full-screen state again later.
        m_Mouse.pointerRegionLockToggled = true;
        updatePointerRegionLock();
        break;

    case KC_QUIT_AND_EXIT:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quitAndExit key combo");
        // The session is asked to exit after the stream ends, and then the same quit event as
        // KC_QUIT is posted. The event is posted even when there is no session.
        if (IInputSession* session = IInputSession::activeSession()) {
            session->requestQuitAndExit();
        }
        pushQuitEvent();
        break;

    case KC_TOGGLE_KEYBOARD_GRAB:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected keyboard grab toggle combo");
        // This toggles on the grab actually in effect, not on the stored preference. Any other
        // CSK_ mode is replaced by CSK_OFF or CSK_ALWAYS.
        m_Keyboard.captureSysKeysMode = isSystemKeyCaptureActive()
                                            ? StreamingPreferences::CSK_OFF
                                            : StreamingPreferences::CSK_ALWAYS;
        updateKeyboardGrab();
        break;

    case KC_MAX: break;
    }
}

void StreamInputHandler::toggleFullScreen()
{
    IInputSession* session = IInputSession::activeSession();
    if (session == nullptr) {
        return;
    }

    // The target state is read before anything changes. With no Qt window and no SDL window,
    // goFullScreen is true, but no window is touched below.
    QWindow* qtWindow = session->qtWindow();
    SDL_Window* sdlWindow = session->sdlWindow();
    bool goFullScreen;
    if (qtWindow != nullptr) {
        goFullScreen = (qtWindow->windowStates() & Qt::WindowFullScreen) == 0;
    }
    else {
        goFullScreen =
            sdlWindow == nullptr || (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) == 0;
    }

    // The decoder is rebuilt for the new window size once its events arrive.
    session->destroyDecoderForWindowChange();

    if (qtWindow != nullptr) {
        if (goFullScreen) {
            qtWindow->showFullScreen();
        }
        else {
            qtWindow->showNormal();
        }
        QCoreApplication::processEvents();
    }
    else if (sdlWindow != nullptr) {
        // The session picks which full-screen flag to use; 0 returns the window to windowed mode.
        SDL_SetWindowFullscreen(sdlWindow, goFullScreen ? session->fullScreenFlag() : 0);
    }

    // The full-screen state has changed, so the grab and the pointer lock are recomputed.
    // updatePointerRegionLock derives the lock from the new state unless the user has toggled it.
    updateKeyboardGrab();
    updatePointerRegionLock();
    raiseAllKeys(true);
}

void StreamInputHandler::typeClipboardText()
{
    // Keys still down would change what the host makes of the typed text.
    raiseAllKeys(true);

    // The clipboard string is owned by the caller and released with SDL_free on both paths.
    // SDL_free accepts null, so a failed fetch needs no separate branch.
    char* text = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
    if (text == nullptr || text[0] == '\0') {
        SDL_free(text);
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No text in clipboard to paste!");
        return;
    }

    // CR LF becomes LF; a lone CR stays.
    std::string typed;
    for (const char* p = text; *p != '\0'; p++) {
        // For example, "a\r\nb" becomes "a\nb", while "a\rb" is kept as is. Reading p[1] stays in
        // bounds because *p is not the terminator.
        if (*p == '\r' && p[1] == '\n') {
            continue;
        }
        typed.push_back(*p);
    }
    SDL_free(text);

    // The length is passed explicitly, so the whole clipboard goes out as one UTF-8 text event.
    ZrSendUtf8TextEvent(typed.data(), static_cast<int>(typed.size()));
}
