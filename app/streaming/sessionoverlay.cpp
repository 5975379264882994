// The session's side of the overlay windows drawn over the stream: their
// creation and deletion with the stream loop, the Qt event processing they
// need from the loop, opening the menu with the session's state written
// into it, carrying out its actions, the floating button's pointer events
// and the toasts the session shows.
#include "overlay/overlaymenuhints.h"
#include "settings/streamingpreferences.h"
#include "streaming/input/gamepadmath/gamepadmath.h"
#include "streaming/input/input.h"
#include "streaming/session.h"

#include "streaming/sessionhostfiles.h"
#include "streaming/sessionmicrophone.h"
#include "streaming/sessionusb.h"

#include <QCoreApplication>
#include <QCursor>

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

using SP = StreamingPreferences;
using Panel = OverlayMenuPanel;

// Milliseconds that onOverlayMenuAction waits after a fullscreen toggle before it takes capture
// again. The wait goes through SDL_Delay, so it blocks the calling thread for that time.
constexpr Uint32 kCaptureRestoreDelayMs = 100;

// The key combination a menu action stands for; nullopt for the others.
std::optional<KeyCombo> keyComboOfAction(Panel::MenuAction action)
{
    // Actions listed here are carried out by the input handler as if their key combination had
    // been pressed. onOverlayMenuAction tries this mapping before menu positions and the remaining
    // actions, so an action mapped here never reaches those paths.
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

// The first slot that holds a controller, or null.
GamepadState* firstConnectedGamepad(StreamInputHandler* input)
{
    if (input == nullptr) {
        return nullptr;
    }
    // Slots are scanned in order, so the lowest slot holding a controller wins. The menu's
    // gamepad-mouse toggle and the notice's button style both follow that one pad.
    for (GamepadState& slot : input->gamepadSlots()) {
        if (slot.controller != nullptr) {
            return &slot;
        }
    }
    return nullptr;
}

bool anyGamepadEmulatingMouse(StreamInputHandler* input)
{
    if (input == nullptr) {
        return false;
    }
    const auto& pads = input->gamepadSlots();
    // A nonzero emulation timer id is what marks emulation as on, because
    // toggleGamepadMouseFromMenu sets it back to 0 when it stops. A slot that keeps a timer but
    // has lost its controller does not count.
    return std::any_of(pads.begin(), pads.end(), [](const GamepadState& slot) {
        return slot.controller != nullptr && slot.mouseEmulationTimer != 0;
    });
}

}  // namespace

// The callbacks capture this, so the windows must be destroyed before the Session. m_Usb is
// dereferenced without a check and must already exist. Its device list is published after
// onRebuilt is set, so a rebuild caused by that list already reapplies the marks.
void Session::createOverlayWindows()
{
    // Top-level windows without a parent: they lie over the SDL stream window.
    m_OverlayPanel = std::make_unique<OverlayMenuPanel>();
    m_OverlayPanel->onAction = [this](Panel::MenuAction action) { onOverlayMenuAction(action); };
    m_OverlayPanel->onClosed = [this] { onOverlayMenuClosed(); };
    // Pages rebuilt while the menu shows (a device list arriving) come back
    // with the toggles off and no position marked: they are applied again.
    m_OverlayPanel->onRebuilt = [this] {
        if (overlayMenuVisible()) {
            applyOverlayMenuMarks();
        }
    };
    m_OverlayPanel->onUsbActivate = [this](const QString& busId) {
        m_Usb->onUsbDeviceChosen(busId);
    };
    m_OverlayPanel->onUsbRelease = [this] { m_Usb->onUsbReleaseRequested(); };
    m_OverlayPanel->onBitrateChanged = [this](int kbps) { onRuntimeBitrateRequested(kbps); };
    m_Usb->publishUsbDevicesToOverlay();
    m_OverlayToast = std::make_unique<OverlayToast>();
    m_OverlayButton = std::make_unique<OverlayMenuButton>();
    m_OverlayButton->setEventPump(&Session::onOverlayButtonWake);
    m_OverlayButton->onClicked = [this](QPoint point, bool fromMouse) {
        onOverlayMenuRequestedAt(point, fromMouse);
    };
}

