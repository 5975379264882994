// Audio receive path: block order, repair and give-up, resync, the rules
// that switch FEC off, decryption and the decode queue, driven datagram by
// datagram (parity made with the codec's own kernels and the fixed matrix).
#include "audioping.h"
#include "audiostream.h"
#include "connectionrecord.h"
#include "reedsolomon.h"
#include "zrinternal.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The connection's description the streams under test are handed (static: the
// modules keep it).
ZR_CONNECTION g_Connection;

// Every sample handed to the renderer, in delivery order. A null data pointer from the stream is
// stored as an empty vector, which the tests read as a lost-packet marker.
std::vector<std::vector<uint8_t>> g_Samples; // empty vector: a lost marker

void captureSample(char* data, int length)
{
    // Copies the bytes so the tests can compare them after the call has returned.
    g_Samples.emplace_back(data == nullptr ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + length));
}

// Builds a 12-byte RTP header before the payload. 0x80 is version 2 with no padding, extension or
// CSRC, and the second byte is the payload type with no marker bit. Sequence and timestamp are
// big-endian, so sequence 0x0102 gives bytes 1 and 2. The SSRC is 0x00001234.
std::vector<uint8_t> rtp(uint8_t payloadType, uint16_t sequence, uint32_t timestamp,
                         const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> p = {0x80,
                              payloadType,
                              uint8_t(sequence >> 8),
                              uint8_t(sequence),
                              uint8_t(timestamp >> 24),
                              uint8_t(timestamp >> 16),
                              uint8_t(timestamp >> 8),
                              uint8_t(timestamp),
                              0,
                              0,
                              0x12,
                              0x34};
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

// Gives each sequence number its own content: byte i is sequence * 7 + i modulo 256. Sequence 8
// starts 56, 57, 58, so a packet delivered in the wrong place fails the comparison.
std::vector<uint8_t> payloadFor(uint16_t sequence, size_t size = 20)
{
    std::vector<uint8_t> p(size);
    for (size_t i = 0; i < size; i++) {
        p[i] = uint8_t(sequence * 7 + i);
    }
    return p;
}

// The two parity shards of a block, computed with the fixed matrix.
std::vector<std::vector<uint8_t>> parity(uint16_t base, size_t size = 20)
{
    // A codec with 4 data and 2 parity shards, matching the stream's block of four packets.
    ReedSolomonCodec* codec = reedSolomonCreate(4, 2);
    std::vector<std::vector<uint8_t>> data, out(2, std::vector<uint8_t>(size));
    const uint8_t* sources[4];
    for (int i = 0; i < 4; i++) {
        data.push_back(payloadFor(uint16_t(base + i), size));
        // sources points into each inner vector's heap buffer, which stays put when data grows,
        // because moving a vector keeps its buffer.
        sources[i] = data.back().data();
    }
    uint8_t* outputs[2] = {out[0].data(), out[1].data()};
    // Both parity rows at once over the block's 4 payloads; for example, parity(8) covers
    // sequences 8 to 11, each shard size bytes long.
    codec->dotProduct(outputs, 2, sources, 4, audioFecParityRows(), 4, size);
    reedSolomonDestroy(codec);
    return out;
}

// Wraps a parity shard as the stream expects it. The inner 12-byte header holds the shard index,
// the data payload type, the block's base sequence, the base's timestamp (base * 5, as data()
// uses) and the SSRC. All of it goes inside an RTP packet of type 127 whose sequence follows the
// four data packets, so fec(1, 8, ...) goes out as sequence 13.
std::vector<uint8_t> fec(uint8_t index, uint16_t base, const std::vector<uint8_t>& shard, uint8_t dataType = 97)
{
    uint32_t ts = uint32_t(base) * 5;
    std::vector<uint8_t> header = {index,
                                   dataType,
                                   uint8_t(base >> 8),
                                   uint8_t(base),
                                   uint8_t(ts >> 24),
                                   uint8_t(ts >> 16),
                                   uint8_t(ts >> 8),
                                   uint8_t(ts),
                                   0,
                                   0,
                                   0x12,
                                   0x34};
    header.insert(header.end(), shard.begin(), shard.end());
    return rtp(127, uint16_t(base + 4 + index), ts, header);
}

class AudioStreamTest : public ::testing::Test
{
protected:
    // Resets everything a test depends on (log sink, samples, listener and connection record),
    // with 5 ms packets and encryption only when asked.
    void start(const char* version = "7.1.431.0", bool direct = true, bool encrypted = false)
    {
        zrtest::LogSink::instance().clear();
        g_Samples.clear();
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        zrTestInitConnectionRecord(&g_Connection, version);
        g_Connection.audioPacketMs = 5;
        g_Connection.legacyAudioEncryption = encrypted;
        g_Connection.audioCallbacks = AUDIO_RENDERER_CALLBACKS{};
        g_Connection.audioCallbacks.decodeAndPlaySample = captureSample;
        g_Connection.audioCallbacks.capabilities = direct ? CAPABILITY_DIRECT_SUBMIT : 0;
        fillAudioDefaults(&g_Connection.audioCallbacks);
        // The key is 16 bytes of 0x33, and the IV is zero except byte 3 = 9; encrypt() below
        // derives the same key and a per-packet IV from these.
        memset(g_Connection.streamConfig.remoteInputAesKey, 0x33, 16);
        memset(g_Connection.streamConfig.remoteInputAesIv, 0, 16);
        g_Connection.streamConfig.remoteInputAesIv[3] = 9;
        ASSERT_EQ(audioStreamInit(&g_Connection), 0);
        // What the receive loop does as it starts.
        startAudioResync();
        // Set only after the ASSERT above has passed, so TearDown never cleans up a stream whose
        // init failed.
        m_Started = true;
    }

    // Ends the resync period the way a pause in the audio does.
    void skipResync()
    {
        // A single empty datagram of payload type 0, then one receive time-out. After this, data
        // the test sends is no longer swallowed by the resync period.
        auto first = rtp(0, 0, 0, {});
        send(first);
        noteAudioReceiveTimeout();
    }

    // Synchronizes on the block before base: reception starts at base.
    void synchronizeAt(uint16_t base)
    {
        skipResync();
        // base is a block boundary (a multiple of 4), so base - 1 is the last packet of the block
        // before; synchronizeAt(8) sends 7, and the first packet expected is 8.
        send(rtp(97, uint16_t(base - 1), 0, payloadFor(uint16_t(base - 1))));
    }

    // Feeds the datagram straight to the processing function, with no socket or thread in between,
    // so any sample is captured before send returns.
    void send(std::vector<uint8_t> datagram) { processAudioDatagram(datagram.data(), int(datagram.size())); }
    void data(uint16_t sequence, size_t size = 20)
    {
        // Timestamps step by 5 per sequence, matching the 5 ms packets set in start().
        send(rtp(97, sequence, uint32_t(sequence) * 5, payloadFor(sequence, size)));
    }

    void TearDown() override
    {
        if (m_Started) {
            audioStreamCleanup();
        }
    }

    bool m_Started = false;
};

TEST_F(AudioStreamTest, InOrderPacketsGoOutAtOnce)
{
    start();
    synchronizeAt(8);
    for (uint16_t s = 8; s < 16; s++) {
        data(s);
        // Each packet goes out as it arrives, so after sequence s there are s - 7 samples: 8 gives
        // 1, and 15 gives 8.
        ASSERT_EQ(g_Samples.size(), size_t(s - 7));
        EXPECT_EQ(g_Samples.back(), payloadFor(s));
    }
}

TEST_F(AudioStreamTest, TwoLostPacketsAreRebuiltFromBothParityShards)
{
    start();
    synchronizeAt(8);
    auto shards = parity(8);
    data(8);
    data(11);
    // 9 and 10 are lost. With 8, 11 and one shard, the block has 3 of the 4 shards it needs, so
    // only 8 is out.
    send(fec(0, 8, shards[0]));
    EXPECT_EQ(g_Samples.size(), 1u);
    // The second shard makes 4, enough to rebuild 9 and 10; 9, 10 and 11 then follow 8 in order.
    send(fec(1, 8, shards[1]));
    ASSERT_EQ(g_Samples.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(g_Samples[size_t(i)], payloadFor(uint16_t(8 + i))) << i;
    }
    EXPECT_EQ(zrtest::LogSink::instance().text().find("Network dropped"), std::string::npos)
        << zrtest::LogSink::instance().text();
}

TEST_F(AudioStreamTest, AnIncompleteBlockIsGivenUpOnceTheNextBlockHasAPacket)
{
    start();
    synchronizeAt(8);
    data(8);
    data(9);
    data(11);
    EXPECT_EQ(g_Samples.size(), 2u);
    // 12 opens block 12 to 15, so block 8 is given up: 10 becomes a marker, 11 follows, and 12
    // goes out as the next in order, 5 samples in all.
    data(12);
    ASSERT_EQ(g_Samples.size(), 5u);
    EXPECT_TRUE(g_Samples[2].empty()) << "a lost marker in place of packet 10";
    EXPECT_EQ(g_Samples[3], payloadFor(11));
    EXPECT_EQ(g_Samples[4], payloadFor(12));
    EXPECT_NE(zrtest::LogSink::instance().text().find(
                  "Unable to recover audio data block 8 to 11 (3+0=3 received < 4 needed)\n"),
              std::string::npos);
}

TEST_F(AudioStreamTest, OutOfSequenceDataPausesFastRecoveryUntilSequencedDataComes)
{
    start();
    synchronizeAt(8);
    for (uint16_t s = 8; s < 12; s++) {
        data(s);
    }
    int64_t blockCreated = ZrGetMicroseconds();
    // 13 is held back from block 12, so 14 waits behind the gap.
    data(12);
    data(14);
    data(5); // late: before the oldest accepted block
    EXPECT_NE(
        zrtest::LogSink::instance().text().find("Leaving fast audio recovery mode after OOS audio data (5 < 12)\n"),
        std::string::npos);
    // Parity for block 16 creates a block after the head block 12, which would otherwise give
    // block 12 up.
    send(fec(0, 16, std::vector<uint8_t>(20)));
    if (ZrGetMicroseconds() - blockCreated >= audioBlockWaitUs()) {
        // A machine this slow let the block wait run out: the block is given
        // up for the later one all the same.
        ASSERT_EQ(g_Samples.size(), 8u);
        // 8 to 12 give five samples, then come the marker for 13 at index 5, then 14, then the
        // marker for 15.
        EXPECT_TRUE(g_Samples[5].empty());
        return;
    }
    // A later block exists, but the head block waits for its packet 13.
    EXPECT_EQ(g_Samples.size(), 5u);
    // Sequenced data switches fast recovery back on, as the log line below shows.
    data(13);
    EXPECT_NE(zrtest::LogSink::instance().text().find("Entering fast audio recovery mode after sequenced audio data\n"),
              std::string::npos);
    // 13 and 14 go out; with fast recovery back on, 15 is given up at once.
    ASSERT_EQ(g_Samples.size(), 8u);
    EXPECT_EQ(g_Samples[5], payloadFor(13));
    EXPECT_EQ(g_Samples[6], payloadFor(14));
    EXPECT_TRUE(g_Samples[7].empty());
    EXPECT_EQ(audioBlockWaitUs(), 30000);
}

TEST_F(AudioStreamTest, TheResyncPeriodDropsHalfASecondOfDataUnlessAPauseEndsIt)
{
    start();
    // 100 packets of 5 ms make 500 ms, all dropped, since no time-out is reported between them.
    for (uint16_t s = 0; s < 100; s++) {
        data(s);
        if (s < 96) {
            // Parity does not count towards the period.
            send(fec(0, uint16_t(s & ~3), std::vector<uint8_t>(20)));
        }
    }
    EXPECT_TRUE(g_Samples.empty());
    EXPECT_NE(zrtest::LogSink::instance().text().find("Initial audio resync period: 500 milliseconds\n"),
              std::string::npos);
    data(101); // synchronizes: reception starts at 104
    data(102);
    data(103);
    // 102 and 103 share the block of 101 and are not delivered; 104 is the first out.
    data(104);
    ASSERT_EQ(g_Samples.size(), 1u);
    EXPECT_EQ(g_Samples[0], payloadFor(104));
}

TEST_F(AudioStreamTest, MalformedParityIsDroppedAndContradictionsSwitchFecOff)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> datagram;
        const char* log;
        bool disablesFec;
    };
    // A type-127 packet with only 11 payload bytes, shorter than the 12-byte inner header: 12 + 11
    // = 23 bytes in all.
    std::vector<uint8_t> shortFec = rtp(127, 20, 0, std::vector<uint8_t>(11));
    std::vector<Case> cases = {
        {"short parity packet", shortFec, "RTP audio FEC packet too small: 23\n", false},
        {"third shard", fec(2, 8, std::vector<uint8_t>(20)), "Too many audio FEC shards: 2\n", false},
        {"unknown type", rtp(96, 8, 0, {1, 2, 3}), "Invalid RTP audio payload type: 96\n", false},
        {"base not a block boundary", fec(0, 9, std::vector<uint8_t>(20)),
         "Invalid FEC block base sequence number (got 9, expected 8)\n", true},
        {"size differs from the block", fec(0, 8, std::vector<uint8_t>(21)),
         "Audio block size mismatch (got 21, expected 20)\n", true},
    };
    // Malformed parity is only dropped, while a base or size that contradicts block 8 turns FEC
    // off. With FEC on, 30 gives up block 8: markers for 8, 10 and 11 around 9 make 4 samples.
    // With FEC off, only 30 comes out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        synchronizeAt(8);
        data(9); // out of order: held in block 8 (size 20)
        send(c.datagram);
        EXPECT_NE(zrtest::LogSink::instance().text().find(c.log), std::string::npos)
            << zrtest::LogSink::instance().text();
        EXPECT_EQ(zrtest::LogSink::instance().text().find("Audio FEC has been disabled") != std::string::npos,
                  c.disablesFec)
            << zrtest::LogSink::instance().text();
        // With FEC off, data goes straight out.
        data(30);
        // With FEC on, the later block gives up block 8 instead.
        EXPECT_EQ(g_Samples.size(), c.disablesFec ? 1u : 4u);
        // Each case needs a fresh stream; clearing m_Started keeps TearDown from cleaning up the
        // last one twice.
        audioStreamCleanup();
        m_Started = false;
    }
}

