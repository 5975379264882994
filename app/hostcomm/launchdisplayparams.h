// Display and brightness values that the streaming session sends with a launch.
#pragma once

struct LaunchDisplayParams
{
    bool remoteResolution = false;
    int remoteResolutionWidth = 0;
    int remoteResolutionHeight = 0;
    bool remoteFps = false;
    int remoteFpsRate = 0;
    int width = 0;
    int height = 0;
    // nits; 0 leaves the choice to the host
    float maxBrightness = 0.0f;
    float minBrightness = 0.0f;
    float maxAverageBrightness = 0.0f;
    // nits; sent only from 50 to 1000
    float sdrBrightness = 0.0f;
};
