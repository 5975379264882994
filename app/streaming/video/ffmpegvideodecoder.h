// The one IVideoDecoder: picks an FFmpeg decoder and a backend/frontend
// renderer pair that pass a test decode of an embedded key frame on this
// machine, then runs the decode thread and the frame pacer.
#pragma once

#include "streaming/video/decoder.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/videostats.h"
#include "streaming/video/videostatscollector.h"

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// The streaming core's operations the decode loop uses. The client uses
// coreDecodeOperations(); tests and benchmarks feed units of their own.
struct DecodeCoreOperations
{
    bool (*waitForDecodeUnit)(PDECODE_UNIT* unit);  // blocks; false when woken or stopped
    bool (*pollForDecodeUnit)(PDECODE_UNIT* unit);  // false when none is queued
    void (*scanDecodeUnitSei)(PDECODE_UNIT unit);
    void (*completeDecodeUnit)(PDECODE_UNIT unit, int status);
    void (*requestIdrFrame)();
    void (*wakeDecodeUnitWaiters)();
    bool (*isDuduveriHost)();
    bool (*isHostHdrModeEnabled)();
    bool (*getHdrMetadata)(PHDR_METADATA metadata);
};

const DecodeCoreOperations& coreDecodeOperations();

// Test seam: sees each packet just before it is sent to the decoder and each
// completed frame just before the pacer takes it. Both run on the decode
// thread; what they are given is only valid during the call.
struct DecodeLoopObserver
{
    std::function<void(const DECODE_UNIT& unit, const AVPacket* packet)> packetAssembled;
    std::function<void(const AVFrame* frame)> frameCompleted;
};

struct PlVkRendererOptions;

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
    void setHdrMode(bool enabled) override;
    bool notifyWindowChanged(WindowStateChangeInfo* info) override;
    void redrawLastFrame() override;

    virtual IFFmpegRenderer* getBackendRenderer();

    // The renderer for a hardware configuration in a hardware pass, or null.
    static std::unique_ptr<IFFmpegRenderer> createHwAccelRenderer(
        const AVCodecHWConfig* hwDecodeCfg, int pass);

    // The decoder's capabilities, with AV_CODEC_CAP_HARDWARE for "_omx" decoders.
    static int getAVCodecCapabilities(const AVCodec* decoder);

    // Stops and deletes everything one initialisation attempt created.
    void reset();

    // Both only before initialize: the decode thread reads them unlocked.
    void setCoreOperations(const DecodeCoreOperations& operations) { m_Core = operations; }
    void setDecodeLoopObserver(DecodeLoopObserver observer) { m_Observer = std::move(observer); }
    // Options for the Vulkan renderers this decoder makes (the defaults
    // without); also only before initialize.
    void setVulkanRendererOptions(std::shared_ptr<const PlVkRendererOptions> options)
    {
        m_VulkanOptions = std::move(options);
    }

    // The colour fields a frame's decoder left unspecified, from the
    // renderer's colour space (0 Rec. 601, 1 Rec. 709, 2 Rec. 2020) and range
    // (0 limited, 1 full); the host's HDR mode forces BT.2020 and SMPTE 2084.
    static void applyColorDefaults(AVFrame* frame, int decoderColorspace, int decoderColorRange,
                                   bool hostHdrMode);

    // The host's HDR metadata as mastering-display and content-light side
    // data, each only when the frame carries none of its own.
    static void attachHostHdrMetadata(AVFrame* frame, const HDR_METADATA& metadata);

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
    // Tries the decoders in their order, each with its test decode.
    bool chooseDecoder(PDECODER_PARAMETERS params);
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
    void decodeLoop();
    // Scans, submits and completes one unit taken from the core.
    void decodeUnit(PDECODE_UNIT unit);
    void completeFrame(AVFrame* frame);
    void countFailure();
    // Appends one SPS buffer, rewritten when the decoder needs it; returns the new position.
    int appendSps(const DECODE_BUFFER& buffer, int position);
    StreamDescription describeStream();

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
    VideoStatsCollector m_Stats;
    DecodeCoreOperations m_Core;
    DecodeLoopObserver m_Observer;
    std::shared_ptr<const PlVkRendererOptions> m_VulkanOptions;
    std::vector<uint8_t> m_RbspBuffer;
    std::set<int> m_FailedRenderers;
    int m_FramesIn = 0;
    int m_FramesOut = 0;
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
