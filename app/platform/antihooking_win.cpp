// Windows side: the library is loaded by its full path in the program's
// folder, never by bare name (the system's search order would let any folder
// on the path supply it), and its one exported function is called.
#include "platform/antihooking.h"

#include <windows.h>

#include <string>

namespace Platform {

namespace {

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

// The library's only named export: the one call it offers.
FARPROC singleExport(HMODULE module)
{
    const auto* base = reinterpret_cast<const unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0 || directory.Size == 0) {
        return nullptr;
    }
    const auto* exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    if (exports->NumberOfNames != 1) {
        return nullptr;
    }
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    return GetProcAddress(module, reinterpret_cast<const char*>(base + names[0]));
}

}  // namespace

AntiHookingStatus enableAntiHookingProtection()
{
    const std::wstring folder = programFolder();
    if (folder.empty()) {
        return AntiHookingStatus::LibraryMissing;
    }
    std::wstring library(kAntiHookingLibrary,
                         kAntiHookingLibrary + std::char_traits<char>::length(kAntiHookingLibrary));
    const std::wstring path = folder + L"\\" + library;
    // Its own dependencies come from its folder and the system folder only.
    HMODULE module = LoadLibraryExW(
        path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return AntiHookingStatus::LibraryMissing;
    }
    FARPROC entry = singleExport(module);
    if (entry == nullptr) {
        FreeLibrary(module);
        return AntiHookingStatus::EntryMissing;
    }
    // Nothing is passed and nothing depends on the call; the library stays
    // loaded for the life of the process.
    reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(entry))();
    return AntiHookingStatus::Enabled;
}

}  // namespace Platform
