// SDL 2.26 opens a D-Bus connection on start-up (events, video) and keeps it
// for the life of the process, with no way to have it shut down; that is
// libdbus's allocation, not the client's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
