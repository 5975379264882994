// Touch, touchpad and pen input through the streaming core to the local test
// host, whose decoded input messages are checked. The host's feature bits
// are set per case; the touch devices come from the test's table, since no
// X server or SDL 2 can make one.
#include "streaming/input/hidtouchpad.h"
#include "streaming/input/input.h"
#include "streaming/input/penpointer.h"
#include "streaming/input/touchsupport.h"

#include "fakehid.h"
#include "faketouch.h"
#include "sdllogcapture.h"
#include "sdlvideoenvironment.h"
#include "streamstandin.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// As in the other touch tests, this is installed at namespace scope before any test runs, with the
// timer subsystem alongside video.
const auto* const kSdlVideo = SdlVideoEnvironment::install(SDL_INIT_TIMER);

// Touch ids registered in SetUp: the screen and the pen are direct devices, and the two pads are
// indirect absolute ones.
constexpr SDL_TouchID kScreen = 1;
constexpr SDL_TouchID kPen = 2;
constexpr SDL_TouchID kPad = 3;
constexpr SDL_TouchID kSecondPad = 4;
// Upper bound for every pump, long enough for a busy host to log its input.
constexpr int kWaitMs = 20000;

// dx and dy default to 0 and pressure defaults to full, and every finger event here uses these
// unless a test says otherwise.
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
    // Written into the host's options as feature_flags, so each case decides which input messages
    // the host announces.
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
        // Each device is registered with its SDL touch type: the pads are indirect absolute, the
        // type SDL gives trackpads, and the screen and pen are direct.
        devices.add(kScreen, SDL_TOUCH_DEVICE_DIRECT, "touch screen");
        devices.add(kPen, SDL_TOUCH_DEVICE_DIRECT, "pen");
        devices.add(kPad, SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE, "touch pad");
        devices.add(kSecondPad, SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE, "second touch pad");
    }

    void TearDown() override
    {
        // The handler is destroyed before the host it sends to, and clearing the touchpad senders
        // undoes any replacement a test made.
        handler.reset();
        standIn.reset();
        setTouchpadSenders(nullptr);
    }

    void start(const Options& options)
    {
        StandInOptions standInOptions;
        // A JSON member inserted into the host's options, for example "feature_flags": 0 with the
        // default Options.
        standInOptions.hostOptions = "\"feature_flags\": " + std::to_string(options.hostFeatures);
        standIn = std::make_unique<StreamStandIn>(standInOptions);
        ASSERT_TRUE(standIn->hostStarted());
        ASSERT_EQ(standIn->connect(), 0);

        StreamingPreferences* preferences = StreamingPreferences::get();
        preferences->absoluteTouchMode = options.absoluteTouchMode;
        preferences->swapMouseButtons = options.swapMouseButtons;
        preferences->absoluteMouseMode = false;
        // Set before the handler is built; with nativeTouchpad the hint is "1".
        SDL_SetHint("SDL_TRACKPAD_IS_TOUCH_ONLY", options.nativeTouchpad ? "1" : "0");
        handler = std::make_unique<StreamInputHandler>(preferences, options.streamWidth, options.streamHeight, false);
        handler->setWindow(standIn->window());
        // What the core sends by itself at the start is not the handler's.
        m_Baseline = 0;
        // m_Baseline is zeroed first so that this call trims nothing; the count it returns is then
        // skipped by every later call.
        m_Baseline = inputsAfterMarker().size();
        // Touchpad flush user events are handed to the handler and reported as handled; for every
        // other user event this returns false.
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
        // Every input the host has logged, parsed from its JSON lines; an empty kind keeps them
        // all.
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
        // Each call uses the next marker, so a horizontal scroll amount that appears in the host's
        // log can only belong to this call.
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
            // The marker scrolls and the opening input do not come from the handler, so they are
            // dropped before the baseline is cut off.
            if (input["kind"].toString() != "hscroll" && input["kind"].toString() != "opening") {
                found.push_back(input);
            }
        }
        // The min keeps the erase in range when the host has logged fewer inputs than it had at
        // the start.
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
                // With a null array and SDL_PEEKEVENT, SDL_PeepEvents returns the number of queued
                // user events without removing them, so this is true once the pumping has taken
                // every user event off the queue.
                SDL_PumpEvents();
                return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0;
            },
            kWaitMs));
    }

    bool waitForInputs(const QString& kind, size_t count)
    {
        // Counts across the host's whole log, not only after the baseline, so count must include
        // inputs from earlier steps of the same test.
        return standIn->pumpUntil([&] { return inputs(kind).size() >= count; }, kWaitMs);
    }

    // Kinds and buttons in order, e.g. "mouse_press 1".
    static std::vector<std::string> describe(const std::vector<QJsonObject>& found)
    {
        // The contact events follow the kind, separated by commas, so a frame with two contacts
        // reads like "touchpad_frame 1,1".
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
    // A finger id that needs more than 32 bits; the host does not get it unchanged but as pointer
    // 0xBA05 in the expected list.
    const SDL_FingerID wide = SDL_FingerID(1) << 33;
    touch(finger(SDL_FINGERDOWN, kScreen, 5, 0.25f, 0.5f, 100));
    touch(finger(SDL_FINGERDOWN, kScreen, wide, 0.75f, 0.25f, 110));
    touch(finger(SDL_FINGERDOWN, kScreen, 6, 0.05f, 0.9f, 120));
    touch(finger(SDL_FINGERUP, kScreen, 5, 0.25f, 0.5f, 130));
    touch(finger(SDL_FINGERUP, kScreen, wide, 0.75f, 0.25f, 140));
    touch(finger(SDL_FINGERDOWN, kPen, 9, 0.5f, 0.5f, 150, 0, 0, 0.75f));

    // Worked numbers: the 960-wide video starts at x 160 of the 1280-wide window, so x 0.25 is
    // window x 320 and (320 - 160) / 960 = 160/960, while x 0.75 gives (960 - 160) / 960 =
    // 800/960; y needs no change because the video fills the height.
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
    // The counts must match before the per-event checks index both arrays.
    ASSERT_EQ(sent.size(), std::size(expected)) << ::testing::PrintToString(describe(sent));
    for (size_t i = 0; i < sent.size(); i++) {
        const QJsonObject& got = sent[i];
        EXPECT_EQ(got["kind"].toString(), expected[i].kind) << i;
        EXPECT_EQ(got["event_type"].toInt(), expected[i].eventType) << i;
        EXPECT_NEAR(got["x"].toDouble(), expected[i].x, 1e-4) << i;
        EXPECT_NEAR(got["y"].toDouble(), expected[i].y, 1e-4) << i;
        // Every event here carries rotation 0xFFFF and a contact_major of 0.
        EXPECT_EQ(got["rotation"].toInt(), 0xFFFF) << i;
        EXPECT_EQ(got["contact_major"].toDouble(), 0.0) << i;
        if (expected[i].pointer >= 0) {
            EXPECT_EQ(got["pointer"].toDouble(), expected[i].pointer) << i;
        }
    }
    const QJsonObject& pen = sent.back();
    EXPECT_EQ(pen["tool"].toInt(), PEN_TOOL_PEN);
    EXPECT_EQ(pen["buttons"].toInt(), 0);
    // Of the pen's attributes only pressure comes from the finger event, and 0.75 passes through;
    // tilt reads 255 and buttons 0.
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
    // Every tap ends with a release of button 3 after the left release. The second tap, 0.02 from
    // the first, gets no position before its press; the third, 0.03 away, does.
    EXPECT_EQ(describe(sent),
              (Kinds{"mouse_position", "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3",
                     // second tap: no position before its press
                     "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3",
                     // third tap
                     "mouse_position", "mouse_press 1", "mouse_position", "mouse_release 1", "mouse_release 3"}));
    // Fourteen messages: five for each of the first and third taps, and four for the second.
    ASSERT_EQ(sent.size(), 14u);
    // Positions are in the video's 1280 x 720 pixels.
    EXPECT_EQ(sent[0]["x"].toInt(), 640);
    EXPECT_EQ(sent[0]["reference_width"].toInt(), 1280);
    // The third tap's position is sent[9], and 0.55 of 1280 is 704.
    EXPECT_EQ(sent[9]["x"].toInt(), int(1280 * 0.55f));
}

