// usbipd-win and its service exist only on Windows. Linux's own usbipd is a
// different program that would start a USB/IP server, so nothing here runs it.
#include "bridging/usbforwarding/usbservicecontrol.h"

namespace UsbForwarding {

ServiceQuery queryUsbipdServices()
{
    return ServiceQuery::CheckFailed;
}

bool launchElevated(const std::wstring&, const std::wstring&)
{
    return false;
}

}  // namespace UsbForwarding
