// The frame pacer's queue rules, driven blank by blank through a test vsync
// source, with a renderer that records what it draws.
#include "pacertestkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace pacertest;

namespace {

// Each test builds its pacer through makePacer over a fresh RecordingRenderer and, optionally, a
// VsyncControl; TearDown opens that control's gate before destroying the pacer, then checks that
// every frame m_Frames handed out has released its buffer.
class PacerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // frameReadyEvents reads user events through SDL_PeepEvents, so the event subsystem must
        // be up; flushing SDL_USEREVENT drops any left by an earlier test, so each count starts at
        // zero.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvent(SDL_USEREVENT);
        m_Log = std::make_unique<SdlLogCapture>();
    }

    void TearDown() override
    {
        // The pacer still holds queued and last drawn frames and its threads; the live-frame check
        // below only holds once it is gone.
        destroyPacer();
        m_Log.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        EXPECT_EQ(m_Frames.live(), 0) << "every frame is freed once the pacer is gone";
    }

    // A null vsync makes testEnvironment leave the window system without a source, and pacing is
    // also requested only when vsync is given; renderThread decides whether the renderer claims
    // render-thread support.
    void makePacer(bool renderThread, int refreshRate, std::shared_ptr<VsyncControl> vsync, int streamFrameRate,
                   int attributes = 0)
    {
        // Stats start at zero for each pacer, since one test may build two pacers and expect no
        // drops from either.
        m_Stats = {};
        m_Renderer = std::make_unique<RecordingRenderer>(renderThread, attributes);
        // Kept so destroyPacer can open this control's gate.
        m_Vsync = vsync;
        m_Pacer = std::make_unique<Pacer>(m_Renderer.get(), &m_Stats, testEnvironment(refreshRate, vsync));
        ASSERT_TRUE(m_Pacer->initialize(nullptr, streamFrameRate, vsync != nullptr));
    }

    void destroyPacer()
    {
        // With the gate open every VsyncControl::wait returns at once, so a vsync thread blocked
        // on an unreleased blank can see the stop and be joined; otherwise the reset below hangs.
        if (m_Vsync != nullptr) {
            m_Vsync->openGate();
        }
        m_Pacer.reset();
    }

    // Tags keep rising from 1 across the whole test, even across pacers, so freedTags maps back to
    // submission order.
    void submit(int count = 1)
    {
        for (int i = 0; i < count; i++) {
            m_Pacer->submitFrame(m_Frames.make(++m_LastTag));
        }
    }

    // Tops the pacing queue up to depth frames.
    void fillPacingQueue(int depth)
    {
        // The queue is read before every submit, so frames the pacer has already moved on are not
        // counted.
        while (m_Pacer->queueStateForTest().pacingQueue < depth) {
            submit();
        }
    }

    // Drains the queued user events in batches of 16 and returns how many there were; draining
    // means the next call counts only new events.
    int frameReadyEvents()
    {
        SDL_Event events[16];
        int total = 0;
        int count;
        while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT)) > 0) {
            for (int i = 0; i < count; i++) {
                EXPECT_EQ(events[i].user.code, Sint32(StreamUserEvent::FrameReady));
            }
            total += count;
        }
        return total;
    }

    // Substring search over every message captured since SetUp.
    bool logged(const std::string& text)
    {
        for (const std::string& message : m_Log->messages()) {
            if (message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Without a working vsync source nothing waits for a blank.
    void expectFramesGoStraightToTheRenderQueue()
    {
        submit();
        PacerQueueState state = m_Pacer->queueStateForTest();
        EXPECT_EQ(state.pacingQueue, 0);
        EXPECT_EQ(state.renderQueue, 1);
    }

    // The pacer's drop counter, read through readPacerCounter.
    uint32_t dropped() { return readPacerCounter(m_Stats.pacerDroppedFrames); }

    FrameSource m_Frames;
    VideoStats m_Stats = {};
    std::unique_ptr<RecordingRenderer> m_Renderer;
    std::shared_ptr<VsyncControl> m_Vsync;
    std::unique_ptr<Pacer> m_Pacer;
    int64_t m_LastTag = 0;
    std::unique_ptr<SdlLogCapture> m_Log;
};

TEST_F(PacerTest, StreamBelowTheRefreshRateKeepsOneFrameAtEachBlank)
{
    // Stream at 60 on a 120 Hz display: three frames and one blank draw only the newest (tag 3),
    // and tags 1 and 2 count as two drops.
    makePacer(true, 120, std::make_shared<VsyncControl>(), 60);
    submit(3);
    ASSERT_TRUE(m_Vsync->blank());
    ASSERT_TRUE(m_Renderer->waitForRendered(1));
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({3}));
    EXPECT_EQ(dropped(), 2u);

    // A blank without a frame, then one frame per blank: nothing more dropped.
    ASSERT_TRUE(m_Vsync->blank());
    submit();
    ASSERT_TRUE(m_Vsync->blank());
    ASSERT_TRUE(m_Renderer->waitForRendered(2));
    EXPECT_EQ(dropped(), 2u);
    // The test shows that with the stream below the refresh rate the pacing depth is never
    // sampled.
    EXPECT_EQ(m_Pacer->queueStateForTest().pacingDepthSamples, 0) << "no depth is sampled";
}

TEST_F(PacerTest, FullRateQueueThatStaysAtTwoFramesForHalfASecondIsCutToOne)
{
    makePacer(true, 60, std::make_shared<VsyncControl>(), 60);
    // One blank with a single frame: for the next 30 blanks three may stay.
    submit();
    ASSERT_TRUE(m_Vsync->blank());
    ASSERT_TRUE(m_Renderer->waitForRendered(1));
    // Counts blanks released so far; after each one that many plus one frames must have been
    // drawn.
    size_t blanks = 1;
    for (; blanks <= 30; blanks++) {
        // Two frames waiting at each of 30 blanks: each blank draws one and nothing is dropped.
        fillPacingQueue(2);
        ASSERT_TRUE(m_Vsync->blank());
        ASSERT_TRUE(m_Renderer->waitForRendered(blanks + 1));
        ASSERT_EQ(dropped(), 0u) << "blank " << blanks + 1;
    }
    EXPECT_EQ(m_Pacer->queueStateForTest().pacingDepthSamples, 30);

    // Thirty samples of two: every further blank with two waiting drops one.
    for (uint32_t extra = 1; extra <= 3; extra++, blanks++) {
        // Past the thirtieth sample each blank with two waiting draws one and drops one, so the
        // drop count goes 1, 2, 3 and the pacing queue ends empty each time.
        fillPacingQueue(2);
        ASSERT_TRUE(m_Vsync->blank());
        ASSERT_TRUE(m_Renderer->waitForRendered(blanks + 1));
        EXPECT_EQ(dropped(), extra);
        EXPECT_EQ(m_Pacer->queueStateForTest().pacingQueue, 0);
    }
    // Trimming neither clears nor extends the thirty samples.
    EXPECT_EQ(m_Pacer->queueStateForTest().pacingDepthSamples, 30);
}

TEST_F(PacerTest, WaitsFollowTheRefreshRate)
{
    struct Case {
        int refreshRate;
        int frameWaitMs;
        int failedVsyncWaitMs;
    };
    // Each expected failed-vsync wait is 1000 / rate truncated, and each frame wait is 3 ms less,
    // floored at 0: 120 Hz gives 8 and 5, 1000 Hz gives 1 and 0.
    const Case cases[] = {{60, 13, 16}, {120, 5, 8}, {250, 1, 4}, {300, 0, 3}, {1000, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refreshRate);
        EXPECT_EQ(Pacer::frameWaitMs(c.refreshRate), c.frameWaitMs);
        EXPECT_EQ(Pacer::failedVsyncWaitMs(c.refreshRate), c.failedVsyncWaitMs);
    }
}

TEST_F(PacerTest, AFourthFrameDropsTheOldestUncounted)
{
    struct Case {
        const char* queue;
        bool pacing;
    };
    // With a vsync source frames wait in the pacing queue; without one, and with no render thread,
    // they stay in the render queue until renderOnMainThread.
    for (const Case& c : {Case{"pacing queue", true}, Case{"render queue", false}}) {
        SCOPED_TRACE(c.queue);
        makePacer(false, 60, c.pacing ? std::make_shared<VsyncControl>() : nullptr, 60);
        // The second pass sees the first pacer's frames already freed, so only new entries are
        // compared: tags 1–4 free 1, then tags 5–8 free 5.
        size_t freedBefore = m_Frames.freedTags().size();
        submit(4);
        PacerQueueState state = m_Pacer->queueStateForTest();
        EXPECT_EQ(c.pacing ? state.pacingQueue : state.renderQueue, 3);
        std::vector<int64_t> freed = m_Frames.freedTags();
        EXPECT_EQ(std::vector<int64_t>(freed.begin() + freedBefore, freed.end()),
                  std::vector<int64_t>({m_LastTag - 3}));
        EXPECT_EQ(dropped(), 0u);
        // Destroyed in each pass so the next makePacer starts on a clean pacer and SDL event
        // queue.
        destroyPacer();
    }
}

TEST_F(PacerTest, RenderQueueThatNeverRanDryForHalfASecondOfFramesIsEmptied)
{
    makePacer(false, 60, nullptr, 60);
    // The first frame drawn leaves the queue empty: one sample of 0.
    submit();
    m_Pacer->renderOnMainThread();
    submit();
    // Thirty frames drawn with one left behind each time: still within limits.
    for (int drawn = 1; drawn <= 30; drawn++) {
        submit();
        m_Pacer->renderOnMainThread();
        ASSERT_EQ(m_Pacer->queueStateForTest().renderQueue, 1) << "frame " << drawn;
        ASSERT_EQ(dropped(), 0u) << "frame " << drawn;
    }
    EXPECT_EQ(m_Pacer->queueStateForTest().renderDepthSamples, 30);
    // After thirty samples of one, a draw with one left behind empties the queue and drops it;
    // rendered is 1 + 30 + 1 = 32.
    submit();
    m_Pacer->renderOnMainThread();
    EXPECT_EQ(m_Pacer->queueStateForTest().renderQueue, 0);
    EXPECT_EQ(dropped(), 1u);
    EXPECT_EQ(m_Renderer->rendered().size(), 32u);
}

TEST_F(PacerTest, SingleQueuedFrameRendererKeepsOneFrameBehind)
{
    // With this attribute, three queued frames and one draw leave one queued and one dropped (tag
    // 2), and no depth is sampled.
    makePacer(false, 60, nullptr, 60, RENDERER_ATTR_SINGLE_QUEUED_FRAME);
    submit(3);
    m_Pacer->renderOnMainThread();
    PacerQueueState state = m_Pacer->queueStateForTest();
    EXPECT_EQ(state.renderQueue, 1);
    EXPECT_EQ(state.renderDepthSamples, 0);
    EXPECT_EQ(dropped(), 1u);
    EXPECT_EQ(m_Frames.freedTags(), std::vector<int64_t>({2}));
}

TEST_F(PacerTest, FailingSourceDegradesToATimerAtTheDisplayRate)
{
    auto vsync = std::make_shared<VsyncControl>();
    // Waits fail at once, so frames must still be drawn at the 500 Hz display rate without any
    // blank released.
    vsync->failWaits();
    makePacer(true, 500, vsync, 60);
    for (size_t frame = 1; frame <= 3; frame++) {
        submit();
        ASSERT_TRUE(m_Renderer->waitForRendered(frame));
    }
    // Wait calls keep coming after they fail.
    EXPECT_TRUE(vsync->waitForWaits(4));
    EXPECT_EQ(dropped(), 0u);
}

TEST_F(PacerTest, WithoutARenderThreadEachFrameIsAnnouncedAndDrawnOnTheMainThread)
{
    // Without a render thread each submit posts exactly one FrameReady event for the main thread
    // to draw.
    makePacer(false, 60, nullptr, 60);
    for (int frame = 1; frame <= 3; frame++) {
        submit();
        EXPECT_EQ(frameReadyEvents(), 1);
        m_Pacer->renderOnMainThread();
    }
    m_Pacer->renderOnMainThread(); // an event that finds the queue empty draws nothing
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({1, 2, 3}));
    // Every draw ran on the test's own thread.
    for (SDL_threadID thread : m_Renderer->renderThreads()) {
        EXPECT_EQ(thread, SDL_ThreadID());
    }
    // The render context is cleaned up only at destruction, on the thread that destroys the pacer.
    EXPECT_EQ(m_Renderer->cleanups(), 0);
    destroyPacer();
    EXPECT_EQ(m_Renderer->cleanups(), 1);
    EXPECT_EQ(m_Renderer->cleanupThread(), SDL_ThreadID());
}

