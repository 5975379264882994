// Gamepad navigation of the interface: SDL virtual game controllers in this
// process drive a focused Qt window on a private X display, whose key events
// the test records. Timings are checked against the navigation's own 50 ms
// polls, within one poll.
#include "gamepad/gamepadlabels.h"
#include "gamepad/sdlgamepadkeynavigation.h"
#include "qmlregistration/qmlregistrations.h"
#include "settings/streamingpreferences.h"
#include "virtualpad.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// One key event as the window received it. The time comes from the window's clock, started in its
// constructor.
struct RecordedKey {
    bool press;
    int key;
    Qt::KeyboardModifiers modifiers;
    qint64 ms; // since the window was shown
};

// Every key press and release is recorded and then consumed, so none reaches any further handler.
class KeyRecordingWindow : public QWindow
{
public:
    KeyRecordingWindow() { m_Clock.start(); }

    QList<RecordedKey> keys;

    int presses() const
    {
        int n = 0;
        for (const RecordedKey& key : keys) {
            n += key.press ? 1 : 0;
        }
        return n;
    }

protected:
    // Key events are only recorded; all other events go to QWindow so that showing, activation and
    // focus still work.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            keys.append({event->type() == QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers(), m_Clock.elapsed()});
            return true;
        }
        return QWindow::event(event);
    }

private:
    QElapsedTimer m_Clock;
};

// Vendor and product IDs for the virtual pads. The style test relies on SDL recognising the second
// pair as a PlayStation pad.
const Uint16 kMicrosoft = 0x045e, kXbox360 = 0x028e;
const Uint16 kSony = 0x054c, kDualShock4 = 0x09cc;

