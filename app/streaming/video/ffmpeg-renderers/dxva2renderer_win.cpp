// The DXVA2 renderer's Direct3D 9Ex and DXVA2 calls; its decisions live in
// dxva2decisions.cpp.
#include "streaming/video/ffmpeg-renderers/dxva2decisions.h"
#include "streaming/video/ffmpeg-renderers/dxva2renderer.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <zrcore.h>

#include <d3d9.h>
#include <dwmapi.h>
#include <dxva2api.h>
#include <wrl/client.h>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/hwcontext_dxva2.h>
}

#include <cmath>
#include <cstring>

using Microsoft::WRL::ComPtr;

// The portable codes are the DXVA2 enumeration values.
static_assert(Dxva2::Code::kSampleProgressiveFrame == DXVA2_SampleProgressiveFrame);
// A mismatch with the Windows headers stops the build here, because the copy in toExtendedFormat
// passes the portable numbers through unchanged.
static_assert(Dxva2::Code::kRange0_255 == DXVA2_NominalRange_0_255);
static_assert(Dxva2::Code::kRange16_235 == DXVA2_NominalRange_16_235);
static_assert(Dxva2::Code::kPrimariesBT709 == DXVA2_VideoPrimaries_BT709);
static_assert(Dxva2::Code::kPrimariesBT470_2_SysM == DXVA2_VideoPrimaries_BT470_2_SysM);
static_assert(Dxva2::Code::kPrimariesBT470_2_SysBG == DXVA2_VideoPrimaries_BT470_2_SysBG);
static_assert(Dxva2::Code::kPrimariesSMPTE170M == DXVA2_VideoPrimaries_SMPTE170M);
static_assert(Dxva2::Code::kPrimariesSMPTE240M == DXVA2_VideoPrimaries_SMPTE240M);
static_assert(Dxva2::Code::kTransfer10 == DXVA2_VideoTransFunc_10);
static_assert(Dxva2::Code::kTransfer22 == DXVA2_VideoTransFunc_22);
static_assert(Dxva2::Code::kTransfer709 == DXVA2_VideoTransFunc_709);
static_assert(Dxva2::Code::kTransfer240M == DXVA2_VideoTransFunc_240M);
static_assert(Dxva2::Code::kTransferSRGB == DXVA2_VideoTransFunc_sRGB);
static_assert(Dxva2::Code::kTransfer28 == DXVA2_VideoTransFunc_28);
static_assert(Dxva2::Code::kMatrixBT709 == DXVA2_VideoTransferMatrix_BT709);
static_assert(Dxva2::Code::kMatrixBT601 == DXVA2_VideoTransferMatrix_BT601);
// The chroma codes are combinations of flag bits, so each assert checks the OR of the DXVA2 flags
// against the single portable number.
static_assert(Dxva2::Code::kChromaLeft == (DXVA2_VideoChromaSubsampling_ProgressiveChroma |
                                           DXVA2_VideoChromaSubsampling_MPEG2));
static_assert(Dxva2::Code::kChromaCenter == (DXVA2_VideoChromaSubsampling_ProgressiveChroma |
                                             DXVA2_VideoChromaSubsampling_MPEG1));
static_assert(Dxva2::Code::kChromaTopLeft == (DXVA2_VideoChromaSubsampling_ProgressiveChroma |
                                              DXVA2_VideoChromaSubsampling_Horizontally_Cosited |
                                              DXVA2_VideoChromaSubsampling_Vertically_Cosited));
// The vertex buffer created in notifyOverlayUpdated is sized from the four-vertex array, so its
// size is fixed at 96 bytes.
static_assert(sizeof(Dxva2::OverlayVertex) * 4 == 96);

namespace {

// Pre-transformed positions with rhw plus one texture-coordinate pair, matching OverlayVertex
// field by field. initialize sets it once, and every overlay vertex buffer is created with it.
constexpr DWORD kOverlayVertexFormat = D3DFVF_XYZRHW | D3DFVF_TEX1;

// Lifecycle: initialize builds the Direct3D 9Ex device, the DXVA2 device manager and FFmpeg's
// DXVA2 device context. prepareDecoderContext hands that context to the decoder, and renderFrame
// draws each decoded surface and presents it. notifyOverlayUpdated rebuilds overlay textures and
// vertex buffers, and m_OverlayLock guards the swap against drawOverlays on the render path.
class DXVA2Renderer : public IFFmpegRenderer
{
public:
    // Paired with the DwmEnableMMCSS(FALSE) in the destructor, so the setting lasts exactly as
    // long as the renderer exists.
    DXVA2Renderer() : IFFmpegRenderer(DXVA2) { DwmEnableMMCSS(TRUE); }

