// Audio receive cost per data packet (RTP parsing, block bookkeeping, parity
// repair, AES-CBC decryption, hand-off to the renderer callback), next to
// libopus decoding one packet of the same stream: the figure that matters is
// how small the first is against the second.
#include "audiostream.h"
#include "reedsolomon.h"
#include "zrinternal.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <opus/opus.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The description the stream is handed.
ZR_CONNECTION benchConnection;

// Each sequence number moves the RTP timestamp on by this many milliseconds, and the stream is
// given the same packet length.
constexpr int kPacketMs = 5;
// 4 data packets per block × 16384 blocks = 65536, the whole 16-bit range, so replaying the stream
// from its start carries on past the wrap.
constexpr int kBlocks = 16384; // every sequence number once
const uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// A no-op log sink and a renderer callback that ignores what it is handed, so the timed work ends
// at the hand-off.
void quiet(const char*, ...) {}
void discard(char*, int) {}

// Encodes one stereo frame of a 1 kHz sine, the same in both channels: 240 samples at 48 kHz is 5
// ms, matching kPacketMs; with VBR off at 96 kbit/s it aims at 96000 × 0.005 / 8 = 60 bytes.
std::vector<uint8_t> opusFrame()
{
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(48000, 2, OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(96000));
    opus_encoder_ctl(encoder, OPUS_SET_VBR(0));
    std::vector<int16_t> pcm(240 * 2);
    for (int i = 0; i < 240; i++) {
        pcm[size_t(2 * i)] = pcm[size_t(2 * i + 1)] = int16_t(8000 * std::sin(2 * M_PI * 1000 * i / 48000.0));
    }
    std::vector<uint8_t> out(1500);
    int n = opus_encode(encoder, pcm.data(), 240, out.data(), int(out.size()));
    opus_encoder_destroy(encoder);
    out.resize(size_t(n));
    return out;
}

// AES-128-CBC with an IV that is zero except for the sequence number, big-endian, in bytes 2 and
// 3. The output has room for one block of padding, so a 60-byte frame comes out as 64 bytes.
std::vector<uint8_t> encrypt(uint16_t sequence, const std::vector<uint8_t>& plain)
{
    uint8_t iv[16] = {0};
    iv[2] = uint8_t(sequence >> 8);
    iv[3] = uint8_t(sequence);
    std::vector<uint8_t> out(plain.size() + 16);
    int n = 0, f = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, kKey, iv);
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &f);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(n + f));
    return out;
}

// Builds the 12-byte fixed RTP header: version byte, payload type, sequence and timestamp
// big-endian, then the SSRC.
std::vector<uint8_t> header(uint8_t type, uint16_t sequence, uint32_t timestamp)
{
    return {0x80,
            type,
            uint8_t(sequence >> 8),
            uint8_t(sequence),
            uint8_t(timestamp >> 24),
            uint8_t(timestamp >> 16),
            uint8_t(timestamp >> 8),
            uint8_t(timestamp),
            0,
            0,
            0,
            1};
}

// Every block of the stream: four data packets and two parity packets, the
// lost data packet of each block (if any) left out.
std::vector<std::vector<uint8_t>> makeStream(bool encrypted, int lostPerBlock)
{
    ReedSolomonCodec* codec = reedSolomonCreate(4, 2);
    std::vector<uint8_t> frame = opusFrame();
    std::vector<std::vector<uint8_t>> stream;
    for (int b = 0; b < kBlocks; b++) {
        uint16_t base = uint16_t(b * 4);
        std::vector<std::vector<uint8_t>> payloads;
        for (int i = 0; i < 4; i++) {
            payloads.push_back(encrypted ? encrypt(uint16_t(base + i), frame) : frame);
        }
        // All four payloads have one length, since they are the same frame padded to the same
        // size, so the first one sizes the parity shards.
        size_t size = payloads[0].size();
        std::vector<std::vector<uint8_t>> parity(2, std::vector<uint8_t>(size));
        const uint8_t* sources[4] = {payloads[0].data(), payloads[1].data(), payloads[2].data(), payloads[3].data()};
        uint8_t* outputs[2] = {parity[0].data(), parity[1].data()};
        codec->dotProduct(outputs, 2, sources, 4, audioFecParityRows(), 4, size);
        for (int i = 0; i < 4; i++) {
            // Drops the first lostPerBlock data packets of each block; with 1, the packet at
            // sequence base is the one the receiver has to rebuild from parity.
            if (i < lostPerBlock) {
                continue;
            }
            auto p = header(97, uint16_t(base + i), uint32_t(base + i) * kPacketMs);
            p.insert(p.end(), payloads[size_t(i)].begin(), payloads[size_t(i)].end());
            stream.push_back(p);
        }
        for (int i = 0; i < 2; i++) {
            auto p = header(127, uint16_t(base + 4 + i), uint32_t(base) * kPacketMs);
            // The parity payload starts with the shard index, the data payload type and the
            // block's base sequence big-endian, then bytes 4 to 11 of a fresh header (the block's
            // timestamp and the SSRC): 4 + 8 = 12 bytes before the shard.
            std::vector<uint8_t> fec = {uint8_t(i), 97, uint8_t(base >> 8), uint8_t(base)};
            auto ts = header(0, 0, uint32_t(base) * kPacketMs);
            fec.insert(fec.end(), ts.begin() + 4, ts.end());
            p.insert(p.end(), fec.begin(), fec.end());
            p.insert(p.end(), parity[size_t(i)].begin(), parity[size_t(i)].end());
            stream.push_back(p);
        }
    }
    reedSolomonDestroy(codec);
    return stream;
}

