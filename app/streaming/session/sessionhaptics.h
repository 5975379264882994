// The DualSense haptics worker of one stream, when the host's haptics are
// forwarded to the pad: made by the session's start, stopped and dropped by
// its clean-up on a pool thread. The lock guards the holder against the
// core's haptics callback (the control thread) and the main thread; the
// worker's thread never takes it.
#pragma once

#include <zrcore.h>

#include <memory>
#include <mutex>

class DualSenseHapticsWorker;

class SessionHaptics
{
public:
    SessionHaptics();
    ~SessionHaptics();

    SessionHaptics(const SessionHaptics&) = delete;
    SessionHaptics& operator=(const SessionHaptics&) = delete;

    // Makes the worker unless one runs.
    void startWorker();
    // Stops the worker (joining its thread) and drops it.
    void stopWorker();
    bool workerRunning() const;
    // The pad whose haptics are played; -1 for none. Nothing without a worker.
    void setTargetController(int controller);
    // Drops what the worker has queued (the connection was stopped).
    void flush();
    // A packet of the host's, for the worker when it is for its pad. Any thread.
    void submitHostPcm(const HAPTICS_PCM_PACKET& packet);

private:
    mutable std::mutex m_Lock;
    std::unique_ptr<DualSenseHapticsWorker> m_Worker;
};
