// The native touchpad transports: the contacts of a touch pad go to the host
// as frames of up to five contacts, or one message per contact, or not at
// all (the pad then moves the pointer through relative touch). The host's
// refusal of a transport steps down to the next one for the handler's life.
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"
#include "streaming/seam/streamuserevent.h"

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
    // TT_NONE means not chosen yet. Once chosen, the transport is only changed by the downgrades
    // in sendTouchpadContacts.
    if (transport != TT_NONE) {
        return;
    }
    const uint32_t features = ZrGetHostFeatureFlags();
    transport = chooseTouchpadTransport(features);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Native touchpad transport selected: %s (hostFeatures=0x%08x)",
                touchpadTransportName(transport), features);
}

// With swapped buttons the clickpad's mouse click reports the right button.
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
    // The transport is fixed before any contact is handled, so even the first finger goes through
    // the chosen path.
    ensureTransportChosen(m_Touchpad.touchpadTransport);

    const int eventType = touchEventTypeOf(event.type);
    if (eventType < 0) {
        return;
    }
    const auto kind = uint8_t(eventType);

    if (m_Touchpad.touchpadTransport == TT_SOFTWARE_POINTER) {
        handleRelativeFingerEvent(event);
        return;
    }

    // A finger on another pad takes over only with a new touch; the old
    // pad's fingers are cancelled first.
    if ((!m_Touchpad.touchpadContacts.isEmpty() || !m_Touchpad.ignoredTouchpadFingers.isEmpty()) &&
        m_Touchpad.activeTouchpadId != event.touchId) {
        // Any other event from a second pad is dropped. A down first resets the old pad (flush and
        // cancel-all) and is then handled here.
        if (kind != TOUCH_EVENT_DOWN) {
            return;
        }
        resetNativeTouchpad();
    }

    // A finger refused at the contact limit stays ignored until it lifts. The last such lift frees
    // the pad if no contact remains.
    if (m_Touchpad.ignoredTouchpadFingers.contains(event.fingerId)) {
        if (kind == TOUCH_EVENT_UP) {
            m_Touchpad.ignoredTouchpadFingers.remove(event.fingerId);
            if (m_Touchpad.ignoredTouchpadFingers.isEmpty() &&
                m_Touchpad.touchpadContacts.isEmpty()) {
                m_Touchpad.activeTouchpadId = 0;
            }
        }
        return;
    }

    // A finger that is not tracked and is not going down (for example one that touched while
    // another pad was active) is dropped.
    if (!m_Touchpad.touchpadContacts.contains(event.fingerId)) {
        if (kind != TOUCH_EVENT_DOWN) {
            return;
        }
        // Fingers past kMaxTouchpadContacts are never sent, and none of their later events are
        // either.
        if (m_Touchpad.touchpadContacts.size() >= kMaxTouchpadContacts) {
            m_Touchpad.ignoredTouchpadFingers.insert(event.fingerId);
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad contact limit reached; ignoring fingerId=%lld",
                        static_cast<long long>(event.fingerId));
            return;
        }
    }

    m_Touchpad.activeTouchpadId = event.touchId;

    // Native contacts take over from raw reports. Raw contacts are cancelled and a held click
    // released first, so the host never sees both at once.
    if (!m_Touchpad.rawContacts.isEmpty() || m_Touchpad.rawButtonDown || m_Touchpad.rawClickHeld) {
        releaseRawTouchpadContacts(nullptr);
    }

    // Contacts of one report share the device and the timestamp.
    if (m_Touchpad.frameContactCount > 0 && (m_Touchpad.frameTouchId != event.touchId ||
                                             m_Touchpad.frameTimestamp != event.timestamp)) {
        flushTouchpadFrame();
    }
    // A full frame goes out before the next contact is stored, which keeps the index inside
    // frameContacts.
    if (m_Touchpad.frameContactCount == kMaxTouchpadContacts) {
        flushTouchpadFrame();
    }
    if (m_Touchpad.frameContactCount == 0) {
        m_Touchpad.frameTouchId = event.touchId;
        m_Touchpad.frameTimestamp = event.timestamp;
    }

    // The finger id is cut to a 32-bit pointer id, and position and pressure are clamped to 0..1.
    const TouchpadContact contact = {kind, static_cast<uint32_t>(event.fingerId),
                                     clampUnit(event.x), clampUnit(event.y),
                                     clampUnit(event.pressure)};
    m_Touchpad.frameContacts[m_Touchpad.frameContactCount++] = contact;

    // Lifting the second of two fingers (2 before, 1 after) still counts as multi-finger, so that
    // lift also waits for the queued flush.
    const qsizetype fingersBefore = m_Touchpad.touchpadContacts.size();
    if (kind == TOUCH_EVENT_UP) {
        m_Touchpad.touchpadContacts.remove(event.fingerId);
    }
    else {
        m_Touchpad.touchpadContacts.insert(event.fingerId, contact);
    }
    const qsizetype fingersAfter = m_Touchpad.touchpadContacts.size();
    const bool multiFinger = fingersBefore > 1 || fingersAfter > 1;
    if (multiFinger) {
        m_Touchpad.lastMultiFingerTicks = event.timestamp;
    }

    if (m_Touchpad.touchpadContacts.isEmpty() && m_Touchpad.ignoredTouchpadFingers.isEmpty()) {
        m_Touchpad.activeTouchpadId = 0;
    }

    // A one-finger change goes out at once as a frame of its own.
    if (!multiFinger) {
        flushTouchpadFrame();
        return;
    }
    // The flush event lands behind the finger events already queued, so the
    // other fingers of the same report join the frame before it goes out.
    if (m_Touchpad.touchpadFlushPending) {
        // Only one flush event is queued at a time. handleTouchpadFlushEvent clears the flag.
        return;
    }
    SDL_Event flush = {};
    flush.type = SDL_USEREVENT;
    flush.user.code = static_cast<Sint32>(StreamUserEvent::TouchpadFlush);
    // SDL_PushEvent returns a positive value on success. If it fails, the frame goes out now so
    // its contacts are not held back.
    if (SDL_PushEvent(&flush) > 0) {
        m_Touchpad.touchpadFlushPending = true;
        return;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to queue touchpad frame flush: %s",
                SDL_GetError());
    flushTouchpadFrame();
}