    // Objects created from the device are released first, and the device itself is released last.
    ~DXVA2Renderer() override
    {
        DwmEnableMMCSS(FALSE);
        for (int i = 0; i < Overlay::OverlayMax; i++) {
            m_OverlayVertexBuffers[i].Reset();
            m_OverlayTextures[i].Reset();
        }
        m_Processor.Reset();
        m_ProcessorService.Reset();
        m_BackBuffer.Reset();
        m_DeviceManager.Reset();
        av_buffer_unref(&m_HwDeviceContext);
        m_Device.Reset();
    }

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary**) override
    {
        // The codec context gets its own reference, while the renderer's reference stays for the
        // destructor's av_buffer_unref. This therefore relies on initialize having filled
        // m_HwDeviceContext.
        context->hw_device_ctx = av_buffer_ref(m_HwDeviceContext);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using DXVA2 accelerated renderer");
        return true;
    }
    void renderFrame(AVFrame* frame) override;
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

    int getDecoderCapabilities() override { return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1; }
    int getRendererAttributes() override { return 0; }
    // Reads m_Quirks, so the answer is meaningful only after initialize has set the quirks.
    int getDecoderColorspace() override { return Dxva2::decoderColorspace(m_Quirks); }
    int getDecoderColorRange() override { return 0; }

private:
    bool checkBlocklist();
    void rebuildVideoProcessor(AVFrame* frame, IDirect3DSurface9* surface);
    void drawOverlays();
    // Failures in the render path abandon the frame and post this SDL event instead of recreating
    // the device here.
    void requestDeviceReset()
    {
        SDL_Event event = {};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
    }

    int m_VideoFormat = 0;
    int m_BackBufferWidth = 0;
    int m_BackBufferHeight = 0;
    AVBufferRef* m_HwDeviceContext = nullptr;
    // Guards only the two overlay arrays; it is held just long enough to copy or swap the COM
    // pointers, never during Direct3D work.
    SDL_SpinLock m_OverlayLock = 0;
    ComPtr<IDirect3DVertexBuffer9> m_OverlayVertexBuffers[Overlay::OverlayMax];
    ComPtr<IDirect3DTexture9> m_OverlayTextures[Overlay::OverlayMax];
    ComPtr<IDirect3DDevice9Ex> m_Device;
    ComPtr<IDirect3DDeviceManager9> m_DeviceManager;
    ComPtr<IDirect3DSurface9> m_BackBuffer;
    ComPtr<IDirectXVideoProcessorService> m_ProcessorService;
    ComPtr<IDirectXVideoProcessor> m_Processor;
    // Filled by rebuildVideoProcessor and read by every blt. They stay value-initialized when the
    // processor path is skipped.
    DXVA2_ValueRange m_BrightnessRange = {};
    DXVA2_ValueRange m_ContrastRange = {};
    DXVA2_ValueRange m_HueRange = {};
    DXVA2_ValueRange m_SaturationRange = {};
    // Rebuilt on each frame-format change; its SampleFormat is copied into every video sample, and
    // also into DestFormat under kQuirkSourceDestFormat.
    DXVA2_VideoDesc m_Desc = {};
    // Gives each sample a Start/End one tick apart and serves as the blt's target frame. It
    // advances once per renderFrame call, even when the frame later fails.
    int64_t m_FrameCounter = 0;
    // Selects D3DPRESENT_DONOTWAIT in renderFrame's present loop.
    bool m_Vsync = false;
    int m_Quirks = 0;
};

D3DFORMAT toD3DFormat(Dxva2::BackBufferFormat format, D3DFORMAT displayFormat)
{
    switch (format) {
    case Dxva2::BackBufferFormat::A2R10G10B10: return D3DFMT_A2R10G10B10;
    // Uses the adapter's mode format. Before this call initialize may have switched that format to
    // A2R10G10B10 for a 10-bit full-screen mode.
    case Dxva2::BackBufferFormat::DisplayMode: return displayFormat;
    case Dxva2::BackBufferFormat::Unknown: break;
    }
    return D3DFMT_UNKNOWN;
}

