// The host's sound through the session's decode path: the Opus layouts the
// host describes (its "surround-params" lines, read by the core as for a
// stream), the packet duration the connection settles on, and then the host's
// packets, each decoded by the session's audio into SDL's output on the dummy
// driver. The output waits for nothing: its queue is emptied instead of
// waited on, and the core's backlog reads as empty, so that a packet never
// sleeps; one output per layout serves the whole run.
//
// Input: byte 0 bits 0-1 = channel count (2, 6, 8, 12), bit 2 = 10 ms packets
// (else 5 ms), bit 3 = the host's high-quality layout when it offers one,
// bit 4 = the first open of the output fails (the stream runs silent until
// the session tries again, 200 packets on); then the
// DESCRIBE answer's payload up to a NUL byte; then packets, each [length, 2
// bytes little-endian][bytes], length 0 = a lost packet, the last one cut at
// the end of the input.

#include "hostdescription.h"

#include "streaming/audio/sdlaudiorenderer.h"
#include "streaming/session/sessionaudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

void discardSdlLog(void*, int, SDL_LogPriority, const char*) {}

struct Run {
    Uint32 now = 1000;
    int failingOpens = 0;
};

// SDL's outputs, one per layout, opened once for the whole run: opening and
// closing a device costs tens of milliseconds, most of the time an input
// would take. The queue of a full output is emptied as if the device had
// played it, so that a packet never waits.
struct OpenedOutput {
    std::unique_ptr<SdlAudioRenderer> renderer; // null: it could not be opened
    std::string failure;
};
std::map<std::pair<int, int>, OpenedOutput>& openedOutputs()
{
    static auto* outputs = new std::map<std::pair<int, int>, OpenedOutput>;
    return *outputs;
}

// What the session holds: the run's output for its layout, its queue empty.
class SharedOutput : public IAudioRenderer
{
public:
    explicit SharedOutput(SdlAudioRenderer& output) : m_Output(output) { SDL_ClearQueuedAudio(output.device()); }

    bool openOutput(const OPUS_MULTISTREAM_CONFIGURATION*) override { return true; }
    void* sampleBuffer(int* sizeBytes) override { return m_Output.sampleBuffer(sizeBytes); }
    bool playSamples(int bytesWritten) override { return m_Output.playSamples(bytesWritten); }
    void adjustChannelMapping(OPUS_MULTISTREAM_CONFIGURATION* format) override
    {
        m_Output.adjustChannelMapping(format);
    }
    SampleFormat sampleFormat() override { return m_Output.sampleFormat(); }

private:
    SdlAudioRenderer& m_Output;
};

std::unique_ptr<IAudioRenderer> openOutput(Run& run, const OPUS_MULTISTREAM_CONFIGURATION* format,
                                           AudioOpenReport* report)
{
    run.now += 3; // opening takes time on the session's clock
    if (run.failingOpens > 0) {
        run.failingOpens--;
        report->failure = "no device";
        return nullptr;
    }
    OpenedOutput& opened = openedOutputs()[{format->channelCount, format->samplesPerFrame}];
    if (!opened.renderer && opened.failure.empty()) {
        SdlAudioRenderer::Pacing pacing;
        pacing.pendingCoreAudioMs = [] { return 0; };
        pacing.waitOneMs = [&opened] { SDL_ClearQueuedAudio(opened.renderer->device()); };
        opened.renderer = std::make_unique<SdlAudioRenderer>(pacing);
        opened.renderer->setQuiet(true);
        if (!opened.renderer->openOutput(format)) {
            opened.failure = opened.renderer->lastError();
            opened.renderer.reset();
        }
    }
    if (!opened.renderer) {
        report->failure = opened.failure;
        return nullptr;
    }
    return std::make_unique<SharedOutput>(*opened.renderer);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_LogSetOutputFunction(&discardSdlLog, nullptr);
    // Held for the whole run, so that each output's own init and quit only
    // count references instead of starting the driver every time.
    check(SDL_Init(SDL_INIT_AUDIO) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    static const int kChannelCounts[] = {2, 6, 8, 12};
    const uint8_t control = data[0];
    data++;
    size--;

    // The layouts as the core reads them from the host's description.
    const uint8_t* end = static_cast<const uint8_t*>(memchr(data, 0, size));
    const size_t textLength = end != nullptr ? size_t(end - data) : size;
    const std::string description(reinterpret_cast<const char*>(data), textLength);
    data += std::min(size, textLength + 1);
    size -= std::min(size, textLength + 1);

    static ZR_CONNECTION connection;
    memset(&connection.streamConfig, 0, sizeof(connection.streamConfig));
    connection.streamConfig.audioConfiguration = MAKE_AUDIO_CONFIGURATION(kChannelCounts[control & 3], 0x3F);
    RTSP_MSG describe;
    memset(&describe, 0, sizeof(describe));
    describe.payload = const_cast<char*>(description.c_str());
    describe.payloadLength = int(description.size());
    if (readOpusSurroundConfigurations(&connection, &describe) != 0) {
        return 0; // the connection ends before any sound
    }
    const bool high = (control & 8) != 0 && connection.hostOffersHighQualityAudio;
    OPUS_MULTISTREAM_CONFIGURATION format = high ? connection.opusConfigHigh : connection.opusConfigNormal;
    format.samplesPerFrame = 48 * ((control & 4) != 0 ? 10 : 5);

    Run run;
    run.failingOpens = (control & 16) != 0 ? 1 : 0;
    SessionAudio audio([&run](const OPUS_MULTISTREAM_CONFIGURATION* wanted,
                              AudioOpenReport* report) { return openOutput(run, wanted, report); },
                       [&run] { return run.now; });
    check(audio.init(&format) == 0);
    while (size >= 2) {
        const size_t length = std::min<size_t>(size_t(data[0] | (data[1] << 8)), size - 2);
        // A lost packet comes as the core hands it over: no data at all.
        audio.decodeAndPlay(length > 0 ? reinterpret_cast<const char*>(data + 2) : nullptr, int(length));
        run.now += 5;
        data += 2 + length;
        size -= 2 + length;
    }
    audio.cleanup();
    return 0;
}
