// The DualSense haptics worker on Windows Core Audio, run under wine, where
// no DualSense endpoint exists: the search finds none and says so once per
// back-off while packets keep coming, and the worker stops at once. The
// worker's clock is the test's, so the back-off ends when the test says.
// The program has no SDL: its log lines go to standard error and are counted.
#include "fakehapticsaudio.h"
#include "wincheck.h"

#include "streaming/haptics/dualsensehapticsworker.h"

// No SDL_main here: the program has its own main.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex logLock;
std::vector<std::string> logLines;

void logLine(const char* fmt, va_list args)
{
    char line[1024];
    std::vsnprintf(line, sizeof(line), fmt, args);
    std::lock_guard<std::mutex> guard(logLock);
    std::fprintf(stderr, "%s\n", line);
    logLines.push_back(line);
}

int logCount(const char* text)
{
    std::lock_guard<std::mutex> guard(logLock);
    int n = 0;
    for (const std::string& line : logLines) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

constexpr const char* kNoEndpoint = "No active 48 kHz four-channel DualSense audio endpoint was found";

} // namespace

extern "C" {

void SDLCALL SDL_LogWarn(int, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    logLine(fmt, args);
    va_end(args);
}

void SDLCALL SDL_LogError(int, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    logLine(fmt, args);
    va_end(args);
}

void SDLCALL SDL_LogInfo(int, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    logLine(fmt, args);
    va_end(args);
}
}

int main()
{
    WINCHECK_CASE("no endpoint is present");
    // Asked as the launch check does, from a thread without COM, and from one
    // in the single-threaded apartment.
    CHECK(!DualSenseHapticsWorker::isEndpointPresent());
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CHECK(SUCCEEDED(com));
    CHECK(!DualSenseHapticsWorker::isEndpointPresent());
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }

    WINCHECK_CASE("one warning per back-off while packets keep coming");
    auto clock = std::make_shared<FakeHapticsClock>();
    DualSenseHapticsWorker worker(nullptr, clock);
    worker.setTargetController(0);
    uint32_t sequence = 0;
    auto feed = [&](int packets) {
        for (int i = 0; i < packets; i++) {
            worker.submitPacket(hapticsPacket(0, ++sequence, 480));
        }
        CHECK(waitUntil([&] { return worker.idle(); }));
    };
    feed(20);
    CHECK(logCount(kNoEndpoint) == 1);
    CHECK(logCount("Unable to initialize COM") == 0);
    clock->advance(std::chrono::milliseconds(1999));
    feed(5);
    CHECK(logCount(kNoEndpoint) == 1);
    clock->advance(std::chrono::milliseconds(1));
    feed(5);
    CHECK(logCount(kNoEndpoint) == 2);

    WINCHECK_CASE("stop with packets queued returns at once");
    for (int i = 0; i < 40; i++) {
        worker.submitPacket(hapticsPacket(0, ++sequence, 480));
    }
    const ULONGLONG before = GetTickCount64();
    worker.stop();
    // A generous bound: the worker only has to notice the request.
    CHECK(GetTickCount64() - before < 1000);
    std::printf("STOPPED\n");

    return WINCHECK_RESULT();
}
