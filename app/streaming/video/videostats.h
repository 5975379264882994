// Video pipeline statistics: the counter block measured per one-second
// window, the sums and rates over blocks, the performance overlay text and
// the received-bandwidth estimate.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

class IFFmpegRenderer;

// One block of counters. Every block starts all zero. The decode thread owns
// every field except the four the pacer bumps (renderedFrames,
// pacerDroppedFrames, totalPacerTimeUs, totalRenderTimeUs); those are only
// touched through the relaxed atomic helpers below, so the pacer's rendering
// thread and the decode thread's window end never race on plain memory.
struct VideoStats
{
    uint32_t receivedFrames;
    uint32_t decodedFrames;
    uint32_t renderedFrames;
    uint32_t totalFrames;
    uint32_t networkDroppedFrames;
    uint32_t pacerDroppedFrames;
    uint16_t minHostProcessingLatency;  // tenths of a millisecond, 0 when none
    uint16_t maxHostProcessingLatency;
    uint32_t totalHostProcessingLatency;
    uint32_t framesWithHostProcessingLatency;
    uint64_t totalReassemblyTimeUs;
    uint64_t totalDecodeTimeUs;
    uint64_t totalPacerTimeUs;
    uint64_t totalRenderTimeUs;
    uint32_t lastRtt;          // ms, taken when the block was last summed into
    uint32_t lastRttVariance;  // ms
    double totalFps;
    double receivedFps;
    double decodedFps;
    double renderedFps;
    uint64_t measurementStartTimestamp;  // clock value at which the block began
};

// Increment of a pacer-owned field from the pacer's rendering thread.
template <typename Counter>
inline void addToPacerCounter(Counter& counter, Counter amount)
{
    std::atomic_ref<Counter>(counter).fetch_add(amount, std::memory_order_relaxed);
}

// Takes a pacer-owned field out of a block that the pacer may be bumping.
template <typename Counter>
inline Counter takePacerCounter(Counter& counter)
{
    return std::atomic_ref<Counter>(counter).exchange(0, std::memory_order_relaxed);
}

// Reads a pacer-owned field of a block that the pacer may be bumping.
template <typename Counter>
inline Counter readPacerCounter(const Counter& counter)
{
    return std::atomic_ref<Counter>(const_cast<Counter&>(counter)).load(std::memory_order_relaxed);
}

// Returns the block's content and leaves it all zero; the pacer's fields are
// taken atomically, so a concurrent increment lands in one window or the other.
VideoStats takeVideoStats(VideoStats& live);

// The clock and host facts the statistics read. The streaming core provides
// them in the client; tests script their own.
struct VideoStatsSources
{
    int64_t (*now)();                                       // microseconds, monotonic
    bool (*controlRtt)(uint32_t* rtt, uint32_t* variance);  // ms; false, zeros while down
    uint64_t (*videoBytesReceived)();
    bool (*hostHdrModeEnabled)();
};

// The streaming core's clock and host facts.
const VideoStatsSources& coreVideoStatsSources();

// Estimate of the received video bandwidth from successive byte counts.
class BandwidthTracker
{
public:
    static constexpr uint64_t kMinimumIntervalUs = 250000;
    static constexpr uint64_t kMaximumIntervalUs = 5000000;

    // Feeds the byte count seen at nowUs and returns the estimate in Mbit/s,
    // NaN while there is none.
    double update(uint64_t nowUs, uint64_t bytes);
    double value() const { return m_Value; }

private:
    void takeSample(uint64_t nowUs, uint64_t bytes);

    bool m_Started = false;
    uint64_t m_LastBytes = 0;
    uint64_t m_LastTimeUs = 0;
    double m_Value = std::numeric_limits<double>::quiet_NaN();
};

// What the overlay text tells about the stream besides the counters.
struct StreamDescription
{
    bool hasCodecContext = false;
    int width = 0;
    int height = 0;
    int videoFormat = 0;  // one VIDEO_FORMAT_* value
    bool videoEnhancementEnabled = false;
    const char* hdrLabel = "SDR";  // getHdrLabel()
};

// Adds source into destination: counters summed, host latency extremes
// merged, the control connection's round trip read fresh, and the rates
// recomputed over the destination's time span.
void addVideoStats(const VideoStats& source, VideoStats& destination,
                   const VideoStatsSources& sources = coreVideoStatsSources());

// Writes the overlay text of a block into buffer, always zero-terminated.
// Pieces are appended in order; the first one that fails or does not fit
// entirely ends the text there. Returns the last formatting result.
int stringifyVideoStats(const VideoStats& stats, const StreamDescription& stream,
                        BandwidthTracker& bandwidth, char* buffer, size_t bufferSize,
                        const VideoStatsSources& sources = coreVideoStatsSources());

// Codec label of a video format; the 10-bit labels carry the HDR label.
// Returns buffer (at least kCodecLabelSize bytes).
constexpr size_t kCodecLabelSize = 32;
const char* formatCodecLabel(int videoFormat, const char* hdrLabel, char* buffer,
                             size_t bufferSize);

// Tone-mapping state of a renderer that tone-maps with HDR10+ dynamic metadata.
constexpr int kToneMappingStateHdr10Plus = 4;

// "SDR" while the host's HDR mode is off; "HDR10+" when a frontend renderer
// tone-maps with dynamic metadata; "HDR" otherwise.
const char* getHdrLabel(bool hostHdrModeEnabled, bool haveFrontendRenderer, int toneMappingState);

// The same for the decoder's frontend renderer (may be null) and the host's
// current HDR mode.
const char* getHdrLabel(IFFmpegRenderer* frontendRenderer,
                        const VideoStatsSources& sources = coreVideoStatsSources());
