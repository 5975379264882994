// libplacebo, loaded when a stream first renders through it.
//
// Linked, libplacebo (12,000 relocations, with libvulkan, libepoxy and
// liblcms2 behind it) cost every start about 5 ms before main() ran, while
// only the Vulkan renderer needs it. Instead this library defines the
// libplacebo functions the client calls (placeboentries.cpp) as entries that
// open libplacebo the first time any of them is called, then pass the call
// on. Its exported data objects (pl_render_fast_params, ...) cannot be
// defined that way: code reads them through PLACEBO_DATA(), which loads the
// library too and gives libplacebo's own object.
//
// libplacebo itself is on no link line but the fuzz target's: a function or
// data object used without its entry in placeboentrylist.h is an undefined
// symbol, and the link fails.
#pragma once

#include "libraryloader/lazylibraries.h"
#include "placeboloader/placeboentrylist.h"

#include <string>

// libplacebo's data object `name`, as an lvalue of the header's type:
// `pl_render_params params = PLACEBO_DATA(pl_render_fast_params);`.
#define PLACEBO_DATA(name)                                                                         \
    (*static_cast<decltype(&::name)>(PlaceboLoader::symbolAddress(PlaceboLoader::Symbol::name)))

namespace PlaceboLoader {

// Before the first libplacebo call. The failed hook runs when the library or
// one of its symbols is missing, before exit code 127.
void setHooks(const LibraryLoader::Hooks& hooks);

// Whether libplacebo is loaded.
bool isLoaded();

// Loads libplacebo if need be; false, with the reason, when it cannot be
// loaded. The renderer asks first, so that a system without libplacebo falls
// back to another renderer instead of ending the program at its first call.
bool tryLoad(std::string& failure);

}  // namespace PlaceboLoader
