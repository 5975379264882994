// Decoder and renderer selection, the decoder context set-up with its test
// decode, the capability word, and reset.

#include "streaming/video/ffmpegvideodecoder.h"

#include "platform/processcpus.h"
#include "streaming/environment/environmentswitch.h"
#include "streaming/video/decoderthreads.h"
#include "streaming/video/ffmpeg-renderers/hwaccelcandidates.h"
#include "streaming/video/ffmpeg-renderers/plvk.h"
#include "streaming/video/ffmpeg-renderers/sdlvid.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"
#include "streaming/video/testframes.h"

#include "settings/streamingpreferences.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Size in bytes of m_DecodeBuffer, which the constructor allocates once, zero-filled: 1024 × 1024
// = 1,048,576 bytes.
constexpr int kDecodeBufferSize = 1024 * 1024;
// The test decode sends its packet up to 5 times. Only an EAGAIN from the receive is retried, and
// the last try is never followed by a wait, so the longest wait is 4 × 100 = 400 ms.
constexpr int kTestDecodeTries = 5;
constexpr int kTestDecodeRetryDelayMs = 100;
// tryInitializeRendererForUnknownDecoder runs tryHwConfigs with pass 0, 1 and 2. These are the
// same pass values that kHardwareSteps hands to tryInitializeHwAccelDecoder.
constexpr int kHwAccelPasses = 3;

// The hardware steps of decoder selection in the order they are tried; the
// first success ends the search. The hardware renderer each pass offers a
// configuration comes from the candidate table (hwaccelcandidates.h).
struct HardwareStep
{
    // Picks which of the two search functions a step calls; chooseDecoder switches on this field.
    enum Kind {
        HwAccelPass,           // decoders with hardware configurations; argument: the pass
        HardwareOnlyDecoders,  // argument: 1 when a hardware pixel format is required
    } kind;
    int argument;
};
// chooseDecoder walks these steps in this order: hwaccel pass 0; hardware-only decoders that list
// a hardware pixel format; all hardware-only decoders; then hwaccel passes 1 and 2. One noHardware
// set is shared by all five steps.
constexpr HardwareStep kHardwareSteps[] = {
    {HardwareStep::HwAccelPass, 0},          {HardwareStep::HardwareOnlyDecoders, 1},
    {HardwareStep::HardwareOnlyDecoders, 0}, {HardwareStep::HwAccelPass, 1},
    {HardwareStep::HwAccelPass, 2},
};

// Hardware-only decoders without a hardware configuration: what each can do.
const QHash<QString, int>& hardwareOnlyCapabilityTable()
{
    // Built once, thread-safe: probes on several threads may ask at once.
    static const QHash<QString, int> table = {
        {"h264_mmal", 0},    {"h264_rkmpp", 0},
        {"h264_nvv4l2", 0},  {"h264_nvmpi", 0},
        {"h264_v4l2m2m", 0}, {"h264_omx", 0},
        {"hevc_rkmpp", 0},   {"hevc_nvv4l2", CAPABILITY_RFI_HEVC},
        {"hevc_nvmpi", 0},   {"hevc_v4l2m2m", 0},
        {"hevc_omx", 0},
    };
    // getDecoderCapabilities looks names up here and falls back to 0 for a decoder that is not
    // listed.
    return table;
}

// The decoder's pixel formats, ending with AV_PIX_FMT_NONE, or null. FFmpeg
// 5.1 has no avcodec_get_supported_config: the decoder's own pix_fmts list is
// the same answer there.
const enum AVPixelFormat* decoderPixelFormats(const AVCodec* decoder)
{
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(61, 13, 100)
    // Stays null when the call leaves it unset. Callers read a null list as "no format list", not
    // as an error.
    const void* formats = nullptr;
    if (avcodec_get_supported_config(nullptr, decoder, AV_CODEC_CONFIG_PIX_FORMAT, 0, &formats,
                                     nullptr) < 0) {
        // A failed query is reported the same way as an absent list.
        return nullptr;
    }
    return static_cast<const enum AVPixelFormat*>(formats);
#else
    return decoder->pix_fmts;
#endif
}

// Used only by runTestDecode, which retries on EAGAIN whichever branch is compiled.
int receiveFrameForTest(AVCodecContext* context, AVFrame* frame)
{
    // Newer FFmpeg can be asked for the frame synchronously; 5.1 cannot, and
    // the retries below cover a decoder that needs a moment.
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(61, 19, 100)
    return avcodec_receive_frame_flags(context, frame, AV_CODEC_RECEIVE_FRAME_FLAG_SYNCHRONOUS);
#else
    return avcodec_receive_frame(context, frame);
#endif
}

// av_strerror always writes a terminated message into the 512-byte buffer, so an unknown code
// still yields text for the logs.
QString errorText(int error)
{
    char text[512];
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

}  // namespace

// The stats object gets a callback into describeStream. The quit flag starts at 0, so a decoder
// thread created later runs until reset sets it.
FFmpegVideoDecoder::FFmpegVideoDecoder(bool testOnly)
    : m_Pkt(av_packet_alloc()), m_DecodeBuffer(kDecodeBufferSize, 0),
      m_Stats([this]() { return describeStream(); }), m_Core(coreDecodeOperations()),
      m_TestOnly(testOnly)
{
    SDL_AtomicSet(&m_DecoderThreadShouldQuit, 0);
}

