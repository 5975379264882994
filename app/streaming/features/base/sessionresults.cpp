#include "streaming/features/base/sessionresults.h"

#include "streaming/seam/streamuserevent.h"

#include <SDL.h>

void SessionResultQueue::post(Result result)
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Closed) {
            return;
        }
        m_Pending.push_back(std::move(result));
    }
    // Only ends the loop's wait; the loop drains at the top of every pass, so
    // a wake SDL refuses loses nothing and is not logged (SDL's log creates
    // its lock on first use, unguarded, and a worker may be the first).
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::ResultPosted);
    SDL_PushEvent(&event);
}

void SessionResultQueue::drain()
{
    std::vector<Result> results;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        results.swap(m_Pending);
    }
    for (Result& result : results) {
        result();
    }
}

void SessionResultQueue::close()
{
    std::vector<Result> dropped;
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Closed = true;
    dropped.swap(m_Pending);
}

void SessionResultQueue::open()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Closed = false;
}

bool SessionResultQueue::hasPending() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return !m_Pending.empty();
}
