/*
 * Decodes the host's Opus packets straight into the output's sample buffer, and rebuilds a broken
 * output from the packet path. init stores the core's format and calls setupOutput. setupOutput
 * asks the factory for an output, lets the output adjust a copy of the format, and builds the
 * decoder from that copy. If the decoder cannot be made, it drops the output again. decodeAndPlay
 * counts packets and tears down both the output and the decoder when playing fails. On every 200th
 * counted packet with no output it calls setupOutput again, then drops packets for as long as that
 * call took.
 */
#include "streaming/session/sessionaudio.h"

#include "streaming/audio/sdlaudiorenderer.h"

#include <QByteArray>

#include <opus_multistream.h>

#include <utility>

namespace {

// A broken output is tried again this often, counted in packets: often
// enough to come back within a second or two, rarely enough not to hammer a
// device that is gone.
constexpr int kReinitPacketInterval = 200;

}  // namespace

void SessionAudio::DecoderDeleter::operator()(OpusMSDecoder* decoder) const
{
    opus_multistream_decoder_destroy(decoder);
}

SessionAudio::SessionAudio(RendererFactory factory, Clock clock)
    : m_Factory(std::move(factory)), m_Clock(std::move(clock))
{
}

SessionAudio::~SessionAudio() = default;

// The result of setupOutput is not checked. A failure leaves m_Output null, and decodeAndPlay
// retries on its own schedule.
int SessionAudio::init(const OPUS_MULTISTREAM_CONFIGURATION* format)
{
    // Kept as the core gave it, so each retry starts again from the unadjusted mapping.
    m_StreamFormat = *format;
    setupOutput();
    return 0;
}

void SessionAudio::cleanup()
{
    m_Output.reset();
    m_Decoder.reset();
}

bool SessionAudio::setupOutput()
{
    // The first failure is logged in full; while the output keeps failing,
    // a retry logs one line only when its reason changed.
    AudioOpenReport report;
    report.quiet = m_OpenFailing;
    m_Output = m_Factory(&m_StreamFormat, &report);
    if (!m_Output) {
        // Example: failures with reasons A, A, then B. The factory logs A in full, the second A
        // logs nothing, and B logs one "still failing" line.
        if (m_OpenFailing && report.failure != m_LastOpenFailure) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Audio output still failing: %s",
                        report.failure.c_str());
        }
        m_OpenFailing = true;
        m_LastOpenFailure = report.failure;
        return false;
    }
    // Clearing the failing state means the next failure is again logged in full by the factory.
    if (m_OpenFailing) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio output opened after failing");
        m_OpenFailing = false;
        m_LastOpenFailure.clear();
    }

    m_DecoderFormat = m_StreamFormat;
    // The output may remap channels; the decoder is built from the remapped copy so its sample
    // layout matches the buffer it fills.
    m_Output->adjustChannelMapping(&m_DecoderFormat);

    int error = OPUS_OK;
    m_Decoder.reset(opus_multistream_decoder_create(
        m_DecoderFormat.sampleRate, m_DecoderFormat.channelCount, m_DecoderFormat.streams,
        m_DecoderFormat.coupledStreams, m_DecoderFormat.mapping, &error));
    // Dropping the output too means decodeAndPlay never finds an output without a decoder.
    if (!m_Decoder) {
        m_Output.reset();
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create decoder: %d", error);
        return false;
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio stream has %d channels",
                m_DecoderFormat.channelCount);
    return true;
}