TEST_F(AudioStreamTest, AnOldHostGetsFecOffAndParityIsIgnored)
{
    start("7.1.414.0");
    EXPECT_NE(zrtest::LogSink::instance().text().find(
                  "Audio FEC has been disabled due to an incompatibility with your host's old software.\n"
                  "Audio quality may suffer on unreliable network connections due to lack of FEC!\n"),
              std::string::npos);
    skipResync();
    data(3);
    // The parity is ignored. 3 and 5 both go out, and the gap at 4 is only logged.
    send(fec(0, 0, std::vector<uint8_t>(20)));
    data(5);
    ASSERT_EQ(g_Samples.size(), 2u);
    EXPECT_NE(zrtest::LogSink::instance().text().find("Network dropped audio data (expected 4, but received 5)\n"),
              std::string::npos);
}

// AES-128-CBC with EVP's default padding, a key of 16 bytes of 0x33, and an IV whose first 4 bytes
// are 9 + sequence, big-endian. Sequence 40 gives 49 in byte 3. The output has room for plain +
// 16, since 3 bytes encrypt to 16.
std::vector<uint8_t> encrypt(uint16_t sequence, const std::vector<uint8_t>& plain)
{
    uint8_t key[16];
    memset(key, 0x33, 16);
    uint8_t iv[16] = {0};
    uint32_t word = 9u + sequence;
    iv[0] = uint8_t(word >> 24);
    iv[1] = uint8_t(word >> 16);
    iv[2] = uint8_t(word >> 8);
    iv[3] = uint8_t(word);
    std::vector<uint8_t> out(plain.size() + 16);
    int n = 0, f = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &f);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(n + f));
    return out;
}

