/*
 * Hands the newest cursor update to the loop, and posts a wake-up event only when none is pending;
 * take() clears that flag.
 */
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
    // Posted outside the lock. If posting fails, the flag is cleared, so the kept update waits for
    // the next post.
    if (!postStreamUserEvent(StreamUserEvent::RemoteCursorChanged)) {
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
