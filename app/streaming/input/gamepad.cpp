// Gamepad slots of the stream input handler: opening and closing pads,
// announcing them to the host, their state, sensors and touchpads, and the
// host's feedback to them.
#include "gamepad/gamepadmapping.h"
#include "streaming/environment/environmentswitch.h"
#include "streaming/input/gamepadmath/gamepadmath.h"
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include <zrcore.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Keeps a fixed array of gamepad slots for the stream input handler and links SDL's controllers to
// the host's numbered controllers. An added controller is opened, checked for a duplicate add, a
// free slot and an ignored GUID, then given a controller number: its slot index in
// multi-controller mode, else 0. Its buttons, capabilities and family are worked out, and it is
// announced to the host. Axis, sensor and touchpad events find their slot by joystick instance id
// and are forwarded, and host feedback reaches a pad by using its controller number as a slot
// index. activeGamepadMask is set on add and cleared on removal, and it goes out with every state
// sent. The static_assert lets controllerTypeFor's family values be stored directly as the
// handler's ControllerType.
static_assert(GamepadMath::kFamilyUnknown == CT_UNKNOWN && GamepadMath::kFamilyXbox == CT_XBOX &&
                  GamepadMath::kFamilyPlayStation == CT_PLAYSTATION &&
                  GamepadMath::kFamilyNintendo == CT_NINTENDO &&
                  GamepadMath::kFamilyValve == CT_VALVE,
              "controller families must match the handler's ControllerType");

namespace {

// SDL's rumble lasts at most this long; the host renews or stops it.
constexpr Uint32 kRumbleDurationMs = 30000;
// SDL writes a GUID as 32 hex digits plus the terminating null.
constexpr int kGuidTextSize = 33;
// Byte count handed to SDL_GameControllerSendEffect with each adaptive-trigger effect; the
// caller's buffer must hold at least this many bytes.
constexpr int kDualSenseEffectSize = 47;
// Haptic capability bits of the opening log line.
constexpr unsigned kLogRumble = 0x10000;
constexpr unsigned kLogTriggerRumble = 0x40000;

// The same text serves the ignore-list check and the log lines, so a GUID copied from a log can be
// put on the ignore list.
QString guidText(SDL_JoystickGUID guid)
{
    char text[kGuidTextSize];
    SDL_JoystickGetGUIDString(guid, text, sizeof(text));
    return QString::fromLatin1(text);
}

bool isIgnoredGuid(const QStringList& ignored, const QString& guid)
{
    // Case-insensitive, so a list entry matches whether its hex digits are upper or lower case.
    return ignored.contains(guid, Qt::CaseInsensitive);
}

// Asks SDL about each of the first kMappedButtonCount buttons and sets GamepadMath's flag for each
// one the mapping has; unmapped buttons stay clear, and the host learns which ones the pad lacks.
uint32_t supportedButtonsOf(SDL_GameController* controller)
{
    uint32_t flags = 0;
    for (int button = 0; button < GamepadMath::kMappedButtonCount; button++) {
        if (SDL_GameControllerHasButton(controller,
                                        static_cast<SDL_GameControllerButton>(button))) {
            flags |= GamepadMath::buttonFlag(button);
        }
    }
    return flags;
}

uint32_t capabilitiesOf(SDL_GameController* controller, bool dualSenseHapticsForwarding)
{
    // Battery is claimed for every pad, whether or not SDL can report a power level.
    uint32_t caps = CC_BATTERY;
    // Triggers that are bound only as buttons do not count; one trigger bound to an axis is
    // enough.
    if (SDL_GameControllerGetBindForAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT).bindType ==
            SDL_CONTROLLER_BINDTYPE_AXIS ||
        SDL_GameControllerGetBindForAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT).bindType ==
            SDL_CONTROLLER_BINDTYPE_AXIS) {
        caps |= CC_ANALOG_TRIGGERS;
    }
    if (SDL_GameControllerHasRumble(controller)) {
        caps |= CC_RUMBLE;
    }
    if (SDL_GameControllerHasRumbleTriggers(controller)) {
        caps |= CC_TRIGGER_RUMBLE;
    }
    const int touchpads = SDL_GameControllerGetNumTouchpads(controller);
    // One touchpad sets CC_TOUCHPAD alone; two or more set both touchpad bits.
    if (touchpads > 0) {
        caps |= CC_TOUCHPAD;
    }
    if (touchpads > 1) {
        caps |= CC_MULTIPLE_TOUCHPADS;
    }
    if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL)) {
        caps |= CC_ACCELEROMETER;
    }
    if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_GYRO)) {
        caps |= CC_GYRO;
    }
    if (SDL_GameControllerHasLED(controller)) {
        caps |= CC_RGB_LED;
    }
    // Forwarding must be switched on, and SDL must see a PS5 pad; other PlayStation pads never get
    // this bit.
    if (dualSenseHapticsForwarding &&
        SDL_GameControllerGetType(controller) == SDL_CONTROLLER_TYPE_PS5) {
        caps |= CC_DUALSENSE_HAPTICS;
    }
    return caps;
}

