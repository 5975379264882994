// The touchpad step of setWindow: precision touch pads through Raw Input
// when the user wants the native touchpad and SDL does not already deliver
// the pad as a touch device. Registration and the message hook are Windows'
// (rawtouchpad_win.cpp); elsewhere the window has no HWND and the step ends.
// The device table that hands a pad's frames to the handler is here too.
#include "streaming/input/hidtouchpad.h"
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"

void StreamInputHandler::attachRawTouchpadInput()
{
    if (!m_Touchpad.touchpadRawInputEnabled || m_Touchpad.rawInputContext != nullptr) {
        return;
    }
    const TouchDeviceQueries& queries = touchDeviceQueries();
    for (int i = 0; i < queries.numTouchDevices(); i++) {
        if (queries.touchDeviceType(queries.touchDevice(i)) == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE) {
            return;
        }
    }
    void* window = windowsHandleOf(m_Window);
    if (window == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                    "Windows touchpad Raw Input unavailable: SDL window has no HWND");
        return;
    }
    m_Touchpad.rawInputContext.reset(registerRawTouchpadInput(window));
}

TouchpadDeviceTable::TouchpadDeviceTable(StreamInputHandler* owner) : m_Owner(owner) {}

TouchpadDevice* TouchpadDeviceTable::lookup(void* device, const Examiner& examine)
{
    auto it = m_Devices.find(device);
    if (it == m_Devices.end()) {
        HidDeviceCaps caps;
        std::unique_ptr<TouchpadDevice> pad;
        if (examine(device, &caps)) {
            pad = TouchpadDevice::fromCaps(std::move(caps));
        }
        it = m_Devices.emplace(device, std::move(pad)).first;
    }
    return it->second.get();
}

void TouchpadDeviceTable::handleReport(void* device, TouchpadDevice& pad, uint8_t reportId,
                                       const HidReportReader& reader)
{
    pad.handleReport(reportId, reader, [this, device](const TouchpadHandoff& frame) {
        const bool contacts = frame.hasContacts;
        m_Owner->handleRawTouchpadReport(device, contacts ? frame.contactIds : nullptr,
                                         contacts ? frame.x : nullptr, contacts ? frame.y : nullptr,
                                         contacts ? frame.pressure : nullptr,
                                         contacts ? frame.down : nullptr, frame.count, contacts,
                                         frame.buttonDown, frame.widthMm, frame.heightMm);
    });
}

void TouchpadDeviceTable::deviceArrived(void* device)
{
    m_Devices.erase(device);
}

void TouchpadDeviceTable::deviceRemoved(void* device)
{
    m_Devices.erase(device);
    m_Owner->releaseRawTouchpadContacts(device);
}
