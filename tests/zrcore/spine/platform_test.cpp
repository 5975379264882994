// Named threads, interruptible sleeps, the microsecond clock and the
// platform stage with its WLAN service.
#include "platform.h"
#include "platformwlan.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <time.h>
#include <vector>

namespace {

using zrtest::LogSink;

// Each test starts with an empty log sink and a listener whose callbacks are all cleared except
// logMessage, which feeds the sink, so text() holds exactly what the code under test logged;
// TearDown also drops any WLAN service a test installed.
class ZrPlatform : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LogSink::instance().clear();
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
        zrListenerForSetup()->logMessage = zrtest::logToSink;
    }
    void TearDown() override
    {
        zrTestSetWlanService(nullptr);
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
    }
};

// Filled in by the created thread itself; 32 bytes leave room for any name, since Linux keeps at
// most 15 characters plus the terminator.
struct NameProbe {
    char name[32] = {};
    bool ran = false;
};

// Runs on the new thread, so pthread_self() names the thread that createThread made; ran shows the
// routine was really called before joinThread returned.
void recordThreadName(void* context)
{
    auto* probe = static_cast<NameProbe*>(context);
    pthread_getname_np(pthread_self(), probe->name, sizeof(probe->name));
    probe->ran = true;
}

// The third name has 19 characters and must come back as its first 15; the other two fit and must
// pass through unchanged.
TEST_F(ZrPlatform, ThreadsRunUnderTheirNameCutToFifteenCharacters)
{
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"VideoRecv", "VideoRecv"},
        {"InvRefFrames", "InvRefFrames"},
        {"ThreadNameOfSixteen", "ThreadNameOfSix"},
    };
    for (const auto& c : cases) {
        NameProbe probe;
        PLT_THREAD thread;
        ASSERT_EQ(createThread(c.given, recordThreadName, &probe, &thread), 0);
        // Joining first means the probe has been written when it is read below.
        joinThread(&thread);
        EXPECT_TRUE(probe.ran);
        EXPECT_STREQ(probe.name, c.expected);
    }
}

// self is the handle the sleeping thread passes to sleepMsInterruptible; the gate lets the test
// interrupt only after the thread has taken its start time.
struct SleepProbe {
    PLT_THREAD* self;
    int64_t elapsedUs = 0;
    zrtest::Gate started;
};

void sleepLong(void* context)
{
    auto* probe = static_cast<SleepProbe*>(context);
    // The start is read before the gate opens, so elapsedUs covers the whole span from before the
    // interrupt to the wake-up.
    int64_t start = ZrGetMicroseconds();
    probe->started.open();
    // A full minute: the elapsed bound below can only hold if the interrupt cuts the sleep short.
    sleepMsInterruptible(probe->self, 60000);
    probe->elapsedUs = ZrGetMicroseconds() - start;
}

TEST_F(ZrPlatform, InterruptibleSleepEndsSoonAfterTheInterrupt)
{
    PLT_THREAD thread;
    SleepProbe probe;
    probe.self = &thread;
    ASSERT_EQ(createThread("PingTest", sleepLong, &probe, &thread), 0);
    probe.started.wait();
    interruptThread(&thread);
    joinThread(&thread);
    // The interrupted flag stays readable after the thread has finished and been joined.
    EXPECT_TRUE(isThreadInterrupted(&thread));
    // One 50 ms slice at most, plus scheduling slack.
    EXPECT_LT(probe.elapsedUs, 1000000);
}

