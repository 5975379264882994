// A small program that installs the client's crash diagnostics the way start-up
// does and then crashes on request, so the tests can inspect what is left.
//   crash_helper <mode> <dump folder> [<log file>]
#include "crash/crashdiagnostics.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern "C" {

// Distinct, non-inlined names so that the tests can find them in a backtrace.
__attribute__((noinline)) void corvantisTestWriteFault(volatile int* target)
{
    *target = 42;
}

// Reads through the pointer it is given, so in the read mode the null read faults inside this
// named frame and not in main.
__attribute__((noinline)) int corvantisTestReadFault(volatile int* source)
{
    return *source;
}

__attribute__((noinline)) int corvantisTestDivide(int dividend, int divisor)
{
    // Going through a volatile local keeps the compiler from folding a division by a known zero,
    // so the divide really happens at run time.
    volatile int denominator = divisor;
    return dividend / denominator;
}

__attribute__((noinline)) int corvantisTestRecurse(int depth)
{
    // Each frame holds 1024 bytes of locals and there is no base case, so the stack runs out after
    // a bounded number of calls.
    volatile char padding[1024];
    padding[0] = static_cast<char>(depth);
    // Adding padding[0] after the call leaves work to do once it returns, so the recursion cannot
    // be turned into a loop and each call keeps its frame.
    return corvantisTestRecurse(depth + 1) + padding[0];
}
}

int main(int argc, char* argv[])
{
    // Mode and dump folder are both required; too few arguments exits with 2, the same code an
    // unknown mode gets.
    if (argc < 3) {
        std::fprintf(stderr, "usage: crash_helper <mode> <dump folder> [<log file>]\n");
        return 2;
    }
    const char* mode = argv[1];
    QCoreApplication app(argc, argv);
    // The folder from the command line goes in with /tmp as a second argument; every later crash
    // call uses the returned folder, not argv[2].
    const QString dumpFolder =
        Crash::prepareCrashDumpDirectory(QString::fromLocal8Bit(argv[2]), QStringLiteral("/tmp"));
    const QString logPath = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    Crash::removeOldCrashDumps(dumpFolder);
    // A non-zero result is only printed; the helper carries on so the chosen crash still happens.
    int stackError = Crash::setupCrashDiagnostics(dumpFolder, logPath, -1, QStringLiteral("test-build-1"), nullptr);
    if (stackError != 0) {
        std::fprintf(stderr, "stack reservation failed: %d\n", stackError);
    }
    // The crash filter is installed last, after the dump folder and diagnostics are in place.
    Crash::installCrashFilter();

    volatile int* nothing = nullptr;
    // The none mode exits normally after the full set-up, which gives a run without any crash.
    if (std::strcmp(mode, "none") == 0) {
        return 0;
    }
    else if (std::strcmp(mode, "write") == 0) {
        corvantisTestWriteFault(reinterpret_cast<volatile int*>(0x10));
    }
    else if (std::strcmp(mode, "read") == 0) {
        return corvantisTestReadFault(nothing);
    }
    else if (std::strcmp(mode, "null-call") == 0) {
        // A volatile function pointer keeps the compiler from seeing the null call and dropping
        // it, so the call through null is really made.
        void (*volatile function)() = nullptr;
        function();
    }
    else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    }
    else if (std::strcmp(mode, "divide") == 0) {
        return corvantisTestDivide(1, 0);
    }
    else if (std::strcmp(mode, "trap") == 0) {
        __builtin_trap();
    }
    else if (std::strcmp(mode, "stack-overflow") == 0) {
        return corvantisTestRecurse(0);
    }
    else if (std::strcmp(mode, "two-threads") == 0) {
        // Each thread bumps the counter and spins until both have, so the two write faults happen
        // at nearly the same moment.
        std::atomic<int> ready{0};
        auto crash = [&ready] {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            corvantisTestWriteFault(reinterpret_cast<volatile int*>(0x20));
        };
        std::thread first(crash);
        std::thread second(crash);
        first.join();
        second.join();
    }
    // Reached for an unrecognised mode, and also when a mode that should not return survives its
    // fault.
    std::fprintf(stderr, "unknown mode %s\n", mode);
    return 2;
}
