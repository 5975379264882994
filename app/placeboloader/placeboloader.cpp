#include "placeboloader/placeboloader.h"

#include <libplacebo/config.h>

#include <iterator>
#include <string>

namespace PlaceboLoader {
namespace {

// The ABI the client was built against: libplacebo's shared-object version
// is its API version.
std::string libraryFile()
{
#ifdef _WIN32
    return "libplacebo-" + std::to_string(PL_API_VER) + ".dll";
#else
    return "libplacebo.so." + std::to_string(PL_API_VER);
#endif
}

// Expanded first: a name that is a macro (pl_log_create) is looked up as what
// it stands for.
#define PLACEBO_SYMBOL_NAME(name) PLACEBO_SYMBOL_STRING(name)
#define PLACEBO_SYMBOL_STRING(name) #name

constexpr LibraryLoader::Symbol kSymbols[] = {
#define PLACEBO_SYMBOL(name) {0, PLACEBO_SYMBOL_NAME(name)},
    PLACEBO_FUNCTION_LIST(PLACEBO_SYMBOL) PLACEBO_DATA_LIST(PLACEBO_SYMBOL)
#undef PLACEBO_SYMBOL
};

// Never destroyed: libplacebo stays loaded, and calls may come from threads
// that outlive static destruction.
LibraryLoader::LazyLibraries& library()
{
    static auto* const instance = new LibraryLoader::LazyLibraries(
        "libplacebo", {libraryFile()}, {std::begin(kSymbols), std::end(kSymbols)});
    return *instance;
}

}  // namespace

void setHooks(const LibraryLoader::Hooks& hooks)
{
    library().setHooks(hooks);
}

bool isLoaded()
{
    return library().isLoaded();
}

bool tryLoad(std::string& failure)
{
    return library().tryLoad(failure);
}

void* symbolAddress(Symbol symbol)
{
    return library().address(static_cast<size_t>(symbol));
}

}  // namespace PlaceboLoader