TEST_F(TouchE2eTest, WithoutPenTouchAStillFingerBecomesARightPressAndMovingCancelsIt)
{
    start({});
    // Moved over 0.01: held well past the long press, it stays a left press.
    const Uint32 firstDownAt = SDL_GetTicks();
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 1, 0.3f, 0.3f, 1000));
    touchAndSettle(finger(SDL_FINGERMOTION, kScreen, 1, 0.311f, 0.3f, 1010));
    // 900 ms after the first down is well past 650 ms, so a right press would already have come if
    // the move had not cancelled it.
    ASSERT_TRUE(standIn->pumpUntil([&] { return SDL_GetTicks() - firstDownAt > 900; }, kWaitMs));
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 1, 0.311f, 0.3f, 2000));
    // Held still: left released, right pressed after 650 ms.
    const Uint32 secondDownAt = SDL_GetTicks();
    touchAndSettle(finger(SDL_FINGERDOWN, kScreen, 2, 0.6f, 0.6f, 3000));
    // Three presses in the whole log: the first finger's left press, the second finger's left
    // press, and the right press after 650 ms.
    ASSERT_TRUE(waitForInputs("mouse_press", 3));
    EXPECT_GE(SDL_GetTicks() - secondDownAt, 650u);
    touchAndSettle(finger(SDL_FINGERUP, kScreen, 2, 0.6f, 0.6f, 4000));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    // For the still finger, the left button is released just before button 3 is pressed, and its
    // lift then releases both.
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
    // dx is 0.01 of a 1920-wide stream, 19.2, sent as 19; the move of the absolute x from 0.5 to
    // 0.52 does not change it.
    touch(finger(SDL_FINGERMOTION, kScreen, 1, 0.52f, 0.5f, 1010, 0.01f, 0.0f));
    touch(finger(SDL_FINGERUP, kScreen, 1, 0.52f, 0.5f, 1020));
    // A tap: a 100 ms left click.
    touch(finger(SDL_FINGERDOWN, kScreen, 2, 0.5f, 0.5f, 2000));
    touch(finger(SDL_FINGERUP, kScreen, 2, 0.5f, 0.5f, 2100));
    const Uint32 tappedAt = SDL_GetTicks();
    // The release arrives some time after the lift, so the test waits for it and then checks that
    // at least 100 ms have passed since the lift.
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
    // Two releases in the whole log: the tap's and the two-finger tap's.
    ASSERT_TRUE(waitForInputs("mouse_release", 2));

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    // The third finger's motion of 0.1 would have been 192 pixels, yet the first finger's move is
    // the only one that appears.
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

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const TransportCase& c, std::ostream* out)
{
    *out << c.name;
}

class TouchpadTransportTest : public TouchE2eTest, public ::testing::WithParamInterface<TransportCase>
{
};

