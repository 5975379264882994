// The choices of the DXVA2 (Direct3D 9) renderer that need no Direct3D: the
// GPU decode blocklist, the driver quirks, the presentation parameters, the
// video description of a frame, the letterbox and the overlay quads. The
// renderer's Windows source turns these into Direct3D 9 and DXVA2 calls; the
// numeric codes below are the values of the DXVA2 enumerations it checks
// against the Windows headers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

extern "C" {
#include <libavutil/frame.h>
}

// True when decoding `videoFormat` on this GPU is refused: HEVC on the
// listed Intel and NVIDIA families, Main10 alone on Intel's 0x19xx family.
bool isDecoderBlacklisted(int videoFormat, int vendorId, int deviceId);

namespace Dxva2 {

constexpr int kVendorIntel = 0x8086;
constexpr int kVendorNvidia = 0x10DE;
constexpr int kVendorAmd = 0x1002;
constexpr int kVendorQualcomm = 0x4D4F4351;  // "QCOM" read as a little-endian word

// Quirk bits.
constexpr int kQuirkNoVideoProcessor = 0x1;  // StretchRect converts; Rec. 601 from the host
constexpr int kQuirkSourceDestFormat = 0x2;  // blit destination format = source's
constexpr int kQuirkMultiGpu = 0x8;

// A driver version as Direct3D reports it: four 16-bit parts, the most
// significant first.
struct DriverVersion
{
    uint16_t parts[4];

    static DriverVersion fromQuad(uint64_t quad);
    static DriverVersion fromHighLow(uint32_t high, uint32_t low)
    {
        return fromQuad((uint64_t(high) << 32) | low);
    }
};

// Intel drivers with a third part below 100 and a fourth below 4836 decode
// HEVC wrongly.
bool isBuggyIntelHevcDriver(const DriverVersion& version);

// The blocklist together with the Intel driver rule; logs why it blocks.
bool isDecodingBlocked(int videoFormat, int vendorId, int deviceId, const DriverVersion& driver);

// What the quirk detection sees of the system.
struct AdapterFacts
{
    int adapterCount = 1;
    bool identifierKnown = false;  // GetAdapterIdentifier succeeded
    int vendorId = 0;
    DriverVersion driver = {};
};

// The detected quirks for the stream's `videoFormat`, with their log lines.
int detectQuirks(int videoFormat, const AdapterFacts& facts);

// `DXVA2_QUIRK_FLAGS` when it holds a number (logged as an override).
std::optional<int> quirkOverride();

// Environment switches: `DXVA2_ENABLED` exactly "0" refuses the renderer,
// `DXVA2_DISABLE_DECODER_BLACKLIST` exactly "1" skips the blocklist.
bool disabledByEnvironment();
bool blocklistDisabledByEnvironment();

// The colour space asked of the host.
int decoderColorspace(int quirks);

// Presentation parameters.
enum class SwapEffect { Discard, FlipEx };
enum class PresentInterval { Immediate, One };
enum class BackBufferFormat { Unknown, DisplayMode, A2R10G10B10 };

struct PresentationInput
{
    bool tenBitVideo = false;
    bool a2r10g10b10Supported = false;  // CheckDeviceType for the 10-bit format
    bool exclusiveFullScreen = false;
    bool compositionEnabled = false;  // DwmIsCompositionEnabled
    bool enableVsync = false;
};

struct PresentationChoice
{
    bool windowed = true;
    BackBufferFormat backBufferFormat = BackBufferFormat::Unknown;
    bool displayModeTo10Bit = false;  // the full-screen mode switches to A2R10G10B10 too
    SwapEffect swapEffect = SwapEffect::Discard;
    PresentInterval interval = PresentInterval::Immediate;
    int backBufferCount = 1;
    bool vsync = false;  // presents with D3DPRESENT_DONOTWAIT and retries
};

// The choice with its log lines, or nothing (logged) when the 10-bit format
// is missing. `intervalCode` is the D3DPRESENT_INTERVAL value for the log.
std::optional<PresentationChoice> choosePresentation(const PresentationInput& in);
unsigned presentIntervalCode(PresentInterval interval);

// DXVA2 extended-format codes.
namespace Code {
constexpr int kSampleProgressiveFrame = 2;
constexpr int kRangeUnknown = 0, kRange0_255 = 1, kRange16_235 = 2;
constexpr int kPrimariesUnknown = 0, kPrimariesBT709 = 2, kPrimariesBT470_2_SysM = 3,
              kPrimariesBT470_2_SysBG = 4, kPrimariesSMPTE170M = 5, kPrimariesSMPTE240M = 6;
constexpr int kTransferUnknown = 0, kTransfer10 = 1, kTransfer22 = 4, kTransfer709 = 5,
              kTransfer240M = 6, kTransferSRGB = 7, kTransfer28 = 8;
constexpr int kMatrixUnknown = 0, kMatrixBT709 = 1, kMatrixBT601 = 2;
constexpr int kChromaUnknown = 0;
constexpr int kChromaLeft = 13;     // progressive, horizontally cosited, vertically aligned
constexpr int kChromaCenter = 9;    // progressive, vertically aligned
constexpr int kChromaTopLeft = 14;  // progressive, horizontally and vertically cosited
}  // namespace Code

struct ExtendedFormat
{
    int sampleFormat = Code::kSampleProgressiveFrame;
    int nominalRange = Code::kRangeUnknown;
    int lighting = 0;
    int primaries = Code::kPrimariesUnknown;
    int transferFunction = Code::kTransferUnknown;
    int transferMatrix = Code::kMatrixUnknown;
    int chromaSubsampling = Code::kChromaUnknown;
};

// `frameColorspace` is the renderer's COLORSPACE_* answer for the frame.
ExtendedFormat describeFrame(bool fullRange, AVColorPrimaries primaries,
                             AVColorTransferCharacteristic transfer, int frameColorspace,
                             AVChromaLocation chroma);

struct Rect
{
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
};

// The frame scaled to fit the back buffer, centred, aspect ratio kept.
Rect letterbox(int backBufferWidth, int backBufferHeight, int frameWidth, int frameHeight);

// One overlay vertex: x, y, z, rhw, u, v (24 bytes, D3DFVF_XYZRHW | TEX1).
struct OverlayVertex
{
    float x, y, z, rhw, u, v;
};
static_assert(sizeof(OverlayVertex) == 24);

// The triangle fan of an overlay of w x h pixels: the status overlay sits at
// the bottom of the back buffer, the statistics overlay at the top. The
// half-pixel offset maps texels onto pixels in Direct3D 9.
std::array<OverlayVertex, 4> overlayQuad(bool statusOverlay, int backBufferHeight, int width,
                                         int height);

}  // namespace Dxva2
