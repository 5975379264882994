/*
 * Maps the operating system's architecture reports onto Qt's names and derives a display name and
 * an emulation flag from them.
 */
#include "sysprops/nativearch.h"

#include <algorithm>
#include <cctype>

namespace NativeArch {

std::string nameForMachineType(unsigned short machine)
{
    switch (machine) {
    case kMachineI386: return "i386";
    case kMachineAmd64: return "x86_64";
    case kMachineArm64: return "arm64";
    // The empty result lets the Windows caller fall back.
    default: return std::string();
    }
}

std::string nameForUnameMachine(const std::string& machine)
{
    if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686") {
        return "i386";
    }
    if (machine == "aarch64" || machine == "arm64") {
        return "arm64";
    }
    if (machine == "amd64") {
        return "x86_64";
    }
    // Any other text passes through unchanged; for example, x86_64 stays x86_64.
    return machine;
}

std::string friendlyName(const std::string& nativeName)
{
    if (nativeName == "i386") {
        return "x86";
    }
    if (nativeName == "x86_64") {
        return "x64";
    }
    // For example, arm64 becomes ARM64. Converting through unsigned char keeps toupper defined for
    // bytes above 127.
    std::string upper = nativeName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool isEmulated(const std::string& buildArch, const std::string& nativeName)
{
    // A plain string comparison, so the two names must use the same naming scheme.
    return buildArch != nativeName;
}

}  // namespace NativeArch
