/*
 * Ties the Qt overlay menu, its floating button and its toast to the SDL stream loop.
 * onLoopStarting builds the three windows and wires the panel's callbacks to the Context's
 * functions, and onLoopEnded (also run by the destructor) hides and drops them. The loop offers
 * keyboard, mouse, touch and controller events to the take methods, which return true when the
 * menu keeps the event from the stream. It also asks maxWaitMs, needsQtEvents and beforeQtEvents
 * when to wake and pump Qt. Showing the menu releases mouse capture and records that in
 * m_CaptureReleased, so that closing the menu or a fullscreen switch can take capture back.
 */
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"

#include "overlay/overlaymenuhints.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/usb/sessionusb.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"

#include <QCursor>

#include <algorithm>
#include <cmath>

namespace {

using SP = StreamingPreferences;
using Panel = OverlayMenuPanel;

// How long the window is given to change state after a fullscreen switch before capture is taken
// again.
constexpr Uint32 kCaptureRestoreDelayMs = 100;
// After a close, pointer motion at an edge does not reopen an edge menu until this much time has
// passed.
constexpr Uint32 kMenuEdgeDelayMs = 500;
// Distance in window pixels from the chosen edge within which motion opens an edge menu.
constexpr int kMenuEdgePixels = 5;

// The key combination a menu action stands for; nullopt for the others.
std::optional<KeyCombo> keyComboOfAction(Panel::MenuAction action)
{
    // These actions run the same special key combination as their keyboard shortcut, through
    // performSpecialKeyCombo in onAction.
    switch (action) {
    case Panel::MA_DISCONNECT: return KC_QUIT;
    case Panel::MA_QUIT_AND_EXIT: return KC_QUIT_AND_EXIT;
    case Panel::MA_TOGGLE_FULLSCREEN: return KC_TOGGLE_FULLSCREEN;
    case Panel::MA_TOGGLE_STATS: return KC_TOGGLE_STATS;
    case Panel::MA_TOGGLE_MOUSE_MODE: return KC_TOGGLE_MOUSE_MODE;
    case Panel::MA_TOGGLE_CURSOR: return KC_TOGGLE_CURSOR;
    case Panel::MA_MINIMIZE: return KC_MINIMIZE;
    case Panel::MA_TOGGLE_MOUSE_CAPTURE: return KC_TOGGLE_MOUSE_CAPTURE;
    case Panel::MA_PASTE_CLIPBOARD: return KC_TYPE_CLIPBOARD_TEXT;
    case Panel::MA_TOGGLE_POINTER_REGION_LOCK: return KC_TOGGLE_POINTER_REGION_LOCK;
    default: return std::nullopt;
    }
}

// True when any slot with a controller has its mouse emulation timer running; this sets the
// gamepad-mouse row's mark.
bool anyGamepadEmulatingMouse(StreamInputHandler* input)
{
    if (input == nullptr) {
        return false;
    }
    const auto& pads = input->gamepadSlots();
    return std::any_of(pads.begin(), pads.end(), [](const GamepadState& slot) {
        return slot.controller != nullptr && slot.mouseEmulationTimer != 0;
    });
}

bool allModifiersHeld(Uint16 mod)
{
    // Ctrl, Alt and Shift must all be held, on either side of the keyboard; other modifiers held
    // as well do not prevent a match.
    return (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) != 0 && (mod & KMOD_SHIFT) != 0;
}

}  // namespace

SessionOverlayMenu::SessionOverlayMenu(Context context) : m_Context(std::move(context)) {}

SessionOverlayMenu::~SessionOverlayMenu()
{
    // onLoopEnded checks each window before dropping it, so running it after the loop has already
    // ended only clears the toast queue again.
    onLoopEnded();
}

GamepadState* SessionOverlayMenu::firstConnectedGamepad(StreamInputHandler* input)
{
    if (input == nullptr) {
        return nullptr;
    }
    for (GamepadState& slot : input->gamepadSlots()) {
        if (slot.controller != nullptr) {
            return &slot;
        }
    }
    return nullptr;
}

void SessionOverlayMenu::wakeLoop()
{
    // Static so that it can be handed to the button as a plain function; the posted OverlayWake
    // event brings the SDL loop round so that Qt gets pumped.
    postStreamUserEvent(StreamUserEvent::OverlayWake);
}

