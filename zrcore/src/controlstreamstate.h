/* The control stream's connection state, private to the control stream's
   files (controlstream.c, controlstreamrecv.c, controlstreamstats.c) and
   their tests: the other modules reach the control stream only through the
   functions of controlstream.h. controlstream.c owns the one instance. */
#ifndef ZRCORE_CONTROLSTREAMSTATE_H
#define ZRCORE_CONTROLSTREAMSTATE_H

#include "streamcipher.h"
#include "zrinternal.h"

#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _CONTROL_STREAM_STATE {
    /* The connection's description, handed over by prepareControlStream. */
    const ZR_CONNECTION* connection;

    /* The transport: the ENet host and peer (generations 5 and later), or
       the TCP socket (INVALID_SOCKET when none). */
    ENetHost* enetHost;
    ENetPeer* peer;
    SOCKET tcpSocket;
    /* Held around every call into the ENet host or peer, by every thread. */
    pthread_mutex_t enetLock;

    /* Fixed from the host version at initialisation. */
    bool encrypted;
    bool idrRequestMessageSupported;
    bool periodicPingMode;
    /* Set at stop and on a failed start; read by the sending threads. */
    bool stopping;
    /* A lone DISCONNECT datagram was held back by the intercept hook. */
    bool disconnectPending;

    /* Port the TCP transport connects to; CONTROL_TCP_PORT except in tests,
       whose local host cannot own the fixed port. */
    uint16_t tcpPort;

    /* Callbacks waiting for CtrlAsyncCb. */
    BLOCKING_QUEUE asyncCallbackQueue;
    /* The receiving cipher, used by ControlRecv only. */
    AES_GCM_CONTEXT receiveCipher;

    /* The current HDR state, read by the HDR callback at delivery time, and
       the host's value pair. */
    bool hostHdrEnabled;
    HDR_METADATA hostHdrMetadata;
    uint32_t hostValue1;
    uint32_t hostValue2;

    /* The millisecond clock of the quality intervals and FEC reports: null
       for the core's clock; tests put their own to step through
       intervals. */
    uint64_t (*lossStatsClockMs)(void);
} CONTROL_STREAM_STATE;

/* The one instance. */
CONTROL_STREAM_STATE* controlStreamState(void);

#ifdef __cplusplus
}
#endif

#endif
