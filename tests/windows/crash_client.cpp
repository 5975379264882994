// Installs the client's crash report the way start-up does and then crashes
// on request, so that the wine test can inspect the lines and the minidump.
//   crash_client <mode> <dump folder> [<log file>]
// Modes: none (prune and exit), write, divide.
#include "crash/crashreport.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

extern "C" {

__attribute__((noinline)) void corvantisTestWriteFault(volatile int* target)
{
    *target = 42;
}

__attribute__((noinline)) int corvantisTestDivide(int dividend, int divisor)
{
    volatile int denominator = divisor;
    return dividend / denominator;
}
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: crash_client <mode> <dump folder> [<log file>]\n");
        return 2;
    }
    // No error box and no debugger: the default handling just ends the process.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    const char* mode = argv[1];
    CreateDirectoryA(argv[2], nullptr);
    Crash::pruneCrashDumps(argv[2], [](const std::string& name) { std::printf("NOT REMOVED %s\n", name.c_str()); });
    const int stackError = Crash::captureCrashState(argv[2], argc > 3 ? argv[3] : "", -1, "test-build-1", nullptr);
    if (stackError != 0) {
        std::fprintf(stderr, "stack reservation failed: %d\n", stackError);
    }
    Crash::installCrashReport();

    if (std::strcmp(mode, "none") == 0) {
        return 0;
    }
    else if (std::strcmp(mode, "write") == 0) {
        corvantisTestWriteFault(reinterpret_cast<volatile int*>(0x10));
    }
    else if (std::strcmp(mode, "divide") == 0) {
        return corvantisTestDivide(1, 0);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode);
    return 2;
}
