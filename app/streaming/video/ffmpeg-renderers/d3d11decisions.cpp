/*
 * Turns adapter facts, environment overrides and frame properties into the plain values the
 * Direct3D 11 renderer acts on, logging each override and refusal as it decides. At setup, the
 * fence flags feed fenceSupport, whose result goes into AdapterFacts for separateDevicesWanted;
 * that answer feeds bindDecoderTextures, and all three are reported by logTextureAccess.
 * decideTearing runs before the swap chain is made and can send the first pass to DXVA2. Per
 * stream and per frame, buildCscConstBuf, the quad builders and choosePixelShader fill shader
 * inputs. The only state kept between calls is the last transfer in SwapChainColorSpaceTracker.
 */
#include "streaming/video/ffmpeg-renderers/d3d11decisions.h"

#include "streaming/environment/environmentswitch.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <SDL.h>
#include <zrcore.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace D3D11VA {

bool disabledByEnvironment()
{
    // Read with getenv and compared as text, so only the exact string "0" disables; "00" or
    // "false" do not.
    const char* text = getenv("D3D11VA_ENABLED");
    if (text != nullptr && strcmp(text, "0") == 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "D3D11VA is disabled by environment variable");
        return true;
    }
    return false;
}

bool debugLayerRequested()
{
    const std::optional<int> value = environmentInteger("D3D11VA_DEBUG_LAYER");
    if (!value) {
        return false;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Using D3D11VA_DEBUG_LAYER to override default debug layer behavior");
    // Any set integer is treated as an override and logged; zero turns the layer off, any other
    // value turns it on.
    return *value != 0;
}

Dxva2::Rect destinationRect(int displayWidth, int displayHeight, int videoWidth, int videoHeight)
{
    // Starts as the whole display, so a zero or negative video size returns the display unchanged.
    Dxva2::Rect rect{0, 0, displayWidth, displayHeight};
    if (videoWidth <= 0 || videoHeight <= 0) {
        return rect;
    }
    const float hr = float(displayHeight) / float(videoHeight);
    const float wr = float(displayWidth) / float(videoWidth);
    // Display 1920x1200 with video 1920x1080: hr is 1.111 and wr is 1.0, so the else-branch sets
    // height 1080 and y 60. With equal ratios neither branch runs and the video fills the display.
    if (hr < wr) {
        // The mask clears the lowest bit so sizes and offsets stay even, e.g. 1067 becomes 1066.
        rect.width = int(std::floor(videoWidth * hr)) & ~1;
        rect.x = (std::abs(displayWidth - rect.width) / 2) & ~1;
    }
    else if (wr < hr) {
        rect.height = int(std::floor(videoHeight * wr)) & ~1;
        rect.y = (std::abs(displayHeight - rect.height) / 2) & ~1;
    }
    return rect;
}

std::optional<DecoderProfileRow> decoderProfile(int videoFormat)
{
    switch (videoFormat) {
    case VIDEO_FORMAT_H264:
        return DecoderProfileRow{DecoderProfile::H264VldNoFgt, TextureFormat::NV12,
                                 "GPU doesn't support H.264 decoding",
                                 "GPU doesn't support H.264 decoding to NV12 format"};
    // Several rows share a profile and differ only in output format, e.g. AV1 8-bit and 10-bit
    // both use Av1Profile0 with NV12 or P010.
    case VIDEO_FORMAT_H265:
        return DecoderProfileRow{DecoderProfile::HevcMain, TextureFormat::NV12,
                                 "GPU doesn't support HEVC decoding",
                                 "GPU doesn't support HEVC decoding to NV12 format"};
    case VIDEO_FORMAT_H265_MAIN10:
        return DecoderProfileRow{DecoderProfile::HevcMain10, TextureFormat::P010,
                                 "GPU doesn't support HEVC Main10 decoding",
                                 "GPU doesn't support HEVC Main10 decoding to P010 format"};
    case VIDEO_FORMAT_H265_REXT8_444:
        return DecoderProfileRow{DecoderProfile::HevcMain444, TextureFormat::AYUV,
                                 "GPU doesn't support HEVC Main 444 8-bit decoding via D3D11VA",
                                 "GPU doesn't support HEVC Main 444 8-bit decoding to AYUV format"};
    case VIDEO_FORMAT_H265_REXT10_444:
        return DecoderProfileRow{
            DecoderProfile::HevcMain444_10, TextureFormat::Y410,
            "GPU doesn't support HEVC Main 444 10-bit decoding via D3D11VA",
            "GPU doesn't support HEVC Main 444 10-bit decoding to Y410 format"};
    case VIDEO_FORMAT_AV1_MAIN8:
        return DecoderProfileRow{DecoderProfile::Av1Profile0, TextureFormat::NV12,
                                 "GPU doesn't support AV1 decoding",
                                 "GPU doesn't support AV1 decoding to NV12 format"};
    case VIDEO_FORMAT_AV1_MAIN10:
        return DecoderProfileRow{DecoderProfile::Av1Profile0, TextureFormat::P010,
                                 "GPU doesn't support AV1 Main 10-bit decoding",
                                 "GPU doesn't support AV1 Main 10-bit decoding to P010 format"};
    case VIDEO_FORMAT_AV1_HIGH8_444:
        return DecoderProfileRow{DecoderProfile::Av1Profile1, TextureFormat::AYUV,
                                 "GPU doesn't support AV1 High 444 8-bit decoding",
                                 "GPU doesn't support AV1 High 444 8-bit decoding to AYUV format"};
    case VIDEO_FORMAT_AV1_HIGH10_444:
        return DecoderProfileRow{DecoderProfile::Av1Profile1, TextureFormat::Y410,
                                 "GPU doesn't support AV1 High 444 10-bit decoding",
                                 "GPU doesn't support AV1 High 444 10-bit decoding to Y410 format"};
    default: return std::nullopt;
    }
}

int fenceSupport(std::optional<unsigned> flags3)
{
    // A failed adapter query counts as no fence support at all.
    if (!flags3) {
        return 0;
    }
    // Monitored wins when both bits are set: flags 0x18 give 2.
    if (*flags3 & kAdapterFlag3MonitoredFences) {
        return 2;
    }
    return (*flags3 & kAdapterFlag3NonMonitoredFences) ? 1 : 0;
}

bool separateDevicesWanted(const AdapterFacts& adapter)
{
    // The override is checked before adapter facts, so it applies even without fences or resource
    // sharing.
    if (const std::optional<int> forced = environmentInteger("D3D11VA_FORCE_SEPARATE_DEVICES")) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Using D3D11VA_FORCE_SEPARATE_DEVICES to override default logic");
        return *forced != 0;
    }
    // Without extended resource sharing or any fence support, separate devices are never wanted.
    if (!adapter.extendedResourceSharing || adapter.fenceSupport == 0) {
        return false;
    }
    switch (adapter.vendorId) {
    case kVendorIntel:
    case kVendorNvidiaNvda: return true;
    // The PCI NVIDIA id needs a user-mode driver major of 30 or more; the "NVDA" id is accepted on
    // any driver.
    case kVendorNvidia: return adapter.driverMajor >= 30;
    case kVendorAmd: return adapter.pixelShader16BitPrecision;
    default: return false;
    }
}

