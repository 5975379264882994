// Keys and mouse typed with xdotool into the stream stand-in's window on a
// display of each case's own; the local test host decodes every input
// message it receives, and the cases check those against the tables.
#include "standininput.h"
#include "streamstandin.h"

#include "sdllogcapture.h"
#include "sdlvideoenvironment.h"

#include "streaming/video/overlaymanager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto* const kSdlVideo = SdlVideoEnvironment::install();

constexpr int kWaitMs = 20000;

// Decoded input messages the host logged, oldest first.
using HostInputs = std::vector<QJsonObject>;

bool isKind(const QJsonObject& input, const char* kind)
{
    return input.value("kind").toString() == QLatin1String(kind);
}

// A matcher of messages of one kind.
std::function<bool(const QJsonObject&)> ofKind(const char* kind)
{
    return [kind](const QJsonObject& input) { return isKind(input, kind); };
}

bool isKey(const QJsonObject& input, const char* kind, int keyCode)
{
    return isKind(input, kind) && input.value("key_code").toInt() == keyCode;
}

int countKind(const HostInputs& inputs, const char* kind)
{
    int n = 0;
    for (const QJsonObject& input : inputs) {
        n += isKind(input, kind) ? 1 : 0;
    }
    return n;
}

// The key messages among them.
HostInputs keysOf(const HostInputs& inputs)
{
    HostInputs keys;
    for (const QJsonObject& input : inputs) {
        if (isKind(input, "key_down") || isKind(input, "key_up")) {
            keys.push_back(input);
        }
    }
    return keys;
}

std::string describe(const HostInputs& inputs)
{
    std::string text;
    for (const QJsonObject& input : inputs) {
        text += QJsonDocument(input).toJson(QJsonDocument::Compact).toStdString() + "\n";
    }
    return text;
}

class InputE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controller database download stays off in tests.
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        unsetenv("HAS_DESKTOP_ENVIRONMENT");

        m_Preferences = StreamingPreferences::get();
        m_Preferences->width = 1920;
        m_Preferences->height = 1080;
        m_Preferences->absoluteMouseMode = false;
        m_Preferences->swapMouseButtons = false;
        m_Preferences->reverseScrollDirection = false;
        m_Preferences->swapWinAltKeys = false;
        m_Preferences->captureSysKeysMode = StreamingPreferences::CSK_OFF;
    }

    void TearDown() override
    {
        m_Input.reset();
        m_StandIn.reset();
    }

    // The stream, connected, with the handler routed and the window focused.
    void startStream()
    {
        m_StandIn = std::make_unique<StreamStandIn>(StandInOptions{});
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_EQ(m_StandIn->connect(), 0);
        m_Input = std::make_unique<StandInInput>(*m_StandIn, m_Preferences);
        focus(m_StandIn->window());
    }

    static unsigned long xWindow(SDL_Window* window)
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            return 0;
        }
        return info.info.x11.window;
    }

    static bool xdotool(const QStringList& arguments)
    {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    }

    void focus(SDL_Window* window)
    {
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(xWindow(window))}));
        ASSERT_TRUE(pumpUntil([window] { return SDL_GetKeyboardFocus() == window; }))
            << "the window never got the keyboard focus";
    }

    // Moves the focus to a window of another X client, as to another program.
    void focusOtherProgram()
    {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
        XMapWindow(display, other);
        XSync(display, False);
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(other)}));
        EXPECT_TRUE(pumpUntil([] { return SDL_GetKeyboardFocus() == nullptr; }))
            << "the stream window kept the keyboard focus";
        XDestroyWindow(display, other);
        XCloseDisplay(display);
    }

    // Moves the pointer to a place of the stream window.
    void moveTo(int x, int y)
    {
        ASSERT_TRUE(xdotool({"mousemove", "--window", QString::number(xWindow(m_StandIn->window())), QString::number(x),
                             QString::number(y)}));
    }

    bool pumpUntil(const std::function<bool()>& done) { return m_StandIn->pumpUntil(done, kWaitMs); }

    HostInputs hostInputs()
    {
        HostInputs inputs;
        for (const std::string& line : m_StandIn->host().linesWith("\"event\": \"input\"")) {
            inputs.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        }
        return inputs;
    }

    // Pumps until the host decoded a message that matches, after the first
    // `from` messages; the messages after `from` up to and including it.
    HostInputs waitForInput(size_t from, const std::function<bool(const QJsonObject&)>& match)
    {
        HostInputs seen;
        const bool found = pumpUntil([&] {
            const HostInputs inputs = hostInputs();
            for (size_t i = from; i < inputs.size(); i++) {
                if (match(inputs[i])) {
                    seen.assign(inputs.begin() + from, inputs.begin() + i + 1);
                    return true;
                }
            }
            return false;
        });
        if (!found) {
            ADD_FAILURE() << "no matching input at the host; it has:\n" << describe(hostInputs());
        }
        return seen;
    }

    // Pumps until the host decoded n messages of a kind after the first
    // `from`; the messages after `from` up to the n-th.
    HostInputs waitForCount(size_t from, const char* kind, int n)
    {
        HostInputs seen;
        const bool found = pumpUntil([&] {
            const HostInputs inputs = hostInputs();
            int count = 0;
            for (size_t i = from; i < inputs.size(); i++) {
                count += isKind(inputs[i], kind) ? 1 : 0;
                if (count == n) {
                    seen.assign(inputs.begin() + from, inputs.begin() + i + 1);
                    return true;
                }
            }
            return false;
        });
        if (!found) {
            ADD_FAILURE() << "fewer than " << n << " " << kind << " at the host; it has:\n" << describe(hostInputs());
        }
        return seen;
    }

    HostInputs waitForKeyUp(size_t from, int keyCode)
    {
        return waitForInput(from, [keyCode](const QJsonObject& input) { return isKey(input, "key_up", keyCode); });
    }

    // Captures the mouse the way a user does: a left click in the video.
    void captureByClick()
    {
        // A capture left over from an earlier stream would send this click on.
        ASSERT_FALSE(m_Input->handler().isCaptureActive()) << "the stream started captured";
        moveTo(100, 100);
        ASSERT_TRUE(xdotool({"click", "1"}));
        ASSERT_TRUE(pumpUntil([this] { return m_Input->handler().isCaptureActive(); }));
    }

    StreamingPreferences* m_Preferences = nullptr;
    std::unique_ptr<StreamStandIn> m_StandIn;
    std::unique_ptr<StandInInput> m_Input;
};

