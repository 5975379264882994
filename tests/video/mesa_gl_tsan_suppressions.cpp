// ThreadSanitizer's suppressions for the live stream under ThreadSanitizer.
// The SDL renderer draws through Mesa's software OpenGL driver, which is not
// instrumented: its worker threads lock with futexes ThreadSanitizer cannot
// see, so reports from inside the driver are dropped. The decoder, the pacer
// and the stand-in are instrumented and still checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n";
}
