/* Linux sleeps are already precise to well below a millisecond: there is no
   system timer resolution to raise. */
#include "platform.h"

void raiseTimerResolution(void) {}

void restoreTimerResolution(void) {}
