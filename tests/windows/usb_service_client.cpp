// The USB forwarding Windows calls under wine, whose prefix has neither the
// usbipd service nor its driver: the Service Control Manager answers, the
// service cannot be opened, so the query reports that it could not check; an
// elevated launch of a program that does not exist fails without a dialog.
#include "wincheck.h"

#include "bridging/usbforwarding/usbservicecontrol.h"

#include <windows.h>

int main()
{
    using UsbForwarding::ServiceQuery;

    WINCHECK_CASE("service manager reachable");
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    CHECK(manager != nullptr);
    if (manager != nullptr) {
        CloseServiceHandle(manager);
    }

    WINCHECK_CASE("no usbipd service");
    CHECK(UsbForwarding::queryUsbipdServices() == ServiceQuery::CheckFailed);

    WINCHECK_CASE("elevated launch of a missing program");
    CHECK(!UsbForwarding::launchElevated(L"C:\\no-such-folder\\usbipd.exe", L"bind --busid \"1-4\""));

    return WINCHECK_RESULT();
}
