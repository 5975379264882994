// The preferences the session tests rely on, back at known values: the
// process-wide object is shared by every case of a test program.
#pragma once

#include "settings/streamingpreferences.h"

inline void resetStreamingPreferences(StreamingPreferences& prefs)
{
    using SP = StreamingPreferences;
    prefs.videoCodecConfig = SP::VCC_AUTO;
    prefs.videoDecoderSelection = SP::VDS_AUTO;
    prefs.rendererSelection = SP::RS_AUTO;
    prefs.enableHdr = false;
    prefs.hdrMode = SP::HDR_PQ;
    prefs.enableYUV444 = false;
    prefs.width = 1920;
    prefs.height = 1080;
    prefs.fps = 60;
    prefs.streamResolutionScale = false;
    prefs.streamResolutionScaleRatio = 100;
    prefs.audioConfig = SP::AC_STEREO;
    prefs.dualSenseHapticsMode = SP::DSHM_EMULATED;
    prefs.configurationWarnings = true;
    prefs.absoluteMouseMode = false;
    prefs.quitAppAfter = false;
    prefs.windowMode = SP::WM_FULLSCREEN_DESKTOP;
    prefs.packetSize = 0;
    prefs.playAudioOnHost = false;
    prefs.multiController = true;
    prefs.gameOptimizations = true;
}
