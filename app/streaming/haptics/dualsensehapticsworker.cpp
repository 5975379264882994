#include "streaming/haptics/dualsensehapticsworker.h"

DualSenseHapticsWorker::~DualSenseHapticsWorker()
{
    stop();
}

bool DualSenseHapticsWorker::start()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    if (m_Thread.joinable()) {
        return true;
    }
    m_StopRequested = false;
    m_Thread = std::thread([this] { run(); });
    return true;
}

void DualSenseHapticsWorker::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_StopRequested = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void DualSenseHapticsWorker::setTargetController(int controller)
{
    if (m_TargetController.exchange(controller) != controller) {
        flush();
    }
}

void DualSenseHapticsWorker::flush()
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_RestartRequested = true;
    }
    m_Wake.notify_all();
}

void DualSenseHapticsWorker::run()
{
    std::unique_lock<std::mutex> guard(m_Lock);
    while (!m_StopRequested) {
        m_Wake.wait(guard, [this] { return m_StopRequested || m_RestartRequested; });
        m_RestartRequested = false;
    }
}
