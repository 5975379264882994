/* Video stream: receive, recover and depacketise the host's video. */
#include "stagenotavailable.h"

#include <string.h>

int videoStreamInit(void)
{
    return reportStageNotAvailable("the video stream");
}

void videoStreamCleanup(void) {}

int videoStreamStart(void)
{
    return reportStageNotAvailable("the video stream");
}

void videoStreamStop(void) {}

uint64_t ZrGetVideoBytesReceived(void)
{
    return 0;
}

void ZrGetVideoPacketCounters(uint32_t counters[VIDEO_PACKET_COUNTER_COUNT])
{
    memset(counters, 0, sizeof(uint32_t) * VIDEO_PACKET_COUNTER_COUNT);
}

bool ZrWaitForDecodeUnit(PDECODE_UNIT* decodeUnit)
{
    *decodeUnit = NULL;
    return false;
}

bool ZrPollForDecodeUnit(PDECODE_UNIT* decodeUnit)
{
    *decodeUnit = NULL;
    return false;
}

void ZrWakeDecodeUnitWaiters(void) {}

void ZrScanDecodeUnitSei(PDECODE_UNIT decodeUnit) {}

void ZrCompleteDecodeUnit(PDECODE_UNIT decodeUnit, int status) {}
