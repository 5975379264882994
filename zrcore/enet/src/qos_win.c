/* Windows QoS flows through qwave.dll, loaded at run time from the system
   folder (never by bare name, so a library beside the program cannot stand
   in for it). A missing library or entry point means no flow, never an
   error. */
#include <winsock2.h>
#include <windows.h>
/* mingw-w64's qos2.h uses the flow id types before it declares them; the
   repeated typedef of the Windows SDK's definition is harmless. */
typedef UINT32 QOS_FLOWID, *PQOS_FLOWID;
#include <qos2.h>

#include "qosflow.h"

/* Not in every SDK's qos2.h. */
#ifndef QOS_NON_ADAPTIVE_FLOW
#define QOS_NON_ADAPTIVE_FLOW 0x00000002
#endif

typedef BOOL(WINAPI* QosCreateHandleFunction)(PQOS_VERSION version, PHANDLE handle);
typedef BOOL(WINAPI* QosCloseHandleFunction)(HANDLE handle);
typedef BOOL(WINAPI* QosAddSocketToFlowFunction)(HANDLE handle, SOCKET socket, PSOCKADDR destination,
                                                 QOS_TRAFFIC_TYPE trafficType, DWORD flags, PQOS_FLOWID flowId);

static HMODULE qwave;
static QosCreateHandleFunction qosCreateHandle;
static QosCloseHandleFunction qosCloseHandle;
static QosAddSocketToFlowFunction qosAddSocketToFlow;

void enet_qos_system_load(void)
{
    if (qwave != NULL)
        return;
    qwave = LoadLibraryExW(L"qwave.dll", NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (qwave == NULL)
        return;
    qosCreateHandle = (QosCreateHandleFunction)(void*)GetProcAddress(qwave, "QOSCreateHandle");
    qosCloseHandle = (QosCloseHandleFunction)(void*)GetProcAddress(qwave, "QOSCloseHandle");
    qosAddSocketToFlow = (QosAddSocketToFlowFunction)(void*)GetProcAddress(qwave, "QOSAddSocketToFlow");
    if (qosCreateHandle == NULL || qosCloseHandle == NULL || qosAddSocketToFlow == NULL)
        enet_qos_system_unload();
}

void enet_qos_system_unload(void)
{
    qosCreateHandle = NULL;
    qosCloseHandle = NULL;
    qosAddSocketToFlow = NULL;
    if (qwave != NULL) {
        FreeLibrary(qwave);
        qwave = NULL;
    }
}

typedef LONG(WINAPI* RtlGetVersionFunction)(OSVERSIONINFOW* version);

/* ECN marking of datagrams needs Windows 10. The system's own version is
   read from ntdll: VerifyVersionInfoW answers as Windows 8 to a program
   without a compatibility manifest, which would leave ECN off everywhere. */
static int windows_ecn_supported(void)
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    RtlGetVersionFunction rtlGetVersion =
        ntdll != NULL ? (RtlGetVersionFunction)(void*)GetProcAddress(ntdll, "RtlGetVersion") : NULL;
    OSVERSIONINFOW version;
    ZeroMemory(&version, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
    if (rtlGetVersion == NULL || rtlGetVersion(&version) != 0)
        return 0;
    return version.dwMajorVersion >= 10 ? 1 : 0;
}

static void* windows_create_handle(void)
{
    if (qosCreateHandle == NULL)
        return NULL;
    QOS_VERSION version = {1, 0};
    HANDLE handle = NULL;
    if (!qosCreateHandle(&version, &handle))
        return NULL;
    return handle;
}

static void windows_close_handle(void* handle)
{
    if (qosCloseHandle != NULL)
        qosCloseHandle((HANDLE)handle);
}

static int windows_add_socket_to_flow(void* handle, ENetSocket socket, const struct sockaddr* destination,
                                      uint32_t* flowId)
{
    if (qosAddSocketToFlow == NULL)
        return -1;
    QOS_FLOWID id = 0;
    if (!qosAddSocketToFlow((HANDLE)handle, socket, (PSOCKADDR)destination, QOSTrafficTypeControl,
                            QOS_NON_ADAPTIVE_FLOW, &id))
        return -1;
    *flowId = id;
    return 0;
}

const ENetQosPlatform enet_qos_system_platform = {windows_ecn_supported, windows_create_handle, windows_close_handle,
                                                  windows_add_socket_to_flow};
