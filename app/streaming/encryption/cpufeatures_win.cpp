// Processor features as Windows reports them.
#include "streaming/encryption/cpufeatures.h"

#include "cpuarch.h"

#include <windows.h>
#if CORVANTIS_ARCH_X86
#include <intrin.h>
#endif

bool hasHardwareAes()
{
#if CORVANTIS_ARCH_ARM64
    // The Armv8 cryptography extension (AES and SHA); Windows on Arm requires it.
    return IsProcessorFeaturePresent(PF_ARM_V8_CRYPTO_INSTRUCTIONS_AVAILABLE) != FALSE;
#elif CORVANTIS_ARCH_X86
    // Windows has no processor-feature flag for AES-NI: CPUID leaf 1, ECX bit 25.
    int registers[4] = {};
    __cpuid(registers, 1);
    return (registers[2] & (1 << 25)) != 0;
#else
    return false;
#endif
}