DXVA2_ExtendedFormat toExtendedFormat(const Dxva2::ExtendedFormat& f)
{
    // Zero-initialized first, so any field not copied below stays 0. Each value fits its field
    // because the codes equal the DXVA2 enumerators.
    DXVA2_ExtendedFormat out = {};
    out.SampleFormat = UINT(f.sampleFormat);
    out.VideoChromaSubsampling = UINT(f.chromaSubsampling);
    out.NominalRange = UINT(f.nominalRange);
    out.VideoTransferMatrix = UINT(f.transferMatrix);
    out.VideoLighting = UINT(f.lighting);
    out.VideoPrimaries = UINT(f.primaries);
    out.VideoTransferFunction = UINT(f.transferFunction);
    return out;
}

bool DXVA2Renderer::initialize(PDECODER_PARAMETERS params)
{
    if (Dxva2::disabledByEnvironment()) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "DXVA2 is disabled by environment variable");
        return false;
    }
    // Stored before any device work because the quirk detection, presentation choice and blocklist
    // below all depend on the stream format.
    m_VideoFormat = params->videoFormat;

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(params->window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s",
                     SDL_GetError());
        return false;
    }
    // The HWND of the SDL window becomes both the device window and the focus window of the device
    // created below.
    HWND window = info.info.win.window;

    ComPtr<IDirect3D9Ex> d3d9;
    HRESULT hr = Direct3DCreate9Ex(D3D_SDK_VERSION, &d3d9);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Direct3DCreate9Ex() failed: %x", unsigned(hr));
        return false;
    }

    // Uses the adapter behind the window's current display, so a multi-monitor window is rendered
    // by the GPU driving its display.
    const UINT adapter =
        UINT(SDL_Direct3D9GetAdapterIndex(SDL_GetWindowDisplayIndex(params->window)));
    const Uint32 windowFlags = SDL_GetWindowFlags(params->window);

    D3DCAPS9 caps;
    // A numeric override replaces detection completely: the adapter facts are never gathered and
    // no quirk log lines appear.
    if (std::optional<int> override = Dxva2::quirkOverride()) {
        m_Quirks = *override;
    }
    else {
        Dxva2::AdapterFacts facts;
        facts.adapterCount = int(d3d9->GetAdapterCount());
        hr = d3d9->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetDeviceCaps() failed: %x", unsigned(hr));
            return false;
        }
        D3DADAPTER_IDENTIFIER9 id;
        if (SUCCEEDED(d3d9->GetAdapterIdentifier(adapter, 0, &id))) {
            facts.identifierKnown = true;
            facts.vendorId = int(id.VendorId);
            facts.driver = Dxva2::DriverVersion::fromQuad(uint64_t(id.DriverVersion.QuadPart));
        }
        m_Quirks = Dxva2::detectQuirks(m_VideoFormat, facts);
    }

    hr = d3d9->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetDeviceCaps() failed: %x", unsigned(hr));
        return false;
    }
    D3DDISPLAYMODEEX mode = {};
    mode.Size = sizeof(mode);
    hr = d3d9->GetAdapterDisplayModeEx(adapter, &mode, nullptr);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetAdapterDisplayModeEx() failed: %x",
                     unsigned(hr));
        return false;
    }

    Dxva2::PresentationInput in;
    in.tenBitVideo = (m_VideoFormat & VIDEO_FORMAT_MASK_10BIT) != 0;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the FULLSCREEN bit plus one more, so masking with it
    // and comparing against FULLSCREEN is true only for exclusive full screen. Desktop full screen
    // is treated as windowed.
    in.exclusiveFullScreen = (windowFlags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN;
    in.enableVsync = params->enableVsync;
    if (in.tenBitVideo) {
        in.a2r10g10b10Supported = SUCCEEDED(d3d9->CheckDeviceType(
            adapter, D3DDEVTYPE_HAL, D3DFMT_A2R10G10B10, D3DFMT_A2R10G10B10, FALSE));
    }
    BOOL composition = FALSE;
    // Queried only for windowed output. A failing DwmIsCompositionEnabled counts as no
    // composition, which leads to the Discard path.
    in.compositionEnabled =
        !in.exclusiveFullScreen && SUCCEEDED(DwmIsCompositionEnabled(&composition)) && composition;
    std::optional<Dxva2::PresentationChoice> choice = Dxva2::choosePresentation(in);
    if (!choice) {
        return false;
    }

    D3DPRESENT_PARAMETERS pp = {};
    pp.hDeviceWindow = window;
    pp.Flags = D3DPRESENTFLAG_VIDEO;
    pp.Windowed = choice->windowed;
    if (!choice->windowed) {
        // Exclusive full screen takes the adapter's current resolution and refresh rate, not the
        // window size.
        pp.BackBufferWidth = mode.Width;
        pp.BackBufferHeight = mode.Height;
        pp.FullScreen_RefreshRateInHz = mode.RefreshRate;
        if (choice->displayModeTo10Bit) {
            // This changes the mode structure that CreateDeviceEx receives as the full-screen
            // display mode, so the display itself switches to 10 bits.
            mode.Format = D3DFMT_A2R10G10B10;
        }
    }
    else {
        int w = 0, h = 0;
        SDL_GetWindowSize(params->window, &w, &h);
        pp.BackBufferWidth = UINT(w);
        pp.BackBufferHeight = UINT(h);
    }
    pp.BackBufferFormat = toD3DFormat(choice->backBufferFormat, mode.Format);
    pp.SwapEffect = choice->swapEffect == Dxva2::SwapEffect::FlipEx ? D3DSWAPEFFECT_FLIPEX
                                                                    : D3DSWAPEFFECT_DISCARD;
    pp.BackBufferCount = UINT(choice->backBufferCount);
    pp.PresentationInterval = Dxva2::presentIntervalCode(choice->interval);
    m_Vsync = choice->vsync;

    // The device is shared between the render path and notifyOverlayUpdated, which runs on the
    // overlay thread, so Direct3D must serialize calls.
    DWORD behavior = D3DCREATE_MULTITHREADED;
    if (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) {
        behavior |= D3DCREATE_HARDWARE_VERTEXPROCESSING;
    }
    else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No hardware vertex processing support!");
        behavior |= D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    }

    hr = d3d9->CreateDeviceEx(adapter, D3DDEVTYPE_HAL, window, behavior, &pp,
                              choice->windowed ? nullptr : &mode, &m_Device);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "CreateDeviceEx() failed: %x", unsigned(hr));
        return false;
    }
    // With the Discard swap effect the queue is held to one frame of latency. A failure here fails
    // the whole initialization.
    if (choice->swapEffect != Dxva2::SwapEffect::FlipEx) {
        hr = m_Device->SetMaximumFrameLatency(1);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SetMaximumFrameLatency() failed: %x",
                         unsigned(hr));
            return false;
        }
    }
    // No longer needed; checkBlocklist obtains the Direct3D object again from the device.
    d3d9.Reset();

    // The blocklist runs after device creation because it identifies the adapter through the
    // device's own adapter ordinal.
    if (Dxva2::blocklistDisabledByEnvironment()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "DXVA2 decoder blacklist is disabled");
    }
    else if (checkBlocklist()) {
        return false;
    }

    UINT resetToken = 0;
    // The reset token ties the device to this manager through ResetDevice. The manager is then
    // both borrowed by FFmpeg and used by rebuildVideoProcessor to reach the video processor
    // service.
    hr = DXVA2CreateDirect3DDeviceManager9(&resetToken, &m_DeviceManager);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DXVA2CreateDirect3DDeviceManager9() failed: %x",
                     unsigned(hr));
        return false;
    }
    hr = m_DeviceManager->ResetDevice(m_Device.Get(), resetToken);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDirect3DDeviceManager9::ResetDevice() failed: %x", unsigned(hr));
        return false;
    }

    m_HwDeviceContext = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_DXVA2);
    if (m_HwDeviceContext == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate DXVA2 device context");
        return false;
    }
    auto* deviceContext = reinterpret_cast<AVHWDeviceContext*>(m_HwDeviceContext->data);
    auto* dxva2Context = static_cast<AVDXVA2DeviceContext*>(deviceContext->hwctx);
    // FFmpeg borrows the manager; the renderer keeps its own reference.
    dxva2Context->devmgr = m_DeviceManager.Get();
    int err = av_hwdevice_ctx_init(m_HwDeviceContext);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to initialize DXVA2 device context: %d",
                     err);
        return false;
    }

    // Back buffer 0 is fetched once and kept. Its size drives letterbox and overlay placement for
    // the renderer's whole life.
    hr = m_Device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &m_BackBuffer);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetBackBuffer() failed: %x", unsigned(hr));
        return false;
    }
    D3DSURFACE_DESC backBufferDesc;
    m_BackBuffer->GetDesc(&backBufferDesc);
    m_BackBufferWidth = int(backBufferDesc.Width);
    m_BackBufferHeight = int(backBufferDesc.Height);

    // Fixed-function state for drawing the overlays: no depth, no culling, no lighting, and stage
    // 0 outputs the texture colour with linear filtering. The alpha-blend factors are set here
    // while drawOverlays only toggles D3DRS_ALPHABLENDENABLE around each draw.
    m_Device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    m_Device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    m_Device->SetRenderState(D3DRS_LIGHTING, FALSE);
    m_Device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    m_Device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    m_Device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    m_Device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    m_Device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_Device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    m_Device->SetFVF(kOverlayVertexFormat);
    return true;
}

