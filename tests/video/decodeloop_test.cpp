// The decode loop on a real FFmpeg decoder and SDL window, fed from a
// scripted decode-unit queue instead of the network: units cut from streams
// that ffmpeg's libx264 encodes for the test, plus a few hand-made broken
// ones. Covers the key-frame start, failure counting and the reset request,
// the queue wake-up, the SPS rewrite, packet padding, cropping, and the
// colour and HDR data a completed frame gets.
#include "sdlvideoenvironment.h"
#include "videotestsupport.h"

#include "h264bitstream.h"
#include "streaming/video/ffmpegvideodecoder.h"

#include "settings/streamingpreferences.h"

extern "C" {
#include <cstring>
#include <libavutil/mastering_display_metadata.h>
}

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Installed through a namespace-scope constant so the SDL video environment is set up during
// static initialisation, before any test in this binary creates a window.
const auto* const kSdlVideo = SdlVideoEnvironment::install();

using Bytes = std::vector<uint8_t>;

// How long a test waits for the decode thread; reached only on a fault.
constexpr auto kWait = std::chrono::seconds(30);

std::string workPath(const std::string& name)
{
    // One temporary directory serves every call in the process; the function-local static creates
    // it on first use. Names are not made unique, so two calls with the same name return the same
    // file, and each caller passes a distinct name.
    static QTemporaryDir work;
    return work.filePath(QString::fromStdString(name)).toStdString();
}

// The access units of an Annex B H.264 stream that libx264 encodes from
// ffmpeg's test picture.
std::vector<Bytes> encodeH264(const std::string& name, int width, int height, int frames, const std::string& x264Params)
{
    const std::string path = workPath(name + ".h264");
    // keyint=infinite leaves the first frame as the only key frame and bframes=0 keeps decode
    // order equal to display order; the caller's parameters follow the last colon, so "ref=1"
    // gives keyint=infinite:bframes=0:ref=1.
    const std::string command =
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + std::to_string(width) + "x" +
        std::to_string(height) + ":rate=30 -frames:v " + std::to_string(frames) +
        " -c:v libx264 -preset ultrafast -x264-params keyint=infinite:bframes=0:" + x264Params + " " + path;
    // On an ffmpeg failure no units come back, which each caller's ASSERT_EQ on the unit count
    // then reports.
    if (!runCommand(command)) {
        return {};
    }
    const Bytes stream = readFileBytes(path);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    // The codec context is only the argument av_parser_parse2 requires; it is never opened.
    AVCodecContext* context = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
    std::vector<Bytes> units;
    const uint8_t* data = stream.data();
    int left = static_cast<int>(stream.size());
    // The parser hands out an access unit once the next one begins; an
    // empty call at the end flushes the last.
    bool flushed = false;
    // A pass may consume bytes without emitting a unit. Once left reaches 0, the next pass hands
    // the parser null data of length 0, which releases the buffered last unit, and flushed ends
    // the loop after that pass. So a three-frame stream yields three units, the last from the
    // flush pass.
    while (!flushed) {
        uint8_t* out = nullptr;
        int outSize = 0;
        // flushed is set before the call, so the flush pass is always the final one.
        flushed = left == 0;
        const int used = av_parser_parse2(parser, context, &out, &outSize, flushed ? nullptr : data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        data += used;
        left -= used;
        // Passes that only buffer input return outSize 0 and add nothing.
        if (outSize > 0) {
            units.emplace_back(out, out + outSize);
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&context);
    return units;
}

// The NAL units of an access unit, each with its start code.
std::vector<Bytes> splitNalUnits(const Bytes& unit)
{
    // Finds three-byte start codes; when a zero precedes one, the recorded start moves back a byte
    // so a four-byte code stays with its NAL. For 00 00 00 01 67 at offset 0 the code is found at
    // 1 and recorded as 0.
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 <= unit.size(); i++) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1) {
            starts.push_back(i > 0 && unit[i - 1] == 0 ? i - 1 : i);
            // Together with the loop's increment this resumes scanning at the byte after the 01.
            i += 2;
        }
    }
    std::vector<Bytes> nals;
    for (size_t n = 0; n < starts.size(); n++) {
        // Each NAL runs up to the next recorded start (including that code's leading zero), the
        // last to the end of the unit; bytes before the first start code are dropped.
        const size_t end = n + 1 < starts.size() ? starts[n + 1] : unit.size();
        nals.emplace_back(unit.begin() + starts[n], unit.begin() + end);
    }
    return nals;
}

// Requires a NAL that begins with a three- or four-byte start code and has a header byte after it;
// the type is the header's low five bits, 7 for an SPS and 8 for a PPS as queue() uses them.
int nalType(const Bytes& nal)
{
    // A 1 at index 2 means 00 00 01, putting the header at index 3; otherwise the code is 00 00 00
    // 01 and the header sits at index 4.
    const size_t header = nal[2] == 1 ? 3 : 4;
    return nal[header] & 0x1F;
}

// A slice that names a picture parameter set the stream never sent: the
// decoder refuses it every time.
const Bytes kBrokenSlice = {0, 0, 0, 1, 0x41, 0xCD, 0x80};

// A decode unit with the buffers it points at.
struct ScriptedUnit {
    // Value-initialised, so every field queue() leaves unset is zero.
    DECODE_UNIT unit{};
    // A deque never relocates existing elements on emplace_back, so data pointers taken from
    // earlier NALs stay valid while later ones are added.
    std::deque<Bytes> storage;
    // Sized once before any pointer into it is taken; the next links point at neighbouring
    // elements, so it must not be resized afterwards.
    std::vector<DECODE_BUFFER> buffers;
};

