// Raw Input is Windows'; no window here has an HWND, so no context is made.
#include "streaming/input/input.h"

TouchpadRawInputContext* StreamInputHandler::registerRawTouchpadInput(void*)
{
    return nullptr;
}

void StreamInputHandler::RawInputContextDeleter::operator()(TouchpadRawInputContext*) const {}