// True when this GPU must not decode the stream. A failed lookup never blocks.
bool DXVA2Renderer::checkBlocklist()
{
    ComPtr<IDirect3D9> d3d9;
    HRESULT hr = m_Device->GetDirect3D(&d3d9);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetDirect3D() failed: %x", unsigned(hr));
        return false;
    }
    D3DCAPS9 caps;
    hr = m_Device->GetDeviceCaps(&caps);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetDeviceCaps() failed: %x", unsigned(hr));
        return false;
    }
    D3DADAPTER_IDENTIFIER9 id;
    // Uses the ordinal from the device's own caps, so the identity matches the adapter actually in
    // use, whatever index initialize computed.
    hr = d3d9->GetAdapterIdentifier(caps.AdapterOrdinal, 0, &id);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "GetAdapterIdentifier() failed: %x",
                     unsigned(hr));
        return false;
    }
    const auto driver = Dxva2::DriverVersion::fromQuad(uint64_t(id.DriverVersion.QuadPart));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected GPU: %s (%x:%x)", id.Description,
                unsigned(id.VendorId), unsigned(id.DeviceId));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "GPU driver: %s %d.%d.%d.%d", id.Driver,
                driver.parts[0], driver.parts[1], driver.parts[2], driver.parts[3]);
    // isDecodingBlocked writes the log line explaining a refusal, so initialize only returns
    // false.
    return Dxva2::isDecodingBlocked(m_VideoFormat, int(id.VendorId), int(id.DeviceId), driver);
}