void logOpenedGamepad(int slot, const GamepadState& state, const QString& guid)
{
    SDL_GameController* controller = state.controller;
    const char* name = SDL_GameControllerName(controller);
    // SDL allocates the mapping string, so it is freed with SDL_free after logging; a null string
    // is printed as "<null>".
    char* mapping = SDL_GameControllerMapping(controller);
    unsigned haptics = 0;
    if (SDL_GameControllerHasRumble(controller)) {
        haptics |= kLogRumble;
    }
    if (SDL_GameControllerHasRumbleTriggers(controller)) {
        haptics |= kLogTriggerRumble;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Gamepad %d (player %d) is: %s (VID/PID: 0x%.4x/0x%.4x) (haptic capabilities: "
                "0x%x) (mapping: %s -> %s)",
                slot, state.controllerNumber, name != nullptr ? name : "<null>",
                SDL_GameControllerGetVendor(controller), SDL_GameControllerGetProduct(controller),
                haptics, guid.toLatin1().constData(), mapping != nullptr ? mapping : "<null>");
    SDL_free(mapping);
}

// Moves the running stick to a pad's stick when that one is deflected
// further on either axis.
void mergeStick(int16_t& x, int16_t& y, int16_t otherX, int16_t otherY)
{
    // Both axes are taken together, so the sent stick keeps one pad's direction rather than mixing
    // axes from two pads. Example: running (1000, 0), other (0, -5000): |-5000| > |0| on Y, so the
    // result is (0, -5000).
    if (std::abs(otherX) > std::abs(x) || std::abs(otherY) > std::abs(y)) {
        x = otherX;
        y = otherY;
    }
}

// Host feedback addresses a pad by slot index: the host knows pads by the
// numbers the slots gave them. Null for a free slot or a number beyond them.
SDL_GameController* feedbackTarget(const std::array<GamepadState, kMaxGamepads>& gamepads,
                                   uint16_t controllerNumber)
{
    return controllerNumber < kMaxGamepads ? gamepads[controllerNumber].controller : nullptr;
}

bool sameSample(const float a[3], const float b[3])
{
    // The comparison is bytewise, so a sample counts as repeated only when all three floats match
    // bit for bit.
    return std::memcmp(a, b, sizeof(float) * 3) == 0;
}

}  // namespace

// Linear scan over the slots. Only occupied slots match, so events from pads that were never
// opened (ignored GUID, no free slot) get null and their callers drop them.
GamepadState* StreamInputHandler::findGamepadState(SDL_JoystickID joystickId)
{
    for (GamepadState& state : m_Gamepad.gamepads) {
        if (state.controller != nullptr && state.joystickId == joystickId) {
            return &state;
        }
    }
    return nullptr;
}

