// The overlay menu over whole streams from the local test host, on a display
// with a window manager, as a person meets it: opened by key, screen edge,
// floating button and a pad's long Start press, its actions carried out
// (statistics, full screen, menu position, Disconnect), navigated with an SDL
// virtual pad, and the gamepad-mouse notice of two pads. The window manager
// matters: it is what makes a full-screen stream window really full screen
// and stacks it above windows that only ask to stay on top.
#include "overlay/overlaytoast.h"
#include "streaming/input/input.h"
#include "streaming/video/overlaymanager.h"
#include "streamloopdriver.h"
#include "virtualpad.h"

#include <QJsonArray>
#include <QSettings>

namespace {

using namespace streamloop;

constexpr Uint16 kMicrosoft = 0x045e;
constexpr Uint16 kXboxOne = 0x02ea;
constexpr int kHostStartFlag = 0x0010; // Start in the host's button flags
const QString kShown = QStringLiteral("Qt overlay menu shown at");
const QString kClosed = QStringLiteral("Qt overlay menu closed, capture");

// The whole screen as a PNG file, for review.
void grabScreen(const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("menu-grabs/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    runProgram(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size",
                                          "1920x1080", "-i", qEnvironmentVariable("DISPLAY"), "-frames:v", "1", path});
}

class OverlayStreamTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        SP::get()->gamepadMouse = false;
        ASSERT_TRUE(m_ButtonDir.isValid());
        m_Prepare = [this](Session& session) { m_Session = &session; };
    }

    // Reads from the panel on the loop's thread.
    template <typename T>
    T fromPanel(const std::function<T(const OverlayMenuPanel&)>& read)
    {
        T value{};
        runInStreamLoop(*m_Session, [&] { value = read(*m_Session->overlayMenu()->panel()); });
        return value;
    }

    struct PanelState {
        bool visible = false;
        int page = -1;
        int selection = -9;
        bool operator==(const PanelState&) const = default;
    };
    PanelState panelState()
    {
        return fromPanel<PanelState>([](const OverlayMenuPanel& panel) {
            return PanelState{panel.menuVisible, panel.page, panel.selection};
        });
    }

    // The centre of the row titled so on the current page, once the panel
    // has come to rest; empty when the page has no such row.
    QStringList rowCentre(const QString& title)
    {
        QStringList point;
        eventually([&] {
            runInStreamLoop(*m_Session, [&] {
                const OverlayMenuPanel& panel = *m_Session->overlayMenu()->panel();
                const bool atRest = panel.menuVisible && panel.opacity() == 1.0 &&
                                    panel.position() == panel.targetPosition && panel.pageSlideOffset == 0;
                if (!atRest) {
                    return;
                }
                const auto& rows = panel.pages[panel.page].items;
                for (int row = 0; row < rows.size(); row++) {
                    if (rows[row].title == title) {
                        const QRect body = panel.geometry().adjusted(8, 8, -8, -8);
                        point = QStringList{QString::number(body.x() + body.width() / 2),
                                            QString::number(body.y() + 36 + 38 * row + 19)};
                    }
                }
            });
            return !point.isEmpty();
        });
        return point;
    }

    bool clickRow(const QString& title)
    {
        const QStringList point = rowCentre(title);
        return !point.isEmpty() && xdotool(QStringList{"mousemove"} + point + QStringList{"click", "1"});
    }

    bool openByKey(SdlLogCapture& log)
    {
        const int shown = log.count(kShown);
        return xdotool({"key", "ctrl+alt+shift+o"}) && eventually([&] { return log.count(kShown) == shown + 1; });
    }

    bool closeByKey(SdlLogCapture& log)
    {
        const int closed = log.count(kClosed);
        return xdotool({"key", "ctrl+alt+shift+o"}) && eventually([&] { return log.count(kClosed) == closed + 1; });
    }

    // Moves the pointer to a point of the stream window and waits until the
    // host has that position, or the menu has opened instead (the loop
    // passes no motion on that opens it). True when the host got it.
    bool pointerReachesHost(TestHostProcess& host, SdlLogCapture& log, const QString& window, int x, int y)
    {
        const int shown = log.count(kShown);
        const qsizetype from = hostInputs(host).size();
        // Relative to where the window is now: the window manager may still
        // be placing it.
        if (!xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y)})) {
            return false;
        }
        bool reached = false;
        // The host's log is read as it grows; it logs pings meanwhile.
        waitForHostLog(host, [&] {
            const QList<QJsonObject> inputs = hostInputs(host);
            for (qsizetype i = from; i < inputs.size(); i++) {
                reached = reached || (inputs[i].value("kind") == QLatin1String("mouse_position") &&
                                      inputs[i].value("x").toInt() == x && inputs[i].value("y").toInt() == y);
            }
            return reached || log.count(kShown) > shown;
        });
        return reached;
    }

    // Pad calls run on the loop's thread, which pumps SDL's events.
    void attachPad(std::unique_ptr<VirtualPad>& pad)
    {
        runInStreamLoop(*m_Session, [&] { pad = std::make_unique<VirtualPad>(kMicrosoft, kXboxOne, "Test Pad"); });
    }
    void detachPad(std::unique_ptr<VirtualPad>& pad)
    {
        runInStreamLoop(*m_Session, [&] { pad.reset(); });
    }
    void setButton(VirtualPad& pad, SDL_GameControllerButton button, bool down)
    {
        runInStreamLoop(*m_Session, [&] { pad.button(button, down); });
        // Until SDL has taken the change in.
        eventually([&] {
            bool taken = false;
            runInStreamLoop(*m_Session, [&] {
                SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad.instanceId());
                taken = controller != nullptr && (SDL_GameControllerGetButton(controller, button) != 0) == down;
            });
            return taken;
        });
    }
    // Holds Start longer than a long press.
    // The hold counts from when the input handler has the press.
    void longStartPress(VirtualPad& pad)
    {
        setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
        eventually([&] {
            bool held = false;
            runInStreamLoop(*m_Session, [&] {
                for (const GamepadState& slot : m_Session->inputHandler()->gamepadSlots()) {
                    held = held || (slot.controller != nullptr && slot.joystickId == pad.instanceId() &&
                                    (slot.buttons & kHostStartFlag) != 0);
                }
            });
            return held;
        });
        const auto pressed = std::chrono::steady_clock::now();
        eventually([&] { return std::chrono::steady_clock::now() - pressed > std::chrono::milliseconds(900); });
        setButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    }

    // Every input before the marker key's release has reached the host.
    qsizetype settleHostInputs(TestHostProcess& host)
    {
        const qsizetype from = hostInputs(host).size();
        xdotool({"key", "m"});
        waitForKey(host, from, "key_up", kVkM);
        return hostInputs(host).size();
    }

    Session* m_Session = nullptr; // the running session, looked into on the loop's thread
    QTemporaryDir m_ButtonDir;
    ScopedEnvironment m_ButtonPlacement{"CORVANTIS_OVERLAY_BUTTON_PLACEMENT_DIR", m_ButtonDir.path().toLocal8Bit()};
};