TEST_F(InputE2eTest, KeysArriveWithTheirKeyCodesModifiersAndExtendedBit)
{
    startStream();
    SdlLogCapture log;

    struct Case {
        const char* keysym;
        int keyCode; // as sent, with 0x8000
        int downModifiers;
        int upModifiers;
    };
    // A modifier key's own press carries its modifier, its release no longer.
    // Modifier keys go by X key code: for a modifier keysym xdotool presses
    // the first key of that modifier too (Control_L along with Control_R).
    const Case cases[] = {
        {"a", 0x8041, 0x00, 0x00},     {"z", 0x805A, 0x00, 0x00},        {"1", 0x8031, 0x00, 0x00},
        {"0", 0x8030, 0x00, 0x00},     {"F1", 0x8070, 0x00, 0x00},       {"F12", 0x807B, 0x00, 0x00},
        {"Left", 0x8025, 0x10, 0x10},  {"Up", 0x8026, 0x10, 0x10},       {"Home", 0x8024, 0x10, 0x10},
        {"End", 0x8023, 0x10, 0x10},   {"KP_Enter", 0x800D, 0x10, 0x10}, {"Return", 0x800D, 0x00, 0x00},
        {"37", 0x80A2, 0x02, 0x00},    {"105", 0x80A3, 0x12, 0x10},      {"50", 0x80A0, 0x01, 0x00},
        {"62", 0x80A1, 0x01, 0x00},    {"64", 0x80A4, 0x04, 0x00},       {"108", 0x80A5, 0x14, 0x10},
        {"Print", 0x802C, 0x10, 0x10},
    };
    for (const Case& c : cases) {
        const size_t from = hostInputs().size();
        ASSERT_TRUE(xdotool({"key", c.keysym})) << c.keysym;
        const HostInputs seen = keysOf(waitForKeyUp(from, c.keyCode));
        ASSERT_EQ(seen.size(), 2u) << c.keysym << "\n" << describe(seen);
        EXPECT_TRUE(isKey(seen[0], "key_down", c.keyCode)) << c.keysym << "\n" << describe(seen);
        EXPECT_EQ(seen[0].value("modifiers").toInt(), c.downModifiers) << c.keysym;
        EXPECT_EQ(seen[1].value("modifiers").toInt(), c.upModifiers) << c.keysym;
        EXPECT_EQ(seen[0].value("flags").toInt(), 0) << c.keysym;
    }
    EXPECT_EQ(m_Input->handler().heldKeyCount(), 0);

    // A key without a host key: logged, nothing sent before the next key.
    const size_t from = hostInputs().size();
    ASSERT_TRUE(xdotool({"key", "XF86AudioMute", "b"}));
    const HostInputs seen = keysOf(waitForKeyUp(from, 0x8042));
    EXPECT_EQ(seen.size(), 2u) << describe(seen);
    EXPECT_TRUE(log.contains(QStringLiteral("Unhandled button event: %1").arg(SDL_SCANCODE_MUTE)));
}

