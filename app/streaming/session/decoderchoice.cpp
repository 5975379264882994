// Decoder creation for streams and probes, and the stream fields that depend
// on the decoder.
#include "streaming/session/decoderchoice.h"

#include "settings/streamingpreferences.h"
#include "streaming/session/session.h"
#include "streaming/session/sessioncallbacks.h"
#include "streaming/video/ffmpegvideodecoder.h"

namespace {

// An integer in the environment wins over the decoder's own answer, with a
// warning so that a forgotten override shows in the log.
int overriddenFromEnvironment(const char* variable, const char* what, int decoderValue)
{
    // ok stays false when the variable is unset or not an integer, and the decoder's value is then
    // kept.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    if (!ok) {
        return decoderValue;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using %s override: %d", what, value);
    return value;
}

}  // namespace

namespace DecoderChoice {

bool chooseDecoder(int videoDecoderSelection, int rendererSelection, SDL_Window* window,
                   int videoFormat, int width, int height, int frameRate, bool enableVsync,
                   bool enableFramePacing, bool enableVideoEnhancement, bool ignoreAspectRatio,
                   bool testOnly, std::unique_ptr<IVideoDecoder>& decoder)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "V-sync %s", enableVsync ? "enabled" : "disabled");

    // The record is zero-initialised, so any decoder parameter not set below starts at zero or
    // null.
    DECODER_PARAMETERS params{};
    params.window = window;
    params.videoDecoderSelection = videoDecoderSelection;
    params.rendererSelection = rendererSelection;
    params.videoFormat = videoFormat;
    params.width = width;
    params.height = height;
    params.frameRate = frameRate;
    params.enableVsync = enableVsync;
    params.enableFramePacing = enableFramePacing;
    // Enhancement runs on the GPU's video engine, which a software decoder skips.
    params.enableVideoEnhancement =
        enableVideoEnhancement && videoDecoderSelection != StreamingPreferences::VDS_FORCE_SOFTWARE;
    params.ignoreAspectRatio = ignoreAspectRatio;
    params.testOnly = testOnly;

    // Only this one decoder type is tried; if its initialize fails, there is no fallback.
    auto candidate = std::make_unique<FFmpegVideoDecoder>(testOnly);
    if (!candidate->initialize(&params)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to load FFmpeg decoder");
        // decoder is reset on failure too, so the caller cannot keep a decoder from an earlier
        // call.
        decoder.reset();
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "FFmpeg-based video decoder chosen");
    decoder = std::move(candidate);
    return true;
}

DecoderAvailability probeDecoderAvailability(SDL_Window* window, int videoDecoderSelection,
                                             int videoFormat, int width, int height, int frameRate)
{
    std::unique_ptr<IVideoDecoder> decoder;
    // The probe uses RS_PROBE_ONLY with testOnly true and vsync, pacing, enhancement and
    // aspect-ratio handling off. The decoder is destroyed on return and only its acceleration
    // answer is kept.
    if (!chooseDecoder(videoDecoderSelection, StreamingPreferences::RS_PROBE_ONLY, window,
                       videoFormat, width, height, frameRate, false, false, false, false, true,
                       decoder)) {
        return DA_NONE;
    }
    return decoder->isHardwareAccelerated() ? DA_HARDWARE : DA_SOFTWARE;
}

}  // namespace DecoderChoice

bool Session::populateDecoderProperties(SDL_Window* testWindow)
{
    std::unique_ptr<IVideoDecoder> decoder;
    // Probes in test mode with the first supported video format and the launch's width, height and
    // fps. supportedVideoFormats must not be empty, since first() is taken. The decoder is freed
    // on return.
    if (!DecoderChoice::chooseDecoder(
            m_Preferences->videoDecoderSelection, m_Preferences->rendererSelection, testWindow,
            m_Launch.supportedVideoFormats().first(), m_Launch.config().width,
            m_Launch.config().height, m_Launch.config().fps, false, false, false, false, true,
            decoder)) {
        return false;
    }

    // The launch's video callbacks depend on the capability bits this test decoder reports.
    m_Launch.videoCallbacks() = SessionCallbacks::video(decoder->getDecoderCapabilities());

    // Example: with COLOR_SPACE_OVERRIDE=2 the config gets 2 and a warning is logged, whatever the
    // decoder reports.
    m_Launch.config().colorSpace = overriddenFromEnvironment("COLOR_SPACE_OVERRIDE", "colorspace",
                                                             decoder->getDecoderColorspace());
    m_Launch.config().colorRange = overriddenFromEnvironment("COLOR_RANGE_OVERRIDE", "color range",
                                                             decoder->getDecoderColorRange());

    // This only ever turns full screen on; a decoder that is not always full screen leaves
    // m_IsFullScreen as it was.
    if (decoder->isAlwaysFullScreen()) {
        m_IsFullScreen = true;
    }
    return true;
}
