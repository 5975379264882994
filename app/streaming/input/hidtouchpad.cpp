/*
 * Turns precision touch pad input reports into complete contact frames. fromCaps accepts a
 * top-level digitizer touch pad collection and takes the pad's size in millimetres from the first
 * finger X and Y value caps. handleReport reads each report through the parser's button and value
 * reads, gathering fields per finger link collection. Fingers with a contact id, X and Y become
 * normalized contacts that collect in m_PendingContacts over one or more reports, until the count
 * announced at the frame's start is reached. A finished frame, or a button-only change outside a
 * frame, goes to the sink; the scan time separates frames and drops a repeated all-lifted report.
 */
#include "streaming/input/hidtouchpad.h"

#include <algorithm>
#include <cmath>

namespace {

// HID usage pages and usages that the reads below look for.
constexpr uint16_t kPageGenericDesktop = 0x01;
constexpr uint16_t kPageButton = 0x09;
constexpr uint16_t kPageDigitizer = 0x0D;
constexpr uint16_t kUsageTouchPad = 0x05;
constexpr uint16_t kUsageX = 0x30;
constexpr uint16_t kUsageY = 0x31;
constexpr uint16_t kUsageTipPressure = 0x30;
constexpr uint16_t kUsageTipSwitch = 0x42;
constexpr uint16_t kUsageConfidence = 0x47;
constexpr uint16_t kUsageContactId = 0x51;
constexpr uint16_t kUsageContactCount = 0x54;
constexpr uint16_t kUsageScanTime = 0x56;
constexpr uint16_t kUsageButton1 = 0x01;
// The usage list of one read; more usages on at once fail the read.
constexpr uint32_t kUsageListRoom = 16;

// The fields one report gives for one finger's link collection; each has-flag records that its
// read succeeded, and the min/max pairs keep the logical range of the cap the value came from, for
// normalizing.
struct FingerFields
{
    bool hasTip = false, tip = false;
    bool hasConfidence = false, confidence = false;
    bool hasContactId = false;
    uint32_t contactId = 0;
    bool hasX = false, hasY = false, hasPressure = false;
    uint32_t x = 0, y = 0, pressure = 0;
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0, pressureMin = 0, pressureMax = 0;
};

// Whether usage is among those on; false with the read failed.
bool readUsageOn(const HidReportReader& reader, const std::vector<uint8_t>& parserData,
                 uint16_t page, uint16_t link, uint16_t usage, bool* on)
{
    uint16_t list[kUsageListRoom];
    // count enters as the room of the list and comes back as the number of usages that are on.
    uint32_t count = kUsageListRoom;
    if (!reader.usages(parserData, page, link, list, &count)) {
        return false;
    }
    // Capping the returned count keeps std::find inside the array whatever the reader reports.
    count = std::min(count, kUsageListRoom);
    *on = std::find(list, list + count, usage) != list + count;
    return true;
}

}  // namespace