class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The quit combo depends on this variable (see GamepadQuitCombo), so every test starts
        // with it unset.
        unsetenv("NO_GAMEPAD_QUIT");
        // The test's own reference keeps the virtual devices alive while the
        // navigation brings the game-controller subsystem up and down.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // The shared preferences object. The navigation reads swapFaceButtons from it at each
        // press, so a change shows on the next button.
        m_Prefs = StreamingPreferences::get();
        m_Prefs->swapFaceButtons = false;

        m_Window = std::make_unique<KeyRecordingWindow>();
        m_Window->resize(200, 200);
        m_Window->show();
        m_Window->requestActivate();
        // Key events go to the focus window, so the test waits until this window has focus before
        // anything is pressed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == m_Window.get(); }, 30000));
    }

    // Torn down in the reverse order of SetUp: the navigation, then the virtual pads, then the
    // joystick reference SetUp took.
    void TearDown() override
    {
        m_OwnedNavigation.reset();
        m_Pads.clear();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // m_Pads owns the pad, so the returned reference stays valid until TearDown clears the list.
    VirtualPad& attach(Uint16 vendor = kMicrosoft, Uint16 product = kXbox360, const char* name = "Virtual Pad")
    {
        m_Pads.push_back(std::make_unique<VirtualPad>(vendor, product, name));
        return *m_Pads.back();
    }

    // Both enabling and focus are needed: without either one the navigation does not poll (see the
    // focus test).
    SdlGamepadKeyNavigation& startNavigation()
    {
        m_OwnedNavigation = std::make_unique<SdlGamepadKeyNavigation>(m_Prefs);
        m_Navigation = m_OwnedNavigation.get();
        m_Navigation->enable();
        m_Navigation->notifyWindowFocus(true);
        return *m_Navigation;
    }

    // findChild returns the first QTimer child. The helpers below take it to be the polling timer,
    // whose timeouts are the polls.
    QTimer* pollingTimer() const { return m_Navigation->findChild<QTimer*>(); }

    // The waits run a plain event loop, which sleeps until the next timer is
    // due, so the navigation's polls come on time (QTest::qWaitFor sleeps in
    // 10 ms steps between its checks and would make them late).

    // Lets the navigation poll n more times.
    void waitForPolls(int n)
    {
        int polls = 0;
        QEventLoop loop;
        // The loop is the connection's context, so the connection ends with the loop and does not
        // outlive this call.
        QObject::connect(pollingTimer(), &QTimer::timeout, &loop, [&] {
            if (++polls >= n) {
                loop.quit();
            }
        });
        // After 30 s the loop exits with code 1, so a timer that stopped fails the assertion
        // instead of hanging the test.
        QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
        ASSERT_EQ(loop.exec(), 0) << "the navigation stopped polling";
    }

    // Serves events until the condition holds after one of the polls.
    bool waitAfterPolls(const std::function<bool()>& condition)
    {
        // A condition that already holds returns at once, without waiting for a poll.
        if (condition()) {
            return true;
        }
        QEventLoop loop;
        // Connected after the navigation's own slot, and Qt calls slots in connection order, so
        // each check sees what that poll just sent.
        QObject::connect(pollingTimer(), &QTimer::timeout, &loop, [&] {
            if (condition()) {
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
        // False only when the 30 s guard ended the loop.
        return loop.exec() == 0;
    }

    bool waitForKeys(int count)
    {
        return waitAfterPolls([&] { return m_Window->keys.size() >= count; });
    }

    // What one press and release of a button sends.
    QList<RecordedKey> keysOfButton(VirtualPad& pad, SDL_GameControllerButton button)
    {
        // Waiting one poll after the press and one after the release lets a poll see each state.
        // The list returned is exactly what this one press sent.
        m_Window->keys.clear();
        pad.button(button, true);
        waitForPolls(1);
        pad.button(button, false);
        waitForPolls(1);
        return m_Window->keys;
    }

    StreamingPreferences* m_Prefs = nullptr;
    std::unique_ptr<KeyRecordingWindow> m_Window;
    std::vector<std::unique_ptr<VirtualPad>> m_Pads;
    // Either empty, or the owner of the navigation that m_Navigation points to.
    std::unique_ptr<SdlGamepadKeyNavigation> m_OwnedNavigation;
    // May instead point to the QML singleton, which the QML engine owns, so TearDown never deletes
    // that one.
    SdlGamepadKeyNavigation* m_Navigation = nullptr;
};

TEST_F(NavigationTest, HeldDpadRepeatsAfter400MsThenEvery150MsThenEvery100Ms)
{
    VirtualPad& pad = attach();
    startNavigation();
    // One poll first, so the navigation has opened the pad before the button goes down.
    waitForPolls(1);

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(waitForKeys(1));
    const qint64 pressed = m_Window->keys[0].ms;
    // Held until a key lands at least 2000 ms after the first press. That covers the first repeat,
    // the 150 ms stretch and the 100 ms stretch after it.
    ASSERT_TRUE(waitAfterPolls([&] { return m_Window->keys.last().ms - pressed >= 2000; }));
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    const int beforeRelease = m_Window->keys.size();
    // Waits for the release key, then five more polls show that nothing follows it.
    ASSERT_TRUE(waitForKeys(beforeRelease + 1));
    waitForPolls(5);

    const QList<RecordedKey> keys = m_Window->keys;
    // One press, then press-release pairs, then the one release.
    ASSERT_EQ(keys.size() % 2, 0);
    EXPECT_TRUE(keys[0].press);
    EXPECT_FALSE(keys.last().press);
    for (const RecordedKey& key : keys) {
        EXPECT_EQ(key.key, Qt::Key_Down);
        EXPECT_EQ(key.modifiers, Qt::NoModifier);
    }
    QList<qint64> repeats;
    // Pairs start at index 1, and the i + 1 bound leaves out the final lone release.
    for (int i = 1; i + 1 < keys.size(); i += 2) {
        EXPECT_TRUE(keys[i].press && !keys[i + 1].press) << "pair at " << i;
        repeats.append(keys[i].ms - pressed);
    }
    // At least 10 repeats are needed to have enough gaps in each stretch below.
    ASSERT_GE(repeats.size(), 10);

    // Repeats come on the 50 ms polls: each may be up to one poll off its
    // nominal time, plus a little for a timer delivered late on a busy
    // machine. A poll or two stalled by a loaded machine may shift a repeat
    // further; the typical gap (the median) must be the nominal one, within
    // half a poll.
    const qint64 tick = 50;
    const qint64 slack = 15;
    // The first repeat must come between 350 and 465 ms after the press.
    EXPECT_GE(repeats[0], 400 - tick);
    EXPECT_LE(repeats[0], 400 + tick + slack);
    QList<qint64> medium;
    QList<qint64> fast;
    int outliers = 0;
    for (int i = 1; i < repeats.size(); i++) {
        const qint64 gap = repeats[i] - repeats[i - 1];
        qint64 nominal = 0;
        // Each gap is classed by the repeat before it. With the previous repeat at 1300, 1450 is
        // before 1600, so the gap is medium. At 1500 the next repeat passes 1600 but 1500 is below
        // 1650, so the gap straddles the change and is not checked. At 1700 the gap is fast.
        if (repeats[i - 1] + 150 < 1600) {
            nominal = 150;
            medium.append(gap);
        }
        else if (repeats[i - 1] >= 1600 + tick) {
            nominal = 100;
            fast.append(gap);
        }
        // A checked gap is an outlier outside nominal − 50 to nominal + 65: for example outside
        // 100 to 215 ms for the 150 ms stretch.
        if (nominal != 0 && (gap < nominal - tick || gap > nominal + tick + slack)) {
            outliers++;
            std::cerr << "repeat " << i << " at " << repeats[i] << " ms, " << gap << " ms after the last\n";
        }
    }
    EXPECT_LE(outliers, 2);
    // The list is taken by value, so sorting leaves the caller's list as it was. For an even count
    // the upper middle value is used, and an empty list gives 0.
    const auto median = [](QList<qint64> gaps) {
        std::sort(gaps.begin(), gaps.end());
        return gaps.isEmpty() ? 0 : gaps[gaps.size() / 2];
    };
    // Enough gaps in each stretch for its median to mean something.
    ASSERT_GE(medium.size(), 5);
    ASSERT_GE(fast.size(), 2);
    // Within 25 ms, half a poll, of the nominal gap.
    EXPECT_NEAR(median(medium), 150, tick / 2);
    EXPECT_NEAR(median(fast), 100, tick / 2);
}

TEST_F(NavigationTest, StickStartsBeyond20000AndHoldsUntilInside16000)
{
    VirtualPad& pad = attach();
    startNavigation();
    waitForPolls(1);

    // Beyond the start threshold: the first Up press and release are sent together.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -25000);
    ASSERT_TRUE(waitForKeys(2));
    EXPECT_TRUE(m_Window->keys[0].press);
    EXPECT_EQ(m_Window->keys[0].key, Qt::Key_Up);
    EXPECT_FALSE(m_Window->keys[1].press);
    EXPECT_EQ(m_Window->keys[1].key, Qt::Key_Up);

    // Well before the first repeat is due.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -18000);
    // Two polls, about 100 ms, end long before the first repeat at 400 ms is due.
    waitForPolls(2);
    EXPECT_EQ(m_Window->keys.size(), 2);

    // Inside the hold threshold the direction ends, so pushing again is a
    // new direction with its own key at once.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -15000);
    waitForPolls(2);
    EXPECT_EQ(m_Window->keys.size(), 2);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -25000);
    ASSERT_TRUE(waitForKeys(4));
    EXPECT_EQ(m_Window->keys[2].key, Qt::Key_Up);
}

TEST_F(NavigationTest, ButtonsMapToKeysInBothModes)
{
    VirtualPad& pad = attach();
    SdlGamepadKeyNavigation& navigation = startNavigation();
    waitForPolls(1);

    // Normal means navigation mode is off. Settings turns it on. Suspended turns it on and then
    // suspends it. Swapped is Normal with the face buttons swapped.
    enum Mode { Normal, Settings, Suspended, Swapped };
    struct Case {
        SDL_GameControllerButton button;
        Mode mode;
        int key; // 0: nothing
        Qt::KeyboardModifiers modifiers;
    };
    // A key of 0 means the button must send nothing in that mode.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Normal, Qt::Key_Return, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_A, Settings, Qt::Key_Space, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_A, Suspended, Qt::Key_Return, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_A, Swapped, Qt::Key_Escape, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_B, Swapped, Qt::Key_Return, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_X, Normal, Qt::Key_Menu, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_X, Settings, Qt::Key_Menu, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_X, Swapped, Qt::Key_Hangup, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_Y, Normal, Qt::Key_Hangup, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_Y, Swapped, Qt::Key_Menu, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_START, Normal, Qt::Key_Hangup, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_START, Settings, Qt::Key_Hangup, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Normal, 0, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Settings, Qt::Key_PageUp, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Normal, 0, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Settings, Qt::Key_PageDown, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Normal, Qt::Key_Up, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Settings, Qt::Key_Tab, Qt::ShiftModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Suspended, Qt::Key_Up, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Normal, Qt::Key_Down, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Settings, Qt::Key_Tab, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Settings, Qt::Key_Left, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Settings, Qt::Key_Right, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_BACK, Normal, 0, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_GUIDE, Settings, 0, Qt::NoModifier},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, Normal, 0, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        // The mode is printed as its enum number in failure messages.
        const std::string name =
            std::string(SDL_GameControllerGetStringForButton(c.button)) + " in mode " + std::to_string(c.mode);
        // Set again for every case, so no case depends on the mode the case before it left.
        navigation.setUiNavMode(c.mode == Settings || c.mode == Suspended);
        if (c.mode == Suspended) {
            navigation.suspendUiNavMode();
        }
        m_Prefs->swapFaceButtons = c.mode == Swapped;

        const QList<RecordedKey> keys = keysOfButton(pad, c.button);
        if (c.key == 0) {
            EXPECT_TRUE(keys.isEmpty()) << name;
        }
        else {
            // Exactly one press followed by one release.
            ASSERT_EQ(keys.size(), 2) << name;
            EXPECT_TRUE(keys[0].press && !keys[1].press) << name;
            for (const RecordedKey& key : keys) {
                EXPECT_EQ(key.key, c.key) << name;
                EXPECT_EQ(key.modifiers, c.modifiers) << name;
            }
        }

        // Resumed again, so the suspend count is back to zero before the next case.
        if (c.mode == Suspended) {
            navigation.resumeUiNavMode();
        }
    }
}

TEST_F(NavigationTest, SuspendCountNeverGoesBelowZero)
{
    VirtualPad& pad = attach();
    SdlGamepadKeyNavigation& navigation = startNavigation();
    waitForPolls(1);
    navigation.setUiNavMode(true);

    // 0 when the button sent nothing.
    const auto keyOfA = [&] {
        const QList<RecordedKey> keys = keysOfButton(pad, SDL_CONTROLLER_BUTTON_A);
        return keys.isEmpty() ? 0 : keys[0].key;
    };
    // With the count at zero these two resumes must do nothing. Had they taken it to −2, the first
    // suspend below would leave −1 and A would still give Space.
    navigation.resumeUiNavMode();
    navigation.resumeUiNavMode();
    EXPECT_EQ(keyOfA(), Qt::Key_Space);
    navigation.suspendUiNavMode();
    EXPECT_EQ(keyOfA(), Qt::Key_Return);
    // A second suspend and one resume leave the count at one, so A still gives Return.
    navigation.suspendUiNavMode();
    navigation.resumeUiNavMode();
    EXPECT_EQ(keyOfA(), Qt::Key_Return);
    navigation.resumeUiNavMode();
    EXPECT_EQ(keyOfA(), Qt::Key_Space);
}

TEST_F(NavigationTest, PollingStopsWithoutFocusAndResynchronisesHeldDpadOnReturn)
{
    VirtualPad& pad = attach();
    SdlGamepadKeyNavigation& navigation = startNavigation();
    waitForPolls(1);

    // Losing focus stops the polling timer at once.
    navigation.notifyWindowFocus(false);
    EXPECT_FALSE(pollingTimer()->isActive());
    // Pressed while nothing polls; SDL queues these button events.
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);

    // Back in focus: the held D-pad button is pressed at once; the button
    // events queued meanwhile are dropped, so A sends nothing.
    navigation.notifyWindowFocus(true);
    EXPECT_TRUE(pollingTimer()->isActive());
    ASSERT_TRUE(waitForKeys(1));
    // Two more polls show that no key came from A.
    waitForPolls(2);
    ASSERT_EQ(m_Window->keys.size(), 1);
    EXPECT_TRUE(m_Window->keys[0].press);
    EXPECT_EQ(m_Window->keys[0].key, Qt::Key_Right);

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ASSERT_TRUE(waitForKeys(2));
    EXPECT_FALSE(m_Window->keys[1].press);
    EXPECT_EQ(m_Window->keys[1].key, Qt::Key_Right);

    // Disabled, nothing polls even with focus.
    navigation.disable();
    EXPECT_FALSE(pollingTimer()->isActive());
}

