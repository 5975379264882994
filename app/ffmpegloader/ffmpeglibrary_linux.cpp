#include "ffmpegloader/ffmpeglibrary.h"

#include <dlfcn.h>

namespace FfmpegLoader {

void* openLibrary(const char* base, int major, std::string& error)
{
    // lib<name>.so.<major>: the ABI the program was built against, found the
    // way the dynamic loader would have found it at start.
    const std::string file = "lib" + std::string(base) + ".so." + std::to_string(major);
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : file + ": cannot be opened";
    }
    return library;
}

void* findFunction(void* library, const char* name)
{
    return dlsym(library, name);
}

}  // namespace FfmpegLoader
