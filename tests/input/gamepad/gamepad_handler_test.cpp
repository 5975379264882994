// The handler's gamepad side against SDL's virtual game controllers, without
// a host: slots, the host's feedback reaching the right pad, motion-report
// rates, the unmapped-joystick probe, the combos and the switch into mouse
// emulation. What reaches the host is checked in the end-to-end test.
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"
#include "streaming/video/overlaymanager.h"

#include "gamepadsession.h"
#include "sdllogcapture.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr Uint16 kSony = 0x054C, kDualSense = 0x0CE6, kDualShock4 = 0x09CC;
constexpr Uint16 kMicrosoft = 0x045E, kXboxOne = 0x02EA;

// Fixture shared by every test. SetUp brings SDL up and pins the preferences and the current
// session. The handler is built on first use, and the virtual pads stay in m_Pads until TearDown
// or restart() drops them.
class GamepadHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGamepadEnvironment();
        startSdl();
        m_Prefs = StreamingPreferences::get();
        // These are the values the tests rely on: several pads at once, a long Start press
        // toggling mouse emulation, unswapped face buttons, no deadzone and the default quit
        // combo. A test may change them before its handler is built.
        m_Prefs->multiController = true;
        m_Prefs->gamepadMouse = true;
        m_Prefs->swapFaceButtons = false;
        m_Prefs->gamepadDeadzone = 0;
        m_Prefs->gamepadQuitCombo = StreamingPreferences::GQC_DEFAULT;
        // m_Session is never passed to the handler, so this is the only route by which its notice
        // and menu counters can move.
        ActiveSession::setCurrent(&m_Session);
    }

    void TearDown() override
    {
        // Teardown runs in reverse order of use. The handler goes first, while the pads it opened
        // and the session it reports to still exist. Then the pads go, then the session pointer,
        // and SDL last.
        m_Handler.reset();
        m_Pads.clear();
        ActiveSession::setCurrent(nullptr);
        SDL_Quit();
    }

    // The test's own reference to the joystick subsystem keeps the virtual
    // pads alive while the handler brings its subsystems up and down.
    void startSdl()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_TIMER), 0) << SDL_GetError();
        // Verbose priority keeps the handler's informational lines, which SdlLogCapture is asked
        // to find, from being dropped.
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    }

    // A new handler without pads. SDL starts afresh too: with the joystick
    // subsystem kept up, bringing the game-controller subsystem up again
    // makes SDL report every controller event twice.
    void restart()
    {
        // The order matches TearDown: the handler before the pads it holds open, and both before
        // SDL_Quit.
        m_Handler.reset();
        m_Pads.clear();
        SDL_Quit();
        startSdl();
    }

    // The handler is built lazily, so a test can change preferences or environment variables after
    // restart() and before the handler exists.
    StreamInputHandler& handler()
    {
        if (!m_Handler) {
            m_Handler = std::make_unique<StreamInputHandler>(m_Prefs, 1280, 720, false);
        }
        return *m_Handler;
    }

    // SDL keeps one mapping per vendor and product: pads of another shape
    // need other ids.
    VirtualPad& attach(Uint16 vendor = kMicrosoft, Uint16 product = kXboxOne, const VirtualPad::Shape& shape = {})
    {
        // Each pad is held by a unique_ptr, so the returned reference stays valid when the vector
        // grows.
        m_Pads.push_back(std::make_unique<VirtualPad>(vendor, product, "Test Pad", shape));
        return *m_Pads.back();
    }

    // Routes SDL's queued events to the handler as the session loop does,
    // until the queue stays empty: one polling pass ends at the events the
    // handler itself pushed.
    void pump()
    {
        // Creating the handler before the first read means any events its construction queues are
        // drained by this same loop.
        handler();
        SDL_Event event;
        // PeepEvents is tried only when PollEvent finds nothing. It takes what is still queued
        // without pumping again, so events the handler pushed while handling, such as SDL_QUIT,
        // are drained before pump() returns.
        while (SDL_PollEvent(&event) || SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED: handler().handleControllerDeviceEvent(event.cdevice, true); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: handler().handleControllerButtonEvent(event.cbutton); break;
            case SDL_CONTROLLERAXISMOTION: handler().handleControllerAxisEvent(event.caxis); break;
            // The handler asks to quit by pushing SDL_QUIT, and counting those events is how the
            // quit-combo tests see the combo fire.
            case SDL_QUIT: m_Quits++; break;
            default: break;
            }
        }
    }

    // Returns slot indices with an open controller, in ascending order, so tests can compare them
    // against exact lists.
    std::vector<int> openSlots()
    {
        std::vector<int> open;
        for (int i = 0; i < kMaxGamepads; i++) {
            if (handler().gamepadSlots()[i].controller != nullptr) {
                open.push_back(i);
            }
        }
        return open;
    }

    GamepadState& slot(int index) { return handler().gamepadSlots()[index]; }

    // Each press is pumped at once, so the handler sees buttons in the order the test presses
    // them.
    void press(VirtualPad& pad, SDL_GameControllerButton button, bool down)
    {
        pad.button(button, down);
        pump();
    }

    // A long Start press without waiting: the press is dated back.
    void longStartPress(VirtualPad& pad, int index)
    {
        press(pad, SDL_CONTROLLER_BUTTON_START, true);
        // Moves the recorded press 800 ticks into the past, so the release is judged as a long
        // press without the test sleeping. This relies on press() having already pumped the down
        // event into that slot.
        slot(index).startDownTicks -= 800;
        press(pad, SDL_CONTROLLER_BUTTON_START, false);
    }

    StreamingPreferences* m_Prefs = nullptr;
    // Declared before m_Session, which is built with its address, so declaration order constructs
    // the overlays first and that pointer is valid.
    Overlay::OverlayManager m_Overlays;
    GamepadSession m_Session{&m_Overlays};
    std::unique_ptr<StreamInputHandler> m_Handler;
    std::vector<std::unique_ptr<VirtualPad>> m_Pads;
    // Counts the SDL_QUIT events seen by pump(). Tests that restart reset it themselves.
    int m_Quits = 0;
};

