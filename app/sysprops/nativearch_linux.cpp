/*
 * Asks uname() for the machine name and normalises it, returning the fallback when the call fails.
 */
#include "sysprops/nativearch.h"

#include <sys/utsname.h>

namespace NativeArch {

std::string queryNativeArchName(const std::string& fallback)
{
    struct utsname name;
    if (uname(&name) != 0) {
        return fallback;
    }
    return nameForUnameMachine(name.machine);
}

}  // namespace NativeArch
