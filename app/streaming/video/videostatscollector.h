// The decoder's statistics over a stream: the window being measured (which
// the pacer also counts into), the previous complete window and the sum of all
// complete windows. The decode thread closes a window once it is a second old,
// refreshing the statistics overlay with the text of the last two windows.
#pragma once

#include "streaming/video/videostats.h"

#include <zrcore.h>

#include <functional>

// Bytes of the statistics overlay's text buffer.
constexpr size_t kStatsOverlayTextSize = 1024;

// The statistics overlay of the running session, as the window end sees it.
class IStatsOverlay
{
public:
    virtual ~IStatsOverlay() = default;
    virtual bool isEnabled() = 0;
    // Copies the text in; the main thread may refresh the same overlay when
    // the user toggles it, so the decode thread never writes its buffer directly.
    virtual void setText(const char* text) = 0;
    virtual void refresh() = 0;
};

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
    // the sequence, the window end when due (overlay may be null when no
    // session runs), then the unit's host latency and counts.
    void countUnit(const DECODE_UNIT& unit, IStatsOverlay* overlay);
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
    void closeWindow(IStatsOverlay* overlay);

    std::function<StreamDescription()> m_DescribeStream;
    VideoStatsSources m_Sources;
    int m_LastFrameNumber = 0;
    VideoStats m_Active = {};
    VideoStats m_Last = {};
    VideoStats m_Global = {};
    BandwidthTracker m_Bandwidth;
};
