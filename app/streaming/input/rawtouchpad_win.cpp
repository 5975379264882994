// Precision touch pads through Raw Input: the stream window registered for
// HID touch pads, SDL's Windows message hook receiving WM_INPUT and device
// changes, and the HID parser answering the reads of each report.
#include "streaming/input/hidtouchpad.h"
#include "streaming/input/input.h"

#include <windows.h>

// mingw-w64's hidpi.h uses the usage types without including them.
#include <hidusage.h>

#include <hidpi.h>

#include <SDL_system.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

constexpr USHORT kPageDigitizer = 0x000D;
constexpr USHORT kUsageTouchPad = 0x0005;

}  // namespace

struct TouchpadRawInputContext
{
    // The device table is given the handler, so frames parsed from reports reach it.
    explicit TouchpadRawInputContext(StreamInputHandler* handler) : owner(handler), devices(handler)
    {
    }
    // Deleting the context unregisters the pad and clears the message hook first.
    ~TouchpadRawInputContext() { detach(); }

    void detach();

    StreamInputHandler* owner;
    HWND window = nullptr;  // the Raw Input target; null when not registered
    TouchpadDeviceTable devices;
};

namespace {

// The reads of one report through the HID parser.
class HidParserReader : public HidReportReader
{
public:
    // HidP functions take a non-const report pointer, so the const is cast away; the reads never
    // write to the report.
    HidParserReader(const BYTE* report, ULONG length)
        : m_Report(reinterpret_cast<PCHAR>(const_cast<BYTE*>(report))), m_Length(length)
    {
    }

    bool usages(const std::vector<uint8_t>& parserData, uint16_t usagePage, uint16_t linkCollection,
                uint16_t* list, uint32_t* count) const override
    {
        // *count gives the list's room on entry; it is updated only on success, with the number of
        // usages read.
        ULONG length = *count;
        if (HidP_GetUsages(HidP_Input, usagePage, linkCollection, list, &length,
                           preparsed(parserData), m_Report, m_Length) != HIDP_STATUS_SUCCESS) {
            return false;
        }
        *count = length;
        return true;
    }

    bool usageValue(const std::vector<uint8_t>& parserData, uint16_t usagePage,
                    uint16_t linkCollection, uint16_t usage, uint32_t* value) const override
    {
        ULONG read = 0;
        if (HidP_GetUsageValue(HidP_Input, usagePage, linkCollection, usage, &read,
                               preparsed(parserData), m_Report, m_Length) != HIDP_STATUS_SUCCESS) {
            return false;
        }
        *value = read;
        return true;
    }

private:
    // parserData holds the preparsed data bytes that examineDevice read for this device.
    static PHIDP_PREPARSED_DATA preparsed(const std::vector<uint8_t>& parserData)
    {
        return reinterpret_cast<PHIDP_PREPARSED_DATA>(const_cast<uint8_t*>(parserData.data()));
    }

