/*
 * Maps an FFmpeg hardware configuration and a decoder pass to a renderer factory through one
 * static table. findHwAccelRendererCandidate walks kCandidates in table order and returns the
 * first row whose pass matches and whose device type accepts the configuration.
 * createHwAccelRenderer then calls that row's factory with the configuration's own device type and
 * the pass. The row typed AV_HWDEVICE_TYPE_NONE catches every device type not listed in
 * kTypesWithOwnRenderer.
 */
#include "streaming/video/ffmpeg-renderers/hwaccelcandidates.h"

#include "streaming/video/ffmpeg-renderers/d3d11va.h"
#include "streaming/video/ffmpeg-renderers/dxva2renderer.h"
#include "streaming/video/ffmpeg-renderers/genhwaccel.h"
#include "streaming/video/ffmpeg-renderers/plvk.h"

#include <algorithm>
#include <iterator>

namespace {

// D3D11VA has rows in both pass 0 and pass 1, so this factory forwards the pass to let the
// renderer tell the two apart.
std::unique_ptr<IFFmpegRenderer> createD3D11VA(enum AVHWDeviceType, int pass)
{
    return makeD3D11VARenderer(pass);
}

std::unique_ptr<IFFmpegRenderer> createDxva2(enum AVHWDeviceType, int)
{
    return makeDxva2Renderer();
}

std::unique_ptr<IFFmpegRenderer> createVulkan(enum AVHWDeviceType deviceType, int)
{
    return std::make_unique<PlVkRenderer>(deviceType, nullptr);
}

std::unique_ptr<IFFmpegRenderer> createGeneric(enum AVHWDeviceType deviceType, int)
{
    return std::make_unique<GenericHwAccelRenderer>(deviceType);
}

// Row order settles ties within a pass. In pass 0 a D3D11VA configuration matches only the first
// row and a VULKAN one only the second. Pass 2 holds only the generic row.
const HwAccelRendererCandidate kCandidates[] = {
    {0, AV_HWDEVICE_TYPE_D3D11VA, kPlatformWindows, createD3D11VA},
    {0, AV_HWDEVICE_TYPE_VULKAN, kAllPlatforms, createVulkan},
    {1, AV_HWDEVICE_TYPE_DXVA2, kPlatformWindows, createDxva2},
    {1, AV_HWDEVICE_TYPE_D3D11VA, kPlatformWindows, createD3D11VA},
    {2, AV_HWDEVICE_TYPE_NONE, kAllPlatforms, createGeneric},
};

// Device types with a renderer of their own, or none on purpose: never the
// generic renderer's.
const enum AVHWDeviceType kTypesWithOwnRenderer[] = {
    AV_HWDEVICE_TYPE_VDPAU,   AV_HWDEVICE_TYPE_CUDA, AV_HWDEVICE_TYPE_VAAPI,
    AV_HWDEVICE_TYPE_DXVA2,   AV_HWDEVICE_TYPE_QSV,  AV_HWDEVICE_TYPE_VIDEOTOOLBOX,
    AV_HWDEVICE_TYPE_D3D11VA, AV_HWDEVICE_TYPE_DRM,  AV_HWDEVICE_TYPE_VULKAN,
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(59, 8, 100)
    AV_HWDEVICE_TYPE_D3D12VA,
#endif
};

// A typed row matches its exact device type. The NONE row matches the rest, except DRM_PRIME pixel
// formats. For example, a VAAPI configuration never reaches the generic renderer because VAAPI is
// in kTypesWithOwnRenderer.
bool takesConfiguration(const HwAccelRendererCandidate& candidate, const AVCodecHWConfig* config)
{
    if (candidate.deviceType != AV_HWDEVICE_TYPE_NONE) {
        return config->device_type == candidate.deviceType;
    }
    return std::find(std::begin(kTypesWithOwnRenderer), std::end(kTypesWithOwnRenderer),
                     config->device_type) == std::end(kTypesWithOwnRenderer) &&
           config->pix_fmt != AV_PIX_FMT_DRM_PRIME;
}

}  // namespace

std::span<const HwAccelRendererCandidate> hwAccelRendererCandidates()
{
    return kCandidates;
}

const HwAccelRendererCandidate* findHwAccelRendererCandidate(const AVCodecHWConfig* config,
                                                             int pass)
{
    // Only configurations that accept a device context qualify. Any other configuration yields
    // null for every pass.
    if (!(config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)) {
        return nullptr;
    }
    for (const HwAccelRendererCandidate& candidate : kCandidates) {
        if (candidate.pass == pass && takesConfiguration(candidate, config)) {
            return &candidate;
        }
    }
    return nullptr;
}

std::unique_ptr<IFFmpegRenderer> createHwAccelRenderer(const AVCodecHWConfig* config, int pass)
{
    const HwAccelRendererCandidate* candidate = findHwAccelRendererCandidate(config, pass);
    if (candidate == nullptr) {
        return nullptr;
    }
    // The configuration's real device type is passed, not the row's, so the generic row builds a
    // renderer for the actual type instead of NONE.
    return candidate->create(config->device_type, pass);
}
