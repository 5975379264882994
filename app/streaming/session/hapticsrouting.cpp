/*
 * Filters host haptics PCM for one controller and picks that controller from the open gamepad
 * slots. acceptHostPcm checks format and size before copying. openPads and chooseTarget together
 * give the number of the single PlayStation 5 pad, or -1.
 */
#include "streaming/session/hapticsrouting.h"

#include <cstring>

namespace HapticsRouting {

bool acceptHostPcm(const HAPTICS_PCM_PACKET& packet, int targetController,
                   DualSenseHapticsPacket& copy)
{
    // Example: 480 frames need a byteLength of 1920, and a zero-frame packet passes even with a
    // null samples pointer.
    if (packet.controllerNumber != targetController || packet.sampleRate != 48000 ||
        packet.channels != 2 || packet.bitsPerSample != 16 || packet.frameCount > 480 ||
        packet.byteLength != uint32_t(packet.frameCount) * 4 ||
        (packet.byteLength != 0 && packet.samples == nullptr)) {
        return false;
    }
    copy.flags = packet.flags;
    copy.controllerNumber = packet.controllerNumber;
    copy.frameCount = packet.frameCount;
    copy.sequence = packet.sequence;
    // Two samples a frame, so the frameCount*4 bytes copied below fit when each sample holds 16
    // bits.
    copy.samples.resize(size_t(packet.frameCount) * 2);
    if (packet.byteLength != 0) {
        std::memcpy(copy.samples.data(), packet.samples, packet.byteLength);
    }
    return true;
}

std::vector<OpenPad> openPads(const std::array<GamepadState, kMaxGamepads>& gamepads)
{
    std::vector<OpenPad> pads;
    for (const GamepadState& slot : gamepads) {
        if (slot.controller != nullptr) {
            pads.push_back({slot.controllerNumber,
                            SDL_GameControllerGetType(slot.controller) == SDL_CONTROLLER_TYPE_PS5});
        }
    }
    return pads;
}

int chooseTarget(const std::vector<OpenPad>& pads, bool hapticsForwarded, bool multiController)
{
    // The pads are searched only when there is exactly one pad, or when haptics forwarding or
    // multi-controller is on.
    if (!hapticsForwarded && !multiController && pads.size() != 1) {
        return -1;
    }
    int target = -1;
    int ps5Pads = 0;
    for (const OpenPad& pad : pads) {
        if (pad.isPs5) {
            ps5Pads++;
            target = pad.controllerNumber;
        }
    }
    return ps5Pads == 1 ? target : -1;
}

}  // namespace HapticsRouting
