// What one log call costs the calling thread: written at once (outside a
// stream) or handed to the logger pool (while a stream runs), beside SDL's
// own default output writing the same line. Run with standard error sent to
// /dev/null, as the sink's own device is.
#include "logging/logging.h"

#include <QFile>

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

const char* const kLine = "RTSP handshake done: video 1920x1080x60 HEVC Main10, audio 5.1, "
                          "packet size 1392, encryption on\n";
// A line that carries launch keys and must be masked.
const char* const kLaunchLine = "GET https://host:47984/launch?appid=1&mode=1920x1080x60"
                                "&rikey=00112233445566778899aabbccddeeff&rikeyid=-1234567\n";

// Every line goes to /dev/null so the file system does not set the pace.
void pointSinksAtNull()
{
    static QFile* sink = [] {
        auto* file = new QFile(QStringLiteral("/dev/null"));
        file->open(QIODevice::WriteOnly);
        return file;
    }();
    setLogDevice(sink);
}

// writeLogLine alone; asyncCount 1 is the stream-time path through the pool.
void runSink(benchmark::State& state, const char* text, int asyncCount)
{
    pointSinksAtNull();
    startLogging();
    std::optional<StreamLoggingScope> streamScope;
    if (asyncCount > 0) {
        streamScope.emplace();
    }
    const QString line = QString::fromLatin1(text);
    for (auto _ : state) {
        setLoggedCharacters(0);
        writeLogLine(line);
    }
    // After the timed loop: the pool's backlog is not the caller's cost.
    streamScope.reset();
    drainLoggerPool();
}

BENCHMARK_CAPTURE(runSink, Direct, kLine, 0);
BENCHMARK_CAPTURE(runSink, DirectWithLaunchKeys, kLaunchLine, 0);
BENCHMARK_CAPTURE(runSink, ThroughLoggerPool, kLine, 1);

// The whole SDL route into the sink: formatting, prefix, redaction, write.
void BM_SdlLogThroughSink(benchmark::State& state)
{
    pointSinksAtNull();
    startLogging();
    installSdlLogHandler();
    for (auto _ : state) {
        setLoggedCharacters(0);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", kLine);
    }
    restoreDefaultLogHandlers();
}
BENCHMARK(BM_SdlLogThroughSink);

// SDL's own default output of the same line, for comparison.
void BM_SdlDefaultOutput(benchmark::State& state)
{
    pointSinksAtNull();
    for (auto _ : state) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", kLine);
    }
}
BENCHMARK(BM_SdlDefaultOutput);

} // namespace

BENCHMARK_MAIN();