void SessionAudio::decodeAndPlay(const char* data, int length)
{
    // The decode thread is the core's; it plays from the first packet on, and
    // a late decode is heard as a gap.
    if (m_PacketCount.load(std::memory_order_relaxed) == 0 &&
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to set audio thread to high priority: %s",
                    SDL_GetError());
    }

    // Dropped packets return before the count, so they neither count nor move the retry schedule.
    // The Sint32 cast keeps the test right across the tick clock's wrap: m_DropUntil 5 against a
    // clock of 0xFFFFFFFE gives 7, still inside the window.
    if (m_DropUntil != 0) {
        if (static_cast<Sint32>(m_DropUntil - m_Clock()) > 0) {
            return;
        }
        m_DropUntil = 0;
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio drop window has ended");
    }

    const int count = m_PacketCount.fetch_add(1, std::memory_order_relaxed) + 1;

    // Muted packets are counted but not decoded, and the retry below is skipped while muted.
    if (m_FocusMuted.load(std::memory_order_relaxed)) {
        return;
    }

    if (m_Output) {
        const bool isFloat = m_Output->sampleFormat() == IAudioRenderer::SampleFormat::Float32;
        // Example: 2 channels of Float32 give 8 bytes per frame, so 240 samples per frame ask for
        // 1920 bytes.
        const int bytesPerFrameSample =
            m_DecoderFormat.channelCount * (isFloat ? int(sizeof(float)) : int(sizeof(opus_int16)));
        int size = m_DecoderFormat.samplesPerFrame * bytesPerFrameSample;
        void* buffer = m_Output->sampleBuffer(&size);
        if (buffer == nullptr) {
            return;
        }
        // The output may have granted less than asked, so decoding is capped at the frames that
        // fit.
        const int frames = size / bytesPerFrameSample;

        const auto* packet = reinterpret_cast<const unsigned char*>(data);
        const int decoded =
            isFloat ? opus_multistream_decode_float(m_Decoder.get(), packet, length,
                                                    static_cast<float*>(buffer), frames, 0)
                    : opus_multistream_decode(m_Decoder.get(), packet, length,
                                              static_cast<opus_int16*>(buffer), frames, 0);
        // A negative result, an Opus error, is played as 0 bytes.
        const int bytes = decoded > 0 ? decoded * bytesPerFrameSample : 0;

        if (!m_Output->playSamples(bytes)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Reinitializing audio renderer after failure");
            m_Decoder.reset();
            m_Output.reset();
        }
    }

    // Example: an output lost at packet 130 is next tried at packet 200, then at 400 while it
    // keeps failing.
    if (!m_Output && count % kReinitPacketInterval == 0) {
        const Uint32 start = m_Clock();
        if (setupOutput()) {
            // Packets kept arriving while the device opened; playing them now
            // would only add that much latency.
            const Uint32 now = m_Clock();
            // Example: start 1000 and now 1300 give m_DropUntil 1600.
            m_DropUntil = now + (now - start);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Audio reinitialization took %d ms - starting drop window",
                        static_cast<int>(now - start));
        }
    }
}

// Making an audio output, and the device test of launch validation.

std::unique_ptr<IAudioRenderer> SessionAudio::createRenderer(
    const OPUS_MULTISTREAM_CONFIGURATION* format, AudioOpenReport* report)
{
    const bool quiet = report != nullptr && report->quiet;
    const QByteArray backend = qgetenv("CV_AUDIO");
    const QByteArray lowered = backend.toLower();
    // Unset, empty, or "sdl" in any case selects SDL. Any other name fails without trying a
    // device, and the reason quotes the name as given.
    if (!lowered.isEmpty() && lowered != "sdl") {
        const std::string failure = "Unknown audio backend: " + backend.toStdString();
        if (!quiet) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", failure.c_str());
        }
        if (report != nullptr) {
            report->failure = failure;
        }
        return nullptr;
    }

    auto renderer = std::make_unique<SdlAudioRenderer>();
    renderer->setQuiet(quiet);
    if (!renderer->openOutput(format)) {
        if (report != nullptr) {
            // The renderer's last error becomes the reason, so a quiet retry can still compare
            // reasons.
            report->failure = renderer->lastError();
        }
        return nullptr;
    }
    return renderer;
}

bool SessionAudio::outputOpens(int audioConfiguration)
{
    // Streams, coupled streams and mapping stay zero; no decoder is made, so only the device open
    // is tested. A failure is logged in full, since no report is passed.
    OPUS_MULTISTREAM_CONFIGURATION format{};
    format.sampleRate = 48000;
    format.channelCount =
        static_cast<int>(CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(audioConfiguration));
    format.samplesPerFrame = 240;
    return createRenderer(&format) != nullptr;
}
