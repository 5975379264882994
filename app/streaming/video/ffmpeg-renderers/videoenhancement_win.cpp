/*
 * Applies the video-enhancement decisions on a real Direct3D 11 device. It builds a video
 * processor set from a device and context, makes input and output views for a texture pair,
 * configures the processor's rectangles, colour spaces and filters, and sends the vendor driver
 * extensions. createVideoProcessor must succeed before createProcessorViews, configureProcessor or
 * any extension call, since those use the set's context and processor. detectAdapter probes each
 * hardware adapter with throwaway devices and feeds the scores back into the shared state.
 */
#include "streaming/video/ffmpeg-renderers/videoenhancement_win.h"

#include <SDL.h>

#include <QString>
#include <QtGlobal>

#include <vector>

using Microsoft::WRL::ComPtr;

namespace VideoEnhancement {

// Ties each ColorSpace value to its DXGI constant, so the plain casts to DXGI_COLOR_SPACE_TYPE
// below stay correct; a mismatch stops the build.
static_assert(int(ColorSpace::RgbFullG22P709) == DXGI_COLOR_SPACE_RGB_FULL_G22_NONE_P709, "");
static_assert(int(ColorSpace::YcbcrStudioG22LeftP709) ==
                  DXGI_COLOR_SPACE_YCBCR_STUDIO_G22_LEFT_P709,
              "");
static_assert(int(ColorSpace::YcbcrFullG22LeftP709) == DXGI_COLOR_SPACE_YCBCR_FULL_G22_LEFT_P709,
              "");
static_assert(int(ColorSpace::RgbFullG2084P2020) == DXGI_COLOR_SPACE_RGB_FULL_G2084_NONE_P2020, "");
static_assert(int(ColorSpace::YcbcrStudioG2084LeftP2020) ==
                  DXGI_COLOR_SPACE_YCBCR_STUDIO_G2084_LEFT_P2020,
              "");
static_assert(int(ColorSpace::YcbcrStudioGhlgTopLeftP2020) ==
                  DXGI_COLOR_SPACE_YCBCR_STUDIO_GHLG_TOPLEFT_P2020,
              "");
// With the sizes equal, asGuid can pass a Guid wherever a GUID is expected.
static_assert(sizeof(Guid) == sizeof(GUID), "same layout as GUID");
static_assert(kFilterCapsNoiseReduction == D3D11_VIDEO_PROCESSOR_FILTER_CAPS_NOISE_REDUCTION, "");
static_assert(kFilterCapsEdgeEnhancement == D3D11_VIDEO_PROCESSOR_FILTER_CAPS_EDGE_ENHANCEMENT, "");

namespace {

const GUID* asGuid(const Guid& guid)
{
    // Relies on Guid having the same field layout as GUID.
    return reinterpret_cast<const GUID*>(&guid);
}

const char* onOff(bool enable)
{
    return enable ? "enabled" : "disabled";
}

bool setNvidiaExtension(const VideoProcessorSet& set, const Guid& guid, NvidiaExtension record,
                        const char* name, bool enable, bool log)
{
    // Extensions go on stream 0, the only stream this processor is given; the record is passed by
    // address and size.
    HRESULT hr = set.context->VideoProcessorSetStreamExtension(set.processor.Get(), 0, asGuid(guid),
                                                               sizeof(record), &record);
    // Failures are always logged with the HRESULT in hex; the log flag only controls the success
    // message.
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s failed: %x", name, unsigned(hr));
        return false;
    }
    if (log) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s %s", name, onOff(enable));
    }
    return true;
}

}  // namespace

void VideoProcessorSet::reset()
{
    // Releases the objects made from the device before the device itself, and zeroes caps so that
    // a failed create leaves no stale FilterCaps.
    processor.Reset();
    enumerator.Reset();
    context.Reset();
    device.Reset();
    caps = {};
}

