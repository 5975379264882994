/*
 * Turns game-controller input into Qt key events for the focused window. enable() brings up the
 * controller subsystem, applies mappings and opens the attached controllers, and
 * updatePollingTimer runs a precise timer only while navigation is enabled and the window has
 * focus. Each tick pumps SDL, resynchronises held D-pad buttons after a pause, drains queued
 * events into presses and releases, then reads the left stick and repeats held directions.
 * keyForButton and keyForDirection pick the keys, switching to Tab, Space and page keys in
 * settings mode unless a pop-up has suspended it. disable() clears the held state, stops polling
 * and closes the opened controllers.
 */
#include "gamepad/sdlgamepadkeynavigation.h"

#include "gamepad/gamepadmapping.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace {

// Repeats are only sent from a poll, so this is also the step at which repeat timing can land.
const int kPollIntervalMs = 50;

// Polls arrive a few milliseconds early or late against each other; a
// repeat this close to its time is sent now rather than a whole poll later
// (which would turn 150 ms repeats into 200 ms ones).
const Uint32 kRepeatEarlinessMs = 10;

// Left stick: a direction starts beyond the first threshold and holds until
// the stick falls back inside the second, so it does not flicker at the edge.
const int kStickStartThreshold = 20000;
// Example: y at -21000 starts StickUp; at -17000 it still holds, and only above -16000 does the
// direction end.
const int kStickHoldThreshold = 16000;

// The D-pad buttons in the order of the repeat records.
const SDL_GameControllerButton kDpadButtons[4] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

// The slot in m_DpadRepeat for a D-pad button; -1 for every other button, which the event loop
// then sends without repeat tracking.
int dpadIndexOf(int button)
{
    for (int i = 0; i < 4; i++) {
        if (kDpadButtons[i] == button) {
            return i;
        }
    }
    return -1;
}

// Key repeat: a first repeat after 400 ms, then every 150 ms, and faster
// once the direction has been held for 1.6 s.
Uint32 repeatIntervalMs(Uint32 heldMs)
{
    // Example: held for 1000 ms gives 150 ms; the caller passes the held time with
    // kRepeatEarlinessMs already added.
    if (heldMs < 400) {
        return 400;
    }
    if (heldMs < 1600) {
        return 150;
    }
    return 75;
}

}  // namespace

// The timer is a child of this object, and nothing polls until both enable() and a focus notice
// have arrived.
SdlGamepadKeyNavigation::SdlGamepadKeyNavigation(StreamingPreferences* prefs, QObject* parent)
    : QObject(parent), m_Prefs(prefs), m_PollingTimer(new QTimer(this))
{
    // Coarse timers may be off by 5 %, which the repeat timing would show.
    m_PollingTimer->setTimerType(Qt::PreciseTimer);
    connect(m_PollingTimer, &QTimer::timeout, this, &SdlGamepadKeyNavigation::onPollingTimerFired);
}

SdlGamepadKeyNavigation::~SdlGamepadKeyNavigation()
{
    // Closes the controllers and releases the subsystem if navigation is still enabled.
    disable();
}

void SdlGamepadKeyNavigation::enable()
{
    // A second enable returns here, so the one SDL_InitSubSystem stays matched by the one
    // SDL_QuitSubSystem in disable().
    if (m_Enabled) {
        return;
    }
    // On failure m_Enabled stays false, so the timer never starts and disable() does nothing.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
        return;
    }
    // Applied before any controller is opened, so the opens below use the current mappings.
    GamepadMappingManager().applyMappings();

    // Every controller attached now is opened here; the add events SDL
    // queued for them would open them a second time.
    SDL_JoystickUpdate();
    SDL_FlushEvent(SDL_CONTROLLERDEVICEADDED);
    // Only indices SDL recognises as game controllers are opened; an open that fails is skipped.
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(i)) {
                m_Gamepads.append(gamepad);
            }
        }
    }

    // Set only once the controllers are open; the timer then starts if the window already has
    // focus.
    m_Enabled = true;
    updatePollingTimer();
}

