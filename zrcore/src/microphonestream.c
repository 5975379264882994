/* Microphone stream: Opus from the client's microphone to the host. */
#include "stagenotavailable.h"

int initializeMicrophoneStream(void)
{
    return reportStageNotAvailable("the microphone stream");
}

int sendMicrophoneOpusData(const uint8_t* opusData, int length)
{
    return -1;
}

void stopMicrophoneStream(void) {}
