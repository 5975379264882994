/*
 * Turns SDL keyboard events into host key events. handleKeyEvent drops auto-repeats and lets a
 * press held with Ctrl, Alt and Shift trigger an enabled special combo instead. Otherwise it
 * builds the modifier byte, maps the scancode through mapScancode (the Alt/Windows swap first,
 * then the fixed table) and hands the result to sendKey. sendKey records each pressed key in a
 * held-key set under an identity from heldKeyId, and raiseAllKeys later turns those identities
 * back into key-ups, as notifyFocusLost does. Whether the Windows keys reach the host depends on
 * isSystemKeyCaptureActive, which reads the grab state that only updateKeyboardGrab writes.
 */
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include <zrcore.h>

#include <QWindow>

namespace {

// Set in the modifier byte for keys the host must treat as extended keys.
constexpr uint8_t kModifierExtendedKey = 0x10;
// Flags byte: the host must not normalise the key code.
constexpr uint8_t kFlagNonNormalized = 0x01;

// ORed into every key code handleKeyEvent sends, so it also sits in the low 16 bits of each
// held-key identity.
constexpr uint16_t kKeyCodeMarker = 0x8000;

// One fixed-table entry: extended becomes kModifierExtendedKey in the modifier byte, and flags
// goes out unchanged.
struct TableKey
{
    uint16_t keyCode;  // 0: the scancode has no host key
    bool extended;
    uint8_t flags;
};

// Keys that map the same way whatever the preferences say.
TableKey tableKey(int scancode)
{
    // The ranges rely on SDL numbering these scancodes consecutively; for example SDL_SCANCODE_C
    // gives 0x41 + 2 = 0x43.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return {static_cast<uint16_t>(0x41 + scancode - SDL_SCANCODE_A), false, 0};
    }
    // SDL numbers 0 after 9, so only 1 to 9 form a range here and 0 has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return {static_cast<uint16_t>(0x31 + scancode - SDL_SCANCODE_1), false, 0};
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return {static_cast<uint16_t>(0x70 + scancode - SDL_SCANCODE_F1), false, 0};
    }
    // Keypad 1 to 9 give 0x61 to 0x69; keypad 0 is handled in the switch.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return {static_cast<uint16_t>(0x61 + scancode - SDL_SCANCODE_KP_1), false, 0};
    }
    // F13 gives 0x7C and F24 gives 0x7C + 11 = 0x87.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) {
        return {static_cast<uint16_t>(0x7C + scancode - SDL_SCANCODE_F13), false, 0};
    }

    switch (scancode) {
    case SDL_SCANCODE_0: return {0x30, false, 0};
    case SDL_SCANCODE_RETURN: return {0x0D, false, 0};
    case SDL_SCANCODE_ESCAPE: return {0x1B, false, 0};
    case SDL_SCANCODE_BACKSPACE: return {0x08, false, 0};
    case SDL_SCANCODE_TAB: return {0x09, false, 0};
    case SDL_SCANCODE_SPACE: return {0x20, false, 0};
    case SDL_SCANCODE_MINUS: return {0xBD, false, 0};
    case SDL_SCANCODE_EQUALS: return {0xBB, false, 0};
    case SDL_SCANCODE_LEFTBRACKET: return {0xDB, false, 0};
    case SDL_SCANCODE_RIGHTBRACKET: return {0xDD, false, 0};
    case SDL_SCANCODE_BACKSLASH: return {0xDC, false, 0};
    case SDL_SCANCODE_SEMICOLON: return {0xBA, false, 0};
    case SDL_SCANCODE_APOSTROPHE: return {0xDE, false, 0};
    case SDL_SCANCODE_GRAVE: return {0xC0, false, 0};
    case SDL_SCANCODE_COMMA: return {0xBC, false, 0};
    case SDL_SCANCODE_PERIOD: return {0xBE, false, 0};
    case SDL_SCANCODE_SLASH: return {0xBF, false, 0};
    case SDL_SCANCODE_CAPSLOCK: return {0x14, false, 0};
    case SDL_SCANCODE_PRINTSCREEN: return {0x2C, true, 0};
    case SDL_SCANCODE_SCROLLLOCK: return {0x91, false, 0};
    case SDL_SCANCODE_PAUSE: return {0x13, false, 0};
    case SDL_SCANCODE_INSERT: return {0x2D, true, 0};
    case SDL_SCANCODE_HOME: return {0x24, true, 0};
    case SDL_SCANCODE_PAGEUP: return {0x21, true, 0};
    case SDL_SCANCODE_DELETE: return {0x2E, true, 0};
    case SDL_SCANCODE_END: return {0x23, true, 0};
    case SDL_SCANCODE_PAGEDOWN: return {0x22, true, 0};
    case SDL_SCANCODE_RIGHT: return {0x27, true, 0};
    case SDL_SCANCODE_LEFT: return {0x25, true, 0};
    case SDL_SCANCODE_DOWN: return {0x28, true, 0};
    case SDL_SCANCODE_UP: return {0x26, true, 0};
    case SDL_SCANCODE_NUMLOCKCLEAR: return {0x90, false, 0};
    case SDL_SCANCODE_KP_DIVIDE: return {0x6F, true, 0};
    case SDL_SCANCODE_KP_MULTIPLY: return {0x6A, false, 0};
    case SDL_SCANCODE_KP_MINUS: return {0x6D, false, 0};
    case SDL_SCANCODE_KP_PLUS: return {0x6B, false, 0};
    // Same code as Return; only the extended bit separates the keypad Enter.
    case SDL_SCANCODE_KP_ENTER: return {0x0D, true, 0};
    case SDL_SCANCODE_KP_0: return {0x60, false, 0};
    case SDL_SCANCODE_KP_PERIOD: return {0x6E, false, 0};
    case SDL_SCANCODE_NONUSBACKSLASH: return {0xE2, false, 0};
    case SDL_SCANCODE_APPLICATION: return {0x5D, true, 0};
    case SDL_SCANCODE_EXECUTE: return {0x2B, false, 0};
    case SDL_SCANCODE_HELP: return {0x2F, false, 0};
    case SDL_SCANCODE_SELECT: return {0x29, false, 0};
    case SDL_SCANCODE_KP_COMMA: return {0x6C, false, 0};
    // Sends the same code as SDL_SCANCODE_NONUSBACKSLASH but with kFlagNonNormalized set;
    // INTERNATIONAL3 likewise shares the code of BACKSLASH.
    case SDL_SCANCODE_INTERNATIONAL1: return {0xE2, false, kFlagNonNormalized};
    case SDL_SCANCODE_INTERNATIONAL3: return {0xDC, false, kFlagNonNormalized};
    case SDL_SCANCODE_LANG1: return {0x1C, false, 0};
    case SDL_SCANCODE_LANG2: return {0x1D, false, 0};
    case SDL_SCANCODE_CLEAR: return {0x0C, false, 0};
    case SDL_SCANCODE_LCTRL: return {0xA2, false, 0};
    case SDL_SCANCODE_LSHIFT: return {0xA0, false, 0};
    case SDL_SCANCODE_RSHIFT: return {0xA1, false, 0};
    case SDL_SCANCODE_RCTRL: return {0xA3, true, 0};
    case SDL_SCANCODE_AC_SEARCH: return {0xAA, true, 0};
    case SDL_SCANCODE_AC_HOME: return {0xAC, true, 0};
    case SDL_SCANCODE_AC_BACK: return {0xA6, true, 0};
    case SDL_SCANCODE_AC_FORWARD: return {0xA7, true, 0};
    case SDL_SCANCODE_AC_STOP: return {0xA9, true, 0};
    case SDL_SCANCODE_AC_REFRESH: return {0xA8, true, 0};
    case SDL_SCANCODE_AC_BOOKMARKS: return {0xAB, true, 0};
    // Alt and the Windows keys also land here, which is why mapScancode handles them before
    // consulting the table.
    default: return {0, false, 0};
    }
}

