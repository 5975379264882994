// Host message handling on its own, where the test host cannot send what is
// needed: delivery order and coalescing of the asynchronous callbacks, the
// validated haptics and cursor messages at their limits, and the choice of
// the message tables and IV forms.
#include "connectionrecord.h"
#include "controlstream.h"
#include "controlstreamstate.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The connection's description the streams under test are handed (static: the
// modules keep it).
ZR_CONNECTION g_Connection;

// Each hook appends one line naming the callback and its arguments. SetUp clears it, and tests
// compare the whole vector, so both the order and the count of deliveries are checked.
std::vector<std::string> delivered;

// The low value tells which of several merged rumble messages survived; high stays 0 in every
// test.
void onRumble(uint16_t c, uint16_t low, uint16_t high)
{
    delivered.push_back("rumble " + std::to_string(c) + " " + std::to_string(low) + " " + std::to_string(high));
}
void onLed(uint16_t c, uint8_t r, uint8_t, uint8_t)
{
    delivered.push_back("led " + std::to_string(c) + " " + std::to_string(r));
}
void onMotion(uint16_t c, uint8_t, uint16_t rate)
{
    delivered.push_back("motion " + std::to_string(c) + " " + std::to_string(rate));
}
// The frame count and, below, the sequence number and flags let a test see which of its cases
// passed validation.
void onPcm(const HAPTICS_PCM_PACKET* p)
{
    delivered.push_back("pcm " + std::to_string(p->frameCount));
}
void onBands(const HAPTICS_BAND_SUMMARY* s)
{
    delivered.push_back("bands " + std::to_string(s->sequence));
}
void onCursor(const HOST_CURSOR_UPDATE* u)
{
    delivered.push_back("cursor " + std::to_string(u->flags));
}

// Little-endian, low byte first: 0x0302 becomes 02 03. The vector must already hold at + 2 bytes;
// nothing is appended.
void put16(std::vector<uint8_t>& m, size_t at, uint16_t v)
{
    m[at] = uint8_t(v);
    m[at + 1] = uint8_t(v >> 8);
}
// Two little-endian halves, low half first, so the whole value is little-endian: 48000 (0xBB80)
// becomes 80 BB 00 00.
void put32(std::vector<uint8_t>& m, size_t at, uint32_t v)
{
    put16(m, at, uint16_t(v));
    put16(m, at + 2, uint16_t(v >> 16));
}
void putFloat(std::vector<uint8_t>& m, size_t at, float f)
{
    // memcpy copies the float's bit pattern without breaking the aliasing rules.
    uint32_t bits;
    memcpy(&bits, &f, 4);
    put32(m, at, bits);
}

class ControlMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Zeroing the listener before filling the defaults drops hooks that an earlier test set
        // inside its body, such as hapticsPcm or hapticsRumble.
        delivered.clear();
        zrTestInitConnectionRecord(&g_Connection, "7.1.431.-1");
        memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
        fillListenerDefaults(zrListenerForSetup());
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        zrListenerForSetup()->rumble = onRumble;
        zrListenerForSetup()->setControllerLed = onLed;
        zrListenerForSetup()->setMotionEventState = onMotion;
        zrListenerForSetup()->remoteCursorUpdate = onCursor;
        ASSERT_EQ(prepareControlStream(&g_Connection), 0);
    }
    void TearDown() override { destroyControlStream(); }

    // A message {type, payload} of the index's type.
    static std::vector<uint8_t> messageOf(int index, std::vector<uint8_t> payload)
    {
        // The first two bytes carry the type number that the current message table gives the
        // index, little-endian. The payload follows unchanged, so the table chosen by the host
        // version decides the bytes.
        std::vector<uint8_t> m(2);
        put16(m, 0, uint16_t(controlMessageType(index)));
        m.insert(m.end(), payload.begin(), payload.end());
        return m;
    }
    static void handle(const std::vector<uint8_t>& m) { handleHostControlMessage(m.data(), int(m.size())); }

    // Delivers what is queued, as CtrlAsyncCb does at the stop.
    static void deliverQueued()
    {
        // Tests call this only after handling all their messages, so coalescing sees every queued
        // item at once.
        drainBlockingQueue(&controlStreamState()->asyncCallbackQueue);
        runAsyncCallbackLoop();
    }

    static std::vector<uint8_t> rumble(uint16_t controller, uint16_t low)
    {
        // Only the controller (offset 4) and the low value (offset 6) are set; every other byte
        // stays zero, which is why each expected rumble line ends in 0.
        std::vector<uint8_t> p(10, 0);
        put16(p, 4, controller);
        put16(p, 6, low);
        return messageOf(CMI_RUMBLE, p);
    }
};

