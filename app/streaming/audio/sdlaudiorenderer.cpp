/*
 * Plays decoded float frames through one SDL playback device in queue mode. The constructor fills
 * any unset pacing hooks. openOutput initializes SDL audio once per object, opens the default
 * device at the stream's rate and channel count, allocates a one-frame buffer and unpauses the
 * device. The caller writes each frame into that buffer and passes its size to playSamples, which
 * drops the frame, waits for room or queues it. Failures pass through reportFailure, and the
 * destructor closes the device and quits SDL audio only if this object started it.
 */
#include "streaming/audio/sdlaudiorenderer.h"

#include "streaming/audio/alsadiagnostics.h"

#include <algorithm>
#include <utility>

namespace {

// Frames queued beyond this only add latency.
constexpr Uint32 kMaxQueuedMs = 50;
// With a one-millisecond wait between checks, a frame waits at most 99 ms before it is queued
// anyway.
constexpr int kMaxQueueChecks = 100;
constexpr int kMaxPendingCoreAudioMs = 30;

}  // namespace

SdlAudioRenderer::SdlAudioRenderer(Pacing pacing) : m_Pacing(std::move(pacing))
{
    // Empty hooks fall back to the core's own backlog figure and a real 1 ms delay.
    if (!m_Pacing.pendingCoreAudioMs) {
        m_Pacing.pendingCoreAudioMs = [] { return ZrGetPendingAudioDuration(); };
    }
    if (!m_Pacing.waitOneMs) {
        m_Pacing.waitOneMs = [] { SDL_Delay(1); };
    }
}

SdlAudioRenderer::~SdlAudioRenderer()
{
    if (m_Device != 0) {
        SDL_PauseAudioDevice(m_Device, 1);
        SDL_CloseAudioDevice(m_Device);
    }
    SDL_free(m_SampleBuffer);
    // The flag is set only after a successful init, so each SDL_InitSubSystem done by this object
    // is matched by exactly one quit here.
    if (m_AudioInitialized) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioRenderer::reportFailure(std::string text)
{
    if (!m_Quiet) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
    }
    m_LastError = std::move(text);
}

bool SdlAudioRenderer::openOutput(const OPUS_MULTISTREAM_CONFIGURATION* format)
{
    if (!m_AudioInitialized) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportFailure(
                std::string("Failed to open audio device: SDL_InitSubSystem(SDL_INIT_AUDIO) "
                            "failed: ") +
                SDL_GetError());
            return false;
        }
        m_AudioInitialized = true;
    }
    if (m_Quiet) {
        // Quieting happens before the device is opened, so ALSA's lines from a failed open are
        // already silenced.
        quietAlsaDiagnostics();
    }

    SDL_AudioSpec want{};
    want.freq = format->sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(format->channelCount);
    // Three frames of room, and never so few samples that SDL's own
    // scheduling starves the device.
    want.samples = static_cast<Uint16>(std::max(480, 3 * format->samplesPerFrame));

    // The arithmetic is integer: 240 samples at 48000 Hz gives 240 / 48 = 5 ms.
    m_FrameDurationMs = static_cast<Uint32>(format->samplesPerFrame / (format->sampleRate / 1000));
    // A 240-sample stereo frame takes 4 * 240 * 2 = 1920 bytes.
    m_FrameSize =
        static_cast<Uint32>(sizeof(float) * format->samplesPerFrame * format->channelCount);

    SDL_AudioSpec have{};
    // A null name picks the default device, and with no allowed changes SDL converts to the
    // requested format; have is only logged.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_Device == 0) {
        reportFailure(std::string("Failed to open audio device: ") + SDL_GetError());
        return false;
    }

    m_SampleBuffer = SDL_malloc(m_FrameSize);
    if (m_SampleBuffer == nullptr) {
        reportFailure("Failed to allocate audio buffer");
        return false;
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Desired audio buffer: %u samples (%u bytes)",
                want.samples, static_cast<unsigned>(want.samples * want.channels * sizeof(float)));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Obtained audio buffer: %u samples (%u bytes)",
                have.samples, have.size);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL audio driver: %s", SDL_GetCurrentAudioDriver());

    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

// The buffer always holds exactly one frame of m_FrameSize bytes; the requested size is not
// consulted.
void* SdlAudioRenderer::sampleBuffer(int*)
{
    return m_SampleBuffer;
}

bool SdlAudioRenderer::playSamples(int bytesWritten)
{
    if (bytesWritten == 0) {
        return true;
    }
    // Behind by more than a few frames: drop this one to catch up.
    if (m_Pacing.pendingCoreAudioMs() > kMaxPendingCoreAudioMs) {
        return true;
    }

    // A device that stays full past the last check gets the frame all the
    // same: waiting longer would only back up the core.
    for (int check = 1; check <= kMaxQueueChecks; check++) {
        if (SDL_GetAudioDeviceStatus(m_Device) == SDL_AUDIO_STOPPED) {
            // A stopped device returns false so that the caller rebuilds the output.
            return false;
        }
        const Uint32 queuedMs =
            (SDL_GetQueuedAudioSize(m_Device) / m_FrameSize) * m_FrameDurationMs;
        if (queuedMs <= kMaxQueuedMs || check == kMaxQueueChecks) {
            break;
        }
        m_Pacing.waitOneMs();
    }

    // A failed queue is logged but still reports success, so the output is kept.
    if (SDL_QueueAudio(m_Device, m_SampleBuffer, static_cast<Uint32>(bytesWritten)) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue audio sample: %s",
                     SDL_GetError());
    }
    return true;
}