// reset comes first: it joins the decoder thread and frees the codec context before m_Pkt is
// freed. The log level goes back to INFO because initialize may have raised it to DEBUG.
FFmpegVideoDecoder::~FFmpegVideoDecoder()
{
    reset();
    av_log_set_level(AV_LOG_INFO);
    av_packet_free(&m_Pkt);
}

// Adds AV_CODEC_CAP_HARDWARE for names ending in "_omx". For "h264_omx" the length is 8, so name +
// 4 is compared with "_omx" and matches. The length check keeps a name shorter than 4 characters
// from being indexed before its start.
int FFmpegVideoDecoder::getAVCodecCapabilities(const AVCodec* decoder)
{
    int capabilities = decoder->capabilities;
    // OMX decoders do not say that they are hardware decoders.
    const char* name = decoder->name;
    size_t length = strlen(name);
    if (length >= 4 && strcmp(name + length - 4, "_omx") == 0) {
        capabilities |= AV_CODEC_CAP_HARDWARE;
    }
    return capabilities;
}

// Accepts only decoders whose codec id has at least one matching bit in the requested format mask.
// A request with only H.264 bits rejects every HEVC and AV1 decoder.
bool FFmpegVideoDecoder::matchesParameters(const AVCodec* codec, PDECODER_PARAMETERS params) const
{
    if (!av_codec_is_decoder(codec)) {
        return false;
    }
    return (codec->id == AV_CODEC_ID_H264 && (params->videoFormat & VIDEO_FORMAT_MASK_H264)) ||
           (codec->id == AV_CODEC_ID_HEVC && (params->videoFormat & VIDEO_FORMAT_MASK_H265)) ||
           (codec->id == AV_CODEC_ID_AV1 && (params->videoFormat & VIDEO_FORMAT_MASK_AV1));
}

bool FFmpegVideoDecoder::initialize(PDECODER_PARAMETERS params)
{
    // Every probe decodes a test frame; at debug level FFmpeg would log each
    // of its units. Only the stream's own first frames get that detail (the
    // decode thread lowers the level again at the first decoded frame).
    av_log_set_level(AV_LOG_INFO);
    // Probing runs at INFO level whatever the outcome. A test-only decoder stays at INFO even when
    // probing succeeds.
    const bool chosen = chooseDecoder(params);
    if (chosen && !m_TestOnly) {
        av_log_set_level(AV_LOG_DEBUG);
    }
    return chosen;
}

// The search order is: the environment hints for each requested codec, then the hardware steps,
// then software decoders. The first renderer and decoder pair that initializes ends the search.
bool FFmpegVideoDecoder::chooseDecoder(PDECODER_PARAMETERS params)
{

    struct Hint
    {
        const char* variable;
        int mask;
        const char* codecName;
    };
    // Each entry pairs an environment variable with the format bits it applies to and the codec
    // name used in its log lines.
    const Hint hints[] = {
        {"H264_DECODER_HINT", VIDEO_FORMAT_MASK_H264, "H.264"},
        {"HEVC_DECODER_HINT", VIDEO_FORMAT_MASK_H265, "HEVC"},
        {"AV1_DECODER_HINT", VIDEO_FORMAT_MASK_AV1, "AV1"},
    };
    for (const Hint& hint : hints) {
        const char* value = SDL_getenv(hint.variable);
        // A hint is skipped when its variable is unset or empty, or when the stream does not ask
        // for that codec.
        if (value == nullptr || value[0] == '\0' || !(params->videoFormat & hint.mask)) {
            continue;
        }
        // An unknown decoder name gives null, which tryInitializeRendererForUnknownDecoder
        // rejects. The error is logged and the search carries on with the next hint and then the
        // normal steps.
        if (tryInitializeRendererForUnknownDecoder(avcodec_find_decoder_by_name(value), params,
                                                   true)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using custom %s decoder (%s): %s",
                        hint.codecName, hint.variable, value);
            return true;
        }
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Custom %s decoder (%s) failed to load: %s",
                     hint.codecName, hint.variable, value);
    }

    // Forced software selection skips every hardware step.
    if (params->videoDecoderSelection != StreamingPreferences::VDS_FORCE_SOFTWARE) {
        // Decoders that reported no hardware support in one step are skipped by the later hwaccel
        // passes.
        std::set<const AVCodec*> noHardware;
        for (const HardwareStep& step : kHardwareSteps) {
            const bool chosen =
                step.kind == HardwareStep::HwAccelPass
                    ? tryInitializeHwAccelDecoder(params, step.argument, noHardware)
                    : tryInitializeHardwareOnlyDecoders(params, step.argument != 0, noHardware);
            if (chosen) {
                return true;
            }
        }
    }

    // Forced hardware selection never reaches the software decoders. This loop skips any decoder
    // flagged as hardware and never tries a hwaccel configuration (the third argument is false).
    if (params->videoDecoderSelection != StreamingPreferences::VDS_FORCE_HARDWARE) {
        void* iterator = nullptr;
        while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
            if (!matchesParameters(decoder, params) ||
                (getAVCodecCapabilities(decoder) & AV_CODEC_CAP_HARDWARE)) {
                continue;
            }
            if (tryInitializeRendererForUnknownDecoder(decoder, params, false)) {
                return true;
            }
        }
    }

    // Reached when every hint and step failed; the format is logged in hex.
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to find working decoder for format: %x",
                 params->videoFormat);
    return false;
}

