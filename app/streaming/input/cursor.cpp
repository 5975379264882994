// The host's cursor drawn locally: its visibility with a delayed hide, its
// shape shown as the matching system cursor when recognised, else as a
// colour cursor made from the host's bitmap.
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"
#include "streaming/seam/streamuserevent.h"

#include <zrcore.h>

#include <QtGlobal>

namespace {

// Brief hides (the host redrawing its cursor) do not flicker the pointer.
constexpr Uint32 kCursorHideDelayMs = 150;

// CORVANTIS_NATIVE_CURSOR=0 turns shape recognition off: every bitmap is
// shown as it is. Read once, at the first bitmap.
bool nativeCursorsEnabled()
{
    static const bool enabled = qgetenv("CORVANTIS_NATIVE_CURSOR") != "0";
    return enabled;
}

SDL_SystemCursor systemCursorFor(RemoteCursorShape shape)
{
    switch (shape) {
    case RCS_ARROW: return SDL_SYSTEM_CURSOR_ARROW;
    case RCS_WAIT_ARROW: return SDL_SYSTEM_CURSOR_WAITARROW;
    case RCS_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case RCS_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case RCS_HAND: return SDL_SYSTEM_CURSOR_HAND;
    case RCS_SIZE_WE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case RCS_SIZE_NS: return SDL_SYSTEM_CURSOR_SIZENS;
    case RCS_SIZE_NWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case RCS_SIZE_NESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case RCS_UNKNOWN: break;
    }
    return SDL_NUM_SYSTEM_CURSORS;
}

bool isUsableBitmap(const RemoteCursorUpdate& update)
{
    return update.width != 0 && update.height != 0 && update.hotspotX >= 0 &&
           update.hotspotX < update.width && update.hotspotY >= 0 &&
           update.hotspotY < update.height &&
           update.image.size() == qsizetype(update.width) * update.height * 4;
}

}  // namespace

bool StreamInputHandler::shouldShowLocalCursor()
{
    // A host without cursor synchronisation never hides the local cursor.
    const bool hostSyncsCursor = (ZrGetHostFeatureFlags() & HOST_FEATURE_CURSOR_SYNC) != 0;
    return m_Cursor.showLocalCursor &&
           (!(m_Cursor.localCursorMode && hostSyncsCursor) || m_Cursor.remoteCursorVisible);
}

void StreamInputHandler::updateCursorVisibility()
{
    if (m_Cursor.localCursorMode && m_Cursor.remoteCursor != nullptr) {
        SDL_SetCursor(m_Cursor.remoteCursor);
    }
    SDL_ShowCursor(shouldShowLocalCursor() ? SDL_ENABLE : SDL_DISABLE);
}

void StreamInputHandler::setRemoteCursor(SDL_Cursor* cursor)
{
    // The old cursor is freed only once the new one is current, so SDL never
    // holds a freed cursor as its current one.
    SDL_Cursor* old = m_Cursor.remoteCursor;
    m_Cursor.remoteCursor = cursor;
    if (old != nullptr) {
        if (SDL_GetCursor() == old) {
            SDL_SetCursor(cursor);
        }
        SDL_FreeCursor(old);
    }
}

void StreamInputHandler::applyRemoteCursorUpdate(const RemoteCursorUpdate& update)
{
    if (update.visible) {
        if (m_Cursor.cursorHideTimer != 0) {
            SDL_RemoveTimer(m_Cursor.cursorHideTimer);
            m_Cursor.cursorHideTimer = 0;
        }
        m_Cursor.remoteCursorVisible = true;
    }
    else if (m_Cursor.remoteCursorVisible && m_Cursor.cursorHideTimer == 0) {
        m_Cursor.cursorHideTimer =
            SDL_AddTimer(kCursorHideDelayMs, cursorHideTimerCallback, nullptr);
        if (m_Cursor.cursorHideTimer == 0) {
            m_Cursor.remoteCursorVisible = false;
        }
    }

    // A failure on the way leaves the previous cursor in place.
    auto applyImage = [&]() {
        if (!isUsableBitmap(update)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Ignoring invalid remote cursor shape %u",
                        update.shapeId);
            return;
        }

        const RemoteCursorMetrics metrics =
            nativeCursorsEnabled()
                ? analyzeRemoteCursorImage(update.width, update.height, update.hotspotX,
                                           update.hotspotY, update.image)
                : RemoteCursorMetrics{};
        const RemoteCursorShape shape = classifyRemoteCursorShape(metrics);

        if (shape != m_Cursor.remoteCursorShape) {
            if (shape == RCS_UNKNOWN && metrics.valid) {
                SDL_LogVerbose(
                    SDL_LOG_CATEGORY_APPLICATION,
                    "Unclassified remote cursor %ux%u: box=%dx%d fill=%.3f hotspot=(%.2f,%.2f) "
                    "symV=%.3f symH=%.3f symRot180=%.3f corr=%.3f centerFill=%.3f firstRow=%.3f "
                    "widestRow=%.3f topWidth=%.3f violations=%d",
                    unsigned(update.width), unsigned(update.height), metrics.boxWidth,
                    metrics.boxHeight, metrics.fill, metrics.hotX, metrics.hotY, metrics.symV,
                    metrics.symH, metrics.symRot180, metrics.corr, metrics.centerFill,
                    metrics.firstRowRatio, metrics.topRowsRatio, metrics.widestRowPosition,
                    metrics.violations);
            }
            m_Cursor.remoteCursorShape = shape;
        }
        else if (shape != RCS_UNKNOWN && m_Cursor.remoteCursor != nullptr) {
            return;  // the system cursor in use already fits
        }

        if (shape != RCS_UNKNOWN) {
            const SDL_SystemCursor id = systemCursorFor(shape);
            if (SDL_Cursor* cursor = SDL_CreateSystemCursor(id)) {
                setRemoteCursor(cursor);
                return;
            }
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create system cursor %d: %s",
                        int(id), SDL_GetError());
            m_Cursor.remoteCursorShape = RCS_UNKNOWN;
        }

        // SDL only reads the pixels while it makes the cursor.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<char*>(update.image.constData()), update.width, update.height, 32,
            update.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create remote cursor surface: %s",
                        SDL_GetError());
            return;
        }
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, update.hotspotX, update.hotspotY);
        SDL_FreeSurface(surface);
        if (cursor == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create remote cursor: %s",
                        SDL_GetError());
            return;
        }
        setRemoteCursor(cursor);
    };
    if (update.hasImage) {
        applyImage();
    }

    if (isCaptureActive()) {
        updateCursorVisibility();
    }
}

Uint32 StreamInputHandler::cursorHideTimerCallback(Uint32 interval, void*)
{
    // Runs on SDL's timer thread: it only hands the hide to the event loop,
    // and tries again one interval later when the queue is full.
    SDL_Event event = {};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::CursorHideTimer);
    return SDL_PushEvent(&event) > 0 ? 0 : interval;
}

void StreamInputHandler::onCursorHideTimer()
{
    // A show in the meantime cancelled the hide.
    if (m_Cursor.cursorHideTimer == 0) {
        return;
    }
    m_Cursor.cursorHideTimer = 0;
    m_Cursor.remoteCursorVisible = false;
    if (isCaptureActive()) {
        updateCursorVisibility();
    }
}
