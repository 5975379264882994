// Touch and touchpad input through the streaming core to the local test
// host, whose decoded input messages are checked. The host's feature bits
// are set per case; the touch devices come from the test's table, since no
// X server or SDL 2 can make one.
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"

#include "faketouch.h"
#include "sdllogcapture.h"
#include "streamstandin.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr SDL_TouchID kScreen = 1;
constexpr SDL_TouchID kPen = 2;
constexpr SDL_TouchID kPad = 3;
constexpr SDL_TouchID kSecondPad = 4;
constexpr int kWaitMs = 20000;

SDL_TouchFingerEvent finger(Uint32 type, SDL_TouchID touchId, SDL_FingerID fingerId, float x, float y, Uint32 timestamp,
                            float dx = 0, float dy = 0, float pressure = 1.0f)
{
    SDL_TouchFingerEvent event = {};
    event.type = type;
    event.timestamp = timestamp;
    event.touchId = touchId;
    event.fingerId = fingerId;
    event.x = x;
    event.y = y;
    event.dx = dx;
    event.dy = dy;
    event.pressure = pressure;
    return event;
}

struct Options {
    uint32_t hostFeatures = 0;
    bool absoluteTouchMode = true;
    bool nativeTouchpad = false;
    bool swapMouseButtons = false;
    // The handler's stream size; the stand-in's window is 1280 x 720.
    int streamWidth = 1920;
    int streamHeight = 1080;
};

class TouchE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
        devices.add(kScreen, SDL_TOUCH_DEVICE_DIRECT, "touch screen");
        devices.add(kPen, SDL_TOUCH_DEVICE_DIRECT, "pen");
        devices.add(kPad, SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE, "touch pad");
        devices.add(kSecondPad, SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE, "second touch pad");
    }

    void TearDown() override
    {
        handler.reset();
        standIn.reset();
        setTouchpadSenders(nullptr);
        SDL_Quit();
    }

    void start(const Options& options)
    {
        StandInOptions standInOptions;
        standInOptions.hostOptions = "\"feature_flags\": " + std::to_string(options.hostFeatures);
        standIn = std::make_unique<StreamStandIn>(standInOptions);
        ASSERT_TRUE(standIn->hostStarted());
        ASSERT_EQ(standIn->connect(), 0);

        StreamingPreferences* preferences = StreamingPreferences::get();
        preferences->absoluteTouchMode = options.absoluteTouchMode;
        preferences->swapMouseButtons = options.swapMouseButtons;
        preferences->absoluteMouseMode = false;
        SDL_SetHint("SDL_TRACKPAD_IS_TOUCH_ONLY", options.nativeTouchpad ? "1" : "0");
        handler = std::make_unique<StreamInputHandler>(preferences, options.streamWidth, options.streamHeight, false);
        handler->setWindow(standIn->window());
        // What the core sends by itself at the start is not the handler's.
        m_Baseline = 0;
        m_Baseline = inputsAfterMarker().size();
        standIn->addEventHandler(SDL_USEREVENT, [this](const SDL_Event& event) {
            if (event.user.code == static_cast<Sint32>(StreamUserEvent::TouchpadFlush)) {
                handler->handleTouchpadFlushEvent();
                return true;
            }
            return false;
        });
    }

    // A finger event as the session loop hands it over: SDL's finger list
    // already holds the change.
    void touch(const SDL_TouchFingerEvent& event)
    {
        devices.apply(event);
        handler->handleTouchFingerEvent(event);
    }

    std::vector<QJsonObject> inputs(const QString& kind = QString())
    {
        std::vector<QJsonObject> found;
        for (const std::string& line : standIn->host().linesWith("\"event\": \"input\"")) {
            const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            if (kind.isEmpty() || object["kind"].toString() == kind) {
                found.push_back(object);
            }
        }
        return found;
    }

    // Everything sent before this has reached the host once the marker has:
    // input messages arrive in order.
    std::vector<QJsonObject> inputsAfterMarker()
    {
        const int marker = ++m_Markers;
        ZrSendHighResHScrollEvent(int16_t(marker));
        EXPECT_TRUE(standIn->pumpUntil(
            [&] {
                for (const QJsonObject& input : inputs("hscroll")) {
                    if (input["amount"].toInt() == marker) {
                        return true;
                    }
                }
                return false;
            },
            kWaitMs))
            << "marker " << marker;
        std::vector<QJsonObject> found;
        for (const QJsonObject& input : inputs()) {
            if (input["kind"].toString() != "hscroll" && input["kind"].toString() != "opening") {
                found.push_back(input);
            }
        }
        found.erase(found.begin(), found.begin() + std::min(m_Baseline, found.size()));
        return found;
    }

    // The core merges queued pointer positions into the one not yet sent;
    // letting a step reach the host first keeps its position apart. Tests
    // settle only before another position, so that a finger held meanwhile
    // stays well short of the 650 ms long press.
    void touchAndSettle(const SDL_TouchFingerEvent& event)
    {
        touch(event);
        inputsAfterMarker();
    }

    // Handles the queued events (touchpad frame flushes among them).
    void drainEvents()
    {
        EXPECT_TRUE(standIn->pumpUntil(
            [] {
                SDL_PumpEvents();
                return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0;
            },
            kWaitMs));
    }

    bool waitForInputs(const QString& kind, size_t count)
    {
        return standIn->pumpUntil([&] { return inputs(kind).size() >= count; }, kWaitMs);
    }

    // Kinds and buttons in order, e.g. "mouse_press 1".
    static std::vector<std::string> describe(const std::vector<QJsonObject>& found)
    {
        std::vector<std::string> out;
        for (const QJsonObject& input : found) {
            std::string text = input["kind"].toString().toStdString();
            if (input.contains("button")) {
                text += " " + std::to_string(input["button"].toInt());
            }
            if (input.contains("event_type")) {
                text += " " + std::to_string(input["event_type"].toInt());
            }
            const QJsonArray contacts = input["contacts"].toArray();
            for (qsizetype i = 0; i < contacts.size(); i++) {
                text += (i == 0 ? " " : ",") + std::to_string(contacts[i].toObject()["event"].toInt());
            }
            out.push_back(text);
        }
        return out;
    }

    FakeTouchDevices devices;
    std::unique_ptr<StreamStandIn> standIn;
    std::unique_ptr<StreamInputHandler> handler;

