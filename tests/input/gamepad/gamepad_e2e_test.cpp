// Gamepads end to end: SDL virtual game controllers drive the input handler
// inside the stream stand-in, connected to the local test host, which decodes
// every input message it receives; the host's feedback cues travel back
// through the core and the session's user events to the virtual pads.
#include "standininput.h"
#include "streamstandin.h"

#include "gamepadsession.h"
#include "sdllogcapture.h"
#include "sdlvideoenvironment.h"
#include "virtualpad.h"

#include "streaming/feedback/connectionfeedback.h"
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"
#include "streaming/video/overlaymanager.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's own joystick reference keeps the virtual pads alive.
const auto* const kSdlVideo = SdlVideoEnvironment::install(SDL_INIT_JOYSTICK | SDL_INIT_TIMER);

constexpr int kWaitMs = 20000;
constexpr Uint16 kSony = 0x054C, kDualSense = 0x0CE6;
constexpr Uint16 kMicrosoft = 0x045E, kXboxOne = 0x02EA;
constexpr Uint16 kValve = 0x28DE, kSteamController = 0x1102;

using HostInputs = std::vector<QJsonObject>;

std::string describe(const HostInputs& inputs)
{
    std::string text;
    for (const QJsonObject& input : inputs) {
        text += QJsonDocument(input).toJson(QJsonDocument::Compact).toStdString() + "\n";
    }
    return text;
}

bool isKind(const QJsonObject& input, const char* kind)
{
    return input.value("kind").toString() == QLatin1String(kind);
}

// A controller state the host decoded.
struct HostState {
    int slot;
    int mask; // -1: any
    int buttons;
    int leftTrigger, rightTrigger;
    int leftX, leftY, rightX, rightY;

    bool matches(const QJsonObject& input) const
    {
        const QJsonArray left = input.value("left_stick").toArray();
        const QJsonArray right = input.value("right_stick").toArray();
        return isKind(input, "controller") && input.value("slot").toInt() == slot &&
               (mask < 0 || input.value("active_mask").toInt() == mask) && input.value("buttons").toInt() == buttons &&
               input.value("left_trigger").toInt() == leftTrigger &&
               input.value("right_trigger").toInt() == rightTrigger && left.at(0).toInt() == leftX &&
               left.at(1).toInt() == leftY && right.at(0).toInt() == rightX && right.at(1).toInt() == rightY;
    }
};

HostState neutral(int slot, int mask)
{
    return HostState{slot, mask, 0, 0, 0, 0, 0, 0, 0};
}