// Works in double so max - min cannot overflow int32_t; e.g. raw 512 in 0..1023 gives 512/1023 ≈
// 0.5005, while raw 2000 in that range clamps to 1.
float normalizeHidValue(uint32_t raw, int32_t logicalMin, int32_t logicalMax)
{
    // An empty or inverted range has no scale; 0 avoids a division by zero or by a negative span.
    if (logicalMax <= logicalMin) {
        return 0.0f;
    }
    const double value =
        (double(raw) - double(logicalMin)) / (double(logicalMax) - double(logicalMin));
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Millimetres = range × 10^exponent in centimetres (× 10) or inches (× 25.4). E.g. physical
// 0..1050, SI linear length, exponent nibble 0xE (-2): 1050 × 0.01 = 10.5 cm, × 10 = 105 mm.
uint16_t touchpadPhysicalSize(const HidCap& cap)
{
    const int64_t range = int64_t(cap.physicalMax) - int64_t(cap.physicalMin);
    if (range <= 0) {
        return 0;
    }
    // Low nibble: the system (1 SI linear, 3 English linear); second
    // nibble: the exponent of length, which must be 1.
    const uint32_t system = cap.units & 0xF;
    // Any bit above the low byte adds another dimension to the unit, so it is no longer a plain
    // length.
    if ((system != 1 && system != 3) || ((cap.units >> 4) & 0xF) != 1 || (cap.units & ~0xFFu)) {
        return 0;
    }
    // The exponent is a signed 4-bit value: nibbles 8..15 stand for -8..-1, so 0xE becomes -2.
    int exponent = int(cap.unitsExponent & 0xF);
    if (exponent >= 8) {
        exponent -= 16;
    }
    const double millimetres =
        std::pow(10.0, exponent) * double(range) * (system == 1 ? 10.0 : 25.4);
    // Guards the cast below against a non-finite product.
    if (!std::isfinite(millimetres) || millimetres <= 0) {
        return 0;
    }
    // Clamped into the uint16_t range before the cast; a size under 1 mm becomes 1 rather than the
    // 0 that means unknown.
    return static_cast<uint16_t>(std::round(std::clamp(millimetres, 1.0, 65535.0)));
}

// Only a top-level collection with the digitizer page's touch pad usage and at least one value cap
// is accepted. Width and height stay 0 when no finger X or Y cap exists or its unit is not a
// length.
std::unique_ptr<TouchpadDevice> TouchpadDevice::fromCaps(HidDeviceCaps caps)
{
    if (caps.usagePage != kPageDigitizer || caps.usage != kUsageTouchPad ||
        caps.valueCaps.empty()) {
        return nullptr;
    }
    auto device = std::unique_ptr<TouchpadDevice>(new TouchpadDevice);
    bool haveWidth = false;
    bool haveHeight = false;
    for (const HidCap& cap : caps.valueCaps) {
        // The fingers' axes; link collection 0 is the pad as a whole.
        if (cap.usagePage != kPageGenericDesktop || cap.linkCollection == 0) {
            continue;
        }
        // The first matching X cap decides the width; later X caps never overwrite it, even when
        // the first gave 0.
        if (!haveWidth && cap.includes(kUsageX)) {
            device->m_WidthMm = touchpadPhysicalSize(cap);
            haveWidth = true;
        }
        if (!haveHeight && cap.includes(kUsageY)) {
            device->m_HeightMm = touchpadPhysicalSize(cap);
            haveHeight = true;
        }
    }
    // The caps are moved in only after the loop, which reads them through the parameter.
    device->m_Caps = std::move(caps);
    return device;
}

// hasContacts stays false and count 0, so the handoff carries only the clickpad button and the pad
// size.
void TouchpadDevice::sendButtonOnly(const TouchpadHandoffSink& sink) const
{
    TouchpadHandoff handoff;
    handoff.buttonDown = m_ButtonDown;
    handoff.widthMm = m_WidthMm;
    handoff.heightMm = m_HeightMm;
    sink(handoff);
}

void TouchpadDevice::handleReport(uint8_t reportId, const HidReportReader& reader,
                                  const TouchpadHandoffSink& sink)
{
    // Set by any successful read; a report where every read fails holds no data of this pad and is
    // dropped at the check below.
    bool carried = false;
    bool hasButton = false, button = false;
    bool hasContactCount = false, hasScanTime = false;
    uint32_t contactCount = 0, scanTime = 0;
    // Keying by link collection lets a finger's button fields and value fields meet in one entry.
    std::map<uint16_t, FingerFields> fingers;  // by link collection, ascending

    // A cap with report id 0 is taken to apply to every report.
    auto applies = [reportId](const HidCap& cap) {
        return cap.reportId == 0 || cap.reportId == reportId;
    };
    auto readValue = [&](const HidCap& cap, uint16_t usage, uint32_t* value) {
        const bool ok =
            reader.usageValue(m_Caps.parserData, cap.usagePage, cap.linkCollection, usage, value);
        carried |= ok;
        return ok;
    };
    auto readOn = [&](const HidCap& cap, uint16_t usage, bool* on) {
        const bool ok =
            readUsageOn(reader, m_Caps.parserData, cap.usagePage, cap.linkCollection, usage, on);
        carried |= ok;
        return ok;
    };

    // The clickpad button may come from any collection; tip switch and confidence only from finger
    // collections, which have a link collection other than 0.
    for (const HidCap& cap : m_Caps.buttonCaps) {
        if (!applies(cap)) {
            continue;
        }
        if (cap.usagePage == kPageButton && cap.includes(kUsageButton1)) {
            // Accumulated, so one successful read of Button 1 in any cap counts as the button
            // being reported.
            hasButton |= readOn(cap, kUsageButton1, &button);
        }
        if (cap.usagePage != kPageDigitizer || cap.linkCollection == 0) {
            continue;
        }
        FingerFields& finger = fingers[cap.linkCollection];
        if (cap.includes(kUsageTipSwitch) && readOn(cap, kUsageTipSwitch, &finger.tip)) {
            finger.hasTip = true;
        }
        if (cap.includes(kUsageConfidence) && readOn(cap, kUsageConfidence, &finger.confidence)) {
            finger.hasConfidence = true;
        }
    }

    // Contact count and scan time come from the pad's collection 0; contact id, pressure, X and Y
    // from the finger collections.
    for (const HidCap& cap : m_Caps.valueCaps) {
        if (!applies(cap)) {
            continue;
        }
        if (cap.usagePage == kPageDigitizer && cap.linkCollection == 0) {
            if (cap.includes(kUsageContactCount) &&
                readValue(cap, kUsageContactCount, &contactCount)) {
                hasContactCount = true;
            }
            if (cap.includes(kUsageScanTime) && readValue(cap, kUsageScanTime, &scanTime)) {
                hasScanTime = true;
            }
            continue;
        }
        if (cap.linkCollection == 0) {
            continue;
        }
        FingerFields& finger = fingers[cap.linkCollection];
        // Tip pressure and X share the usage number 0x30, so the page check decides which field a
        // cap fills.
        if (cap.usagePage == kPageDigitizer) {
            if (cap.includes(kUsageContactId) &&
                readValue(cap, kUsageContactId, &finger.contactId)) {
                finger.hasContactId = true;
            }
            if (cap.includes(kUsageTipPressure) &&
                readValue(cap, kUsageTipPressure, &finger.pressure)) {
                finger.hasPressure = true;
                finger.pressureMin = cap.logicalMin;
                finger.pressureMax = cap.logicalMax;
            }
        }
        else if (cap.usagePage == kPageGenericDesktop) {
            if (cap.includes(kUsageX) && readValue(cap, kUsageX, &finger.x)) {
                finger.hasX = true;
                finger.xMin = cap.logicalMin;
                finger.xMax = cap.logicalMax;
            }
            if (cap.includes(kUsageY) && readValue(cap, kUsageY, &finger.y)) {
                finger.hasY = true;
                finger.yMin = cap.logicalMin;
                finger.yMax = cap.logicalMax;
            }
        }
    }

    if (!carried) {
        return;
    }

    std::vector<std::pair<uint32_t, Contact>> reported;
    for (const auto& [link, finger] : fingers) {
        // A finger needs an id and both coordinates; one missing them is left out of the frame.
        if (!finger.hasContactId || !finger.hasX || !finger.hasY) {
            continue;
        }
        // A contact counts as down unless its tip switch or its confidence was read and found off;
        // a finger reporting neither is down.
        const Contact contact = {
            normalizeHidValue(finger.x, finger.xMin, finger.xMax),
            normalizeHidValue(finger.y, finger.yMin, finger.yMax),
            finger.hasPressure
                ? normalizeHidValue(finger.pressure, finger.pressureMin, finger.pressureMax)
                : 0.0f,
            !((finger.hasTip && !finger.tip) || (finger.hasConfidence && !finger.confidence)),
        };
        reported.emplace_back(finger.contactId, contact);
    }

    // The button state carries over reports that do not include it.
    if (hasButton) {
        m_ButtonDown = button;
    }
    // Outside a frame, a report without a contact count opens nothing: its fingers are dropped and
    // only a button read is passed on.
    if (!hasContactCount && !m_FrameInProgress) {
        if (hasButton) {
            sendButtonOnly(sink);
        }
        return;
    }

    // A differing scan time with a count starts a new frame even while one is unfinished,
    // discarding the unfinished one.
    const bool scanTimeDiffers = hasScanTime && m_FrameHasScanTime && scanTime != m_FrameScanTime;
    // E.g. the last frame went out at scan time 1200, no frame is open, and this report also says
    // 1200.
    const bool duplicate =
        !m_FrameInProgress && hasScanTime && m_LastHasScanTime && scanTime == m_LastScanTime;
    // A repeat of the all-lifted report of a frame already sent.
    if (hasContactCount && contactCount == 0 && duplicate) {
        if (hasButton) {
            sendButtonOnly(sink);
        }
        return;
    }

    // Starts a frame: pending contacts cleared and this report's count, e.g. 3, becomes the number
    // of contacts to wait for.
    if (hasContactCount && (!m_FrameInProgress || scanTimeDiffers)) {
        m_PendingContacts.clear();
        m_ExpectedContacts = contactCount;
        m_FrameInProgress = true;
        m_FrameScanTime = scanTime;
        m_FrameHasScanTime = hasScanTime;
    }
    else if (hasContactCount && contactCount != 0) {
        // Hybrid reporting sends the count in the frame's first report only.
        m_ExpectedContacts = contactCount;
    }

    // At most kMaxTouchpadFrameContacts are kept. A count of 0 gives limit 0, which sends the
    // frame at once with no contacts, all fingers lifted.
    const size_t limit = std::min<uint32_t>(m_ExpectedContacts, kMaxTouchpadFrameContacts);
    // emplace keeps the entry already pending for a repeated id, so a duplicate id does not count
    // twice toward the limit.
    for (const auto& [id, contact] : reported) {
        if (m_PendingContacts.size() >= limit) {
            break;
        }
        m_PendingContacts.emplace(id, contact);
    }
    // E.g. 3 expected and 2 gathered so far: the frame stays open.
    if (limit != 0 && m_PendingContacts.size() < limit) {
        return;  // the frame's further reports are still to come
    }

    TouchpadHandoff handoff;
    handoff.hasContacts = true;
    // m_PendingContacts is ordered by id, so contacts go out in ascending id order.
    for (const auto& [id, contact] : m_PendingContacts) {
        if (handoff.count == int(limit)) {
            break;
        }
        handoff.contactIds[handoff.count] = id;
        handoff.x[handoff.count] = contact.x;
        handoff.y[handoff.count] = contact.y;
        handoff.pressure[handoff.count] = contact.pressure;
        handoff.down[handoff.count] = contact.down;
        handoff.count++;
    }
    handoff.buttonDown = m_ButtonDown;
    handoff.widthMm = m_WidthMm;
    handoff.heightMm = m_HeightMm;
    // The sent frame's scan time is kept to recognize a repeated all-lifted report; all frame
    // state is reset before the sink runs.
    m_LastScanTime = m_FrameScanTime;
    m_LastHasScanTime = m_FrameHasScanTime;
    m_PendingContacts.clear();
    m_ExpectedContacts = 0;
    m_FrameInProgress = false;
    m_FrameHasScanTime = false;
    sink(handoff);
}
