/*
 * Computes the video statistics: a bandwidth estimate from successive byte counts, taking and
 * summing counter blocks with the pacer's fields accessed atomically, codec and HDR labels, and
 * the overlay text written piece by piece into a fixed buffer. The clock, round trip, byte count
 * and HDR state come through a VideoStatsSources table that every function takes as a parameter,
 * so tests can pass their own. A block is taken from the live one at a window's end, summed into
 * longer spans with addVideoStats(), which recomputes the rates, then formatted by
 * stringifyVideoStats().
 */
#include "streaming/video/videostats.h"

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <zrcore.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

const VideoStatsSources& coreVideoStatsSources()
{
    // A function-local static is built once, on the first call, with initialisation that C++ makes
    // thread-safe; every caller receives the same table.
    static const VideoStatsSources sources = {
        ZrGetMicroseconds,
        ZrGetControlRttInfo,
        ZrGetVideoBytesReceived,
        ZrIsHostHdrModeEnabled,
    };
    return sources;
}

void BandwidthTracker::takeSample(uint64_t nowUs, uint64_t bytes)
{
    // Makes this reading the base of the next interval; it never changes the estimate itself.
    m_Started = true;
    m_LastBytes = bytes;
    m_LastTimeUs = nowUs;
}

double BandwidthTracker::update(uint64_t nowUs, uint64_t bytes)
{
    // The first reading only sets the base, so the estimate stays NaN until a later reading
    // arrives between 0.25 s and 5 s after it.
    if (!m_Started) {
        takeSample(nowUs, bytes);
        return m_Value;
    }
    if (bytes < m_LastBytes || nowUs < m_LastTimeUs) {
        // A counter that went back (a restarted video stream) says nothing
        // about the rate until the next interval.
        m_Value = std::numeric_limits<double>::quiet_NaN();
        takeSample(nowUs, bytes);
        return m_Value;
    }
    // Example: 1,250,000 bytes over 1,000,000 us gives 1,250,000 × 8 / 1,000,000 = 10 Mbit/s.
    uint64_t elapsedUs = nowUs - m_LastTimeUs;
    // Readings under 250 ms apart keep the old base, so the interval keeps growing until it is
    // long enough; a burst of calls does not shorten it.
    if (elapsedUs < kMinimumIntervalUs) {
        return m_Value;
    }
    // The previous estimate is returned unchanged; only the base moves.
    if (elapsedUs > kMaximumIntervalUs) {
        // Too far apart to describe the current rate; the next one will.
        takeSample(nowUs, bytes);
        return m_Value;
    }
    // Bits per microsecond are megabits per second.
    m_Value = double(bytes - m_LastBytes) * 8.0 / double(elapsedUs);
    takeSample(nowUs, bytes);
    return m_Value;
}

VideoStats takeVideoStats(VideoStats& live)
{
    // The decode thread's own fields: read and cleared in place.
    auto take = [](auto& field) {
        // Copies the field, then resets it to its value-initialised zero; a plain read and write,
        // which fits only fields the decode thread alone writes.
        auto value = field;
        field = {};
        return value;
    };
    VideoStats taken = {};
    taken.receivedFrames = take(live.receivedFrames);
    taken.decodedFrames = take(live.decodedFrames);
    // Each field must go through the helper that matches its owner: take() for the decode thread's
    // fields, takePacerCounter() for the four the pacer increments.
    taken.renderedFrames = takePacerCounter(live.renderedFrames);
    taken.totalFrames = take(live.totalFrames);
    taken.networkDroppedFrames = take(live.networkDroppedFrames);
    taken.pacerDroppedFrames = takePacerCounter(live.pacerDroppedFrames);
    taken.minHostProcessingLatency = take(live.minHostProcessingLatency);
    taken.maxHostProcessingLatency = take(live.maxHostProcessingLatency);
    taken.totalHostProcessingLatency = take(live.totalHostProcessingLatency);
    taken.framesWithHostProcessingLatency = take(live.framesWithHostProcessingLatency);
    taken.totalReassemblyTimeUs = take(live.totalReassemblyTimeUs);
    taken.totalDecodeTimeUs = take(live.totalDecodeTimeUs);
    taken.totalPacerTimeUs = takePacerCounter(live.totalPacerTimeUs);
    taken.totalRenderTimeUs = takePacerCounter(live.totalRenderTimeUs);
    // The round trip and rate fields are taken too, although addVideoStats() rewrites them in any
    // sum, so that the live block is left all zero.
    taken.lastRtt = take(live.lastRtt);
    taken.lastRttVariance = take(live.lastRttVariance);
    taken.totalFps = take(live.totalFps);
    taken.receivedFps = take(live.receivedFps);
    taken.decodedFps = take(live.decodedFps);
    taken.renderedFps = take(live.renderedFps);
    taken.measurementStartTimestamp = take(live.measurementStartTimestamp);
    return taken;
}