class GamepadE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGamepadEnvironment();
        m_Prefs = StreamingPreferences::get();
        m_Prefs->multiController = true;
        m_Prefs->gamepadMouse = true;
        m_Prefs->swapFaceButtons = false;
        m_Prefs->gamepadDeadzone = 0;
        m_Prefs->gamepadQuitCombo = StreamingPreferences::GQC_DEFAULT;
        m_Prefs->width = 640;
        m_Prefs->height = 360;
    }

    void TearDown() override
    {
        m_Input.reset();
        m_Pads.clear();
        m_StandIn.reset();
    }

    // The stream, connected, with the pads attached so far arriving through
    // the handler's first events.
    void startStream()
    {
        StandInOptions options;
        options.width = 640;
        options.height = 360;
        // Controller touch and motion messages need the host's feature bit.
        options.hostOptions = "\"feature_flags\": 2";
        ConnectionFeedback::addControllerFeedback(options.listener);
        m_StandIn = std::make_unique<StreamStandIn>(std::move(options));
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_EQ(m_StandIn->connect(), 0);
        m_Input = std::make_unique<StandInInput>(*m_StandIn, m_Prefs);
        m_StandIn->addEventHandler(SDL_QUIT, [this](const SDL_Event&) {
            m_Quits++;
            return false;
        });
    }

    VirtualPad& attach(Uint16 vendor = kMicrosoft, Uint16 product = kXboxOne)
    {
        m_Pads.push_back(std::make_unique<VirtualPad>(vendor, product, "Test Pad"));
        return *m_Pads.back();
    }

    bool pumpUntil(const std::function<bool()>& done) { return m_StandIn->pumpUntil(done, kWaitMs); }

    GamepadState& slot(int index) { return m_Input->handler().gamepadSlots()[index]; }

    HostInputs hostInputs()
    {
        HostInputs inputs;
        for (const std::string& line : m_StandIn->host().linesWith("\"event\": \"input\"")) {
            inputs.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        }
        return inputs;
    }

    // Pumps until the host decoded, after its first `from` messages, one
    // that matches; true when it came.
    bool waitForInput(size_t from, const std::function<bool(const QJsonObject&)>& match)
    {
        return pumpUntil([&] {
            const HostInputs inputs = hostInputs();
            for (size_t i = from; i < inputs.size(); i++) {
                if (match(inputs[i])) {
                    return true;
                }
            }
            return false;
        });
    }

    bool waitForState(size_t from, const HostState& state)
    {
        return waitForInput(from, [&](const QJsonObject& input) { return state.matches(input); });
    }

    int count(size_t from, const char* kind)
    {
        const HostInputs inputs = hostInputs();
        int n = 0;
        for (size_t i = from; i < inputs.size(); i++) {
            n += isKind(inputs[i], kind) ? 1 : 0;
        }
        return n;
    }

    void pushSensor(SDL_JoystickID which, SDL_SensorType sensor, float x, float y, float z)
    {
        SDL_Event event{};
        event.type = SDL_CONTROLLERSENSORUPDATE;
        event.csensor.which = which;
        event.csensor.sensor = sensor;
        event.csensor.data[0] = x;
        event.csensor.data[1] = y;
        event.csensor.data[2] = z;
        SDL_PushEvent(&event);
    }

    void pushTouch(SDL_JoystickID which, Uint32 type, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.ctouchpad.which = which;
        event.ctouchpad.touchpad = 0;
        event.ctouchpad.finger = 1;
        event.ctouchpad.x = x;
        event.ctouchpad.y = y;
        event.ctouchpad.pressure = 1.0f;
        SDL_PushEvent(&event);
    }

    static void pressQuitButtons(VirtualPad& pad)
    {
        for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_START}) {
            pad.button(button, true);
        }
    }

    void longPressStart(VirtualPad& pad, int index)
    {
        pad.button(SDL_CONTROLLER_BUTTON_START, true);
        ASSERT_TRUE(pumpUntil([&] { return (slot(index).buttons & 0x10) != 0; }));
        // Held long enough, without waiting: the press is dated back.
        slot(index).startDownTicks -= 800;
        pad.button(SDL_CONTROLLER_BUTTON_START, false);
        ASSERT_TRUE(pumpUntil([&] { return (slot(index).buttons & 0x10) == 0; }));
    }

    StreamingPreferences* m_Prefs = nullptr;
    std::vector<std::unique_ptr<VirtualPad>> m_Pads;
    std::unique_ptr<StreamStandIn> m_StandIn;
    std::unique_ptr<StandInInput> m_Input;
    int m_Quits = 0;
};

TEST_F(GamepadE2eTest, PadsArriveWithTheirFamilyButtonsAndCapabilities)
{
    attach(kSony, kDualSense);
    attach(kMicrosoft, kXboxOne);
    attach(kValve, kSteamController);
    startStream();
    ASSERT_TRUE(pumpUntil([&] { return count(0, "controller_arrival") == 3; })) << describe(hostInputs());

    struct Want {
        int controller;
        int type;
    };
    for (const Want& want : {Want{0, CT_PLAYSTATION}, Want{1, CT_XBOX}, Want{2, CT_VALVE}}) {
        bool found = false;
        for (const QJsonObject& input : hostInputs()) {
            if (isKind(input, "controller_arrival") && input.value("controller").toInt() == want.controller) {
                found = true;
                EXPECT_EQ(input.value("type").toInt(), want.type) << want.controller;
                EXPECT_EQ(input.value("capabilities").toInt(),
                          CC_ANALOG_TRIGGERS | CC_RUMBLE | CC_TRIGGER_RUMBLE | CC_BATTERY | CC_RGB_LED)
                    << want.controller;
                EXPECT_EQ(input.value("supported_buttons").toInt(), 0x2FF7FF) << want.controller;
            }
        }
        EXPECT_TRUE(found) << want.controller;
    }
    // Each arrival is followed by a neutral state; all three are known by then.
    EXPECT_TRUE(waitForState(0, neutral(2, 0b111))) << describe(hostInputs());
}

