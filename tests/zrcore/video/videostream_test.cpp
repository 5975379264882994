// Video stream: the receive checks and AES-GCM envelope, and the real
// socket, threads and pings against a host socket on loopback.
#include "videotestkit.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <condition_variable>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace zrtest;

namespace {

// Key-frame bitstream shared by several tests: three NAL units from nal() with size arguments 10,
// 4 and 2000, the last filled with 0x31. The decoded unit is compared against it byte for byte.
const Bytes keyFrameBitstream = concat({nal(0x67, 10), nal(0x68, 4), nal(0x65, 2000, 0x31)});

// Wraps one packet the way the receiver expects under STREAM_ENCRYPTION_VIDEO. Bytes 0-7 hold
// counter, low byte first; bytes 8-11 hold "VIDE"; bytes 12-15 hold frameNumber via putLe32; bytes
// 16-31 hold the GCM tag; the ciphertext starts at byte 32.
Bytes seal(const Bytes& packet, uint32_t frameNumber, uint64_t counter, const uint8_t* key)
{
    // The GCM ciphertext is as long as the plaintext, so the 32-byte header plus packet.size() is
    // the exact final size and nothing is trimmed.
    Bytes out(32 + packet.size());
    for (int i = 0; i < 8; i++)
        out[i] = static_cast<uint8_t>(counter >> (8 * i));
    memcpy(&out[8], "VIDE", 4);
    putLe32(&out[12], frameNumber);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr), 1);
    // The 12-byte IV is the first 12 bytes of out, the counter plus "VIDE". Each call therefore
    // needs a counter not used before with this key.
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, nullptr, nullptr, key, out.data()), 1);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, &out[32], &length, packet.data(), static_cast<int>(packet.size())), 1);
    // In GCM, Final writes no bytes and sets length to 0; it is still needed before the tag can be
    // read.
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, &out[32 + length], &length), 1);
    // The tag lands at bytes 16-31, outside the IV bytes 0-11, so writing it after encryption
    // leaves the IV the receiver reads unchanged.
    EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, &out[16]), 1);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

class VideoReceiveTest : public ::testing::Test
{
protected:
    // Clears the global videoConnection state that initVideo set up, so no test sees another's
    // frames or counters.
    void TearDown() override { cleanupVideo(); }
    Recorder rec;
};

TEST_F(VideoReceiveTest, EncryptedDatagramsAreCheckedAndDecrypted)
{
    StreamSetup setup;
    setup.encryption = STREAM_ENCRYPTION_VIDEO;
    initVideo(rec, setup);
    HostPacketizer host(setup.packetSize, setup.version);
    // The key comes from the config that initVideo filled in, so seal encrypts with the same key
    // the receiver decrypts with.
    const uint8_t* key = videoConnection.streamConfig.remoteInputAesKey;

    receive(Bytes(43, 0)); // shorter than header and RTP header: dropped unseen
    EXPECT_FALSE(rec.logged("Failed to decrypt"));

    auto frame1 = host.frame(1, keyFrameBitstream, {.frameType = 2});
    // Starts at 1 and goes up once per sealed datagram, so no two datagrams in this test share an
    // IV.
    uint64_t counter = 1;
    for (size_t i = 0; i < frame1.size(); i++) {
        // frameNumber 0 (none given) must be decrypted too.
        receive(seal(frame1[i], i == 0 ? 0 : 1, counter++, key));
    }
    // All of frame 1's packets decrypted and reassembled into a single unit equal to the original
    // bitstream.
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].bytes, keyFrameBitstream);

    // A datagram of an old frame is dropped before decryption: even a
    // broken tag goes unnoticed.
    Bytes stale = seal(frame1[0], 1, counter++, key);
    // Byte 20 lies inside the tag (bytes 16-31). Frame 1 is already complete, so the frame-number
    // check rejects the datagram and no decryption failure is logged.
    stale[20] ^= 1;
    receive(stale);
    EXPECT_FALSE(rec.logged("Failed to decrypt"));

    auto frame2 = host.frame(2, nal(0x41, 500));
    Bytes broken = seal(frame2[0], 2, counter++, key);
    // Byte 40 is ciphertext byte 8. Frame 2 is new, so this datagram reaches decryption, the tag
    // check fails, and it is logged and counted once as undecryptable.
    broken[40] ^= 1;
    receive(broken);
    EXPECT_TRUE(rec.logged("Failed to decrypt video packet!\n"));
    uint32_t counters[VIDEO_PACKET_COUNTER_COUNT];
    ZrGetVideoPacketCounters(counters);
    EXPECT_EQ(counters[VIDEO_COUNTER_UNDECRYPTABLE], 1u);
    // The intact copies of frame 2 then still complete it, so one bad datagram does not block its
    // frame.
    for (auto& p : frame2)
        receive(seal(p, 2, counter++, key));
    EXPECT_EQ(rec.units.size(), 2u);
}

