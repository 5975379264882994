/* A 1 ms system timer resolution for the duration of a connection, so that
   sleeps and waits of the stream threads wake on time. */
#include "platform.h"

#include <windows.h>
#include <timeapi.h>

void raiseTimerResolution(void)
{
    timeBeginPeriod(1);
}

void restoreTimerResolution(void)
{
    timeEndPeriod(1);
}
