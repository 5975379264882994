// The decoder's statistics over a stream: the window being measured (which
// the pacer also counts into), the previous complete window and the sum of all
// complete windows. The decode thread closes a window once it is a second old,
// refreshing the running session's statistics overlay with the text of the
// last two windows.
#pragma once

#include "streaming/video/videostats.h"

#include <zrcore.h>

#include <functional>

class VideoStatsCollector
{
public:
    static constexpr uint64_t kWindowUs = 1000000;

    // describeStream is asked at each text for what the counters do not tell.
    explicit VideoStatsCollector(std::function<StreamDescription()> describeStream,
                                 const VideoStatsSources& sources = coreVideoStatsSources());

    // The block the pacer counts into; it lives as long as the collector.
    VideoStats* activeWindow() { return &m_Active; }
    const VideoStats& lastWindow() const { return m_Last; }
    const VideoStats& globalStats() const { return m_Global; }

    // Decode thread, for every unit taken for decoding: frames missing from
    // the sequence, the window end when due, then the unit's host latency and
    // counts.
    void countUnit(const DECODE_UNIT& unit);
    // Decode thread: the unit's time from first packet to queue.
    void countReassembly(const DECODE_UNIT& unit);
    // Decode thread, for every frame out of the decoder; unitEnqueueTimeUs is
    // the enqueue time of the frame's unit, or null when it is not known.
    void countDecodedFrame(const uint64_t* unitEnqueueTimeUs);

    // The overlay text of a block, with this decoder's stream and bandwidth.
    int stringify(const VideoStats& stats, char* buffer, size_t bufferSize);

    // Logs the sum of all complete windows when anything was rendered.
    void logGlobalStats();

private:
    void closeWindow();

    std::function<StreamDescription()> m_DescribeStream;
    VideoStatsSources m_Sources;
    int m_LastFrameNumber = 0;
    VideoStats m_Active = {};
    VideoStats m_Last = {};
    VideoStats m_Global = {};
    BandwidthTracker m_Bandwidth;
};
