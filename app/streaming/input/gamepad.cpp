// Gamepad slots, their state and arrival messages, and the host's feedback.
// Minimal bodies until the gamepad work fills them in.
#include "streaming/input/input.h"

GamepadState* StreamInputHandler::findGamepadState(SDL_JoystickID joystickId)
{
    for (GamepadState& state : m_Gamepads) {
        if (state.controller != nullptr && state.joystickId == joystickId) {
            return &state;
        }
    }
    return nullptr;
}

GamepadUiStyle StreamInputHandler::gamepadUiStyle()
{
    return GUS_XBOX;
}

int StreamInputHandler::getAttachedGamepadMask()
{
    return m_MultiController ? 0 : 1;
}

QString StreamInputHandler::getUnmappedGamepads()
{
    return QString();
}

void StreamInputHandler::handleControllerDeviceEvent(const SDL_ControllerDeviceEvent&, bool) {}

void StreamInputHandler::handleJoystickArrivalEvent(const SDL_JoyDeviceEvent&) {}

void StreamInputHandler::handleControllerAxisEvent(const SDL_ControllerAxisEvent&) {}

void StreamInputHandler::handleControllerSensorEvent(const SDL_ControllerSensorEvent&) {}

void StreamInputHandler::handleControllerTouchpadEvent(const SDL_ControllerTouchpadEvent&) {}

void StreamInputHandler::sendGamepadState(GamepadState&) {}

void StreamInputHandler::sendGamepadArrival(GamepadState&, int) {}

void StreamInputHandler::sendGamepadBatteryState(GamepadState&, int) {}

void StreamInputHandler::stopRumble()
{
    for (GamepadState& state : m_Gamepads) {
        if (state.controller != nullptr) {
            SDL_GameControllerRumble(state.controller, 0, 0, 30000);
            SDL_GameControllerRumbleTriggers(state.controller, 0, 0, 30000);
        }
    }
}

void StreamInputHandler::applyRumble(uint16_t, uint16_t, uint16_t) {}

void StreamInputHandler::applyTriggerRumble(uint16_t, uint16_t, uint16_t) {}

void StreamInputHandler::setMotionReportRate(uint16_t, uint8_t, uint16_t) {}

void StreamInputHandler::applyControllerLed(uint16_t, uint8_t, uint8_t, uint8_t) {}

void StreamInputHandler::applyAdaptiveTriggers(uint16_t, uint8_t* effect)
{
    SDL_free(effect);
}

void StreamInputHandler::closeGamepads()
{
    for (GamepadState& state : m_Gamepads) {
        if (state.controller != nullptr) {
            SDL_GameControllerClose(state.controller);
        }
        state = {};
    }
}