TEST_F(VideoReceiveTest, ShortPacketsAreDroppedByHeaderLength)
{
    StreamSetup setup;
    initVideo(rec, setup);
    HostPacketizer host(setup.packetSize, setup.version);
    auto withExtension = host.frame(1, keyFrameBitstream, {.frameType = 2});
    // The first 31 bytes of a packet built with the extension. That is too short for its headers,
    // so it is dropped before any data is announced and VIDEO_COUNTER_DATA_ANNOUNCED stays 0.
    Bytes shortOne(withExtension[0].begin(), withExtension[0].begin() + 31);
    receive(shortOne);
    uint32_t counters[VIDEO_PACKET_COUNTER_COUNT];
    ZrGetVideoPacketCounters(counters);
    EXPECT_EQ(counters[VIDEO_COUNTER_DATA_ANNOUNCED], 0u);

    // Without the extension the packet header starts at offset 12.
    HostPacketizer plain(setup.packetSize, setup.version);
    // The same bitstream sent without the extension decodes whole, so the length the receiver
    // requires follows the header layout in use.
    receiveAll(plain.frame(1, keyFrameBitstream, {.frameType = 2, .extension = false}));
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].bytes, keyFrameBitstream);
}

TEST_F(VideoReceiveTest, HostsBefore431HaveOneBlockPerFrame)
{
    StreamSetup setup;
    // A host version below 431, which the test name ties to one block per frame.
    setup.version = "7.1.409.0";
    initVideo(rec, setup);
    HostPacketizer host(setup.packetSize, setup.version);
    auto packets = host.frame(1, keyFrameBitstream, {.frameType = 2});
    for (auto& p : packets)
        p[16 + 11] = 0x50; // claims block 1 of 2
    receiveAll(packets);
    ASSERT_EQ(rec.units.size(), 1u);
    EXPECT_EQ(rec.units[0].bytes, keyFrameBitstream);
}

TEST_F(VideoReceiveTest, StaleSequenceAndFrameNumbersAreDropped)
{
    StreamSetup setup;
    initVideo(rec, setup);
    HostPacketizer host(setup.packetSize, setup.version);
    auto frame1 = host.frame(1, keyFrameBitstream, {.frameType = 2});
    receiveAll(frame1);
    ASSERT_EQ(rec.units.size(), 1u);
    // The replay carries the same sequence numbers and frame number. After frame 2 the count is 2
    // and framesSeen is {1, 2}, so the replay never reached the decoder.
    receiveAll(frame1); // replayed: old sequence numbers and frame
    auto frame2 = host.frame(2, nal(0x41, 300));
    receiveAll(frame2);
    EXPECT_EQ(rec.units.size(), 2u);
    EXPECT_EQ(rec.framesSeen, (std::vector<uint32_t>{1, 2}));
}

// ---- the running stream ------------------------------------------------

std::mutex unitsLock;
std::condition_variable unitsChanged;
std::vector<int> decodedFrames;

// Replaces the decoder callback in the running-stream tests. It is called from the stream's own
// thread, so it appends the frame number under unitsLock and wakes any test waiting on
// unitsChanged.
int threadedSubmit(PDECODE_UNIT unit)
{
    std::lock_guard<std::mutex> hold(unitsLock);
    decodedFrames.push_back(unit->frameNumber);
    unitsChanged.notify_all();
    return DECODE_STATUS_OK;
}