// Seventeen pads for sixteen slots: exactly one refusal is logged, and the mask has its low
// sixteen bits set, one per slot.
TEST_F(GamepadHandlerTest, SixteenSlotsThenTheSeventeenthPadIsRefused)
{
    handler();
    SdlLogCapture log;
    for (int i = 0; i < kMaxGamepads + 1; i++) {
        attach();
    }
    pump();
    EXPECT_EQ(openSlots().size(), static_cast<size_t>(kMaxGamepads));
    EXPECT_EQ(log.count("No open gamepad slots found!"), 1);
    // Each pad got its slot's number as its player index.
    EXPECT_EQ(m_Pads[5]->feedback().playerIndex, 5);
    EXPECT_EQ(handler().getAttachedGamepadMask(), 0xFFFF) << "only the first sixteen count";

    // Freeing a slot lets the next pad in.
    m_Pads[3]->detach();
    pump();
    EXPECT_EQ(slot(3).controller, nullptr);
    // With sixteen slots filled and slot 3 freed, slot 3 is the only free slot, so the new pad
    // must land there.
    attach();
    pump();
    EXPECT_NE(slot(3).controller, nullptr);
}

// Replays an add event for device index 0, which is already open in slot 0. The handler must log
// it and still hold a single slot.
TEST_F(GamepadHandlerTest, DuplicateAddEventKeepsOneSlot)
{
    handler();
    attach();
    pump();
    // Capture starts after the real add event was handled, so only the replay's line can match.
    SdlLogCapture log;
    SDL_ControllerDeviceEvent again{};
    again.type = SDL_CONTROLLERDEVICEADDED;
    again.which = 0;
    handler().handleControllerDeviceEvent(again, true);
    EXPECT_EQ(openSlots(), std::vector<int>{0});
    EXPECT_TRUE(log.contains("Received duplicate add event for controller index: 0"));
}