// The core's decode-unit queue as the loop meets it, without a network.
struct ScriptedCore {
    // Guards every field here and also the fixture's packet and frame lists, which the observer
    // fills from the decode thread.
    std::mutex lock;
    // Notified on every change a waiter checks: a queued unit, a completion, a wake-up, the loop
    // entering its wait, and each completed frame.
    std::condition_variable changed;
    std::deque<PDECODE_UNIT> queue;
    // Set by the wake operation and consumed by the next scriptedWait, which then returns false
    // with no unit.
    bool wake = false;
    // True only while the decode thread blocks in scriptedWait; waitForCompleted uses it to tell
    // that the loop went idle.
    bool waiting = false;
    std::vector<std::pair<int, int>> completed; // frame number, status
    int idrRequests = 0;
    bool hostHdrMode = false;
    HDR_METADATA metadata{};
};
// The operations table holds captureless lambdas and plain functions that carry no state, so they
// reach the current test's core through this pointer; SetUp sets it before a decoder exists and
// TearDown clears it only after the decoder is destroyed.
ScriptedCore* g_Core = nullptr;

// Blocks the decode thread until a unit is queued or a wake-up arrives, marking itself as waiting
// and notifying so tests can observe the loop idle.
bool scriptedWait(PDECODE_UNIT* unit)
{
    std::unique_lock<std::mutex> hold(g_Core->lock);
    g_Core->waiting = true;
    g_Core->changed.notify_all();
    g_Core->changed.wait(hold, [] { return !g_Core->queue.empty() || g_Core->wake; });
    g_Core->waiting = false;
    // The wake flag is checked before the queue, so a wake-up ends the wait even with units
    // queued; clearing it makes one wake-up end exactly one wait.
    if (g_Core->wake) {
        g_Core->wake = false;
        *unit = nullptr;
        return false;
    }
    *unit = g_Core->queue.front();
    g_Core->queue.pop_front();
    return true;
}

// Non-blocking counterpart: an empty queue gives null and false, and neither the waiting nor the
// wake flag is touched.
bool scriptedPoll(PDECODE_UNIT* unit)
{
    std::lock_guard<std::mutex> hold(g_Core->lock);
    if (g_Core->queue.empty()) {
        *unit = nullptr;
        return false;
    }
    *unit = g_Core->queue.front();
    g_Core->queue.pop_front();
    return true;
}

// The entries are positional: after wait and poll, one records each completed unit with its status
// and notifies waiters, one counts IDR requests, one sets the wake flag, and the last two report
// the host's HDR mode and copy out the test's metadata; the rest do nothing or always answer true.
const DecodeCoreOperations kScriptedOperations = {
    scriptedWait,
    scriptedPoll,
    [](PDECODE_UNIT) {},
    [](PDECODE_UNIT unit, int status) {
        // Recorded under the lock and notified, because waitForCompleted waits on the size of
        // completed.
        std::lock_guard<std::mutex> hold(g_Core->lock);
        g_Core->completed.emplace_back(unit->frameNumber, status);
        g_Core->changed.notify_all();
    },
    [] {
        std::lock_guard<std::mutex> hold(g_Core->lock);
        g_Core->idrRequests++;
    },
    [] {
        std::lock_guard<std::mutex> hold(g_Core->lock);
        // This wake-up is what ends a pending scriptedWait when the decoder is reset, as
        // ResetWakesTheWaitingThread checks.
        g_Core->wake = true;
        g_Core->changed.notify_all();
    },
    [] { return true; },
    [] { return g_Core->hostHdrMode; },
    [](PHDR_METADATA out) {
        *out = g_Core->metadata;
        // Always reports metadata as available, copying whatever the test stored, zeroes included.
        return true;
    },
};

class DecodeLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set first so the decoder thread started later in the test finds this test's core.
        g_Core = &m_Core;
        m_Window = SDL_CreateWindow("decode loop", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        // Events left by earlier tests are dropped, so resetEvents counts only device-reset events
        // pushed during this test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override
    {
        // The decoder goes first: its thread uses g_Core and the window, so both must outlive it.
        m_Decoder.reset();
        SDL_DestroyWindow(m_Window);
        g_Core = nullptr;
    }

    // A running decoder for an H.264 stream of that size, fed by the scripted core.
    void startDecoder(int width, int height)
    {
        // Zero-initialised, so parameters not set below are 0.
        DECODER_PARAMETERS params{};
        params.window = m_Window;
        params.videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
        params.videoFormat = VIDEO_FORMAT_H264;
        params.width = width;
        params.height = height;
        params.frameRate = 30;
        m_Decoder = std::make_unique<FFmpegVideoDecoder>(false);
        m_Decoder->setCoreOperations(kScriptedOperations);
        DecodeLoopObserver observer;
        // These callbacks may run on the decode thread while a test reads the lists, so both sides
        // take m_Core.lock.
        observer.packetAssembled = [this](const DECODE_UNIT& unit, const AVPacket* packet) {
            std::lock_guard<std::mutex> hold(m_Core.lock);
            // The packet with the padding the decoder may read.
            m_Packets.emplace_back(unit.frameNumber, Bytes(packet->data, packet->data + packet->size + 64));
            // Kept apart from the stored copy because that copy includes the padding; the SPS test
            // uses it to find where the unit's remainder starts.
            m_PacketSizes.push_back(packet->size);
        };
        // Frames are cloned so they outlive the loop's own; the fixture's destructor frees them.
        observer.frameCompleted = [this](const AVFrame* frame) {
            std::lock_guard<std::mutex> hold(m_Core.lock);
            m_Frames.push_back(av_frame_clone(frame));
            m_Core.changed.notify_all();
        };
        m_Decoder->setDecodeLoopObserver(observer);
        // A failing ASSERT here leaves only this helper, not the calling test, as gtest handles
        // fatal failures in void functions.
        ASSERT_TRUE(m_Decoder->initialize(&params));
    }

    // Queues a unit made of these NAL units (SPS and PPS typed as such,
    // unless `types` names the type of each buffer).
    void queue(int frameNumber, int frameType, const std::vector<Bytes>& nals, const std::vector<int>& types = {})
    {
        // m_Units is a deque, so earlier units, whose DECODE_UNIT addresses sit in the core's
        // queue, stay in place as more are added.
        ScriptedUnit& scripted = m_Units.emplace_back();
        scripted.buffers.resize(nals.size());
        int total = 0;
        for (size_t i = 0; i < nals.size(); i++) {
            const Bytes& stored = scripted.storage.emplace_back(nals[i]);
            DECODE_BUFFER& buffer = scripted.buffers[i];
            buffer.data = const_cast<uint8_t*>(stored.data());
            buffer.length = static_cast<int>(stored.size());
            // Buffers of four bytes or fewer, empty ones included, get type 0 and so picture data;
            // longer ones go through nalType and must begin with a start code.
            const int type = stored.size() > 4 ? nalType(stored) : 0;
            buffer.bufferType = type == 7 ? BUFFER_TYPE_SPS : type == 8 ? BUFFER_TYPE_PPS : BUFFER_TYPE_PICDATA;
            // An explicit type list overrides the derived types and needs one entry per NAL.
            if (!types.empty()) {
                buffer.bufferType = types[i];
            }
            buffer.next = i + 1 < nals.size() ? &scripted.buffers[i + 1] : nullptr;
            total += buffer.length;
        }
        DECODE_UNIT& unit = scripted.unit;
        unit.frameNumber = frameNumber;
        unit.frameType = frameType;
        // The loop's frame timestamps follow this value: unit 2 gets 6000, which
        // DecodingStartsAtTheFirstKeyFrame expects as the frame's pts.
        unit.rtpTimestamp = static_cast<uint32_t>(frameNumber) * 3000;
        unit.receiveTimeUs = unit.enqueueTimeUs = static_cast<uint64_t>(ZrGetMicroseconds());
        // The sum of all buffer lengths; NALs of 20, 8 and 500 bytes give 528.
        unit.fullLength = total;
        // A unit without buffers carries a null list rather than a pointer into an empty vector.
        unit.bufferList = scripted.buffers.empty() ? nullptr : &scripted.buffers[0];
        // Pushed under the lock and notified so a blocked scriptedWait picks it up.
        std::lock_guard<std::mutex> hold(m_Core.lock);
        m_Core.queue.push_back(&unit);
        m_Core.changed.notify_all();
    }

    // Waits until `count` units were completed and the loop waits for more
    // (or, with idle false, only for the count).
    bool waitForCompleted(size_t count, bool idle = true)
    {
        std::unique_lock<std::mutex> hold(m_Core.lock);
        // Returns the predicate's value, false once kWait passes. With idle, it also needs the
        // thread back in scriptedWait with nothing queued, so the test reads packets and frames
        // only after the loop finished with every queued unit.
        return m_Core.changed.wait_for(hold, kWait, [&] {
            return m_Core.completed.size() >= count && (!idle || (m_Core.waiting && m_Core.queue.empty()));
        });
    }

    static int resetEvents()
    {
        // A null array with SDL_PEEKEVENT counts the matching events without removing them.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET);
    }

    // Runs after TearDown, so the decoder that produced these clones is already gone when they are
    // freed.
    ~DecodeLoopTest() override
    {
        for (AVFrame* frame : m_Frames) {
            av_frame_free(&frame);
        }
    }

    ScriptedCore m_Core;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<FFmpegVideoDecoder> m_Decoder;
    std::deque<ScriptedUnit> m_Units;
    // Frame number of each packet the loop assembled, with its bytes plus 64 of padding.
    std::vector<std::pair<int, Bytes>> m_Packets;
    std::vector<int> m_PacketSizes;
    std::vector<AVFrame*> m_Frames;
};

TEST_F(DecodeLoopTest, DecodingStartsAtTheFirstKeyFrame)
{
    // Three frames where only the first is a key frame, each P-frame using one reference.
    const std::vector<Bytes> units = encodeH264("start", 64, 64, 3, "ref=1");
    ASSERT_EQ(units.size(), 3u);
    startDecoder(64, 64);
    // A P-frame before any key frame: the loop must refuse it. units[1] is queued again as frame
    // 3, where it decodes after the key frame of frame 2.
    queue(1, FRAME_TYPE_PFRAME, splitNalUnits(units[1]));
    queue(2, FRAME_TYPE_IDR, splitNalUnits(units[0]));
    queue(3, FRAME_TYPE_PFRAME, splitNalUnits(units[1]));
    ASSERT_TRUE(waitForCompleted(3));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    EXPECT_EQ(m_Core.completed, (std::vector<std::pair<int, int>>{
                                    {1, DECODE_STATUS_NEED_IDR}, {2, DECODE_STATUS_OK}, {3, DECODE_STATUS_OK}}));
    // The refused P-frame never became a packet; each accepted packet came
    // out as a frame before the loop went back to waiting (no frames held
    // back after the test decode).
    ASSERT_EQ(m_Packets.size(), 2u);
    EXPECT_EQ(m_Packets[0].first, 2);
    ASSERT_EQ(m_Frames.size(), 2u);
    // Frame 2's timestamp, 2 × 3000 as queue() set it, shows the first output frame came from the
    // key-frame unit.
    EXPECT_EQ(m_Frames[0]->pts, 2 * 3000);
}

