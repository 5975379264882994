// The display's vertical blank from the Windows kernel display interface,
// whose three functions are looked up in gdi32 at run time.
#include "streaming/video/ffmpeg-renderers/pacer/vsyncsource.h"

#include <windows.h>

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// The kernel-mode thunk records the three calls need; the mingw-w64 headers
// have no d3dkmthk.h, so they are declared here with the system's layout.
namespace kmt {
typedef UINT D3DKMT_HANDLE;
typedef UINT D3DDDI_VIDEO_PRESENT_SOURCE_ID;
typedef LONG NTSTATUS;

// These layouts must match the system's records field for field, because the gdi32 functions read
// and write them through raw pointers.
struct D3DKMT_OPENADAPTERFROMHDC
{
    HDC hDc;
    D3DKMT_HANDLE hAdapter;
    LUID AdapterLuid;
    D3DDDI_VIDEO_PRESENT_SOURCE_ID VidPnSourceId;
};

struct D3DKMT_CLOSEADAPTER
{
    D3DKMT_HANDLE hAdapter;
};

struct D3DKMT_WAITFORVERTICALBLANKEVENT
{
    D3DKMT_HANDLE hAdapter;
    D3DKMT_HANDLE hDevice;
    D3DDDI_VIDEO_PRESENT_SOURCE_ID VidPnSourceId;
};

typedef NTSTATUS(APIENTRY* OpenAdapterFromHdcFunction)(D3DKMT_OPENADAPTERFROMHDC*);
typedef NTSTATUS(APIENTRY* CloseAdapterFunction)(const D3DKMT_CLOSEADAPTER*);
typedef NTSTATUS(APIENTRY* WaitForVerticalBlankEventFunction)(
    const D3DKMT_WAITFORVERTICALBLANKEVENT*);
}  // namespace kmt

// Returned while the output is occluded or in transition; it passes without
// a log line and the adapter is reopened at the next wait.
constexpr kmt::NTSTATUS kStatusGraphicsPresentOccluded = kmt::NTSTATUS(0xC01E0006);

// The cast goes through void* to turn GetProcAddress's FARPROC into the requested pointer type. A
// missing export comes back as null, which initialize checks.
template <typename Function>
Function lookUp(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A synchronous source: waitForVsync blocks its caller until the next vertical blank of the
// monitor the window is on. initialize must succeed first. The adapter is opened lazily on the
// first wait and reopened whenever the monitor changes or a wait fails.
class DxVsyncSource final : public IVsyncSource
{
public:
    DxVsyncSource() = default;
    ~DxVsyncSource() override;

    bool initialize(SDL_Window* window, int displayRefreshRate) override;
    bool isAsync() override { return false; }
    bool waitForVsync() override;

private:
    void closeAdapter();

    HMODULE m_Gdi32 = nullptr;
    HWND m_Window = nullptr;
    // Null forces the next wait to reopen the adapter. It is cleared after every failure.
    HMONITOR m_LastMonitor = nullptr;
    // Compared with each newly opened adapter only to decide whether to log a monitor change.
    LUID m_LastAdapterLuid = {};
    // Source id all bits set, so that the first adapter opened is announced.
    kmt::D3DKMT_WAITFORVERTICALBLANKEVENT m_WaitParams = {0, 0,
                                                          ~kmt::D3DDDI_VIDEO_PRESENT_SOURCE_ID(0)};
    kmt::OpenAdapterFromHdcFunction m_OpenAdapterFromHdc = nullptr;
    kmt::CloseAdapterFunction m_CloseAdapter = nullptr;
    kmt::WaitForVerticalBlankEventFunction m_WaitForVerticalBlankEvent = nullptr;
};

// The adapter is closed before gdi32 is freed, because closeAdapter calls through a pointer into
// that module. hAdapter is nonzero only after a successful open, so that pointer is always set
// when it is used.
DxVsyncSource::~DxVsyncSource()
{
    closeAdapter();
    if (m_Gdi32 != nullptr) {
        FreeLibrary(m_Gdi32);
    }
}

// Zeroing the handle makes repeated calls do nothing.
void DxVsyncSource::closeAdapter()
{
    if (m_WaitParams.hAdapter != 0) {
        kmt::D3DKMT_CLOSEADAPTER closeParams = {m_WaitParams.hAdapter};
        m_CloseAdapter(&closeParams);
        m_WaitParams.hAdapter = 0;
    }
}

// The refresh rate argument is ignored; the pace comes from the blanks themselves. If a later step
// fails, gdi32 stays loaded until the destructor frees it.
bool DxVsyncSource::initialize(SDL_Window* window, int)
{
    m_Gdi32 = LoadLibraryA("gdi32.dll");
    if (m_Gdi32 == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to load gdi32.dll: %d",
                     int(GetLastError()));
        return false;
    }

    m_OpenAdapterFromHdc =
        lookUp<kmt::OpenAdapterFromHdcFunction>(m_Gdi32, "D3DKMTOpenAdapterFromHdc");
    m_CloseAdapter = lookUp<kmt::CloseAdapterFunction>(m_Gdi32, "D3DKMTCloseAdapter");
    m_WaitForVerticalBlankEvent =
        lookUp<kmt::WaitForVerticalBlankEventFunction>(m_Gdi32, "D3DKMTWaitForVerticalBlankEvent");
    if (m_OpenAdapterFromHdc == nullptr || m_CloseAdapter == nullptr ||
        m_WaitForVerticalBlankEvent == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Missing required function in gdi32.dll");
        return false;
    }

    SDL_SysWMinfo info;
    if (!readWindowSystemInfo(window, &info)) {
        return false;
    }
    // Only the window handle is kept; the monitor is resolved again on every wait.
    m_Window = info.info.win.window;
    return true;
}

