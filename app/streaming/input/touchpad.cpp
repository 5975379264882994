// The native touchpad transports: the contacts of a touch pad go to the host
// as frames of up to five contacts, or one message per contact, or not at
// all (the pad then moves the pointer through relative touch). The host's
// refusal of a transport steps down to the next one for the handler's life.
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"
#include "streaming/streamuserevent.h"

#include <zrcore.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Mouse input this soon after a forwarded Raw Input report is the system's
// own echo of the gesture the host already has as contacts.
constexpr Uint32 kGestureEchoMs = 500;

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// The transport is chosen once, from the host's bits, at the first contact.
void ensureTransportChosen(TouchpadTransport& transport)
{
    if (transport != TT_NONE) {
        return;
    }
    const uint32_t features = ZrGetHostFeatureFlags();
    transport = chooseTouchpadTransport(features);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Native touchpad transport selected: %s (hostFeatures=0x%08x)",
                touchpadTransportName(transport), features);
}

int clickButton(bool swapMouseButtons)
{
    return swapMouseButtons ? BUTTON_RIGHT : BUTTON_LEFT;
}

}  // namespace

void StreamInputHandler::handleTouchpadFingerEvent(const SDL_TouchFingerEvent& event)
{
    if (!isCaptureActive()) {
        return;
    }
    ensureTransportChosen(m_TouchpadTransport);

    const int eventType = touchEventTypeOf(event.type);
    if (eventType < 0) {
        return;
    }
    const auto kind = uint8_t(eventType);

    if (m_TouchpadTransport == TT_SOFTWARE_POINTER) {
        handleRelativeFingerEvent(event);
        return;
    }

    // A finger on another pad takes over only with a new touch; the old
    // pad's fingers are cancelled first.
    if ((!m_TouchpadContacts.isEmpty() || !m_IgnoredTouchpadFingers.isEmpty()) &&
        m_ActiveTouchpadId != event.touchId) {
        if (kind != TOUCH_EVENT_DOWN) {
            return;
        }
        resetNativeTouchpad();
    }

    if (m_IgnoredTouchpadFingers.contains(event.fingerId)) {
        if (kind == TOUCH_EVENT_UP) {
            m_IgnoredTouchpadFingers.remove(event.fingerId);
            if (m_IgnoredTouchpadFingers.isEmpty() && m_TouchpadContacts.isEmpty()) {
                m_ActiveTouchpadId = 0;
            }
        }
        return;
    }

    if (!m_TouchpadContacts.contains(event.fingerId)) {
        if (kind != TOUCH_EVENT_DOWN) {
            return;
        }
        if (m_TouchpadContacts.size() >= kMaxTouchpadContacts) {
            m_IgnoredTouchpadFingers.insert(event.fingerId);
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad contact limit reached; ignoring fingerId=%lld",
                        static_cast<long long>(event.fingerId));
            return;
        }
    }

    m_ActiveTouchpadId = event.touchId;

    if (!m_RawContacts.isEmpty() || m_RawButtonDown || m_RawClickHeld) {
        releaseRawTouchpadContacts(nullptr);
    }

    // Contacts of one report share the device and the timestamp.
    if (m_FrameContactCount > 0 &&
        (m_FrameTouchId != event.touchId || m_FrameTimestamp != event.timestamp)) {
        flushTouchpadFrame();
    }
    if (m_FrameContactCount == kMaxTouchpadContacts) {
        flushTouchpadFrame();
    }
    if (m_FrameContactCount == 0) {
        m_FrameTouchId = event.touchId;
        m_FrameTimestamp = event.timestamp;
    }

    const TouchpadContact contact = {kind, static_cast<uint32_t>(event.fingerId),
                                     clampUnit(event.x), clampUnit(event.y),
                                     clampUnit(event.pressure)};
    m_FrameContacts[m_FrameContactCount++] = contact;

    const qsizetype fingersBefore = m_TouchpadContacts.size();
    if (kind == TOUCH_EVENT_UP) {
        m_TouchpadContacts.remove(event.fingerId);
    }
    else {
        m_TouchpadContacts.insert(event.fingerId, contact);
    }
    const qsizetype fingersAfter = m_TouchpadContacts.size();
    const bool multiFinger = fingersBefore > 1 || fingersAfter > 1;
    if (multiFinger) {
        m_LastMultiFingerTicks = event.timestamp;
    }

    if (m_TouchpadContacts.isEmpty() && m_IgnoredTouchpadFingers.isEmpty()) {
        m_ActiveTouchpadId = 0;
    }

    if (!multiFinger) {
        flushTouchpadFrame();
        return;
    }
    // The flush event lands behind the finger events already queued, so the
    // other fingers of the same report join the frame before it goes out.
    if (m_TouchpadFlushPending) {
        return;
    }
    SDL_Event flush = {};
    flush.type = SDL_USEREVENT;
    flush.user.code = static_cast<Sint32>(StreamUserEvent::TouchpadFlush);
    if (SDL_PushEvent(&flush) > 0) {
        m_TouchpadFlushPending = true;
        return;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to queue touchpad frame flush: %s",
                SDL_GetError());
    flushTouchpadFrame();
}

