// The files the crash report writes: the log it appends its lines to and the
// dump it creates. Every function here may run inside the fault handler: no
// heap, no locks, plain system calls; paths are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

// An open file of the system (a descriptor on Linux, a handle on Windows).
using CrashFile = std::intptr_t;
constexpr CrashFile kNoCrashFile = -1;

// The system file behind a runtime-library descriptor (-1 gives none).
CrashFile crashFileFromDescriptor(int descriptor);
// The log file opened for appending (created when missing), or none.
CrashFile openCrashLog(const char* path);
// The standard error the process has now, or none when it has none.
CrashFile currentStandardError();
// A new file that only its owner may read (a dump holds process memory);
// never replaces an existing one. Sets `error` (0, the system's code) and
// `exists` (the name is taken).
CrashFile createDumpFile(const char* path, int* error, bool* exists);
// Writes everything and flushes it to the disk.
void writeCrashFile(CrashFile file, const char* text, std::size_t length);
void closeCrashFile(CrashFile file);
// Hands the line to an attached debugger, where the platform has one.
void sendToDebugger(const char* line);
// Seconds since 1970.
std::uint64_t currentUnixSeconds();

}  // namespace Platform
