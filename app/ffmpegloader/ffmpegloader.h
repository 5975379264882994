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

namespace FfmpegLoader {

struct Hooks
{
    // Runs once, right after loading, before the call that loaded FFmpeg goes
    // on and before any other thread's call: where the log callback is set.
    void (*loaded)() = nullptr;
    // Runs when a library or one of its functions is missing; the process
    // then ends with exit code 127, as it would have at start had the
    // libraries been linked.
    void (*failed)(const char* reason) = nullptr;
};

// Before the first FFmpeg call.
void setHooks(const Hooks& hooks);

// Whether FFmpeg is loaded (any call of one of its functions loads it).
bool isLoaded();

}  // namespace FfmpegLoader