private:
    int m_Markers = 0;
    size_t m_Baseline = 0;
};

using Kinds = std::vector<std::string>;

TEST_F(TouchE2eTest, PenTouchHostGetsEveryFingerAndThePenAtVideoPositions)
{
    // A 4:3 stream in the 16:9 window: the video is pillar-boxed, 960 wide from x 160.
    start({.hostFeatures = HOST_FEATURE_PEN_TOUCH, .streamWidth = 1280, .streamHeight = 960});
    const SDL_FingerID wide = SDL_FingerID(1) << 33;
    touch(finger(SDL_FINGERDOWN, kScreen, 5, 0.25f, 0.5f, 100));
    touch(finger(SDL_FINGERDOWN, kScreen, wide, 0.75f, 0.25f, 110));
    touch(finger(SDL_FINGERDOWN, kScreen, 6, 0.05f, 0.9f, 120));
    touch(finger(SDL_FINGERUP, kScreen, 5, 0.25f, 0.5f, 130));
    touch(finger(SDL_FINGERUP, kScreen, wide, 0.75f, 0.25f, 140));
    touch(finger(SDL_FINGERDOWN, kPen, 9, 0.5f, 0.5f, 150, 0, 0, 0.75f));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    struct Expected {
        const char* kind;
        int eventType;
        double pointer; // the pen has none
        double x;
        double y;
    };
    const Expected expected[] = {
        {"touch", TOUCH_EVENT_DOWN, 5, 160.0 / 960, 0.5}, {"touch", TOUCH_EVENT_DOWN, 0xBA05, 800.0 / 960, 0.25},
        {"touch", TOUCH_EVENT_DOWN, 6, 0.0, 0.9}, // left of the video: clamped to its edge
        {"touch", TOUCH_EVENT_UP, 5, 160.0 / 960, 0.5},   {"touch", TOUCH_EVENT_UP, 0xBA05, 800.0 / 960, 0.25},
        {"pen", TOUCH_EVENT_DOWN, -1, 0.5, 0.5},
    };
    ASSERT_EQ(sent.size(), std::size(expected)) << ::testing::PrintToString(describe(sent));
    for (size_t i = 0; i < sent.size(); i++) {
        const QJsonObject& got = sent[i];
        EXPECT_EQ(got["kind"].toString(), expected[i].kind) << i;
        EXPECT_EQ(got["event_type"].toInt(), expected[i].eventType) << i;
        EXPECT_NEAR(got["x"].toDouble(), expected[i].x, 1e-4) << i;
        EXPECT_NEAR(got["y"].toDouble(), expected[i].y, 1e-4) << i;
        EXPECT_EQ(got["rotation"].toInt(), 0xFFFF) << i;
        EXPECT_EQ(got["contact_major"].toDouble(), 0.0) << i;
        if (expected[i].pointer >= 0) {
            EXPECT_EQ(got["pointer"].toDouble(), expected[i].pointer) << i;
        }
    }
    const QJsonObject& pen = sent.back();
    EXPECT_EQ(pen["tool"].toInt(), PEN_TOOL_PEN);
    EXPECT_EQ(pen["buttons"].toInt(), 0);
    EXPECT_EQ(pen["tilt"].toInt(), 255);
    EXPECT_NEAR(pen["pressure"].toDouble(), 0.75, 1e-6);
}

