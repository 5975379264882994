// Pointer messages and window subclassing are Windows'. Here SDL's window is
// never a Windows window, so the pen step of setWindow finds nothing to
// subclass, and pens reach the handler only as SDL touch devices.
#include "streaming/input/input.h"
#include "streaming/input/penpointer.h"

namespace {

bool noPointerType(uint32_t, uint32_t*)
{
    return false;
}

bool noPenInfo(uint32_t, PenPointerSample*)
{
    return false;
}

bool noPenInfoHistory(uint32_t, PenPointerSample*, uint32_t*)
{
    return false;
}

bool noClientSize(void*, int*, int*)
{
    return false;
}

bool noScreenToClient(void*, int*, int*)
{
    return false;
}

uint32_t noTickCount()
{
    return 0;
}

}  // namespace

const PenPointerQueries kSystemPenPointerQueries = {
    noPointerType, noPenInfo, noPenInfoHistory, noClientSize, noScreenToClient, noTickCount,
};

void StreamInputHandler::attachPenInput() {}

void StreamInputHandler::removePenSubclass() {}
