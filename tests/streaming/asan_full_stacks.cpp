// D-Bus allocations reached through modules that are unloaded before the
// leak check (SDL's and the graphics stack's) are only recognised as
// libdbus's, and suppressed as such, when their whole stack was recorded at
// allocation time: fast unwinding stops at the first frame without a frame
// pointer.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