TEST_F(TouchE2eTest, WithoutPenTouchOneFingerIsTheMouseAndQuickTapsShareAPoint)
{
    start({});
    // The second finger is dropped while the first is down.
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 1, 0.5f, 0.5f, 1000));
    touch(finger(SDL_FINGERDOWN, kScreen, 2, 0.8f, 0.8f, 1010));
    touch(finger(SDL_FINGERUP, kScreen, 2, 0.8f, 0.8f, 1020));
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 1, 0.5f, 0.5f, 1050));
    // 0.02 away within 250 ms: pressed where the first tap was.
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 3, 0.52f, 0.5f, 1200));
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 3, 0.52f, 0.5f, 1250));
    // 0.03 away: a position of its own first.
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 4, 0.55f, 0.5f, 1400));
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 4, 0.55f, 0.5f, 1450));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent),
              (Kinds{"mouse_position", "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3",
                     // second tap: no position before its press
                     "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3",
                     // third tap
                     "mouse_position", "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3"}));
    ASSERT_EQ(sent.size(), 14u);
    // Positions are in the video's 1280 x 720 pixels.
    EXPECT_EQ(sent[0]["x"].toInt(), 640);
    EXPECT_EQ(sent[0]["reference_width"].toInt(), 1280);
    EXPECT_EQ(sent[9]["x"].toInt(), int(1280 * 0.55f));
}

TEST_F(TouchE2eTest, WithoutPenTouchAStillFingerBecomesARightPressAndMovingCancelsIt)
{
    start({});
    // Moved over 0.01: held well past the long press, it stays a left press.
    const Uint32 firstDownAt = SDL_GetTicks();
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 1, 0.3f, 0.3f, 1000));
    touchAndSettle(finger(SDL_FINGERMOTION, kScreen, 1, 0.311f, 0.3f, 1010));
    ASSERT_TRUE(standIn->pumpUntil([&] { return SDL_GetTicks() - firstDownAt > 900; }, kWaitMs));
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 1, 0.311f, 0.3f, 2000));
    // Held still: left released, right pressed after 650 ms.
    const Uint32 secondDownAt = SDL_GetTicks();
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 2, 0.6f, 0.6f, 3000));
    ASSERT_TRUE(waitForInputs("mouse_press", 3));
    EXPECT_GE(SDL_GetTicks() - secondDownAt, 650u);
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 2, 0.6f, 0.6f, 4000));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent),
              (Kinds{"mouse_position", "mouse_press 1", "mouse_position", "mouse_position", "mouse_release 1",
                     "mouse_release 3", "mouse_position", "mouse_press 1", "mouse_release 1", "mouse_press 3",
                     "mouse_position", "mouse_release 1", "mouse_release 3"}));
}

