#include "standininput.h"

#include "streaming/seam/streamuserevent.h"

StandInInput::StandInInput(StreamStandIn& standIn, StreamingPreferences* preferences) : m_StandIn(standIn)
{
    m_StandIn.setInputView(this);
    // preferences must be non-null, because its width and height size the handler.
    m_Handler = std::make_unique<StreamInputHandler>(preferences, preferences->width, preferences->height, false);
    m_Handler->setWindow(m_StandIn.window());

    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        // Keys are registered directly rather than through route because routeKey can consume an
        // event; the null check short-circuits, so no key reaches a destroyed handler.
        m_StandIn.addEventHandler(type,
                                  [this](const SDL_Event& event) { return m_Handler != nullptr && routeKey(event); });
    }
    route(SDL_MOUSEMOTION, [this](const SDL_Event& e) { m_Handler->handleMouseMotionEvent(e.motion); });
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        route(type, [this](const SDL_Event& e) { m_Handler->handleMouseButtonEvent(e.button); });
    }
    route(SDL_MOUSEWHEEL, [this](const SDL_Event& e) {
        SDL_MouseWheelEvent wheel = e.wheel;
        m_Handler->handleMouseWheelEvent(wheel);
    });
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
        route(type, [this](const SDL_Event& e) { m_Handler->handleTouchFingerEvent(e.tfinger); });
    }
    route(SDL_CONTROLLERAXISMOTION, [this](const SDL_Event& e) { m_Handler->handleControllerAxisEvent(e.caxis); });
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        route(type, [this](const SDL_Event& e) { m_Handler->handleControllerButtonEvent(e.cbutton); });
    }
    for (Uint32 type : {SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMOVED}) {
        route(type, [this](const SDL_Event& e) { m_Handler->handleControllerDeviceEvent(e.cdevice, true); });
    }
    for (Uint32 type : {SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP}) {
        route(type, [this](const SDL_Event& e) { m_Handler->handleControllerTouchpadEvent(e.ctouchpad); });
    }
    route(SDL_CONTROLLERSENSORUPDATE,
          [this](const SDL_Event& e) { m_Handler->handleControllerSensorEvent(e.csensor); });
    route(SDL_JOYDEVICEADDED, [this](const SDL_Event& e) { m_Handler->handleJoystickArrivalEvent(e.jdevice); });
    route(SDL_JOYBATTERYUPDATED, [this](const SDL_Event& e) {
        // Battery updates for a joystick that has no gamepad state are dropped.
        if (GamepadState* state = m_Handler->findGamepadState(e.jbattery.which)) {
            m_Handler->sendGamepadBatteryState(*state, e.jbattery.level);
        }
    });
    route(SDL_WINDOWEVENT, [this](const SDL_Event& e) { routeWindowEvent(e); });
    route(SDL_DISPLAYEVENT, [this](const SDL_Event& e) {
        // Only a display being connected or disconnected leads to a recomputed pointer region
        // lock.
        if (e.display.event == SDL_DISPLAYEVENT_CONNECTED || e.display.event == SDL_DISPLAYEVENT_DISCONNECTED) {
            m_Handler->updatePointerRegionLock();
        }
    });
    route(SDL_USEREVENT, [this](const SDL_Event& e) { routeUserEvent(e); });
}

StandInInput::~StandInInput()
{
    // As the session does when its loop ends: SDL's relative mode is global,
    // and the next stream of the same process would otherwise start captured.
    if (m_Handler) {
        m_Handler->setCaptureActive(false);
    }
    m_Handler.reset();
    m_StandIn.setInputView(nullptr);
}

bool StandInInput::isFullScreen()
{
    SDL_Window* window = m_StandIn.window();
    // SDL_WINDOW_FULLSCREEN is a bit within SDL_WINDOW_FULLSCREEN_DESKTOP, so desktop full screen
    // also counts as full screen here.
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The session's handlers never consume an event: the stand-in's own handling
// (window events, quit) still sees it.
void StandInInput::route(Uint32 type, std::function<void(const SDL_Event&)> handle)
{
    // handle is captured by value, so the lambda keeps its own copy after route returns.
    m_StandIn.addEventHandler(type, [this, handle](const SDL_Event& event) {
        if (m_Handler != nullptr) {
            handle(event);
        }
        return false;
    });
}

bool StandInInput::routeKey(const SDL_Event& event)
{
    // Ctrl+Alt+Shift+O opens the session's overlay menu and never reaches the handler.
    const Uint16 mod = event.key.keysym.mod;
    // Both the press and the release of the chord are consumed, so the handler never sees an
    // unmatched key-up; only the press is counted.
    if (event.key.keysym.sym == SDLK_o && (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) != 0 && (mod & KMOD_SHIFT) != 0) {
        if (event.type == SDL_KEYDOWN) {
            m_OverlayMenuRequests++;
        }
        return true;
    }
    m_Handler->handleKeyEvent(event.key);
    return false;
}

void StandInInput::routeWindowEvent(const SDL_Event& event)
{
    // Other windows of the test (a window to move the focus to) are not the stream's.
    if (event.window.windowID != SDL_GetWindowID(m_StandIn.window())) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: m_Handler->notifyFocusLost(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Handler->disableIme(); break;
    case SDL_WINDOWEVENT_LEAVE: m_Handler->updateMouseAutoCapture(); break;
    default: break;
    }
}

void StandInInput::routeUserEvent(const SDL_Event& event)
{
    // For most codes data2 holds packed bits, and the cast keeps the low 32 bits that the feedback
    // callbacks filled.
    const auto data = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.user.data2));
    const auto controller = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(event.user.data1));
    switch (static_cast<StreamUserEvent>(event.user.code)) {
    // For example, 0x1234ABCD splits back into 0x1234 from the high 16 bits and 0xABCD from the
    // low 16 bits.
    case StreamUserEvent::ControllerRumble: m_Handler->applyRumble(controller, data >> 16, data & 0xFFFF); break;
    case StreamUserEvent::ControllerTriggerRumble:
        m_Handler->applyTriggerRumble(controller, data >> 16, data & 0xFFFF);
        break;
    case StreamUserEvent::ControllerMotionRate:
        // The motion type comes from bits 16 to 23, and the report rate from the low 16 bits.
        m_Handler->setMotionReportRate(controller, static_cast<uint8_t>(data >> 16), data & 0xFFFF);
        break;
    case StreamUserEvent::ControllerLed:
        m_Handler->applyControllerLed(controller, (data >> 16) & 0xFF, (data >> 8) & 0xFF, data & 0xFF);
        break;
    case StreamUserEvent::ControllerTriggerEffect:
        // Here data2 points to the trigger report rather than holding packed bits, so the pointer
        // itself is passed on.
        m_Handler->applyAdaptiveTriggers(controller, static_cast<uint8_t*>(event.user.data2));
        break;
    case StreamUserEvent::TouchpadFlush: m_Handler->handleTouchpadFlushEvent(); break;
    // RemoteCursorChanged: the session hands over the update it took under
    // its cursor lock; the stand-in has no cursor source yet.
    case StreamUserEvent::CursorHideTimer: m_Handler->onCursorHideTimer(); break;
    default: break;
    }
}