TEST_P(TouchpadTransportTest, ContactsTakeTheHostsForm)
{
    // Each instantiation has its own feature bits and expected list, and the log line checked at
    // the end names the transport after the case.
    const TransportCase& c = GetParam();
    SdlLogCapture log;
    start({.hostFeatures = c.hostFeatures, .nativeTouchpad = true});
    handler->setCaptureActive(true);

    // Two fingers land in one report, move in one report, and lift.
    touch(finger(SDL_FINGERDOWN, kPad, 1, 0.2f, 0.2f, 1000));
    touch(finger(SDL_FINGERDOWN, kPad, 2, 0.6f, 0.2f, 1000));
    drainEvents();
    // Motion goes out without delivery guarantee: the report is repeated
    // until one of them has reached the host, each given a moment to get
    // there (a busy host logs it late).
    const std::string moved = c.hostFeatures & HOST_FEATURE_TOUCHPAD_FRAMES ? "touchpad_frame 3,3" : "touchpad 3";
    // With frames, both fingers' motion is one message; with individual contacts each finger sends
    // its own, so two are needed.
    const auto motionSeen = [&] {
        const Kinds sent = describe(inputsAfterMarker());
        return std::count(sent.begin(), sent.end(), moved) >= (moved == "touchpad 3" ? 2 : 1);
    };
    bool seen = false;
    // Up to 60 rounds of 250 ms, each moving both fingers another 0.01 down, until the host has
    // logged the motion.
    for (Uint32 i = 0; i < 60 && !seen; i++) {
        touch(finger(SDL_FINGERMOTION, kPad, 1, 0.2f, 0.3f + 0.01f * i, 1010 + i));
        touch(finger(SDL_FINGERMOTION, kPad, 2, 0.6f, 0.3f + 0.01f * i, 1010 + i));
        drainEvents();
        seen = standIn->pumpUntil(motionSeen, 250);
    }
    EXPECT_TRUE(seen) << "no motion reached the host";
    // The two lifts are drained separately, so each goes out on its own.
    touch(finger(SDL_FINGERUP, kPad, 2, 0.6f, 0.3f, 2000));
    drainEvents();
    touch(finger(SDL_FINGERUP, kPad, 1, 0.2f, 0.3f, 2010));

    Kinds guaranteed;
    for (const std::string& kind : describe(inputsAfterMarker())) {
        // Each motion report went out whole: never one finger's motion alone.
        EXPECT_NE(kind, "touchpad_frame 3") << c.name;
        // Motion may be repeated any number of times, so it is left out and only the guaranteed
        // messages are compared.
        if (kind != moved) {
            guaranteed.push_back(kind);
        }
    }
    EXPECT_EQ(guaranteed, c.guaranteed) << c.name;
    EXPECT_TRUE(log.contains(QStringLiteral("Native touchpad transport selected: %1").arg(c.name))) << c.name;
}

// The parameters are named "frame" and "individual" after param.name, the same string that the
// transport log line carries.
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
        // Every message from the pad must be a relative move, and summing them allows the core to
        // merge moves. Worked numbers: 0.1 of 1080 is 108, and 0.01 of 1920 is 19.2, sent as 19.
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
    // Rejects every frame, so the first frame sent makes the handler step down.
    return ERROR_UNSUPPORTED_BY_HOST;
}

TEST_F(TouchE2eTest, RefusedFrameStepsDownToIndividualContactsOnce)
{
    SdlLogCapture log;
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES | HOST_FEATURE_TOUCHPAD_EVENTS, .nativeTouchpad = true});
    // Only the frame sender is replaced, and individual contacts still go through
    // ZrSendTouchpadEvent. The table is static, so it stays valid until TearDown clears the
    // senders.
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
    // The refused frame's contacts, and every later one, reach the host one at a time.
    EXPECT_EQ(describe(sent), (Kinds{"touchpad 1", "touchpad 1", "touchpad 2", "touchpad 2"}));
    EXPECT_EQ(log.count("Native touchpad transport downgraded: frame -> individual"), 1);
}

TEST_F(TouchE2eTest, SixthFingerIsIgnoredAndAnotherPadCancelsTheFirstOnesFingers)
{
    SdlLogCapture log;
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_EVENTS, .nativeTouchpad = true});
    handler->setCaptureActive(true);

    // Fingers 1 to 6 land at x 0.1 to 0.6; only five are taken, so finger 6's down, motion and
    // lift send nothing.
    for (int i = 1; i <= 6; i++) {
        touch(finger(SDL_FINGERDOWN, kPad, i, 0.1f * i, 0.5f, 1000 + i));
    }
    drainEvents();
    touch(finger(SDL_FINGERMOTION, kPad, 6, 0.7f, 0.6f, 1010));
    touch(finger(SDL_FINGERUP, kPad, 6, 0.7f, 0.6f, 1011));
    drainEvents();
    // The second pad's motion and lift count for nothing until it touches.
    touch(finger(SDL_FINGERMOTION, kSecondPad, 7, 0.5f, 0.5f, 1020));
    // The second pad's first down cancels all five of the first pad's fingers in a single message,
    // then sends its own down as pointer 8.
    touch(finger(SDL_FINGERDOWN, kSecondPad, 8, 0.5f, 0.5f, 1030));
    drainEvents();

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    EXPECT_EQ(describe(sent), (Kinds{"touchpad 1", "touchpad 1", "touchpad 1", "touchpad 1", "touchpad 1", "touchpad 7",
                                     "touchpad 1"}));
    ASSERT_EQ(sent.size(), 7u);
    for (size_t i = 0; i < 5; i++) {
        // The contact pointers are the SDL finger ids 1 to 5.
        EXPECT_EQ(sent[i]["pointer"].toInt(), int(i) + 1);
    }
    EXPECT_EQ(sent[6]["pointer"].toInt(), 8);
    EXPECT_EQ(log.count("Native touchpad contact limit reached; ignoring fingerId=6"), 1);
}

// Precision touchpad reports as the Windows Raw Input path delivers them.
struct RawReport {
    // One entry per contact in each vector, in the form handleRawTouchpadReport takes them.
    std::vector<uint32_t> ids;
    std::vector<float> x, y, pressure;
    std::vector<bool> down;
    bool buttonDown = false;