void addVideoStats(const VideoStats& source, VideoStats& destination,
                   const VideoStatsSources& sources)
{
    destination.receivedFrames += source.receivedFrames;
    destination.decodedFrames += source.decodedFrames;
    // Pacer-owned fields are read atomically, since the source may be a block the pacer is still
    // incrementing.
    destination.renderedFrames += readPacerCounter(source.renderedFrames);
    destination.totalFrames += source.totalFrames;
    destination.networkDroppedFrames += source.networkDroppedFrames;
    destination.pacerDroppedFrames += readPacerCounter(source.pacerDroppedFrames);
    destination.totalReassemblyTimeUs += source.totalReassemblyTimeUs;
    destination.totalDecodeTimeUs += source.totalDecodeTimeUs;
    destination.totalPacerTimeUs += readPacerCounter(source.totalPacerTimeUs);
    destination.totalRenderTimeUs += readPacerCounter(source.totalRenderTimeUs);
    destination.totalHostProcessingLatency += source.totalHostProcessingLatency;
    destination.framesWithHostProcessingLatency += source.framesWithHostProcessingLatency;

    // 0 means no latency was seen, so a zero minimum on either side never wins. Example:
    // destination 0 and source 35 give 35; destination 35 and source 0 keep 35; 35 and 20 give 20.
    if (destination.minHostProcessingLatency == 0) {
        destination.minHostProcessingLatency = source.minHostProcessingLatency;
    }
    else if (source.minHostProcessingLatency != 0) {
        destination.minHostProcessingLatency =
            std::min(destination.minHostProcessingLatency, source.minHostProcessingLatency);
    }
    destination.maxHostProcessingLatency =
        std::max(destination.maxHostProcessingLatency, source.maxHostProcessingLatency);

    // The round trip is not summed: the destination gets what the control connection reports now,
    // or 0 and 0 when that read fails, whatever the source held.
    uint32_t rtt = 0, rttVariance = 0;
    if (!sources.controlRtt(&rtt, &rttVariance)) {
        rtt = 0;
        rttVariance = 0;
    }
    destination.lastRtt = rtt;
    destination.lastRttVariance = rttVariance;

    // The span starts at the first nonzero start summed in; later starts are ignored, so the rates
    // cover every block added so far.
    if (destination.measurementStartTimestamp == 0) {
        destination.measurementStartTimestamp = source.measurementStartTimestamp;
    }

    // A span of no time has no rate; 0 rather than an infinity or NaN.
    double elapsedSeconds =
        (double(sources.now()) - double(destination.measurementStartTimestamp)) / 1000000.0;
    // Example: 120 rendered frames with the clock 2,000,000 us past the start gives 120 / 2.0 = 60
    // fps.
    auto rate = [elapsedSeconds](uint32_t frames) {
        return elapsedSeconds > 0 ? frames / elapsedSeconds : 0.0;
    };
    destination.totalFps = rate(destination.totalFrames);
    destination.receivedFps = rate(destination.receivedFrames);
    destination.decodedFps = rate(destination.decodedFrames);
    destination.renderedFps = rate(destination.renderedFrames);
}