TEST_F(ZrPlatform, ClockIsMonotonicAndCountsMicroseconds)
{
    int64_t previous = ZrGetMicroseconds();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 10000; i++) {
        int64_t now = ZrGetMicroseconds();
        ASSERT_GE(now, previous);
        previous = now;
    }

    // The system clock readings bracket the core readings, so the core interval must fit inside
    // the system one; the +1 covers both sides truncating nanoseconds to microseconds, e.g. a
    // system span of 20 400 µs allows a core span of up to 20 401.
    struct timespec before, after;
    clock_gettime(CLOCK_MONOTONIC, &before);
    int64_t coreBefore = ZrGetMicroseconds();
    sleepMs(20);
    int64_t coreAfter = ZrGetMicroseconds();
    clock_gettime(CLOCK_MONOTONIC, &after);
    int64_t systemUs = (after.tv_sec - before.tv_sec) * 1000000LL + (after.tv_nsec - before.tv_nsec) / 1000;
    // sleepMs(20) must not return early: at least 20 000 µs have to pass.
    EXPECT_GE(coreAfter - coreBefore, 20000);
    EXPECT_LE(coreAfter - coreBefore, systemUs + 1);
}

TEST_F(ZrPlatform, AlignedMemoryIsAlignedAndWhollyUsable)
{
    struct Case {
        size_t alignment;
        size_t size;
    } cases[] = {{16, 16}, {16, 4112}, {64, 192}, {4096, 8192}};
    for (const auto& c : cases) {
        auto* memory = static_cast<unsigned char*>(alignedAlloc(c.alignment, c.size));
        ASSERT_NE(memory, nullptr) << c.alignment << "/" << c.size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % c.alignment, 0u) << c.alignment << "/" << c.size;
        // Every byte is the caller's (the sanitizer reports a short block).
        std::memset(memory, 0xA5, c.size);
        EXPECT_EQ(memory[c.size - 1], 0xA5);
        alignedFree(memory);
    }
    // Freeing a null pointer must simply return.
    alignedFree(nullptr);
}

// With no WLAN service installed, the stage still returns 0 and logs this single line.
TEST_F(ZrPlatform, LinuxStageSucceedsAndReportsWlanAbsent)
{
    ASSERT_EQ(platformStart(), 0);
    EXPECT_EQ(LogSink::instance().text(), "WLANAPI is not supported on this OS\n");
    platformCleanup();
}

// A WLAN service with scripted adapters, recording what the stage does.
struct FakeWlan {
    // Handed back by the enumerate hook in this order.
    std::vector<WLAN_INTERFACE> interfaces;
    // These two make the open and enumerate hooks fail with a nonzero code.
    bool openFails = false;
    bool enumerateFails = false;
    int refuseStreamingModeAt = -1;
    // Every hook call in order; streaming calls carry the interface name, e.g. "stream:wlan0".
    std::vector<std::string> calls;
    // True only between a successful open and the following close.
    bool clientOpen = false;
};
// The hooks reach the fake only through this pointer, so a test sets it before platformStart and
// keeps its FakeWlan alive through platformCleanup, whose unload still writes to it.
FakeWlan* fakeWlan;

bool fakeWlanLoad()
{
    fakeWlan->calls.push_back("load");
    return true;
}
void fakeWlanUnload()
{
    fakeWlan->calls.push_back("unload");
}
// On success the client handle is the fake itself; on failure *client is left untouched.
int fakeWlanOpen(void** client)
{
    fakeWlan->calls.push_back("open");
    if (fakeWlan->openFails) {
        return 5;
    }
    fakeWlan->clientOpen = true;
    *client = fakeWlan;
    return 0;
}
void fakeWlanClose(void* client)
{
    fakeWlan->calls.push_back("close");
    fakeWlan->clientOpen = false;
}
// Builds the list as one malloc block, a header followed by one WLAN_INTERFACE per entry (three
// interfaces mean the header plus three entries), which only fakeWlanFree gives back, recording
// "free".
int fakeWlanEnumerate(void* client, WLAN_INTERFACE_LIST** list)
{
    fakeWlan->calls.push_back("enumerate");
    if (fakeWlan->enumerateFails) {
        return 5;
    }
    auto* result = static_cast<WLAN_INTERFACE_LIST*>(
        malloc(sizeof(WLAN_INTERFACE_LIST) + sizeof(WLAN_INTERFACE) * fakeWlan->interfaces.size()));
    result->count = static_cast<int>(fakeWlan->interfaces.size());
    memcpy(result->entries, fakeWlan->interfaces.data(), sizeof(WLAN_INTERFACE) * fakeWlan->interfaces.size());
    *list = result;
    return 0;
}
void fakeWlanFree(WLAN_INTERFACE_LIST* list)
{
    fakeWlan->calls.push_back("free");
    free(list);
}
// Only the interface named "refusing" gets a nonzero result; the enabled flag is not looked at.
int fakeWlanSetStreamingMode(void* client, const WLAN_INTERFACE* wlanInterface, bool enabled)
{
    fakeWlan->calls.push_back(std::string("stream:") + wlanInterface->name);
    return std::string(wlanInterface->name) == "refusing" ? 87 : 0;
}

