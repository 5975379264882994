// The arithmetic and tables of gamepad input during a stream: how SDL's
// buttons, sticks, triggers, power levels and controller types become what
// the host is sent, the stick dead zone, the gamepad combos and the pointer
// curve of mouse emulation. Pure functions, so each rule is tested alone.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace GamepadMath {

// Button flags of the host's controller message.
constexpr uint32_t kDpadUpFlag = 0x1;
constexpr uint32_t kDpadDownFlag = 0x2;
constexpr uint32_t kDpadLeftFlag = 0x4;
constexpr uint32_t kDpadRightFlag = 0x8;
constexpr uint32_t kStartFlag = 0x10;
constexpr uint32_t kBackFlag = 0x20;
constexpr uint32_t kLeftShoulderFlag = 0x100;
constexpr uint32_t kRightShoulderFlag = 0x200;
constexpr uint32_t kGuideFlag = 0x400;
constexpr uint32_t kAFlag = 0x1000;
constexpr uint32_t kBFlag = 0x2000;
constexpr uint32_t kXFlag = 0x4000;
constexpr uint32_t kYFlag = 0x8000;
constexpr uint32_t kMiscFlag = 0x200000;

// SDL knows 21 buttons (A .. TOUCHPAD); higher numbers have no flag.
constexpr int kMappedButtonCount = 21;

// The host's flag for an SDL game controller button; 0 for a number outside
// 0..20.
uint32_t buttonFlag(int sdlButton);

// With swapped face buttons A trades places with B and X with Y; every other
// button stays.
int swapFaceButton(int sdlButton);

// Stick Y for the host: pointing up, and SDL's -32768 sent as 32767 so the
// value fits.
int16_t stickYForHost(int16_t sdlValue);

// Trigger for the host, 0..255 from SDL's 0..32767.
uint8_t triggerForHost(int16_t sdlValue);

// Radial dead zone of one stick, deadzonePercent of full deflection: inside
// it the stick is centred, outside it the remaining travel is stretched back
// to full scale, keeping the direction. 0 or less leaves the stick alone.
void applyRadialDeadzone(int16_t& x, int16_t& y, int deadzonePercent);

// A PlayStation pad whose touchpad button SDL cannot see sends Back+Guide,
// pressed alone, as the misc button. `active` remembers that the last send
// did so, so that misc is dropped once the pair is no longer held alone.
uint32_t substituteBackGuideAsMisc(uint32_t buttons, bool& active);

// Controller families the host knows (the handler's ControllerType).
constexpr uint8_t kFamilyUnknown = 0;
constexpr uint8_t kFamilyXbox = 1;
constexpr uint8_t kFamilyPlayStation = 2;
constexpr uint8_t kFamilyNintendo = 3;
constexpr uint8_t kFamilyValve = 4;

// Family of a pad from SDL's type and its USB ids.
uint8_t controllerTypeFor(SDL_GameControllerType sdlType, uint16_t vendor, uint16_t product);

struct BatteryReport
{
    uint8_t state;
    uint8_t percentage;
};

// The host's battery state and percentage for an SDL power level; nothing
// for a level SDL does not define.
std::optional<BatteryReport> batteryReportFor(int sdlPowerLevel);

// Milliseconds between two motion reports for a host request of rateHz
// (rounded up); 0 for no reports.
uint16_t sensorReportIntervalMs(uint16_t rateHz);

// The rate served for a host request, given the limit the user set (none
// when the limit is not set).
uint16_t limitedSensorRate(uint16_t rateHz, std::optional<uint16_t> limitHz);

// Gamepad combos: the buttons of the quit combination chosen in the
// preferences (unknown choices fall back to the default), and of the
// statistics combination. A combination fires when exactly its buttons are
// held.
uint32_t quitComboMask(int gamepadQuitCombo);
constexpr uint32_t kStatsComboMask = kBackFlag | kLeftShoulderFlag | kRightShoulderFlag | kXFlag;

// Start held longer than this (ms) and released toggles mouse emulation.
constexpr uint32_t kLongPressMs = 750;
// Tick of mouse emulation's pointer motion (ms).
constexpr uint32_t kMouseEmulationIntervalMs = 50;
// One D-pad press scrolls one wheel notch.
constexpr int16_t kScrollNotch = 120;

// A button that clicks while a pad emulates the mouse.
struct EmulatedMouseButton
{
    int sdlButton;
    uint32_t bit;     // in the pad's emulated-button bits
    int mouseButton;  // the host's mouse button
};
constexpr int kEmulatedMouseButtonCount = 5;
extern const EmulatedMouseButton kEmulatedMouseButtons[kEmulatedMouseButtonCount];

// The entry for an SDL button, or null when that button does not click.
const EmulatedMouseButton* emulatedMouseButtonFor(int sdlButton);

struct PointerMotion
{
    int dx;
    int dy;
};

// Pointer motion of one mouse-emulation tick from both sticks (Y up): the
// stick deflected further drives a cubic curve, with a small dead band so a
// resting stick does not creep.
PointerMotion mouseEmulationMotion(int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY,
                                   int deadzonePercent);

}  // namespace GamepadMath
