// Audio playback with time held still: SDL's output on the "dummy" driver with
// the core's backlog and the queue wait in the test's hands, and the session's
// packet path over real Opus packets with a clock the test moves.
#include "scopedenvironment.h"
#include "sdllogcapture.h"
#include "streaming/audio/sdlaudiorenderer.h"
#include "streaming/session/session.h"
#include "streaming/session/sessionaudio.h"

#include <gtest/gtest.h>
#include <opus_multistream.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

OPUS_MULTISTREAM_CONFIGURATION stereoFormat(int samplesPerFrame = 240)
{
    OPUS_MULTISTREAM_CONFIGURATION format{};
    format.sampleRate = 48000;
    format.channelCount = 2;
    format.streams = 1;
    format.coupledStreams = 1;
    format.samplesPerFrame = samplesPerFrame;
    format.mapping[0] = 0;
    format.mapping[1] = 1;
    return format;
}

// What `run` writes on the process's standard error (the ALSA library
// writes there itself, past every log sink).
std::string captureStandardError(const std::function<void()>& run)
{
    fflush(stderr);
    char path[] = "/tmp/corvantis-stderr-XXXXXX";
    const int file = mkstemp(path);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    run();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string written;
    char buffer[4096];
    lseek(file, 0, SEEK_SET);
    for (ssize_t n; (n = read(file, buffer, sizeof(buffer))) > 0;) {
        written.append(buffer, size_t(n));
    }
    close(file);
    unlink(path);
    return written;
}

// An SDL output on the dummy driver whose device the test holds, so that
// nothing drains the queue but the test itself.
class HeldOutput
{
public:
    explicit HeldOutput(int samplesPerFrame = 240)
    {
        SdlAudioRenderer::Pacing pacing;
        pacing.pendingCoreAudioMs = [this] { return pendingMs; };
        pacing.waitOneMs = [this] {
            waits++;
            if (waits == drainAfterWaits) {
                SDL_ClearQueuedAudio(renderer->device());
            }
        };
        renderer = std::make_unique<SdlAudioRenderer>(pacing);
        const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat(samplesPerFrame);
        opened = renderer->openOutput(&format);
        frameBytes = samplesPerFrame * 2 * int(sizeof(float));
        if (opened) {
            SDL_LockAudioDevice(renderer->device());
            SDL_ClearQueuedAudio(renderer->device());
        }
    }
    ~HeldOutput()
    {
        if (opened) {
            SDL_UnlockAudioDevice(renderer->device());
        }
    }

    Uint32 queuedBytes() const { return SDL_GetQueuedAudioSize(renderer->device()); }
    // One frame of silence through the output.
    bool playFrame()
    {
        int size = frameBytes;
        std::memset(renderer->sampleBuffer(&size), 0, size_t(size));
        return renderer->playSamples(frameBytes);
    }

    ScopedEnvironment driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<SdlAudioRenderer> renderer;
    bool opened = false;
    int frameBytes = 0;
    int pendingMs = 0;
    int waits = 0;
    int drainAfterWaits = -1;
};

TEST(SdlAudioOutput, DesiredBufferIsThreeFramesButNeverBelow480Samples)
{
    const struct {
        int samplesPerFrame;
        const char* desired;
    } cases[] = {
        {240, "Desired audio buffer: 720 samples (5760 bytes)"},
        {480, "Desired audio buffer: 1440 samples (11520 bytes)"},
        {120, "Desired audio buffer: 480 samples (3840 bytes)"},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        HeldOutput output(c.samplesPerFrame);
        ASSERT_TRUE(output.opened) << c.samplesPerFrame;
        EXPECT_TRUE(log.contains(c.desired)) << c.samplesPerFrame << "\n" << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains("SDL audio driver: dummy")) << c.samplesPerFrame;
    }
}

TEST(SdlAudioOutput, FramesAreDroppedWhileMoreThan30MsWaitInTheCore)
{
    const struct {
        int pendingMs;
        int bytes;
        bool queued;
    } cases[] = {
        {0, 1920, true},   {30, 1920, true}, {31, 1920, false},
        {35, 1920, false}, {0, 0, false}, // a packet that decoded to nothing
    };
    for (const auto& c : cases) {
        HeldOutput output;
        ASSERT_TRUE(output.opened);
        output.pendingMs = c.pendingMs;
        EXPECT_TRUE(output.renderer->playSamples(c.bytes)) << c.pendingMs << " ms, " << c.bytes;
        EXPECT_EQ(output.queuedBytes(), c.queued ? Uint32(c.bytes) : 0u) << c.pendingMs << " ms, " << c.bytes;
        EXPECT_EQ(output.waits, 0) << c.pendingMs << " ms, " << c.bytes;
    }
}