void StreamInputHandler::sendTouchpadContacts(const TouchpadContact* contacts, int count,
                                              bool resyncOnDowngrade, uint8_t buttons,
                                              uint16_t widthMm, uint16_t heightMm)
{
    if (count < 1 || m_TouchpadTransport == TT_NONE || m_TouchpadTransport == TT_SOFTWARE_POINTER) {
        return;
    }

    if (m_TouchpadTransport == TT_FRAME) {
        TOUCHPAD_CONTACT wire[kMaxTouchpadContacts];
        const int wireCount = std::min(count, kMaxTouchpadContacts);
        for (int i = 0; i < wireCount; i++) {
            wire[i] = {contacts[i].eventType, contacts[i].pointerId, contacts[i].x, contacts[i].y,
                       contacts[i].pressure};
        }
        const int result = touchpadSenders().frame(wireCount, wire, buttons, widthMm, heightMm);
        if (result == 0) {
            return;
        }
        if (result != ERROR_UNSUPPORTED_BY_HOST) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ZrSendTouchpadFrameEvent failed: %d",
                        result);
            return;
        }
        if (!(ZrGetHostFeatureFlags() & HOST_FEATURE_TOUCHPAD_EVENTS)) {
            m_TouchpadTransport = TT_SOFTWARE_POINTER;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad transport downgraded: frame -> software-pointer");
            if (resyncOnDowngrade) {
                resyncTouchpadContacts();
            }
            return;
        }
        // The refused frame goes out again contact by contact: nothing is lost.
        m_TouchpadTransport = TT_INDIVIDUAL;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Native touchpad transport downgraded: frame -> individual");
    }

    for (int i = 0; i < count; i++) {
        const TouchpadContact& contact = contacts[i];
        const int result =
            touchpadSenders().individual(contact.eventType, buttons, contact.pointerId, widthMm,
                                         heightMm, contact.x, contact.y, contact.pressure);
        if (result == ERROR_UNSUPPORTED_BY_HOST) {
            m_TouchpadTransport = TT_SOFTWARE_POINTER;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad transport downgraded: individual -> software-pointer");
            if (resyncOnDowngrade) {
                resyncTouchpadContacts();
            }
            return;
        }
        if (result != 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ZrSendTouchpadEvent failed: %d", result);
        }
    }
}

void StreamInputHandler::flushTouchpadFrame()
{
    if (m_FrameContactCount > 0) {
        sendTouchpadContacts(m_FrameContacts.data(), m_FrameContactCount, true, 0, 0, 0);
    }
    m_FrameTouchId = 0;
    m_FrameTimestamp = 0;
    m_FrameContactCount = 0;
}

void StreamInputHandler::handleTouchpadFlushEvent()
{
    m_TouchpadFlushPending = false;
    flushTouchpadFrame();
}

