// The session's side of the overlay: the gamepad-mouse notice in the status
// overlay and the menu's gamepad-mouse row. The overlay windows and the menu
// are SessionOverlayMenu's (sessionoverlaymenu.h).
#include "overlay/overlaymenuhints.h"
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"
#include "streaming/input/input.h"
#include "streaming/session/session.h"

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
    GamepadState* slot = SessionOverlayMenu::firstConnectedGamepad(m_InputHandler.get());
    const bool on =
        slot != nullptr &&
        m_InputHandler->setMouseEmulation(*slot, !StreamInputHandler::isMouseEmulationActive(*slot),
                                          StreamInputHandler::MouseEmulationSwitch::OverlayMenu);
    m_OverlayMenu->setGamepadMouseActive(on);
}
