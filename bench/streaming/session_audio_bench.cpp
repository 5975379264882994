// The session's audio path per packet: SessionAudio::decodeAndPlay, which the
// core's decodeAndPlaySample callback runs, decoding into SdlAudioRenderer's
// buffer and queueing on SDL's "dummy" driver, beside a bare
// opus_multistream_decode_float of the same packets in the same run, for
// stereo and 7.1 streams of 5 ms packets as the host sends them. CPU time of
// the calling thread, median of interleaved rounds, and their ratio.
//
// Usage: session_audio_bench
#include "streaming/audio/sdlaudiorenderer.h"
#include "streaming/session/sessionaudio.h"

#include <opus_multistream.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Times the session's per-packet audio path against a bare Opus multistream decode of the same
// packets. encodeStream builds each layout's packets once, outside any timing. sessionNsPerPacket
// and bareNsPerPacket then alternate over kRounds rounds. Each measures the calling thread's CPU
// time per packet, and main prints both medians and their ratio. At 48 kHz, 240 samples make 5 ms,
// so kPackets of 2000 is 10 s of sound.
constexpr int kSamplesPerFrame = 240;
constexpr int kPackets = 2000; // 10 s of sound
// Odd, so median takes the true middle run, index 3 of 7.
constexpr int kRounds = 7;

// mapping holds one entry per output channel, 2 for stereo and 8 for 7.1, as formatOf and the Opus
// create calls expect.
struct Layout {
    const char* name;
    int channels;
    int streams;
    int coupled;
    std::vector<unsigned char> mapping;
};

// Only the calling thread's CPU time is counted, so work on other threads (such as SDL's audio
// device thread) falls outside every figure.
double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

OPUS_MULTISTREAM_CONFIGURATION formatOf(const Layout& layout)
{
    OPUS_MULTISTREAM_CONFIGURATION format{};
    format.sampleRate = 48000;
    format.channelCount = layout.channels;
    format.streams = layout.streams;
    format.coupledStreams = layout.coupled;
    format.samplesPerFrame = kSamplesPerFrame;
    std::copy(layout.mapping.begin(), layout.mapping.end(), format.mapping);
    return format;
}