// Table cases print as their `name` (CaseName names the tests after it).
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    // The trailing decltype(c.name, os) yields std::ostream& and drops this overload for any type
    // without a name member, so it applies only to the case structs.
    return os << c.name;
}

// Broken units after the key frame, an optional good P-frame between two runs of them, and the
// number of device-reset events the test expects.
struct FailureCase {
    const char* name;
    int failuresBefore;
    bool frameBetween;
    int failuresAfter;
    int expectedResetRequests;
};

class DecodeFailures : public DecodeLoopTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DecodeFailures, TwentyInARowAskForOneRebuild)
{
    const FailureCase& c = GetParam();
    const std::vector<Bytes> units = encodeH264("failures", 64, 64, 2, "ref=1");
    ASSERT_EQ(units.size(), 2u);
    SdlLogCapture log;
    startDecoder(64, 64);

    // Numbers count from 1, so queued ends as the unit total: 1 + 20 for TwentyInARow, 1 + 25 for
    // MoreThanTwentyInARow, 1 + 19 + 1 + 19 = 40 for the third case.
    int number = 1;
    queue(number++, FRAME_TYPE_IDR, splitNalUnits(units[0]));
    for (int i = 0; i < c.failuresBefore; i++) {
        queue(number++, FRAME_TYPE_PFRAME, {kBrokenSlice});
    }
    if (c.frameBetween) {
        queue(number++, FRAME_TYPE_PFRAME, splitNalUnits(units[1]));
    }
    for (int i = 0; i < c.failuresAfter; i++) {
        queue(number++, FRAME_TYPE_PFRAME, {kBrokenSlice});
    }
    const int queued = number - 1;

    if (c.expectedResetRequests > 0) {
        // The twentieth failure ends the thread: the units after it stay queued.
        ASSERT_TRUE(waitForCompleted(1 + 20, false));
        // The decoder is reset before the counts are read, so nothing changes them during the
        // checks.
        m_Decoder->reset();
        std::lock_guard<std::mutex> hold(m_Core.lock);
        EXPECT_EQ(m_Core.completed.size(), 21u);
        // The units past the twentieth failure stay queued: 26 − 21 = 5 for MoreThanTwentyInARow,
        // 0 for TwentyInARow.
        EXPECT_EQ(m_Core.queue.size(), static_cast<size_t>(queued - 21));
        EXPECT_EQ(log.count("Resetting decoder due to consistent failure"), 1);
    }
    else {
        ASSERT_TRUE(waitForCompleted(static_cast<size_t>(queued)));
        EXPECT_EQ(log.count("Resetting decoder due to consistent failure"), 0);
    }
    // The rebuild request appears as a device-reset event, one when twenty failures ran in a row;
    // the good frame in the third case splits the run into two nineteens and none is sent.
    EXPECT_EQ(resetEvents(), c.expectedResetRequests);
    // Either message is accepted, since the broken slice may be reported by the send or by the
    // receive call.
    EXPECT_TRUE(log.containsPrefix("avcodec_send_packet() failed: ") ||
                log.containsPrefix("avcodec_receive_frame() failed: "));
}

INSTANTIATE_TEST_SUITE_P(, DecodeFailures,
                         ::testing::Values(FailureCase{"TwentyInARow", 20, false, 0, 1},
                                           FailureCase{"MoreThanTwentyInARow", 25, false, 0, 1},
                                           FailureCase{"NineteenThenAFrameThenNineteen", 19, true, 19, 0}),
                         CaseName());

TEST_F(DecodeLoopTest, ResetWakesTheWaitingThread)
{
    startDecoder(64, 64);
    {
        std::unique_lock<std::mutex> hold(m_Core.lock);
        // Waits until the thread sits in scriptedWait with an empty queue, so reset() has a
        // blocked wait to end.
        ASSERT_TRUE(m_Core.changed.wait_for(hold, kWait, [&] { return m_Core.waiting; }));
    }
    // The scripted wait ends only on the wake-up: without it this would hang.
    m_Decoder->reset();
    std::lock_guard<std::mutex> hold(m_Core.lock);
    // False because scriptedWait clears the flag on its wake-up path before returning.
    EXPECT_FALSE(m_Core.waiting);
}

// Counts the overlay manager's notifications.
class CountingOverlayRenderer : public Overlay::IOverlayRenderer
{
public:
    void notifyOverlayUpdated(Overlay::OverlayType) override { notifications++; }
    std::atomic<int> notifications{0};
};

TEST_F(DecodeLoopTest, TestOnlyDecoderLeavesTheOverlayRendererAttached)
{
    TestSession session;
    CountingOverlayRenderer renderer;
    session.overlays.setRenderer(&renderer);
    DECODER_PARAMETERS params{};
    params.window = m_Window;
    params.videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
    // Passed through as -1 to the probe decoder.
    params.rendererSelection = -1;
    params.videoFormat = VIDEO_FORMAT_H264;
    params.width = 64;
    params.height = 64;
    params.frameRate = 30;
    params.testOnly = true;
    {
        // The probe is built and destroyed inside this block, so the overlay refresh below happens
        // after it is gone.
        FFmpegVideoDecoder probe(true);
        probe.setCoreOperations(kScriptedOperations);
        ASSERT_TRUE(probe.initialize(&params));
    }
    session.overlays.setOverlayEnabled(Overlay::OverlayStats, true);
    session.overlays.setOverlayText(Overlay::OverlayStats, "still attached");
    session.overlays.refreshOverlay(Overlay::OverlayStats);
    // A notification after the probe's destruction shows the session's renderer was still
    // attached.
    EXPECT_GT(renderer.notifications.load(), 0);
}

