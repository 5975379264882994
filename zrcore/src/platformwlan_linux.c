/* Linux has no per-adapter streaming mode: the service is absent. */
#include "platformwlan.h"

#include <stddef.h>

/* Loading always fails, so callers stop before reaching the other entries. */
static bool linuxWlanLoad(void)
{
    return false;
}

static void linuxWlanUnload(void) {}

/* These entries report failure with -1 and clear their output pointers, so a caller that goes on
   anyway is left with no client and no list. */
static int linuxWlanOpenClient(void** client)
{
    *client = NULL;
    return -1;
}

/* There is never a client or a list, so closing and freeing have nothing to do. */
static void linuxWlanCloseClient(void* client) {}

static int linuxWlanEnumerateInterfaces(void* client, WLAN_INTERFACE_LIST** interfaces)
{
    *interfaces = NULL;
    return -1;
}

static void linuxWlanFreeInterfaces(WLAN_INTERFACE_LIST* interfaces) {}

static int linuxWlanSetStreamingMode(void* client, const WLAN_INTERFACE* wlanInterface, bool enabled)
{
    return -1;
}

/* The same table shape as every platform, so the platform stage needs no Linux-specific case. */
static const WLAN_SERVICE platformService = {
    .load = linuxWlanLoad,
    .unload = linuxWlanUnload,
    .openClient = linuxWlanOpenClient,
    .closeClient = linuxWlanCloseClient,
    .enumerateInterfaces = linuxWlanEnumerateInterfaces,
    .freeInterfaces = linuxWlanFreeInterfaces,
    .setStreamingMode = linuxWlanSetStreamingMode,
};

const WLAN_SERVICE* wlanPlatformService(void)
{
    return &platformService;
}
