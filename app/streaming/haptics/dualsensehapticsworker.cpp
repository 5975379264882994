/*
 * Plays DualSense haptics packets on a dedicated thread. submitPacket and the control calls feed a
 * bounded queue under m_Lock, and run hands packets one by one to handlePacket. handlePacket opens
 * the endpoint, collects a pre-buffer, starts playback, then writes each packet as room frees up.
 * Only the worker thread touches the endpoint and pre-buffer until stop has joined it. A stream
 * belongs to one controller at a time; a sequence gap, a dropped packet or a restart flag resets
 * the endpoint, and failures close it with a backoff before reopening.
 */
#include "streaming/haptics/dualsensehapticsworker.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

class SteadyClock : public DualSenseHapticsClock
{
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    // This is the polling step of writePacket's wait for room: one millisecond per check.
    void pause() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

// Channels 1 and 2 stay silent; the actuators are channels 3 and 4.
void fillHapticsFrames(uint8_t* buffer, const DualSenseHapticsPacket& packet,
                       const HapticsSampleFormat& format)
{
    // The buffer must hold frameCount frames of four channels, so 480 frames of 16-bit PCM is 3840
    // bytes, all zeroed first.
    const size_t sampleBytes = format.bitsPerSample / 8;
    std::memset(buffer, 0, size_t(packet.frameCount) * 4 * sampleBytes);
    for (size_t frame = 0; frame < packet.frameCount; frame++) {
        // Frames are interleaved four channels wide, while packet samples are interleaved two per
        // frame.
        uint8_t* actuators = buffer + (frame * 4 + 2) * sampleBytes;
        for (size_t side = 0; side < 2; side++) {
            // A packet short of samples plays silence where they are missing.
            const size_t index = frame * 2 + side;
            const int16_t sample = index < packet.samples.size() ? packet.samples[index] : 0;
            uint8_t* out = actuators + side * sampleBytes;
            // As an example of scaling, -16384 becomes -0.5 as float and -1073741824 as 32-bit
            // PCM, that is, the 16-bit value moved into the upper half.
            if (format.isFloat) {
                const float value = sample / 32768.0f;
                std::memcpy(out, &value, sizeof(value));
            }
            else if (format.bitsPerSample == 32) {
                const int32_t value = int32_t(sample) * 65536;
                std::memcpy(out, &value, sizeof(value));
            }
            else {
                std::memcpy(out, &sample, sizeof(sample));
            }
        }
    }
}

}  // namespace

DualSenseHapticsWorker::DualSenseHapticsWorker(std::unique_ptr<DualSenseHapticsAudio> audio,
                                               std::shared_ptr<DualSenseHapticsClock> clock)
    : m_Audio(audio ? std::move(audio) : createSystemHapticsAudio()),
      m_Clock(clock ? std::move(clock) : std::make_shared<SteadyClock>())
{
    // The thread starts in the body, after every member initialiser has run, since run uses the
    // members at once.
    m_Thread = std::thread([this] { run(); });
}

DualSenseHapticsWorker::~DualSenseHapticsWorker()
{
    stop();
}

bool DualSenseHapticsWorker::isEndpointPresent()
{
    // Asks a fresh audio object rather than m_Audio, so no worker is needed.
    return createSystemHapticsAudio()->isPresent();
}

void DualSenseHapticsWorker::submitPacket(DualSenseHapticsPacket&& packet)
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // When the queue is full, the oldest packet is dropped and the new one is marked
        // discontinuous, so the worker resets the stream instead of playing across the gap.
        if (m_Queue.size() >= kMaxQueuedPackets) {
            m_Queue.pop_front();
            packet.flags |= DualSenseHapticsPacket::kDiscontinuity;
        }
        m_Queue.push_back(std::move(packet));
    }
    m_Wakeup.notify_one();
}

