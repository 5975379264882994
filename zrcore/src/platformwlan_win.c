/* The Windows WLAN API, loaded at run time from the system folder (never by
   bare name, so a library beside the program cannot stand in for it). */
#include "platformwlan.h"

#include <windows.h>
#include <wlanapi.h>

#include <stdlib.h>
#include <string.h>

/* These pointer types match the wlanapi exports that windowsWlanLoad resolves by name. */
typedef DWORD(WINAPI* WlanOpenHandleFunction)(DWORD clientVersion, PVOID reserved, PDWORD negotiatedVersion,
                                              PHANDLE client);
typedef DWORD(WINAPI* WlanCloseHandleFunction)(HANDLE client, PVOID reserved);
typedef VOID(WINAPI* WlanFreeMemoryFunction)(PVOID memory);
typedef DWORD(WINAPI* WlanEnumInterfacesFunction)(HANDLE client, PVOID reserved, PWLAN_INTERFACE_INFO_LIST* interfaces);
typedef DWORD(WINAPI* WlanSetInterfaceFunction)(HANDLE client, const GUID* interfaceGuid, WLAN_INTF_OPCODE opcode,
                                                DWORD dataSize, const PVOID data, PVOID reserved);

/* The version of the WLAN API that has the media-streaming mode. */
#define WLAN_CLIENT_VERSION 2

/* The module and its five entry points are shared by every service function. Load sets them and
   unload clears them; every other function assumes load returned true. */
static HMODULE wlanapi;
static WlanOpenHandleFunction wlanOpenHandle;
static WlanCloseHandleFunction wlanCloseHandle;
static WlanFreeMemoryFunction wlanFreeMemory;
static WlanEnumInterfacesFunction wlanEnumInterfaces;
static WlanSetInterfaceFunction wlanSetInterface;

/* The pointers are cleared before the module is freed, so none is left pointing into an unloaded
   library. With nothing loaded it only clears, which lets load's failure path call it. */
static void windowsWlanUnload(void)
{
    wlanOpenHandle = NULL;
    wlanCloseHandle = NULL;
    wlanFreeMemory = NULL;
    wlanEnumInterfaces = NULL;
    wlanSetInterface = NULL;
    if (wlanapi != NULL) {
        FreeLibrary(wlanapi);
        wlanapi = NULL;
    }
}

