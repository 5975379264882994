// Helpers of touch and touchpad input that need no handler state: the SDL
// touch queries (behind a table that tests replace, since neither Xvfb nor
// SDL 2 can create a touch device), the host pointer id of a finger and the
// touchpad transport the host's feature bits allow.
#pragma once

#include "streaming/input/input.h"

#include <SDL.h>
#include <zrcore.h>

#include <cstdint>

// The few SDL touch queries the handler makes. The program uses SDL's own
// answers; tests install a table describing the devices they pretend exist.
struct TouchDeviceQueries
{
    int (*numTouchDevices)();
    SDL_TouchID (*touchDevice)(int index);
    // Null when the device has no name.
    const char* (*touchName)(int index);
    SDL_TouchDeviceType (*touchDeviceType)(SDL_TouchID touchId);
    int (*numTouchFingers)(SDL_TouchID touchId);
    // Null when there is no such finger.
    SDL_Finger* (*touchFinger)(SDL_TouchID touchId, int index);
};

// The table in use: SDL's unless a test installed its own.
const TouchDeviceQueries& touchDeviceQueries();
// Null restores SDL's table. The table must outlive its use.
void setTouchDeviceQueries(const TouchDeviceQueries* queries);

// The streaming core's touchpad senders. The program always uses the core's;
// tests put a host's refusal in front of them (the core itself refuses only
// what the host never announced, so a refusal after the transport was chosen
// cannot be had from a real host).
struct TouchpadSenders
{
    int (*frame)(int contactCount, const TOUCHPAD_CONTACT* contacts, uint8_t buttons,
                 uint16_t widthMm, uint16_t heightMm);
    int (*individual)(uint8_t eventType, uint8_t buttons, uint32_t pointerId, uint16_t widthMm,
                      uint16_t heightMm, float x, float y, float pressure);
};

const TouchpadSenders& touchpadSenders();
// Null restores the core's senders. The table must outlive its use.
void setTouchpadSenders(const TouchpadSenders* senders);

// The touch id some systems give pen input that arrives as touch.
constexpr SDL_TouchID kPenTouchId = -2;

// Pens that the system presents as touch devices: the pen touch id, or a
// device named "pen" or "pen_input".
bool isPenTouchDeviceId(SDL_TouchID touchId);

// The host's pointer id of a finger: the id itself when it fits 32 bits,
// else a 16-bit CRC (ISO 3309) of its eight little-endian bytes, so large
// ids from some drivers still give distinct, stable pointers.
uint32_t touchPointerId(SDL_FingerID fingerId);

// The TOUCH_EVENT_* type of an SDL finger event type (down, up, motion);
// -1 for any other event type.
int touchEventTypeOf(Uint32 fingerEventType);

// Frames when the host takes them, else one message per contact, else none
// (the pad then moves the pointer through relative touch).
TouchpadTransport chooseTouchpadTransport(uint32_t hostFeatures);
// "frame", "individual", "software-pointer" or "none".
const char* touchpadTransportName(TouchpadTransport transport);

// The Windows window handle (HWND) of an SDL window; null for a window of
// any other system.
void* windowsHandleOf(SDL_Window* window);

// Switches off the system's visual feedback for touch and pen on the
// window. Only Windows draws such feedback; elsewhere this does nothing.
void disableNativeTouchFeedback(SDL_Window* window);