void SessionOverlayMenu::onLoopStarting()
{
    // A capture release left from an earlier loop must not be restored in this one.
    m_CaptureReleased = false;
    // Top-level windows without a parent: they lie over the SDL stream window.
    m_Panel = std::make_unique<OverlayMenuPanel>();
    m_Panel->onAction = [this](Panel::MenuAction action) { onAction(action); };
    m_Panel->onClosed = [this] { onClosed(); };
    // Pages rebuilt while the menu shows (a device list arriving) come back
    // with the toggles off and no position marked: they are applied again.
    m_Panel->onRebuilt = [this] {
        if (visible()) {
            applyMarks();
        }
    };
    SessionUsbForwarding* usb = m_Context.usb;
    // These lambdas capture the usb pointer rather than this, and they call it without a null
    // check, as does the publish call below.
    m_Panel->onUsbActivate = [usb](const QString& busId) { usb->onUsbDeviceChosen(busId); };
    m_Panel->onUsbRelease = [usb] { usb->onUsbReleaseRequested(); };
    m_Panel->onBitrateChanged = [this](int kbps) { m_Context.bitrateChosen(kbps); };
    usb->publishUsbDevicesToOverlay();
    m_Toast = std::make_unique<OverlayToast>();
    m_Button = std::make_unique<OverlayMenuButton>();
    m_Button->setEventPump(&SessionOverlayMenu::wakeLoop);
    m_Button->onClicked = [this](QPoint point, bool fromMouse) { show(point, fromMouse); };

    const QRect area = m_Context.streamArea();
    // The button is shown only for the button position and a valid stream area; syncWindows shows
    // it later otherwise.
    if (m_Context.preferences->overlayMenuPosition == SP::OMP_BUTTON && area.isValid()) {
        m_Button->showInRegion(area.x(), area.y(), area.width(), area.height());
    }
}

void SessionOverlayMenu::onLoopEnded()
{
    if (m_Panel) {
        m_Panel->hideMenu();
        m_Panel.reset();
    }
    if (m_Button) {
        m_Button->hideButton();
        m_Button->setEventPump({});
        m_Button.reset();
    }
    if (m_Toast) {
        m_Toast->hideNow();
        m_Toast.reset();
    }
    m_ToastOrder.clear();
}

int SessionOverlayMenu::maxWaitMs() const
{
    const int msUntilFade = m_Toast ? m_Toast->msUntilFade() : -1;
    const qint64 msUntilDue = m_ToastOrder.msUntilDue(SDL_GetTicks64());
    // Takes the sooner of the fade deadline and the next queued toast's due time, where -1 means
    // none. Example: a fade in 300 ms and a toast due in 120 ms give 120; both -1 gives -1 (no
    // limit). A wait of 0 is returned as 1 ms.
    int waitMs = msUntilFade;
    if (msUntilDue >= 0 && (waitMs < 0 || msUntilDue < waitMs)) {
        waitMs = static_cast<int>(msUntilDue);
    }
    return waitMs >= 0 ? std::max(waitMs, 1) : -1;
}

bool SessionOverlayMenu::needsQtEvents() const
{
    // Qt must be pumped while the menu is open or closing, while the button or the toast asks for
    // continuous pumping, or when a queued toast is due now.
    return visibleOrClosing() || (m_Button && m_Button->needsContinuousPumping()) ||
           (m_Toast && m_Toast->needsContinuousPumping()) ||
           m_ToastOrder.msUntilDue(SDL_GetTicks64()) == 0;
}

void SessionOverlayMenu::beforeQtEvents()
{
    if (m_Button) {
        m_Button->clearPumpRequest();
    }
    // The toast has no timer of its own: a waiting toast takes the place of
    // the shown one here once its time is over, or its fade starts.
    if (m_Toast) {
        if (const std::optional<ToastRequest> due = m_ToastOrder.takeDue(SDL_GetTicks64())) {
            const QRect area = m_Context.streamArea();
            m_Toast->showMessage(due->text, due->durationMs, area);
        }
        m_Toast->tick();
    }
}

bool SessionOverlayMenu::visible() const
{
    return m_Panel && m_Panel->menuVisible;
}

bool SessionOverlayMenu::visibleOrClosing() const
{
    return m_Panel && (m_Panel->menuVisible || m_Panel->closing);
}

