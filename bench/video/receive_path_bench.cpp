// Cost of the video receive path per datagram (AES-GCM decryption, header
// checks, RTP video queue with FEC, depacketizer) at 1080p and 4K bitrates,
// and the time from a frame's last datagram to its decode unit.
#include "videotestkit.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

using namespace zrtest;

namespace {

// One packet size serves the host packetizer that builds the stream, the receiver's stream
// configuration and the size of its block buffers, so all three agree.
constexpr int kPacketSize = 1392;

// Each scenario sets the per-frame bitstream size as megabits·10⁶/8/fps: 20 Mbit/s at 60 fps gives
// 41 666 bytes, and 150 Mbit/s at 120 fps gives 156 250 bytes.
struct Scenario {
    const char* name;
    int fps;
    int megabits;
    int frames;
};

// 1080p60 at 20 Mbit/s and 4K120 at 150 Mbit/s: frames of about 42 kB and
// 156 kB, each with a key frame at the start and 20 % parity.
const Scenario kScenarios[] = {{"1080p60_20Mbps", 60, 20, 240}, {"4K120_150Mbps", 120, 150, 240}};

// Swallows every log line the receive path writes during the runs.
void quietLog(const char*, ...) {}

// The decoder callback receives only the unit, so the start time of the datagram being processed
// and the collected latencies live in globals.
uint64_t lastDatagramStartNs;
std::vector<double> latencySamples;

uint64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Each unit counts as one frame. Its latency runs from the start of the datagram that was being
// processed when the unit was handed over.
int discardUnit(PDECODE_UNIT unit)
{
    benchmark::DoNotOptimize(unit->fullLength);
    latencySamples.push_back(static_cast<double>(nowNs() - lastDatagramStartNs));
    return DECODE_STATUS_OK;
}

// Drops every control report. The one report that must return a value answers true.
const VIDEO_CONTROL_REPORTS kSilentReports = {
    [](uint32_t) {},
    [](uint32_t) {},
    [](uint32_t, uint8_t, uint16_t, uint16_t) {},
    [](const uint8_t*) { return true; },
    [](uint32_t) {},
    [](uint32_t) {},
    []() {},
};

// Runs both while streams are built and at each receiver restart. seal() encrypts with this same
// key in videoConnection, so the sender and receiver keys always match.
void configure(bool encrypted)
{
    parseHostVersion("7.1.431.-1", videoConnection.hostVersion);
    videoConnection.chosenVideoFormat = VIDEO_FORMAT_H265;
    videoConnection.hostRfiSupported = false;
    videoConnection.streamEncryption = encrypted ? STREAM_ENCRYPTION_VIDEO : 0;
    memset(&videoConnection.streamConfig, 0, sizeof(videoConnection.streamConfig));
    videoConnection.streamConfig.packetSize = kPacketSize;
    for (int i = 0; i < 16; i++)
        videoConnection.streamConfig.remoteInputAesKey[i] = static_cast<uint8_t>(i * 3);
    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->logMessage = quietLog;
    fillDecoderDefaults(&videoConnection.decoderCallbacks);
    videoConnection.decoderCallbacks.submitDecodeUnit = discardUnit;
    videoConnection.decoderCallbacks.capabilities = CAPABILITY_DIRECT_SUBMIT;
    setVideoControlReports(&kSilentReports);
}

// Builds a 32-byte header followed by the ciphertext. Bytes 0–7 hold the counter and 8–11 stay
// zero, and together they form GCM's default 12-byte IV. The frame number goes in bytes 12–15 and
// the tag in bytes 16–31. Distinct counters keep each IV distinct.
Bytes seal(const Bytes& packet, uint32_t frame, uint64_t counter)
{
    Bytes out(32 + packet.size());
    memcpy(&out[0], &counter, 8);
    putLe32(&out[12], frame);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, videoConnection.streamConfig.remoteInputAesKey, out.data());
    EVP_EncryptUpdate(ctx, &out[32], &length, packet.data(), static_cast<int>(packet.size()));
    EVP_EncryptFinal_ex(ctx, &out[32 + length], &length);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, &out[16]);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// The datagrams of a whole stream; with loss, one data packet per FEC
