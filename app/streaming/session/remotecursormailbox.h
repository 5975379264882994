// The newest host cursor, handed from the core's control thread to the stream
// loop. A newer report replaces one the loop has not taken yet, and at most
// one RemoteCursorChanged event is queued for them.
#pragma once

#include "streaming/input/inputsession.h"

#include <memory>
#include <mutex>

class RemoteCursorMailbox
{
public:
    // Any thread: keeps the report and wakes the loop unless an event is
    // queued already.
    void post(std::shared_ptr<RemoteCursorUpdate> update);
    // Main thread: the newest report not yet taken, or null; the next post
    // queues an event again.
    std::shared_ptr<RemoteCursorUpdate> take();

private:
    std::mutex m_Lock;
    std::shared_ptr<RemoteCursorUpdate> m_Latest;
    bool m_EventQueued = false;
};
