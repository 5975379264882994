// Holds the Vulkan renderer's place in decoder selection until that renderer
// exists: it answers the pixel-format questions with the shared defaults and
// never initializes, reporting itself unavailable so a decoder tries it once.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

class VulkanRendererStandIn : public IFFmpegRenderer
{
public:
    VulkanRendererStandIn() : IFFmpegRenderer(RendererType::Vulkan) {}

    bool initialize(PDECODER_PARAMETERS) override
    {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Vulkan renderer is not available in this build");
        m_InitFailureReason = RendererUnavailable;
        return false;
    }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return false; }
    void renderFrame(AVFrame*) override {}
};
