/* Audio stream: receive, decrypt, recover and play the host's audio. */
#include "stagenotavailable.h"

int audioStreamInit(void)
{
    return reportStageNotAvailable("the audio stream");
}

void audioStreamCleanup(void) {}

int audioStreamStart(void)
{
    return reportStageNotAvailable("the audio stream");
}

void audioStreamStop(void) {}

int ZrGetPendingAudioDuration(void)
{
    return 0;
}
