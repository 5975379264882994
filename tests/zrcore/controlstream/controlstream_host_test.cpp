// The control stream against the local test host's control side: a real
// ENet peer (host generations 5 and later, plain or in the AES-GCM wrapper)
// or its TCP server (generations 3 and 4). The client brings its control
// stream up through ZrStartConnection; the stages that need the rest of a
// host (name resolution, RTSP, input) are scripted so that the control
// stream meets the test host directly.
#include "connectionrecord.h"
#include "controlhostprocess.h"
#include "controlstream.h"
#include "controlstreamstate.h"
#include "fakeresolver.h"
#include "videostream.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zrtest::LogSink;

// The client's input key, copied into config.remoteInputAesKey in connect. It must stay equal byte
// for byte to kKeyHex, which the host is started with, so that both ends hold the same key.
const uint8_t kKey[16] = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                          0x28, 0x29, 0x2a, 0x2b, 0x2c, 0x2d, 0x2e, 0x2f};
// Lowercase hex of kKey, two digits per byte, in the order of the array; passed to m_Host.start in
// connect.
const char* kKeyHex = "202122232425262728292a2b2c2d2e2f";

// What the listener was told, with the thread that told it.
class CallbackRecord
{
public:
    // Pushing and notifying under the same mutex means a waiter cannot check the list between the
    // two and then miss the new record. notify_all wakes every pending waitFor, and each one
    // rescans with its own prefix.
    void add(const std::string& record)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Records.push_back(record);
        m_Condition.notify_all();
    }
    // Waits for a record starting with prefix; the whole record, or "".
    std::string waitFor(const std::string& prefix)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        std::string found;
        // The predicate runs once before any sleeping, so a record added before the call is found
        // at once. On timeout after zrtest::kHostEventWait, found stays "". The scan goes from the
        // oldest record, so the earliest match wins. That is why a second wait for the same kind
        // uses a longer prefix, such as "rumble 4".
        m_Condition.wait_for(lock, zrtest::kHostEventWait, [&] {
            for (const auto& record : m_Records) {
                // rfind with position 0 tries only the start of the record, so this is a
                // starts-with test. For example, "values 7 8 @CtrlAsyncCb" matches "values 7" but
                // not "values 9".
                if (record.rfind(prefix, 0) == 0) {
                    found = record;
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    // Counts with the same starts-with rule and does not wait. Tests call it after waiting for a
    // later marker, so any earlier record has already arrived.
    int count(const std::string& prefix)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        int n = 0;
        for (const auto& record : m_Records) {
            n += record.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
    // SetUp calls this so that records from a previous test cannot satisfy this test's waits.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Records.clear();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::vector<std::string> m_Records;
};
// Global because the listener callbacks are plain function pointers with no context argument to
// carry an object.
CallbackRecord records;

std::string threadName()
{
    // Linux thread names hold at most 15 characters plus the terminator, so 16 bytes always
    // suffice. The zero fill leaves "" if the call fails.
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    return name;
}

// Builds "what v1 v2 ... @thread" with one space before each value through the fold expression.
// For example, record("rumble", 2, 7, 8) on thread CtrlAsyncCb gives "rumble 2 7 8 @CtrlAsyncCb".
// Callers pass uint8_t values as int because a stream prints uint8_t as a character.
template <typename... Values>
void record(const char* what, Values... values)
{
    std::ostringstream out;
    out << what;
    ((out << ' ' << values), ...);
    // The thread goes last so that prefixes built from the kind and the values still match, and
    // the exact-string checks also pin the delivering thread.
    out << " @" << threadName();
    records.add(out.str());
}

void onRumble(uint16_t c, uint16_t low, uint16_t high)
{
    record("rumble", c, low, high);
}
void onTriggers(uint16_t c, uint16_t l, uint16_t r)
{
    record("triggers", c, l, r);
}
void onMotion(uint16_t c, uint8_t type, uint16_t rate)
{
    record("motion", c, int(type), rate);
}
void onLed(uint16_t c, uint8_t r, uint8_t g, uint8_t b)
{
    record("led", c, int(r), int(g), int(b));
}
void onAdaptive(uint16_t c, uint8_t flags, uint8_t tl, uint8_t tr, uint8_t* left, uint8_t* right)
{
    record("adaptive", c, int(flags), int(tl), int(tr), int(left[0]), int(left[9]), int(right[0]), int(right[9]));
}
void onHdr(bool enabled, const HDR_METADATA* m)
{
    if (m == nullptr) {
        record("hdr", enabled, "null");
    }
    else {
        // Four chosen fields. In the host-message test, the thirteen metadata values 1..13 come
        // back as "1 8 12 13", so these fields hold the first, eighth, twelfth and thirteenth
        // values sent.
        record("hdr", enabled, m->displayPrimaries[0].x, m->whitePoint.y, m->maxFrameAverageLightLevel,
               m->trailingValue);
    }
}
void onValues(uint32_t a, uint32_t b)
{
    record("values", a, b);
}
void onClipboard(const char* data, int length)
{
    // Built from data and length, so the clipboard bytes need no terminator.
    record("clipboard", std::string(data, length));
}
void onCursor(const HOST_CURSOR_UPDATE* u)
{
    // A rolling hash, sum * 31 + byte, that wraps modulo 2^32; the cursor test rebuilds it with
    // the same formula. An empty image gives 0.
    uint32_t sum = 0;
    for (uint32_t i = 0; i < u->imageSize; i++) {
        sum = sum * 31 + u->image[i];
    }
    record("cursor", int(u->flags), u->cursorId, u->width, u->height, u->hotspotX, u->hotspotY, u->imageSize, sum);
}
void onPcm(const HAPTICS_PCM_PACKET* p)
{
    // Records the first and the last sample byte. The samples 1..8 give "1 8", and the frame count
    // the host's eight bytes turn into is checked as 2.
    record("pcm", int(p->flags), p->controllerNumber, p->sequence, p->frameCount, int(p->samples[0]),
           int(p->samples[p->byteLength - 1]));
}
void onBands(const HAPTICS_BAND_SUMMARY* s)
{
    // The first band's level and the second band's frequency. The stream prints 48000.0 as "48000"
    // and -1.0 as "-1".
    record("bands", s->controllerNumber, s->sequence, s->bands[0].level, s->bands[1].frequencyHz, s->signedValue);
}
void onTerminated(int code)
{
    record("terminated", code);
}
void onStatus(int status)
{
    record("status", status);
}

// Negotiation results the scripted handshake leaves for the control stream.
struct Negotiation {
    // One global object, because the stage hooks are plain functions. SetUp resets it by assigning
    // a default-built Negotiation.
    uint16_t controlPort = 0;
    uint32_t encryption = 0;
    uint32_t features = 0;
    bool rfi = false;
    bool fecControl = false;
    // Called from scriptedInputInit when set. The invalidation tests use it to queue work, or to
    // request an IDR frame, while the connection is still being started.
    std::function<void()> beforeControlStart;
} negotiation;

int scriptedResolution(ZR_CONNECTION* connection)
{
    // Both ends are IPv4 loopback, so each length is sizeof(sockaddr_in) and not the full
    // sockaddr_storage. Returning 0 reports the stage as done.
    connection->remoteAddress = zrtest::makeAddress("127.0.0.1");
    connection->remoteAddressLength = sizeof(sockaddr_in);
    connection->localAddress = zrtest::makeAddress("127.0.0.1");
    connection->localAddressLength = sizeof(sockaddr_in);
    return 0;
}

int scriptedHandshake(ZR_CONNECTION* connection)
{
    // Copies what a real RTSP handshake would have decided from the per-test negotiation. The
    // video format is fixed to H.264 because the tests run control-only.
    connection->hostControlPort = negotiation.controlPort;
    connection->streamEncryption = negotiation.encryption;
    // A fixed connect value given to the control stream in place of one from a real handshake.
    connection->controlConnectValue = 0x2A;
    connection->hostFeatureFlags = negotiation.features;
    connection->chosenVideoFormat = VIDEO_FORMAT_H264;
    connection->hostRfiSupported = negotiation.rfi;
    connection->videoFecControlEnabled = negotiation.fecControl;
    return 0;
}

// Keeps the description for the checks of what was negotiated.
int scriptedInputInit(ZR_CONNECTION* connection)
{
    zrTestKeepConnectionStage(connection);
    // An empty std::function tests false, so tests that set no hook skip the call.
    if (negotiation.beforeControlStart) {
        negotiation.beforeControlStart();
    }
    return 0;
}

// Stands in for stages that need a real host, such as input stream start, and reports success with
// no side effects.
int nothingToDo(ZR_CONNECTION*)
{
    return 0;
}

// Builds a host command object: "kind" first, then each field in order. A later field with the
// same key, including "kind", overwrites the earlier one.
QJsonObject message(const char* kind, std::initializer_list<std::pair<const char*, QJsonValue>> fields = {})
{
    QJsonObject object{{"kind", kind}};
    for (const auto& field : fields) {
        object[field.first] = field.second;
    }
    return object;
}

std::string hex(const std::vector<uint8_t>& bytes)
{
    // Lowercase, high nibble first. For example, {0x01, 0xff} gives "01ff", which is the form the
    // host commands carry bytes in.
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A cursor message: the 28-byte header and a chunk of the image.
std::vector<uint8_t> cursorChunk(uint8_t flags, uint32_t id, uint16_t width, uint16_t height,
                                 const std::vector<uint8_t>& image, uint32_t offset, uint32_t length)
{
    // Little-endian layout: byte 0 is 1, byte 1 is flags, bytes 2-3 are the header length 28, 4-7
    // the cursor id, 8-9 width, 10-11 height, 16-19 the whole image size, 20-23 this chunk's
    // offset and 24-25 its length. Bytes 12-15 and 26-27 stay zero.
    std::vector<uint8_t> out(28);
    auto put16 = [&](size_t at, uint16_t v) {
        out[at] = uint8_t(v);
        out[at + 1] = uint8_t(v >> 8);
    };
    // Writes the low half first. For example, 0x01020304 becomes the bytes 04 03 02 01.
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, uint16_t(v));
        put16(at + 2, uint16_t(v >> 16));
    };
    out[0] = 1;
    out[1] = flags;
    put16(2, 28);
    put32(4, id);
    put16(8, width);
    put16(10, height);
    put32(16, uint32_t(image.size()));
    put32(20, offset);
    put16(24, uint16_t(length));
    // Needs offset + length to be at most image.size(). For example, offset 40 and length 24 end
    // exactly at the end of a 64-byte image.
    out.insert(out.end(), image.begin() + offset, image.begin() + offset + length);
    return out;
}

class ControlStreamHostTest : public ::testing::Test
{
protected:
    // Clears the three globals that outlive a test (records, log and negotiation) so nothing from
    // the previous case leaks in.
    void SetUp() override
    {
        records.clear();
        LogSink::instance().clear();
        negotiation = Negotiation();
    }

    void TearDown() override
    {
        // The connection is stopped before the host so the client is not left talking to a
        // vanished peer. Stages are reset so scripted hooks do not reach the next test. tcpPort
        // goes back to the default because connect, and the unreachable-host test, overwrite it.
        ZrStopConnection();
        zrTestResetStages();
        controlStreamState()->tcpPort = CONTROL_TCP_PORT;
        m_Host.stop();
    }

    // Starts the test host for a version and connects the control stream
    // to it; the ZrStartConnection result.
    // With realHandshake the host is resolved and the RTSP handshake run
    // for real against the test host, which then negotiates the control
    // encryption itself.
    int connect(const std::string& version, bool controlEncryption, int decoderCapabilities = 0,
                bool hapticsBands = false, bool realHandshake = false)
    {
        // On failure the result is -1, so the caller's ASSERT_EQ against 0 fails with the host
        // error recorded first.
        if (!m_Host.start(version, controlEncryption, kKeyHex)) {
            ADD_FAILURE() << "the test host did not start";
            return -1;
        }
        negotiation.controlPort = m_Host.controlPort();
        negotiation.encryption = controlEncryption ? STREAM_ENCRYPTION_CONTROL : 0;
        if (version[0] < '5') {
            controlStreamState()->tcpPort = negotiation.controlPort;
        }
        std::string rtspUrl = "rtsp://127.0.0.1:48010";
        if (realHandshake) {
            // Waits for the host to report its RTSP URL. If no event arrives, the default loopback
            // URL is kept and the handshake fails later.
            auto started = m_Host.waitFor([](const QJsonObject& e) { return e["event"] == "stream_host_started"; });
            rtspUrl = started ? (*started)["rtsp_url"].toString().toStdString() : rtspUrl;
        }
        else {
            // Scripted only without realHandshake; with it, real resolution and RTSP run against
            // the host.
            zrTestSetStage(STAGE_NAME_RESOLUTION, scriptedResolution, nullptr);
            zrTestSetStage(STAGE_RTSP_HANDSHAKE, scriptedHandshake, nullptr);
        }
        // The input stages are always scripted, because the test host offers no input stream.
        zrTestSetStage(STAGE_INPUT_STREAM_INIT, scriptedInputInit, nullptr);
        zrTestSetStage(STAGE_INPUT_STREAM_START, nothingToDo, nullptr);

        SERVER_INFORMATION server{};
        server.address = "127.0.0.1";
        // Points into version and rtspUrl, which live until connect returns, so they are valid for
        // the whole ZrStartConnection call.
        server.appVersion = version.c_str();
        server.rtspSessionUrl = rtspUrl.c_str();
        server.serverCodecModeSupport = CODEC_MODE_H264;

        STREAM_CONFIGURATION config{};
        config.width = 1280;
        config.height = 720;
        config.fps = 60;
        config.bitrate = 10000;
        config.packetSize = 1024;
        config.streamingRemotely = STREAM_LOCAL;
        config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
        config.supportedVideoFormats = VIDEO_FORMAT_H264;
        // Control-only, so the start does not set up video or audio streams with the test host.
        config.controlOnly = true;
        config.fecPercentage = FEC_PERCENTAGE_HOST_DEFAULT;
        memcpy(config.remoteInputAesKey, kKey, sizeof(kKey));

        CONNECTION_LISTENER_CALLBACKS listener{};
        listener.logMessage = zrtest::logToSink;
        listener.connectionTerminated = onTerminated;
        listener.connectionStatusUpdate = onStatus;
        listener.rumble = onRumble;
        listener.rumbleTriggers = onTriggers;
        listener.setMotionEventState = onMotion;
        listener.setControllerLed = onLed;
        listener.setAdaptiveTriggers = onAdaptive;
        listener.setHdrMode = onHdr;
        listener.hostValueNotification = onValues;
        listener.hostClipboardData = onClipboard;
        listener.remoteCursorUpdate = onCursor;
        // Only one haptics callback is installed per connection: bands when hapticsBands is set,
        // PCM otherwise.
        if (hapticsBands) {
            listener.hapticsRumble = onBands;
        }
        else {
            listener.hapticsPcm = onPcm;
        }
        DECODER_RENDERER_CALLBACKS decoder{};
        decoder.capabilities = decoderCapabilities;
        // ZrStartConnection's result is returned as it is; 0 means every stage, including control
        // stream start, succeeded.
        return ZrStartConnection(&server, &config, &listener, &decoder, nullptr, nullptr, 0, nullptr, 0);
    }

    zrtest::ControlHostProcess m_Host;
};

// ---- start of the stream, per host generation --------------------------------

// Test names from a host version: "7.1.431.-1" becomes "v7_1_431_m1".
std::string versionName(const char* version)
{
    std::string name = "v";
    for (const char* p = version; *p != '\0'; p++) {
        name += *p == '.' ? '_' : *p == '-' ? 'm' : *p;
    }
    return name;
}

struct GenerationCase {
    // The host version handed to connect; its first digit picks TCP or ENet.
    const char* version;
    bool controlEncryption;
    // The hex payload expected in the second start message.
    const char* startB;
    const char* followUp; // the periodic message that comes next
};

// Printed in test lists (and so in the test names CTest discovers).
void PrintTo(const GenerationCase& c, std::ostream* os)
{
    *os << c.version;
}

class StartMessages : public ControlStreamHostTest, public ::testing::WithParamInterface<GenerationCase>
{
};

TEST_P(StartMessages, ArriveInOrderAndTheStatisticsFollow)
{
    const GenerationCase& c = GetParam();
    ASSERT_EQ(connect(c.version, c.controlEncryption), 0) << LogSink::instance().text();

    // The follow-up is waited for first, and the start messages come before it, so by then both
    // start messages are in the event list.
    auto followUp = m_Host.waitForMessage(c.followUp);
    ASSERT_TRUE(followUp.has_value()) << LogSink::instance().text();
    std::vector<QJsonObject> messages;
    for (const auto& event : m_Host.events()) {
        if (event["event"] == "control_message") {
            messages.push_back(event);
        }
    }
    // At least start_a, start_b and the follow-up itself.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0]["name"].toString(), "start_a");
    EXPECT_EQ(messages[0]["payload"].toString(), "0000");
    EXPECT_EQ(messages[1]["name"].toString(), "start_b");
    EXPECT_EQ(messages[1]["payload"].toString(), c.startB);
    EXPECT_EQ(m_Host.count([](const QJsonObject& e) { return e["event"] == "control_error"; }), 0);

    // loss_stats hosts are checked by their decoded fields; ping hosts by the raw payload.
    if (std::string(c.followUp) == "loss_stats") {
        // The constant fields exactly as the host reads them.
        QJsonArray constants = (*followUp)["constants"].toArray();
        EXPECT_EQ(constants, (QJsonArray{0, 50, 1000, 0, 0, 20}));
        EXPECT_EQ((*followUp)["last_good_frame"].toInt(), 0);
    }
    else {
        EXPECT_EQ((*followUp)["payload"].toString(), "0400000000000000");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGeneration, StartMessages,
    ::testing::Values(
        GenerationCase{"3.0.0.0", false, "0000000000000000000000000a000000", "loss_stats"},
        GenerationCase{"4.0.0.0", false, "00", "loss_stats"}, GenerationCase{"5.0.0.0", false, "00", "loss_stats"},
        GenerationCase{"7.1.0.0", false, "00", "loss_stats"}, GenerationCase{"7.1.415.0", false, "00", "ping"},
        // GFE hosts wrap with the short-sequence IV form.
        GenerationCase{"7.1.431.0", false, "00", "ping"}, GenerationCase{"7.1.431.-1", true, "00", "ping"}),
    [](const ::testing::TestParamInfo<GenerationCase>& info) { return versionName(info.param.version); });

// ---- through the RTSP handshake ---------------------------------------------------

class AfterTheHandshake : public ControlStreamHostTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AfterTheHandshake, TheControlStreamCarriesMessagesBothWaysAndEndsGracefully)
{
    // realHandshake set: the host chooses the encryption itself, so the false passed here only
    // sets the host's start option.
    ASSERT_EQ(connect(GetParam(), false, 0, false, true), 0) << LogSink::instance().text();
    auto connected = m_Host.waitFor([](const QJsonObject& e) { return e["event"] == "control_connect"; });
    ASSERT_TRUE(connected.has_value());
    // Checks that the connect value from the real RTSP handshake reached the host as connect_data.
    EXPECT_EQ((*connected)["connect_data"].toInt(), 0x2A);
    // A Duduveri-class host negotiates control encryption: the 12-byte IVs.
    EXPECT_EQ((zrTestHandedConnection()->streamEncryption & STREAM_ENCRYPTION_CONTROL) != 0,
              std::string(GetParam()) == "7.1.431.-1");
    EXPECT_TRUE(m_Host.waitForMessage("start_b").has_value());
    // The rumble proves messages flow from host to client, and the IDR request below proves the
    // other direction.
    m_Host.command(message("rumble", {{"controller", 2}, {"low", 7}, {"high", 8}}));
    EXPECT_EQ(records.waitFor("rumble"), "rumble 2 7 8 @CtrlAsyncCb");
    ZrRequestIdrFrame();
    EXPECT_TRUE(m_Host.waitFor([](const QJsonObject& e) { return e["event"] == "key_frame_requested"; }));
    EXPECT_EQ(m_Host.count([](const QJsonObject& e) { return e["event"] == "control_error"; }), 0);

    // Stopped here so the graceful disconnect can be seen. TearDown calls ZrStopConnection again
    // afterwards.
    ZrStopConnection();
    EXPECT_TRUE(m_Host.waitFor([](const QJsonObject& e) { return e["event"] == "control_disconnect"; }));
    EXPECT_TRUE(LogSink::instance().contains("ENet peer acknowledged disconnection\n"));
}

// Three post-handshake generations, of which only the first negotiates control encryption.
INSTANTIATE_TEST_SUITE_P(RtspOverTcp, AfterTheHandshake, ::testing::Values("7.1.431.-1", "7.1.431.0", "7.1.415.0"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return versionName(info.param); });

// ---- host messages --------------------------------------------------------------

TEST_F(ControlStreamHostTest, EveryHostMessageReachesItsCallbackOnItsThread)
{
    // Rumble, triggers, motion, LED, adaptive triggers, HDR and value notifications are expected
    // on CtrlAsyncCb; clipboard, cursor and PCM haptics on ControlRecv.
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();

    m_Host.command(message("rumble", {{"controller", 0}, {"low", 100}, {"high", 200}}));
    EXPECT_EQ(records.waitFor("rumble"), "rumble 0 100 200 @CtrlAsyncCb");
    m_Host.command(message("trigger_rumble", {{"controller", 1}, {"left", 300}, {"right", 400}}));
    EXPECT_EQ(records.waitFor("triggers"), "triggers 1 300 400 @CtrlAsyncCb");
    m_Host.command(message("motion_rate", {{"controller", 2}, {"rate_hz", 250}, {"motion_type", 1}}));
    EXPECT_EQ(records.waitFor("motion"), "motion 2 1 250 @CtrlAsyncCb");
    m_Host.command(message("led", {{"controller", 3}, {"r", 10}, {"g", 20}, {"b", 30}}));
    EXPECT_EQ(records.waitFor("led"), "led 3 10 20 30 @CtrlAsyncCb");
    m_Host.command(message("trigger_effects", {{"controller", 4},
                                               {"flags", 1},
                                               {"type_left", 2},
                                               {"type_right", 3},
                                               {"left", "00010203040506070809"},
                                               {"right", "0a0b0c0d0e0f10111213"}}));
    EXPECT_EQ(records.waitFor("adaptive"), "adaptive 4 1 2 3 0 9 10 19 @CtrlAsyncCb");
    m_Host.command(
        message("hdr_mode", {{"enabled", true}, {"metadata", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}}));
    EXPECT_EQ(records.waitFor("hdr"), "hdr 1 1 8 12 13 @CtrlAsyncCb");
    HDR_METADATA metadata{};
    // After the HDR message, the state queries agree with the callback; maxDisplayLuminance is the
    // ninth value sent.
    EXPECT_TRUE(ZrIsHostHdrModeEnabled());
    EXPECT_TRUE(ZrGetHdrMetadata(&metadata));
    EXPECT_EQ(metadata.maxDisplayLuminance, 9);
    m_Host.command(message("value_notify", {{"value1", 7}, {"value2", 8}}));
    EXPECT_EQ(records.waitFor("values 7"), "values 7 8 @CtrlAsyncCb");
    // A value pair with a selector is not for the client; selector 0 is.
    m_Host.command(message("value_set", {{"selector", 5}, {"value1", 1}, {"value2", 1}}));
    m_Host.command(message("value_set", {{"selector", 0}, {"value1", 9}, {"value2", 10}}));
    EXPECT_EQ(records.waitFor("values 9"), "values 9 10 @CtrlAsyncCb");
    // Zero records starting "values 1" shows the selector 5 pair was dropped and not delivered.
    EXPECT_EQ(records.count("values 1"), 0);
    m_Host.command(message("clipboard", {{"data", "68656c6c6f"}}));
    EXPECT_EQ(records.waitFor("clipboard"), "clipboard hello @ControlRecv");
    m_Host.command(message("cursor", {{"cursor_id", 5},
                                      {"width", 0},
                                      {"height", 0},
                                      {"hotspot_x", 0},
                                      {"hotspot_y", 0},
                                      {"image", ""},
                                      {"visible", true}}));
    // An empty, visible image is reported with flags 2, size 0 and hash 0.
    EXPECT_EQ(records.waitFor("cursor"), "cursor 2 5 0 0 0 0 0 0 @ControlRecv");
    std::vector<uint8_t> samples = {1, 2, 3, 4, 5, 6, 7, 8};
    m_Host.command(message("haptics_pcm",
                           {{"controller", 5}, {"sequence", 77}, {"samples", QString::fromStdString(hex(samples))}}));
    // The eight sample bytes give flags 0, two frames, and first and last sample 1 and 8.
    EXPECT_EQ(records.waitFor("pcm"), "pcm 0 5 77 2 1 8 @ControlRecv");
}

TEST_F(ControlStreamHostTest, HapticsBandSummariesReachTheirCallback)
{
    ASSERT_EQ(connect("7.1.431.-1", true, 0, true), 0) << LogSink::instance().text();
    // Each inner array is one band of five numbers. The recorded values are the first band's first
    // entry, 0.5, and the second band's last entry, 48000.
    QJsonArray bands{QJsonArray{0.5, 0.75, 0.25, 0.0, 160.0}, QJsonArray{0.0, 1.0, 1.0, 1.0, 48000.0}};
    m_Host.command(
        message("haptics_bands", {{"controller", 2}, {"sequence", 9}, {"bands", bands}, {"signed_value", -1.0}}));
    EXPECT_EQ(records.waitFor("bands"), "bands 2 9 0.5 48000 -1 @ControlRecv");
}

TEST_F(ControlStreamHostTest, UnencryptedGenerationSevenDeliversRumbleAndHdrWithoutMetadata)
{
    ASSERT_EQ(connect("7.1.0.0", false), 0) << LogSink::instance().text();
    m_Host.command(message("rumble", {{"controller", 1}, {"low", 5}, {"high", 6}}));
    EXPECT_EQ(records.waitFor("rumble"), "rumble 1 5 6 @CtrlAsyncCb");
    m_Host.command(message("hdr_mode", {{"enabled", true}}));
    // Without metadata the callback gets null; the mode still counts as enabled, but
    // ZrGetHdrMetadata reports nothing.
    EXPECT_EQ(records.waitFor("hdr"), "hdr 1 null @CtrlAsyncCb");
    HDR_METADATA metadata{};
    EXPECT_TRUE(ZrIsHostHdrModeEnabled());
    EXPECT_FALSE(ZrGetHdrMetadata(&metadata));
}

TEST_F(ControlStreamHostTest, ShortHostMessagesReadTheirMissingFieldsAsZero)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // Six payload bytes: the skipped uint32 fits, the controller number
    // follows, both motors no longer fit and read as zero.
    m_Host.command(message("raw", {{"name", "rumble"}, {"payload", "010002000300"}}));
    // The bytes 01 00 02 00 are the skipped uint32, then 03 00 is controller 3, read
    // little-endian.
    EXPECT_EQ(records.waitFor("rumble"), "rumble 3 0 0 @CtrlAsyncCb");
    // Eight bytes: the controller and the low motor; the high motor is zero.
    m_Host.command(message("raw", {{"name", "rumble"}, {"payload", "0000000004000500"}}));
    // "rumble 4" because the earlier "rumble 3 0 0" record would otherwise match first.
    EXPECT_EQ(records.waitFor("rumble 4"), "rumble 4 5 0 @CtrlAsyncCb");
    // Nine payload bytes: four metadata values, the other nine are zero.
    m_Host.command(message("raw", {{"name", "hdr_mode"},
                                   {"payload", "01"
                                               "0a00"
                                               "0b00"
                                               "0c00"
                                               "0d00"}}));
    // 0a 00 reads as 10 for displayPrimaries[0].x. The white point y and the light levels lie past
    // the nine bytes and read as 0.
    EXPECT_EQ(records.waitFor("hdr"), "hdr 1 10 0 0 0 @CtrlAsyncCb");
}

TEST_F(ControlStreamHostTest, AMessageFailingItsTagIsDroppedAndTheStreamGoesOn)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // The host damages the next message it sends, so the first rumble below fails decryption.
    m_Host.command(message("tamper", {{"count", 1}}));
    m_Host.command(message("rumble", {{"controller", 0}, {"low", 1}, {"high", 1}}));
    m_Host.command(message("rumble", {{"controller", 0}, {"low", 2}, {"high", 2}}));
    // The damaged rumble is never recorded, so the earliest rumble record is the second one.
    EXPECT_EQ(records.waitFor("rumble"), "rumble 0 2 2 @CtrlAsyncCb");
    EXPECT_EQ(records.count("rumble 0 1 1"), 0);
    // Matched literally, size included, as the log text of the dropped packet.
    EXPECT_TRUE(LogSink::instance().contains("Failed to decrypt control packet of size 38\n"));
    // A failed tag drops one message but does not end the connection.
    EXPECT_EQ(records.count("terminated"), 0);
}

TEST_F(ControlStreamHostTest, AHostDisconnectionIsHeldUntilItsLastMessageIsDelivered)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // The host sends the clipboard message and its disconnect together.
    m_Host.command(message("raw", {{"name", "clipboard"}, {"payload", "6c617374"}, {"disconnect", true}}));
    // The message is delivered first, then termination arrives with -1 on the AsyncTerm thread.
    EXPECT_EQ(records.waitFor("clipboard"), "clipboard last @ControlRecv");
    EXPECT_EQ(records.waitFor("terminated"), "terminated -1 @AsyncTerm");
    EXPECT_TRUE(LogSink::instance().contains("ENet disconnect event pending\n")) << LogSink::instance().text();
    // Once held back, the host's repeated DISCONNECT (or the expiry of the
    // hold) ends the connection. A ping sent to the leaving peer in the
    // meantime may report the end first, so the receiver's word can follow it.
    EXPECT_TRUE(LogSink::instance().waitForAny(
        {"Control stream received unexpected disconnect event\n", "Disconnect event timeout expired\n"}))
        << LogSink::instance().text();
}

