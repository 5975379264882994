/*
 * Decides how video enhancement is used without touching Direct3D: it scores probed adapters and
 * picks one, fills the process-wide state after detection and for each stream, and derives the
 * activation steps, processor filters, colour spaces and driver extension records that the Windows
 * source applies. State flows from recordDetection through decideForStream into
 * rendererAdapterIndex and activationSteps. colorChange runs for each frame whose colour
 * description differs from the last one.
 */
#include "streaming/video/ffmpeg-renderers/videoenhancement.h"

#include <algorithm>

extern "C" {
#include <libavutil/pixfmt.h>
}

VideoEnhancementState& videoEnhancementState()
{
    // A function-local static, so the one record is built on first use and every caller shares it.
    static VideoEnhancementState state;
    return state;
}

namespace VideoEnhancement {

namespace {

constexpr int kAmd = 0x1002;
constexpr int kIntel = 0x8086;
constexpr int kNvidia = 0x10DE;

Switch switchFor(bool on)
{
    return on ? Switch::On : Switch::Off;
}

// The renderer's colour space answer for Rec. 2020 (COLORSPACE_REC_2020).
constexpr int kRec2020 = 2;

}  // namespace

// Only a working feature scores. An NVIDIA adapter takes the larger of its two scores, so super
// resolution with HDR scores 300 and HDR alone scores 30.
int adapterScore(const AdapterProbe& probe)
{
    int score = -1;
    switch (probe.vendorId) {
    case kAmd:
        if (probe.amdScalerWorks) {
            score = 200;
        }
        break;
    case kIntel:
        if (probe.intelSuperResolutionWorks) {
            score = 100;
        }
        break;
    case kNvidia:
        if (probe.nvidiaSuperResolutionWorks) {
            score = 300;
        }
        if (probe.nvidiaHdrWorks) {
            score = std::max(score, 30);
        }
        break;
    default: break;
    }
    return score;
}

int chooseAdapter(const std::vector<AdapterProbe>& probes)
{
    int bestIndex = -1;
    int bestScore = -1;
    // The comparison is strict and bestScore starts at -1, so an unscored adapter is never chosen
    // and a tie keeps the earlier probe. Example: NVIDIA with HDR alone (30) loses to an Intel
    // adapter at 100.
    for (const AdapterProbe& probe : probes) {
        const int score = adapterScore(probe);
        if (score > bestScore) {
            bestScore = score;
            // Returns the probe's own index, not its position in the vector, because adapters that
            // could not be opened are absent from the list.
            bestIndex = probe.index;
        }
    }
    return bestIndex;
}

void recordDetection(VideoEnhancementState& state, int chosenIndex, int chosenVendorId,
                     const Capabilities& capabilities, int displayAdapterIndex)
{
    // With nothing chosen, vendor, capabilities and available keep their values and only the
    // adapter index changes; a display index of -1 therefore leaves the state looking undetected.
    if (chosenIndex < 0) {
        state.adapterIndex = displayAdapterIndex;
        return;
    }
    state.vendorId = chosenVendorId;
    state.superResolutionCapable = capabilities.superResolution;
    // Only NVIDIA converts SDR to HDR.
    state.hdrCapable = chosenVendorId == kNvidia && capabilities.hdr;
    state.available = true;
    state.adapterIndex = chosenIndex;
}

void decideForStream(VideoEnhancementState& state, bool wish)
{
    // With neither capability, enabled keeps whatever value it already had.
    if (state.superResolutionCapable || state.hdrCapable) {
        state.enabled = wish;
    }
}

int rendererAdapterIndex(const VideoEnhancementState& state, int displayAdapterIndex)
{
    // All three must hold, so a disabled stream goes to the display's adapter even after a
    // successful detection.
    if (state.enabled && state.available && state.adapterIndex >= 0) {
        return state.adapterIndex;
    }
    return displayAdapterIndex;
}

Activation activationSteps(const VideoEnhancementState& state, bool tenBitVideo,
                           bool decoderTexturesBound)
{
    Activation activation;
    // A disabled state returns every switch Untouched and no copy path.
    if (!state.enabled) {
        return activation;
    }
    activation.useCopyPath = decoderTexturesBound;
    if (state.superResolutionCapable) {
        // Super resolution follows the detected vendor; any other vendor gets no super resolution
        // step.
        if (state.vendorId == kAmd) {
            activation.amdScaler = true;
        }
        else if (state.vendorId == kIntel) {
            activation.intelSuperResolution = Switch::On;
        }
        else if (state.vendorId == kNvidia) {
            activation.nvidiaSuperResolution = Switch::On;
        }
    }
    // Off is set explicitly rather than left Untouched, so 10-bit video turns RTX HDR off instead
    // of leaving the driver's setting in place.
    if (state.hdrCapable) {
        // SDR-to-HDR makes no sense on a stream that already is HDR.
        activation.nvidiaHdr = switchFor(!tenBitVideo);
    }
    return activation;
}

double sharpness(bool scaling, bool rec2020)
{
    // Example: scaling an SDR picture gives 0.3; a Rec. 2020 picture, or no scaling at all, gives
    // 2.0.
    return (scaling && !rec2020) ? 0.3 : 2.0;
}

ProcessorFilters processorFilters(int vendorId, unsigned filterCaps)
{
    ProcessorFilters filters;
    // Any other vendor gets both filters disabled, whatever the caps bits say.
    if (vendorId != kIntel && vendorId != kNvidia) {
        return filters;
    }
    if (filterCaps & kFilterCapsNoiseReduction) {
        filters.noiseReduction = {true, 30};
    }
    if (filterCaps & kFilterCapsEdgeEnhancement) {
        filters.edgeEnhancement = {true, 20};
    }
    return filters;
}

ProcessorColorSpaces initialColorSpaces(bool tenBitVideo, bool rgbOutput)
{
    // When output is not RGB, the output space equals the stream space, so the processor only
    // scales. 10-bit video starts in studio-range PQ Rec. 2020, 8-bit in studio-range gamma 2.2
    // Rec. 709.
    if (tenBitVideo) {
        return {ColorSpace::YcbcrStudioG2084LeftP2020,
                rgbOutput ? ColorSpace::RgbFullG2084P2020 : ColorSpace::YcbcrStudioG2084LeftP2020};
    }
    return {ColorSpace::YcbcrStudioG22LeftP709,
            rgbOutput ? ColorSpace::RgbFullG22P709 : ColorSpace::YcbcrStudioG22LeftP709};
}

bool colorChange(const FrameColor& last, const FrameColor& frame, int vendorId, bool rgbOutput,
                 bool amfScaling, ColorChange& change)
{
    // The first frame always counts as a change because last.colorspace starts at -1.
    if (frame == last) {
        return false;
    }
    const bool rec2020 = frame.colorspace == kRec2020;
    change = ColorChange{};
    change.sharpness = sharpness(amfScaling, rec2020);
    if (rec2020) {
        // HLG gets its own stream space only toward RGB output; otherwise Rec. 2020 frames are
        // described as PQ. Full range is honoured only for non-Rec. 2020 frames.
        const ColorSpace stream = (rgbOutput && frame.transfer == AVCOL_TRC_ARIB_STD_B67)
                                      ? ColorSpace::YcbcrStudioGhlgTopLeftP2020
                                      : ColorSpace::YcbcrStudioG2084LeftP2020;
        change.colorSpaces = {stream, rgbOutput ? ColorSpace::RgbFullG2084P2020 : stream};
    }
    else {
        const ColorSpace stream =
            frame.fullRange ? ColorSpace::YcbcrFullG22LeftP709 : ColorSpace::YcbcrStudioG22LeftP709;
        change.colorSpaces = {stream, rgbOutput ? ColorSpace::RgbFullG22P709 : stream};
    }
    // NVIDIA's upscaler stays off for HDR content; Intel's is only worth it there.
    if (vendorId == kNvidia) {
        // Example: an NVIDIA stream switching to Rec. 2020 yields nvidiaSuperResolution Off and
        // sharpness 2.0.
        change.nvidiaSuperResolution = switchFor(!rec2020);
    }
    else if (vendorId == kIntel) {
        change.intelSuperResolution = switchFor(rec2020);
    }
    return true;
}

NvidiaExtension nvidiaSuperResolutionRecord(bool enable)
{
    return {1, 2, enable ? 1u : 0u};
}

NvidiaExtension nvidiaHdrRecord(bool enable)
{
    return {4, 3, enable ? 1u : 0u};
}

// The calls run in this order: version and mode go to the output, then super resolution goes to
// the stream. The mode and super resolution parameters both drop to 0 when disabling.
std::array<IntelCall, 3> intelSuperResolutionCalls(bool enable)
{
    return {{{kIntelFunctionVersion, kIntelVersion, false},
             {kIntelFunctionMode, enable ? 1u : 0u, false},
             {kIntelFunctionSuperResolution, enable ? 2u : 0u, true}}};
}

// The bytes follow GUID's layout, and the Windows source checks that Guid has GUID's size.
const Guid kNvidiaSuperResolutionGuid = {
    0xD43CE1B3, 0x1F4B, 0x48AC, {0xBA, 0xEE, 0xC3, 0xC2, 0x53, 0x75, 0xE6, 0xF7}};
const Guid kNvidiaHdrGuid = {
    0xFDD62BB4, 0x620B, 0x4FD7, {0x9A, 0xB3, 0x1E, 0x59, 0xD0, 0xD5, 0x44, 0xB3}};
const Guid kIntelExtensionGuid = {
    0xEDD1D4B9, 0x8659, 0x4CBC, {0xA4, 0xD6, 0x98, 0x31, 0xA2, 0x16, 0x3A, 0xC3}};

}  // namespace VideoEnhancement
