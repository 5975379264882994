/*
 * Reports whether the CPU has AES instructions. It uses the compiler's CPU query on x86, the
 * auxiliary-vector hardware caps on Linux ARM64, and returns false elsewhere.
 */
#include "streaming/cpufeatures.h"

#if defined(__aarch64__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

bool hasHardwareAes()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("aes");
#elif defined(__aarch64__) && defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_AES) != 0;
#else
    return false;
#endif
}
