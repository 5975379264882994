#include <string.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include "qos.h"

static int linux_ecn_supported(void)
{
    return 1;
}

static void* linux_create_handle(void)
{
    return NULL; /* no QoS flow service on this platform */
}

static void linux_close_handle(void* handle)
{
    (void)handle;
}

static int linux_add_socket_to_flow(void* handle, ENetSocket socket, const struct sockaddr* destination, uint32_t* flowId)
{
    (void)handle;
    (void)socket;
    (void)destination;
    (void)flowId;
    return -1;
}

static const ENetQosPlatform linuxPlatform = {
    linux_ecn_supported, linux_create_handle, linux_close_handle, linux_add_socket_to_flow
};

static const ENetQosPlatform* platform = &linuxPlatform;

ENetQosState enet_qos_state = { NULL, 0, 0, 0 };

void enet_qos_set_platform(const ENetQosPlatform* replacement)
{
    platform = replacement != NULL ? replacement : &linuxPlatform;
}

void enet_qos_switch(int enabled)
{
    if (enabled) {
        enet_qos_state.ecnMarking = platform->ecnSupported();
        /* Switching on twice keeps the handle already held. */
        if (enet_qos_state.handle == NULL)
            enet_qos_state.handle = platform->createHandle();
    } else {
        enet_qos_state.ecnMarking = 0;
        if (enet_qos_state.handle != NULL) {
            platform->closeHandle(enet_qos_state.handle);
            enet_qos_state.handle = NULL;
        }
    }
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
        struct sockaddr none;
        (void)connect(socket, (const struct sockaddr*)&destination->address, (socklen_t)destination->addressLength);
        (void)platform->addSocketToFlow(enet_qos_state.handle, socket, NULL, &enet_qos_state.flowId);
        /* Linux dissolves the association with AF_UNSPEC (connecting to ::
           would mean the loopback address there). */
        memset(&none, 0, sizeof(none));
        none.sa_family = AF_UNSPEC;
        (void)connect(socket, &none, sizeof(none));
    } else {
        (void)platform->addSocketToFlow(enet_qos_state.handle, socket, (const struct sockaddr*)&destination->address,
                                        &enet_qos_state.flowId);
    }
    enet_qos_state.flowAdded = 1;
}

void enet_qos_cleanup(void)
{
    enet_qos_switch(0);
}
