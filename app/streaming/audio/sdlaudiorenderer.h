// Audio output through SDL's default playback device in queue mode: no SDL
// callback, the decode thread queues each frame itself and waits while more
// than 50 ms are queued.
#pragma once

#include "streaming/audio/audiorenderer.h"

#include <SDL.h>

#include <functional>
#include <string>

class SdlAudioRenderer : public IAudioRenderer
{
public:
    // What the queueing decisions read and how they wait. Left empty, the
    // core's backlog and SDL_Delay; tests hold time still with their own.
    struct Pacing
    {
        std::function<int()> pendingCoreAudioMs;
        std::function<void()> waitOneMs;
    };

    explicit SdlAudioRenderer(Pacing pacing = {});
    ~SdlAudioRenderer() override;

    SdlAudioRenderer(const SdlAudioRenderer&) = delete;
    SdlAudioRenderer& operator=(const SdlAudioRenderer&) = delete;

    bool openOutput(const OPUS_MULTISTREAM_CONFIGURATION* format) override;
    void* sampleBuffer(int* sizeBytes) override;
    bool playSamples(int bytesWritten) override;
    SampleFormat sampleFormat() override { return SampleFormat::Float32; }

    // 0 while no device is open.
    SDL_AudioDeviceID device() const { return m_Device; }

    // With quiet set, a failed open logs nothing (ALSA's own lines
    // included) and leaves its reason in lastError() for the caller.
    void setQuiet(bool quiet) { m_Quiet = quiet; }
    const std::string& lastError() const { return m_LastError; }

private:
    void reportFailure(std::string text);

    Pacing m_Pacing;
    bool m_Quiet = false;
    bool m_AudioInitialized = false;
    std::string m_LastError;
    SDL_AudioDeviceID m_Device = 0;
    void* m_SampleBuffer = nullptr;
    Uint32 m_FrameSize = 0;
    Uint32 m_FrameDurationMs = 0;
};
