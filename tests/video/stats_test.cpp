// Video statistics: unit accounting, window ends, rates, the overlay text and
// the bandwidth estimate, against a scripted clock and scripted host facts.
#include "streaming/video/videostatscollector.h"
#include "videotestsupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Scripted clock and host facts, read through the statistics' source table.
struct ScriptedHost {
    // Scripted clock in microseconds; SetUp assigns a fresh ScriptedHost before each test, so
    // every test starts from this value and sets its own times.
    int64_t nowUs = 1;
    uint32_t rtt = 0;
    uint32_t rttVariance = 0;
    uint64_t videoBytes = 0;
    bool hdr = false;
    // Counts reads of the video byte counter, so a test can tell whether the bandwidth part of the
    // text was reached at all.
    int bytesQueries = 0;
};
// Shared by every lambda in kScriptedSources, which capture nothing and read it directly; a test
// changes it to script what the statistics see next.
ScriptedHost host;

// Aggregate order must match the member order of VideoStatsSources: clock, round trip, video byte
// counter, HDR flag.
const VideoStatsSources kScriptedSources = {
    [] { return host.nowUs; },
    [](uint32_t* rtt, uint32_t* variance) {
        *rtt = host.rtt;
        *variance = host.rttVariance;
        // A zero round trip counts as unknown; the cases with rtt 0 expect "Network N/A".
        return host.rtt != 0;
    },
    [] {
        host.bytesQueries++;
        return host.videoBytes;
    },
    [] { return host.hdr; },
};

// Takes the statistics overlay's finished pictures, as a presenting renderer does.
class OverlayPictureCounter : public Overlay::IOverlayRenderer
{
public:
    void notifyOverlayUpdated(Overlay::OverlayType type) override
    {
        // Other overlay types are ignored, so statsPictures counts only finished statistics
        // pictures.
        if (type == Overlay::OverlayStats) {
            statsPictures++;
        }
    }
    std::atomic<int> statsPictures{0};
};

// Every other field stays zeroed; a host latency of 0 is not counted as a latency sample (see
// HostLatencyOfAWindow).
DECODE_UNIT unitNumbered(int frameNumber, uint16_t hostLatency = 0)
{
    DECODE_UNIT unit = {};
    unit.frameNumber = frameNumber;
    unit.frameHostProcessingLatency = hostLatency;
    return unit;
}

// Matches the header piece of kKnownBlockText: 1920x1080, HEVC 10-bit and the label HDR.
StreamDescription hevcMain10()
{
    StreamDescription stream;
    stream.hasCodecContext = true;
    stream.width = 1920;
    stream.height = 1080;
    stream.videoFormat = VIDEO_FORMAT_H265_MAIN10;
    stream.hdrLabel = "HDR";
    return stream;
}

// A two-second block of a 60 fps stream with two frames lost on the network.
VideoStats knownBlock()
{
    // The counts are summed into an empty block so that addVideoStats derives the rates over the
    // elapsed time.
    VideoStats counts = {};
    counts.totalFrames = 120;
    counts.receivedFrames = 118;
    counts.decodedFrames = 118;
    counts.renderedFrames = 116;
    counts.networkDroppedFrames = 2;
    counts.totalRenderTimeUs = 116 * 1500;
    counts.totalDecodeTimeUs = 118 * 2000;
    counts.framesWithHostProcessingLatency = 118;
    counts.totalHostProcessingLatency = 118 * 45;
    counts.measurementStartTimestamp = 1000000;
    // Setting the clock after the start stamp makes the window 2 s long: 120/2 = 60 total fps,
    // 118/2 = 59 received, 116/2 = 58 rendered.
    host.nowUs = 3000000;
    VideoStats block = {};
    addVideoStats(counts, block, kScriptedSources);
    return block;
}

