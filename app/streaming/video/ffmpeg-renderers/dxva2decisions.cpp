/*
 * Pure decision functions that the DXVA2 renderer calls at fixed points. During initialization it
 * takes its quirk bits from detectQuirks, or from the DXVA2_QUIRK_FLAGS override, and its present
 * parameters from choosePresentation. After the device exists, it gets a verdict from
 * isDecodingBlocked, which puts the Intel driver-version rule on top of the device-id blocklist.
 * On each frame-format change it asks describeFrame for the colour description, on every frame it
 * asks letterbox for the destination rectangle, and it asks overlayQuad whenever an overlay is
 * rebuilt. None of these functions keeps state; only the environment readers and the SDL log calls
 * reach outside the file.
 */
#include "streaming/video/ffmpeg-renderers/dxva2decisions.h"

#include "streaming/environment/environmentswitch.h"

#include <SDL.h>
#include <zrcore.h>

#include <cstdlib>
#include <cstring>

namespace {

// A closed range of PCI device ids. A single id is written with first equal to last, as in
// {0x1667, 0x1667}.
struct DeviceRange
{
    int first, last;  // inclusive
};

// NVIDIA families whose HEVC decoding is broken or missing.
constexpr DeviceRange kNvidiaHevcBlocked[] = {
    {0x0FC0, 0x103F}, {0x1180, 0x11FF}, {0x1280, 0x12BF}, {0x1340, 0x13FF},
    {0x1617, 0x161A}, {0x1667, 0x1667}, {0x17C0, 0x17FF},
};

// Intel families (by the high byte of the device id) without usable HEVC.
constexpr int kIntelHevcBlockedFamilies[] = {0x0400, 0x0A00, 0x0D00, 0x1600, 0x2200};

// Tests only the H.265 bit, so every HEVC profile, Main10 included, counts as HEVC.
bool isHevc(int videoFormat)
{
    return (videoFormat & VIDEO_FORMAT_MASK_H265) != 0;
}

// Needs an exact match. An unset variable gives false, and for the value "0", the text "00" or "0
// " also gives false.
bool environmentIs(const char* name, const char* value)
{
    const char* text = getenv(name);
    return text != nullptr && strcmp(text, value) == 0;
}

}  // namespace

// Only Intel and NVIDIA ids are examined; any other vendor returns false whatever the format.
bool isDecoderBlacklisted(int videoFormat, int vendorId, int deviceId)
{
    if (vendorId == Dxva2::kVendorIntel) {
        // Only the high byte picks the family. For example, device id 0x0412 masks to 0x0400,
        // which is in the list, so HEVC is refused and H.264 is allowed.
        const int family = deviceId & 0xFF00;
        for (int blocked : kIntelHevcBlockedFamilies) {
            if (family == blocked) {
                // A listed family returns here for every format, so a non-HEVC stream on such a
                // GPU is never tested further.
                return isHevc(videoFormat);
            }
        }
        // This family decodes 8-bit HEVC but not Main10.
        if (family == 0x1900) {
            return videoFormat == VIDEO_FORMAT_H265_MAIN10;
        }
        return false;
    }
    if (vendorId == Dxva2::kVendorNvidia) {
        // Ranges are inclusive at both ends. Id 0x1667 is caught by {0x1667, 0x1667}, but 0x1668
        // falls between ranges and passes.
        for (const DeviceRange& range : kNvidiaHevcBlocked) {
            if (deviceId >= range.first && deviceId <= range.last) {
                return isHevc(videoFormat);
            }
        }
    }
    return false;
}