// The first occupied slot in slot order decides the style. Xbox, Valve and unknown pads, and
// having no pad at all, all give the Xbox style.
GamepadUiStyle StreamInputHandler::gamepadUiStyle()
{
    for (const GamepadState& state : m_Gamepad.gamepads) {
        if (state.controller == nullptr) {
            continue;
        }
        switch (state.type) {
        case CT_PLAYSTATION: return GUS_PLAYSTATION;
        case CT_NINTENDO: return GUS_NINTENDO;
        default: return GUS_XBOX;
        }
    }
    return GUS_XBOX;
}

int StreamInputHandler::getAttachedGamepadMask()
{
    if (!m_Gamepad.multiController) {
        // Every pad is merged into controller 0.
        return 1;
    }
    // Counts the attached devices SDL can map, not the open slots, so it works before any pad is
    // opened. Bits go to devices in index order; any device past kMaxGamepads is counted but gets
    // no bit. Example: three mappable devices, one of them ignored, give 0b11.
    int mask = 0;
    int count = 0;
    const int joysticks = SDL_NumJoysticks();
    for (int i = 0; i < joysticks; i++) {
        if (!SDL_IsGameController(i) ||
            isIgnoredGuid(m_Gamepad.ignoredDeviceGuids, guidText(SDL_JoystickGetDeviceGUID(i)))) {
            continue;
        }
        if (count < kMaxGamepads) {
            mask |= 1 << count;
        }
        count++;
    }
    return mask;
}

// Comma-separated names of attached joysticks that SDL cannot map but that look like pads; empty
// when none match or the subsystem fails to start. The subsystem is started and stopped around the
// probe.
QString StreamInputHandler::getUnmappedGamepads()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
        return QString();
    }
    // Loads the app's own mapping list first, so pads that only it can map are not listed as
    // unmapped.
    GamepadMappingManager().applyMappings();

    QString result;
    const int joysticks = SDL_NumJoysticks();
    for (int i = 0; i < joysticks; i++) {
        if (SDL_IsGameController(i)) {
            continue;
        }
        const char* name = SDL_JoystickNameForIndex(i);
        const QString guid = guidText(SDL_JoystickGetDeviceGUID(i));
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unmapped joystick: %s %s",
                    name != nullptr ? name : "<UNKNOWN>", guid.toLatin1().constData());
        // Only opened to read the axis, button and hat counts for the heuristic below; it is
        // closed again on every path after a successful open.
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to open joystick for query: %s",
                        SDL_GetError());
            continue;
        }
        const int axes = SDL_JoystickNumAxes(joystick);
        const int buttons = SDL_JoystickNumButtons(joystick);
        const int hats = SDL_JoystickNumHats(joystick);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Number of axes: %d | Number of buttons: %d | Number of hats: %d", axes,
                    buttons, hats);
        // The shape of a typical pad: two sticks and maybe analog triggers,
        // face, shoulder and menu buttons, at most one D-pad hat.
        if (axes >= 4 && axes <= 8 && buttons >= 8 && hats <= 1) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Joystick likely to be an unmapped game controller");
            if (!result.isEmpty()) {
                result += QStringLiteral(", ");
            }
            result += QString::fromUtf8(name != nullptr ? name : "<UNKNOWN>");
        }
        SDL_JoystickClose(joystick);
    }

    // Balances the init at the top of this method.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The probe's own device events must not reach a session loop later.
    SDL_FlushEvents(SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED);
    SDL_FlushEvents(SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED);
    return result;
}

bool StreamInputHandler::dualSenseAttached()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
        return false;
    }
    bool found = false;
    const int joysticks = SDL_NumJoysticks();
    // Reads SDL's type by device index without opening any pad, and stops at the first PS5 pad.
    for (int i = 0; i < joysticks && !found; i++) {
        found = SDL_GameControllerTypeForIndex(i) == SDL_CONTROLLER_TYPE_PS5;
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // As for the unmapped-gamepad probe: no device event of this look may
    // reach a session loop later.
    SDL_FlushEvents(SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED);
    SDL_FlushEvents(SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED);
    return found;
}