bool isGuiKey(SDL_Scancode scancode)
{
    return scancode == SDL_SCANCODE_LGUI || scancode == SDL_SCANCODE_RGUI;
}

}  // namespace

// Returns false and leaves key untouched when the scancode has no host key, so callers must not
// use key then. With swapWinAltKeys, left Alt sends 0x5B extended, which is exactly what left
// Windows sends without the swap, and the reverse also holds.
bool StreamInputHandler::mapScancode(SDL_Scancode scancode, bool swapWinAltKeys, HostKey& key)
{
    // Alt and the Windows keys trade places with swapWinAltKeys.
    switch (scancode) {
    case SDL_SCANCODE_LALT:
        key = swapWinAltKeys ? HostKey{0x5B, true, 0} : HostKey{0xA4, false, 0};
        return true;
    case SDL_SCANCODE_LGUI:
        key = swapWinAltKeys ? HostKey{0xA4, false, 0} : HostKey{0x5B, true, 0};
        return true;
    case SDL_SCANCODE_RALT:
        key = swapWinAltKeys ? HostKey{0x5C, true, 0} : HostKey{0xA5, true, 0};
        return true;
    case SDL_SCANCODE_RGUI:
        key = swapWinAltKeys ? HostKey{0xA5, true, 0} : HostKey{0x5C, true, 0};
        return true;
    default: break;
    }

    const TableKey entry = tableKey(scancode);
    if (entry.keyCode == 0) {
        return false;
    }
    key = {entry.keyCode, entry.extended, entry.flags};
    return true;
}