// Positional initialisation: the order must follow WLAN_SERVICE's member order.
const WLAN_SERVICE fakeWlanService = {
    fakeWlanLoad, fakeWlanUnload,          fakeWlanOpen, fakeWlanClose, fakeWlanEnumerate,
    fakeWlanFree, fakeWlanSetStreamingMode};

// snprintf cuts a long name to fit the field and always terminates it.
WLAN_INTERFACE wlanInterface(const char* name, int state)
{
    WLAN_INTERFACE result{};
    result.state = state;
    snprintf(result.name, sizeof(result.name), "%s", name);
    return result;
}

// wlan1 is not connected and gets no streaming call; "refusing" is tried but fails, so the log
// names only interface 0; the list is freed right after the loop while the client stays open until
// cleanup, which closes it and unloads last.
TEST_F(ZrPlatform, ConnectedAdaptersStayInStreamingModeUntilCleanup)
{
    FakeWlan wlan;
    fakeWlan = &wlan;
    wlan.interfaces = {wlanInterface("wlan0", WLAN_INTERFACE_CONNECTED),
                       wlanInterface("wlan1", WLAN_INTERFACE_NOT_READY),
                       wlanInterface("refusing", WLAN_INTERFACE_CONNECTED)};
    zrTestSetWlanService(&fakeWlanService);

    ASSERT_EQ(platformStart(), 0);
    EXPECT_EQ(LogSink::instance().text(), "WLAN interface 0 is now in low latency mode\n");
    EXPECT_TRUE(wlan.clientOpen);
    EXPECT_EQ(wlan.calls,
              (std::vector<std::string>{"load", "open", "enumerate", "stream:wlan0", "stream:refusing", "free"}));

    platformCleanup();
    EXPECT_FALSE(wlan.clientOpen);
    EXPECT_EQ(wlan.calls.back(), "unload");
}

TEST_F(ZrPlatform, NoConnectedAdapterLogsNothingAboutWlan)
{
    FakeWlan wlan;
    fakeWlan = &wlan;
    // A single adapter that is not connected: no streaming call and no log line at all.
    wlan.interfaces = {wlanInterface("wlan0", WLAN_INTERFACE_NOT_READY)};
    zrTestSetWlanService(&fakeWlanService);

    ASSERT_EQ(platformStart(), 0);
    EXPECT_EQ(LogSink::instance().text(), "");
    platformCleanup();
}

// If open fails, neither enumerate nor close is called, yet cleanup still unloads; if enumerate
// fails, the client is closed inside platformStart itself and no list is freed.
TEST_F(ZrPlatform, WlanFailuresNeverFailTheStage)
{
    FakeWlan openFails;
    openFails.openFails = true;
    fakeWlan = &openFails;
    zrTestSetWlanService(&fakeWlanService);
    ASSERT_EQ(platformStart(), 0);
    platformCleanup();
    EXPECT_EQ(openFails.calls, (std::vector<std::string>{"load", "open", "unload"}));

    FakeWlan enumerateFails;
    // The service installed above stays in place; only the record the hooks write to changes.
    enumerateFails.enumerateFails = true;
    fakeWlan = &enumerateFails;
    ASSERT_EQ(platformStart(), 0);
    EXPECT_FALSE(enumerateFails.clientOpen);
    platformCleanup();
    EXPECT_EQ(enumerateFails.calls, (std::vector<std::string>{"load", "open", "enumerate", "close", "unload"}));
}

} // namespace
