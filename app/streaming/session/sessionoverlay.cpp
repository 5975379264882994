// The session's side of the overlay: the gamepad-mouse notice in the status
// overlay, the menu's gamepad-mouse row and the statistics' wrap width. The overlay windows and the menu
// are SessionOverlayMenu's (sessionoverlaymenu.h).
#include "overlay/overlaymenubutton.h"
#include "overlay/overlaymenuhints.h"
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"
#include "streaming/input/input.h"
#include "streaming/session/session.h"

#include <SDL.h>

#include <algorithm>

void Session::showOverlayMenu()
{
    m_OverlayMenu->show(std::nullopt, true);
}

void Session::showOverlayToast(const QString& text, int durationMs)
{
    m_OverlayMenu->showToast(text, durationMs);
}

void Session::showConnectionToast(const QString& text, int durationMs)
{
    m_OverlayMenu->showToast(text, durationMs, ToastUrgency::Connection);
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

void Session::updateStatisticsWrapWidth()
{
    if (m_Window == nullptr) {
        return;
    }
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    SDL_GetWindowSizeInPixels(m_Window, &pixelWidth, &pixelHeight);
    if (width <= 0 || pixelWidth <= 0) {
        return;
    }
    // The floating button sits in a top corner, 10 px in (logical units);
    // the statistics sit at the top, centred by some renderers: clear of a
    // button on either side, they wrap within what lies between.
    const int buttonArea = OverlayMenuButton::kSize + 2 * OverlayMenuButton::kMargin;
    const int reserved = 2 * buttonArea * pixelWidth / width;
    const int wrapWidth = std::max(pixelWidth - reserved, buttonArea);
    if (wrapWidth == m_OverlayManager.wrapWidth(Overlay::OverlayStats)) {
        return;
    }
    m_OverlayManager.setWrapWidth(Overlay::OverlayStats, wrapWidth);
    if (m_OverlayManager.isOverlayEnabled(Overlay::OverlayStats)) {
        m_OverlayManager.refreshOverlay(Overlay::OverlayStats);
    }
}
