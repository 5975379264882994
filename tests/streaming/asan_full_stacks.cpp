// D-Bus allocations reached through modules that are unloaded before the
// leak check (SDL's and the graphics stack's) are only recognised as
// libdbus's, and suppressed as such, when their whole stack was recorded at
// allocation time: fast unwinding stops at the first frame without a frame
// pointer.
#include <cstdlib>

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

// Whole stacks unwind through libgcc on every allocation. The first unwind
// after machine code was registered at run time (llvmpipe compiles shaders
// while the stream draws its first frames) sorts that code's unwind tables
// under libgcc's lock and allocates while holding it; that allocation unwinds
// again and waits on the same lock for ever, with the stream loop inside.
// softpipe draws the same OpenGL without compiling any code. Set before
// anything loads Mesa.
[[maybe_unused]] const bool kDrawsWithoutCompiledCode = setenv("GALLIUM_DRIVER", "softpipe", 0) == 0;

} // namespace