    PCHAR m_Report;
    ULONG m_Length;
};

template <typename Caps>
HidCap capOf(const Caps& caps)
{
    HidCap cap;
    cap.usagePage = caps.UsagePage;
    cap.reportId = caps.ReportID;
    cap.linkCollection = caps.LinkCollection;
    cap.isRange = caps.IsRange;
    // A single usage is stored as a range with equal ends, so readers can treat every cap as a
    // range.
    cap.usageMin = caps.IsRange ? caps.Range.UsageMin : caps.NotRange.Usage;
    cap.usageMax = caps.IsRange ? caps.Range.UsageMax : caps.NotRange.Usage;
    return cap;
}

// The device's preparsed data and input caps; any failure leaves the
// device unusable, without a log line.
bool examineDevice(void* device, HidDeviceCaps* caps)
{
    UINT size = 0;
    // The first call only asks for the size; UINT(-1) marks an error and a zero size gives nothing
    // to parse.
    if (GetRawInputDeviceInfoW(device, RIDI_PREPARSEDDATA, nullptr, &size) == UINT(-1) ||
        size == 0) {
        return false;
    }
    std::vector<uint8_t> data(size);
    UINT room = size;
    const UINT read = GetRawInputDeviceInfoW(device, RIDI_PREPARSEDDATA, data.data(), &room);
    // The read must fill exactly the size reported before; anything else is treated as a failure.
    if (read == 0 || read == UINT(-1) || read != size || read > data.size()) {
        return false;
    }
    data.resize(read);
    auto preparsed = reinterpret_cast<PHIDP_PREPARSED_DATA>(data.data());

    HIDP_CAPS hidCaps = {};
    if (HidP_GetCaps(preparsed, &hidCaps) != HIDP_STATUS_SUCCESS) {
        return false;
    }
    caps->usagePage = hidCaps.UsagePage;
    caps->usage = hidCaps.Usage;

    // Button caps are optional: a device without them is still usable.
    if (hidCaps.NumberInputButtonCaps > 0) {
        std::vector<HIDP_BUTTON_CAPS> buttons(hidCaps.NumberInputButtonCaps);
        USHORT count = hidCaps.NumberInputButtonCaps;
        if (HidP_GetButtonCaps(HidP_Input, buttons.data(), &count, preparsed) !=
            HIDP_STATUS_SUCCESS) {
            return false;
        }
        for (USHORT i = 0; i < count && i < buttons.size(); i++) {
            caps->buttonCaps.push_back(capOf(buttons[i]));
        }
    }

    // A device with no input value caps has no coordinates to report, so it is unusable.
    if (hidCaps.NumberInputValueCaps == 0) {
        return false;
    }
    std::vector<HIDP_VALUE_CAPS> values(hidCaps.NumberInputValueCaps);
    USHORT count = hidCaps.NumberInputValueCaps;
    if (HidP_GetValueCaps(HidP_Input, values.data(), &count, preparsed) != HIDP_STATUS_SUCCESS) {
        return false;
    }
    // The loop is bounded both by the count the parser returned and by the vector's size.
    for (USHORT i = 0; i < count && i < values.size(); i++) {
        HidCap cap = capOf(values[i]);
        cap.logicalMin = values[i].LogicalMin;
        cap.logicalMax = values[i].LogicalMax;
        cap.physicalMin = values[i].PhysicalMin;
        cap.physicalMax = values[i].PhysicalMax;
        cap.units = values[i].Units;
        cap.unitsExponent = values[i].UnitsExp;
        caps->valueCaps.push_back(cap);
    }
    // The preparsed data is stored only once every step has succeeded.
    caps->parserData = std::move(data);
    return true;
}

// One WM_INPUT: malformed or truncated data is dropped silently.
void handleRawInput(TouchpadRawInputContext& context, HRAWINPUT input)
{
    RAWINPUTHEADER header = {};
    UINT headerSize = sizeof(header);
    // The header alone names the device; any input other than HID is dropped.
    if (GetRawInputData(input, RID_HEADER, &header, &headerSize, sizeof(RAWINPUTHEADER)) !=
            sizeof(RAWINPUTHEADER) ||
        header.dwType != RIM_TYPEHID) {
        return;
    }
    // A device is examined only on its first report; an unusable one is cached as null and ignored
    // until its arrival is reported again.
    TouchpadDevice* pad = context.devices.lookup(header.hDevice, examineDevice);
    if (pad == nullptr) {
        return;
    }

    UINT size = 0;
    // With a null buffer the call returns 0 and sets size; any other return is an error.
    if (GetRawInputData(input, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 ||
        size == 0) {
        return;
    }
    std::vector<BYTE> buffer(size, 0);
    UINT room = size;
    const UINT read =
        GetRawInputData(input, RID_INPUT, buffer.data(), &room, sizeof(RAWINPUTHEADER));
    // The HID reports start at bRawData: dwCount reports, each dwSizeHid bytes long.
    const size_t reportsOffset = offsetof(RAWINPUT, data.hid.bRawData);
    if (read == UINT(-1) || read != size || read < reportsOffset) {
        return;
    }
    const auto* raw = reinterpret_cast<const RAWINPUT*>(buffer.data());
    const DWORD reportSize = raw->data.hid.dwSizeHid;
    const DWORD reportCount = raw->data.hid.dwCount;
    // The 64-bit product cannot overflow; for example, two reports of 30 bytes need 60 bytes after
    // the offset, or the input is dropped.
    if (raw->header.dwType != RIM_TYPEHID || reportSize == 0 || reportCount == 0 ||
        uint64_t(reportSize) * reportCount > read - reportsOffset) {
        return;
    }
    for (DWORD i = 0; i < reportCount; i++) {
        const BYTE* report = buffer.data() + reportsOffset + size_t(i) * reportSize;
        // The first byte of each report is passed as its report id.
        context.devices.handleReport(header.hDevice, *pad, report[0],
                                     HidParserReader(report, reportSize));
    }
}

void SDLCALL touchpadRawInputHook(void* userdata, void* hWnd, unsigned int message, Uint64 wParam,
                                  Sint64 lParam)
{
    auto* context = static_cast<TouchpadRawInputContext*>(userdata);
    // SDL calls the hook for messages of all its windows; only the registered target's are
    // handled.
    if (context == nullptr || context->window == nullptr || hWnd != context->window) {
        return;
    }
    if (message == WM_INPUT) {
        handleRawInput(*context, reinterpret_cast<HRAWINPUT>(lParam));
    }
    else if (message == WM_INPUT_DEVICE_CHANGE) {
        void* device = reinterpret_cast<void*>(lParam);
        // An arrival drops the cached entry, so the device is examined afresh on its next report;
        // a removal also releases that device's contacts.
        if (wParam == GIDC_ARRIVAL) {
            context->devices.deviceArrived(device);
        }
        else if (wParam == GIDC_REMOVAL) {
            context->devices.deviceRemoved(device);
        }
    }
}

}  // namespace

void TouchpadRawInputContext::detach()
{
    if (window == nullptr) {
        return;
    }
    // Clearing SDL's hook stops further calls with this context before the registration goes.
    SDL_SetWindowsMessageHook(nullptr, nullptr);
    // Removal names the same page and usage as registration, with a null target as RIDEV_REMOVE
    // requires.
    RAWINPUTDEVICE device = {kPageDigitizer, kUsageTouchPad, RIDEV_REMOVE, nullptr};
    if (!RegisterRawInputDevices(&device, 1, sizeof(device))) {
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "Windows touchpad Raw Input removal failed: error=%lu",
                    GetLastError());
    }
    // A null window makes a second detach, such as the one in the destructor, do nothing.
    window = nullptr;
}

TouchpadRawInputContext* StreamInputHandler::registerRawTouchpadInput(void* window)
{
    // The context exists before registration so that a failure frees it through the unique_ptr.
    auto context = std::make_unique<TouchpadRawInputContext>(this);
    // Without an input sink: reports come only while the window is in front.
    RAWINPUTDEVICE device = {kPageDigitizer, kUsageTouchPad, RIDEV_DEVNOTIFY,
                             static_cast<HWND>(window)};
    if (!RegisterRawInputDevices(&device, 1, sizeof(device))) {
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                    "Windows touchpad Raw Input registration failed: error=%lu", GetLastError());
        return nullptr;
    }
    // The window is set only after registration succeeds, so detach never removes a registration
    // that was not made.
    context->window = static_cast<HWND>(window);
    // The hook is installed with the context as userdata; release then hands ownership to the
    // caller, whose deleter ends it.
    SDL_SetWindowsMessageHook(touchpadRawInputHook, context.get());
    return context.release();
}

void StreamInputHandler::RawInputContextDeleter::operator()(TouchpadRawInputContext* context) const
{
    // The destructor runs detach, so the delete both unregisters the pad and frees the device
    // table.
    delete context;
}
