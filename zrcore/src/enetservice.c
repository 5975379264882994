/* The interruptible ENet service: the transport itself never blocks on
   anything but its socket, so the connection's waits on it are cut into
   short slices between which an interrupt is noticed. */
#include "zrinternal.h"

#define ENET_SERVICE_SLICE_MS 100

int serviceEnetHostInterruptible(ENetHost* host, ENetEvent* event, uint32_t timeoutMs)
{
    SetLastSocketError(0);
    uint32_t remaining = timeoutMs;
    while (!isConnectionInterrupted()) {
        uint32_t slice = remaining < ENET_SERVICE_SLICE_MS ? remaining : ENET_SERVICE_SLICE_MS;
        int result = enet_host_service(host, event, slice);
        if (result != 0 || slice == 0) {
            return result;
        }
        remaining -= slice;
    }

    Zr_Log("ENet wait interrupted\n");
    SetLastSocketError(SOCKERR_INTERRUPTED);
    return -1;
}