// An SPS that x264 wrote for one reference, re-declared with four and
// without bitstream restriction, written by the bitstream module.
Bytes redeclaredSps(const Bytes& sps)
{
    size_t start = 0;
    size_t end = 0;
    // start receives the offset of the NAL just past its start code, end its limit.
    findNalUnit(sps.data(), sps.size(), &start, &end);
    // Removing emulation bytes never lengthens data, so the input's size suffices for the RBSP.
    Bytes rbsp(sps.size());
    const int rbspLength = nalToRbsp(sps.data() + start, end - start, rbsp.data(), rbsp.size());
    H264NalHeader nal{};
    H264SeqParameterSet parsed{};
    readNalUnit(rbsp.data(), static_cast<size_t>(rbspLength), &nal, &parsed);
    // The two changes: four references, and the VUI restriction fields dropped.
    parsed.num_ref_frames = 4;
    parsed.vui.bitstream_restriction_flag = 0;
    // Room for start bytes, the input's length and 16 more.
    Bytes out(start + sps.size() + 16);
    const H264Stream stream{&nal, &parsed};
    // Writing begins one byte before start; copying the input's first start bytes then overwrites
    // that byte, so the output keeps the input's start code followed by the writer's bytes from
    // the second on, giving start − 1 + written bytes.
    const int written =
        H264Bitstream::writeNalUnit(stream, out.data() + start - 1, static_cast<int>(out.size() - start));
    std::copy(sps.begin(), sps.begin() + static_cast<long>(start), out.begin());
    out.resize(start - 1 + static_cast<size_t>(written));
    return out;
}

H264SeqParameterSet parseSps(const Bytes& sps)
{
    size_t start = 0;
    size_t end = 0;
    findNalUnit(sps.data(), sps.size(), &start, &end);
    Bytes rbsp(sps.size());
    const int rbspLength = nalToRbsp(sps.data() + start, end - start, rbsp.data(), rbsp.size());
    H264NalHeader nal{};
    H264SeqParameterSet parsed{};
    // A negative length is clamped to 0, since casting −1 to size_t would give a huge length.
    readNalUnit(rbsp.data(), static_cast<size_t>(std::max(rbspLength, 0)), &nal, &parsed);
    return parsed;
}

TEST_F(DecodeLoopTest, SpsIsRewrittenOnlyWhenItAllowsMoreThanOneReference)
{
    const std::vector<Bytes> units = encodeH264("sps", 64, 64, 2, "ref=1");
    ASSERT_EQ(units.size(), 2u);
    const std::vector<Bytes> nals = splitNalUnits(units[0]);
    ASSERT_EQ(nalType(nals[0]), 7);
    const Bytes original = nals[0];
    const H264SeqParameterSet x264 = parseSps(original);
    ASSERT_EQ(x264.num_ref_frames, 1);
    // Checks that x264's own SPS already has one reference and one decoding buffer, the state the
    // rewrite must reproduce.
    ASSERT_EQ(x264.vui.max_dec_frame_buffering, 1);

    const Bytes redeclared = redeclaredSps(original);
    ASSERT_EQ(parseSps(redeclared).num_ref_frames, 4);
    // No start code, and an escape before a byte above 3: both pass unchanged.
    const Bytes withoutStartCode(original.begin() + 4, original.end());
    Bytes forbidden = original;
    // Inserts 00 00 03 07 at offset 8, the escape before a byte above 3 named in the comment
    // above.
    forbidden.insert(forbidden.begin() + 8, {0, 0, 3, 7});

    struct SpsCase {
        const char* name;
        Bytes sps;
    };
    const SpsCase cases[] = {
        {"x264", original}, {"redeclared", redeclared}, {"noStartCode", withoutStartCode}, {"forbidden", forbidden}};

    startDecoder(64, 64);
    int number = 1;
    // Each case becomes an IDR unit, frames 1 to 4, with only its first NAL swapped, so
    // m_Packets[i] belongs to cases[i].
    for (const SpsCase& c : cases) {
        std::vector<Bytes> unit = nals;
        unit[0] = c.sps;
        queue(number++, FRAME_TYPE_IDR, unit);
    }
    ASSERT_TRUE(waitForCompleted(std::size(cases)));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    ASSERT_EQ(m_Packets.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].name);
        const Bytes& packet = m_Packets[i].second;
        const Bytes& sent = cases[i].sps;
        if (std::string(cases[i].name) == "redeclared") {
            // Rewritten: one reference, no reordering, the restriction filled in.
            const Bytes rewritten(packet.begin(),
                                  packet.begin() +
                                      static_cast<long>(packet.size() - 64 - (units[0].size() - original.size())));
            const H264SeqParameterSet sps = parseSps(rewritten);
            EXPECT_EQ(sps.num_ref_frames, 1);
            EXPECT_EQ(sps.vui.max_dec_frame_buffering, 1);
            EXPECT_EQ(sps.vui.bitstream_restriction_flag, 1);
            EXPECT_EQ(sps.vui.motion_vectors_over_pic_boundaries_flag, 1);
            EXPECT_EQ(sps.vui.max_bytes_per_pic_denom, 2);
            EXPECT_EQ(sps.vui.max_bits_per_mb_denom, 1);
            EXPECT_EQ(sps.vui.log2_max_mv_length_horizontal, 16);
            EXPECT_EQ(sps.vui.log2_max_mv_length_vertical, 16);
            EXPECT_EQ(sps.vui.num_reorder_frames, 0);
            EXPECT_EQ(sps.pic_width_in_mbs_minus1, x264.pic_width_in_mbs_minus1);
        }
        else {
            // Unchanged cases must start the packet with exactly the bytes sent.
            EXPECT_TRUE(std::equal(sent.begin(), sent.end(), packet.begin()));
        }
        // The rest of the unit follows whatever the SPS became.
        const Bytes rest(units[0].begin() + static_cast<long>(original.size()), units[0].end());
        // The remainder ends where the unpadded packet ends, so it starts at m_PacketSizes[i] −
        // rest.size().
        const size_t restAt = static_cast<size_t>(m_PacketSizes[i]) - rest.size();
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), packet.begin() + static_cast<long>(restAt)));
    }
}