TEST_F(TouchE2eTest, RelativeTouchMovesThePointerAndTapsClick)
{
    start({.absoluteTouchMode = false});
    // A move of 0.01 of a 1920-wide stream is 19 pixels.
    touch(finger(SDL_FINGERDOWN, kScreen, 1, 0.5f, 0.5f, 1000));
    touch(finger(SDL_FINGERMOTION, kScreen, 1, 0.52f, 0.5f, 1010, 0.01f, 0.0f));
    touch(finger(SDL_FINGERUP, kScreen, 1, 0.52f, 0.5f, 1020));
    // A tap: a 100 ms left click.
    touch(finger(SDL_FINGERDOWN, kScreen, 2, 0.5f, 0.5f, 2000));
    touch(finger(SDL_FINGERUP, kScreen, 2, 0.5f, 0.5f, 2100));
    const Uint32 tappedAt = SDL_GetTicks();
    ASSERT_TRUE(waitForInputs("mouse_release", 1));
    EXPECT_GE(SDL_GetTicks() - tappedAt, 100u);
    // A two-finger tap: one right click, whichever finger lifts first; the
    // third finger neither moves nor clicks.
    touch(finger(SDL_FINGERDOWN, kScreen, 3, 0.4f, 0.5f, 3000));
    touch(finger(SDL_FINGERDOWN, kScreen, 4, 0.6f, 0.5f, 3010));
    touch(finger(SDL_FINGERDOWN, kScreen, 5, 0.7f, 0.5f, 3020));
    touch(finger(SDL_FINGERMOTION, kScreen, 5, 0.8f, 0.5f, 3030, 0.1f, 0.0f));
    touch(finger(SDL_FINGERUP, kScreen, 5, 0.8f, 0.5f, 3040));
    touch(finger(SDL_FINGERUP, kScreen, 3, 0.4f, 0.5f, 3100));
    touch(finger(SDL_FINGERUP, kScreen, 4, 0.6f, 0.5f, 3110));
    ASSERT_TRUE(waitForInputs("mouse_release", 2));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent),
              (Kinds{"mouse_move", "mouse_press 1", "mouse_release 1", "mouse_press 3", "mouse_release 3"}));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0]["dx"].toInt(), 19);
    EXPECT_EQ(sent[0]["dy"].toInt(), 0);
}

// The touch pad's contacts in the forms the host's bits call for.
struct TransportCase {
    const char* name;
    uint32_t hostFeatures;
    Kinds guaranteed; // the messages other than motion, in order
};

void PrintTo(const TransportCase& c, std::ostream* out)
{
    *out << c.name;
}

class TouchpadTransportTest : public TouchE2eTest, public ::testing::WithParamInterface<TransportCase>
{
};

