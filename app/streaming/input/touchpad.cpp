// The native touchpad transports: contacts sent as frames or one by one, or
// the pad moving the pointer. Minimal bodies until the touch work fills them in.
#include "streaming/input/input.h"

void StreamInputHandler::handleTouchpadFingerEvent(const SDL_TouchFingerEvent&) {}

void StreamInputHandler::handleRawTouchpadReport(void*, const uint32_t*, const float*, const float*,
                                                 const float*, const bool*, int, bool, bool,
                                                 uint16_t, uint16_t)
{
}

void StreamInputHandler::sendTouchpadContacts(const TouchpadContact*, int, bool, uint8_t, uint16_t,
                                              uint16_t)
{
}

void StreamInputHandler::flushTouchpadFrame() {}

void StreamInputHandler::handleTouchpadFlushEvent()
{
    m_TouchpadFlushPending = false;
}

void StreamInputHandler::resetNativeTouchpad() {}

void StreamInputHandler::releaseRawTouchpadContacts(void*) {}

void StreamInputHandler::resyncTouchpadContacts() {}

bool StreamInputHandler::isTouchpadGestureRecent(int)
{
    return false;
}