void SdlGamepadKeyNavigation::disable()
{
    if (!m_Enabled) {
        return;
    }
    m_Enabled = false;
    // Cleared so a later enable does not repeat a direction held before this disable.
    m_StickDirection = StickNone;
    for (GamepadRepeatState& state : m_DpadRepeat) {
        state.held = false;
    }
    // Polling stops before the handles are closed, so no tick reads a closed controller.
    updatePollingTimer();

    for (SDL_GameController* gamepad : std::as_const(m_Gamepads)) {
        SDL_GameControllerClose(gamepad);
    }
    m_Gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadKeyNavigation::notifyWindowFocus(bool hasFocus)
{
    m_HasFocus = hasFocus;
    // Losing focus stops polling; regaining it restarts with m_FirstPoll set.
    updatePollingTimer();
}

void SdlGamepadKeyNavigation::setUiNavMode(bool settingsMode)
{
    m_SettingsMode = settingsMode;
}

void SdlGamepadKeyNavigation::suspendUiNavMode()
{
    // A count, so nested pop-ups each need their own resume before settings keys return.
    m_UiNavSuspendCount++;
}

void SdlGamepadKeyNavigation::resumeUiNavMode()
{
    // An unmatched resume is ignored, keeping the count at zero or above.
    if (m_UiNavSuspendCount > 0) {
        m_UiNavSuspendCount--;
    }
}

void SdlGamepadKeyNavigation::updatePollingTimer()
{
    // The timer runs exactly when both conditions hold; each caller changes one of them and then
    // calls this.
    const bool wanted = m_HasFocus && m_Enabled;
    if (m_PollingTimer->isActive() && !wanted) {
        m_PollingTimer->stop();
    }
    else if (!m_PollingTimer->isActive() && wanted) {
        // Buttons may have changed while nobody polled.
        m_FirstPoll = true;
        m_PollingTimer->start(kPollIntervalMs);
    }
}

bool SdlGamepadKeyNavigation::settingsModeInForce() const
{
    // Example: settings mode with one pop-up open gives false, so up and down send arrows.
    return m_SettingsMode && m_UiNavSuspendCount == 0;
}

SdlGamepadKeyNavigation::MappedKey SdlGamepadKeyNavigation::keyForDirection(int direction) const
{
    const bool settings = settingsModeInForce();
    // In settings mode up and down become Shift+Tab and Tab; left and right are always arrows, and
    // any other value maps to key 0, which sends nothing.
    switch (direction) {
    case StickUp:
        return settings ? MappedKey{Qt::Key_Tab, Qt::ShiftModifier}
                        : MappedKey{Qt::Key_Up, Qt::NoModifier};
    case StickDown:
        return settings ? MappedKey{Qt::Key_Tab, Qt::NoModifier}
                        : MappedKey{Qt::Key_Down, Qt::NoModifier};
    case StickLeft: return {Qt::Key_Left, Qt::NoModifier};
    case StickRight: return {Qt::Key_Right, Qt::NoModifier};
    default: return {0, Qt::NoModifier};
    }
}

SdlGamepadKeyNavigation::MappedKey SdlGamepadKeyNavigation::keyForButton(int button) const
{
    // The swap happens before the lookup, so with swapFaceButtons set, pressing A sends Escape.
    if (m_Prefs->swapFaceButtons) {
        switch (button) {
        case SDL_CONTROLLER_BUTTON_A: button = SDL_CONTROLLER_BUTTON_B; break;
        case SDL_CONTROLLER_BUTTON_B: button = SDL_CONTROLLER_BUTTON_A; break;
        case SDL_CONTROLLER_BUTTON_X: button = SDL_CONTROLLER_BUTTON_Y; break;
        case SDL_CONTROLLER_BUTTON_Y: button = SDL_CONTROLLER_BUTTON_X; break;
        default: break;
        }
    }

    const bool settings = settingsModeInForce();
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return {settings ? Qt::Key_Space : Qt::Key_Return, Qt::NoModifier};
    case SDL_CONTROLLER_BUTTON_B: return {Qt::Key_Escape, Qt::NoModifier};
    case SDL_CONTROLLER_BUTTON_X:
        // The pages open the on-screen keyboard with it.
        return {Qt::Key_Menu, Qt::NoModifier};
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_START:
        // The pages open the settings with it.
        return {Qt::Key_Hangup, Qt::NoModifier};
    // Outside settings mode the shoulders map to key 0 and send nothing.
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {settings ? Qt::Key_PageUp : 0, Qt::NoModifier};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return {settings ? Qt::Key_PageDown : 0, Qt::NoModifier};
    // The D-pad sends the same keys as the stick for each direction.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return keyForDirection(StickUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keyForDirection(StickDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return keyForDirection(StickLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return keyForDirection(StickRight);
    default: return {0, Qt::NoModifier};
    }
}

