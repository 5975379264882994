/* The core's one log channel: the listener's logMessage of the core's copy
   of the caller's table. A header of its own so that the platform layer can
   log without depending on the connection state. */
#ifndef ZRCORE_ZRLOG_H
#define ZRCORE_ZRLOG_H

#include "zrcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The core's copy of the caller's listener table. It stays in force until
   the next ZrStartConnection, so that a line logged between connections
   still reaches the last caller. */
extern CONNECTION_LISTENER_CALLBACKS listenerCallbacks;

/* logMessage may be empty before the first connection. */
#define Zr_Log(...)                                                                                                    \
    do {                                                                                                               \
        if (listenerCallbacks.logMessage != NULL) {                                                                    \
            listenerCallbacks.logMessage(__VA_ARGS__);                                                                 \
        }                                                                                                              \
    } while (0)

#ifdef __cplusplus
}
#endif

#endif
