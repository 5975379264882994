// The handler against SDL itself, without a host: set-up and teardown, and
// what the keyboard path does when nothing can be sent.
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"
#include "streaming/seam/activesession.h"
#include "streaming/video/overlaymanager.h"

#include "faketouch.h"
#include "sdllogcapture.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifndef INPUT_HANDLER_SUITE
// This is the default fixture name; a build that defines INPUT_HANDLER_SUITE before this point
// runs the same tests under its own name.
#define INPUT_HANDLER_SUITE InputHandlerTest
#endif

namespace {

QString hint(const char* name)
{
    const char* value = SDL_GetHint(name);
    return value != nullptr ? QString::fromUtf8(value) : QStringLiteral("<unset>");
}

// Builds a key event with matching type and state; a non-zero repeat marks it as SDL's
// auto-repeat.
SDL_KeyboardEvent keyEvent(bool down, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0)
{
    SDL_KeyboardEvent event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.repeat = repeat;
    event.keysym.scancode = scancode;
    event.keysym.sym = sym;
    event.keysym.mod = mod;
    return event;
}

// Left Ctrl, Alt and Shift together form the modifier set of every combo these tests press.
constexpr Uint16 kComboModifiers = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT;

// The session as the handler sees it: an overlay manager and nothing else.
class OverlayOnlySession : public ActiveSession, public IInputSession
{
public:
    IInputSession* inputView() override { return this; }
    QWindow* qtWindow() override { return nullptr; }
    SDL_Window* sdlWindow() override { return nullptr; }
    Uint32 fullScreenFlag() override { return SDL_WINDOW_FULLSCREEN_DESKTOP; }
    bool isFullScreen() override { return false; }
    void destroyDecoderForWindowChange() override {}
    // Records the request, so a test can check that the handler reached the session and not just
    // the SDL queue.
    void requestQuitAndExit() override { quitAndExitRequested = true; }
    Overlay::OverlayManager* overlayManager() override { return &overlays; }
    void updateGamepadMouseNotice(bool) override {}
    void showOverlayMenu() override {}

    Overlay::OverlayManager overlays;
    bool quitAndExitRequested = false;
};

class INPUT_HANDLER_SUITE : public ::testing::Test
{
protected:
    // Each test starts with the device-filter and desktop variables unset and only SDL's event
    // subsystem up, so any controller set-up observed comes from the handler itself.
    void SetUp() override
    {
        // The controller database download stays off in tests.
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        for (const char* name : {"HAS_DESKTOP_ENVIRONMENT", "STREAM_GAMECONTROLLER_IGNORE_DEVICES",
                                 "STREAM_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT"}) {
            unsetenv(name);
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Verbose priority lets SdlLogCapture see the debug lines the tests count.
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
        // Drops anything already queued, so quitQueued only finds quits raised by the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override
    {
        // Tests point the current session at a stack object that is gone once the test body ends;
        // clearing it here keeps the next test from reaching it.
        ActiveSession::setCurrent(nullptr);
        SDL_Quit();
    }

    std::unique_ptr<StreamInputHandler> makeHandler()
    {
        return std::make_unique<StreamInputHandler>(StreamingPreferences::get(), 1920, 1080, false);
    }

    // Takes at most one SDL_QUIT off the queue, so each check consumes what it finds.
    bool quitQueued()
    {
        SDL_Event event;
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1;
    }
};

TEST_F(INPUT_HANDLER_SUITE, DeviceFilterHintsPutTheStreamsListFirstAndAreRestoredAfterwards)
{
    struct Case {
        const char* name;
        const char* environment;  // null: unset
        const char* existingHint; // null: unset
        const char* duringStream;
        const char* afterwards;
    };
    // The stream's list goes first, with a single comma between the two lists. With no existing
    // hint the list keeps its trailing comma during the stream, and afterwards the hint is empty
    // rather than unset. With no variable the hint is left untouched.
    const Case cases[] = {
        {"both set", "0x045e/0x028e", "0x054c/0x05c4", "0x045e/0x028e,0x054c/0x05c4", "0x054c/0x05c4"},
        {"trailing comma kept once", "0x045e/0x028e,", "0x054c/0x05c4", "0x045e/0x028e,0x054c/0x05c4", "0x054c/0x05c4"},
        {"only the environment", "0x045e/0x028e", nullptr, "0x045e/0x028e,", ""},
        {"only the hint", nullptr, "0x054c/0x05c4", "0x054c/0x05c4", "0x054c/0x05c4"},
    };
    for (const Case& c : cases) {
        if (c.environment != nullptr) {
            setenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES", c.environment, 1);
        }
        else {
            unsetenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
        }
        // Passing null clears the hint, which gives the "only the environment" case its unset
        // start.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, c.existingHint);
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x1234/0x5678");

        auto handler = makeHandler();
        EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES), QString(c.duringStream)) << c.name;
        // Replaced even without the variable.
        EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT), QString()) << c.name;
        handler.reset();

        EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES), QString(c.afterwards)) << c.name;
        EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT), QStringLiteral("0x1234/0x5678")) << c.name;
    }
}

TEST_F(INPUT_HANDLER_SUITE, ControllerSubsystemsAreHeldForTheHandlersLifeOnly)
{
    // The fixture starts SDL with events only, so both subsystems begin off and any change comes
    // from the handler.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0u);
    auto handler = makeHandler();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER),
              Uint32(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER));
    // Debian's SDL 2.26 auto-captures badly; the handler does it itself.
    EXPECT_EQ(hint(SDL_HINT_MOUSE_AUTO_CAPTURE), QStringLiteral("0"));
    EXPECT_EQ(hint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4), QStringLiteral("1"));
    handler.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0u);
    // Afterwards the Alt+F4 hint reads 0 rather than going back to unset.
    EXPECT_EQ(hint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4), QStringLiteral("0"));
}

TEST_F(INPUT_HANDLER_SUITE, UnsentKeysStayMarkedAndTheLogNeverNamesAKey)
{
    // No stream: every send fails, as during a reconnection.
    SdlLogCapture log;
    // Two presses of P and a shifted W: the repeat is not counted, so two keys are held.
    auto handler = makeHandler();
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_P, SDLK_p));
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_P, SDLK_p, 0, 1)); // repeat
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_W, SDLK_w, KMOD_LSHIFT));
    EXPECT_EQ(handler->heldKeyCount(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Keyboard down: keysDown=2"))) << log.lines().join('\n').toStdString();

    // Released with other modifiers: still the same key.
    handler->handleKeyEvent(keyEvent(false, SDL_SCANCODE_W, SDLK_w));
    EXPECT_EQ(handler->heldKeyCount(), 1);

    // Without a stream every send fails, so raising leaves the remaining key marked down. Passing
    // false gives a different log line for the same outcome.
    handler->raiseAllKeys(true);
    EXPECT_EQ(handler->heldKeyCount(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Raising 1 keys")));
    EXPECT_TRUE(log.contains(QStringLiteral("Keeping 1 keys marked down for a later retry")));

    handler->raiseAllKeys(false);
    EXPECT_TRUE(log.contains(QStringLiteral("Raising 1 keys (keeping local state for retry)")));

    // No logged line may carry any of these key-identifying tokens, whatever the path that wrote
    // it.
    for (const QString& line : log.lines()) {
        for (const char* identity : {"scancode", "sym=", "vk=", "0x8050", "0x8057"}) {
            EXPECT_FALSE(line.contains(QLatin1String(identity))) << line.toStdString();
        }
    }
}

TEST_F(INPUT_HANDLER_SUITE, RepeatedKeyDownsAreDroppedAndEveryNewPressPasses)
{
    // The session hands over every key event SDL reports, its auto-repeats
    // included; the handler alone drops them.
    struct Outcome {
        int downs; // key-downs made for the host
        int ups;
        int held;
        int statsToggles;
    };
    struct Case {
        const char* name;
        std::vector<SDL_KeyboardEvent> events;
        Outcome expected;
    };
    // Repeats are recognised by scancode whatever the modifiers are. A new key pressed while a
    // modifier repeats still passes, and a combo acts on its first press only, sending no key to
    // the host.
    const Case cases[] = {
        {"a repeat of a held key is dropped",
         {keyEvent(true, SDL_SCANCODE_P, SDLK_p), keyEvent(true, SDL_SCANCODE_P, SDLK_p, 0, 1),
          keyEvent(true, SDL_SCANCODE_P, SDLK_p, 0, 1)},
         {1, 0, 1, 0}},
        {"a new press after the release passes",
         {keyEvent(true, SDL_SCANCODE_P, SDLK_p), keyEvent(false, SDL_SCANCODE_P, SDLK_p),
          keyEvent(true, SDL_SCANCODE_P, SDLK_p)},
         {2, 1, 1, 0}},
        {"a repeat under other modifiers is still a repeat",
         {keyEvent(true, SDL_SCANCODE_W, SDLK_w), keyEvent(true, SDL_SCANCODE_W, SDLK_w, KMOD_LSHIFT, 1),
          keyEvent(false, SDL_SCANCODE_W, SDLK_w, KMOD_LSHIFT)},
         {1, 1, 0, 0}},
        {"a held modifier's repeats are dropped",
         {keyEvent(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT),
          keyEvent(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 1),
          keyEvent(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 1)},
         {1, 0, 1, 0}},
        {"a key pressed under a repeating modifier passes, its own repeats do not",
         {keyEvent(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL),
          keyEvent(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL, 1),
          keyEvent(true, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), keyEvent(true, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, 1),
          keyEvent(false, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), keyEvent(false, SDL_SCANCODE_LCTRL, SDLK_LCTRL)},
         {2, 2, 0, 0}},
        {"a held combo acts once",
         {keyEvent(true, SDL_SCANCODE_S, SDLK_s, kComboModifiers),
          keyEvent(true, SDL_SCANCODE_S, SDLK_s, kComboModifiers, 1),
          keyEvent(true, SDL_SCANCODE_S, SDLK_s, kComboModifiers, 1)},
         {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlLogCapture log;
        auto handler = makeHandler();
        // Each case gets a fresh handler and log, so held keys and counts never carry over from
        // one case to the next.
        for (const SDL_KeyboardEvent& event : c.events) {
            handler->handleKeyEvent(event);
        }
        const std::string lines = log.lines().join('\n').toStdString();
        // Counts come from the log lines, since with no stream the handler's send attempts are
        // visible only there.
        EXPECT_EQ(log.count(QStringLiteral("Keyboard down")), c.expected.downs) << lines;
        EXPECT_EQ(log.count(QStringLiteral("Keyboard up")), c.expected.ups) << lines;
        EXPECT_EQ(handler->heldKeyCount(), c.expected.held);
        EXPECT_EQ(log.count(QStringLiteral("Detected stats toggle combo")), c.expected.statsToggles);
    }
}

TEST_F(INPUT_HANDLER_SUITE, UnmappedAndWindowsKeysSendNothing)
{
    SdlLogCapture log;
    auto handler = makeHandler();
    // Mute has no host mapping, so it is logged by its scancode as unhandled.
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_MUTE, SDLK_MUTE));
    EXPECT_TRUE(log.contains(QStringLiteral("Unhandled button event: %1").arg(SDL_SCANCODE_MUTE)));
    log.clear();
    // No window, so no system-key capture: the Windows key stays local, silently.
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_LGUI, SDLK_LGUI));
    EXPECT_EQ(handler->heldKeyCount(), 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(INPUT_HANDLER_SUITE, QuitComboMatchesByScancodeOnOtherLayoutsAndItsReleaseIsAKey)
{
    auto handler = makeHandler();
    // A layout where the Q position types 'a'.
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_Q, SDLK_a, kComboModifiers));
    EXPECT_TRUE(quitQueued());
    EXPECT_EQ(handler->heldKeyCount(), 0);

    // Releases never match a combo.
    SdlLogCapture log;
    // The release of a combo key still goes out as a key-up, and it queues no second quit.
    handler->handleKeyEvent(keyEvent(false, SDL_SCANCODE_Q, SDLK_a, kComboModifiers));
    EXPECT_TRUE(log.contains(QStringLiteral("Keyboard up")));
    EXPECT_FALSE(quitQueued());
}

TEST_F(INPUT_HANDLER_SUITE, DesktopCombosBecomeKeysWithoutADesktop)
{
    struct Case {
        const char* environment;
        bool comboExpected;
    };
    // Only "0" turns the mouse-capture combo into a plain key press that stays held; "1" and "no"
    // both keep it as a combo.
    const Case cases[] = {{"0", false}, {"1", true}, {"no", true}};
    for (const Case& c : cases) {
        setenv("HAS_DESKTOP_ENVIRONMENT", c.environment, 1);
        SdlLogCapture log;
        auto handler = makeHandler();
        handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_Z, SDLK_z, kComboModifiers));
        EXPECT_EQ(log.contains(QStringLiteral("Detected mouse capture toggle combo")), c.comboExpected)
            << "HAS_DESKTOP_ENVIRONMENT=" << c.environment;
        EXPECT_EQ(handler->heldKeyCount(), c.comboExpected ? 0 : 1) << "HAS_DESKTOP_ENVIRONMENT=" << c.environment;
        // Combos that need no desktop work either way.
        handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_Q, SDLK_q, kComboModifiers));
        // Each quit is consumed here, so the next case starts with an empty queue.
        EXPECT_TRUE(quitQueued()) << "HAS_DESKTOP_ENVIRONMENT=" << c.environment;
    }
}

