// The session's side of the overlay: the gamepad-mouse notice in the status
// overlay and the menu's gamepad-mouse row. The overlay windows and the menu
// are SessionOverlayMenu's (sessionoverlaymenu.h).
#include "overlay/overlaymenuhints.h"
#include "streaming/input/gamepadmath/gamepadmath.h"
#include "streaming/input/input.h"
#include "streaming/session.h"
#include "streaming/sessionoverlaymenu.h"

#include <SDL.h>

void Session::showOverlayMenu()
{
    m_OverlayMenu->show(std::nullopt, true);
}

void Session::showOverlayToast(const QString& text, int durationMs)
{
    m_OverlayMenu->showToast(text, durationMs);
}

void Session::updateHostFilesRow()
{
    m_OverlayMenu->updateHostFilesRow();
}

void Session::updateGamepadMouseNotice(bool active)
{
    m_GamepadMouseCount += active ? 1 : -1;
    if (m_GamepadMouseCount < 1) {
        if (m_OverlayManager.isOverlayEnabled(Overlay::OverlayStatus)) {
            m_OverlayManager.setOverlayEnabled(Overlay::OverlayStatus, false);
            m_OverlayManager.setOverlayText(Overlay::OverlayStatus, "");
            m_OverlayManager.refreshOverlay(Overlay::OverlayStatus);
        }
        return;
    }
    const GamepadUiStyle style =
        SessionOverlayMenu::firstConnectedGamepad(m_InputHandler.get()) != nullptr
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
    if (GamepadState* slot = SessionOverlayMenu::firstConnectedGamepad(m_InputHandler.get())) {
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
            slot->mouseEmulationTimer = 0;
            m_InputHandler->releaseEmulatedMouseButtons(*slot);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation deactivated (via menu)");
            updateGamepadMouseNotice(false);
        }
    }
    m_OverlayMenu->setGamepadMouseActive(on);
}
