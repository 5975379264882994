// The session's side of the overlay windows drawn over the stream: their
// creation and deletion with the stream loop, the Qt event processing they
// need from the loop, and the toasts the session shows.
#include "streaming/session.h"

#include <QCoreApplication>

#include <SDL.h>

void Session::createOverlayWindows()
{
    // Top-level windows without a parent: they lie over the SDL stream window.
    m_OverlayToast = std::make_unique<OverlayToast>();
}

void Session::destroyOverlayWindows()
{
    if (m_OverlayToast) {
        m_OverlayToast->hideNow();
        m_OverlayToast.reset();
    }
}

bool Session::overlaysNeedPumping()
{
    return overlayMenuVisibleOrClosing() ||
           (m_OverlayToast && m_OverlayToast->needsContinuousPumping());
}

void Session::pumpOverlayWindows()
{
    m_Loop.lastOverlayPumpTicks = SDL_GetTicks();
    // The toast has no timer of its own: its fade starts here.
    if (m_OverlayToast) {
        m_OverlayToast->tick();
    }
    QCoreApplication::processEvents();
}

int Session::overlayToastMsUntilFade() const
{
    return m_OverlayToast ? m_OverlayToast->msUntilFade() : -1;
}

void Session::showOverlayToast(const QString& text, int durationMs)
{
    if (!m_OverlayToast) {
        return;
    }
    const QRect area = streamAreaRect();
    if (area.isValid()) {
        m_OverlayToast->showMessage(text, durationMs, area);
    }
}