TEST_F(AudioStreamTest, AFailedDecryptionDropsThePacketButKeepsItsPlaceInTheSequence)
{
    // Old host with legacy encryption: FEC is off, so each packet goes out as it arrives.
    start("7.1.414.0", true, true);
    skipResync();
    send(rtp(97, 40, 0, encrypt(40, {1, 2, 3})));
    send(rtp(97, 41, 0, std::vector<uint8_t>(15, 0xAB))); // not a whole block
    send(rtp(97, 42, 0, encrypt(42, {4, 5})));
    ASSERT_EQ(g_Samples.size(), 2u);
    EXPECT_EQ(g_Samples[0], (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(g_Samples[1], (std::vector<uint8_t>{4, 5}));
    EXPECT_NE(zrtest::LogSink::instance().text().find("Failed to decrypt audio packet (sequence number: 41)\n"),
              std::string::npos);
    // No drop is logged: 41 was received and kept its place, so 42 is next in sequence.
    EXPECT_EQ(zrtest::LogSink::instance().text().find("Network dropped"), std::string::npos)
        << zrtest::LogSink::instance().text();
}

TEST_F(AudioStreamTest, AQueueOverflowFlushesTheBacklogAndKeepsTheNewPacket)
{
    // Without direct submit, samples pass through the decode queue, whose pending duration is read
    // back below.
    start("7.1.414.0", false);
    skipResync();
    for (uint16_t s = 1; s <= 30; s++) {
        data(s);
    }
    // 30 packets of 5 ms each: 150 ms queued.
    EXPECT_EQ(ZrGetPendingAudioDuration(), 30 * 5);
    data(31);
    EXPECT_NE(zrtest::LogSink::instance().text().find("Audio packet queue overflow\n"), std::string::npos);
    // The flush leaves only the new packet's 5 ms.
    EXPECT_EQ(ZrGetPendingAudioDuration(), 5);
}

TEST_F(AudioStreamTest, SequenceNumbersWrapAroundWithinTheBlockOrder)
{
    start();
    // Block 65532 to 65535 is the last before the sequence wraps.
    synchronizeAt(65532);
    auto shards = parity(65532);
    data(65532);
    data(65534);
    data(65535);
    // Goes out as sequence 65532 + 4 + 1, which wraps to 1. Shard 1 with 65532, 65534 and 65535
    // makes the 4 needed to rebuild 65533.
    send(fec(1, 65532, shards[1]));
    data(0);
    // 65532, the rebuilt 65533, 65534, 65535, then 0 from the next block: 5 samples.
    ASSERT_EQ(g_Samples.size(), 5u);
    EXPECT_EQ(g_Samples[1], payloadFor(65533));
    EXPECT_EQ(g_Samples[3], payloadFor(65535));
    EXPECT_EQ(g_Samples[4], payloadFor(0));
}

// The receive loop on a loopback socket, set up in the order a connection
// sets it up: the stream is initialised before the SDP offer settles the
// packet duration, and the loop starts after it.
class AudioReceiveLoopTest : public ::testing::Test
{
protected:
    void prepare(int packetMs)
    {
        zrtest::LogSink::instance().clear();
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Delivered.clear();
        }
        // deliver is a plain callback with no context, so it reaches the running fixture through
        // this static pointer.
        m_Self = this;
        m_PacketMs = packetMs;
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        fillListenerDefaults(zrListenerForSetup());
        zrTestInitConnectionRecord(&g_Connection, "7.1.431.0");
        g_Connection.legacyAudioEncryption = false;
        g_Connection.highQualityAudioChosen = false;
        g_Connection.opusConfigNormal = OPUS_MULTISTREAM_CONFIGURATION{48000, 2, 1, 1, 0, {0, 1}};
        g_Connection.audioCallbacks = AUDIO_RENDERER_CALLBACKS{};
        g_Connection.audioCallbacks.decodeAndPlaySample = deliver;
        g_Connection.audioCallbacks.capabilities = CAPABILITY_DIRECT_SUBMIT;
        fillAudioDefaults(&g_Connection.audioCallbacks);

        // The receiver is bound to a loopback port chosen by the system and read back; the sender
        // is connected to it, so send needs no address.
        int receiver = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length), 0);
        setAudioSocket(receiver);
        m_Sender = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_EQ(connect(m_Sender, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

        g_Connection.audioPacketMs = 0; // not negotiated yet
        // Init sees a duration of 0, and the real one is set only afterwards; the dropped counts
        // checked below hold only if the duration is taken when the loop starts.
        ASSERT_EQ(audioStreamInit(&g_Connection), 0);
        m_Initialized = true;
        g_Connection.audioPacketMs = packetMs; // the SDP offer
    }

    void startLoop()
    {
        ASSERT_EQ(audioStreamStart(), 0);
        m_Started = true;
    }

    void finish()
    {
        // Each flag is cleared as its step is undone, so TearDown after an explicit finish does
        // nothing twice.
        if (m_Started) {
            audioStreamStop();
            m_Started = false;
        }
        if (m_Initialized) {
            audioStreamCleanup();
            m_Initialized = false;
        }
        if (m_Sender >= 0) {
            close(m_Sender);
            m_Sender = -1;
        }
    }

    void TearDown() override { finish(); }

    void sendData(uint16_t sequence)
    {
        // Timestamps step by the negotiated packet duration.
        auto datagram = rtp(97, sequence, uint32_t(sequence) * uint32_t(m_PacketMs), payloadFor(sequence));
        ASSERT_EQ(send(m_Sender, datagram.data(), datagram.size(), 0), ssize_t(datagram.size()));
    }

    std::vector<std::vector<uint8_t>> waitForDeliveries(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        // Waits up to 10 s for count samples and returns a copy either way, so a short result
        // fails the size assertion with the log attached.
        m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Delivered.size() >= count; });
        return m_Delivered;
    }

    static bool waitUntil(const std::function<bool()>& condition)
    {
        // Polls every millisecond; returns false once 10 s have passed.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static void deliver(char* data, int length)
    {
        // Runs on the receive loop's thread. The lock guards m_Delivered against the test thread,
        // and the notify wakes waitForDeliveries.
        std::lock_guard<std::mutex> lock(m_Self->m_Lock);
        m_Self->m_Delivered.emplace_back(data == nullptr ? std::vector<uint8_t>{}
                                                         : std::vector<uint8_t>(data, data + length));
        m_Self->m_Changed.notify_all();
    }

    static inline AudioReceiveLoopTest* m_Self = nullptr;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<std::vector<uint8_t>> m_Delivered;
    int m_PacketMs = 0;
    int m_Sender = -1;
    bool m_Initialized = false;
    bool m_Started = false;
};