// Each window is hidden before it is destroyed, and each step checks for null. A second call, or a
// call before createOverlayWindows, therefore does nothing. The button's pump is cleared before
// the button goes.
void Session::destroyOverlayWindows()
{
    if (m_OverlayPanel) {
        m_OverlayPanel->hideMenu();
        m_OverlayPanel.reset();
    }
    if (m_OverlayButton) {
        m_OverlayButton->hideButton();
        m_OverlayButton->setEventPump({});
        m_OverlayButton.reset();
    }
    if (m_OverlayToast) {
        m_OverlayToast->hideNow();
        m_OverlayToast.reset();
    }
}

// The loop keeps calling pumpOverlayWindows while this is true. That holds while the menu is shown
// or still closing, while the button or toast asks for continuous pumping, or while the USB part
// needs it. m_Usb must exist.
bool Session::overlaysNeedPumping()
{
    return overlayMenuVisibleOrClosing() ||
           (m_OverlayButton && m_OverlayButton->needsContinuousPumping()) ||
           (m_OverlayToast && m_OverlayToast->needsContinuousPumping()) || m_Usb->needsPumping();
}

void Session::pumpOverlayWindows()
{
    // The pump time is kept in the loop state. The button's pump request is cleared before events
    // are processed, so a request raised during processEvents stays set for the next round.
    m_Loop.lastOverlayPumpTicks = SDL_GetTicks();
    if (m_OverlayButton) {
        m_OverlayButton->clearPumpRequest();
    }
    // The toast has no timer of its own: its fade starts here.
    if (m_OverlayToast) {
        m_OverlayToast->tick();
    }
    // Qt's queue is drained here, on the calling thread. The menu, button and toast react to input
    // and repaint as often as the loop calls this.
    QCoreApplication::processEvents();
}

bool Session::overlayMenuVisible() const
{
    return m_OverlayPanel && m_OverlayPanel->menuVisible;
}

bool Session::overlayMenuVisibleOrClosing() const
{
    // A menu that is still closing counts as present. This keeps a new menu from opening, and the
    // button from returning, until the old menu has fully gone.
    return m_OverlayPanel && (m_OverlayPanel->menuVisible || m_OverlayPanel->closing);
}