// Only decoders without the hardware capability are walked here: these are software decoders that
// may offer hwaccel configurations. Decoders already in noHardware are passed over.
bool FFmpegVideoDecoder::tryInitializeHwAccelDecoder(PDECODER_PARAMETERS params, int pass,
                                                     std::set<const AVCodec*>& noHardware)
{
    void* iterator = nullptr;
    while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
        if (!matchesParameters(decoder, params) ||
            (getAVCodecCapabilities(decoder) & AV_CODEC_CAP_HARDWARE) ||
            noHardware.count(decoder) != 0) {
            continue;
        }
        // Each decoder is tried with this step's single pass value.
        const HwConfigOutcome outcome = tryHwConfigs(decoder, params, pass);
        if (outcome == HwConfigOutcome::Chosen) {
            return true;
        }
        if (outcome == HwConfigOutcome::NoHardwareSupport) {
            // Recorded so the later passes do not probe this decoder again.
            noHardware.insert(decoder);
        }
    }
    return false;
}

// Tries hardware configurations by index until avcodec_get_hw_config returns null. A decoder with
// no configurations returns NoneWorked at once. A NoHardwareSupport failure stops the loop early,
// so the decoder's later configurations are never tried.
FFmpegVideoDecoder::HwConfigOutcome FFmpegVideoDecoder::tryHwConfigs(const AVCodec* decoder,
                                                                     PDECODER_PARAMETERS params,
                                                                     int pass)
{
    for (int i = 0;; i++) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
        if (config == nullptr) {
            return HwConfigOutcome::NoneWorked;
        }
        // The reason is overwritten by tryInitializeRenderer; it keeps Unspecified when the
        // renderer could not even be created.
        int reason = IFFmpegRenderer::Unspecified;
        // The factory binds this configuration and pass, so a second instance made for a separate
        // test decode matches the first.
        if (tryInitializeRenderer(
                decoder, AV_PIX_FMT_NONE, params, config, &reason,
                [this, config, pass]() { return makeHwAccelRenderer(config, pass); })) {
            return HwConfigOutcome::Chosen;
        }
        if (reason == IFFmpegRenderer::NoHardwareSupport) {
            SDL_LogInfo(
                SDL_LOG_CATEGORY_APPLICATION,
                "Skipping remaining hwaccels due lack of hardware support for specified codec");
            return HwConfigOutcome::NoHardwareSupport;
        }
    }
}

// Walks only decoders flagged as hardware, including "_omx" names through getAVCodecCapabilities.
bool FFmpegVideoDecoder::tryInitializeHardwareOnlyDecoders(PDECODER_PARAMETERS params,
                                                           bool requireHwPixelFormat,
                                                           std::set<const AVCodec*>& noHardware)
{
    void* iterator = nullptr;
    while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
        if (!matchesParameters(decoder, params) ||
            !(getAVCodecCapabilities(decoder) & AV_CODEC_CAP_HARDWARE)) {
            continue;
        }
        // A decoder with a null format list has no hardware format here. It is skipped when a
        // hardware format is required and tried in the step that does not require one.
        if (requireHwPixelFormat) {
            const enum AVPixelFormat* formats = decoderPixelFormats(decoder);
            bool hasHwFormat = false;
            for (int i = 0; formats != nullptr && formats[i] != AV_PIX_FMT_NONE; i++) {
                const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(formats[i]);
                if (descriptor != nullptr && (descriptor->flags & AV_PIX_FMT_FLAG_HWACCEL)) {
                    hasHwFormat = true;
                    break;
                }
            }
            if (!hasHwFormat) {
                continue;
            }
        }
        if (noHardware.count(decoder) != 0) {
            continue;
        }
        // Hardware-only decoders may still offer hwaccel configurations, so those are tried before
        // plain pixel formats.
        if (tryInitializeRendererForUnknownDecoder(decoder, params, true)) {
            return true;
        }
    }
    return false;
}