TEST_P(TouchpadTransportTest, ContactsTakeTheHostsForm)
{
    const TransportCase& c = GetParam();
    SdlLogCapture log;
    start({.hostFeatures = c.hostFeatures, .nativeTouchpad = true});
    handler->setCaptureActive(true);

    // Two fingers land in one report, move in one report, and lift.
    touch(finger(SDL_FINGERDOWN, kPad, 1, 0.2f, 0.2f, 1000));
    touch(finger(SDL_FINGERDOWN, kPad, 2, 0.6f, 0.2f, 1000));
    drainEvents();
    // Motion goes out without delivery guarantee: the report is repeated
    // until one of them has reached the host.
    const std::string moved = c.hostFeatures & HOST_FEATURE_TOUCHPAD_FRAMES ? "touchpad_frame 3,3" : "touchpad 3";
    bool seen = false;
    for (Uint32 i = 0; i < 20 && !seen; i++) {
        touch(finger(SDL_FINGERMOTION, kPad, 1, 0.2f, 0.3f + 0.01f * i, 1010 + i));
        touch(finger(SDL_FINGERMOTION, kPad, 2, 0.6f, 0.3f + 0.01f * i, 1010 + i));
        drainEvents();
        const Kinds sent = describe(inputsAfterMarker());
        seen = std::count(sent.begin(), sent.end(), moved) >= (moved == "touchpad 3" ? 2 : 1);
    }
    EXPECT_TRUE(seen) << "no motion reached the host";
    touch(finger(SDL_FINGERUP, kPad, 2, 0.6f, 0.3f, 2000));
    drainEvents();
    touch(finger(SDL_FINGERUP, kPad, 1, 0.2f, 0.3f, 2010));

    Kinds guaranteed;
    for (const std::string& kind : describe(inputsAfterMarker())) {
        // Each motion report went out whole: never one finger's motion alone.
        EXPECT_NE(kind, "touchpad_frame 3") << c.name;
        if (kind != moved) {
            guaranteed.push_back(kind);
        }
    }
    EXPECT_EQ(guaranteed, c.guaranteed) << c.name;
    EXPECT_TRUE(log.contains(QStringLiteral("Native touchpad transport selected: %1").arg(c.name))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(HostBits, TouchpadTransportTest,
                         ::testing::Values(TransportCase{"frame",
                                                         HOST_FEATURE_TOUCHPAD_FRAMES | HOST_FEATURE_TOUCHPAD_EVENTS,
                                                         {"touchpad_frame 1", "touchpad_frame 1", "touchpad_frame 2",
                                                          "touchpad_frame 2"}},
                                           TransportCase{"individual",
                                                         HOST_FEATURE_TOUCHPAD_EVENTS,
                                                         {"touchpad 1", "touchpad 1", "touchpad 2", "touchpad 2"}}),
                         [](const ::testing::TestParamInfo<TransportCase>& info) { return info.param.name; });

TEST_F(TouchE2eTest, PadOnAHostWithoutTouchpadMessagesMovesThePointer)
{
    SdlLogCapture log;
    start({.nativeTouchpad = true});
    handler->setCaptureActive(true);
    touch(finger(SDL_FINGERDOWN, kPad, 1, 0.2f, 0.2f, 1000));
    touch(finger(SDL_FINGERMOTION, kPad, 1, 0.2f, 0.3f, 1010, 0.0f, 0.1f));
    touch(finger(SDL_FINGERMOTION, kPad, 1, 0.21f, 0.3f, 1020, 0.01f, 0.0f));
    touch(finger(SDL_FINGERUP, kPad, 1, 0.21f, 0.3f, 1030));

    // Down 0.1 of 1080 and right 0.01 of 1920; the core may merge the moves.
    int dx = 0, dy = 0;
    for (const QJsonObject& input : inputsAfterMarker()) {
        ASSERT_EQ(input["kind"].toString(), "mouse_move");
        dx += input["dx"].toInt();
        dy += input["dy"].toInt();
    }
    EXPECT_EQ(dx, 19);
    EXPECT_EQ(dy, 108);
    EXPECT_TRUE(log.contains("Native touchpad transport selected: software-pointer"));
}

// A host that announced frames and then refuses one while it takes
// individual contacts: the same contacts go out one by one, and so does
// everything after.
int refuseFrame(int, const TOUCHPAD_CONTACT*, uint8_t, uint16_t, uint16_t)
{
    return ERROR_UNSUPPORTED_BY_HOST;
}

TEST_F(TouchE2eTest, RefusedFrameStepsDownToIndividualContactsOnce)
{
    SdlLogCapture log;
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES | HOST_FEATURE_TOUCHPAD_EVENTS, .nativeTouchpad = true});
    static const TouchpadSenders refusing = {refuseFrame, ZrSendTouchpadEvent};
    setTouchpadSenders(&refusing);
    handler->setCaptureActive(true);

    touch(finger(SDL_FINGERDOWN, kPad, 1, 0.2f, 0.2f, 1000));
    touch(finger(SDL_FINGERDOWN, kPad, 2, 0.6f, 0.2f, 1000));
    drainEvents();
    touch(finger(SDL_FINGERUP, kPad, 1, 0.2f, 0.2f, 1010));
    touch(finger(SDL_FINGERUP, kPad, 2, 0.6f, 0.2f, 1010));
    drainEvents();

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent), (Kinds{"touchpad 1", "touchpad 1", "touchpad 2", "touchpad 2"}));
    EXPECT_EQ(log.count("Native touchpad transport downgraded: frame -> individual"), 1);
}

