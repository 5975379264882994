/*
 * Fills DecoderFacts by asking a caller-supplied factory for test decoders in a fixed order,
 * stopping as soon as each fact has an answer. probe turns a factory failure into a null pointer,
 * so each step only tests the pointer. Every decoder is scoped to its own if statement or loop and
 * is freed when that scope ends, before the next one is made.
 */
#include "sysprops/decoderprobe.h"

#include "settings/streamingpreferences.h"
#include "streaming/video/decoder.h"

#include <SDL.h>
#include <zrcore.h>

namespace DecoderProbe {

namespace {

// The reset discards anything a failing factory left in the out parameter.
std::unique_ptr<IVideoDecoder> probe(const Factory& factory, int selection, int format)
{
    std::unique_ptr<IVideoDecoder> decoder;
    if (!factory(selection, format, decoder)) {
        decoder.reset();
    }
    return decoder;
}

}  // namespace

DecoderFacts run(const Factory& factory)
{
    DecoderFacts facts;

    // A working hardware HEVC Main10 decoder answers all four facts, so no further probes run.
    if (auto decoder =
            probe(factory, StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_H265_MAIN10)) {
        facts.hasHardwareAcceleration = decoder->isHardwareAccelerated();
        facts.rendererAlwaysFullScreen = decoder->isAlwaysFullScreen();
        facts.maximumResolution = decoder->getDecoderMaxResolution();
        facts.supportsHdr = decoder->isHdrSupported();
        return facts;
    }

    // The first probe that yields a decoder decides supportsHdr, even when that decoder says no;
    // later entries are not tried.
    static const struct
    {
        int selection;
        int format;
    } kHdrProbes[] = {
        {StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_AV1_MAIN10},
        {StreamingPreferences::VDS_FORCE_SOFTWARE, VIDEO_FORMAT_H265_MAIN10},
        {StreamingPreferences::VDS_FORCE_SOFTWARE, VIDEO_FORMAT_AV1_MAIN10},
    };
    for (const auto& hdrProbe : kHdrProbes) {
        if (auto decoder = probe(factory, hdrProbe.selection, hdrProbe.format)) {
            facts.supportsHdr = decoder->isHdrSupported();
            break;
        }
    }

    // Hardware HEVC is tried first, then automatic H.264. If neither works, the facts keep their
    // defaults, including the resolution of -1 by -1.
    auto decoder = probe(factory, StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_H265);
    if (!decoder) {
        decoder = probe(factory, StreamingPreferences::VDS_AUTO, VIDEO_FORMAT_H264);
    }
    if (decoder) {
        facts.hasHardwareAcceleration = decoder->isHardwareAccelerated();
        facts.rendererAlwaysFullScreen = decoder->isAlwaysFullScreen();
        facts.maximumResolution = decoder->getDecoderMaxResolution();
    }
    else {
        // Nothing decodes: no hardware acceleration and no full-screen
        // restriction, so that the start-up check warns.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Failed to find ANY working H.264 or HEVC decoder!");
    }
    return facts;
}

}  // namespace DecoderProbe