void DualSenseHapticsWorker::setTargetController(int controller)
{
    // exchange returns the previous target, so only a real change flushes.
    if (m_TargetController.exchange(controller) != controller) {
        flush();
    }
}

void DualSenseHapticsWorker::flush()
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Queue.clear();
        // This only asks for the endpoint to close; the worker thread, which owns it, does the
        // closing.
        m_RestartRequested = true;
    }
    m_Wakeup.notify_one();
}

void DualSenseHapticsWorker::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_StopRequested = true;
    }
    m_Wakeup.notify_all();
    // A second stop finds the thread already joined and the queue and endpoint already empty.
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Queue.clear();
    }
    // The thread has ended, so the endpoint is this thread's now.
    closeEndpoint();
    m_PendingPackets.clear();
    m_PendingFrames = 0;
}

bool DualSenseHapticsWorker::idle()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    // m_Busy keeps this false from the moment a packet or restart is taken until the worker waits
    // again.
    return m_Queue.empty() && !m_Busy && !m_RestartRequested;
}

void DualSenseHapticsWorker::run()
{
    // Without the audio system packets only pile up in the bounded queue.
    if (!m_Audio->enterThread()) {
        // Returning here skips leaveThread, which matches the failed enterThread.
        return;
    }

    while (!m_StopRequested) {
        std::unique_lock<std::mutex> guard(m_Lock);
        m_Busy = false;
        m_Wakeup.wait(guard,
                      [this] { return m_StopRequested || m_RestartRequested || !m_Queue.empty(); });
        if (m_StopRequested) {
            break;
        }
        // A restart request is served before any queued packet.
        if (m_RestartRequested) {
            m_RestartRequested = false;
            m_Busy = true;
            guard.unlock();
            closeEndpoint();
            continue;
        }
        DualSenseHapticsPacket packet = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_Busy = true;
        guard.unlock();
        handlePacket(packet);
    }

    // The endpoint is released before leaveThread, while the thread is still prepared for the
    // audio system.
    stopEndpoint();
    m_StreamActive = false;
    m_Endpoint.reset();
    m_Audio->leaveThread();
}

void DualSenseHapticsWorker::handlePacket(DualSenseHapticsPacket& packet)
{
    if (packet.flags & DualSenseHapticsPacket::kStop) {
        // A stop packet ends only the current controller's stream; stops for other controllers are
        // ignored.
        if (m_StreamActive && packet.controllerNumber == m_CurrentController) {
            m_StreamActive = false;
            stopEndpoint();
        }
        return;
    }
    // While a stream runs, packets from any other controller are dropped.
    if (m_StreamActive && packet.controllerNumber != m_CurrentController) {
        return;
    }

    const bool discontinuity = (packet.flags & (DualSenseHapticsPacket::kRestart |
                                                DualSenseHapticsPacket::kDiscontinuity)) ||
                               (m_StreamActive && packet.sequence != m_ExpectedSequence);
    m_CurrentController = packet.controllerNumber;
    m_StreamActive = true;
    m_ExpectedSequence = packet.sequence + 1;
    if (discontinuity) {
        stopEndpoint();
    }

    if (!m_Endpoint) {
        // During the backoff after a failed open or a stalled drain, packets are dropped without a
        // new search.
        if (m_Clock->now() < m_ReopenNotBefore) {
            return;
        }
        stopEndpoint();
        openEndpoint();
        if (!m_Endpoint) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "No active 48 kHz four-channel DualSense audio endpoint was found");
            m_ReopenNotBefore = m_Clock->now() + kReopenBackoff;
            return;
        }
    }

    if (m_Started) {
        if (!writePacket(packet)) {
            closeEndpoint();
        }
        return;
    }

    const uint32_t bufferFrames = m_Endpoint->bufferFrames();
    // A packet larger than the whole buffer could never fit, so the endpoint is closed and the
    // stream ends.
    if (packet.frameCount > bufferFrames) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "DualSense haptics packet (%u frames) exceeds the endpoint buffer (%u frames)",
                     unsigned(packet.frameCount), unsigned(bufferFrames));
        closeEndpoint();
        return;
    }
    // With a 2400-frame buffer, 2000 pending frames plus a 480-frame packet exceed it, so playback
    // starts with the pending packets and this one follows.
    if (!m_PendingPackets.empty() && m_PendingFrames + packet.frameCount > bufferFrames) {
        // This packet would not fit behind the pre-buffer: play what is there
        // and write it directly.
        if (!startEndpoint() || !writePacket(packet)) {
            closeEndpoint();
        }
        return;
    }
    m_PendingFrames += packet.frameCount;
    m_PendingPackets.push_back(std::move(packet));
    // Playback starts once pending frames reach kPrebufferFrames, or the buffer size when that is
    // smaller.
    if (m_PendingFrames >= std::min(bufferFrames, kPrebufferFrames) && !startEndpoint()) {
        // Any failure closes the endpoint, which also ends the stream, so the next packet starts
        // afresh.
        closeEndpoint();
    }
}