// One stream, one step after the other, Disconnect last.
TEST_F(OverlayStreamTest, OpensByEveryPathAndCarriesOutItsActions)
{
    SP::get()->overlayMenuPosition = SP::OMP_TOP_EDGE;
    SdlLogCapture log;
    struct Step {
        const char* name;
        std::function<void(TestHostProcess& host, const QString& window)> run;
    };
    std::unique_ptr<VirtualPad> pad;
    const Step steps[] = {
        {"the key combination opens the menu over the picture and closes it",
         [&](TestHostProcess&, const QString& window) {
             ASSERT_TRUE(openByKey(log));
             ASSERT_FALSE(rowCentre("Disconnect").isEmpty());
             XWindows::grab(window, QDir::current().absoluteFilePath("menu-grabs/stream-with-menu.png"));
             ASSERT_TRUE(closeByKey(log));
         }},
        {"the top edge opens at y = 5 and not at y = 6",
         [&](TestHostProcess& host, const QString& window) {
             // Well past the half second after the last close.
             const auto start = std::chrono::steady_clock::now();
             ASSERT_TRUE(
                 eventually([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(1); }));
             ASSERT_TRUE(pointerReachesHost(host, log, window, 300, 100));
             EXPECT_TRUE(pointerReachesHost(host, log, window, 301, 6)) << "y = 6 opened the menu";
             const int shown = log.count(kShown);
             EXPECT_FALSE(pointerReachesHost(host, log, window, 302, 5));
             EXPECT_EQ(log.count(kShown), shown + 1) << "y = 5 did not open the menu";
             ASSERT_TRUE(closeByKey(log));
         }},
        {"the top edge does not open within 500 ms of a close, and does after",
         [&](TestHostProcess& host, const QString& window) {
             // Conclusive when the host, on its own clock, had the pointer's
             // position less than half a second after the combination's
             // release, which the loop handled before the close began: the
             // loop then handled the motion within the half second. An
             // attempt that is slower, or that opened the menu, is made again.
             bool conclusive = false;
             for (int attempt = 0; attempt < 5 && !conclusive; attempt++) {
                 ASSERT_TRUE(openByKey(log));
                 const qsizetype from = hostInputs(host).size();
                 ASSERT_TRUE(closeByKey(log));
                 const int x = 310 + attempt;
                 if (!pointerReachesHost(host, log, window, x, 5)) {
                     ASSERT_TRUE(closeByKey(log));
                     continue;
                 }
                 double released = -1, moved = -1;
                 for (const QJsonObject& input : hostInputs(host).mid(from)) {
                     if (isKey(input, "key_up", kVkO)) {
                         released = input.value("t").toDouble();
                     }
                     if (input.value("kind") == QLatin1String("mouse_position") && input.value("x").toInt() == x &&
                         input.value("y").toInt() == 5) {
                         moved = input.value("t").toDouble();
                     }
                 }
                 conclusive = released >= 0 && moved >= 0 && moved - released < 0.5;
             }
             ASSERT_TRUE(conclusive) << "the edge opened the menu, or the pointer came late, in every attempt";
             const auto closedAt = std::chrono::steady_clock::now();
             ASSERT_TRUE(eventually(
                 [&] { return std::chrono::steady_clock::now() - closedAt > std::chrono::milliseconds(600); }));
             const int shown = log.count(kShown);
             EXPECT_FALSE(pointerReachesHost(host, log, window, 320, 5));
             EXPECT_EQ(log.count(kShown), shown + 1) << "the edge did not open the menu after the half second";
             ASSERT_TRUE(closeByKey(log));
         }},
        {"a pad's long Start press opens the menu and the pad navigates it",
         [&](TestHostProcess& host, const QString&) {
             attachPad(pad);
             ASSERT_TRUE(pad);
             ASSERT_TRUE(waitForHostEvent(host, [](const QJsonObject& event) {
                 return event.value("kind") == QLatin1String("controller_arrival");
             }));
             const int shown = log.count(kShown);
             longStartPress(*pad);
             ASSERT_TRUE(eventually([&] { return log.count(kShown) == shown + 1; }));
             const qsizetype from = settleHostInputs(host);

             // With a pad the main page reads Quick Actions, Menu Position,
             // Bitrate, Host Files, Toggle Fullscreen, Microphone, Gamepad
             // Mouse, Disconnect.
             struct Press {
                 SDL_GameControllerButton button;
                 PanelState after;
             };
             const Press presses[] = {
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, 0, 0}},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, 0, 1}},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, {true, 0, 0}},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, {true, 0, 7}},    // wraps to Disconnect
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, 0, 0}},  // and back to the top
                 {SDL_CONTROLLER_BUTTON_A, {true, 1, -1}},         // Quick Actions
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, 1, -2}}, // the back arrow
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, 1, 0}},
                 {SDL_CONTROLLER_BUTTON_B, {true, 0, -1}},
                 {SDL_CONTROLLER_BUTTON_START, {false, 0, -1}}, // closes from the main page
             };
             ASSERT_EQ(panelState(), (PanelState{true, 0, -1}));
             const int closed = log.count(kClosed);
             for (const Press& press : presses) {
                 setButton(*pad, press.button, true);
                 EXPECT_TRUE(eventually([&] { return panelState() == press.after; }))
                     << "button " << int(press.button) << " left page " << panelState().page << ", selection "
                     << panelState().selection;
                 setButton(*pad, press.button, false);
                 if (press.button == SDL_CONTROLLER_BUTTON_A) {
                     grabScreen("pad-on-quick-actions.png");
                 }
             }
             ASSERT_TRUE(eventually([&] { return log.count(kClosed) == closed + 1; }));
             // Neither the presses nor their releases reached the host, the
             // last release (Start's, after the menu had closed) included;
             // nor did that release open the menu again.
             const QList<QJsonObject> inputs = hostInputs(host).mid(from, settleHostInputs(host) - from);
             for (const QJsonObject& input : inputs) {
                 EXPECT_NE(input.value("kind"), QLatin1String("controller"))
                     << "reached the host: " << describe({input});
             }
             EXPECT_EQ(log.count(kShown), shown + 1);
             detachPad(pad);
         }},
        {"Performance Stats switches the statistics overlay on and off",
         [&](TestHostProcess&, const QString&) {
             for (const bool expected : {true, false}) {
                 ASSERT_TRUE(openByKey(log));
                 ASSERT_TRUE(clickRow("Quick Actions"));
                 ASSERT_TRUE(clickRow("Performance Stats"));
                 EXPECT_TRUE(eventually([&] {
                     bool enabled = !expected;
                     runInStreamLoop(*m_Session, [&] {
                         enabled = m_Session->overlayManager()->isOverlayEnabled(Overlay::OverlayStats);
                     });
                     return enabled == expected;
                 })) << "statistics overlay not "
                     << (expected ? "on" : "off");
                 ASSERT_TRUE(eventually([&] {
                     return !fromPanel<bool>(
                         [](const OverlayMenuPanel& panel) { return panel.menuVisible || panel.closing; });
                 }));
                 if (expected) {
                     grabScreen("stream-with-statistics.png");
                 }
             }
         }},
        {"choosing Floating button saves it and shows the button, whose click opens the menu",
         [&](TestHostProcess&, const QString& window) {
             ASSERT_NE(QSettings().value("overlaymenuplacement").toInt(), int(SP::OMP_BUTTON));
             ASSERT_TRUE(openByKey(log));
             ASSERT_TRUE(clickRow("Menu Position"));
             const int closed = log.count(kClosed);
             ASSERT_TRUE(clickRow("Floating button"));
             ASSERT_TRUE(eventually([&] { return log.count(kClosed) == closed + 1; }));
             EXPECT_EQ(QSettings().value("overlaymenuplacement").toInt(), int(SP::OMP_BUTTON));

             // Shown after the close at its first place: the area's top-right
             // corner, 10 px in.
             const QRect area = windowArea(window);
             auto buttonGeometry = [&] {
                 QRect geometry;
                 runInStreamLoop(*m_Session, [&] {
                     const OverlayMenuButton* button = m_Session->overlayMenu()->button();
                     geometry = button->isVisible() ? button->geometry() : QRect();
                 });
                 return geometry;
             };
             const QRect expected(area.right() - 10 - 36 + 1, area.y() + 10, 36, 36);
             EXPECT_TRUE(eventually([&] { return buttonGeometry() == expected; }))
                 << "button at " << buttonGeometry().x() << "," << buttonGeometry().y();
             grabScreen("stream-with-button.png");

             // Its click opens the menu; the button hides while the menu is open.
             // The button is shown as soon as it asked for its window, so the
             // click waits until the X server has that window under the pointer.
             WId buttonWindow = 0;
             runInStreamLoop(*m_Session, [&] { buttonWindow = m_Session->overlayMenu()->button()->winId(); });
             const int shown = log.count(kShown);
             ASSERT_TRUE(xdotool(
                 {"mousemove", QString::number(expected.center().x()), QString::number(expected.center().y())}));
             ASSERT_TRUE(eventually([&] {
                 const QString under = runProgram("xdotool", {"getmouselocation", "--shell"}).value_or(QString());
                 return under.contains(QStringLiteral("WINDOW=%1\n").arg(buttonWindow));
             })) << "the button's window never came under the pointer";
             ASSERT_TRUE(xdotool({"click", "1"}));
             EXPECT_TRUE(eventually([&] { return log.count(kShown) == shown + 1; }));
             EXPECT_TRUE(eventually([&] { return !buttonGeometry().isValid(); })) << "the button stayed";
             grabScreen("menu-at-button.png");
             ASSERT_TRUE(closeByKey(log));
             EXPECT_TRUE(eventually([&] { return buttonGeometry() == expected; })) << "the button did not come back";
         }},
        // The stream started with microphone streaming off, so the host set
        // up no microphone channel: the row says so before the click, and
        // the click tells why nothing switches.
        {"the Microphone row of a stream without a microphone says why it does not switch",
         [&](TestHostProcess&, const QString& window) {
             ASSERT_FALSE(SP::get()->enableMicrophone);
             ASSERT_TRUE(openByKey(log));
             struct Row {
                 int active = -1; // -1: no row
                 QString subtitle;
             };
             const auto microphoneRow = [&] {
                 return fromPanel<Row>([](const OverlayMenuPanel& panel) {
                     for (const auto& item : panel.pages[OverlayMenuPanel::kMainPage].items) {
                         if (item.action == OverlayMenuPanel::MA_TOGGLE_MICROPHONE) {
                             return Row{item.active ? 1 : 0, item.subtitle};
                         }
                     }
                     return Row{};
                 });
             };
             EXPECT_EQ(microphoneRow().subtitle, QStringLiteral("Off for this stream"));
             grabScreen("microphone-row.png");
             ASSERT_TRUE(clickRow("Microphone"));
             ASSERT_TRUE(eventually([&] {
                 return log.contains("Microphone not switched via overlay menu: the stream has no microphone channel");
             }));
             const QString why = QStringLiteral("The microphone is off for this stream. Turn on \"Enable microphone "
                                                "streaming\" in the settings, then start the stream again.");
             EXPECT_TRUE(eventually([&] { return toastText(*m_Session) == why; }))
                 << toastText(*m_Session).toStdString();
             EXPECT_TRUE(eventually([&] {
                 return showsToast(window, QDir::current().absoluteFilePath("menu-grabs/microphone-toast.png"));
             }));
             grabScreen("microphone-toast-screen.png");
             EXPECT_TRUE(eventually([&] { return microphoneRow().active == 0; })) << "the switch stayed on";
             EXPECT_FALSE(log.contains("Microphone started"));
             ASSERT_TRUE(closeByKey(log));
         }},
        {"Toggle Fullscreen restores capture right after the action",
         [&](TestHostProcess&, const QString& window) {
             ASSERT_TRUE(openByKey(log));
             ASSERT_TRUE(clickRow("Toggle Fullscreen"));
             ASSERT_TRUE(eventually([&] { return log.contains("Qt overlay menu action: 2"); }));
             EXPECT_TRUE(eventually(
                 [&] { return log.contains("Deferred capture restore completed after window state change"); }));
             EXPECT_TRUE(eventually([&] { return windowArea(window) == QRect(0, 0, 1920, 1080); }))
                 << "the stream window did not fill the screen";
         }},
        // The window manager stacks the focused full-screen stream above
        // windows that only stay on top: the menu must still be the window
        // under the pointer.
        {"right after full screen the menu takes the Disconnect click, which ends the stream",
         [&](TestHostProcess&, const QString&) {
             ASSERT_TRUE(eventually(
                 [&] { return !fromPanel<bool>([](const OverlayMenuPanel& panel) { return panel.closing; }); }));
             ASSERT_TRUE(openByKey(log));
             const QStringList point = rowCentre("Disconnect");
             ASSERT_FALSE(point.isEmpty());
             ASSERT_TRUE(xdotool(QStringList{"mousemove"} + point));
             const WId panelWindow = fromPanel<WId>([](const OverlayMenuPanel& panel) { return panel.winId(); });
             const QString under = runProgram("xdotool", {"getmouselocation", "--shell"}).value_or(QString());
             EXPECT_TRUE(under.contains(QStringLiteral("WINDOW=%1\n").arg(panelWindow)))
                 << "under the pointer: " << under.toStdString();
             grabScreen("full-screen-with-menu.png");
             ASSERT_TRUE(xdotool({"click", "1"}));
             EXPECT_TRUE(eventually([&] { return log.contains("Quit event received"); }));
         }},
    };
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(focusWindow(window));
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.run(host, window);
            if (HasFatalFailure()) {
                break;
            }
        }
        if (pad) {
            detachPad(pad);
        }
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    EXPECT_EQ(log.count("Qt overlay menu action: 0"), 1);
    EXPECT_EQ(log.count("Detected quit key combo"), 1);
    EXPECT_EQ(log.count("Quit event received"), 1);
}