// Takes a possibly null decoder from any step. It tries hwaccel configurations if asked, then
// pairs the decoder's pixel formats with the Vulkan and SDL renderers in a fixed preference order.
bool FFmpegVideoDecoder::tryInitializeRendererForUnknownDecoder(const AVCodec* decoder,
                                                                PDECODER_PARAMETERS params,
                                                                bool tryHwAccel)
{
    if (decoder == nullptr) {
        return false;
    }

    // Only a set, non-zero value marks GL as slow.
    const std::optional<int> glSwitch = environmentInteger("GL_IS_SLOW");
    const bool glIsSlow = glSwitch.has_value() && *glSwitch != 0;
    const std::optional<int> vulkanSwitch = environmentInteger("VULKAN_IS_SLOW");
    // When VULKAN_IS_SLOW is unset it follows GL_IS_SLOW. So GL_IS_SLOW=1 alone marks both APIs
    // slow, and VULKAN_IS_SLOW=0 clears only Vulkan.
    const bool vulkanIsSlow = vulkanSwitch.has_value() ? *vulkanSwitch != 0 : glIsSlow;

    const enum AVPixelFormat* formats = decoderPixelFormats(decoder);

    // Each pass runs through all of the decoder's hardware configurations again.
    if (tryHwAccel) {
        for (int pass = 0; pass < kHwAccelPasses; pass++) {
            const HwConfigOutcome outcome = tryHwConfigs(decoder, params, pass);
            if (outcome == HwConfigOutcome::Chosen) {
                return true;
            }
            if (outcome == HwConfigOutcome::NoHardwareSupport) {
                // No hardware support ends this decoder entirely; its software output is never
                // tried.
                return false;
            }
        }
    }

    const RendererFactory vulkanFactory = [this]() { return makeVulkanRenderer(); };
    const RendererFactory sdlFactory = [this]() { return makeSdlRenderer(); };

    // Without a format list nothing can be matched, so the renderers are tried with no required
    // format. Vulkan goes first unless it is slow; SDL is tried even when GL is marked slow.
    if (formats == nullptr) {
        bool result = false;
        if (!vulkanIsSlow) {
            result = tryInitializeRenderer(decoder, AV_PIX_FMT_NONE, params, nullptr, nullptr,
                                           vulkanFactory);
            if (result) {
                return true;
            }
        }
        return tryInitializeRenderer(decoder, AV_PIX_FMT_NONE, params, nullptr, nullptr,
                                     sdlFactory);
    }

    // The MMAL decoder's software output is known not to work.
    if (strcmp(decoder->name, "h264_mmal") == 0) {
        return false;
    }

    // Throw-away instances that only answer the pixel-format questions.
    const std::unique_ptr<IFFmpegRenderer> vulkanProbe = makeVulkanRenderer();
    const std::unique_ptr<IFFmpegRenderer> sdlProbe = makeSdlRenderer();
    // The preferred formats are read once per decoder; the format loops below compare against them
    // rather than asking again.
    const enum AVPixelFormat vulkanPreferred =
        vulkanProbe->getPreferredPixelFormat(params->videoFormat);
    const enum AVPixelFormat sdlPreferred = sdlProbe->getPreferredPixelFormat(params->videoFormat);

    enum class Kind { Vulkan, Sdl };
    // Logs the try, runs the full renderer initialization with this format as the required one,
    // and logs the choice when it succeeds.
    auto attempt = [&](Kind kind, bool preferred, enum AVPixelFormat format) {
        const char* rendererName = kind == Kind::Vulkan ? "PlVkRenderer" : "SdlRenderer";
        const char* why = preferred ? "preferred" : "compatible";
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Trying %s for codec %s due to %s pixel format: 0x%x", rendererName,
                    decoder->name, why, format);
        if (tryInitializeRenderer(decoder, format, params, nullptr, nullptr,
                                  kind == Kind::Vulkan ? vulkanFactory : sdlFactory)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Chose %s for codec %s due to %s pixel format: 0x%x", rendererName,
                        decoder->name, why, format);
            return true;
        }
        return false;
    };
    // Tries a renderer only with the one format it prefers.
    auto preferredAttempt = [&](Kind kind, enum AVPixelFormat format) {
        enum AVPixelFormat preferred = kind == Kind::Vulkan ? vulkanPreferred : sdlPreferred;
        return format == preferred && attempt(kind, true, format);
    };
    // Tries a format the renderer supports but does not prefer. The preferred format is excluded
    // because the preferred loops already tried it.
    auto compatibleAttempt = [&](Kind kind, enum AVPixelFormat format) {
        IFFmpegRenderer* probe = kind == Kind::Vulkan ? vulkanProbe.get() : sdlProbe.get();
        enum AVPixelFormat preferred = kind == Kind::Vulkan ? vulkanPreferred : sdlPreferred;
        return format != preferred && probe->isPixelFormatSupported(params->videoFormat, format) &&
               attempt(kind, false, format);
    };

    // Formats are walked in the decoder's own order, with Vulkan before SDL for each format. If
    // SDL's preferred format comes first in the list and Vulkan's second, SDL is tried before
    // Vulkan.
    for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
        if ((!vulkanIsSlow && preferredAttempt(Kind::Vulkan, formats[i])) ||
            (!glIsSlow && preferredAttempt(Kind::Sdl, formats[i]))) {
            return true;
        }
    }
    // Runs only after no preferred format worked for either fast renderer.
    for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
        if ((!vulkanIsSlow && compatibleAttempt(Kind::Vulkan, formats[i])) ||
            (!glIsSlow && compatibleAttempt(Kind::Sdl, formats[i]))) {
            return true;
        }
    }
    // A slow API's renderer only after every attempt with the other one failed.
    const Kind slowKinds[] = {Kind::Vulkan, Kind::Sdl};
    // A slow renderer is skipped here unless it was marked slow. Each slow one gets its preferred
    // pass and then its compatible pass, Vulkan before SDL.
    for (Kind kind : slowKinds) {
        if ((kind == Kind::Vulkan && !vulkanIsSlow) || (kind == Kind::Sdl && !glIsSlow)) {
            continue;
        }
        for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
            if (preferredAttempt(kind, formats[i])) {
                return true;
            }
        }
        for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
            if (compatibleAttempt(kind, formats[i])) {
                return true;
            }
        }
    }

    // Every pairing failed, or none was possible.
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No renderer can handle output from decoder: %s",
                decoder->name);
    return false;
}

// Forwards to the free function of the same name with the same arguments.
std::unique_ptr<IFFmpegRenderer> FFmpegVideoDecoder::createHwAccelRenderer(
    const AVCodecHWConfig* hwDecodeCfg, int pass)
{
    return ::createHwAccelRenderer(hwDecodeCfg, pass);
}