bool SessionOverlayMenu::streamWindowActive() const
{
    SDL_Window* window = m_Context.window();
    if (window == nullptr) {
        return false;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Active means shown and neither hidden nor minimized; a null window counts as inactive.
    return (flags & SDL_WINDOW_SHOWN) != 0 &&
           (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool SessionOverlayMenu::takeKey(const SDL_KeyboardEvent& event)
{
    // Escape belongs to the menu while it is shown or closing.
    if (event.keysym.sym == SDLK_ESCAPE && visibleOrClosing()) {
        // The key down is swallowed and the key up goes back one page. While the menu is only
        // closing, both are swallowed without any effect.
        if (event.type == SDL_KEYUP && visible()) {
            m_Panel->goBack();
        }
        return true;
    }
    // Ctrl+Alt+Shift+O is matched by key or by scancode. Only the key down toggles the menu; its
    // key up is not taken.
    if ((event.keysym.sym == SDLK_o || event.keysym.scancode == SDL_SCANCODE_O) &&
        event.type == SDL_KEYDOWN && allModifiersHeld(event.keysym.mod)) {
        toggle();
        return true;
    }
    return false;
}

bool SessionOverlayMenu::takeMouseMotion(const SDL_MouseMotionEvent& event)
{
    SDL_Event wrapped{};
    wrapped.motion = event;
    // The button gets motion first so that it can track the pointer; while the menu is shown, no
    // motion reaches the stream.
    if (offerPointerToButton(wrapped)) {
        return true;
    }
    if (visible()) {
        return true;
    }
    const auto position = m_Context.preferences->overlayMenuPosition;
    const bool edgeMenu = position == SP::OMP_TOP_EDGE || position == SP::OMP_RIGHT_EDGE ||
                          position == SP::OMP_LEFT_EDGE;
    // An edge menu opens on motion only while it is neither open nor closing, and only more than
    // kMenuEdgeDelayMs after the last close.
    if (!edgeMenu || visibleOrClosing() || SDL_GetTicks() - m_ClosedTicks <= kMenuEdgeDelayMs) {
        return false;
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_Context.window(), &windowWidth, &windowHeight);
    // Example with a 1920-pixel-wide window: the right edge matches for x >= 1915, and the left or
    // top edge for x or y <= 5.
    const bool atEdge =
        (position == SP::OMP_TOP_EDGE && event.y <= kMenuEdgePixels) ||
        (position == SP::OMP_LEFT_EDGE && event.x <= kMenuEdgePixels) ||
        (position == SP::OMP_RIGHT_EDGE && event.x >= windowWidth - kMenuEdgePixels);
    if (!atEdge) {
        return false;
    }
    // With a mouse-initiated anchor, show arms the panel's auto-hide.
    show(QCursor::pos(), true);
    return true;
}

bool SessionOverlayMenu::takeMouseButton(const SDL_MouseButtonEvent& event)
{
    // Clicks on an open menu are the menu's; a release outside it closes it.
    if (visibleOrClosing()) {
        if (event.type == SDL_MOUSEBUTTONUP) {
            m_Panel->hideIfOutside(QCursor::pos());
        }
        return true;
    }
    SDL_Event wrapped{};
    wrapped.button = event;
    // Only the left button is offered to the floating button; other buttons pass on to the stream.
    return event.button == SDL_BUTTON_LEFT && offerPointerToButton(wrapped);
}

bool SessionOverlayMenu::takeFinger(const SDL_TouchFingerEvent& event)
{
    SDL_Event wrapped{};
    wrapped.tfinger = event;
    return offerPointerToButton(wrapped);
}

bool SessionOverlayMenu::takeControllerButton(const SDL_ControllerButtonEvent& event)
{
    if (visible()) {
        navigate(event);
        return true;
    }
    return takeHeldButtonRelease(event);
}

bool SessionOverlayMenu::offerPointerToButton(const SDL_Event& event)
{
    // Pointer events concern the button only when it exists and the button position is chosen.
    if (!m_Button || m_Context.preferences->overlayMenuPosition != SP::OMP_BUTTON) {
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Stream coordinates become global screen points for the button's Qt geometry, together
        // with whether the left button is held during the move.
        return m_Button->mouseMoveTo(m_Context.streamPointToGlobal(event.motion.x, event.motion.y),
                                     (event.motion.state & SDL_BUTTON_LMASK) != 0);
    case SDL_MOUSEBUTTONDOWN:
        return m_Button->mousePressAt(
            m_Context.streamPointToGlobal(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
        return m_Button->mouseReleaseAt(
            m_Context.streamPointToGlobal(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const QRect area = m_Context.streamArea();
        if (!area.isValid()) {
            return false;
        }
        // SDL gives finger positions normalized to 0..1; they are scaled into the stream area.
        // Example: an area at (100,50) sized 1600x900 with x=0.5 and y=0.25 gives (900,275).
        const QPoint point(area.x() + int(std::lround(area.width() * event.tfinger.x)),
                           area.y() + int(std::lround(area.height() * event.tfinger.y)));
        const int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            return m_Button->touchDownAt(finger, point);
        }
        if (event.type == SDL_FINGERMOTION) {
            return m_Button->touchMoveTo(finger, point);
        }
        return m_Button->touchUpAt(finger, point);
    }
    default: return false;
    }
}

void SessionOverlayMenu::syncWindows()
{
    if (streamWindowActive()) {
        if (!m_Button) {
            return;
        }
        const QRect area = m_Context.streamArea();
        // On an active window the button shows only for the button position while no menu is open
        // or closing; otherwise it is hidden.
        if (m_Context.preferences->overlayMenuPosition == SP::OMP_BUTTON && !visibleOrClosing()) {
            if (area.isValid()) {
                m_Button->showInRegion(area.x(), area.y(), area.width(), area.height());
            }
        }
        else {
            m_Button->hideButton();
        }
        return;
    }
    // An inactive window takes down all three top-level windows and drops any waiting toasts.
    if (visible()) {
        m_Panel->hideMenu();
    }
    if (m_Button) {
        m_Button->hideButton();
    }
    if (m_Toast) {
        m_Toast->hideNow();
    }
    m_ToastOrder.clear();
}

void SessionOverlayMenu::onFocusLost()
{
    if (visible()) {
        m_Panel->hideMenu();
    }
}

void SessionOverlayMenu::releaseCapture()
{
    // Records whether capture was actually on, relative or absolute, so that onClosed only takes
    // capture back when the menu took it away.
    m_CaptureReleased = false;
    if (StreamInputHandler* input = m_Context.input()) {
        if (SDL_GetRelativeMouseMode()) {
            m_CaptureReleased = true;
            input->setCaptureActive(false);
        }
        else if (input->absoluteCaptureActive()) {
            m_CaptureReleased = true;
            input->setCaptureActive(false);
        }
    }
    // Drops the motion events already queued from the captured pointer.
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

void SessionOverlayMenu::show(std::optional<QPoint> anchor, bool mouseInitiated)
{
    const SP::OverlayMenuPosition position = m_Context.preferences->overlayMenuPosition;
    // These checks come before releaseCapture, so a show that is refused leaves capture as it was.
    if (!m_Panel || visibleOrClosing() || !streamWindowActive() || position == SP::OMP_DISABLED) {
        return;
    }
    const QRect area = m_Context.streamArea();
    if (!area.isValid()) {
        return;
    }
    OverlayMenuPanel& panel = *m_Panel;
    releaseCapture();

    StreamInputHandler* input = m_Context.input();
    const bool swapFaceButtons = m_Context.preferences->swapFaceButtons;
    const GamepadUiStyle style = input != nullptr ? input->gamepadUiStyle() : GUS_XBOX;
    const bool connected = firstConnectedGamepad(input) != nullptr;
    const std::optional<SP::GamepadQuitCombo> quitCombo =
        input != nullptr ? input->gamepadQuitCombo() : std::nullopt;
    const QString hint =
        quitCombo ? gamepadQuitComboHint(*quitCombo, style, swapFaceButtons) : QString();
    const QString microphoneNote = m_Context.microphoneNote();
    // rebuildPages runs only when one of these inputs has changed since the panel last got them.
    if (connected != panel.gamepadConnected || style != panel.gamepadUiStyle ||
        swapFaceButtons != panel.swapFaceButtons || hint != panel.quitComboHint ||
        microphoneNote != panel.microphoneNote) {
        panel.gamepadConnected = connected;
        panel.gamepadUiStyle = style;
        panel.swapFaceButtons = swapFaceButtons;
        panel.quitComboHint = hint;
        panel.microphoneNote = microphoneNote;
        panel.rebuildPages();
    }

    updateHostFilesRow();
    m_Context.usb->scanForMenu();

    setStreamBitrate(m_Context.streamBitrateKbps());
    // applyMarks comes after the possible rebuild, since rebuilt pages lose their marks.
    applyMarks();

    panel.area = area;
    panel.placement = panelPlacement(position);
    if (position == SP::OMP_BUTTON) {
        // The button position anchors to the given point, else to the button's centre, else to the
        // cursor; other positions are anchored only when a point is given.
        panel.anchor = anchor ? *anchor : m_Button ? m_Button->geometry().center() : QCursor::pos();
        panel.anchored = true;
    }
    else {
        panel.anchor = anchor.value_or(QPoint());
        panel.anchored = anchor.has_value();
    }
    panel.autoHideArmed = mouseInitiated && anchor.has_value();
    panel.showMenu();
    if (position == SP::OMP_BUTTON && m_Button) {
        // The button stays hidden while its menu is open; syncWindows shows it again after the
        // close.
        m_Button->hideButton();
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu shown at (%d,%d) %dx%d", area.x(),
                area.y(), area.width(), area.height());
}

void SessionOverlayMenu::applyMarks()
{
    if (!m_Panel) {
        return;
    }
    m_Panel->setMicrophoneActive(m_Context.microphoneRunning());
    m_Panel->setGamepadMouseActive(anyGamepadEmulatingMouse(m_Context.input()));
    m_Panel->markMenuPosition(menuPositionAction(m_Context.preferences->overlayMenuPosition));
}

void SessionOverlayMenu::toggle()
{
    if (!m_Panel) {
        return;
    }
    if (m_Panel->menuVisible) {
        m_Panel->hideMenu();
    }
    else {
        show(std::nullopt, true);
    }
}

void SessionOverlayMenu::setMicrophoneActive(bool active)
{
    if (m_Panel) {
        m_Panel->setMicrophoneActive(active);
    }
}

void SessionOverlayMenu::setStreamBitrate(int kbps)
{
    // A choice being made (a commit pending or the slider held) wins.
    if (!m_Panel || m_Panel->pages.isEmpty() || m_Panel->commitTimer.isActive() ||
        m_Panel->sliderDragging) {
        return;
    }
    OverlayMenuPanel& panel = *m_Panel;
    // Clamped to the panel's range, so a stream rate above kMaxBitrateKbps shows as the maximum.
    // When the value is unchanged, nothing is repainted.
    const int shown = std::clamp(kbps, Panel::kMinBitrateKbps, Panel::kMaxBitrateKbps);
    if (shown == panel.bitrateKbps && shown == panel.committedBitrateKbps) {
        return;
    }
    panel.bitrateKbps = shown;
    panel.committedBitrateKbps = shown;
    panel.refreshBitrateLabels();
    panel.repaintNow();
}

void SessionOverlayMenu::setGamepadMouseActive(bool active)
{
    if (m_Panel) {
        m_Panel->setGamepadMouseActive(active);
    }
}

void SessionOverlayMenu::updateHostFilesRow()
{
    const auto [state, status] = m_Context.hostFilesRow();
    // With an empty status, the row is left as it is.
    if (!m_Panel || status.isEmpty()) {
        return;
    }
    const bool rebuild = m_Panel->hostFilesState != state;
    m_Panel->hostFilesState = state;
    m_Panel->hostFilesStatus = status;
    if (rebuild) {
        // The row's availability follows the state.
        m_Panel->rebuildPages();
    }
    else if (!m_Panel->pages.isEmpty()) {
        // For an unchanged state, only the Host Files item's subtitle on the main page is
        // replaced, found by its action, with no rebuild.
        for (Panel::MenuItem& item : m_Panel->pages[Panel::kMainPage].items) {
            if (item.action == Panel::MA_HOST_FILES) {
                item.subtitle = status;
                break;
            }
        }
    }
    m_Panel->repaintNow();
}

void SessionOverlayMenu::onAction(OverlayMenuPanel::MenuAction action)
{
    if (const std::optional<KeyCombo> combo = keyComboOfAction(action)) {
        if (action == Panel::MA_TOGGLE_FULLSCREEN) {
            // A fullscreen switch changes the window, so capture is restored below after a delay;
            // onClosed sees this flag and leaves capture alone.
            m_CaptureRestoreDeferred = true;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu action: %d", int(action));
        if (StreamInputHandler* input = m_Context.input()) {
            input->performSpecialKeyCombo(*combo);
        }
        if (m_CaptureRestoreDeferred) {
            m_CaptureRestoreDeferred = false;
            if (m_CaptureReleased) {
                // The window changes state first; capture is then taken on
                // the window as it is now.
                SDL_Delay(kCaptureRestoreDelayMs);
                SDL_FlushEvent(SDL_MOUSEMOTION);
                if (StreamInputHandler* input = m_Context.input()) {
                    input->setCaptureActive(true);
                }
                m_CaptureReleased = false;
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Deferred capture restore completed after window state change");
            }
        }
        return;
    }
    if (const std::optional<SP::OverlayMenuPosition> position = menuPositionOfAction(action)) {
        StreamingPreferences* preferences = m_Context.preferences;
        // The change signal fires only on a real change, but the preference is saved either way.
        if (*position != preferences->overlayMenuPosition) {
            preferences->overlayMenuPosition = *position;
            emit preferences->overlayMenuPositionChanged();
        }
        preferences->save();
        return;
    }
    switch (action) {
    case Panel::MA_TOGGLE_MICROPHONE: m_Context.toggleMicrophone(); break;
    case Panel::MA_TOGGLE_GAMEPAD_MOUSE: m_Context.toggleGamepadMouse(); break;
    case Panel::MA_HOST_FILES: m_Context.hostFilesAction(); break;
    default: break;  // the panel handles the others itself
    }
}

void SessionOverlayMenu::onClosed()
{
    // Starts the delay that takeMouseMotion checks before an edge menu may open again.
    m_ClosedTicks = SDL_GetTicks();
    if (m_CaptureReleased && !m_CaptureRestoreDeferred) {
        StreamInputHandler* input = m_Context.input();
        // Capture is only taken back on an active window, but the flag is cleared either way, so
        // it is not restored later.
        if (streamWindowActive() && input != nullptr) {
            input->setCaptureActive(true);
        }
        m_CaptureReleased = false;
    }
    syncWindows();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu closed, capture %s",
                m_CaptureRestoreDeferred ? "deferred" : "restored");
}

void SessionOverlayMenu::navigate(const SDL_ControllerButtonEvent& event)
{
    // Each press is remembered by controller and button so that its matching release is also taken
    // from the stream, even after the menu has closed.
    const std::pair<SDL_JoystickID, Uint8> key(event.which, event.button);
    if (event.type != SDL_CONTROLLERBUTTONDOWN) {
        takeHeldButtonRelease(event);
        return;  // releases are dropped
    }
    if (!visible()) {
        return;
    }
    // A button is stored only once, however many presses arrive.
    if (std::find(m_HeldPadButtons.begin(), m_HeldPadButtons.end(), key) ==
        m_HeldPadButtons.end()) {
        m_HeldPadButtons.push_back(key);
    }
    OverlayMenuPanel& panel = *m_Panel;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_A: panel.activateSelected(); break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: panel.goBack(); break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: panel.selectPrevious(); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: panel.selectNext(); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: panel.adjustBitrate(-1); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: panel.adjustBitrate(+1); break;
    default: break;
    }
}

bool SessionOverlayMenu::takeHeldButtonRelease(const SDL_ControllerButtonEvent& event)
{
    if (event.type != SDL_CONTROLLERBUTTONUP) {
        return false;
    }
    // Only the release of a press the menu took is kept from the stream; removing the entry lets
    // later releases of that button pass through.
    const auto held = std::find(m_HeldPadButtons.begin(), m_HeldPadButtons.end(),
                                std::make_pair(event.which, event.button));
    if (held == m_HeldPadButtons.end()) {
        return false;
    }
    m_HeldPadButtons.erase(held);
    return true;
}

void SessionOverlayMenu::showToast(const QString& text, int durationMs, ToastUrgency urgency)
{
    if (!m_Toast) {
        return;
    }
    const QRect area = m_Context.streamArea();
    // With no toast window or no stream area, the text is dropped rather than queued.
    if (!area.isValid()) {
        return;
    }
    // When offer refuses immediate display, any later showing happens through takeDue in
    // beforeQtEvents.
    if (m_ToastOrder.offer(ToastRequest{text, durationMs, urgency}, SDL_GetTicks64())) {
        m_Toast->showMessage(text, durationMs, area);
    }
}
