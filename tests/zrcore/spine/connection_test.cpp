// The connection lifecycle: validation and adoption of the caller's records,
// the stages in order with their callbacks, teardown in reverse after a
// failure at any stage, interrupts, asynchronous termination, and that a
// start/stop cycle leaves no thread or descriptor behind.
//
// Stages 1 (platform) and 2 (name resolution on loopback) run for real; the
// stream stages are replaced by scripted ones, since their hosts are not
// part of these tests.
#include "connectionrecord.h"
#include "fakeresolver.h"
#include "platformsockets.h"
#include "stagenotavailable.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using zrtest::LogSink;

// What happened, in order: listener callbacks and stage bodies.
class EventLog
{
public:
    // Locked because stage bodies and callbacks also run on starter threads in the interrupt
    // tests, while the test thread reads the log.
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Events.push_back(event);
    }
    // Returns a copy, so callers compare it without holding the lock.
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Events;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Events.clear();
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Events;
};
// Global because listener callbacks and stage functions are plain function pointers with no
// context argument.
EventLog eventLog;

// Script of the replaced stages.
int failAtStage;
// Returned by the stage numbered failAtStage. SetUp uses -77; the failure loop uses -1000 - stage,
// so each code names its stage.
int failureCode;
// Number of the scripted stage that blocks until the connection is interrupted; 0 selects none.
int waitForInterruptAtStage;
// Opened when the blocking stage is entered, so the test interrupts only once the start has
// reached that stage.
zrtest::Gate* stageEntered;
// Written by the scripted handshake into the record's hostMicPort; 0 means no port is offered,
// which keeps the microphone stage from running.
uint16_t announcedMicPort;
// Packet size found in the record's stream configuration by the last scripted stage that ran, that
// is, after the core's adjustments.
int packetSizeSeenByStages;
// Records handed to stages; a size of 1 shows that all stages shared one record.
std::set<ZR_CONNECTION*> descriptionsHanded;
// Thread that calls ZrStartConnection; the listener's stage callbacks must all run on it.
std::thread::id callerThread;
// Set by any listener callback that runs off callerThread; TearDown checks it.
std::atomic<bool> callbackOffCallerThread;

template <int Stage>
int scriptedStart(ZR_CONNECTION* connection)
{
    eventLog.add("start:" + std::to_string(Stage));
    zrTestKeepConnectionStage(connection);
    // A set, so one record handed to every stage leaves one entry.
    descriptionsHanded.insert(connection);
    packetSizeSeenByStages = connection->streamConfig.packetSize;
    // Only the handshake stage writes the microphone port, so the later microphone stage can
    // decide from it whether to run.
    if (Stage == STAGE_RTSP_HANDSHAKE) {
        connection->hostMicPort = announcedMicPort;
    }
    // The stage tells the test it has been entered, then polls until ZrInterruptConnection sets
    // the flag.
    if (Stage == waitForInterruptAtStage) {
        stageEntered->open();
        // The core's own network waits poll the flag in slices like this.
        while (!isConnectionInterrupted()) {
            sleepMs(1);
        }
        return SOCKERR_INTERRUPTED;
    }
    // Scripted stages return 0 for success; the stage numbered failAtStage returns failureCode
    // instead.
    return Stage == failAtStage ? failureCode : 0;
}

template <int Stage>
void scriptedStop()
{
    // Scripted stops cannot fail; they only record that they ran.
    eventLog.add("stop:" + std::to_string(Stage));
}

template <int Stage>
void installScriptedStage()
{
    // Each instantiation registers one stage number's start and stop with the core.
    zrTestSetStage(Stage, scriptedStart<Stage>, scriptedStop<Stage>);
}

void noteThread()
{
    if (std::this_thread::get_id() != callerThread) {
        callbackOffCallerThread = true;
    }
}
void onStageStarting(int stage)
{
    noteThread();
    eventLog.add("starting:" + std::to_string(stage));
}
void onStageComplete(int stage)
{
    noteThread();
    eventLog.add("complete:" + std::to_string(stage));
}
void onStageFailed(int stage, int errorCode)
{
    noteThread();
    eventLog.add("failed:" + std::to_string(stage) + ":" + std::to_string(errorCode));
}
void onConnectionStarted()
{
    noteThread();
    eventLog.add("started");
}

// Termination arrives on its own thread; the test waits for it.
struct TerminationProbe {
    std::mutex mutex;
    std::condition_variable condition;
    int calls = 0;
    int errorCode = 0;
    char threadName[32] = {};
    // When set, the termination callback blocks on this gate before counting. A delivered
    // termination then keeps its thread alive until the gate opens.
    zrtest::Gate* holdCallback = nullptr;
};
// Points at the running fixture's probe, since the callback has no context argument to carry it.
TerminationProbe* terminationProbe;

void onConnectionTerminated(int errorCode)
{
    TerminationProbe* probe = terminationProbe;
    if (probe->holdCallback != nullptr) {
        probe->holdCallback->wait();
    }
    std::lock_guard<std::mutex> lock(probe->mutex);
    probe->calls++;
    probe->errorCode = errorCode;
    // The thread's name is recorded so the test can check which thread delivered the termination.
    pthread_getname_np(pthread_self(), probe->threadName, sizeof(probe->threadName));
    probe->condition.notify_all();
}

// Stages 1 and 2 run for real and have no scripted start, so they give only starting and complete;
// from STAGE_AUDIO_STREAM_INIT on, the scripted start sits between the two. For upTo 2 the list is
// starting:1, complete:1, starting:2, complete:2.
std::vector<std::string> startEvents(int upTo)
{
    std::vector<std::string> expected;
    for (int stage = 1; stage <= upTo; stage++) {
        expected.push_back("starting:" + std::to_string(stage));
        if (stage >= STAGE_AUDIO_STREAM_INIT) {
            expected.push_back("start:" + std::to_string(stage));
        }
        expected.push_back("complete:" + std::to_string(stage));
    }
    return expected;
}

