/* Seams through which the core's tests drive the lifecycle and the platform
   services without a host, a wireless adapter or a network. Usable from C
   and C++; never called by the client itself. */
#ifndef ZRCORE_ZRTESTHOOKS_H
#define ZRCORE_ZRTESTHOOKS_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _WLAN_SERVICE;
struct _ZR_RESOLVER;
struct _ZR_CONNECTION;

/* A stage's start is handed the connection's description: a stand-in for
   the name resolution or the handshake fills it in, a stand-in for a
   stream's init may keep it as the stream would. */
typedef int (*ZrStageStartFunction)(struct _ZR_CONNECTION* connection);
typedef void (*ZrStageStopFunction)(void);

/* Replaces the body of a stage 1..12 (null start or stop keeps the built-in
   one); zrTestResetStages restores them all. */
void zrTestSetStage(int stage, ZrStageStartFunction start, ZrStageStopFunction stop);
void zrTestResetStages(void);

/* Replaces a platform service (null restores the built-in one). */
void zrTestSetWlanService(const struct _WLAN_SERVICE* service);
void zrTestSetResolver(const struct _ZR_RESOLVER* resolver);

/* Replaces the setsockopt the socket layer calls (null restores it). */
typedef int (*ZrSetSockOptFunction)(int s, int level, int name, const void* value, unsigned int length);
void zrTestSetSetSockOpt(ZrSetSockOptFunction setSockOpt);

/* Stands in for the host's side of the RTSP transport (null restores the
   sockets): each call returns what the host sends next as a new buffer
   (free()d by the caller) of *length bytes, or null when nothing comes. Over
   TCP one call is one whole answer, over reliable UDP one packet; requests
   are encoded (and sealed) as usual but go nowhere. */
typedef char* (*ZrRtspAnswerSource)(int* length);
void zrTestSetRtspAnswerSource(ZrRtspAnswerSource source);

/* The last completed stage of the current connection. */
int zrTestStageCounter(void);

/* Set the connection's termination and interruption flags, as a stop or a
   start would (a set termination flag keeps a termination message from
   starting the termination thread). */
void zrTestSetConnectionTerminated(bool terminated);
void zrTestSetConnectionInterrupted(bool interrupted);

#ifdef __cplusplus
}
#endif

#endif