// block is missing, so that every block goes through recovery.
std::vector<Bytes> makeStream(const Scenario& scenario, bool encrypted, bool loss)
{
    configure(encrypted);
    HostPacketizer host(kPacketSize, "7.1.431.-1");
    std::mt19937 rng(7);
    // With 1080p60 (41 666 bytes) one FEC block is used. With 4K120 (156 250 bytes, over 120 000)
    // two blocks are used.
    const size_t frameBytes = static_cast<size_t>(scenario.megabits) * 1000000 / 8 / scenario.fps;
    std::vector<Bytes> out;
    uint64_t counter = 1;
    for (int frame = 1; frame <= scenario.frames; frame++) {
        // Slice bytes without zeros hold no start code, like real slices.
        Bytes slice = nal(frame == 1 ? 19 << 1 : 1 << 1, frameBytes);
        for (size_t i = 6; i < slice.size(); i++)
            slice[i] = static_cast<uint8_t>(rng() | 1);
        Bytes bitstream = frame == 1 ? concat({nal(32 << 1, 20), nal(33 << 1, 40), nal(34 << 1, 8), slice}) : slice;
        auto packets = host.frame(static_cast<uint32_t>(frame), bitstream,
                                  {.frameType = static_cast<uint8_t>(frame == 1 ? 2 : 1),
                                   .fecPercentage = 20,
                                   .blocks = frameBytes > 120000 ? 2 : 1});
        // Drops the first packet with shard index 1 seen in each new block. Only kept packets
        // consume a counter value.
        int previousBlock = -1;
        for (const Bytes& p : packets) {
            int block = (p[16 + 11] >> 4) & 3;
            uint32_t shard = (getLe32(&p[16 + 12]) >> 12) & 0x3FF;
            if (loss && block != previousBlock && shard == 1) {
                previousBlock = block;
                continue;
            }
            out.push_back(encrypted ? seal(p, static_cast<uint32_t>(frame), counter++) : p);
        }
    }
    return out;
}

void runStream(benchmark::State& state, const std::vector<Bytes>& stream, bool encrypted)
{
    configure(encrypted);
    videoStreamInit(&videoConnection);
    const size_t blockSize = videoPacketBlockSize(kPacketSize);
    std::vector<uint8_t> encryptedBuffer(videoShardSize(kPacketSize) + ENCRYPTED_VIDEO_HEADER_SIZE);
    uint8_t* block = nullptr;
    size_t next = 0;
    latencySamples.clear();
    // When the stream is exhausted, the receiver is torn down and reinitialised with the clock
    // paused, so frame numbers start again at 1 without timing the reset.
    for (auto _ : state) {
        if (next == stream.size()) {
            state.PauseTiming();
            videoStreamCleanup();
            configure(encrypted);
            videoStreamInit(&videoConnection);
            next = 0;
            state.ResumeTiming();
        }
        const Bytes& datagram = stream[next++];
        // The socket's copy into the receive buffer is part of the path.
        lastDatagramStartNs = nowNs();
        // A true return from processVideoDatagram leaves the block with the receiver, so a fresh
        // one is allocated for the next datagram. Otherwise the same block is reused.
        if (block == nullptr)
            block = static_cast<uint8_t*>(malloc(blockSize));
        uint8_t* target = encrypted ? encryptedBuffer.data() : block;
        memcpy(target, datagram.data(), datagram.size());
        if (processVideoDatagram(target, static_cast<int>(datagram.size()), block))
            block = nullptr;
    }
    free(block);
    videoStreamCleanup();
    // The percentiles are indexed on the sorted samples: with 480 units, p50 is element 240 and
    // p99 is element 475.
    std::sort(latencySamples.begin(), latencySamples.end());
    state.counters["frames"] = static_cast<double>(latencySamples.size());
    if (!latencySamples.empty()) {
        state.counters["last_packet_to_unit_p50_ns"] = latencySamples[latencySamples.size() / 2];
        state.counters["last_packet_to_unit_p99_ns"] = latencySamples[latencySamples.size() * 99 / 100];
    }
    state.SetItemsProcessed(state.iterations());
    // Each iteration counts as the size of the stream's first datagram.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.front().size()));
}

void registerAll()
{
    for (const Scenario& scenario : kScenarios) {
        for (bool encrypted : {false, true}) {
            for (bool loss : {false, true}) {
                std::string name = std::string("ReceivePath/") + scenario.name + (encrypted ? "/aes_gcm" : "/plain") +
                                   (loss ? "/one_loss_per_block" : "/no_loss");
                // Every stream is built once at registration. The shared pointer keeps it alive in
                // the copied lambda across the benchmark's repetitions. In total there are 2
                // scenarios × 2 encryption modes × 2 loss modes, giving 8 benchmarks.
                auto stream = std::make_shared<std::vector<Bytes>>(makeStream(scenario, encrypted, loss));
                benchmark::RegisterBenchmark(name.c_str(), [stream, encrypted](benchmark::State& state) {
                    runStream(state, *stream, encrypted);
                })->Unit(benchmark::kNanosecond);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Registration comes first so that the command-line filters parsed by Initialize can select
    // among these benchmarks.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
