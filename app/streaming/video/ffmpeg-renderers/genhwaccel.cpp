#include "streaming/video/ffmpeg-renderers/genhwaccel.h"

#include "streaming/environment/environmentswitch.h"

GenericHwAccelRenderer::GenericHwAccelRenderer(enum AVHWDeviceType hwDeviceType)
    : IFFmpegRenderer(RendererType::Unknown), m_HwDeviceType(hwDeviceType)
{
}

GenericHwAccelRenderer::~GenericHwAccelRenderer()
{
    if (m_HwDeviceContext != nullptr) {
        av_buffer_unref(&m_HwDeviceContext);
    }
}

bool GenericHwAccelRenderer::initialize(PDECODER_PARAMETERS)
{
    // Test-only decoders create the device too: that is what they test.
    const int err = av_hwdevice_ctx_create(&m_HwDeviceContext, m_HwDeviceType, nullptr, nullptr, 0);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_create(%u) failed: %d",
                     static_cast<unsigned>(m_HwDeviceType), err);
        return false;
    }
    return true;
}

bool GenericHwAccelRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    if (m_HwDeviceContext == nullptr) {
        return false;  // initialize() failed or was never called
    }
    context->hw_device_ctx = av_buffer_ref(m_HwDeviceContext);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Using generic FFmpeg hwaccel backend (type: %u). Performance may not be optimal!",
                static_cast<unsigned>(m_HwDeviceType));
    return true;
}

void GenericHwAccelRenderer::renderFrame(AVFrame*)
{
    // Never the frontend: isDirectRenderingSupported() is false.
}

int GenericHwAccelRenderer::getDecoderCapabilities()
{
    // Read on every call so a changed variable takes effect for the next decoder.
    if (const std::optional<int> caps = environmentInteger("GENHWACCEL_CAPS")) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Using GENHWACCEL_CAPS for decoder capabilities: %x", *caps);
        return *caps;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Assuming default decoder capabilities. Set GENHWACCEL_CAPS to override.");
    return 0;
}

bool GenericHwAccelRenderer::isDirectRenderingSupported()
{
    return false;
}