TEST_F(InputE2eTest, AHeldLetterIsOneKeyDownHoweverOftenTheServerRepeatsIt)
{
    startStream();
    int repeats = 0;
    m_StandIn->addEventHandler(SDL_KEYDOWN, [&repeats](const SDL_Event& event) {
        repeats += event.key.repeat != 0 ? 1 : 0;
        return false;
    });

    ASSERT_TRUE(xdotool({"keydown", "a"}));
    ASSERT_TRUE(pumpUntil([&repeats] { return repeats >= 3; })) << "the X server never repeated the key";
    ASSERT_TRUE(xdotool({"keyup", "a"}));
    const HostInputs seen = keysOf(waitForKeyUp(0, 0x8041));
    EXPECT_EQ(seen.size(), 2u) << describe(seen);
    EXPECT_TRUE(isKey(seen.front(), "key_down", 0x8041)) << describe(seen);
}

TEST_F(InputE2eTest, CombosActInsteadOfTyping)
{
    startStream();
    Overlay::OverlayManager* overlays = m_StandIn->overlayManager();
    ASSERT_FALSE(overlays->isOverlayEnabled(Overlay::OverlayStats));

    // xdotool releases the modifiers before the letter.
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+s"}));
    const HostInputs seen = waitForKeyUp(0, 0x8053);
    EXPECT_TRUE(overlays->isOverlayEnabled(Overlay::OverlayStats));
    int sDowns = 0, sUps = 0;
    for (const QJsonObject& input : seen) {
        sDowns += isKey(input, "key_down", 0x8053) ? 1 : 0;
        sUps += isKey(input, "key_up", 0x8053) ? 1 : 0;
    }
    EXPECT_EQ(sDowns, 0) << describe(seen);
    EXPECT_EQ(sUps, 1) << describe(seen);

    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+q"}));
    EXPECT_TRUE(pumpUntil([this] { return m_StandIn->quitRequested(); }));
}

TEST_F(InputE2eTest, WithoutADesktopTheCaptureComboIsTypedToTheHost)
{
    setenv("HAS_DESKTOP_ENVIRONMENT", "0", 1);
    startStream();
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+z"}));
    const HostInputs seen = waitForKeyUp(0, 0x805A);
    bool zDown = false;
    for (const QJsonObject& input : seen) {
        if (isKey(input, "key_down", 0x805A)) {
            zDown = true;
            EXPECT_EQ(input.value("modifiers").toInt(), 0x07);
        }
    }
    EXPECT_TRUE(zDown) << describe(seen);
    EXPECT_FALSE(m_Input->handler().isCaptureActive());
    unsetenv("HAS_DESKTOP_ENVIRONMENT");
}

TEST_F(InputE2eTest, ClipboardTextIsTypedWithCrLfAsLf)
{
    startStream();
    ASSERT_EQ(SDL_SetClipboardText("one\r\ntwo\rthree"), 0) << SDL_GetError();
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+v"}));
    const HostInputs seen = waitForInput(0, ofKind("text"));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value("text").toString(), QStringLiteral("one\ntwo\rthree"));
    EXPECT_EQ(countKind(seen, "text"), 1);
}

