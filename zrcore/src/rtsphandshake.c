/* RTSP handshake: negotiates the session with the host. */
#include "stagenotavailable.h"

int runRtspHandshake(const SERVER_INFORMATION* serverInfo)
{
    return reportStageNotAvailable("the RTSP handshake");
}
