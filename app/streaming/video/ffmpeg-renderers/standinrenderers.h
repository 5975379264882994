// Hold the places of the Direct3D 11 and DXVA2 renderers in decoder
// selection where those renderers do not exist: they answer the pixel-format
// questions with the shared defaults and never initialize.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <memory>

class StandInRenderer : public IFFmpegRenderer
{
public:
    StandInRenderer(RendererType type, const char* unavailableMessage, InitFailureReason reason)
        : IFFmpegRenderer(type), m_UnavailableMessage(unavailableMessage), m_Reason(reason)
    {
    }

    bool initialize(PDECODER_PARAMETERS) override
    {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", m_UnavailableMessage);
        m_InitFailureReason = m_Reason;
        return false;
    }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return false; }
    void renderFrame(AVFrame*) override {}

private:
    const char* m_UnavailableMessage;
    InitFailureReason m_Reason;
};

inline std::unique_ptr<IFFmpegRenderer> makeD3D11VARendererStandIn()
{
    return std::make_unique<StandInRenderer>(IFFmpegRenderer::D3D11VA,
                                             "Direct3D 11 renderer is not available in this build",
                                             IFFmpegRenderer::Unspecified);
}

inline std::unique_ptr<IFFmpegRenderer> makeDxva2RendererStandIn()
{
    return std::make_unique<StandInRenderer>(IFFmpegRenderer::DXVA2,
                                             "DXVA2 is not available on this platform",
                                             IFFmpegRenderer::Unspecified);
}
