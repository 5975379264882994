// The maker's anti-hooking protection, a separate library on platforms that
// ship it; the program only makes its one start-up call.
#pragma once

namespace Platform {

// The library's file, looked for in the program's folder only.
constexpr const char* kAntiHookingLibrary = "DiroDavider.dll";

enum class AntiHookingStatus {
    Enabled,
    NotAvailable,    // the platform has no such protection
    LibraryMissing,  // not in the program's folder
    EntryMissing,    // the library does not export exactly one function
};

AntiHookingStatus enableAntiHookingProtection();

}  // namespace Platform