void StreamInputHandler::handleJoystickArrivalEvent(const SDL_JoyDeviceEvent& event)
{
    // Mappable joysticks arrive as controller device events instead; only the unmapped ones are
    // reported here.
    if (event.type != SDL_JOYDEVICEADDED || SDL_IsGameController(event.which)) {
        return;
    }
    // Only logged: the user learns why a pad does nothing.
    const char* name = SDL_JoystickNameForIndex(event.which);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Joystick discovered with no mapping: %s %s",
                name != nullptr ? name : "<UNKNOWN>",
                guidText(SDL_JoystickGetDeviceGUID(event.which)).toLatin1().constData());
    SDL_Joystick* joystick = SDL_JoystickOpen(event.which);
    if (joystick == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to open joystick for query: %s",
                    SDL_GetError());
        return;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Number of axes: %d | Number of buttons: %d | Number of hats: %d",
                SDL_JoystickNumAxes(joystick), SDL_JoystickNumButtons(joystick),
                SDL_JoystickNumHats(joystick));
    SDL_JoystickClose(joystick);
}

// Handles add and remove. With sendToHost false the slot is filled or freed without telling the
// host.
void StreamInputHandler::handleControllerDeviceEvent(const SDL_ControllerDeviceEvent& event,
                                                     bool sendToHost)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an add event, which is a device index; for a remove it is the instance id that
        // findGamepadState searches for.
        SDL_GameController* controller = SDL_GameControllerOpen(event.which);
        if (controller == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open gamepad: %s",
                         SDL_GetError());
            return;
        }
        // SDL hands out the same object for a pad opened twice; drop the
        // extra reference.
        for (const GamepadState& state : m_Gamepad.gamepads) {
            if (state.controller == controller) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                            "Received duplicate add event for controller index: %d", event.which);
                SDL_GameControllerClose(controller);
                return;
            }
        }
        // The lowest free slot is taken, so in multi-controller mode a pad gets the lowest free
        // controller number, and a pad plugged in again may end up with a different one.
        auto free = std::find_if(m_Gamepad.gamepads.begin(), m_Gamepad.gamepads.end(),
                                 [](const GamepadState& s) { return s.controller == nullptr; });
        if (free == m_Gamepad.gamepads.end()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No open gamepad slots found!");
            SDL_GameControllerClose(controller);
            return;
        }
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        const QString guid = guidText(SDL_JoystickGetGUID(joystick));
        if (isIgnoredGuid(m_Gamepad.ignoredDeviceGuids, guid)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping ignored device with GUID: %s",
                        guid.toLatin1().constData());
            SDL_GameControllerClose(controller);
            return;
        }

        const int slot = static_cast<int>(free - m_Gamepad.gamepads.begin());
        GamepadState& state = *free;
        // Wipes whatever the slot's last pad left behind (report intervals, timestamps, last
        // samples) before the new pad moves in.
        state = GamepadState{};
        // In single-controller mode every pad is number 0 and no player index is set, because the
        // host sees only one pad.
        state.controllerNumber = m_Gamepad.multiController ? static_cast<int16_t>(slot) : 0;
        if (m_Gamepad.multiController) {
            SDL_GameControllerSetPlayerIndex(controller, state.controllerNumber);
        }
        state.controller = controller;
        state.joystickId = SDL_JoystickInstanceID(joystick);
        logOpenedGamepad(slot, state, guid);

        if (m_Gamepad.multiController) {
            // Only multi-controller mode adds bits to the mask here; each bit is a controller
            // number.
            m_Gamepad.activeGamepadMask |= 1 << state.controllerNumber;
        }
        // Read before the arrival is sent, so the battery report can follow it in
        // sendGamepadArrival.
        const int powerLevel = SDL_JoystickCurrentPowerLevel(joystick);
        state.supportedButtons = supportedButtonsOf(controller);
        state.capabilities = capabilitiesOf(controller, m_Gamepad.dualSenseHapticsForwarding);
        state.type = GamepadMath::controllerTypeFor(SDL_GameControllerGetType(controller),
                                                    SDL_GameControllerGetVendor(controller),
                                                    SDL_GameControllerGetProduct(controller));
        // Set for a PlayStation-family pad whose mapping binds no touchpad button;
        // sendGamepadState then passes that pad's buttons through
        // GamepadMath::substituteBackGuideAsMisc.
        state.backGuideAsMisc =
            state.type == CT_PLAYSTATION &&
            SDL_GameControllerGetBindForButton(controller, SDL_CONTROLLER_BUTTON_TOUCHPAD)
                    .bindType == SDL_CONTROLLER_BINDTYPE_NONE;
        if (sendToHost) {
            sendGamepadArrival(state, powerLevel);
        }
    }
    else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Pads not found here (ignored or never given a slot) leave no trace to clean up.
        GamepadState* state = findGamepadState(event.which);
        if (state == nullptr) {
            return;
        }
        // Mouse emulation is ended while the slot still holds the pad's state, before the pad is
        // closed and the slot is reset.
        stopMouseEmulation(*state);
        SDL_GameControllerClose(state->controller);
        if (m_Gamepad.multiController) {
            // The bit is cleared before the neutral event below, so the host gets a mask without
            // this pad.
            m_Gamepad.activeGamepadMask &= ~(1 << state->controllerNumber);
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Gamepad %d is gone", state->controllerNumber);
        if (sendToHost) {
            // A neutral state with the pad's bit cleared tells the host it left.
            ZrSendMultiControllerEvent(state->controllerNumber,
                                       static_cast<int16_t>(m_Gamepad.activeGamepadMask), 0, 0, 0,
                                       0, 0, 0, 0);
        }
        *state = GamepadState{};
    }
}