TEST_F(ControlMessagesTest, OnlyAdjacentItemsOfOneControllerCoalesce)
{
    // The first two share controller 0 and are adjacent, so only the later one (low 2) is
    // delivered. Controller 1 then separates the next controller 0 item, which stays on its own.
    handle(rumble(0, 1));
    handle(rumble(0, 2));
    handle(rumble(1, 3));
    handle(rumble(0, 4));
    // Controller 0 in bytes 0–1 and red 9 in byte 2 give "led 0 9".
    handle(messageOf(CMI_CONTROLLER_LED, {0, 0, 9, 0, 0}));
    // Motion requests never merge.
    handle(messageOf(CMI_MOTION_STATE, {2, 0, 100, 0, 1}));
    handle(messageOf(CMI_MOTION_STATE, {2, 0, 200, 0, 1}));
    deliverQueued();
    EXPECT_EQ(delivered, (std::vector<std::string>{"rumble 0 2 0", "rumble 1 3 0", "rumble 0 4 0", "led 0 9",
                                                   "motion 2 100", "motion 2 200"}));
}

TEST_F(ControlMessagesTest, AFullCallbackQueueDropsTheCallback)
{
    // Each rumble uses a different controller, so none merge. Only the one past the bound finds
    // the queue full; it is logged and dropped, leaving exactly the bound delivered.
    for (int i = 0; i < ASYNC_CALLBACK_QUEUE_BOUND + 1; i++) {
        handle(rumble(uint16_t(i), 1));
    }
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Failed to queue async callback: 2\n"));
    deliverQueued();
    EXPECT_EQ(delivered.size(), size_t(ASYNC_CALLBACK_QUEUE_BOUND));
}

std::vector<uint8_t> pcmPayload(uint16_t frames, uint16_t headerSize = 28)
{
    // Four sample bytes follow the header for each frame. For example, 480 frames give 28 + 1920 =
    // 1948 payload bytes, and 481 frames give 1952, which is refused.
    std::vector<uint8_t> p(headerSize + frames * 4u, 0);
    p[0] = 1;
    put16(p, 2, headerSize);
    put16(p, 6, frames);
    put32(p, 20, 48000);
    p[24] = 2;
    p[25] = 16;
    return p;
}

TEST_F(ControlMessagesTest, HapticsPcmIsValidatedAtItsLimits)
{
    // No deliverQueued follows in this test: a valid PCM packet reaches the hook during handle
    // itself. The same holds below for band summaries and cursor updates.
    zrListenerForSetup()->hapticsPcm = onPcm;
    // Of these six messages only 480 frames and the 32-byte header with 2 frames pass. The
    // truncated one is 43 bytes instead of 44, and the 27-byte one is shorter than the 28-byte
    // header.
    handle(messageOf(CMI_HAPTICS_PCM, pcmPayload(480)));   // 1948 payload bytes
    handle(messageOf(CMI_HAPTICS_PCM, pcmPayload(481)));   // too many frames
    handle(messageOf(CMI_HAPTICS_PCM, pcmPayload(2, 32))); // a longer header is allowed
    auto truncated = pcmPayload(4);
    truncated.pop_back();
    handle(messageOf(CMI_HAPTICS_PCM, truncated)); // samples cut short
    auto flagged = pcmPayload(1);
    flagged[1] = 0x08;
    handle(messageOf(CMI_HAPTICS_PCM, flagged)); // undefined flag bit
    handle(messageOf(CMI_HAPTICS_PCM, std::vector<uint8_t>(27, 0)));
    EXPECT_EQ(delivered, (std::vector<std::string>{"pcm 480", "pcm 2"}));
}

