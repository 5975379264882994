// The protection library does not exist for Linux: not available.
#include "platform/antihooking.h"

namespace Platform {

AntiHookingStatus enableAntiHookingProtection()
{
    return AntiHookingStatus::NotAvailable;
}

}  // namespace Platform
