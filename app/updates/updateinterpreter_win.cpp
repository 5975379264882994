/*
 * Looks for the script interpreter only at two absolute places: Windows PowerShell in the system
 * folder first, then PowerShell 7 under Program Files. It returns the first one that exists as a
 * file, as UTF-8.
 */
#include "updates/updateinterpreter.h"

#include <windows.h>
#include <shlobj.h>

namespace UpdateInterpreter {

namespace {

std::string toUtf8(const std::wstring& text)
{
    if (text.empty()) {
        return std::string();
    }
    // The first call only measures the UTF-8 length. A result of zero or less means the text
    // cannot be converted, and an empty path is returned.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::string();
    }
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &result[0], size,
                        nullptr, nullptr);
    return result;
}

bool isFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Windows PowerShell as the system installs it.
std::wstring systemPowerShell()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // A length of MAX_PATH or more is the size the buffer would need, so the folder did not fit
    // and no path is built.
    if (length == 0 || length >= MAX_PATH) {
        return std::wstring();
    }
    return std::wstring(folder, length) + L"\\WindowsPowerShell\\v1.0\\powershell.exe";
}

// PowerShell 7 in its own install folder under Program Files.
std::wstring installedPwsh()
{
    PWSTR programFiles = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, 0, nullptr, &programFiles))) {
        // The folder text must be freed even when the call fails.
        CoTaskMemFree(programFiles);
        return std::wstring();
    }
    std::wstring path = std::wstring(programFiles) + L"\\PowerShell\\7\\pwsh.exe";
    CoTaskMemFree(programFiles);
    return path;
}

}  // namespace

std::string find()
{
    for (const std::wstring& candidate : {systemPowerShell(), installedPwsh()}) {
        if (!candidate.empty() && isFile(candidate)) {
            return toUtf8(candidate);
        }
    }
    return std::string();
}

std::vector<std::string> leadingArguments()
{
    // The policy bypass lets the script run whatever policy the machine sets. "-File" comes last
    // because the script's path follows it.
    return {"-NoProfile", "-ExecutionPolicy", "Bypass", "-WindowStyle", "Hidden", "-File"};
}

const char* scriptName()
{
    return "install-portable-update.ps1";
}

}  // namespace UpdateInterpreter
