// Touch screens and touch devices: the routing, absolute touch (native touch
// and pen messages, or mouse emulation with one finger) and relative touch,
// where the surface works like a laptop trackpad.
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"

#include <zrcore.h>

#include <cmath>

namespace {

constexpr Uint32 kLongPressMs = 650;
// Movement beyond this (normalised touch units) cancels a long press or a tap.
constexpr double kTapSlop = 0.01;
// A second tap this soon and this close clicks where the first one did.
constexpr Uint32 kDoubleTapMs = 250;
constexpr double kDoubleTapSlop = 0.025;
constexpr Uint32 kRelativeTapMs = 250;
constexpr Uint32 kTapClickMs = 100;

double fingerDistance(const SDL_TouchFingerEvent& a, const SDL_TouchFingerEvent& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(double(dx) * dx + double(dy) * dy);
}

// A lift this soon after the stored finger-down makes a tap. A stored time
// of 0 marks a finger that moved too far (or a free slot), never a tap.
bool isTapTime(const SDL_TouchFingerEvent& down, const SDL_TouchFingerEvent& up)
{
    return down.timestamp != 0 && up.timestamp - down.timestamp < kRelativeTapMs;
}

void restartTimer(SDL_TimerID& timer, Uint32 intervalMs, SDL_TimerCallback callback, void* param)
{
    if (timer != 0) {
        SDL_RemoveTimer(timer);
    }
    timer = SDL_AddTimer(intervalMs, callback, param);
}

void removeTimer(SDL_TimerID& timer)
{
    if (timer != 0) {
        SDL_RemoveTimer(timer);
        timer = 0;
    }
}

}  // namespace

void StreamInputHandler::handleTouchFingerEvent(const SDL_TouchFingerEvent& event)
{
    if (isPenTouchDevice(event.touchId)) {
        handleAbsoluteFingerEvent(event);
        return;
    }

    switch (touchDeviceQueries().touchDeviceType(event.touchId)) {
    case SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE:
        if (m_Touchpad.touchpadRawInputEnabled) {
            handleTouchpadFingerEvent(event);
        }
        break;
    case SDL_TOUCH_DEVICE_INDIRECT_RELATIVE:
        if (m_Touchpad.touchpadRawInputEnabled) {
            handleRelativeFingerEvent(event);
        }
        break;
    case SDL_TOUCH_DEVICE_DIRECT:
        if (m_Touch.absoluteTouchMode) {
            handleAbsoluteFingerEvent(event);
        }
        else if (m_Touchpad.touchpadRawInputEnabled) {
            handleTouchpadFingerEvent(event);
        }
        else {
            handleRelativeFingerEvent(event);
        }
        break;
    default: break;
    }
}

bool StreamInputHandler::isPenTouchDevice(SDL_TouchID touchId)
{
    return isPenTouchDeviceId(touchId);
}

void StreamInputHandler::handleAbsoluteFingerEvent(const SDL_TouchFingerEvent& event)
{
    int windowWidth = 0, windowHeight = 0;
    if (m_Window != nullptr) {
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    }
    const SDL_Rect video = videoRectangle(windowWidth, windowHeight, m_StreamWidth, m_StreamHeight);
    const int px = SDL_clamp(int(windowWidth * event.x), video.x, video.x + video.w) - video.x;
    const int py = SDL_clamp(int(windowHeight * event.y), video.y, video.y + video.h) - video.y;

    if (ZrGetHostFeatureFlags() & HOST_FEATURE_PEN_TOUCH) {
        const int eventType = touchEventTypeOf(event.type);
        if (eventType < 0) {
            return;
        }

        const float x = video.w > 0 ? float(px) / video.w : 0.0f;
        const float y = video.h > 0 ? float(py) / video.h : 0.0f;
        if (isPenTouchDevice(event.touchId)) {
            ZrSendPenEvent(eventType, PEN_TOOL_PEN, 0, x, y, event.pressure, 0.0f, 0.0f,
                           PEN_ROTATION_UNKNOWN, PEN_TILT_UNKNOWN);
        }
        else {
            ZrSendTouchEvent(eventType, touchPointerId(event.fingerId), x, y, event.pressure, 0.0f,
                             0.0f, PEN_ROTATION_UNKNOWN);
        }

        if (!m_Touch.touchFeedbackDisabled) {
            disableTouchFeedbackVisuals();
            m_Touch.touchFeedbackDisabled = true;
        }
        return;
    }

    // Mouse emulation follows one finger: the first one down.
    if (event.type == SDL_FINGERDOWN) {
        if (touchDeviceQueries().numTouchFingers(event.touchId) > 1) {
            return;
        }
    }
    else if (event.fingerId != m_Touch.lastTouchDown.fingerId) {
        return;
    }

    if (fingerDistance(event, m_Touch.lastTouchDown) > kTapSlop) {
        removeTimer(m_Touch.touchLongPressTimer);
    }

    // A quick second tap near the first clicks where the first one did, so
    // that double clicks land on one point.
    const bool doubleTap = event.type == SDL_FINGERDOWN &&
                           m_Touch.lastTouchUp.type == SDL_FINGERUP &&
                           event.timestamp - m_Touch.lastTouchUp.timestamp <= kDoubleTapMs &&
                           fingerDistance(event, m_Touch.lastTouchUp) <= kDoubleTapSlop;
    if (!doubleTap) {
        ZrSendMousePositionEvent(int16_t(px), int16_t(py), int16_t(video.w), int16_t(video.h));
    }

    if (event.type == SDL_FINGERDOWN) {
        m_Touch.lastTouchDown = event;
        restartTimer(m_Touch.touchLongPressTimer, kLongPressMs, longPressTimerCallback, this);
        ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, BUTTON_LEFT);
    }
    else if (event.type == SDL_FINGERUP) {
        m_Touch.lastTouchUp = event;
        removeTimer(m_Touch.touchLongPressTimer);
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, BUTTON_LEFT);
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, BUTTON_RIGHT);
    }
}

