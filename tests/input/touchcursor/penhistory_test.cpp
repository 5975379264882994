// Which samples of a pen's coalesced history are replayed: the newest 16 ms
// (at most 16) and every change of state, oldest first.
#include "streaming/input/penpointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parallel arrays in the layout selectPenHistorySamples takes: times[i] and states[i] describe the
// same entry, and entry 0 is the newest.
struct History {
    std::vector<uint32_t> times; // entry 0 the newest
    std::vector<uint32_t> states;
};

// count entries 2.5 ms apart ending at `newest`, all in one state.
History evenHistory(size_t count, uint32_t newest, uint32_t state)
{
    History history;
    for (size_t i = 0; i < count; i++) {
        // Integer arithmetic turns the 2.5 ms step into ages of 0, 2, 5, 7, 10, 12, 15 and 17 ms
        // for entries 0 to 7, so entry 6 is the oldest within 16 ms of the newest.
        history.times.push_back(newest - uint32_t(i * 5 / 2));
        history.states.push_back(state);
    }
    return history;
}

std::vector<uint32_t> range(uint32_t from, uint32_t downTo)
{
    std::vector<uint32_t> out;
    // The post-decrement in the test yields every value from `from` down to `downTo` inclusive;
    // range(6, 0) gives 6, 5, 4, 3, 2, 1, 0.
    for (uint32_t i = from + 1; i-- > downTo;) {
        out.push_back(i);
    }
    return out;
}

std::vector<uint32_t> concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PenHistory, SelectsTheRecentSamplesAndEveryStateChangeOldestFirst)
{
    struct Case {
        std::string name;
        History history;
        uint32_t now;
        bool hasLast;
        uint32_t lastState;
        std::vector<uint32_t> expected;
    };
    // Entries 0 to 29 stay in contact and 30 to 39 are set to hovering below, so the state changes
    // between entries 30 and 29, and entry 29 is expected besides the recent run.
    History contactChange = evenHistory(40, 5000, kPenStateInContact);
    for (size_t i = 30; i < 40; i++) {
        contactChange.states[i] = 0; // hovering before entry 29 touched down
    }
    History zeroTimeInside = evenHistory(10, 5000, 0);
    // Entry 2 is only 5 ms old and so lies inside the 16 ms window; the expected {1, 0} shows that
    // the run stops at it rather than skipping it.
    zeroTimeInside.times[2] = 0;
    History flipped = {{1000, 900, 800}, {kPenStateInContact, kPenStateInContact, 0}};
    // Case two traced: with now 5004, entry 5 at 4988 is exactly 16 ms old and is kept, while
    // entry 6 at 4985 is 19 ms old, so the 16 ms bound is inclusive. In the flipped cases entry 1
    // differs from the older entry 2, and entry 2 is added only when a last state is given that
    // differs from it.
    const Case cases[] = {
        {"40 samples over 100 ms, no change: the newest 16 ms", evenHistory(40, 5000, kPenStateInContact), 5000, true,
         kPenStateInContact, range(6, 0)},
        {"the clock 4 ms on: the newest 16 ms before now", evenHistory(40, 5000, kPenStateInContact), 5004, true,
         kPenStateInContact, range(5, 0)},
        {"an old contact change goes too", contactChange, 5000, true, 0, concat({29}, range(6, 0))},
        {"the newest entry without a time: the 16 newest", evenHistory(40, 0, 0), 5000, true, 0, range(15, 0)},
        {"no clock: the 16 newest", evenHistory(40, 5000, 0), 0, true, 0, range(15, 0)},
        {"an entry without a time ends the recent run", zeroTimeInside, 5000, true, 0, {1, 0}},
        {"no last state: the oldest only sets the state", flipped, 1000, false, 0, {1, 0}},
        {"a last state differing from the oldest", flipped, 1000, true, kPenStateInContact, {2, 1, 0}},
        {"more than 128 entries: the oldest are not looked at", evenHistory(200, 5000, 0), 5000, true, kPenStateBarrel,
         concat({127}, range(6, 0))},
    };
    for (const Case& c : cases) {
        const PenHistorySelection selection = selectPenHistorySamples(
            c.history.times.data(), c.history.states.data(), c.history.times.size(), c.now, c.hasLast, c.lastState);
        EXPECT_EQ(std::vector<uint32_t>(selection.indices, selection.indices + selection.count), c.expected) << c.name;
    }
}

TEST(PenHistory, NothingWithoutEntries)
{
    const uint32_t times[] = {1};
    const uint32_t states[] = {0};
    // A zero count, null times and null states each give an empty selection.
    EXPECT_EQ(selectPenHistorySamples(times, states, 0, 1, false, 0).count, 0u);
    EXPECT_EQ(selectPenHistorySamples(nullptr, states, 1, 1, false, 0).count, 0u);
    EXPECT_EQ(selectPenHistorySamples(times, nullptr, 1, 1, false, 0).count, 0u);
}

} // namespace
