// The controller's four-channel audio endpoint is a Windows audio device; no
// other system offers one.
#include "streaming/haptics/dualsensehapticsworker.h"

bool DualSenseHapticsWorker::isEndpointPresent()
{
    return false;
}