class RunningVideoStreamTest : public ::testing::Test
{
protected:
    void startStream(StreamSetup setup, const uint8_t* pingToken)
    {
        decodedFrames.clear();
        // The host side is a UDP socket bound to loopback with port 0; getsockname then reads back
        // the port the system picked.
        hostSocket = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(hostSocket, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(hostSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        socklen_t length = sizeof(address);
        getsockname(hostSocket, reinterpret_cast<sockaddr*>(&address), &length);

        initVideo(rec, setup);
        videoConnection.decoderCallbacks.submitDecodeUnit = threadedSubmit;
        memset(&videoConnection.remoteAddress, 0, sizeof(videoConnection.remoteAddress));
        // The remote address is the host socket, so the stream's pings go to it and the test can
        // reply to their source.
        memcpy(&videoConnection.remoteAddress, &address, sizeof(address));
        videoConnection.remoteAddressLength = sizeof(address);
        videoConnection.hostVideoPort = ntohs(address.sin_port);
        // The port is zeroed before the address is copied into localAddress, so the stream's
        // socket binds a system-chosen port on the same loopback address.
        address.sin_port = 0;
        memset(&videoConnection.localAddress, 0, sizeof(videoConnection.localAddress));
        memcpy(&videoConnection.localAddress, &address, sizeof(address));
        videoConnection.localAddressLength = sizeof(address);
        // Zeroed first, so a null pingToken leaves all 16 token bytes zero.
        memset(&videoConnection.videoPingToken, 0, sizeof(videoConnection.videoPingToken));
        if (pingToken != nullptr)
            memcpy(videoConnection.videoPingToken.token, pingToken, 16);
        // A failed ASSERT returns only from this helper. started then stays false, and TearDown
        // skips videoStreamStop.
        ASSERT_EQ(videoStreamStart(), 0);
        started = true;
    }

    // The next datagram the host socket gets, and where it came from.
    Bytes nextPing(sockaddr_in* from)
    {
        pollfd entry{hostSocket, POLLIN, 0};
        // Waits up to 5 s. A timeout or poll error returns an empty buffer, which callers treat as
        // no ping.
        if (poll(&entry, 1, 5000) != 1)
            return {};
        Bytes buffer(64);
        socklen_t length = sizeof(*from);
        ssize_t n = recvfrom(hostSocket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(from), &length);
        // A negative recvfrom result gives an empty buffer. Datagrams longer than 64 bytes are cut
        // to 64.
        buffer.resize(n > 0 ? n : 0);
        return buffer;
    }

    void TearDown() override
    {
        // The stream's threads are stopped before cleanupVideo clears the state they use, and the
        // host socket is closed last.
        if (started)
            videoStreamStop();
        cleanupVideo();
        if (hostSocket >= 0)
            close(hostSocket);
    }

    // Threads name themselves once running; give them a moment to.
    static bool threadRunning(const std::string& name)
    {
        // Rescans for up to 5 s, yielding between scans; it returns false if the name never
        // appears.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!threadNamed(name)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    static bool threadNamed(const std::string& name)
    {
        // Linux only: each thread's name is read from /proc/self/task/<id>/comm and must match
        // name exactly.
        DIR* tasks = opendir("/proc/self/task");
        bool found = false;
        while (dirent* entry = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
            std::string line;
            if (std::getline(comm, line) && line == name)
                found = true;
        }
        closedir(tasks);
        return found;
    }

    Recorder rec;
    int hostSocket = -1;
    bool started = false;
};

TEST_F(RunningVideoStreamTest, PingsCarryTheTokenAndACounter)
{
    uint8_t token[16];
    // Token bytes 'A' through 'P'.
    for (int i = 0; i < 16; i++)
        token[i] = static_cast<uint8_t>('A' + i);
    startStream({}, token);
    sockaddr_in from{};
    Bytes first = nextPing(&from);
    Bytes second = nextPing(&from);
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    EXPECT_EQ(Bytes(second.begin(), second.begin() + 16), Bytes(token, token + 16));
    // The last 4 bytes are a counter, most significant byte first, which is 1 on the first ping
    // and 2 on the next.
    EXPECT_EQ(Bytes(first.begin() + 16, first.end()), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(Bytes(second.begin() + 16, second.end()), (Bytes{0, 0, 0, 2}));
}

TEST_F(RunningVideoStreamTest, FramesSentToThePingSourceReachTheDecoder)
{
    // With no token, a ping is just the 4 bytes "PING".
    startStream({.capabilities = 0}, nullptr);
    sockaddr_in client{};
    EXPECT_EQ(nextPing(&client), (Bytes{'P', 'I', 'N', 'G'}));
    // The ping thread starts last: by its first ping the others have named
    // themselves.
    EXPECT_TRUE(threadRunning("VideoRecv"));
    EXPECT_TRUE(threadRunning("VideoDec"));

    HostPacketizer host(1024, "7.1.431.-1");
    uint64_t sent = 0;
    for (uint32_t frame = 1; frame <= 3; frame++) {
        // Frames 2 and 3 use size arguments 1400 and 2100, so with 1024-byte packets they span
        // several datagrams.
        Bytes bitstream = frame == 1 ? keyFrameBitstream : nal(0x41, 700 * frame);
        for (const Bytes& packet :
             host.frame(frame, bitstream, {.frameType = static_cast<uint8_t>(frame == 1 ? 2 : 1)})) {
            // Sent to the address the ping came from, which is the stream's own socket.
            sendto(hostSocket, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof(client));
            // Counts whole datagram sizes, since the total is compared with
            // ZrGetVideoBytesReceived.
            sent += packet.size();
        }
    }
    std::unique_lock<std::mutex> hold(unitsLock);
    // Waits up to 10 s for three submits; they must arrive in frame order 1, 2, 3.
    ASSERT_TRUE(unitsChanged.wait_for(hold, std::chrono::seconds(10), [] { return decodedFrames.size() == 3; }));
    EXPECT_EQ(decodedFrames, (std::vector<int>{1, 2, 3}));
    hold.unlock();
    // The last frame's parity packets may still be on their way.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls for up to 5 s so the byte count can catch up after the decoder has finished.
    while (ZrGetVideoBytesReceived() < sent && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(ZrGetVideoBytesReceived(), sent);
}

TEST_F(RunningVideoStreamTest, PyroWaveWithDirectSubmitStillDecodesOnItsOwnThread)
{
    startStream({.format = VIDEO_FORMAT_PYROWAVE, .capabilities = CAPABILITY_DIRECT_SUBMIT}, nullptr);
    sockaddr_in client{};
    nextPing(&client);
    EXPECT_TRUE(threadRunning("VideoDec"));
}

TEST_F(RunningVideoStreamTest, DirectSubmitAndPullRenderersNeedNoDecodeThread)
{
    // Each capability gets a full start and stop. Setting started to false and hostSocket to -1
    // keeps TearDown from stopping or closing a second time.
    for (int capabilities : {CAPABILITY_DIRECT_SUBMIT, CAPABILITY_PULL_RENDERER}) {
        startStream({.capabilities = capabilities}, nullptr);
        sockaddr_in client{};
        nextPing(&client);
        EXPECT_TRUE(threadRunning("VideoRecv"));
        EXPECT_TRUE(threadRunning("VideoPing"));
        EXPECT_FALSE(threadNamed("VideoDec"));
        videoStreamStop();
        started = false;
        cleanupVideo();
        close(hostSocket);
        hostSocket = -1;
    }
}

std::mutex terminationLock;
std::condition_variable terminationChanged;
// Written by recordTermination on the stream's thread and read under terminationLock by the
// waiting test.
int terminationCode;
bool terminated;

void recordTermination(int errorCode)
{
    std::lock_guard<std::mutex> hold(terminationLock);
    terminationCode = errorCode;
    terminated = true;
    terminationChanged.notify_all();
}

// The receive thread's own time-outs take their full ten seconds; the
// threads sleep meanwhile, so these cost wall time only.
TEST_F(RunningVideoStreamTest, HostThatSendsNothingEndsTheConnectionAfterTenSeconds)
{
    // Reset because these globals outlive each test.
    terminated = false;
    startStream({}, nullptr);
    zrListenerForSetup()->connectionTerminated = recordTermination;
    auto begin = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> hold(terminationLock);
    ASSERT_TRUE(terminationChanged.wait_for(hold, std::chrono::seconds(30), [] { return terminated; }));
    EXPECT_EQ(terminationCode, CONN_ERROR_NO_VIDEO_TRAFFIC);
    // The connection may not end early; 9900 ms leaves a 100 ms margin under the ten seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(9900));
    EXPECT_TRUE(rec.logged("Terminating connection due to lack of video traffic\n"));
}

TEST_F(RunningVideoStreamTest, HostThatNeverCompletesAKeyFrameEndsTheConnection)
{
    terminated = false;
    startStream({}, nullptr);
    zrListenerForSetup()->connectionTerminated = recordTermination;
    HostPacketizer host(1024, "7.1.431.-1");
    // Only the first packet of each key frame arrives; one per ping, so the
    // datagrams keep coming for as long as the client keeps waiting.
    auto begin = std::chrono::steady_clock::now();
    for (uint32_t frame = 1; frame < 100; frame++) {
        sockaddr_in client{};
        // Each send waits for a ping first, so datagrams are paced by pings. No ping within 5 s
        // fails the test.
        ASSERT_FALSE(nextPing(&client).empty());
        {
            std::lock_guard<std::mutex> hold(terminationLock);
            // Sending stops once the connection has ended.
            if (terminated)
                break;
        }
        // Only packet 0 of each new key frame is sent, so traffic keeps arriving but no frame
        // completes. That gives CONN_ERROR_NO_VIDEO_FRAME rather than the no-traffic error.
        Bytes first = host.frame(frame, keyFrameBitstream, {.frameType = 2})[0];
        sendto(hostSocket, first.data(), first.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof(client));
    }
    std::unique_lock<std::mutex> hold(terminationLock);
    ASSERT_TRUE(terminationChanged.wait_for(hold, std::chrono::seconds(5), [] { return terminated; }));
    EXPECT_EQ(terminationCode, CONN_ERROR_NO_VIDEO_FRAME);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(9900));
    EXPECT_TRUE(rec.logged("Terminating connection due to lack of a successful video frame\n"));
}

TEST_F(RunningVideoStreamTest, StopWithoutTrafficSaysSo)
{
    startStream({}, nullptr);
    // Stops at once, with no datagram ever sent to the stream.
    videoStreamStop();
    started = false;
    EXPECT_TRUE(rec.logged("No video traffic was ever received from the host!\n"));
}

} // namespace
