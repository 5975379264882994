// The Direct3D 11 renderer's Direct3D, DXGI and FFmpeg calls; its decisions
// and colour arithmetic live in d3d11decisions.cpp.
//
// Locking: the context lock keeps FFmpeg (decoder thread, through the device
// context's lock callbacks) and the renderer apart on an immediate context.
// The frame lock is held by renderFrame for the whole frame in both device
// configurations, so a resize or an HDR switch on another thread never meets
// a frame being drawn on the render context. Order: frame lock, then context
// lock.
#include "paths/apppaths.h"
#include "streaming/video/ffmpeg-renderers/d3d11decisions.h"
#include "streaming/video/ffmpeg-renderers/d3d11va.h"
#include "streaming/video/ffmpeg-renderers/videoenhancement_win.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <zrcore.h>

#include <d3d11_4.h>
#include <dwmapi.h>
#include <dxgi1_6.h>
#include <wrl/client.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
#include <libavutil/hwcontext_d3d11va.h>
#include <libavutil/pixdesc.h>
}

#include <cfloat>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

// mingw-w64 10 lacks the decoder profile GUIDs; their values are fixed by the
// DXVA specifications.
static const GUID kProfileH264VldNoFgt = {
    0x1b81be68, 0xa0c7, 0x11d3, {0xb9, 0x84, 0x00, 0xc0, 0x4f, 0x2e, 0x73, 0xc5}};
// Each of these profile constants is read only through profileGuid, which hands one to
// CheckVideoDecoderFormat.
static const GUID kProfileHevcVldMain = {
    0x5b11d51b, 0x2f4c, 0x4452, {0xbc, 0xc3, 0x09, 0xf2, 0xa1, 0x16, 0x0c, 0xc0}};
static const GUID kProfileHevcVldMain10 = {
    0x107af0e0, 0xef1a, 0x4d19, {0xab, 0xa8, 0x67, 0xa1, 0x63, 0x07, 0x3d, 0x13}};
static const GUID kProfileHevcVldMain444 = {
    0x4008018f, 0xf537, 0x4b36, {0x98, 0xcf, 0x61, 0xaf, 0x8a, 0x2c, 0x1a, 0x33}};
static const GUID kProfileHevcVldMain444_10 = {
    0x0dabeffa, 0x4458, 0x4602, {0xbc, 0x03, 0x07, 0x95, 0x65, 0x9d, 0x61, 0x7c}};
static const GUID kProfileAv1VldProfile0 = {
    0xb8be4ccb, 0xcf53, 0x46ba, {0x8d, 0x59, 0xd6, 0xb8, 0xa6, 0xda, 0x5d, 0x2a}};
static const GUID kProfileAv1VldProfile1 = {
    0x6936ff0f, 0x45b1, 0x4163, {0x9c, 0xc1, 0x64, 0x6e, 0xf6, 0x94, 0x61, 0x08}};

// These asserts pin the renderer's own metadata and fence-flag values to DXGI's, so a
// D3D11VA::Hdr10Metadata can be passed by address wherever a DXGI_HDR_METADATA_HDR10 is expected,
// as setHdrMode does with sizeof(metadata).
static_assert(D3D11VA::kAdapterFlag3MonitoredFences == DXGI_ADAPTER_FLAG3_SUPPORT_MONITORED_FENCES);
static_assert(D3D11VA::kAdapterFlag3NonMonitoredFences ==
              DXGI_ADAPTER_FLAG3_SUPPORT_NON_MONITORED_FENCES);
// A size match alone would not catch reordered fields, so the offsets of the two luminance members
// are checked as well.
static_assert(sizeof(D3D11VA::Hdr10Metadata) == sizeof(DXGI_HDR_METADATA_HDR10));
static_assert(offsetof(D3D11VA::Hdr10Metadata, maxMasteringLuminance) ==
              offsetof(DXGI_HDR_METADATA_HDR10, MaxMasteringLuminance));
static_assert(offsetof(D3D11VA::Hdr10Metadata, maxContentLightLevel) ==
              offsetof(DXGI_HDR_METADATA_HDR10, MaxContentLightLevel));