// Sends contacts over the current transport and steps down on refusal. resyncOnDowngrade hands the
// held fingers to relative touch when the fall reaches the software pointer.
void StreamInputHandler::sendTouchpadContacts(const TouchpadContact* contacts, int count,
                                              bool resyncOnDowngrade, uint8_t buttons,
                                              uint16_t widthMm, uint16_t heightMm)
{
    // Nothing is sent with no contacts, with the transport not chosen, or with the pointer moved
    // through relative touch.
    if (count < 1 || m_Touchpad.touchpadTransport == TT_NONE ||
        m_Touchpad.touchpadTransport == TT_SOFTWARE_POINTER) {
        return;
    }

    if (m_Touchpad.touchpadTransport == TT_FRAME) {
        TOUCHPAD_CONTACT wire[kMaxTouchpadContacts];
        // A frame carries at most kMaxTouchpadContacts contacts; extra ones are not put in the
        // frame.
        const int wireCount = std::min(count, kMaxTouchpadContacts);
        for (int i = 0; i < wireCount; i++) {
            wire[i] = {contacts[i].eventType, contacts[i].pointerId, contacts[i].x, contacts[i].y,
                       contacts[i].pressure};
        }
        const int result = touchpadSenders().frame(wireCount, wire, buttons, widthMm, heightMm);
        if (result == 0) {
            return;
        }
        // Any other error is only logged. The frame is lost but the transport is kept.
        if (result != ERROR_UNSUPPORTED_BY_HOST) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ZrSendTouchpadFrameEvent failed: %d",
                        result);
            return;
        }
        // The host refused frames. Without per-contact support it goes straight to the software
        // pointer, and this frame is not resent.
        if (!(ZrGetHostFeatureFlags() & HOST_FEATURE_TOUCHPAD_EVENTS)) {
            m_Touchpad.touchpadTransport = TT_SOFTWARE_POINTER;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad transport downgraded: frame -> software-pointer");
            if (resyncOnDowngrade) {
                resyncTouchpadContacts();
            }
            return;
        }
        // The refused frame goes out again contact by contact: nothing is lost.
        m_Touchpad.touchpadTransport = TT_INDIVIDUAL;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Native touchpad transport downgraded: frame -> individual");
    }

    // Also reached after stepping down from frames, so the same contacts go out one by one.
    for (int i = 0; i < count; i++) {
        const TouchpadContact& contact = contacts[i];
        const int result =
            touchpadSenders().individual(contact.eventType, buttons, contact.pointerId, widthMm,
                                         heightMm, contact.x, contact.y, contact.pressure);
        // A refusal stops the remaining contacts and drops to the software pointer.
        if (result == ERROR_UNSUPPORTED_BY_HOST) {
            m_Touchpad.touchpadTransport = TT_SOFTWARE_POINTER;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Native touchpad transport downgraded: individual -> software-pointer");
            if (resyncOnDowngrade) {
                resyncTouchpadContacts();
            }
            return;
        }
        // Other errors are logged and the loop carries on with the next contact.
        if (result != 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ZrSendTouchpadEvent failed: %d", result);
        }
    }
}