void DualSenseHapticsWorker::openEndpoint()
{
    m_Endpoint = m_Audio->open();
    m_Started = false;
}

bool DualSenseHapticsWorker::writePacket(const DualSenseHapticsPacket& packet)
{
    // No endpoint or an empty packet counts as success.
    if (!m_Endpoint || packet.frameCount == 0) {
        return true;
    }

    const uint32_t bufferFrames = m_Endpoint->bufferFrames();
    const DualSenseHapticsClock::TimePoint deadline = m_Clock->now() + kDrainTimeout;
    for (;;) {
        uint32_t padding = 0;
        if (!m_Endpoint->currentPadding(padding)) {
            return false;
        }
        // A padding above the buffer size counts as no room; with 2000 of 2400 frames queued only
        // 400 remain, too few for 480.
        if (padding <= bufferFrames && bufferFrames - padding >= packet.frameCount) {
            break;
        }
        // A stop request ends the wait at once, so stop's join is not held up until kDrainTimeout.
        if (m_StopRequested) {
            return false;
        }
        const DualSenseHapticsClock::TimePoint now = m_Clock->now();
        if (now >= deadline) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "DualSense haptics endpoint stopped draining; reopening it");
            m_ReopenNotBefore = now + kReopenBackoff;
            return false;
        }
        m_Clock->pause();
    }

    uint8_t* buffer = m_Endpoint->getBuffer(packet.frameCount);
    if (buffer == nullptr) {
        return false;
    }
    fillHapticsFrames(buffer, packet, m_Endpoint->sampleFormat());
    return m_Endpoint->releaseBuffer(packet.frameCount);
}

bool DualSenseHapticsWorker::startEndpoint()
{
    // Pending packets are written before Start so the buffer is primed; a failed write leaves the
    // rest pending for closeEndpoint to clear.
    while (!m_PendingPackets.empty()) {
        if (!writePacket(m_PendingPackets.front())) {
            return false;
        }
        m_PendingFrames -= m_PendingPackets.front().frameCount;
        m_PendingPackets.pop_front();
    }
    m_PendingFrames = 0;
    if (!m_Endpoint || !m_Endpoint->start()) {
        return false;
    }
    m_Started = true;
    return true;
}

void DualSenseHapticsWorker::stopEndpoint()
{
    if (m_Endpoint) {
        if (m_Started) {
            m_Endpoint->stop();
        }
        // Reset runs even on a stream that never started, discarding frames written while
        // pre-buffering; the endpoint stays open.
        m_Endpoint->reset();
    }
    m_Started = false;
    m_PendingPackets.clear();
    m_PendingFrames = 0;
}

void DualSenseHapticsWorker::closeEndpoint()
{
    stopEndpoint();
    m_StreamActive = false;
    // The next packet reopens the endpoint, subject to m_ReopenNotBefore.
    m_Endpoint.reset();
}