TEST_F(GamepadE2eTest, ButtonsSticksAndTriggersReachTheHost)
{
    VirtualPad& pad = attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    const SDL_JoystickID which = m_Pads[0]->instanceId();
    const auto pushAxis = [which](SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = which;
        event.caxis.axis = axis;
        event.caxis.value = value;
        SDL_PushEvent(&event);
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        HostState want;
    };
    const Step steps[] = {
        {"A", [&] { pad.button(SDL_CONTROLLER_BUTTON_A, true); }, {0, 1, 0x1000, 0, 0, 0, 0, 0, 0}},
        {"left stick right", [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 12345); }, {0, 1, 0x1000, 0, 0, 12345, 0, 0, 0}},
        {"left stick fully up is sent as 32767",
         [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768); },
         {0, 1, 0x1000, 0, 0, 12345, 32767, 0, 0}},
        {"right stick fully down",
         [&] { pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767); },
         {0, 1, 0x1000, 0, 0, 12345, 32767, 0, -32767}},
        {"triggers scaled to a byte",
         [&] {
             pushAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384);
             pushAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
         },
         {0, 1, 0x1000, 127, 255, 12345, 32767, 0, -32767}},
        {"A released, D-pad up and shoulder",
         [&] {
             pad.button(SDL_CONTROLLER_BUTTON_A, false);
             pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
             pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
         },
         {0, 1, 0x201, 127, 255, 12345, 32767, 0, -32767}},
    };
    for (const Step& step : steps) {
        const size_t from = hostInputs().size();
        step.act();
        EXPECT_TRUE(waitForState(from, step.want)) << step.name << "\n" << describe(hostInputs());
    }
}

TEST_F(GamepadE2eTest, DeadZoneStretchesWhatIsLeft)
{
    m_Prefs->gamepadDeadzone = 10;
    VirtualPad& pad = attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    struct Case {
        Sint16 x;
        int wantX;
    };
    for (const Case& c : {Case{16384, 14564}, Case{1000, 0}, Case{32767, 32767}}) {
        const size_t from = hostInputs().size();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        EXPECT_TRUE(waitForState(from, HostState{0, 1, 0, 0, 0, c.wantX, 0, 0, 0})) << c.x << "\n"
                                                                                    << describe(hostInputs());
    }
}

TEST_F(GamepadE2eTest, WithoutMultipleControllersEveryPadIsControllerZero)
{
    m_Prefs->multiController = false;
    VirtualPad& first = attach();
    VirtualPad& second = attach();
    startStream();
    ASSERT_TRUE(pumpUntil([&] { return slot(1).controller != nullptr; }));
    const size_t from = hostInputs().size();
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    second.button(SDL_CONTROLLER_BUTTON_B, true);
    second.axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, 10000);
    EXPECT_TRUE(waitForState(from, HostState{0, 1, 0x3000, 0, 0, -20000, 0, 0, 0})) << describe(hostInputs());
}

TEST_F(GamepadE2eTest, RemovedPadLeavesTheMaskWithANeutralState)
{
    attach();
    attach();
    attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(2, 0b111)));
    m_Pads[1]->detach();
    ASSERT_TRUE(waitForState(0, neutral(1, 0b101))) << describe(hostInputs());
    m_Pads[0]->detach();
    EXPECT_TRUE(waitForState(0, neutral(0, 0b100))) << describe(hostInputs());
}