TEST(SdlAudioOutput, QueueIsHeldAt50MsForAtMost100Checks)
{
    const struct {
        const char* name;
        int framesQueued; // 5 ms each
        int drainAfterWaits;
        int waits;
    } cases[] = {
        {"50 ms queued", 10, -1, 0},
        {"55 ms queued, device drains after 3 ms", 11, 3, 3},
        {"55 ms queued, device stuck", 11, -1, 99},
    };
    for (const auto& c : cases) {
        HeldOutput output;
        ASSERT_TRUE(output.opened) << c.name;
        for (int i = 0; i < c.framesQueued; i++) {
            ASSERT_TRUE(output.playFrame()) << c.name;
        }
        ASSERT_EQ(output.waits, 0) << c.name;
        output.drainAfterWaits = c.drainAfterWaits;
        EXPECT_TRUE(output.playFrame()) << c.name;
        EXPECT_EQ(output.waits, c.waits) << c.name;
        // The frame is queued in every case, the stuck device's too.
        const int framesLeft = c.drainAfterWaits > 0 ? 1 : c.framesQueued + 1;
        EXPECT_EQ(output.queuedBytes(), Uint32(framesLeft * output.frameBytes)) << c.name;
    }
}

TEST(SdlAudioOutput, ClosedDeviceAsksForANewOutput)
{
    HeldOutput output;
    ASSERT_TRUE(output.opened);
    SDL_UnlockAudioDevice(output.renderer->device());
    output.opened = false;
    SDL_CloseAudioDevice(output.renderer->device());
    EXPECT_FALSE(output.playFrame());
}

TEST(SdlAudioOutput, AudioSystemThatDoesNotStartOpensNothing)
{
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlLogCapture log;
    EXPECT_FALSE(SessionAudio::outputOpens(AUDIO_CONFIGURATION_STEREO));
    EXPECT_TRUE(log.contains("SDL_InitSubSystem(SDL_INIT_AUDIO) failed: "));
    EXPECT_TRUE(log.contains("Failed to open audio device: "));
}

// A quiet attempt leaves its reason to the caller and writes nothing, not
// even the lines the ALSA library prints itself for a device that is not
// there (on a machine whose ALSA has a device, that half proves nothing).
TEST(SdlAudioOutput, QuietAttemptReportsItsFailureWithoutALine)
{
    const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
    for (const char* driver : {"no-such-driver", "alsa"}) {
        ScopedEnvironment chosen("SDL_AUDIODRIVER", driver);
        for (bool quiet : {false, true}) {
            SdlLogCapture log;
            AudioOpenReport report;
            report.quiet = quiet;
            std::unique_ptr<IAudioRenderer> output;
            const std::string written =
                captureStandardError([&] { output = SessionAudio::createRenderer(&format, &report); });
            if (output != nullptr) {
                GTEST_SKIP() << "this machine's " << driver << " has an output device";
            }
            EXPECT_EQ(report.failure.rfind("Failed to open audio device: ", 0), 0u) << driver << ": " << report.failure;
            EXPECT_EQ(log.count("Failed to open audio device: "), quiet ? 0 : 1) << driver;
            if (quiet) {
                EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << driver << ":\n" << written;
            }
        }
    }
}

// Stereo Opus packets of 5 ms, as the host sends them.
class OpusPackets
{
public:
    OpusPackets()
    {
        const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
        int error = 0;
        m_Encoder = opus_multistream_encoder_create(48000, 2, 1, 1, format.mapping,
                                                    OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    }
    ~OpusPackets() { opus_multistream_encoder_destroy(m_Encoder); }

    std::vector<unsigned char> next()
    {
        float pcm[240 * 2];
        for (int i = 0; i < 240; i++, m_Position++) {
            pcm[2 * i] = pcm[2 * i + 1] = 0.25f * std::sin(2 * float(M_PI) * 440 * m_Position / 48000);
        }
        std::vector<unsigned char> packet(1400);
        const int length = opus_multistream_encode_float(m_Encoder, pcm, 240, packet.data(), 1400);
        packet.resize(size_t(std::max(length, 0)));
        return packet;
    }

private:
    OpusMSEncoder* m_Encoder = nullptr;
    long m_Position = 0;
};

// An output that keeps what it is handed and breaks when told to.
class RecordingOutput : public IAudioRenderer
{
public:
    struct Record {
        int opened = 0;
        int destroyed = 0;
        std::vector<int> played; // bytes of each playSamples
        bool broken = false;
    };