bool Session::isStreamWindowActive()
{
    if (m_Window == nullptr) {
        return false;
    }
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    // Active means shown and neither hidden nor minimized; focus is not checked.
    return (flags & SDL_WINDOW_SHOWN) != 0 &&
           (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool Session::offerPointerToOverlayButton(const SDL_Event& event)
{
    // Returns whether the button consumed the event. Nothing is taken unless the menu position
    // preference is the floating button.
    if (!m_OverlayButton || m_Preferences->overlayMenuPosition != SP::OMP_BUTTON) {
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return m_OverlayButton->mouseMoveTo(mapStreamPointToGlobal(event.motion.x, event.motion.y),
                                            (event.motion.state & SDL_BUTTON_LMASK) != 0);
    case SDL_MOUSEBUTTONDOWN:
        return m_OverlayButton->mousePressAt(
            mapStreamPointToGlobal(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
        return m_OverlayButton->mouseReleaseAt(
            mapStreamPointToGlobal(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const QRect area = streamAreaRect();
        if (!area.isValid()) {
            return false;
        }
        // Touch coordinates are normalized 0..1 and scaled over the stream area. For example, an
        // area at (100,50) sized 1920x1080 with a finger at x 0.5, y 0.25 gives (1060, 320).
        const QPoint point(area.x() + int(std::lround(area.width() * event.tfinger.x)),
                           area.y() + int(std::lround(area.height() * event.tfinger.y)));
        // The finger id lets the button tell several touches apart across down, move and up.
        const int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            return m_OverlayButton->touchDownAt(finger, point);
        }
        if (event.type == SDL_FINGERMOTION) {
            return m_OverlayButton->touchMoveTo(finger, point);
        }
        return m_OverlayButton->touchUpAt(finger, point);
    }
    default: return false;
    }
}

void Session::syncOverlayWindows()
{
    // While the window is active, only the button is managed here; menu and toast are left as they
    // are. The button shows only in button mode with no menu open or closing, and a zero-sized
    // area leaves it as it was.
    if (isStreamWindowActive()) {
        if (!m_OverlayButton) {
            return;
        }
        const QRect area = streamAreaRect();
        if (m_Preferences->overlayMenuPosition == SP::OMP_BUTTON &&
            !overlayMenuVisibleOrClosing()) {
            if (area.isValid()) {
                m_OverlayButton->showInRegion(area.x(), area.y(), area.width(), area.height());
            }
        }
        else {
            m_OverlayButton->hideButton();
        }
        return;
    }
    // Once the window is hidden, minimized or gone, all three overlays are taken down.
    if (overlayMenuVisible()) {
        m_OverlayPanel->hideMenu();
    }
    if (m_OverlayButton) {
        m_OverlayButton->hideButton();
    }
    if (m_OverlayToast) {
        m_OverlayToast->hideNow();
    }
}

void Session::showOverlayMenu()
{
    showOverlayMenu(std::nullopt, true);
}

void Session::releaseCaptureForMenu()
{
    // The flag records whether capture was held, in relative or absolute mode, so that closing the
    // menu gives it back. If neither was held, the flag stays false and nothing is restored later.
    m_CaptureReleasedForMenu = false;
    if (m_InputHandler) {
        if (SDL_GetRelativeMouseMode()) {
            m_CaptureReleasedForMenu = true;
            m_InputHandler->setCaptureActive(false);
        }
        else if (m_InputHandler->absoluteCaptureActive()) {
            m_CaptureReleasedForMenu = true;
            m_InputHandler->setCaptureActive(false);
        }
    }
    // Motion queued while the mouse was still captured is dropped, so it is not handled after the
    // menu opens.
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

void Session::showOverlayMenu(std::optional<QPoint> anchor, bool mouseInitiated)
{
    const SP::OverlayMenuPosition position = m_Preferences->overlayMenuPosition;
    // Capture is released only after these checks and a valid area, so a refused request leaves
    // capture untouched.
    if (!m_OverlayPanel || overlayMenuVisibleOrClosing() || !isStreamWindowActive() ||
        position == SP::OMP_DISABLED) {
        return;
    }
    const QRect area = streamAreaRect();
    if (!area.isValid()) {
        return;
    }
    OverlayMenuPanel& panel = *m_OverlayPanel;
    releaseCaptureForMenu();

    // Without an input handler, the Xbox style is used and there is no quit-combo hint.
    const GamepadUiStyle style = m_InputHandler ? m_InputHandler->gamepadUiStyle() : GUS_XBOX;
    const bool connected = firstConnectedGamepad(m_InputHandler.get()) != nullptr;
    const std::optional<SP::GamepadQuitCombo> quitCombo =
        m_InputHandler ? m_InputHandler->gamepadQuitCombo() : std::nullopt;
    const QString hint =
        quitCombo ? gamepadQuitComboHint(*quitCombo, style, m_Preferences->swapFaceButtons)
                  : QString();
    // Pages are rebuilt only when a gamepad-related field changed, because a rebuild clears the
    // toggles and the position mark. applyOverlayMenuMarks below puts them back.
    if (connected != panel.gamepadConnected || style != panel.gamepadUiStyle ||
        m_Preferences->swapFaceButtons != panel.swapFaceButtons || hint != panel.quitComboHint) {
        panel.gamepadConnected = connected;
        panel.gamepadUiStyle = style;
        panel.swapFaceButtons = m_Preferences->swapFaceButtons;
        panel.quitComboHint = hint;
        panel.rebuildPages();
    }

    updateHostFilesRow();
    m_Usb->scanForMenu();

    // The slider is reset from preferences unless the panel's commit timer is running, in which
    // case the panel's value is kept. A preference above kMaxBitrateKbps is shown as
    // kMaxBitrateKbps.
    if (!panel.pages.isEmpty() && !panel.commitTimer.isActive()) {
        const int kbps =
            std::clamp(m_Preferences->bitrateKbps, Panel::kMinBitrateKbps, Panel::kMaxBitrateKbps);
        panel.bitrateKbps = kbps;
        panel.committedBitrateKbps = kbps;
        panel.refreshBitrateLabels();
        panel.repaintNow();
    }
    applyOverlayMenuMarks();

    panel.area = area;
    panel.placement = panelPlacement(position);
    // In button mode the menu is always anchored: to the given point, else the button's centre,
    // else the cursor. Other modes are anchored only by an explicit point.
    if (position == SP::OMP_BUTTON) {
        panel.anchor = anchor            ? *anchor
                       : m_OverlayButton ? m_OverlayButton->geometry().center()
                                         : QCursor::pos();
        panel.anchored = true;
    }
    else {
        panel.anchor = anchor.value_or(QPoint());
        panel.anchored = anchor.has_value();
    }
    // The parameterless overload and toggleOverlayMenu pass no anchor, so a menu they open is
    // never armed to auto-hide.
    panel.autoHideArmed = mouseInitiated && anchor.has_value();
    panel.showMenu();
    if (position == SP::OMP_BUTTON && m_OverlayButton) {
        m_OverlayButton->hideButton();
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu shown at (%d,%d) %dx%d", area.x(),
                area.y(), area.width(), area.height());
}

void Session::applyOverlayMenuMarks()
{
    if (!m_OverlayPanel) {
        return;
    }
    // Each mark is read from its live source on every call, so it stays correct after any rebuild.
    // m_Microphone must exist.
    m_OverlayPanel->setMicrophoneActive(m_Microphone->running());
    m_OverlayPanel->setGamepadMouseActive(anyGamepadEmulatingMouse(m_InputHandler.get()));
    m_OverlayPanel->markMenuPosition(menuPositionAction(m_Preferences->overlayMenuPosition));
}

void Session::toggleOverlayMenu()
{
    if (!m_OverlayPanel) {
        return;
    }
    // A hidden but still closing menu is not reopened, because showOverlayMenu refuses while
    // closing.
    if (m_OverlayPanel->menuVisible) {
        m_OverlayPanel->hideMenu();
    }
    else {
        showOverlayMenu(std::nullopt, true);
    }
}

void Session::onOverlayMenuRequestedAt(QPoint point, bool fromMouse)
{
    showOverlayMenu(point, fromMouse);
}

void Session::updateHostFilesRow()
{
    const QString& statusText = m_HostFiles->statusText();
    // While the status text is empty nothing changes, and the row keeps its last status.
    if (!m_OverlayPanel || statusText.isEmpty()) {
        return;
    }
    const bool rebuild = m_OverlayPanel->hostFilesState != m_HostFiles->state();
    m_OverlayPanel->hostFilesState = m_HostFiles->state();
    m_OverlayPanel->hostFilesStatus = statusText;
    // With the same state, only the subtitle of the first host-files row on the main page is
    // replaced. When pages are empty, only the stored status changes.
    if (rebuild) {
        // The row's availability follows the state.
        m_OverlayPanel->rebuildPages();
    }
    else if (!m_OverlayPanel->pages.isEmpty()) {
        for (Panel::MenuItem& item : m_OverlayPanel->pages[Panel::kMainPage].items) {
            if (item.action == Panel::MA_HOST_FILES) {
                item.subtitle = statusText;
                break;
            }
        }
    }
    m_OverlayPanel->repaintNow();
}

void Session::updateGamepadMouseNotice(bool active)
{
    // The count tracks pads emulating the mouse. Two pads on gives 2; turning one off gives 1 and
    // refreshes the text; turning the other off gives 0, which disables and empties the overlay.
    // Any value below 1 hides the notice.
    m_GamepadMouseCount += active ? 1 : -1;
    if (m_GamepadMouseCount < 1) {
        if (m_OverlayManager.isOverlayEnabled(Overlay::OverlayStatus)) {
            m_OverlayManager.setOverlayEnabled(Overlay::OverlayStatus, false);
            m_OverlayManager.setOverlayText(Overlay::OverlayStatus, "");
            m_OverlayManager.refreshOverlay(Overlay::OverlayStatus);
        }
        return;
    }
    // The style comes from the input handler only while a controller is connected; otherwise the
    // Xbox style is used.
    const GamepadUiStyle style = firstConnectedGamepad(m_InputHandler.get()) != nullptr
                                     ? m_InputHandler->gamepadUiStyle()
                                     : GUS_XBOX;
    // The overlay cuts the text to its buffer at a character boundary.
    m_OverlayManager.setOverlayText(Overlay::OverlayStatus,
                                    gamepadMouseNoticeText(style).toUtf8().constData());
    if (!m_OverlayManager.isOverlayEnabled(Overlay::OverlayStatus)) {
        m_OverlayManager.setOverlayEnabled(Overlay::OverlayStatus, true);
    }
    m_OverlayManager.refreshOverlay(Overlay::OverlayStatus);
}

void Session::toggleGamepadMouseFromMenu()
{
    if (!m_InputHandler) {
        return;
    }
    bool on = false;
    // Only the first connected pad is toggled. The slot pointer is the timer callback's argument,
    // so the slot must stay valid while the timer runs.
    if (GamepadState* slot = firstConnectedGamepad(m_InputHandler.get())) {
        if (slot->mouseEmulationTimer == 0) {
            m_InputHandler->sendGamepadState(*slot);
            slot->mouseEmulationDeadzone = m_InputHandler->gamepadDeadzone();
            slot->mouseEmulationTimer =
                SDL_AddTimer(GamepadMath::kMouseEmulationIntervalMs,
                             &StreamInputHandler::mouseEmulationTimerCallback, slot);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation active (via menu)");
            updateGamepadMouseNotice(true);
            on = true;
        }
        else {
            SDL_RemoveTimer(slot->mouseEmulationTimer);
            // Zeroing the id is what anyGamepadEmulatingMouse and the next toggle read as off.
            slot->mouseEmulationTimer = 0;
            m_InputHandler->releaseEmulatedMouseButtons(*slot);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation deactivated (via menu)");
            updateGamepadMouseNotice(false);
        }
    }
    // The mark ends up off both when emulation was stopped and when no pad is connected.
    if (m_OverlayPanel) {
        m_OverlayPanel->setGamepadMouseActive(on);
    }
}

void Session::onOverlayMenuAction(OverlayMenuPanel::MenuAction action)
{
    if (const std::optional<KeyCombo> combo = keyComboOfAction(action)) {
        // While this flag is set, onOverlayMenuClosed leaves capture alone. This method restores
        // it after the delay, against the window's new state.
        if (action == Panel::MA_TOGGLE_FULLSCREEN) {
            m_CaptureRestoreDeferred = true;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu action: %d", int(action));
        if (m_InputHandler) {
            m_InputHandler->performSpecialKeyCombo(*combo);
        }
        // The flag is cleared before the restore, so a later close of the menu goes back to
        // restoring capture itself.
        if (m_CaptureRestoreDeferred) {
            m_CaptureRestoreDeferred = false;
            if (m_CaptureReleasedForMenu) {
                // The window changes state first; capture is then taken on
                // the window as it is now.
                SDL_Delay(kCaptureRestoreDelayMs);
                SDL_FlushEvent(SDL_MOUSEMOTION);
                if (m_InputHandler) {
                    m_InputHandler->setCaptureActive(true);
                }
                m_CaptureReleasedForMenu = false;
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Deferred capture restore completed after window state change");
            }
        }
        return;
    }
    if (const std::optional<SP::OverlayMenuPosition> position = menuPositionOfAction(action)) {
        // The signal fires only on a real change, but preferences are saved every time.
        if (*position != m_Preferences->overlayMenuPosition) {
            m_Preferences->overlayMenuPosition = *position;
            emit m_Preferences->overlayMenuPositionChanged();
        }
        m_Preferences->save();
        return;
    }
    switch (action) {
    case Panel::MA_TOGGLE_MICROPHONE: m_Microphone->requestToggle(); break;
    case Panel::MA_TOGGLE_GAMEPAD_MOUSE: toggleGamepadMouseFromMenu(); break;
    case Panel::MA_HOST_FILES: m_HostFiles->handleAction(); break;
    default: break;  // the panel handles the others itself
    }
}

void Session::onOverlayMenuClosed()
{
    m_MenuClosedTicks = SDL_GetTicks();
    // When the window is not active, capture is not retaken, but the flag is still cleared, so it
    // is never retaken later for this menu.
    if (m_CaptureReleasedForMenu && !m_CaptureRestoreDeferred) {
        if (isStreamWindowActive() && m_InputHandler) {
            m_InputHandler->setCaptureActive(true);
        }
        m_CaptureReleasedForMenu = false;
    }
    syncOverlayWindows();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Qt overlay menu closed, capture %s",
                m_CaptureRestoreDeferred ? "deferred" : "restored");
}

void Session::navigateOverlayMenu(const SDL_ControllerButtonEvent& event)
{
    const std::pair<SDL_JoystickID, Uint8> key(event.which, event.button);
    // Every release goes to takeMenuButtonRelease and is then dropped, whether or not the menu is
    // shown.
    if (event.type != SDL_CONTROLLERBUTTONDOWN) {
        takeMenuButtonRelease(event);
        return;  // releases are dropped
    }
    if (!overlayMenuVisible()) {
        return;
    }
    // Each joystick and button pair is stored once, so its release can be matched to a press the
    // menu consumed.
    if (std::find(m_MenuHeldPadButtons.begin(), m_MenuHeldPadButtons.end(), key) ==
        m_MenuHeldPadButtons.end()) {
        m_MenuHeldPadButtons.push_back(key);
    }
    OverlayMenuPanel& panel = *m_OverlayPanel;
    // B and Start both go back, and left or right steps the bitrate by one unit.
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

bool Session::takeMenuButtonRelease(const SDL_ControllerButtonEvent& event)
{
    // Returns true, and forgets the pair, only for a release whose press the menu recorded.
    // Presses and unmatched releases give false.
    if (event.type != SDL_CONTROLLERBUTTONUP) {
        return false;
    }
    const auto held = std::find(m_MenuHeldPadButtons.begin(), m_MenuHeldPadButtons.end(),
                                std::make_pair(event.which, event.button));
    if (held == m_MenuHeldPadButtons.end()) {
        return false;
    }
    m_MenuHeldPadButtons.erase(held);
    return true;
}

int Session::overlayToastMsUntilFade() const
{
    // Gives -1 when there is no toast.
    return m_OverlayToast ? m_OverlayToast->msUntilFade() : -1;
}

void Session::showOverlayToast(const QString& text, int durationMs)
{
    if (!m_OverlayToast) {
        return;
    }
    const QRect area = streamAreaRect();
    // The message is dropped when there is no valid stream area.
    if (area.isValid()) {
        m_OverlayToast->showMessage(text, durationMs, area);
    }
}
