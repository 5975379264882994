#include "backgrounds/platformimagedecoder.h"

// Linux has no system picture decoder beyond the toolkit's own plug-ins,
// which the caller has already tried.
bool decodeWithPlatformDecoder(const unsigned char*, size_t, PlatformDecodedImage&)
{
    return false;
}