const char* formatCodecLabel(int videoFormat, const char* hdrLabel, char* buffer, size_t bufferSize)
{
    // The label doubles as the printf format; snprintf fills the one %s of the 10-bit labels with
    // hdrLabel and ignores the argument elsewhere. Example: VIDEO_FORMAT_H265_MAIN10 with "HDR10+"
    // gives "HEVC 10-bit HDR10+".
    const char* format;
    switch (videoFormat) {
    case VIDEO_FORMAT_H264: format = "H.264"; break;
    case VIDEO_FORMAT_H264_HIGH8_444: format = "H.264 4:4:4"; break;
    case VIDEO_FORMAT_H265: format = "HEVC"; break;
    case VIDEO_FORMAT_H265_MAIN10: format = "HEVC 10-bit %s"; break;
    case VIDEO_FORMAT_H265_REXT8_444: format = "HEVC 4:4:4"; break;
    case VIDEO_FORMAT_H265_REXT10_444: format = "HEVC 10-bit %s 4:4:4"; break;
    case VIDEO_FORMAT_AV1_MAIN8: format = "AV1"; break;
    case VIDEO_FORMAT_AV1_MAIN10: format = "AV1 10-bit %s"; break;
    case VIDEO_FORMAT_AV1_HIGH8_444: format = "AV1 4:4:4"; break;
    case VIDEO_FORMAT_AV1_HIGH10_444: format = "AV1 10-bit %s 4:4:4"; break;
    default: format = "UNKNOWN"; break;
    }
    // Every label has at most the one %s of the HDR label.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(buffer, bufferSize, format, hdrLabel);
#pragma GCC diagnostic pop
    return buffer;
}

const char* getHdrLabel(bool hostHdrModeEnabled, bool haveFrontendRenderer, int toneMappingState)
{
    if (!hostHdrModeEnabled) {
        return "SDR";
    }
    if (haveFrontendRenderer && toneMappingState == kToneMappingStateHdr10Plus) {
        return "HDR10+";
    }
    return "HDR";
}

const char* getHdrLabel(IFFmpegRenderer* frontendRenderer, const VideoStatsSources& sources)
{
    // The renderer is asked for its tone-mapping state only when host HDR is on and a renderer
    // exists; otherwise 0 is passed, which the other overload never reads in those cases.
    bool hostHdr = sources.hostHdrModeEnabled();
    return getHdrLabel(
        hostHdr, frontendRenderer != nullptr,
        hostHdr && frontendRenderer != nullptr ? frontendRenderer->getToneMappingState() : 0);
}

namespace {

// Appends formatted pieces to a fixed buffer until one fails or is cut.
class PieceWriter
{
public:
    PieceWriter(char* buffer, size_t size) : m_Buffer(buffer), m_Size(size)
    {
        // Starts with an empty string so the buffer holds a valid string even if the first piece
        // fails; a zero-size buffer is left untouched.
        if (size > 0) {
            buffer[0] = '\0';
        }
    }

    // False once a piece failed or did not fit; the buffer keeps what was
    // printed, the cut piece included, and later pieces are not attempted.
    __attribute__((format(printf, 2, 3))) bool append(const char* format, ...)
    {
        if (m_Stopped) {
            return false;
        }
        // A piece is counted only when it fit with its terminator, so m_Used stays below m_Size
        // and room is at least 1 for a nonzero buffer; for a zero-size buffer room is 0 and the
        // first piece stops the writer.
        size_t room = m_Size - m_Used;
        va_list args;
        va_start(args, format);
        m_LastResult = vsnprintf(m_Buffer + m_Used, room, format, args);
        va_end(args);
        // vsnprintf returns the length the whole piece needed, so a result of room or more means
        // it was cut. Example: room 10 and a 12-character piece write 9 characters plus the
        // terminator and return 12, which stops the writer.
        if (m_LastResult < 0 || size_t(m_LastResult) >= room) {
            m_Stopped = true;
            return false;
        }
        m_Used += size_t(m_LastResult);
        return true;
    }

    // The full length the last attempted piece needed, even when it was cut, or a negative error;
    // 0 before any piece.
    int lastResult() const { return m_LastResult; }

private:
    char* m_Buffer;
    size_t m_Size;
    size_t m_Used = 0;
    int m_LastResult = 0;
    bool m_Stopped = false;
};

}  // namespace

