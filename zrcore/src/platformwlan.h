/* Wireless adapters in streaming mode: one narrow interface over the
   platform's WLAN service, so the platform stage's decisions can be tested
   through a fake. On Windows the service is the WLAN API loaded at run time
   (platformwlan_win.c); Linux offers no per-adapter streaming mode, so its
   service reports itself absent (platformwlan_linux.c). */
#ifndef ZRCORE_PLATFORMWLAN_H
#define ZRCORE_PLATFORMWLAN_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WLAN_INTERFACE_NOT_READY 0
#define WLAN_INTERFACE_CONNECTED 1

typedef struct _WLAN_INTERFACE {
    int state; /* WLAN_INTERFACE_* */
    char name[64];
    unsigned char id[16]; /* the platform's identity of the adapter */
} WLAN_INTERFACE;

typedef struct _WLAN_INTERFACE_LIST {
    int count;
    WLAN_INTERFACE entries[];
} WLAN_INTERFACE_LIST;

typedef struct _WLAN_SERVICE {
    /* false when the platform has no WLAN service or lacks an entry point. */
    bool (*load)(void);
    void (*unload)(void);
    /* 0, or an error when no client handle could be opened. */
    int (*openClient)(void** client);
    void (*closeClient)(void* client);
    int (*enumerateInterfaces)(void* client, WLAN_INTERFACE_LIST** interfaces);
    void (*freeInterfaces)(WLAN_INTERFACE_LIST* interfaces);
    /* 0 when the adapter accepted the streaming-mode switch. */
    int (*setStreamingMode)(void* client, const WLAN_INTERFACE* wlanInterface, bool enabled);
} WLAN_SERVICE;

const WLAN_SERVICE* wlanServiceGet(void);

/* The platform's own service (platformwlan_linux.c, platformwlan_win.c). */
const WLAN_SERVICE* wlanPlatformService(void);

#ifdef __cplusplus
}
#endif

#endif