// Clears the frame state even when it is empty, so the next contact starts a fresh frame.
void StreamInputHandler::flushTouchpadFrame()
{
    if (m_Touchpad.frameContactCount > 0) {
        sendTouchpadContacts(m_Touchpad.frameContacts.data(), m_Touchpad.frameContactCount, true, 0,
                             0, 0);
    }
    m_Touchpad.frameTouchId = 0;
    m_Touchpad.frameTimestamp = 0;
    m_Touchpad.frameContactCount = 0;
}

void StreamInputHandler::handleTouchpadFlushEvent()
{
    // The flag is cleared before flushing so later contacts can queue a new flush.
    m_Touchpad.touchpadFlushPending = false;
    flushTouchpadFrame();
}

void StreamInputHandler::resetNativeTouchpad()
{
    // A pending frame goes out before the cancel-all so the cancel follows it.
    flushTouchpadFrame();
    // Cancel-all goes out only if the host still holds contacts.
    if (!m_Touchpad.touchpadContacts.isEmpty()) {
        const TouchpadContact cancelAll = {TOUCH_EVENT_CANCEL_ALL, 0, 0, 0, 0};
        sendTouchpadContacts(&cancelAll, 1, true, 0, 0, 0);
    }
    m_Touchpad.touchpadContacts.clear();
    m_Touchpad.ignoredTouchpadFingers.clear();
    m_Touchpad.activeTouchpadId = 0;
}

// Rebuilds relativeFingers from SDL's current fingers on the active pad, keeping only those
// tracked as native contacts, in SDL's order, up to the slot count. Their timestamps stay 0, so
// isTapTime never turns their lift into a tap.
void StreamInputHandler::resyncTouchpadContacts()
{
    // Relative touch carries on with the fingers that are already down.
    m_Touch.relativeFingers = {};
    int filled = 0;
    const TouchDeviceQueries& queries = touchDeviceQueries();
    const int fingers = queries.numTouchFingers(m_Touchpad.activeTouchpadId);
    for (int i = 0; i < fingers && filled < int(m_Touch.relativeFingers.size()); i++) {
        const SDL_Finger* finger = queries.touchFinger(m_Touchpad.activeTouchpadId, i);
        if (finger == nullptr || !m_Touchpad.touchpadContacts.contains(finger->id)) {
            continue;
        }
        const TouchpadContact& contact = m_Touchpad.touchpadContacts[finger->id];
        SDL_TouchFingerEvent& down = m_Touch.relativeFingers[filled++];
        down = {};
        down.type = SDL_FINGERDOWN;
        down.touchId = m_Touchpad.activeTouchpadId;
        down.fingerId = finger->id;
        down.x = contact.x;
        down.y = contact.y;
        down.pressure = contact.pressure;
    }
    m_Touch.relativeFingerCount = filled;
}