// Stop events of the scripted stages from the given stage down.
std::vector<std::string> stopEvents(int from)
{
    // Lists stops from the given stage down to STAGE_AUDIO_STREAM_INIT. No stop event is expected
    // for the handshake, and stages 1 and 2 have only real teardown, which is logged rather than
    // recorded here.
    std::vector<std::string> expected;
    for (int stage = from; stage >= STAGE_AUDIO_STREAM_INIT; stage--) {
        if (stage != STAGE_RTSP_HANDSHAKE) {
            expected.push_back("stop:" + std::to_string(stage));
        }
    }
    return expected;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    // a is taken by value, so the caller's list is left as it was.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ZrConnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive a single test, so every script value is reset before each one.
        LogSink::instance().clear();
        eventLog.clear();
        failAtStage = 0;
        failureCode = -77;
        waitForInterruptAtStage = 0;
        announcedMicPort = 0;
        descriptionsHanded.clear();
        // The fixture's thread is the caller unless a test starts the connection from another
        // thread.
        callerThread = std::this_thread::get_id();
        callbackOffCallerThread = false;
        terminationProbe = &m_Termination;

        // Names resolve from a table: no test reaches the outside.
        m_Resolver.answers[{"127.0.0.1", AF_UNSPEC}] = {"127.0.0.1"};
        // install makes the core resolve names from this table; TearDown removes it.
        m_Resolver.install();

        // Starts from the built-in stages, then replaces 3 to 12, so only platform setup and name
        // resolution run for real.
        zrTestResetStages();
        installScriptedStage<3>();
        installScriptedStage<4>();
        installScriptedStage<5>();
        installScriptedStage<6>();
        installScriptedStage<7>();
        installScriptedStage<8>();
        installScriptedStage<9>();
        installScriptedStage<10>();
        installScriptedStage<11>();
        installScriptedStage<12>();

        m_ServerInfo.address = "127.0.0.1";
        // HostVersionParsingAndClass classes this version as a Duduveri host; tests that need the
        // other path set a different version.
        m_ServerInfo.appVersion = "7.1.431.-1";
        m_ServerInfo.gfeVersion = nullptr;
        // The 48010 in this URL is what the start logs as the RTSP port.
        m_ServerInfo.rtspSessionUrl = "rtsp://127.0.0.1:48010";
        m_ServerInfo.serverCodecModeSupport = CODEC_MODE_H264 | CODEC_MODE_HEVC;

        m_Config = STREAM_CONFIGURATION{};
        m_Config.width = 1920;
        m_Config.height = 1080;
        m_Config.fps = 60;
        m_Config.bitrate = 20000;
        // 1392 is the size the stages see in local mode; ParameterChecksAndAdjustments shows 1400
        // lowered to it.
        m_Config.packetSize = 1392;
        m_Config.streamingRemotely = STREAM_LOCAL;
        m_Config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
        m_Config.supportedVideoFormats = VIDEO_FORMAT_H264 | VIDEO_FORMAT_H265;
        m_Config.fecPercentage = FEC_PERCENTAGE_HOST_DEFAULT;

        // Each listener slot records into eventLog, and log messages go to the shared sink.
        m_Listener = CONNECTION_LISTENER_CALLBACKS{};
        m_Listener.stageStarting = onStageStarting;
        m_Listener.stageComplete = onStageComplete;
        m_Listener.stageFailed = onStageFailed;
        m_Listener.connectionStarted = onConnectionStarted;
        m_Listener.connectionTerminated = onConnectionTerminated;
        m_Listener.logMessage = zrtest::logToSink;
        m_Decoder = DECODER_RENDERER_CALLBACKS{};
        m_Audio = AUDIO_RENDERER_CALLBACKS{};
    }

    void TearDown() override
    {
        // Stops whatever a test left running. With nothing running the stop does nothing, as the
        // first test's second stop shows.
        ZrStopConnection();
        zrTestResetStages();
        zrTestSetResolver(nullptr);
        // Checked once per test, after the test's starts and stops are over.
        EXPECT_FALSE(callbackOffCallerThread.load()) << "a stage callback ran off the caller's thread";
    }

    int start()
    {
        // The last four arguments pass no data.
        return ZrStartConnection(&m_ServerInfo, &m_Config, &m_Listener, &m_Decoder, &m_Audio, nullptr, 0, nullptr, 0);
    }

    // Adopts the listener without bringing anything up, so that the checks
    // that run before adoption have a logMessage to report through.
    void adoptListenerFirst()
    {
        // fecPercentage 101 fails a check made after the listener is adopted. The call returns -1
        // with m_Listener in place and nothing started, and the sink is cleared because later
        // checks compare it exactly.
        STREAM_CONFIGURATION config = m_Config;
        config.fecPercentage = 101;
        ASSERT_EQ(ZrStartConnection(&m_ServerInfo, &config, &m_Listener, &m_Decoder, &m_Audio, nullptr, 0, nullptr, 0),
                  -1);
        LogSink::instance().clear();
    }

    bool waitForTermination(int calls)
    {
        std::unique_lock<std::mutex> lock(m_Termination.mutex);
        // Waits up to ten seconds for the count to reach calls and returns false if it does not,
        // so a lost termination fails the test instead of hanging it.
        return m_Termination.condition.wait_for(lock, std::chrono::seconds(10),
                                                [&] { return m_Termination.calls >= calls; });
    }

    SERVER_INFORMATION m_ServerInfo{};
    STREAM_CONFIGURATION m_Config{};
    CONNECTION_LISTENER_CALLBACKS m_Listener{};
    DECODER_RENDERER_CALLBACKS m_Decoder{};
    AUDIO_RENDERER_CALLBACKS m_Audio{};
    TerminationProbe m_Termination;
    zrtest::FakeResolver m_Resolver;
};

