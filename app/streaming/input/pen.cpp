// Pen state of the handler. Pen pointer messages only exist on Windows, where
// the window subclass delivers them; elsewhere there is never a pen to end.
#include "streaming/input/input.h"

bool StreamInputHandler::cancelPenInput()
{
    m_PenCancelPending = false;
    return true;
}

void StreamInputHandler::resetPenState(bool keepSuppressed)
{
    const int32_t id =
        m_PenActive ? static_cast<int32_t>(m_ActivePenPointerId) : m_PassThroughPointerId;
    if (m_PenActive || m_PassThroughPointerId != -1 || m_PenCancelPending) {
        cancelPenInput();
    }
    m_ActivePenPointerId = 0;
    m_PassThroughPointerId = -1;
    m_PenActive = false;
    m_HasLastPenState = false;
    m_SuppressedPointerId = keepSuppressed && id != -1 ? id : -1;
}

void StreamInputHandler::detachPenInput(bool keepSuppressed)
{
    resetPenState(keepSuppressed);
    m_PenHwnd = nullptr;
    m_PenSubclassContext = nullptr;
    m_PenSubclassed = false;
}

void StreamInputHandler::attachPenInput() {}

bool StreamInputHandler::handlePenPointerMessage(unsigned int, uintptr_t)
{
    return false;
}