// A tone per channel at 96 kbit/s a stream, constant bitrate.
std::vector<std::vector<unsigned char>> encodeStream(const Layout& layout)
{
    int error = 0;
    OpusMSEncoder* encoder =
        opus_multistream_encoder_create(48000, layout.channels, layout.streams, layout.coupled, layout.mapping.data(),
                                        OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    // The bitrate scales with the stream count: 96 kbit/s for stereo's one stream, 480 kbit/s for
    // 7.1's five.
    opus_multistream_encoder_ctl(encoder, OPUS_SET_BITRATE(96000 * layout.streams));
    opus_multistream_encoder_ctl(encoder, OPUS_SET_VBR(0));
    std::vector<float> pcm(size_t(kSamplesPerFrame * layout.channels));
    std::vector<std::vector<unsigned char>> packets;
    long position = 0;
    for (int p = 0; p < kPackets; p++) {
        for (int i = 0; i < kSamplesPerFrame; i++, position++) {
            for (int c = 0; c < layout.channels; c++) {
                pcm[size_t(i * layout.channels + c)] =
                    0.25f * std::sin(2 * float(M_PI) * 440 * std::pow(1.5f, c % 6) * position / 48000);
            }
        }
        // A 1400-byte buffer bounds each packet. A negative result from the encoder is clamped to
        // an empty packet rather than a negative size.
        std::vector<unsigned char> packet(1400);
        const int length =
            opus_multistream_encode_float(encoder, pcm.data(), kSamplesPerFrame, packet.data(), int(packet.size()));
        packet.resize(size_t(std::max(length, 0)));
        packets.push_back(std::move(packet));
    }
    opus_multistream_encoder_destroy(encoder);
    return packets;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values.
    return values[values.size() / 2];
}

double sessionNsPerPacket(const Layout& layout, const std::vector<std::vector<unsigned char>>& packets)
{
    // The dummy device drains its queue in real time, far slower than the
    // packets come here; emptying it when the output would wait plays it at
    // once, so no wait is timed.
    SdlAudioRenderer* renderer = nullptr;
    // renderer is set inside the factory before openOutput runs, so waitOneMs can reach the device
    // through it.
    SessionAudio audio(
        [&renderer](const OPUS_MULTISTREAM_CONFIGURATION* format, AudioOpenReport*) -> std::unique_ptr<IAudioRenderer> {
            SdlAudioRenderer::Pacing pacing;
            // Reporting no core-side audio pending leaves the dummy device's queue as the
            // renderer's only backlog.
            pacing.pendingCoreAudioMs = [] { return 0; };
            pacing.waitOneMs = [&renderer] { SDL_ClearQueuedAudio(renderer->device()); };
            auto output = std::make_unique<SdlAudioRenderer>(pacing);
            renderer = output.get();
            if (!output->openOutput(format)) {
                return nullptr;
            }
            return output;
        });
    const OPUS_MULTISTREAM_CONFIGURATION format = formatOf(layout);
    audio.init(&format);
    // Without an output the session path would skip playback, so the run stops instead of timing a
    // shorter path.
    if (!audio.hasOutput()) {
        std::fprintf(stderr, "no SDL output: %s\n", SDL_GetError());
        std::exit(1);
    }
    const double start = threadCpuNs();
    for (const auto& packet : packets) {
        audio.decodeAndPlay(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
    }
    // The mean per packet, over all 2000 packets.
    const double ns = (threadCpuNs() - start) / double(packets.size());
    audio.cleanup();
    return ns;
}

double bareNsPerPacket(const Layout& layout, const std::vector<std::vector<unsigned char>>& packets)
{
    int error = 0;
    OpusMSDecoder* decoder = opus_multistream_decoder_create(48000, layout.channels, layout.streams, layout.coupled,
                                                             layout.mapping.data(), &error);
    std::vector<float> pcm(size_t(kSamplesPerFrame * layout.channels));
    const double start = threadCpuNs();
    for (const auto& packet : packets) {
        opus_multistream_decode_float(decoder, packet.data(), int(packet.size()), pcm.data(), kSamplesPerFrame, 0);
    }
    const double ns = (threadCpuNs() - start) / double(packets.size());
    opus_multistream_decoder_destroy(decoder);
    return ns;
}

} // namespace

int main()
{
    // This must precede any SDL audio initialisation for the dummy driver to be picked. Overwrite
    // is 1, so any driver already chosen in the environment is replaced.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);

    const Layout layouts[] = {
        {"stereo", 2, 1, 1, {0, 1}},
        {"7.1", 8, 5, 3, {0, 1, 4, 5, 6, 7, 2, 3}},
    };
    std::printf("%d packets of 5 ms, median of %d interleaved rounds, thread CPU time\n\n", kPackets, kRounds);
    std::printf("%-7s %16s %16s %8s\n", "layout", "session ns/pkt", "bare opus ns/pkt", "ratio");
    for (const Layout& layout : layouts) {
        const auto packets = encodeStream(layout);
        std::vector<double> session;
        std::vector<double> bare;
        // Alternating session and bare runs within a round spreads machine drift over both figures
        // alike.
        for (int round = 0; round < kRounds; round++) {
            session.push_back(sessionNsPerPacket(layout, packets));
            bare.push_back(bareNsPerPacket(layout, packets));
        }
        const double s = median(session);
        const double b = median(bare);
        // A ratio above 1 means the session path costs more thread CPU per packet than the bare
        // decode.
        std::printf("%-7s %16.0f %16.0f %8.3f\n", layout.name, s, b, s / b);
    }
    return 0;
}