void StreamInputHandler::handleRelativeFingerEvent(const SDL_TouchFingerEvent& event)
{
    const TouchDeviceQueries& queries = touchDeviceQueries();

    // Only the first two fingers count.
    int slot = -1;
    if (event.type == SDL_FINGERDOWN) {
        const int fingers = queries.numTouchFingers(event.touchId);
        for (int i = 0; i < fingers; i++) {
            const SDL_Finger* finger = queries.touchFinger(event.touchId, i);
            if (finger != nullptr && finger->id == event.fingerId) {
                slot = i;
                break;
            }
        }
    }
    else {
        for (int i = 0; i < int(m_Touch.relativeFingers.size()); i++) {
            // A free slot is all zero; it never matches, even for finger id 0.
            if (m_Touch.relativeFingers[i].type == SDL_FINGERDOWN &&
                m_Touch.relativeFingers[i].fingerId == event.fingerId) {
                slot = i;
                break;
            }
        }
    }
    if (slot < 0 || slot > 1) {
        return;
    }
    SDL_TouchFingerEvent& stored = m_Touch.relativeFingers[slot];

    if (slot == 0) {
        const auto dx = int16_t(int(m_StreamWidth * event.dx));
        const auto dy = int16_t(int(m_StreamHeight * event.dy));
        if (dx != 0 || dy != 0) {
            ZrSendMouseMoveEvent(dx, dy);
        }
    }

    if (event.type == SDL_FINGERDOWN) {
        restartTimer(m_Touch.relativeLongPressTimer, kLongPressMs, relativeLongPressTimerCallback,
                     this);
    }
    else if (event.type == SDL_FINGERMOTION) {
        if (fingerDistance(event, stored) > kTapSlop) {
            removeTimer(m_Touch.relativeLongPressTimer);
            stored.timestamp = 0;  // no longer a tap
        }
    }
    else if (event.type == SDL_FINGERUP) {
        removeTimer(m_Touch.relativeLongPressTimer);
        if (m_Touch.relativeHeldButton != 0) {
            ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, m_Touch.relativeHeldButton);
            m_Touch.relativeHeldButton = 0;
        }
        else if (isTapTime(m_Touch.relativeFingers[1], event)) {
            // Both fingers of a two-finger tap are used up by its right click,
            // whichever lifts first; the other one's lift clicks nothing.
            m_Touch.relativeFingers[0].timestamp = 0;
            m_Touch.relativeFingers[1].timestamp = 0;
            ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, BUTTON_RIGHT);
            restartTimer(m_Touch.rightReleaseTimer, kTapClickMs, rightReleaseTimerCallback, this);
        }
        else if (isTapTime(m_Touch.relativeFingers[0], event)) {
            ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, BUTTON_LEFT);
            restartTimer(m_Touch.leftReleaseTimer, kTapClickMs, leftReleaseTimerCallback, this);
        }
    }

    m_Touch.relativeFingerCount = queries.numTouchFingers(event.touchId);

    if (event.type == SDL_FINGERDOWN) {
        stored = event;
    }
    else if (event.type == SDL_FINGERUP) {
        stored = {};
    }
}

void StreamInputHandler::disableTouchFeedbackVisuals()
{
    disableNativeTouchFeedback(m_Window);
}

Uint32 StreamInputHandler::longPressTimerCallback(Uint32, void*)
{
    // Held still: the press becomes a right-button press.
    ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, BUTTON_LEFT);
    ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, BUTTON_RIGHT);
    return 0;
}

Uint32 StreamInputHandler::relativeLongPressTimerCallback(Uint32, void* param)
{
    auto* self = static_cast<StreamInputHandler*>(param);
    if (self->m_Touch.relativeFingerCount == 2) {
        self->m_Touch.relativeHeldButton = BUTTON_RIGHT;
    }
    else if (self->m_Touch.relativeFingerCount == 1) {
        self->m_Touch.relativeHeldButton = BUTTON_LEFT;
    }
    // With any other count nothing is held, so nothing is pressed.
    if (self->m_Touch.relativeHeldButton != 0) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, self->m_Touch.relativeHeldButton);
    }
    return 0;
}

Uint32 StreamInputHandler::leftReleaseTimerCallback(Uint32, void*)
{
    ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, BUTTON_LEFT);
    return 0;
}

Uint32 StreamInputHandler::rightReleaseTimerCallback(Uint32, void*)
{
    ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, BUTTON_RIGHT);
    return 0;
}