    RecordingOutput(Record& record, SampleFormat format) : m_Record(record), m_Format(format) { m_Record.opened++; }
    ~RecordingOutput() override { m_Record.destroyed++; }

    bool openOutput(const OPUS_MULTISTREAM_CONFIGURATION*) override { return true; }
    void* sampleBuffer(int* sizeBytes) override
    {
        m_Buffer.resize(size_t(*sizeBytes));
        return m_Buffer.data();
    }
    bool playSamples(int bytesWritten) override
    {
        m_Record.played.push_back(bytesWritten);
        return !m_Record.broken;
    }
    SampleFormat sampleFormat() override { return m_Format; }

private:
    Record& m_Record;
    SampleFormat m_Format;
    std::vector<char> m_Buffer;
};

class SessionAudioTest : public ::testing::Test
{
protected:
    SessionAudio::RendererFactory factory(IAudioRenderer::SampleFormat format)
    {
        return [this, format](const OPUS_MULTISTREAM_CONFIGURATION*,
                              AudioOpenReport* report) -> std::unique_ptr<IAudioRenderer> {
            // Opening the device takes time on the session's clock.
            m_Now += m_OpenTakesMs;
            if (m_OutputMissing) {
                // As a real output reports: in full unless asked to be quiet.
                if (!report->quiet) {
                    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "full report: %s", m_Failure.c_str());
                }
                report->failure = m_Failure;
                m_QuietAttempts += report->quiet ? 1 : 0;
                return nullptr;
            }
            return std::make_unique<RecordingOutput>(m_Record, format);
        };
    }
    SessionAudio::Clock clock()
    {
        return [this] { return m_Now; };
    }
    void play(SessionAudio& audio, int packets)
    {
        for (int i = 0; i < packets; i++) {
            const std::vector<unsigned char> packet = m_Packets.next();
            audio.decodeAndPlay(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
            m_Now += 5;
        }
    }

    RecordingOutput::Record m_Record;
    OpusPackets m_Packets;
    Uint32 m_Now = 1000;
    Uint32 m_OpenTakesMs = 0;
    bool m_OutputMissing = false;
    std::string m_Failure = "no device";
    int m_QuietAttempts = 0;
};

TEST_F(SessionAudioTest, EachPacketIsDecodedIntoTheOutputsBuffer)
{
    const std::vector<unsigned char> packet = m_Packets.next();
    const char junk[] = {'\xff', '\xff', '\xff'};
    const struct {
        const char* name;
        IAudioRenderer::SampleFormat format;
        const char* data;
        int length;
        int bytesPlayed;
    } cases[] = {
        {"float", IAudioRenderer::SampleFormat::Float32, reinterpret_cast<const char*>(packet.data()),
         int(packet.size()), 240 * 2 * 4},
        {"16-bit", IAudioRenderer::SampleFormat::Signed16, reinterpret_cast<const char*>(packet.data()),
         int(packet.size()), 240 * 2 * 2},
        // A lost packet is concealed: a frame of samples all the same.
        {"lost", IAudioRenderer::SampleFormat::Float32, nullptr, 0, 240 * 2 * 4},
        // What the decoder refuses plays nothing.
        {"corrupt", IAudioRenderer::SampleFormat::Float32, junk, int(sizeof(junk)), 0},
    };
    for (const auto& c : cases) {
        m_Record = {};
        SessionAudio audio(factory(c.format), clock());
        const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
        EXPECT_EQ(audio.init(&format), 0) << c.name;
        audio.decodeAndPlay(c.data, c.length);
        EXPECT_EQ(m_Record.played, std::vector<int>{c.bytesPlayed}) << c.name;
        EXPECT_EQ(audio.packetCount(), 1) << c.name;
        audio.cleanup();
        EXPECT_EQ(m_Record.destroyed, 1) << c.name;
    }
}

TEST_F(SessionAudioTest, NoOutputNeverFailsTheConnection)
{
    const struct {
        const char* name;
        bool outputMissing;
        int streams; // 0: a format no decoder can be made for
        const char* logged;
    } cases[] = {
        {"no output", true, 1, nullptr},
        {"no decoder", false, 0, "Failed to create decoder: -1"},
    };
    for (const auto& c : cases) {
        m_Record = {};
        m_OutputMissing = c.outputMissing;
        SessionAudio audio(factory(IAudioRenderer::SampleFormat::Float32), clock());
        OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
        format.streams = c.streams;
        SdlLogCapture log;
        EXPECT_EQ(audio.init(&format), 0) << c.name;
        EXPECT_FALSE(audio.hasOutput()) << c.name;
        EXPECT_EQ(m_Record.opened, m_Record.destroyed) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        }
        play(audio, 3);
        EXPECT_EQ(audio.packetCount(), 3) << c.name;
        EXPECT_TRUE(m_Record.played.empty()) << c.name;
    }
}

