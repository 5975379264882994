/*
 * Keeps one process-wide QoS flow state behind a replaceable platform table. enet_qos_switch turns
 * ECN marking and the flow handle on or off and clears any recorded flow. enet_qos_prepare_send
 * then adds the socket to a flow once, only while a handle is held. Cleanup is simply switching
 * off.
 */
#include "qosflow.h"
#include "socket.h"

/* Defaults to the system table; enet_qos_set_platform swaps it, and passing NULL restores the
   default. */
static const ENetQosPlatform* platform = &enet_qos_system_platform;

ENetQosState enet_qos_state = {NULL, 0, 0, 0};

void enet_qos_set_platform(const ENetQosPlatform* replacement)
{
    platform = replacement != NULL ? replacement : &enet_qos_system_platform;
}

void enet_qos_switch(int enabled)
{
    if (enabled) {
        enet_qos_state.ecnMarking = platform->ecnSupported();
        /* Switching on twice keeps the handle already held. */
        if (enet_qos_state.handle == NULL)
            enet_qos_state.handle = platform->createHandle();
    }
    else {
        enet_qos_state.ecnMarking = 0;
        if (enet_qos_state.handle != NULL) {
            platform->closeHandle(enet_qos_state.handle);
            enet_qos_state.handle = NULL;
        }
    }
    /* Clearing these after either switch lets the next enet_qos_prepare_send add the socket again. */
    enet_qos_state.flowAdded = 0;
    enet_qos_state.flowId = 0;
}

void enet_qos_prepare_send(ENetSocket socket, const ENetAddress* destination)
{
    if (enet_qos_state.flowAdded || enet_qos_state.handle == NULL)
        return;

    if (enet_address_is_v4_mapped(destination)) {
        /* The flow service wants a native destination; for an IPv4 peer on
           the dual-stack socket it learns it from a temporary connect. */
        (void)connect(socket, (const struct sockaddr*)&destination->address, (socklen_t)destination->addressLength);
        (void)platform->addSocketToFlow(enet_qos_state.handle, socket, NULL, &enet_qos_state.flowId);
        enet_socket_dissociate(socket);
    }
    else {
        (void)platform->addSocketToFlow(enet_qos_state.handle, socket, (const struct sockaddr*)&destination->address,
                                        &enet_qos_state.flowId);
    }
    /* Set even when adding failed, so a failed attempt is not retried until the next switch. */
    enet_qos_state.flowAdded = 1;
}

void enet_qos_cleanup(void)
{
    enet_qos_switch(0);
}
