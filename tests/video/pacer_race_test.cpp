// The pacer's shutdown against its own threads; built once with
// ThreadSanitizer and once with AddressSanitizer (LeakSanitizer), the suite
// name telling the two apart.
#include "pacertestkit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#ifndef PACER_RACE_SUITE
#error "PACER_RACE_SUITE names the suite of this build"
#endif

using namespace pacertest;

namespace {

// Runs the pacer's destruction and ends the process when it does not finish:
// a hung join cannot be failed any other way.
void destroyWithinDeadline(std::unique_ptr<Pacer>& pacer)
{
    auto destroyed = std::async(std::launch::async, [&pacer] { pacer.reset(); });
    if (destroyed.wait_for(kDeadline) != std::future_status::ready) {
        std::fprintf(stderr, "The pacer's destruction hung: a thread missed the stop\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// The render thread is held between its test of the stop flag and its wait
// until the destructor has begun to stop: a stop that is not ordered with
// that test under the queue lock is lost there, and the join hangs.
TEST(PACER_RACE_SUITE, StopReachesARenderThreadAboutToWait)
{
    for (int run = 0; run < 5; run++) {
        SCOPED_TRACE(run);
        struct {
            std::mutex lock;
            std::condition_variable changed;
            bool atWait = false;
            bool stopping = false;
        } gate;

        RecordingRenderer renderer(true);
        VideoStats stats = {};
        PacerEnvironment environment = testEnvironment(60, nullptr);
        environment.hook = [&gate](PacerHookPoint point) {
            std::unique_lock<std::mutex> lock(gate.lock);
            if (point == PacerHookPoint::Stopping) {
                gate.stopping = true;
                gate.changed.notify_all();
            }
            else if (point == PacerHookPoint::RenderThreadBeforeWait && !gate.stopping) {
                gate.atWait = true;
                gate.changed.notify_all();
                gate.changed.wait_for(lock, kDeadline, [&gate] { return gate.stopping; });
            }
        };

        auto pacer = std::make_unique<Pacer>(&renderer, &stats, environment);
        ASSERT_TRUE(pacer->initialize(nullptr, 60, false));
        {
            std::unique_lock<std::mutex> lock(gate.lock);
            ASSERT_TRUE(gate.changed.wait_for(lock, kDeadline, [&gate] { return gate.atWait; }));
        }
        destroyWithinDeadline(pacer);
        EXPECT_EQ(renderer.cleanups(), 1);
    }
}

// Frames flow from a decode thread through both queues and both pacer
// threads while the statistics window is taken concurrently; the pacer is
// destroyed right after the last submission, with frames in every stage.
TEST(PACER_RACE_SUITE, FramesInFlightAtDestructionAreAllFreed)
{
    FrameSource frames;
    {
        auto vsync = std::make_shared<VsyncControl>();
        vsync->failWaits(); // a 1 ms timer at 1000 Hz: blanks without a spinning thread
        RecordingRenderer renderer(true);
        VideoStats stats = {};
        auto pacer = std::make_unique<Pacer>(&renderer, &stats, testEnvironment(1000, vsync));
        ASSERT_TRUE(pacer->initialize(nullptr, 1000, true));

        std::atomic<bool> decoding{true};
        std::thread windowEnds([&] {
            VideoStats taken = {};
            while (decoding) {
                addVideoStats(takeVideoStats(stats), taken);
            }
        });
        std::thread decoder([&] {
            for (int64_t tag = 1; tag <= 300; tag++) {
                pacer->submitFrame(frames.make(tag));
                if (tag % 50 == 0) {
                    renderer.waitForRendered(size_t(tag / 50));
                }
            }
        });
        decoder.join();
        destroyWithinDeadline(pacer);
        decoding = false;
        windowEnds.join();
        EXPECT_GE(renderer.rendered().size(), 6u);
    }
    EXPECT_EQ(frames.live(), 0);
}

} // namespace