TEST_F(GamepadHandlerTest, FamiliesCapabilitiesAndStyle)
{
    attach(kMicrosoft, kXboxOne);
    attach(kSony, kDualSense);
    VirtualPad::Shape plain;
    plain.feedback = false;
    plain.buttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1; // no misc, paddles or touchpad
    // The plain shape uses the DualShock 4 ids because SDL keeps one mapping per vendor and
    // product, and the DualSense pair already belongs to a full pad.
    attach(kSony, kDualShock4, plain);
    pump();
    ASSERT_EQ(openSlots(), (std::vector<int>{0, 1, 2}));

    EXPECT_EQ(slot(0).type, CT_XBOX);
    EXPECT_EQ(slot(1).type, CT_PLAYSTATION);
    EXPECT_EQ(slot(1).capabilities & (CC_RUMBLE | CC_TRIGGER_RUMBLE | CC_RGB_LED | CC_BATTERY),
              uint32_t(CC_RUMBLE | CC_TRIGGER_RUMBLE | CC_RGB_LED | CC_BATTERY));
    // SDL's virtual pads have every button but the touchpad's.
    EXPECT_EQ(slot(1).supportedButtons, 0x2FF7FFu);
    EXPECT_TRUE(slot(1).backGuideAsMisc) << "a PlayStation pad without a touchpad button";
    EXPECT_FALSE(slot(0).backGuideAsMisc) << "only PlayStation pads";
    // The plain pad was built without feedback, so neither rumble nor LED may be claimed for it.
    EXPECT_EQ(slot(2).capabilities & (CC_RUMBLE | CC_RGB_LED), 0u);
    EXPECT_EQ(slot(2).supportedButtons, 0xF7FFu);
    EXPECT_EQ(handler().gamepadUiStyle(), GUS_XBOX) << "the first open slot decides";

    // Freeing slot 0 makes slot 1, the DualSense, the first open slot, so the style must follow
    // it.
    m_Pads[0]->detach();
    pump();
    EXPECT_EQ(handler().gamepadUiStyle(), GUS_PLAYSTATION);
}

TEST_F(GamepadHandlerTest, HostFeedbackReachesThePadOfThatSlotOnly)
{
    // pump() hands out slots in attach order: the Xbox pad goes to 0 and the DualSense to 1.
    VirtualPad& xbox = attach(kMicrosoft, kXboxOne);
    VirtualPad& dualSense = attach(kSony, kDualSense);
    pump();

    handler().applyRumble(1, 0x1234, 0xABCD);
    handler().applyTriggerRumble(0, 300, 400);
    handler().applyControllerLed(1, 10, 20, 30);
    EXPECT_EQ(dualSense.feedback().rumbles, 1);
    EXPECT_EQ(dualSense.feedback().lowFrequency, 0x1234);
    EXPECT_EQ(dualSense.feedback().highFrequency, 0xABCD);
    EXPECT_EQ(xbox.feedback().triggerRumbles, 1);
    EXPECT_EQ(xbox.feedback().leftTrigger, 300);
    EXPECT_EQ(xbox.feedback().rightTrigger, 400);
    EXPECT_EQ(dualSense.feedback().leds, 1);
    EXPECT_EQ(dualSense.feedback().blue, 30);

    // Free slots and numbers beyond the slots do nothing.
    handler().applyRumble(3, 1, 1);
    handler().applyRumble(16, 1, 1);
    handler().applyControllerLed(200, 1, 1, 1);
    // The Xbox pad never got a plain rumble, and the calls to a free slot and to out-of-range
    // numbers must not change that.
    EXPECT_EQ(xbox.feedback().rumbles, 0);
    EXPECT_EQ(dualSense.feedback().rumbles, 1);
    EXPECT_EQ(xbox.feedback().leds, 0);

    // Trigger effects only reach a DualSense; the buffer is the handler's.
    for (uint16_t number : {0, 1, 3}) {
        // Each effect's bytes start at its slot number, so the last byte tells which buffer
        // reached the pad: 1 + 46 = 47 for slot 1.
        auto* effect = static_cast<uint8_t*>(SDL_malloc(47));
        for (int i = 0; i < 47; i++) {
            effect[i] = static_cast<uint8_t>(number + i);
        }
        handler().applyAdaptiveTriggers(number, effect);
    }
    // Slot 0 holds an Xbox pad and slot 3 is free, so only slot 1's effect arrives.
    EXPECT_TRUE(xbox.feedback().effects.empty());
    ASSERT_EQ(dualSense.feedback().effects.size(), 1u);
    ASSERT_EQ(dualSense.feedback().effects[0].size(), 47u);
    EXPECT_EQ(dualSense.feedback().effects[0][46], 1 + 46);

    // stopRumble sends zero levels to the open pads, adding one rumble on the DualSense and one
    // trigger rumble on the Xbox pad.
    handler().stopRumble();
    EXPECT_EQ(dualSense.feedback().rumbles, 2);
    EXPECT_EQ(dualSense.feedback().lowFrequency, 0);
    EXPECT_EQ(xbox.feedback().triggerRumbles, 2);
    EXPECT_EQ(xbox.feedback().rightTrigger, 0);
}

