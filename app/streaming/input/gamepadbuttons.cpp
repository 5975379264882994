// Gamepad buttons of the stream input handler: the host's button flags, the
// gamepad combos that quit the stream or toggle the statistics, and mouse
// emulation, in which a pad's sticks, buttons and D-pad drive the host's
// pointer.
#include "streaming/input/gamepadmath/gamepadmath.h"
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include <zrcore.h>

namespace {

void sendNeutralState(const GamepadState& state, int activeGamepadMask)
{
    ZrSendMultiControllerEvent(state.controllerNumber, static_cast<int16_t>(activeGamepadMask), 0,
                               0, 0, 0, 0, 0, 0);
}

// True while every button of the mask is held and nothing else.
bool comboHeld(uint32_t buttons, uint32_t mask)
{
    return buttons == mask;
}

bool comboBroken(uint32_t buttons, uint32_t mask)
{
    return (buttons & mask) != mask;
}

}  // namespace

void StreamInputHandler::handleControllerButtonEvent(const SDL_ControllerButtonEvent& event)
{
    if (event.button >= GamepadMath::kMappedButtonCount) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No mapping for gamepad button: %u",
                    event.button);
        return;
    }
    GamepadState* state = findGamepadState(event.which);
    if (state == nullptr) {
        return;
    }

    // Swapped before anything else, so the combos and the mouse buttons see
    // the button the user thinks of.
    const int button =
        m_Gamepad.swapFaceButtons ? GamepadMath::swapFaceButton(event.button) : event.button;
    const uint32_t flag = GamepadMath::buttonFlag(button);
    const bool emulating = state->mouseEmulationTimer != 0;
    const GamepadMath::EmulatedMouseButton* click = GamepadMath::emulatedMouseButtonFor(button);

    if (event.state == SDL_PRESSED) {
        state->buttons |= flag;
        if (button == SDL_CONTROLLER_BUTTON_START) {
            state->startDownTicks = SDL_GetTicks();
        }
        else if (emulating) {
            if (click != nullptr) {
                ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, click->mouseButton);
                state->emulatedMouseButtons |= click->bit;
            }
            else if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) {
                ZrSendHighResScrollEvent(GamepadMath::kScrollNotch);
            }
            else if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) {
                ZrSendHighResScrollEvent(-GamepadMath::kScrollNotch);
            }
            else if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                ZrSendHighResHScrollEvent(GamepadMath::kScrollNotch);
            }
            else if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) {
                ZrSendHighResHScrollEvent(-GamepadMath::kScrollNotch);
            }
        }
    }
    else {
        state->buttons &= ~flag;
        if (button == SDL_CONTROLLER_BUTTON_START) {
            if (SDL_GetTicks() - state->startDownTicks > GamepadMath::kLongPressMs) {
                handleLongStartPress(*state);
            }
        }
        else if (emulating && click != nullptr) {
            state->emulatedMouseButtons &= ~click->bit;
            if (!isEmulatedMouseButtonHeldElsewhere(*state, click->bit)) {
                ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, click->mouseButton);
            }
        }
    }

    if (m_Gamepad.quitComboEnabled) {
        const uint32_t quitMask = GamepadMath::quitComboMask(m_Gamepad.gamepadQuitCombo);
        if (comboHeld(state->buttons, quitMask)) {
            if (state->quitComboLatched) {
                return;
            }
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quit gamepad button combo");
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            quit.quit.timestamp = SDL_GetTicks();
            SDL_PushEvent(&quit);
            // The host must not keep the combo's buttons held.
            sendNeutralState(*state, m_Gamepad.activeGamepadMask);
            state->quitComboLatched = true;
            return;
        }
        if (comboBroken(state->buttons, quitMask)) {
            state->quitComboLatched = false;
        }
    }

    if (comboHeld(state->buttons, GamepadMath::kStatsComboMask)) {
        if (state->statsComboLatched) {
            return;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected stats toggle gamepad combo");
        performSpecialKeyCombo(KC_TOGGLE_STATS);
        sendNeutralState(*state, m_Gamepad.activeGamepadMask);
        state->statsComboLatched = true;
        return;
    }
    if (comboBroken(state->buttons, GamepadMath::kStatsComboMask)) {
        state->statsComboLatched = false;
    }

    // While a pad emulates the mouse its buttons reach the host only as
    // clicks and scrolls.
    if (state->mouseEmulationTimer == 0) {
        sendGamepadState(*state);
    }
}

