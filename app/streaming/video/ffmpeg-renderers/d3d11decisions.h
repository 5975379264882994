// The choices and arithmetic of the Direct3D 11 renderer that need no
// Direct3D: the destination rectangle, the decoder profile of each video
// format, the device and texture-access choices, the tearing check, the
// colour conversion constants, the quads, the swap chain's colour space and
// the HDR10 metadata. The renderer's Windows source turns these into
// Direct3D 11 and DXGI calls; the enumerations below are mapped to the real
// GUIDs and DXGI values there.
#pragma once

#include "streaming/video/ffmpeg-renderers/dxva2decisions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct _HDR_METADATA;

namespace D3D11VA {

constexpr int kVendorIntel = 0x8086;
constexpr int kVendorNvidia = 0x10DE;
constexpr int kVendorNvidiaNvda = 0x4144564E;  // "NVDA" read as a little-endian word
constexpr int kVendorAmd = 0x1002;

// `D3D11VA_ENABLED` exactly "0" refuses the renderer (logged).
bool disabledByEnvironment();

// The debug layer wish: `D3D11VA_DEBUG_LAYER` as an integer (logged as an
// override); off when unset.
bool debugLayerRequested();

// The video fitted into the display at its aspect ratio, sizes and offsets
// with the lowest bit cleared.
Dxva2::Rect destinationRect(int displayWidth, int displayHeight, int videoWidth, int videoHeight);

// Decoder profiles and output formats, mapped to GUIDs and DXGI formats by
// the Windows source.
enum class DecoderProfile {
    H264VldNoFgt,
    HevcMain,
    HevcMain10,
    HevcMain444,
    HevcMain444_10,
    Av1Profile0,
    Av1Profile1
};
enum class TextureFormat { NV12, P010, AYUV, Y410 };

struct DecoderProfileRow
{
    DecoderProfile profile;
    TextureFormat outputFormat;
    const char* checkFailedMessage;  // CheckVideoDecoderFormat failed
    const char* unsupportedMessage;  // the output format is not supported
};

// The row for `videoFormat`, nothing for formats the renderer cannot decode
// (H.264 4:4:4 included).
std::optional<DecoderProfileRow> decoderProfile(int videoFormat);

// Fence support from IDXGIAdapter4::GetDesc3: 0 none, 1 non-monitored,
// 2 monitored. `flags3` is nothing when the query failed.
constexpr unsigned kAdapterFlag3MonitoredFences = 0x8;
constexpr unsigned kAdapterFlag3NonMonitoredFences = 0x10;
int fenceSupport(std::optional<unsigned> flags3);

// What the separate-devices choice sees of the adapter.
struct AdapterFacts
{
    int vendorId = 0;
    int driverMajor = 0;  // first 16-bit part of the user-mode driver version
    bool extendedResourceSharing = false;
    int fenceSupport = 0;
    bool pixelShader16BitPrecision = false;  // AMD only
};

// Whether a decode device separate from the render device is wanted
// (`D3D11VA_FORCE_SEPARATE_DEVICES` overrides, logged). They are used only
// when fences are supported as well.
bool separateDevicesWanted(const AdapterFacts& adapter);

// Bind FFmpeg's texture array to the shaders, or copy each frame
// (`D3D11VA_FORCE_BIND` overrides, logged).
bool bindDecoderTextures(bool separateDevices, int vendorId);

// Old Intel GPUs below feature level 11.1 are avoided unless
// `D3D11VA_ENABLED` holds a non-zero number (logged).
bool refuseOldIntel(int vendorId, bool belowFeatureLevel11_1);

// The "Detected GPU" line and the two texture-access lines.
void logDetectedGpu(int index, const std::string& description, int vendorId, int deviceId,
                    uint64_t driverVersion);
void logTextureAccess(bool bind, int fenceSupport, bool separateDevices);

// The failure reason from the adapter walk's counters.
int initFailureReason(int devicesWithFeatureLevel11, int devicesWithCodecSupport, int videoFormat);
int rendererAttributes(bool exclusiveFullScreen);

// The tearing check before the swap chain is made.
enum class TearingSupport { CheckFailed, Supported, Unsupported };
struct TearingDecision
{
    bool allowTearing = false;
    bool deferToDxva2 = false;  // initialize refuses; the second pass has DXVA2
};
// `checkTearing` is asked only with V-sync off.
TearingDecision decideTearing(bool enableVsync, const std::function<TearingSupport()>& checkTearing,
                              int pass, int videoFormat, bool exclusiveFullScreen);

// A window resize is refused while video enhancement is enabled: the video
// processor was made for the old display size, so the session rebuilds the
// decoder at the new one.
bool resizeRefused(bool enhancementEnabled, int newWidth, int newHeight, int displayWidth,
                   int displayHeight);

// ---- the copy path's textures ----------------------------------------------

struct Size
{
    int width = 0, height = 0;
    bool operator==(const Size& other) const
    {
        return width == other.width && height == other.height;
    }
};

// What the copy path's video texture is made for.
struct VideoTextureInput
{
    bool enhancement = false;  // video enhancement runs for this stream
    bool amfScaler = false;    // the AMD scaler writes the texture
    bool tenBit = false;
    Size frames;       // the frames context's (padded) size
    Size display;      // the swap chain's size
    Size destination;  // the video fitted into the display
};

enum class VideoTextureFormat { Decoder, Rgb8, Rgb10 };  // Rgb: R8G8B8A8 / R10G10B10A2

struct VideoTexturePlan
{
    Size size;
    VideoTextureFormat format = VideoTextureFormat::Decoder;
    bool processorOutputsRgb = false;  // the video processor writes RGB into it
    bool renderTarget = false;         // the processor or the scaler writes it
    bool shared = false;               // the scaler's runtime opens it
    bool pictureFillsTexture = false;  // no decoder padding to crop
};

// Plain copy: the decoder's padded size and format. With the video processor:
// display-sized RGB, the processor scaling the video-sized input to it; the
// video quad then samples the whole texture at the picture's aspect ratio.
VideoTexturePlan planVideoTexture(const VideoTextureInput& in);

// The texture the video processor reads: the decoded picture without the
// decoder's padding (the scaler's output size when the AMD scaler runs).
Size enhancementInputSize(bool amfScaler, Size video, Size destination);

// The part of the video texture the video quad samples: all of it when the
// picture fills it, else the frame's part of the decoder's padded texture.
struct TextureExtent
{
    float u = 1, v = 1;
};
TextureExtent videoTextureExtent(const VideoTexturePlan& plan, int frameWidth, int frameHeight);

// ---- frame rendering -------------------------------------------------------

// The colour conversion constants as the YCbCr pixel shaders read them.
struct CscConstBuf
{
    float cscMatrix[3][4];  // rows R, G, B; columns Y, Cb, Cr; padded to 16 bytes
    float offsets[3];
    float hlgMode;
    float chromaOffset[2];
    float chromaTexMax[2];
};
static_assert(sizeof(CscConstBuf) == 80);

struct CscInput
{
    int colorspace = 0;  // the renderer's COLORSPACE answer: 0 Rec. 601, 1 Rec. 709, 2 Rec. 2020
    bool fullRange = false;
    AVPixelFormat softwareFormat = AV_PIX_FMT_NONE;  // bit depth and subsampling; unknown = 8-bit
    AVChromaLocation chromaLocation = AVCHROMA_LOC_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    int frameWidth = 0, frameHeight = 0;
    int textureWidth = 0, textureHeight = 0;  // the texture the shaders sample
    bool amfScaler = false;                   // the picture fills the texture
};

CscConstBuf buildCscConstBuf(const CscInput& in);

// One vertex: position in normalised device coordinates (y up) and the
// texture coordinate.
struct QuadVertex
{
    float x, y, u, v;
};
static_assert(sizeof(QuadVertex) == 16);
using Quad = std::array<QuadVertex, 4>;  // bottom-left, top-left, bottom-right, top-right

// The video letterboxed into the display; (uMax, vMax) crops the decoder's
// alignment padding.
Quad videoQuad(int displayWidth, int displayHeight, int frameWidth, int frameHeight, float uMax,
               float vMax);

// The statistics overlay (type 0) top-centre and the status overlay (1)
// bottom-centre of the display.
Quad overlayQuad(int type, int displayWidth, int displayHeight, int width, int height);

enum class PixelShader { Overlay, Yuv420, Ayuv, Y410, Unchanged };
// `decoderTextureFormat` nothing when it is none of the four formats.
PixelShader choosePixelShader(bool rgbTexture, bool yuv444,
                              std::optional<TextureFormat> decoderTextureFormat);

// The swap chain's colour space follows the frames' transfer; the call is
// made only when the transfer changed, and the new one is remembered even
// when the call fails.
enum class SwapChainColorSpace { SdrG22P709, PqG2084P2020 };
struct SwapChainColorSpaceTracker
{
    int lastTransfer = AVCOL_TRC_UNSPECIFIED;
    std::optional<SwapChainColorSpace> update(int frameTransfer);
};

// DXGI_HDR_METADATA_HDR10 laid out as DXGI expects it (28 bytes).
struct Hdr10Metadata
{
    uint16_t redPrimary[2];
    uint16_t greenPrimary[2];
    uint16_t bluePrimary[2];
    uint16_t whitePoint[2];
    uint32_t maxMasteringLuminance;
    uint32_t minMasteringLuminance;
    uint16_t maxContentLightLevel;
    uint16_t maxFrameAverageLightLevel;
};
static_assert(sizeof(Hdr10Metadata) == 28);

// The host's metadata, unchanged.
Hdr10Metadata hdr10FromHost(const _HDR_METADATA& host);

// What setHdrMode does with the stream's metadata: an SDR request or 8-bit
// video only clears it (silently, the host is not asked); otherwise the
// host's metadata is applied when a Duduveri-class host has one, else it is
// cleared.
enum class StreamHdr { ClearOnly, Clear, Apply };
// `hostMetadata` fills the record and answers whether there is one.
StreamHdr streamHdrAction(bool enabled, int videoFormat,
                          const std::function<bool(_HDR_METADATA*)>& hostMetadata,
                          _HDR_METADATA* metadata);

// What IDXGIOutput6::GetDesc1 reports of the display.
struct OutputColorimetry
{
    float red[2], green[2], blue[2], white[2];
    float minLuminance, maxLuminance;
};
Hdr10Metadata hdr10FromOutput(const OutputColorimetry& output);

// The shaders' HLG-to-PQ step on one channel: inverse OETF of ARIB STD-B67,
// scaled so that HLG peak white is 1000 cd/m2, then PQ (SMPTE ST 2084).
double hlgToPq(double hlg);

}  // namespace D3D11VA