void StreamInputHandler::sendGamepadArrival(GamepadState& state, int powerLevel)
{
    // The core sends the arrival message only to hosts that take it, and
    // follows it with a neutral state once it was queued.
    const int err = ZrSendControllerArrivalEvent(static_cast<uint8_t>(state.controllerNumber & 0xF),
                                                 static_cast<int16_t>(m_Gamepad.activeGamepadMask),
                                                 state.type, state.supportedButtons,
                                                 static_cast<uint16_t>(state.capabilities));
    // No input stream yet: the pad is announced once the stream is up.
    if (err != INPUT_SEND_OK && err != INPUT_SEND_NOT_STARTED) {
        // Other errors are only logged; the pad is not announced again until announceGamepadsAgain
        // runs.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to send gamepad arrival: %d", err);
    }
    // An unknown power level sends no battery message at all.
    if (powerLevel != SDL_JOYSTICK_POWER_UNKNOWN) {
        sendGamepadBatteryState(state, powerLevel);
    }
}

// Sends the arrival and battery report again for every open slot. With no pad open, a neutral
// controller-0 state still gives the host the current mask.
void StreamInputHandler::announceGamepadsAgain()
{
    bool anyOpen = false;
    for (GamepadState& state : m_Gamepad.gamepads) {
        if (state.controller == nullptr) {
            continue;
        }
        anyOpen = true;
        sendGamepadArrival(
            state, SDL_JoystickCurrentPowerLevel(SDL_GameControllerGetJoystick(state.controller)));
    }
    if (!anyOpen) {
        ZrSendMultiControllerEvent(0, static_cast<int16_t>(m_Gamepad.activeGamepadMask), 0, 0, 0, 0,
                                   0, 0, 0);
    }
}

void StreamInputHandler::sendGamepadBatteryState(GamepadState& state, int powerLevel)
{
    const std::optional<GamepadMath::BatteryReport> report =
        GamepadMath::batteryReportFor(powerLevel);
    // batteryReportFor gives nothing for levels it cannot map, and then nothing is sent.
    if (!report) {
        return;
    }
    ZrSendControllerBatteryEvent(static_cast<uint8_t>(state.controllerNumber & 0xF), report->state,
                                 report->percentage);
}

