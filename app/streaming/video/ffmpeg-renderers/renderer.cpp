/*
 * Supplies the default behaviour behind the renderer interface, so a renderer overrides only what
 * differs: most hooks do nothing and most questions answer with a neutral value. Colour and
 * pixel-format questions fall back from the frame's own tags to the decoder-wide defaults, which a
 * renderer may override through the virtual calls. takeOverlayChange turns an overlay notice into
 * one of three outcomes for renderers that keep one picture per overlay. hasFrameFormatChanged
 * records the last frame's size and colour tags so that a renderer knows when to rebuild.
 */
#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/hwcontext.h>
}

IFFmpegRenderer::IFFmpegRenderer(RendererType type) : m_Type(type) {}

IFFmpegRenderer::~IFFmpegRenderer() = default;

void IFFmpegRenderer::notifyOverlayUpdated(Overlay::OverlayType) {}

IFFmpegRenderer::OverlayChange IFFmpegRenderer::takeOverlayChange(Overlay::OverlayManager* overlays,
                                                                  Overlay::OverlayType type,
                                                                  bool canDraw,
                                                                  OverlaySurface& surface)
{
    // The caller's previous surface is freed first, so every outcome except Replaced leaves the
    // caller with an empty surface.
    surface.reset();
    // With no manager nothing is taken, so a surface waiting in the manager stays there.
    if (overlays == nullptr) {
        return OverlayChange::None;
    }
    // Taken even when it cannot be drawn: the manager hands each surface out once.
    OverlaySurface taken(overlays->takeOverlaySurface(type));
    // Returning here lets `taken` go out of scope, which frees the surface it holds.
    if (!canDraw) {
        return OverlayChange::None;
    }
    const bool enabled = overlays->isOverlayEnabled(type);
    // Removed wins even when a surface did arrive; that surface is freed along with `taken`.
    if (!enabled) {
        return OverlayChange::Removed;
    }
    if (!taken) {
        return OverlayChange::None;
    }
    // Ownership passes to the caller, and SurfaceDeleter frees it later.
    surface = std::move(taken);
    return OverlayChange::Replaced;
}

int IFFmpegRenderer::getInitFailureReason()
{
    return m_InitFailureReason;
}

int IFFmpegRenderer::getToneMappingState()
{
    return 0;
}

void IFFmpegRenderer::waitToRender() {}

void IFFmpegRenderer::cleanupRenderContext() {}

bool IFFmpegRenderer::testRenderFrame(AVFrame*)
{
    return true;
}

int IFFmpegRenderer::getDecoderCapabilities()
{
    return 0;
}

int IFFmpegRenderer::getRendererAttributes()
{
    return 0;
}

int IFFmpegRenderer::getDecoderColorspace()
{
    return COLORSPACE_REC_601;
}

int IFFmpegRenderer::getDecoderColorRange()
{
    return COLOR_RANGE_FULL;
}

// Unspecified or unknown matrices fall back to getDecoderColorspace(), which is Rec. 601 unless a
// renderer overrides it. BT470BG and SMPTE170M are both the Rec. 601 matrix.
int IFFmpegRenderer::getFrameColorspace(const AVFrame* frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709: return COLORSPACE_REC_709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return COLORSPACE_REC_601;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return COLORSPACE_REC_2020;
    default: return getDecoderColorspace();
    }
}

bool IFFmpegRenderer::isFrameFullRange(const AVFrame* frame)
{
    // Example: a frame tagged AVCOL_RANGE_UNSPECIFIED takes the decoder's range. With the defaults
    // here that gives true, because getDecoderColorRange() answers full.
    switch (frame->color_range) {
    case AVCOL_RANGE_MPEG: return false;
    case AVCOL_RANGE_JPEG: return true;
    default: return getDecoderColorRange() == COLOR_RANGE_FULL;
    }
}

bool IFFmpegRenderer::isRenderThreadSupported()
{
    return true;
}

bool IFFmpegRenderer::isDirectRenderingSupported()
{
    return true;
}

// Example: a 10-bit 4:2:0 stream gives P010LE and an 8-bit 4:4:4 stream gives YUV444P; with
// neither bit set the answer is YUV420P.
enum AVPixelFormat IFFmpegRenderer::getPreferredPixelFormat(int videoFormat)
{
    const bool tenBit = (videoFormat & VIDEO_FORMAT_MASK_10BIT) != 0;
    const bool yuv444 = (videoFormat & VIDEO_FORMAT_MASK_YUV444) != 0;
    if (tenBit) {
        return yuv444 ? AV_PIX_FMT_YUV444P10LE : AV_PIX_FMT_P010LE;
    }
    return yuv444 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV420P;
}

bool IFFmpegRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    // Through the virtual slot: a renderer that only changes its preferred
    // format changes this answer too.
    return pixelFormat == getPreferredPixelFormat(videoFormat);
}

void IFFmpegRenderer::setHdrMode(bool) {}

bool IFFmpegRenderer::prepareDecoderContextInGetFormat(AVCodecContext*, enum AVPixelFormat)
{
    return true;
}

bool IFFmpegRenderer::notifyWindowChanged(WindowStateChangeInfo*)
{
    return false;
}

void IFFmpegRenderer::prepareToRender() {}

// Any number outside RendererType, and Unknown itself, is named "Unknown".
const char* IFFmpegRenderer::rendererTypeName(int type)
{
    switch (type) {
    case Vulkan: return "Vulkan (libplacebo)";
    case D3D11VA: return "D3D11VA";
    case DXVA2: return "DXVA2 (D3D9)";
    case SDL: return "SDL";
    default: return "Unknown";
    }
}

bool IFFmpegRenderer::hasFrameFormatChanged(const AVFrame* frame)
{
    // A hardware frame's own format names the surface type only; what the
    // renderer must rebuild for is the software format behind it.
    int pixelFormat = frame->format;
    if (frame->hw_frames_ctx != nullptr) {
        const auto* framesContext =
            reinterpret_cast<const AVHWFramesContext*>(frame->hw_frames_ctx->data);
        pixelFormat = framesContext->sw_format;
    }

    // The last-seen fields start at width 0 with unspecified tags, so the first frame with a real
    // size always reports a change.
    if (frame->width == m_LastFrameWidth && frame->height == m_LastFrameHeight &&
        pixelFormat == m_LastFramePixelFormat && frame->color_range == m_LastColorRange &&
        frame->color_primaries == m_LastColorPrimaries && frame->color_trc == m_LastColorTrc &&
        frame->colorspace == m_LastColorSpace && frame->chroma_location == m_LastChromaLocation) {
        return false;
    }

    // Values are stored only on a change, so a second call for the same frame returns false.
    m_LastFrameWidth = frame->width;
    m_LastFrameHeight = frame->height;
    m_LastFramePixelFormat = pixelFormat;
    m_LastColorRange = frame->color_range;
    m_LastColorPrimaries = frame->color_primaries;
    m_LastColorTrc = frame->color_trc;
    m_LastColorSpace = frame->colorspace;
    m_LastChromaLocation = frame->chroma_location;
    return true;
}
