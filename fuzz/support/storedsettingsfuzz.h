// Shared by the fuzz targets that read stored settings: a check that ends the
// run, and the allocator's answer to a stored @Variant that claims a size no
// allocator can give. Include in exactly one file of a target.
#pragma once

#include <cstdlib>

namespace storedsettingsfuzz {

inline void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace storedsettingsfuzz

// Qt asks for the claimed size as it reads: such an allocation fails as it
// would outside the sanitizer (Qt throws std::bad_alloc) instead of ending
// the run. Claims above 2 GiB are refused outright rather than mapped, so
// that what the run judges is the memory really used; the target's malloc
// limit (its CMakeLists.txt) sits above this cap.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=2048";
}
