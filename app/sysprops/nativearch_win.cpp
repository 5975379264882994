/*
 * Asks IsWow64Process2 for the native machine type, returning the fallback when the call fails or
 * the type has no name.
 */
#include "sysprops/nativearch.h"

#include <windows.h>

namespace NativeArch {

std::string queryNativeArchName(const std::string& fallback)
{
    USHORT processMachine = 0;
    USHORT nativeMachine = 0;
    if (!IsWow64Process2(GetCurrentProcess(), &processMachine, &nativeMachine)) {
        return fallback;
    }
    std::string name = nameForMachineType(nativeMachine);
    return name.empty() ? fallback : name;
}

}  // namespace NativeArch