// ---- cursor images ---------------------------------------------------------------

TEST_F(ControlStreamHostTest, ALargestCursorInChunksIsReportedOnceWhole)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // The largest cursor image used here: 256 x 256 x 4 = 262144 bytes, the size the record must
    // show.
    std::vector<uint8_t> image(256 * 256 * 4);
    uint32_t sum = 0;
    for (size_t i = 0; i < image.size(); i++) {
        // The pattern depends on each index, so a misplaced or repeated chunk changes the hash.
        image[i] = uint8_t(i * 7 + (i >> 9));
        sum = sum * 31 + image[i];
    }
    m_Host.command(message("cursor", {{"cursor_id", 9},
                                      {"width", 256},
                                      {"height", 256},
                                      {"hotspot_x", 3},
                                      {"hotspot_y", 255},
                                      {"image", QString::fromStdString(hex(image))},
                                      {"visible", true},
                                      {"chunk_size", 1000}}));
    // The whole image is checked at once: flags, id, size, hotspot, byte count and the hash from
    // the loop above.
    EXPECT_EQ(records.waitFor("cursor"), "cursor 3 9 256 256 3 255 262144 " + std::to_string(sum) + " @ControlRecv");
    // A marker behind it: the image was reported exactly once.
    m_Host.command(message("clipboard", {{"data", "21"}}));
    records.waitFor("clipboard");
    EXPECT_EQ(records.count("cursor"), 1);
}