// First in the program: nothing has started a connection yet, so no stream
// was handed a description. The public calls that read one find no host
// (no features, not Duduveri) and refuse, as after a connection.
TEST(ZrBeforeAnyConnection, PublicCallsFindNoHost)
{
    EXPECT_FALSE(ZrIsDuduveriHost());
    EXPECT_EQ(ZrGetHostFeatureFlags(), 0u);
    EXPECT_EQ(ZrGetPendingAudioDuration(), 0);
    EXPECT_EQ(ZrSendTouchEvent(TOUCH_EVENT_DOWN, 1, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendControllerBatteryEvent(0, 0, 0), ERROR_UNSUPPORTED_BY_HOST);
    EXPECT_EQ(ZrSendLocalCursorMode(0), CONTROL_SEND_UNSUPPORTED);
    EXPECT_EQ(ZrSendClientSdrWhiteLevel(203.0f), CONTROL_SEND_UNSUPPORTED);
    HDR_METADATA metadata{};
    EXPECT_FALSE(ZrGetHdrMetadata(&metadata));
}

TEST_F(ZrConnection, StagesRunInOrderWithTheirCallbacksThenStopInReverse)
{
    // A port plus enableMicrophone makes the microphone stage, the last one, run too, so all 12
    // stages start.
    announcedMicPort = 47999;
    m_Config.enableMicrophone = true;
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(eventLog.events(), concat(startEvents(12), {"started"}));
    // The counter holds how many stages were brought up, and teardown runs down from it.
    EXPECT_EQ(zrTestStageCounter(), 12);
    // Every stage was handed the one description, holding what the
    // handshake wrote into it.
    ASSERT_EQ(descriptionsHanded.size(), 1u);
    EXPECT_EQ((*descriptionsHanded.begin())->hostMicPort, 47999);

    std::string log = LogSink::instance().text();
    EXPECT_NE(log.find("RTSP port: 48010\n"), std::string::npos);
    // The zeroed audioCodec in m_Config is kept as codec 0, and with no bitrate asked the
    // negotiated bitrate is 0.
    EXPECT_NE(log.find("Negotiated audio codec: 0 (bitrate 0 bps)\n"), std::string::npos);
    EXPECT_NE(log.find("Initializing platform..."), std::string::npos);
    EXPECT_NE(log.find("Resolving host name...done\n"), std::string::npos);
    EXPECT_NE(log.find("Initializing microphone stream...done\n"), std::string::npos);

    eventLog.clear();
    LogSink::instance().clear();
    // Stop runs the scripted stops from 12 down without the handshake. The log shows the real
    // stream stops, then the cleanups, ending with the platform.
    ZrStopConnection();
    EXPECT_EQ(eventLog.events(), stopEvents(12));
    EXPECT_EQ(zrTestStageCounter(), 0);
    EXPECT_EQ(LogSink::instance().text(),
              "Stopping microphone stream...done\nStopping input stream...done\nStopping audio stream...done\n"
              "Stopping video stream...done\nStopping control stream...done\nCleaning up input stream...done\n"
              "Cleaning up video stream...done\nCleaning up control stream...done\n"
              "Cleaning up audio stream...done\nCleaning up platform...done\n");

    // A second stop finds nothing to do.
    eventLog.clear();
    ZrStopConnection();
    EXPECT_TRUE(eventLog.events().empty());
}

TEST_F(ZrConnection, FailureAtEachStageReportsItAndTearsDownTheStagesBefore)
{
    // Each scripted stage fails in turn with its own code, for example -1005 at stage 5, so a code
    // in the log points to one stage.
    for (int stage = STAGE_AUDIO_STREAM_INIT; stage <= STAGE_INPUT_STREAM_START; stage++) {
        SCOPED_TRACE(stage);
        eventLog.clear();
        LogSink::instance().clear();
        failAtStage = stage;
        failureCode = -1000 - stage;

        EXPECT_EQ(start(), failureCode);
        // Expected events are the full start of every earlier stage, then this stage's starting,
        // start and failed, then stops from the stage before down.
        std::vector<std::string> expected = startEvents(stage - 1);
        expected.push_back("starting:" + std::to_string(stage));
        expected.push_back("start:" + std::to_string(stage));
        expected.push_back("failed:" + std::to_string(stage) + ":" + std::to_string(failureCode));
        EXPECT_EQ(eventLog.events(), concat(expected, stopEvents(stage - 1)));
        EXPECT_EQ(zrTestStageCounter(), 0);

        std::string log = LogSink::instance().text();
        // The three stream starts log a named message; any other stage's failure shows in the log
        // as "failed: " with its code.
        std::string failureText = stage == STAGE_VIDEO_STREAM_START   ? "Video stream start failed: "
                                  : stage == STAGE_AUDIO_STREAM_START ? "Audio stream start failed: "
                                  : stage == STAGE_INPUT_STREAM_START ? "Input stream start failed: "
                                                                      : "failed: ";
        EXPECT_NE(log.find(failureText + std::to_string(failureCode) + "\n"), std::string::npos);
        EXPECT_NE(log.find("Cleaning up platform...done\n"), std::string::npos);
        EXPECT_EQ(log.find("started"), std::string::npos);
    }
}

TEST_F(ZrConnection, PlatformAndNameResolutionFailuresTearDownWhatCameBefore)
{
    // Stage 1 failing leaves nothing to clean up.
    zrTestSetStage(
        STAGE_PLATFORM_INIT, [](ZR_CONNECTION*) { return -5; }, nullptr);
    // Stage 1 is replaced by a lambda that fails with -5 and has no stop, so there is nothing to
    // tear down and no cleanup is logged.
    EXPECT_EQ(start(), -5);
    EXPECT_EQ(eventLog.events(), (std::vector<std::string>{"starting:1", "failed:1:-5"}));
    EXPECT_EQ(LogSink::instance().text().find("Cleaning up platform"), std::string::npos);

    // Stage 2 failing cleans up the platform.
    zrTestResetStages();
    eventLog.clear();
    LogSink::instance().clear();
    // The name has no entry in the resolver table, so resolution fails and its EAI_NONAME code is
    // what start returns.
    m_ServerInfo.address = "no-such-host.example";
    m_ServerInfo.rtspSessionUrl = "rtsp://no-such-host.example:48010";
    int err = start();
    EXPECT_EQ(err, EAI_NONAME);
    EXPECT_EQ(eventLog.events(),
              (std::vector<std::string>{"starting:1", "complete:1", "starting:2", "failed:2:" + std::to_string(err)}));
    // Stage 1 succeeded here, so its cleanup runs.
    EXPECT_NE(LogSink::instance().text().find("Cleaning up platform...done\n"), std::string::npos);
}

TEST_F(ZrConnection, MicrophoneFailureKeepsTheConnection)
{
    announcedMicPort = 47999;
    m_Config.enableMicrophone = true;
    failAtStage = STAGE_MICROPHONE_STREAM_INIT;
    failureCode = -7;
    // The microphone failure only logs a message. Start still returns 0, the stage is reported
    // complete and the connection starts.
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(eventLog.events(), concat(startEvents(12), {"started"}));
    EXPECT_NE(LogSink::instance().text().find("failed: -7 (microphone will be unavailable)\n"), std::string::npos);
}

TEST_F(ZrConnection, MicrophoneStageRunsOnlyWhenWantedAndOffered)
{
    struct Case {
        bool controlOnly;
        bool enableMicrophone;
        uint16_t micPort;
        bool runs;
    } cases[] = {
        {false, true, 47999, true},
        {false, false, 47999, false},
        {false, true, 0, false},
        {true, true, 47999, false},
    };
    // Stage 12 runs only when the stream is not control-only, the microphone is enabled and the
    // handshake offered a nonzero port. In every case the counter reaches 12, so a skipped
    // microphone stage is still counted.
    for (const auto& c : cases) {
        eventLog.clear();
        m_Config.controlOnly = c.controlOnly;
        m_Config.enableMicrophone = c.enableMicrophone;
        announcedMicPort = c.micPort;
        ASSERT_EQ(start(), 0);
        std::vector<std::string> events = eventLog.events();
        bool ran = std::find(events.begin(), events.end(), "starting:12") != events.end();
        EXPECT_EQ(ran, c.runs) << c.controlOnly << c.enableMicrophone << c.micPort;
        EXPECT_EQ(zrTestStageCounter(), 12);
        ZrStopConnection();
    }
}

TEST_F(ZrConnection, ControlOnlySkipsTheMediaStagesButCountsThem)
{
    m_Config.controlOnly = true;
    ASSERT_EQ(start(), 0);
    std::vector<std::string> events = eventLog.events();
    // The four skipped stages get neither a starting callback nor a scripted start.
    for (int skipped : {3, 6, 9, 10}) {
        EXPECT_EQ(std::find(events.begin(), events.end(), "starting:" + std::to_string(skipped)), events.end());
        EXPECT_EQ(std::find(events.begin(), events.end(), "start:" + std::to_string(skipped)), events.end());
    }
    EXPECT_EQ(events.back(), "started");
    // They still count, so the counter reaches 12.
    EXPECT_EQ(zrTestStageCounter(), 12);
    std::string log = LogSink::instance().text();
    for (const char* text :
         {"Control-only mode: skipping audio stream initialization\n",
          "Control-only mode: skipping video stream initialization\n",
          "Control-only mode: skipping video stream start\n", "Control-only mode: skipping audio stream start\n"}) {
        EXPECT_NE(log.find(text), std::string::npos) << text;
    }

    // The skipped stages are counted, so their teardown runs too (and must
    // find nothing to act on).
    eventLog.clear();
    ZrStopConnection();
    EXPECT_EQ(eventLog.events(), stopEvents(12));
}

TEST_F(ZrConnection, ParameterChecksAndAdjustments)
{
    // fecPercentage -3 and 101 are refused without any log line, while -2 and 100 pass. Packet
    // sizes 15 and below zero are refused, 1400 comes down to 1392 and 1024 is kept. An odd height
    // is rounded down, 1081 to 1080. Of the encoded audio configurations, the one named for 12
    // channels passes, and the one for 13 and the bad-magic one are refused. Sizes beyond 4K with
    // H.264 only, or beyond 8K, just warn.
    struct Case {
        const char* name;
        void (*change)(STREAM_CONFIGURATION&);
        int expectedResult;
        const char* expectedLog; // null: the log must stay empty
        // Packet size the stages must see when the start succeeds.
        int expectedPacketSize;
    } cases[] = {
        {"fec -3", [](STREAM_CONFIGURATION& c) { c.fecPercentage = -3; }, -1, nullptr, 0},
        {"fec 101", [](STREAM_CONFIGURATION& c) { c.fecPercentage = 101; }, -1, nullptr, 0},
        {"fec -2", [](STREAM_CONFIGURATION& c) { c.fecPercentage = -2; }, 0, "RTSP port", 1392},
        {"fec 100", [](STREAM_CONFIGURATION& c) { c.fecPercentage = 100; }, 0, "RTSP port", 1392},
        {"packet 15", [](STREAM_CONFIGURATION& c) { c.packetSize = 15; }, -1, "Invalid packet size specified\n", 0},
        {"packet -16", [](STREAM_CONFIGURATION& c) { c.packetSize = -16; }, -1, "Invalid packet size specified\n", 0},
        {"packet -1", [](STREAM_CONFIGURATION& c) { c.packetSize = -1; }, -1, "Invalid packet size specified\n", 0},
        {"packet 1400", [](STREAM_CONFIGURATION& c) { c.packetSize = 1400; }, 0, "RTSP port", 1392},
        {"packet 1024", [](STREAM_CONFIGURATION& c) { c.packetSize = 1024; }, 0, "RTSP port", 1024},
        {"height 1081", [](STREAM_CONFIGURATION& c) { c.height = 1081; }, 0,
         "Encoder height must not be odd. Rounding 1081 to 1080\n", 1392},
        {"12 channels", [](STREAM_CONFIGURATION& c) { c.audioConfiguration = (int)0xF63F0CCA; }, 0, "RTSP port", 1392},
        {"13 channels", [](STREAM_CONFIGURATION& c) { c.audioConfiguration = (int)0xF63F0DCA; }, -1,
         "Invalid audio configuration specified\n", 0},
        {"bad magic", [](STREAM_CONFIGURATION& c) { c.audioConfiguration = 0x302CB; }, -1,
         "Invalid audio configuration specified\n", 0},
        {"H.264 above 4K",
         [](STREAM_CONFIGURATION& c) {
             c.supportedVideoFormats = VIDEO_FORMAT_H264;
             c.width = 5120;
         },
         0, "WARNING: Streaming at resolutions above 4K using H.264 will likely fail! Trying anyway!\n", 1392},
        {"above 8K", [](STREAM_CONFIGURATION& c) { c.height = 8640; }, 0,
         "WARNING: Streaming at resolutions above 8K will likely fail! Trying anyway!\n", 1392},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::instance().clear();
        STREAM_CONFIGURATION config = m_Config;
        c.change(config);
        // The copy is taken after the change, so the byte comparison below proves the start left
        // the caller's configuration alone even when the core adjusted its own.
        STREAM_CONFIGURATION given = config;
        packetSizeSeenByStages = 0;
        int result =
            ZrStartConnection(&m_ServerInfo, &config, &m_Listener, &m_Decoder, &m_Audio, nullptr, 0, nullptr, 0);
        EXPECT_EQ(result, c.expectedResult);
        if (c.expectedLog == nullptr) {
            // The fecPercentage refusals log nothing.
            EXPECT_EQ(LogSink::instance().text(), "");
        }
        else {
            EXPECT_TRUE(LogSink::instance().contains(c.expectedLog)) << LogSink::instance().text();
        }
        if (result == 0) {
            EXPECT_EQ(packetSizeSeenByStages, c.expectedPacketSize);
        }
        EXPECT_EQ(memcmp(&given, &config, sizeof(config)), 0) << "the caller's record is never changed";
        // Each case stops, so the next start begins with nothing running.
        ZrStopConnection();
    }
}

TEST_F(ZrConnection, ChecksBeforeAdoptionReportThroughThePreviousListener)
{
    struct Case {
        const char* name;
        void (*change)(SERVER_INFORMATION&, CONNECTION_LISTENER_CALLBACKS&, DECODER_RENDERER_CALLBACKS&);
        const char* expectedLog;
    } cases[] = {
        {"pull with submit",
         [](SERVER_INFORMATION&, CONNECTION_LISTENER_CALLBACKS&, DECODER_RENDERER_CALLBACKS& d) {
             d.capabilities = CAPABILITY_PULL_RENDERER;
             d.submitDecodeUnit = [](PDECODE_UNIT) { return 0; };
         },
         "CAPABILITY_PULL_RENDERER cannot be set with a submitDecodeUnit callback\n"},
        {"pull with direct submit",
         [](SERVER_INFORMATION&, CONNECTION_LISTENER_CALLBACKS&, DECODER_RENDERER_CALLBACKS& d) {
             d.capabilities = CAPABILITY_PULL_RENDERER | CAPABILITY_DIRECT_SUBMIT;
         },
         "CAPABILITY_PULL_RENDERER and CAPABILITY_DIRECT_SUBMIT cannot be set together\n"},
        {"both haptics modes",
         [](SERVER_INFORMATION&, CONNECTION_LISTENER_CALLBACKS& l, DECODER_RENDERER_CALLBACKS&) {
             l.hapticsPcm = [](const HAPTICS_PCM_PACKET*) {};
             l.hapticsRumble = [](const HAPTICS_BAND_SUMMARY*) {};
         },
         "Physical and simulated DualSense haptics modes are mutually exclusive\n"},
        {"no codec modes",
         [](SERVER_INFORMATION& s, CONNECTION_LISTENER_CALLBACKS&, DECODER_RENDERER_CALLBACKS&) {
             s.serverCodecModeSupport = 0;
         },
         "serverCodecModeSupport field in SERVER_INFORMATION must be set!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // m_Listener is adopted first, then empty listener and decoder tables breaking one rule
        // are passed, so any message must come through m_Listener's logMessage.
        adoptListenerFirst();
        SERVER_INFORMATION serverInfo = m_ServerInfo;
        // These tables report nothing themselves: the message must come out
        // of the listener kept from the previous call.
        CONNECTION_LISTENER_CALLBACKS listener{};
        DECODER_RENDERER_CALLBACKS decoder{};
        c.change(serverInfo, listener, decoder);
        EXPECT_EQ(ZrStartConnection(&serverInfo, &m_Config, &listener, &decoder, &m_Audio, nullptr, 0, nullptr, 0), -1);
        EXPECT_EQ(LogSink::instance().text(), c.expectedLog);
        // No stage starts.
        EXPECT_TRUE(eventLog.events().empty());
        EXPECT_EQ(listener.stageStarting, nullptr) << "tables are not adopted after a failed check";
    }
}

TEST_F(ZrConnection, NullRecordsAreRefused)
{
    // A null server information or configuration record is refused with -1.
    EXPECT_EQ(ZrStartConnection(nullptr, &m_Config, &m_Listener, nullptr, nullptr, nullptr, 0, nullptr, 0), -1);
    EXPECT_EQ(ZrStartConnection(&m_ServerInfo, nullptr, &m_Listener, nullptr, nullptr, nullptr, 0, nullptr, 0), -1);
    m_ServerInfo.address = nullptr;
    // So is a server record with a null address.
    EXPECT_EQ(start(), -1);
    EXPECT_TRUE(eventLog.events().empty());
}

TEST_F(ZrConnection, RtspPortComesFromTheSessionUrl)
{
    // The port follows the host, bracketed IPv6 hosts included. Port 0, 65536, letters, no port
    // and a null URL all fall back to 48010 with a note.
    struct Case {
        const char* url;
        const char* expectedLog;
    } cases[] = {
        {"rtsp://10.0.0.2:48020", "RTSP port: 48020\n"},
        {"rtspenc://[fe80::1]:1", "RTSP port: 1\n"},
        {"rtsp://host:65535", "RTSP port: 65535\n"},
        {"rtsp://host:0", "RTSP port: 48010 (RTSP URL parsing failed)\n"},
        {"rtsp://host:65536", "RTSP port: 48010 (RTSP URL parsing failed)\n"},
        {"rtsp://host:abc", "RTSP port: 48010 (RTSP URL parsing failed)\n"},
        {"rtsp://host", "RTSP port: 48010 (RTSP URL parsing failed)\n"},
        {nullptr, "RTSP port: 48010 (RTSP URL parsing failed)\n"},
    };
    // Stop right after the port is known.
    zrTestSetStage(
        STAGE_PLATFORM_INIT, [](ZR_CONNECTION*) { return -9; }, nullptr);
    // The port is already logged when stage 1 fails with -9, so each start ends right after it.
    for (const auto& c : cases) {
        LogSink::instance().clear();
        m_ServerInfo.rtspSessionUrl = c.url;
        EXPECT_EQ(start(), -9);
        EXPECT_TRUE(LogSink::instance().contains(c.expectedLog)) << (c.url ? c.url : "null");
    }
}

TEST_F(ZrConnection, AudioCodecNegotiation)
{
    // Opus gets bitrate 0. AC3 and E-AC3 on 5.1 default to 640000 and 384000, and an asked bitrate
    // is kept. AC3 with a version not classed Duduveri falls back, as does PCM with one. AC3 and
    // PCM fall back above six channels, and E-AC3 on the single-channel configuration falls back
    // too. PCM on 5.1 gets 6 × 768000 = 4608000 bps, and the unknown codec 9 falls back.
    struct Case {
        int codec;
        int audioConfiguration;
        const char* appVersion;
        int audioBitrate;
        int expectedCodec;
        int expectedBitrate;
        const char* expectedMessage;
    } cases[] = {
        {AUDIO_CODEC_OPUS, AUDIO_CONFIGURATION_51_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_OPUS, 0, nullptr},
        {AUDIO_CODEC_AC3, AUDIO_CONFIGURATION_51_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_AC3, 640000, nullptr},
        {AUDIO_CODEC_EAC3, AUDIO_CONFIGURATION_51_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_EAC3, 384000, nullptr},
        {AUDIO_CODEC_AC3, AUDIO_CONFIGURATION_STEREO, "7.1.431.-1", 256000, AUDIO_CODEC_AC3, 256000, nullptr},
        {AUDIO_CODEC_AC3, AUDIO_CONFIGURATION_51_SURROUND, "7.1.431.0", 0, AUDIO_CODEC_OPUS, 0,
         "Requested audio codec 1 is not supported by GFE; falling back to Opus\n"},
        {AUDIO_CODEC_EAC3, MAKE_AUDIO_CONFIGURATION(1, 0x4), "7.1.431.-1", 0, AUDIO_CODEC_OPUS, 0,
         "AC3/E-AC3 requires multichannel audio; falling back to Opus\n"},
        {AUDIO_CODEC_AC3, AUDIO_CONFIGURATION_71_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_OPUS, 0,
         "AC3/E-AC3 supports max 5.1 (6 channels); falling back to Opus for 8-channel config\n"},
        {AUDIO_CODEC_PCM, AUDIO_CONFIGURATION_51_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_PCM, 6 * 768000, nullptr},
        {AUDIO_CODEC_PCM, AUDIO_CONFIGURATION_71_SURROUND, "7.1.431.-1", 0, AUDIO_CODEC_OPUS, 0,
         "PCM passthrough capped at 5.1 (6 channels); falling back to Opus for 8-channel config\n"},
        {AUDIO_CODEC_PCM, AUDIO_CONFIGURATION_STEREO, "7.1.415.0", 0, AUDIO_CODEC_OPUS, 0,
         "PCM passthrough is only supported by Duduveri; falling back to Opus\n"},
        {9, AUDIO_CONFIGURATION_STEREO, "7.1.431.-1", 0, AUDIO_CODEC_OPUS, 0,
         "Unknown audio codec 9 requested; falling back to Opus\n"},
    };
    zrTestSetStage(
        STAGE_PLATFORM_INIT,
        [](ZR_CONNECTION* connection) {
            // The stage passes the record to zrTestKeepConnectionStage and then fails, so the
            // negotiation results can be read back through zrTestHandedConnection.
            zrTestKeepConnectionStage(connection);
            return -9;
        },
        nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.codec) + " " + c.appVersion);
        LogSink::instance().clear();
        m_ServerInfo.appVersion = c.appVersion;
        m_Config.audioCodec = c.codec;
        m_Config.audioConfiguration = c.audioConfiguration;
        m_Config.audioBitrate = c.audioBitrate;
        EXPECT_EQ(start(), -9);
        EXPECT_EQ(zrTestHandedConnection()->negotiatedAudioCodec, c.expectedCodec);
        EXPECT_EQ(zrTestHandedConnection()->negotiatedAudioBitrate, c.expectedBitrate);
        if (c.expectedMessage != nullptr) {
            EXPECT_TRUE(LogSink::instance().contains(c.expectedMessage)) << LogSink::instance().text();
        }
        std::string negotiated = "Negotiated audio codec: " + std::to_string(c.expectedCodec) + " (bitrate " +
                                 std::to_string(c.expectedBitrate) + " bps)\n";
        // The negotiated line is logged in every case, fallback or not.
        EXPECT_TRUE(LogSink::instance().contains(negotiated));
    }
}