void DXVA2Renderer::rebuildVideoProcessor(AVFrame* frame, IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC surfaceDesc;
    surface->GetDesc(&surfaceDesc);
    // m_Desc is refilled before the quirk check. renderFrame copies its SampleFormat into every
    // sample, even on the StretchRect path.
    m_Desc = {};
    m_Desc.SampleWidth = UINT(frame->width);
    m_Desc.SampleHeight = UINT(frame->height);
    m_Desc.Format = surfaceDesc.Format;
    m_Desc.SampleFormat = toExtendedFormat(
        Dxva2::describeFrame(isFrameFullRange(frame), frame->color_primaries, frame->color_trc,
                             getFrameColorspace(frame), frame->chroma_location));

    // Dropping the old processor first means that every early return below leaves it null, and
    // renderFrame then uses StretchRect.
    m_Processor.Reset();
    if (m_Quirks & Dxva2::kQuirkNoVideoProcessor) {
        return;
    }

    HANDLE deviceHandle;
    HRESULT hr = m_DeviceManager->OpenDeviceHandle(&deviceHandle);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDirect3DDeviceManager9::OpenDeviceHandle() failed: %x", unsigned(hr));
        return;
    }
    m_ProcessorService.Reset();
    hr = m_DeviceManager->GetVideoService(
        deviceHandle, IID_IDirectXVideoProcessorService,
        reinterpret_cast<void**>(m_ProcessorService.GetAddressOf()));
    // The handle is needed only to fetch the service, so it is closed before the result is
    // checked, on success and failure alike.
    m_DeviceManager->CloseDeviceHandle(deviceHandle);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDirect3DDeviceManager9::GetVideoService() failed: %x", unsigned(hr));
        return;
    }

    D3DSURFACE_DESC backBufferDesc;
    m_BackBuffer->GetDesc(&backBufferDesc);
    DXVA2_VideoProcessorCaps caps;
    hr = m_ProcessorService->GetVideoProcessorCaps(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                                   backBufferDesc.Format, &caps);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "GetVideoProcessorCaps() failed for DXVA2_VideoProcProgressiveDevice: %x",
                     unsigned(hr));
        return;
    }
    // A processor that is not hardware, cannot convert YUV to RGB, or cannot stretch in both
    // directions is refused, leaving StretchRect in use.
    if (!(caps.DeviceCaps & DXVA2_VPDev_HardwareDevice)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "DXVA2_VideoProcProgressiveDevice is not hardware: %x", caps.DeviceCaps);
        return;
    }
    if (!(caps.VideoProcessorOperations &
          (DXVA2_VideoProcess_YUV2RGB | DXVA2_VideoProcess_YUV2RGBExtended))) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "DXVA2_VideoProcProgressiveDevice can't convert YUV2RGB: %x",
                     caps.VideoProcessorOperations);
        return;
    }
    if (!(caps.VideoProcessorOperations & DXVA2_VideoProcess_StretchX) ||
        !(caps.VideoProcessorOperations & DXVA2_VideoProcess_StretchY)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "DXVA2_VideoProcProgressiveDevice can't stretch video: %x",
                     caps.VideoProcessorOperations);
        return;
    }
    if (caps.DeviceCaps & DXVA2_VPDev_EmulatedDXVA1) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "DXVA2_VideoProcProgressiveDevice is DXVA1");
    }

    // The return codes are not checked. renderFrame feeds each range's DefaultValue into every
    // blt, so the picture is left unadjusted.
    m_ProcessorService->GetProcAmpRange(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                        backBufferDesc.Format, DXVA2_ProcAmp_Brightness,
                                        &m_BrightnessRange);
    m_ProcessorService->GetProcAmpRange(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                        backBufferDesc.Format, DXVA2_ProcAmp_Contrast,
                                        &m_ContrastRange);
    m_ProcessorService->GetProcAmpRange(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                        backBufferDesc.Format, DXVA2_ProcAmp_Hue, &m_HueRange);
    m_ProcessorService->GetProcAmpRange(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                        backBufferDesc.Format, DXVA2_ProcAmp_Saturation,
                                        &m_SaturationRange);

    // Created for the back buffer's format with zero substreams, matching the single sample passed
    // to VideoProcessBlt.
    hr = m_ProcessorService->CreateVideoProcessor(DXVA2_VideoProcProgressiveDevice, &m_Desc,
                                                  backBufferDesc.Format, 0, &m_Processor);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "CreateVideoProcessor() failed for DXVA2_VideoProcProgressiveDevice: %x",
                     unsigned(hr));
        m_Processor.Reset();
    }
}

