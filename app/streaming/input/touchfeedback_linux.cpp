#include "streaming/input/touchsupport.h"

// X11 and Wayland windows draw no touch feedback of their own.
void disableNativeTouchFeedback(SDL_Window*) {}