TEST_F(ZrConnection, HostVersionParsingAndClass)
{
    // Components split on dots, and missing ones are 0. A null or empty text gives all zeros,
    // values beyond int stop at INT_MAX or INT_MIN, and anything past the fourth is ignored. In
    // these rows, those classed Duduveri are exactly those with a negative fourth component.
    struct Case {
        const char* text;
        int expected[4];
        bool duduveri;
    } cases[] = {
        {"7.1.431.-1", {7, 1, 431, -1}, true},
        {"7.1.415.0", {7, 1, 415, 0}, false},
        {"7.1", {7, 1, 0, 0}, false},
        {"", {0, 0, 0, 0}, false},
        {nullptr, {0, 0, 0, 0}, false},
        {"99999999999.1.2.-99999999999", {INT_MAX, 1, 2, INT_MIN}, true},
        {"7.1.431.-1.5", {7, 1, 431, -1}, true},
    };
    ZR_CONNECTION record;
    for (const auto& c : cases) {
        zrTestInitConnectionRecord(&record, c.text);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(record.hostVersion[i], c.expected[i]) << (c.text ? c.text : "null") << " component " << i;
        }
        EXPECT_EQ(isDuduveriHost(&record), c.duduveri);
    }
    zrTestInitConnectionRecord(&record, "7.1.431.-1");
    // The first three components compare in order: 7.1.431 is at least 7.1.431 and 7.1.409, but
    // below 7.1.446 and 8.0.0.
    EXPECT_TRUE(hostVersionAtLeast(&record, 7, 1, 431));
    EXPECT_TRUE(hostVersionAtLeast(&record, 7, 1, 409));
    EXPECT_FALSE(hostVersionAtLeast(&record, 7, 1, 446));
    EXPECT_FALSE(hostVersionAtLeast(&record, 8, 0, 0));
}

