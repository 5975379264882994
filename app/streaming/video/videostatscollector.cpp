/*
 * Counts the decode thread's statistics into an active block covering one window. A unit that
 * arrives after the window has run past kWindowUs first closes it: the window is summed into the
 * global block and kept as the last one, and when the stats overlay is on it is combined with the
 * previous window into the overlay text. countUnit() drives the windows, while countReassembly()
 * and countDecodedFrame() add timings to whichever window is open. The stream description and
 * every clock reading come from the functions given at construction.
 */
#include "streaming/video/videostatscollector.h"

#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <SDL_log.h>

#include <algorithm>

VideoStatsCollector::VideoStatsCollector(std::function<StreamDescription()> describeStream,
                                         const VideoStatsSources& sources)
    : m_DescribeStream(std::move(describeStream)), m_Sources(sources)
{
}

void VideoStatsCollector::countUnit(const DECODE_UNIT& unit)
{
    // A last frame number of 0 means no unit has been seen yet; the first unit only starts the
    // window's clock. Example: last 10 and now 14 give a gap of 3 frames, each counted as dropped
    // and also added to totalFrames.
    if (m_LastFrameNumber != 0) {
        // A number that does not move forward hides no lost frames; counting
        // its negative gap would wrap the counters.
        int64_t gap = int64_t(unit.frameNumber) - m_LastFrameNumber - 1;
        if (gap > 0) {
            m_Active.networkDroppedFrames += uint32_t(gap);
            m_Active.totalFrames += uint32_t(gap);
        }
    }
    else {
        m_Active.measurementStartTimestamp = uint64_t(m_Sources.now());
    }
    m_LastFrameNumber = unit.frameNumber;

    // The window closes before this unit is counted, so the unit lands in the new window.
    if (uint64_t(m_Sources.now()) > m_Active.measurementStartTimestamp + kWindowUs) {
        closeWindow();
    }

    uint16_t latency = unit.frameHostProcessingLatency;
    if (latency != 0) {
        if (m_Active.minHostProcessingLatency == 0 || m_Active.minHostProcessingLatency > latency) {
            m_Active.minHostProcessingLatency = latency;
        }
        m_Active.framesWithHostProcessingLatency += 1;
    }
    m_Active.maxHostProcessingLatency = std::max(m_Active.maxHostProcessingLatency, latency);
    m_Active.totalHostProcessingLatency += latency;

    m_Active.receivedFrames += 1;
    m_Active.totalFrames += 1;
}

void VideoStatsCollector::countReassembly(const DECODE_UNIT& unit)
{
    // A unit whose enqueue time is earlier than its receive time adds nothing, rather than a
    // wrapped unsigned difference.
    if (unit.enqueueTimeUs >= unit.receiveTimeUs) {
        m_Active.totalReassemblyTimeUs += unit.enqueueTimeUs - unit.receiveTimeUs;
    }
}

void VideoStatsCollector::countDecodedFrame(const uint64_t* unitEnqueueTimeUs)
{
    m_Active.decodedFrames += 1;
    if (unitEnqueueTimeUs != nullptr) {
        // Without an enqueue time the frame still counts as decoded but adds no time, which lowers
        // the mean decode time.
        m_Active.totalDecodeTimeUs += uint64_t(m_Sources.now()) - *unitEnqueueTimeUs;
    }
}

int VideoStatsCollector::stringify(const VideoStats& stats, char* buffer, size_t bufferSize)
{
    return stringifyVideoStats(stats, m_DescribeStream(), m_Bandwidth, buffer, bufferSize,
                               m_Sources);
}

void VideoStatsCollector::closeWindow()
{
    VideoStats window = takeVideoStats(m_Active);

    Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager();
    if (overlays != nullptr && overlays->isOverlayEnabled(Overlay::OverlayStats)) {
        // The overlay shows the last two windows, about two seconds. The text
        // is copied in under the overlay's lock: the main thread may refresh
        // the same overlay when the user toggles it.
        VideoStats lastTwo = {};
        // m_Last still holds the previous window here; it is replaced only after this sum.
        addVideoStats(m_Last, lastTwo, m_Sources);
        addVideoStats(window, lastTwo, m_Sources);
        char text[Overlay::kOverlayTextSize];
        stringify(lastTwo, text, sizeof(text));
        overlays->setOverlayText(Overlay::OverlayStats, text);
        // Enabled is checked again after the text is built, so an overlay turned off in the
        // meantime is not refreshed.
        if (overlays->isOverlayEnabled(Overlay::OverlayStats)) {
            overlays->refreshOverlay(Overlay::OverlayStats);
        }
    }

    addVideoStats(window, m_Global, m_Sources);
    m_Last = window;
    // The next window's clock starts when this one closes, not at the next unit.
    m_Active.measurementStartTimestamp = uint64_t(m_Sources.now());
}

void VideoStatsCollector::logGlobalStats()
{
    // Nothing is logged for a session that rendered no frames.
    if (!(m_Global.renderedFps > 0 || m_Global.renderedFrames != 0)) {
        return;
    }
    char text[512];
    stringify(m_Global, text, sizeof(text));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "\n%s\n------------------\n%s", "Global video stats",
                text);
}