TEST_F(INPUT_HANDLER_SUITE, StatsComboTogglesTheSessionsOverlayAndQuitAndExitTellsTheSession)
{
    OverlayOnlySession session;
    ActiveSession::setCurrent(&session);
    auto handler = makeHandler();

    // The first stats combo turns the overlay on; the second turns it off and clears the text set
    // in between.
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_S, SDLK_s, kComboModifiers));
    EXPECT_TRUE(session.overlays.isOverlayEnabled(Overlay::OverlayStats));
    session.overlays.setOverlayText(Overlay::OverlayStats, "42 FPS");
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_S, SDLK_s, kComboModifiers));
    EXPECT_FALSE(session.overlays.isOverlayEnabled(Overlay::OverlayStats));
    EXPECT_STREQ(session.overlays.overlayText(Overlay::OverlayStats), "");
    EXPECT_EQ(handler->heldKeyCount(), 0);

    // The E combo tells the session to quit and exit, and it also queues SDL_QUIT.
    handler->handleKeyEvent(keyEvent(true, SDL_SCANCODE_E, SDLK_e, kComboModifiers));
    EXPECT_TRUE(session.quitAndExitRequested);
    EXPECT_TRUE(quitQueued());
}

TEST_F(INPUT_HANDLER_SUITE, TouchpadRawInputNeedsTheHintNoSdlPadAndAWindowsWindow)
{
    struct Case {
        const char* name;
        const char* hint;
        bool sdlPad; // SDL presents the pad as a touch device of its own
        int warnings;
    };
    // Raw Input is tried only when the hint is 1 and none of SDL's touch devices is indirect; a
    // null window then makes each attempt warn.
    const Case cases[] = {
        {"native touchpad off", "0", false, 0},
        {"SDL already has the pad", "1", true, 0},
        // Tried again by each setWindow: nothing was kept.
        {"no Windows window", "1", false, 2},
    };
    for (const Case& c : cases) {
        // A direct touch screen is always present, and an indirect absolute device stands for a
        // pad that SDL already exposes.
        FakeTouchDevices devices;
        devices.add(1, SDL_TOUCH_DEVICE_DIRECT, "touch screen");
        if (c.sdlPad) {
            devices.add(2, SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE, "touch pad");
        }
        SDL_SetHint("SDL_TRACKPAD_IS_TOUCH_ONLY", c.hint);
        SdlLogCapture log;
        auto handler = makeHandler();
        handler->setWindow(nullptr);
        handler->setWindow(nullptr);
        EXPECT_EQ(log.count("Windows touchpad Raw Input unavailable: SDL window has no HWND"), c.warnings) << c.name;
    }
    // Clears the hint so that later tests start without it.
    SDL_SetHint("SDL_TRACKPAD_IS_TOUCH_ONLY", nullptr);
}

} // namespace