bool DxVsyncSource::waitForVsync()
{
    // MONITOR_DEFAULTTONEAREST returns the closest monitor even for an off-screen window, so null
    // here means the lookup itself failed.
    HMONITOR monitor = MonitorFromWindow(m_Window, MONITOR_DEFAULTTONEAREST);
    if (monitor == nullptr || monitor != m_LastMonitor) {
        // The window moved to another monitor (or the last wait failed):
        // the adapter of that monitor's output is opened afresh.
        closeAdapter();
        // Cleared before the steps that can fail, so a failure in any of them retries the whole
        // open at the next wait.
        m_LastMonitor = nullptr;
        if (monitor == nullptr) {
            return false;
        }

        MONITORINFOEXA monitorInfo = {};
        monitorInfo.cbSize = sizeof(monitorInfo);
        if (!GetMonitorInfoA(monitor, &monitorInfo)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetMonitorInfo() failed: %d",
                         int(GetLastError()));
            return false;
        }

        DEVMODEA mode = {};
        mode.dmSize = sizeof(mode);
        if (!EnumDisplaySettingsA(monitorInfo.szDevice, ENUM_CURRENT_SETTINGS, &mode)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EnumDisplaySettings() failed: %d",
                         int(GetLastError()));
            return false;
        }

        // The display DC is needed only to open the adapter. It is deleted right after the call,
        // whatever the status.
        HDC deviceContext = CreateDCA(nullptr, monitorInfo.szDevice, nullptr, nullptr);
        if (deviceContext == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "CreateDC() failed: %d",
                         int(GetLastError()));
            return false;
        }

        kmt::D3DKMT_OPENADAPTERFROMHDC openParams = {};
        openParams.hDc = deviceContext;
        kmt::NTSTATUS status = m_OpenAdapterFromHdc(&openParams);
        DeleteDC(deviceContext);
        if (status != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "D3DKMTOpenAdapterFromHdc() failed: %x",
                         unsigned(status));
            return false;
        }

        // Reopening the same output after a failed or occluded wait logs nothing.
        if (openParams.AdapterLuid.LowPart != m_LastAdapterLuid.LowPart ||
            openParams.AdapterLuid.HighPart != m_LastAdapterLuid.HighPart ||
            openParams.VidPnSourceId != m_WaitParams.VidPnSourceId) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Monitor changed: %s %d Hz",
                        monitorInfo.szDevice, int(mode.dmDisplayFrequency));
        }

        m_WaitParams.VidPnSourceId = openParams.VidPnSourceId;
        m_WaitParams.hAdapter = openParams.hAdapter;
        m_WaitParams.hDevice = 0;
        m_LastAdapterLuid = openParams.AdapterLuid;
        m_LastMonitor = monitor;
    }

    // Blocks until the blank, unless the call fails.
    kmt::NTSTATUS status = m_WaitForVerticalBlankEvent(&m_WaitParams);
    if (status == 0) {
        return true;
    }
    if (status != kStatusGraphicsPresentOccluded) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "D3DKMTWaitForVerticalBlankEvent() failed: %x",
                     unsigned(status));
    }
    // Any failure, occlusion included, forces a reopen on the next call. The false return makes
    // the pacer fall back to a timed wait at the display's rate.
    m_LastMonitor = nullptr;
    return false;
}

}  // namespace

// The object is unusable until initialize succeeds.
std::unique_ptr<IVsyncSource> createDxVsyncSource()
{
    return std::make_unique<DxVsyncSource>();
}
