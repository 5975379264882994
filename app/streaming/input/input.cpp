/*
 * Builds and tears down one stream's input handler. The constructor copies the preferences into
 * the per-device state structs, sets SDL hints, fills the key combo table, places the stream's
 * gamepad filters ahead of SDL's own, and brings up the joystick and game-controller subsystems.
 * The destructor releases what is still held on the host while those subsystems are up, then quits
 * them and restores the filter hints it replaced. setWindow runs the per-window steps, and
 * releaseTouchInput ends touch and touchpad contacts for focus loss, capture release and
 * destruction.
 */
#include "streaming/input/input.h"

#include "gamepad/gamepadmapping.h"

#include <zrcore.h>

#include <QtGlobal>

#include <algorithm>

namespace {

// HAS_DESKTOP_ENVIRONMENT set to the integer 0 means a kiosk-like system
// without a window manager to go back to; anything else counts as a desktop.
bool hasDesktopEnvironment()
{
    // The flag is false when the variable is unset or not a number, so an unset variable counts as
    // a desktop.
    bool isInteger = false;
    const int value = qEnvironmentVariableIntValue("HAS_DESKTOP_ENVIRONMENT", &isInteger);
    return !isInteger || value != 0;
}

// SDL's own auto-capture misbehaves before 2.30.50; SDL3 (through sdl2-compat)
// announces itself with a hint.
bool sdlAutoCaptureUsable()
{
    SDL_version version;
    SDL_GetVersion(&version);
    if (version.major == 2 && version.minor >= 30 && version.patch >= 50) {
        return true;
    }
    return SDL_GetHint("SDL3_VERSION") != nullptr;
}

// A null QString when the hint is unset.
QString hintText(const char* name)
{
    const char* value = SDL_GetHint(name);
    return value != nullptr ? QString::fromUtf8(value) : QString();
}

}  // namespace

StreamInputHandler::StreamInputHandler(StreamingPreferences* preferences, int streamWidth,
                                       int streamHeight, bool dualSenseHapticsForwarding)
    : m_StreamWidth(streamWidth), m_StreamHeight(streamHeight)
{
    // Copies: a later change of the preferences does not reach a running handler.
    m_Keyboard.swapWinAltKeys = preferences->swapWinAltKeys;
    m_Keyboard.captureSysKeysMode = preferences->captureSysKeysMode;
    m_Mouse.swapMouseButtons = preferences->swapMouseButtons;
    m_Mouse.reverseScrollDirection = preferences->reverseScrollDirection;
    m_Mouse.absoluteMouseMode = preferences->absoluteMouseMode;
    m_Cursor.showLocalCursor = preferences->showLocalCursor;
    m_Gamepad.multiController = preferences->multiController;
    m_Gamepad.gamepadMouse = preferences->gamepadMouse;
    m_Gamepad.dualSenseHapticsForwarding = dualSenseHapticsForwarding;
    m_Gamepad.swapFaceButtons = preferences->swapFaceButtons;
    m_Gamepad.gamepadQuitCombo = preferences->gamepadQuitCombo;
    // Any value other than exactly 1, unset included, leaves the gamepad quit combo on.
    m_Gamepad.quitComboEnabled = qgetenv("NO_GAMEPAD_QUIT") != "1";
    // Clamped to 0..30 percent: e.g. 45 becomes 30 and -5 becomes 0.
    m_Gamepad.gamepadDeadzone = std::max(std::min(preferences->gamepadDeadzone, 30), 0);
    m_Touch.absoluteTouchMode = preferences->absoluteTouchMode;
    // Off when the hint is unset.
    m_Touchpad.touchpadRawInputEnabled =
        SDL_GetHintBoolean("SDL_TRACKPAD_IS_TOUCH_ONLY", SDL_FALSE);

    // The client draws the cursor only in absolute mouse mode with the local cursor shown.
    m_Cursor.localCursorMode = m_Mouse.absoluteMouseMode && m_Cursor.showLocalCursor;

    // Without a desktop to switch to, system keys always go to the host.
    if (!hasDesktopEnvironment()) {
        m_Keyboard.captureSysKeysMode = StreamingPreferences::CSK_ALWAYS;
    }

    if (sdlAutoCaptureUsable()) {
        m_Mouse.autoCaptureDisabled = false;
    }
    else {
        // SDL's auto-capture is switched off and the fact kept in m_Mouse for the mouse code.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        m_Mouse.autoCaptureDisabled = true;
    }

    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS,
                preferences->backgroundGamepad ? "1" : "0");
    // Alt+Tab is not let out of a grabbed window and Alt+F4 does not close it; the destructor
    // turns the Alt+F4 hint back off.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS4_RUMBLE, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS5_RUMBLE, "1");

    struct ComboKey
    {
        SDL_Keycode keyCode;
        SDL_Scancode scanCode;
        bool needsDesktop;
    };
    // Indexed by KeyCombo, so entries must stay in enum order. A combo marked needsDesktop is
    // disabled when there is no desktop environment.
    static const ComboKey kComboKeys[KC_MAX] = {
        {SDLK_q, SDL_SCANCODE_Q, false},  // KC_QUIT
        {SDLK_z, SDL_SCANCODE_Z, true},   // KC_TOGGLE_MOUSE_CAPTURE
        {SDLK_x, SDL_SCANCODE_X, true},   // KC_TOGGLE_FULLSCREEN
        {SDLK_s, SDL_SCANCODE_S, false},  // KC_TOGGLE_STATS
        {SDLK_m, SDL_SCANCODE_M, false},  // KC_TOGGLE_MOUSE_MODE
        {SDLK_c, SDL_SCANCODE_C, false},  // KC_TOGGLE_CURSOR
        {SDLK_d, SDL_SCANCODE_D, true},   // KC_MINIMIZE
        {SDLK_v, SDL_SCANCODE_V, false},  // KC_TYPE_CLIPBOARD_TEXT
        {SDLK_l, SDL_SCANCODE_L, false},  // KC_TOGGLE_POINTER_REGION_LOCK
        {SDLK_e, SDL_SCANCODE_E, false},  // KC_QUIT_AND_EXIT
        {SDLK_k, SDL_SCANCODE_K, true},   // KC_TOGGLE_KEYBOARD_GRAB
    };
    for (int i = 0; i < KC_MAX; i++) {
        m_Keyboard.keyCombos[i] = {static_cast<KeyCombo>(i), kComboKeys[i].keyCode,
                                   kComboKeys[i].scanCode,
                                   !kComboKeys[i].needsDesktop || hasDesktopEnvironment()};
    }

    // Device filters: the stream's own list first, then whatever was set.
    m_Gamepad.savedIgnoreDevices = hintText(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES);
    m_Gamepad.savedIgnoreDevicesExcept = hintText(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT);
    QString ignore = qEnvironmentVariable("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
    // The trailing comma keeps SDL's saved list a separate entry: stream list A becomes A,
    // followed by the saved value.
    if (!ignore.isEmpty() && !ignore.endsWith(QLatin1Char(','))) {
        ignore += QLatin1Char(',');
    }
    ignore += m_Gamepad.savedIgnoreDevices;
    // Only the stream's except list is set; the saved one comes back in the destructor.
    const QString except = qEnvironmentVariable("STREAM_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT");
    m_Gamepad.ignoredDeviceGuids = qEnvironmentVariable("STREAM_IGNORE_DEVICE_GUIDS")
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts);
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, ignore.toUtf8().constData());
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, except.toUtf8().constData());

    // A failure is logged and construction carries on.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_InitSubSystem(SDL_INIT_JOYSTICK) failed: %s", SDL_GetError());
    }

    // Applied before the game-controller subsystem comes up, so the mappings are in place when it
    // opens pads.
    GamepadMappingManager().applyMappings();

    // Pads present now are announced by the add events SDL queues when the
    // subsystem comes up; older ones would open them twice.
    SDL_FlushEvent(SDL_CONTROLLERDEVICEADDED);
    SDL_FlushEvent(SDL_CONTROLLERDEVICEREMOVED);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
    }

    // Taken once both subsystems are up.
    m_Gamepad.activeGamepadMask = getAttachedGamepadMask();
}

