// Touch screens and touch devices: the routing, absolute touch and relative
// (trackpad-like) touch. Minimal bodies until the touch work fills them in.
#include "streaming/input/input.h"

void StreamInputHandler::handleTouchFingerEvent(const SDL_TouchFingerEvent&) {}

bool StreamInputHandler::isPenTouchDevice(SDL_TouchID touchId)
{
    return touchId == -2;
}

void StreamInputHandler::handleAbsoluteFingerEvent(const SDL_TouchFingerEvent&) {}

void StreamInputHandler::handleRelativeFingerEvent(const SDL_TouchFingerEvent&) {}

void StreamInputHandler::disableTouchFeedbackVisuals() {}

Uint32 StreamInputHandler::longPressTimerCallback(Uint32, void*)
{
    return 0;
}

Uint32 StreamInputHandler::relativeLongPressTimerCallback(Uint32, void*)
{
    return 0;
}

Uint32 StreamInputHandler::leftReleaseTimerCallback(Uint32, void*)
{
    return 0;
}

Uint32 StreamInputHandler::rightReleaseTimerCallback(Uint32, void*)
{
    return 0;
}
