// A precision touch pad as the HID parser would describe it: the caps of a
// pad with finger collections 1..fingers (tip, confidence, contact id, tip
// pressure 0..1023, X 0..1000 over 122 mm, Y 0..500 over 61 mm), the pad's
// contact count and scan time in collection 0, and a clickpad button; and
// the reads of one report, answered from a plain description of it.
#pragma once

#include "streaming/input/hidtouchpad.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace fakehid {

// HID usage pages: digitizer, generic desktop and button.
constexpr uint16_t kDigitizer = 0x0D;
constexpr uint16_t kDesktop = 0x01;
constexpr uint16_t kButtons = 0x09;

// A cap for one usage in one link collection (usageMin equals usageMax); all other fields keep
// HidCap's defaults.
inline HidCap usageCap(uint16_t page, uint16_t link, uint16_t usage)
{
    HidCap cap;
    cap.usagePage = page;
    cap.linkCollection = link;
    cap.usageMin = usage;
    cap.usageMax = usage;
    return cap;
}

inline HidCap valueCap(uint16_t page, uint16_t link, uint16_t usage, int32_t logicalMax)
{
    HidCap cap = usageCap(page, link, usage);
    cap.logicalMax = logicalMax;
    return cap;
}

// flatX: the X usage's logical maximum equals its minimum.
inline HidDeviceCaps touchPadCaps(uint16_t fingers, bool flatX = false)
{
    // Collection 0 holds the clickpad button, the contact count (maximum 5) and the scan time;
    // each finger gets its own link collection from 1.
    HidDeviceCaps caps;
    caps.usagePage = kDigitizer;
    caps.usage = 0x05;
    caps.buttonCaps.push_back(usageCap(kButtons, 0, 0x01));
    caps.valueCaps.push_back(valueCap(kDigitizer, 0, 0x54, 5));
    caps.valueCaps.push_back(valueCap(kDigitizer, 0, 0x56, 0xFFFF));
    for (uint16_t link = 1; link <= fingers; link++) {
        caps.buttonCaps.push_back(usageCap(kDigitizer, link, 0x42));
        caps.buttonCaps.push_back(usageCap(kDigitizer, link, 0x47));
        caps.valueCaps.push_back(valueCap(kDigitizer, link, 0x51, 255));
        caps.valueCaps.push_back(valueCap(kDigitizer, link, 0x30, 1023));
        // Physical 1220 at exponent -2 in centimetres is 12.2 cm, 122 mm; Y's 610 gives 61 mm.
        // flatX sets X's logical maximum to 0, equal to the minimum.
        HidCap x = valueCap(kDesktop, link, 0x30, flatX ? 0 : 1000);
        x.physicalMax = 1220;
        x.units = 0x11;        // centimetres
        x.unitsExponent = 0xE; // -2
        caps.valueCaps.push_back(x);
        HidCap y = valueCap(kDesktop, link, 0x31, 500);
        y.physicalMax = 610;
        y.units = 0x11;
        y.unitsExponent = 0xE;
        caps.valueCaps.push_back(y);
    }
    return caps;
}

// The defaults sit at the middle of each range: 500 of 0..1000, 250 of 0..500, 512 of 0..1023. A
// nullopt makes that read fail, as for a report that lacks the usage.
struct Finger {
    uint16_t link;
    std::optional<uint32_t> id;
    std::optional<uint32_t> x = 500;
    std::optional<uint32_t> y = 250;
    std::optional<uint32_t> pressure = 512;
    bool tip = true;
    bool confidence = true;
    // More digitizer usages on at once than a read has room for.
    bool overflowUsages = false;
};

// A nullopt field makes its read fail; fingers are looked up by link collection.
struct Report {
    std::optional<uint32_t> contactCount;
    std::optional<uint32_t> scanTime;
    std::optional<bool> button;
    std::vector<Finger> fingers;
};

class Reader : public HidReportReader
{
public:
    explicit Reader(const Report& report) : m_Report(report) {}

    bool usages(const std::vector<uint8_t>&, uint16_t page, uint16_t link, uint16_t* list,
                uint32_t* count) const override
    {
        std::vector<uint16_t> on;
        // Link 0 on the button page answers the clickpad button; with button unset the read fails,
        // with false it succeeds with no usages on.
        if (page == kButtons && link == 0) {
            if (!m_Report.button) {
                return false;
            }
            if (*m_Report.button) {
                on.push_back(0x01);
            }
        }
        else if (const Finger* finger = find(page == kDigitizer ? link : 0)) {
            if (finger->tip) {
                on.push_back(0x42);
            }
            if (finger->confidence) {
                on.push_back(0x47);
            }
            // Pushes usages from 0x60 until 17 are on, one more than 16; e.g. with tip off and
            // confidence on, 1 usage grows to 17.
            for (uint16_t usage = 0x60; finger->overflowUsages && on.size() <= 16; usage++) {
                on.push_back(usage);
            }
        }
        else {
            return false;
        }
        // A list with too little room fails without writing the list or the count.
        if (on.size() > *count) {
            return false;
        }
        std::copy(on.begin(), on.end(), list);
        *count = uint32_t(on.size());
        return true;
    }

    bool usageValue(const std::vector<uint8_t>&, uint16_t page, uint16_t link, uint16_t usage,
                    uint32_t* value) const override
    {
        std::optional<uint32_t> found;
        // Collection 0 answers only contact count and scan time; any other usage there fails.
        if (page == kDigitizer && link == 0) {
            found = usage == 0x54 ? m_Report.contactCount : usage == 0x56 ? m_Report.scanTime : std::nullopt;
        }
        else if (const Finger* finger = find(link)) {
            if (page == kDigitizer) {
                found = usage == 0x51 ? finger->id : usage == 0x30 ? finger->pressure : std::nullopt;
            }
            else if (page == kDesktop) {
                found = usage == 0x30 ? finger->x : usage == 0x31 ? finger->y : std::nullopt;
            }
        }
        // Any other page, usage or unset value fails and leaves *value untouched.
        if (!found) {
            return false;
        }
        *value = *found;
        return true;
    }

private:
    const Finger* find(uint16_t link) const
    {
        for (const Finger& finger : m_Report.fingers) {
            // Link 0 never matches, and of fingers sharing a link the first one wins.
            if (link != 0 && finger.link == link) {
                return &finger;
            }
        }
        return nullptr;
    }

    // Holds a reference, so the Report must outlive the Reader; the tests build each Reader inside
    // the call that uses it.
    const Report& m_Report;
};

} // namespace fakehid
