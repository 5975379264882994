/* STUN query of the client's external IPv4 address. */
#include "stagenotavailable.h"

int ZrQueryExternalIp4Address(const char* stunServer, uint16_t stunPort, uint32_t* externalAddress)
{
    Zr_Log("The STUN query is not available in this build\n");
    return -1;
}
