/*
 * Turns counter readings into feedback samples and keeps two single-runner handshakes,
 * AbrFeedbackState for periodic feedback and RuntimeBitrateQueue for runtime requests, each
 * claimed by an atomic exchange.
 */
#include "streaming/bitrate/bitratecontroller.h"

#include <algorithm>

namespace BitrateControl {

FeedbackSample sampleBetween(const VideoCounters& before, const VideoCounters& now)
{
    VideoCounters delta{};
    for (int i = 0; i < kVideoCounterCount; i++) {
        // A before value of 4294967290 and a now value of 10 give 16.
        delta[i] = now[i] - before[i];  // unsigned: right across a wrap
    }
    // Widening to 64 bits first keeps the sums from wrapping.
    const uint64_t packets = uint64_t(delta[0]) + delta[1];
    const uint64_t lost = uint64_t(delta[3]) + delta[4] + delta[5] + delta[6];

    FeedbackSample sample;
    if (packets != 0) {
        // Capped at 100; 5 lost out of 200 gives 2.5.
        sample.packetLoss = std::min(100.0, double(lost) * 100.0 / double(packets));
    }
    sample.droppedFrames = int32_t(delta[3] + delta[4] + delta[5]);
    return sample;
}

}  // namespace BitrateControl

void AbrFeedbackState::enable(uint32_t nowMs, const BitrateControl::VideoCounters& counters,
                              int32_t initialBitrateKbps)
{
    m_Bitrate->store(initialBitrateKbps);
    m_InFlight->store(false);
    m_Baseline = counters;
    m_LastFeedbackTick = nowMs;
    m_Enabled = true;
}

bool AbrFeedbackState::takeDueTick(uint32_t nowMs)
{
    // Unsigned subtraction keeps the interval right across a wrap of the millisecond clock.
    if (!m_Enabled || nowMs - m_LastFeedbackTick < BitrateControl::kFeedbackIntervalMs) {
        return false;
    }
    m_LastFeedbackTick = nowMs;
    // The tick is spent either way, but only a caller that finds no request in flight starts one.
    return !m_InFlight->exchange(true);
}

BitrateControl::FeedbackSample AbrFeedbackState::takeSample(
    const BitrateControl::VideoCounters& counters)
{
    const BitrateControl::FeedbackSample sample =
        BitrateControl::sampleBetween(m_Baseline, counters);
    m_Baseline = counters;
    return sample;
}

bool RuntimeBitrateQueue::request(int32_t kbps)
{
    m_Pending = kbps;
    return !m_Busy.exchange(true);
}

bool RuntimeBitrateQueue::finishRun()
{
    // A pending request keeps the queue busy for the next run.
    if (m_Pending != 0) {
        return true;
    }
    m_Busy = false;
    return false;
}