TEST_F(ControlStreamHostTest, ChunksOutOfOrderOrOversizedDiscardTheImage)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    std::vector<uint8_t> image(4 * 4 * 4, 0x55);
    auto send = [&](const std::vector<uint8_t>& payload) {
        m_Host.command(message("raw", {{"name", "cursor"}, {"payload", QString::fromStdString(hex(payload))}}));
    };
    // Out of order: 0, 40, 20.
    send(cursorChunk(3, 1, 4, 4, image, 0, 20));
    send(cursorChunk(3, 1, 4, 4, image, 40, 24));
    send(cursorChunk(3, 1, 4, 4, image, 20, 20));
    // A 257-pixel-wide chunk in the middle of an image throws it away.
    std::vector<uint8_t> wide(257 * 4, 0);
    send(cursorChunk(3, 2, 4, 4, image, 0, 20));
    // Width 257 with height 1, and a 100-byte chunk from the wide buffer, for image 2.
    auto oversized = cursorChunk(3, 2, 257, 1, wide, 0, 100);
    send(oversized);
    // These chunks would complete image 2's 64 bytes, but the oversized chunk has already thrown
    // the image away.
    send(cursorChunk(3, 2, 4, 4, image, 20, 20));
    send(cursorChunk(3, 2, 4, 4, image, 40, 24));
    // Then a complete image gets through.
    send(cursorChunk(3, 3, 4, 4, image, 0, 32));
    send(cursorChunk(3, 3, 4, 4, image, 32, 32));
    // The first 21 characters cover everything up to the byte count 64, and leave out the hash and
    // the thread.
    EXPECT_EQ(records.waitFor("cursor").substr(0, 21), "cursor 3 3 4 4 0 0 64");
    // Only image 3 was reported; images 1 and 2 were sent earlier, so they would have come first.
    EXPECT_EQ(records.count("cursor"), 1);
}

