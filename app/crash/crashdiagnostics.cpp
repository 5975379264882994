/*
 * Qt-side entry points of the crash report: they turn QStrings into UTF-8 C strings with native
 * separators and pass them, together with a plain busy-check function, to the Qt-free code that
 * the fault handler uses.
 */
#include "crash/crashdiagnostics.h"

#include "crash/crashreport.h"

#include <QDebug>
#include <QDir>

namespace Crash {

namespace {

// Held so that asyncLogWritersBusy, a plain function the handler can call, reads the counter with
// a relaxed load.
const QAtomicInt* g_asyncLogWriters = nullptr;

bool asyncLogWritersBusy()
{
    return g_asyncLogWriters != nullptr && g_asyncLogWriters->loadRelaxed() > 0;
}

void warnDumpNotRemoved(const std::string& fileName)
{
    qWarning() << "Failed to remove old minidump:" << QString::fromStdString(fileName);
}

}  // namespace

QString prepareCrashDumpDirectory(const QString& crashDumpDirectory, const QString& logDirectory)
{
    QDir dumpDir(crashDumpDirectory);
    // mkpath(".") creates the folder itself along with any missing parents.
    if (dumpDir.exists() || dumpDir.mkpath(QStringLiteral("."))) {
        return dumpDir.absolutePath();
    }
    qWarning() << "Failed to create minidump directory:" << dumpDir.absolutePath()
               << "Falling back to:" << logDirectory;
    return logDirectory;
}

int setupCrashDiagnostics(const QString& dumpDirectory, const QString& logFilePath, int logFd,
                          const QString& buildMark, const QAtomicInt* asyncLogWriters)
{
    g_asyncLogWriters = asyncLogWriters;
    const QByteArray logPath =
        logFilePath.isEmpty() ? QByteArray() : QDir::toNativeSeparators(logFilePath).toUtf8();
    // The UTF-8 temporaries live only until this call returns; captureCrashState copies them into
    // its own buffers.
    return captureCrashState(QDir::toNativeSeparators(dumpDirectory).toUtf8().constData(),
                             logPath.constData(), logFd, buildMark.toUtf8().constData(),
                             asyncLogWritersBusy);
}

void removeOldCrashDumps(const QString& dumpDirectory)
{
    pruneCrashDumps(dumpDirectory.toUtf8().constData(), warnDumpNotRemoved);
}

void installCrashFilter()
{
    installCrashReport();
}

}  // namespace Crash