namespace {

// Maps the decision layer's profile enum to the DXVA GUID. Av1Profile1 breaks out of the switch,
// so it and any value outside the enum both get the AV1 profile 1 GUID.
const GUID& profileGuid(D3D11VA::DecoderProfile profile)
{
    switch (profile) {
    case D3D11VA::DecoderProfile::H264VldNoFgt: return kProfileH264VldNoFgt;
    case D3D11VA::DecoderProfile::HevcMain: return kProfileHevcVldMain;
    case D3D11VA::DecoderProfile::HevcMain10: return kProfileHevcVldMain10;
    case D3D11VA::DecoderProfile::HevcMain444: return kProfileHevcVldMain444;
    case D3D11VA::DecoderProfile::HevcMain444_10: return kProfileHevcVldMain444_10;
    case D3D11VA::DecoderProfile::Av1Profile0: return kProfileAv1VldProfile0;
    case D3D11VA::DecoderProfile::Av1Profile1: break;
    }
    return kProfileAv1VldProfile1;
}

// Maps the planned decoder output format to DXGI. Y410, and any value outside the enum, fall
// through to DXGI_FORMAT_Y410.
DXGI_FORMAT dxgiFormat(D3D11VA::TextureFormat format)
{
    switch (format) {
    case D3D11VA::TextureFormat::NV12: return DXGI_FORMAT_NV12;
    case D3D11VA::TextureFormat::P010: return DXGI_FORMAT_P010;
    case D3D11VA::TextureFormat::AYUV: return DXGI_FORMAT_AYUV;
    case D3D11VA::TextureFormat::Y410: break;
    }
    return DXGI_FORMAT_Y410;
}

// Reverse of dxgiFormat for the four decoder formats. Any other texture format yields nullopt,
// which is what choosePixelShader receives for an unrecognized decoder texture.
std::optional<D3D11VA::TextureFormat> textureFormat(DXGI_FORMAT format)
{
    switch (format) {
    case DXGI_FORMAT_NV12: return D3D11VA::TextureFormat::NV12;
    case DXGI_FORMAT_P010: return D3D11VA::TextureFormat::P010;
    case DXGI_FORMAT_AYUV: return D3D11VA::TextureFormat::AYUV;
    case DXGI_FORMAT_Y410: return D3D11VA::TextureFormat::Y410;
    default: return std::nullopt;
    }
}

// Converts a NUL-terminated wide string to UTF-8. The first call asks for the size including the
// terminator, so "GPU" gives 4 and a string of 3 characters. A size of 0 (conversion failure) or 1
// (empty input) both return an empty string.
std::string narrow(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    // The string is sized without the terminator; the second call writes size bytes, the last
    // being the NUL, which lands in the terminator slot std::string keeps.
    std::string out(size_t(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit plus its own. Masking with
// it and comparing to SDL_WINDOW_FULLSCREEN is true only for exclusive full screen, and false for
// windowed and desktop full screen.
bool exclusiveFullScreen(SDL_Window* window)
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN;
}

// Scoped SDL mutex guard: locks on construction, unlocks at scope exit, including early returns.
// It is not copyable, so each lock is released exactly once.
class MutexLock
{
public:
    explicit MutexLock(SDL_mutex* mutex) : m_Mutex(mutex) { SDL_LockMutex(m_Mutex); }
    ~MutexLock() { SDL_UnlockMutex(m_Mutex); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    SDL_mutex* m_Mutex;
};

// Shader resource views for one picture. For 4:2:0 sources both slots hold views (luma, chroma);
// for RGB and 4:4:4 only views[0] is set, and drawFrame binds one or two views accordingly.
struct ViewPair
{
    ComPtr<ID3D11ShaderResourceView> views[2];
};

// The copy path's textures, built aside before they replace the current ones.
struct CopyTextures
{
    ComPtr<ID3D11Texture2D> videoTexture;
    // In the copy path this holds a single pair made by createVideoTexture for the one copy
    // texture.
    std::vector<ViewPair> views;
    // Filled by planVideoTexture; in bind mode only its size is set, to the frames context's
    // dimensions.
    D3D11VA::VideoTexturePlan plan;
    ComPtr<ID3D11Texture2D> enhancementInput;  // with the processor views: enhancement draws
    VideoEnhancement::ProcessorViews processorViews;
};

// Owns the D3D11 devices, the swap chain, the decoder's texture views and the overlay resources.
// initialize must succeed before FFmpeg calls prepareDecoderContext and
// prepareDecoderContextInGetFormat, and renderFrame draws and presents one decoded frame each
// call. Display size and texture views can be replaced from other threads under m_FrameLock and
// m_ContextLock, and overlays under m_OverlayLock.
class D3D11VARenderer : public IFFmpegRenderer
{
public:
    // Both mutexes exist from construction, so the lock callbacks and the destructor can use them
    // even when initialize fails. DwmEnableMMCSS is paired with the FALSE call in the destructor.
    explicit D3D11VARenderer(int pass)
        : IFFmpegRenderer(D3D11VA), m_DecoderSelectionPass(pass),
          m_EnhancementState(videoEnhancementState())
    {
        m_ContextLock = SDL_CreateMutex();
        m_FrameLock = SDL_CreateMutex();
        DwmEnableMMCSS(TRUE);
    }
    ~D3D11VARenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    // Gives the codec its own reference to the device context built in initializeRenderer, so it
    // is only meaningful after initialize returned true.
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary**) override
    {
        context->hw_device_ctx = av_buffer_ref(m_HwDeviceContext);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using D3D11VA accelerated renderer");
        return true;
    }
    bool prepareDecoderContextInGetFormat(AVCodecContext* context,
                                          AVPixelFormat pixelFormat) override;
    void renderFrame(AVFrame* frame) override;
    // The counters are bumped in createDeviceByAdapterIndex across every adapter tried, so the
    // reason can tell "no adapter with feature level 11" from "no adapter that decodes this
    // format".
    int getInitFailureReason() override
    {
        return D3D11VA::initFailureReason(m_DevicesWithFL11, m_DevicesWithCodecSupport,
                                          m_DecoderParams.videoFormat);
    }
    // Reference frame invalidation is advertised for HEVC and AV1 only; H.264 gets none.
    int getDecoderCapabilities() override { return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1; }
    // Recomputed on each call from the window's current flags, so it follows a switch into or out
    // of exclusive full screen.
    int getRendererAttributes() override
    {
        return D3D11VA::rendererAttributes(exclusiveFullScreen(m_DecoderParams.window));
    }
    void setHdrMode(bool enabled) override;
    bool notifyWindowChanged(WindowStateChangeInfo* info) override;
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

private:
    bool initializeRenderer(PDECODER_PARAMETERS params);
    // FFmpeg's D3D11VA lock callbacks; lock_ctx is this renderer, so FFmpeg's decoder thread and
    // renderFrame serialize on the same m_ContextLock.
    static void lockContext(void* context)
    {
        SDL_LockMutex(static_cast<D3D11VARenderer*>(context)->m_ContextLock);
    }
    static void unlockContext(void* context)
    {
        SDL_UnlockMutex(static_cast<D3D11VARenderer*>(context)->m_ContextLock);
    }

    bool createDeviceByAdapterIndex(UINT index, bool* adapterNotFound);
    bool createDevice(IDXGIAdapter1* adapter, ComPtr<ID3D11Device5>& device,
                      ComPtr<ID3D11DeviceContext4>& context, D3D_FEATURE_LEVEL* level);
    bool createSharedFencePair(ComPtr<ID3D11Fence>& fence, ComPtr<ID3D11Fence>& shared);
    void releaseDevices();
    bool setupPipeline();
    bool createRenderTarget();
    bool createVideoTexture(const D3D11VA::VideoTexturePlan& plan, DXGI_FORMAT decoderFormat,
                            ComPtr<ID3D11Texture2D>& texture, std::vector<ViewPair>& views);
    bool createCopyTextures(AVHWFramesContext* frames, DXGI_FORMAT decoderFormat,
                            CopyTextures& out);
    bool createVideoProcessor();
    void activateEnhancement();
    void disableEnhancement(const char* warning);
    void followFrameColor(const AVFrame* frame);
    bool createImmutableBuffer(const void* contents, UINT size, UINT bindFlags,
                               ComPtr<ID3D11Buffer>& buffer);
    bool createTexture(UINT width, UINT height, DXGI_FORMAT format, D3D11_USAGE usage,
                       const D3D11_SUBRESOURCE_DATA* contents, ComPtr<ID3D11Texture2D>& texture,
                       UINT bindFlags = D3D11_BIND_SHADER_RESOURCE, UINT miscFlags = 0,
                       const char* failure = "ID3D11Device::CreateTexture2D() failed: %x");
    bool createViewPair(ID3D11Texture2D* texture, D3D11_SHADER_RESOURCE_VIEW_DESC desc, bool rgb,
                        ViewPair& pair);
    bool createOverlayVertexBuffer(int type, int width, int height, ComPtr<ID3D11Buffer>& buffer);
    bool createShaderFromFile(const char* name, bool vertex, ComPtr<ID3D11PixelShader>* pixel);
    void drawFrame(AVFrame* frame);
    void drawOverlays();
    void clearHdrMetadata();
    // The two device pointers differ only when createDeviceByAdapterIndex built a second device
    // with shared fences; otherwise the decode members alias the render ones.
    bool separateDevices() const { return m_RenderDevice != m_DecodeDevice; }
    // The processor output view is set only by createCopyTextures when enhancement textures and
    // views all succeeded, so this reflects the textures now in use rather than the wish to
    // enhance.
    bool enhancementDraws() const { return m_ProcessorViews.output != nullptr; }
    // Source is the stream's size, target the window's current size; both are converted to UINT
    // and assumed non-negative.
    VideoEnhancement::ProcessorSize processorSize() const
    {
        return {UINT(m_DecoderParams.width), UINT(m_DecoderParams.height), UINT(m_DisplayWidth),
                UINT(m_DisplayHeight), UINT(m_DecoderParams.frameRate)};
    }
    bool is10Bit() const { return (m_DecoderParams.videoFormat & VIDEO_FORMAT_MASK_10BIT) != 0; }
    bool is444() const { return (m_DecoderParams.videoFormat & VIDEO_FORMAT_MASK_YUV444) != 0; }

    const int m_DecoderSelectionPass;
    // Counts every adapter whose device reached feature level 11, across all adapters tried; never
    // reset by releaseDevices.
    int m_DevicesWithFL11 = 0;
    // Incremented only when an adapter passed every check in createDeviceByAdapterIndex.
    int m_DevicesWithCodecSupport = 0;
    bool m_DebugLayer = false;
    ComPtr<IDXGIFactory5> m_Factory;
    // Set to the SDL-reported or enhancement-preferred index and not changed by the fallback loop;
    // notifyWindowChanged compares the new display's adapter against it.
    UINT m_AdapterIndex = 0;
    int m_OutputIndex = 0;
    ComPtr<ID3D11Device5> m_RenderDevice, m_DecodeDevice;
    ComPtr<ID3D11DeviceContext4> m_RenderContext, m_DecodeContext;
    ComPtr<ID3D11Texture2D> m_DecoderTexture;
    ComPtr<IDXGISwapChain4> m_SwapChain;
    ComPtr<ID3D11RenderTargetView> m_RenderTargetView;
    ComPtr<ID3D11BlendState> m_VideoBlendState, m_OverlayBlendState;
    // Result of D3D11VA::fenceSupport; createSharedFencePair treats 1 as non-monitored fences and
    // separate devices need it non-zero.
    int m_FenceSupport = 0;
    ComPtr<ID3D11Fence> m_DecodeDoneFence, m_DecodeDoneShared;
    // Next value the decode context signals; starts at 1 because the fences are created with 0.
    UINT64 m_DecodeDoneValue = 1;
    ComPtr<ID3D11Fence> m_RenderDoneFence, m_RenderDoneShared;
    // Next value the render context signals; the decoder waits for one less, so the first frame
    // waits on 0, the fence's initial value.
    UINT64 m_RenderDoneValue = 1;
    SDL_mutex* m_ContextLock = nullptr;
    SDL_mutex* m_FrameLock = nullptr;
    // True when shaders sample FFmpeg's texture array slices directly; false when each frame is
    // copied into a texture of the renderer's own.
    bool m_BindDecoderTextures = false;
    // The video processor: video enhancement draws through it, HDR metadata
    // reaches it when it exists.
    VideoEnhancement::VideoProcessorSet m_VideoProcessor;
    VideoEnhancement::ProcessorViews m_ProcessorViews;  // set while enhancement draws
    D3D11_VIDEO_PROCESSOR_STREAM m_ProcessorStream = {};
    ComPtr<ID3D11Texture2D> m_EnhancementInputTexture;
    VideoEnhancementState& m_EnhancementState;
    bool m_EnhancementEnabled = false;  // this stream's decision, cleared when its textures fail
    bool m_BlitFailureLogged = false;
    VideoEnhancement::FrameColor m_LastFrameColor;
    DECODER_PARAMETERS m_DecoderParams = {};
    // Format of FFmpeg's texture as seen from the render device; chooses the pixel shader.
    DXGI_FORMAT m_DecoderTextureFormat = DXGI_FORMAT_UNKNOWN;
    int m_DisplayWidth = 0, m_DisplayHeight = 0;
    // Remembers the last swap-chain colour space so SetColorSpace1 is called only when a frame's
    // transfer characteristic moves it.
    D3D11VA::SwapChainColorSpaceTracker m_SwapChainTransfer;
    Dxva2::Rect m_DestinationRect = {};
    // Crops copies to the stream's width and height, leaving out any alignment padding the
    // decoder's texture carries.
    D3D11_BOX m_SourceBox = {};
    bool m_AllowTearing = false;
    ComPtr<ID3D11PixelShader> m_VideoPixelShaders[3];  // 4:2:0, AYUV, Y410
    ComPtr<ID3D11PixelShader> m_OverlayPixelShader;
    ComPtr<ID3D11Buffer> m_VideoVertexBuffer;
    ComPtr<ID3D11Texture2D> m_VideoTexture;
    // Bind mode holds one pair per array slice, indexed by the frame's slice index; the copy paths
    // hold exactly one.
    std::vector<ViewPair> m_VideoTextureViews;
    D3D11VA::VideoTexturePlan m_VideoTexturePlan;  // of the texture the shaders sample
    // Guards only the three overlay arrays; held just long enough to swap or copy references.
    SDL_SpinLock m_OverlayLock = 0;
    ComPtr<ID3D11Buffer> m_OverlayVertexBuffers[Overlay::OverlayMax];
    ComPtr<ID3D11Texture2D> m_OverlayTextures[Overlay::OverlayMax];
    ComPtr<ID3D11ShaderResourceView> m_OverlayViews[Overlay::OverlayMax];
    // FFmpeg device context whose hwctx holds extra references to the decode device and context.
    AVBufferRef* m_HwDeviceContext = nullptr;
};

D3D11VARenderer::~D3D11VARenderer()
{
    // Views are released before their textures and the decoder's texture before the device
    // context, so nothing outlives the objects it was created from.
    DwmEnableMMCSS(FALSE);
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        m_OverlayViews[i].Reset();
        m_OverlayTextures[i].Reset();
        m_OverlayVertexBuffers[i].Reset();
    }
    m_VideoTextureViews.clear();
    m_VideoTexture.Reset();
    m_DecoderTexture.Reset();
    m_VideoVertexBuffer.Reset();
    m_ProcessorStream = {};
    m_ProcessorViews = {};
    m_EnhancementInputTexture.Reset();
    m_VideoProcessor.reset();
    m_DecodeDoneFence.Reset();
    m_DecodeDoneShared.Reset();
    m_RenderDoneFence.Reset();
    m_RenderDoneShared.Reset();
    m_RenderTargetView.Reset();
    m_SwapChain.Reset();
    m_VideoBlendState.Reset();
    m_OverlayBlendState.Reset();
    m_OverlayPixelShader.Reset();
    for (auto& shader : m_VideoPixelShaders) {
        shader.Reset();
    }
    // Dropping the FFmpeg device context releases the references it took on the decode device and
    // context; the renderer's own ComPtrs are released right after.
    av_buffer_unref(&m_HwDeviceContext);
    m_DecodeContext.Reset();
    m_DecodeDevice.Reset();
    // ClearState unbinds everything still set on the pipeline and Flush submits pending work, so
    // the final Reset calls can let the driver destroy the objects.
    if (m_RenderContext) {
        m_RenderContext->ClearState();
        m_RenderContext->Flush();
    }
    m_RenderContext.Reset();
    m_RenderDevice.Reset();
    m_Factory.Reset();
    // The mutexes go last because the lock callbacks may still be reached while the FFmpeg device
    // context above is released.
    SDL_DestroyMutex(m_FrameLock);
    SDL_DestroyMutex(m_ContextLock);
}

bool D3D11VARenderer::initialize(PDECODER_PARAMETERS params)
{
    // On failure the enhancement decision is withdrawn from the shared state too, so the renderer
    // that takes over this stream does not inherit it.
    if (initializeRenderer(params)) {
        return true;
    }
    // Another renderer draws this stream, without enhancement.
    if (m_EnhancementEnabled) {
        m_EnhancementEnabled = false;
        m_EnhancementState.enabled = false;
    }
    return false;
}

bool D3D11VARenderer::initializeRenderer(PDECODER_PARAMETERS params)
{
    // The copy is kept even on an early return, because getInitFailureReason reads videoFormat
    // after a failed initialize.
    m_DecoderParams = *params;
    if (D3D11VA::disabledByEnvironment()) {
        return false;
    }

    m_DebugLayer = D3D11VA::debugLayerRequested();
    if (m_DebugLayer) {
        // Probing loads the debug DLL from System32 only, then frees it at once; without it the
        // debug flags below would make factory and device creation fail.
        HMODULE debugDll = LoadLibraryExA("DXGIDebug.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (debugDll != nullptr) {
            FreeLibrary(debugDll);
        }
        else {
            SDL_LogError(
                SDL_LOG_CATEGORY_APPLICATION,
                "DXGI/D3D11 debug layer unavailable. Enable 'Graphics Tools' optional feature!");
            m_DebugLayer = false;
        }
    }

    // SDL maps the window's display to the DXGI adapter and output that drive it; that adapter is
    // tried first.
    int adapterIndex = 0, outputIndex = 0;
    if (!SDL_DXGIGetOutputInfo(SDL_GetWindowDisplayIndex(params->window), &adapterIndex,
                               &outputIndex)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_DXGIGetOutputInfo() failed: %s",
                     SDL_GetError());
        return false;
    }
    m_AdapterIndex = UINT(adapterIndex);
    m_OutputIndex = outputIndex;

    SDL_GetWindowSize(params->window, &m_DisplayWidth, &m_DisplayHeight);
    // Letterboxed area of the stream inside the window; createCopyTextures sizes enhancement
    // textures from it.
    m_DestinationRect =
        D3D11VA::destinationRect(m_DisplayWidth, m_DisplayHeight, params->width, params->height);

    HRESULT hr =
        CreateDXGIFactory2(m_DebugLayer ? DXGI_CREATE_FACTORY_DEBUG : 0, IID_PPV_ARGS(&m_Factory));
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "CreateDXGIFactory() failed: %x", unsigned(hr));
        return false;
    }

    // Video enhancement finds its GPU once per process; while it is enabled
    // the devices go to that GPU first.
    VideoEnhancement::detectAdapter(m_Factory.Get(), processorSize(), adapterIndex,
                                    m_EnhancementState);
    VideoEnhancement::decideForStream(m_EnhancementState, params->enableVideoEnhancement);
    m_EnhancementEnabled = m_EnhancementState.enabled;
    m_AdapterIndex = UINT(VideoEnhancement::rendererAdapterIndex(m_EnhancementState, adapterIndex));

    // If the preferred adapter fails, every other index is tried from 0 upward; for example with
    // preferred 1 the loop tries 0, skips 1, tries 2, and stops once EnumAdapters1 reports index 3
    // missing. Other failures just move on to the next index.
    bool adapterNotFound = false;
    if (!createDeviceByAdapterIndex(m_AdapterIndex, &adapterNotFound)) {
        bool found = false;
        for (UINT index = 0;; index++) {
            if (index == m_AdapterIndex) {
                continue;
            }
            adapterNotFound = false;
            if (createDeviceByAdapterIndex(index, &adapterNotFound)) {
                found = true;
                break;
            }
            if (adapterNotFound) {
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    // Must follow device creation: it may turn bind mode off and needs the render device for the
    // video processor.
    activateEnhancement();

    DXGI_SWAP_CHAIN_DESC1 desc = {};
    desc.Width = UINT(m_DisplayWidth);
    desc.Height = UINT(m_DisplayHeight);
    // The back buffer matches the stream's depth, 10-bit streams getting a 10-bit RGB swap chain.
    desc.Format = is10Bit() ? DXGI_FORMAT_R10G10B10A2_UNORM : DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    // Flip-model chains need at least two buffers; this one uses five and discards contents after
    // each present.
    desc.BufferCount = 5;
    desc.Scaling = DXGI_SCALING_STRETCH;
    desc.SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD;
    desc.AlphaMode = DXGI_ALPHA_MODE_UNSPECIFIED;

    // The lambda asks the factory only when decideTearing needs to know; a failed check is
    // reported separately from unsupported so the decision can tell them apart.
    const D3D11VA::TearingDecision tearing = D3D11VA::decideTearing(
        params->enableVsync,
        [this] {
            BOOL allow = FALSE;
            const HRESULT check = m_Factory->CheckFeatureSupport(DXGI_FEATURE_PRESENT_ALLOW_TEARING,
                                                                 &allow, sizeof(allow));
            if (FAILED(check)) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                             "IDXGIFactory::CheckFeatureSupport(DXGI_FEATURE_PRESENT_ALLOW_TEARING)"
                             " failed: %x",
                             unsigned(check));
                return D3D11VA::TearingSupport::CheckFailed;
            }
            return allow ? D3D11VA::TearingSupport::Supported
                         : D3D11VA::TearingSupport::Unsupported;
        },
        m_DecoderSelectionPass, params->videoFormat, exclusiveFullScreen(params->window));
    // Declining here hands this stream to the DXVA2 renderer.
    if (tearing.deferToDxva2) {
        return false;
    }
    m_AllowTearing = tearing.allowTearing;
    if (m_AllowTearing) {
        desc.Flags |= DXGI_SWAP_CHAIN_FLAG_ALLOW_TEARING;
    }

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(params->window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s",
                     SDL_GetError());
        return false;
    }

    ComPtr<IDXGISwapChain1> swapChain;
    hr = m_Factory->CreateSwapChainForHwnd(m_RenderDevice.Get(), info.info.win.window, &desc,
                                           nullptr, nullptr, &swapChain);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDXGIFactory::CreateSwapChainForHwnd() failed: %x", unsigned(hr));
        return false;
    }
    hr = swapChain.As(&m_SwapChain);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDXGISwapChain::QueryInterface(IDXGISwapChain4) failed: %x", unsigned(hr));
        return false;
    }
    // DXGI_MWA_NO_WINDOW_CHANGES stops DXGI acting on the window itself, such as its Alt+Enter
    // mode switch, leaving window state to SDL.
    hr = m_Factory->MakeWindowAssociation(info.info.win.window, DXGI_MWA_NO_WINDOW_CHANGES);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDXGIFactory::MakeWindowAssociation() failed: %x", unsigned(hr));
        return false;
    }

    // The device context is filled by hand rather than created by FFmpeg, so FFmpeg decodes on
    // this renderer's decode device.
    m_HwDeviceContext = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_D3D11VA);
    if (m_HwDeviceContext == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate D3D11VA device context");
        return false;
    }
    auto* deviceContext = reinterpret_cast<AVHWDeviceContext*>(m_HwDeviceContext->data);
    auto* d3d11va = static_cast<AVD3D11VADeviceContext*>(deviceContext->hwctx);
    // FFmpeg releases device and device_context when the device context is freed, so each gets its
    // own AddRef here to balance the renderer's ComPtrs.
    d3d11va->device = m_DecodeDevice.Get();
    d3d11va->device->AddRef();
    d3d11va->device_context = m_DecodeContext.Get();
    d3d11va->device_context->AddRef();
    // With these callbacks FFmpeg takes m_ContextLock around its use of the immediate context, the
    // same lock renderFrame takes.
    d3d11va->lock = lockContext;
    d3d11va->unlock = unlockContext;
    d3d11va->lock_ctx = this;
    const int err = av_hwdevice_ctx_init(m_HwDeviceContext);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Failed to initialize D3D11VA device context: %d", err);
        return false;
    }

    // Shaders, samplers, blend states and the render target come last because they need the swap
    // chain and the render device.
    return setupPipeline();
}