bool bindDecoderTextures(bool separateDevices, int vendorId)
{
    if (const std::optional<int> forced = environmentInteger("D3D11VA_FORCE_BIND")) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Using D3D11VA_FORCE_BIND to override default bind/copy logic");
        return *forced != 0;
    }
    // Separate devices always bind; on a shared device only Intel binds, every other vendor
    // copies.
    return separateDevices || vendorId == kVendorIntel;
}

bool refuseOldIntel(int vendorId, bool belowFeatureLevel11_1)
{
    // Only Intel adapters below feature level 11.1 reach the environment check.
    if (vendorId != kVendorIntel || !belowFeatureLevel11_1) {
        return false;
    }
    const std::optional<int> enabled = environmentInteger("D3D11VA_ENABLED");
    // Only a non-zero integer overrides, so D3D11VA_ENABLED=0 still ends in the refusal here.
    if (enabled && *enabled != 0) {
        return false;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Avoiding D3D11VA on old pre-FL11.1 Intel GPU. Set D3D11VA_ENABLED=1 to override.");
    return true;
}

void logDetectedGpu(int index, const std::string& description, int vendorId, int deviceId,
                    uint64_t driverVersion)
{
    // The driver version holds four 16-bit parts, high to low: 0x001F000F00010002 prints as
    // 31.15.1.2.
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected GPU %d: %s (%x:%x) (driver: %u.%u.%u.%u)",
                index, description.c_str(), unsigned(vendorId), unsigned(deviceId),
                unsigned(driverVersion >> 48), unsigned((driverVersion >> 32) & 0xFFFF),
                unsigned((driverVersion >> 16) & 0xFFFF), unsigned(driverVersion & 0xFFFF));
}