TEST_F(PacerTest, WithARenderThreadFramesAreDrawnThereAndNeverAnnounced)
{
    makePacer(true, 60, nullptr, 60);
    submit();
    ASSERT_TRUE(m_Renderer->waitForRendered(1));
    // Draws nothing here: the render thread already took the frame.
    m_Pacer->renderOnMainThread();
    submit();
    ASSERT_TRUE(m_Renderer->waitForRendered(2));
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({1, 2}));
    EXPECT_EQ(frameReadyEvents(), 0);
    EXPECT_NE(m_Renderer->renderThreads()[0], SDL_ThreadID());
    destroyPacer();
    EXPECT_EQ(m_Renderer->cleanups(), 1);
    // Cleanup ran on the render thread, not the destroying one.
    EXPECT_NE(m_Renderer->cleanupThread(), SDL_ThreadID());
}

// A redraw draws the last drawn frame again, uncounted, where frames are
// drawn: announced to the main thread once for several requests, with a new
// frame drawn first serving for it; or on the render thread.
TEST_F(PacerTest, ARedrawDrawsTheLastFrameAgainOnTheMainThread)
{
    makePacer(false, 60, nullptr, 60);
    m_Pacer->requestRedraw(); // nothing drawn yet: nothing to draw again
    EXPECT_EQ(frameReadyEvents(), 1);
    m_Pacer->renderOnMainThread();
    EXPECT_TRUE(m_Renderer->rendered().empty());

    submit();
    EXPECT_EQ(frameReadyEvents(), 1);
    m_Pacer->renderOnMainThread();
    // Both requests come before any draw, so they share one announced event.
    m_Pacer->requestRedraw();
    m_Pacer->requestRedraw();
    EXPECT_EQ(frameReadyEvents(), 1) << "two requests before the redraw make one";
    m_Pacer->renderOnMainThread();
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({1, 1}));

    submit();
    m_Pacer->requestRedraw();
    // The new frame and the redraw post one event each; the first draw shows tag 2, which serves
    // the redraw, and the second draws nothing.
    EXPECT_EQ(frameReadyEvents(), 2);
    m_Pacer->renderOnMainThread();
    m_Pacer->renderOnMainThread();
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({1, 1, 2})) << "the new frame served for the redraw";
    // Counts only stream frames: the redraw of tag 1 adds nothing.
    EXPECT_EQ(readPacerCounter(m_Stats.renderedFrames), 2u) << "a redraw is no frame of the stream";
    for (SDL_threadID thread : m_Renderer->renderThreads()) {
        EXPECT_EQ(thread, SDL_ThreadID());
    }
}