TEST_F(GamepadE2eTest, HostFeedbackReachesThePads)
{
    VirtualPad& dualSense = attach(kSony, kDualSense);
    VirtualPad& xbox = attach(kMicrosoft, kXboxOne);
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(1, 0b11)));
    zrtest::StreamHostProcess& host = m_StandIn->host();

    ASSERT_TRUE(host.cue(R"({"kind": "rumble", "controller": 0, "low": 4660, "high": 43981})"));
    ASSERT_TRUE(pumpUntil([&] { return dualSense.feedback().rumbles == 1; }));
    EXPECT_EQ(dualSense.feedback().lowFrequency, 4660);
    EXPECT_EQ(dualSense.feedback().highFrequency, 43981);

    // Slot 3 is free: nothing moves, on no pad. The LED cue after it shows
    // when it has been handled.
    ASSERT_TRUE(host.cue(R"({"kind": "rumble", "controller": 3, "low": 1, "high": 1})"));
    ASSERT_TRUE(host.cue(R"({"kind": "led", "controller": 1, "r": 10, "g": 20, "b": 30})"));
    ASSERT_TRUE(pumpUntil([&] { return xbox.feedback().leds == 1; }));
    EXPECT_EQ(xbox.feedback().red, 10);
    EXPECT_EQ(xbox.feedback().green, 20);
    EXPECT_EQ(xbox.feedback().blue, 30);
    EXPECT_EQ(xbox.feedback().rumbles, 0);
    EXPECT_EQ(dualSense.feedback().rumbles, 1);

    ASSERT_TRUE(host.cue(R"({"kind": "trigger_rumble", "controller": 1, "left": 300, "right": 400})"));
    ASSERT_TRUE(pumpUntil([&] { return xbox.feedback().triggerRumbles == 1; }));
    EXPECT_EQ(xbox.feedback().leftTrigger, 300);
    EXPECT_EQ(xbox.feedback().rightTrigger, 400);

    ASSERT_TRUE(host.cue(R"({"kind": "trigger_effects", "controller": 0, "flags": 15, "type_left": 33,)"
                         R"( "type_right": 34, "left": "0102030405060708090a", "right": "1112131415161718191a"})"));
    ASSERT_TRUE(pumpUntil([&] { return dualSense.feedback().effects.size() == 1; }));
    const std::vector<uint8_t>& effect = dualSense.feedback().effects[0];
    ASSERT_EQ(effect.size(), 47u);
    EXPECT_EQ(effect[0], 0x0C) << "only the trigger bits of the flags";
    EXPECT_EQ(effect[10], 34);
    EXPECT_EQ(effect[11], 0x11);
    EXPECT_EQ(effect[20], 0x1A);
    EXPECT_EQ(effect[21], 33);
    EXPECT_EQ(effect[22], 0x01);
    EXPECT_EQ(effect[31], 0x0A);
    EXPECT_EQ(effect[46], 0);
}

TEST_F(GamepadE2eTest, MotionRateRequestsSetTheReportInterval)
{
    attach(kSony, kDualSense);
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    zrtest::StreamHostProcess& host = m_StandIn->host();

    struct Rate {
        const char* name;
        const char* limit;
        int motionType;
        int rateHz;
        uint16_t wantGyroMs;
    };
    for (const Rate& r :
         {Rate{"60 Hz", nullptr, 2, 60, 17}, Rate{"off", nullptr, 2, 0, 0}, Rate{"limited", "100", 2, 250, 10}}) {
        if (r.limit != nullptr) {
            setenv("SENSOR_REPORT_RATE_LIMIT_HZ", r.limit, 1);
        }
        SdlLogCapture log;
        ASSERT_TRUE(host.cue(R"({"kind": "motion_rate", "controller": 0, "motion_type": )" +
                             std::to_string(r.motionType) + R"(, "rate_hz": )" + std::to_string(r.rateHz) + "}"));
        // A marker cue behind it shows when it has been handled (SDL passes
        // on only a changed colour).
        const int leds = m_Pads[0]->feedback().leds;
        ASSERT_TRUE(
            host.cue(R"({"kind": "led", "controller": 0, "r": )" + std::to_string(leds + 1) + R"(, "g": 1, "b": 1})"));
        ASSERT_TRUE(pumpUntil([&] { return m_Pads[0]->feedback().leds > leds; }));
        EXPECT_EQ(slot(0).gyroReportIntervalMs, r.wantGyroMs) << r.name;
        EXPECT_EQ(log.contains("Sensor report rate limited to 100 Hz by environment variable"), r.limit != nullptr)
            << r.name;
    }
    ASSERT_TRUE(host.cue(R"({"kind": "motion_rate", "controller": 0, "motion_type": 1, "rate_hz": 100})"));
    EXPECT_TRUE(pumpUntil([&] { return slot(0).accelReportIntervalMs == 10; }));
}

