// Precision touch pads read as HID devices: which devices are touch pads,
// how one input report becomes fingers, and how reports become contact
// frames for the handler. The HID parser itself is the system's (Windows);
// it reaches this code as the caps of a device and the reads of one report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class StreamInputHandler;

// The fields of a HID button or value capability that matter here.
struct HidCap
{
    uint16_t usagePage = 0;
    uint8_t reportId = 0;
    uint16_t linkCollection = 0;
    bool isRange = false;
    uint16_t usageMin = 0;  // the usage itself when not a range
    uint16_t usageMax = 0;
    // Value caps only.
    int32_t logicalMin = 0, logicalMax = 0;
    int32_t physicalMin = 0, physicalMax = 0;
    uint32_t units = 0;
    uint32_t unitsExponent = 0;

    bool includes(uint16_t usage) const
    {
        return isRange ? usage >= usageMin && usage <= usageMax : usage == usageMin;
    }
};

// A device's top-level collection and its input caps.
struct HidDeviceCaps
{
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    std::vector<HidCap> buttonCaps;
    std::vector<HidCap> valueCaps;
    // The parser's own description of the device, handed back to each read.
    std::vector<uint8_t> parserData;
};

// The reads of one input report, answered by the HID parser.
class HidReportReader
{
public:
    virtual ~HidReportReader() = default;
    // The usages of a page that are on in a link collection; *count holds
    // the room on entry. False when the read fails (more usages on than
    // there is room for, among others).
    virtual bool usages(const std::vector<uint8_t>& parserData, uint16_t usagePage,
                        uint16_t linkCollection, uint16_t* list, uint32_t* count) const = 0;
    virtual bool usageValue(const std::vector<uint8_t>& parserData, uint16_t usagePage,
                            uint16_t linkCollection, uint16_t usage, uint32_t* value) const = 0;
};

// (raw - min) / (max - min) clamped to 0..1; 0 for an empty range.
float normalizeHidValue(uint32_t raw, int32_t logicalMin, int32_t logicalMax);

// Millimetres spanned by a value cap's physical range; 0 when its unit is
// not a length in centimetres or inches, or the range is unusable.
uint16_t touchpadPhysicalSize(const HidCap& cap);

constexpr int kMaxTouchpadFrameContacts = 5;

// What the handler is given: a complete frame (contacts in ascending id
// order) or, without contacts, the clickpad button alone.
struct TouchpadHandoff
{
    bool hasContacts = false;
    int count = 0;
    uint32_t contactIds[kMaxTouchpadFrameContacts] = {};
    float x[kMaxTouchpadFrameContacts] = {};
    float y[kMaxTouchpadFrameContacts] = {};
    float pressure[kMaxTouchpadFrameContacts] = {};
    bool down[kMaxTouchpadFrameContacts] = {};
    bool buttonDown = false;
    uint16_t widthMm = 0;
    uint16_t heightMm = 0;
};
using TouchpadHandoffSink = std::function<void(const TouchpadHandoff&)>;

// One touch pad: its caps, size and the frame being assembled.
class TouchpadDevice
{
public:
    // Null when the caps are not those of a usable touch pad.
    static std::unique_ptr<TouchpadDevice> fromCaps(HidDeviceCaps caps);

    // One input report (reportId: its first byte). Reports without touch
    // pad data are skipped.
    void handleReport(uint8_t reportId, const HidReportReader& reader,
                      const TouchpadHandoffSink& sink);

    uint16_t widthMm() const { return m_WidthMm; }
    uint16_t heightMm() const { return m_HeightMm; }

private:
    struct Contact
    {
        float x, y, pressure;
        bool down;
    };
    void sendButtonOnly(const TouchpadHandoffSink& sink) const;

    HidDeviceCaps m_Caps;
    uint16_t m_WidthMm = 0;
    uint16_t m_HeightMm = 0;
    bool m_ButtonDown = false;
    uint32_t m_ExpectedContacts = 0;
    bool m_FrameInProgress = false;
    uint32_t m_FrameScanTime = 0;
    bool m_FrameHasScanTime = false;
    uint32_t m_LastScanTime = 0;
    bool m_LastHasScanTime = false;
    std::map<uint32_t, Contact> m_PendingContacts;  // by contact id
};

// The touch pads of one stream window by device handle. A device is
// examined on its first report; one that is not a touch pad stays ignored
// until the system announces a change of that device.
class TouchpadDeviceTable
{
public:
    // Fills the caps of a device; false when they cannot be had.
    using Examiner = std::function<bool(void* device, HidDeviceCaps* caps)>;

    explicit TouchpadDeviceTable(StreamInputHandler* owner);

    // The pad of a device, examined on first sight; null when the device
    // is not a usable touch pad.
    TouchpadDevice* lookup(void* device, const Examiner& examine);
    // One input report of the device's pad, its frames handed to the owner.
    void handleReport(void* device, TouchpadDevice& pad, uint8_t reportId,
                      const HidReportReader& reader);
    // Plugged in: examined afresh on its next report.
    void deviceArrived(void* device);
    // Unplugged: forgotten, and its contacts end on the host.
    void deviceRemoved(void* device);

private:
    StreamInputHandler* m_Owner;
    std::unordered_map<void*, std::unique_ptr<TouchpadDevice>> m_Devices;  // null: not a pad
};