TEST_F(ZrConnection, StageNames)
{
    EXPECT_STREQ(ZrGetStageName(STAGE_NONE), "none");
    EXPECT_STREQ(ZrGetStageName(STAGE_PLATFORM_INIT), "platform initialization");
    EXPECT_STREQ(ZrGetStageName(STAGE_RTSP_HANDSHAKE), "RTSP handshake");
    EXPECT_STREQ(ZrGetStageName(STAGE_CONTROL_STREAM_START), "control stream establishment");
    EXPECT_STREQ(ZrGetStageName(STAGE_MICROPHONE_STREAM_INIT), "microphone stream initialization");
    // Numbers outside the stage range, -1 and 13, give "unknown".
    EXPECT_STREQ(ZrGetStageName(-1), "unknown");
    EXPECT_STREQ(ZrGetStageName(13), "unknown");
}

TEST_F(ZrConnection, EmptySlotsGetDefaultsExceptTheFourTestedOnes)
{
    // These tables are filled in place: the core writes its defaults into the caller's tables.
    CONNECTION_LISTENER_CALLBACKS listener{};
    DECODER_RENDERER_CALLBACKS decoder{};
    AUDIO_RENDERER_CALLBACKS audio{};
    ASSERT_EQ(ZrStartConnection(&m_ServerInfo, &m_Config, &listener, &decoder, &audio, nullptr, 0, nullptr, 0), 0);

    // Reads the listener table as consecutive pointer slots. The first fourteen get defaults and
    // the last four stay null.
    void* const* slots = reinterpret_cast<void* const*>(&listener);
    for (int slot = 0; slot <= 13; slot++) {
        EXPECT_NE(slots[slot], nullptr) << "slot " << slot;
    }
    for (int slot = 14; slot <= 17; slot++) {
        EXPECT_EQ(slots[slot], nullptr) << "slot " << slot;
    }
    EXPECT_EQ(listener.connectionTerminated != nullptr, true);
    // The caller's table gets a default termination callback, but the table the core sets up with
    // routes termination through connectionTerminatedAsync.
    EXPECT_EQ(zrListenerForSetup()->connectionTerminated, connectionTerminatedAsync);

    ASSERT_NE(decoder.setup, nullptr);
    // The default decoder accepts this setup and reports a unit as decoded, even a null one.
    EXPECT_EQ(decoder.setup(VIDEO_FORMAT_H264, 1920, 1080, 60, nullptr, 0), 0);
    ASSERT_NE(decoder.submitDecodeUnit, nullptr);
    EXPECT_EQ(decoder.submitDecodeUnit(nullptr), DECODE_STATUS_OK);
    EXPECT_NE(decoder.start, nullptr);
    EXPECT_NE(decoder.stop, nullptr);
    EXPECT_NE(decoder.cleanup, nullptr);
    ASSERT_NE(audio.init, nullptr);
    EXPECT_EQ(audio.init(AUDIO_CONFIGURATION_STEREO, nullptr, nullptr, 0), 0);
    EXPECT_NE(audio.decodeAndPlaySample, nullptr);
    EXPECT_NE(audio.start, nullptr);
    EXPECT_NE(audio.stop, nullptr);
    EXPECT_NE(audio.cleanup, nullptr);
}