bool D3D11VARenderer::createDevice(IDXGIAdapter1* adapter, ComPtr<ID3D11Device5>& device,
                                   ComPtr<ID3D11DeviceContext4>& context, D3D_FEATURE_LEVEL* level)
{
    // Only levels 11_1 and 11_0 are requested, so a device below 11_0 is never created; the level
    // reached is written to *level.
    static const D3D_FEATURE_LEVEL kLevels[] = {D3D_FEATURE_LEVEL_11_1, D3D_FEATURE_LEVEL_11_0};
    ComPtr<ID3D11Device> baseDevice;
    ComPtr<ID3D11DeviceContext> baseContext;
    // Video support is required for decoding and the video processor; the debug flag follows the
    // layer probe in initializeRenderer.
    const UINT flags =
        D3D11_CREATE_DEVICE_VIDEO_SUPPORT | (m_DebugLayer ? D3D11_CREATE_DEVICE_DEBUG : 0);
    HRESULT hr =
        D3D11CreateDevice(adapter, D3D_DRIVER_TYPE_UNKNOWN, nullptr, flags, kLevels,
                          ARRAYSIZE(kLevels), D3D11_SDK_VERSION, &baseDevice, level, &baseContext);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "D3D11CreateDevice() failed: %x", unsigned(hr));
        return false;
    }
    hr = baseDevice.As(&device);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11Device::QueryInterface(ID3D11Device5) failed: %x", unsigned(hr));
        return false;
    }
    hr = baseContext.As(&context);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11DeviceContext::QueryInterface(ID3D11DeviceContext4) failed: %x",
                     unsigned(hr));
        // The device interface was already obtained, so it is dropped to leave neither output
        // half-filled.
        device.Reset();
        return false;
    }
    return true;
}

// Fences depend on their devices, so they go first; the video processor was made on the render
// device and goes before it. When devices are shared, resetting the decode members only drops the
// extra references.
void D3D11VARenderer::releaseDevices()
{
    m_DecodeDoneFence.Reset();
    m_DecodeDoneShared.Reset();
    m_RenderDoneFence.Reset();
    m_RenderDoneShared.Reset();
    m_DecodeContext.Reset();
    m_DecodeDevice.Reset();
    m_VideoProcessor.reset();
    m_RenderContext.Reset();
    m_RenderDevice.Reset();
}

