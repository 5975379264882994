// The overlay windows drawn over the stream and the menu's side of the
// stream: the menu panel, the floating button and the toast, made when the
// loop starts and dropped when it ends; the Qt event processing they need
// from the loop; opening the menu with the stream's state written into it;
// the keys, pointer and pad buttons it takes while it is shown; releasing
// and restoring the pointer capture around it; carrying out its actions.
// What the menu reaches of other features (USB, host files, microphone,
// bitrate, gamepad mouse) is lent to it in its Context.
//
// Threads: main thread only. The button's event pump may run inside the
// loop's wait; it only wakes the loop (wakeLoop).
#pragma once

#include "overlay/overlaymenubutton.h"
#include "overlay/overlaymenupanel.h"
#include "overlay/overlaytoast.h"
#include "overlay/toastorder.h"
#include "streaming/features/base/sessionfeature.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct GamepadState;
class SessionUsbForwarding;
class StreamInputHandler;
class StreamingPreferences;

class SessionOverlayMenu : public SessionFeature
{
public:
    // What the stream lends the menu. The menu writes only the preferences'
    // menu position.
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        // The stream window and the input handler while they exist, else null.
        std::function<SDL_Window*()> window;
        // The stream window's client area in Qt logical global coordinates
        // (empty without a window), and a point of the window mapped there.
        std::function<QRect()> streamArea;
        std::function<QPoint(int x, int y)> streamPointToGlobal;
        std::function<StreamInputHandler*()> input;
        SessionUsbForwarding* usb = nullptr;
        // The Host Files row: the state (FileMappingUx::State) and its word;
        // the row's action.
        std::function<std::pair<int, QString>()> hostFilesRow;
        std::function<void()> hostFilesAction;
        // The Microphone row: whether the microphone runs; asks for the
        // switch, which the loop makes after the event.
        std::function<bool()> microphoneRunning;
        // Why the row cannot switch (its subtitle), or empty.
        std::function<QString()> microphoneNote;
        std::function<void()> toggleMicrophone;
        std::function<void()> toggleGamepadMouse;
        std::function<void(int kbps)> bitrateChosen;
        // The bitrate the stream runs at now, which the Bitrate row shows.
        std::function<int()> streamBitrateKbps;
    };

    explicit SessionOverlayMenu(Context context);
    ~SessionOverlayMenu() override;

    // SessionFeature: the windows live while the loop runs; they need Qt
    // events while one of them animates or the menu is shown, and the toast
    // bounds the loop's wait so that its fade starts on time.
    const char* featureName() const override { return "overlay menu"; }
    void onLoopStarting() override;
    void onLoopEnded() override;
    int maxWaitMs() const override;
    bool needsQtEvents() const override;
    void beforeQtEvents() override;

    // The loop's events, main thread. Each returns true when the menu took
    // the event, which then goes no further.
    // Escape while the menu is shown or closing, Ctrl+Alt+Shift+O.
    bool takeKey(const SDL_KeyboardEvent& event);
    // The button's drag, the shown menu, a screen edge that opens it.
    bool takeMouseMotion(const SDL_MouseMotionEvent& event);
    // Clicks on the shown menu (a release outside closes it), the button.
    bool takeMouseButton(const SDL_MouseButtonEvent& event);
    bool takeFinger(const SDL_TouchFingerEvent& event);
    // The pad drives the shown menu alone; the release of a pad button
    // whose press the menu took is the menu's too (the input handler never
    // saw the press, and a Start release would count as a long press).
    bool takeControllerButton(const SDL_ControllerButtonEvent& event);
    bool takesControllerAxes() const { return visible(); }
    // The stream window was shown, hidden, moved or resized.
    void syncWindows();
    void onFocusLost();

    // Opens the menu at the anchor (a screen edge's cursor point or the
    // button's click point), unless something refuses it.
    void show(std::optional<QPoint> anchor, bool mouseInitiated);
    // Ctrl+Alt+Shift+O: opens the menu, or closes it when open.
    void toggle();
    // A less urgent toast waits while the shown one's time lasts.
    void showToast(const QString& text, int durationMs,
                   ToastUrgency urgency = ToastUrgency::Notice);
    // The Host Files row takes the state its Context reports.
    void updateHostFilesRow();
    void setMicrophoneActive(bool active);
    void setGamepadMouseActive(bool active);
    // The host moved the stream to this bitrate: the Bitrate row and the
    // slider follow, unless the user is choosing one right now.
    void setStreamBitrate(int kbps);

    // The windows while the loop runs, null otherwise.
    OverlayMenuPanel* panel() const { return m_Panel.get(); }
    const OverlayMenuButton* button() const { return m_Button.get(); }
    const OverlayToast* toast() const { return m_Toast.get(); }

    // The button's event pump: wakes the loop.
    static void wakeLoop();
    // The first pad slot that holds a controller, or null.
    static GamepadState* firstConnectedGamepad(StreamInputHandler* input);

private:
    bool visible() const;
    bool visibleOrClosing() const;
    bool streamWindowActive() const;
    bool offerPointerToButton(const SDL_Event& event);
    void releaseCapture();
    // The toggles and position marks, which rebuilds of the pages clear.
    void applyMarks();
    void onAction(OverlayMenuPanel::MenuAction action);
    void onClosed();
    void navigate(const SDL_ControllerButtonEvent& event);
    bool takeHeldButtonRelease(const SDL_ControllerButtonEvent& event);

    Context m_Context;
    std::unique_ptr<OverlayMenuPanel> m_Panel;
    std::unique_ptr<OverlayMenuButton> m_Button;
    std::unique_ptr<OverlayToast> m_Toast;
    ToastOrder m_ToastOrder;
    bool m_CaptureReleased = false;
    // Toggle Fullscreen runs: capture comes back right after the action.
    bool m_CaptureRestoreDeferred = false;
    Uint32 m_ClosedTicks = 0;
    // Pad buttons pressed for the menu and not yet released: (pad, button).
    std::vector<std::pair<SDL_JoystickID, Uint8>> m_HeldPadButtons;
};