// Only the 0x10 bit of modifiers is kept. For example, keyCode 0x8026, extended, with flags 0
// gives 0x8026 | (0x10 << 16) = 0x00108026.
uint32_t StreamInputHandler::heldKeyId(uint16_t keyCode, uint8_t modifiers, uint8_t flags)
{
    // Shift/Ctrl/Alt/Meta are left out, so a key pressed with one modifier
    // state and released with another is the same key; the extended bit and
    // the flags stay so that a key-up made from the identity carries them.
    return static_cast<uint32_t>(keyCode) |
           (static_cast<uint32_t>(modifiers & kModifierExtendedKey) << 16) |
           (static_cast<uint32_t>(flags) << 24);
}

// Only presses with Ctrl, Alt and Shift all held qualify, and releases always yield nothing. The
// first enabled entry in list order wins, and every entry is tried by symbol before any is tried
// by scancode.
std::optional<KeyCombo> StreamInputHandler::specialKeyCombo(const SDL_KeyboardEvent& event) const
{
    const Uint16 mod = event.keysym.mod;
    if (event.state != SDL_PRESSED || (mod & KMOD_CTRL) == 0 || (mod & KMOD_ALT) == 0 ||
        (mod & KMOD_SHIFT) == 0) {
        return std::nullopt;
    }
    // By symbol first, so the combo follows the keyboard layout; then by
    // position for layouts where the letter is elsewhere.
    for (const KeyComboEntry& combo : m_Keyboard.keyCombos) {
        if (combo.enabled && combo.keyCode == event.keysym.sym) {
            return combo.id;
        }
    }
    for (const KeyComboEntry& combo : m_Keyboard.keyCombos) {
        if (combo.enabled && combo.scanCode == event.keysym.scancode) {
            return combo.id;
        }
    }
    return std::nullopt;
}

void StreamInputHandler::handleKeyEvent(const SDL_KeyboardEvent& event)
{
    // The host repeats held keys itself: SDL's auto-repeats stop here, the
    // one place they are dropped (the session passes every key event on).
    if (event.repeat != 0) {
        return;
    }

    const bool down = event.state == SDL_PRESSED;
    const Uint16 mod = event.keysym.mod;

    // A combo press is consumed here before the modifiers are built, so nothing reaches the host
    // for it.
    if (const std::optional<KeyCombo> combo = specialKeyCombo(event)) {
        performSpecialKeyCombo(*combo);
        return;
    }

    uint8_t modifiers = 0;
    if ((mod & KMOD_CTRL) != 0) {
        modifiers |= KEY_MODIFIER_CTRL;
    }
    // With swapWinAltKeys, Alt reports the Meta modifier and the Windows keys report Alt, matching
    // the key swap in mapScancode. The Windows modifier counts only while system keys are
    // captured.
    if ((mod & KMOD_ALT) != 0) {
        modifiers |= m_Keyboard.swapWinAltKeys ? KEY_MODIFIER_META : KEY_MODIFIER_ALT;
    }
    if ((mod & KMOD_SHIFT) != 0) {
        modifiers |= KEY_MODIFIER_SHIFT;
    }
    if ((mod & KMOD_GUI) != 0 && isSystemKeyCaptureActive()) {
        modifiers |= m_Keyboard.swapWinAltKeys ? KEY_MODIFIER_ALT : KEY_MODIFIER_META;
    }

    const SDL_Scancode scancode = event.keysym.scancode;
    // The Windows keys belong to the local desktop unless system keys are captured.
    if (isGuiKey(scancode) && !isSystemKeyCaptureActive()) {
        return;
    }
    HostKey key;
    if (!mapScancode(scancode, m_Keyboard.swapWinAltKeys, key)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unhandled button event: %d", scancode);
        return;
    }
    // The extended bit goes into the modifier byte, so it also becomes part of the held-key
    // identity.
    if (key.extended) {
        modifiers |= kModifierExtendedKey;
    }

    sendKey(down, key.keyCode | kKeyCodeMarker, modifiers, key.flags);
}

void StreamInputHandler::sendKey(bool down, uint16_t keyCode, uint8_t modifiers, uint8_t flags)
{
    // Marked before sending: a press that fails to go out is still raised later.
    const uint32_t id = heldKeyId(keyCode, modifiers, flags);
    // The identity is recorded before the send, and failures are only logged. A failed press
    // therefore still counts as held, and a failed release still clears its key. Pressing the same
    // key twice leaves one entry, since the set holds each identity once.
    if (down) {
        m_Keyboard.heldKeys.insert(id);
    }
    else {
        m_Keyboard.heldKeys.remove(id);
    }

    // What was typed stays out of the log: direction and count only.
    const char* direction = down ? "down" : "up";
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "Keyboard %s: keysDown=%d", direction,
                 heldKeyCount());

    const int rc = ZrSendKeyboardEvent2(static_cast<int16_t>(keyCode),
                                        down ? KEY_ACTION_DOWN : KEY_ACTION_UP, modifiers, flags);
    if (rc != INPUT_SEND_OK) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "ZrSendKeyboardEvent2 failed: rc=%d action=%s keysDown=%d", rc, direction,
                    heldKeyCount());
    }
}