void StreamInputHandler::sendGamepadState(GamepadState& state)
{
    // Works on copies, so merging and the deadzone never change the stored per-pad state.
    uint32_t buttons = state.buttons;
    if (state.backGuideAsMisc) {
        buttons = GamepadMath::substituteBackGuideAsMisc(buttons, state.backGuideAsMiscActive);
    }
    uint8_t leftTrigger = state.leftTrigger;
    uint8_t rightTrigger = state.rightTrigger;
    int16_t leftX = state.leftStickX, leftY = state.leftStickY;
    int16_t rightX = state.rightStickX, rightY = state.rightStickY;

    if (!m_Gamepad.multiController) {
        // Every pad is controller 0: the host sees one pad holding all their
        // buttons, the furthest trigger and the furthest stick.
        for (const GamepadState& other : m_Gamepad.gamepads) {
            // The loop also meets state itself; OR and max with its own values change nothing.
            // Example: triggers of 40 and 200 on two pads send 200.
            if (other.controllerNumber != state.controllerNumber) {
                continue;
            }
            buttons |= other.buttons;
            leftTrigger = std::max(leftTrigger, other.leftTrigger);
            rightTrigger = std::max(rightTrigger, other.rightTrigger);
            mergeStick(leftX, leftY, other.leftStickX, other.leftStickY);
            mergeStick(rightX, rightY, other.rightStickX, other.rightStickY);
        }
    }

    // Applied after merging, so the deadzone acts on the stick that is actually sent.
    GamepadMath::applyRadialDeadzone(leftX, leftY, m_Gamepad.gamepadDeadzone);
    GamepadMath::applyRadialDeadzone(rightX, rightY, m_Gamepad.gamepadDeadzone);

    ZrSendMultiControllerEvent(
        state.controllerNumber, static_cast<int16_t>(m_Gamepad.activeGamepadMask),
        static_cast<int32_t>(buttons), leftTrigger, rightTrigger, leftX, leftY, rightX, rightY);
}

void StreamInputHandler::handleControllerAxisEvent(const SDL_ControllerAxisEvent& event)
{
    GamepadState* state = findGamepadState(event.which);
    if (state == nullptr) {
        return;
    }

    bool changed = false;
    SDL_ControllerAxisEvent current = event;
    // Applies this event, then keeps taking queued axis events while the next one belongs to the
    // same pad. The first event from another pad, or an empty queue, ends the folding, and the
    // result goes out as one state.
    for (;;) {
        const int16_t value = current.value;
        int16_t* stick = nullptr;
        uint8_t* trigger = nullptr;
        int16_t stickValue = value;
        switch (current.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: stick = &state->leftStickX; break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            stick = &state->leftStickY;
            stickValue = GamepadMath::stickYForHost(value);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX: stick = &state->rightStickX; break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            stick = &state->rightStickY;
            stickValue = GamepadMath::stickYForHost(value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger = &state->leftTrigger; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger = &state->rightTrigger; break;
        default:
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unhandled controller axis: %d",
                        current.axis);
            return;
        }
        if (stick != nullptr) {
            // Only a real change marks the state for sending, so repeated identical values do not
            // reach the host.
            changed |= *stick != stickValue;
            *stick = stickValue;
        }
        else {
            const uint8_t triggerValue = GamepadMath::triggerForHost(value);
            changed |= *trigger != triggerValue;
            *trigger = triggerValue;
        }

        // Fold this pad's queued axis events into one send.
        SDL_Event next;
        // Peeked first so that an event from another pad stays queued for its own handler.
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_CONTROLLERAXISMOTION,
                           SDL_CONTROLLERAXISMOTION) != 1 ||
            next.caxis.which != event.which) {
            break;
        }
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERAXISMOTION);
        current = next.caxis;
    }

    // While the pad moves the pointer, its sticks do not reach the host as a pad.
    if (changed && state->mouseEmulationTimer == 0) {
        sendGamepadState(*state);
    }
}

