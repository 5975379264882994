/* Connection tester: which streaming ports the client's network lets
   through. */
#include "stagenotavailable.h"

int ZrTestClientConnectivity(const char* testServer, uint16_t referencePort, uint32_t portFlags)
{
    Zr_Log("The connection test is not available in this build\n");
    return -1;
}

int ZrStringifyPortFlags(uint32_t portFlags, const char* separator, char* outputBuffer, int outputBufferLength)
{
    if (outputBuffer != NULL && outputBufferLength > 0) {
        outputBuffer[0] = '\0';
    }
    return -1;
}