bool createVideoProcessor(ID3D11Device* device, ID3D11DeviceContext* context,
                          const ProcessorSize& size, VideoProcessorSet& set)
{
    // Cleared first so that every failing path leaves an empty set.
    set.reset();
    if (device == nullptr || context == nullptr) {
        return false;
    }
    // The video device and video context are separate interfaces queried from the plain ones; if
    // either query fails, the set is cleared again.
    if (FAILED(device->QueryInterface(IID_PPV_ARGS(&set.device))) ||
        FAILED(context->QueryInterface(IID_PPV_ARGS(&set.context)))) {
        set.reset();
        return false;
    }
    D3D11_VIDEO_PROCESSOR_CONTENT_DESC desc = {};
    desc.InputFrameFormat = D3D11_VIDEO_FRAME_FORMAT_PROGRESSIVE;
    // Input and output share the frame rate as rate/1. Input is the video size and output the
    // display size, so the processor does the scaling.
    desc.InputFrameRate = {size.frameRate, 1};
    desc.InputWidth = size.videoWidth;
    desc.InputHeight = size.videoHeight;
    desc.OutputFrameRate = desc.InputFrameRate;
    desc.OutputWidth = size.displayWidth;
    desc.OutputHeight = size.displayHeight;
    desc.Usage = D3D11_VIDEO_USAGE_PLAYBACK_NORMAL;
    // The processor uses rate conversion index 0. The caps read last feed the filter choice in
    // configureProcessor.
    if (FAILED(set.device->CreateVideoProcessorEnumerator(&desc, &set.enumerator)) ||
        FAILED(set.device->CreateVideoProcessor(set.enumerator.Get(), 0, &set.processor)) ||
        FAILED(set.enumerator->GetVideoProcessorCaps(&set.caps))) {
        set.reset();
        return false;
    }
    return true;
}

bool createProcessorViews(const VideoProcessorSet& set, ID3D11Texture2D* inputTexture,
                          ID3D11Texture2D* outputTexture, ProcessorViews& views)
{
    // Cleared up front so that a failure never returns views left from an earlier call.
    views = {};
    if (!set.device || !set.enumerator || inputTexture == nullptr || outputTexture == nullptr) {
        return false;
    }
    D3D11_VIDEO_PROCESSOR_INPUT_VIEW_DESC inputDesc = {};
    inputDesc.ViewDimension = D3D11_VPIV_DIMENSION_TEXTURE2D;
    HRESULT hr = set.device->CreateVideoProcessorInputView(inputTexture, set.enumerator.Get(),
                                                           &inputDesc, &views.input);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11VideoDevice::CreateVideoProcessorInputView() failed: %x", unsigned(hr));
        return false;
    }
    D3D11_VIDEO_PROCESSOR_OUTPUT_VIEW_DESC outputDesc = {};
    outputDesc.ViewDimension = D3D11_VPOV_DIMENSION_TEXTURE2D;
    hr = set.device->CreateVideoProcessorOutputView(outputTexture, set.enumerator.Get(),
                                                    &outputDesc, &views.output);
    if (FAILED(hr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "ID3D11VideoDevice::CreateVideoProcessorOutputView() failed: %x",
                     unsigned(hr));
        // Drops the input view already made, so the caller gets both views or neither.
        views = {};
        return false;
    }
    return true;
}

void configureProcessor(const VideoProcessorSet& set, const ProcessorSetup& setup)
{
    ID3D11VideoProcessor* processor = set.processor.Get();
    // The whole frame is stretched over the display: the destination and target rectangles are
    // both the full output size, so nothing is letterboxed here.
    const RECT whole = {0, 0, LONG(setup.displayWidth), LONG(setup.displayHeight)};
    const ProcessorColorSpaces spaces = initialColorSpaces(setup.tenBitVideo, setup.rgbOutput);
    set.context->VideoProcessorSetStreamDestRect(processor, 0, TRUE, &whole);
    set.context->VideoProcessorSetStreamFrameFormat(processor, 0,
                                                    D3D11_VIDEO_FRAME_FORMAT_PROGRESSIVE);
    set.context->VideoProcessorSetStreamColorSpace1(processor, 0,
                                                    DXGI_COLOR_SPACE_TYPE(spaces.stream));
    set.context->VideoProcessorSetOutputTargetRect(processor, TRUE, &whole);
    set.context->VideoProcessorSetStreamOutputRate(
        processor, 0, D3D11_VIDEO_PROCESSOR_OUTPUT_RATE_NORMAL, FALSE, nullptr);
    D3D11_VIDEO_COLOR black = {};
    black.RGBA = {0, 0, 0, 1};
    // FALSE marks the colour as RGB; black with alpha 1 fills any area the stream leaves
    // uncovered.
    set.context->VideoProcessorSetOutputBackgroundColor(processor, FALSE, &black);
    set.context->VideoProcessorSetOutputColorSpace1(processor,
                                                    DXGI_COLOR_SPACE_TYPE(spaces.output));

    // Levels come from processorFilters and are set only where the caps bit is present, so vendors
    // other than Intel and NVIDIA get no filter calls.
    const ProcessorFilters filters = processorFilters(setup.vendorId, set.caps.FilterCaps);
    if (filters.noiseReduction.enable) {
        set.context->VideoProcessorSetStreamFilter(processor, 0,
                                                   D3D11_VIDEO_PROCESSOR_FILTER_NOISE_REDUCTION,
                                                   TRUE, filters.noiseReduction.level);
    }
    if (filters.edgeEnhancement.enable) {
        set.context->VideoProcessorSetStreamFilter(processor, 0,
                                                   D3D11_VIDEO_PROCESSOR_FILTER_EDGE_ENHANCEMENT,
                                                   TRUE, filters.edgeEnhancement.level);
    }
}