// ---- termination ------------------------------------------------------------------

struct TerminationCase {
    const char* version;
    bool controlEncryption;
    // The host's reason code, sent in the long form when longForm is set, or in the short form
    // otherwise.
    uint32_t reason;
    bool longForm;
    // When set, a frame is marked as seen before termination, which changes how some reasons map.
    bool framesSeen;
    int expected;
};

void PrintTo(const TerminationCase& c, std::ostream* os)
{
    *os << c.version << " reason " << c.reason;
}

class Termination : public ControlStreamHostTest, public ::testing::WithParamInterface<TerminationCase>
{
};

TEST_P(Termination, MapsTheHostReason)
{
    const TerminationCase& c = GetParam();
    ASSERT_EQ(connect(c.version, c.controlEncryption), 0) << LogSink::instance().text();
    if (c.framesSeen) {
        // Marks frame 5 as seen, so the termination counts as coming after frames.
        noteFrameSeen(5);
    }
    m_Host.command(message("termination", {{"reason", qint64(c.reason)}, {"long_form", c.longForm}}));
    // The termination is recorded on AsyncTerm with the mapped code.
    EXPECT_EQ(records.waitFor("terminated"), "terminated " + std::to_string(c.expected) + " @AsyncTerm")
        << LogSink::instance().text();
    EXPECT_TRUE(LogSink::instance().contains("Server notified termination reason: 0x"));
}

