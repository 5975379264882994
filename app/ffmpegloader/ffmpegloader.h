// FFmpeg, loaded on first use.
//
// The program does not link FFmpeg's libraries: with the codec libraries they
// bring (x264, x265, aom, rav1e, librsvg and dozens more) they made every
// start about 50 ms slower before main() ran, while the window needs none of
// them until a stream or the decoder probe does. Instead the program defines
// the FFmpeg functions it calls (ffmpegentries.cpp) as entries that load
// libavutil, libswscale and libavcodec the first time any of them is called,
// then pass the call on.
//
// Only the program links these entries; tests and tools link FFmpeg itself.
// A new FFmpeg function called by the program needs its entry; without one
// the program links FFmpeg again (startup.process reports that).
#pragma once

#include "libraryloader/lazylibraries.h"

namespace FfmpegLoader {

// The loaded hook is where the log callback is set; the failed hook runs
// when a library or one of its functions is missing, before exit code 127.
using Hooks = LibraryLoader::Hooks;

// Before the first FFmpeg call.
void setHooks(const Hooks& hooks);

// Whether FFmpeg is loaded (any call of one of its functions loads it).
bool isLoaded();

}  // namespace FfmpegLoader