void StreamInputHandler::resetNativeTouchpad()
{
    flushTouchpadFrame();
    if (!m_TouchpadContacts.isEmpty()) {
        const TouchpadContact cancelAll = {TOUCH_EVENT_CANCEL_ALL, 0, 0, 0, 0};
        sendTouchpadContacts(&cancelAll, 1, true, 0, 0, 0);
    }
    m_TouchpadContacts.clear();
    m_IgnoredTouchpadFingers.clear();
    m_ActiveTouchpadId = 0;
}

void StreamInputHandler::resyncTouchpadContacts()
{
    // Relative touch carries on with the fingers that are already down.
    m_RelativeFingers = {};
    int filled = 0;
    const TouchDeviceQueries& queries = touchDeviceQueries();
    const int fingers = queries.numTouchFingers(m_ActiveTouchpadId);
    for (int i = 0; i < fingers && filled < int(m_RelativeFingers.size()); i++) {
        const SDL_Finger* finger = queries.touchFinger(m_ActiveTouchpadId, i);
        if (finger == nullptr || !m_TouchpadContacts.contains(finger->id)) {
            continue;
        }
        const TouchpadContact& contact = m_TouchpadContacts[finger->id];
        SDL_TouchFingerEvent& down = m_RelativeFingers[filled++];
        down = {};
        down.type = SDL_FINGERDOWN;
        down.touchId = m_ActiveTouchpadId;
        down.fingerId = finger->id;
        down.x = contact.x;
        down.y = contact.y;
        down.pressure = contact.pressure;
    }
    m_RelativeFingerCount = filled;
}