// A key-frame unit whose SPS buffers all grow when rewritten, sized so that
// one growth allowance for the whole unit would leave it inside the first
// assembly buffer (1 MiB) while the rewritten unit runs past it.
TEST_F(DecodeLoopTest, EverySpsOfAUnitMayGrowWhenRewritten)
{
    const std::vector<Bytes> units = encodeH264("manysps", 64, 64, 1, "ref=1");
    ASSERT_EQ(units.size(), 1u);
    const std::vector<Bytes> nals = splitNalUnits(units[0]);
    ASSERT_EQ(nalType(nals[0]), 7);
    const Bytes redeclared = redeclaredSps(nals[0]);
    // Twenty-four copies of the redeclared SPS, each of which grows when rewritten.
    constexpr size_t kSpsCount = 24;
    constexpr size_t kFirstAssemblyBuffer = 1024 * 1024;

    std::vector<Bytes> unit(kSpsCount, redeclared);
    unit.insert(unit.end(), nals.begin() + 1, nals.end());
    size_t total = 0;
    for (const Bytes& nal : unit) {
        total += nal.size();
    }
    // Filler data fills the unit up to where a single allowance of 16 bytes
    // and the padding just fit the first buffer.
    const size_t fillerSize = kFirstAssemblyBuffer - 64 - 16 - total;
    Bytes filler(fillerSize, 0xFF);
    // The filler opens with a four-byte start code and a header of type 12, H.264 filler data, and
    // ends in 0x80.
    std::copy_n(Bytes{0, 0, 0, 1, 12}.begin(), 5, filler.begin());
    filler.back() = 0x80;
    unit.push_back(filler);

    startDecoder(64, 64);
    queue(1, FRAME_TYPE_IDR, unit);
    ASSERT_TRUE(waitForCompleted(1));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    EXPECT_EQ(m_Core.completed, (std::vector<std::pair<int, int>>{{1, DECODE_STATUS_OK}}));
    ASSERT_EQ(m_Packets.size(), 1u);
    const Bytes& padded = m_Packets[0].second;
    const Bytes packet(padded.begin(), padded.end() - 64);
    // The rewritten packet with padding exceeds 1 MiB, more than a single 16-byte allowance would
    // permit.
    EXPECT_GT(packet.size() + 64, kFirstAssemblyBuffer);
    const std::vector<Bytes> sent = splitNalUnits(packet);
    ASSERT_EQ(sent.size(), unit.size());
    for (size_t i = 0; i < kSpsCount; i++) {
        SCOPED_TRACE(i);
        EXPECT_GT(sent[i].size(), redeclared.size());
        EXPECT_EQ(parseSps(sent[i]).num_ref_frames, 1);
    }
    EXPECT_TRUE(std::equal(unit.begin() + kSpsCount, unit.end(), sent.begin() + kSpsCount));
    EXPECT_TRUE(std::all_of(padded.end() - 64, padded.end(), [](uint8_t b) { return b == 0; }));
}

// Empty buffers (with no data pointer) of each type add nothing to the unit.
TEST_F(DecodeLoopTest, EmptyBuffersAreSkipped)
{
    // ref=4 makes x264's SPS allow more than one reference, so it gets rewritten, as the check of
    // sent[0] expects.
    const std::vector<Bytes> units = encodeH264("empty", 64, 64, 1, "ref=4");
    ASSERT_EQ(units.size(), 1u);
    const std::vector<Bytes> nals = splitNalUnits(units[0]);
    ASSERT_EQ(nalType(nals[0]), 7);
    std::vector<Bytes> unit;
    std::vector<int> types;
    for (const Bytes& nal : nals) {
        // Two empty buffers, typed SPS and picture data, precede each real NAL, so the unit has
        // three entries per NAL.
        for (int empty : {BUFFER_TYPE_SPS, BUFFER_TYPE_PICDATA}) {
            unit.emplace_back();
            types.push_back(empty);
        }
        unit.push_back(nal);
        const int type = nalType(nal);
        types.push_back(type == 7 ? BUFFER_TYPE_SPS : type == 8 ? BUFFER_TYPE_PPS : BUFFER_TYPE_PICDATA);
    }
    startDecoder(64, 64);
    queue(1, FRAME_TYPE_IDR, unit, types);
    ASSERT_TRUE(waitForCompleted(1));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    EXPECT_EQ(m_Core.completed, (std::vector<std::pair<int, int>>{{1, DECODE_STATUS_OK}}));
    ASSERT_EQ(m_Packets.size(), 1u);
    const Bytes& padded = m_Packets[0].second;
    // With the empties skipped and padding stripped, the split must give back exactly the original
    // NAL count.
    const std::vector<Bytes> sent = splitNalUnits(Bytes(padded.begin(), padded.end() - 64));
    ASSERT_EQ(sent.size(), nals.size());
    EXPECT_EQ(parseSps(sent[0]).num_ref_frames, 1);
    EXPECT_TRUE(std::equal(nals.begin() + 1, nals.end(), sent.begin() + 1));
    EXPECT_EQ(m_Frames.size(), 1u);
}

