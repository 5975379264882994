/* Input stream: queues the client's input and sends it to the host. */
#include "stagenotavailable.h"

/* Every sender answers "input stream not started" until it is. */
#define INPUT_STREAM_NOT_STARTED (-2)

int prepareInputStream(void)
{
    return reportStageNotAvailable("the input stream");
}

void destroyInputStream(void) {}

int openInputStream(void)
{
    return reportStageNotAvailable("the input stream");
}

void closeInputStream(void) {}

int ZrSendMouseMoveEvent(int16_t deltaX, int16_t deltaY)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendMousePositionEvent(int16_t x, int16_t y, int16_t referenceWidth, int16_t referenceHeight)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendMouseButtonEvent(uint8_t action, int button)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendKeyboardEvent2(int16_t keyCode, uint8_t keyAction, uint8_t modifiers, uint8_t flags)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendUtf8TextEvent(const char* text, int length)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendHighResScrollEvent(int16_t amount)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendHighResHScrollEvent(int16_t amount)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendMultiControllerEvent(int16_t controllerNumber, int16_t activeGamepadMask, int32_t buttonFlags,
                               uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftStickX,
                               int16_t leftStickY, int16_t rightStickX, int16_t rightStickY)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendControllerArrivalEvent(uint8_t controllerNumber, int16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint8_t touchpadIndex,
                               uint32_t pointerId, float x, float y, float pressure)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendPenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y,
                   float pressureOrDistance, float contactAreaMajor, float contactAreaMinor, uint16_t rotation,
                   uint8_t tilt)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendTouchpadEvent(uint8_t eventType, uint8_t buttons, uint32_t pointerId, uint16_t touchpadInfoA,
                        uint16_t touchpadInfoB, float x, float y, float pressure)
{
    return INPUT_STREAM_NOT_STARTED;
}

int ZrSendTouchpadFrameEvent(int contactCount, const TOUCHPAD_CONTACT* contacts, uint8_t buttons,
                             uint16_t touchpadInfoA, uint16_t touchpadInfoB)
{
    return INPUT_STREAM_NOT_STARTED;
}