// The arrays hold count entries. hasContacts false means the report carries button state only.
void StreamInputHandler::handleRawTouchpadReport(void* device, const uint32_t* contactIds,
                                                 const float* x, const float* y,
                                                 const float* pressure, const bool* down, int count,
                                                 bool hasContacts, bool buttonDown,
                                                 uint16_t widthMm, uint16_t heightMm)
{
    // Outside capture, or in absolute mouse mode, everything held from raw reports is released and
    // nothing is sent.
    if (!isCaptureActive() || m_Mouse.absoluteMouseMode) {
        releaseRawTouchpadContacts(nullptr);
        return;
    }
    ensureTransportChosen(m_Touchpad.touchpadTransport);

    // A negative count gives 0, and contacts past kMaxTouchpadContacts are ignored.
    const int usable = hasContacts ? std::clamp(count, 0, kMaxTouchpadContacts) : 0;
    bool anyDown = false;
    for (int i = 0; i < usable; i++) {
        anyDown = anyDown || down[i];
    }

    // One device at a time: another one takes over only with a touch or a press.
    const bool rawActive =
        !m_Touchpad.rawContacts.isEmpty() || m_Touchpad.rawButtonDown || m_Touchpad.rawClickHeld;
    // While one device is active, another is ignored unless it touches or presses. It then takes
    // over after the old one is released.
    if (rawActive && m_Touchpad.rawDevice != device) {
        if (!anyDown && !buttonDown) {
            return;
        }
        releaseRawTouchpadContacts(nullptr);
    }

    // Raw activity takes over from SDL finger events: pending and held native contacts are
    // cancelled.
    if (anyDown || buttonDown || (m_Touchpad.rawDevice == device && rawActive)) {
        if (m_Touchpad.frameContactCount > 0 || !m_Touchpad.touchpadContacts.isEmpty() ||
            !m_Touchpad.ignoredTouchpadFingers.isEmpty()) {
            resetNativeTouchpad();
        }
    }

    if (m_Touchpad.touchpadTransport == TT_SOFTWARE_POINTER) {
        // No contacts go out; only a click held from before is still released.
        m_Touchpad.rawContacts.clear();
        // Zero activity ticks keep isTouchpadGestureRecent false on this transport.
        m_Touchpad.lastTouchpadActivityTicks = 0;
        // A held click is released once the button is up. While the button stays down, the device
        // is kept so its release is still seen.
        if (m_Touchpad.rawClickHeld && !buttonDown) {
            ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_Mouse.swapMouseButtons));
            m_Touchpad.rawClickHeld = false;
            m_Touchpad.rawDevice = nullptr;
            m_Touchpad.rawButtonDown = false;
        }
        else if (m_Touchpad.rawClickHeld) {
            m_Touchpad.rawDevice = device;
            m_Touchpad.rawButtonDown = true;
        }
        else {
            m_Touchpad.rawDevice = nullptr;
            m_Touchpad.rawButtonDown = false;
        }
        return;
    }

    m_Touchpad.rawDevice = device;
    m_Touchpad.rawWidthMm = widthMm;
    m_Touchpad.rawHeightMm = heightMm;
    const Uint32 now = SDL_GetTicks();
    // 0 means no activity, so a tick count of 0 is stored as 1.
    m_Touchpad.lastTouchpadActivityTicks = now != 0 ? now : 1;

    // The clickpad button travels with the contacts while a finger touches
    // the pad; pressed without one it is a mouse click.
    uint8_t buttons = 0;
    bool clickChanged = false;
    // A click pressed without contacts is released by the report that has the button up.
    if (m_Touchpad.rawClickHeld && !buttonDown) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_Mouse.swapMouseButtons));
        m_Touchpad.rawClickHeld = false;
        clickChanged = true;
    }
    else if (!m_Touchpad.rawClickHeld && buttonDown) {
        // A report without contacts judges touching by the contacts held from earlier reports.
        const bool touching = hasContacts ? anyDown : !m_Touchpad.rawContacts.isEmpty();
        if (touching) {
            buttons = 1;
        }
        else {
            ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, clickButton(m_Mouse.swapMouseButtons));
            m_Touchpad.rawClickHeld = true;
            clickChanged = true;
        }
    }

    if (!hasContacts) {
        // On a button-only report whose button state changed, held contacts go out again as moves
        // so the host gets the new button bits. This is skipped when the change went out as a
        // mouse click.
        if (buttonDown != m_Touchpad.rawButtonDown && !clickChanged &&
            !m_Touchpad.rawContacts.isEmpty()) {
            std::vector<TouchpadContact> moved;
            for (TouchpadContact contact : std::as_const(m_Touchpad.rawContacts)) {
                contact.eventType = TOUCH_EVENT_MOVE;
                moved.push_back(contact);
            }
            sendTouchpadContacts(moved.data(), int(moved.size()), false, buttons,
                                 m_Touchpad.rawWidthMm, m_Touchpad.rawHeightMm);
        }
        m_Touchpad.rawButtonDown = buttonDown;
        if (m_Touchpad.rawContacts.isEmpty() && !buttonDown) {
            m_Touchpad.rawDevice = nullptr;
        }
        return;
    }

    QHash<uint32_t, TouchpadContact> current;
    std::vector<TouchpadContact> ordered;
    for (int i = 0; i < usable; i++) {
        // Lifted entries are skipped, and for a repeated id only the first entry counts.
        if (!down[i] || current.contains(contactIds[i])) {
            continue;
        }
        // An id already held moves; a new id goes down.
        const TouchpadContact contact = {
            uint8_t(m_Touchpad.rawContacts.contains(contactIds[i]) ? TOUCH_EVENT_MOVE
                                                                   : TOUCH_EVENT_DOWN),
            contactIds[i], clampUnit(x[i]), clampUnit(y[i]), clampUnit(pressure[i])};
        ordered.push_back(contact);
        current.insert(contact.pointerId, contact);
    }

    // Lifted contacts go first, then the report's own; the two never share
    // a message, and no message holds more than five.
    std::vector<TouchpadContact> lifted;
    // Contacts held before but missing from this report go up.
    for (auto it = m_Touchpad.rawContacts.cbegin(); it != m_Touchpad.rawContacts.cend(); ++it) {
        if (!current.contains(it.key())) {
            TouchpadContact up = it.value();
            up.eventType = TOUCH_EVENT_UP;
            lifted.push_back(up);
        }
    }
    // Each group goes out in chunks of kMaxTouchpadContacts. Example: 7 new contacts go out as 5,
    // then 2.
    for (const std::vector<TouchpadContact>* group : {&lifted, &ordered}) {
        for (size_t start = 0; start < group->size(); start += kMaxTouchpadContacts) {
            const int size = int(std::min<size_t>(kMaxTouchpadContacts, group->size() - start));
            sendTouchpadContacts(group->data() + start, size, false, buttons, m_Touchpad.rawWidthMm,
                                 m_Touchpad.rawHeightMm);
        }
    }

    // The report's contacts replace the held set. The device is freed once nothing touches and the
    // button is up.
    m_Touchpad.rawContacts = current;
    m_Touchpad.rawButtonDown = buttonDown;
    if (m_Touchpad.rawContacts.isEmpty() && !buttonDown) {
        m_Touchpad.rawDevice = nullptr;
    }
}