    static RawReport contacts(std::vector<uint32_t> ids, bool buttonDown = false)
    {
        RawReport report;
        for (uint32_t id : ids) {
            report.ids.push_back(id);
            // Contact id n sits at x 0.1 n, so ids 2 and 3 are at 0.2 and 0.3.
            report.x.push_back(0.1f * id);
            report.y.push_back(0.5f);
            report.pressure.push_back(0.5f);
            report.down.push_back(true);
        }
        report.buttonDown = buttonDown;
        return report;
    }
};

// The same handle is used for every report, so all reports come from one pad.
void* const kRawPad = reinterpret_cast<void*>(0x1234);

void feed(StreamInputHandler& handler, const RawReport& report, bool hasContacts = true)
{
    // std::vector<bool> has no data() pointer, so the flags are copied into a plain bool array.
    std::unique_ptr<bool[]> down(new bool[report.down.size() + 1]);
    for (size_t i = 0; i < report.down.size(); i++) {
        down[i] = report.down[i];
    }
    // Without contacts every array is null and the count is 0, which leaves only the button state;
    // 100 and 60 are passed on every report and come back as info_a and info_b.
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
        // Each pass builds its own host and handler and resets both at the end, so the two passes
        // share nothing.
        start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES, .swapMouseButtons = swapped});
        handler->setCaptureActive(true);
        feedButton(*handler, true);
        feedButton(*handler, false);
        // With swapped buttons, the clickpad press becomes button 3.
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

    // Expected frames traced: {1, 2} goes down together. Then {2, 3} with the button down first
    // lifts 1 on its own, then moves 2 and adds 3, all with buttons 1. The bare button release
    // repeats 2 and 3 as moves with buttons 0, and losing capture cancels them.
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
        // The two values that feed passes with every report.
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
    // Losing capture ends the recent-gesture state.
    EXPECT_FALSE(handler->isTouchpadGestureRecent(0));
}

TEST_F(TouchE2eTest, MouseEchoesOfAForwardedReportEndAfter500Ms)
{
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES});
    handler->setCaptureActive(true);
    feed(*handler, RawReport::contacts({1}));
    const Uint32 forwardedAt = SDL_GetTicks();
    // A report forwarded just now counts as a recent gesture.
    EXPECT_TRUE(handler->isTouchpadGestureRecent(0));
    // The echo window is measured from the report; wait until it has closed.
    ASSERT_TRUE(standIn->pumpUntil([&] { return SDL_GetTicks() - forwardedAt > 501; }, kWaitMs));
    // More than 500 ms after the report, the gesture is no longer recent.
    EXPECT_FALSE(handler->isTouchpadGestureRecent(0));
}

// Precision touch pads read through the HID rules, as the Raw Input hook
// hands their reports over.
TEST_F(TouchE2eTest, RawTouchpadDevicesAreExaminedOnceAndUnpluggingOneEndsItsContacts)
{
    start({.hostFeatures = HOST_FEATURE_TOUCHPAD_FRAMES});
    handler->setCaptureActive(true);
    // The table resolves a device to its TouchpadDevice through lookup, and calls examine only for
    // a device it has not examined since that device arrived.
    TouchpadDeviceTable table(handler.get());
    void* const mouse = reinterpret_cast<void*>(0x10);
    void* const pad = reinterpret_cast<void*>(0x20);
    std::map<void*, int> examined;
    // Counts the calls per device. Every device gets touch pad caps for 3 contacts, except that
    // the mouse gets the HID usage for a mouse, generic desktop page 0x01 and usage 0x02.
    auto examine = [&](void* device, HidDeviceCaps* caps) {
        examined[device]++;
        *caps = fakehid::touchPadCaps(3);
        if (device == mouse) {
            caps->usagePage = 0x01;
            caps->usage = 0x02;
        }
        return true;
    };
    auto report = [&](void* device, const fakehid::Report& sent) {
        if (TouchpadDevice* found = table.lookup(device, examine)) {
            table.handleReport(device, *found, 0, fakehid::Reader(sent));
        }
    };
    const fakehid::Report oneFinger = {.contactCount = 1, .scanTime = 1, .fingers = {{.link = 1, .id = 1}}};

    report(mouse, oneFinger);
    report(mouse, oneFinger);
    // Two reports but one examination: the answer is kept even for a device that is not a touch
    // pad.
    EXPECT_EQ(examined[mouse], 1);
    // deviceArrived forgets the earlier examination, so the next report examines the mouse again.
    table.deviceArrived(mouse);
    report(mouse, oneFinger);
    EXPECT_EQ(examined[mouse], 2);

    // Hybrid reporting: the frame of three is complete with the third report.
    report(pad, {.contactCount = 3, .scanTime = 10, .fingers = {{.link = 1, .id = 1}}});
    // The first report announces 3 contacts for scan time 10; this one and the next report count 0
    // with the same scan time, and together they complete the frame expected as "touchpad_frame
    // 1,1,1".
    report(pad, {.contactCount = 0, .scanTime = 10, .fingers = {{.link = 1, .id = 2}}});
    report(pad, {.contactCount = 0, .scanTime = 10, .fingers = {{.link = 1, .id = 3}}});
    // Removing the pad ends its three contacts in one frame, the "touchpad_frame 4,4,4" expected
    // below.
    table.deviceRemoved(pad);
    // Plugged back in: examined again.
    report(pad, oneFinger);
    EXPECT_EQ(examined[pad], 2);

    const std::vector<QJsonObject> sent = inputsAfterMarker();
    // The mouse's reports send nothing.
    EXPECT_EQ(describe(sent), (Kinds{"touchpad_frame 1,1,1", "touchpad_frame 4,4,4", "touchpad_frame 1"}));
    for (const QJsonObject& frame : sent) {
        // Every frame, from both visits of the pad, carries 122 and 61.
        EXPECT_EQ(frame["info_a"].toInt(), 122);
        EXPECT_EQ(frame["info_b"].toInt(), 61);
    }
}

