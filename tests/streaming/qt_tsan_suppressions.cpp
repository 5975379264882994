// ThreadSanitizer's suppressions for the session's hand-off test. Qt and
// GLib (Qt's event dispatcher) are not instrumented, and part of Qt's
// locking (its mutexes, the QThread hand-over, posted events) is futexes and
// atomics ThreadSanitizer cannot see: reports with Qt or GLib on either
// stack are dropped. The test's threads call the session without Qt in
// between, so the hand-offs under test are still checked. glibc keeps its
// time-zone name under a lock of its own that ThreadSanitizer cannot see
// either; the host-files tasks and the main thread both read local time.
// On an X display Qt's xcb plug-in reads events on a thread of its own and
// hands them over under Qt's locks: neither it nor libxcb is instrumented.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libQt6Core.so.6\n"
           "race:libQt6Network.so.6\n"
           "race:libglib-2.0.so.0\n"
           "race:libQt6XcbQpa.so.6\n"
           "race:libxcb.so.1\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "race:tzset_internal\n";
}
