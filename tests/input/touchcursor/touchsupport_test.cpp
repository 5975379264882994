// The touch helpers that need no handler: pointer ids, the transport the
// host's bits allow, and which touch devices are pens.
#include "streaming/input/touchsupport.h"

#include "faketouch.h"

#include <gtest/gtest.h>

#include <zrcore.h>

namespace {

// Ids that fit in 32 unsigned bits pass through unchanged, as 0, 5 and 0xFFFFFFFF show; 1 << 33
// and -1 (all 64 bits set) do not fit, so their expected pointer id is the checksum named below.
TEST(TouchSupport, PointerIdIsTheFingerIdOrItsCrcWhenItDoesNotFit32Bits)
{
    struct Case {
        SDL_FingerID fingerId;
        uint32_t pointerId;
    };
    // CRC-16/X.25 (ISO 3309) of the id's eight little-endian bytes.
    const Case cases[] = {
        {0, 0}, {5, 5}, {0xFFFFFFFF, 0xFFFFFFFF}, {SDL_FingerID(1) << 33, 0xBA05}, {-1, 0x0416},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(touchPointerId(c.fingerId), c.pointerId) << "finger id " << c.fingerId;
    }
}

// Frames win over events whenever both bits are set, events alone give the individual transport,
// and without either bit the choice is the software pointer; the pen and cursor bits never change
// it.
TEST(TouchSupport, TransportFollowsTheHostsBits)
{
    struct Case {
        uint32_t features;
        TouchpadTransport transport;
        const char* name;
    };
    const Case cases[] = {
        {HOST_FEATURE_TOUCHPAD_FRAMES | HOST_FEATURE_TOUCHPAD_EVENTS, TT_FRAME, "frame"},
        {HOST_FEATURE_TOUCHPAD_FRAMES, TT_FRAME, "frame"},
        {HOST_FEATURE_TOUCHPAD_EVENTS | HOST_FEATURE_PEN_TOUCH, TT_INDIVIDUAL, "individual"},
        {HOST_FEATURE_PEN_TOUCH | HOST_FEATURE_CURSOR_SYNC, TT_SOFTWARE_POINTER, "software-pointer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseTouchpadTransport(c.features), c.transport) << std::hex << c.features;
        EXPECT_STREQ(touchpadTransportName(chooseTouchpadTransport(c.features)), c.name);
    }
}

// Id -2 counts as a pen with no fake device behind it; by name, "pen" and "pen_input" count, but
// "pen tablet", an unnamed device and the never-registered id 99 do not.
TEST(TouchSupport, PensAreThePenIdOrDevicesNamedPen)
{
    FakeTouchDevices devices;
    devices.add(11, SDL_TOUCH_DEVICE_DIRECT, "pen");
    devices.add(12, SDL_TOUCH_DEVICE_DIRECT, "pen_input");
    devices.add(13, SDL_TOUCH_DEVICE_DIRECT, "pen tablet");
    devices.add(14, SDL_TOUCH_DEVICE_DIRECT);
    struct Case {
        SDL_TouchID id;
        bool pen;
    };
    const Case cases[] = {{-2, true}, {11, true}, {12, true}, {13, false}, {14, false}, {99, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isPenTouchDeviceId(c.id), c.pen) << "touch id " << c.id;
    }
}

} // namespace
