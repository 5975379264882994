// Opening a shared library and finding its symbols: the part of the
// libraries loaded on first use (lazylibraries.h) that differs between
// systems.
#pragma once

#include <string>

namespace LibraryLoader {

// The library `file` as this system names it ("libavcodec.so.59",
// "avcodec-59.dll"); null when it cannot be opened, with the system's reason
// in `error`. Never closed.
void* openLibrary(const std::string& file, std::string& error);

// The address of the function or data object `name` in `library`, or null.
void* findSymbol(void* library, const char* name);

}  // namespace LibraryLoader
