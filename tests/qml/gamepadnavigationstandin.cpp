/*
 * Counts attached joysticks that SDL recognises as game controllers, keeping SDL's game controller
 * subsystem initialised from construction until destruction.
 */
#include "gamepadnavigationstandin.h"

#include <SDL.h>

GamepadNavigationStandIn::GamepadNavigationStandIn()
{
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GamepadNavigationStandIn::~GamepadNavigationStandIn()
{
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int GamepadNavigationStandIn::getConnectedGamepads() const
{
    int count = 0;
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            count++;
        }
    }
    return count;
}
