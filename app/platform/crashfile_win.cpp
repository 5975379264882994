// Windows side of the crash report's files: handles, wide paths converted in
// static buffers (the fault handler has no heap to spare).
#include "platform/crashfile.h"

#include <windows.h>
#include <io.h>

namespace Platform {

namespace {

// One path or line at a time: the filter reports only the first fault.
wchar_t g_widePath[MAX_PATH + 64];
wchar_t g_wideLine[2048];

const wchar_t* widen(const char* text, wchar_t* out, int outSize)
{
    if (MultiByteToWideChar(CP_UTF8, 0, text, -1, out, outSize) == 0) {
        out[0] = L'\0';
    }
    out[outSize - 1] = L'\0';
    return out;
}

bool usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

CrashFile fromHandle(HANDLE handle)
{
    return usable(handle) ? reinterpret_cast<CrashFile>(handle) : kNoCrashFile;
}

}  // namespace

CrashFile crashFileFromDescriptor(int descriptor)
{
    return descriptor >= 0 ? fromHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)))
                           : kNoCrashFile;
}

CrashFile openCrashLog(const char* path)
{
    HANDLE file =
        CreateFileW(widen(path, g_widePath, MAX_PATH + 64), FILE_APPEND_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    return fromHandle(file);
}

CrashFile currentStandardError()
{
    return fromHandle(GetStdHandle(STD_ERROR_HANDLE));
}

CrashFile createDumpFile(const char* path, int* error, bool* exists)
{
    // No sharing while it is written; the folder's permissions (the user's
    // own application data) keep other users out.
    HANDLE file = CreateFileW(widen(path, g_widePath, MAX_PATH + 64), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD code = usable(file) ? 0 : GetLastError();
    *error = static_cast<int>(code);
    *exists = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
    return fromHandle(file);
}

void writeCrashFile(CrashFile file, const char* text, std::size_t length)
{
    HANDLE handle = reinterpret_cast<HANDLE>(file);
    while (length > 0) {
        DWORD written = 0;
        if (!WriteFile(handle, text, static_cast<DWORD>(length), &written, nullptr) ||
            written == 0) {
            break;
        }
        text += written;
        length -= written;
    }
    FlushFileBuffers(handle);
}

void closeCrashFile(CrashFile file)
{
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

void sendToDebugger(const char* line)
{
    OutputDebugStringW(widen(line, g_wideLine, 2048));
}

std::uint64_t currentUnixSeconds()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // 100-nanosecond units since 1601.
    return (ticks.QuadPart - 116444736000000000ULL) / 10000000ULL;
}

}  // namespace Platform
