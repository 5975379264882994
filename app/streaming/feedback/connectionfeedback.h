// What the session makes of the streaming core's reports: the ports behind a
// failed stage, the user's text for a termination code or a poor connection,
// and the controller feedback the core asks for, posted as the session's SDL
// user events for its loop.
#pragma once

#include <QString>

#include <SDL.h>
#include <zrcore.h>

#include <cstdint>

namespace ConnectionFeedback {

// Ports that a stage needs open, as PORT_FLAG bits; 0 for stages whose
// failure says nothing about the firewall.
uint32_t stagePortFlags(int stage);
// Ports that carry video: named when the host saw no video traffic arrive.
constexpr uint32_t kNoVideoTrafficPortFlags = PORT_FLAG_UDP_47998 | PORT_FLAG_UDP_48000;

// "TCP 48010, UDP 48000, UDP 48010" for the set bits, at most 127 bytes.
QString portListText(uint32_t portFlags);

// The user's text for a termination code; empty for 0 (the host ended the
// stream normally).
QString terminationText(int errorCode);

// The user's text for a stream whose host went silent and could not be
// reached again, naming the host's address.
QString hostStoppedAnsweringText(const QString& address);

// The user's text for a stream whose host answered that it no longer runs
// the app, naming the app.
QString appNoLongerRunningText(const QString& appName);

// The status overlay's text for a connection-quality report; empty for a
// good connection.
QString connectionStatusText(int connectionStatus, int bitrateKbps);
// The poor-connection text without the advice on the bitrate: also the
// notice over a picture that stopped, which a lower bitrate does not mend.
QString poorConnectionText();

struct MotorLevels
{
    uint16_t lowFrequency = 0;
    uint16_t highFrequency = 0;
};

// Rumble levels that stand in for DualSense haptics on other controllers.
MotorLevels emulatedHapticsLevels(const HAPTICS_BAND_SUMMARY& summary);

constexpr int kTriggerEffectBlockSize = 47;
// The adaptive-trigger effect block in SDL memory (the receiver frees it with
// SDL_free); null when it cannot be allocated.
uint8_t* makeTriggerEffectBlock(uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                const uint8_t* left, const uint8_t* right);

// Fills the rumble, trigger-rumble, motion-rate, LED and adaptive-trigger
// slots of the listener table. Each runs on the core's callback thread and
// posts one user event (data1: the controller number) for the session loop.
void addControllerFeedback(CONNECTION_LISTENER_CALLBACKS& listener);
// The rumble event, also posted for emulated DualSense haptics.
void postRumble(uint16_t controller, uint16_t lowFreqMotor, uint16_t highFreqMotor);

}  // namespace ConnectionFeedback
