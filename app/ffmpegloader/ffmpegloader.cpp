#include "ffmpegloader/ffmpegloader.h"

#include "ffmpegloader/ffmpegentrylist.h"
#include "libraryloader/lazylibraries.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavutil/version.h>
#include <libswscale/version.h>
}

#include <iterator>
#include <string>

namespace FfmpegLoader {
namespace {

enum Library { Avutil, Swscale, Avcodec };

// The file of FFmpeg's library `base` of ABI version `major`.
std::string libraryFile(const char* base, int major)
{
#ifdef _WIN32
    return std::string(base) + "-" + std::to_string(major) + ".dll";
#else
    return "lib" + std::string(base) + ".so." + std::to_string(major);
#endif
}

constexpr LibraryLoader::Symbol kSymbols[] = {
#define FFMPEG_ENTRY_SYMBOL(library, name) {library, #name},
    FFMPEG_ENTRY_LIST(FFMPEG_ENTRY_SYMBOL)
#undef FFMPEG_ENTRY_SYMBOL
};

// Never destroyed: FFmpeg stays loaded, and calls may come from threads that
// outlive static destruction.
LibraryLoader::LazyLibraries& libraries()
{
    // In load order: each library needs the ones before it.
    static auto* const instance =
        new LibraryLoader::LazyLibraries("FFmpeg",
                                         {libraryFile("avutil", LIBAVUTIL_VERSION_MAJOR),
                                          libraryFile("swscale", LIBSWSCALE_VERSION_MAJOR),
                                          libraryFile("avcodec", LIBAVCODEC_VERSION_MAJOR)},
                                         {std::begin(kSymbols), std::end(kSymbols)});
    return *instance;
}

}  // namespace

void setHooks(const Hooks& hooks)
{
    libraries().setHooks(hooks);
}

bool isLoaded()
{
    return libraries().isLoaded();
}

void* entryAddress(Entry entry)
{
    return libraries().address(static_cast<size_t>(entry));
}

}  // namespace FfmpegLoader