// Builds the render device (and possibly a decode device) on one adapter and checks that it can
// decode the stream. *adapterNotFound is set only for an index past the last adapter, which ends
// the caller's search; any other failure returns false with devices released.
bool D3D11VARenderer::createDeviceByAdapterIndex(UINT index, bool* adapterNotFound)
{
    ComPtr<IDXGIAdapter1> adapter;
    HRESULT hr = m_Factory->EnumAdapters1(index, &adapter);
    if (hr == DXGI_ERROR_NOT_FOUND) {
        *adapterNotFound = true;
        return false;
    }
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGIFactory::EnumAdapters1() failed: %x",
                     unsigned(hr));
        return false;
    }
    DXGI_ADAPTER_DESC1 desc;
    hr = adapter->GetDesc1(&desc);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGIAdapter::GetDesc() failed: %x",
                     unsigned(hr));
        return false;
    }
    // Software adapters are skipped without logging and do not count toward either counter.
    if (desc.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) {
        return false;
    }
    LARGE_INTEGER driverVersion;
    // With IDXGIDevice, CheckInterfaceSupport returns the user-mode driver version packed as four
    // 16-bit fields.
    hr = adapter->CheckInterfaceSupport(__uuidof(IDXGIDevice), &driverVersion);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "IDXGIAdapter::CheckInterfaceSupport() failed: %x", unsigned(hr));
        return false;
    }
    const uint64_t driver = uint64_t(driverVersion.QuadPart);
    D3D11VA::logDetectedGpu(int(index), narrow(desc.Description), int(desc.VendorId),
                            int(desc.DeviceId), driver);

    D3D_FEATURE_LEVEL level;
    if (!createDevice(adapter.Get(), m_RenderDevice, m_RenderContext, &level)) {
        return false;
    }
    // From here a failure releases the devices.
    auto fail = [this] {
        releaseDevices();
        return false;
    };
    if (D3D11VA::refuseOldIntel(int(desc.VendorId), level < D3D_FEATURE_LEVEL_11_1)) {
        return fail();
    }
    // With only 11_1 and 11_0 requested, any device reaching here counts.
    if (level >= D3D_FEATURE_LEVEL_11_0) {
        m_DevicesWithFL11++;
    }

    ComPtr<IDXGIAdapter4> adapter4;
    DXGI_ADAPTER_DESC3 desc3;
    std::optional<unsigned> flags3;
    // Adapters without IDXGIAdapter4 leave flags3 empty, and fenceSupport decides from that alone.
    if (SUCCEEDED(adapter.As(&adapter4)) && SUCCEEDED(adapter4->GetDesc3(&desc3))) {
        flags3 = unsigned(desc3.Flags);
    }
    m_FenceSupport = D3D11VA::fenceSupport(flags3);

    D3D11VA::AdapterFacts facts;
    facts.vendorId = int(desc.VendorId);
    // The top 16 bits of the packed version are the major number: 0x001F000E000B0C3F gives 0x1F,
    // that is 31.
    facts.driverMajor = int(driver >> 48);
    facts.fenceSupport = m_FenceSupport;
    D3D11_FEATURE_DATA_D3D11_OPTIONS options = {};
    facts.extendedResourceSharing = SUCCEEDED(m_RenderDevice->CheckFeatureSupport(
                                        D3D11_FEATURE_D3D11_OPTIONS, &options, sizeof(options))) &&
                                    options.ExtendedResourceSharing;
    D3D11_FEATURE_DATA_SHADER_MIN_PRECISION_SUPPORT precision = {};
    facts.pixelShader16BitPrecision =
        SUCCEEDED(m_RenderDevice->CheckFeatureSupport(D3D11_FEATURE_SHADER_MIN_PRECISION_SUPPORT,
                                                      &precision, sizeof(precision))) &&
        (precision.PixelShaderMinPrecision & D3D11_SHADER_MIN_PRECISION_16_BIT);

    bool separate = false;
    // A second device on the same adapter needs both fence pairs to be useful; if any step fails
    // everything of it is dropped and the render device is shared.
    if (D3D11VA::separateDevicesWanted(facts) && m_FenceSupport != 0) {
        D3D_FEATURE_LEVEL decodeLevel;
        separate = createDevice(adapter.Get(), m_DecodeDevice, m_DecodeContext, &decodeLevel) &&
                   createSharedFencePair(m_DecodeDoneFence, m_DecodeDoneShared) &&
                   createSharedFencePair(m_RenderDoneFence, m_RenderDoneShared);
        if (!separate) {
            m_DecodeDoneFence.Reset();
            m_DecodeDoneShared.Reset();
            m_RenderDoneFence.Reset();
            m_RenderDoneShared.Reset();
            m_DecodeContext.Reset();
            m_DecodeDevice.Reset();
        }
    }
    if (!separate) {
        m_DecodeDevice = m_RenderDevice;
        m_DecodeContext = m_RenderContext;
    }
    // Decided per adapter, and activateEnhancement may still turn it off for the copy path.
    m_BindDecoderTextures = D3D11VA::bindDecoderTextures(separate, int(desc.VendorId));
    D3D11VA::logTextureAccess(m_BindDecoderTextures, m_FenceSupport, separate);

    ComPtr<ID3D11VideoDevice> videoDevice;
    hr = m_RenderDevice.As(&videoDevice);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11Device::QueryInterface(ID3D11VideoDevice) failed: %x", unsigned(hr));
        return fail();
    }
    // HDR metadata and video enhancement use it; the stream works without.
    if (!m_VideoProcessor.processor) {
        createVideoProcessor();
    }

    const std::optional<D3D11VA::DecoderProfileRow> row =
        D3D11VA::decoderProfile(m_DecoderParams.videoFormat);
    if (!row) {
        return fail();
    }
    BOOL supported = FALSE;
    // Asks whether this adapter decodes the stream's profile into the planned output format; the
    // row's messages say which codec failed.
    hr = videoDevice->CheckVideoDecoderFormat(&profileGuid(row->profile),
                                              dxgiFormat(row->outputFormat), &supported);
    if (FAILED(hr)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", row->checkFailedMessage);
        return fail();
    }
    if (!supported) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", row->unsupportedMessage);
        return fail();
    }
    // An adapter that supports the profile can still be refused by the shared decoder block list
    // by vendor and device id.
    if (isDecoderBlacklisted(m_DecoderParams.videoFormat, int(desc.VendorId), int(desc.DeviceId))) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "GPU decoding for format %x is blocked due to hardware limitations",
                    unsigned(m_DecoderParams.videoFormat));
        return fail();
    }
    m_DevicesWithCodecSupport++;
    return true;
}

bool D3D11VARenderer::createVideoProcessor()
{
    return VideoEnhancement::createVideoProcessor(m_RenderDevice.Get(), m_RenderContext.Get(),
                                                  processorSize(), m_VideoProcessor);
}

// Applies the shared enhancement decision to the devices just made. Without enhancement it changes
// nothing; with it, it may force the copy path and switches on the vendor features the activation
// asks for.
void D3D11VARenderer::activateEnhancement()
{
    const VideoEnhancement::Activation activation =
        VideoEnhancement::activationSteps(m_EnhancementState, is10Bit(), m_BindDecoderTextures);
    if (!m_EnhancementEnabled) {
        return;
    }
    // Enhancement copies each frame into the processor's input texture, which bind mode would
    // skip, so bind mode is turned off.
    if (activation.useCopyPath) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Overriding bind mode for Video Enhancement (using copy path)");
        m_BindDecoderTextures = false;
    }
    if (!m_VideoProcessor.processor && !createVideoProcessor()) {
        return;  // the frames context turns enhancement off
    }
    using VideoEnhancement::Switch;
    if (activation.amdScaler) {
        VideoEnhancement::enableAmdVideoSuperResolution(true);
    }
    if (activation.intelSuperResolution != Switch::Untouched) {
        VideoEnhancement::enableIntelVideoSuperResolution(
            m_VideoProcessor, activation.intelSuperResolution == Switch::On, true);
    }
    if (activation.nvidiaSuperResolution != Switch::Untouched) {
        VideoEnhancement::enableNvidiaVideoSuperResolution(
            m_VideoProcessor, activation.nvidiaSuperResolution == Switch::On, true);
    }
    if (activation.nvidiaHdr != Switch::Untouched) {
        VideoEnhancement::enableNvidiaHdr(m_VideoProcessor, activation.nvidiaHdr == Switch::On,
                                          true);
    }
}

// Clears both this renderer's flag and the shared state, so the next renderer created for the
// stream also starts without enhancement.
void D3D11VARenderer::disableEnhancement(const char* warning)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", warning);
    m_EnhancementEnabled = false;
    m_EnhancementState.enabled = false;
}

// Creates a fence on the decode device and opens it on the render device through an NT handle, so
// both contexts signal and wait on the same fence. On failure fence is reset and shared stays
// empty.
bool D3D11VARenderer::createSharedFencePair(ComPtr<ID3D11Fence>& fence, ComPtr<ID3D11Fence>& shared)
{
    // Shared is always set; non-monitored is added only when fenceSupport reported 1.
    const D3D11_FENCE_FLAG flags = D3D11_FENCE_FLAG(
        D3D11_FENCE_FLAG_SHARED | (m_FenceSupport == 1 ? D3D11_FENCE_FLAG_NON_MONITORED : 0));
    HRESULT hr = m_DecodeDevice->CreateFence(0, flags, IID_PPV_ARGS(&fence));
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device5::CreateFence() failed: %x",
                     unsigned(hr));
        return false;
    }
    HANDLE handle = nullptr;
    hr = fence->CreateSharedHandle(nullptr, GENERIC_ALL, nullptr, &handle);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Fence::CreateSharedHandle() failed: %x",
                     unsigned(hr));
        fence.Reset();
        return false;
    }
    hr = m_RenderDevice->OpenSharedFence(handle, IID_PPV_ARGS(&shared));
    // The opened fence holds its own reference, so the handle is closed whether or not the open
    // succeeded.
    CloseHandle(handle);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device5::OpenSharedFence() failed: %x",
                     unsigned(hr));
        fence.Reset();
        return false;
    }
    return true;
}