std::unique_ptr<IFFmpegRenderer> FFmpegVideoDecoder::makeHwAccelRenderer(
    const AVCodecHWConfig* hwDecodeCfg, int pass)
{
    return createHwAccelRenderer(hwDecodeCfg, pass);
}

// The renderer gets no hardware device type and no device. It uses m_VulkanOptions when that is
// set and default options otherwise.
std::unique_ptr<IFFmpegRenderer> FFmpegVideoDecoder::makeVulkanRenderer()
{
    return std::make_unique<PlVkRenderer>(
        AV_HWDEVICE_TYPE_NONE, nullptr, m_VulkanOptions ? *m_VulkanOptions : PlVkRendererOptions{});
}

std::unique_ptr<IFFmpegRenderer> FFmpegVideoDecoder::makeSdlRenderer()
{
    return std::make_unique<SdlRenderer>();
}

bool FFmpegVideoDecoder::tryInitializeRenderer(const AVCodec* decoder,
                                               enum AVPixelFormat requiredPixelFormat,
                                               PDECODER_PARAMETERS params,
                                               const AVCodecHWConfig* hwConfig, int* failureReason,
                                               const RendererFactory& factory)
{
    // A copy, so changing the size for a separate test leaves the caller's parameters untouched.
    DECODER_PARAMETERS testParams = *params;

    bool separateTest;
    // A set SEPARATE_TEST_DECODER decides either way. Without it, hardware decoders and the
    // decoder named "av1" get a separate test.
    if (const std::optional<int> value = environmentInteger("SEPARATE_TEST_DECODER")) {
        separateTest = *value != 0;
    }
    else {
        separateTest = (getAVCodecCapabilities(decoder) & AV_CODEC_CAP_HARDWARE) ||
                       strcmp(decoder->name, "av1") == 0;
    }
    if (separateTest) {
        // The separate test decodes at 1280 × 720 rather than the stream's size.
        testParams.width = 1280;
        testParams.height = 720;
    }

    // Set before the renderer is made, because isHardwareAccelerated and ffGetFormat read it
    // during initialization.
    m_HwDecodeCfg = hwConfig;
    if (failureReason != nullptr) {
        *failureReason = IFFmpegRenderer::Unspecified;
    }

    m_BackendRenderer = factory();
    if (!m_BackendRenderer) {
        return false;
    }

    // Test mode 1 only tests and makes no pacer; mode 2 tests and keeps the context for the
    // stream; mode 0 skips the test. With m_TestOnly false and no separate test, mode 2 runs on
    // the real parameters and the result is kept. With a separate test, mode 1 runs at 720p first,
    // then a mode 0 set-up on the real parameters follows.
    if (initializeRenderer(m_BackendRenderer.get(), &testParams) &&
        completeInitialization(decoder, requiredPixelFormat, &testParams,
                               (m_TestOnly || separateTest) ? 1 : 2)) {
        // A test-only decoder stops after the test. A non-separate test already built the stream's
        // decoder, so it is kept.
        if (m_TestOnly || !separateTest) {
            return true;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Not reusing test decoder for %s", decoder->name);
        // Frees the test context and renderers. The configuration and a new renderer from the same
        // factory are set again below.
        reset();
        m_HwDecodeCfg = hwConfig;
        m_BackendRenderer = factory();
        if (!m_BackendRenderer) {
            return false;
        }
        if (initializeRenderer(m_BackendRenderer.get(), params) &&
            completeInitialization(decoder, requiredPixelFormat, params, 0)) {
            return true;
        }
        SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION,
                        "Decoder failed to initialize after successful test");
    }

    // The reason is read before reset destroys the renderer. If the factory returned null, the
    // reason stays Unspecified.
    if (failureReason != nullptr && m_BackendRenderer) {
        *failureReason = m_BackendRenderer->getInitFailureReason();
    }
    reset();
    return false;
}

// A renderer type that failed with RendererUnavailable is recorded in m_FailedRenderers and
// refused on every later try. Renderers of type Unknown are never refused this way. Other failure
// reasons leave the type free to be tried again.
bool FFmpegVideoDecoder::initializeRenderer(IFFmpegRenderer* renderer, PDECODER_PARAMETERS params)
{
    const int type = renderer->getRendererType();
    if (type != IFFmpegRenderer::Unknown && m_FailedRenderers.count(type) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping '%s' due to prior failure",
                    renderer->getRendererName());
        return false;
    }
    if (renderer->initialize(params)) {
        return true;
    }
    if (renderer->getInitFailureReason() == IFFmpegRenderer::RendererUnavailable) {
        m_FailedRenderers.insert(type);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "'%s' failed to initialize. It will not be tried again.",
                    renderer->getRendererName());
    }
    return false;
}

