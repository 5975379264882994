#include "crash/crashdiagnostics.h"

#include "crash/crashlines.h"
#include "platform/faulthandler.h"
#include "platform/processdump.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Crash {

namespace {

// Captured at start-up; the fault handler reads only these.
struct CapturedState
{
    char dumpDirectory[PATH_MAX];
    char logFilePath[PATH_MAX];
    char buildMark[128];
    int logFd = -1;
    const QAtomicInt* asyncLogWriters = nullptr;
};

CapturedState g_state;
std::atomic<unsigned long> g_crashingThread{0};
std::atomic<bool> g_crashReported{false};
LineBuilder g_line;
char g_dumpPath[PATH_MAX + 64];
char g_moduleName[PATH_MAX];

void copyCut(char* out, std::size_t outSize, const QByteArray& value)
{
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(value.size()), outSize - 1);
    memcpy(out, value.constData(), length);
    out[length] = '\0';
}

void writeToDescriptor(int fd, const char* text, std::size_t length)
{
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Appends one line where the log goes: the log file reopened by path (so the
// line gets there whatever the logger is doing), else the log descriptor, else
// standard error.
void writeCrashLogLine(const LineBuilder& line)
{
    if (g_state.logFilePath[0] != '\0') {
        int fd = open(g_state.logFilePath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeToDescriptor(fd, line.data(), line.length());
            fsync(fd);
            close(fd);
            return;
        }
    }
    if (g_state.logFd >= 0) {
        writeToDescriptor(g_state.logFd, line.data(), line.length());
        fsync(g_state.logFd);
        return;
    }
    // A standard error that was closed at start-up now points at the null
    // device, so writing there is harmless.
    writeToDescriptor(STDERR_FILENO, line.data(), line.length());
}

void resetLine()
{
    g_line = LineBuilder();
}

void crashFilter(const Platform::FaultInfo& fault)
{
    const unsigned long threadId = Platform::currentThreadId();

    // Only the first fault of the process is reported. A fault inside the
    // report itself ends the process at once; another thread's fault waits
    // (bounded) for the report, which ends the process when it is complete.
    unsigned long expected = 0;
    if (!g_crashingThread.compare_exchange_strong(expected, threadId)) {
        if (expected != threadId) {
            // The report ends the process when complete; should it hang,
            // this thread's own default action ends it after ten seconds.
            for (int waited = 0; waited < 100 && !g_crashReported.load(); ++waited) {
                Platform::sleepMilliseconds(100);
            }
            Platform::sleepMilliseconds(g_crashReported.load() ? 10000 : 0);
        }
        return;
    }

    resetLine();
    formatFaultLine(g_line, FaultDescription{fault.code, fault.name, fault.address, threadId, fault.operation,
                                             fault.memoryAddress, g_state.buildMark});
    writeCrashLogLine(g_line);

    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    formatDumpPath(g_dumpPath, sizeof(g_dumpPath), g_state.dumpDirectory, static_cast<std::uint64_t>(now.tv_sec));
    resetLine();
    // The dump holds process memory (keys among it): only the owner may read it.
    int dumpFd = open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (dumpFd < 0) {
        formatDumpOpenFailedLine(g_line, g_dumpPath, errno);
    } else {
        int error = Platform::writeProcessDump(dumpFd, fault);
        if (error == 0) {
            formatDumpWrittenLine(g_line, g_dumpPath);
        } else {
            formatDumpFailedLine(g_line, error);
        }
        close(dumpFd);
    }
    writeCrashLogLine(g_line);

    std::uint64_t offset = 0;
    g_moduleName[0] = '\0';
    if (!Platform::findModule(fault.address, g_moduleName, sizeof(g_moduleName), &offset)) {
        g_moduleName[0] = '\0';
    }
    resetLine();
    formatFaultModuleLine(g_line, g_moduleName, offset);
    writeCrashLogLine(g_line);

    // Give the logger pool's thread time to write the lines still queued.
    if (g_state.asyncLogWriters != nullptr && g_state.asyncLogWriters->loadRelaxed() > 0) {
        Platform::sleepMilliseconds(500);
    }
    g_crashReported.store(true);
}

} // namespace

QString prepareCrashDumpDirectory(const QString& crashDumpDirectory, const QString& logDirectory)
{
    QDir dumpDir(crashDumpDirectory);
    if (dumpDir.exists() || dumpDir.mkpath(QStringLiteral("."))) {
        return dumpDir.absolutePath();
    }
    qWarning() << "Failed to create minidump directory:" << dumpDir.absolutePath() << "Falling back to:" << logDirectory;
    return logDirectory;
}

int setupCrashDiagnostics(const QString& dumpDirectory, const QString& logFilePath, int logFd,
                          const QString& buildMark,
                          const QAtomicInt* asyncLogWriters)
{
    copyCut(g_state.dumpDirectory, sizeof(g_state.dumpDirectory), QDir::toNativeSeparators(dumpDirectory).toLocal8Bit());
    copyCut(g_state.logFilePath, sizeof(g_state.logFilePath),
            logFilePath.isEmpty() ? QByteArray() : QDir::toNativeSeparators(logFilePath).toLocal8Bit());
    copyCut(g_state.buildMark, sizeof(g_state.buildMark), buildMark.toUtf8());
    g_state.logFd = logFd;
    g_state.asyncLogWriters = asyncLogWriters;
    return Platform::reserveFaultHandlerStack();
}

void removeOldCrashDumps(const QString& dumpDirectory)
{
    QDir dir(dumpDirectory);
    const QFileInfoList dumps =
        dir.entryInfoList({QStringLiteral("Corvantis-*.dmp")}, QDir::Files, QDir::Time);
    for (qsizetype i = 2; i < dumps.size(); ++i) {
        if (!QFile::remove(dumps[i].absoluteFilePath())) {
            qWarning() << "Failed to remove old minidump:" << dumps[i].fileName();
        }
    }
}

void installCrashFilter()
{
    Platform::installFaultHandler(crashFilter);
}

} // namespace Crash