void DXVA2Renderer::renderFrame(AVFrame* frame)
{
    // For FFmpeg's DXVA2 hardware frames, data[3] holds the decoded IDirect3DSurface9.
    auto* surface = reinterpret_cast<IDirect3DSurface9*>(frame->data[3]);
    if (hasFrameFormatChanged(frame)) {
        rebuildVideoProcessor(frame, surface);
    }

    // Recomputed every frame from the current frame size. For example, a 1920x1080 buffer with a
    // 1440x1080 frame gives dstRect {240, 0, 1680, 1080}.
    const Dxva2::Rect dst =
        Dxva2::letterbox(m_BackBufferWidth, m_BackBufferHeight, frame->width, frame->height);
    const RECT srcRect = {0, 0, frame->width, frame->height};
    const RECT dstRect = {dst.x, dst.y, dst.x + dst.width, dst.y + dst.height};

    DXVA2_VideoSample sample = {};
    sample.Start = m_FrameCounter;
    sample.End = m_FrameCounter + 1;
    sample.SampleFormat = m_Desc.SampleFormat;
    sample.SrcSurface = surface;
    sample.SrcRect = srcRect;
    sample.DstRect = dstRect;
    sample.PlanarAlpha = DXVA2_Fixed32OpaqueAlpha();

    DXVA2_VideoProcessBltParams blt = {};
    blt.TargetFrame = m_FrameCounter++;
    blt.TargetRect = dstRect;
    // An opaque black background, so any part of the target outside the sample stays black.
    blt.BackgroundColor.Y = 0;
    blt.BackgroundColor.Cb = 0;
    blt.BackgroundColor.Cr = 0;
    blt.BackgroundColor.Alpha = 0xFFFF;
    // With the quirk the destination format copies the source's colour description; otherwise only
    // the sample format is set and every other field stays 0, meaning unknown.
    if (m_Quirks & Dxva2::kQuirkSourceDestFormat) {
        blt.DestFormat = m_Desc.SampleFormat;
    }
    else {
        blt.DestFormat.SampleFormat = DXVA2_SampleProgressiveFrame;
    }
    blt.ProcAmpValues.Brightness = m_BrightnessRange.DefaultValue;
    blt.ProcAmpValues.Contrast = m_ContrastRange.DefaultValue;
    blt.ProcAmpValues.Hue = m_HueRange.DefaultValue;
    blt.ProcAmpValues.Saturation = m_SaturationRange.DefaultValue;
    blt.Alpha = DXVA2_Fixed32OpaqueAlpha();

    // Clearing to black each frame gives the StretchRect path black letterbox bars as well.
    HRESULT hr = m_Device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 0, 0, 0), 0, 0);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Clear() failed: %x", unsigned(hr));
        requestDeviceReset();
        return;
    }
    hr = m_Device->BeginScene();
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "BeginScene() failed: %x", unsigned(hr));
        requestDeviceReset();
        return;
    }

    // A failed blt drops the processor for good until the next format change rebuilds it, so later
    // frames go straight to StretchRect.
    if (m_Processor) {
        hr = m_Processor->VideoProcessBlt(m_BackBuffer.Get(), &blt, &sample, 1, nullptr);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "VideoProcessBlt() failed, falling back to StretchRect(): %x",
                         unsigned(hr));
            m_Processor.Reset();
        }
    }
    if (!m_Processor) {
        hr = m_Device->StretchRect(surface, &srcRect, m_BackBuffer.Get(), &dstRect, D3DTEXF_LINEAR);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "StretchRect() failed: %x", unsigned(hr));
            // The scene is ended before the reset is requested so that BeginScene is never left
            // unmatched.
            m_Device->EndScene();
            requestDeviceReset();
            return;
        }
    }

    // Overlays are drawn inside the same scene, after the video, so they blend over it.
    drawOverlays();

    hr = m_Device->EndScene();
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EndScene() failed: %x", unsigned(hr));
        requestDeviceReset();
        return;
    }

    // With V-sync the present must not block the render thread: retry while
    // the GPU is still drawing.
    do {
        // Without V-sync the flags are 0 and PresentEx does not return WASSTILLDRAWING, so the
        // loop runs once. With V-sync each busy return costs a 1 ms sleep before the retry.
        hr = m_Device->PresentEx(nullptr, nullptr, nullptr, nullptr,
                                 m_Vsync ? D3DPRESENT_DONOTWAIT : 0);
        if (hr == D3DERR_WASSTILLDRAWING) {
            SDL_Delay(1);
        }
    } while (hr == D3DERR_WASSTILLDRAWING);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "PresentEx() failed: %x", unsigned(hr));
        requestDeviceReset();
    }
}