std::vector<uint8_t> bandsPayload(uint32_t sequence, float frequency, float signedValue)
{
    // 72 bytes: a header with the size at 2 and the sequence at 8, then two 20-byte band records
    // at 24 and 44, then the signed value at 64 (24 + 2 × 20).
    std::vector<uint8_t> p(72, 0);
    p[0] = 2;
    put16(p, 2, 72);
    put32(p, 8, sequence);
    for (int band = 0; band < 2; band++) {
        size_t at = 24 + band * 20;
        putFloat(p, at, 0.25f);
        putFloat(p, at + 4, 0.5f);
        putFloat(p, at + 16, frequency);
    }
    putFloat(p, 64, signedValue);
    return p;
}

TEST_F(ControlMessagesTest, BandSummariesAreValidated)
{
    zrListenerForSetup()->hapticsRumble = onBands;
    // The expected output accepts a frequency of 48000 but refuses 48000.5 and NaN, and accepts a
    // signed value of -1.0 but refuses -1.5. One byte more than the declared 72 is also refused.
    handle(messageOf(CMI_HAPTICS_BANDS, bandsPayload(1, 48000.0f, 0.0f)));
    handle(messageOf(CMI_HAPTICS_BANDS, bandsPayload(2, NAN, 0.0f)));
    handle(messageOf(CMI_HAPTICS_BANDS, bandsPayload(3, 48000.5f, 0.0f)));
    handle(messageOf(CMI_HAPTICS_BANDS, bandsPayload(4, 100.0f, -1.5f)));
    auto longer = bandsPayload(5, 100.0f, 0.0f);
    longer.push_back(0);
    handle(messageOf(CMI_HAPTICS_BANDS, longer));
    auto peakBelowLevel = bandsPayload(6, 100.0f, 0.0f);
    // Offset 28 is the first band's second float. At 0.1 it falls below the 0.25 at offset 24, and
    // the summary is refused.
    putFloat(peakBelowLevel, 28, 0.1f);
    handle(messageOf(CMI_HAPTICS_BANDS, peakBelowLevel));
    handle(messageOf(CMI_HAPTICS_BANDS, bandsPayload(7, 0.0f, -1.0f)));
    EXPECT_EQ(delivered, (std::vector<std::string>{"bands 1", "bands 7"}));
}

TEST_F(ControlMessagesTest, CursorVisibilityMessagesAreChecked)
{
    // A 28-byte cursor message whose flags are in byte 1. Flag value 2 is delivered, 4 is refused,
    // and 0 with a nonzero width at offset 8 is refused too.
    std::vector<uint8_t> visibility(28, 0);
    visibility[0] = 1;
    visibility[1] = 2;
    put16(visibility, 2, 28);
    handle(messageOf(CMI_CURSOR, visibility));
    visibility[1] = 4;
    handle(messageOf(CMI_CURSOR, visibility));
    visibility[1] = 0;
    put16(visibility, 8, 1); // a width without an image
    handle(messageOf(CMI_CURSOR, visibility));
    EXPECT_EQ(delivered, (std::vector<std::string>{"cursor 2"}));
}

TEST_F(ControlMessagesTest, UnknownTypesAndRuntsAreDropped)
{
    // Type 0x1234 is unknown, 0x550c is reserved, and a one-byte message is shorter than any type
    // field. All three return true although nothing is queued, so a drop is not reported as a
    // failure.
    const uint8_t unknown[] = {0x34, 0x12, 1, 2, 3};
    EXPECT_TRUE(handleHostControlMessage(unknown, sizeof(unknown)));
    const uint8_t reserved[] = {0x0c, 0x55};
    EXPECT_TRUE(handleHostControlMessage(reserved, sizeof(reserved)));
    EXPECT_TRUE(handleHostControlMessage(unknown, 1));
    deliverQueued();
    EXPECT_TRUE(delivered.empty());
}

// ---- connection quality ----------------------------------------------------

uint64_t fakeNowMs;
uint64_t fakeClock()
{
    return fakeNowMs;
}
std::vector<int> statusReports;
void onStatus(int status)
{
    statusReports.push_back(status);
}

