// The protection library does not exist for Linux: not available.
#include "platform/antihooking.h"

namespace Platform {

bool enableAntiHookingProtection()
{
    return false;
}

} // namespace Platform
