// The DualSense haptics worker: its queue, pre-buffer and recovery rules over
// a recording endpoint and a clock the test moves, and the sample layouts;
// the endpoint choice rules.
#include "streaming/haptics/dualsensehapticsendpoint.h"
#include "streaming/haptics/dualsensehapticsworker.h"

#include "fakehapticsaudio.h"
#include "sdllogcapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Matched exactly against captured SDL log lines by m_Log.count.
constexpr const char* kNoEndpoint = "No active 48 kHz four-channel DualSense audio endpoint was found";
constexpr const char* kStalled = "DualSense haptics endpoint stopped draining; reopening it";

// Each packet's samples name it: left = controller × 1000 + sequence, right
// the negative.
int16_t packetMark(uint16_t controller, uint32_t sequence)
{
    return int16_t(controller * 1000 + sequence);
}

// The default of 480 frames is 10 ms at the 48 kHz rate the endpoint uses; side 0 (left) carries
// the mark.
DualSenseHapticsPacket markedPacket(uint16_t controller, uint32_t sequence, uint16_t frames = 480, uint8_t flags = 0)
{
    const int16_t mark = packetMark(controller, sequence);
    return hapticsPacket(controller, sequence, frames, flags,
                         [mark](int, int side) { return int16_t(side == 0 ? mark : -mark); });
}

// The packets played, in order, read back from the actuator channels of a
// 16-bit endpoint: "controller:sequence" for each run of equal frames.
std::vector<std::string> playedPackets(const std::vector<uint8_t>& written)
{
    // Frames are 8 bytes: four 16-bit channels, and the left actuator is channel 2 at byte offset
    // 4. Frame 1 therefore reads bytes 12 and 13, and 1007 becomes "1:7". Silence before the first
    // packet is skipped, and back-to-back packets with equal marks would merge.
    std::vector<std::string> played;
    int16_t last = 0;
    // A trailing partial frame is ignored.
    for (size_t frame = 0; (frame + 1) * 8 <= written.size(); frame++) {
        int16_t left;
        std::memcpy(&left, &written[frame * 8 + 4], sizeof(left));
        if (left != last) {
            played.push_back(std::to_string(left / 1000) + ":" + std::to_string(left % 1000));
            last = left;
        }
    }
    return played;
}

class HapticsWorkerTest : public ::testing::Test
{
protected:
    void startWorker(bool advanceOnPause = true)
    {
        // A new clock for each start; false gives the clock that stands still, as
        // stallOnThirdPacket uses.
        m_Clock = std::make_shared<FakeHapticsClock>(advanceOnPause);
        // The worker's audio wraps the shared m_Device, so the test reads what the worker did from
        // the device afterwards; a new m_Device must be set before this call.
        m_Worker = std::make_unique<DualSenseHapticsWorker>(std::make_unique<FakeHapticsAudio>(m_Device), m_Clock);
    }

    // Hands the packets over one by one and waits until the worker is done.
    void play(std::vector<DualSenseHapticsPacket> packets)
    {
        for (DualSenseHapticsPacket& packet : packets) {
            m_Worker->submitPacket(std::move(packet));
        }
        // A failed ASSERT leaves only this helper, so the calling test keeps running.
        ASSERT_TRUE(waitUntil([this] { return m_Worker->idle(); }));
    }

    // Packets 1 and 2 start a 960-frame endpoint that does not drain; packet
    // 3 then waits for room, on a clock that stands still. Returns once the
    // worker sits in that wait.
    void stallOnThirdPacket()
    {
        // 960 frames hold exactly packets 1 and 2 (2 × 480), so packet 3 finds no room while
        // drains is false.
        m_Device->bufferFrames = 960;
        m_Device->drains = false;
        startWorker(false);
        for (uint32_t sequence : {1, 2, 3}) {
            m_Worker->submitPacket(markedPacket(0, sequence));
        }
        // One look for each of the first two writes, then the wait's own.
        ASSERT_TRUE(waitUntil([&] { return m_Device->paddingLooks() > 3; }));
    }

    std::shared_ptr<FakeHapticsDevice> m_Device = std::make_shared<FakeHapticsDevice>();
    std::shared_ptr<FakeHapticsClock> m_Clock;
    std::unique_ptr<DualSenseHapticsWorker> m_Worker;
    // Captures SDL log output for the message counts below.
    SdlLogCapture m_Log;
};