class ConnectionQualityTest : public ControlMessagesTest
{
protected:
    void SetUp() override
    {
        statusReports.clear();
        // The stream reads this clock instead of real time, so intervals advance exactly in the
        // 3000 ms steps used below.
        fakeNowMs = 100000;
        controlStreamState()->lossStatsClockMs = fakeClock;
        ControlMessagesTest::SetUp();
        zrListenerForSetup()->connectionStatusUpdate = onStatus;
        // The first frame, then the end of the three quiet seconds.
        noteFrameSeen(m_Frame);
        // Two frames seen 3000 ms apart end the quiet start, so the first interval() call counts.
        fakeNowMs += 3000;
        noteFrameSeen(m_Frame);
    }
    void TearDown() override
    {
        ControlMessagesTest::TearDown();
        controlStreamState()->lossStatsClockMs = m_Clock;
    }
    // One 3-second interval in which 100 frames are seen and `good` of them
    // completed; closed by the first frame of the next interval.
    void interval(uint32_t good)
    {
        for (int i = 0; i < 100; i++) {
            noteFrameSeen(++m_Frame);
        }
        // The tests treat each call as one completion although the frame number repeats: loss is
        // 100 − good, e.g. 70 completed → 30%.
        for (uint32_t i = 0; i < good; i++) {
            noteFrameCompleted(m_Frame);
        }
        // Only a frame seen after time has moved on closes the interval and lets the stream judge
        // it.
        fakeNowMs += 3000;
        noteFrameSeen(m_Frame);
    }

    uint32_t m_Frame = 1;
    // Captured when the fixture is constructed, before SetUp installs fakeClock, so TearDown puts
    // the original clock back.
    uint64_t (*m_Clock)(void) = controlStreamState()->lossStatsClockMs;
};

TEST_F(ConnectionQualityTest, ThirtyPercentLossIsPoorAndTwentyNineIsNot)
{
    // 71 of 100 is 29% loss with no report; 70 is 30% and gives POOR at once.
    interval(71);
    EXPECT_TRUE(statusReports.empty());
    interval(70);
    EXPECT_EQ(statusReports, (std::vector<int>{CONN_STATUS_POOR}));
}

TEST_F(ConnectionQualityTest, TwoIntervalsOfFifteenPercentArePoor)
{
    // A single 15% interval reports nothing; a second one in a row gives POOR.
    interval(85);
    EXPECT_TRUE(statusReports.empty());
    interval(85);
    EXPECT_EQ(statusReports, (std::vector<int>{CONN_STATUS_POOR}));
}

TEST_F(ConnectionQualityTest, PoorTurnsOkayOnlyAtFivePercent)
{
    // 50% gives POOR; 6% loss keeps it without a new report; only 5% turns it OKAY.
    interval(50);
    interval(94);
    EXPECT_EQ(statusReports, (std::vector<int>{CONN_STATUS_POOR}));
    interval(95);
    EXPECT_EQ(statusReports, (std::vector<int>{CONN_STATUS_POOR, CONN_STATUS_OKAY}));
}

TEST(ConnectionQuality, FramesOfTheFirstSecondsNeverReport)
{
    statusReports.clear();
    fakeNowMs = 5000;
    uint64_t (*clock)(void) = controlStreamState()->lossStatsClockMs;
    controlStreamState()->lossStatsClockMs = fakeClock;
    zrTestInitConnectionRecord(&g_Connection, "7.1.431.-1");
    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->connectionStatusUpdate = onStatus;
    ASSERT_EQ(prepareControlStream(&g_Connection), 0);
    // 199 frames spaced 15 ms apart span 2985 ms, inside the first three seconds. The frame
    // numbers step by 10, so most numbers look lost, yet nothing is reported.
    for (uint32_t frame = 1; frame < 200; frame++) {
        noteFrameSeen(frame * 10);
        fakeNowMs += 15;
    }
    EXPECT_TRUE(statusReports.empty());
    destroyControlStream();
    controlStreamState()->lossStatsClockMs = clock;
}

// ---- the encrypted wrapper ----------------------------------------------------

