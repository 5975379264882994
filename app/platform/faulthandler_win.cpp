// Windows side of the fault handler: the process's unhandled-exception filter.
#include "platform/faulthandler.h"

#include "platform/exceptionnames.h"

#include <windows.h>

namespace Platform {

namespace {

FaultHandler g_handler = nullptr;

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* pointers)
{
    FaultInfo fault;
    fault.context = pointers;
    const EXCEPTION_RECORD* record = pointers != nullptr ? pointers->ExceptionRecord : nullptr;
    if (record != nullptr) {
        fault.code = record->ExceptionCode;
        fault.address = reinterpret_cast<std::uintptr_t>(record->ExceptionAddress);
        if (exceptionCarriesMemoryAccess(record->ExceptionCode, record->NumberParameters)) {
            fault.operation = memoryOperationName(record->ExceptionInformation[0]);
            fault.memoryAddress = static_cast<std::uintptr_t>(record->ExceptionInformation[1]);
        }
    }
    fault.name = exceptionName(fault.code);

    if (g_handler != nullptr) {
        g_handler(fault);
    }
    // The system's default handling ends the process.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

const char* faultName(int code)
{
    return exceptionName(static_cast<unsigned long>(code));
}

int reserveFaultHandlerStack()
{
    // Room to report a stack overflow on the thread that overflowed.
    ULONG size = 65536;
    return SetThreadStackGuarantee(&size) ? 0 : static_cast<int>(GetLastError());
}

void installFaultHandler(FaultHandler handler)
{
    g_handler = handler;
    SetUnhandledExceptionFilter(onUnhandledException);
}

unsigned long currentThreadId()
{
    return GetCurrentThreadId();
}

void sleepMilliseconds(int milliseconds)
{
    Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace Platform