int stringifyVideoStats(const VideoStats& stats, const StreamDescription& stream,
                        BandwidthTracker& bandwidth, char* buffer, size_t bufferSize,
                        const VideoStatsSources& sources)
{
    // Nothing is written and -1 is returned when there is no buffer to terminate.
    if (buffer == nullptr || bufferSize == 0) {
        return -1;
    }
    PieceWriter text(buffer, bufferSize);

    // The resolution and FPS line appears only when frames were received in the span; its codec
    // part needs a codec context as well.
    if (stats.receivedFps > 0) {
        if (stream.hasCodecContext) {
            char codecLabel[kCodecLabelSize];
            formatCodecLabel(stream.videoFormat, stream.hdrLabel, codecLabel, sizeof(codecLabel));
            if (!text.append(" {18}%dx%d@%.0f %s %s %s %s", stream.width, stream.height,
                             stats.totalFps, "  ", codecLabel,
                             stream.videoEnhancementEnabled ? "AI-Enhanced" : "", " ")) {
                // Returns at the first failure, so the buffer keeps what fit and no later line is
                // written.
                return text.lastResult();
            }
        }
        if (!text.append(" {18}FPS  %.1f {14}Rx{18} · %.1f {14}De{18} · %.1f {14}Rd{18} \n",
                         stats.receivedFps, stats.decodedFps, stats.renderedFps)) {
            return text.lastResult();
        }
    }

    // The network and timing line needs at least one rendered frame, which also keeps the
    // render-time mean below from dividing by zero.
    uint32_t renderedFrames = readPacerCounter(stats.renderedFrames);
    if (renderedFrames != 0) {
        char networkText[32];
        // addVideoStats() stores 0 when the control round trip cannot be read, which prints as
        // N/A.
        if (stats.lastRtt != 0) {
            snprintf(networkText, sizeof(networkText), "**%u** ± %ums", stats.lastRtt,
                     stats.lastRttVariance);
        }
        else {
            snprintf(networkText, sizeof(networkText), "N/A");
        }

        char bandwidthText[32];
        // Every call feeds the tracker, so formatting also advances the bandwidth estimate; calls
        // under 250 ms apart print the previous figure, and no estimate yet prints N/A.
        double megabits = bandwidth.update(uint64_t(sources.now()), sources.videoBytesReceived());
        if (std::isnan(megabits)) {
            snprintf(bandwidthText, sizeof(bandwidthText), "N/A");
        }
        else {
            snprintf(bandwidthText, sizeof(bandwidthText), "**%.2f** {16}Mbps{18}", megabits);
        }

        // Means over nothing print as 0.
        float lossPercent = stats.totalFrames != 0
                                ? float(stats.networkDroppedFrames) / float(stats.totalFrames) * 100
                                : 0.0f;
        // Mean render time per rendered frame: 150,000 us over 120 frames gives 1.25 ms. Decode
        // time is averaged over decoded frames the same way, and is 0 when there are none.
        double renderMs =
            double(readPacerCounter(stats.totalRenderTimeUs)) / 1000.0 / renderedFrames;
        double decodeMs = stats.decodedFrames != 0
                              ? double(stats.totalDecodeTimeUs) / 1000.0 / stats.decodedFrames
                              : 0.0;
        if (!text.append(" Network %s  Loss %.2f%%  Bandwidth %s  {16}|  {18}Render **%.2f**ms · "
                         "Decode **%.2f**ms ",
                         networkText, double(lossPercent), bandwidthText, renderMs, decodeMs)) {
            return text.lastResult();
        }
    }

    // Host latency is counted in tenths of a millisecond, hence the division by 10: 1,200 over 100
    // frames gives 1.2 ms.
    if (stats.framesWithHostProcessingLatency != 0) {
        float encodeMs = float(stats.totalHostProcessingLatency) / 10.0f /
                         float(stats.framesWithHostProcessingLatency);
        // The result needs no check here: as the last piece, lastResult() below returns it either
        // way.
        text.append("· Encode **%.1f**ms ", double(encodeMs));
    }
    // Returns the last vsnprintf result, not the total length written; 0 when no piece was
    // attempted.
    return text.lastResult();
}