void logTextureAccess(bool bind, int fenceSupport, bool separateDevices)
{
    static const char* const kFenceNames[] = {"unsupported", "non-monitored", "monitored"};
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Decoder texture access: %s (fence: %s)",
                bind ? "bind" : "copy",
                kFenceNames[fenceSupport >= 0 && fenceSupport <= 2 ? fenceSupport : 0]);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using %s device for decoding and rendering",
                separateDevices ? "separate" : "shared");
}

int initFailureReason(int devicesWithFeatureLevel11, int devicesWithCodecSupport, int videoFormat)
{
    // Only when some adapter reached feature level 11 yet none supported the codec, and the format
    // is not 4:4:4, is the failure blamed on hardware; all other cases stay Unspecified.
    if (devicesWithFeatureLevel11 > 0 && devicesWithCodecSupport == 0 &&
        !(videoFormat & VIDEO_FORMAT_MASK_YUV444)) {
        return IFFmpegRenderer::NoHardwareSupport;
    }
    return IFFmpegRenderer::Unspecified;
}

int rendererAttributes(bool exclusiveFullScreen)
{
    // HDR output is always advertised; V-sync pacing only in exclusive full screen.
    return RENDERER_ATTR_HDR_OUTPUT | (exclusiveFullScreen ? RENDERER_ATTR_PACE_WITH_VSYNC : 0);
}

TearingDecision decideTearing(bool enableVsync, const std::function<TearingSupport()>& checkTearing,
                              int pass, int videoFormat, bool exclusiveFullScreen)
{
    TearingDecision decision;
    // With V-sync on, checkTearing is never called and both flags stay false.
    if (enableVsync) {
        return decision;
    }
    switch (checkTearing()) {
    // A failed check is not logged and leaves tearing off.
    case TearingSupport::CheckFailed: break;
    case TearingSupport::Supported: decision.allowTearing = true; break;
    case TearingSupport::Unsupported:
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "OS/GPU doesn't support DXGI_FEATURE_PRESENT_ALLOW_TEARING");
        break;
    }
    // Deferring happens only on the first pass, for 8-bit video, in exclusive full screen, with
    // tearing not allowed.
    if (!decision.allowTearing && pass == 0 && !(videoFormat & VIDEO_FORMAT_MASK_10BIT) &&
        exclusiveFullScreen) {
        SDL_LogWarn(
            SDL_LOG_CATEGORY_APPLICATION,
            "Defaulting to DXVA2 for FSE without DXGI_FEATURE_PRESENT_ALLOW_TEARING support");
        decision.deferToDxva2 = true;
    }
    return decision;
}

// ---- frame rendering -------------------------------------------------------

namespace {

// Rows R, G, B; columns Y, Cb, Cr.
constexpr double kRec601[3][3] = {{1, 0, 1.402}, {1, -0.3441, -0.7141}, {1, 1.772, 0}};
constexpr double kRec709[3][3] = {{1, 0, 1.5748}, {1, -0.1873, -0.4681}, {1, 1.8556, 0}};
constexpr double kRec2020[3][3] = {{1, 0, 1.4746}, {1, -0.1646, -0.5714}, {1, 1.8814, 0}};

// Returns a reference to one of the constant tables; any colorspace other than 709 or 2020 falls
// back to Rec. 601.
const double (&baseCoefficients(int colorspace))[3][3]
{
    switch (colorspace) {
    case COLORSPACE_REC_709: return kRec709;
    case COLORSPACE_REC_2020: return kRec2020;
    default: return kRec601;
    }
}

struct ChromaPosition
{
    float u, v;
};

ChromaPosition chromaPosition(AVChromaLocation location)
{
    switch (location) {
    case AVCHROMA_LOC_CENTER: return {0, 0};
    // The values are sample offsets in texels, divided by the texture size in buildCscConstBuf.
    case AVCHROMA_LOC_TOPLEFT: return {0.5f, 0.5f};
    case AVCHROMA_LOC_TOP: return {0, 0.5f};
    case AVCHROMA_LOC_BOTTOMLEFT: return {0.5f, -0.5f};
    case AVCHROMA_LOC_BOTTOM: return {0, -0.5f};
    default:  // left or unspecified
        return {0.5f, 0};
    }
}

float chromaTexMax(int frameSize, int textureSize)
{
    // A frame narrower than its padded texture stops one texel inside the frame: frame 1080 in
    // texture 1088 gives 1079/1088, about 0.9917.
    return frameSize == textureSize ? 1.0f : float(frameSize - 1) / float(textureSize);
}

}  // namespace

