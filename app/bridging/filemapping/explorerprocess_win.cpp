/*
 * Win32 side: Explorer is always available, and a start runs explorer.exe from the Windows
 * directory as a detached process in its own group, then closes both handles so nothing waits on
 * it.
 */
#include "bridging/filemapping/explorerprocess.h"

#include <windows.h>

#include <vector>

namespace FileMapping {

bool explorerAvailable()
{
    return true;
}

bool startExplorerProcess(const std::wstring& arguments)
{
    wchar_t windowsFolder[MAX_PATH];
    // The call returns 0 on failure and, when the buffer is too small, the size it needs, so a
    // length of MAX_PATH or more also means no usable path.
    const UINT length = GetWindowsDirectoryW(windowsFolder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return false;
    }
    // A full path to explorer.exe, not a search of PATH.
    const std::wstring program = std::wstring(windowsFolder, length) + L"\\explorer.exe";
    // CreateProcessW may write into the command line, so it gets a copy.
    const std::wstring line = L"\"" + program + L"\" " + arguments;
    // CreateProcessW needs a writable, null-terminated buffer, which a const std::wstring does not
    // give.
    std::vector<wchar_t> commandLine(line.begin(), line.end());
    commandLine.push_back(L'\0');

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    // True means the process was created, not that it opened anything. Closing the handles leaves
    // the child running.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace FileMapping
