// Plays DualSense haptics on the controller's own audio endpoint, on a
// thread of its own. Without such an endpoint (every system but Windows) the
// worker runs and finds nothing to play on.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class DualSenseHapticsWorker
{
public:
    DualSenseHapticsWorker() = default;
    ~DualSenseHapticsWorker();

    DualSenseHapticsWorker(const DualSenseHapticsWorker&) = delete;
    DualSenseHapticsWorker& operator=(const DualSenseHapticsWorker&) = delete;

    bool start();
    // Stops and joins the thread; safe to call twice.
    void stop();

    // -1 for none; a change flushes what was queued for the old target.
    void setTargetController(int controller);
    int targetController() const { return m_TargetController.load(); }
    // Drops the queue and asks for the endpoint to be opened again.
    void flush();

    // Whether an active USB DualSense four-channel audio endpoint exists.
    static bool isEndpointPresent();

private:
    void run();

    std::atomic<int> m_TargetController{-1};
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    bool m_StopRequested = false;
    bool m_RestartRequested = false;
    std::thread m_Thread;
};