bool FFmpegVideoDecoder::completeInitialization(const AVCodec* decoder,
                                                enum AVPixelFormat requiredPixelFormat,
                                                PDECODER_PARAMETERS params, int testFrameMode)
{
    // A renderer that renders directly is also the frontend. Otherwise a separate SDL renderer
    // takes that role and is initialized with the same parameters.
    if (m_BackendRenderer->isDirectRenderingSupported()) {
        m_FrontendRenderer = m_BackendRenderer.get();
    }
    else {
        m_SeparateFrontendRenderer = makeSdlRenderer();
        m_FrontendRenderer = m_SeparateFrontendRenderer.get();
        if (!initializeRenderer(m_FrontendRenderer, params)) {
            return false;
        }
    }

    // Kept for ffGetFormat, runTestDecode and getDecoderCapabilities, which run after this
    // returns.
    m_RequiredPixelFormat = requiredPixelFormat;
    m_VideoWidth = params->width;
    m_VideoHeight = params->height;
    m_StreamFps = params->frameRate;
    m_VideoFormat = params->videoFormat;
    m_TestFrameMode = testFrameMode;

    // Test-only set-up (mode 1) makes no pacer. Pacing is on when frame pacing is enabled, or when
    // vsync is on and the frontend asks to pace with vsync.
    if (testFrameMode != 1) {
        m_Pacer = std::make_unique<Pacer>(m_FrontendRenderer, m_Stats.activeWindow());
        const bool pacing = params->enableFramePacing ||
                            (params->enableVsync && (m_FrontendRenderer->getRendererAttributes() &
                                                     RENDERER_ATTR_PACE_WITH_VSYNC));
        if (!m_Pacer->initialize(params->window, params->frameRate, pacing)) {
            return false;
        }
    }

    // On this or any later failure, the caller's reset frees what was already built.
    m_VideoDecoderCtx = avcodec_alloc_context3(decoder);
    if (m_VideoDecoderCtx == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to allocate video decoder context");
        return false;
    }

    // Set for latency, not throughput.
    m_VideoDecoderCtx->flags |= AV_CODEC_FLAG_LOW_DELAY | AV_CODEC_FLAG_OUTPUT_CORRUPT;
    // Together with the flags above, the decoder returns frames as early as it can, including
    // damaged ones.
    m_VideoDecoderCtx->flags2 |= AV_CODEC_FLAG2_SHOW_ALL;
    // Makes decode errors fail the call instead of being concealed.
    m_VideoDecoderCtx->err_recognition = AV_EF_EXPLODE;
    // A hardware decoder gets a single thread. Software decoding uses slice threads, with the
    // count from the usable CPUs and the stream's format and size; getDecoderCapabilities computes
    // the same count to ask for that many slices.
    if (isHardwareAccelerated()) {
        m_VideoDecoderCtx->thread_count = 1;
    }
    else {
        m_VideoDecoderCtx->thread_type = FF_THREAD_SLICE;
        m_VideoDecoderCtx->thread_count = softwareDecoderThreads(
            Platform::usableCpuCount(), params->videoFormat, params->width, params->height);
    }
    m_VideoDecoderCtx->width = params->width;
    m_VideoDecoderCtx->height = params->height;
    // ffGetFormat reaches this object through opaque, which is set before avcodec_open2 can call
    // it.
    m_VideoDecoderCtx->get_format = ffGetFormat;
    // Packet timestamps are in units of 1/90000 s.
    m_VideoDecoderCtx->pkt_timebase = AVRational{1, 90000};
    // Asks FFmpeg for 5 extra frames in a hardware frame pool, on top of what the decoder needs.
    m_VideoDecoderCtx->extra_hw_frames = 5;
    // Without a hardware configuration the context starts with the required format, or else the
    // frontend's preferred one.
    if (m_HwDecodeCfg == nullptr) {
        m_VideoDecoderCtx->pix_fmt =
            requiredPixelFormat != AV_PIX_FMT_NONE
                ? requiredPixelFormat
                : m_FrontendRenderer->getPreferredPixelFormat(params->videoFormat);
    }

    AVDictionary* options = nullptr;
    // The renderer may add options or refuse the context. The dictionary is freed on refusal so
    // nothing leaks.
    if (!m_BackendRenderer->prepareDecoderContext(m_VideoDecoderCtx, &options)) {
        av_dict_free(&options);
        return false;
    }

    // The decoder "h264_v4l2m2m" reads H264_V4L2M2M_AVOPTIONS. A value like "a=1:b=2" is parsed
    // into the options, and its keys replace any the renderer set.
    const QByteArray overrideVariable =
        QString("%1_AVOPTIONS").arg(QString(decoder->name).toUpper()).toUtf8();
    if (const char* overrides = SDL_getenv(overrideVariable.constData())) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Applying FFmpeg option overrides for %s: %s",
                    decoder->name, overrides);
        av_dict_parse_string(&options, overrides, "=", ":", 0);
    }

    m_VideoDecoderCtx->opaque = this;
    // Options the decoder did not use are left in the dictionary and freed right after.
    const int openResult = avcodec_open2(m_VideoDecoderCtx, decoder, &options);
    av_dict_free(&options);
    if (openResult < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open decoder for format: %x",
                     params->videoFormat);
        return false;
    }

    // A failed test returns false, and the caller tears the context down.
    if (testFrameMode != 0) {
        if (!runTestDecode()) {
            return false;
        }
        if (testFrameMode == 1) {
            return true;
        }
    }

    // Turned on only for H.264 streams whose backend renderer lacks CAPABILITY_RFI_H264.
    m_NeedsSpsFixup = (params->videoFormat & VIDEO_FORMAT_MASK_H264) &&
                      !(m_BackendRenderer->getDecoderCapabilities() & CAPABILITY_RFI_H264);
    if (m_NeedsSpsFixup) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using H.264 SPS fixup");
    }

    if (Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager()) {
        overlays->setRenderer(m_FrontendRenderer);
    }

    // Called before the decoder thread starts, so the renderer is ready before the first frame can
    // arrive.
    m_FrontendRenderer->prepareToRender();

    // Started last, after every other step succeeded. If creation fails, the caller's reset stops
    // nothing and frees the context and renderers.
    m_DecoderThread = SDL_CreateThread(decoderThreadProc, "FFDecoder", this);
    if (m_DecoderThread == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create decoder thread: %s",
                     SDL_GetError());
        return false;
    }

    // Names one renderer when both roles share a type, and both when a separate frontend is in
    // use.
    if (m_BackendRenderer->getRendererType() == m_FrontendRenderer->getRendererType()) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Renderer '%s' chosen",
                    m_FrontendRenderer->getRendererName());
    }
    else {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Renderer '%s' with '%s' backend chosen",
                    m_FrontendRenderer->getRendererName(), m_BackendRenderer->getRendererName());
    }
    return true;
}

