// The host's cursor drawn locally. Minimal bodies until the cursor work
// fills them in; the visibility rule is already the real one.
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include <zrcore.h>

bool StreamInputHandler::shouldShowLocalCursor()
{
    // A host without cursor synchronisation never hides the local cursor.
    const bool hostSyncsCursor = (ZrGetHostFeatureFlags() & HOST_FEATURE_CURSOR_SYNC) != 0;
    return m_ShowLocalCursor && (!(m_LocalCursorMode && hostSyncsCursor) || m_RemoteCursorVisible);
}

void StreamInputHandler::updateCursorVisibility()
{
    if (m_LocalCursorMode && m_RemoteCursor != nullptr) {
        SDL_SetCursor(m_RemoteCursor);
    }
    SDL_ShowCursor(shouldShowLocalCursor() ? SDL_ENABLE : SDL_DISABLE);
}

void StreamInputHandler::setRemoteCursor(SDL_Cursor* cursor)
{
    SDL_Cursor* old = m_RemoteCursor;
    m_RemoteCursor = cursor;
    if (old != nullptr) {
        if (SDL_GetCursor() == old) {
            SDL_SetCursor(cursor);
        }
        SDL_FreeCursor(old);
    }
}

void StreamInputHandler::applyRemoteCursorUpdate(const RemoteCursorUpdate&) {}

Uint32 StreamInputHandler::cursorHideTimerCallback(Uint32, void*)
{
    return 0;
}

void StreamInputHandler::onCursorHideTimer() {}

RemoteCursorMetrics analyzeRemoteCursorImage(int, int, int, int, const QByteArray&)
{
    return {};
}

RemoteCursorShape classifyRemoteCursorShape(const RemoteCursorMetrics&)
{
    return RCS_UNKNOWN;
}