void StreamInputHandler::handleLongStartPress(GamepadState& state)
{
    // With gamepad mouse off the press opens the overlay menu instead; it
    // still ends an emulation the menu began.
    if (!isMouseEmulationActive(state) && !m_Gamepad.gamepadMouse) {
        if (IInputSession* session = IInputSession::activeSession()) {
            session->showOverlayMenu();
        }
        return;
    }
    setMouseEmulation(state, !isMouseEmulationActive(state), MouseEmulationSwitch::LongStartPress);
}

bool StreamInputHandler::setMouseEmulation(GamepadState& slot, bool on, MouseEmulationSwitch by)
{
    if (slot.controller == nullptr || on == isMouseEmulationActive(slot)) {
        return isMouseEmulationActive(slot);
    }
    const char* source = by == MouseEmulationSwitch::OverlayMenu ? " (via menu)" : "";
    if (!on) {
        stopMouseEmulation(slot);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation deactivated%s", source);
        return false;
    }
    // The host sees the pad's buttons as they are (Start released after a
    // long press) before the pad stops reaching it.
    sendGamepadState(slot);
    slot.mouseEmulationDeadzone = m_Gamepad.gamepadDeadzone;
    slot.mouseEmulationTimer =
        SDL_AddTimer(GamepadMath::kMouseEmulationIntervalMs, mouseEmulationTimerCallback, &slot);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation active%s", source);
    if (IInputSession* session = IInputSession::activeSession()) {
        session->updateGamepadMouseNotice(true);
    }
    return isMouseEmulationActive(slot);
}

void StreamInputHandler::stopMouseEmulation(GamepadState& state)
{
    if (state.mouseEmulationTimer == 0) {
        return;
    }
    SDL_RemoveTimer(state.mouseEmulationTimer);
    state.mouseEmulationTimer = 0;
    releaseEmulatedMouseButtons(state);
    if (IInputSession* session = IInputSession::activeSession()) {
        session->updateGamepadMouseNotice(false);
    }
}

Uint32 StreamInputHandler::mouseEmulationTimerCallback(Uint32 interval, void* param)
{
    // SDL's timer thread: reads the sticks the main thread writes, unlocked;
    // a torn read only skews one tick.
    const auto* state = static_cast<const GamepadState*>(param);
    const GamepadMath::PointerMotion motion =
        GamepadMath::mouseEmulationMotion(state->leftStickX, state->leftStickY, state->rightStickX,
                                          state->rightStickY, state->mouseEmulationDeadzone);
    if (motion.dx != 0 || motion.dy != 0) {
        ZrSendMouseMoveEvent(static_cast<int16_t>(motion.dx), static_cast<int16_t>(motion.dy));
    }
    return interval;
}

void StreamInputHandler::releaseEmulatedMouseButtons(GamepadState& state)
{
    for (const GamepadMath::EmulatedMouseButton& entry : GamepadMath::kEmulatedMouseButtons) {
        if ((state.emulatedMouseButtons & entry.bit) != 0 &&
            !isEmulatedMouseButtonHeldElsewhere(state, entry.bit)) {
            ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, entry.mouseButton);
        }
    }
    state.emulatedMouseButtons = 0;
}

bool StreamInputHandler::isEmulatedMouseButtonHeldElsewhere(const GamepadState& state,
                                                            uint32_t bit) const
{
    for (const GamepadState& other : m_Gamepad.gamepads) {
        if (&other != &state && other.controller != nullptr && other.mouseEmulationTimer != 0 &&
            (other.emulatedMouseButtons & bit) != 0) {
            return true;
        }
    }
    return false;
}