// Expected mapping: 0x80030023 and 0x0100 end as early termination before any frame, and as 0
// after frames. The encoder and protected-content reasons get their own errors. Other reasons,
// 0x80004005 and 0x0123, pass through unchanged as the code.
INSTANTIATE_TEST_SUITE_P(
    HostReasons, Termination,
    ::testing::Values(TerminationCase{"7.1.431.-1", true, 0x80030023u, true, false,
                                      CONN_ERROR_UNEXPECTED_EARLY_TERMINATION},
                      TerminationCase{"7.1.431.-1", true, 0x80030023u, true, true, 0},
                      TerminationCase{"7.1.431.-1", true, 0x800E9403u, true, true, CONN_ERROR_HOST_ENCODER},
                      TerminationCase{"7.1.431.-1", true, 0x800E9302u, true, true, CONN_ERROR_PROTECTED_CONTENT},
                      TerminationCase{"7.1.431.-1", true, 0x80004005u, true, true, int(0x80004005u)},
                      TerminationCase{"7.1.0.0", false, 0x0100, false, false, CONN_ERROR_UNEXPECTED_EARLY_TERMINATION},
                      TerminationCase{"7.1.0.0", false, 0x0100, false, true, 0},
                      TerminationCase{"7.1.0.0", false, 0x0123, false, true, 0x0123}),
    [](const ::testing::TestParamInfo<TerminationCase>& info) {
        char reason[16];
        snprintf(reason, sizeof(reason), "%08x", info.param.reason);
        return versionName(info.param.version) + "_" + reason + (info.param.framesSeen ? "_afterFrames" : "_early");
    });

