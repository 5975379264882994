/*
 * Decides whether a decoded frame's size may be copied out as 32-bit BGRA pixels. Example: 8192 by
 * 8192 needs 256 MiB and passes; 16384 by 16384 needs 1 GiB and fails.
 */
#include "backgrounds/platformimagedecoder.h"

#include <limits>

bool platformFrameFits(uint64_t width, uint64_t height)
{
    constexpr uint64_t kMaxSide = std::numeric_limits<int32_t>::max();
    constexpr uint64_t kMaxBytes = 512ull * 1024 * 1024;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    const uint64_t stride = 4 * width;
    // A width above 1073741823 makes the row exceed 32 bits.
    if (stride > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    // Both factors are below 2^32: the product fits in 64 bits.
    const uint64_t bytes = height * stride;
    return bytes >= 1 && bytes <= kMaxBytes;
}