void StreamInputHandler::releaseRawTouchpadContacts(void* device)
{
    // A null device releases unconditionally; any other device releases only if it is the active
    // one.
    if (device != nullptr && device != m_Touchpad.rawDevice) {
        return;
    }
    if (!m_Touchpad.rawContacts.isEmpty()) {
        std::vector<TouchpadContact> cancelled;
        for (TouchpadContact contact : std::as_const(m_Touchpad.rawContacts)) {
            contact.eventType = TOUCH_EVENT_CANCEL;
            cancelled.push_back(contact);
        }
        // Cancelled contacts go out with no button bits.
        sendTouchpadContacts(cancelled.data(), int(cancelled.size()), false, 0,
                             m_Touchpad.rawWidthMm, m_Touchpad.rawHeightMm);
    }
    if (m_Touchpad.rawClickHeld) {
        ZrSendMouseButtonEvent(MOUSE_ACTION_RELEASE, clickButton(m_Mouse.swapMouseButtons));
        m_Touchpad.rawClickHeld = false;
    }
    m_Touchpad.rawContacts.clear();
    m_Touchpad.rawDevice = nullptr;
    m_Touchpad.rawWidthMm = 0;
    m_Touchpad.rawHeightMm = 0;
    m_Touchpad.lastTouchpadActivityTicks = 0;
    m_Touchpad.rawButtonDown = false;
}

bool StreamInputHandler::isTouchpadGestureRecent(int mouseId)
{
    // True only within kGestureEchoMs of the last raw report, on a native transport, in relative
    // mouse mode, and for mouse id 0.
    return m_Touchpad.lastTouchpadActivityTicks != 0 &&
           (m_Touchpad.touchpadTransport == TT_FRAME ||
            m_Touchpad.touchpadTransport == TT_INDIVIDUAL) &&
           !m_Mouse.absoluteMouseMode && mouseId == 0 &&
           SDL_GetTicks() - m_Touchpad.lastTouchpadActivityTicks <= kGestureEchoMs;
}
