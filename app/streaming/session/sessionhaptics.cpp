/*
 * Holds at most one DualSense haptics worker behind a mutex. startWorker makes it, stopWorker
 * takes it out under the lock and stops it afterwards, and the other calls pass through only while
 * it exists. Host packets go through HapticsRouting, which checks them against the worker's target
 * pad and yields the copy the worker queues.
 */
#include "streaming/session/sessionhaptics.h"

#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/session/hapticsrouting.h"

#include <utility>

SessionHaptics::SessionHaptics() = default;

SessionHaptics::~SessionHaptics()
{
    // Any worker still held is stopped here, so its thread does not outlive the holder.
    stopWorker();
}

void SessionHaptics::startWorker()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    // A second start keeps the worker that already runs.
    if (!m_Worker) {
        m_Worker = std::make_unique<DualSenseHapticsWorker>();
    }
}

void SessionHaptics::stopWorker()
{
    std::unique_ptr<DualSenseHapticsWorker> worker;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // Moving out leaves m_Worker null, so calls arriving during the stop find no worker and
        // return.
        worker = std::move(m_Worker);
    }
    // Joined outside the lock: the worker's thread never waits for it.
    if (worker) {
        worker->stop();
    }
}

bool SessionHaptics::workerRunning() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Worker != nullptr;
}

void SessionHaptics::setTargetController(int controller)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    if (m_Worker) {
        m_Worker->setTargetController(controller);
    }
}

void SessionHaptics::flush()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    if (m_Worker) {
        m_Worker->flush();
    }
}

void SessionHaptics::submitHostPcm(const HAPTICS_PCM_PACKET& packet)
{
    // The worker outlives the connection: the clean-up stops the core first.
    std::lock_guard<std::mutex> guard(m_Lock);
    if (!m_Worker) {
        return;
    }
    DualSenseHapticsPacket copy;
    if (HapticsRouting::acceptHostPcm(packet, m_Worker->targetController(), copy)) {
        m_Worker->submitPacket(std::move(copy));
    }
}