StreamInputHandler::~StreamInputHandler()
{
    // Pen and touch are released first, then the cursor, rumble and gamepads, all while SDL's
    // controller subsystems are still running.
    detachPenInput(false);

    SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "0");

    m_Touchpad.rawInputContext.reset();

    releaseTouchInput();

    if (m_Cursor.cursorHideTimer != 0) {
        SDL_RemoveTimer(m_Cursor.cursorHideTimer);
        m_Cursor.cursorHideTimer = 0;
    }
    if (m_Cursor.remoteCursor != nullptr) {
        // The default cursor is set first when the cursor about to be freed is the one in use.
        if (SDL_GetCursor() == m_Cursor.remoteCursor) {
            SDL_SetCursor(SDL_GetDefaultCursor());
        }
        SDL_FreeCursor(m_Cursor.remoteCursor);
        m_Cursor.remoteCursor = nullptr;
    }

    stopRumble();
    closeGamepads();

    // Each timer still set is removed and zeroed.
    for (SDL_TimerID* timer :
         {&m_Touch.touchLongPressTimer, &m_Touch.leftReleaseTimer, &m_Touch.rightReleaseTimer,
          &m_Touch.relativeLongPressTimer, &m_Cursor.cursorHideTimer}) {
        if (*timer != 0) {
            SDL_RemoveTimer(*timer);
            *timer = 0;
        }
    }

    // Game controller before joystick, the reverse of their start in the constructor.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES,
                m_Gamepad.savedIgnoreDevices.toUtf8().constData());
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT,
                m_Gamepad.savedIgnoreDevicesExcept.toUtf8().constData());
}

void StreamInputHandler::setWindow(SDL_Window* window)
{
    // Touch feedback visuals count as on again for the new window; each per-window step below runs
    // again for it.
    m_Touch.touchFeedbackDisabled = false;
    m_Window = window;
    attachPenInput();
    attachRawTouchpadInput();
    disableIme();
}

void StreamInputHandler::releaseTouchInput()
{
    resetNativeTouchpad();

    if (m_Touch.relativeLongPressTimer != 0) {
        SDL_RemoveTimer(m_Touch.relativeLongPressTimer);
        m_Touch.relativeLongPressTimer = 0;
    }
    // A button held by relative touch is released on the host before its fingers are forgotten, so
    // it does not stay pressed there.
    if (m_Touch.relativeHeldButton != 0) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, m_Touch.relativeHeldButton);
        m_Touch.relativeHeldButton = 0;
    }
    m_Touch.relativeFingers = {};
    m_Touch.relativeFingerCount = 0;

    // Raw touchpad contacts are released with a null device.
    releaseRawTouchpadContacts(nullptr);
}
