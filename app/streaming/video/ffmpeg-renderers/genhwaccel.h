// The simplest renderer: attaches an FFmpeg hardware device of a type that
// gets no dedicated renderer and leaves presenting to an SDL frontend, which
// downloads each frame into memory.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

class GenericHwAccelRenderer : public IFFmpegRenderer
{
public:
    explicit GenericHwAccelRenderer(enum AVHWDeviceType hwDeviceType);
    ~GenericHwAccelRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    int getDecoderCapabilities() override;
    bool isDirectRenderingSupported() override;

private:
    enum AVHWDeviceType m_HwDeviceType;
    AVBufferRef* m_HwDeviceContext = nullptr;
};
