// Opening FFmpeg's shared libraries and finding their functions: the part of
// the loader that differs between systems.
#pragma once

#include <string>

namespace FfmpegLoader {

// The library `base` ("avcodec") of ABI version `major`; null when it cannot
// be opened, with the system's reason in `error`. Never closed.
void* openLibrary(const char* base, int major, std::string& error);

// The address of the function `name` in `library`, or null.
void* findFunction(void* library, const char* name);

}  // namespace FfmpegLoader