// With releaseLocally, each successful key-up removes its identity and failed ones stay for the
// next call. Without it the set is left as is, so a later call sends every key-up again. An empty
// set returns before anything is logged.
void StreamInputHandler::raiseAllKeys(bool releaseLocally)
{
    if (m_Keyboard.heldKeys.isEmpty()) {
        return;
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Raising %d keys%s", heldKeyCount(),
                releaseLocally ? "" : " (keeping local state for retry)");

    int failures = 0;
    // Iterates a copy because the loop removes entries from the set itself.
    const QSet<uint32_t> snapshot = m_Keyboard.heldKeys;
    for (uint32_t id : snapshot) {
        // Splits the identity back into its parts: the low 16 bits as the code (marker included),
        // bits 16 to 23 as the modifier byte, which now holds only the extended bit, and the top
        // byte as flags.
        const int rc = ZrSendKeyboardEvent2(static_cast<int16_t>(id & 0xFFFF), KEY_ACTION_UP,
                                            (id >> 16) & 0xFF, id >> 24);
        if (rc != INPUT_SEND_OK) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "ZrSendKeyboardEvent2 failed while raising key: rc=%d", rc);
            failures++;
        }
        else if (releaseLocally) {
            m_Keyboard.heldKeys.remove(id);
        }
    }

    if (releaseLocally && failures > 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Keeping %d keys marked down for a later retry",
                    failures);
    }
}

// Touch and pen are released first, then pointer capture may be dropped, and the held keys are
// raised last and cleared locally when their key-ups succeed.
void StreamInputHandler::notifyFocusLost()
{
    // With no window the flags are logged as 0.
    const Uint32 windowFlags = m_Window != nullptr ? SDL_GetWindowFlags(m_Window) : 0;
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Input focus lost: windowFlags=0x%08x keysDown=%d capture=%d", windowFlags,
                heldKeyCount(), isCaptureActive() ? 1 : 0);

    releaseTouchInput();
    resetPenState(true);

    // A full-screen stream keeps its capture, and absolute mode never grabs
    // the pointer in the first place.
    if (!isStreamWindowFullScreen(m_Window) && !m_Mouse.absoluteMouseMode) {
        setCaptureActive(false);
    }

    raiseAllKeys(true);
}

// True only when the mode is not off, a window exists and has input focus, and updateKeyboardGrab
// last granted the grab. In full-screen-only mode the window must also be full screen.
// keyboardGrabbed is set only by updateKeyboardGrab, so that method has to run after capture or
// full-screen changes for this result to follow them.
bool StreamInputHandler::isSystemKeyCaptureActive()
{
    if (m_Keyboard.captureSysKeysMode == StreamingPreferences::CSK_OFF || m_Window == nullptr) {
        return false;
    }
    if ((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS) == 0 ||
        !m_Keyboard.keyboardGrabbed) {
        return false;
    }
    return m_Keyboard.captureSysKeysMode != StreamingPreferences::CSK_FULLSCREEN ||
           isStreamWindowFullScreen(m_Window);
}

void StreamInputHandler::updateKeyboardGrab()
{
    // Grabs while capture is active and the mode is always, or is any other non-off mode with the
    // window full screen.
    const bool grab = m_Keyboard.captureSysKeysMode != StreamingPreferences::CSK_OFF &&
                      isCaptureActive() &&
                      (m_Keyboard.captureSysKeysMode == StreamingPreferences::CSK_ALWAYS ||
                       isStreamWindowFullScreen(m_Window));
    if (m_Window != nullptr) {
        SDL_SetWindowKeyboardGrab(m_Window, grab ? SDL_TRUE : SDL_FALSE);
    }
    // Stored even with no window; isSystemKeyCaptureActive still returns false then.
    m_Keyboard.keyboardGrabbed = grab;
}

// An embedded Qt window's state decides first. Otherwise the session's SDL window replaces the
// argument, even when it is null, so the argument is used only when no session is running.
// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so both full-screen styles
// count.
bool isStreamWindowFullScreen(SDL_Window* window)
{
    if (IInputSession* session = IInputSession::activeSession()) {
        if (QWindow* qtWindow = session->qtWindow()) {
            return (qtWindow->windowStates() & Qt::WindowFullScreen) != 0;
        }
        window = session->sdlWindow();
    }
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}