TEST_F(AudioReceiveLoopTest, TheResyncPeriodDropsHalfASecondOfDataAtTheNegotiatedPacketDuration)
{
    struct Case {
        int packetMs;
        uint16_t dropped;
    };
    // 500 ms at 5 ms per packet drops 100 packets; at 10 ms it drops 50.
    for (const Case& c : {Case{5, 100}, Case{10, 50}}) {
        SCOPED_TRACE(std::to_string(c.packetMs) + " ms packets");
        prepare(c.packetMs);
        // The packet after the period only finds the next block boundary.
        uint16_t firstDelivered = uint16_t((c.dropped & ~3) + 4);
        // Queued before the loop starts, so that no pause ends the period.
        for (uint16_t s = 0; s < firstDelivered + 4; s++) {
            sendData(s);
        }
        startLoop();
        // At 5 ms, 100 & ~3 = 100, so 100 synchronizes on block 100 to 103 and 104 to 107 are
        // delivered. At 10 ms, 50 & ~3 = 48, so 50 synchronizes on block 48 to 51 and 52 to 55
        // follow.
        auto delivered = waitForDeliveries(4);
        ASSERT_EQ(delivered.size(), 4u) << zrtest::LogSink::instance().text();
        for (uint16_t i = 0; i < 4; i++) {
            EXPECT_EQ(delivered[i], payloadFor(uint16_t(firstDelivered + i))) << i;
        }
        EXPECT_TRUE(zrtest::LogSink::instance().contains("Initial audio resync period: 500 milliseconds\n"))
            << zrtest::LogSink::instance().text();
        // Ends the first case's stream and socket, so the next prepare starts fresh.
        finish();
    }
}

TEST_F(AudioReceiveLoopTest, APauseInsideTheResyncPeriodEndsItEarly)
{
    prepare(5);
    for (uint16_t s = 0; s < 10; s++) {
        sendData(s);
    }
    startLoop();
    // Waits until the period has begun before waiting for it to end.
    ASSERT_TRUE(waitUntil([] {
        return zrtest::LogSink::instance().contains("Initial audio resync period: 500 milliseconds\n");
    })) << zrtest::LogSink::instance().text();
    // Ten of the hundred packets are gone; the pause after them (one receive
    // time-out) ends the period.
    ASSERT_TRUE(waitUntil([] { return audioResyncPacketsLeft() == 0; }));
    for (uint16_t s = 10; s < 16; s++) {
        sendData(s);
    }
    // 10 finds the block boundary (12), 11 belongs to the block before it.
    auto delivered = waitForDeliveries(4);
    ASSERT_EQ(delivered.size(), 4u) << zrtest::LogSink::instance().text();
    for (uint16_t i = 0; i < 4; i++) {
        EXPECT_EQ(delivered[i], payloadFor(uint16_t(12 + i))) << i;
    }
}

} // namespace