// Derived from knownBlock: loss 2/120 = 1.67%, render 116*1500/116 µs = 1.50 ms, decode 2.00 ms,
// and host latency 45 per frame shown as 4.5 ms; bandwidth is N/A because the tracker has no
// sample yet.
const std::string kKnownBlockText =
    " {18}1920x1080@60    HEVC 10-bit HDR   "
    " {18}FPS  59.0 {14}Rx{18} \u00b7 59.0 {14}De{18} \u00b7 58.0 {14}Rd{18} \n"
    " Network **12** \u00b1 3ms  Loss 1.67%  Bandwidth N/A  {16}|  {18}Render **1.50**ms \u00b7 Decode **2.00**ms "
    "\u00b7 Encode **4.5**ms ";

class VideoStatsTest : public ::testing::Test
{
protected:
    void SetUp() override { host = ScriptedHost(); }

    std::string text(const VideoStats& stats, const StreamDescription& stream = StreamDescription(), size_t size = 1024)
    {
        // Prefilled with 'x', so bytes the formatter did not write show up in the result.
        std::vector<char> buffer(size, 'x');
        stringifyVideoStats(stats, stream, m_Bandwidth, buffer.data(), size, kScriptedSources);
        return buffer.data();
    }

    // Kept across text() calls within one test, so a test that needs a tracker without samples
    // must assign a fresh one.
    BandwidthTracker m_Bandwidth;
};

TEST_F(VideoStatsTest, KnownBlockGivesTheWholeText)
{
    // Set before knownBlock because addVideoStats reads the round trip from the sources at summing
    // time, not from the counts.
    host.rtt = 12;
    host.rttVariance = 3;
    VideoStats block = knownBlock();
    EXPECT_EQ(block.lastRtt, 12u);
    EXPECT_EQ(block.lastRttVariance, 3u);
    EXPECT_DOUBLE_EQ(block.totalFps, 60.0);
    EXPECT_DOUBLE_EQ(block.renderedFps, 58.0);
    EXPECT_EQ(text(block, hevcMain10()), kKnownBlockText);
}

TEST_F(VideoStatsTest, ShortBufferIsCutWhereTheFailingPieceStopped)
{
    host.rtt = 12;
    host.rttVariance = 3;
    VideoStats block = knownBlock();
    char buffer[64];
    memset(buffer, 'x', sizeof(buffer));
    // 64 bytes hold the header piece but not the whole FPS piece that follows it.
    int result = stringifyVideoStats(block, hevcMain10(), m_Bandwidth, buffer, sizeof(buffer), kScriptedSources);

    // The output is cut like snprintf: 63 characters plus the terminator.
    EXPECT_EQ(std::string(buffer), kKnownBlockText.substr(0, 63));
    // The failing piece's own length is the result; the network piece was
    // never attempted, so the byte counter was never read.
    const std::string fpsPiece = " {18}FPS  59.0 {14}Rx{18} \u00b7 59.0 {14}De{18} \u00b7 58.0 {14}Rd{18} \n";
    EXPECT_EQ(result, int(fpsPiece.size()));
    EXPECT_EQ(host.bytesQueries, 0);
}