D3D11_VIDEO_PROCESSOR_STREAM processorStream(ID3D11VideoProcessorInputView* input, UINT outputIndex)
{
    // Everything else stays zero: no past or future frames, no right eye.
    D3D11_VIDEO_PROCESSOR_STREAM stream = {};
    // Enable must be TRUE for the processor to draw this stream.
    stream.Enable = TRUE;
    stream.OutputIndex = outputIndex;
    stream.pInputSurface = input;
    return stream;
}

bool enableIntelVideoSuperResolution(const VideoProcessorSet& set, bool enable, bool log)
{
    static const char* const kFailures[] = {"Intel VPE version failed: %x",
                                            "Intel VPE mode failed: %x",
                                            "Intel Video Super Resolution failed: %x"};
    const auto calls = intelSuperResolutionCalls(enable);
    for (size_t i = 0; i < calls.size(); i++) {
        // A local copy, so the record's pointer refers to a value that lives through the call.
        uint32_t parameter = calls[i].parameter;
        IntelExtension record = {calls[i].function, 0, &parameter};
        // onStream picks the target: the first two calls go to the output extension, the last to
        // stream 0.
        HRESULT hr =
            calls[i].onStream
                ? set.context->VideoProcessorSetStreamExtension(
                      set.processor.Get(), 0, asGuid(kIntelExtensionGuid), sizeof(record), &record)
                : set.context->VideoProcessorSetOutputExtension(
                      set.processor.Get(), asGuid(kIntelExtensionGuid), sizeof(record), &record);
        // Stops at the first failure. kFailures is indexed in call order, so the message names the
        // step that failed and later steps are not sent.
        if (FAILED(hr)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, kFailures[i], unsigned(hr));
            return false;
        }
    }
    // Success is logged only after all three calls succeeded.
    if (log) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Intel Video Super Resolution %s", onOff(enable));
    }
    return true;
}

bool enableNvidiaVideoSuperResolution(const VideoProcessorSet& set, bool enable, bool log)
{
    return setNvidiaExtension(set, kNvidiaSuperResolutionGuid, nvidiaSuperResolutionRecord(enable),
                              "NVIDIA RTX Video Super Resolution", enable, log);
}

bool enableNvidiaHdr(const VideoProcessorSet& set, bool enable, bool log)
{
    return setNvidiaExtension(set, kNvidiaHdrGuid, nvidiaHdrRecord(enable), "NVIDIA RTX HDR",
                              enable, log);
}

bool enableAmdVideoSuperResolution(bool log)
{
    if (log) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "AMD Video Super Resolution is not available in this client");
    }
    return false;
}

void applyColorChange(const VideoProcessorSet& set, const ColorChange& change)
{
    // Both colour spaces are rewritten on every change, even when only one of them differs.
    set.context->VideoProcessorSetStreamColorSpace1(
        set.processor.Get(), 0, DXGI_COLOR_SPACE_TYPE(change.colorSpaces.stream));
    set.context->VideoProcessorSetOutputColorSpace1(
        set.processor.Get(), DXGI_COLOR_SPACE_TYPE(change.colorSpaces.output));
    // An Untouched switch sends nothing, so only the switch colorChange set for the adapter's
    // vendor reaches the driver, with logging.
    if (change.nvidiaSuperResolution != Switch::Untouched) {
        enableNvidiaVideoSuperResolution(set, change.nvidiaSuperResolution == Switch::On, true);
    }
    if (change.intelSuperResolution != Switch::Untouched) {
        enableIntelVideoSuperResolution(set, change.intelSuperResolution == Switch::On, true);
    }
}