// Cases run in order on slot 0, and each starts from the intervals the previous case left, so an
// interval a case does not touch carries over.
TEST_F(GamepadHandlerTest, MotionReportRates)
{
    attach(kSony, kDualSense);
    pump();
    struct Case {
        const char* name;
        const char* limit; // null: unset
        uint8_t sensor;
        uint16_t rateHz;
        uint16_t wantGyroMs, wantAccelMs;
        bool limitLogged;
    };
    // Sensor 2 sets the gyroscope interval and sensor 1 the accelerometer one. 60 Hz is expected
    // as 17 ms (1000/60 ≈ 16.7) and 250 Hz as 4 ms. A limit of 100 turns a 250 Hz request into 10
    // ms and is logged, while 60 Hz, under the limit, keeps 17 ms. Sensor 3 changes neither
    // interval.
    const Case cases[] = {
        {"60 Hz gyroscope", nullptr, 2, 60, 17, 0, false},
        {"accelerometer too", nullptr, 1, 250, 17, 4, false},
        {"0 Hz stops reports", nullptr, 2, 0, 0, 4, false},
        {"limited by the environment", "100", 2, 250, 10, 4, true},
        {"below the limit", "100", 1, 60, 10, 17, false},
        {"a limit that is no number counts as unset", "fast", 1, 250, 10, 4, false},
        {"unknown sensor type", nullptr, 3, 60, 10, 4, false},
    };
    for (const Case& c : cases) {
        if (c.limit != nullptr) {
            // The variable is set or cleared on every case, since otherwise it would carry over
            // from the one before.
            setenv("SENSOR_REPORT_RATE_LIMIT_HZ", c.limit, 1);
        }
        else {
            unsetenv("SENSOR_REPORT_RATE_LIMIT_HZ");
        }
        SdlLogCapture log;
        handler().setMotionReportRate(0, c.sensor, c.rateHz);
        EXPECT_EQ(slot(0).gyroReportIntervalMs, c.wantGyroMs) << c.name;
        EXPECT_EQ(slot(0).accelReportIntervalMs, c.wantAccelMs) << c.name;
        EXPECT_EQ(log.contains("Sensor report rate limited to 100 Hz by environment variable"), c.limitLogged)
            << c.name;
    }
}