TEST_F(ZrConnection, NullTablesUseTheStaticDefaults)
{
    // With null tables the core uses its own static defaults; the four optional listener callbacks
    // below stay null.
    ASSERT_EQ(ZrStartConnection(&m_ServerInfo, &m_Config, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0), 0);
    EXPECT_NE(zrListenerForSetup()->stageStarting, nullptr);
    EXPECT_NE(zrListenerForSetup()->logMessage, nullptr);
    EXPECT_EQ(zrListenerForSetup()->connectionTerminated, connectionTerminatedAsync);
    EXPECT_EQ(zrListenerForSetup()->hostClipboardData, nullptr);
    EXPECT_EQ(zrListenerForSetup()->remoteCursorUpdate, nullptr);
    EXPECT_EQ(zrListenerForSetup()->hapticsPcm, nullptr);
    EXPECT_EQ(zrListenerForSetup()->hapticsRumble, nullptr);
    EXPECT_NE(zrTestHandedConnection()->decoderCallbacks.setup, nullptr);
    EXPECT_NE(zrTestHandedConnection()->audioCallbacks.init, nullptr);
}

TEST_F(ZrConnection, PullRendererTableStaysReusable)
{
    // With the pull capability, adoption leaves submitDecodeUnit null in the caller's table, so
    // the same table passes the pull-with-submit check on the second start.
    m_Decoder.capabilities = CAPABILITY_PULL_RENDERER;
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(m_Decoder.submitDecodeUnit, nullptr);
    ZrStopConnection();
    EXPECT_EQ(start(), 0);
}

TEST_F(ZrConnection, ReferenceFrameInvalidationIsSwitchedOffFor4kWithGfe)
{
    m_Config.width = 3840;
    m_Config.height = 2160;
    m_Decoder.capabilities = CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC;

    // With a version not classed Duduveri at 3840 by 2160, the core drops H.264 reference frame
    // invalidation from its copy of the capabilities and keeps HEVC.
    m_ServerInfo.appVersion = "7.1.431.0";
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(zrTestHandedConnection()->decoderCallbacks.capabilities, CAPABILITY_RFI_HEVC);
    EXPECT_EQ(m_Decoder.capabilities, CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC) << "only the core's copy changes";
    EXPECT_TRUE(LogSink::instance().contains("Disabling reference frame invalidation for 4K streaming with GFE\n"));
    ZrStopConnection();

    // With the Duduveri version both capabilities stay.
    m_ServerInfo.appVersion = "7.1.431.-1";
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(zrTestHandedConnection()->decoderCallbacks.capabilities, CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC);
}

