// Only Windows windows have an input method context to take away; SDL's
// window-manager check answers "not a Windows window" everywhere else.
#include "streaming/input/input.h"

void StreamInputHandler::disableIme() {}