// Motion samples and touchpad moves travel unreliably: the core keeps only
// the latest motion sample of a kind while one waits to be sent, and the
// transport's packet throttle lets through (t + 1) / 32 of the unreliable
// packets, t falling by 2 at each round-trip sample far above the period's
// lowest (the test host busy encoding makes such spikes) and rising again by
// 2 at each one below it. So the test sends a fixed number of each, spread
// over a couple of seconds, and fails when more than the tolerated share is
// lost; the touchpad's down and up are reliable and must each arrive exactly once.
constexpr int kUnreliableSamples = 40;
constexpr Uint32 kUnreliableSpacingMs = 50;
// A round-trip spike can hold the throttle near 0 for a few hundred
// milliseconds and lose nearly every sample sent meanwhile; over the two
// seconds, losing more than this share is more than such a spike.
constexpr double kToleratedUnreliableLoss = 0.75;

TEST_F(GamepadE2eTest, SensorAndTouchpadEventsReachTheHost)
{
    attach(kSony, kDualSense);
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    zrtest::StreamHostProcess& host = m_StandIn->host();
    ASSERT_TRUE(host.cue(R"({"kind": "motion_rate", "controller": 0, "motion_type": 1, "rate_hz": 100})"));
    ASSERT_TRUE(host.cue(R"({"kind": "motion_rate", "controller": 0, "motion_type": 2, "rate_hz": 100})"));
    ASSERT_TRUE(pumpUntil([&] { return slot(0).gyroReportIntervalMs == 10 && slot(0).accelReportIntervalMs == 10; }));

    const int required = static_cast<int>(std::ceil(kUnreliableSamples * (1.0 - kToleratedUnreliableLoss)));
    const auto countMatching = [this](size_t from, const std::function<bool(const QJsonObject&)>& match) {
        const HostInputs inputs = hostInputs();
        return static_cast<int>(std::count_if(
            inputs.begin() + static_cast<std::ptrdiff_t>(std::min(from, inputs.size())), inputs.end(), match));
    };
    // Pumps, sending one sample with `push` every `spacingMs` until `total`
    // went out, and then until `arrived` holds; true when it did.
    const auto sendSpaced = [this](int total, Uint32 spacingMs, const std::function<void(int)>& push,
                                   const std::function<bool()>& arrived) {
        int sent = 0;
        Uint32 last = 0;
        return pumpUntil([&] {
            if (sent < total && (sent == 0 || SDL_GetTicks() - last >= spacingMs)) {
                last = SDL_GetTicks();
                push(sent++);
            }
            return sent == total && arrived();
        });
    };

    // SDL's virtual pads have no sensors or touchpads: their events are
    // pushed for the pad's slot, a changed sample each time, more than the
    // report interval apart (the handler passes on only changes, at most one
    // per report interval).
    const SDL_JoystickID which = m_Pads[0]->instanceId();
    const auto isMotion = [](int type) {
        return [type](const QJsonObject& input) {
            return isKind(input, "controller_motion") && input.value("motion_type").toInt() == type;
        };
    };
    const size_t motionFrom = hostInputs().size();
    size_t from = motionFrom;
    const bool motionArrived = sendSpaced(
        kUnreliableSamples, kUnreliableSpacingMs,
        [&](int i) {
            pushSensor(which, SDL_SENSOR_ACCEL, 1.0f, 2.0f, 9.81f + 0.001f * (i + 1));
            pushSensor(which, SDL_SENSOR_GYRO, 1.0f, 0.0f, -0.5f - 0.001f * (i + 1));
        },
        [&] { return countMatching(from, isMotion(1)) >= required && countMatching(from, isMotion(2)) >= required; });
    EXPECT_TRUE(motionArrived) << countMatching(from, isMotion(1)) << " accelerometer and "
                               << countMatching(from, isMotion(2)) << " gyroscope samples of " << kUnreliableSamples
                               << " arrived, at least " << required << " of each must\n"
                               << describe(hostInputs());
    for (size_t i = from; i < hostInputs().size(); i++) {
        const QJsonObject input = hostInputs()[i];
        if (!isKind(input, "controller_motion")) {
            continue;
        }
        EXPECT_EQ(input.value("controller").toInt(), 0);
        const QJsonArray values = input.value("values").toArray();
        if (input.value("motion_type").toInt() == 1) {
            EXPECT_FLOAT_EQ(values.at(0).toDouble(), 1.0f);
            EXPECT_NEAR(values.at(2).toDouble(), 9.81, 0.001 * kUnreliableSamples + 1e-4)
                << "metres per second squared";
        }
        else {
            EXPECT_NEAR(values.at(0).toDouble(), 57.29578, 1e-4) << "degrees per second";
            EXPECT_NEAR(values.at(2).toDouble(), -28.64789, 57.29578 * 0.001 * kUnreliableSamples + 1e-4);
        }
    }

    from = hostInputs().size();
    pushTouch(which, SDL_CONTROLLERTOUCHPADDOWN, 0.25f, 0.5f);
    const auto isMove = [](const QJsonObject& input) {
        return isKind(input, "controller_touch") && input.value("event_type").toInt() == TOUCH_EVENT_MOVE;
    };
    // Moves are not coalesced; spaced, they never fill the core's input queue.
    const bool movesArrived = sendSpaced(
        kUnreliableSamples, kUnreliableSpacingMs,
        [&](int i) { pushTouch(which, SDL_CONTROLLERTOUCHPADMOTION, 0.25f + 0.001f * (i + 1), 0.5f); },
        [&] { return countMatching(from, isMove) >= required; });
    EXPECT_TRUE(movesArrived) << countMatching(from, isMove) << " touchpad moves of " << kUnreliableSamples
                              << " arrived, at least " << required << " must\n"
                              << describe(hostInputs());
    std::printf("arrived of %d: %d accelerometer and %d gyroscope samples, %d touchpad moves\n", kUnreliableSamples,
                countMatching(motionFrom, isMotion(1)), countMatching(motionFrom, isMotion(2)),
                countMatching(from, isMove));
    const float x = 0.25f + 0.001f * kUnreliableSamples;
    pushTouch(which, SDL_CONTROLLERTOUCHPADUP, x, 0.5f);
    ASSERT_TRUE(waitForInput(from, [](const QJsonObject& input) {
        return isKind(input, "controller_touch") && input.value("event_type").toInt() == TOUCH_EVENT_UP;
    })) << describe(hostInputs());
    std::vector<int> events;
    for (size_t i = from; i < hostInputs().size(); i++) {
        const QJsonObject input = hostInputs()[i];
        if (isKind(input, "controller_touch")) {
            if (events.empty() || events.back() != input.value("event_type").toInt()) {
                events.push_back(input.value("event_type").toInt());
            }
            EXPECT_EQ(input.value("pointer").toInt(), 1);
        }
    }
    EXPECT_EQ(events, (std::vector<int>{TOUCH_EVENT_DOWN, TOUCH_EVENT_MOVE, TOUCH_EVENT_UP}))
        << "down, moves, up (repeated moves folded)";
}

