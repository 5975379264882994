// Catches fatal faults (the unhandled-exception filter of the platform) and
// hands them to one handler. Everything here runs inside a signal handler on
// Linux, so the handler must be async-signal-safe: no heap, no locks, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

struct FaultInfo
{
    unsigned long code = 0;                    // the signal number
    const char* name = "";                     // "SIGSEGV", ...
    std::uintptr_t address = 0;                // instruction that faulted
    const char* operation = "not-applicable";  // "read", "write", "execute", "unknown"
    std::uintptr_t memoryAddress = 0;          // the address accessed, for memory faults
    const void* context = nullptr;             // the platform's register context
};

using FaultHandler = void (*)(const FaultInfo& fault);

// Gives the calling thread a stack of its own for fault handling, so a stack
// overflow can still be reported. Returns 0 or the system error code.
int reserveFaultHandlerStack();

// Installs `handler` for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT. After the
// handler returns, the default action of the signal ends the process.
void installFaultHandler(FaultHandler handler);

// Kernel id of the calling thread.
unsigned long currentThreadId();

// Sleeps without touching anything but the clock (async-signal-safe).
void sleepMilliseconds(int milliseconds);

// Name for a fault signal ("SIGSEGV"), or "UNKNOWN_SIGNAL".
const char* faultName(int signalNumber);

}  // namespace Platform