// Gamepad mouse mode entered by two pads' long Start presses: the notice
// stays while one pad is still in it and goes with the last. The menu's row
// and a long press then switch the same mode.
TEST_F(OverlayStreamTest, GamepadMouseNoticeStaysUntilTheLastPadLeaves)
{
    SP::get()->gamepadMouse = true;
    SdlLogCapture log;
    std::unique_ptr<VirtualPad> first, second;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        attachPad(first);
        attachPad(second);
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(waitForHostLog(host, [&] {
            int arrivals = 0;
            for (const QJsonObject& input : hostInputs(host)) {
                arrivals += input.value("kind") == QLatin1String("controller_arrival") ? 1 : 0;
            }
            return arrivals == 2;
        }));
        auto notice = [&] {
            QString text;
            runInStreamLoop(*m_Session, [&] {
                Overlay::OverlayManager& overlays = *m_Session->overlayManager();
                if (overlays.isOverlayEnabled(Overlay::OverlayStatus)) {
                    text = QString::fromUtf8(overlays.overlayText(Overlay::OverlayStatus));
                }
            });
            return text;
        };
        const QString shown = QStringLiteral("Gamepad mouse mode active\nLong press Start to deactivate");
        struct Press {
            VirtualPad* pad;
            const char* log;
            QString notice;
        };
        const Press presses[] = {
            {first.get(), "Mouse emulation active", shown},
            {second.get(), "Mouse emulation active", shown},
            {first.get(), "Mouse emulation deactivated", shown},
            {second.get(), "Mouse emulation deactivated", QString()},
        };
        for (const Press& press : presses) {
            const int before = log.count(press.log);
            longStartPress(*press.pad);
            ASSERT_TRUE(eventually([&] { return log.count(press.log) == before + 1; })) << press.log;
            EXPECT_TRUE(eventually([&] { return notice() == press.notice; }))
                << press.log << ": notice " << notice().toStdString();
            if (&press == &presses[1]) {
                grabScreen("gamepad-mouse-notice.png");
            }
        }
        EXPECT_EQ(log.count("Qt overlay menu shown at"), 0);

        // The menu's Gamepad Mouse row switches the first pad, marks the row
        // and shows the notice; that pad's long press ends it.
        ASSERT_TRUE(focusWindow(window));
        ASSERT_TRUE(openByKey(log));
        ASSERT_TRUE(clickRow("Gamepad Mouse"));
        ASSERT_TRUE(eventually([&] { return log.contains("Mouse emulation active (via menu)"); }));
        EXPECT_TRUE(eventually([&] { return notice() == shown; })) << "notice " << notice().toStdString();
        // The row stays, switched on, in the menu that stays open.
        EXPECT_TRUE(eventually([&] {
            return fromPanel<bool>([](const OverlayMenuPanel& panel) {
                for (const auto& item : panel.pages[OverlayMenuPanel::kMainPage].items) {
                    if (item.action == OverlayMenuPanel::MA_TOGGLE_GAMEPAD_MOUSE) {
                        return panel.menuVisible && item.active;
                    }
                }
                return false;
            });
        })) << "the row is not marked";
        ASSERT_TRUE(closeByKey(log));
        const int ended = log.count("Mouse emulation deactivated");
        longStartPress(*first);
        ASSERT_TRUE(eventually([&] { return log.count("Mouse emulation deactivated") == ended + 1; }));
        EXPECT_TRUE(eventually([&] { return notice().isEmpty(); })) << "notice " << notice().toStdString();
        detachPad(first);
        detachPad(second);
    });
}