CscConstBuf buildCscConstBuf(const CscInput& in)
{
    CscConstBuf buf{};
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(in.softwareFormat);
    // An unknown software format is treated as 8-bit.
    const int depth = desc != nullptr ? desc->comp[0].depth : 8;
    const double max = double((1 << depth) - 1);
    // For 10-bit video max is 1023 and step is 4, so the 8-bit limits 16, 235 and 240 scale to 64,
    // 940 and 960.
    const double step = double(1 << (depth - 8));

    double lumaOffset = 0, lumaScale = 1, chromaScale = 1;
    if (!in.fullRange) {
        // Limited range, 10-bit: lumaOffset 64/1023 (0.0626), lumaScale 1023/876 (1.168),
        // chromaScale 1023/896 (1.142); full range keeps 0, 1 and 1.
        lumaOffset = 16 * step / max;
        lumaScale = max / ((235 - 16) * step);
        chromaScale = max / ((240 - 16) * step);
    }
    // The chroma midpoint normalised to the full code range: 128/255 for 8-bit, 512/1023 for
    // 10-bit.
    const double chromaOffset = double(1 << depth) / 2 / max;

    buf.offsets[0] = float(lumaOffset);
    buf.offsets[1] = buf.offsets[2] = float(chromaOffset);
    const double(&base)[3][3] = baseCoefficients(in.colorspace);
    // Only the Y column is scaled by lumaScale, the Cb and Cr columns by chromaScale; the fourth
    // column stays zero from the value-initialised buffer.
    for (int row = 0; row < 3; row++) {
        buf.cscMatrix[row][0] = float(base[row][0] * lumaScale);
        buf.cscMatrix[row][1] = float(base[row][1] * chromaScale);
        buf.cscMatrix[row][2] = float(base[row][2] * chromaScale);
    }

    const ChromaPosition position = chromaPosition(in.chromaLocation);
    const bool subsampledX = desc != nullptr && desc->log2_chroma_w > 0;
    const bool subsampledY = desc != nullptr && desc->log2_chroma_h > 0;
    // With an unknown texture size the chroma offsets stay zero, so there is no division by zero.
    if (in.textureWidth > 0 && in.textureHeight > 0) {
        // Only subsampled axes are shifted: 4:4:4 gets 0, while 4:2:0 with top-left siting at
        // width 1920 gets 0.5/1920.
        buf.chromaOffset[0] = subsampledX ? position.u / float(in.textureWidth) : 0;
        buf.chromaOffset[1] = subsampledY ? position.v / float(in.textureHeight) : 0;
    }

    // When the AMD scaler writes the texture, or its size is unknown, the whole texture is
    // sampled.
    if (in.amfScaler || in.textureWidth <= 0 || in.textureHeight <= 0) {
        buf.chromaTexMax[0] = buf.chromaTexMax[1] = 1;
    }
    else {
        buf.chromaTexMax[0] = chromaTexMax(in.frameWidth, in.textureWidth);
        buf.chromaTexMax[1] = chromaTexMax(in.frameHeight, in.textureHeight);
    }
    // Only the ARIB STD-B67 (HLG) transfer sets the flag; PQ and SDR leave it 0.
    buf.hlgMode = in.transfer == AVCOL_TRC_ARIB_STD_B67 ? 1.0f : 0.0f;
    return buf;
}

namespace {

Quad quadFromPixels(float displayWidth, float displayHeight, float x, float y, float width,
                    float height, float uMax, float vMax)
{
    // Pixels map to device coordinates as p/(size/2) - 1: on a 1920-wide display, x 240 with width
    // 1440 gives left -0.75 and right 0.75.
    const float left = x / (displayWidth / 2) - 1;
    const float bottom = y / (displayHeight / 2) - 1;
    const float right = left + width / (displayWidth / 2);
    const float top = bottom + height / (displayHeight / 2);
    // Bottom vertices take vMax and top ones 0 because device y grows upward while texture v grows
    // downward.
    return {{{left, bottom, 0, vMax},
             {left, top, 0, 0},
             {right, bottom, uMax, vMax},
             {right, top, uMax, 0}}};
}

}  // namespace

