// The one route by which work running off the main thread hands its results
// to the stream: a worker posts a function, the queue wakes the stream loop,
// and the loop runs every posted function at the top of its next pass, on
// the main thread. Workers hold the queue by shared pointer, so a late post
// after the stream ended is harmless: once closed, the queue drops posts.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

class SessionResultQueue
{
public:
    using Result = std::function<void()>;

    // Any thread: queues the result and wakes the loop's wait. Dropped when
    // the queue is closed.
    void post(Result result);
    // Main thread: runs what was posted, in the order of posting; results
    // posted meanwhile wait for the next drain.
    void drain();
    // Main thread: drops what is queued and every later post (the stream
    // has ended and its features are going away). open() takes posts again.
    void close();
    void open();
    bool hasPending() const;

private:
    mutable std::mutex m_Lock;
    std::vector<Result> m_Pending;
    bool m_Closed = false;
};