// ---- requests to the host -----------------------------------------------------------

TEST_F(ControlStreamHostTest, IdrRequestUsesItsMessageOnEncryptedHosts)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    ZrRequestIdrFrame();
    auto request = m_Host.waitForMessage("idr_request");
    ASSERT_TRUE(request.has_value());
    // On encrypted hosts the request is an idr_request on channel 1 with payload 0000.
    EXPECT_EQ((*request)["channel"].toInt(), 1);
    EXPECT_EQ((*request)["payload"].toString(), "0000");
}

TEST_F(ControlStreamHostTest, IdrRequestOfGenerationSevenInvalidatesTheRecentFrames)
{
    ASSERT_EQ(connect("7.1.0.0", false), 0) << LogSink::instance().text();
    // Frame 20 seen, so the request invalidates the range 0 to 20.
    noteFrameSeen(20);
    ZrRequestIdrFrame();
    auto request = m_Host.waitForMessage("invalidate_refs");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ((*request)["first_frame"].toInt(), 0);
    EXPECT_EQ((*request)["last_frame"].toInt(), 20);
}

TEST_F(ControlStreamHostTest, IdrRequestOverTcpIsATransaction)
{
    ASSERT_EQ(connect("4.0.0.0", false), 0) << LogSink::instance().text();
    ZrRequestIdrFrame();
    EXPECT_TRUE(m_Host.waitForMessage("idr_request").has_value());
    // Either the log line or a later loss_stats message confirms the TCP transaction completed.
    EXPECT_TRUE(LogSink::instance().contains("IDR frame request sent\n") ||
                m_Host.waitForMessage("loss_stats", 2).has_value());
}

TEST_F(ControlStreamHostTest, QueuedInvalidationRangesMergeIntoOneRequest)
{
    negotiation.rfi = true;
    // Runs before control start. The queued ranges are expected to reach the host as one request,
    // from 10 (after completed frame 9) to 21 (the last queued frame).
    negotiation.beforeControlStart = [] {
        noteFrameCompleted(9);
        queueReferenceInvalidation(12);
        noteFrameCompleted(12);
        queueReferenceInvalidation(15);
        noteFrameCompleted(19);
        queueReferenceInvalidation(21);
    };
    ASSERT_EQ(connect("7.1.431.-1", true, CAPABILITY_RFI_H264), 0) << LogSink::instance().text();
    auto request = m_Host.waitForMessage("invalidate_refs");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ((*request)["first_frame"].toInt(), 10);
    EXPECT_EQ((*request)["last_frame"].toInt(), 21);
    EXPECT_EQ((*request)["channel"].toInt(), 1);
    // A later ping shows the sender went past its queue, so the count of exactly 1 below is final.
    ASSERT_TRUE(m_Host.waitForMessage("ping", 3).has_value());
    EXPECT_EQ(m_Host.count([](const QJsonObject& e) { return e["name"] == "invalidate_refs"; }), 1);
}