// Sends the embedded test frame for the stream's format and checks that a frame comes out and that
// the frontend can render it.
bool FFmpegVideoDecoder::runTestDecode()
{
    const VideoTestFrame* testFrame = videoTestFrameForFormat(m_VideoFormat);
    if (testFrame == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No test frame for format: %x", m_VideoFormat);
        return false;
    }
    // The packet only borrows the embedded bytes; the decoder copies what it keeps.
    m_Pkt->data = const_cast<uint8_t*>(testFrame->data);
    // The packet only borrows the test bytes; it owns none.
    m_Pkt->size = static_cast<int>(testFrame->size);

    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate frame");
        return false;
    }

    // Each try sends the packet again before asking for a frame.
    bool decoded = false;
    for (int attempt = 0; attempt < kTestDecodeTries; attempt++) {
        int result = avcodec_send_packet(m_VideoDecoderCtx, m_Pkt);
        if (result < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Test decode failed (avcodec_send_packet): %s",
                        qPrintable(errorText(result)));
            break;
        }
        result = receiveFrameForTest(m_VideoDecoderCtx, frame);
        // EAGAIN on any try but the last waits 100 ms and goes round again. On the last try it
        // falls through to the error path.
        if (result == AVERROR(EAGAIN) && attempt + 1 < kTestDecodeTries) {
            SDL_Delay(kTestDecodeRetryDelayMs);
            continue;
        }
        if (result < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Test decode failed (avcodec_receive_frame): %s",
                        qPrintable(errorText(result)));
            break;
        }
        decoded = true;
        break;
    }
    // Detaches the borrowed test bytes so m_Pkt no longer points at them.
    m_Pkt->data = nullptr;
    m_Pkt->size = 0;

    // A decoded frame that the frontend cannot render still fails the test.
    if (decoded && !m_FrontendRenderer->testRenderFrame(frame)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Test decode failed (testRenderFrame)");
        decoded = false;
    }
    av_frame_free(&frame);
    if (!decoded) {
        return false;
    }

    // Only mode 2 keeps this context for the stream; in mode 1 it is freed by the caller's reset.
    if (m_TestFrameMode == 2) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Test decode successful");
        avcodec_flush_buffers(m_VideoDecoderCtx);
        // The flush keeps the reorder depth the decoder guessed for the test
        // frame, which would hold back every frame of the stream by as many
        // frames; the stream's own headers set it again.
        m_VideoDecoderCtx->has_b_frames = 0;
    }
    return true;
}

// FFmpeg calls this during format negotiation. It returns the first offered format equal to the
// wanted one that the backend accepts. With a hardware configuration or a required format there is
// no fallback. Otherwise any offered format the frontend supports and the backend accepts is
// taken, in FFmpeg's order. Returning AV_PIX_FMT_NONE fails the negotiation.
enum AVPixelFormat FFmpegVideoDecoder::ffGetFormat(AVCodecContext* context,
                                                   const enum AVPixelFormat* pixFmts)
{
    auto* self = static_cast<FFmpegVideoDecoder*>(context->opaque);
    enum AVPixelFormat wanted;
    if (self->m_HwDecodeCfg != nullptr) {
        wanted = self->m_HwDecodeCfg->pix_fmt;
    }
    else if (self->m_RequiredPixelFormat != AV_PIX_FMT_NONE) {
        wanted = self->m_RequiredPixelFormat;
    }
    else {
        wanted = self->m_FrontendRenderer->getPreferredPixelFormat(self->m_VideoFormat);
    }

    for (int i = 0; pixFmts[i] != AV_PIX_FMT_NONE; i++) {
        if (pixFmts[i] == wanted &&
            self->m_BackendRenderer->prepareDecoderContextInGetFormat(context, pixFmts[i])) {
            return pixFmts[i];
        }
    }
    // A fixed format that was not offered, or was refused by the backend, ends the negotiation
    // with no format.
    if (self->m_HwDecodeCfg != nullptr || self->m_RequiredPixelFormat != AV_PIX_FMT_NONE) {
        return AV_PIX_FMT_NONE;
    }
    for (int i = 0; pixFmts[i] != AV_PIX_FMT_NONE; i++) {
        if (self->m_FrontendRenderer->isPixelFormatSupported(self->m_VideoFormat, pixFmts[i]) &&
            self->m_BackendRenderer->prepareDecoderContextInGetFormat(context, pixFmts[i])) {
            return pixFmts[i];
        }
    }
    return AV_PIX_FMT_NONE;
}

