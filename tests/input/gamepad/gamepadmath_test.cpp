/*
 * Table-driven checks of the GamepadMath helpers. Each case feeds literal SDL-style stick,
 * trigger, button, battery or rate values into one function and compares exact results, so the
 * expected numbers fix rounding and clamping as well as behaviour. The dead-zone and mouse cases
 * trace whole signal paths: stick positions in, host values or pointer steps out. Only the
 * back-and-guide test carries state between calls, through one active flag reused across its steps
 * in order.
 */
#include "streaming/input/gamepadmath/gamepadmath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GamepadMath;

namespace {

// One dead-zone case: the stick position fed in, the dead zone as a percent of full scale, and the
// position expected once the call has rewritten x and y in place.
struct DeadzoneCase {
    const char* name;
    int16_t x, y;
    int percent;
    int16_t wantX, wantY;
};

TEST(GamepadMathTest, RadialDeadzone)
{
    // At 10% the zone edge is about 3277, and 16384 expects (16384 − 3277) / (32767 − 3277) ×
    // 32767 ≈ 14564. In the direction case a length of 5000 shrinks to about 1915, keeping the
    // 3:−4 ratio as 1149 and −1532. The corner's length of about 46341 is held to 32767, which is
    // about 23170 on each axis.
    const std::vector<DeadzoneCase> cases = {
        {"inside the zone is centred", 1000, 0, 10, 0, 0},
        {"halfway is stretched", 16384, 0, 10, 14564, 0},
        {"full deflection stays full", 32767, 0, 10, 32767, 0},
        {"off leaves the stick", 1000, -5, 0, 1000, -5},
        {"direction kept", 3000, -4000, 10, 1149, -1532},
        {"corner clamps to full scale", -32768, -32768, 30, -23170, -23170},
        {"largest zone", 20000, 0, 30, 14528, 0},
    };
    // Copies are needed because applyRadialDeadzone writes through its arguments and the case
    // table is const.
    for (const DeadzoneCase& c : cases) {
        int16_t x = c.x;
        int16_t y = c.y;
        applyRadialDeadzone(x, y, c.percent);
        EXPECT_EQ(x, c.wantX) << c.name;
        EXPECT_EQ(y, c.wantY) << c.name;
    }
}

TEST(GamepadMathTest, SticksAndTriggersForTheHost)
{
    // The host's Y axis runs the other way, so the sign flips. −32768 has no positive counterpart
    // in int16_t, so it lands on 32767.
    EXPECT_EQ(stickYForHost(-32768), 32767);
    EXPECT_EQ(stickYForHost(32767), -32767);
    EXPECT_EQ(stickYForHost(0), 0);
    // Triggers come down to a byte: 16384 × 255 / 32767 is about 127.5 and is expected as 127, and
    // a full pull is expected as 255.
    EXPECT_EQ(triggerForHost(16384), 127);
    EXPECT_EQ(triggerForHost(32767), 255);
    EXPECT_EQ(triggerForHost(0), 0);
}

TEST(GamepadMathTest, ButtonsOutsideTheTableHaveNoFlag)
{
    EXPECT_EQ(buttonFlag(SDL_CONTROLLER_BUTTON_TOUCHPAD), 0x100000u);
    // Indices at or past kMappedButtonCount, and negative ones, get no flag rather than a table
    // entry.
    EXPECT_EQ(buttonFlag(kMappedButtonCount), 0u);
    EXPECT_EQ(buttonFlag(-1), 0u);
    // Only the face buttons trade places, B with A and Y with X; any other button comes back
    // unchanged.
    EXPECT_EQ(swapFaceButton(SDL_CONTROLLER_BUTTON_B), SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(swapFaceButton(SDL_CONTROLLER_BUTTON_Y), SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(swapFaceButton(SDL_CONTROLLER_BUTTON_START), SDL_CONTROLLER_BUTTON_START);
}

TEST(GamepadMathTest, BackAndGuideAloneBecomeMisc)
{
    struct Step {
        const char* name;
        uint32_t held;
        uint32_t sent;
        bool active;
    };
    const std::vector<Step> steps = {
        {"back alone", kBackFlag, kBackFlag, false},
        {"back and guide", kBackFlag | kGuideFlag, kMiscFlag, true},
        {"guide released", kBackFlag, kBackFlag, false},
        {"with a third button", kBackFlag | kGuideFlag | kAFlag, kBackFlag | kGuideFlag | kAFlag, false},
    };
    // active is the state substituteBackGuideAsMisc keeps between reports, so the steps must run
    // in this order. The combo alone turns it on and sends the misc flag; releasing guide turns it
    // off; a third button held with both sends all three as they are.
    bool active = false;
    for (const Step& s : steps) {
        EXPECT_EQ(substituteBackGuideAsMisc(s.held, active), s.sent) << s.name;
        EXPECT_EQ(active, s.active) << s.name;
    }
}

TEST(GamepadMathTest, ControllerFamilies)
{
    struct Case {
        const char* name;
        SDL_GameControllerType type;
        uint16_t vendor, product;
        uint8_t want;
    };
    // A family-specific SDL type decides the result by itself. The vendor and product pair only
    // matters when the type names no family, and then only for a product the function lists.
    const std::vector<Case> cases = {
        {"DualSense", SDL_CONTROLLER_TYPE_PS5, 0x054C, 0x0CE6, kFamilyPlayStation},
        {"PS3", SDL_CONTROLLER_TYPE_PS3, 0x054C, 0x0268, kFamilyPlayStation},
        {"Xbox One", SDL_CONTROLLER_TYPE_XBOXONE, 0x045E, 0x02EA, kFamilyXbox},
        {"Joy-Con pair", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, 0x057E, 0x2008, kFamilyNintendo},
        {"listed Valve product", SDL_CONTROLLER_TYPE_VIRTUAL, 0x28DE, 0x1102, kFamilyValve},
        {"unlisted Valve product", SDL_CONTROLLER_TYPE_UNKNOWN, 0x28DE, 0x1103, kFamilyUnknown},
        {"Valve id with a family type", SDL_CONTROLLER_TYPE_XBOX360, 0x28DE, 0x1102, kFamilyXbox},
        {"other maker", SDL_CONTROLLER_TYPE_UNKNOWN, 0x1234, 0x1102, kFamilyUnknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controllerTypeFor(c.type, c.vendor, c.product), c.want) << c.name;
    }
}

TEST(GamepadMathTest, BatteryReports)
{
    struct Case {
        int level;
        bool sent;
        uint8_t state, percentage;
    };
    // An unknown level still sends a report with percentage 255, and wired reports state 3 with
    // 255. The other known levels report state 2 with a fixed percentage, while
    // SDL_JOYSTICK_POWER_MAX and −2 send nothing.
    const std::vector<Case> cases = {
        {SDL_JOYSTICK_POWER_UNKNOWN, true, 0, 255}, {SDL_JOYSTICK_POWER_EMPTY, true, 2, 5},
        {SDL_JOYSTICK_POWER_LOW, true, 2, 20},      {SDL_JOYSTICK_POWER_MEDIUM, true, 2, 50},
        {SDL_JOYSTICK_POWER_FULL, true, 2, 90},     {SDL_JOYSTICK_POWER_WIRED, true, 3, 255},
        {SDL_JOYSTICK_POWER_MAX, false, 0, 0},      {-2, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<BatteryReport> report = batteryReportFor(c.level);
        ASSERT_EQ(report.has_value(), c.sent) << "level " << c.level;
        if (report) {
            EXPECT_EQ(report->state, c.state) << "level " << c.level;
            EXPECT_EQ(report->percentage, c.percentage) << "level " << c.level;
        }
    }
}

TEST(GamepadMathTest, MotionReportRates)
{
    // The interval is 1000 ms divided by the rate, rounded up: 1000 / 60 ≈ 16.7 gives 17. For a
    // positive rate it is never below 1, as 65535 Hz shows, and a rate of 0 gives 0.
    EXPECT_EQ(sensorReportIntervalMs(60), 17);
    EXPECT_EQ(sensorReportIntervalMs(0), 0);
    EXPECT_EQ(sensorReportIntervalMs(1), 1000);
    EXPECT_EQ(sensorReportIntervalMs(1000), 1);
    EXPECT_EQ(sensorReportIntervalMs(65535), 1);
    // An optional limit caps the rate; with no limit the requested rate passes through.
    EXPECT_EQ(limitedSensorRate(250, 100), 100);
    EXPECT_EQ(limitedSensorRate(60, 100), 60);
    EXPECT_EQ(limitedSensorRate(250, std::nullopt), 250);
}

TEST(GamepadMathTest, QuitCombinations)
{
    const uint32_t backStartShoulders = 0x0330;
    // Choices 0 and 1, values past the known range and negatives all fall back to the same back,
    // start and shoulders mask.
    EXPECT_EQ(quitComboMask(0), backStartShoulders);
    EXPECT_EQ(quitComboMask(1), backStartShoulders) << "retired choice";
    EXPECT_EQ(quitComboMask(7), backStartShoulders) << "unknown choice";
    EXPECT_EQ(quitComboMask(-1), backStartShoulders) << "unknown choice";
    EXPECT_EQ(quitComboMask(2), 0x8320u);
    EXPECT_EQ(quitComboMask(3), 0x1310u);
    EXPECT_EQ(quitComboMask(4), 0x2310u);
    EXPECT_EQ(quitComboMask(5), 0xC300u);
    EXPECT_EQ(quitComboMask(6), 0x3300u);
}

TEST(GamepadMathTest, MouseEmulationPointerCurve)
{
    struct Case {
        const char* name;
        int16_t leftX, leftY, rightX, rightY;
        int deadzone;
        int wantDx, wantDy;
    };
    // Positive stick Y moves the pointer up, so dy is negated. Full deflection gives 62 one way
    // and 66 the other, and a moderate 8000 gives no motion. Only the stick with the larger
    // deflection drives, and the right stick wins ties.
    const std::vector<Case> cases = {
        {"full right", 32767, 0, 0, 0, 0, 62, 0},
        {"full left", -32768, 0, 0, 0, 0, -66, 0},
        {"full up moves the pointer up", 0, 32767, 0, 0, 0, 0, -66},
        {"full down", 0, -32767, 0, 0, 0, 0, 62},
        {"small deflection rests in the band", 8000, 0, 0, 0, 0, 0, 0},
        {"stronger stick drives", 10000, 0, 0, -20000, 0, 0, 12},
        {"a tie goes to the right stick", 20000, 0, 0, 20000, 0, 0, -16},
        {"dead zone applies first", 1000, 0, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const PointerMotion motion = mouseEmulationMotion(c.leftX, c.leftY, c.rightX, c.rightY, c.deadzone);
        EXPECT_EQ(motion.dx, c.wantDx) << c.name;
        EXPECT_EQ(motion.dy, c.wantDy) << c.name;
    }
}

TEST(GamepadMathTest, EmulatedMouseButtons)
{
    // A and B map to mouse buttons 1 and 3. Buttons with no emulated mouse button yield a null
    // pointer, so a caller checks before dereferencing.
    const EmulatedMouseButton* a = emulatedMouseButtonFor(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->mouseButton, 1);
    const EmulatedMouseButton* b = emulatedMouseButtonFor(SDL_CONTROLLER_BUTTON_B);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mouseButton, 3);
    EXPECT_EQ(emulatedMouseButtonFor(SDL_CONTROLLER_BUTTON_Y), nullptr);
    EXPECT_EQ(emulatedMouseButtonFor(SDL_CONTROLLER_BUTTON_DPAD_UP), nullptr);
}

} // namespace