TEST_F(TouchE2eTest, SixthFingerIsIgnoredAndAnotherPadCancelsTheFirstOnesFingers)
{
    SdlLogCapture log;
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_EVENTS, .nativeTouchpad = true});
    handler->setCaptureActive(true);

    for (int i = 1; i <= 6; i++) {
        touch(finger(SDL_FINGERDOWN, kPad, i, 0.1f * i, 0.5f, 1000 + i));
    }
    drainEvents();
    touch(finger(SDL_FINGERMOTION, kPad, 6, 0.7f, 0.6f, 1010));
    touch(finger(SDL_FINGERUP, kPad, 6, 0.7f, 0.6f, 1011));
    drainEvents();
    // The second pad's motion and lift count for nothing until it touches.
    touch(finger(SDL_FINGERMOTION, kSecondPad, 7, 0.5f, 0.5f, 1020));
    touch(finger(SDL_FINGERDOWN, kSecondPad, 8, 0.5f, 0.5f, 1030));
    drainEvents();

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent), (Kinds{"touchpad 1", "touchpad 1", "touchpad 1", "touchpad 1", "touchpad 1", "touchpad 7",
                                     "touchpad 1"}));
    ASSERT_EQ(sent.size(), 7u);
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(sent[i]["pointer"].toInt(), int(i) + 1);
    }
    EXPECT_EQ(sent[6]["pointer"].toInt(), 8);
    EXPECT_EQ(log.count("Native touchpad contact limit reached; ignoring fingerId=6"), 1);
}

// Precision touchpad reports as the Windows Raw Input path delivers them.
struct RawReport {
    std::vector<uint32_t> ids;
    std::vector<float> x, y, pressure;
    std::vector<bool> down;
    bool buttonDown = false;

    static RawReport contacts(std::vector<uint32_t> ids, bool buttonDown = false)
    {
        RawReport report;
        for (uint32_t id : ids) {
            report.ids.push_back(id);
            report.x.push_back(0.1f * id);
            report.y.push_back(0.5f);
            report.pressure.push_back(0.5f);
            report.down.push_back(true);
        }
        report.buttonDown = buttonDown;
        return report;
    }
};

void* const kRawPad = reinterpret_cast<void*>(0x1234);

void feed(StreamInputHandler& handler, const RawReport& report, bool hasContacts = true)
{
    std::unique_ptr<bool[]> down(new bool[report.down.size() + 1]);
    for (size_t i = 0; i < report.down.size(); i++) {
        down[i] = report.down[i];
    }
    handler.handleRawTouchpadReport(kRawPad, hasContacts ? report.ids.data() : nullptr,
                                    hasContacts ? report.x.data() : nullptr, hasContacts ? report.y.data() : nullptr,
                                    hasContacts ? report.pressure.data() : nullptr, hasContacts ? down.get() : nullptr,
                                    hasContacts ? int(report.ids.size()) : 0, hasContacts, report.buttonDown, 100, 60);
}

