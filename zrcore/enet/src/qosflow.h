/* Traffic marking of the transport's datagrams: the QoS flow (a platform
   service behind one narrow interface) and ECN marking.

   On Windows the QoS service (qwave.dll, loaded at run time) tags the
   control flow and ECN marking needs Windows 10 (qos_win.c). Linux has no
   such service, so its stand-in (qos_linux.c) reports it as not available
   and the transport goes on without a flow, exactly as when the service is
   missing; ECN marking is per datagram there too, and always supported. */
#ifndef ZRENET_QOSFLOW_H
#define ZRENET_QOSFLOW_H

#include <stdint.h>

#include "zrenet.h"

typedef struct ENetQosPlatform {
    /* Whether datagrams may carry an ECN codepoint. */
    int (*ecnSupported)(void);
    /* A QoS service handle, or null when the service is not available. */
    void* (*createHandle)(void);
    void (*closeHandle)(void* handle);
    /* Adds the socket to a control-traffic flow towards `destination` (null:
       whatever the socket is connected to). Result ignored by the caller. */
    int (*addSocketToFlow)(void* handle, ENetSocket socket, const struct sockaddr* destination, uint32_t* flowId);
} ENetQosPlatform;

/* The platform's own service (qos_linux.c, qos_win.c). */
extern const ENetQosPlatform enet_qos_system_platform;
/* Loads and unloads the platform's service, where it is a library. */
void enet_qos_system_load(void);
void enet_qos_system_unload(void);

/* Replaces the platform's service (tests pass a fake); null restores it. */
void enet_qos_set_platform(const ENetQosPlatform* platform);

/* Process-wide marking state. */
typedef struct ENetQosState {
    void* handle;
    int flowAdded;
    uint32_t flowId;
    int ecnMarking;
} ENetQosState;

extern ENetQosState enet_qos_state;

/* Option 11 of enet_socket_set_option. */
void enet_qos_switch(int enabled);
/* Called before each datagram: adds the socket to the flow once after each
   switch-on. */
void enet_qos_prepare_send(ENetSocket socket, const ENetAddress* destination);
/* The platform clean-up: clears the flag and flow state, closes a handle. */
void enet_qos_cleanup(void);

#endif
