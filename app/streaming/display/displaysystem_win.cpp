// Windows side of the display facts: monitors through the window manager,
// the SDR white level through the display configuration and the luminance
// of the outputs through DXGI 1.6.
#include "streaming/display/displaysystem.h"

#include <SDL.h>

#include <windows.h>

#include <dxgi1_6.h>

#include <vector>

namespace {

// Converts UTF-8 to UTF-16 in two passes. Passing -1 as the length includes the terminator in the
// count; the first call only measures, the second fills, and the terminator is then cut off. For
// example, "AB" measures 3 and yields two characters. A measured length of 0 or less yields an
// empty string.
std::wstring toWide(const std::string& text)
{
    if (text.empty()) {
        return std::wstring();
    }
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

// The same two passes in the other direction; text must be null-terminated.
std::string toUtf8(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return std::string();
    }
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(length - 1));
    return utf8;
}

// The active paths and modes; false (the answer already logged where asked)
// when Windows gives none.
bool queryActivePaths(std::vector<DISPLAYCONFIG_PATH_INFO>& paths,
                      std::vector<DISPLAYCONFIG_MODE_INFO>& modes, bool logFailures)
{
    // Only active paths are asked for, so displays that are switched off are not found.
    UINT32 pathCount = 0;
    UINT32 modeCount = 0;
    LONG result = GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount);
    if (result != ERROR_SUCCESS) {
        if (logFailures) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "GetDisplayConfigBufferSizes() failed for SDR white query: %ld", result);
        }
        return false;
    }
    // The configuration may grow between the two calls: one more try with
    // fresh sizes.
    for (int attempt = 0; attempt < 2; attempt++) {
        // The vectors are sized from the latest counts. QueryDisplayConfig writes back how many
        // entries it filled, hence the second resize on success.
        paths.resize(pathCount);
        modes.resize(modeCount);
        result = QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount,
                                    modes.data(), nullptr);
        if (result == ERROR_SUCCESS) {
            paths.resize(pathCount);
            modes.resize(modeCount);
            return true;
        }
        if (result != ERROR_INSUFFICIENT_BUFFER) {
            if (logFailures) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                            "QueryDisplayConfig() failed for SDR white query: %ld", result);
            }
            return false;
        }
        // Sizes are fetched again only after the first attempt. A second ERROR_INSUFFICIENT_BUFFER
        // leaves the loop and returns false without a log.
        if (attempt == 0 && GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount,
                                                        &modeCount) != ERROR_SUCCESS) {
            return false;
        }
    }
    return false;
}

}  // namespace

namespace DisplaySystem {

// With MONITOR_DEFAULTTONEAREST a valid window yields a monitor handle even when it lies off every
// screen.
void* monitorFromWindow(void* nativeWindow)
{
    if (nativeWindow == nullptr) {
        return nullptr;
    }
    return MonitorFromWindow(static_cast<HWND>(nativeWindow), MONITOR_DEFAULTTONEAREST);
}

bool overlappedWindowFrame(void* nativeWindow, WindowFrameInsets& insets)
{
    if (nativeWindow == nullptr) {
        return false;
    }
    // A DPI of 0 is replaced by the 96-DPI default.
    UINT dpi = GetDpiForWindow(static_cast<HWND>(nativeWindow));
    if (dpi == 0) {
        dpi = USER_DEFAULT_SCREEN_DPI;
    }
    // Adjusting an empty rectangle at the origin leaves only the frame: left and top come out
    // negative, right and bottom positive. For example, (-8, -31, 8, 8) gives insets 8, 31, 8, 8.
    RECT frame = {0, 0, 0, 0};
    if (!AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi)) {
        return false;
    }
    insets.left = -frame.left;
    insets.top = -frame.top;
    insets.right = frame.right;
    insets.bottom = frame.bottom;
    return true;
}

void* monitorNearestRect(int x, int y, int width, int height)
{
    // Turns position and size into exclusive edges: x = 0 with width 1920 gives right = 1920.
    const RECT rect = {x, y, x + width, y + height};
    return MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
}

