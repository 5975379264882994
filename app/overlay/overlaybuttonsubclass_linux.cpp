// No window subclassing here: the button's owner falls back to processing
// Qt events continuously while the button shows.
#include "overlay/overlaybuttonsubclass.h"

bool installOverlayButtonSubclass(OverlayButtonSubclass*, uintptr_t)
{
    return false;
}

void removeOverlayButtonSubclass(OverlayButtonSubclass* subclass)
{
    subclass->window = 0;
}
