// The renderer interface: every way of decoding and presenting video is an
// IFFmpegRenderer. The decoder uses a renderer as backend (hardware device,
// pixel-format and capability questions) and as frontend (presenting frames,
// overlays, colour and window questions); one object often plays both roles.
#pragma once

#include "streaming/video/overlaymanager.h"

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

// Renderer attribute bits (getRendererAttributes).
#define RENDERER_ATTR_FULLSCREEN_ONLY 0x01
#define RENDERER_ATTR_MAX_1080P 0x02
#define RENDERER_ATTR_HDR_OUTPUT 0x04
#define RENDERER_ATTR_SINGLE_QUEUED_FRAME 0x08
#define RENDERER_ATTR_PACE_WITH_VSYNC 0x10

// WindowStateChangeInfo::stateChangeFlags
#define WINDOW_STATE_CHANGE_SIZE 0x01
#define WINDOW_STATE_CHANGE_DISPLAY 0x02

// The parameters of one decoder, handed to every renderer it tries.
typedef struct _DECODER_PARAMETERS
{
    SDL_Window* window;
    int videoDecoderSelection;  // StreamingPreferences::VideoDecoderSelection
    int rendererSelection;      // StreamingPreferences::RendererSelection, -1 in probes
    int videoFormat;            // exactly one VIDEO_FORMAT_* bit
    int width;
    int height;
    int frameRate;
    bool enableVsync;
    bool enableFramePacing;
    bool enableVideoEnhancement;
    bool ignoreAspectRatio;
    bool testOnly;  // built only to see whether it works: no pacer, no decode thread
} DECODER_PARAMETERS, *PDECODER_PARAMETERS;

// What changed about the stream window. The session zero-fills it, sets
// `window`, then the bits and values of what changed.
struct WindowStateChangeInfo
{
    SDL_Window* window;
    int stateChangeFlags;
    int width;         // with WINDOW_STATE_CHANGE_SIZE
    int height;        // with WINDOW_STATE_CHANGE_SIZE
    int displayIndex;  // with WINDOW_STATE_CHANGE_DISPLAY
};

class IFFmpegRenderer : public Overlay::IOverlayRenderer
{
public:
    enum InitFailureReason : int {
        Unspecified = 0,
        NoHardwareSupport = 1,    // the hardware cannot decode this codec at all
        RendererUnavailable = 2,  // the renderer cannot work on this system
    };

    // Values are the identifiers the decoder keeps for failed renderers.
    enum RendererType : int {
        Unknown = 0,
        Vulkan = 1,
        D3D11VA = 3,
        DXVA2 = 5,
        SDL = 8,
    };

    explicit IFFmpegRenderer(RendererType type);
    ~IFFmpegRenderer() override;

    void notifyOverlayUpdated(Overlay::OverlayType type) override;
    virtual bool initialize(PDECODER_PARAMETERS params) = 0;
    virtual bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) = 0;
    virtual void renderFrame(AVFrame* frame) = 0;
    virtual int getInitFailureReason();
    virtual int getToneMappingState();
    virtual void waitToRender();
    virtual void cleanupRenderContext();
    virtual bool testRenderFrame(AVFrame* frame);
    virtual int getDecoderCapabilities();
    virtual int getRendererAttributes();
    virtual int getDecoderColorspace();  // 0 Rec. 601, 1 Rec. 709, 2 Rec. 2020
    virtual int getDecoderColorRange();  // 0 limited, 1 full
    virtual int getFrameColorspace(const AVFrame* frame);
    virtual bool isFrameFullRange(const AVFrame* frame);
    virtual bool isRenderThreadSupported();
    virtual bool isDirectRenderingSupported();
    virtual enum AVPixelFormat getPreferredPixelFormat(int videoFormat);
    virtual bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat);
    virtual void setHdrMode(bool enabled);
    virtual bool prepareDecoderContextInGetFormat(AVCodecContext* context,
                                                  enum AVPixelFormat pixelFormat);
    virtual bool notifyWindowChanged(WindowStateChangeInfo* info);
    virtual void prepareToRender();

    int getRendererType() const { return m_Type; }
    const char* getRendererName() const { return rendererTypeName(m_Type); }
    static const char* rendererTypeName(int type);

    // True when the frame's size, software pixel format or colour properties
    // differ from the last frame seen (always for the first frame); renderers
    // rebuild what depends on the format then. Call from the rendering thread.
    bool hasFrameFormatChanged(const AVFrame* frame);

protected:
    int m_InitFailureReason = Unspecified;
    const int m_Type;
    int m_LastFrameWidth = 0;
    int m_LastFrameHeight = 0;
    int m_LastFramePixelFormat = AV_PIX_FMT_NONE;
    int m_LastColorRange = AVCOL_RANGE_UNSPECIFIED;
    int m_LastColorPrimaries = AVCOL_PRI_UNSPECIFIED;
    int m_LastColorTrc = AVCOL_TRC_UNSPECIFIED;
    int m_LastColorSpace = AVCOL_SPC_UNSPECIFIED;
    int m_LastChromaLocation = AVCHROMA_LOC_UNSPECIFIED;
};
