// Input queue and sending: coalescing while InputSend is busy, queue limits,
// the stop, relative-move pieces and the cipher lengths of each generation,
// seen through a transport that records and can hold back what leaves.
#include "connectionrecord.h"
#include "inputpackets.h"
#include "inputstream.h"
#include "zrinternal.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The connection's description the streams under test are handed (static: the
// modules keep it).
ZR_CONNECTION g_Connection;

// One recorded transport call: the bytes exactly as handed over, plus the call's flags.
struct Sent {
    std::vector<uint8_t> bytes;
    uint8_t channel;
    bool reliable;
    bool more;
};

// g_Lock guards g_Sent and g_Hold. g_Changed is signalled on every recorded send and on release.
std::mutex g_Lock;
std::condition_variable g_Changed;
std::vector<Sent> g_Sent;
bool g_Hold;

// Records the message, then blocks while g_Hold is set. This keeps InputSend stuck inside this
// send, so later events pile up in the queue where coalescing can act on them. The notify comes
// before the wait so holdNextSend wakes while this call is still held.
bool recordSend(const uint8_t* data, int length, uint8_t channel, bool reliable, bool more)
{
    std::unique_lock<std::mutex> lock(g_Lock);
    g_Sent.push_back({std::vector<uint8_t>(data, data + length), channel, reliable, more});
    g_Changed.notify_all();
    g_Changed.wait(lock, [] { return !g_Hold; });
    return true;
}

void noFlush() {}
bool nothingInTransit()
{
    return false;
}

const INPUT_TRANSPORT recordingTransport = {recordSend, noFlush, nothingInTransit};

// Reads the 4-byte big-endian length in front of each cipher message: 00 00 00 20 gives 32.
uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Signed big-endian 16-bit read: bytes FF FD give -3.
int16_t be16(const uint8_t* p)
{
    return int16_t(uint16_t(p[0] << 8 | p[1]));
}

class InputStreamTest : public ::testing::Test
{
protected:
    // Resets the listener callbacks to zero before applying defaults, so callbacks from an earlier
    // test do not carry over. The key is a fixed fill and the IV is zero. Messages sent while
    // opening are settled and then cleared, so each test counts only its own packets.
    void open(const char* version = "7.1.431.0", uint32_t features = 0x33)
    {
        g_Sent.clear();
        zrtest::LogSink::instance().clear();
        g_Hold = false;
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        fillListenerDefaults(zrListenerForSetup());
        zrTestInitConnectionRecord(&g_Connection, version);
        g_Connection.hostFeatureFlags = features;
        memset(g_Connection.streamConfig.remoteInputAesKey, 0x21, 16);
        memset(g_Connection.streamConfig.remoteInputAesIv, 0, 16);
        setInputTransport(&recordingTransport);
        // ASSERT inside a void helper returns from open only. m_Open then stays false, and
        // TearDown skips closing.
        ASSERT_EQ(prepareInputStream(&g_Connection, inputPacketFillIns()), 0);
        ASSERT_EQ(openInputStream(), 0);
        m_Open = true;
        settle();
        std::lock_guard<std::mutex> lock(g_Lock);
        g_Sent.clear();
    }

    // Holds InputSend inside its next send until release().
    void holdNextSend()
    {
        {
            std::lock_guard<std::mutex> lock(g_Lock);
            g_Hold = true;
        }
        // This left press becomes the held packet. It is dropped from g_Sent, so a test sees only
        // what queued behind it.
        ASSERT_EQ(ZrSendMouseButtonEvent(MOUSE_ACTION_PRESS, BUTTON_LEFT), 0);
        std::unique_lock<std::mutex> lock(g_Lock);
        // Waits until InputSend is really inside recordSend. Without this, events queued next
        // could leave before the hold takes effect.
        g_Changed.wait(lock, [] { return !g_Sent.empty(); });
        g_Sent.clear();
    }

    void release()
    {
        std::lock_guard<std::mutex> lock(g_Lock);
        g_Hold = false;
        g_Changed.notify_all();
    }

    // Spins until the queue reports settled, so a test checks g_Sent only after everything queued
    // has been handed to the transport.
    void settle()
    {
        while (!inputQueueSettled()) {
            std::this_thread::yield();
        }
    }

    // Settles first, then copies under the lock, since InputSend may still be appending.
    std::vector<Sent> sent()
    {
        settle();
        std::lock_guard<std::mutex> lock(g_Lock);
        return g_Sent;
    }

    // Releases first: a held InputSend would otherwise keep closeInputStream waiting. m_Open makes
    // a second call a no-op.
    void close()
    {
        if (m_Open) {
            release();
            closeInputStream();
            destroyInputStream();
            setInputTransport(nullptr);
            m_Open = false;
        }
    }

    void TearDown() override { close(); }

    bool m_Open = false;
};