TEST_F(PacerTest, ARedrawDrawsTheLastFrameAgainOnTheRenderThread)
{
    makePacer(true, 60, nullptr, 60);
    submit();
    ASSERT_TRUE(m_Renderer->waitForRendered(1));
    m_Pacer->requestRedraw();
    // The redraw is drawn on the render thread with no event to the main thread.
    ASSERT_TRUE(m_Renderer->waitForRendered(2));
    EXPECT_EQ(m_Renderer->rendered(), std::vector<int64_t>({1, 1}));
    EXPECT_EQ(readPacerCounter(m_Stats.renderedFrames), 1u) << "a redraw is no frame of the stream";
    EXPECT_EQ(frameReadyEvents(), 0);
    for (SDL_threadID thread : m_Renderer->renderThreads()) {
        EXPECT_NE(thread, SDL_ThreadID());
    }
}

TEST_F(PacerTest, RenderedFramesAndTheirTimesAreCounted)
{
    makePacer(false, 60, nullptr, 60);
    AVFrame* frame = m_Frames.make(1);
    // FrameSource normally sets pkt_dts to the microsecond clock; with 0, the pacing time added is
    // a clock reading and must fall between the readings taken before submit and after the draw.
    frame->pkt_dts = 0; // left the decoder when the clock started
    int64_t submitted = ZrGetMicroseconds();
    m_Pacer->submitFrame(frame);
    m_Pacer->renderOnMainThread();
    int64_t rendered = ZrGetMicroseconds();
    EXPECT_EQ(readPacerCounter(m_Stats.renderedFrames), 1u);
    EXPECT_GE(readPacerCounter(m_Stats.totalPacerTimeUs), uint64_t(submitted));
    EXPECT_LE(readPacerCounter(m_Stats.totalPacerTimeUs), uint64_t(rendered));
    // Render time cannot exceed the whole span from submit to after the draw.
    EXPECT_LE(readPacerCounter(m_Stats.totalRenderTimeUs), uint64_t(rendered - submitted));

    // A frame without a decoder time adds no pacing time.
    frame = m_Frames.make(2);
    frame->pkt_dts = AV_NOPTS_VALUE;
    uint64_t pacerTime = readPacerCounter(m_Stats.totalPacerTimeUs);
    m_Pacer->submitFrame(frame);
    m_Pacer->renderOnMainThread();
    EXPECT_EQ(readPacerCounter(m_Stats.totalPacerTimeUs), pacerTime);
    EXPECT_EQ(readPacerCounter(m_Stats.renderedFrames), 2u);
    // Tag 2 stays referenced as the last drawn frame, which a redraw would draw again.
    EXPECT_EQ(m_Frames.freedTags(), std::vector<int64_t>({1})) << "the last drawn frame stays alive";
}

