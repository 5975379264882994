/* Compiled into every AddressSanitizer program (cmake/CorvantisHelpers.cmake).
 *
 * LeakSanitizer looks for leaks at exit, after the libraries opened at run
 * time have been unloaded again (Mesa's GL driver, which SDL and Qt open and
 * close with each window). Whatever such a library still holds in its own
 * globals then looks leaked, from frames of a module that is gone, which no
 * suppression can name. Keeping every library loaded until the process ends
 * leaves that memory reachable, as it is in a program that never closes the
 * library; the program's own leaks are still found. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