TEST_F(SessionAudioTest, BrokenOutputIsMadeAgainEvery200PacketsThenDropsWhatCameMeanwhile)
{
    SessionAudio audio(factory(IAudioRenderer::SampleFormat::Float32), clock());
    const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
    audio.init(&format);
    play(audio, 10);
    m_Record.broken = true;
    SdlLogCapture log;
    play(audio, 1);
    EXPECT_TRUE(log.contains("Reinitializing audio renderer after failure"));
    EXPECT_FALSE(audio.hasOutput());
    EXPECT_EQ(m_Record.played.size(), 11u);

    // The first attempt finds no device; nothing is tried between multiples of 200.
    m_OutputMissing = true;
    play(audio, 189);
    EXPECT_EQ(audio.packetCount(), 200);
    EXPECT_EQ(m_Record.opened, 1);
    m_OutputMissing = false;
    m_Record.broken = false;
    play(audio, 199);
    EXPECT_EQ(m_Record.opened, 1);
    EXPECT_EQ(m_Record.played.size(), 11u);

    // The 400th opens the device, which takes 12 ms: packets arriving in the
    // 12 ms after that are dropped and not counted.
    m_OpenTakesMs = 12;
    play(audio, 1);
    EXPECT_EQ(audio.packetCount(), 400);
    EXPECT_TRUE(audio.hasOutput());
    EXPECT_TRUE(log.contains("Audio reinitialization took 12 ms - starting drop window"));
    play(audio, 2); // 5 and 10 ms into the window
    EXPECT_EQ(audio.packetCount(), 400);
    EXPECT_EQ(m_Record.played.size(), 11u);
    play(audio, 1); // 15 ms: the window is over
    EXPECT_EQ(audio.packetCount(), 401);
    EXPECT_EQ(m_Record.played.size(), 12u);
    EXPECT_EQ(log.count("Audio drop window has ended"), 1);
}

// An output that keeps failing is tried every 200 packets, about once a
// second: its failure is logged in full once, then a line only when the
// reason changes, and one when it opens at last.
TEST_F(SessionAudioTest, FailingOutputIsLoggedInFullOnceThenOnlyWhenItChanges)
{
    m_OutputMissing = true;
    SdlLogCapture log;
    SessionAudio audio(factory(IAudioRenderer::SampleFormat::Float32), clock());
    const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
    audio.init(&format);
    play(audio, 1000);
    EXPECT_EQ(m_QuietAttempts, 5);
    EXPECT_EQ(log.count("full report: no device"), 1);
    EXPECT_EQ(log.count("Audio output still failing"), 0);

    m_Failure = "device busy";
    play(audio, 600);
    EXPECT_EQ(m_QuietAttempts, 8);
    EXPECT_EQ(log.count("Audio output still failing: device busy"), 1);
    EXPECT_EQ(log.count("full report"), 1);

    m_OutputMissing = false;
    play(audio, 200);
    EXPECT_TRUE(audio.hasOutput());
    EXPECT_EQ(log.count("Audio output opened after failing"), 1);
    EXPECT_EQ(log.count("Audio output still failing"), 1);
}

TEST_F(SessionAudioTest, FocusMuteCountsPacketsWithoutDecodingOrReopening)
{
    SessionAudio audio(factory(IAudioRenderer::SampleFormat::Float32), clock());
    const OPUS_MULTISTREAM_CONFIGURATION format = stereoFormat();
    audio.init(&format);
    play(audio, 2);
    audio.setFocusMuted(true);
    play(audio, 3);
    EXPECT_EQ(audio.packetCount(), 5);
    EXPECT_EQ(m_Record.played.size(), 2u);

    // Muted, a lost output is not made again at the 200th packet either.
    audio.cleanup();
    play(audio, 195);
    EXPECT_EQ(audio.packetCount(), 200);
    EXPECT_EQ(m_Record.opened, 1);

    audio.setFocusMuted(false);
    play(audio, 200);
    EXPECT_EQ(m_Record.opened, 2);
    play(audio, 1);
    EXPECT_EQ(m_Record.played.size(), 3u);
}

} // namespace
