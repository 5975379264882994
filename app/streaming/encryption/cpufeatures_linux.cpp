// Processor features as GCC and clang report them (x86), or the kernel's
// auxiliary vector (Arm64 Linux).
#include "streaming/encryption/cpufeatures.h"

#include "cpuarch.h"

#if CORVANTIS_ARCH_ARM64 && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

bool hasHardwareAes()
{
#if CORVANTIS_ARCH_X86
    return __builtin_cpu_supports("aes");
#elif CORVANTIS_ARCH_ARM64 && defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_AES) != 0;
#else
    return false;
#endif
}