float sdrWhiteLevel(const std::string& displayName, bool logFailures)
{
    if (displayName.empty()) {
        return 0;
    }
    std::vector<DISPLAYCONFIG_PATH_INFO> paths;
    std::vector<DISPLAYCONFIG_MODE_INFO> modes;
    if (!queryActivePaths(paths, modes, logFailures)) {
        return 0;
    }

    const std::wstring wantedName = toWide(displayName);
    // Paths whose source name cannot be read, or does not match the wanted name ignoring case, are
    // skipped.
    for (const DISPLAYCONFIG_PATH_INFO& path : paths) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME source = {};
        source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        source.header.size = sizeof(source);
        source.header.adapterId = path.sourceInfo.adapterId;
        source.header.id = path.sourceInfo.id;
        if (DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS ||
            _wcsicmp(source.viewGdiDeviceName, wantedName.c_str()) != 0) {
            continue;
        }

        // The white level belongs to the path's target, not its source, which is why the target's
        // adapter and id are used here.
        DISPLAYCONFIG_SDR_WHITE_LEVEL white = {};
        white.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SDR_WHITE_LEVEL;
        white.header.size = sizeof(white);
        white.header.adapterId = path.targetInfo.adapterId;
        white.header.id = path.targetInfo.id;
        const LONG result = DisplayConfigGetDeviceInfo(&white.header);
        if (result != ERROR_SUCCESS) {
            if (logFailures) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                            "DisplayConfigGetDeviceInfo(SDR_WHITE_LEVEL) failed for %s: %ld",
                            displayName.c_str(), result);
            }
            return 0;
        }
        // The first matching path decides, and any failure on it returns 0 without trying the
        // other paths.
        return sdrWhiteNitsFromLevel(white.SDRWhiteLevel, displayName.c_str(), logFailures);
    }

    if (logFailures) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Unable to map display %s to an active DisplayConfig path",
                    displayName.c_str());
    }
    return 0;
}

bool listOutputs(std::vector<DisplayOutputDescription>& outputs)
{
    outputs.clear();
    IDXGIFactory1* factory = nullptr;
    if (FAILED(CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void**>(&factory)))) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Failed to create DXGI factory for brightness query");
        return false;
    }

    IDXGIAdapter1* adapter = nullptr;
    // Adapters and outputs are enumerated until DXGI_ERROR_NOT_FOUND. Each interface obtained is
    // released in the same iteration, and the factory is released at the end.
    for (UINT adapterIndex = 0;
         factory->EnumAdapters1(adapterIndex, &adapter) != DXGI_ERROR_NOT_FOUND; adapterIndex++) {
        IDXGIOutput* output = nullptr;
        for (UINT outputIndex = 0;
             adapter->EnumOutputs(outputIndex, &output) != DXGI_ERROR_NOT_FOUND; outputIndex++) {
            IDXGIOutput6* output6 = nullptr;
            // Outputs that lack IDXGIOutput6, or whose GetDesc1 fails, are left out of the list,
            // and the walk goes on.
            if (SUCCEEDED(output->QueryInterface(__uuidof(IDXGIOutput6),
                                                 reinterpret_cast<void**>(&output6)))) {
                DXGI_OUTPUT_DESC1 desc = {};
                if (SUCCEEDED(output6->GetDesc1(&desc))) {
                    DisplayOutputDescription description;
                    description.deviceName = toUtf8(desc.DeviceName);
                    description.maxLuminance = desc.MaxLuminance;
                    description.minLuminance = desc.MinLuminance;
                    description.maxFullFrameLuminance = desc.MaxFullFrameLuminance;
                    // HDR here means the output's current colour space is PQ (SMPTE 2084) with
                    // BT.2020 primaries.
                    description.hdr = desc.ColorSpace == DXGI_COLOR_SPACE_RGB_FULL_G2084_NONE_P2020;
                    outputs.push_back(description);
                }
                output6->Release();
            }
            output->Release();
        }
        adapter->Release();
    }
    factory->Release();
    return true;
}

}  // namespace DisplaySystem
