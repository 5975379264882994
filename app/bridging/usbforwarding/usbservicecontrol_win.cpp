#include "bridging/usbforwarding/usbservicecontrol.h"

#include <windows.h>

#include <shellapi.h>

namespace UsbForwarding {

namespace {

// The running state of one service: true or false in `running`; false as the
// result when the service cannot be opened or queried.
bool serviceRunning(SC_HANDLE manager, const wchar_t* name, bool* running)
{
    SC_HANDLE service = OpenServiceW(manager, name, SERVICE_QUERY_STATUS);
    if (service == nullptr) {
        return false;
    }
    SERVICE_STATUS status = {};
    const BOOL queried = QueryServiceStatus(service, &status);
    CloseServiceHandle(service);
    if (!queried) {
        return false;
    }
    *running = status.dwCurrentState == SERVICE_RUNNING;
    return true;
}

}  // namespace

ServiceQuery queryUsbipdServices()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (manager == nullptr) {
        return ServiceQuery::CheckFailed;
    }
    const struct
    {
        const wchar_t* name;
        ServiceQuery whenStopped;
    } services[] = {
        {L"usbipd", ServiceQuery::ServiceStopped},
        {L"VBoxUSBMon", ServiceQuery::DriverStopped},
    };
    ServiceQuery answer = ServiceQuery::Ready;
    for (const auto& service : services) {
        bool running = false;
        if (!serviceRunning(manager, service.name, &running)) {
            answer = ServiceQuery::CheckFailed;
            break;
        }
        if (!running) {
            answer = service.whenStopped;
            break;
        }
    }
    CloseServiceHandle(manager);
    return answer;
}

bool launchElevated(const std::wstring& program, const std::wstring& parameters)
{
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // The caller reports a failed launch itself; the shell shows no box of its own.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = program.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = nullptr;
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) {
        return false;
    }
    return reinterpret_cast<INT_PTR>(info.hInstApp) > 32;
}

}  // namespace UsbForwarding
