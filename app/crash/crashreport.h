// The report of a fatal fault, without Qt: what start-up captures into fixed
// buffers, the handler that writes the three crash lines and the dump, and the
// pruning of old dumps. Qt start-up code reaches it through crashdiagnostics.h.
#pragma once

#include <string>

namespace Crash {

// Returns true while log lines are still queued for writing; the report
// pauses before the process ends. Must be safe inside the fault handler.
using LogWritersBusy = bool (*)();

// Copies the dump folder, the log file path (empty: none; both UTF-8, native
// separators), the log file's runtime descriptor (-1: none) and the build
// mark into fixed buffers, and reserves stack for fault handling on the
// calling thread. Returns 0, or the system error code of the reservation.
int captureCrashState(const char* dumpDirectory, const char* logFilePath, int logDescriptor,
                      const char* buildMark, LogWritersBusy logWritersBusy);

// Installs the fault handler for the rest of the process's life.
void installCrashReport();

// Deletes all but the two newest "Corvantis-*.dmp" files of the folder
// (UTF-8); `onFailure` gets the name of each file that could not be deleted.
void pruneCrashDumps(const char* dumpDirectory, void (*onFailure)(const std::string& fileName));

}  // namespace Crash
