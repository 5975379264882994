#include "crash/crashreport.h"

#include "crash/crashlines.h"
#include "platform/crashfile.h"
#include "platform/faulthandler.h"
#include "platform/processdump.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Crash {

namespace {

constexpr std::size_t kPathSize = 4096;
// Dumps of the same second get the next free second's name rather than
// replacing each other.
constexpr int kDumpNameAttempts = 60;

// Captured at start-up; the fault handler reads only these.
struct CapturedState
{
    char dumpDirectory[kPathSize];
    char logFilePath[kPathSize];
    char buildMark[128];
    Platform::CrashFile logFile = Platform::kNoCrashFile;
    LogWritersBusy logWritersBusy = nullptr;
};

CapturedState g_state;
std::atomic<unsigned long> g_crashingThread{0};
std::atomic<bool> g_crashReported{false};
LineBuilder g_line;
char g_dumpPath[kPathSize + 64];
char g_moduleName[kPathSize];

void copyCut(char* out, std::size_t outSize, const char* value)
{
    std::size_t length = value != nullptr ? std::min(std::strlen(value), outSize - 1) : 0;
    std::memcpy(out, value, length);
    out[length] = '\0';
}

// Appends one line where the log goes: the log file reopened by path (so the
// line gets there whatever the logger is doing), else the open log file,
// else standard error; and to a debugger.
void writeCrashLogLine(const LineBuilder& line)
{
    Platform::CrashFile opened = g_state.logFilePath[0] != '\0'
                                     ? Platform::openCrashLog(g_state.logFilePath)
                                     : Platform::kNoCrashFile;
    Platform::CrashFile target = opened;
    if (target == Platform::kNoCrashFile) {
        target = g_state.logFile != Platform::kNoCrashFile ? g_state.logFile
                                                           : Platform::currentStandardError();
    }
    if (target != Platform::kNoCrashFile) {
        Platform::writeCrashFile(target, line.data(), line.length());
    }
    if (opened != Platform::kNoCrashFile) {
        Platform::closeCrashFile(opened);
    }
    Platform::sendToDebugger(line.data());
}

void resetLine()
{
    g_line = LineBuilder();
}

void writeDump(const Platform::FaultInfo& fault)
{
    const std::uint64_t now = Platform::currentUnixSeconds();
    Platform::CrashFile dump = Platform::kNoCrashFile;
    int error = 0;
    bool exists = true;
    for (int attempt = 0; attempt < kDumpNameAttempts && dump == Platform::kNoCrashFile && exists;
         ++attempt) {
        formatDumpPath(g_dumpPath, sizeof(g_dumpPath), g_state.dumpDirectory,
                       now + static_cast<std::uint64_t>(attempt));
        dump = Platform::createDumpFile(g_dumpPath, &error, &exists);
    }

    resetLine();
    if (dump == Platform::kNoCrashFile) {
        formatDumpOpenFailedLine(g_line, g_dumpPath, error);
    }
    else {
        error = Platform::writeProcessDump(dump, fault);
        if (error == 0) {
            formatDumpWrittenLine(g_line, g_dumpPath);
        }
        else {
            formatDumpFailedLine(g_line, error);
        }
        Platform::closeCrashFile(dump);
    }
    writeCrashLogLine(g_line);
}

void crashHandler(const Platform::FaultInfo& fault)
{
    const unsigned long threadId = Platform::currentThreadId();

    // Only the first fault of the process is reported. A fault inside the
    // report itself ends the process at once; another thread's fault waits
    // (bounded) for the report, which ends the process when it is complete.
    unsigned long expected = 0;
    if (!g_crashingThread.compare_exchange_strong(expected, threadId)) {
        if (expected != threadId) {
            // The report ends the process when complete; should it hang,
            // this thread's own default handling ends it after ten seconds.
            for (int waited = 0; waited < 100 && !g_crashReported.load(); ++waited) {
                Platform::sleepMilliseconds(100);
            }
            Platform::sleepMilliseconds(g_crashReported.load() ? 10000 : 0);
        }
        return;
    }

    resetLine();
    formatFaultLine(g_line,
                    FaultDescription{fault.code, fault.name, fault.address, threadId,
                                     fault.operation, fault.memoryAddress, g_state.buildMark});
    writeCrashLogLine(g_line);

    writeDump(fault);

    std::uint64_t offset = 0;
    g_moduleName[0] = '\0';
    if (!Platform::findModule(fault.address, g_moduleName, sizeof(g_moduleName), &offset)) {
        g_moduleName[0] = '\0';
    }
    resetLine();
    formatFaultModuleLine(g_line, g_moduleName, offset);
    writeCrashLogLine(g_line);

    // Give the logger pool's thread time to write the lines still queued.
    if (g_state.logWritersBusy != nullptr && g_state.logWritersBusy()) {
        Platform::sleepMilliseconds(500);
    }
    g_crashReported.store(true);
}

std::filesystem::path utf8Path(const char* path)
{
    return std::filesystem::path(reinterpret_cast<const char8_t*>(path));
}

}  // namespace

int captureCrashState(const char* dumpDirectory, const char* logFilePath, int logDescriptor,
                      const char* buildMark, LogWritersBusy logWritersBusy)
{
    copyCut(g_state.dumpDirectory, sizeof(g_state.dumpDirectory), dumpDirectory);
    copyCut(g_state.logFilePath, sizeof(g_state.logFilePath), logFilePath);
    copyCut(g_state.buildMark, sizeof(g_state.buildMark), buildMark);
    g_state.logFile = Platform::crashFileFromDescriptor(logDescriptor);
    g_state.logWritersBusy = logWritersBusy;
    return Platform::reserveFaultHandlerStack();
}

void installCrashReport()
{
    Platform::prepareProcessDump();
    Platform::installFaultHandler(crashHandler);
}

void pruneCrashDumps(const char* dumpDirectory, void (*onFailure)(const std::string& fileName))
{
    struct Dump
    {
        std::filesystem::path path;
        std::filesystem::file_time_type modified;
    };
    std::vector<Dump> dumps;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(utf8Path(dumpDirectory), error)) {
        const std::u8string name = entry.path().filename().u8string();
        const std::u8string prefix = u8"Corvantis-";
        const std::u8string suffix = u8".dmp";
        std::error_code entryError;
        if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix) && entry.is_regular_file(entryError)) {
            dumps.push_back({entry.path(), entry.last_write_time(entryError)});
        }
    }
    std::sort(dumps.begin(), dumps.end(),
              [](const Dump& a, const Dump& b) { return a.modified > b.modified; });
    for (std::size_t i = 2; i < dumps.size(); ++i) {
        std::error_code removeError;
        if (!std::filesystem::remove(dumps[i].path, removeError) && onFailure != nullptr) {
            const std::u8string name = dumps[i].path.filename().u8string();
            onFailure(std::string(name.begin(), name.end()));
        }
    }
}

}  // namespace Crash