TEST(EncryptedWrapper, RuntsAndLengthsBeyondThePacketAreRefused)
{
    AES_GCM_CONTEXT cipher;
    ASSERT_TRUE(createAesGcmContext(&cipher));
    const uint8_t key[16] = {7};
    std::vector<uint8_t> work(200);
    const uint8_t* message = nullptr;
    int length = 0;
    zrListenerForSetup()->logMessage = zrtest::logToSink;
    zrtest::LogSink::instance().clear();

    // Seven bytes, one fewer than the 8 the log names as the minimum.
    const uint8_t runt[7] = {1, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(openControlPacket(&cipher, key, true, runt, sizeof(runt), work.data(), &message, &length));
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Discarding runt encrypted control packet: 7 < 8\n"));

    std::vector<uint8_t> cut(90, 0);
    cut[0] = 1;
    // A length of 100 in bytes 2–3; the log needs 104, four more than the field, against the 90
    // bytes present.
    cut[2] = 100;
    EXPECT_FALSE(openControlPacket(&cipher, key, true, cut.data(), int(cut.size()), work.data(), &message, &length));
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Length exceeds packet boundary (needed 104, got 90)\n"));
    EXPECT_TRUE(zrtest::LogSink::instance().contains("Failed to decrypt control packet of size 90\n"));

    // Read little-endian, the first two bytes form 0x010b, which the log prints.
    const uint8_t plain[4] = {0x0b, 0x01, 0, 0};
    EXPECT_FALSE(openControlPacket(&cipher, key, true, plain, sizeof(plain), work.data(), &message, &length));
    EXPECT_TRUE(
        zrtest::LogSink::instance().contains("Discarding unencrypted packet on encrypted control stream: 010b\n"));
    destroyAesGcmContext(&cipher);
}

TEST(EncryptedWrapper, TheLargestPayloadFillsTheLengthField)
{
    AES_GCM_CONTEXT cipher;
    ASSERT_TRUE(createAesGcmContext(&cipher));
    const uint8_t key[16] = {7};
    // The payload and packet buffers hold one byte more than the maximum, so the refusal below
    // comes from the length, not from buffer size.
    std::vector<uint8_t> payload(CONTROL_MAX_ENCRYPTED_PAYLOAD + 1, 0x5a);
    std::vector<uint8_t> packet(payload.size() + CONTROL_ENCRYPTED_OVERHEAD);
    ASSERT_TRUE(sealControlMessage(&cipher, key, false, 3, 0x5508, payload.data(), CONTROL_MAX_ENCRYPTED_PAYLOAD,
                                   packet.data()));
    // The little-endian length field reaches exactly 65535 at the largest payload, so one more
    // byte cannot be encoded and sealing returns false.
    EXPECT_EQ(packet[2] | (packet[3] << 8), 65535);
    EXPECT_FALSE(sealControlMessage(&cipher, key, false, 4, 0x5508, payload.data(), CONTROL_MAX_ENCRYPTED_PAYLOAD + 1,
                                    packet.data()));
    destroyAesGcmContext(&cipher);
}

// ---- the held-back disconnection ----------------------------------------------

struct DatagramCase {
    const char* name;
    std::vector<uint8_t> datagram;
    int held;
};

void PrintTo(const DatagramCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeldDisconnect : public ::testing::TestWithParam<DatagramCase>
{
};

TEST_P(HeldDisconnect, OnlyDatagramsThatJustSayGoodbyeAreHeld)
{
    ENetHost host{};
    // A copy kept alive for the whole test, since host.receivedData points into it.
    std::vector<uint8_t> datagram = GetParam().datagram;
    host.receivedData = datagram.data();
    host.receivedDataLength = datagram.size();
    ENetEvent event{};
    event.type = ENET_EVENT_TYPE_RECEIVE;
    // Cleared first so the check below proves this call set the flag.
    writeConnectionFlag(&controlStreamState()->disconnectPending, false);
    EXPECT_EQ(interceptHostDisconnect(&host, &event), GetParam().held);
    EXPECT_EQ(readConnectionFlag(&controlStreamState()->disconnectPending), GetParam().held == 1);
    // A held disconnect is also hidden from the caller by turning the event into NONE.
    if (GetParam().held == 1) {
        EXPECT_EQ(event.type, ENET_EVENT_TYPE_NONE);
    }
}

// Header: peer 0 with the sent-time flag, sent time 0x1234.
#define HEADER 0x80, 0x00, 0x12, 0x34
#define DISCONNECT_COMMAND 0x84, 0xff, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00
#define ACK_COMMAND 0x01, 0x00, 0x00, 0x07, 0x00, 0x07, 0x12, 0x30
INSTANTIATE_TEST_SUITE_P(
    Datagrams, HeldDisconnect,
    ::testing::Values(DatagramCase{"lone", {HEADER, DISCONNECT_COMMAND}, 1},
                      DatagramCase{"withAcknowledgement", {HEADER, ACK_COMMAND, DISCONNECT_COMMAND}, 1},
                      DatagramCase{"acknowledgementOnly", {HEADER, ACK_COMMAND}, 0},
                      DatagramCase{"withPing", {HEADER, 0x85, 0xff, 0x00, 0x06, DISCONNECT_COMMAND}, 0},
                      DatagramCase{"cutShort", {HEADER, 0x84, 0xff, 0x00, 0x05, 0x00}, 0},
                      DatagramCase{"twoDisconnects", {HEADER, DISCONNECT_COMMAND, DISCONNECT_COMMAND}, 0},
                      DatagramCase{"headerOnly", {0x00}, 0}),
    [](const ::testing::TestParamInfo<DatagramCase>& info) { return std::string(info.param.name); });

struct TableCase {
    const char* version;
    int16_t idrType;
    bool encrypted;
    bool periodicPing;
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.version;
}

class MessageTables : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(MessageTables, FollowTheHostVersion)
{
    // The version string alone selects the message table, encryption and the periodic ping mode
    // checked below.
    zrTestInitConnectionRecord(&g_Connection, GetParam().version);
    ASSERT_EQ(prepareControlStream(&g_Connection), 0);
    EXPECT_EQ(controlMessageType(CMI_IDR_REQUEST), GetParam().idrType);
    EXPECT_EQ(controlStreamState()->encrypted, GetParam().encrypted);
    EXPECT_EQ(controlStreamState()->periodicPingMode, GetParam().periodicPing);
    destroyControlStream();
}

INSTANTIATE_TEST_SUITE_P(Versions, MessageTables,
                         ::testing::Values(TableCase{"7.1.430.0", CONTROL_TYPE_NONE, false, true},
                                           TableCase{"7.1.431.0", 0x0302, true, true},
                                           TableCase{"7.1.415.0", CONTROL_TYPE_NONE, false, true},
                                           TableCase{"7.1.414.0", CONTROL_TYPE_NONE, false, false},
                                           TableCase{"6.0.0.0", CONTROL_TYPE_NONE, false, false},
                                           TableCase{"4.1.0.0", 0x0606, false, false},
                                           TableCase{"3.0.0.0", 0x1407, false, false}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             std::string name = "v";
                             for (const char* p = info.param.version; *p != '\0'; p++) {
                                 name += *p == '.' ? '_' : *p;
                             }
                             return name;
                         });

TEST(ControlIv, TakesTheNegotiatedForm)
{
    uint8_t iv[16];
    // The last argument picks the 12- or 16-byte form, and the call returns that length. The third
    // argument changes byte 10.
    ASSERT_EQ(formControlIv(iv, 0, false, true), 12);
    const uint8_t toHost[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x43, 0x43};
    EXPECT_EQ(memcmp(iv, toHost, 12), 0);
    // The sequence number goes little-endian into the first four bytes: 0x01020304 → 4 3 2 1.
    ASSERT_EQ(formControlIv(iv, 0x01020304, true, true), 12);
    const uint8_t fromHost[12] = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0x48, 0x43};
    EXPECT_EQ(memcmp(iv, fromHost, 12), 0);
    // In the 16-byte form only the low byte of 0x1ff, 0xff, is in the IV; every other byte is
    // zero.
    ASSERT_EQ(formControlIv(iv, 0x1ff, false, false), 16);
    const uint8_t shortForm[16] = {0xff};
    EXPECT_EQ(memcmp(iv, shortForm, 16), 0);
}

} // namespace