TEST_F(InputE2eTest, FocusLossReleasesHeldKeysAndCaptureOnlyInAWindow)
{
    struct Case {
        const char* name;
        bool fullScreen;
        // SDL releases the keys itself when X moves the focus, before it
        // reports the focus loss; a focus loss with keys still down (as when
        // the system takes the focus with the keyboard grabbed) is pushed.
        bool pushFocusLoss;
    };
    const Case cases[] = {
        {"window, focus moved", false, false},
        {"full screen, focus moved", true, false},
        {"window, keys still down", false, true},
        {"full screen, keys still down", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startStream();
        SdlLogCapture log;
        if (c.fullScreen) {
            ASSERT_EQ(SDL_SetWindowFullscreen(m_StandIn->window(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0);
            focus(m_StandIn->window());
        }
        captureByClick();

        // Modifier keys, which the X server does not repeat: a repeat that
        // lands while the focus moves would count as a new press.
        ASSERT_TRUE(xdotool({"keydown", "50", "62", "37"}));
        waitForInput(0, [](const QJsonObject& input) { return isKey(input, "key_down", 0x80A2); });
        ASSERT_EQ(m_Input->handler().heldKeyCount(), 3);

        const size_t from = hostInputs().size();
        if (c.pushFocusLoss) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            event.window.windowID = SDL_GetWindowID(m_StandIn->window());
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        else {
            focusOtherProgram();
        }
        const HostInputs seen = waitForCount(from, "key_up", 3);
        EXPECT_EQ(countKind(seen, "key_up"), 3) << describe(seen);
        EXPECT_EQ(m_Input->handler().heldKeyCount(), 0);
        ASSERT_TRUE(pumpUntil([&log] { return log.contains(QStringLiteral("Input focus lost")); }));
        if (c.pushFocusLoss) {
            EXPECT_TRUE(log.contains(QStringLiteral("keysDown=3 capture=1"))) << log.lines().join('\n').toStdString();
        }
        EXPECT_EQ(m_Input->handler().isCaptureActive(), c.fullScreen);

        ASSERT_TRUE(xdotool({"keyup", "50", "62", "37"}));
        m_Input.reset();
        m_StandIn.reset();
    }
}

TEST_F(InputE2eTest, TheCapturingClickStaysLocalAndMotionArrivesAsSummedDeltas)
{
    startStream();
    moveTo(100, 100);
    ASSERT_TRUE(xdotool({"click", "1"}));
    ASSERT_TRUE(pumpUntil([this] { return m_Input->handler().isCaptureActive(); }));

    ASSERT_TRUE(xdotool({"click", "1"}));
    const HostInputs clicks = waitForInput(0, ofKind("mouse_release"));
    EXPECT_EQ(countKind(clicks, "mouse_press"), 1) << describe(clicks);

    const size_t from = hostInputs().size();
    // Motion SDL made from a touch: never the host's business.
    SDL_Event touchMotion{};
    touchMotion.type = SDL_MOUSEMOTION;
    touchMotion.motion.which = SDL_TOUCH_MOUSEID;
    touchMotion.motion.windowID = SDL_GetWindowID(m_StandIn->window());
    touchMotion.motion.xrel = 500;
    touchMotion.motion.yrel = 500;
    ASSERT_EQ(SDL_PushEvent(&touchMotion), 1);
    ASSERT_TRUE(xdotool({"mousemove_relative", "--", "30", "-20"}));
    int dx = 0, dy = 0;
    pumpUntil([&] {
        const HostInputs inputs = hostInputs();
        dx = dy = 0;
        for (size_t i = from; i < inputs.size(); i++) {
            if (isKind(inputs[i], "mouse_move")) {
                dx += inputs[i].value("dx").toInt();
                dy += inputs[i].value("dy").toInt();
            }
        }
        return dx == 30 && dy == -20;
    });
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -20);
}

TEST_F(InputE2eTest, SwappedButtonsAndWheelNotches)
{
    struct Case {
        const char* name;
        bool swapButtons;
        bool reverseScroll;
    };
    for (const Case& c : {Case{"plain", false, false}, Case{"swapped and reversed", true, true}}) {
        SCOPED_TRACE(c.name);
        m_Preferences->swapMouseButtons = c.swapButtons;
        m_Preferences->reverseScrollDirection = c.reverseScroll;
        startStream();
        captureByClick();

        struct Click {
            const char* xButton;
            const char* kind; // what the host decodes
            int value;        // button or amount, before swapping or reversing
        };
        const int sign = c.reverseScroll ? -1 : 1;
        const Click clicks[] = {
            {"1", "mouse_release", c.swapButtons ? 3 : 1},
            {"3", "mouse_release", c.swapButtons ? 1 : 3},
            {"2", "mouse_release", 2},
            {"4", "scroll", 120 * sign},
            {"5", "scroll", -120 * sign},
            {"6", "hscroll", -120 * sign},
            {"7", "hscroll", 120 * sign},
        };
        for (const Click& click : clicks) {
            const size_t from = hostInputs().size();
            ASSERT_TRUE(xdotool({"click", click.xButton}));
            const HostInputs seen =
                waitForInput(from, [&click](const QJsonObject& input) { return isKind(input, click.kind); });
            ASSERT_FALSE(seen.empty()) << "X button " << click.xButton;
            const QJsonObject& last = seen.back();
            const int value = last.contains("button") ? last.value("button").toInt() : last.value("amount").toInt();
            EXPECT_EQ(value, click.value) << "X button " << click.xButton << "\n" << describe(seen);
        }
        m_Input.reset();
        m_StandIn.reset();
    }
}

TEST_F(InputE2eTest, AbsoluteModeSendsPositionsInTheVideoRectangle)
{
    m_Preferences->absoluteMouseMode = true;
    startStream();
    SDL_Window* window = m_StandIn->window();
    SDL_SetWindowSize(window, 1000, 1000);
    ASSERT_TRUE(pumpUntil([window] {
        int w, h;
        SDL_GetWindowSize(window, &w, &h);
        return w == 1000 && h == 1000;
    }));
    m_Input->handler().setCaptureActive(true);

    auto isPosition = [](int x, int y) {
        return [x, y](const QJsonObject& input) {
            return isKind(input, "mouse_position") && input.value("x").toInt() == x && input.value("y").toInt() == y;
        };
    };

    // The video rectangle is {0, 218, 1000, 563}.
    moveTo(500, 500);
    HostInputs seen = waitForInput(0, isPosition(500, 282));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value("reference_width").toInt(), 1000);
    EXPECT_EQ(seen.back().value("reference_height").toInt(), 563);

    // Leaving: one last position on the edge; none while outside.
    size_t from = hostInputs().size();
    moveTo(500, 100);
    waitForInput(from, isPosition(500, 0));
    moveTo(400, 50);
    moveTo(300, 781);
    seen = waitForInput(from, isPosition(300, 563));
    EXPECT_EQ(countKind(seen, "mouse_position"), 2) << describe(seen);

    // A click on the bar: the press stays local, the release goes out.
    moveTo(300, 900);
    from = hostInputs().size();
    ASSERT_TRUE(xdotool({"click", "1"}));
    seen = waitForInput(from, ofKind("mouse_release"));
    EXPECT_EQ(countKind(seen, "mouse_press"), 0) << describe(seen);

    // The wheel only counts over the video.
    moveTo(500, 500);
    from = hostInputs().size();
    ASSERT_TRUE(xdotool({"click", "4"}));
    seen = waitForInput(from, ofKind("scroll"));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value("amount").toInt(), 120);

    // The local cursor is hidden over the video and shown over the bars.
    EXPECT_TRUE(pumpUntil([] { return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE; }));
    moveTo(500, 100);
    EXPECT_TRUE(pumpUntil([] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }));

    // A drag that leaves the window keeps sending clamped positions until
    // the button is up; the release goes out.
    moveTo(500, 500);
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    waitForInput(from, ofKind("mouse_press"));
    from = hostInputs().size();
    int windowX, windowY;
    SDL_GetWindowPosition(window, &windowX, &windowY);
    auto moveOnScreen = [](int x, int y) { return xdotool({"mousemove", QString::number(x), QString::number(y)}); };
    // Right of the window: the handler captures the mouse itself when the
    // pointer leaves with a button down.
    ASSERT_TRUE(moveOnScreen(windowX + 1180, windowY + 500));
    ASSERT_TRUE(pumpUntil([window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_CAPTURE) != 0; }));
    ASSERT_TRUE(moveOnScreen(windowX + 1280, windowY + 400));
    // Clamped to the rectangle's right edge (SDL itself keeps x inside the window).
    seen = waitForInput(from, [](const QJsonObject& input) {
        return isKind(input, "mouse_position") && input.value("x").toInt() >= 999 && input.value("y").toInt() == 182;
    });
    EXPECT_FALSE(seen.empty());
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    seen = waitForInput(from, ofKind("mouse_release"));
    EXPECT_GE(countKind(seen, "mouse_position"), 2) << describe(seen);
}

} // namespace

