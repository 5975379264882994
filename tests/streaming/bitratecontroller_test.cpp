// The bitrate decisions without a stream: the feedback sample from the
// core's counters, the feedback interval, and the coalescing of runtime
// bitrate requests.
#include "streaming/bitrate/bitratecontroller.h"

#include <gtest/gtest.h>

using BitrateControl::VideoCounters;

namespace {

// Builds a counter snapshot in the order data total, parity total, third counter, then the four
// loss counters; the third slot is always 777, so it can never decide a result.
VideoCounters counters(uint32_t data, uint32_t parity, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4)
{
    return {data, parity, 777, l1, l2, l3, l4};
}

TEST(AbrFeedbackSample, CountsDeltasLikeTheHostExpects)
{
    struct Case {
        const char* name;
        VideoCounters before, now;
        double packetLoss;
        int32_t droppedFrames;
    };
    // Sixteen below the 32-bit limit, so adding 20 or 100 wraps past zero and only modular
    // subtraction gives the right deltas.
    const uint32_t nearWrap = 0xFFFFFFF0u;
    // Dropped frames are the first three loss deltas; loss is all four over the total delta. For
    // example, the second case has 150 + 50 = 200 packets and 1 + 2 + 3 + 4 = 10 losses, which is
    // 5.0, with 1 + 2 + 3 = 6 dropped. In the cap case, 15 losses over 4 packets is capped at 100.
    const Case cases[] = {
        {"no packets: no loss, dropped frames still counted", counters(5, 5, 1, 1, 1, 1), counters(5, 5, 2, 3, 4, 9), 0,
         6},
        {"plain loss: four counters over both totals", counters(0, 0, 0, 0, 0, 0), counters(150, 50, 1, 2, 3, 4), 5.0,
         6},
        {"totals and losses across the 32-bit wrap", counters(nearWrap, nearWrap, nearWrap, 0, 0, 0),
         counters(nearWrap + 100, nearWrap + 100, nearWrap + 20, 0, 0, 0), 10.0, 20},
        {"more losses than packets are capped at 100", counters(0, 0, 0, 0, 0, 0), counters(3, 1, 10, 0, 0, 5), 100.0,
         10},
        {"the third counter takes no part", {0, 0, 0, 0, 0, 0, 0}, {100, 0, 4000000000u, 0, 0, 0, 0}, 0, 0},
        {"the fourth loss counter is loss but no dropped frame", counters(0, 0, 0, 0, 0, 0),
         counters(100, 0, 0, 0, 0, 7), 7.0, 0},
    };
    for (const Case& c : cases) {
        const BitrateControl::FeedbackSample sample = BitrateControl::sampleBetween(c.before, c.now);
        EXPECT_DOUBLE_EQ(sample.packetLoss, c.packetLoss) << c.name;
        EXPECT_EQ(sample.droppedFrames, c.droppedFrames) << c.name;
    }
}

TEST(AbrFeedbackState, SampleIsTakenAgainstTheLastBaseline)
{
    AbrFeedbackState state;
    // The baseline has 100 packets and 10 losses; the first sample sees 100 new packets and 10 new
    // losses, which is 10.0.
    state.enable(1000, counters(100, 0, 10, 0, 0, 0), 20000);
    EXPECT_EQ(state.bitrateKbps()->load(), 20000);
    EXPECT_DOUBLE_EQ(state.takeSample(counters(200, 0, 20, 0, 0, 0)).packetLoss, 10.0);
    // The second sample sees only what came after the first.
    EXPECT_DOUBLE_EQ(state.takeSample(counters(300, 0, 20, 0, 0, 0)).packetLoss, 0.0);
}

TEST(AbrFeedbackState, TicksAreDueEveryIntervalWithOneRequestInFlight)
{
    AbrFeedbackState state;
    EXPECT_FALSE(state.takeDueTick(100000)) << "off: never due";

    const uint32_t start = 0xFFFFF000u; // the SDL tick wraps after 49 days
    // The interval is 3000 ticks: 2999 after enabling is not due and 3000 is.
    state.enable(start, {}, 1);
    EXPECT_FALSE(state.takeDueTick(start + 2999));
    EXPECT_TRUE(state.takeDueTick(start + 3000)) << "due across the wrap";
    // A due tick marks a request as in flight until the caller clears it.
    EXPECT_TRUE(state.requestInFlight()->load());

    // Still in flight at the next interval: skipped, and the wait starts over.
    EXPECT_FALSE(state.takeDueTick(start + 6000));
    state.requestInFlight()->store(false);
    // The skipped tick at 6000 restarted the wait, so 6001 is early and 9000 is the next due tick.
    EXPECT_FALSE(state.takeDueTick(start + 6001));
    EXPECT_TRUE(state.takeDueTick(start + 9000));

    state.requestInFlight()->store(false);
    // Only the first disable reports a change.
    EXPECT_TRUE(state.disable());
    EXPECT_FALSE(state.disable());
    EXPECT_FALSE(state.takeDueTick(start + 20000));
}

TEST(RuntimeBitrateQueue, RequestsDuringARunCollapseIntoTheNewest)
{
    RuntimeBitrateQueue queue;
    EXPECT_FALSE(queue.busy());
    ASSERT_TRUE(queue.request(5000)) << "idle: the first request starts a run";
    // Taking the pending value does not end the run: busy stays set until finishRun.
    EXPECT_EQ(queue.takePending(), 5000);
    for (int kbps : {6000, 7000, 8000, 9000, 10000}) {
        // Each refused request still overwrites the pending value, so only 10000 survives.
        EXPECT_FALSE(queue.request(kbps)) << "a run is busy: " << kbps << " waits";
    }
    EXPECT_TRUE(queue.finishRun()) << "the newest waits, so another run starts";
    EXPECT_TRUE(queue.busy());
    EXPECT_EQ(queue.takePending(), 10000);
    // With nothing pending, finishing ends the run and the queue is idle.
    EXPECT_FALSE(queue.finishRun());
    EXPECT_FALSE(queue.busy());
    EXPECT_TRUE(queue.request(3000)) << "idle again";
}

} // namespace