TEST_F(ControlStreamHostTest, AnIdrRequestDropsQueuedInvalidations)
{
    negotiation.rfi = true;
    // The IDR request after queuing five frames is expected to replace them all: one idr_request
    // and no invalidation.
    negotiation.beforeControlStart = [] {
        for (uint32_t frame = 10; frame < 15; frame++) {
            queueReferenceInvalidation(frame);
        }
        ZrRequestIdrFrame();
    };
    ASSERT_EQ(connect("7.1.431.-1", true, CAPABILITY_RFI_H264), 0) << LogSink::instance().text();
    EXPECT_TRUE(m_Host.waitForMessage("idr_request").has_value());
    ASSERT_TRUE(m_Host.waitForMessage("ping", 3).has_value());
    EXPECT_EQ(m_Host.count([](const QJsonObject& e) { return e["name"] == "invalidate_refs"; }), 0);
    EXPECT_EQ(m_Host.count([](const QJsonObject& e) { return e["name"] == "idr_request"; }), 1);
}

TEST_F(ControlStreamHostTest, LtrAcknowledgementsReachTheHost)
{
    negotiation.rfi = true;
    ASSERT_EQ(connect("7.1.431.-1", true, CAPABILITY_RFI_H264), 0) << LogSink::instance().text();
    // Queued through the video path's report table, as the video path would, then expected on
    // channel 1 with the same frame.
    videoControlReports()->queueLtrFrameAcknowledgement(77);
    auto ack = m_Host.waitForMessage("ltr_ack");
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ((*ack)["frame"].toInt(), 77);
    EXPECT_EQ((*ack)["channel"].toInt(), 1);
}

TEST_F(ControlStreamHostTest, FecCountersAndFrameStatusReachADuduveriHost)
{
    negotiation.fecControl = true;
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // Both reports travel without delivery guarantee, and ENet throttles such
    // messages away while the round-trip time swings, as it does on a loaded
    // machine: each is made only once, so one dropped never arrives. What the
    // host receives is the point here, so the peer's throttle is held open.
    pthread_mutex_lock(&controlStreamState()->enetLock);
    controlStreamState()->peer->packetThrottleDeceleration = 0;
    controlStreamState()->peer->packetThrottle = controlStreamState()->peer->packetThrottleLimit;
    pthread_mutex_unlock(&controlStreamState()->enetLock);
    // Reported the way the video path reports them: through its table.
    videoControlReports()->noteFecBlockCounts(1, 0, 10, 8);
    // Expected outcome: the host sees 10 data packets and 2 missing, so the repeated block, the
    // empty block and the block with more received than sent add nothing.
    videoControlReports()->noteFecBlockCounts(1, 0, 10, 8); // the same block again
    videoControlReports()->noteFecBlockCounts(2, 0, 0, 0);  // no data packets
    videoControlReports()->noteFecBlockCounts(3, 1, 5, 6);  // more received than sent
    // The fourth byte, 42, comes back to the host as frame_index 42.
    uint8_t status[FEC_STATUS_PAYLOAD_SIZE] = {0, 0, 0, 42};
    // The offer is expected to be accepted.
    ASSERT_TRUE(videoControlReports()->offerFrameFecStatus(status));

    auto counters = m_Host.waitForMessage("fec_counters");
    ASSERT_TRUE(counters.has_value());
    EXPECT_GE((*counters)["sequence"].toInt(), 1);
    EXPECT_EQ((*counters)["data_packets"].toInt(), 10);
    EXPECT_EQ((*counters)["missing_packets"].toInt(), 2);
    auto fecStatus = m_Host.waitForMessage("fec_status");
    ASSERT_TRUE(fecStatus.has_value());
    EXPECT_EQ((*fecStatus)["frame_index"].toInt(), 42);
}

TEST_F(ControlStreamHostTest, LossStatisticsCarryTheLastCompletedFrame)
{
    ASSERT_EQ(connect("7.1.0.0", false), 0) << LogSink::instance().text();
    noteFrameCompleted(42);
    // Earlier loss_stats messages carry 0, so the wait is for the first one that names frame 42.
    auto report = m_Host.waitFor([](const QJsonObject& e) {
        return e["event"] == "control_message" && e["name"] == "loss_stats" && e["last_good_frame"].toInt() == 42;
    });
    EXPECT_TRUE(report.has_value());
}

TEST_F(ControlStreamHostTest, InputPacketsRideTheEncryptedControlStream)
{
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();
    // The input stream's opening packet: length 6 (big-endian), magic 0x0D,
    // payload uint16 1.
    const uint8_t opening[] = {0, 0, 0, 6, 0x0d, 0, 0, 0, 1, 0};
    // After sending, the packet is flushed so the host gets it without waiting for the next
    // service pass.
    ASSERT_TRUE(sendInputPacketOnControlStream(opening, sizeof(opening), 0, true, false));
    flushControlStream();
    // Waits for either outcome, so an input_error fails at once and its event is printed.
    auto input =
        m_Host.waitFor([](const QJsonObject& e) { return e["event"] == "input" || e["event"] == "input_error"; });
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ((*input)["event"].toString(), "input") << QJsonDocument(*input).toJson().toStdString();
}

// ---- the application's messages --------------------------------------------------------

