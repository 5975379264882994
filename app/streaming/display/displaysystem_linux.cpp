// No system display configuration to ask here: the callers fall back to SDL's
// and Qt's own view of the displays.
#include "streaming/display/displaysystem.h"

namespace DisplaySystem {

void* monitorFromWindow(void*)
{
    return nullptr;
}

void* monitorNearestRect(int, int, int, int)
{
    return nullptr;
}

float sdrWhiteLevel(const std::string&, bool)
{
    return 0;
}

bool listOutputs(std::vector<DisplayOutputDescription>& outputs)
{
    outputs.clear();
    return true;
}

bool overlappedWindowFrame(void*, WindowFrameInsets&)
{
    return false;
}

}  // namespace DisplaySystem
