// The Windows calls of USB forwarding: whether the usbipd service and its USB
// filter driver run, and the elevated start of the usbipd tool. Plain C++ so
// that the Windows file compiles without Qt. Elsewhere usbipd-win does not
// exist: the query answers CheckFailed and the launch fails.
#pragma once

#include <string>

namespace UsbForwarding {

enum class ServiceQuery {
    Ready,           // the "usbipd" service and the "VBoxUSBMon" driver both run
    ServiceStopped,  // the "usbipd" service does not run
    DriverStopped,   // the service runs, the driver does not
    CheckFailed,     // the Service Control Manager or a service could not be asked
};

// Asks the Service Control Manager for "usbipd" and then "VBoxUSBMon" with
// connect and query-status access only. Holds no state; any thread.
ServiceQuery queryUsbipdServices();

// Starts `program` through the shell's "runas" verb (elevation prompt) with
// `parameters` as its command line, no working folder and a hidden window.
// True when the shell reports the launch as started; the program is not
// waited for.
bool launchElevated(const std::wstring& program, const std::wstring& parameters);

}  // namespace UsbForwarding
