// What launch validation asks of this PC: whether a decoder exists for a
// format, whether an audio output opens, whether gamepads lack a mapping,
// whether a DualSense is attached and whether its audio endpoint is there. One seam, so the launch rules
// can be driven by a table of answers.
#pragma once

enum DecoderAvailability : int { DA_NONE = 0, DA_SOFTWARE = 1, DA_HARDWARE = 2 };

class LaunchProbes
{
public:
    virtual ~LaunchProbes() = default;

    virtual DecoderAvailability decoderAvailability(int videoDecoderSelection, int videoFormat,
                                                    int width, int height, int frameRate) = 0;
    // An output with the channel count of the audio configuration opens.
    virtual bool audioOutputOpens(int audioConfiguration) = 0;
    virtual bool unmappedGamepadsAttached() = 0;
    virtual bool dualSenseConnected() = 0;
    virtual bool dualSenseEndpointPresent() = 0;
};