TEST_F(ZrConnection, ReferenceFrameInvalidationFollowsTheNegotiatedFamily)
{
    // Invalidation needs host support and the decoder capability for the negotiated format's
    // family: H.264 for both H.264 formats, HEVC for H.265, AV1 for AV1. VIDEO_FORMAT_PYROWAVE
    // gets none, whatever the capabilities.
    struct Case {
        bool hostSupport;
        int format;
        int capabilities;
        bool enabled;
    } cases[] = {
        {true, VIDEO_FORMAT_H264, CAPABILITY_RFI_H264, true},
        {true, VIDEO_FORMAT_H264_HIGH8_444, CAPABILITY_RFI_HEVC, false},
        {true, VIDEO_FORMAT_H265_MAIN10, CAPABILITY_RFI_HEVC, true},
        {true, VIDEO_FORMAT_AV1_MAIN8, CAPABILITY_RFI_AV1, true},
        {true, VIDEO_FORMAT_AV1_MAIN8, CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC, false},
        {false, VIDEO_FORMAT_H264, CAPABILITY_RFI_H264, false},
        {true, VIDEO_FORMAT_PYROWAVE, CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1, false},
    };
    ZR_CONNECTION record{};
    for (const auto& c : cases) {
        record.hostRfiSupported = c.hostSupport;
        record.chosenVideoFormat = c.format;
        record.decoderCallbacks.capabilities = c.capabilities;
        EXPECT_EQ(isReferenceFrameInvalidationEnabled(&record), c.enabled) << c.format;
    }
}

TEST_F(ZrConnection, TerminationIsDeliveredOnceOnItsOwnThread)
{
    ASSERT_EQ(start(), 0);
    // Two reports from one core thread, of which only the first is delivered.
    std::thread coreThread([] {
        zrListenerForSetup()->connectionTerminated(CONN_ERROR_UNEXPECTED_EARLY_TERMINATION);
        zrListenerForSetup()->connectionTerminated(-1);
    });
    coreThread.join();
    ASSERT_TRUE(waitForTermination(1));
    {
        std::lock_guard<std::mutex> lock(m_Termination.mutex);
        EXPECT_EQ(m_Termination.errorCode, CONN_ERROR_UNEXPECTED_EARLY_TERMINATION);
        // Delivery runs on a thread named AsyncTerm, not on the reporting thread.
        EXPECT_STREQ(m_Termination.threadName, "AsyncTerm");
    }
    // The caller stops from the termination's aftermath; a later report of
    // the same connection is dropped.
    ZrStopConnection();
    // After the stop, a direct report must not cause a second delivery.
    connectionTerminatedAsync(-1);
    std::lock_guard<std::mutex> lock(m_Termination.mutex);
    EXPECT_EQ(m_Termination.calls, 1);
}

TEST_F(ZrConnection, ThreadsFailingTogetherReportOneTermination)
{
    ASSERT_EQ(start(), 0);
    zrtest::Gate go;
    std::vector<std::thread> coreThreads;
    // Sixteen threads wait on one gate and report at once; only one of their sixteen codes is
    // delivered.
    for (int i = 0; i < 16; i++) {
        coreThreads.emplace_back([&go, i] {
            go.wait();
            zrListenerForSetup()->connectionTerminated(-100 - i);
        });
    }
    go.open();
    for (auto& thread : coreThreads) {
        thread.join();
    }
    ASSERT_TRUE(waitForTermination(1));
    ZrStopConnection();
    std::lock_guard<std::mutex> lock(m_Termination.mutex);
    EXPECT_EQ(m_Termination.calls, 1);
}

TEST_F(ZrConnection, NoTerminationAfterAnInterruptOrAStop)
{
    zrtest::Gate hold;
    // A delivered termination would block in the callback until the gate opens at the end.
    m_Termination.holdCallback = &hold;

    // The first round interrupts and the second stops plainly, and each is followed by a late
    // report.
    for (bool interrupt : {true, false}) {
        ASSERT_EQ(start(), 0);
        if (interrupt) {
            ZrInterruptConnection();
        }
        else {
            ZrStopConnection();
        }
        // A delivered termination would sit on its thread, held by the gate.
        int threadsBefore = zrtest::threadCount();
        connectionTerminatedAsync(-1);
        // An unchanged thread count shows that the late report started no delivery thread.
        EXPECT_EQ(zrtest::threadCount(), threadsBefore);
        ZrStopConnection();
    }
    hold.open();
    std::lock_guard<std::mutex> lock(m_Termination.mutex);
    // After the gate opens, no held callback is left to count, and none ran.
    EXPECT_EQ(m_Termination.calls, 0);
}

TEST_F(ZrConnection, InterruptDuringEachStageEndsTheStartAndTearsDown)
{
    // Each scripted stage in turn blocks until interrupted.
    for (int stage = STAGE_AUDIO_STREAM_INIT; stage <= STAGE_INPUT_STREAM_START; stage++) {
        SCOPED_TRACE(stage);
        eventLog.clear();
        zrtest::Gate entered;
        stageEntered = &entered;
        waitForInterruptAtStage = stage;

        int result = 0;
        std::thread starter([&] {
            // The starter thread becomes the caller, so callbacks on it pass the thread check.
            callerThread = std::this_thread::get_id();
            result = start();
        });
        // Interrupting only after the stage is entered makes the interrupt hit that stage and not
        // an earlier one.
        entered.wait();
        ZrInterruptConnection();
        starter.join();
        // The fixture's thread is the caller again for TearDown's stop.
        callerThread = std::this_thread::get_id();

        EXPECT_EQ(result, SOCKERR_INTERRUPTED);
        std::vector<std::string> events = eventLog.events();
        ASSERT_GE(events.size(), 1u);
        // The stage fails exactly once with SOCKERR_INTERRUPTED, and the stops of every earlier
        // scripted stage end the event list.
        EXPECT_EQ(std::count(events.begin(), events.end(),
                             "failed:" + std::to_string(stage) + ":" + std::to_string(SOCKERR_INTERRUPTED)),
                  1);
        EXPECT_EQ(std::vector<std::string>(events.end() - stopEvents(stage - 1).size(), events.end()),
                  stopEvents(stage - 1));
        EXPECT_EQ(zrTestStageCounter(), 0);
    }
    std::lock_guard<std::mutex> lock(m_Termination.mutex);
    // An interrupted start reports no termination.
    EXPECT_EQ(m_Termination.calls, 0);
}

TEST_F(ZrConnection, InterruptDuringNameResolutionEndsWithinTheRetryWait)
{
    // Nothing listens on the RTSP port: the proofs fail at once, the stage
    // waits its one second and tries once more, then fails. The interrupt
    // cannot shorten the Part's own wait, and the start must still end
    // within it.
    // Two loopback answers, neither of which takes the RTSP port.
    m_Resolver.answers[{"refusing.example", AF_UNSPEC}] = {"127.0.0.2", "127.0.0.3"};
    int reserved = socket(AF_INET, SOCK_STREAM, 0); // bound on every address, never listening
    sockaddr_in any{};
    any.sin_family = AF_INET;
    ASSERT_EQ(bind(reserved, reinterpret_cast<sockaddr*>(&any), sizeof(any)), 0);
    socklen_t anyLength = sizeof(any);
    // getsockname reads back the port the kernel chose.
    getsockname(reserved, reinterpret_cast<sockaddr*>(&any), &anyLength);
    // The session URL carries the reserved port, so every attempt goes to the refusing port.
    std::string url = "rtsp://refusing.example:" + std::to_string(ntohs(any.sin_port));
    m_ServerInfo.address = "refusing.example";
    m_ServerInfo.rtspSessionUrl = url.c_str();

    int result = 0;
    int64_t startUs = ZrGetMicroseconds();
    std::thread starter([&] {
        callerThread = std::this_thread::get_id();
        result = start();
    });
    // The interrupt is sent at once, racing the starter; the time bound below holds either way.
    ZrInterruptConnection();
    starter.join();
    callerThread = std::this_thread::get_id();
    int64_t elapsedUs = ZrGetMicroseconds() - startUs;

    EXPECT_EQ(result, -1);
    // The bound is the one-second retry wait plus two seconds for the refused attempts.
    EXPECT_LT(elapsedUs, 1000000 + 2 * 1000000) << "two refused proofs and one 1000 ms retry wait";
    EXPECT_TRUE(LogSink::instance().contains("No working addresses found for host: refusing.example\n"));
    EXPECT_EQ(zrTestStageCounter(), 0);
    // The port stays reserved until here, so no other socket can take it during the start.
    close(reserved);
}