TEST_F(VideoStatsTest, PiecesDependOnWhatTheBlockHolds)
{
    // Each case sets the round trip both in the block and in the scripted host.
    struct Case {
        const char* name;
        VideoStats stats;
        uint32_t rtt;
        const char* expected;
    };
    // No total frames: loss prints 0.00% rather than dividing by zero.
    VideoStats renderedOnly = {};
    renderedOnly.renderedFrames = 4;
    renderedOnly.totalRenderTimeUs = 4000;
    VideoStats noLoss = renderedOnly;
    noLoss.totalFrames = 4;
    noLoss.decodedFrames = 4;
    noLoss.totalDecodeTimeUs = 12000;
    // 100 over 3 frames averages 33.3, shown as 3.3 ms; no rendered frames, so the network piece
    // is left out.
    VideoStats latencyOnly = {};
    latencyOnly.framesWithHostProcessingLatency = 3;
    latencyOnly.totalHostProcessingLatency = 100;
    // 29.96 prints as 30.0 because rates carry one decimal.
    VideoStats fpsWithoutCodec = {};
    fpsWithoutCodec.receivedFps = 30;
    fpsWithoutCodec.decodedFps = 29.96;
    // With the default StreamDescription no header piece is written; the FPS piece appears only in
    // the case that sets a rate.
    const Case cases[] = {
        {"empty block", VideoStats{}, 0, ""},
        {"no frames counted: rates over nothing print 0", renderedOnly, 0,
         " Network N/A  Loss 0.00%  Bandwidth N/A  {16}|  {18}Render **1.00**ms \u00b7 Decode **0.00**ms "},
        {"no loss, round trip known", noLoss, 7,
         " Network **7** \u00b1 0ms  Loss 0.00%  Bandwidth N/A  {16}|  {18}Render **1.00**ms \u00b7 "
         "Decode **3.00**ms "},
        {"host latency without rendered frames", latencyOnly, 0, "\u00b7 Encode **3.3**ms "},
        {"rates without a codec context", fpsWithoutCodec, 0,
         " {18}FPS  30.0 {14}Rx{18} \u00b7 30.0 {14}De{18} \u00b7 0.0 {14}Rd{18} \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.rtt = c.rtt;
        VideoStats stats = c.stats;
        stats.lastRtt = c.rtt;
        // A fresh tracker per case keeps Bandwidth at N/A regardless of earlier cases.
        BandwidthTracker fresh;
        m_Bandwidth = fresh;
        EXPECT_EQ(text(stats), c.expected);
    }
}

// A frontend renderer that tone-maps in the given state.
class ToneMappingRenderer : public BaseAnswerRenderer
{
public:
    explicit ToneMappingRenderer(int state) : m_State(state) {}
    int getToneMappingState() override { return m_State; }

private:
    int m_State;
};

TEST_F(VideoStatsTest, CodecAndHdrLabels)
{
    struct Case {
        int format;
        bool hostHdr;
        bool haveRenderer;
        int toneMappingState;
        const char* label;
    };
    // The label is built as codec name, then "10-bit" and SDR/HDR/HDR10+ only for 10-bit formats,
    // then "4:4:4"; HDR10+ needs both host HDR and the renderer's HDR10+ state, and without a
    // renderer HDR stays plain.
    const Case cases[] = {
        {VIDEO_FORMAT_H265_MAIN10, false, true, kToneMappingStateHdr10Plus, "HEVC 10-bit SDR"},
        {VIDEO_FORMAT_H265_MAIN10, true, true, 0, "HEVC 10-bit HDR"},
        {VIDEO_FORMAT_H265_MAIN10, true, true, kToneMappingStateHdr10Plus, "HEVC 10-bit HDR10+"},
        {VIDEO_FORMAT_H265_MAIN10, true, false, 0, "HEVC 10-bit HDR"},
        {VIDEO_FORMAT_H264, true, true, 0, "H.264"},
        {VIDEO_FORMAT_H264_HIGH8_444, false, true, 0, "H.264 4:4:4"},
        {VIDEO_FORMAT_H265, false, true, 0, "HEVC"},
        {VIDEO_FORMAT_H265_REXT8_444, false, true, 0, "HEVC 4:4:4"},
        {VIDEO_FORMAT_H265_REXT10_444, true, true, 0, "HEVC 10-bit HDR 4:4:4"},
        {VIDEO_FORMAT_AV1_MAIN8, false, true, 0, "AV1"},
        {VIDEO_FORMAT_AV1_MAIN10, true, true, kToneMappingStateHdr10Plus, "AV1 10-bit HDR10+"},
        {VIDEO_FORMAT_AV1_HIGH8_444, false, true, 0, "AV1 4:4:4"},
        {VIDEO_FORMAT_AV1_HIGH10_444, false, true, 0, "AV1 10-bit SDR 4:4:4"},
        {VIDEO_FORMAT_PYROWAVE, false, true, 0, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.hdr = c.hostHdr;
        ToneMappingRenderer renderer(c.toneMappingState);
        char label[kCodecLabelSize];
        formatCodecLabel(c.format, getHdrLabel(c.haveRenderer ? &renderer : nullptr, kScriptedSources), label,
                         sizeof(label));
        EXPECT_STREQ(label, c.label);
    }
}

TEST_F(VideoStatsTest, BandwidthTrackerRules)
{
    // Each step: time and byte count of a sample, and the estimate after it.
    struct Step {
        const char* name;
        uint64_t nowUs;
        uint64_t bytes;
        double expectedMbps; // NaN: no estimate
    };
    const double none = std::nan("");
    // Rules traced: samples under 250 ms after the last taken one are dropped; over 5 s the sample
    // is taken but the old estimate kept; bytes or time going backwards gives NaN yet becomes the
    // new base. Examples: 1,250,000 bytes in 1 s = 10 Mbit/s; 250,000 bytes in 0.5 s, measured
    // from the second step because the third was dropped, = 4 Mbit/s; 3,125,000 bytes in exactly 5
    // s = 5 Mbit/s; 31,250 bytes in exactly 250 ms = 1 Mbit/s.
    const Step steps[] = {
        {"first sample gives none", 1000000, 1000, none},
        {"one second at 10 Mbit/s", 2000000, 1000 + 1250000, 10.0},
        {"under 250 ms keeps the estimate", 2100000, 9999999, 10.0},
        {"the skipped sample was not taken", 2500000, 1251000 + 250000, 4.0},
        {"over 5 s keeps the estimate but takes the sample", 8000000, 1501000 + 99999999, 4.0},
        {"exactly 5 s later is still an estimate", 13000000, 101500999 + 3125000, 5.0},
        {"bytes going backwards gives none", 14000000, 5, none},
        {"next interval gives an estimate again", 15000000, 5 + 125000, 1.0},
        {"time going backwards gives none", 14500000, 200000, none},
        {"exactly 250 ms later is an estimate", 14750000, 200000 + 31250, 1.0},
    };
    BandwidthTracker tracker;
    // A tracker with no samples reports NaN, which the text shows as "Bandwidth N/A".
    EXPECT_TRUE(std::isnan(tracker.value()));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        double value = tracker.update(step.nowUs, step.bytes);
        if (std::isnan(step.expectedMbps)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        }
        else {
            EXPECT_DOUBLE_EQ(value, step.expectedMbps);
        }
    }
}

TEST_F(VideoStatsTest, SummingMergesLatencyAndReadsTheRoundTripFresh)
{
    VideoStats source = {};
    source.minHostProcessingLatency = 30;
    source.maxHostProcessingLatency = 50;
    source.lastRtt = 99;
    source.lastRttVariance = 99;
    source.measurementStartTimestamp = 500;
    VideoStats destination = {};
    // Zero elapsed time leaves the rates at 0 instead of dividing by zero.
    host.nowUs = 500; // no time has passed: rates of 0, not infinities

    addVideoStats(source, destination, kScriptedSources);
    EXPECT_EQ(destination.minHostProcessingLatency, 30);
    EXPECT_EQ(destination.maxHostProcessingLatency, 50);
    // lastRtt comes from the sources (host.rtt is 0), not from the source block's 99.
    EXPECT_EQ(destination.lastRtt, 0u);
    EXPECT_EQ(destination.lastRttVariance, 0u);
    // An empty destination takes the source's start stamp.
    EXPECT_EQ(destination.measurementStartTimestamp, 500u);
    EXPECT_EQ(destination.totalFps, 0.0);

    VideoStats noLatency = {};
    noLatency.measurementStartTimestamp = 9;
    // Its start stamp 9 does not replace 500: once set, the destination keeps its own start.
    addVideoStats(noLatency, destination, kScriptedSources);
    EXPECT_EQ(destination.minHostProcessingLatency, 30) << "a source without latency keeps the minimum";

    VideoStats lower = {};
    lower.minHostProcessingLatency = 20;
    lower.maxHostProcessingLatency = 40;
    lower.totalFrames = 3;
    // Rates are over the destination's window: 3 frames over 1.5 s since 500 µs give 2.0 fps.
    host.nowUs = 500 + 1500000;
    addVideoStats(lower, destination, kScriptedSources);
    EXPECT_EQ(destination.minHostProcessingLatency, 20);
    // A lower maximum of 40 does not replace 50; the minimum 20 does replace 30.
    EXPECT_EQ(destination.maxHostProcessingLatency, 50);
    EXPECT_EQ(destination.measurementStartTimestamp, 500u);
    EXPECT_DOUBLE_EQ(destination.totalFps, 2.0);
}

// A running session whose statistics overlay is on and presented.
class VideoStatsCollectorTest : public VideoStatsTest
{
protected:
    // The collector asks the given function for the stream description when it writes text.
    VideoStatsCollectorTest() : m_Collector([] { return hevcMain10(); }, kScriptedSources) {}

    void SetUp() override
    {
        VideoStatsTest::SetUp();
        // SDL is started before the session and stopped after it in TearDown.
        ASSERT_EQ(SDL_Init(0), 0);
        m_Session = std::make_unique<TestSession>();
        overlays().setRenderer(&m_Pictures);
        overlays().setOverlayEnabled(Overlay::OverlayStats, true);
        // A marker text, so a test can see whether a window end wrote the overlay.
        overlays().setOverlayText(Overlay::OverlayStats, "untouched");
    }

    void TearDown() override
    {
        // The counter is detached before the session it is registered with is destroyed.
        overlays().setRenderer(nullptr);
        m_Session.reset();
        SDL_Quit();
    }

    Overlay::OverlayManager& overlays() { return m_Session->overlays; }
    const char* overlayText() { return overlays().overlayText(Overlay::OverlayStats); }

    VideoStatsCollector m_Collector;
    OverlayPictureCounter m_Pictures;
    std::unique_ptr<TestSession> m_Session;
};

TEST_F(VideoStatsCollectorTest, FrameNumberGapsCountAsLost)
{
    struct Case {
        const char* name;
        std::vector<int> frameNumbers;
        uint32_t networkDropped;
        uint32_t total;
    };
    // 10 then 14 means 11, 12 and 13 were lost: 3 lost plus 2 received gives 5 total.
    const Case cases[] = {
        {"10 then 14", {10, 14}, 3, 5},
        {"consecutive", {1, 2, 3}, 0, 3},
        {"first unit opens the window only", {500}, 0, 1},
        {"a repeated or older number hides no loss", {7, 7, 5, 6}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A collector per case, so each starts with an empty window and no previous frame number.
        VideoStatsCollector collector([] { return StreamDescription(); }, kScriptedSources);
        for (int number : c.frameNumbers) {
            collector.countUnit(unitNumbered(number));
        }
        const VideoStats& active = *collector.activeWindow();
        EXPECT_EQ(active.networkDroppedFrames, c.networkDropped);
        EXPECT_EQ(active.totalFrames, c.total);
        EXPECT_EQ(active.receivedFrames, c.frameNumbers.size());
    }
}

TEST_F(VideoStatsCollectorTest, HostLatencyOfAWindow)
{
    // Zero latencies are skipped: 24 and 32 give 2 frames, sum 56, average 28, shown as 2.8 ms.
    uint16_t latencies[] = {0, 24, 0, 32};
    int frameNumber = 1;
    for (uint16_t latency : latencies) {
        m_Collector.countUnit(unitNumbered(frameNumber++, latency));
    }
    const VideoStats& active = *m_Collector.activeWindow();
    EXPECT_EQ(active.minHostProcessingLatency, 24);
    EXPECT_EQ(active.maxHostProcessingLatency, 32);
    EXPECT_EQ(active.framesWithHostProcessingLatency, 2u);
    EXPECT_EQ(active.totalHostProcessingLatency, 56u);

    char buffer[64];
    m_Collector.stringify(active, buffer, sizeof(buffer));
    // Only the encode piece is written, since nothing else in the window is set.
    EXPECT_STREQ(buffer, "\u00b7 Encode **2.8**ms ");
}

TEST_F(VideoStatsCollectorTest, WindowEndWritesTheLastTwoWindowsAndSumsIntoTheGlobalBlock)
{
    host.nowUs = 1000000;
    host.rtt = 20;
    host.rttVariance = 2;
    m_Collector.countUnit(unitNumbered(1));
    DECODE_UNIT unit = unitNumbered(2);
    unit.receiveTimeUs = 100;
    unit.enqueueTimeUs = 350;
    // Reassembly time is enqueue minus receive: 350 - 100 = 250 µs.
    m_Collector.countReassembly(unit);
    uint64_t enqueue = 1000000;
    host.nowUs = 1003000;
    // Decode time is now minus the enqueue stamp: 1003000 - 1000000 = 3000 µs; the nullptr call
    // counts a frame without time, so the average is 3000/2 = 1.50 ms.
    m_Collector.countDecodedFrame(&enqueue);
    m_Collector.countDecodedFrame(nullptr);
    addToPacerCounter(m_Collector.activeWindow()->renderedFrames, 1u);
    addToPacerCounter(m_Collector.activeWindow()->totalRenderTimeUs, uint64_t(2000));

    // Exactly one second later is not yet the end of the window.
    host.nowUs = 2000000;
    // One second after the window start at 1,000,000 µs; the window ends only once more than a
    // second has passed.
    m_Collector.countUnit(unit);
    EXPECT_EQ(m_Pictures.statsPictures, 0);
    EXPECT_STREQ(overlayText(), "untouched");

    host.nowUs = 2000001;
    host.videoBytes = 1000;
    // This first byte sample gives the tracker its base, so this window's text shows Bandwidth
    // N/A.
    m_Collector.countUnit(unitNumbered(3, 50));
    EXPECT_EQ(m_Pictures.statsPictures, 1);
    const VideoStats& last = m_Collector.lastWindow();
    EXPECT_EQ(last.receivedFrames, 2u);
    EXPECT_EQ(last.decodedFrames, 2u);
    EXPECT_EQ(last.renderedFrames, 1u);
    EXPECT_EQ(last.totalReassemblyTimeUs, 250u);
    EXPECT_EQ(last.totalDecodeTimeUs, 3000u);
    EXPECT_EQ(last.measurementStartTimestamp, 1000000u);
    const VideoStats& active = *m_Collector.activeWindow();
    EXPECT_EQ(active.receivedFrames, 1u) << "the closing unit counts in the new window";
    EXPECT_EQ(active.renderedFrames, 0u);
    // The unit that closes a window is counted in the new one, so its latency 50 is there and not
    // in the text just written.
    EXPECT_EQ(active.minHostProcessingLatency, 50);
    EXPECT_EQ(active.measurementStartTimestamp, 2000001u);
    const VideoStats& global = m_Collector.globalStats();
    EXPECT_EQ(global.receivedFrames, 2u);
    EXPECT_EQ(global.lastRtt, 20u);
    // 2 frames over 1.000001 s, hence the tolerance.
    EXPECT_NEAR(global.receivedFps, 2.0, 1e-5);
    EXPECT_STREQ(overlayText(),
                 " {18}1920x1080@2    HEVC 10-bit HDR   "
                 " {18}FPS  2.0 {14}Rx{18} \u00b7 2.0 {14}De{18} \u00b7 1.0 {14}Rd{18} \n"
                 " Network **20** \u00b1 2ms  Loss 0.00%  Bandwidth N/A  {16}|  {18}Render **2.00**ms \u00b7 "
                 "Decode **1.50**ms ");

    // The next window end: the text covers both windows; the bandwidth
    // tracker has its first sample now and gives a value.
    host.nowUs = 3000002;
    // 500,000 bytes over 1,000,001 µs is just under 4,000,000 bit/s, printed as 4.00 Mbps.
    host.videoBytes = 1000 + 500000;
    m_Collector.countUnit(unitNumbered(4));
    EXPECT_EQ(m_Pictures.statsPictures, 2);
    // Both windows: 3 received frames over about 2 s give 1.5.
    EXPECT_NE(std::string(overlayText()).find(" {18}FPS  1.5 {14}Rx{18}"), std::string::npos) << overlayText();
    EXPECT_NE(std::string(overlayText()).find("Bandwidth **4.00** {16}Mbps{18}  "), std::string::npos) << overlayText();
    EXPECT_NE(std::string(overlayText()).find("\u00b7 Encode **5.0**ms "), std::string::npos) << overlayText();
    EXPECT_EQ(m_Collector.globalStats().receivedFrames, 3u);
}

TEST_F(VideoStatsCollectorTest, OverlayTextOnlyWhileTheOverlayIsOn)
{
    host.nowUs = 1000000;
    m_Collector.countUnit(unitNumbered(1));
    // Turning the overlay off stops text and pictures, but windows still close and sum into the
    // global block.
    overlays().setOverlayEnabled(Overlay::OverlayStats, false);
    host.nowUs = 2500000;
    m_Collector.countUnit(unitNumbered(2));
    EXPECT_STREQ(overlayText(), "untouched");
    EXPECT_EQ(m_Pictures.statsPictures, 0);
    EXPECT_EQ(m_Collector.globalStats().receivedFrames, 1u) << "the window still ends";

    // No session: the window ends all the same.
    ActiveSession::setCurrent(nullptr);
    host.nowUs = 4000000;
    // 1.5 s after the last window end, so this window closes too, with no session set.
    m_Collector.countUnit(unitNumbered(3));
    EXPECT_EQ(m_Collector.globalStats().receivedFrames, 2u);
}

TEST_F(VideoStatsCollectorTest, GlobalLogOnlyForADecoderThatRendered)
{
    SdlLogCapture log;
    m_Collector.logGlobalStats();
    // Nothing has been rendered yet, so nothing is logged.
    EXPECT_TRUE(log.messages().empty());

    host.nowUs = 1000000;
    m_Collector.countUnit(unitNumbered(1));
    addToPacerCounter(m_Collector.activeWindow()->renderedFrames, 1u);
    host.nowUs = 3000000;
    m_Collector.countUnit(unitNumbered(2));
    // Added to the window opened at 3,000,000 µs, which never closes, so the global block keeps 1
    // rendered frame: 1 over 2 s = 0.5 fps.
    addToPacerCounter(m_Collector.activeWindow()->renderedFrames, 5u); // partial window: not in the totals
    m_Collector.logGlobalStats();

    EXPECT_EQ(log.count("\nGlobal video stats\n------------------\n"
                        " {18}1920x1080@0    HEVC 10-bit HDR   "
                        " {18}FPS  0.5 {14}Rx{18} \u00b7 0.0 {14}De{18} \u00b7 0.5 {14}Rd{18} \n"
                        " Network N/A  Loss 0.00%  Bandwidth N/A  {16}|  {18}Render **0.00**ms \u00b7 "
                        "Decode **0.00**ms "),
              1);
}

} // namespace

TEST_F(VideoStatsTest, EnhancedStreamIsLabelled)
{
    VideoStats block = knownBlock();
    StreamDescription plain = hevcMain10();
    StreamDescription enhanced = plain;
    enhanced.videoEnhancementEnabled = true;
    EXPECT_EQ(text(block, plain).find("AI-Enhanced"), std::string::npos);
    const std::string enhancedText = text(block, enhanced);
    // The marker must appear before the first newline, in the header piece.
    EXPECT_NE(enhancedText.substr(0, enhancedText.find('\n')).find("AI-Enhanced"), std::string::npos) << enhancedText;
}