// The three relative moves queued behind the held press sum to (30, -3). Of the two absolute
// positions only the later survives, and its 1920 reference width is carried as 1919. Offsets 8
// and up are payload after an 8-byte header.
TEST_F(InputStreamTest, MovesQueuedWhileInputSendIsBusyLeaveAsOneSum)
{
    open();
    holdNextSend();
    EXPECT_EQ(ZrSendMouseMoveEvent(10, 0), 0);
    EXPECT_EQ(ZrSendMouseMoveEvent(10, 0), 0);
    EXPECT_EQ(ZrSendMouseMoveEvent(10, -3), 0);
    EXPECT_EQ(ZrSendMousePositionEvent(1, 2, 100, 100), 0);
    EXPECT_EQ(ZrSendMousePositionEvent(5, 6, 1920, 1080), 0);
    release();
    auto packets = sent();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(be16(&packets[0].bytes[8]), 30);
    EXPECT_EQ(be16(&packets[0].bytes[10]), -3);
    EXPECT_EQ(be16(&packets[1].bytes[8]), 5);
    EXPECT_EQ(be16(&packets[1].bytes[10]), 6);
    EXPECT_EQ(be16(&packets[1].bytes[14]), 1919);
}

// The x total of 70000 exceeds int16, so it leaves as 32767 + 32767 + 4466. The dy of -1 rides
// only on the first piece. Every piece but the last has its more flag set.
TEST_F(InputStreamTest, SumsBeyondSixteenBitsLeaveInPiecesWithMoreDataSet)
{
    open();
    holdNextSend();
    EXPECT_EQ(ZrSendMouseMoveEvent(30000, -1), 0);
    EXPECT_EQ(ZrSendMouseMoveEvent(30000, 0), 0);
    EXPECT_EQ(ZrSendMouseMoveEvent(10000, 0), 0);
    release();
    auto packets = sent();
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(be16(&packets[0].bytes[8]), 32767);
    EXPECT_EQ(be16(&packets[1].bytes[8]), 32767);
    EXPECT_EQ(be16(&packets[2].bytes[8]), 4466);
    EXPECT_EQ(be16(&packets[0].bytes[10]), -1);
    EXPECT_EQ(be16(&packets[1].bytes[10]), 0);
    EXPECT_TRUE(packets[0].more);
    EXPECT_TRUE(packets[1].more);
    EXPECT_FALSE(packets[2].more);
}

// Stick-only changes with the same buttons (0x1000) rewrite the pending packet, so 200 replaces
// 100. A changed button word starts a new packet. The second accelerometer sample replaces the
// first. The stick value at payload offset 12 is read little-endian.
TEST_F(InputStreamTest, AStickChangeRewritesThePendingControllerPacket)
{
    open("7.1.431.-1");
    holdNextSend();
    EXPECT_EQ(ZrSendMultiControllerEvent(5, 1, 0x1000, 0, 0, 100, 0, 0, 0), 0);
    EXPECT_EQ(ZrSendMultiControllerEvent(5, 1, 0x1000, 0, 0, 200, 0, 0, 0), 0);
    EXPECT_EQ(ZrSendMultiControllerEvent(5, 1, 0x1001, 0, 0, 300, 0, 0, 0), 0); // a button change: new packet
    EXPECT_EQ(ZrSendControllerMotionEvent(5, MOTION_TYPE_ACCEL, 1.0f, 0, 0), 0);
    EXPECT_EQ(ZrSendControllerMotionEvent(5, MOTION_TYPE_ACCEL, 2.0f, 0, 0), 0);
    release();
    auto packets = sent();
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0].channel, 0x15);
    EXPECT_EQ(packets[0].bytes[8 + 12] | packets[0].bytes[8 + 13] << 8, 200);
    EXPECT_EQ(packets[1].bytes[8 + 12] | packets[1].bytes[8 + 13] << 8, 300);
    float x;
    memcpy(&x, &packets[2].bytes[8 + 4], 4);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(packets[2].channel, 0x25);
}

// Keyboard events are queued behind the held press until the queue refuses with 2, after exactly
// INPUT_QUEUE_BOUND accepted. After release all of them leave. Once closed, every sender answers
// -2, even a touchpad frame with no contacts.
TEST_F(InputStreamTest, AFullQueueRefusesWithTwoAndAStoppedStreamAnswersMinusTwo)
{
    open();
    holdNextSend();
    int result = 0;
    int queued = 0;
    while ((result = ZrSendKeyboardEvent2(0x41, KEY_ACTION_DOWN, 0, 0)) == 0) {
        queued++;
    }
    EXPECT_EQ(result, 2);
    EXPECT_EQ(queued, INPUT_QUEUE_BOUND);
    EXPECT_NE(zrtest::LogSink::instance().text().find("Input queue reached maximum size limit\n"), std::string::npos);
    release();
    EXPECT_EQ(sent().size(), size_t(INPUT_QUEUE_BOUND));

    closeInputStream();
    EXPECT_EQ(ZrSendKeyboardEvent2(0x41, KEY_ACTION_DOWN, 0, 0), -2);
    EXPECT_EQ(ZrSendMouseMoveEvent(1, 1), -2);
    EXPECT_EQ(ZrSendTouchpadFrameEvent(0, nullptr, 0, 0, 0), -2);
    destroyInputStream();
    setInputTransport(nullptr);
    // Cleared by hand because the stream is already destroyed; TearDown must not close it again.
    m_Open = false;
}

