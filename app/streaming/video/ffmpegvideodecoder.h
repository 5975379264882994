// The one IVideoDecoder: picks an FFmpeg decoder and a backend/frontend
// renderer pair that pass a test decode of an embedded key frame on this
// machine, then runs the decode thread and the frame pacer.
#pragma once

#include "streaming/video/decoder.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/videostats.h"

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <set>

class FFmpegVideoDecoder : public IVideoDecoder
{
public:
    using RendererFactory = std::function<std::unique_ptr<IFFmpegRenderer>()>;

    explicit FFmpegVideoDecoder(bool testOnly);
    ~FFmpegVideoDecoder() override;

    FFmpegVideoDecoder(const FFmpegVideoDecoder&) = delete;
    FFmpegVideoDecoder& operator=(const FFmpegVideoDecoder&) = delete;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool isHardwareAccelerated() override;
    bool isAlwaysFullScreen() override;
    bool isHdrSupported() override;
    int getDecoderCapabilities() override;
    int getDecoderColorspace() override;
    int getDecoderColorRange() override;
    QSize getDecoderMaxResolution() override;
    int submitDecodeUnit(PDECODE_UNIT du) override;
    void renderFrameOnMainThread() override;
    void setHdrMode(bool enabled) override;
    bool notifyWindowChanged(WindowStateChangeInfo* info) override;

    virtual IFFmpegRenderer* getBackendRenderer();

    // The renderer for a hardware configuration in a hardware pass, or null.
    static std::unique_ptr<IFFmpegRenderer> createHwAccelRenderer(
        const AVCodecHWConfig* hwDecodeCfg, int pass);

    // The decoder's capabilities, with AV_CODEC_CAP_HARDWARE for "_omx" decoders.
    static int getAVCodecCapabilities(const AVCodec* decoder);

    // Stops and deletes everything one initialisation attempt created.
    void reset();

protected:
    // Where renderers come from; tests put stand-ins in their place.
    virtual std::unique_ptr<IFFmpegRenderer> makeHwAccelRenderer(const AVCodecHWConfig* hwDecodeCfg,
                                                                 int pass);
    virtual std::unique_ptr<IFFmpegRenderer> makeVulkanRenderer();
    virtual std::unique_ptr<IFFmpegRenderer> makeSdlRenderer();

    AVCodecContext* m_VideoDecoderCtx = nullptr;
    int m_TestFrameMode = 1;

private:
    enum class HwConfigOutcome { Chosen, NoHardwareSupport, NoneWorked };

    // Each hardware configuration of the decoder with the renderer of that pass.
    HwConfigOutcome tryHwConfigs(const AVCodec* decoder, PDECODER_PARAMETERS params, int pass);
    bool tryInitializeHwAccelDecoder(PDECODER_PARAMETERS params, int pass,
                                     std::set<const AVCodec*>& noHardware);
    bool tryInitializeHardwareOnlyDecoders(PDECODER_PARAMETERS params, bool requireHwPixelFormat,
                                           std::set<const AVCodec*>& noHardware);
    bool tryInitializeRendererForUnknownDecoder(const AVCodec* decoder, PDECODER_PARAMETERS params,
                                                bool tryHwAccel);
    bool tryInitializeRenderer(const AVCodec* decoder, enum AVPixelFormat requiredPixelFormat,
                               PDECODER_PARAMETERS params, const AVCodecHWConfig* hwConfig,
                               int* failureReason, const RendererFactory& factory);
    bool initializeRenderer(IFFmpegRenderer* renderer, PDECODER_PARAMETERS params);
    bool completeInitialization(const AVCodec* decoder, enum AVPixelFormat requiredPixelFormat,
                                PDECODER_PARAMETERS params, int testFrameMode);
    bool runTestDecode();
    bool matchesParameters(const AVCodec* codec, PDECODER_PARAMETERS params) const;

    static enum AVPixelFormat ffGetFormat(AVCodecContext* context,
                                          const enum AVPixelFormat* pixFmts);
    static int decoderThreadProc(void* context);

    AVPacket* m_Pkt;
    enum AVPixelFormat m_RequiredPixelFormat = AV_PIX_FMT_NONE;
    QByteArray m_DecodeBuffer;
    const AVCodecHWConfig* m_HwDecodeCfg = nullptr;
    std::unique_ptr<IFFmpegRenderer> m_BackendRenderer;
    std::unique_ptr<IFFmpegRenderer>
        m_SeparateFrontendRenderer;  // only when it differs from the backend
    IFFmpegRenderer* m_FrontendRenderer = nullptr;
    int m_ConsecutiveFailedDecodes = 0;
    std::unique_ptr<Pacer> m_Pacer;
    BandwidthTracker m_BwTracker;
    VideoStats m_ActiveWndVideoStats{};
    VideoStats m_LastWndVideoStats{};
    VideoStats m_GlobalVideoStats{};
    std::set<int> m_FailedRenderers;
    int m_FramesIn = 0;
    int m_FramesOut = 0;
    int m_LastFrameNumber = 0;
    int m_StreamFps = 0;
    int m_VideoWidth = 0;
    int m_VideoHeight = 0;
    int m_VideoFormat = 0;
    bool m_NeedsSpsFixup = false;
    bool m_Hdr10PlusLogged = false;
    bool m_TestOnly;
    SDL_Thread* m_DecoderThread = nullptr;
    SDL_atomic_t m_DecoderThreadShouldQuit{};
    std::deque<DECODE_UNIT> m_FrameInfoQueue;
};