Quad videoQuad(int displayWidth, int displayHeight, int frameWidth, int frameHeight, float uMax,
               float vMax)
{
    int x = 0, y = 0, width = displayWidth, height = displayHeight;
    if (frameWidth > 0 && frameHeight > 0) {
        const int fittedHeight =
            int(std::ceil(float(displayWidth) * float(frameHeight) / float(frameWidth)));
        const int fittedWidth =
            int(std::ceil(float(displayHeight) * float(frameWidth) / float(frameHeight)));
        // If fitting to the display width makes the picture too tall, it is fitted to the height
        // instead. A 1440x1080 frame on 1920x1080 gives fittedHeight 1440, so width 1440 and x
        // 240. A 1920x1080 frame on 1920x1200 gives height 1080 and y 60.
        if (fittedHeight > displayHeight) {
            width = fittedWidth;
            x = (displayWidth - fittedWidth) / 2;
        }
        else {
            height = fittedHeight;
            y = (displayHeight - fittedHeight) / 2;
        }
    }
    return quadFromPixels(displayWidth, displayHeight, x, y, width, height, uMax, vMax);
}

Quad overlayQuad(int type, int displayWidth, int displayHeight, int width, int height)
{
    int x = 0, y = 0;
    if (type == 0) {
        x = (displayWidth - width) / 2;
        // y counts from the bottom, so type 0 sits at the top; type 1 keeps y 0, the bottom; any
        // other type sits at the bottom-left corner.
        y = displayHeight - height;
    }
    else if (type == 1) {
        x = (displayWidth - width) / 2;
    }
    return quadFromPixels(displayWidth, displayHeight, x, y, width, height, 1, 1);
}

PixelShader choosePixelShader(bool rgbTexture, bool yuv444,
                              std::optional<TextureFormat> decoderTextureFormat)
{
    if (rgbTexture) {
        // An RGB texture takes the overlay shader whatever the other arguments say.
        return PixelShader::Overlay;
    }
    if (!yuv444) {
        // Non-4:4:4 video uses the 4:2:0 shader whatever the decoder's texture format.
        return PixelShader::Yuv420;
    }
    if (decoderTextureFormat == TextureFormat::AYUV) {
        return PixelShader::Ayuv;
    }
    if (decoderTextureFormat == TextureFormat::Y410) {
        return PixelShader::Y410;
    }
    return PixelShader::Unchanged;
}

std::optional<SwapChainColorSpace> SwapChainColorSpaceTracker::update(int frameTransfer)
{
    // An unchanged transfer gives nothing, so the swap chain is not touched; the first frame with
    // an unspecified transfer gives nothing too.
    if (frameTransfer == lastTransfer) {
        return std::nullopt;
    }
    lastTransfer = frameTransfer;
    // HLG frames also switch to the PQ colour space; every other transfer selects SDR.
    if (frameTransfer == AVCOL_TRC_SMPTE2084 || frameTransfer == AVCOL_TRC_ARIB_STD_B67) {
        return SwapChainColorSpace::PqG2084P2020;
    }
    return SwapChainColorSpace::SdrG22P709;
}

Hdr10Metadata hdr10FromHost(const _HDR_METADATA& host)
{
    Hdr10Metadata out{};
    // The pointer table lets one loop copy the host's primaries in red, green, blue order.
    uint16_t* primaries[3] = {out.redPrimary, out.greenPrimary, out.bluePrimary};
    for (int i = 0; i < 3; i++) {
        primaries[i][0] = host.displayPrimaries[i].x;
        primaries[i][1] = host.displayPrimaries[i].y;
    }
    out.whitePoint[0] = host.whitePoint.x;
    out.whitePoint[1] = host.whitePoint.y;
    out.maxMasteringLuminance = host.maxDisplayLuminance;
    out.minMasteringLuminance = host.minDisplayLuminance;
    out.maxContentLightLevel = host.maxContentLightLevel;
    out.maxFrameAverageLightLevel = host.maxFrameAverageLightLevel;
    return out;
}

StreamHdr streamHdrAction(bool enabled, int videoFormat,
                          const std::function<bool(_HDR_METADATA*)>& hostMetadata,
                          _HDR_METADATA* metadata)
{
    // The host is not asked at all for SDR requests or 8-bit formats.
    if (!enabled || !(videoFormat & VIDEO_FORMAT_MASK_10BIT)) {
        return StreamHdr::ClearOnly;
    }
    return hostMetadata(metadata) ? StreamHdr::Apply : StreamHdr::Clear;
}

