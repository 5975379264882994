// Crash diagnostics: when a fatal fault reaches the process, three lines go to
// the log (or standard error) and a dump "Corvantis-<unix seconds>.dmp" that a
// debugger opens with the program binary goes to the dump folder; then the
// system's default handling ends the process.
#pragma once

#include <QString>

#include <QAtomicInt>

namespace Crash {

// The dump folder: AppPaths' crash-dump folder, created when missing; the log
// folder when that cannot be created.
QString prepareCrashDumpDirectory(const QString& crashDumpDirectory, const QString& logDirectory);

// Captures everything the fault handler needs into fixed buffers and reserves
// 64 KiB of stack for fault handling on the calling (main) thread. `logFd` is
// the open log file's descriptor or -1; without either, the lines go to
// standard error. `asyncLogWriters` (may be null)
// counts the stream loops whose log lines are still being written by the
// logger pool; while above zero, the handler pauses before the process ends.
// Returns 0, or the system error code when the stack reservation failed.
int setupCrashDiagnostics(const QString& dumpDirectory, const QString& logFilePath, int logFd,
                          const QString& buildMark, const QAtomicInt* asyncLogWriters);

// Deletes all but the two newest "Corvantis-*.dmp" files of the folder.
void removeOldCrashDumps(const QString& dumpDirectory);

// Installs the fault handler for the rest of the process's life.
void installCrashFilter();

}  // namespace Crash