void SdlGamepadKeyNavigation::sendButton(int button, bool pressed) const
{
    const MappedKey mapped = keyForButton(button);
    // Button presses and releases are passed through one to one, so a held button holds its key
    // down.
    if (mapped.key != 0) {
        sendKeyEvent(pressed ? QEvent::KeyPress : QEvent::KeyRelease, mapped.key, mapped.modifiers);
    }
}

void SdlGamepadKeyNavigation::sendPressAndRelease(const MappedKey& key) const
{
    // Stick moves and every repeat are single taps: press and release at once.
    if (key.key != 0) {
        sendKeyEvent(QEvent::KeyPress, key.key, key.modifiers);
        sendKeyEvent(QEvent::KeyRelease, key.key, key.modifiers);
    }
}

void SdlGamepadKeyNavigation::repeatIfDue(const MappedKey& key, Uint32 pressTicks,
                                          Uint32& lastRepeatTicks, Uint32 now) const
{
    // Example: pressed at 0 and never repeated, at now = 390 both sides are 400 against the 150 ms
    // interval for 400 ms held, so the first repeat goes out; at 350 they are 360 against 400 and
    // nothing is sent.
    if (now - lastRepeatTicks + kRepeatEarlinessMs >=
        repeatIntervalMs(now - pressTicks + kRepeatEarlinessMs)) {
        sendPressAndRelease(key);
        lastRepeatTicks = now;
    }
}

void SdlGamepadKeyNavigation::resynchroniseHeldButtons()
{
    // Queued button events may predate the pause; the current states read below replace them.
    SDL_FlushEvents(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP);
    m_StickDirection = StickNone;
    for (GamepadRepeatState& state : m_DpadRepeat) {
        state.held = false;
    }

    const Uint32 now = SDL_GetTicks();
    for (SDL_GameController* gamepad : std::as_const(m_Gamepads)) {
        for (int i = 0; i < 4; i++) {
            // The held check sends one press for a direction held on two controllers, with repeat
            // timing starting now.
            if (SDL_GameControllerGetButton(gamepad, kDpadButtons[i]) && !m_DpadRepeat[i].held) {
                m_DpadRepeat[i] = {true, now, now};
                // The release follows with the button-up event.
                const MappedKey mapped = keyForButton(kDpadButtons[i]);
                sendKeyEvent(QEvent::KeyPress, mapped.key, mapped.modifiers);
            }
        }
    }
}

// The first controller whose stick is past a threshold decides. The current direction is kept
// while it stays past the hold threshold; otherwise the start thresholds are tried up, down, left,
// right, so x = 25000, y = -25000 gives StickUp.
int SdlGamepadKeyNavigation::readStickDirection() const
{
    for (SDL_GameController* gamepad : m_Gamepads) {
        const int x = SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY);

        switch (m_StickDirection) {
        case StickUp:
            if (y < -kStickHoldThreshold)
                return StickUp;
            break;
        case StickDown:
            if (y > kStickHoldThreshold)
                return StickDown;
            break;
        case StickLeft:
            if (x < -kStickHoldThreshold)
                return StickLeft;
            break;
        case StickRight:
            if (x > kStickHoldThreshold)
                return StickRight;
            break;
        default: break;
        }

        if (y < -kStickStartThreshold)
            return StickUp;
        if (y > kStickStartThreshold)
            return StickDown;
        if (x < -kStickStartThreshold)
            return StickLeft;
        if (x > kStickStartThreshold)
            return StickRight;
    }
    return StickNone;
}