// ---- Windows pen pointer messages, with the pointer API answered by the test

constexpr uint32_t kPointerTypeTouch = 2;
// Pointer type values that the queries give for mouse and touch pointers; pens are given
// kPointerTypePen instead.
constexpr uint32_t kPointerTypeMouse = 4;
// The window handle the handler is given through setPenWindow; the fake queries never look at it.
void* const kPenWindow = reinterpret_cast<void*>(0x5678);

// The pointer API as a pen over the stream window reports it: one sample per
// pointer, a history for the next update, a client area of 1280 x 720 at the
// screen's origin.
struct FakePointers {
    // types and samples are keyed by pointer id and are set by each pen() call before the message
    // is handed on.
    std::map<uint32_t, uint32_t> types;
    std::map<uint32_t, PenPointerSample> samples;
    std::vector<PenPointerSample> history; // newest first
    // Makes screenToClient fail, for the unknown-position test.
    bool positionFails = false;
    // The value tickCount returns; the history test sets it to the newest history time.
    uint32_t now = 0;

    FakePointers()
    {
        // The query functions are static and reach this instance through s_Current, so only one
        // FakePointers may exist at a time.
        s_Current = this;
        setPenPointerQueries(&kQueries);
    }
    ~FakePointers()
    {
        // The queries are unregistered before s_Current is cleared, so no query runs against a
        // cleared s_Current.
        setPenPointerQueries(nullptr);
        s_Current = nullptr;
    }

    static bool pointerType(uint32_t id, uint32_t* type)
    {
        auto it = s_Current->types.find(id);
        if (it == s_Current->types.end()) {
            return false;
        }
        *type = it->second;
        return true;
    }
    static bool penInfo(uint32_t id, PenPointerSample* sample)
    {
        auto it = s_Current->samples.find(id);
        if (it == s_Current->samples.end()) {
            return false;
        }
        *sample = it->second;
        return true;
    }
    static bool penInfoHistory(uint32_t, PenPointerSample* entries, uint32_t* count)
    {
        const std::vector<PenPointerSample>& history = s_Current->history;
        // Copies at most *count entries, then reports the full history size in *count; it fails
        // when the history is empty.
        std::copy_n(history.begin(), std::min<size_t>(*count, history.size()), entries);
        *count = uint32_t(history.size());
        return !history.empty();
    }
    static bool clientSize(void*, int* width, int* height)
    {
        *width = 1280;
        *height = 720;
        return true;
    }
    // The coordinates are left as given, because the client area is at the screen's origin; only
    // the failure switch has an effect.
    static bool screenToClient(void*, int*, int*) { return !s_Current->positionFails; }
    static uint32_t tickCount() { return s_Current->now; }

    // The order must match the members of PenPointerQueries.
    static constexpr PenPointerQueries kQueries = {pointerType, penInfo,        penInfoHistory,
                                                   clientSize,  screenToClient, tickCount};
    static inline FakePointers* s_Current = nullptr;
};

struct PenAt {
    // Defaults: the middle of the 1280 x 720 client, hovering, with only the pressure mask set.
    int x = 640;
    int y = 360;
    bool contact = false;
    uint32_t penFlags = 0;
    uint32_t pressure = 0;
    uint32_t penMask = kPenMaskPressure;
    int tiltX = 0;
    int tiltY = 0;
    uint32_t pointerFlags = 0;
};

PenPointerSample penSample(const PenAt& at)
{
    PenPointerSample sample;
    sample.screenX = at.x;
    sample.screenY = at.y;
    // The in-contact flag is added on top of any other pointer flags, and only when contact is
    // set.
    sample.pointerFlags = at.pointerFlags | (at.contact ? kPointerFlagInContact : 0);
    sample.penFlags = at.penFlags;
    sample.penMask = at.penMask;
    sample.pressure = at.pressure;
    sample.tiltX = at.tiltX;
    sample.tiltY = at.tiltY;
    return sample;
}

// The pen events the handler hands to the core, in order. The core sends
// hovers and moves with the same buttons as the packet before unreliably,
// and the transport may drop those under its throttle: what was sent is read
// here, and the host's copy is checked for the events that must arrive.
struct PenCall {
    int eventType;
    int tool;
    int buttons;
    float x, y, pressure;
    int rotation;
    int tilt;
};
// Every pen event handed to the sender, in order; it is cleared in startPen and in TearDown.
std::vector<PenCall> s_PenCalls;
// The next this many sends fail as a full input queue would.
int s_PenRefusals = 0;

int testPenSender(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y, float pressure,
                  float major, float minor, uint16_t rotation, uint8_t tilt)
{
    // A refused send returns 2 without being recorded or passed on to the host.
    if (s_PenRefusals > 0) {
        s_PenRefusals--;
        return 2;
    }
    // Major and minor are not recorded; the call then goes on to the real sender.
    s_PenCalls.push_back({eventType, toolType, penButtons, x, y, pressure, rotation, tilt});
    return ZrSendPenEvent(eventType, toolType, penButtons, x, y, pressure, major, minor, rotation, tilt);
}

std::vector<int> eventTypesOf(const std::vector<PenCall>& calls)
{
    std::vector<int> out;
    for (const PenCall& call : calls) {
        out.push_back(call.eventType);
    }
    return out;
}

class PenE2eTest : public TouchE2eTest
{
protected:
    void TearDown() override
    {
        // The sender and the refusal count are global, so they are reset before the base teardown.
        setPenEventSender(nullptr);
        s_PenRefusals = 0;
        s_PenCalls.clear();
        TouchE2eTest::TearDown();
    }

