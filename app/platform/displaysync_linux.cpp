// Linux has no virtualised vertical blank to switch off.
#include "platform/displaysync.h"

namespace Platform {

bool disableVBlankVirtualization()
{
    return false;
}

}  // namespace Platform
