/*
 * Windows side of opening libraries. Each file is looked up by absolute path in the program's own
 * folder. Failures become one-line text taken from the system's message table.
 */
#include "libraryloader/sharedlibrary.h"

#include <windows.h>

namespace LibraryLoader {
namespace {

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    // The path is cut short when it fills the buffer exactly, so the buffer doubles (260, then
    // 520, and so on) until the returned length is smaller.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return std::wstring();
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t separator = path.find_last_of(L"\\/");
    // The folder keeps its trailing separator so a file name can be appended directly; it is empty
    // when no path or separator is found.
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::string systemMessage(DWORD code)
{
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length != 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    // Trailing line ends and spaces are removed so the reason fits on one log line.
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

}  // namespace

void* openLibrary(const std::string& file, std::string& error)
{
    // Shipped beside the program: an absolute path keeps the search away
    // from the working folder.
    const std::wstring path = programFolder() + std::wstring(file.begin(), file.end());
    HMODULE library = LoadLibraryExW(
        path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (library == nullptr) {
        error = file + ": " + systemMessage(GetLastError());
    }
    return library;
}

void* findSymbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

}  // namespace LibraryLoader