TEST_F(PacerTest, SourceThatCannotInitializeLeavesPacingOff)
{
    auto vsync = std::make_shared<VsyncControl>();
    vsync->initializeResult = false;
    // Initialization still succeeds (makePacer asserts it), but pacing is off.
    makePacer(false, 60, vsync, 60);
    EXPECT_TRUE(logged("Vsync source failed to initialize. Frame pacing will not be available!"));
    expectFramesGoStraightToTheRenderQueue();
}

TEST_F(PacerTest, ThreadThatCannotStartFailsInitialization)
{
    // Each thread name is made to fail in turn; either way initialize fails, the log quotes the
    // name and the render context is cleaned up once.
    for (const char* failing : {"PacerVsync", "PacerRender"}) {
        SCOPED_TRACE(failing);
        std::string failingName = failing;
        m_Renderer = std::make_unique<RecordingRenderer>(true);
        m_Vsync = std::make_shared<VsyncControl>();
        PacerEnvironment environment = testEnvironment(60, m_Vsync);
        environment.createThread = [failingName](SDL_ThreadFunction function, const char* name, void* data) {
            // Only the named thread fails; other names start real SDL threads.
            return failingName == name ? nullptr : SDL_CreateThread(function, name, data);
        };
        m_Pacer = std::make_unique<Pacer>(m_Renderer.get(), &m_Stats, environment);
        EXPECT_FALSE(m_Pacer->initialize(nullptr, 60, true));
        EXPECT_TRUE(logged("\"" + failingName + "\""));
        destroyPacer();
        EXPECT_EQ(m_Renderer->cleanups(), 1) << "the render context is cleaned up either way";
    }
}

