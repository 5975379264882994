/*
 * Turns SDL gamepad input into what the host is sent: a table lookup gives each SDL button its
 * host flag, small conversions fix stick Y, trigger range, battery level, controller family and
 * sensor rate, and the combo masks and emulated-mouse table serve the button handler. Every
 * function is stateless apart from the `active` flag the caller keeps for
 * substituteBackGuideAsMisc. mouseEmulationMotion runs both sticks through applyRadialDeadzone,
 * picks one, and feeds it to pointerCurve.
 */
#include "streaming/input/gamepadmath/gamepadmath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace GamepadMath {

namespace {

// Indexed by SDL_GameControllerButton.
constexpr uint32_t kButtonFlags[kMappedButtonCount] = {
    kAFlag,              // A
    kBFlag,              // B
    kXFlag,              // X
    kYFlag,              // Y
    kBackFlag,           // BACK
    kGuideFlag,          // GUIDE
    kStartFlag,          // START
    0x40,                // LEFTSTICK
    0x80,                // RIGHTSTICK
    kLeftShoulderFlag,   // LEFTSHOULDER
    kRightShoulderFlag,  // RIGHTSHOULDER
    kDpadUpFlag,         // DPAD_UP
    kDpadDownFlag,       // DPAD_DOWN
    kDpadLeftFlag,       // DPAD_LEFT
    kDpadRightFlag,      // DPAD_RIGHT
    kMiscFlag,           // MISC1
    0x10000,             // PADDLE1
    0x20000,             // PADDLE2
    0x40000,             // PADDLE3
    0x80000,             // PADDLE4
    0x100000,            // TOUCHPAD
};

// Valve's controllers that SDL reports under a type of no family of its own.
constexpr uint16_t kValveVendor = 0x28DE;
// Checked only after controllerTypeFor's switch finds no family for SDL's type; std::find scans
// the list, so order does not matter.
constexpr uint16_t kValveProducts[] = {0x1101, 0x1102, 0x1105, 0x1106, 0x1142, 0x1201,
                                       0x1202, 0x1205, 0x1302, 0x1303, 0x1304, 0x1305};

// 64-bit so that the squares and products in applyRadialDeadzone cannot overflow.
constexpr int64_t kFullScale = 0x7FFF;

// Pointer speed of mouse emulation: full deflection moves about 4³ a tick.
constexpr float kPointerSpeed = 4.0f;
constexpr float kPointerFullScale = 32766.0f;
// Cubed output at or below this is treated as rest.
constexpr float kPointerDeadBand = 2.0f;

// Worked values: axis 32766 gives 4 cubed, 64, minus 2, so 62 a tick; axis 16383 gives about 8, so
// about 6; axis 8000 gives about 0.93, so 0. Motion starts near axis 10320, where the cube passes
// 2.
float pointerCurve(float axis)
{
    const float scaled = axis / kPointerFullScale * kPointerSpeed;
    float value = static_cast<float>(std::pow(static_cast<double>(scaled), 3.0));
    if (std::fabs(value) > kPointerDeadBand) {
        // Taken off as 2 in both directions (so leftward runs a little
        // faster), which keeps the pointer speed users are used to.
        value -= kPointerDeadBand;
    }
    else {
        value = 0.0f;
    }
    return value;
}

}  // namespace

// Each bit is a distinct single bit, so a pad's emulated-button mask can hold several clicks at
// once.
const EmulatedMouseButton kEmulatedMouseButtons[kEmulatedMouseButtonCount] = {
    {SDL_CONTROLLER_BUTTON_A, 0x01, 1},              // left
    {SDL_CONTROLLER_BUTTON_B, 0x02, 3},              // right
    {SDL_CONTROLLER_BUTTON_X, 0x04, 2},              // middle
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x08, 4},   // X1
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x10, 5},  // X2
};

uint32_t buttonFlag(int sdlButton)
{
    // Covers negative numbers as well as 21 and above, so kButtonFlags is never indexed out of
    // range.
    if (sdlButton < 0 || sdlButton >= kMappedButtonCount) {
        return 0;
    }
    return kButtonFlags[sdlButton];
}

int swapFaceButton(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return SDL_CONTROLLER_BUTTON_B;
    case SDL_CONTROLLER_BUTTON_B: return SDL_CONTROLLER_BUTTON_A;
    case SDL_CONTROLLER_BUTTON_X: return SDL_CONTROLLER_BUTTON_Y;
    case SDL_CONTROLLER_BUTTON_Y: return SDL_CONTROLLER_BUTTON_X;
    default: return sdlButton;
    }
}

int16_t stickYForHost(int16_t sdlValue)
{
    // Negating -32768 would not fit in int16_t, so it is first raised to -32767: -32768 becomes
    // 32767, and 1000 becomes -1000.
    return static_cast<int16_t>(-std::max<int>(sdlValue, -32767));
}

uint8_t triggerForHost(int16_t sdlValue)
{
    const uint32_t value = static_cast<uint32_t>(static_cast<int32_t>(sdlValue));
    // 32767 gives 255 and 16384 gives 127; the product stays below 2^24, so it fits in 32 bits.
    return static_cast<uint8_t>(value * 255u / 32767u);
}

