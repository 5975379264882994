/* Compiled into every ThreadSanitizer program (cmake/CorvantisHelpers.cmake).
 *
 * With TZ unset, glibc copies the zone's name anew (a free, then a strdup)
 * at every tzset, which localtime and Qt's date functions call on whatever
 * thread reads the time. A lock of glibc's own guards the copy, but
 * ThreadSanitizer cannot see that lock, so two threads writing a log line's
 * time are reported as a race inside libc. Naming the default zone
 * explicitly (the same file glibc reads without TZ) keeps the name the same
 * from call to call, and glibc then skips the copy. A TZ of the caller's
 * is left as it is. */
#include <stdlib.h>

__attribute__((constructor)) static void keepTimeZoneNameSteady(void)
{
    setenv("TZ", ":/etc/localtime", 0);
}