namespace Dxva2 {

// Each shift moves one 16-bit field to the bottom, and the cast keeps only those 16 bits. For
// example, (30 << 48) | (14000 << 16) | 5 gives parts {30, 0, 14000, 5}.
DriverVersion DriverVersion::fromQuad(uint64_t quad)
{
    return {{uint16_t(quad >> 48), uint16_t(quad >> 32), uint16_t(quad >> 16), uint16_t(quad)}};
}

bool isBuggyIntelHevcDriver(const DriverVersion& version)
{
    // Both parts must be low. For example, 20.19.15.4835 gives 15 < 100 and 4835 < 4836, so the
    // result is true; 27.20.100.4835 gives false because its third part is 100.
    return version.parts[2] < 100 && version.parts[3] < 4836;
}

bool isDecodingBlocked(int videoFormat, int vendorId, int deviceId, const DriverVersion& driver)
{
    // The driver rule is consulted only when the blocklist has not already refused the GPU, so at
    // most one of the two reasons leads to the final log line.
    bool blocked = isDecoderBlacklisted(videoFormat, vendorId, deviceId);
    if (!blocked && vendorId == kVendorIntel && isBuggyIntelHevcDriver(driver)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Detected buggy Intel GPU driver installed. Update your Intel GPU driver to "
                    "enable HEVC!");
        // The notice above is logged for any format on a matching Intel driver, but only HEVC
        // formats end up blocked.
        blocked = isHevc(videoFormat);
    }
    if (blocked) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "GPU decoding for format %x is blocked due to hardware limitations",
                    videoFormat);
    }
    return blocked;
}

// Builds the bits with OR. For example, two adapters, an Intel GPU and a 4:2:0 stream give
// kQuirkMultiGpu | kQuirkNoVideoProcessor = 0x9.
int detectQuirks(int videoFormat, const AdapterFacts& facts)
{
    int quirks = 0;
    if (facts.adapterCount > 1) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected multi-GPU system with %d GPUs",
                    facts.adapterCount);
        // Set before the identifier check, so a multi-GPU system keeps this bit even when the
        // vendor is unknown.
        quirks |= kQuirkMultiGpu;
    }
    if (!facts.identifierKnown) {
        // Without an adapter identifier the vendor and driver fields are meaningless, so no vendor
        // quirk is applied.
        return quirks;
    }
    if (facts.vendorId == kVendorIntel) {
        // A 4:4:4 stream on Intel keeps the video processor; only streams without the YUV444 bit
        // fall back to StretchRect.
        if (!(videoFormat & VIDEO_FORMAT_MASK_YUV444)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Avoiding IDirectXVideoProcessor API for YUV 4:2:0 on Intel GPU");
            quirks |= kQuirkNoVideoProcessor;
        }
    }
    else if (facts.vendorId == kVendorQualcomm) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Avoiding IDirectXVideoProcessor API on Qualcomm GPU");
        quirks |= kQuirkNoVideoProcessor;
    }
    else if (facts.vendorId == kVendorAmd) {
        const DriverVersion& v = facts.driver;
        // A lexicographic test for driver version 30.0.14000.0 or later. For example, 30.0.13999.x
        // gives false, while 30.1.0.x and 31.0.0.x give true.
        const bool recent = v.parts[0] > 30 || (v.parts[0] == 30 && v.parts[1] > 0) ||
                            (v.parts[0] == 30 && v.parts[1] == 0 && v.parts[2] >= 14000);
        if (recent) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Using DestFormat quirk for recent AMD GPU driver");
            quirks |= kQuirkSourceDestFormat;
        }
    }
    return quirks;
}

std::optional<int> quirkOverride()
{
    // The parsing belongs to environmentInteger; this function only logs when a value comes back,
    // and the caller then skips detection entirely.
    std::optional<int> value = environmentInteger("DXVA2_QUIRK_FLAGS");
    if (value) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using DXVA2 quirk override: 0x%x", *value);
    }
    return value;
}

bool disabledByEnvironment()
{
    return environmentIs("DXVA2_ENABLED", "0");
}

bool blocklistDisabledByEnvironment()
{
    return environmentIs("DXVA2_DISABLE_DECODER_BLACKLIST", "1");
}

