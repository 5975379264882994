/*
 * Keeps at most one cursor report pending between the core's thread and the SDL event loop, and at
 * most one RemoteCursorChanged event queued for it. A newer report replaces an untaken one, so the
 * loop only ever sees the latest. The s_Queued flag is what limits the queue to one event: take
 * clears it, and the next report then pushes a new event.
 */
#include "remotecursormailbox.h"

#include "streaming/seam/streamuserevent.h"

#include <SDL.h>

#include <mutex>
#include <optional>

namespace {

std::mutex s_Lock;
std::optional<RemoteCursorUpdate> s_Pending;
bool s_Queued = false;

} // namespace

namespace RemoteCursorMailbox {

void onRemoteCursorUpdate(const HOST_CURSOR_UPDATE* report)
{
    RemoteCursorUpdate update;
    update.hasImage = (report->flags & CURSOR_HAS_IMAGE) != 0;
    update.visible = (report->flags & CURSOR_VISIBLE) != 0;
    update.shapeId = report->cursorId;
    update.width = report->width;
    update.height = report->height;
    update.hotspotX = report->hotspotX;
    update.hotspotY = report->hotspotY;
    if (update.hasImage && report->image != nullptr) {
        // The bytes are copied into the update, so nothing of the report's own buffer is kept
        // after the callback returns.
        update.image = QByteArray(reinterpret_cast<const char*>(report->image), qsizetype(report->imageSize));
    }

    // The update is built before the lock is taken, so the copy runs outside the critical section.
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Pending = std::move(update);
    if (s_Queued) {
        return; // the loop has not taken the last one yet; it takes this one
    }
    SDL_Event event = {};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged);
    // When SDL does not queue the event (it is filtered or fails), s_Queued stays false, and the
    // next report tries again.
    s_Queued = SDL_PushEvent(&event) > 0;
}

bool take(RemoteCursorUpdate& update)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    // The flag is cleared even when nothing is pending, so a report that arrives after this call
    // queues a fresh event.
    s_Queued = false;
    if (!s_Pending) {
        return false;
    }
    update = std::move(*s_Pending);
    s_Pending.reset();
    return true;
}

} // namespace RemoteCursorMailbox