// Runs from FFmpeg's get_format. It builds a frames context with the renderer's flags, then builds
// the views or copy textures for it aside, and swaps them in under both locks. Any failure drops
// the new frames context so the codec does not decode into textures the renderer cannot read.
bool D3D11VARenderer::prepareDecoderContextInGetFormat(AVCodecContext* context,
                                                       AVPixelFormat pixelFormat)
{
    // A previous get_format call may have left a frames context; it is dropped before asking for
    // fresh parameters.
    av_buffer_unref(&context->hw_frames_ctx);
    int err = avcodec_get_hw_frames_parameters(context, m_HwDeviceContext, pixelFormat,
                                               &context->hw_frames_ctx);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to get hwframes context parameters: %d",
                     err);
        return false;
    }
    auto* frames = reinterpret_cast<AVHWFramesContext*>(context->hw_frames_ctx->data);
    auto* d3d11Frames = static_cast<AVD3D11VAFramesContext*>(frames->hwctx);
    // Binding needs the decoder's array to be a shader resource; separate devices need it
    // shareable through an NT handle so the render device can open it.
    if (m_BindDecoderTextures) {
        d3d11Frames->BindFlags |= D3D11_BIND_SHADER_RESOURCE;
    }
    if (separateDevices()) {
        d3d11Frames->MiscFlags |= D3D11_RESOURCE_MISC_SHARED | D3D11_RESOURCE_MISC_SHARED_NTHANDLE;
    }
    // A non-zero pool is fixed-size and grows by three, for example 17 slices become 20; a zero
    // pool is left as FFmpeg chose it.
    if (frames->initial_pool_size != 0) {
        frames->initial_pool_size += 3;
    }
    auto drop = [context] {
        av_buffer_unref(&context->hw_frames_ctx);
        return false;
    };
    err = av_hwframe_ctx_init(context->hw_frames_ctx);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed initialize hwframes context: %d", err);
        return drop();
    }

    // Build the new texture and views aside; they replace the old ones under
    // both locks so that a frame being drawn never reads released views.
    ComPtr<ID3D11Texture2D> decoderTexture;
    // With one device FFmpeg's texture is used as it is; with two it is opened on the render
    // device through a read-only shared handle.
    if (!separateDevices()) {
        decoderTexture = d3d11Frames->texture_infos[0].texture;
    }
    else {
        ComPtr<IDXGIResource1> resource;
        HRESULT hr = d3d11Frames->texture_infos[0].texture->QueryInterface(IID_PPV_ARGS(&resource));
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11Texture2D::QueryInterface(IDXGIResource1) failed: %x",
                         unsigned(hr));
            return drop();
        }
        HANDLE handle = nullptr;
        hr = resource->CreateSharedHandle(nullptr, DXGI_SHARED_RESOURCE_READ, nullptr, &handle);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "IDXGIResource1::CreateSharedHandle() failed: %x", unsigned(hr));
            return drop();
        }
        hr = m_RenderDevice->OpenSharedResource1(handle, IID_PPV_ARGS(&decoderTexture));
        CloseHandle(handle);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11Device1::OpenSharedResource1() failed: %x", unsigned(hr));
            return drop();
        }
    }
    // The format is read from the render device's view of the texture, the one the shaders and
    // copies use.
    D3D11_TEXTURE2D_DESC textureDesc;
    decoderTexture->GetDesc(&textureDesc);
    const DXGI_FORMAT decoderTextureFormat = textureDesc.Format;

    ComPtr<ID3D11Texture2D> videoTexture;
    std::vector<ViewPair> views;
    CopyTextures copy;
    if (m_BindDecoderTextures) {
        // One view pair per array slice: slice i's views read texture_infos[i].index, which
        // drawFrame then looks up by the frame's slice index.
        views.resize(size_t(frames->initial_pool_size));
        for (size_t i = 0; i < views.size(); i++) {
            D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
            viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2DARRAY;
            viewDesc.Texture2DArray.MostDetailedMip = 0;
            viewDesc.Texture2DArray.MipLevels = 1;
            viewDesc.Texture2DArray.FirstArraySlice = UINT(d3d11Frames->texture_infos[i].index);
            viewDesc.Texture2DArray.ArraySize = 1;
            if (!createViewPair(decoderTexture.Get(), viewDesc, false, views[i])) {
                return drop();
            }
        }
        // In bind mode the shaders read the decoder's texture directly, so the texture extent is
        // the frames context's possibly aligned size.
        copy.plan.size = {frames->width, frames->height};
    }
    else {
        if (!createCopyTextures(frames, decoderTextureFormat, copy)) {
            return drop();
        }
        videoTexture = std::move(copy.videoTexture);
        views = std::move(copy.views);
    }

    // Lock order is frame lock then context lock, as in renderFrame; holding both keeps a frame
    // from being drawn with views released mid-swap and keeps FFmpeg off the context.
    MutexLock frameLock(m_FrameLock);
    MutexLock contextLock(m_ContextLock);
    m_DecoderTexture = std::move(decoderTexture);
    m_DecoderTextureFormat = decoderTextureFormat;
    m_VideoTexture = std::move(videoTexture);
    m_VideoTextureViews = std::move(views);
    m_VideoTexturePlan = copy.plan;
    m_EnhancementInputTexture = std::move(copy.enhancementInput);
    m_ProcessorViews = std::move(copy.processorViews);
    m_ProcessorStream = {};
    // Processor output and stream are reconfigured for the new views; the stream refers to the new
    // input view and the output index SDL reported.
    if (enhancementDraws()) {
        VideoEnhancement::configureProcessor(m_VideoProcessor,
                                             {UINT(m_DisplayWidth), UINT(m_DisplayHeight),
                                              is10Bit(), m_VideoTexturePlan.processorOutputsRgb,
                                              m_EnhancementState.vendorId});
        m_ProcessorStream =
            VideoEnhancement::processorStream(m_ProcessorViews.input.Get(), UINT(m_OutputIndex));
        // The processor starts from its initial colour spaces again.
        m_LastFrameColor = {};
    }
    // Only the stream's own width and height are copied out of a slice, so decoder padding never
    // reaches the copy texture.
    m_SourceBox = {0, 0, 0, UINT(m_DecoderParams.width), UINT(m_DecoderParams.height), 1};
    // The texture may have a new size: the next frame rebuilds its geometry.
    m_VideoVertexBuffer.Reset();
    return true;
}

// Builds the copy path's textures into out. Enhancement is attempted only when this stream still
// wants it and has a processor; each failure turns it off and the function falls back to a plain
// copy texture. Returns false only when no video texture could be made.
bool D3D11VARenderer::createCopyTextures(AVHWFramesContext* frames, DXGI_FORMAT decoderFormat,
                                         CopyTextures& out)
{
    const char* const kTexturesFailed = "Failed to create VE textures, disabling video enhancement";
    const D3D11VA::Size video = {m_DecoderParams.width, m_DecoderParams.height};
    const D3D11VA::Size destination = {m_DestinationRect.width, m_DestinationRect.height};
    bool enhance = m_EnhancementEnabled;
    if (enhance && !m_VideoProcessor.processor) {
        disableEnhancement(kTexturesFailed);
        enhance = false;
    }
    // The processor's input is made first: if it fails, the video texture is
    // made for the plain copy instead of for an output nobody writes.
    if (enhance) {
        // Sized by the decision layer from the stream and the letterboxed destination.
        const D3D11VA::Size size = D3D11VA::enhancementInputSize(false, video, destination);
        // The decoder's format: NV12 or P010 for 4:2:0, and a 4:4:4 slice
        // copies only into a texture of its own format.
        if (!createTexture(UINT(size.width), UINT(size.height), decoderFormat, D3D11_USAGE_DEFAULT,
                           nullptr, out.enhancementInput,
                           D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET, 0,
                           "ID3D11Device::CreateTexture2D() (enhanced) failed: %x")) {
            disableEnhancement(kTexturesFailed);
            enhance = false;
        }
    }
    D3D11VA::VideoTextureInput in;
    in.enhancement = enhance;
    in.tenBit = is10Bit();
    in.frames = {frames->width, frames->height};
    in.display = {m_DisplayWidth, m_DisplayHeight};
    in.destination = destination;
    out.plan = D3D11VA::planVideoTexture(in);
    // With enhancement the plan describes the processor's output texture; otherwise the texture
    // each slice is copied into.
    if (!createVideoTexture(out.plan, decoderFormat, out.videoTexture, out.views)) {
        return false;
    }
    if (!enhance) {
        return true;
    }
    if (VideoEnhancement::createProcessorViews(m_VideoProcessor, out.enhancementInput.Get(),
                                               out.videoTexture.Get(), out.processorViews)) {
        return true;
    }
    // Without its views the processor cannot draw: copy plainly instead.
    disableEnhancement("Failed to set up the video processor, disabling video enhancement");
    out.enhancementInput.Reset();
    in.enhancement = false;
    // The enhancement-sized texture is replaced by a plain plan, and the views from the first
    // attempt are overwritten.
    out.plan = D3D11VA::planVideoTexture(in);
    return createVideoTexture(out.plan, decoderFormat, out.videoTexture, out.views);
}

// Makes one single-slice texture from the plan and a view pair over it. RGB plans override the
// decoder's format; others keep it so a slice copies straight in.
bool D3D11VARenderer::createVideoTexture(const D3D11VA::VideoTexturePlan& plan,
                                         DXGI_FORMAT decoderFormat,
                                         ComPtr<ID3D11Texture2D>& texture,
                                         std::vector<ViewPair>& views)
{
    DXGI_FORMAT format = decoderFormat;
    if (plan.format == D3D11VA::VideoTextureFormat::Rgb8) {
        format = DXGI_FORMAT_R8G8B8A8_UNORM;
    }
    else if (plan.format == D3D11VA::VideoTextureFormat::Rgb10) {
        format = DXGI_FORMAT_R10G10B10A2_UNORM;
    }
    const UINT bindFlags =
        D3D11_BIND_SHADER_RESOURCE | (plan.renderTarget ? D3D11_BIND_RENDER_TARGET : 0);
    if (!createTexture(UINT(plan.size.width), UINT(plan.size.height), format, D3D11_USAGE_DEFAULT,
                       nullptr, texture, bindFlags,
                       plan.shared ? UINT(D3D11_RESOURCE_MISC_SHARED) : 0)) {
        return false;
    }
    // Any previous views are dropped, leaving exactly one pair.
    views.assign(1, ViewPair{});
    D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
    viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
    viewDesc.Texture2D.MostDetailedMip = 0;
    viewDesc.Texture2D.MipLevels = 1;
    return createViewPair(texture.Get(), viewDesc, plan.processorOutputsRgb, views[0]);
}

// Creates views of texture into pair with the formats the shaders expect, reusing desc for each
// with only Format changed. A failure can leave pair half-filled; callers then drop the whole set.
bool D3D11VARenderer::createViewPair(ID3D11Texture2D* texture, D3D11_SHADER_RESOURCE_VIEW_DESC desc,
                                     bool rgb, ViewPair& pair)
{
    // RGB and 4:4:4 textures have one RGBA-like view; 4:2:0 a luma and a
    // chroma view.
    DXGI_FORMAT formats[2];
    int count = 2;
    if (rgb || is444()) {
        formats[0] = is10Bit() ? DXGI_FORMAT_R10G10B10A2_UNORM : DXGI_FORMAT_R8G8B8A8_UNORM;
        count = 1;
    }
    else {
        // Luma is read as a one-channel view and chroma as a two-channel one; 10-bit 4:2:0 data
        // sits in 16-bit channels, hence R16 and R16G16.
        formats[0] = is10Bit() ? DXGI_FORMAT_R16_UNORM : DXGI_FORMAT_R8_UNORM;
        formats[1] = is10Bit() ? DXGI_FORMAT_R16G16_UNORM : DXGI_FORMAT_R8G8_UNORM;
    }
    for (int v = 0; v < count; v++) {
        desc.Format = formats[v];
        const HRESULT hr = m_RenderDevice->CreateShaderResourceView(texture, &desc, &pair.views[v]);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11Device::CreateShaderResourceView() failed: %x", unsigned(hr));
            return false;
        }
    }
    return true;
}