void StreamInputHandler::handleRawTouchpadReport(void* device, const uint32_t* contactIds,
                                                 const float* x, const float* y,
                                                 const float* pressure, const bool* down, int count,
                                                 bool hasContacts, bool buttonDown,
                                                 uint16_t widthMm, uint16_t heightMm)
{
    if (!isCaptureActive() || m_AbsoluteMouseMode) {
        releaseRawTouchpadContacts(nullptr);
        return;
    }
    ensureTransportChosen(m_TouchpadTransport);

    const int usable = hasContacts ? std::clamp(count, 0, kMaxTouchpadContacts) : 0;
    bool anyDown = false;
    for (int i = 0; i < usable; i++) {
        anyDown = anyDown || down[i];
    }

    // One device at a time: another one takes over only with a touch or a press.
    const bool rawActive = !m_RawContacts.isEmpty() || m_RawButtonDown || m_RawClickHeld;
    if (rawActive && m_RawDevice != device) {
        if (!anyDown && !buttonDown) {
            return;
        }
        releaseRawTouchpadContacts(nullptr);
    }

    if (anyDown || buttonDown || (m_RawDevice == device && rawActive)) {
        if (m_FrameContactCount > 0 || !m_TouchpadContacts.isEmpty() ||
            !m_IgnoredTouchpadFingers.isEmpty()) {
            resetNativeTouchpad();
        }
    }

    if (m_TouchpadTransport == TT_SOFTWARE_POINTER) {
        // No contacts go out; only a click held from before is still released.
        m_RawContacts.clear();
        m_LastTouchpadActivityTicks = 0;
        if (m_RawClickHeld && !buttonDown) {
            ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_SwapMouseButtons));
            m_RawClickHeld = false;
            m_RawDevice = nullptr;
            m_RawButtonDown = false;
        }
        else if (m_RawClickHeld) {
            m_RawDevice = device;
            m_RawButtonDown = true;
        }
        else {
            m_RawDevice = nullptr;
            m_RawButtonDown = false;
        }
        return;
    }

    m_RawDevice = device;
    m_RawWidthMm = widthMm;
    m_RawHeightMm = heightMm;
    const Uint32 now = SDL_GetTicks();
    m_LastTouchpadActivityTicks = now != 0 ? now : 1;

    // The clickpad button travels with the contacts while a finger touches
    // the pad; pressed without one it is a mouse click.
    uint8_t buttons = 0;
    bool clickChanged = false;
    if (m_RawClickHeld && !buttonDown) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_SwapMouseButtons));
        m_RawClickHeld = false;
        clickChanged = true;
    }
    else if (!m_RawClickHeld && buttonDown) {
        const bool touching = hasContacts ? anyDown : !m_RawContacts.isEmpty();
        if (touching) {
            buttons = 1;
        }
        else {
            ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, clickButton(m_SwapMouseButtons));
            m_RawClickHeld = true;
            clickChanged = true;
        }
    }

    if (!hasContacts) {
        if (buttonDown != m_RawButtonDown && !clickChanged && !m_RawContacts.isEmpty()) {
            std::vector<TouchpadContact> moved;
            for (TouchpadContact contact : std::as_const(m_RawContacts)) {
                contact.eventType = TOUCH_EVENT_MOVE;
                moved.push_back(contact);
            }
            sendTouchpadContacts(moved.data(), int(moved.size()), false, buttons, m_RawWidthMm,
                                 m_RawHeightMm);
        }
        m_RawButtonDown = buttonDown;
        if (m_RawContacts.isEmpty() && !buttonDown) {
            m_RawDevice = nullptr;
        }
        return;
    }

    QHash<uint32_t, TouchpadContact> current;
    std::vector<TouchpadContact> ordered;
    for (int i = 0; i < usable; i++) {
        if (!down[i] || current.contains(contactIds[i])) {
            continue;
        }
        const TouchpadContact contact = {
            uint8_t(m_RawContacts.contains(contactIds[i]) ? TOUCH_EVENT_MOVE : TOUCH_EVENT_DOWN),
            contactIds[i], clampUnit(x[i]), clampUnit(y[i]), clampUnit(pressure[i])};
        ordered.push_back(contact);
        current.insert(contact.pointerId, contact);
    }

    // Lifted contacts go first, then the report's own; the two never share
    // a message, and no message holds more than five.
    std::vector<TouchpadContact> lifted;
    for (auto it = m_RawContacts.cbegin(); it != m_RawContacts.cend(); ++it) {
        if (!current.contains(it.key())) {
            TouchpadContact up = it.value();
            up.eventType = TOUCH_EVENT_UP;
            lifted.push_back(up);
        }
    }
    for (const std::vector<TouchpadContact>* group : {&lifted, &ordered}) {
        for (size_t start = 0; start < group->size(); start += kMaxTouchpadContacts) {
            const int size = int(std::min<size_t>(kMaxTouchpadContacts, group->size() - start));
            sendTouchpadContacts(group->data() + start, size, false, buttons, m_RawWidthMm,
                                 m_RawHeightMm);
        }
    }

    m_RawContacts = current;
    m_RawButtonDown = buttonDown;
    if (m_RawContacts.isEmpty() && !buttonDown) {
        m_RawDevice = nullptr;
    }
}

void StreamInputHandler::releaseRawTouchpadContacts(void* device)
{
    if (device != nullptr && device != m_RawDevice) {
        return;
    }
    if (!m_RawContacts.isEmpty()) {
        std::vector<TouchpadContact> cancelled;
        for (TouchpadContact contact : std::as_const(m_RawContacts)) {
            contact.eventType = TOUCH_EVENT_CANCEL;
            cancelled.push_back(contact);
        }
        sendTouchpadContacts(cancelled.data(), int(cancelled.size()), false, 0, m_RawWidthMm,
                             m_RawHeightMm);
    }
    if (m_RawClickHeld) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_SwapMouseButtons));
        m_RawClickHeld = false;
    }
    m_RawContacts.clear();
    m_RawDevice = nullptr;
    m_RawWidthMm = 0;
    m_RawHeightMm = 0;
    m_LastTouchpadActivityTicks = 0;
    m_RawButtonDown = false;
}

bool StreamInputHandler::isTouchpadGestureRecent(int mouseId)
{
    return m_LastTouchpadActivityTicks != 0 &&
           (m_TouchpadTransport == TT_FRAME || m_TouchpadTransport == TT_INDIVIDUAL) &&
           !m_AbsoluteMouseMode && mouseId == 0 &&
           SDL_GetTicks() - m_LastTouchpadActivityTicks <= kGestureEchoMs;
}
