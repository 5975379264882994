// Linux side of the fault handler: sigaction on an alternate stack.
#include "platform/faulthandler.h"

#include "cpuarch.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// The alternate stack lives in static storage: reserving it must not depend on
// the heap, and it has to outlive every fault.
constexpr std::size_t kFaultStackSize = 65536;
alignas(16) unsigned char g_faultStack[kFaultStackSize];

FaultHandler g_handler = nullptr;

const char* memoryOperation(const siginfo_t* info, const ucontext_t* context)
{
#if CORVANTIS_ARCH_X86_64
    // Page-fault error code: bit 1 set for writes, bit 4 for instruction fetches.
    const greg_t error = context->uc_mcontext.gregs[REG_ERR];
    if (error & 0x10) {
        return "execute";
    }
    return (error & 0x2) ? "write" : "read";
#else
    (void)info;
    (void)context;
    return "unknown";
#endif
}

std::uintptr_t instructionPointer(const ucontext_t* context)
{
#if CORVANTIS_ARCH_X86_64
    return static_cast<std::uintptr_t>(context->uc_mcontext.gregs[REG_RIP]);
#elif CORVANTIS_ARCH_ARM64
    return static_cast<std::uintptr_t>(context->uc_mcontext.pc);
#else
    (void)context;
    return 0;
#endif
}

void onFaultSignal(int signalNumber, siginfo_t* info, void* rawContext)
{
    const int savedErrno = errno;
    const auto* context = static_cast<const ucontext_t*>(rawContext);

    FaultInfo fault;
    fault.code = static_cast<unsigned long>(signalNumber);
    fault.name = faultName(signalNumber);
    fault.context = context;
    if (context != nullptr) {
        fault.address = instructionPointer(context);
    }
    // Only a fault raised by the processor carries a memory address; a signal
    // sent with kill() or raise() (si_code <= 0) does not.
    if ((signalNumber == SIGSEGV || signalNumber == SIGBUS) && info != nullptr &&
        info->si_code > 0) {
        fault.memoryAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
        fault.operation = context != nullptr ? memoryOperation(info, context) : "unknown";
    }

    if (g_handler != nullptr) {
        g_handler(fault);
    }

    // Let the default action end the process: a fault raised by an instruction
    // repeats when the handler returns, a sent signal is raised once more (it
    // stays blocked until this handler returns).
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    errno = savedErrno;
}

}  // namespace

const char* faultName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "UNKNOWN_SIGNAL";
    }
}

int reserveFaultHandlerStack()
{
    stack_t stack = {};
    stack.ss_sp = g_faultStack;
    stack.ss_size = kFaultStackSize;
    stack.ss_flags = 0;
    if (sigaltstack(&stack, nullptr) != 0) {
        return errno;
    }
    return 0;
}

void installFaultHandler(FaultHandler handler)
{
    g_handler = handler;
    struct sigaction action = {};
    action.sa_sigaction = onFaultSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kFaultSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

unsigned long currentThreadId()
{
    return static_cast<unsigned long>(syscall(SYS_gettid));
}

void sleepMilliseconds(int milliseconds)
{
    timespec remaining = {milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

}  // namespace Platform
