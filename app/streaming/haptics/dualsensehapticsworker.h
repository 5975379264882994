// Plays the host's DualSense haptics on the controller's own four-channel
// audio endpoint, on a thread of its own: a bounded packet queue fed by the
// session, a short pre-buffer before the endpoint starts, and recovery from
// gaps, controller changes, a stalled endpoint and a missing device. Without
// such an endpoint (every system but Windows) packets are dropped after the
// search, which is retried every 2 s.
#pragma once

#include "streaming/haptics/dualsensehapticsendpoint.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One host packet; owns its samples.
struct DualSenseHapticsPacket
{
    enum Flag : uint8_t {
        kRestart = 0x1,        // the host begins a new haptics stream
        kStop = 0x2,           // the host ends it
        kDiscontinuity = 0x4,  // older packets were dropped before this one
    };

    uint8_t flags = 0;
    uint16_t controllerNumber = 0;
    uint16_t frameCount = 0;  // at most 480 (10 ms)
    uint32_t sequence = 0;
    std::vector<int16_t> samples;  // frameCount pairs (left, right actuator) at 48000 Hz
};

// The worker's sense of time: the reopen back-off and the wait for room in
// the endpoint buffer. Tests hand in their own.
class DualSenseHapticsClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~DualSenseHapticsClock() = default;
    virtual TimePoint now() = 0;
    // Between two looks for room in the endpoint buffer (1 ms).
    virtual void pause() = 0;
};

class DualSenseHapticsWorker
{
public:
    static constexpr size_t kMaxQueuedPackets = 32;
    static constexpr uint32_t kPrebufferFrames = 720;  // 15 ms
    static constexpr std::chrono::milliseconds kReopenBackoff{2000};
    static constexpr std::chrono::milliseconds kDrainTimeout{200};

    // Starts the thread. Without arguments: this system's audio devices and
    // the steady clock.
    explicit DualSenseHapticsWorker(std::unique_ptr<DualSenseHapticsAudio> audio = nullptr,
                                    std::shared_ptr<DualSenseHapticsClock> clock = nullptr);
    ~DualSenseHapticsWorker();

    DualSenseHapticsWorker(const DualSenseHapticsWorker&) = delete;
    DualSenseHapticsWorker& operator=(const DualSenseHapticsWorker&) = delete;

    // Any thread. A full queue gives up its oldest packet, and the new one is
    // marked as a discontinuity.
    void submitPacket(DualSenseHapticsPacket&& packet);
    // -1 for none; a change flushes what was queued for the old target.
    void setTargetController(int controller);
    int targetController() const { return m_TargetController.load(); }
    // Drops the queue and closes the endpoint; the next packet reopens it.
    void flush();
    // Joins the thread and releases everything; safe to call twice.
    void stop();

    // Nothing queued and no packet in hand.
    bool idle();

    // Whether an active DualSense four-channel endpoint exists (the launch
    // check, from any thread).
    static bool isEndpointPresent();

private:
    void run();
    void handlePacket(DualSenseHapticsPacket& packet);
    void openEndpoint();
    bool writePacket(const DualSenseHapticsPacket& packet);
    bool startEndpoint();
    void stopEndpoint();
    void closeEndpoint();

    std::unique_ptr<DualSenseHapticsAudio> m_Audio;
    std::shared_ptr<DualSenseHapticsClock> m_Clock;

    std::mutex m_Lock;
    std::condition_variable m_Wakeup;
    std::deque<DualSenseHapticsPacket> m_Queue;  // guarded by m_Lock
    bool m_RestartRequested = false;             // guarded by m_Lock
    bool m_Busy = false;                         // guarded by m_Lock: a packet in hand
    std::atomic<bool> m_StopRequested{false};
    std::atomic<int> m_TargetController{-1};

    // The worker thread's alone (and stop's, after the join).
    std::unique_ptr<DualSenseHapticsEndpoint> m_Endpoint;
    bool m_Started = false;
    bool m_StreamActive = false;
    uint16_t m_CurrentController = 0;
    uint32_t m_ExpectedSequence = 0;
    std::deque<DualSenseHapticsPacket> m_PendingPackets;
    uint32_t m_PendingFrames = 0;
    DualSenseHapticsClock::TimePoint m_ReopenNotBefore{};

    std::thread m_Thread;
};
