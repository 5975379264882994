// The platform's own picture decoder, for pictures the toolkit cannot read
// (the Windows Imaging Component on Windows; none elsewhere). Plain C++, so
// the Windows file needs no toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PlatformDecodedImage
{
    std::vector<unsigned char> pixels;  // 32-bit BGRA rows
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;
};

// The first frame of the picture as BGRA pixels, within the limits of
// platformFrameFits; false when the platform has no decoder or it cannot
// read the data.
bool decodeWithPlatformDecoder(const unsigned char* data, size_t size, PlatformDecodedImage& out);

// Whether a decoded frame may be copied out as 32-bit pixels: both sides in
// 1..2^31-1, the row in 32 bits, and the whole at most 512 MiB.
bool platformFrameFits(uint64_t width, uint64_t height);