TEST_F(GamepadE2eTest, QuitComboQuitsOnceAndLeavesTheHostNeutral)
{
    VirtualPad& pad = attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    const size_t from = hostInputs().size();
    pressQuitButtons(pad);
    ASSERT_TRUE(pumpUntil([&] { return m_Quits == 1; }));
    ASSERT_TRUE(waitForState(from, neutral(0, 1))) << describe(hostInputs());
    // Held on, with another button pressed and released: no second quit.
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);
    ASSERT_TRUE(waitForState(from, HostState{0, 1, 0x8330, 0, 0, 0, 0, 0, 0}));
    pad.button(SDL_CONTROLLER_BUTTON_Y, false);
    ASSERT_TRUE(pumpUntil([&] { return (slot(0).buttons & 0x8000) == 0; }));
    EXPECT_EQ(m_Quits, 1);
    // The three buttons never reach the host with Start as a held combo.
    for (const QJsonObject& input : hostInputs()) {
        EXPECT_FALSE(isKind(input, "controller") && input.value("buttons").toInt() == 0x330) << describe(hostInputs());
    }
    // SDL reports a virtual button only as it is when it looks, so each
    // change waits for the handler.
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    ASSERT_TRUE(pumpUntil([&] { return (slot(0).buttons & 0x10) == 0; }));
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(pumpUntil([&] { return m_Quits == 2; }));
}

