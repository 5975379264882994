/*
 * Decides from caller-given times whether an offered toast shows now or waits; offer and takeDue
 * both record what shows through markShown, and msUntilDue says when takeDue will next return
 * something.
 */
#include "overlay/toastorder.h"

#include <algorithm>

std::optional<ToastRequest> ToastOrder::offer(const ToastRequest& request, qint64 nowMs)
{
    // Only a strictly less urgent toast waits, and it replaces any toast already waiting; an
    // equally urgent one replaces the shown toast.
    const bool shownHoldsItsPlace =
        m_Shown && nowMs < m_ShownUntil && request.urgency < m_ShownUrgency;
    if (shownHoldsItsPlace) {
        m_Waiting = request;
        return std::nullopt;
    }
    markShown(request, nowMs);
    return request;
}

std::optional<ToastRequest> ToastOrder::takeDue(qint64 nowMs)
{
    if (!m_Waiting || (m_Shown && nowMs < m_ShownUntil)) {
        return std::nullopt;
    }
    ToastRequest due = *m_Waiting;
    m_Waiting.reset();
    markShown(due, nowMs);
    return due;
}

qint64 ToastOrder::msUntilDue(qint64 nowMs) const
{
    if (!m_Waiting) {
        return -1;
    }
    // With nothing marked shown, a waiting toast is due at once.
    return m_Shown ? std::max<qint64>(m_ShownUntil - nowMs, 0) : 0;
}

void ToastOrder::clear()
{
    m_Shown = false;
    m_Waiting.reset();
}

void ToastOrder::markShown(const ToastRequest& request, qint64 nowMs)
{
    m_Shown = true;
    m_ShownUrgency = request.urgency;
    m_ShownUntil = nowMs + std::max(request.durationMs, 0);
}