// Over a picture that no longer changes (the host's video silenced; no
// compositor on this display) the stream window shows the host's picture
// again wherever an overlay window uncovered it: above a short toast that
// replaced a tall one, where the toast was once it faded, and where a menu
// page was once the menu closed.
TEST_F(OverlayStreamTest, AStillPictureComesBackWhereOverlaysShrankOrClosed)
{
    SP::get()->overlayMenuPosition = SP::OMP_TOP_EDGE;
    // No status notice over the picture while the video is silent.
    SP::get()->connectionWarnings = false;
    m_HostControl = true;
    SdlLogCapture log;
    const QImage picture(m_Picture);
    ASSERT_FALSE(picture.isNull());
    // A region as the host's picture shows it differs by 2 to 3 per channel
    // (the encoding); a toast's panel or the menu's by over 50.
    constexpr double kSamePicture = 8;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(focusWindow(window));
        const QRect area = windowArea(window);
        QDir().mkpath(QStringLiteral("repaint-grabs"));
        const auto grab = [&](const QString& name) {
            const QString path = QDir::current().absoluteFilePath(QStringLiteral("repaint-grabs/") + name);
            XWindows::grab(window, path);
            return QImage(path);
        };
        double whole = 255;
        ASSERT_TRUE(eventually([&] {
            whole = regionDifference(grab("picture.png"), picture, picture.rect());
            return whole < kSamePicture;
        })) << "no picture came: "
            << whole;
        std::printf("the stream window differs from the host's picture by %.2f per channel\n", whole);
        // The host's video goes silent from here on: the picture stands
        // still once the last datagrams sent have been drawn (a second of
        // them dropped).
        QJsonArray silentWindow{0, QJsonValue()};
        ASSERT_TRUE(host.streamControl("faults", {{"video", QJsonObject{{"silence", QJsonArray() << silentWindow}}}}));
        const auto videoCount = [&](const char* name) {
            return host.streamState().value("fault_counts").toObject().value("video").toObject().value(name).toInt(-1);
        };
        ASSERT_TRUE(eventually([&] { return videoCount("silenced") >= 30; })) << "the video did not go silent";
        const int sentBefore = videoCount("sent");
        // Grabs until the region shows the picture again, within a bound;
        // the last grab's difference.
        const auto differenceOnceSettled = [&](const QString& name, const QRect& region) {
            double difference = 255;
            eventuallyWithin(std::chrono::seconds(20), [&] {
                difference = regionDifference(grab(name), picture, region);
                return difference < kSamePicture;
            });
            return difference;
        };
        const auto showToast = [&](const QString& text, int durationMs) {
            runInStreamLoop(*m_Session, [&] { m_Session->overlayMenu()->showToast(text, durationMs); });
        };
        // The toast's window in the window's coordinates while it shows the
        // text (any text when empty); empty otherwise.
        const auto toastRect = [&](const QString& text) {
            QRect geometry;
            runInStreamLoop(*m_Session, [&] {
                const OverlayToast* toast = m_Session->overlayMenu()->toast();
                if (toast->isVisible() && (text.isEmpty() || toast->message() == text)) {
                    geometry = toast->geometry().translated(-area.topLeft());
                }
            });
            return geometry;
        };

        const QString tall = QStringLiteral(
            "Host files are ready. The folder of the host's files opens in the file manager of this computer; "
            "changes made there reach the host when the stream ends. To refresh it, choose Host Files again.");
        showToast(tall, 600000);
        QRect tallRect;
        ASSERT_TRUE(eventually([&] { return (tallRect = toastRect(tall)).isValid(); })) << "the tall toast";
        ASSERT_GT(tallRect.height(), 80) << "three lines";
        EXPECT_GT(regionDifference(grab("tall-toast.png"), picture, tallRect.adjusted(0, 0, -6, -6)), 30)
            << "the tall toast does not show";

        const QString reconnected = QStringLiteral("Reconnected");
        showToast(reconnected, 600000);
        QRect shortRect;
        ASSERT_TRUE(eventually([&] { return (shortRect = toastRect(reconnected)).isValid(); })) << "the short toast";
        ASSERT_LT(tallRect.top(), shortRect.top());
        const QRect above(tallRect.left(), tallRect.top(), tallRect.width(), shortRect.top() - tallRect.top());
        EXPECT_LT(differenceOnceSettled("short-toast.png", above), kSamePicture)
            << "the tall toast's top stays above the short one";
        // The short toast shows its own text: right of "Reconnected" its
        // panel is bare, where the tall toast's lines ran on.
        const QRect bare(shortRect.left() + 125, shortRect.top() + 8, 30, shortRect.height() - 22);
        const auto isBare = [&](const QImage& shot) {
            for (int y = bare.top(); y <= bare.bottom(); y++) {
                for (int x = bare.left(); x <= bare.right(); x++) {
                    if (shot.pixelColor(x, y) != QColor(0x17, 0x1A, 0x20)) {
                        return false;
                    }
                }
            }
            return pictureShowsToast(shot);
        };
        EXPECT_TRUE(eventuallyWithin(std::chrono::seconds(20), [&] { return isBare(grab("short-toast.png")); }))
            << "the short toast shows the tall one's text";

        // Faded and hidden: nothing of either toast stays.
        showToast(reconnected, 0);
        ASSERT_TRUE(eventually([&] { return toastRect(QString()).isEmpty(); })) << "the toast did not fade";
        EXPECT_LT(differenceOnceSettled("toast-gone.png", tallRect), kSamePicture) << "the toast's pixels stay";

        // A menu page, then the menu closed.
        ASSERT_TRUE(openByKey(log));
        ASSERT_TRUE(clickRow("Quick Actions"));
        ASSERT_FALSE(rowCentre("Performance Stats").isEmpty());
        const QRect menuRect = fromPanel<QRect>([](const OverlayMenuPanel& panel) { return panel.geometry(); })
                                   .translated(-area.topLeft())
                                   .intersected(picture.rect());
        EXPECT_GT(regionDifference(grab("menu-page.png"), picture, menuRect), 30) << "the menu does not show";
        ASSERT_TRUE(closeByKey(log));
        ASSERT_TRUE(eventually([&] {
            return !fromPanel<bool>([](const OverlayMenuPanel& panel) { return panel.menuVisible || panel.closing; });
        }));
        EXPECT_LT(differenceOnceSettled("menu-closed.png", menuRect), kSamePicture) << "the menu page's pixels stay";
        EXPECT_EQ(videoCount("sent"), sentBefore) << "video came, which repaints the window by itself";
    });
}

