// Video enhancement (vendor super resolution and SDR-to-HDR on the Direct3D 11
// video processor): the process-wide state and the decisions that need no
// Direct3D. The Windows source turns them into driver-extension calls; the
// colour spaces below carry the DXGI values so the mapping is checked there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One record per process: written by the Direct3D 11 renderer, read by the
// statistics text and the system properties. Stays as constructed where no
// Direct3D 11 renderer exists (not available, adapter index -1).
struct VideoEnhancementState
{
    bool enabled = false;    // active for the current stream
    bool available = false;  // the detection chose an adapter
    bool superResolutionCapable = false;
    bool hdrCapable = false;
    const int amdVendorId = 0x1002;
    const int intelVendorId = 0x8086;
    const int nvidiaVendorId = 0x10DE;
    int vendorId = 0;
    int adapterIndex = -1;  // -1 until detection ran; the display's adapter when none was chosen

    bool isCapable() const { return available && (superResolutionCapable || hdrCapable); }
    bool isExperimental() const { return vendorId == intelVendorId; }
};

VideoEnhancementState& videoEnhancementState();

namespace VideoEnhancement {

// What probing one adapter's video processor found.
struct AdapterProbe
{
    int index = 0;
    int vendorId = 0;
    bool amdScalerWorks = false;
    bool intelSuperResolutionWorks = false;
    bool nvidiaSuperResolutionWorks = false;
    bool nvidiaHdrWorks = false;
};

// -1 (never chosen), 30 for RTX HDR alone, 100 Intel, 200 AMD, 300 NVIDIA.
int adapterScore(const AdapterProbe& probe);

// The adapter with the strictly highest score (ties keep the earlier one), or
// -1 when none scored.
int chooseAdapter(const std::vector<AdapterProbe>& probes);

// Capabilities of the chosen adapter, as re-probed with logging.
struct Capabilities
{
    bool superResolution = false;
    bool hdr = false;
};

// Fills the state after the detection: chosenIndex -1 leaves it unavailable
// and points it at the display's adapter.
void recordDetection(VideoEnhancementState& state, int chosenIndex, int chosenVendorId,
                     const Capabilities& capabilities, int displayAdapterIndex);

// The per-stream decision: the wish counts only while a capability exists.
void decideForStream(VideoEnhancementState& state, bool wish);

// The adapter the renderer tries first: the enhancement GPU while enhancement
// is enabled, else the display's.
int rendererAdapterIndex(const VideoEnhancementState& state, int displayAdapterIndex);

enum class Switch { Untouched, On, Off };

// What activation does once the devices exist.
struct Activation
{
    bool useCopyPath = false;  // bound decoder textures are overridden
    bool amdScaler = false;
    Switch intelSuperResolution = Switch::Untouched;
    Switch nvidiaSuperResolution = Switch::Untouched;
    Switch nvidiaHdr = Switch::Untouched;
};
Activation activationSteps(const VideoEnhancementState& state, bool tenBitVideo,
                           bool decoderTexturesBound);

// Scaler sharpness: gentle when scaling a non-Rec. 2020 picture, strong otherwise.
double sharpness(bool scaling, bool rec2020);

// DXGI_COLOR_SPACE_TYPE values used by the video processor.
enum class ColorSpace : int {
    RgbFullG22P709 = 0,
    YcbcrStudioG22LeftP709 = 8,
    YcbcrFullG22LeftP709 = 9,
    RgbFullG2084P2020 = 12,
    YcbcrStudioG2084LeftP2020 = 13,
    YcbcrStudioGhlgTopLeftP2020 = 18,
};

// The processor's own filters, on Intel and NVIDIA only, each where the
// processor offers it (D3D11_VIDEO_PROCESSOR_FILTER_CAPS bits).
constexpr unsigned kFilterCapsNoiseReduction = 0x10;
constexpr unsigned kFilterCapsEdgeEnhancement = 0x20;
struct ProcessorFilter
{
    bool enable = false;
    int level = 0;
};
struct ProcessorFilters
{
    ProcessorFilter noiseReduction;
    ProcessorFilter edgeEnhancement;
};
ProcessorFilters processorFilters(int vendorId, unsigned filterCaps);

// Initial stream and output colour spaces of the processor.
struct ProcessorColorSpaces
{
    ColorSpace stream;
    ColorSpace output;
};
ProcessorColorSpaces initialColorSpaces(bool tenBitVideo, bool rgbOutput);

// A frame's colour description, compared with the last one seen.
struct FrameColor
{
    int colorspace = -1;  // the renderer's COLORSPACE_* answer; -1 before the first frame
    bool fullRange = false;
    int transfer = -1;  // AVColorTransferCharacteristic

    bool operator==(const FrameColor& other) const
    {
        return colorspace == other.colorspace && fullRange == other.fullRange &&
               transfer == other.transfer;
    }
};

struct ColorChange
{
    ProcessorColorSpaces colorSpaces;
    double sharpness;
    Switch nvidiaSuperResolution = Switch::Untouched;
    Switch intelSuperResolution = Switch::Untouched;
};

// What a frame whose colour differs from the last one changes; false when
// nothing changed.
bool colorChange(const FrameColor& last, const FrameColor& frame, int vendorId, bool rgbOutput,
                 bool amfScaling, ColorChange& change);

// Driver extension records, laid out as the drivers read them.
struct NvidiaExtension
{
    uint32_t version;
    uint32_t method;
    uint32_t enable;
};
static_assert(sizeof(NvidiaExtension) == 12, "three 32-bit words");

NvidiaExtension nvidiaSuperResolutionRecord(bool enable);
NvidiaExtension nvidiaHdrRecord(bool enable);

struct IntelExtension
{
    uint32_t function;
    uint32_t padding;  // the pointer sits on an 8-byte boundary
    uint32_t* parameter;
};
static_assert(sizeof(void*) != 8 || sizeof(IntelExtension) == 16, "16 bytes on 64-bit");
static_assert(sizeof(void*) != 8 || offsetof(IntelExtension, parameter) == 8,
              "the pointer after 4 bytes of padding");

// Intel's three calls: version, mode, then the stream's super resolution.
constexpr uint32_t kIntelFunctionVersion = 0x1;
constexpr uint32_t kIntelFunctionMode = 0x20;
constexpr uint32_t kIntelFunctionSuperResolution = 0x37;
constexpr uint32_t kIntelVersion = 3;
struct IntelCall
{
    uint32_t function;
    uint32_t parameter;
    bool onStream;  // stream 0 extension rather than the output's
};
std::array<IntelCall, 3> intelSuperResolutionCalls(bool enable);

// GUIDs of the extensions, as {Data1, Data2, Data3, Data4[8]}.
struct Guid
{
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};
extern const Guid kNvidiaSuperResolutionGuid;
extern const Guid kNvidiaHdrGuid;
extern const Guid kIntelExtensionGuid;

}  // namespace VideoEnhancement