void applyRadialDeadzone(int16_t& x, int16_t& y, int deadzonePercent)
{
    if (deadzonePercent <= 0) {
        return;
    }
    // At 10 percent the threshold is 3276; a stick at (20000, 0) comes out as (16724 * 32767 /
    // 29491, 0), which is (18581, 0).
    const int64_t threshold = deadzonePercent * kFullScale / 100;
    const int64_t x64 = x;
    const int64_t y64 = y;
    const int64_t magnitude =
        static_cast<int64_t>(std::sqrt(static_cast<double>(x64 * x64 + y64 * y64)));
    if (magnitude <= threshold) {
        x = 0;
        y = 0;
        return;
    }
    int64_t scaled = (magnitude - threshold) * kFullScale / (kFullScale - threshold);
    // A diagonal can exceed full scale, since (32767, 32767) has magnitude 46339; clamping keeps
    // the rescaled x and y within int16_t.
    if (scaled >= 0x8000) {
        scaled = kFullScale;
    }
    x = static_cast<int16_t>(x64 * scaled / magnitude);
    y = static_cast<int16_t>(y64 * scaled / magnitude);
}

uint32_t substituteBackGuideAsMisc(uint32_t buttons, bool& active)
{
    // Exact equality, so the pair counts only when nothing else is held, and the host then sees
    // misc alone, without Back or Guide.
    if (buttons == (kBackFlag | kGuideFlag)) {
        active = true;
        return kMiscFlag;
    }
    // On the first call after the pair stops being held alone, misc is removed from that call's
    // buttons.
    if (active) {
        active = false;
        buttons &= ~kMiscFlag;
    }
    return buttons;
}

uint8_t controllerTypeFor(SDL_GameControllerType sdlType, uint16_t vendor, uint16_t product)
{
    switch (sdlType) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return kFamilyXbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return kFamilyPlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return kFamilyNintendo;
    default: break;
    }
    if (vendor == kValveVendor && std::find(std::begin(kValveProducts), std::end(kValveProducts),
                                            product) != std::end(kValveProducts)) {
        return kFamilyValve;
    }
    return kFamilyUnknown;
}

std::optional<BatteryReport> batteryReportFor(int sdlPowerLevel)
{
    // The host's states: 0 unknown, 2 discharging, 3 charging or wired.
    switch (sdlPowerLevel) {
    // Unknown and wired report 255 as the percentage rather than a value in 0..100.
    case SDL_JOYSTICK_POWER_UNKNOWN: return BatteryReport{0, 255};
    case SDL_JOYSTICK_POWER_EMPTY: return BatteryReport{2, 5};
    case SDL_JOYSTICK_POWER_LOW: return BatteryReport{2, 20};
    case SDL_JOYSTICK_POWER_MEDIUM: return BatteryReport{2, 50};
    case SDL_JOYSTICK_POWER_FULL: return BatteryReport{2, 90};
    case SDL_JOYSTICK_POWER_WIRED: return BatteryReport{3, 255};
    default: return std::nullopt;
    }
}

uint16_t sensorReportIntervalMs(uint16_t rateHz)
{
    if (rateHz == 0) {
        return 0;
    }
    // Rounds up: 60 Hz gives (1000 + 59) / 60 = 17 ms, and anything above 1000 Hz gives 1 ms.
    return static_cast<uint16_t>((1000u + rateHz - 1u) / rateHz);
}

uint16_t limitedSensorRate(uint16_t rateHz, std::optional<uint16_t> limitHz)
{
    // A set limit of 0 turns any request into 0, which sensorReportIntervalMs reads as no reports.
    if (limitHz && rateHz > *limitHz) {
        return *limitHz;
    }
    return rateHz;
}

uint32_t quitComboMask(int gamepadQuitCombo)
{
    switch (gamepadQuitCombo) {
    case 2:  // Back, L1, R1, Y
        return kBackFlag | kLeftShoulderFlag | kRightShoulderFlag | kYFlag;
    case 3:  // Start, L1, R1, A
        return kStartFlag | kLeftShoulderFlag | kRightShoulderFlag | kAFlag;
    case 4:  // Start, L1, R1, B
        return kStartFlag | kLeftShoulderFlag | kRightShoulderFlag | kBFlag;
    case 5:  // L1, R1, X, Y
        return kLeftShoulderFlag | kRightShoulderFlag | kXFlag | kYFlag;
    case 6:  // L1, R1, A, B
        return kLeftShoulderFlag | kRightShoulderFlag | kAFlag | kBFlag;
    default:
        // The default, the retired Back+L1+R1+X (that is the statistics
        // combination) and anything unknown: Back, Start, L1, R1.
        return kBackFlag | kStartFlag | kLeftShoulderFlag | kRightShoulderFlag;
    }
}

const EmulatedMouseButton* emulatedMouseButtonFor(int sdlButton)
{
    // Returns a pointer into the static table, so it stays valid for the whole program.
    for (const EmulatedMouseButton& entry : kEmulatedMouseButtons) {
        if (entry.sdlButton == sdlButton) {
            return &entry;
        }
    }
    return nullptr;
}

PointerMotion mouseEmulationMotion(int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY,
                                   int deadzonePercent)
{
    applyRadialDeadzone(leftX, leftY, deadzonePercent);
    applyRadialDeadzone(rightX, rightY, deadzonePercent);

    int16_t x = rightX;
    int16_t y = rightY;
    // Compares the sum of absolute values after the dead zone; on a tie the right stick wins.
    if (std::abs(leftX) + std::abs(leftY) > std::abs(rightX) + std::abs(rightY)) {
        x = leftX;
        y = leftY;
    }

    const float dx = pointerCurve(static_cast<float>(x));
    // Y points up on the stick and down on the screen.
    const float dy = pointerCurve(-static_cast<float>(y));
    // The casts truncate toward zero, so 6.9 becomes 6 and -6.9 becomes -6.
    return PointerMotion{static_cast<int>(dx), static_cast<int>(dy)};
}

}  // namespace GamepadMath