// Three joysticks have no game-controller mapping. Only the two with 6 axes, 10 buttons and a hat
// are named; the 3-axis one is not.
TEST_F(GamepadHandlerTest, UnmappedJoystickProbeNamesLikelyPadsAndLeavesNoEvents)
{
    VirtualPad::Shape padLike;
    padLike.gameController = false;
    padLike.axes = 6;
    padLike.buttons = 10;
    padLike.hats = 1;
    VirtualPad::Shape wheel = padLike;
    wheel.axes = 3;
    m_Pads.push_back(std::make_unique<VirtualPad>(0x1234, 0x0001, "Odd Pad", padLike));
    m_Pads.push_back(std::make_unique<VirtualPad>(0x1234, 0x0002, "Odd Wheel", wheel));
    m_Pads.push_back(std::make_unique<VirtualPad>(0x1234, 0x0003, "Second Odd Pad", padLike));
    attach(); // a mapped pad is never named
    // No handler exists in this test, so nothing else drains the queue. Flushing here removes the
    // attach events, leaving only what the probe might leave behind.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SdlLogCapture log;
    // Names come back joined by a comma and space, in the order the joysticks were attached.
    EXPECT_EQ(StreamInputHandler::getUnmappedGamepads(), QString("Odd Pad, Second Odd Pad"));
    EXPECT_EQ(log.count("Joystick likely to be an unmapped game controller"), 2);
    // Pumping first lets any device event the probe caused reach the queue before it is peeked.
    SDL_PumpEvents();
    SDL_Event event;
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED), 0);
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED), 0);
}

// Each case presses its four buttons one by one on a fresh handler, then checks holding, an extra
// button, and a re-press against the expected count.
TEST_F(GamepadHandlerTest, QuitComboFiresOncePerPress)
{
    struct Case {
        const char* name;
        StreamingPreferences::GamepadQuitCombo combo;
        bool disabled;
        bool swapFaces;
        std::vector<SDL_GameControllerButton> buttons;
        int wantQuits;
    };
    const Case cases[] = {
        {"default",
         StreamingPreferences::GQC_DEFAULT,
         false,
         false,
         {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
          SDL_CONTROLLER_BUTTON_START},
         1},
        {"another choice makes them ordinary buttons",
         StreamingPreferences::GQC_L1_R1_A_B,
         false,
         false,
         {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
          SDL_CONTROLLER_BUTTON_START},
         0},
        {"switched off by the environment",
         StreamingPreferences::GQC_DEFAULT,
         true,
         false,
         {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
          SDL_CONTROLLER_BUTTON_START},
         0},
        {"swapped B counts as A",
         StreamingPreferences::GQC_START_L1_R1_A,
         false,
         true,
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
          SDL_CONTROLLER_BUTTON_B},
         1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh handler, so the environment and preferences set below are in
        // place before the first pump() rebuilds it.
        restart();
        if (c.disabled) {
            setenv("NO_GAMEPAD_QUIT", "1", 1);
        }
        else {
            unsetenv("NO_GAMEPAD_QUIT");
        }
        m_Prefs->gamepadQuitCombo = c.combo;
        m_Prefs->swapFaceButtons = c.swapFaces;
        m_Quits = 0;
        VirtualPad& pad = attach();
        pump();

        for (SDL_GameControllerButton button : c.buttons) {
            // The quit is expected on the last of the four presses, when the whole combo is down.
            press(pad, button, true);
        }
        EXPECT_EQ(m_Quits, c.wantQuits) << c.name;
        // Held on, and with a fifth button pressed and released: nothing more.
        press(pad, SDL_CONTROLLER_BUTTON_Y, true);
        press(pad, SDL_CONTROLLER_BUTTON_Y, false);
        EXPECT_EQ(m_Quits, c.wantQuits) << c.name;
        // Releasing a combo button and pressing it again fires again.
        press(pad, c.buttons.front(), false);
        press(pad, c.buttons.front(), true);
        EXPECT_EQ(m_Quits, 2 * c.wantQuits) << c.name;
    }
}