    void startPen(uint32_t hostFeatures, int streamWidth = 1280, int streamHeight = 720)
    {
        // The pen's warnings and statistics are in SDL's input category.
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
        start({.hostFeatures = hostFeatures, .streamWidth = streamWidth, .streamHeight = streamHeight});
        handler->setPenWindow(kPenWindow);
        setPenEventSender(testPenSender);
        // Each case starts from an empty record.
        s_PenCalls.clear();
        focus(standIn->window());
    }

    void focus(SDL_Window* window)
    {
        // Raising and focusing may take effect later, so the test pumps until SDL reports input
        // focus.
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        ASSERT_TRUE(
            standIn->pumpUntil([&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }, kWaitMs))
            << "the window never got the input focus";
    }

    // A pointer message for a pen whose sample is now `at`; true when consumed.
    bool pen(unsigned int message, uint32_t id, const PenAt& at = {})
    {
        // The pointer is declared a pen, with the sample the message should read, and then the
        // message is handled.
        pointers.types[id] = kPointerTypePen;
        pointers.samples[id] = penSample(at);
        return handler->handlePenPointerMessage(message, id);
    }

    // The pen events the host received.
    std::vector<QJsonObject> pens() { return filtered(inputsAfterMarker(), "pen"); }

    static std::vector<QJsonObject> filtered(const std::vector<QJsonObject>& all, const QString& kind)
    {
        std::vector<QJsonObject> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                     [&](const QJsonObject& input) { return input["kind"].toString() == kind; });
        return out;
    }

    static std::vector<int> eventTypes(const std::vector<QJsonObject>& found)
    {
        std::vector<int> out;
        for (const QJsonObject& input : found) {
            out.push_back(input["event_type"].toInt());
        }
        return out;
    }

    FakePointers pointers;
};

TEST_F(PenE2eTest, StrokeReachesTheHostAsDownMovesUpHoversAndLeave)
{
    startPen(HOST_FEATURE_PEN_TOUCH);
    struct Step {
        unsigned int message;
        PenAt at;
    };
    const Step steps[] = {
        {kWmPointerEnter, {.x = 100, .y = 100}},
        {kWmPointerDown, {.x = 128, .y = 72, .contact = true, .pressure = 512}},
        {kWmPointerUpdate, {.x = 640, .y = 360, .contact = true, .pressure = 512}},
        {kWmPointerUpdate, {.x = 1280, .y = 720, .contact = true, .pressure = 512}},
        {kWmPointerUp, {.x = 1280, .y = 720}},
        // The pen stays the active pointer between its up and its leave.
        {kWmPointerUpdate, {.x = 960, .y = 540}},
        {kWmPointerLeave, {.x = 960, .y = 540}},
    };
    // Pointer id 9 throughout, so the steps are one pen's whole visit.
    for (const Step& step : steps) {
        EXPECT_TRUE(pen(step.message, 9, step.at)) << "message 0x" << std::hex << step.message;
    }
    EXPECT_EQ(eventTypesOf(s_PenCalls),
              (std::vector<int>{TOUCH_EVENT_HOVER, TOUCH_EVENT_DOWN, TOUCH_EVENT_MOVE, TOUCH_EVENT_MOVE, TOUCH_EVENT_UP,
                                TOUCH_EVENT_HOVER, TOUCH_EVENT_HOVER_LEAVE}));
    ASSERT_EQ(s_PenCalls.size(), std::size(steps));
    for (size_t i = 0; i < s_PenCalls.size(); i++) {
        // Client and stream are both 1280 x 720, so x and y are plain fractions such as 128/1280 =
        // 0.1; pressure 512 in contact gives 0.5, and hovering gives 0.
        EXPECT_NEAR(s_PenCalls[i].x, steps[i].at.x / 1280.0, 1e-6) << "step " << i;
        EXPECT_NEAR(s_PenCalls[i].y, steps[i].at.y / 720.0, 1e-6) << "step " << i;
        EXPECT_NEAR(s_PenCalls[i].pressure, steps[i].at.contact ? 0.5 : 0.0, 1e-6) << "step " << i;
    }
    // The host has every event that changes the pen's state, where it happened.
    std::vector<QJsonObject> reliable;
    for (const QJsonObject& input : pens()) {
        const int type = input["event_type"].toInt();
        // Hovers and moves may be dropped on the way, so only the state changes are checked at the
        // host.
        if (type != TOUCH_EVENT_HOVER && type != TOUCH_EVENT_MOVE) {
            reliable.push_back(input);
        }
    }
    ASSERT_EQ(eventTypes(reliable), (std::vector<int>{TOUCH_EVENT_DOWN, TOUCH_EVENT_UP, TOUCH_EVENT_HOVER_LEAVE}));
    EXPECT_NEAR(reliable[0]["x"].toDouble(), 0.1, 1e-6);
    EXPECT_NEAR(reliable[0]["pressure"].toDouble(), 0.5, 1e-6);
    EXPECT_NEAR(reliable[1]["y"].toDouble(), 1.0, 1e-6);
    // The leave is at x 960, and 960/1280 = 0.75.
    EXPECT_NEAR(reliable[2]["x"].toDouble(), 0.75, 1e-6);
}