TEST_F(NavigationTest, StyleFollowsTheFirstPlayStationOrNintendoPad)
{
    // With no pad attached the style is Xbox, and so are the labels.
    SdlGamepadKeyNavigation& navigation = startNavigation();
    EXPECT_EQ(navigation.gamepadUiStyle(), GUS_XBOX);
    EXPECT_EQ(navigation.startButtonName(), QStringLiteral("Start"));
    EXPECT_EQ(navigation.getConnectedGamepads(), 0);

    // Attached while navigation runs: opened from the add events.
    attach(kMicrosoft, kXbox360, "Virtual Xbox Pad");
    attach(kSony, kDualShock4, "Virtual PlayStation Pad");
    // The style becomes PlayStation even though the Xbox pad was attached first.
    ASSERT_TRUE(waitAfterPolls([&] { return navigation.gamepadUiStyle() == GUS_PLAYSTATION; }));
    // Face 2 in the PlayStation column of the label table below.
    EXPECT_EQ(navigation.faceButtonGlyph(2), QStringLiteral("\u25A1"));
    EXPECT_EQ(navigation.startButtonName(), QStringLiteral("Options"));
    EXPECT_EQ(navigation.selectButtonName(), QStringLiteral("Share"));
    EXPECT_EQ(navigation.leftShoulderName(), QStringLiteral("L1"));
    EXPECT_EQ(navigation.rightShoulderName(), QStringLiteral("R1"));
    EXPECT_EQ(navigation.getConnectedGamepads(), 2);
}

