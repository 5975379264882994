#include "streaming/session/remotecursormailbox.h"

#include "streaming/seam/streamuserevent.h"

#include <SDL.h>

#include <utility>

void RemoteCursorMailbox::post(std::shared_ptr<RemoteCursorUpdate> update)
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Latest = std::move(update);
        if (m_EventQueued) {
            return;  // the queued event takes this newer update
        }
        m_EventQueued = true;
    }
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged);
    if (SDL_PushEvent(&event) != 1) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue SDL event (type=0x%x): %s",
                     event.type, SDL_GetError());
        // The next update posts again.
        std::lock_guard<std::mutex> guard(m_Lock);
        m_EventQueued = false;
    }
}

std::shared_ptr<RemoteCursorUpdate> RemoteCursorMailbox::take()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_EventQueued = false;
    return std::move(m_Latest);
}