static bool windowsWlanLoad(void)
{
    /* Loading fails where the system has no WLAN API, and the service then reports itself absent. */
    wlanapi = LoadLibraryExW(L"wlanapi.dll", NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (wlanapi == NULL) {
        return false;
    }
    /* Each export is cast through void* to its function type. Any one missing undoes the whole
       load, so the other functions never meet a null entry point. */
    wlanOpenHandle = (WlanOpenHandleFunction)(void*)GetProcAddress(wlanapi, "WlanOpenHandle");
    wlanCloseHandle = (WlanCloseHandleFunction)(void*)GetProcAddress(wlanapi, "WlanCloseHandle");
    wlanFreeMemory = (WlanFreeMemoryFunction)(void*)GetProcAddress(wlanapi, "WlanFreeMemory");
    wlanEnumInterfaces = (WlanEnumInterfacesFunction)(void*)GetProcAddress(wlanapi, "WlanEnumInterfaces");
    wlanSetInterface = (WlanSetInterfaceFunction)(void*)GetProcAddress(wlanapi, "WlanSetInterface");
    if (wlanOpenHandle == NULL || wlanCloseHandle == NULL || wlanFreeMemory == NULL || wlanEnumInterfaces == NULL ||
        wlanSetInterface == NULL) {
        windowsWlanUnload();
        return false;
    }
    return true;
}

static int windowsWlanOpenClient(void** client)
{
    /* The negotiated version is requested but not used. */
    DWORD negotiatedVersion = 0;
    HANDLE handle = NULL;
    /* On failure the client is set to NULL, and the API's error code is returned unchanged as an
       int. */
    DWORD err = wlanOpenHandle(WLAN_CLIENT_VERSION, NULL, &negotiatedVersion, &handle);
    *client = err == ERROR_SUCCESS ? handle : NULL;
    return (int)err;
}

static void windowsWlanCloseClient(void* client)
{
    wlanCloseHandle((HANDLE)client, NULL);
}

static int windowsWlanEnumerateInterfaces(void* client, WLAN_INTERFACE_LIST** interfaces)
{
    PWLAN_INTERFACE_INFO_LIST systemList = NULL;
    *interfaces = NULL;
    /* The system's list is owned by the WLAN API and must go back through WlanFreeMemory on every
       path once this call succeeds. */
    DWORD err = wlanEnumInterfaces((HANDLE)client, NULL, &systemList);
    if (err != ERROR_SUCCESS) {
        return (int)err;
    }

    /* One calloc holds the count and the flexible array of entries, so windowsWlanFreeInterfaces
       releases it with a single free. An empty system list still yields a valid list with count 0. */
    WLAN_INTERFACE_LIST* list =
        calloc(1, sizeof(WLAN_INTERFACE_LIST) + sizeof(WLAN_INTERFACE) * systemList->dwNumberOfItems);
    if (list == NULL) {
        wlanFreeMemory(systemList);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    list->count = (int)systemList->dwNumberOfItems;
    for (DWORD i = 0; i < systemList->dwNumberOfItems; i++) {
        const WLAN_INTERFACE_INFO* info = &systemList->InterfaceInfo[i];
        /* Any state other than connected, including transitional ones, maps to
           WLAN_INTERFACE_NOT_READY. */
        list->entries[i].state =
            info->isState == wlan_interface_state_connected ? WLAN_INTERFACE_CONNECTED : WLAN_INTERFACE_NOT_READY;
        WideCharToMultiByte(CP_UTF8, 0, info->strInterfaceDescription, -1, list->entries[i].name,
                            sizeof(list->entries[i].name), NULL, NULL);
        /* When the UTF-8 description does not fit the 64-byte name, the conversion fails and need
           not end the buffer with a terminator, so the last byte is forced to zero. */
        list->entries[i].name[sizeof(list->entries[i].name) - 1] = '\0';
        /* The 16-byte GUID is kept as raw bytes so that the portable interface carries no Windows
           type. */
        memcpy(list->entries[i].id, &info->InterfaceGuid, sizeof(list->entries[i].id));
    }
    wlanFreeMemory(systemList);
    *interfaces = list;
    return 0;
}

static void windowsWlanFreeInterfaces(WLAN_INTERFACE_LIST* interfaces)
{
    free(interfaces);
}

static int windowsWlanSetStreamingMode(void* client, const WLAN_INTERFACE* wlanInterface, bool enabled)
{
    GUID id;
    /* The id is copied out rather than cast, because the byte array need not be aligned for a
       GUID. */
    memcpy(&id, wlanInterface->id, sizeof(id));
    /* The media-streaming opcode takes a BOOL, passed with its size. */
    BOOL value = enabled ? TRUE : FALSE;
    return (int)wlanSetInterface((HANDLE)client, &id, wlan_intf_opcode_media_streaming_mode, sizeof(value), &value,
                                 NULL);
}

/* These are the Windows implementations of the portable service table. */
static const WLAN_SERVICE platformService = {
    .load = windowsWlanLoad,
    .unload = windowsWlanUnload,
    .openClient = windowsWlanOpenClient,
    .closeClient = windowsWlanCloseClient,
    .enumerateInterfaces = windowsWlanEnumerateInterfaces,
    .freeInterfaces = windowsWlanFreeInterfaces,
    .setStreamingMode = windowsWlanSetStreamingMode,
};

const WLAN_SERVICE* wlanPlatformService(void)
{
    return &platformService;
}