void DXVA2Renderer::drawOverlays()
{
    // Without an active overlay manager there is nothing to draw this frame.
    Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager();
    if (overlays == nullptr) {
        return;
    }
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        if (!overlays->isOverlayEnabled(static_cast<Overlay::OverlayType>(i))) {
            continue;
        }
        // Never wait for the overlay thread: skip the overlay this frame.
        if (!SDL_AtomicTryLock(&m_OverlayLock)) {
            continue;
        }
        // Copying takes references under the lock, so notifyOverlayUpdated can swap in or release
        // new objects while this frame keeps drawing with its own references.
        ComPtr<IDirect3DTexture9> texture = m_OverlayTextures[i];
        ComPtr<IDirect3DVertexBuffer9> vertices = m_OverlayVertexBuffers[i];
        SDL_AtomicUnlock(&m_OverlayLock);
        // Removal or a failed rebuild leaves the slot empty. The texture and vertex buffer are
        // always stored and moved out together, so a texture implies its vertices.
        if (!texture) {
            continue;
        }

        HRESULT hr = m_Device->SetTexture(0, texture.Get());
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SetTexture() failed: %x", unsigned(hr));
            continue;
        }
        hr = m_Device->SetStreamSource(0, vertices.Get(), 0, sizeof(Dxva2::OverlayVertex));
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SetStreamSource() failed: %x",
                         unsigned(hr));
            continue;
        }
        // Blending is turned on only for the overlay draw and off again afterwards, so the state
        // stays off outside overlays.
        m_Device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        // Four fan vertices make two triangles, which is the whole quad from overlayQuad.
        hr = m_Device->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
        m_Device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DrawPrimitive() failed: %x", unsigned(hr));
        }
    }
}

