/* Linux has no QoS flow service: the stand-in reports it as not available.
   ECN marking works on every Linux socket. */
#include "qosflow.h"

static int linux_ecn_supported(void)
{
    return 1;
}

static void* linux_create_handle(void)
{
    return NULL;
}

static void linux_close_handle(void* handle)
{
    (void)handle;
}

static int linux_add_socket_to_flow(void* handle, ENetSocket socket, const struct sockaddr* destination,
                                    uint32_t* flowId)
{
    (void)handle;
    (void)socket;
    (void)destination;
    (void)flowId;
    return -1;
}

const ENetQosPlatform enet_qos_system_platform = {linux_ecn_supported, linux_create_handle, linux_close_handle,
                                                  linux_add_socket_to_flow};

void enet_qos_system_load(void) {}

void enet_qos_system_unload(void) {}