TEST_F(InputE2eTest, WindowsKeysReachTheHostOnlyWhileSystemKeysAreCaptured)
{
    m_Preferences->captureSysKeysMode = StreamingPreferences::CSK_ALWAYS;
    startStream();

    struct Step {
        const char* name;
        std::function<void()> before;
        bool sent;
    };
    const Step steps[] = {
        {"before capture", [] {}, false},
        {"captured", [this] { captureByClick(); }, true},
        {"grab toggled off",
         [this] {
             ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+k"}));
         },
         false},
    };
    for (const Step& step : steps) {
        step.before();
        const size_t from = hostInputs().size();
        // Super_L by key code, then a letter to know that all has arrived.
        ASSERT_TRUE(xdotool({"key", "133", "b"})) << step.name;
        const HostInputs seen = keysOf(waitForKeyUp(from, 0x8042));
        int windowsDowns = 0;
        for (const QJsonObject& input : seen) {
            if (isKey(input, "key_down", 0x805B)) {
                windowsDowns++;
                EXPECT_EQ(input.value("modifiers").toInt(), 0x18) << step.name; // Meta, extended
            }
        }
        EXPECT_EQ(windowsDowns, step.sent ? 1 : 0) << step.name << "\n" << describe(seen);
    }
}

TEST_F(InputE2eTest, MouseModeAndCaptureCombos)
{
    startStream();
    captureByClick();
    ASSERT_TRUE(SDL_GetRelativeMouseMode());

    // Absolute capture now: the pointer stays free.
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+m"}));
    ASSERT_TRUE(pumpUntil([] { return !SDL_GetRelativeMouseMode(); }));
    EXPECT_TRUE(m_Input->handler().isCaptureActive());

    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+z"}));
    EXPECT_TRUE(pumpUntil([this] { return !m_Input->handler().isCaptureActive(); }));
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+z"}));
    EXPECT_TRUE(pumpUntil([this] { return m_Input->handler().isCaptureActive(); }));
}