int decoderColorspace(int quirks)
{
    // StretchRect converts with the Rec. 601 matrix only.
    return (quirks & kQuirkNoVideoProcessor) ? COLORSPACE_REC_601 : COLORSPACE_REC_709;
}

unsigned presentIntervalCode(PresentInterval interval)
{
    // Any interval other than One maps to 0x80000000, the immediate present interval.
    return interval == PresentInterval::One ? 0x00000001u : 0x80000000u;
}

std::optional<PresentationChoice> choosePresentation(const PresentationInput& in)
{
    PresentationChoice out;
    // Checked before anything else, so a 10-bit stream without A2R10G10B10 support gives no choice
    // at all, even in windowed mode.
    if (in.tenBitVideo && !in.a2r10g10b10Supported) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "GPU/driver doesn't support A2R10G10B10");
        return std::nullopt;
    }
    if (in.exclusiveFullScreen) {
        out.windowed = false;
        // A windowed choice leaves backBufferFormat at Unknown; only exclusive full screen picks a
        // concrete format here.
        out.backBufferFormat =
            in.tenBitVideo ? BackBufferFormat::A2R10G10B10 : BackBufferFormat::DisplayMode;
        out.displayModeTo10Bit = in.tenBitVideo;
    }
    // Exclusive full screen always reaches the else branch, because windowed is false there.
    if (out.windowed && in.compositionEnabled) {
        // DWM composes anyway: flip-model presents never tear and never block.
        out.vsync = false;
        out.interval = PresentInterval::Immediate;
        out.swapEffect = SwapEffect::FlipEx;
        // Three back buffers when V-sync was asked for and four without it. The flip model keeps
        // one more queued image when frames are never held back.
        out.backBufferCount = in.enableVsync ? 3 : 4;
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Windowed mode with DWM running");
    }
    else {
        out.swapEffect = SwapEffect::Discard;
        // The Discard path uses a single back buffer, and the renderer then limits the frame
        // latency to one.
        out.backBufferCount = 1;
        if (in.enableVsync) {
            out.interval = PresentInterval::One;
            out.vsync = true;
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "V-Sync enabled");
        }
        else {
            out.interval = PresentInterval::Immediate;
            out.vsync = false;
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "V-Sync disabled in tearing mode");
        }
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Windowed: %d | Present Interval: %x",
                out.windowed ? 1 : 0, presentIntervalCode(out.interval));
    return out;
}

ExtendedFormat describeFrame(bool fullRange, AVColorPrimaries primaries,
                             AVColorTransferCharacteristic transfer, int frameColorspace,
                             AVChromaLocation chroma)
{
    ExtendedFormat f;
    f.sampleFormat = Code::kSampleProgressiveFrame;
    // The range depends only on the flag; a stream with unknown range is described as limited
    // (16–235).
    f.nominalRange = fullRange ? Code::kRange0_255 : Code::kRange16_235;
    f.lighting = 0;

    switch (primaries) {
    case AVCOL_PRI_BT709: f.primaries = Code::kPrimariesBT709; break;
    case AVCOL_PRI_BT470M: f.primaries = Code::kPrimariesBT470_2_SysM; break;
    case AVCOL_PRI_BT470BG: f.primaries = Code::kPrimariesBT470_2_SysBG; break;
    case AVCOL_PRI_SMPTE170M: f.primaries = Code::kPrimariesSMPTE170M; break;
    case AVCOL_PRI_SMPTE240M: f.primaries = Code::kPrimariesSMPTE240M; break;
    default: f.primaries = Code::kPrimariesUnknown; break;
    }

    switch (transfer) {
    case AVCOL_TRC_BT709:
    // SMPTE 170M video is described with the BT.709 transfer curve, the same as BT.709 video.
    case AVCOL_TRC_SMPTE170M: f.transferFunction = Code::kTransfer709; break;
    case AVCOL_TRC_GAMMA22: f.transferFunction = Code::kTransfer22; break;
    case AVCOL_TRC_GAMMA28: f.transferFunction = Code::kTransfer28; break;
    case AVCOL_TRC_SMPTE240M: f.transferFunction = Code::kTransfer240M; break;
    case AVCOL_TRC_LINEAR: f.transferFunction = Code::kTransfer10; break;
    case AVCOL_TRC_IEC61966_2_1: f.transferFunction = Code::kTransferSRGB; break;
    // Any characteristic outside this list, including the HDR curves, is reported as unknown (code
    // 0).
    default: f.transferFunction = Code::kTransferUnknown; break;
    }

    // Works from the renderer's own colour-space answer rather than the frame's matrix field, so
    // only 601 and 709 can be described.
    switch (frameColorspace) {
    case COLORSPACE_REC_601: f.transferMatrix = Code::kMatrixBT601; break;
    case COLORSPACE_REC_709: f.transferMatrix = Code::kMatrixBT709; break;
    default: f.transferMatrix = Code::kMatrixUnknown; break;
    }

    switch (chroma) {
    case AVCHROMA_LOC_LEFT: f.chromaSubsampling = Code::kChromaLeft; break;
    case AVCHROMA_LOC_CENTER: f.chromaSubsampling = Code::kChromaCenter; break;
    case AVCHROMA_LOC_TOPLEFT: f.chromaSubsampling = Code::kChromaTopLeft; break;
    default: f.chromaSubsampling = Code::kChromaUnknown; break;
    }
    return f;
}

