/*
 * Hands out the WLAN service: a test's override when one is set, otherwise the platform's own.
 */
#include "platformwlan.h"

#include "zrtesthooks.h"

#include <stddef.h>

static const WLAN_SERVICE* overrideService;

const WLAN_SERVICE* wlanServiceGet(void)
{
    return overrideService != NULL ? overrideService : wlanPlatformService();
}

void zrTestSetWlanService(const WLAN_SERVICE* service)
{
    overrideService = service;
}
