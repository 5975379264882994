/* The core's one log channel: the listener's logMessage of the core's copy
   of the caller's table. A header of its own so that the platform layer can
   log without depending on the connection state. */
#ifndef ZRCORE_ZRLOG_H
#define ZRCORE_ZRLOG_H

#include "zrcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The core's copy of the caller's listener table (connectionstate.c). It
   stays in force until the next ZrStartConnection, so that a line logged
   between connections still reaches the last caller. ZrStartConnection
   (and tests standing in for it) fill it in through zrListenerForSetup;
   the rest of the core only reads it. */
const CONNECTION_LISTENER_CALLBACKS* zrListener(void);
CONNECTION_LISTENER_CALLBACKS* zrListenerForSetup(void);

/* logMessage may be empty before the first connection. */
#define Zr_Log(...)                                                                                                    \
    do {                                                                                                               \
        ConnListenerLogMessage logMessage_ = zrListener()->logMessage;                                                 \
        if (logMessage_ != NULL) {                                                                                     \
            logMessage_(__VA_ARGS__);                                                                                  \
        }                                                                                                              \
    } while (0)

#ifdef __cplusplus
}
#endif

#endif
