/* A stage stand-in for the connection tests: how a stage whose stream is not
   part of a build would report itself (one log line, completed by the
   lifecycle's failure text, and a failure code; never a pretended
   success). The core itself has every stage. */
#ifndef ZRCORE_STAGENOTAVAILABLE_H
#define ZRCORE_STAGENOTAVAILABLE_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define STAGE_NOT_AVAILABLE_ERROR (-1)

static inline int reportStageNotAvailable(const char* what)
{
    Zr_Log("%s is not available in this build; ", what);
    return STAGE_NOT_AVAILABLE_ERROR;
}

#ifdef __cplusplus
}
#endif

#endif
