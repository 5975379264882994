#include "libraryloader/sharedlibrary.h"

#include <dlfcn.h>

namespace LibraryLoader {

void* openLibrary(const std::string& file, std::string& error)
{
    // By the ABI's name: found the way the dynamic loader would have found
    // it at start.
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : file + ": cannot be opened";
    }
    return library;
}

void* findSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

}  // namespace LibraryLoader
