// The HID rules of precision touch pads: physical size, value scaling and
// the assembly of reports into contact frames.
#include "streaming/input/hidtouchpad.h"

#include "fakehid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fakehid::Finger;
using fakehid::Report;

TEST(HidTouchpad, PhysicalSizeFromUnitAndExponent)
{
    struct Case {
        const char* name;
        int32_t physicalMin, physicalMax;
        uint32_t units, exponent;
        uint16_t millimetres;
    };
    // Traces: 1220 x 10^-2 cm = 12.2 cm = 122 mm; 4000 x 10^-3 in = 4 in = 101.6 mm, rounded to
    // 102; nibble 8 as -8 gives 10^8 x 10^-8 cm = 10 mm; 5 x 10^1 cm = 500 mm; nibble 9 gives
    // 10^-7 cm, raised to the minimum of 1; 10^9 cm is held at 65535. Any other unit, system or
    // power, and an empty or reversed range, give 0.
    const Case cases[] = {
        {"centimetres, exponent -2", 0, 1220, 0x11, 0xE, 122},
        {"inches, exponent -3: 101.6 rounded", 0, 4000, 0x13, 0xD, 102},
        {"exponent nibble 8 is -8", 0, 100000000, 0x11, 0x8, 10},
        {"positive exponent", 0, 5, 0x11, 0x1, 500},
        {"a unit bit above the low byte", 0, 1220, 0x111, 0xE, 0},
        {"not a linear system", 0, 1220, 0x12, 0xE, 0},
        {"length to the power 2", 0, 1220, 0x21, 0xE, 0},
        {"empty physical range", 100, 100, 0x11, 0xE, 0},
        {"reversed physical range", 100, 0, 0x11, 0xE, 0},
        {"below a millimetre: 1", 0, 1, 0x11, 0x9, 1},
        {"beyond 16 bits: 65535", 0, 1000000000, 0x11, 0x0, 65535},
    };
    for (const Case& c : cases) {
        HidCap cap;
        cap.physicalMin = c.physicalMin;
        cap.physicalMax = c.physicalMax;
        cap.units = c.units;
        cap.unitsExponent = c.exponent;
        EXPECT_EQ(touchpadPhysicalSize(cap), c.millimetres) << c.name;
    }
}