void StreamInputHandler::handleControllerSensorEvent(const SDL_ControllerSensorEvent& event)
{
    GamepadState* state = findGamepadState(event.which);
    if (state == nullptr) {
        return;
    }
    // An interval of 0 means the host asked for no reports. The signed difference keeps working
    // when SDL's 32-bit millisecond timestamp wraps. Example: interval 10 and last 1000 give 1008
    // → not due, 1010 → due.
    const auto due = [&event](uint16_t interval, uint32_t last) {
        return interval != 0 &&
               static_cast<int32_t>(event.timestamp - last) >= static_cast<int32_t>(interval);
    };

    if (event.sensor == SDL_SENSOR_ACCEL) {
        if (due(state->accelReportIntervalMs, state->lastAccelTimestamp) &&
            !sameSample(event.data, state->lastAccel)) {
            std::memcpy(state->lastAccel, event.data, sizeof(state->lastAccel));
            state->lastAccelTimestamp = event.timestamp;
            ZrSendControllerMotionEvent(static_cast<uint8_t>(state->controllerNumber),
                                        MOTION_TYPE_ACCEL, event.data[0], event.data[1],
                                        event.data[2]);
        }
    }
    else if (event.sensor == SDL_SENSOR_GYRO) {
        if (due(state->gyroReportIntervalMs, state->lastGyroTimestamp) &&
            !sameSample(event.data, state->lastGyro)) {
            std::memcpy(state->lastGyro, event.data, sizeof(state->lastGyro));
            state->lastGyroTimestamp = event.timestamp;
            // SDL gives radians per second; the host wants degrees per second.
            constexpr float kDegreesPerRadian = 57.29578f;
            ZrSendControllerMotionEvent(static_cast<uint8_t>(state->controllerNumber),
                                        MOTION_TYPE_GYRO, event.data[0] * kDegreesPerRadian,
                                        event.data[1] * kDegreesPerRadian,
                                        event.data[2] * kDegreesPerRadian);
        }
    }
}

void StreamInputHandler::handleControllerTouchpadEvent(const SDL_ControllerTouchpadEvent& event)
{
    GamepadState* state = findGamepadState(event.which);
    if (state == nullptr) {
        return;
    }
    // Event types other than down, motion and up are ignored.
    uint8_t type;
    switch (event.type) {
    case SDL_CONTROLLERTOUCHPADDOWN: type = TOUCH_EVENT_DOWN; break;
    case SDL_CONTROLLERTOUCHPADMOTION: type = TOUCH_EVENT_MOVE; break;
    case SDL_CONTROLLERTOUCHPADUP: type = TOUCH_EVENT_UP; break;
    default: return;
    }
    ZrSendControllerTouchEvent(
        static_cast<uint8_t>(state->controllerNumber), type, static_cast<uint8_t>(event.touchpad),
        static_cast<uint32_t>(event.finger), event.x, event.y, event.pressure);
}

// Zeroes both the body and the trigger motors of every open pad.
void StreamInputHandler::stopRumble()
{
    for (const GamepadState& state : m_Gamepad.gamepads) {
        if (state.controller != nullptr) {
            SDL_GameControllerRumble(state.controller, 0, 0, kRumbleDurationMs);
            SDL_GameControllerRumbleTriggers(state.controller, 0, 0, kRumbleDurationMs);
        }
    }
}

void StreamInputHandler::applyRumble(uint16_t controllerNumber, uint16_t lowFrequency,
                                     uint16_t highFrequency)
{
    if (SDL_GameController* pad = feedbackTarget(m_Gamepad.gamepads, controllerNumber)) {
        SDL_GameControllerRumble(pad, lowFrequency, highFrequency, kRumbleDurationMs);
    }
}

