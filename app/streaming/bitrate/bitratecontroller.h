// The session's bitrate decisions, free of the network and of SDL: when an
// adaptive-bitrate feedback sample is due, what it reports from the core's
// cumulative video packet counters, and which runtime bitrate request runs
// next. The session (sessionbitrate.cpp) carries the decisions out.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace BitrateControl {

// Feedback goes out on the first loop pass at least this long after the
// previous decision.
constexpr uint32_t kFeedbackIntervalMs = 3000;
constexpr int kVideoCounterCount = 7;
using VideoCounters = std::array<uint32_t, kVideoCounterCount>;

struct FeedbackSample
{
    double packetLoss = 0;  // percent, 0 to 100
    int32_t droppedFrames = 0;
};

// The network health between two readings of the core's counters: [0] and
// [1] count packets, [2] is not used, [3..6] count losses. The counters are
// 32-bit and wrap, so each delta is an unsigned 32-bit difference.
FeedbackSample sampleBetween(const VideoCounters& before, const VideoCounters& now);

}  // namespace BitrateControl

// Host-driven adaptive bitrate of one connection. Enabling and ticking run
// on their callers' threads (connection start, then the loop); the in-flight
// flag and the bitrate are shared with the feedback tasks, which may outlive
// the session.
class AbrFeedbackState
{
public:
    void enable(uint32_t nowMs, const BitrateControl::VideoCounters& counters,
                int32_t initialBitrateKbps);
    // Returns whether it was on.
    bool disable() { return m_Enabled.exchange(false); }
    bool enabled() const { return m_Enabled; }

    // One loop pass: true when a feedback request is to be started now. A
    // due tick is a decision even when a request still runs, so a skipped
    // sample waits another interval.
    bool takeDueTick(uint32_t nowMs);
    // The sample since the last one; the counters become the next baseline.
    BitrateControl::FeedbackSample takeSample(const BitrateControl::VideoCounters& counters);

    const std::shared_ptr<std::atomic<bool>>& requestInFlight() const { return m_InFlight; }
    const std::shared_ptr<std::atomic<int32_t>>& bitrateKbps() const { return m_Bitrate; }

private:
    std::atomic<bool> m_Enabled{false};
    uint32_t m_LastFeedbackTick = 0;
    BitrateControl::VideoCounters m_Baseline{};
    std::shared_ptr<std::atomic<bool>> m_InFlight = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int32_t>> m_Bitrate = std::make_shared<std::atomic<int32_t>>(0);
};

// Runtime bitrate changes: one request runs at a time, and requests made
// meanwhile collapse into the newest one, which runs next.
class RuntimeBitrateQueue
{
public:
    // Records kbps as the newest request; true when no request runs, so the
    // caller starts one (taking the value with takePending).
    bool request(int32_t kbps);
    // The newest request not yet taken; 0 for none.
    int32_t takePending() { return m_Pending.exchange(0); }
    // A run ended: true when a newer request waits and is to run now (the
    // queue stays busy), false when the queue went idle.
    bool finishRun();
    bool busy() const { return m_Busy; }

private:
    std::atomic<int32_t> m_Pending{0};
    std::atomic<bool> m_Busy{false};
};