// The thread is joined first, so nothing decodes while the pacer, context and renderers are freed.
// Setting the quit flag, waking the waiters and then joining keeps a thread blocked on decode
// units from hanging the join. The flag is cleared again so a later thread can run. The frontend
// goes before the backend.
void FFmpegVideoDecoder::reset()
{
    if (m_DecoderThread != nullptr) {
        SDL_AtomicSet(&m_DecoderThreadShouldQuit, 1);
        m_Core.wakeDecodeUnitWaiters();
        SDL_WaitThread(m_DecoderThread, nullptr);
        SDL_AtomicSet(&m_DecoderThreadShouldQuit, 0);
        m_DecoderThread = nullptr;
    }

    m_FramesIn = 0;
    m_FramesOut = 0;
    m_FrameInfoQueue.clear();

    m_Pacer.reset();

    avcodec_free_context(&m_VideoDecoderCtx);

    // Test-only set-up never registered the renderer with the overlays and logs no stats.
    if (m_TestFrameMode != 1) {
        if (Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager()) {
            overlays->setRenderer(nullptr);
        }
    }

    m_SeparateFrontendRenderer.reset();
    m_FrontendRenderer = nullptr;
    m_BackendRenderer.reset();

    if (m_TestFrameMode != 1) {
        m_Stats.logGlobalStats();
    }
}

// True with a hwaccel configuration, or when the open context's decoder is flagged as hardware. It
// is false before a context exists unless a configuration was set.
bool FFmpegVideoDecoder::isHardwareAccelerated()
{
    return m_HwDecodeCfg != nullptr ||
           (m_VideoDecoderCtx != nullptr && m_VideoDecoderCtx->codec != nullptr &&
            (getAVCodecCapabilities(m_VideoDecoderCtx->codec) & AV_CODEC_CAP_HARDWARE));
}

// Reads the frontend's attributes; a renderer must have been chosen.
bool FFmpegVideoDecoder::isAlwaysFullScreen()
{
    return m_FrontendRenderer->getRendererAttributes() & RENDERER_ATTR_FULLSCREEN_ONLY;
}

// Reads the frontend's attributes; a renderer must have been chosen.
bool FFmpegVideoDecoder::isHdrSupported()
{
    return m_FrontendRenderer->getRendererAttributes() & RENDERER_ATTR_HDR_OUTPUT;
}

int FFmpegVideoDecoder::getDecoderColorspace()
{
    return m_FrontendRenderer->getDecoderColorspace();
}

int FFmpegVideoDecoder::getDecoderColorRange()
{
    return m_FrontendRenderer->getDecoderColorRange();
}

QSize FFmpegVideoDecoder::getDecoderMaxResolution()
{
    // The limit comes from the backend's attribute. Without it the answer is (0, 0).
    if (m_BackendRenderer->getRendererAttributes() & RENDERER_ATTR_MAX_1080P) {
        return QSize(1920, 1080);
    }
    return QSize(0, 0);
}

void FFmpegVideoDecoder::setHdrMode(bool enabled)
{
    m_FrontendRenderer->setHdrMode(enabled);
}

bool FFmpegVideoDecoder::notifyWindowChanged(WindowStateChangeInfo* info)
{
    return m_FrontendRenderer->notifyWindowChanged(info);
}

void FFmpegVideoDecoder::redrawLastFrame()
{
    // Only a decoder built for streaming has a pacer; otherwise this does nothing.
    if (m_Pacer) {
        m_Pacer->requestRedraw();
    }
}

IFFmpegRenderer* FFmpegVideoDecoder::getBackendRenderer()
{
    return m_BackendRenderer.get();
}

// DECODER_CAPS replaces the computed word and keeps only two flags added. Software decoding asks
// for one slice per decoder thread: 4 threads give CAPABILITY_SLICES_PER_FRAME(4). A hwaccel
// configuration adds two flags to the renderer's word. Hardware-only decoders use the table value
// and not the renderer's word: "hevc_nvv4l2" gives CAPABILITY_RFI_HEVC, and an unlisted name gives
// 0.
int FFmpegVideoDecoder::getDecoderCapabilities()
{
    if (const std::optional<int> value = environmentInteger("DECODER_CAPS")) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using decoder capability override: 0x%x",
                    *value);
        return *value | CAPABILITY_PULL_RENDERER | CAPABILITY_KEEP_HEVC_SEI;
    }

    int capabilities = m_BackendRenderer->getDecoderCapabilities();
    if (!isHardwareAccelerated()) {
        // One slice per decoder thread: more would cost bitrate for nothing.
        const int slices = softwareDecoderThreads(Platform::usableCpuCount(), m_VideoFormat,
                                                  m_VideoWidth, m_VideoHeight);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Encoder configured for %d slices per frame",
                    slices);
        return capabilities | CAPABILITY_SLICES_PER_FRAME(slices) | CAPABILITY_PULL_RENDERER |
               CAPABILITY_KEEP_HEVC_SEI | CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
    }
    if (m_HwDecodeCfg != nullptr) {
        return capabilities | CAPABILITY_PULL_RENDERER | CAPABILITY_KEEP_HEVC_SEI;
    }
    const char* name = m_VideoDecoderCtx->codec->name;
    const int tableValue = hardwareOnlyCapabilityTable().value(QString(name), 0);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using capabilities table for decoder: %s -> %d",
                name, tableValue);
    return tableValue | CAPABILITY_PULL_RENDERER | CAPABILITY_KEEP_HEVC_SEI;
}
