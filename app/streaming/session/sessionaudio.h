// The session's sound. The streaming core hands over the host's Opus packets
// one at a time on its audio decode thread; each is decoded straight into the
// output's buffer and queued. An output that breaks is made again every 200
// packets, and the packets that arrive while that takes are dropped so that
// playback does not start out behind.
#pragma once

#include "streaming/audio/audiorenderer.h"

#include <SDL.h>
#include <zrcore.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

struct OpusMSDecoder;

class SessionAudio
{
public:
    // Makes an output with its device open, or null; reports a failure as
    // the report asks.
    using RendererFactory = std::function<std::unique_ptr<IAudioRenderer>(
        const OPUS_MULTISTREAM_CONFIGURATION*, AudioOpenReport*)>;
    // Milliseconds on SDL's tick clock; tests hand in one they move themselves.
    using Clock = std::function<Uint32()>;

    explicit SessionAudio(RendererFactory factory = &SessionAudio::createRenderer,
                          Clock clock = SDL_GetTicks);
    ~SessionAudio();

    SessionAudio(const SessionAudio&) = delete;
    SessionAudio& operator=(const SessionAudio&) = delete;

    // An output for the format with its device open (the CV_AUDIO backend),
    // or null; a failure is reported as report asks (logged in full without
    // one).
    static std::unique_ptr<IAudioRenderer> createRenderer(
        const OPUS_MULTISTREAM_CONFIGURATION* format, AudioOpenReport* report = nullptr);
    // Whether an output with the channel count of the configuration opens.
    static bool outputOpens(int audioConfiguration);

    // The core's audio init, once a connection: opens the output for the
    // host's format. Always 0, so that a missing output never fails the
    // connection: the stream runs silent and later packets retry.
    int init(const OPUS_MULTISTREAM_CONFIGURATION* format);
    // The core's audio clean-up, once a connection.
    void cleanup();
    // One packet in sequence order; null data and length 0 for a lost one,
    // which the decoder conceals.
    void decodeAndPlay(const char* data, int length);

    // Written by the session loop on focus changes while the user asked for
    // silence in the background; read by the decode thread.
    void setFocusMuted(bool muted) { m_FocusMuted.store(muted, std::memory_order_relaxed); }

    // Packets taken since the session began (dropped ones not counted).
    int packetCount() const { return m_PacketCount.load(std::memory_order_relaxed); }
    bool hasOutput() const { return m_Output != nullptr; }

private:
    struct DecoderDeleter
    {
        void operator()(OpusMSDecoder* decoder) const;
    };

    bool setupOutput();

    RendererFactory m_Factory;
    Clock m_Clock;
    std::unique_ptr<IAudioRenderer> m_Output;
    std::unique_ptr<OpusMSDecoder, DecoderDeleter> m_Decoder;
    // As the core gave it, and the working copy after the output adjusted its
    // channel mapping: the decoder and the buffer size follow the copy.
    OPUS_MULTISTREAM_CONFIGURATION m_StreamFormat{};
    OPUS_MULTISTREAM_CONFIGURATION m_DecoderFormat{};
    // Both live as long as the session, across reconnects.
    std::atomic<int> m_PacketCount{0};
    Uint32 m_DropUntil = 0;  // 0: no drop window
    // Set from a failed open until an open succeeds, with the last reason.
    bool m_OpenFailing = false;
    std::string m_LastOpenFailure;
    std::atomic<bool> m_FocusMuted{false};
};