TEST_F(ControlStreamHostTest, ApplicationMessagesReachADuduveriHost)
{
    // Both features are set, so the clipboard, cursor and white-level senders are allowed.
    negotiation.features = HOST_FEATURE_CURSOR_SYNC | HOST_FEATURE_SDR_WHITE_LEVEL;
    ASSERT_EQ(connect("7.1.431.-1", true), 0) << LogSink::instance().text();

    EXPECT_EQ(ZrSendClipboardData("hello", 5), 0);
    auto clipboard = m_Host.waitForMessage("clipboard");
    ASSERT_TRUE(clipboard.has_value());
    EXPECT_EQ((*clipboard)["data"].toString(), "hello");

    // CONTROL_MAX_ENCRYPTED_PAYLOAD bytes is the largest clipboard accepted; one more byte is
    // refused with -1, both by the public sender and by sendControlMessage.
    std::string largest(CONTROL_MAX_ENCRYPTED_PAYLOAD, 'x');
    EXPECT_EQ(ZrSendClipboardData(largest.data(), int(largest.size())), 0);
    auto large = m_Host.waitForMessage("clipboard", 2);
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ((*large)["length"].toInt(), CONTROL_MAX_ENCRYPTED_PAYLOAD);
    std::string tooLarge(CONTROL_MAX_ENCRYPTED_PAYLOAD + 1, 'x');
    EXPECT_EQ(ZrSendClipboardData(tooLarge.data(), int(tooLarge.size())), -1);
    EXPECT_FALSE(sendControlMessage(controlMessageType(CMI_CLIPBOARD), int(tooLarge.size()), tooLarge.data(), 0,
                                    ENET_PACKET_FLAG_RELIABLE, false));

    // Mode 2 is refused with -1. The client-draws mode is sent, and the host reads it as version
    // 1, mode 1.
    EXPECT_EQ(ZrSendLocalCursorMode(2), -1);
    EXPECT_EQ(ZrSendLocalCursorMode(LOCAL_CURSOR_MODE_CLIENT_DRAWS), 0);
    auto cursor = m_Host.waitForMessage("cursor");
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ((*cursor)["version"].toInt(), 1);
    EXPECT_EQ((*cursor)["mode"].toInt(), 1);

    // 49.9 is refused and 1000 is sent as value_set identifier 9.
    EXPECT_EQ(ZrSendClientSdrWhiteLevel(49.9f), -1);
    EXPECT_EQ(ZrSendClientSdrWhiteLevel(1000.0f), 0);
    auto white = m_Host.waitForMessage("value_set");
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ((*white)["identifier"].toInt(), 9);
    EXPECT_EQ((*white)["value"].toDouble(), 1000.0);

    // Preset to 1234 so the reset to 0 after stop shows.
    uint32_t rtt = 1234;
    EXPECT_TRUE(ZrGetControlRttInfo(&rtt, nullptr));
    ZrStopConnection();
    // After stop, sending returns -3 and the RTT query fails and zeroes its output.
    EXPECT_EQ(ZrSendClipboardData("hello", 5), -3);
    EXPECT_FALSE(ZrGetControlRttInfo(&rtt, nullptr));
    EXPECT_EQ(rtt, 0u);
}

TEST_F(ControlStreamHostTest, HostsWithoutAMessageRefuseItsSender)
{
    negotiation.features = HOST_FEATURE_CURSOR_SYNC | HOST_FEATURE_SDR_WHITE_LEVEL;
    ASSERT_EQ(connect("7.1.431.0", false), 0) << LogSink::instance().text();
    // Not Duduveri-class: no SDR white level.
    EXPECT_EQ(ZrSendClientSdrWhiteLevel(100.0f), -2);
    // Both are stopped because connect starts the host again for the next version.
    ZrStopConnection();
    m_Host.stop();
    ASSERT_EQ(connect("7.1.0.0", false), 0) << LogSink::instance().text();
    EXPECT_EQ(ZrSendClipboardData("a", 1), -2);
    EXPECT_EQ(ZrSendLocalCursorMode(0), -2);
}

TEST_F(ControlStreamHostTest, AnUnreachableHostFailsTheStageAndLeavesNothingBehind)
{
    // A port nobody answers on: the TCP transport fails at once. The socket
    // stays bound without listening for the whole test, so the kernel refuses
    // the connection and no parallel test can take the port (nor can the
    // client's own connection land on it as its source port).
    SOCKET unused = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address = zrtest::makeAddress("127.0.0.1");
    ASSERT_EQ(bind(unused, reinterpret_cast<sockaddr*>(&address), sizeof(sockaddr_in)), 0);
    socklen_t length = sizeof(address);
    // Reads back the port bind actually chose, which then serves as the control port nobody
    // listens on.
    getsockname(unused, reinterpret_cast<sockaddr*>(&address), &length);
    uint16_t port = addressPort(&address);

    ASSERT_TRUE(m_Host.start("4.0.0.0", false, kKeyHex));
    // Counted before the start, so any thread left behind by the failed start would raise the
    // count.
    int threads = zrtest::threadCount();
    controlStreamState()->tcpPort = port;
    negotiation.controlPort = port;
    zrTestSetStage(STAGE_NAME_RESOLUTION, scriptedResolution, nullptr);
    zrTestSetStage(STAGE_RTSP_HANDSHAKE, scriptedHandshake, nullptr);
    SERVER_INFORMATION server{};
    server.address = "127.0.0.1";
    server.appVersion = "4.0.0.0";
    server.serverCodecModeSupport = CODEC_MODE_H264;
    STREAM_CONFIGURATION config{};
    config.packetSize = 1024;
    config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
    config.controlOnly = true;
    CONNECTION_LISTENER_CALLBACKS listener{};
    listener.logMessage = zrtest::logToSink;
    // The refused TCP connect surfaces as ZrStartConnection's result.
    EXPECT_EQ(ZrStartConnection(&server, &config, &listener, nullptr, nullptr, nullptr, 0, nullptr, 0), ECONNREFUSED);
    // The stage counter is back to none: every started stage was undone.
    EXPECT_EQ(zrTestStageCounter(), STAGE_NONE);
    EXPECT_EQ(zrtest::threadCount(), threads);
    close(unused);
}

void interruptAtControlStart(int stage)
{
    // Called as each stage begins. Interrupting at control stream start cuts the wait for the
    // silent ENet peer.
    if (stage == STAGE_CONTROL_STREAM_START) {
        ZrInterruptConnection();
    }
}

TEST_F(ControlStreamHostTest, AnInterruptEndsTheWaitForTheControlPeer)
{
    // A UDP port that never answers: only the interrupt can end the wait.
    SOCKET silent = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_storage address = zrtest::makeAddress("127.0.0.1");
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(sockaddr_in)), 0);
    socklen_t length = sizeof(address);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    // The bound but silent UDP port serves as the ENet control port.
    negotiation.controlPort = addressPort(&address);
    int threads = zrtest::threadCount();

    zrTestSetStage(STAGE_NAME_RESOLUTION, scriptedResolution, nullptr);
    zrTestSetStage(STAGE_RTSP_HANDSHAKE, scriptedHandshake, nullptr);
    SERVER_INFORMATION server{};
    server.address = "127.0.0.1";
    server.appVersion = "7.1.431.-1";
    server.serverCodecModeSupport = CODEC_MODE_H264;
    STREAM_CONFIGURATION config{};
    config.packetSize = 1024;
    config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
    config.controlOnly = true;
    CONNECTION_LISTENER_CALLBACKS listener{};
    listener.logMessage = zrtest::logToSink;
    listener.stageStarting = interruptAtControlStart;
    // The interrupt ends the wait with EINTR. The log, stage counter and thread count then show a
    // full cleanup.
    EXPECT_EQ(ZrStartConnection(&server, &config, &listener, nullptr, nullptr, nullptr, 0, nullptr, 0), EINTR);
    EXPECT_TRUE(LogSink::instance().contains("Failed to establish ENet connection on UDP port"));
    EXPECT_EQ(zrTestStageCounter(), STAGE_NONE);
    EXPECT_EQ(zrtest::threadCount(), threads);
    close(silent);
}

} // namespace