TEST(GamepadLabels, EveryStyleAndButton)
{
    struct Column {
        GamepadUiStyle style;
        QStringList faces;
        QString start, select, left, right;
    };
    const Column columns[] = {
        {GUS_XBOX, {"A", "B", "X", "Y"}, "Start", "Select", "LB", "RB"},
        {GUS_PLAYSTATION,
         {QStringLiteral("\u2715"), QStringLiteral("\u25CB"), QStringLiteral("\u25A1"), QStringLiteral("\u25B3")},
         "Options",
         "Share",
         "L1",
         "R1"},
        {GUS_NINTENDO, {"B", "A", "Y", "X"}, "+", QStringLiteral("\u2212"), "L", "R"},
        // Any other value reads as the Xbox column.
        {static_cast<GamepadUiStyle>(7), {"A", "B", "X", "Y"}, "Start", "Select", "LB", "RB"},
    };
    for (const Column& column : columns) {
        for (int face = 0; face < 4; face++) {
            EXPECT_EQ(gamepadFaceButtonGlyph(column.style, face), column.faces[face])
                << "style " << column.style << " face " << face;
        }
        // Faces outside 0 to 3 give an empty string in every style.
        for (int outside : {-1, 4}) {
            EXPECT_EQ(gamepadFaceButtonGlyph(column.style, outside), QString()) << "style " << column.style;
        }
        EXPECT_EQ(gamepadStartButtonName(column.style), column.start) << "style " << column.style;
        EXPECT_EQ(gamepadSelectButtonName(column.style), column.select) << "style " << column.style;
        EXPECT_EQ(gamepadLeftShoulderName(column.style), column.left) << "style " << column.style;
        EXPECT_EQ(gamepadRightShoulderName(column.style), column.right) << "style " << column.style;
    }
}