Rect letterbox(int backBufferWidth, int backBufferHeight, int frameWidth, int frameHeight)
{
    // A frame with a zero or negative dimension fills the whole back buffer instead of dividing by
    // zero.
    if (frameWidth <= 0 || frameHeight <= 0) {
        return {0, 0, backBufferWidth, backBufferHeight};
    }
    // Integer ceilings of W * fh / fw and H * fw / fh.
    const int64_t W = backBufferWidth, H = backBufferHeight;
    // The products are computed in 64 bits so that large buffers times frame sizes cannot overflow
    // int before the division.
    const int scaledHeight = int((W * frameHeight + frameWidth - 1) / frameWidth);
    const int scaledWidth = int((H * frameWidth + frameHeight - 1) / frameHeight);
    // When the width-fitted height is too tall, the frame is pillarboxed instead. For example, a
    // 1920x1080 buffer with a 1440x1080 frame gives scaledHeight 1440 > 1080, then scaledWidth
    // 1440, so the result is {240, 0, 1440, 1080}.
    if (scaledHeight > backBufferHeight) {
        return {(backBufferWidth - scaledWidth) / 2, 0, scaledWidth, backBufferHeight};
    }
    // Letterboxing case. For example, a 1920x1200 buffer with a 1920x1080 frame gives scaledHeight
    // 1080, so the result is {0, 60, 1920, 1080}. The odd pixel of an uneven margin goes to the
    // bottom.
    return {0, (backBufferHeight - scaledHeight) / 2, backBufferWidth, scaledHeight};
}

std::array<OverlayVertex, 4> overlayQuad(bool statusOverlay, int backBufferHeight, int width,
                                         int height)
{
    const float x = 0;
    // For example, a 100-pixel-high status overlay on a 1080-line buffer starts at y = 980.
    const float y = statusOverlay ? float(backBufferHeight - height) : 0.0f;
    const float w = float(width), h = float(height);
    // The vertices run top-left, bottom-left, bottom-right, top-right, with z 0 and rhw 1. As a
    // triangle fan they form the two triangles of the quad, with texture coordinates spanning the
    // whole texture.
    return {{
        {x - 0.5f, y - 0.5f, 0, 1, 0, 0},
        {x - 0.5f, y + h - 0.5f, 0, 1, 0, 1},
        {x + w - 0.5f, y + h - 0.5f, 0, 1, 1, 1},
        {x + w - 0.5f, y - 0.5f, 0, 1, 1, 0},
    }};
}

}  // namespace Dxva2