// Uses the pacer's system environment on a hidden X11 window; SetUp skips the test without a
// display or when the driver is not x11, and TearDown still runs, hence the null window check.
class PacerOnAWindowTest : public PacerTest
{
protected:
    void SetUp() override
    {
        PacerTest::SetUp();
        const char* display = getenv("DISPLAY");
        // Video is initialized only when DISPLAY is set and not empty.
        if (display == nullptr || *display == '\0' || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
            strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        }
        m_Window = SDL_CreateWindow("pacer", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
    }

    void TearDown() override
    {
        // The pacer goes before the window it was initialized with.
        PacerTest::TearDown();
        if (m_Window != nullptr) {
            SDL_DestroyWindow(m_Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* m_Window = nullptr;
};

TEST_F(PacerOnAWindowTest, PacingOnAWindowSystemWithoutVsyncSourceRendersStraightAway)
{
    m_Renderer = std::make_unique<RecordingRenderer>(false);
    // No test environment: the system environment decides the refresh rate and vsync source.
    m_Pacer = std::make_unique<Pacer>(m_Renderer.get(), &m_Stats);
    ASSERT_TRUE(m_Pacer->initialize(m_Window, 60, true));
    EXPECT_TRUE(logged("Frame pacing: target "));
    expectFramesGoStraightToTheRenderQueue();
}

TEST_F(PacerOnAWindowTest, UnreadableWindowFailsPacing)
{
    m_Renderer = std::make_unique<RecordingRenderer>(false);
    m_Pacer = std::make_unique<Pacer>(m_Renderer.get(), &m_Stats);
    // A null window with pacing requested fails when its window-system info is read.
    EXPECT_FALSE(m_Pacer->initialize(nullptr, 60, true));
    EXPECT_TRUE(logged("SDL_GetWindowWMInfo() failed: "));

    m_Pacer = std::make_unique<Pacer>(m_Renderer.get(), &m_Stats);
    // A fresh pacer with pacing off never reads the window, so the null window succeeds.
    EXPECT_TRUE(m_Pacer->initialize(nullptr, 60, false)) << "without pacing the window is not asked";
    EXPECT_TRUE(logged("Frame pacing disabled: target "));
}

} // namespace