void runReceive(benchmark::State& state, bool encrypted, int lostPerBlock)
{
    auto stream = makeStream(encrypted, lostPerBlock);
    (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
    zrListenerForSetup()->logMessage = quiet;
    parseHostVersion("7.1.431.0", benchConnection.hostVersion);
    benchConnection.audioPacketMs = kPacketMs;
    benchConnection.legacyAudioEncryption = encrypted;
    benchConnection.audioCallbacks = AUDIO_RENDERER_CALLBACKS{};
    benchConnection.audioCallbacks.decodeAndPlaySample = discard;
    benchConnection.audioCallbacks.capabilities = CAPABILITY_DIRECT_SUBMIT;
    fillAudioDefaults(&benchConnection.audioCallbacks);
    // The stream gets the same key that encrypt() used.
    memcpy(benchConnection.streamConfig.remoteInputAesKey, kKey, 16);
    memset(benchConnection.streamConfig.remoteInputAesIv, 0, 16);
    audioStreamInit(&benchConnection);
    uint8_t first[12] = {0x80};
    processAudioDatagram(first, 12);
    noteAudioReceiveTimeout();

    // Each packet is copied into a scratch buffer before processing, so the prebuilt stream stays
    // as built; the copy is part of the timed work.
    std::vector<uint8_t> buffer(AUDIO_MAX_DATAGRAM);
    size_t next = 0;
    int64_t packets = 0;
    for (auto _ : state) {
        // One block per iteration: its data packets, then its parity.
        for (int i = 0; i < 6 - lostPerBlock; i++) {
            const auto& d = stream[next];
            next = (next + 1) % stream.size();
            memcpy(buffer.data(), d.data(), d.size());
            processAudioDatagram(buffer.data(), int(d.size()));
        }
        // Counts the block's four data packets even when one was lost, so the per-packet figures
        // of all variants divide by the same number.
        packets += 4;
    }
    audioStreamCleanup();
    state.SetItemsProcessed(packets);
    state.counters["ns_per_packet"] =
        benchmark::Counter(double(packets), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AudioReceiveClear(benchmark::State& state)
{
    runReceive(state, false, 0);
}
void BM_AudioReceiveEncrypted(benchmark::State& state)
{
    runReceive(state, true, 0);
}
void BM_AudioReceiveEncryptedOneLossRepaired(benchmark::State& state)
{
    runReceive(state, true, 1);
}

// Decodes the same frame four times per iteration, matching the four data packets that each
// receive iteration handles. The output holds 5760 samples per channel: 120 ms at 48 kHz, the
// largest Opus frame.
void BM_OpusDecodeSamePacket(benchmark::State& state)
{
    auto frame = opusFrame();
    int error = 0;
    OpusDecoder* decoder = opus_decoder_create(48000, 2, &error);
    std::vector<int16_t> pcm(5760 * 2);
    int64_t packets = 0;
    for (auto _ : state) {
        for (int i = 0; i < 4; i++) {
            benchmark::DoNotOptimize(opus_decode(decoder, frame.data(), int(frame.size()), pcm.data(), 5760, 0));
        }
        packets += 4;
    }
    opus_decoder_destroy(decoder);
    state.SetItemsProcessed(packets);
    state.counters["ns_per_packet"] =
        benchmark::Counter(double(packets), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AudioReceiveClear);
BENCHMARK(BM_AudioReceiveEncrypted);
BENCHMARK(BM_AudioReceiveEncryptedOneLossRepaired);
BENCHMARK(BM_OpusDecodeSamePacket);

} // namespace

BENCHMARK_MAIN();