// With the quit combo switched off by the environment, Back, L1, R1 and X still toggle the stats
// overlay, once per completed combo.
TEST_F(GamepadHandlerTest, StatsComboTogglesTheOverlayEvenWithoutTheQuitCombo)
{
    setenv("NO_GAMEPAD_QUIT", "1", 1);
    VirtualPad& pad = attach();
    pump();
    // The starting state is compared rather than a fixed value, since only the toggle itself is
    // checked.
    const bool before = m_Overlays.isOverlayEnabled(Overlay::OverlayStats);
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                            SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_X}) {
        press(pad, button, true);
    }
    EXPECT_NE(m_Overlays.isOverlayEnabled(Overlay::OverlayStats), before);
    // Pressing A while the combo is still held must not toggle again.
    press(pad, SDL_CONTROLLER_BUTTON_A, true);
    press(pad, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_NE(m_Overlays.isOverlayEnabled(Overlay::OverlayStats), before) << "latched";
    // Releasing X and pressing it again completes the combo a second time and toggles back.
    press(pad, SDL_CONTROLLER_BUTTON_X, false);
    press(pad, SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(m_Overlays.isOverlayEnabled(Overlay::OverlayStats), before);
}

TEST_F(GamepadHandlerTest, LongStartPressTogglesMouseEmulationOrOpensTheMenu)
{
    VirtualPad& first = attach();
    VirtualPad& second = attach();
    pump();
    SdlLogCapture log;
    press(first, SDL_CONTROLLER_BUTTON_START, true);
    press(first, SDL_CONTROLLER_BUTTON_START, false);
    // A short press leaves slot 0 without an emulation timer.
    EXPECT_EQ(slot(0).mouseEmulationTimer, 0) << "a short press is only Start";

    longStartPress(first, 0);
    EXPECT_NE(slot(0).mouseEmulationTimer, 0);
    EXPECT_TRUE(log.contains("Mouse emulation active"));
    longStartPress(second, 1);
    // The session counts one notice per emulating pad, and both pads are on now.
    EXPECT_EQ(m_Session.mouseNotices, 2);

    longStartPress(first, 0);
    EXPECT_EQ(slot(0).mouseEmulationTimer, 0);
    EXPECT_TRUE(log.contains("Mouse emulation deactivated"));
    EXPECT_EQ(m_Session.mouseNotices, 1);

    // Unplugging an emulating pad ends its emulation for the session too.
    second.detach();
    pump();
    // Removing the emulating pad ends its emulation, brings the count to 0 and opens no menu.
    EXPECT_EQ(m_Session.mouseNotices, 0);
    EXPECT_EQ(m_Session.overlayMenus, 0);

    // With gamepad mouse off the long press opens the overlay menu.
    restart();
    // Set after restart() and before pump() builds the new handler.
    m_Prefs->gamepadMouse = false;
    VirtualPad& pad = attach();
    pump();
    longStartPress(pad, 0);
    EXPECT_EQ(slot(0).mouseEmulationTimer, 0);
    EXPECT_EQ(m_Session.overlayMenus, 1);
}

// The overlay menu and the long Start press switch one and the same
// emulation: either ends what the other began, each change is counted once
// in the session's notice, and the clicks a pad holds are let go.
TEST_F(GamepadHandlerTest, MenuAndLongStartPressSwitchTheSameMouseEmulation)
{
    using Switch = StreamInputHandler::MouseEmulationSwitch;
    // A non-zero deadzone makes visible that it is copied into the slot each time emulation
    // starts.
    m_Prefs->gamepadDeadzone = 12;
    VirtualPad& pad = attach();
    pump();
    // The result is whether emulation is on afterwards, so a repeated request returns the state
    // already in place.
    const auto fromMenu = [this](bool on) { return handler().setMouseEmulation(slot(0), on, Switch::OverlayMenu); };
    const struct {
        const char* name;
        std::function<void()> run;
        bool on;
        const char* log; // the line logged, or nullptr for none
    } steps[] = {
        {"the menu switches on", [&] { EXPECT_TRUE(fromMenu(true)); }, true, "Mouse emulation active (via menu)"},
        {"the menu asks for on again", [&] { EXPECT_TRUE(fromMenu(true)); }, true, nullptr},
        {"a long press switches off", [&] { longStartPress(pad, 0); }, false, "Mouse emulation deactivated"},
        {"the menu asks for off again", [&] { EXPECT_FALSE(fromMenu(false)); }, false, nullptr},
        {"a long press switches on", [&] { longStartPress(pad, 0); }, true, "Mouse emulation active"},
        {"A clicks", [&] { press(pad, SDL_CONTROLLER_BUTTON_A, true); }, true, nullptr},
        {"the menu switches off", [&] { EXPECT_FALSE(fromMenu(false)); }, false,
         "Mouse emulation deactivated (via menu)"},
        {"A let go", [&] { press(pad, SDL_CONTROLLER_BUTTON_A, false); }, false, nullptr},
        {"the menu switches on after a long press ended it", [&] { EXPECT_TRUE(fromMenu(true)); }, true,
         "Mouse emulation active (via menu)"},
        {"a long press ends what the menu began", [&] { longStartPress(pad, 0); }, false,
         "Mouse emulation deactivated"},
    };
    // Steps run in order on slot 0 and depend on the state the previous step left. Each captures
    // only its own log.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        SdlLogCapture log;
        step.run();
        EXPECT_EQ(StreamInputHandler::isMouseEmulationActive(slot(0)), step.on);
        // The count is 1 while this one pad emulates and 0 otherwise, whichever switch acted, so a
        // repeated request never counts twice.
        EXPECT_EQ(m_Session.mouseNotices, step.on ? 1 : 0);
        // Only the emulation lines are compared, and a repeated request must log none.
        const QStringList emulationLines = log.lines().filter(QStringLiteral("Mouse emulation"));
        EXPECT_EQ(emulationLines, step.log != nullptr ? QStringList{QString::fromLatin1(step.log)} : QStringList())
            << emulationLines.join(QLatin1Char('|')).toStdString();
        if (step.on) {
            EXPECT_EQ(slot(0).mouseEmulationDeadzone, 12);
        }
        else {
            // When emulation is off, no click may stay held. The menu switching off while A is
            // down has to let that click go itself.
            EXPECT_EQ(slot(0).emulatedMouseButtons, 0u) << "a click stayed held";
        }
    }
    // Gamepad mouse is on, so none of the long presses opened the menu.
    EXPECT_EQ(m_Session.overlayMenus, 0);

    // A free slot stays free.
    EXPECT_FALSE(handler().setMouseEmulation(slot(5), true, Switch::OverlayMenu));
    EXPECT_FALSE(StreamInputHandler::isMouseEmulationActive(slot(5)));
    EXPECT_EQ(m_Session.mouseNotices, 0);

    // With gamepad mouse off a long press opens the menu, but still ends an
    // emulation the menu began.
    restart();
    m_Prefs->gamepadMouse = false;
    VirtualPad& other = attach();
    pump();
    EXPECT_TRUE(handler().setMouseEmulation(slot(0), true, Switch::OverlayMenu));
    // This long press ends the menu's emulation rather than opening the menu, so overlayMenus
    // stays 0.
    longStartPress(other, 0);
    EXPECT_FALSE(StreamInputHandler::isMouseEmulationActive(slot(0)));
    EXPECT_EQ(m_Session.mouseNotices, 0);
    EXPECT_EQ(m_Session.overlayMenus, 0);
}

// Both pads emulate. A gives 0x01 and the right shoulder 0x10, so the second pad holds 0x11.
TEST_F(GamepadHandlerTest, EmulatingPadsShareTheirClicks)
{
    VirtualPad& first = attach();
    VirtualPad& second = attach();
    pump();
    longStartPress(first, 0);
    longStartPress(second, 1);
    press(first, SDL_CONTROLLER_BUTTON_A, true);
    press(second, SDL_CONTROLLER_BUTTON_A, true);
    press(second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(slot(0).emulatedMouseButtons, 0x01u);
    EXPECT_EQ(slot(1).emulatedMouseButtons, 0x11u);
    press(first, SDL_CONTROLLER_BUTTON_A, false);
    // Slot 1 still holds 0x01, so for slot 0 that click is held elsewhere. Slot 0 now holds
    // nothing, so for slot 1 it is not.
    EXPECT_TRUE(handler().isEmulatedMouseButtonHeldElsewhere(slot(0), 0x01));
    EXPECT_FALSE(handler().isEmulatedMouseButtonHeldElsewhere(slot(1), 0x01));
    EXPECT_EQ(slot(0).emulatedMouseButtons, 0u);
}

} // namespace
