// What the session hands the DualSense haptics worker: the host's PCM
// packets it accepts, and the controller whose haptics play, chosen from the
// input handler's gamepad slots with SDL's virtual game controllers.
#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/input/input.h"
#include "streaming/session/hapticsrouting.h"
#include "streaming/video/overlaymanager.h"

#include "fakehapticsaudio.h"
#include "gamepadsession.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(HapticsRouting, HostPcmPackets)
{
    // Sized for 481 stereo 16-bit frames, so the oversized cases still point at readable memory.
    std::vector<uint8_t> bytes(481 * 4, 0x11);
    // Builds the packet every case starts from: 480 frames of 48 kHz stereo 16-bit audio for
    // controller 2, which is 480 × 2 × 2 = 1920 bytes. Each case then changes only the fields
    // under test.
    auto packet = [&](auto change) {
        HAPTICS_PCM_PACKET p{};
        p.flags = DualSenseHapticsPacket::kRestart;
        p.controllerNumber = 2;
        p.sequence = 77;
        p.sampleRate = 48000;
        p.frameCount = 480;
        p.channels = 2;
        p.bitsPerSample = 16;
        p.samples = bytes.data();
        p.byteLength = 480 * 4;
        change(p);
        return p;
    };
    // Only two shapes pass for target 2. One is exactly 480 frames with a matching byte length and
    // data; the other is an empty packet with no frames, no bytes and no data.
    const struct {
        const char* name;
        HAPTICS_PCM_PACKET packet;
        bool accepted;
    } cases[] = {
        {"480 frames for the target", packet([](auto&) {}), true},
        {"no frames, no data", packet([](auto& p) { p.frameCount = 0, p.byteLength = 0, p.samples = nullptr; }), true},
        {"481 frames", packet([](auto& p) { p.frameCount = 481, p.byteLength = 481 * 4; }), false},
        {"another controller", packet([](auto& p) { p.controllerNumber = 1; }), false},
        {"44.1 kHz", packet([](auto& p) { p.sampleRate = 44100; }), false},
        {"one channel", packet([](auto& p) { p.channels = 1; }), false},
        {"8-bit samples", packet([](auto& p) { p.bitsPerSample = 8; }), false},
        {"a byte short", packet([](auto& p) { p.byteLength = 480 * 4 - 1; }), false},
        {"a frame too long", packet([](auto& p) { p.byteLength = 481 * 4; }), false},
        {"length without data", packet([](auto& p) { p.samples = nullptr; }), false},
    };
    for (const auto& c : cases) {
        DualSenseHapticsPacket copy;
        EXPECT_EQ(HapticsRouting::acceptHostPcm(c.packet, 2, copy), c.accepted) << c.name;
    }

    // The copy owns the samples and keeps the packet's identity.
    std::vector<uint8_t> ramp(8);
    for (size_t i = 0; i < ramp.size(); i++) {
        ramp[i] = uint8_t(i + 1);
    }
    // Two frames of known bytes let the copy's contents be checked after the source is wiped.
    HAPTICS_PCM_PACKET p = packet([&](auto& q) { q.frameCount = 2, q.byteLength = 8, q.samples = ramp.data(); });
    DualSenseHapticsPacket copy;
    ASSERT_TRUE(HapticsRouting::acceptHostPcm(p, 2, copy));
    // Zeroing the source after acceptance shows that the copy holds its own samples.
    ramp.assign(8, 0);
    EXPECT_EQ(copy.flags, DualSenseHapticsPacket::kRestart);
    EXPECT_EQ(copy.controllerNumber, 2);
    EXPECT_EQ(copy.sequence, 77u);
    EXPECT_EQ(copy.frameCount, 2);
    // Samples are read as little-endian 16-bit values: bytes 1 and 2 become 0x0201.
    EXPECT_EQ(copy.samples, (std::vector<int16_t>{0x0201, 0x0403, 0x0605, 0x0807}));
    // A target of −1 means no controller, so even an otherwise valid packet is refused.
    EXPECT_FALSE(HapticsRouting::acceptHostPcm(p, -1, copy)) << "no target";
}