TEST_F(ZrConnection, AutomaticModeMakesNonPrivateAddressesRemoteWithSmallerPackets)
{
    // In automatic mode loopback counts as non-private, so both addresses go remote, with packets
    // capped at 1024 bytes for IPv4 and 1184 for IPv6.
    struct Case {
        const char* address;
        int expectedMode;
        int expectedPacketSize;
        const char* expectedLog;
    } cases[] = {
        {"127.0.0.1", STREAM_REMOTE, 1024, "Packet size capped at 1024 bytes for remote IPv4 streaming\n"},
        {"::1", STREAM_REMOTE, 1184, "Packet size capped at 1184 bytes for remote IPv6 streaming\n"},
    };
    // No NAT64 here: the well-known name does not resolve.
    m_Resolver.answers[{"127.0.0.1", AF_UNSPEC}] = {"127.0.0.1"};
    m_Resolver.answers[{"::1", AF_UNSPEC}] = {"::1"};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        LogSink::instance().clear();
        m_ServerInfo.address = c.address;
        m_Config.streamingRemotely = STREAM_AUTO;
        ASSERT_EQ(start(), 0);
        EXPECT_EQ(zrTestHandedConnection()->streamConfig.streamingRemotely, c.expectedMode);
        EXPECT_EQ(zrTestHandedConnection()->streamConfig.packetSize, c.expectedPacketSize);
        EXPECT_TRUE(LogSink::instance().contains(c.expectedLog));
        // The local address has the same family as the host's.
        EXPECT_EQ(zrTestHandedConnection()->remoteAddress.ss_family, zrTestHandedConnection()->localAddress.ss_family);
        ZrStopConnection();
    }

    // Explicit modes are left as given.
    m_Config.streamingRemotely = STREAM_LOCAL;
    // An explicit STREAM_LOCAL keeps the 1392-byte size.
    m_ServerInfo.address = "127.0.0.1";
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(zrTestHandedConnection()->streamConfig.streamingRemotely, STREAM_LOCAL);
    EXPECT_EQ(zrTestHandedConnection()->streamConfig.packetSize, 1392);
}

TEST_F(ZrConnection, StartStopStartLeavesNoThreadOrDescriptorBehind)
{
    // Both counts are taken before any round, with no connection running.
    int threadsBefore = zrtest::threadCount();
    int descriptorsBefore = zrtest::descriptorCount();
    for (int round = 0; round < 3; round++) {
        ASSERT_EQ(start(), 0);
        ZrStopConnection();
        // Every round's second start fails at the video stream start, so the failure teardown is
        // counted too.
        failAtStage = STAGE_VIDEO_STREAM_START;
        EXPECT_NE(start(), 0);
        failAtStage = 0;
    }
    EXPECT_EQ(zrtest::threadCount(), threadsBefore);
    EXPECT_EQ(zrtest::descriptorCount(), descriptorsBefore);
    // No host address text is left after the last failed start.
    EXPECT_EQ(zrTestHandedConnection()->hostAddressText, nullptr);
}

TEST_F(ZrConnection, EnetServiceRunsOutItsTimeInSlicesAndStopsOnInterrupt)
{
    // A bare IPv6 host with one peer slot and no connection.
    ENetHost* host = enet_host_create(AF_INET6, nullptr, 1);
    ASSERT_NE(host, nullptr);
    // Log messages go to the sink directly, since this test starts no connection.
    zrListenerForSetup()->logMessage = zrtest::logToSink;
    ENetEvent event{};

    // The interrupt flag may still be set from an earlier test; clearing it lets the first wait
    // run its full time.
    zrTestSetConnectionInterrupted(false);
    int64_t startUs = ZrGetMicroseconds();
    // With nothing to receive, the 250 ms wait runs out and returns 0.
    EXPECT_EQ(serviceEnetHostInterruptible(host, &event, 250), 0);
    EXPECT_GE(ZrGetMicroseconds() - startUs, 250000);
    // A zero time returns at once.
    EXPECT_EQ(serviceEnetHostInterruptible(host, &event, 0), 0);

    // An interrupt ends a long wait within one slice.
    std::thread interrupter([] { ZrInterruptConnection(); });
    startUs = ZrGetMicroseconds();
    // The interrupt, sent from another thread before or during the call, ends the 60 s wait with
    // -1 well within 5 s and leaves SOCKERR_INTERRUPTED as the last socket error.
    EXPECT_EQ(serviceEnetHostInterruptible(host, &event, 60000), -1);
    interrupter.join();
    EXPECT_LT(ZrGetMicroseconds() - startUs, 5000000);
    EXPECT_EQ(LastSocketError(), SOCKERR_INTERRUPTED);
    EXPECT_EQ(LogSink::instance().text(), "ENet wait interrupted\n");

    enet_host_destroy(host);
}

TEST_F(ZrConnection, BuiltInStagesNeverPretendToConnectWithoutAHost)
{
    // Nothing on loopback plays the host: whatever streams this build has,
    // the start must fail at one of them and take everything down again.
    zrTestResetStages();
    int result = start();
    EXPECT_NE(result, 0);
    std::vector<std::string> events = eventLog.events();
    ASSERT_FALSE(events.empty());
    // rfind at position 0 checks that the last event begins with "failed:".
    EXPECT_EQ(events.back().rfind("failed:", 0), 0u) << events.back();
    EXPECT_EQ(std::find(events.begin(), events.end(), "started"), events.end());
    EXPECT_EQ(zrTestStageCounter(), 0);
}

TEST_F(ZrConnection, StageNotInThisBuildSaysSoAndFails)
{
    zrListenerForSetup()->logMessage = zrtest::logToSink;
    // It logs the given name with the not-available text and returns STAGE_NOT_AVAILABLE_ERROR,
    // which must be nonzero so that a start reaching the missing stage fails.
    EXPECT_EQ(reportStageNotAvailable("the audio stream"), STAGE_NOT_AVAILABLE_ERROR);
    EXPECT_NE(STAGE_NOT_AVAILABLE_ERROR, 0);
    EXPECT_EQ(LogSink::instance().text(), "the audio stream is not available in this build; ");
}

} // namespace