void StreamInputHandler::applyTriggerRumble(uint16_t controllerNumber, uint16_t left,
                                            uint16_t right)
{
    if (SDL_GameController* pad = feedbackTarget(m_Gamepad.gamepads, controllerNumber)) {
        SDL_GameControllerRumbleTriggers(pad, left, right, kRumbleDurationMs);
    }
}

uint16_t StreamInputHandler::limitedMotionReportRate(uint16_t rateHz)
{
    std::optional<uint16_t> limit;
    // Read on every call, so a change to the variable takes effect at the host's next rate
    // request; the warning is logged each time the rate is cut.
    if (const std::optional<int> value = environmentInteger("SENSOR_REPORT_RATE_LIMIT_HZ")) {
        limit = static_cast<uint16_t>(*value);
    }
    const uint16_t served = GamepadMath::limitedSensorRate(rateHz, limit);
    if (served != rateHz) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Sensor report rate limited to %u Hz by environment variable", served);
    }
    return served;
}

void StreamInputHandler::setMotionReportRate(uint16_t controllerNumber, uint8_t sensorType,
                                             uint16_t rateHz)
{
    if (feedbackTarget(m_Gamepad.gamepads, controllerNumber) == nullptr) {
        return;
    }
    // feedbackTarget above has already checked that controllerNumber indexes an occupied slot.
    GamepadState& state = m_Gamepad.gamepads[controllerNumber];

    const uint16_t served = limitedMotionReportRate(rateHz);
    // The sensor event handler's due() compares timestamps against this interval.
    const uint16_t interval = GamepadMath::sensorReportIntervalMs(served);

    if (sensorType == MOTION_TYPE_ACCEL) {
        state.accelReportIntervalMs = interval;
        // The sensor stays switched on for any non-zero served rate and is switched off at 0; an
        // unknown sensor type changes nothing.
        SDL_GameControllerSetSensorEnabled(state.controller, SDL_SENSOR_ACCEL,
                                           served != 0 ? SDL_TRUE : SDL_FALSE);
    }
    else if (sensorType == MOTION_TYPE_GYRO) {
        state.gyroReportIntervalMs = interval;
        SDL_GameControllerSetSensorEnabled(state.controller, SDL_SENSOR_GYRO,
                                           served != 0 ? SDL_TRUE : SDL_FALSE);
    }
}

void StreamInputHandler::applyControllerLed(uint16_t controllerNumber, uint8_t red, uint8_t green,
                                            uint8_t blue)
{
    if (SDL_GameController* pad = feedbackTarget(m_Gamepad.gamepads, controllerNumber)) {
        SDL_GameControllerSetLED(pad, red, green, blue);
    }
}

void StreamInputHandler::applyAdaptiveTriggers(uint16_t controllerNumber, uint8_t* effect)
{
    SDL_GameController* pad = feedbackTarget(m_Gamepad.gamepads, controllerNumber);
    // Sent only to pads SDL sees as PS5; for any other pad or a free slot the effect is dropped.
    if (pad != nullptr && SDL_GameControllerGetType(pad) == SDL_CONTROLLER_TYPE_PS5) {
        if (SDL_GameControllerSendEffect(pad, effect, kDualSenseEffectSize) < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                        "Unable to send DualSense adaptive trigger effect: %s", SDL_GetError());
        }
    }
    // The session allocated the effect for this call; it is ours to free.
    SDL_free(effect);
}

void StreamInputHandler::closeGamepads()
{
    // Ends mouse emulation on every slot, free ones included, before any pad is closed.
    for (GamepadState& state : m_Gamepad.gamepads) {
        stopMouseEmulation(state);
    }
    // Closes each open pad and resets every slot. The host is not told and activeGamepadMask is
    // left as it is.
    for (GamepadState& state : m_Gamepad.gamepads) {
        if (state.controller != nullptr) {
            SDL_GameControllerClose(state.controller);
        }
        state = GamepadState{};
    }
}
