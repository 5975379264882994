// What the session hands the haptics worker: the host's PCM packets it
// accepts, and the controller whose haptics are played.
#pragma once

#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/input/input.h"

#include <zrcore.h>

#include <array>
#include <vector>

namespace HapticsRouting {

// Copies a host packet for the worker when it is for the target controller
// and is 48000 Hz 16-bit stereo of at most 480 frames with exactly four bytes
// a frame; false (nothing copied) otherwise.
bool acceptHostPcm(const HAPTICS_PCM_PACKET& packet, int targetController,
                   DualSenseHapticsPacket& copy);

struct OpenPad
{
    int controllerNumber;
    bool isPs5;
};

// The open pads of the gamepad slots, with whether SDL sees a PlayStation 5
// controller.
std::vector<OpenPad> openPads(const std::array<GamepadState, kMaxGamepads>& gamepads);

// The controller number of the one PlayStation 5 pad, or -1 when there is
// none or more than one. With several pads, one controller stands for all
// of them unless haptics are forwarded or multi-controller is on; the target
// is then -1 too.
int chooseTarget(const std::vector<OpenPad>& pads, bool hapticsForwarded, bool multiController);

}  // namespace HapticsRouting
