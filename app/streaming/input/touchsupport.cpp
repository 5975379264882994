/*
 * Keeps two swappable function tables, the SDL touch queries and the core's touchpad senders, each
 * behind an atomic pointer that a null store resets to the built-in table. The remaining helpers
 * build on them. isPenTouchDeviceId reads the query table to match a touch id against device
 * names. The other helpers map finger ids, event types and host feature bits without shared state.
 */
#include "streaming/input/touchsupport.h"

#include <QByteArrayView>
#include <QtEndian>

#include <atomic>
#include <cstring>

namespace {

const TouchDeviceQueries kSdlTouchQueries = {
    SDL_GetNumTouchDevices, SDL_GetTouchDevice,     SDL_GetTouchName,
    SDL_GetTouchDeviceType, SDL_GetNumTouchFingers, SDL_GetTouchFinger,
};

// The store uses release and the load uses acquire, so a thread that reads the pointer also sees
// the table contents written before it was installed.
std::atomic<const TouchDeviceQueries*> s_TouchQueries{&kSdlTouchQueries};

const TouchpadSenders kCoreTouchpadSenders = {ZrSendTouchpadFrameEvent, ZrSendTouchpadEvent};

std::atomic<const TouchpadSenders*> s_TouchpadSenders{&kCoreTouchpadSenders};

}  // namespace

const TouchDeviceQueries& touchDeviceQueries()
{
    return *s_TouchQueries.load(std::memory_order_acquire);
}

void setTouchDeviceQueries(const TouchDeviceQueries* queries)
{
    s_TouchQueries.store(queries != nullptr ? queries : &kSdlTouchQueries,
                         std::memory_order_release);
}

const TouchpadSenders& touchpadSenders()
{
    return *s_TouchpadSenders.load(std::memory_order_acquire);
}

void setTouchpadSenders(const TouchpadSenders* senders)
{
    s_TouchpadSenders.store(senders != nullptr ? senders : &kCoreTouchpadSenders,
                            std::memory_order_release);
}

bool isPenTouchDeviceId(SDL_TouchID touchId)
{
    if (touchId == kPenTouchId) {
        return true;
    }
    const TouchDeviceQueries& queries = touchDeviceQueries();
    const int count = queries.numTouchDevices();
    for (int i = 0; i < count; i++) {
        // Only the first device whose id matches decides: its name alone settles the answer, and a
        // device with no name is not a pen.
        if (queries.touchDevice(i) != touchId) {
            continue;
        }
        const char* name = queries.touchName(i);
        return name != nullptr &&
               (std::strcmp(name, "pen") == 0 || std::strcmp(name, "pen_input") == 0);
    }
    return false;
}

uint32_t touchPointerId(SDL_FingerID fingerId)
{
    const auto id = static_cast<uint64_t>(fingerId);
    // Ids up to UINT32_MAX pass through unchanged, so 7 stays 7. A negative SDL finger id, cast to
    // uint64, becomes large and takes the checksum path.
    if (id <= UINT32_MAX) {
        return static_cast<uint32_t>(id);
    }
    char bytes[8];
    qToLittleEndian(id, bytes);
    return qChecksum(QByteArrayView(bytes, sizeof(bytes)), Qt::ChecksumIso3309);
}

int touchEventTypeOf(Uint32 fingerEventType)
{
    switch (fingerEventType) {
    case SDL_FINGERDOWN: return TOUCH_EVENT_DOWN;
    case SDL_FINGERUP: return TOUCH_EVENT_UP;
    case SDL_FINGERMOTION: return TOUCH_EVENT_MOVE;
    default: return -1;
    }
}

TouchpadTransport chooseTouchpadTransport(uint32_t hostFeatures)
{
    // Frames are checked first, so a host that announces both features gets TT_FRAME.
    if (hostFeatures & HOST_FEATURE_TOUCHPAD_FRAMES) {
        return TT_FRAME;
    }
    if (hostFeatures & HOST_FEATURE_TOUCHPAD_EVENTS) {
        return TT_INDIVIDUAL;
    }
    return TT_SOFTWARE_POINTER;
}

const char* touchpadTransportName(TouchpadTransport transport)
{
    switch (transport) {
    case TT_FRAME: return "frame";
    case TT_INDIVIDUAL: return "individual";
    case TT_SOFTWARE_POINTER: return "software-pointer";
    case TT_NONE: break;
    }
    return "none";
}