TEST_F(GamepadE2eTest, AnotherQuitChoiceSendsTheSameButtonsAsButtons)
{
    m_Prefs->gamepadQuitCombo = StreamingPreferences::GQC_L1_R1_A_B;
    VirtualPad& pad = attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(0, 1)));
    const size_t from = hostInputs().size();
    pressQuitButtons(pad);
    EXPECT_TRUE(waitForState(from, HostState{0, 1, 0x330, 0, 0, 0, 0, 0, 0})) << describe(hostInputs());
    EXPECT_EQ(m_Quits, 0);
}

TEST_F(GamepadE2eTest, MouseEmulationMovesClicksAndScrolls)
{
    VirtualPad& first = attach();
    VirtualPad& second = attach();
    startStream();
    ASSERT_TRUE(waitForState(0, neutral(1, 0b11)));

    SdlLogCapture log;
    size_t from = hostInputs().size();
    longPressStart(first, 0);
    ASSERT_TRUE(log.contains("Mouse emulation active"));
    EXPECT_EQ(m_Input->gamepadMouseNotices(), 1);
    // The host saw Start released before the pad left it.
    ASSERT_TRUE(waitForState(from, neutral(0, 0b11)));
    const size_t emulating = hostInputs().size();

    // Full deflection moves 62 a tick to the right and 66 to the left; the
    // core may add ticks together before it sends them.
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    ASSERT_TRUE(waitForInput(emulating, [](const QJsonObject& input) {
        return isKind(input, "mouse_move") && input.value("dx").toInt() > 0;
    })) << describe(hostInputs());
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    ASSERT_TRUE(waitForInput(emulating, [](const QJsonObject& input) {
        return isKind(input, "mouse_move") && input.value("dx").toInt() < 0;
    })) << describe(hostInputs());
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ASSERT_TRUE(pumpUntil([&] { return slot(0).leftStickX == 0; }));
    for (size_t i = emulating; i < hostInputs().size(); i++) {
        const QJsonObject input = hostInputs()[i];
        if (isKind(input, "mouse_move")) {
            const int dx = input.value("dx").toInt();
            EXPECT_TRUE((dx > 0 && dx % 62 == 0) || (dx < 0 && dx % 66 == 0)) << dx;
            EXPECT_EQ(input.value("dy").toInt(), 0);
        }
    }

    // Both pads emulating and holding A: the left button is released only
    // when the second lets go.
    longPressStart(second, 1);
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(pumpUntil([&] { return slot(1).emulatedMouseButtons == 1; }));
    first.button(SDL_CONTROLLER_BUTTON_A, false);
    // A scroll after the release marks when it has been handled.
    from = hostInputs().size();
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    ASSERT_TRUE(waitForInput(from, [](const QJsonObject& input) {
        return isKind(input, "scroll") && input.value("amount").toInt() == 120;
    })) << describe(hostInputs());
    EXPECT_EQ(count(emulating, "mouse_release"), 0) << describe(hostInputs());
    second.button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(waitForInput(from, [](const QJsonObject& input) {
        return isKind(input, "mouse_release") && input.value("button").toInt() == BUTTON_LEFT;
    })) << describe(hostInputs());

    from = hostInputs().size();
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_TRUE(waitForInput(from, [](const QJsonObject& input) {
        return isKind(input, "hscroll") && input.value("amount").toInt() == 120;
    })) << describe(hostInputs());

    // While a pad emulates the mouse the host gets no gamepad state of it.
    for (size_t i = emulating; i < hostInputs().size(); i++) {
        const QJsonObject input = hostInputs()[i];
        EXPECT_FALSE(isKind(input, "controller") && input.value("slot").toInt() == 0) << describe(hostInputs());
    }
}

} // namespace