namespace {

// A plain video-capable device on one adapter with its video processor.
bool openAdapter(IDXGIFactory1* factory, UINT index, const ProcessorSize& size,
                 DXGI_ADAPTER_DESC1& adapterDesc, ComPtr<ID3D11Device>& device,
                 ComPtr<ID3D11DeviceContext>& context, VideoProcessorSet& set, bool* noMore)
{
    ComPtr<IDXGIAdapter1> adapter;
    // Only the end of enumeration sets noMore. Other failures return false with it unset, so the
    // caller skips that index and moves on.
    if (factory->EnumAdapters1(index, &adapter) == DXGI_ERROR_NOT_FOUND) {
        *noMore = true;
        return false;
    }
    // Software adapters are skipped, as is any adapter whose description cannot be read.
    if (FAILED(adapter->GetDesc1(&adapterDesc)) ||
        (adapterDesc.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0) {
        return false;
    }
    // With an explicit adapter, D3D11 requires driver type UNKNOWN. Video support is needed for
    // the video device query in createVideoProcessor.
    if (FAILED(D3D11CreateDevice(adapter.Get(), D3D_DRIVER_TYPE_UNKNOWN, nullptr,
                                 D3D11_CREATE_DEVICE_VIDEO_SUPPORT, nullptr, 0, D3D11_SDK_VERSION,
                                 &device, nullptr, &context))) {
        return false;
    }
    return createVideoProcessor(device.Get(), context.Get(), size, set);
}

}  // namespace

void detectAdapter(IDXGIFactory1* factory, const ProcessorSize& size, int displayAdapterIndex,
                   VideoEnhancementState& state)
{
    // Runs at most once per process, since recordDetection leaves a non-negative index. The
    // exception is when nothing was chosen and the display index is itself negative; the next call
    // then probes again.
    if (state.adapterIndex >= 0) {
        return;
    }
    std::vector<AdapterProbe> probes;
    for (UINT index = 0;; index++) {
        // Each iteration owns its device, context and set, and they are released when the
        // iteration ends.
        DXGI_ADAPTER_DESC1 desc = {};
        ComPtr<ID3D11Device> device;
        ComPtr<ID3D11DeviceContext> context;
        VideoProcessorSet set;
        bool noMore = false;
        if (!openAdapter(factory, index, size, desc, device, context, set, &noMore)) {
            if (noMore) {
                break;
            }
            continue;
        }
        AdapterProbe probe;
        probe.index = int(index);
        probe.vendorId = int(desc.VendorId);
        // Probes switch each feature off. A call the driver accepts counts as the feature working,
        // and the adapter is left with the feature disabled.
        if (probe.vendorId == state.amdVendorId) {
            probe.amdScalerWorks = enableAmdVideoSuperResolution(false);
        }
        else if (probe.vendorId == state.intelVendorId) {
            probe.intelSuperResolutionWorks = enableIntelVideoSuperResolution(set, false, false);
        }
        else if (probe.vendorId == state.nvidiaVendorId) {
            probe.nvidiaSuperResolutionWorks = enableNvidiaVideoSuperResolution(set, false, false);
            probe.nvidiaHdrWorks = enableNvidiaHdr(set, false, false);
        }
        // Adapters that could not be opened are left out, so each probe keeps its enumeration
        // index.
        probes.push_back(probe);
    }

    int chosen = chooseAdapter(probes);
    int vendorId = 0;
    Capabilities capabilities;
    if (chosen >= 0) {
        DXGI_ADAPTER_DESC1 desc = {};
        ComPtr<ID3D11Device> device;
        ComPtr<ID3D11DeviceContext> context;
        VideoProcessorSet set;
        bool noMore = false;
        // The chosen adapter is reopened by index so it can be probed again with logging; its
        // description also supplies the name that is logged.
        if (openAdapter(factory, UINT(chosen), size, desc, device, context, set, &noMore)) {
            vendorId = int(desc.VendorId);
            qInfo("GPU used for Video Enhancement: %s",
                  qPrintable(QString::fromWCharArray(desc.Description)));
            if (vendorId == state.amdVendorId) {
                capabilities.superResolution = enableAmdVideoSuperResolution(true);
                qInfo("AMD HDR capability is not yet supported by your client's GPU.");
            }
            else if (vendorId == state.intelVendorId) {
                capabilities.superResolution = enableIntelVideoSuperResolution(set, false, true);
                qInfo("Intel HDR capability is not yet supported by your client's GPU.");
            }
            else if (vendorId == state.nvidiaVendorId) {
                capabilities.superResolution = enableNvidiaVideoSuperResolution(set, false, true);
                capabilities.hdr = enableNvidiaHdr(set, false, true);
            }
        }
        else {
            // A failed reopen turns the choice back to -1, so recordDetection falls back to the
            // display's adapter.
            chosen = -1;
        }
    }
    recordDetection(state, chosen, vendorId, capabilities, displayAdapterIndex);
}

}  // namespace VideoEnhancement
