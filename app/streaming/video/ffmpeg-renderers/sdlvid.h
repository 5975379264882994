// Presents 8-bit video through SDL's 2D renderer with whatever backend SDL
// picks: 4:2:0 frames go straight into YUV textures, every other format is
// converted to RGB on the CPU, hardware frames are downloaded first, and the
// two text overlays are drawn on top.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

struct SwsContext;

class SdlRenderer : public IFFmpegRenderer
{
public:
    SdlRenderer();
    ~SdlRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool testRenderFrame(AVFrame* frame) override;
    bool isRenderThreadSupported() override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    bool notifyWindowChanged(WindowStateChangeInfo* info) override;
    void prepareToRender() override;

    // A software copy of a hardware frame in a format the owner supports (this
    // renderer unless another owner was given), or null. The caller frees it.
    AVFrame* downloadHwFrame(const AVFrame* hardwareFrame);

    // Whose isPixelFormatSupported() decides the download format.
    void setHwFrameDownloadOwner(IFFmpegRenderer* owner) { m_HwFrameDownload.owner = owner; }

    // Where a frame of frameWidth x frameHeight goes in an output of
    // outputWidth x outputHeight: as large as fits, aspect ratio kept, centred.
    static SDL_Rect letterboxRect(int outputWidth, int outputHeight, int frameWidth,
                                  int frameHeight);

protected:
    // Called after the frame and overlays are drawn, just before the present
    // (after it the back buffer is undefined): lets tests read the picture back.
    virtual void beforePresent() {}
    // The texture frames are drawn from (null before the first), for the same.
    SDL_Texture* videoTexture() const { return m_Texture; }

    SDL_Renderer* m_SdlRenderer = nullptr;

private:
    struct HwFrameDownloadState
    {
        IFFmpegRenderer* owner;
        int videoFormat = 0;
        int format = AV_PIX_FMT_NONE;  // chosen on the first hardware frame
        bool mapping = false;
    };

    bool createVideoTexture(const AVFrame* frame);
    bool uploadFrame(const AVFrame* frame);
    bool copyNvFrameByHand(const AVFrame* frame);
    void drawOverlays();
    bool chooseDownloadFormat(const AVFrame* hardwareFrame);

    int m_VideoFormat = 0;
    SDL_Texture* m_Texture = nullptr;
    SDL_Texture* m_OverlayTextures[Overlay::OverlayMax]{};
    SDL_Rect m_OverlayRects[Overlay::OverlayMax]{};
    SDL_ScaleMode m_ScaledTextureMode = SDL_ScaleModeNearest;  // for frames drawn scaled
    bool m_NeedsCpuConversion = false;
    SwsContext* m_SwsContext = nullptr;
    AVFrame* m_RgbFrame;
    HwFrameDownloadState m_HwFrameDownload;
};
