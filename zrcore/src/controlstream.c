/* Control stream: the encrypted channel to the host over the reliable-UDP
   transport. */
#include "stagenotavailable.h"

int prepareControlStream(void)
{
    return reportStageNotAvailable("the control stream");
}

void destroyControlStream(void) {}

int openControlStream(void)
{
    return reportStageNotAvailable("the control stream");
}

void closeControlStream(void) {}

bool sendControlMessage(int16_t type, int payloadLength, const void* payload, uint8_t channel,
                        uint32_t packetFlags, bool moreData)
{
    return false;
}

bool ZrGetControlRttInfo(uint32_t* rttMs, uint32_t* rttVarianceMs)
{
    if (rttMs != NULL) {
        *rttMs = 0;
    }
    if (rttVarianceMs != NULL) {
        *rttVarianceMs = 0;
    }
    return false;
}

/* Without a control peer every sender answers "not connected". */
#define CONTROL_PEER_NOT_CONNECTED (-3)

int ZrSendClipboardData(const char* data, int length)
{
    return CONTROL_PEER_NOT_CONNECTED;
}

int ZrSendLocalCursorMode(uint32_t mode)
{
    return CONTROL_PEER_NOT_CONNECTED;
}

int ZrSendClientSdrWhiteLevel(float nits)
{
    return CONTROL_PEER_NOT_CONNECTED;
}

bool ZrIsHostHdrModeEnabled(void)
{
    return false;
}

bool ZrGetHdrMetadata(PHDR_METADATA metadata)
{
    return false;
}

void ZrRequestIdrFrame(void) {}