// Loads compiled shader bytes from the application's data files. A vertex shader is bound to the
// render context at once with its input layout; a pixel shader is stored in *pixel, which may be
// null only when vertex is true.
bool D3D11VARenderer::createShaderFromFile(const char* name, bool vertex,
                                           ComPtr<ID3D11PixelShader>* pixel)
{
    const QByteArray bytes = AppPaths::readDataFile(QString::fromLatin1(name));
    HRESULT hr;
    if (vertex) {
        ComPtr<ID3D11VertexShader> shader;
        hr = m_RenderDevice->CreateVertexShader(bytes.constData(), SIZE_T(bytes.size()), nullptr,
                                                &shader);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11Device::CreateVertexShader() failed: %x", unsigned(hr));
            return false;
        }
        // The context keeps its own reference to the bound shader, so the local ComPtr can go at
        // scope exit.
        m_RenderContext->VSSetShader(shader.Get(), nullptr, 0);

        // Each vertex is two float2 values, position at offset 0 and texture coordinate at offset
        // 8, 16 bytes in all.
        static const D3D11_INPUT_ELEMENT_DESC kLayout[] = {
            {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0},
            {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 8, D3D11_INPUT_PER_VERTEX_DATA, 0},
        };
        ComPtr<ID3D11InputLayout> layout;
        hr = m_RenderDevice->CreateInputLayout(kLayout, ARRAYSIZE(kLayout), bytes.constData(),
                                               SIZE_T(bytes.size()), &layout);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11Device::CreateInputLayout() failed: %x", unsigned(hr));
            return false;
        }
        m_RenderContext->IASetInputLayout(layout.Get());
        return true;
    }
    hr = m_RenderDevice->CreatePixelShader(bytes.constData(), SIZE_T(bytes.size()), nullptr,
                                           pixel->GetAddressOf());
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device::CreatePixelShader() failed: %x",
                     unsigned(hr));
        return false;
    }
    return true;
}

// Sets the pipeline state that stays for the renderer's life: shaders, one sampler, a shared index
// buffer, both blend states and the render target. drawFrame and drawOverlays switch only shaders,
// vertex buffers, views and blend states.
bool D3D11VARenderer::setupPipeline()
{
    m_RenderContext->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    if (!createShaderFromFile("d3d11_vertex.fxc", true, nullptr) ||
        !createShaderFromFile("d3d11_overlay_pixel.fxc", false, &m_OverlayPixelShader) ||
        !createShaderFromFile("d3d11_yuv420_pixel.fxc", false, &m_VideoPixelShaders[0]) ||
        !createShaderFromFile("d3d11_ayuv_pixel.fxc", false, &m_VideoPixelShaders[1]) ||
        !createShaderFromFile("d3d11_y410_pixel.fxc", false, &m_VideoPixelShaders[2])) {
        return false;
    }

    D3D11_SAMPLER_DESC samplerDesc = {};
    // Linear filtering with clamped edges keeps scaled video from sampling past the texture's
    // border.
    samplerDesc.Filter = D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT;
    samplerDesc.AddressU = samplerDesc.AddressV = samplerDesc.AddressW =
        D3D11_TEXTURE_ADDRESS_CLAMP;
    samplerDesc.MipLODBias = 0;
    samplerDesc.MaxAnisotropy = 1;
    samplerDesc.ComparisonFunc = D3D11_COMPARISON_ALWAYS;
    samplerDesc.MinLOD = 0;
    samplerDesc.MaxLOD = D3D11_FLOAT32_MAX;
    ComPtr<ID3D11SamplerState> sampler;
    HRESULT hr = m_RenderDevice->CreateSamplerState(&samplerDesc, &sampler);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device::CreateSamplerState() failed: %x",
                     unsigned(hr));
        return false;
    }
    m_RenderContext->PSSetSamplers(0, 1, sampler.GetAddressOf());

    // Two triangles, 0-1-2 and 3-2-1, cover the four corners of every quad, so each draw is
    // DrawIndexed(6).
    static const UINT kIndices[] = {0, 1, 2, 3, 2, 1};
    ComPtr<ID3D11Buffer> indexBuffer;
    if (!createImmutableBuffer(kIndices, sizeof(kIndices), D3D11_BIND_INDEX_BUFFER, indexBuffer)) {
        return false;
    }
    m_RenderContext->IASetIndexBuffer(indexBuffer.Get(), DXGI_FORMAT_R32_UINT, 0);

    // The overlay state blends colour by source alpha and keeps the overlay's alpha; the video
    // state is a plain overwrite.
    D3D11_BLEND_DESC blendDesc = {};
    blendDesc.RenderTarget[0].BlendEnable = TRUE;
    blendDesc.RenderTarget[0].SrcBlend = D3D11_BLEND_SRC_ALPHA;
    blendDesc.RenderTarget[0].DestBlend = D3D11_BLEND_INV_SRC_ALPHA;
    blendDesc.RenderTarget[0].BlendOp = D3D11_BLEND_OP_ADD;
    blendDesc.RenderTarget[0].SrcBlendAlpha = D3D11_BLEND_ONE;
    blendDesc.RenderTarget[0].DestBlendAlpha = D3D11_BLEND_ZERO;
    blendDesc.RenderTarget[0].BlendOpAlpha = D3D11_BLEND_OP_ADD;
    blendDesc.RenderTarget[0].RenderTargetWriteMask = D3D11_COLOR_WRITE_ENABLE_ALL;
    hr = m_RenderDevice->CreateBlendState(&blendDesc, &m_OverlayBlendState);
    if (SUCCEEDED(hr)) {
        blendDesc = {};
        blendDesc.RenderTarget[0].RenderTargetWriteMask = D3D11_COLOR_WRITE_ENABLE_ALL;
        hr = m_RenderDevice->CreateBlendState(&blendDesc, &m_VideoBlendState);
    }
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device::CreateBlendState() failed: %x",
                     unsigned(hr));
        return false;
    }
    // The video state is the default; drawOverlays switches to the overlay state and back around
    // each overlay.
    m_RenderContext->OMSetBlendState(m_VideoBlendState.Get(), nullptr, 0xFFFFFFFF);
    return createRenderTarget();
}

// Buffer 0 of a flip-model chain is the one to render next, so one view is created per resize
// rather than per frame. The viewport covers the whole window.
bool D3D11VARenderer::createRenderTarget()
{
    ComPtr<ID3D11Texture2D> backBuffer;
    HRESULT hr = m_SwapChain->GetBuffer(0, IID_PPV_ARGS(&backBuffer));
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGISwapChain::GetBuffer() failed: %x",
                     unsigned(hr));
        return false;
    }
    hr = m_RenderDevice->CreateRenderTargetView(backBuffer.Get(), nullptr, &m_RenderTargetView);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11Device::CreateRenderTargetView() failed: %x", unsigned(hr));
        return false;
    }
    const D3D11_VIEWPORT viewport = {0, 0, float(m_DisplayWidth), float(m_DisplayHeight), 0, 1};
    m_RenderContext->RSSetViewports(1, &viewport);
    return true;
}

// The quad's placement comes from the overlay type and the window size, so overlay buffers are
// rebuilt on resize.
bool D3D11VARenderer::createOverlayVertexBuffer(int type, int width, int height,
                                                ComPtr<ID3D11Buffer>& buffer)
{
    const D3D11VA::Quad quad =
        D3D11VA::overlayQuad(type, m_DisplayWidth, m_DisplayHeight, width, height);
    return createImmutableBuffer(quad.data(), sizeof(quad), D3D11_BIND_VERTEX_BUFFER, buffer);
}

// Creates an immutable buffer filled from contents. buffer is reset first, so after a failure it
// is empty rather than holding the previous buffer.
bool D3D11VARenderer::createImmutableBuffer(const void* contents, UINT size, UINT bindFlags,
                                            ComPtr<ID3D11Buffer>& buffer)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = size;
    desc.Usage = D3D11_USAGE_IMMUTABLE;
    desc.BindFlags = bindFlags;
    D3D11_SUBRESOURCE_DATA data = {contents, 0, 0};
    buffer.Reset();
    const HRESULT hr = m_RenderDevice->CreateBuffer(&desc, &data, &buffer);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "ID3D11Device::CreateBuffer() failed: %x",
                     unsigned(hr));
        return false;
    }
    return true;
}

// Creates a single-mip, single-slice texture on the render device; failure is a printf-style
// message that must take one %x for the HRESULT.
bool D3D11VARenderer::createTexture(UINT width, UINT height, DXGI_FORMAT format, D3D11_USAGE usage,
                                    const D3D11_SUBRESOURCE_DATA* contents,
                                    ComPtr<ID3D11Texture2D>& texture, UINT bindFlags,
                                    UINT miscFlags, const char* failure)
{
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = width;
    desc.Height = height;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = format;
    desc.SampleDesc.Count = 1;
    desc.Usage = usage;
    desc.BindFlags = bindFlags;
    desc.MiscFlags = miscFlags;
    const HRESULT hr = m_RenderDevice->CreateTexture2D(&desc, contents, &texture);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, failure, unsigned(hr));
        return false;
    }
    return true;
}

