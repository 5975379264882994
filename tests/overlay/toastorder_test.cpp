// Which toast shows when toasts come one after another: a less urgent toast
// waits for the shown one's time, a more or equally urgent one shows at
// once, and what waited shows when that time is over.
#include "overlay/toastorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using U = ToastUrgency;

// A toast asked for (text set) or the loop's look for a due one (text
// empty), at a time in milliseconds.
struct Step {
    qint64 atMs;
    const char* text;
    int durationMs;
    U urgency;
};

// What shows after each step, "-" where nothing changed.
std::string transcript(const std::vector<Step>& steps)
{
    ToastOrder order;
    std::string shown;
    for (const Step& step : steps) {
        const std::optional<ToastRequest> now =
            *step.text != '\0'
                ? order.offer(ToastRequest{QString::fromUtf8(step.text), step.durationMs, step.urgency}, step.atMs)
                : order.takeDue(step.atMs);
        shown += (shown.empty() ? "" : " ") + (now ? now->text.toStdString() : std::string("-"));
    }
    return shown;
}

TEST(ToastOrder, LessUrgentToastWaitsForTheShownOnesTime)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* shown;
    } cases[] = {
        {"a notice right after a connection toast waits for its time",
         {{0, "reconnected", 1500, U::Connection},
          {20, "files", 2500, U::Notice},
          {1499, "", 0, U::Notice},
          {1500, "", 0, U::Notice},
          {1600, "", 0, U::Notice}},
         "reconnected - - files -"},
        {"a connection toast replaces a notice at once",
         {{0, "files", 2500, U::Notice}, {10, "reconnected", 1500, U::Connection}, {2600, "", 0, U::Notice}},
         "files reconnected -"},
        {"toasts of the same urgency replace each other",
         {{0, "(60s)", 2500, U::Connection},
          {1000, "(59s)", 2500, U::Connection},
          {5000, "bitrate", 2000, U::Notice},
          {5010, "files", 2000, U::Notice}},
         "(60s) (59s) bitrate files"},
        {"a notice after the shown toast's time shows at once",
         {{0, "reconnected", 1500, U::Connection}, {1500, "files", 2500, U::Notice}},
         "reconnected files"},
        {"only the newest waiting toast shows",
         {{0, "stalled", 1500, U::Connection},
          {100, "bitrate", 2000, U::Notice},
          {200, "files", 2000, U::Notice},
          {1500, "", 0, U::Notice},
          {1600, "", 0, U::Notice}},
         "stalled - - files -"},
        {"a waiting notice outlasts connection toasts that follow each other",
         {{0, "(60s)", 2500, U::Connection},
          {100, "files", 2000, U::Notice},
          {1000, "(59s)", 2500, U::Connection},
          {2600, "", 0, U::Notice},
          {3000, "reconnected", 1500, U::Connection},
          {3600, "", 0, U::Notice},
          {4500, "", 0, U::Notice}},
         "(60s) - (59s) - reconnected - files"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transcript(c.steps), c.shown) << c.name;
    }
}

TEST(ToastOrder, TimeUntilTheWaitingToastIsDue)
{
    ToastOrder order;
    EXPECT_EQ(order.msUntilDue(0), -1) << "nothing waits";
    order.offer(ToastRequest{QStringLiteral("reconnected"), 1500, U::Connection}, 0);
    EXPECT_EQ(order.msUntilDue(100), -1) << "nothing waits while a toast shows";
    order.offer(ToastRequest{QStringLiteral("files"), 2500, U::Notice}, 100);
    EXPECT_EQ(order.msUntilDue(100), 1400);
    EXPECT_EQ(order.msUntilDue(1700), 0) << "overdue";
    // The window went away: nothing shows, nothing waits, and the next toast shows at once.
    order.clear();
    EXPECT_EQ(order.msUntilDue(1700), -1);
    EXPECT_TRUE(order.offer(ToastRequest{QStringLiteral("bitrate"), 2000, U::Notice}, 1700));
}

} // namespace