TEST_F(DecodeLoopTest, PaddingIsZeroAfterAShorterUnit)
{
    const std::vector<Bytes> units = encodeH264("padding", 64, 64, 3, "ref=1");
    ASSERT_EQ(units.size(), 3u);
    startDecoder(64, 64);
    // The key frame fills the reused buffer far beyond the short units.
    queue(1, FRAME_TYPE_IDR, splitNalUnits(units[0]));
    queue(2, FRAME_TYPE_PFRAME, {kBrokenSlice});
    queue(3, FRAME_TYPE_PFRAME, splitNalUnits(units[1]));
    ASSERT_TRUE(waitForCompleted(3));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    ASSERT_EQ(m_Packets.size(), 3u);
    for (size_t i = 0; i < m_Packets.size(); i++) {
        SCOPED_TRACE(i);
        const Bytes& packet = m_Packets[i].second;
        // Zeros here show that no bytes of the earlier, longer key frame remain past the shorter
        // packets.
        EXPECT_TRUE(std::all_of(packet.end() - 64, packet.end(), [](uint8_t b) { return b == 0; }));
    }
}

struct CropCase {
    const char* name;
    // Height encoded into the stream; streamHeight is what the decoder is told, expectedHeight
    // what its frames must have.
    int codedHeight;
    int streamHeight;
    int expectedHeight;
    int expectedWarnings;
};

class DecodeCrop : public DecodeLoopTest, public ::testing::WithParamInterface<CropCase>
{
};

TEST_P(DecodeCrop, SlightlyLargerFramesAreCroppedToTheStream)
{
    const CropCase& c = GetParam();
    // Each case encodes into its own file, named after the case.
    const std::vector<Bytes> units = encodeH264(c.name, 64, c.codedHeight, 2, "ref=1");
    ASSERT_EQ(units.size(), 2u);
    SdlLogCapture log;
    startDecoder(64, c.streamHeight);
    queue(1, FRAME_TYPE_IDR, splitNalUnits(units[0]));
    queue(2, FRAME_TYPE_PFRAME, splitNalUnits(units[1]));
    ASSERT_TRUE(waitForCompleted(2));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    ASSERT_EQ(m_Frames.size(), 2u);
    for (AVFrame* frame : m_Frames) {
        EXPECT_EQ(frame->width, 64);
        EXPECT_EQ(frame->height, c.expectedHeight);
    }
    // For EightLinesLarger this reads "Cropping incoming frames from (64, 80) to (64, 72)"; 64
    // extra lines or a smaller picture leave frames at their coded height and log nothing.
    const std::string warning = "Cropping incoming frames from (64, " + std::to_string(c.codedHeight) + ") to (64, " +
                                std::to_string(c.streamHeight) + ")";
    EXPECT_EQ(log.count(warning), c.expectedWarnings);
}

INSTANTIATE_TEST_SUITE_P(, DecodeCrop,
                         ::testing::Values(CropCase{"EightLinesLarger", 80, 72, 72, 1},
                                           CropCase{"SixtyFourLinesLarger", 136, 72, 136, 0},
                                           CropCase{"Smaller", 64, 72, 64, 0}),
                         CaseName());

TEST_F(DecodeLoopTest, HostHdrMetadataBecomesSideData)
{
    const std::vector<Bytes> units = encodeH264("hdr", 64, 64, 1, "ref=1");
    ASSERT_EQ(units.size(), 1u);
    m_Core.hostHdrMode = true;
    // Traced through the checks below: the second primary's second value 34500 becomes
    // 34500/50000, the white point's first value 15635/50000, the luminances 1000/1 and 50/10000,
    // and the light levels 800 and 400.
    m_Core.metadata = {{{34000, 16000}, {13250, 34500}, {7500, 3000}}, {15635, 16450}, 1000, 50, 800, 400, 0};
    startDecoder(64, 64);
    queue(1, FRAME_TYPE_IDR, splitNalUnits(units[0]));
    ASSERT_TRUE(waitForCompleted(1));

    std::lock_guard<std::mutex> hold(m_Core.lock);
    ASSERT_EQ(m_Frames.size(), 1u);
    const AVFrame* frame = m_Frames[0];
    const AVFrameSideData* side = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
    ASSERT_NE(side, nullptr);
    const auto* mastering = reinterpret_cast<const AVMasteringDisplayMetadata*>(side->data);
    EXPECT_EQ(av_cmp_q(mastering->display_primaries[1][1], av_make_q(34500, 50000)), 0);
    EXPECT_EQ(av_cmp_q(mastering->white_point[0], av_make_q(15635, 50000)), 0);
    EXPECT_EQ(av_cmp_q(mastering->max_luminance, av_make_q(1000, 1)), 0);
    EXPECT_EQ(av_cmp_q(mastering->min_luminance, av_make_q(50, 10000)), 0);
    EXPECT_TRUE(mastering->has_primaries);
    EXPECT_TRUE(mastering->has_luminance);
    side = av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL);
    ASSERT_NE(side, nullptr);
    const auto* light = reinterpret_cast<const AVContentLightMetadata*>(side->data);
    EXPECT_EQ(light->MaxCLL, 800u);
    EXPECT_EQ(light->MaxFALL, 400u);
    // HDR mode forces the BT.2020 defaults on a stream that says nothing.
    EXPECT_EQ(frame->colorspace, AVCOL_SPC_BT2020_NCL);
    EXPECT_EQ(frame->color_trc, AVCOL_TRC_SMPTE2084);
}

