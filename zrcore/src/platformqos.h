/* QoS flows for the transport's sockets: one narrow interface over the
   platform's QoS service. The platform stage loads it, the reliable-UDP
   socket layer creates the handle and adds its socket to a flow, and the
   platform clean-up closes what is left. Linux has no flow service (its
   equivalent, DSCP marking, is done per socket with IP_TOS), so its service
   reports itself absent and the core goes on without flows. */
#ifndef ZRCORE_PLATFORMQOS_H
#define ZRCORE_PLATFORMQOS_H

#include <stdbool.h>
#include <stdint.h>
#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Traffic types of a flow. */
#define QOS_TRAFFIC_TYPE_BEST_EFFORT 0
#define QOS_TRAFFIC_TYPE_AUDIO_VIDEO 4
#define QOS_TRAFFIC_TYPE_VOICE 5

typedef struct _QOS_SERVICE {
    /* false when the platform has no QoS service or lacks an entry point. */
    bool (*load)(void);
    void (*unload)(void);
    int (*createHandle)(uintptr_t* handle);
    void (*closeHandle)(uintptr_t handle);
    int (*addSocketToFlow)(uintptr_t handle, int socket, const struct sockaddr* destination, int trafficType,
                           uint32_t* flowId);
} QOS_SERVICE;

/* Flow state shared with the reliable-UDP socket layer. */
typedef struct _QOS_FLOW_STATE {
    bool handleValid;
    uintptr_t handle;
    bool flowAdded;
    uint32_t flowId;
} QOS_FLOW_STATE;

extern QOS_FLOW_STATE qosFlowState;

void qosServiceLoad(void);
/* Clears the flow state, closes a remaining handle and unloads the service. */
void qosServiceUnload(void);
bool qosServiceAvailable(void);

/* 0 with qosFlowState.handleValid set, or -1 when there is no service. */
int qosCreateHandle(void);
void qosCloseHandle(void);
/* 0 with the flow recorded in qosFlowState, or -1. */
int qosAddSocketToFlow(int socket, const struct sockaddr* destination, int trafficType);

#ifdef __cplusplus
}
#endif

#endif