Hdr10Metadata hdr10FromOutput(const OutputColorimetry& output)
{
    Hdr10Metadata out{};
    const float* from[4] = {output.red, output.green, output.blue, output.white};
    uint16_t* to[4] = {out.redPrimary, out.greenPrimary, out.bluePrimary, out.whitePoint};
    for (int i = 0; i < 4; i++) {
        // DXGI stores chromaticity in units of 0.00002, so x 0.3127 becomes 15635.
        to[i][0] = uint16_t(uint32_t(from[i][0] * 50000));
        to[i][1] = uint16_t(uint32_t(from[i][1] * 50000));
    }
    out.maxMasteringLuminance = uint32_t(output.maxLuminance);
    // The minimum is stored in units of 0.0001 cd/m2 (0.05 becomes 500); the maximum is kept in
    // whole cd/m2.
    out.minMasteringLuminance = uint32_t(output.minLuminance * 10000);
    return out;
}

double hlgToPq(double hlg)
{
    // Inverse OETF of ARIB STD-B67 (scene light, 1 = peak).
    constexpr double a = 0.17883277, b = 0.28466892, c = 0.55991073;
    // Inputs are clamped to [0, 1] before the curve.
    const double x = std::clamp(hlg, 0.0, 1.0);
    // The two pieces meet at x 0.5 (1/12); x 1 gives about 1.0, so after the 0.1 scale peak HLG
    // maps to PQ for 1000 cd/m2, about 0.75.
    const double linear = x <= 0.5 ? x * x / 3 : (std::exp((x - c) / a) + b) / 12;
    // HLG peak white at 1000 cd/m2 of PQ's 10000.
    const double y = linear * 0.1;
    // Inverse EOTF of SMPTE ST 2084.
    constexpr double m1 = 2610.0 / 16384, m2 = 2523.0 / 4096 * 128;
    constexpr double c1 = 3424.0 / 4096, c2 = 2413.0 / 4096 * 32, c3 = 2392.0 / 4096 * 32;
    const double ym1 = std::pow(y, m1);
    return std::pow((c1 + c2 * ym1) / (1 + c3 * ym1), m2);
}

bool resizeRefused(bool enhancementEnabled, int newWidth, int newHeight, int displayWidth,
                   int displayHeight)
{
    // Zero or negative sizes and a size equal to the current display are never refused.
    return enhancementEnabled && newWidth > 0 && newHeight > 0 &&
           (newWidth != displayWidth || newHeight != displayHeight);
}

VideoTexturePlan planVideoTexture(const VideoTextureInput& in)
{
    VideoTexturePlan plan;
    if (in.enhancement && in.amfScaler) {
        // With the AMD scaler the texture is destination-sized and keeps the decoder format; it is
        // shared and a render target.
        plan.size = in.destination;
        plan.renderTarget = true;
        plan.shared = true;
        plan.pictureFillsTexture = true;
    }
    else if (in.enhancement) {
        plan.size = in.display;
        // The processor writes display-sized RGB, 10-bit when the stream is 10-bit.
        plan.format = in.tenBit ? VideoTextureFormat::Rgb10 : VideoTextureFormat::Rgb8;
        plan.processorOutputsRgb = true;
        plan.renderTarget = true;
        plan.pictureFillsTexture = true;
    }
    else {
        // Without enhancement, the frames context's padded size and the decoder format are kept.
        plan.size = in.frames;
    }
    return plan;
}

Size enhancementInputSize(bool amfScaler, Size video, Size destination)
{
    return amfScaler ? destination : video;
}

TextureExtent videoTextureExtent(const VideoTexturePlan& plan, int frameWidth, int frameHeight)
{
    TextureExtent extent;
    if (plan.pictureFillsTexture) {
        // A texture the picture fills is sampled whole, extent 1 by 1.
        return extent;
    }
    if (plan.size.width > 0) {
        extent.u = float(frameWidth) / float(plan.size.width);
    }
    if (plan.size.height > 0) {
        // Frame 1920x1080 in a 1920x1088 texture gives u 1 and v 1080/1088 (about 0.9926); an axis
        // of zero size stays at 1.
        extent.v = float(frameHeight) / float(plan.size.height);
    }
    return extent;
}

}  // namespace D3D11VA