TEST_F(InputE2eTest, DesktopFullScreenOnOneDisplayConfinesThePointerToTheVideo)
{
    m_Preferences->absoluteMouseMode = true;
    m_Preferences->width = 1000; // a square stream, pillar-boxed on the 1920 x 1080 screen
    m_Preferences->height = 1000;
    startStream();
    SDL_Window* window = m_StandIn->window();
    ASSERT_EQ(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP), 0);
    ASSERT_TRUE(pumpUntil([window] {
        int w, h;
        SDL_GetWindowSize(window, &w, &h);
        return w == 1920 && h == 1080;
    }));
    focus(window);
    m_Input->handler().setCaptureActive(true);

    const SDL_Rect* rect = SDL_GetWindowMouseRect(window);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->x, 420);
    EXPECT_EQ(rect->y, 0);
    EXPECT_EQ(rect->w, 1080);
    EXPECT_EQ(rect->h, 1080);

    // The user's choice wins from then on.
    ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+l"}));
    EXPECT_TRUE(pumpUntil([window] { return SDL_GetWindowMouseRect(window) == nullptr; }));
    m_Input->handler().updatePointerRegionLock();
    EXPECT_EQ(SDL_GetWindowMouseRect(window), nullptr);
}

TEST_F(InputE2eTest, SwappedWinAndAltKeysTradeKeysAndModifiers)
{
    m_Preferences->swapWinAltKeys = true;
    m_Preferences->captureSysKeysMode = StreamingPreferences::CSK_ALWAYS;
    startStream();
    captureByClick();

    struct Case {
        const char* xKeyCode;
        int keyCode;
        int downModifiers; // the key's own modifier, swapped, and the extended bit
    };
    const Case cases[] = {
        {"64", 0x805B, 0x18},  // Alt_L as the left Windows key, Alt as Meta
        {"133", 0x80A4, 0x04}, // Super_L as left Alt, Meta as Alt
        {"108", 0x805C, 0x18}, // Alt_R as the right Windows key
    };
    for (const Case& c : cases) {
        const size_t from = hostInputs().size();
        ASSERT_TRUE(xdotool({"key", c.xKeyCode})) << c.xKeyCode;
        const HostInputs seen = keysOf(waitForKeyUp(from, c.keyCode));
        ASSERT_EQ(seen.size(), 2u) << c.xKeyCode << "\n" << describe(seen);
        EXPECT_EQ(seen[0].value("modifiers").toInt(), c.downModifiers) << c.xKeyCode;
    }
}