TEST_F(PenE2eTest, SampleAttributesBecomeButtonsToolTiltAndPressure)
{
    // A 4:3 stream in the 1280 x 720 client: the video is 960 wide from x 160.
    startPen(HOST_FEATURE_PEN_TOUCH, 1280, 960);
    struct Case {
        const char* name;
        PenAt at;
        int eventType;
        int buttons;
        int tool;
        int tilt;
        int rotation;
        double pressure;
        double x;
    };
    // Worked numbers for x: the default x 640 is (640 - 160) / 960 = 0.5 of the video, and x 100
    // lies to its left, giving 0. Pressure 1024 and 2048 both give 1.0, and pressure while
    // hovering gives 0.
    const Case cases[] = {
        {"barrel held while hovering",
         {.penFlags = kPenFlagBarrel},
         TOUCH_EVENT_HOVER,
         1,
         PEN_TOOL_PEN,
         255,
         0xFFFF,
         0,
         0.5},
        {"eraser end",
         {.contact = true, .penFlags = kPenFlagInverted},
         TOUCH_EVENT_MOVE,
         0,
         PEN_TOOL_ERASER,
         255,
         0xFFFF,
         0,
         0.5},
        {"tilt 45 on x only",
         {.penMask = kPenMaskTiltX | kPenMaskTiltY, .tiltX = 45},
         TOUCH_EVENT_HOVER,
         0,
         PEN_TOOL_PEN,
         45,
         270,
         0,
         0.5},
        {"tilt 90 on one axis",
         {.penMask = kPenMaskTiltY, .tiltY = 90},
         TOUCH_EVENT_HOVER,
         0,
         PEN_TOOL_PEN,
         90,
         0xFFFF,
         0,
         0.5},
        {"tilt values without their mask",
         {.penMask = 0, .tiltX = 30, .tiltY = 30},
         TOUCH_EVENT_HOVER,
         0,
         PEN_TOOL_PEN,
         255,
         0xFFFF,
         0,
         0.5},
        {"pressure above 1024 in contact",
         {.contact = true, .pressure = 2048},
         TOUCH_EVENT_MOVE,
         0,
         PEN_TOOL_PEN,
         255,
         0xFFFF,
         1.0,
         0.5},
        {"pressure 1024 in contact",
         {.contact = true, .pressure = 1024},
         TOUCH_EVENT_MOVE,
         0,
         PEN_TOOL_PEN,
         255,
         0xFFFF,
         1.0,
         0.5},
        {"pressure while hovering", {.pressure = 800}, TOUCH_EVENT_HOVER, 0, PEN_TOOL_PEN, 255, 0xFFFF, 0, 0.5},
        {"left of the video: clamped to its edge", {.x = 100}, TOUCH_EVENT_HOVER, 0, PEN_TOOL_PEN, 255, 0xFFFF, 0, 0.0},
    };
    for (const Case& c : cases) {
        // All on pointer 4, each as an update carrying that case's sample.
        EXPECT_TRUE(pen(kWmPointerUpdate, 4, c.at)) << c.name;
    }
    // One sender call per case, so none of the updates is dropped before it reaches the sender.
    ASSERT_EQ(s_PenCalls.size(), std::size(cases));
    for (size_t i = 0; i < s_PenCalls.size(); i++) {
        const Case& c = cases[i];
        const PenCall& call = s_PenCalls[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(call.eventType, c.eventType);
        EXPECT_EQ(call.buttons, c.buttons);
        EXPECT_EQ(call.tool, c.tool);
        EXPECT_EQ(call.tilt, c.tilt);
        EXPECT_EQ(call.rotation, c.rotation);
        EXPECT_NEAR(call.pressure, c.pressure, 1e-6);
        EXPECT_NEAR(call.x, c.x, 1e-6);
    }
    // The first two change the buttons or the kind of event, so they are
    // sent reliably: the host has them as they were.
    const std::vector<QJsonObject> sent = pens();
    // Only the first two are checked at the host, because later ones may be dropped.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0]["buttons"].toInt(), 1);
    EXPECT_EQ(sent[0]["event_type"].toInt(), TOUCH_EVENT_HOVER);
    EXPECT_EQ(sent[1]["tool"].toInt(), PEN_TOOL_ERASER);
    EXPECT_EQ(sent[1]["event_type"].toInt(), TOUCH_EVENT_MOVE);
}

TEST_F(PenE2eTest, PointersThatAreNotPensAndHostsWithoutPensLeaveEverythingToSdl)
{
    struct Case {
        const char* name;
        uint32_t hostFeatures;
        uint32_t pointerType;
    };
    const Case cases[] = {
        {"touch pointer", HOST_FEATURE_PEN_TOUCH, kPointerTypeTouch},
        {"mouse pointer", HOST_FEATURE_PEN_TOUCH, kPointerTypeMouse},
        {"pen on a host without pen input", 0, kPointerTypePen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPen(c.hostFeatures);
        // Every kind of message is offered, and each is left to SDL.
        for (unsigned int message :
             {kWmPointerEnter, kWmPointerDown, kWmPointerUpdate, kWmPointerUp, kWmPointerLeave}) {
            pointers.types[3] = c.pointerType;
            pointers.samples[3] = penSample({.contact = message == kWmPointerUpdate});
            EXPECT_FALSE(handler->handlePenPointerMessage(message, 3)) << "message 0x" << std::hex << message;
        }
        EXPECT_TRUE(pens().empty());
        // Each case builds its own host and handler.
        handler.reset();
        standIn.reset();
    }
}

TEST_F(PenE2eTest, WithoutFocusAPenDownGoesToSdlAndTheRestIsSwallowed)
{
    startPen(HOST_FEATURE_PEN_TOUCH);
    SDL_Window* other = SDL_CreateWindow("other program", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    focus(other);

    // Without focus the down goes to SDL, and from then on this pointer's messages are taken and
    // dropped.
    EXPECT_FALSE(pen(kWmPointerDown, 5, {.contact = true, .pressure = 512}));
    // The same pointer now belongs to SDL, which has no focus to give it.
    EXPECT_TRUE(pen(kWmPointerUpdate, 5, {.contact = true, .pressure = 512}));
    EXPECT_TRUE(pen(kWmPointerLeave, 5));
    // Another pen only hovering over the unfocused window.
    EXPECT_TRUE(pen(kWmPointerEnter, 6));
    // Pen 6 never went down, yet its hovers are swallowed too, and nothing reaches the host.
    EXPECT_TRUE(pen(kWmPointerUpdate, 6));
    EXPECT_TRUE(pens().empty());
    SDL_DestroyWindow(other);
}

TEST_F(PenE2eTest, RejectedSendCancelsThePenOnTheHostAndSwallowsTheStroke)
{
    struct Case {
        const char* name;
        int refusals; // the rejected sample's, and those of the cancel
    };
    const Case cases[] = {
        {"cancel sent at once", 1},
        {"cancel pending until the next message", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPen(HOST_FEATURE_PEN_TOUCH);
        SdlLogCapture log;
        EXPECT_TRUE(pen(kWmPointerDown, 12, {.contact = true, .pressure = 512}));
        // One refusal fails only the update's sample; two also fail the cancel, which then goes
        // out with the next message.
        s_PenRefusals = c.refusals;
        EXPECT_TRUE(pen(kWmPointerUpdate, 12, {.x = 700, .contact = true, .pressure = 512}));
        // In both cases the cancel is logged once.
        EXPECT_EQ(log.count("Windows pen input queue rejected an event; cancelling pointer 12"), 1);
        // The rest of the stroke is swallowed, its up included.
        EXPECT_TRUE(pen(kWmPointerUpdate, 12, {.x = 710, .contact = true, .pressure = 512}));
        EXPECT_TRUE(pen(kWmPointerUp, 12, {.x = 710}));
        // The next touch of the pen is a stroke of its own again.
        EXPECT_TRUE(pen(kWmPointerDown, 12, {.x = 720, .contact = true, .pressure = 512}));
        // All three are reliable.
        const std::vector<QJsonObject> sent = pens();
        // The down, the cancel of every pen input, and the new down; the swallowed updates and the
        // up send nothing.
        EXPECT_EQ(eventTypes(sent), (std::vector<int>{TOUCH_EVENT_DOWN, TOUCH_EVENT_CANCEL_ALL, TOUCH_EVENT_DOWN}));
        if (sent.size() == 3) {
            // The cancel names no tool and carries tilt 255 and rotation 0xFFFF.
            EXPECT_EQ(sent[1]["tool"].toInt(), PEN_TOOL_NONE);
            EXPECT_EQ(sent[1]["tilt"].toInt(), 255);
            EXPECT_EQ(sent[1]["rotation"].toInt(), 0xFFFF);
            // The new down is at 720/1280.
            EXPECT_NEAR(sent[2]["x"].toDouble(), 720 / 1280.0, 1e-6);
        }
        handler.reset();
        standIn.reset();
    }
}

TEST_F(PenE2eTest, UnknownPositionHandsAMovingPenToSdlUntilItLeaves)
{
    startPen(HOST_FEATURE_PEN_TOUCH);
    EXPECT_TRUE(pen(kWmPointerEnter, 8));
    pointers.positionFails = true;
    // A failed position hands the pen over to SDL, and the update returns false.
    EXPECT_FALSE(pen(kWmPointerUpdate, 8));
    pointers.positionFails = false;
    // Even with positions working again, the pen stays with SDL until it leaves.
    EXPECT_FALSE(pen(kWmPointerUpdate, 8));
    EXPECT_FALSE(pen(kWmPointerLeave, 8));
    // Left: the pen's next visit is the handler's again.
    EXPECT_TRUE(pen(kWmPointerEnter, 8));
    // Only the two enters reached the sender, both as hovers.
    EXPECT_EQ(eventTypesOf(s_PenCalls), (std::vector<int>{TOUCH_EVENT_HOVER, TOUCH_EVENT_HOVER}));
}

TEST_F(PenE2eTest, UpdateReplaysTheNewestSixteenMillisecondsOfItsHistory)
{
    startPen(HOST_FEATURE_PEN_TOUCH);
    SdlLogCapture log;
    // The down at x 0 is call 0, and the update's replay follows it.
    EXPECT_TRUE(pen(kWmPointerDown, 2, {.x = 0, .contact = true, .pressure = 512}));
    // 40 samples 2.5 ms apart, newest first, each at an x of its own.
    pointers.now = 10000;
    for (int i = 0; i < 40; i++) {
        PenPointerSample entry = penSample({.x = 1000 - 10 * i, .contact = true, .pressure = 512});
        // Entry i is i * 5 / 2 ms old, so entry 6 is 15 ms old and entry 7 is 17 ms old.
        entry.time = 10000 - uint32_t(i * 5 / 2);
        pointers.history.push_back(entry);
    }
    pointers.types[2] = kPointerTypePen;
    pointers.samples[2] = penSample({.x = 1000, .contact = true, .pressure = 512});
    // The sample reports 40 history entries, and penInfoHistory returns all of them.
    pointers.samples[2].historyCount = 40;
    EXPECT_TRUE(handler->handlePenPointerMessage(kWmPointerUpdate, 2));

    // After the down, entries 6 (15 ms old) to 0, oldest first.
    ASSERT_EQ(s_PenCalls.size(), 8u);
    for (int i = 1; i < 8; i++) {
        EXPECT_EQ(s_PenCalls[i].eventType, TOUCH_EVENT_MOVE);
        // Call i replays entry 7 - i: call 1 is entry 6 at x 940 and call 7 is entry 0 at x 1000,
        // both over 1280.
        EXPECT_NEAR(s_PenCalls[i].x, (1000 - 10 * (7 - i)) / 1280.0, 1e-6) << "sample " << i;
    }
    // With 7 of the 40 entries replayed, 33 are dropped.
    EXPECT_EQ(log.count("Windows pen history: updates=1 available=40 replayed=7 dropped=33 maxDepth=40"), 1);
}

} // namespace