TEST(HidTouchpad, ValuesScaleOverTheLogicalRangeAndClamp)
{
    struct Case {
        uint32_t raw;
        int32_t min, max;
        float scaled;
    };
    // The cases match (raw - min) / (max - min) clamped to 0..1: 50 of 0..100 is 0.5, 150 clamps
    // to 1, 5 below min 10 clamps to 0, and 0 over -100..100 is 100 / 200 = 0.5; a maximum not
    // above the minimum gives 0.
    const Case cases[] = {
        {50, 0, 100, 0.5f},
        {150, 0, 100, 1.0f},
        {5, 10, 100, 0.0f},
        {0, -100, 100, 0.5f},
        // Taken as unsigned: far above any signed maximum.
        {0xFFFFFFFF, -1, 1, 1.0f},
        {7, 5, 5, 0.0f},
        {7, 9, 5, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(normalizeHidValue(c.raw, c.min, c.max), c.scaled)
            << c.raw << " over " << c.min << ".." << c.max;
    }
}

TEST(HidTouchpad, OnlyTouchPadsWithValuesAreUsed)
{
    // The same caps with a mouse's top-level usage are rejected, as are touch pad caps with no
    // value caps.
    HidDeviceCaps mouse = fakehid::touchPadCaps(1);
    mouse.usagePage = 0x01;
    mouse.usage = 0x02;
    EXPECT_EQ(TouchpadDevice::fromCaps(mouse), nullptr);
    HidDeviceCaps noValues = fakehid::touchPadCaps(1);
    noValues.valueCaps.clear();
    EXPECT_EQ(TouchpadDevice::fromCaps(noValues), nullptr);

    const std::unique_ptr<TouchpadDevice> pad = TouchpadDevice::fromCaps(fakehid::touchPadCaps(2));
    ASSERT_NE(pad, nullptr);
    // The size comes from the X and Y physical ranges built by touchPadCaps: 122 mm by 61 mm.
    EXPECT_EQ(pad->widthMm(), 122);
    EXPECT_EQ(pad->heightMm(), 61);
}

// A hand-off as text: "frame" and its contacts as id:x:pressure in percent,
// with "!" for a lifted one, or "button up" / "button down".
std::string describe(const TouchpadHandoff& handoff)
{
    // A hand-off without contacts carries only the button state.
    if (!handoff.hasContacts) {
        return handoff.buttonDown ? "button down" : "button up";
    }
    std::string text = "frame";
    for (int i = 0; i < handoff.count; i++) {
        // Position and pressure are shown as rounded percentages, e.g. x 0.5 becomes 50; only x is
        // shown, not y.
        text += (i == 0 ? " " : ",") + std::to_string(handoff.contactIds[i]) + ":" +
                std::to_string(std::lround(handoff.x[i] * 100)) + ":" +
                std::to_string(std::lround(handoff.pressure[i] * 100)) + (handoff.down[i] ? "" : "!");
    }
    return text;
}

Finger finger(uint16_t link, uint32_t id)
{
    // Every other field keeps Finger's defaults: centred, pressure 512, tip and confidence on.
    return {.link = link, .id = id};
}

TEST(HidTouchpad, ReportsAssembleIntoFrames)
{
    // handoffs lists the descriptions in the order they are handed off; flatX builds the pad with
    // a flat X range.
    struct Case {
        const char* name;
        std::vector<Report> reports;
        std::vector<std::string> handoffs;
        bool flatX = false;
    };
    // 512 of 0..1023 is 50 %, 500 of 0..1000 is 50 %.
    const Case cases[] = {
        {"hybrid: count 3 then 0 and 0 with one scan time, one finger each",
         {{.contactCount = 3, .scanTime = 100, .fingers = {finger(1, 1)}},
          {.contactCount = 0, .scanTime = 100, .fingers = {finger(1, 2)}},
          {.contactCount = 0, .scanTime = 100, .fingers = {finger(1, 3)}}},
         {"frame 1:50:50,2:50:50,3:50:50"}},
        {"a frame in parallel mode, the clickpad pressed",
         {{.contactCount = 2, .scanTime = 7, .button = true, .fingers = {finger(1, 9), finger(2, 4)}}},
         {"frame 4:50:50,9:50:50"}},
        {"count 0 with a new scan time, then repeated: button only, then nothing",
         {{.contactCount = 0, .scanTime = 200},
          {.contactCount = 0, .scanTime = 200, .button = false},
          {.contactCount = 0, .scanTime = 200}},
         {"frame", "button up"}},
        {"a report without contact count: the button alone",
         {{.button = true}, {.fingers = {finger(1, 1)}}},
         {"button down"}},
        {"six fingers announced: five distinct ids kept",
         {{.contactCount = 6,
           .scanTime = 1,
           .fingers = {finger(1, 15), finger(2, 14), finger(3, 13), finger(4, 12), finger(5, 11), finger(6, 10)}}},
         {"frame 11:50:50,12:50:50,13:50:50,14:50:50,15:50:50"}},
        {"two collections with one id: the first kept",
         {{.contactCount = 2,
           .scanTime = 1,
           .fingers = {{.link = 1, .id = 7, .x = 100}, {.link = 2, .id = 7, .x = 900}, finger(3, 8)}}},
         {"frame 7:10:50,8:50:50"}},
        {"no id, x or y: no contact; no pressure: 0",
         {{.contactCount = 1,
           .scanTime = 1,
           .fingers = {{.link = 1},
                       {.link = 2, .id = 2, .x = std::nullopt},
                       {.link = 3, .id = 3, .y = std::nullopt},
                       {.link = 4, .id = 4, .pressure = std::nullopt}}}},
         {"frame 4:50:0"}},
        {"tip or confidence off: lifted",
         {{.contactCount = 2,
           .scanTime = 1,
           .fingers = {{.link = 1, .id = 1, .tip = false}, {.link = 2, .id = 2, .confidence = false}}}},
         {"frame 1:50:50!,2:50:50!"}},
        {"more than 16 usages on: the tip read contributes nothing",
         {{.contactCount = 1, .scanTime = 1, .fingers = {{.link = 1, .id = 1, .tip = false, .overflowUsages = true}}}},
         {"frame 1:50:50"}},
        {"an incomplete frame waits; a new scan time starts over",
         {{.contactCount = 2, .scanTime = 1, .fingers = {finger(1, 1)}},
          {.contactCount = 1, .scanTime = 2, .fingers = {finger(1, 5)}}},
         {"frame 5:50:50"}},
        {"logical maximum not above the minimum: 0",
         {{.contactCount = 1, .scanTime = 1, .fingers = {finger(1, 1)}}},
         {"frame 1:0:50"},
         true},
    };
    // From the cases: a frame completes once the announced number of contacts has arrived under
    // one scan time, even across reports whose count is 0; contacts come out ascending by id; at
    // most five are kept, the first collections read; a repeated id keeps its first contact; a
    // contact lacking id, x or y is skipped, a missing pressure reads 0.
    for (const Case& c : cases) {
        // A fresh pad per case, so a pending frame or last scan time cannot carry over; six finger
        // collections cover every case.
        std::unique_ptr<TouchpadDevice> pad = TouchpadDevice::fromCaps(fakehid::touchPadCaps(6, c.flatX));
        ASSERT_NE(pad, nullptr);
        std::vector<std::string> handoffs;
        // More from the cases: a count of 0 with a new scan time hands off an empty frame; a
        // repeat of that scan time with a button read hands off the button alone; a report without
        // contact count hands off only its button; a frame still short when a new scan time
        // arrives is dropped.
        for (const Report& report : c.reports) {
            // Report id 0 and empty bytes: the fake reader ignores the bytes.
            pad->handleReport(0, fakehid::Reader(report),
                              [&](const TouchpadHandoff& handoff) { handoffs.push_back(describe(handoff)); });
        }
        EXPECT_EQ(handoffs, c.handoffs) << c.name;
    }
}

TEST(HidTouchpad, CapsOfAnotherReportIdAreNotRead)
{
    // Every cap is tagged with report id 3.
    HidDeviceCaps caps = fakehid::touchPadCaps(1);
    for (HidCap& cap : caps.valueCaps) {
        cap.reportId = 3;
    }
    for (HidCap& cap : caps.buttonCaps) {
        cap.reportId = 3;
    }
    std::unique_ptr<TouchpadDevice> pad = TouchpadDevice::fromCaps(caps);
    const Report report = {.contactCount = 1, .scanTime = 1, .button = true, .fingers = {finger(1, 1)}};
    std::vector<std::string> handoffs;
    auto sink = [&](const TouchpadHandoff& handoff) { handoffs.push_back(describe(handoff)); };
    // A report with id 4 matches no cap, so nothing is read and nothing is handed off.
    pad->handleReport(4, fakehid::Reader(report), sink);
    EXPECT_TRUE(handoffs.empty());
    pad->handleReport(3, fakehid::Reader(report), sink);
    // The button was pressed, yet a frame with contacts is the only hand-off.
    EXPECT_EQ(handoffs, std::vector<std::string>{"frame 1:50:50"});
}

} // namespace
