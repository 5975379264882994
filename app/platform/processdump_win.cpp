// Windows side of the process dump: a minidump written by dbghelp, which is
// loaded at start-up from the system folder (never by bare name, so a
// library beside the program cannot stand in for it).
#include "platform/processdump.h"

#include <windows.h>
#include <dbghelp.h>

namespace Platform {

namespace {

using MiniDumpWriteDumpFunction = BOOL(WINAPI*)(HANDLE process, DWORD processId, HANDLE file,
                                                MINIDUMP_TYPE type,
                                                PMINIDUMP_EXCEPTION_INFORMATION exception,
                                                PMINIDUMP_USER_STREAM_INFORMATION userStreams,
                                                PMINIDUMP_CALLBACK_INFORMATION callback);

MiniDumpWriteDumpFunction g_miniDumpWriteDump = nullptr;

// What a debugger needs beyond the binaries: threads, their stacks and the
// memory they point at, and the modules unloaded before the fault.
constexpr MINIDUMP_TYPE kDumpType = static_cast<MINIDUMP_TYPE>(
    MiniDumpWithUnloadedModules | MiniDumpWithIndirectlyReferencedMemory | MiniDumpWithThreadInfo |
    MiniDumpIgnoreInaccessibleMemory);

wchar_t g_modulePath[MAX_PATH];

}  // namespace

void prepareProcessDump()
{
    if (g_miniDumpWriteDump != nullptr) {
        return;
    }
    HMODULE dbghelp = LoadLibraryExW(L"dbghelp.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (dbghelp != nullptr) {
        g_miniDumpWriteDump = reinterpret_cast<MiniDumpWriteDumpFunction>(
            reinterpret_cast<void*>(GetProcAddress(dbghelp, "MiniDumpWriteDump")));
    }
}

int writeProcessDump(CrashFile file, const FaultInfo& fault)
{
    if (g_miniDumpWriteDump == nullptr) {
        return ERROR_PROC_NOT_FOUND;
    }
    MINIDUMP_EXCEPTION_INFORMATION exception;
    exception.ThreadId = GetCurrentThreadId();
    exception.ExceptionPointers =
        static_cast<EXCEPTION_POINTERS*>(const_cast<void*>(fault.context));
    exception.ClientPointers = FALSE;
    if (!g_miniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(),
                             reinterpret_cast<HANDLE>(file), kDumpType,
                             fault.context != nullptr ? &exception : nullptr, nullptr, nullptr)) {
        return static_cast<int>(GetLastError());
    }
    return 0;
}

bool findModule(std::uintptr_t address, char* name, std::size_t nameSize, std::uint64_t* offset)
{
    HMODULE module = nullptr;
    if (address == 0 || nameSize == 0 ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(address), &module)) {
        return false;
    }
    DWORD length = GetModuleFileNameW(module, g_modulePath, MAX_PATH);
    if (length == 0) {
        return false;
    }
    g_modulePath[MAX_PATH - 1] = L'\0';
    const wchar_t* fileName = g_modulePath;
    for (const wchar_t* c = g_modulePath; *c != L'\0'; ++c) {
        if (*c == L'\\' || *c == L'/') {
            fileName = c + 1;
        }
    }
    if (WideCharToMultiByte(CP_UTF8, 0, fileName, -1, name, static_cast<int>(nameSize), nullptr,
                            nullptr) == 0) {
        return false;
    }
    name[nameSize - 1] = '\0';
    *offset = address - reinterpret_cast<std::uintptr_t>(module);
    return true;
}

}  // namespace Platform
