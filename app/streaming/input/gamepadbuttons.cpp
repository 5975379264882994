// Gamepad buttons, the gamepad combos and mouse emulation. Minimal bodies
// until the gamepad work fills them in.
#include "streaming/input/input.h"

void StreamInputHandler::handleControllerButtonEvent(const SDL_ControllerButtonEvent&) {}

Uint32 StreamInputHandler::mouseEmulationTimerCallback(Uint32, void*)
{
    return 0;
}

void StreamInputHandler::releaseEmulatedMouseButtons(GamepadState& state)
{
    state.emulatedMouseButtons = 0;
}

bool StreamInputHandler::isEmulatedMouseButtonHeldElsewhere(const GamepadState&, uint32_t) const
{
    return false;
}