TEST_F(HapticsWorkerTest, ScriptedStreams)
{
    // With 1920 frames, two 480-frame packets (960) are written before the endpoint starts.
    const Events startOf960{"open", "write 480 at 0", "write 480 at 480", "start"};
    auto join = [](Events a, const Events& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto stream = [](uint16_t controller, std::initializer_list<uint32_t> sequences) {
        std::vector<DualSenseHapticsPacket> packets;
        for (uint32_t sequence : sequences) {
            packets.push_back(markedPacket(controller, sequence));
        }
        return packets;
    };

    struct Case {
        const char* name;
        uint32_t bufferFrames;
        std::function<std::vector<DualSenseHapticsPacket>()> packets;
        Events events;
        std::vector<std::string> played;
    };
    // Each case gets a fresh device and worker, so event lists start from "open".
    const Case cases[] = {
        {"a 40 ms buffer starts after the second 480-frame packet (960 pending)",
         1920,
         [&] {
             return stream(0, {1, 2, 3});
         },
         join(startOf960, {"write 480 at 0"}),
         {"0:1", "0:2", "0:3"}},
        {"packets 1, 2, 4: the gap stops the endpoint and pre-buffers again",
         1920,
         [&] {
             // Sequence 3 is missing, so the jump from 2 to 4 is the gap.
             return stream(0, {1, 2, 4, 5});
         },
         join(join(startOf960, {"stop", "reset"}), {"write 480 at 0", "write 480 at 480", "start"}),
         {"0:1", "0:2", "0:4", "0:5"}},
        {"a restart flag also stops and pre-buffers again",
         1920,
         [&] {
             auto packets = stream(0, {1, 2});
             // Packet 3 carries the flag, so the stream restarts; it is pre-buffered alone and, at
             // 480 of 960 frames, is never started or played.
             packets.push_back(markedPacket(0, 3, 480, DualSenseHapticsPacket::kRestart));
             return packets;
         },
         join(startOf960, {"stop", "reset"}),
         {"0:1", "0:2"}},
        {"500-frame buffer, 300-frame packets: the first written, started, the second written directly",
         500,
         [] {
             // The two packets would need 600 frames, more than the 500-frame buffer, so the
             // endpoint starts after the first.
             return std::vector<DualSenseHapticsPacket>{markedPacket(0, 1, 300), markedPacket(0, 2, 300)};
         },
         {"open", "write 300 at 0", "start", "write 300 at 0"},
         {"0:1", "0:2"}},
        {"a stop packet of another controller changes nothing",
         1920,
         [&] {
             auto packets = stream(0, {1, 2});
             // A zero-frame stop for controller 1 while controller 0 plays.
             packets.push_back(markedPacket(1, 7, 0, DualSenseHapticsPacket::kStop));
             packets.push_back(markedPacket(0, 3));
             return packets;
         },
         join(startOf960, {"write 480 at 0"}),
         {"0:1", "0:2", "0:3"}},
        {"two controllers: the first plays until it stops, then the second",
         1920,
         [&] {
             std::vector<DualSenseHapticsPacket> packets;
             packets.push_back(markedPacket(0, 1));
             packets.push_back(markedPacket(1, 1));
             packets.push_back(markedPacket(0, 2));
             packets.push_back(markedPacket(1, 2));
             // Controller 1's packets 1 and 2 arrive while controller 0 plays and are not played;
             // 1:3 then starts a fresh pre-buffer.
             packets.push_back(markedPacket(0, 3, 0, DualSenseHapticsPacket::kStop));
             packets.push_back(markedPacket(1, 3));
             packets.push_back(markedPacket(1, 4));
             return packets;
         },
         join(join(startOf960, {"stop", "reset"}), {"write 480 at 0", "write 480 at 480", "start"}),
         {"0:1", "0:2", "1:3", "1:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before startWorker, because the worker binds the device when it is built.
        m_Device = std::make_shared<FakeHapticsDevice>();
        m_Device->bufferFrames = c.bufferFrames;
        startWorker();
        play(c.packets());
        EXPECT_EQ(m_Device->events(), c.events);
        EXPECT_EQ(playedPackets(m_Device->written()), c.played);
        // Destroyed before the next case, so that two workers never share a device.
        m_Worker.reset();
    }
}

TEST_F(HapticsWorkerTest, PacketLargerThanTheBufferClosesTheEndpoint)
{
    m_Device->bufferFrames = 400;
    startWorker();
    play({markedPacket(0, 1, 480)});
    // 480 frames exceed the 400-frame buffer, so the endpoint is reset and closed without any
    // write.
    EXPECT_EQ(m_Device->events(), (Events{"open", "reset", "close"}));
    EXPECT_EQ(m_Log.count("DualSense haptics packet (480 frames) exceeds the endpoint buffer (400 frames)"), 1);

    // No back-off after this: the next packet opens the endpoint again.
    play({markedPacket(0, 2, 300)});
    EXPECT_EQ(m_Device->count("open"), 2);
}

TEST_F(HapticsWorkerTest, StalledEndpointIsReopenedAfterTheBackoff)
{
    m_Device->bufferFrames = 960;
    m_Device->drains = false;
    startWorker();
    play({markedPacket(0, 1), markedPacket(0, 2), markedPacket(0, 3)});
    // Packet 3 never finds room, so the watchdog gives up once and closes the endpoint.
    EXPECT_EQ(m_Log.count(kStalled), 1);
    EXPECT_EQ(m_Device->events(),
              (Events{"open", "write 480 at 0", "write 480 at 480", "start", "stop", "reset", "close"}));
    // The watchdog gave up after 200 ms of looks, 1 ms apart.
    EXPECT_GE(m_Device->paddingLooks(), 200);
    EXPECT_LE(m_Device->paddingLooks(), 203);

    // The back-off runs for two seconds: 1999 ms falls just short, so packet 4 is dropped without
    // an open, and the next 1 ms reaches it.
    m_Clock->advance(std::chrono::milliseconds(1999));
    play({markedPacket(0, 4)});
    EXPECT_EQ(m_Device->count("open"), 1) << "opened again within the back-off";

    m_Clock->advance(std::chrono::milliseconds(1));
    play({markedPacket(0, 5)});
    EXPECT_EQ(m_Device->count("open"), 2);
}

TEST_F(HapticsWorkerTest, MissingEndpointIsLookedForEveryTwoSeconds)
{
    m_Device->present = false;
    startWorker();
    play({markedPacket(0, 1), markedPacket(0, 2), markedPacket(0, 3)});
    // Three packets cause a single failed look, recorded as "none", while the back-off is running.
    EXPECT_EQ(m_Device->events(), (Events{"none"}));
    EXPECT_EQ(m_Log.count(kNoEndpoint), 1);

    // A controller plugged in meanwhile is found once the back-off is over.
    m_Device->present = true;
    play({markedPacket(0, 4)});
    EXPECT_EQ(m_Device->events(), (Events{"none"}));
    // Two seconds end the back-off, so packet 5 finds the endpoint; the not-found message is not
    // logged again.
    m_Clock->advance(std::chrono::seconds(2));
    play({markedPacket(0, 5)});
    EXPECT_EQ(m_Device->events(), (Events{"none", "open"}));
    EXPECT_EQ(m_Log.count(kNoEndpoint), 1);
}

TEST_F(HapticsWorkerTest, FullQueueDropsTheOldestAndMarksTheNewPacket)
{
    // The queue fills behind packet 3 while it waits for room.
    stallOnThirdPacket();

    // 33 more: the first of them (a stray sequence number, so that only the
    // flag can mark the gap) gives way to the last.
    m_Worker->submitPacket(markedPacket(0, 900));
    // 33 packets enter a queue that, as this test shows, holds 32, so the arrival of 35 pushes out
    // 900.
    for (uint32_t sequence = 4; sequence <= 35; sequence++) {
        m_Worker->submitPacket(markedPacket(0, sequence));
    }
    // Lets packet 3's wait end; the clock still stands still.
    m_Device->drains = true;
    ASSERT_TRUE(waitUntil([this] { return m_Worker->idle(); }));

    std::vector<std::string> expected;
    // 1 to 34 are played: 900 was dropped, and 35 only starts a new pre-buffer.
    for (int sequence = 1; sequence <= 34; sequence++) {
        expected.push_back("0:" + std::to_string(sequence));
    }
    EXPECT_EQ(playedPackets(m_Device->written()), expected);
    // Packet 35 is a discontinuity: the endpoint stops and pre-buffers it.
    const Events events = m_Device->events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(Events(events.end() - 2, events.end()), (Events{"stop", "reset"}));
    // A single stop: 900 was dropped before it could make a gap of its own.
    EXPECT_EQ(m_Device->count("stop"), 1);
}

TEST_F(HapticsWorkerTest, StopWhileWaitingForRoomReturns)
{
    // The clock stands still, so only the stop request can end the wait.
    stallOnThirdPacket();
    // Ends the wait before the watchdog runs out, so no stall is logged, and packet 3 is never
    // written at offset 960.
    m_Worker->stop();
    EXPECT_EQ(m_Log.count(kStalled), 0);
    const Events events = m_Device->events();
    EXPECT_EQ(events.back(), "close");
    EXPECT_EQ(m_Device->count("write 480 at 960"), 0);
}

TEST_F(HapticsWorkerTest, FlushAndTargetChangeCloseTheEndpoint)
{
    startWorker();
    play({markedPacket(3, 1), markedPacket(3, 2)});
    // The stream is open for controller 3, and this call alone brings the endpoint's close.
    m_Worker->setTargetController(3);
    ASSERT_TRUE(waitUntil([this] { return m_Worker->idle(); }));
    EXPECT_EQ(m_Device->events().back(), "close");

    // The same target again changes nothing.
    play({markedPacket(3, 3)});
    m_Worker->setTargetController(3);
    ASSERT_TRUE(waitUntil([this] { return m_Worker->idle(); }));
    EXPECT_EQ(m_Device->count("close"), 1);
    EXPECT_EQ(m_Worker->targetController(), 3);
}

TEST_F(HapticsWorkerTest, SampleLayouts)
{
    // Two frames: (16384, -32768) and (1, -1), in channels 3 and 4.
    auto frames = [](auto channel) {
        using T = decltype(channel(0, 0));
        std::vector<T> values;
        for (int frame = 0; frame < 2; frame++) {
            for (int c = 0; c < 4; c++) {
                values.push_back(channel(frame, c));
            }
        }
        std::vector<uint8_t> bytes(values.size() * sizeof(T));
        std::memcpy(bytes.data(), values.data(), bytes.size());
        return bytes;
    };
    const int16_t samples[2][2] = {{16384, -32768}, {1, -1}};
    const struct {
        const char* name;
        HapticsSampleFormat format;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"float 32: divided by 32768", {32, true}, frames([&](int f, int c) {
             // 16384 becomes 0.5 and -32768 becomes -1.0.
             return c < 2 ? 0.0f : samples[f][c - 2] / 32768.0f;
         })},
        {"PCM 16: as they are", {16, false}, frames([&](int f, int c) {
             return int16_t(c < 2 ? 0 : samples[f][c - 2]);
         })},
        {"PCM 32: multiplied by 65536", {32, false}, frames([&](int f, int c) {
             // 16384 × 65536 = 1073741824, and -32768 × 65536 = -2147483648, both exact in int32.
             return int32_t(c < 2 ? 0 : samples[f][c - 2] * 65536);
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Device = std::make_shared<FakeHapticsDevice>();
        // A two-frame buffer holds the two-frame packet whole.
        m_Device->bufferFrames = 2;
        m_Device->format = c.format;
        startWorker();
        // samples[f][0] feeds the left actuator and samples[f][1] the right, landing in channels 2
        // and 3.
        play({hapticsPacket(0, 1, 2, 0, [&](int f, int side) { return samples[f][side]; })});
        EXPECT_EQ(m_Device->written(), c.bytes);
        m_Worker.reset();
    }
}

TEST(HapticsWorker, ThisSystemHasNoEndpoint)
{
    SdlLogCapture log;
    // Runs against the real system, which is assumed to have no DualSense endpoint.
    EXPECT_FALSE(DualSenseHapticsWorker::isEndpointPresent());
    DualSenseHapticsWorker worker;
    worker.setTargetController(0);
    worker.submitPacket(markedPacket(0, 1));
    worker.submitPacket(markedPacket(0, 2));
    ASSERT_TRUE(waitUntil([&] { return worker.idle(); }));
    // Two packets during the back-off log the not-found message only once.
    EXPECT_EQ(log.count(kNoEndpoint), 1);
    worker.stop();
}

TEST(HapticsEndpoint, SupportedMixFormats)
{
    const uint8_t pcm[16] = {0x01, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    const uint8_t ieeeFloat[16] = {0x03, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    auto format = [](uint16_t tag, uint32_t rate, uint16_t channels, uint16_t bits, uint16_t cbSize,
                     const uint8_t* subFormat) {
        HapticsWaveFormat f;
        f.formatTag = tag;
        f.samplesPerSec = rate;
        f.channels = channels;
        f.bitsPerSample = bits;
        f.cbSize = cbSize;
        // With no table, subFormat keeps whatever HapticsWaveFormat holds by default, which the
        // "unknown subformat" case relies on.
        if (subFormat) {
            std::memcpy(f.subFormat, subFormat, 16);
        }
        return f;
    };
    constexpr uint16_t kPcm = HapticsWaveFormat::kTagPcm, kFloat = HapticsWaveFormat::kTagIeeeFloat,
                       kExt = HapticsWaveFormat::kTagExtensible;
    // Accepted: 48000 Hz, four channels, and 16- or 32-bit PCM or 32-bit float; extensible formats
    // also need cbSize 22.
    const struct {
        const char* name;
        HapticsWaveFormat format;
        bool supported;
        HapticsSampleFormat sampleFormat;
    } cases[] = {
        {"extensible float 32", format(kExt, 48000, 4, 32, 22, ieeeFloat), true, {32, true}},
        {"extensible PCM 16", format(kExt, 48000, 4, 16, 22, pcm), true, {16, false}},
        {"extensible PCM 32", format(kExt, 48000, 4, 32, 22, pcm), true, {32, false}},
        {"plain float 32", format(kFloat, 48000, 4, 32, 0, nullptr), true, {32, true}},
        {"plain PCM 16", format(kPcm, 48000, 4, 16, 0, nullptr), true, {16, false}},
        {"44.1 kHz", format(kExt, 44100, 4, 32, 22, ieeeFloat), false, {}},
        {"2 channels", format(kExt, 48000, 2, 32, 22, ieeeFloat), false, {}},
        {"PCM 24", format(kExt, 48000, 4, 24, 22, pcm), false, {}},
        {"float 16", format(kExt, 48000, 4, 16, 22, ieeeFloat), false, {}},
        {"extensible with cbSize 21", format(kExt, 48000, 4, 32, 21, ieeeFloat), false, {}},
        {"unknown subformat", format(kExt, 48000, 4, 32, 22, nullptr), false, {}},
        {"other tag", format(0x0092, 48000, 4, 16, 0, nullptr), false, {}},
    };
    for (const auto& c : cases) {
        // Compared only when the format is supported.
        HapticsSampleFormat sampleFormat;
        EXPECT_EQ(isSupportedHapticsFormat(c.format, sampleFormat), c.supported) << c.name;
        if (c.supported) {
            EXPECT_EQ(sampleFormat.bitsPerSample, c.sampleFormat.bitsPerSample) << c.name;
            EXPECT_EQ(sampleFormat.isFloat, c.sampleFormat.isFloat) << c.name;
        }
    }
}

TEST(HapticsEndpoint, FriendlyNames)
{
    // Matching ignores case; a bare "Wireless Controller" name also matches, while "Wireless
    // Headset" and the empty name do not.
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"Speakers (DualSense Wireless Controller)", true},
        {"DUALSENSE", true},
        {"Lautsprecher (Wireless Controller)", true},
        {"HIDMaestro Virtual Audio", true},
        {"Speakers (Realtek High Definition Audio)", false},
        {"Wireless Headset", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isDualSenseEndpointName(c.name), c.matches) << c.name;
    }
}

TEST(HapticsEndpoint, ReadyLine)
{
    // When the first argument is false, the value is ignored.
    EXPECT_EQ(formatLatencyMs(false, 3.0), "unknown");
    // 2400 frames at 48 kHz give a 50 ms queue; adding the 10 ms stream latency gives 60 ms, and
    // the device period is not added.
    EXPECT_EQ(hapticsEndpointReadyText("DualSense", {32, true}, 2400, true, 10.0, true, 3.0),
              "DualSense haptics endpoint ready: DualSense (48 kHz, 4 ch, 32-bit float; latency <= 60.0 ms: "
              "queue <= 50.0 ms, stream latency 10.0 ms, device period 3.0 ms)");
    // 480 frames give 10 ms; with the stream latency unknown, the total is unknown too.
    EXPECT_EQ(hapticsEndpointReadyText("Pad", {16, false}, 480, false, 0, false, 0),
              "DualSense haptics endpoint ready: Pad (48 kHz, 4 ch, 16-bit PCM; latency <= unknown: "
              "queue <= 10.0 ms, stream latency unknown, device period unknown)");
}

} // namespace