// Draws one decoded frame and presents it. The frame lock is held throughout; with one device the
// context lock is too, up to Present. With two devices the context lock is taken only around
// decode-context calls, and fences order the two GPU queues.
void D3D11VARenderer::renderFrame(AVFrame* frame)
{
    MutexLock frameLock(m_FrameLock);
    // A failed resize leaves no render target until the decoder is rebuilt.
    if (!m_RenderTargetView) {
        return;
    }
    if (!separateDevices()) {
        SDL_LockMutex(m_ContextLock);
    }

    static const float kBlack[4] = {0, 0, 0, 1};
    m_RenderContext->ClearRenderTargetView(m_RenderTargetView.Get(), kBlack);
    m_RenderContext->OMSetRenderTargets(1, m_RenderTargetView.GetAddressOf(), nullptr);

    if (enhancementDraws()) {
        followFrameColor(frame);
    }

    if (separateDevices()) {
        MutexLock lock(m_ContextLock);
        // The decode context signals N after the decoding already queued, and the render context's
        // GPU queue waits for N before reading the frame. If the signal fails the value is not
        // advanced and no wait is queued.
        if (SUCCEEDED(m_DecodeContext->Signal(m_DecodeDoneFence.Get(), m_DecodeDoneValue))) {
            m_RenderContext->Wait(m_DecodeDoneShared.Get(), m_DecodeDoneValue);
            m_DecodeDoneValue++;
        }
    }

    drawFrame(frame);

    if (separateDevices()) {
        // The decoder waits for the previous frame's rendering, not this one.
        if (SUCCEEDED(m_RenderContext->Signal(m_RenderDoneShared.Get(), m_RenderDoneValue))) {
            MutexLock lock(m_ContextLock);
            m_DecodeContext->Wait(m_RenderDoneFence.Get(), m_RenderDoneValue - 1);
            m_RenderDoneValue++;
        }
    }

    drawOverlays();

    // update returns a value only when the colour space changes, so SetColorSpace1 runs on the
    // first frame and on transfer switches.
    if (const auto space = m_SwapChainTransfer.update(frame->color_trc)) {
        const bool pq = *space == D3D11VA::SwapChainColorSpace::PqG2084P2020;
        const HRESULT hr =
            m_SwapChain->SetColorSpace1(pq ? DXGI_COLOR_SPACE_RGB_FULL_G2084_NONE_P2020
                                           : DXGI_COLOR_SPACE_RGB_FULL_G22_NONE_P709);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         pq ? "IDXGISwapChain::SetColorSpace1(DXGI_COLOR_SPACE_RGB_FULL_G2084_NONE_"
                              "P2020) failed: %x"
                            : "IDXGISwapChain::SetColorSpace1(DXGI_COLOR_SPACE_RGB_FULL_G22_NONE_"
                              "P709) failed: %x",
                         unsigned(hr));
        }
    }

    // Sync interval 0, with tearing allowed when decided at startup.
    const HRESULT hr = m_SwapChain->Present(0, m_AllowTearing ? DXGI_PRESENT_ALLOW_TEARING : 0);
    if (!separateDevices()) {
        SDL_UnlockMutex(m_ContextLock);
    }
    // A failed present asks the application to rebuild the renderer through an SDL device-reset
    // event.
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGISwapChain::Present() failed: %x",
                     unsigned(hr));
        SDL_Event event = {};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
    }
}

// Puts one frame on the render target. In bind mode it samples the decoder slice; otherwise it
// copies the slice into the renderer's texture, through the video processor when enhancement
// draws. It then picks the shader and, on a format change, the colour constants.
void D3D11VARenderer::drawFrame(AVFrame* frame)
{
    // For FFmpeg's D3D11 frames data[1] carries the texture array slice index, not a pointer.
    const UINT index = UINT(uintptr_t(frame->data[1]));
    const ViewPair* pair = nullptr;
    if (m_BindDecoderTextures) {
        if (index >= m_VideoTextureViews.size()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unexpected texture index: %u", index);
            return;
        }
        pair = &m_VideoTextureViews[index];
    }
    else if (enhancementDraws()) {
        // The processor scales the picture into the display-sized RGB texture.
        m_RenderContext->CopySubresourceRegion1(m_EnhancementInputTexture.Get(), 0, 0, 0, 0,
                                                m_DecoderTexture.Get(), index, &m_SourceBox,
                                                D3D11_COPY_DISCARD);
        const HRESULT hr = m_VideoProcessor.context->VideoProcessorBlt(
            m_VideoProcessor.processor.Get(), m_ProcessorViews.output.Get(), 0, 1,
            &m_ProcessorStream);
        // A blit failure is logged once per renderer, and the frame is still drawn from whatever
        // the output texture holds.
        if (FAILED(hr) && !m_BlitFailureLogged) {
            m_BlitFailureLogged = true;
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "ID3D11VideoContext::VideoProcessorBlt() failed: %x", unsigned(hr));
        }
        pair = &m_VideoTextureViews[0];
    }
    else {
        if (m_VideoTextureViews.empty()) {
            return;
        }
        m_RenderContext->CopySubresourceRegion1(m_VideoTexture.Get(), 0, 0, 0, 0,
                                                m_DecoderTexture.Get(), index, &m_SourceBox,
                                                D3D11_COPY_DISCARD);
        pair = &m_VideoTextureViews[0];
    }

    const bool formatChanged = hasFrameFormatChanged(frame);
    // The vertex buffer is rebuilt on a format change, after a resize and after new textures; the
    // texture coordinates leave out any padding beyond the frame's size.
    if (formatChanged || !m_VideoVertexBuffer) {
        const D3D11VA::TextureExtent extent =
            D3D11VA::videoTextureExtent(m_VideoTexturePlan, frame->width, frame->height);
        const D3D11VA::Quad quad = D3D11VA::videoQuad(m_DisplayWidth, m_DisplayHeight, frame->width,
                                                      frame->height, extent.u, extent.v);
        createImmutableBuffer(quad.data(), sizeof(quad), D3D11_BIND_VERTEX_BUFFER,
                              m_VideoVertexBuffer);
    }
    const UINT stride = sizeof(D3D11VA::QuadVertex), offset = 0;
    m_RenderContext->IASetVertexBuffers(0, 1, m_VideoVertexBuffer.GetAddressOf(), &stride, &offset);

    switch (D3D11VA::choosePixelShader(m_VideoTexturePlan.processorOutputsRgb, is444(),
                                       textureFormat(m_DecoderTextureFormat))) {
    case D3D11VA::PixelShader::Overlay:
        m_RenderContext->PSSetShader(m_OverlayPixelShader.Get(), nullptr, 0);
        break;
    case D3D11VA::PixelShader::Yuv420:
        m_RenderContext->PSSetShader(m_VideoPixelShaders[0].Get(), nullptr, 0);
        break;
    case D3D11VA::PixelShader::Ayuv:
        m_RenderContext->PSSetShader(m_VideoPixelShaders[1].Get(), nullptr, 0);
        break;
    case D3D11VA::PixelShader::Y410:
        m_RenderContext->PSSetShader(m_VideoPixelShaders[2].Get(), nullptr, 0);
        break;
    default: break;
    }

    // RGB output needs no colour conversion; YUV sources get new constants only when the frame's
    // format changed, and keep the old ones otherwise.
    if (formatChanged && !m_VideoTexturePlan.processorOutputsRgb) {
        D3D11VA::CscInput in;
        in.colorspace = getFrameColorspace(frame);
        in.fullRange = isFrameFullRange(frame);
        in.softwareFormat =
            frame->hw_frames_ctx != nullptr
                ? reinterpret_cast<AVHWFramesContext*>(frame->hw_frames_ctx->data)->sw_format
                : AVPixelFormat(frame->format);
        in.chromaLocation = frame->chroma_location;
        in.transfer = frame->color_trc;
        in.frameWidth = frame->width;
        in.frameHeight = frame->height;
        in.textureWidth = m_VideoTexturePlan.size.width;
        in.textureHeight = m_VideoTexturePlan.size.height;
        const D3D11VA::CscConstBuf constants = D3D11VA::buildCscConstBuf(in);
        ComPtr<ID3D11Buffer> buffer;
        if (createImmutableBuffer(&constants, sizeof(constants), D3D11_BIND_CONSTANT_BUFFER,
                                  buffer)) {
            m_RenderContext->PSSetConstantBuffers(0, 1, buffer.GetAddressOf());
        }
    }

    ID3D11ShaderResourceView* views[2] = {pair->views[0].Get(), pair->views[1].Get()};
    // Single-view pairs bind one view; 4:2:0 binds luma and chroma.
    m_RenderContext->PSSetShaderResources(0, pair->views[1] ? 2 : 1, views);
    m_RenderContext->DrawIndexed(6, 0, 0);
    // Unbinding leaves the texture free to be the next frame's copy destination or processor
    // output without still being bound as shader input.
    ID3D11ShaderResourceView* none[2] = {nullptr, nullptr};
    m_RenderContext->PSSetShaderResources(0, 2, none);
}

// Sends the frame's colour space, range and transfer to the processor only when colorChange
// reports a difference, remembering them for the next frame.
void D3D11VARenderer::followFrameColor(const AVFrame* frame)
{
    const VideoEnhancement::FrameColor color = {getFrameColorspace(frame), isFrameFullRange(frame),
                                                int(frame->color_trc)};
    VideoEnhancement::ColorChange change;
    if (VideoEnhancement::colorChange(m_LastFrameColor, color, m_EnhancementState.vendorId,
                                      m_VideoTexturePlan.processorOutputsRgb, false, change)) {
        m_LastFrameColor = color;
        VideoEnhancement::applyColorChange(m_VideoProcessor, change);
    }
}

// Draws each enabled overlay over the video with alpha blending. If an upload holds the lock the
// overlay is skipped this frame, so the render thread never blocks on it.
void D3D11VARenderer::drawOverlays()
{
    Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager();
    if (overlays == nullptr) {
        return;
    }
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        if (!overlays->isOverlayEnabled(static_cast<Overlay::OverlayType>(i))) {
            continue;
        }
        // Never wait for an overlay upload: skip the overlay this frame.
        if (!SDL_AtomicTryLock(&m_OverlayLock)) {
            continue;
        }
        // References are copied under the lock, so an upload can replace the slots right after
        // unlocking while these copies keep the objects alive for the draw.
        ComPtr<ID3D11Texture2D> texture = m_OverlayTextures[i];
        ComPtr<ID3D11Buffer> vertices = m_OverlayVertexBuffers[i];
        ComPtr<ID3D11ShaderResourceView> view = m_OverlayViews[i];
        SDL_AtomicUnlock(&m_OverlayLock);
        if (!texture) {
            continue;
        }
        const UINT stride = sizeof(D3D11VA::QuadVertex), offset = 0;
        m_RenderContext->IASetVertexBuffers(0, 1, vertices.GetAddressOf(), &stride, &offset);
        m_RenderContext->PSSetShader(m_OverlayPixelShader.Get(), nullptr, 0);
        m_RenderContext->PSSetShaderResources(0, 1, view.GetAddressOf());
        m_RenderContext->OMSetBlendState(m_OverlayBlendState.Get(), nullptr, 0xFFFFFFFF);
        m_RenderContext->DrawIndexed(6, 0, 0);
        m_RenderContext->OMSetBlendState(m_VideoBlendState.Get(), nullptr, 0xFFFFFFFF);
    }
}

