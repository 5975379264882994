#include "streaming/video/ffmpeg-renderers/pacer/vsyncsource.h"

// The kernel display interface is Windows-only; other window systems pace
// without a vsync source.
std::unique_ptr<IVsyncSource> createDxVsyncSource()
{
    return nullptr;
}