void SdlGamepadKeyNavigation::onPollingTimerFired()
{
    // Run first, so the events and button states used below are current.
    SDL_JoystickUpdate();

    if (m_FirstPoll) {
        // Runs before the queue is drained, which the flush inside relies on.
        resynchroniseHeldButtons();
        m_FirstPoll = false;
    }

    SDL_Event event;
    // Every queued event is taken, of any type, one at a time.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (event.type) {
        case SDL_QUIT: QCoreApplication::quit(); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            const int dpad = dpadIndexOf(event.cbutton.button);
            if (dpad >= 0) {
                // A press records its time before the key is sent; a release clears held, which
                // stops the repeat loop below.
                m_DpadRepeat[dpad].held = pressed;
                if (pressed) {
                    m_DpadRepeat[dpad].pressTicks = m_DpadRepeat[dpad].lastRepeatTicks =
                        SDL_GetTicks();
                }
            }
            sendButton(event.cbutton.button, pressed);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which)) {
                // Keeps m_Gamepads free of duplicates, so disable() closes each handle once.
                if (m_Gamepads.contains(gamepad)) {
                    // SDL counts opens: give back the one just taken.
                    SDL_GameControllerClose(gamepad);
                }
                else {
                    m_Gamepads.append(gamepad);
                }
            }
            break;
        default:
            // Removed controllers stay open until navigation is disabled.
            break;
        }
    }

    const int direction = readStickDirection();
    const Uint32 now = SDL_GetTicks();
    // A new direction sends one tap and restarts its timing; going back to none sends nothing,
    // since taps need no release.
    if (direction != m_StickDirection) {
        m_StickDirection = direction;
        m_StickPressTime = now;
        if (direction != StickNone) {
            sendPressAndRelease(keyForDirection(direction));
            m_StickLastRepeatTime = now;
        }
    }
    else if (direction != StickNone) {
        repeatIfDue(keyForDirection(direction), m_StickPressTime, m_StickLastRepeatTime, now);
    }

    // Each held D-pad button repeats on its own timing, alongside the stick.
    for (int i = 0; i < 4; i++) {
        if (m_DpadRepeat[i].held) {
            repeatIfDue(keyForButton(kDpadButtons[i]), m_DpadRepeat[i].pressTicks,
                        m_DpadRepeat[i].lastRepeatTicks, now);
        }
    }
}

int SdlGamepadKeyNavigation::getConnectedGamepads()
{
    int count = 0;
    // Counts indices SDL recognises as game controllers, whether or not this object opened them.
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        count += SDL_IsGameController(i) ? 1 : 0;
    }
    return count;
}

bool SdlGamepadKeyNavigation::gamepadQuitComboEnabled()
{
    // Only the exact value 1 turns the combo off; 0 or true leave it enabled.
    return qgetenv("NO_GAMEPAD_QUIT") != "1";
}

int SdlGamepadKeyNavigation::gamepadUiStyle()
{
    // The first opened PlayStation or Nintendo controller sets the style; otherwise, including
    // with no controllers, it is Xbox.
    for (SDL_GameController* gamepad : std::as_const(m_Gamepads)) {
        switch (SDL_GameControllerGetType(gamepad)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return GUS_PLAYSTATION;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return GUS_NINTENDO;
        default: break;
        }
    }
    return GUS_XBOX;
}

QString SdlGamepadKeyNavigation::faceButtonGlyph(int logicalButton)
{
    // These label helpers all follow the style of the controllers open at the time of the call.
    return gamepadFaceButtonGlyph(static_cast<GamepadUiStyle>(gamepadUiStyle()), logicalButton);
}

QString SdlGamepadKeyNavigation::startButtonName()
{
    return gamepadStartButtonName(static_cast<GamepadUiStyle>(gamepadUiStyle()));
}

QString SdlGamepadKeyNavigation::selectButtonName()
{
    return gamepadSelectButtonName(static_cast<GamepadUiStyle>(gamepadUiStyle()));
}

QString SdlGamepadKeyNavigation::leftShoulderName()
{
    return gamepadLeftShoulderName(static_cast<GamepadUiStyle>(gamepadUiStyle()));
}

QString SdlGamepadKeyNavigation::rightShoulderName()
{
    return gamepadRightShoulderName(static_cast<GamepadUiStyle>(gamepadUiStyle()));
}

void SdlGamepadKeyNavigation::sendKeyEvent(QEvent::Type type, int key,
                                           Qt::KeyboardModifiers modifiers)
{
    QWindow* focusWindow = QGuiApplication::focusWindow();
    if (focusWindow == nullptr) {
        return;
    }
    // Empty text, not auto-repeat, count 1: repeats arrive as fresh presses.
    QKeyEvent event(type, key, modifiers, QString(), false, 1);
    QCoreApplication::sendEvent(focusWindow, &event);
}