// The statistics in a 1280-wide window with the floating button: the line
// wraps within the window, every figure of it is drawn, and none of it lies
// under the button.
TEST_F(OverlayStreamTest, StatisticsWrapWithinTheWindowClearOfTheButton)
{
    SP::get()->overlayMenuPosition = SP::OMP_BUTTON;
    SP::get()->showPerformanceOverlay = true;
    SP::get()->connectionWarnings = false;
    const QImage picture(m_Picture);
    ASSERT_FALSE(picture.isNull());
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        const QRect area = windowArea(window);
        ASSERT_EQ(area.size(), QSize(kStreamWidth, kStreamHeight));

        // Once the statistics have their figures of drawing and decoding.
        Overlay::OverlayLayout layout;
        int wrapWidth = 0;
        ASSERT_TRUE(eventually([&] {
            runInStreamLoop(*m_Session, [&] {
                layout = m_Session->overlayManager()->layout(Overlay::OverlayStats);
                wrapWidth = m_Session->overlayManager()->wrapWidth(Overlay::OverlayStats);
            });
            std::string all;
            for (const std::string& line : layout.lines) {
                all += line;
            }
            return all.find("Decode") != std::string::npos;
        })) << "no statistics came";
        std::string all;
        for (const std::string& line : layout.lines) {
            all += line + "|";
        }
        SCOPED_TRACE(all);
        // Every figure's name, in order.
        size_t at = 0;
        for (const char* name : {"FPS", "Rx", "De", "Rd", "Network", "Loss", "Bandwidth", "Render", "Decode"}) {
            at = all.find(name, at);
            EXPECT_NE(at, std::string::npos) << name << " is missing";
        }
        // Clear of a button in either top corner: 36 px and 10 px around it.
        EXPECT_EQ(wrapWidth, kStreamWidth - 2 * 56);
        EXPECT_LE(layout.width, wrapWidth);
        EXPECT_GE(layout.lines.size(), 2u);

        QRect button;
        ASSERT_TRUE(eventually([&] {
            runInStreamLoop(*m_Session, [&] {
                const OverlayMenuButton* shown = m_Session->overlayMenu()->button();
                button = shown->isVisible() ? shown->geometry().translated(-area.topLeft()) : QRect();
            });
            return button.isValid();
        }));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("stream-with-wrapped-statistics.png"));
        // The statistics' dark ground spans the middle of their last line;
        // beside the button the picture shows as the host sent it.
        const int lineHeight = (layout.height - 2 * Overlay::kOverlayMargin) / int(layout.lines.size());
        const QRect lastLine(kStreamWidth / 2 - 40, layout.height - Overlay::kOverlayMargin - lineHeight, 80,
                             lineHeight);
        const QRect besideButton(button.left() - 10, 0, 10, layout.height);
        double lastLineDifference = 0;
        double besideButtonDifference = 255;
        EXPECT_TRUE(eventuallyWithin(std::chrono::seconds(20),
                                     [&] {
                                         XWindows::grab(window, path);
                                         const QImage shot(path);
                                         lastLineDifference = regionDifference(shot, picture, lastLine);
                                         besideButtonDifference = regionDifference(shot, picture, besideButton);
                                         return lastLineDifference > 20 && besideButtonDifference < 8;
                                     }))
            << "last line " << lastLineDifference << ", beside the button " << besideButtonDifference;
    });
}

} // namespace