void DXVA2Renderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    OverlaySurface surface;
    // A renderer that failed to initialize has no device to draw with.
    const OverlayChange change =
        takeOverlayChange(IStreamSession::activeOverlayManager(), type, bool(m_Device), surface);
    if (change == OverlayChange::None) {
        return;
    }

    ComPtr<IDirect3DTexture9> oldTexture;
    ComPtr<IDirect3DVertexBuffer9> oldVertices;
    SDL_AtomicLock(&m_OverlayLock);
    // The old objects are moved out under the lock but released only when these locals go out of
    // scope, so no COM release happens while the spinlock is held.
    oldTexture = std::move(m_OverlayTextures[type]);
    oldVertices = std::move(m_OverlayVertexBuffers[type]);
    SDL_AtomicUnlock(&m_OverlayLock);

    // Removal just leaves both slots empty, and drawOverlays then skips this overlay.
    if (change == OverlayChange::Removed) {
        return;
    }

    ComPtr<IDirect3DTexture9> texture;
    // A dynamic texture in the default pool can be locked with D3DLOCK_DISCARD and written from
    // the CPU in full.
    HRESULT hr = m_Device->CreateTexture(UINT(surface->w), UINT(surface->h), 1, D3DUSAGE_DYNAMIC,
                                         D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "CreateTexture() failed: %x", unsigned(hr));
        return;
    }
    D3DLOCKED_RECT locked;
    hr = texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDirect3DTexture9::LockRect() failed: %x",
                     unsigned(hr));
        return;
    }
    // Converts from the surface's own format into ARGB8888, which matches D3DFMT_A8R8G8B8. Passing
    // locked.Pitch respects any row padding in the texture.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_ARGB8888, locked.pBits, locked.Pitch);
    texture->UnlockRect(0);
    // The quad is computed before the surface is released because it needs the surface's width and
    // height. Its position also depends on m_BackBufferHeight from initialize.
    const auto quad = Dxva2::overlayQuad(type == Overlay::OverlayStatus, m_BackBufferHeight,
                                         surface->w, surface->h);
    // The surface is released as soon as its pixels and size have been used.
    surface.reset();

    ComPtr<IDirect3DVertexBuffer9> vertices;
    hr = m_Device->CreateVertexBuffer(UINT(sizeof(quad)), D3DUSAGE_WRITEONLY, kOverlayVertexFormat,
                                      D3DPOOL_DEFAULT, &vertices, nullptr);
    // Each failure from here on returns with the slots still empty, so the overlay stays hidden
    // until the next update succeeds.
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "CreateVertexBuffer() failed: %x", unsigned(hr));
        return;
    }
    void* target = nullptr;
    hr = vertices->Lock(0, 0, &target, 0);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDirect3DVertexBuffer9::Lock() failed: %x",
                     unsigned(hr));
        return;
    }
    memcpy(target, quad.data(), sizeof(quad));
    vertices->Unlock();

    // Both objects are published under one lock, so drawOverlays never sees a texture with a
    // vertex buffer from another update.
    SDL_AtomicLock(&m_OverlayLock);
    m_OverlayVertexBuffers[type] = std::move(vertices);
    m_OverlayTextures[type] = std::move(texture);
    SDL_AtomicUnlock(&m_OverlayLock);
}

}  // namespace

// Every call returns a fresh, uninitialized renderer; initialize must succeed before the renderer
// can decode or draw.
std::unique_ptr<IFFmpegRenderer> makeDxva2Renderer()
{
    return std::make_unique<DXVA2Renderer>();
}