void feedButton(StreamInputHandler& handler, bool buttonDown)
{
    RawReport report;
    report.buttonDown = buttonDown;
    feed(handler, report, false);
}

TEST_F(TouchE2eTest, ClickpadPressedWithoutAFingerIsAMouseClickOnEitherButton)
{
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped buttons" : "normal buttons");
        start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES, .swapMouseButtons = swapped});
        handler->setCaptureActive(true);
        feedButton(*handler, true);
        feedButton(*handler, false);
        const int button = swapped ? 3 : 1;
        EXPECT_EQ(describe(inputsAfterMarker()),
                  (Kinds{"mouse_press " + std::to_string(button), "mouse_release " + std::to_string(button)}));
        handler.reset();
        standIn.reset();
    }
}

TEST_F(TouchE2eTest, RawReportsSendLiftedContactsFirstAndCancelOnCaptureLoss)
{
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES});
    handler->setCaptureActive(true);

    feed(*handler, RawReport::contacts({1, 2}));
    // Pressed while touching: the press travels with the contacts.
    feed(*handler, RawReport::contacts({2, 3}, true));
    EXPECT_TRUE(handler->isTouchpadGestureRecent(0));
    EXPECT_FALSE(handler->isTouchpadGestureRecent(1));
    // The button comes up with no contact report: the live contacts go again
    // with the new buttons byte.
    feedButton(*handler, false);
    handler->setCaptureActive(false);

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    ASSERT_EQ(describe(sent), (Kinds{"touchpad_frame 1,1", "touchpad_frame 2", "touchpad_frame 3,1",
                                     "touchpad_frame 3,3", "touchpad_frame 4,4"}));
    struct Contact {
        int event;
        int pointer;
    };
    struct Frame {
        int buttons;
        std::vector<Contact> contacts;
    };
    const Frame expected[] = {
        {0, {{TOUCH_EVENT_DOWN, 1}, {TOUCH_EVENT_DOWN, 2}}},     {1, {{TOUCH_EVENT_UP, 1}}},
        {1, {{TOUCH_EVENT_MOVE, 2}, {TOUCH_EVENT_DOWN, 3}}},     {0, {{TOUCH_EVENT_MOVE, 2}, {TOUCH_EVENT_MOVE, 3}}},
        {0, {{TOUCH_EVENT_CANCEL, 2}, {TOUCH_EVENT_CANCEL, 3}}},
    };
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(sent[i]["buttons"].toInt(), expected[i].buttons);
        EXPECT_EQ(sent[i]["info_a"].toInt(), 100);
        EXPECT_EQ(sent[i]["info_b"].toInt(), 60);
        const QJsonArray contacts = sent[i]["contacts"].toArray();
        ASSERT_EQ(contacts.size(), qsizetype(expected[i].contacts.size()));
        // The cancelled set comes from a table without an order.
        std::vector<std::pair<int, int>> got, want;
        for (qsizetype k = 0; k < contacts.size(); k++) {
            got.emplace_back(contacts[k].toObject()["event"].toInt(), contacts[k].toObject()["pointer"].toInt());
            want.emplace_back(expected[i].contacts[k].event, expected[i].contacts[k].pointer);
        }
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
    EXPECT_FALSE(handler->isTouchpadGestureRecent(0));
}

TEST_F(TouchE2eTest, MouseEchoesOfAForwardedReportEndAfter500Ms)
{
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES});
    handler->setCaptureActive(true);
    feed(*handler, RawReport::contacts({1}));
    const Uint32 forwardedAt = SDL_GetTicks();
    EXPECT_TRUE(handler->isTouchpadGestureRecent(0));
    // The echo window is measured from the report; wait until it has closed.
    ASSERT_TRUE(standIn->pumpUntil([&] { return SDL_GetTicks() - forwardedAt > 501; }, kWaitMs));
    EXPECT_FALSE(handler->isTouchpadGestureRecent(0));
}

} // namespace