TEST_F(InputStreamTest, FeatureAndArgumentChecksComeBeforeAnyPacket)
{
    // Feature flags 0 make each feature-gated sender answer ERROR_UNSUPPORTED_BY_HOST.
    open("7.1.431.0", 0);
    EXPECT_EQ(ZrSendTouchEvent(TOUCH_EVENT_DOWN, 1, 0, 0, 0, 0, 0, 0xFFFF), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendPenEvent(TOUCH_EVENT_DOWN, 1, 0, 0, 0, 0, 0, 0, 0xFFFF, 0xFF), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendControllerTouchEvent(0, TOUCH_EVENT_DOWN, 0, 1, 0, 0, 0), ERROR_UNSUPPORTED_BY_HOST);
    // Motion type 0 is refused with -3, while a valid type on the same call gives the feature
    // error. So the argument check comes first.
    EXPECT_EQ(ZrSendControllerMotionEvent(0, 0, 0, 0, 0), -3);
    EXPECT_EQ(ZrSendControllerMotionEvent(0, MOTION_TYPE_GYRO, 0, 0, 0), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendTouchpadEvent(TOUCH_EVENT_DOWN, 0, 1, 0, 0, 0, 0, 0), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendTouchpadFrameEvent(0, nullptr, 0, 0, 0), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendHighResHScrollEvent(120), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendControllerBatteryEvent(0, 2, 50), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_TRUE(sent().empty());
}

TEST_F(InputStreamTest, TouchpadFrameValuesAreClampedAndRounded)
{
    EXPECT_EQ(touchpadUnitToUint16(-1.0f), 0);
    EXPECT_EQ(touchpadUnitToUint16(0.5f), 32768);
    EXPECT_EQ(touchpadUnitToUint16(2.0f), 65535);
    EXPECT_EQ(touchpadUnitToUint16(__builtin_nanf("")), 0);
}

// A holder of a given payload length, for the cipher lengths.
std::vector<uint8_t> holderStorage(int payloadLength)
{
    // The room is always the standard payload, so payloadLength must not exceed
    // INPUT_STANDARD_PAYLOAD.
    std::vector<uint8_t> storage(sizeof(INPUT_PACKET_HOLDER) + INPUT_STANDARD_PAYLOAD);
    auto* holder = reinterpret_cast<PINPUT_PACKET_HOLDER>(storage.data());
    holder->channel = 3;
    holder->reliable = 1;
    holder->payloadRoom = INPUT_STANDARD_PAYLOAD;
    // The header is written before the payload fill, with the length the cipher tests then check.
    setInputPacketHeader(holder, 0x55000002, payloadLength);
    memset(holder->payload, 0x42, size_t(payloadLength));
    return storage;
}

TEST_F(InputStreamTest, CbcPadsOnlyPacketsThatAreNotWholeBlocks)
{
    open("5.0.0.0");
    // Header plus payload is padded only when it is not a whole number of 16-byte blocks. 8 + 24 =
    // 32 stays 32, 8 + 25 = 33 becomes 48, and 8 + 1 = 9 becomes 16.
    for (auto [payload, cipherLength] : {std::pair{24, 32u}, std::pair{25, 48u}, std::pair{1, 16u}}) {
        auto storage = holderStorage(payload);
        ASSERT_TRUE(transmitInputPacket(reinterpret_cast<PINPUT_PACKET_HOLDER>(storage.data()), false));
        auto packets = sent();
        ASSERT_FALSE(packets.empty());
        EXPECT_EQ(be32(packets.back().bytes.data()), cipherLength) << payload;
        // The message is the 4-byte length followed by exactly that many cipher bytes.
        EXPECT_EQ(packets.back().bytes.size(), cipherLength + 4);
    }
}

TEST_F(InputStreamTest, GcmFramesEachPacketWithLengthAndTag)
{
    open("7.1.415.0");
    for (int payload : {4, 24, 100}) {
        auto storage = holderStorage(payload);
        ASSERT_TRUE(transmitInputPacket(reinterpret_cast<PINPUT_PACKET_HOLDER>(storage.data()), false));
        auto packets = sent();
        // GCM adds no padding: the 8-byte header plus a 16-byte tag. A payload of 100 gives 124.
        EXPECT_EQ(be32(packets.back().bytes.data()), uint32_t(payload + 8 + 16));
    }
}

} // namespace