// Primaries alone set has_primaries only and attach no light-level data.
TEST(HostHdrMetadata, PrimariesAloneGiveNoLuminanceAndNoLightLevels)
{
    HDR_METADATA metadata{};
    metadata.displayPrimaries[0] = {34000, 16000};
    AVFrame* frame = av_frame_alloc();
    FFmpegVideoDecoder::attachHostHdrMetadata(frame, metadata);
    const AVFrameSideData* side = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
    ASSERT_NE(side, nullptr);
    const auto* mastering = reinterpret_cast<const AVMasteringDisplayMetadata*>(side->data);
    EXPECT_TRUE(mastering->has_primaries);
    EXPECT_FALSE(mastering->has_luminance);
    EXPECT_EQ(av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL), nullptr);

    // A frame with mastering data of its own keeps it.
    metadata.maxDisplayLuminance = 1000;
    // The frame already carries mastering side data, so the second call leaves it as is and
    // has_luminance stays false despite the luminance now given.
    FFmpegVideoDecoder::attachHostHdrMetadata(frame, metadata);
    mastering = reinterpret_cast<const AVMasteringDisplayMetadata*>(
        av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA)->data);
    EXPECT_FALSE(mastering->has_luminance);
    av_frame_free(&frame);
}

struct ColorCase {
    const char* name;
    AVColorSpace frameColorspace;
    AVColorRange frameRange;
    // Colour space and range constants as the renderer reports them; hostHdr is the host's HDR
    // mode.
    int decoderColorspace;
    int decoderRange;
    bool hostHdr;
    AVColorSpace colorspace;
    AVColorPrimaries primaries;
    AVColorTransferCharacteristic trc;
    AVColorRange range;
};

TEST(ColorDefaults, UnspecifiedFieldsFollowTheRendererAndTheHostsHdrMode)
{
    // Traced: HDR mode gives BT.2020 with SMPTE 2084 whatever the renderer says; SDR follows the
    // renderer's space and range; a stream-given BT.709 and full range stay while HDR still sets
    // the transfer; unknown renderer values 7 leave everything unspecified.
    const ColorCase cases[] = {
        {"HdrModeUnspecified", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, COLORSPACE_REC_709, COLOR_RANGE_LIMITED,
         true, AVCOL_SPC_BT2020_NCL, AVCOL_PRI_BT2020, AVCOL_TRC_SMPTE2084, AVCOL_RANGE_MPEG},
        {"Rec709FullSdr", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, COLORSPACE_REC_709, COLOR_RANGE_FULL, false,
         AVCOL_SPC_BT709, AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_RANGE_JPEG},
        {"Rec601LimitedSdr", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, COLORSPACE_REC_601, COLOR_RANGE_LIMITED,
         false, AVCOL_SPC_SMPTE170M, AVCOL_PRI_SMPTE170M, AVCOL_TRC_SMPTE170M, AVCOL_RANGE_MPEG},
        {"Rec2020Sdr", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, COLORSPACE_REC_2020, COLOR_RANGE_LIMITED, false,
         AVCOL_SPC_BT2020_NCL, AVCOL_PRI_BT2020, AVCOL_TRC_BT2020_10, AVCOL_RANGE_MPEG},
        // What the stream says stays; the rest follows from it.
        {"StreamSaysBt709InHdrMode", AVCOL_SPC_BT709, AVCOL_RANGE_JPEG, COLORSPACE_REC_601, COLOR_RANGE_LIMITED, true,
         AVCOL_SPC_BT709, AVCOL_PRI_BT709, AVCOL_TRC_SMPTE2084, AVCOL_RANGE_JPEG},
        {"UnknownRendererAnswers", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, 7, 7, false, AVCOL_SPC_UNSPECIFIED,
         AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        AVFrame* frame = av_frame_alloc();
        frame->colorspace = c.frameColorspace;
        frame->color_range = c.frameRange;
        FFmpegVideoDecoder::applyColorDefaults(frame, c.decoderColorspace, c.decoderRange, c.hostHdr);
        EXPECT_EQ(frame->colorspace, c.colorspace);
        EXPECT_EQ(frame->color_primaries, c.primaries);
        EXPECT_EQ(frame->color_trc, c.trc);
        EXPECT_EQ(frame->color_range, c.range);
        av_frame_free(&frame);
    }
}

// The AV1 decoder copies the stream header's colour fields as they came: a
// value FFmpeg has no name for is unspecified, and the defaults fill it.
TEST(ColorDefaults, ValuesOutsideFfmpegsEnumerationsCountAsUnspecified)
{
    AVFrame* frame = av_frame_alloc();
    // memcpy stores raw ints into the enum fields as a decoder copying header values would, and
    // the expectations are the Rec.709, limited-range defaults.
    const int colorspace = 144, primaries = 200, trc = 99, range = 7;
    std::memcpy(&frame->colorspace, &colorspace, sizeof(colorspace));
    std::memcpy(&frame->color_primaries, &primaries, sizeof(primaries));
    std::memcpy(&frame->color_trc, &trc, sizeof(trc));
    std::memcpy(&frame->color_range, &range, sizeof(range));
    FFmpegVideoDecoder::applyColorDefaults(frame, COLORSPACE_REC_709, COLOR_RANGE_LIMITED, false);
    EXPECT_EQ(frame->colorspace, AVCOL_SPC_BT709);
    EXPECT_EQ(frame->color_primaries, AVCOL_PRI_BT709);
    EXPECT_EQ(frame->color_trc, AVCOL_TRC_BT709);
    EXPECT_EQ(frame->color_range, AVCOL_RANGE_MPEG);
    av_frame_free(&frame);
}

} // namespace