// Rebuilds one overlay's texture, view and quad from the overlay manager's surface, outside any
// lock. The old objects are taken out of the slots under the spin lock first and released when
// this function returns, after the lock is dropped.
void D3D11VARenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    OverlaySurface surface;
    // A renderer that failed to initialize has no device to draw with.
    const OverlayChange change = takeOverlayChange(IStreamSession::activeOverlayManager(), type,
                                                   bool(m_RenderDevice), surface);
    if (change == OverlayChange::None) {
        return;
    }

    ComPtr<ID3D11Texture2D> oldTexture;
    ComPtr<ID3D11Buffer> oldVertices;
    ComPtr<ID3D11ShaderResourceView> oldView;
    SDL_AtomicLock(&m_OverlayLock);
    oldTexture = std::move(m_OverlayTextures[type]);
    oldVertices = std::move(m_OverlayVertexBuffers[type]);
    oldView = std::move(m_OverlayViews[type]);
    SDL_AtomicUnlock(&m_OverlayLock);

    // A removed overlay keeps empty slots, which drawOverlays skips.
    if (change == OverlayChange::Removed) {
        return;
    }

    const D3D11_SUBRESOURCE_DATA data = {surface->pixels, UINT(surface->pitch), 0};
    ComPtr<ID3D11Texture2D> texture;
    if (!createTexture(UINT(surface->w), UINT(surface->h), DXGI_FORMAT_B8G8R8A8_UNORM,
                       D3D11_USAGE_IMMUTABLE, &data, texture)) {
        return;
    }
    ComPtr<ID3D11ShaderResourceView> view;
    const HRESULT hr = m_RenderDevice->CreateShaderResourceView(texture.Get(), nullptr, &view);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11Device::CreateShaderResourceView() failed: %x", unsigned(hr));
        return;
    }
    ComPtr<ID3D11Buffer> vertices;
    const bool built = createOverlayVertexBuffer(type, surface->w, surface->h, vertices);
    // The surface is kept until the quad is built from its width and height, then released before
    // the new objects are installed.
    surface.reset();
    if (!built) {
        return;
    }
    SDL_AtomicLock(&m_OverlayLock);
    m_OverlayVertexBuffers[type] = std::move(vertices);
    m_OverlayTextures[type] = std::move(texture);
    m_OverlayViews[type] = std::move(view);
    SDL_AtomicUnlock(&m_OverlayLock);
}

// Handles a window change in place where it can, clearing each handled flag. It returns true only
// when no flag is left; a move to another adapter, a stale factory or a refused resize returns
// false.
bool D3D11VARenderer::notifyWindowChanged(WindowStateChangeInfo* info)
{
    if (info->stateChangeFlags & WINDOW_STATE_CHANGE_DISPLAY) {
        int adapterIndex = 0, outputIndex = 0;
        if (!SDL_DXGIGetOutputInfo(info->displayIndex, &adapterIndex, &outputIndex)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_DXGIGetOutputInfo() failed: %s",
                         SDL_GetError());
            return false;
        }
        // A stale factory means the adapters changed, so the move is left unhandled even on the
        // same adapter.
        if (UINT(adapterIndex) != m_AdapterIndex || !m_Factory->IsCurrent()) {
            return false;
        }
        info->stateChangeFlags &= ~WINDOW_STATE_CHANGE_DISPLAY;
    }
    if (!(info->stateChangeFlags & WINDOW_STATE_CHANGE_SIZE)) {
        // With only the display flag handled, success depends on no other flag remaining.
        return info->stateChangeFlags == 0;
    }
    if (D3D11VA::resizeRefused(m_EnhancementEnabled, info->width, info->height, m_DisplayWidth,
                               m_DisplayHeight)) {
        return false;
    }

    // The current flags are passed back to ResizeBuffers so the tearing flag chosen at creation
    // stays on.
    DXGI_SWAP_CHAIN_DESC1 desc;
    HRESULT hr = m_SwapChain->GetDesc1(&desc);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGISwapChain::GetDesc1() failed: %x",
                     unsigned(hr));
        return false;
    }

    {
        MutexLock frameLock(m_FrameLock);
        MutexLock contextLock(m_ContextLock);
        m_DisplayWidth = info->width;
        m_DisplayHeight = info->height;
        // Both the video quad and the overlay quads depend on the window size, so all are rebuilt.
        m_VideoVertexBuffer.Reset();
        SDL_AtomicLock(&m_OverlayLock);
        for (int i = 0; i < Overlay::OverlayMax; i++) {
            if (m_OverlayTextures[i]) {
                D3D11_TEXTURE2D_DESC textureDesc;
                m_OverlayTextures[i]->GetDesc(&textureDesc);
                createOverlayVertexBuffer(i, int(textureDesc.Width), int(textureDesc.Height),
                                          m_OverlayVertexBuffers[i]);
            }
        }
        SDL_AtomicUnlock(&m_OverlayLock);
        // ResizeBuffers needs every reference to the back buffers gone, so the view is released
        // and the context flushed first.
        m_RenderTargetView.Reset();
        m_RenderContext->Flush();
        // A count of 0 and DXGI_FORMAT_UNKNOWN keep the chain's buffer count and format.
        hr = m_SwapChain->ResizeBuffers(0, UINT(info->width), UINT(info->height),
                                        DXGI_FORMAT_UNKNOWN, desc.Flags);
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "IDXGISwapChain::ResizeBuffers() failed: %x",
                         unsigned(hr));
            // The render target view is left empty, so renderFrame skips frames from here on.
            return false;
        }
        if (!createRenderTarget()) {
            return false;
        }
    }
    info->stateChangeFlags &= ~WINDOW_STATE_CHANGE_SIZE;
    return info->stateChangeFlags == 0;
}

// Clears HDR metadata on the processor's stream and output, when a processor exists, and on the
// swap chain; a swap-chain failure is only logged.
void D3D11VARenderer::clearHdrMetadata()
{
    if (m_VideoProcessor.processor && m_VideoProcessor.context) {
        m_VideoProcessor.context->VideoProcessorSetStreamHDRMetaData(
            m_VideoProcessor.processor.Get(), 0, DXGI_HDR_METADATA_TYPE_NONE, 0, nullptr);
        m_VideoProcessor.context->VideoProcessorSetOutputHDRMetaData(
            m_VideoProcessor.processor.Get(), DXGI_HDR_METADATA_TYPE_NONE, 0, nullptr);
    }
    const HRESULT hr = m_SwapChain->SetHDRMetaData(DXGI_HDR_METADATA_TYPE_NONE, 0, nullptr);
    if (FAILED(hr)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "IDXGISwapChain4::SetHDRMetaData(NONE) failed: %x", unsigned(hr));
    }
}

// Sets or clears HDR10 metadata for the stream, then the display's own metadata as processor
// output when a processor exists. Both locks are taken in the usual order because the processor's
// context calls share the render context.
void D3D11VARenderer::setHdrMode(bool enabled)
{
    if (!m_SwapChain) {
        return;
    }
    // The render context is not thread-safe: keep off it while a frame is drawn.
    MutexLock frameLock(m_FrameLock);
    MutexLock contextLock(m_ContextLock);
    // Filled by the lambda only when it reports success.
    HDR_METADATA host;
    const D3D11VA::StreamHdr action = D3D11VA::streamHdrAction(
        enabled, m_DecoderParams.videoFormat,
        [](HDR_METADATA* metadata) { return ZrIsDuduveriHost() && ZrGetHdrMetadata(metadata); },
        &host);
    // ClearOnly skips the display step below entirely.
    if (action == D3D11VA::StreamHdr::ClearOnly) {
        clearHdrMetadata();
        return;
    }

    bool streamHdr = false;
    if (action == D3D11VA::StreamHdr::Apply) {
        D3D11VA::Hdr10Metadata metadata = D3D11VA::hdr10FromHost(host);
        if (m_VideoProcessor.processor && m_VideoProcessor.context) {
            m_VideoProcessor.context->VideoProcessorSetStreamHDRMetaData(
                m_VideoProcessor.processor.Get(), 0, DXGI_HDR_METADATA_TYPE_HDR10, sizeof(metadata),
                &metadata);
        }
        const HRESULT hr =
            m_SwapChain->SetHDRMetaData(DXGI_HDR_METADATA_TYPE_HDR10, sizeof(metadata), &metadata);
        if (FAILED(hr)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "IDXGISwapChain4::SetHDRMetaData(HDR10) failed: %x", unsigned(hr));
        }
        streamHdr = true;
    }
    else {
        clearHdrMetadata();
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Set stream HDR mode: %s",
                streamHdr ? "enabled" : "disabled");

    if (!m_VideoProcessor.processor || !m_VideoProcessor.context) {
        return;
    }
    // The output metadata is cleared first, so a failed display query leaves none rather than the
    // previous display's.
    m_VideoProcessor.context->VideoProcessorSetOutputHDRMetaData(
        m_VideoProcessor.processor.Get(), DXGI_HDR_METADATA_TYPE_NONE, 0, nullptr);
    bool displayHdr = false;
    int adapterIndex = 0, outputIndex = 0;
    ComPtr<IDXGIAdapter1> adapter;
    ComPtr<IDXGIOutput> output;
    ComPtr<IDXGIOutput6> output6;
    DXGI_OUTPUT_DESC1 outputDesc;
    // The window's current display is looked up again here, so moving the window to another output
    // is reflected on the next call.
    if (SDL_DXGIGetOutputInfo(SDL_GetWindowDisplayIndex(m_DecoderParams.window), &adapterIndex,
                              &outputIndex) &&
        SUCCEEDED(m_Factory->EnumAdapters1(UINT(adapterIndex), &adapter)) &&
        SUCCEEDED(adapter->EnumOutputs(UINT(outputIndex), &output)) &&
        SUCCEEDED(output.As(&output6)) && SUCCEEDED(output6->GetDesc1(&outputDesc))) {
        // The output's primaries and luminances are converted to HDR10 metadata by the decision
        // layer.
        D3D11VA::OutputColorimetry colorimetry;
        memcpy(colorimetry.red, outputDesc.RedPrimary, sizeof(colorimetry.red));
        memcpy(colorimetry.green, outputDesc.GreenPrimary, sizeof(colorimetry.green));
        memcpy(colorimetry.blue, outputDesc.BluePrimary, sizeof(colorimetry.blue));
        memcpy(colorimetry.white, outputDesc.WhitePoint, sizeof(colorimetry.white));
        colorimetry.minLuminance = outputDesc.MinLuminance;
        colorimetry.maxLuminance = outputDesc.MaxLuminance;
        D3D11VA::Hdr10Metadata metadata = D3D11VA::hdr10FromOutput(colorimetry);
        m_VideoProcessor.context->VideoProcessorSetOutputHDRMetaData(
            m_VideoProcessor.processor.Get(), DXGI_HDR_METADATA_TYPE_HDR10, sizeof(metadata),
            &metadata);
        displayHdr = true;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Set display HDR mode: %s",
                displayHdr ? "enabled" : "disabled");
}

}  // namespace

// Creates the renderer without initializing it; the caller runs initialize.
std::unique_ptr<IFFmpegRenderer> makeD3D11VARenderer(int pass)
{
    return std::make_unique<D3D11VARenderer>(pass);
}
