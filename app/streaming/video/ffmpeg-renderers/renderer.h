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

#include <memory>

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

    // The contract of every operation: the thread it runs on, when it is
    // called and who owns what it is handed. "Selection" is the thread that
    // runs FFmpegVideoDecoder::initialize (the session's main thread, or a
    // probe's thread); "render" is the pacer's render thread when
    // isRenderThreadSupported() is true, else the main thread, where the
    // session loop hands a FrameReady event to Pacer::renderOnMainThread(). The decoder owns its renderers and
    // deletes them on the selection thread or in reset(), after the decode
    // thread and the pacer have stopped.
    ~IFFmpegRenderer() override;

    // Whichever thread refreshed the overlay (the decode thread's
    // statistics, the main thread, the control stream's status notices),
    // possibly while renderFrame runs: take the new surface with
    // takeOverlayChange() or OverlayManager::takeOverlaySurface(); the
    // renderer owns and frees what it takes. The overlay manager never
    // calls a renderer it has been detached from.
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

    // Selection, once per object, before anything else but the pixel-format
    // questions. `params` is only valid during the call. On failure, set
    // m_InitFailureReason when the failure has a special reason.
    virtual bool initialize(PDECODER_PARAMETERS params) = 0;
    // Selection, on the backend, after initialize, before the FFmpeg
    // decoder is opened with `options`; the context stays the decoder's.
    virtual bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) = 0;
    // Render, on the frontend, once per frame the pacer lets through, and
    // again for the last frame drawn when the window lost its picture (a
    // window over it closed). The pacer owns the frame and keeps it alive
    // until the next frame has been drawn, so a renderer may keep using its
    // surfaces until then.
    virtual void renderFrame(AVFrame* frame) = 0;
    // Selection, after initialize or the test decode failed.
    virtual int getInitFailureReason();
    // The decode thread (HDR10+ notice) and the statistics (HDR label).
    virtual int getToneMappingState();
    // Render thread only, before each wait for a frame.
    virtual void waitToRender();
    // Render thread as it ends; the pacer's destructor when there is no
    // render thread. The last call on the render thread.
    virtual void cleanupRenderContext();
    // Selection, on the frontend, with the test decode's frame, which the
    // decoder owns and frees after the call.
    virtual bool testRenderFrame(AVFrame* frame);
    // Selection and the session's capability query, on the backend.
    virtual int getDecoderCapabilities();
    // Selection and pacer set-up; the session's questions through the decoder.
    virtual int getRendererAttributes();
    // Any thread; the answers must not change after initialize.
    virtual int getDecoderColorspace();  // 0 Rec. 601, 1 Rec. 709, 2 Rec. 2020
    virtual int getDecoderColorRange();  // 0 limited, 1 full
    // Render, for the frame being drawn.
    virtual int getFrameColorspace(const AVFrame* frame);
    virtual bool isFrameFullRange(const AVFrame* frame);
    // Selection (pacer set-up), once.
    virtual bool isRenderThreadSupported();
    // Selection, on the backend: false makes the decoder add an SDL frontend.
    virtual bool isDirectRenderingSupported();
    // Selection, on throw-away instances too (before initialize), and the
    // decode thread in FFmpeg's get_format callback.
    virtual enum AVPixelFormat getPreferredPixelFormat(int videoFormat);
    virtual bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat);
    // The session's main thread or the control stream's thread (the host's
    // HDR mode), on the frontend, while frames are rendered.
    virtual void setHdrMode(bool enabled);
    // The decode thread (or selection, during the test decode), on the
    // backend, inside FFmpeg's get_format callback for the format about to be
    // chosen; the context stays the decoder's.
    virtual bool prepareDecoderContextInGetFormat(AVCodecContext* context,
                                                  enum AVPixelFormat pixelFormat);
    // The session's main thread, on the frontend; `info` is only valid during
    // the call. False makes the session rebuild the decoder.
    virtual bool notifyWindowChanged(WindowStateChangeInfo* info);
    // Selection, on the frontend, once, just before the decode thread starts.
    virtual void prepareToRender();

    int getRendererType() const { return m_Type; }
    const char* getRendererName() const { return rendererTypeName(m_Type); }
    static const char* rendererTypeName(int type);

    // True when the frame's size, software pixel format or colour properties
    // differ from the last frame seen (always for the first frame); renderers
    // rebuild what depends on the format then. Call from the rendering thread.
    bool hasFrameFormatChanged(const AVFrame* frame);

    struct SurfaceDeleter
    {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using OverlaySurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    enum class OverlayChange {
        None,      // keep the overlay's current picture
        Removed,   // drop the current picture; the overlay is switched off
        Replaced,  // drop the current picture and draw the new surface
    };

protected:
    // The overlay hand-over of notifyOverlayUpdated for a renderer that keeps
    // one picture per overlay: takes the overlay's new surface from
    // `overlays` (null: no session, no change) into `surface`. A renderer
    // that cannot draw yet (`canDraw` false: no device) gets no change and
    // the surface is freed; so is a surface that arrives for an overlay
    // switched off meanwhile. No new surface while the overlay is enabled is
    // no change.
    static OverlayChange takeOverlayChange(Overlay::OverlayManager* overlays,
                                           Overlay::OverlayType type, bool canDraw,
                                           OverlaySurface& surface);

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
