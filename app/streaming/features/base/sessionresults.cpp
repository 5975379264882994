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
    // Only ends the loop's wait; the loop drains at the top of its pass.
    postStreamUserEvent(StreamUserEvent::ResultPosted);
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
