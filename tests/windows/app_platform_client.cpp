// The application's Windows platform calls made at start-up, run under wine.
//   app_platform_client antihooking   prints "ANTIHOOKING <status> <called>"
//   app_platform_client displaysync   prints "DISPLAYSYNC <made> <exported>"
//   app_platform_client ffmpeglibrary prints "FFMPEGLIBRARY <opened> <found> <missing>"
//                                     or "FFMPEGLIBRARY failed <reason>"
//   app_platform_client placeboloader prints "PLACEBOLOADER loaded", or libplacebo's
//                                     failure line and ends with code 127
#include "libraryloader/sharedlibrary.h"
#include "placeboloader/placeboloader.h"
#include "platform/antihooking.h"
#include "platform/displaysync.h"

#include <windows.h>

#include <libplacebo/renderer.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A value outside the four enumerators falls past the switch and prints "?", so every path returns
// a string.
const char* statusName(Platform::AntiHookingStatus status)
{
    switch (status) {
    case Platform::AntiHookingStatus::Enabled: return "enabled";
    case Platform::AntiHookingStatus::NotAvailable: return "not-available";
    case Platform::AntiHookingStatus::LibraryMissing: return "library-missing";
    case Platform::AntiHookingStatus::EntryMissing: return "entry-missing";
    }
    return "?";
}

} // namespace

// A mode runs only when it is the sole argument. Each mode prints one line and returns 0, even
// when the call it tests failed, so the wine test reads the outcome from the printed words.
// Anything else prints usage and returns 2.
int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "antihooking") == 0) {
        const Platform::AntiHookingStatus status = Platform::enableAntiHookingProtection();
        wchar_t mark[8] = {};
        // A set marker variable with a non-empty value counts as "called". A value longer than the
        // 8-character buffer also counts, because the call then returns the size it needs, which
        // is above 0.
        const bool called = GetEnvironmentVariableW(L"CORVANTIS_ANTIHOOKING_CALLED", mark, 8) > 0;
        std::printf("ANTIHOOKING %s %s\n", statusName(status), called ? "called" : "not-called");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "displaysync") == 0) {
        // The system32 dxgi is probed for the export separately from disableVBlankVirtualization,
        // so the printed pair shows whether a "not-made" result came with the export absent.
        HMODULE dxgi = LoadLibraryExW(L"dxgi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        const bool exported = dxgi != nullptr && GetProcAddress(dxgi, "DXGIDisableVBlankVirtualization") != nullptr;
        const bool made = Platform::disableVBlankVirtualization();
        std::printf("DISPLAYSYNC %s %s\n", made ? "made" : "not-made", exported ? "exported" : "not-exported");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "ffmpeglibrary") == 0) {
        std::string error;
        // On failure the loader's error text is printed after "failed" and the mode still exits 0.
        void* library = LibraryLoader::openLibrary("avcodec-59.dll", error);
        if (library == nullptr) {
            std::printf("FFMPEGLIBRARY failed %s\n", error.c_str());
            return 0;
        }
        const bool found = LibraryLoader::findSymbol(library, "corvantisFixtureProtect") != nullptr;
        const bool missing = LibraryLoader::findSymbol(library, "avcodec_send_packet") == nullptr;
        std::printf("FFMPEGLIBRARY opened %s %s\n", found ? "found" : "not-found",
                    missing ? "missing" : "present");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "placeboloader") == 0) {
        // lut_entries is read from libplacebo's fast parameters through PLACEBO_DATA, so "loaded"
        // is printed only once that data could be reached.
        const pl_render_params& fast = PLACEBO_DATA(pl_render_fast_params);
        std::printf("PLACEBOLOADER loaded %d\n", fast.lut_entries);
        return 0;
    }
    std::fprintf(stderr, "usage: app_platform_client antihooking|displaysync|ffmpeglibrary|placeboloader\n");
    return 2;
}