TEST(HapticsRouting, TargetChoice)
{
    using Pads = std::vector<HapticsRouting::OpenPad>;
    // Each OpenPad pairs a controller number with whether it is a PS5 pad. Without forwarding or
    // multi-controller, only a lone pad is chosen. With multi-controller, the single PS5 pad is
    // found among several, and none or two give −1.
    const struct {
        const char* name;
        Pads pads;
        bool forwarded, multiController;
        int target;
    } cases[] = {
        {"one PS5 pad among others", {{0, false}, {1, true}, {2, false}}, true, true, 1},
        {"no pads", {}, true, true, -1},
        {"no PS5 pad", {{0, false}}, true, true, -1},
        {"two PS5 pads", {{0, true}, {1, true}}, true, true, -1},
        {"a single pad without forwarding or multi-controller", {{4, true}}, false, false, 4},
        {"several pads without forwarding or multi-controller", {{0, true}, {1, false}}, false, false, -1},
        {"several pads with multi-controller only", {{0, true}, {1, false}}, false, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HapticsRouting::chooseTarget(c.pads, c.forwarded, c.multiController), c.target) << c.name;
    }
}

// The session's use of the worker: the target from the one PS5-type slot of
// the input handler, a flush when it changes, a stop at the end.
TEST(HapticsRouting, WorkerFollowsTheOnePs5Pad)
{
    resetGamepadEnvironment();
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_TIMER), 0) << SDL_GetError();
    Overlay::OverlayManager overlays;
    GamepadSession session(&overlays);
    ActiveSession::setCurrent(&session);
    StreamingPreferences* prefs = StreamingPreferences::get();
    prefs->multiController = true;
    auto handler = std::make_unique<StreamInputHandler>(prefs, 1280, 720, true);

    std::vector<std::unique_ptr<VirtualPad>> pads;
    // Each virtual pad raises device events in SDL's queue. Draining them here hands the adds and
    // removes to the handler, which fills its gamepad slots from them.
    auto attach = [&](Uint16 vendor, Uint16 product) {
        pads.push_back(std::make_unique<VirtualPad>(vendor, product, "Test Pad"));
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
                handler->handleControllerDeviceEvent(event.cdevice, true);
            }
        }
    };
    auto device = std::make_shared<FakeHapticsDevice>();
    DualSenseHapticsWorker worker(std::make_unique<FakeHapticsAudio>(device), std::make_shared<FakeHapticsClock>());
    // Recomputes the worker's target from the handler's current slots, with forwarding and
    // multi-controller both on.
    auto update = [&] {
        worker.setTargetController(
            HapticsRouting::chooseTarget(HapticsRouting::openPads(handler->gamepadSlots()), true, true));
    };

    attach(0x045E, 0x02EA); // Xbox One
    attach(0x054C, 0x0CE6); // DualSense
    update();
    const int target = worker.targetController();
    ASSERT_GE(target, 0);
    // Counts slots that carry the target's number and are also PS5-type, so the chosen target is
    // shown to be the DualSense and not the Xbox pad.
    int ps5Slots = 0;
    for (const GamepadState& slot : handler->gamepadSlots()) {
        if (slot.controller != nullptr && slot.controllerNumber == target) {
            ps5Slots += SDL_GameControllerGetType(slot.controller) == SDL_CONTROLLER_TYPE_PS5 ? 1 : 0;
        }
    }
    EXPECT_EQ(ps5Slots, 1);

    for (uint32_t sequence : {1, 2}) {
        // Two packets of 480 frames for the target should open the fake device exactly once.
        worker.submitPacket(hapticsPacket(uint16_t(target), sequence, 480));
    }
    // The worker acts on its own schedule, so its effects on the device are checked only after
    // waitUntil sees it idle.
    ASSERT_TRUE(waitUntil([&] { return worker.idle(); }));
    EXPECT_EQ(device->count("start"), 1);

    // A second DualSense: no single target any more, and what played stops.
    attach(0x054C, 0x0CE6);
    update();
    EXPECT_EQ(worker.targetController(), -1);
    ASSERT_TRUE(waitUntil([&] { return worker.idle(); }));
    EXPECT_EQ(device->events().back(), "close");

    // Teardown runs in this order: the worker stops first, then the handler goes before the
    // virtual pads it opened, and the current session is cleared before SDL shuts down.
    worker.stop();
    handler.reset();
    pads.clear();
    ActiveSession::setCurrent(nullptr);
    SDL_Quit();
}

} // namespace
