// Making an audio output, and the device test of launch validation.
#include "streaming/audio/sdlaudiorenderer.h"
#include "streaming/session.h"

#include <QByteArray>

// CV_AUDIO picks the backend without regard to case: unset, empty or any casing of "sdl" gives the
// SDL renderer, and anything else is logged and yields null.
std::unique_ptr<IAudioRenderer> Session::createAudioRenderer(
    const OPUS_MULTISTREAM_CONFIGURATION* format)
{
    const QByteArray backend = qgetenv("CV_AUDIO");
    std::unique_ptr<IAudioRenderer> renderer;
    const QByteArray lowered = backend.toLower();
    if (lowered.isEmpty() || lowered == "sdl") {
        renderer = std::make_unique<SdlAudioRenderer>();
    }
    else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unknown audio backend: %s",
                     backend.constData());
        return nullptr;
    }

    // A renderer whose output would not open is destroyed here, and null is returned.
    if (!renderer->openOutput(format)) {
        return nullptr;
    }
    return renderer;
}

bool Session::testAudio(int audioConfiguration)
{
    OPUS_MULTISTREAM_CONFIGURATION format{};
    format.sampleRate = 48000;
    format.channelCount =
        static_cast<int>(CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(audioConfiguration));
    // 240 samples at 48000 Hz is a 5 ms frame; a true result means only that such an output could
    // be opened.
    format.samplesPerFrame = 240;
    return createAudioRenderer(&format) != nullptr;
}