TEST(GamepadQuitCombo, DisabledOnlyByExactlyOne)
{
    // Never enabled: only the environment check is exercised here.
    SdlGamepadKeyNavigation navigation(StreamingPreferences::get());
    struct Case {
        const char* value; // null: unset
        bool enabled;
    };
    // Only the exact value "1" turns the combo off; "true", "0" and no value at all leave it on.
    for (const Case& c : {Case{"1", false}, Case{"true", true}, Case{"0", true}, Case{nullptr, true}}) {
        if (c.value != nullptr) {
            setenv("NO_GAMEPAD_QUIT", c.value, 1);
        }
        else {
            unsetenv("NO_GAMEPAD_QUIT");
        }
        // The same object answers differently as the variable changes, so the variable is read on
        // each call.
        EXPECT_EQ(navigation.gamepadQuitComboEnabled(), c.enabled) << (c.value ? c.value : "unset");
    }
    unsetenv("NO_GAMEPAD_QUIT");
}

TEST_F(NavigationTest, SdlQuitQuitsTheApplication)
{
    startNavigation();
    QSignalSpy aboutToQuit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // A zero-delay timer runs only once exec has started, so SDL_QUIT is pushed while the
    // application's loop is running.
    QTimer::singleShot(0, [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    // Only a failing test reaches this.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(2); });
    // The navigation must end the loop with exit code 0; the guard would give 2.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(aboutToQuit.size(), 1);
}

TEST_F(NavigationTest, QmlReadsLabelsAndSwitchesSettingsMode)
{
    VirtualPad& pad = attach();
    // Registers the navigation as the singleton that QML imports under the name used below.
    registerQmlTypes();
    auto engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(engine.get());
    // The page reads labels through the singleton. Its functions mirror a page opening, a popup
    // opening and a popup closing.
    component.setData("import QtQuick\n"
                      "import SdlGamepadKeyNavigation 1.0\n"
                      "QtObject {\n"
                      "  property QtObject navigation: SdlGamepadKeyNavigation\n"
                      "  property string south: SdlGamepadKeyNavigation.faceButtonGlyph(0)\n"
                      "  property string start: SdlGamepadKeyNavigation.startButtonName()\n"
                      "  property string select: SdlGamepadKeyNavigation.selectButtonName()\n"
                      "  property int pads: SdlGamepadKeyNavigation.getConnectedGamepads()\n"
                      "  function open() { SdlGamepadKeyNavigation.enable();\n"
                      "                    SdlGamepadKeyNavigation.notifyWindowFocus(true);\n"
                      "                    SdlGamepadKeyNavigation.setUiNavMode(true) }\n"
                      "  function popupOpened() { SdlGamepadKeyNavigation.suspendUiNavMode() }\n"
                      "  function popupClosed() { SdlGamepadKeyNavigation.resumeUiNavMode() }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/navigation.qml")));
    // create returns null on errors; errorString then says why.
    std::unique_ptr<QObject> page(component.create());
    ASSERT_TRUE(page) << component.errorString().toStdString();
    EXPECT_EQ(page->property("south").toString(), QStringLiteral("A"));
    EXPECT_EQ(page->property("start").toString(), QStringLiteral("Start"));
    EXPECT_EQ(page->property("select").toString(), QStringLiteral("Select"));
    // The one Xbox pad attached above: Xbox labels and a count of 1.
    EXPECT_EQ(page->property("pads").toInt(), 1);

    // The QPointer turns null when the singleton is destroyed, which the end of the test checks.
    QPointer<QObject> navigation = page->property("navigation").value<QObject*>();
    ASSERT_TRUE(navigation);
    // Set so that the polling helpers work with the singleton. m_OwnedNavigation stays empty, so
    // TearDown does not delete an object the engine owns.
    m_Navigation = qobject_cast<SdlGamepadKeyNavigation*>(navigation.data());
    ASSERT_NE(m_Navigation, nullptr);

    const auto keyOfA = [&] {
        const QList<RecordedKey> keys = keysOfButton(pad, SDL_CONTROLLER_BUTTON_A);
        return keys.isEmpty() ? 0 : keys[0].key;
    };
    QMetaObject::invokeMethod(page.get(), "open");
    // open enables the navigation and gives it focus, so polling starts here.
    waitForPolls(1);
    EXPECT_EQ(keyOfA(), Qt::Key_Space);
    // Suspends navigation mode, so A gives Return as in normal mode.
    QMetaObject::invokeMethod(page.get(), "popupOpened");
    EXPECT_EQ(keyOfA(), Qt::Key_Return);
    QMetaObject::invokeMethod(page.get(), "popupClosed");
    EXPECT_EQ(keyOfA(), Qt::Key_Space);

    // The engine owns the singleton and destroys it with itself.
    page.reset();
    engine.reset();
    EXPECT_TRUE(navigation.isNull());
}

} // namespace
