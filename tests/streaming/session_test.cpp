// The session against real parts: FFmpeg's decoders behind the probes on a
// hidden X window, SDL's dummy and disk audio drivers, a paired local test
// host, and the start, clean-up and hand-over between sessions while the
// connection start fails.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmttest.h"
#include "recordingclipboardclient.h"
#include "scopedenvironment.h"
#include "sdllogcapture.h"
#include "sessionhost.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/features/hostfiles/sessionhostfiles.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/decoderchoice.h"
#include "streaming/session/session.h"
#include "streaming/video/streamsession.h"
#include "streamingprefs.h"
#include "testfiles.h"
#include "testpaths.h"
#include "virtualpad.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using SP = StreamingPreferences;

// SDL's video up for one test, the way initialize brings it up.
class SdlVideo
{
public:
    SdlVideo() { m_Up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~SdlVideo()
    {
        if (m_Up) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    bool up() const { return m_Up; }

private:
    bool m_Up;
};

TEST(SessionProbes, SoftwareDecodersAnswerForEveryCodecOfTheBuild)
{
    SdlVideo video;
    ASSERT_TRUE(video.up()) << SDL_GetError();
    SDL_Window* window = SdlDisplayHelpers::createTestWindow();
    ASSERT_NE(window, nullptr) << SDL_GetError();

    const struct {
        const char* name;
        int format;
        DecoderAvailability expected;
    } cases[] = {
        {"H.264", VIDEO_FORMAT_H264, DA_SOFTWARE},
        {"HEVC", VIDEO_FORMAT_H265, DA_SOFTWARE},
        {"AV1", VIDEO_FORMAT_AV1_MAIN8, DA_SOFTWARE},
        // FFmpeg has no decoder for this format at all.
        {"PyroWave", VIDEO_FORMAT_PYROWAVE, DA_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecoderChoice::probeDecoderAvailability(window, SP::VDS_AUTO, c.format, 1920, 1080, 60), c.expected)
            << c.name;
    }
    SDL_DestroyWindow(window);
}

TEST(SessionAudio, OutputOpensOnSdlsDummyAndDiskDrivers)
{
    QTemporaryDir dir;
    ScopedEnvironment diskFile("SDL_DISKAUDIOFILE", dir.filePath("out.raw").toLocal8Bit());
    for (const char* driver : {"dummy", "disk"}) {
        ScopedEnvironment audioDriver("SDL_AUDIODRIVER", driver);
        SdlLogCapture log;
        EXPECT_TRUE(SessionAudio::outputOpens(AUDIO_CONFIGURATION_STEREO)) << driver;
        EXPECT_TRUE(SessionAudio::outputOpens(AUDIO_CONFIGURATION_51_SURROUND)) << driver;
        EXPECT_TRUE(log.contains(QStringLiteral("SDL audio driver: %1").arg(driver))) << driver;
        // Desired 3 frames of 240 samples, 4-byte stereo samples.
        EXPECT_TRUE(log.contains("Desired audio buffer: 720 samples (5760 bytes)")) << driver;
    }
}

TEST(SessionAudio, UnknownBackendOpensNothing)
{
    ScopedEnvironment audioDriver("SDL_AUDIODRIVER", "dummy");
    for (const char* backend : {"SDL", "sdl"}) {
        ScopedEnvironment choice("CV_AUDIO", backend);
        EXPECT_TRUE(SessionAudio::outputOpens(AUDIO_CONFIGURATION_STEREO)) << backend;
    }
    ScopedEnvironment choice("CV_AUDIO", "Pulse");
    SdlLogCapture log;
    EXPECT_FALSE(SessionAudio::outputOpens(AUDIO_CONFIGURATION_STEREO));
    EXPECT_TRUE(log.contains("Unknown audio backend: Pulse"));
}

QList<Sint32> queuedUserCodes(Uint32* quitEvents)
{
    SDL_PumpEvents();
    SDL_Event events[32];
    const int count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    QList<Sint32> codes;
    *quitEvents = 0;
    for (int i = 0; i < count; i++) {
        if (events[i].type == SDL_USEREVENT) {
            codes << events[i].user.code;
        }
        else if (events[i].type == SDL_QUIT) {
            (*quitEvents)++;
        }
    }
    return codes;
}

void pushUserEvent(StreamUserEvent code)
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(code);
    SDL_PushEvent(&event);
}

TEST(SessionEvents, RumbleIsDiscardedBarrierAndQuitAreQueued)
{
    SdlVideo video;
    ASSERT_TRUE(video.up()) << SDL_GetError();
    NvComputer host;
    Session session(&host, NvApp(), StreamingPreferences::get());
    Uint32 quits = 0;
    queuedUserCodes(&quits);

    pushUserEvent(StreamUserEvent::ControllerRumble);
    pushUserEvent(StreamUserEvent::ControllerLed);
    pushUserEvent(StreamUserEvent::ControllerTriggerRumble);
    pushUserEvent(StreamUserEvent::FrameReady);
    session.discardPendingRumble();
    session.flushWindowEvents();
    session.interrupt();

    EXPECT_EQ(queuedUserCodes(&quits), (QList<Sint32>{static_cast<Sint32>(StreamUserEvent::ControllerLed),
                                                      static_cast<Sint32>(StreamUserEvent::FrameReady),
                                                      static_cast<Sint32>(StreamUserEvent::FlushBarrier)}));
    EXPECT_EQ(quits, 1u);
}

// The real probes, but an audio device that opens only two channels.
class StereoOnlyDevice : public LaunchProbes
{
public:
    explicit StereoOnlyDevice(SDL_Window* window) : m_Window(window) {}
    DecoderAvailability decoderAvailability(int vds, int format, int width, int height, int frameRate) override
    {
        return DecoderChoice::probeDecoderAvailability(m_Window, vds, format, width, height, frameRate);
    }
    bool audioOutputOpens(int audioConfiguration) override
    {
        return CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(audioConfiguration) <= 2 &&
               SessionAudio::outputOpens(audioConfiguration);
    }
    bool unmappedGamepadsAttached() override { return false; }
    bool dualSenseConnected() override { return false; }
    bool dualSenseEndpointPresent() override { return false; }

private:
    SDL_Window* m_Window;
};

// Every decoder answers "software" without being built.
class SoftwareEverywhere : public LaunchProbes
{
public:
    DecoderAvailability decoderAvailability(int, int, int, int, int) override { return DA_SOFTWARE; }
    bool audioOutputOpens(int) override { return true; }
    bool unmappedGamepadsAttached() override { return false; }
    bool dualSenseConnected() override { return false; }
    bool dualSenseEndpointPresent() override { return false; }
};

TEST_F(SessionWithHostTest, InitializeScalesTheStreamAndDrawsFreshKeys)
{
    SP::get()->streamResolutionScale = true;
    SP::get()->streamResolutionScaleRatio = 50;
    auto first = makeSession();
    auto second = makeSession();
    ASSERT_TRUE(first->initialize(nullptr));
    ASSERT_TRUE(second->initialize(nullptr));

    const STREAM_CONFIGURATION& config = first->launchPlan().config();
    EXPECT_EQ(config.width, 960);
    EXPECT_EQ(config.height, 536); // 1080 * 50 / 800 = 67, * 8
    EXPECT_EQ(config.fps, 60);
    EXPECT_EQ(config.audioConfiguration, AUDIO_CONFIGURATION_STEREO);
    EXPECT_NE(config.supportedVideoFormats, 0);
    EXPECT_EQ(config.supportedVideoFormats, first->launchPlan().supportedVideoFormats().first());
    EXPECT_TRUE(first->launchWarnings().isEmpty()) << first->launchWarnings().join('\n').toStdString();

    // FFmpeg's decoder pulls its decode units: no submit entry.
    EXPECT_NE(first->launchPlan().videoCallbacks().capabilities & CAPABILITY_PULL_RENDERER, 0);
    EXPECT_EQ(first->launchPlan().videoCallbacks().submitDecodeUnit, nullptr);
    EXPECT_NE(first->launchPlan().videoCallbacks().setup, nullptr);

    const auto& a = first->launchPlan().config();
    const auto& b = second->launchPlan().config();
    EXPECT_NE(QByteArray(reinterpret_cast<const char*>(a.remoteInputAesKey), 16),
              QByteArray(reinterpret_cast<const char*>(b.remoteInputAesKey), 16));
    EXPECT_NE(QByteArray(reinterpret_cast<const char*>(a.remoteInputAesIv), 4),
              QByteArray(reinterpret_cast<const char*>(b.remoteInputAesIv), 4));
    // Only the key id part of the IV is random.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.remoteInputAesIv) + 4, 12), QByteArray(12, '\0'));
    EXPECT_NE(first->hostFiles()->sessionId(), second->hostFiles()->sessionId());
    EXPECT_FALSE(first->hostFiles()->sessionId().contains('{'));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SessionWithHostTest, ColourSpaceOverrideWinsWithOneWarning)
{
    ScopedEnvironment colorSpace("COLOR_SPACE_OVERRIDE", "2");
    auto session = makeSession();
    SdlLogCapture log;
    ASSERT_TRUE(session->initialize(nullptr));
    EXPECT_EQ(session->launchPlan().config().colorSpace, 2);
    EXPECT_EQ(log.count("Using colorspace override: 2"), 1);
    EXPECT_EQ(log.count("Using color range override"), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SessionWithHostTest, SurroundFallsBackToStereoOnATwoChannelDevice)
{
    SP::get()->audioConfig = SP::AC_51_SURROUND;
    auto session = makeSession();
    session->setLaunchProbesFactory([](SDL_Window* window) { return std::make_unique<StereoOnlyDevice>(window); });
    ASSERT_TRUE(session->initialize(nullptr));
    EXPECT_EQ(session->launchPlan().config().audioConfiguration, AUDIO_CONFIGURATION_STEREO);
    EXPECT_EQ(session->launchWarnings(),
              QStringList{"Your selected surround sound setting is not supported by the current "
                          "audio device."});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SessionWithHostTest, FullScreenFlagFollowsWindowModeAndEnvironment)
{
    const struct {
        const char* name;
        SP::WindowMode mode;
        const char* hasDesktop; // null: unset
        const char* glIsSlow;
        bool fullScreen;
        Uint32 flag;
    } cases[] = {
        {"full screen", SP::WM_FULLSCREEN, nullptr, nullptr, true, SDL_WINDOW_FULLSCREEN},
        {"desktop full screen", SP::WM_FULLSCREEN_DESKTOP, nullptr, nullptr, true, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {"desktop full screen, slow GL", SP::WM_FULLSCREEN_DESKTOP, nullptr, "1", true, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {"windowed", SP::WM_WINDOWED, nullptr, nullptr, false, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {"windowed, slow GL", SP::WM_WINDOWED, nullptr, "1", false, SDL_WINDOW_FULLSCREEN},
        {"windowed, GL_IS_SLOW=0", SP::WM_WINDOWED, nullptr, "0", false, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {"windowed without a desktop", SP::WM_WINDOWED, "0", nullptr, true, SDL_WINDOW_FULLSCREEN},
        {"windowed with a desktop", SP::WM_WINDOWED, "1", nullptr, false, SDL_WINDOW_FULLSCREEN_DESKTOP},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ScopedEnvironment> hasDesktop;
        std::unique_ptr<ScopedEnvironment> glIsSlow;
        if (c.hasDesktop != nullptr) {
            hasDesktop = std::make_unique<ScopedEnvironment>("HAS_DESKTOP_ENVIRONMENT", c.hasDesktop);
        }
        if (c.glIsSlow != nullptr) {
            glIsSlow = std::make_unique<ScopedEnvironment>("GL_IS_SLOW", c.glIsSlow);
        }
        SP::get()->windowMode = c.mode;
        auto session = makeSession();
        session->setLaunchProbesFactory([](SDL_Window*) { return std::make_unique<SoftwareEverywhere>(); });
        ASSERT_TRUE(session->initialize(nullptr)) << c.name;
        EXPECT_EQ(session->fullScreenChosen(), c.fullScreen) << c.name;
        EXPECT_EQ(session->fullScreenFlag(), c.flag) << c.name;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Signals of sessions in the order they were emitted, from any thread.
class SignalLog
{
public:
    void watch(Session* session, const QString& label)
    {
        auto add = [this, label](const char* signal) {
            QMutexLocker locker(&m_Lock);
            m_Entries << label + QLatin1Char(' ') + QLatin1String(signal);
        };
        QObject::connect(
            session, &Session::quitStarting, session, [add] { add("quitStarting"); }, Qt::DirectConnection);
        QObject::connect(
            session, &Session::sessionFinished, session, [add](int) { add("sessionFinished"); }, Qt::DirectConnection);
        QObject::connect(
            session, &Session::readyForDeletion, session, [add] { add("readyForDeletion"); }, Qt::DirectConnection);
    }
    void add(const QString& entry)
    {
        QMutexLocker locker(&m_Lock);
        m_Entries << entry;
    }
    QStringList entries()
    {
        QMutexLocker locker(&m_Lock);
        return m_Entries;
    }
    bool contains(const QString& entry) { return entries().contains(entry); }

private:
    QMutex m_Lock;
    QStringList m_Entries;
};

// Counts the window events SDL reports, on any thread.
int countWindowEvents(void* count, SDL_Event* event)
{
    if (event->type == SDL_WINDOWEVENT) {
        static_cast<std::atomic<int>*>(count)->fetch_add(1);
    }
    return 1;
}

TEST_F(SessionWithHostTest, FailedConnectionStartCleansUpOnce)
{
    auto session = makeSession();
    SignalLog log;
    log.watch(session.get(), "session");
    SdlVideo video;
    std::atomic<int> windowEvents{0};
    SDL_AddEventWatch(countWindowEvents, &windowEvents);

    session->start();
    EXPECT_EQ(Session::activeSession(), session.get());
    EXPECT_EQ(IInputSession::activeSession(), session.get());
    EXPECT_TRUE(session->hasInputHandler());
    EXPECT_FALSE(session->haptics().workerRunning());
    EXPECT_FALSE(session->hapticsForwarded());

    ASSERT_TRUE(waitFor([&] { return log.contains("session readyForDeletion"); }));
    EXPECT_EQ(log.entries(), (QStringList{"session sessionFinished", "session readyForDeletion"}));
    EXPECT_EQ(Session::activeSession(), nullptr);
    EXPECT_EQ(IInputSession::activeSession(), nullptr);
    EXPECT_FALSE(session->hasInputHandler());
    EXPECT_EQ(Session::sessionSemaphore.available(), 1);
    EXPECT_EQ(m_Host->answered("/cancel"), 0);
    // No stream window ever appeared.
    SDL_DelEventWatch(countWindowEvents, &windowEvents);
    EXPECT_EQ(windowEvents, 0);
}

// A stream that ends before its loop ran lets go of the clipboard client its
// start took: no host frame reaches the client once the clean-up is done.
TEST_F(SessionWithHostTest, FailedConnectionStartReleasesTheClipboardClient)
{
    auto session = makeSession();
    SignalLog log;
    log.watch(session.get(), "session");
    SdlVideo video;

    session->start();
    std::mutex lock;
    std::vector<std::string> frames;
    session->clipboard()->attachClient(std::make_unique<RecordingClipboardClient>(&lock, &frames));
    session->clipboard()->queueHostFrame("a", 1);
    ASSERT_TRUE(waitFor([&] { return log.contains("session readyForDeletion"); }));

    session->clipboard()->queueHostFrame("b", 1);
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(frames, std::vector<std::string>{"a"});
}

TEST_F(SessionWithHostTest, PhysicalHapticsRunAWorkerUntilTheCleanUp)
{
    SP::get()->dualSenseHapticsMode = SP::DSHM_PHYSICAL;
    auto session = makeSession();
    SignalLog log;
    log.watch(session.get(), "session");

    session->start();
    EXPECT_TRUE(session->haptics().workerRunning());
    EXPECT_TRUE(session->hapticsForwarded());
    ASSERT_TRUE(waitFor([&] { return log.contains("session readyForDeletion"); }));
    EXPECT_FALSE(session->haptics().workerRunning());
}

// The haptics warning speaks of the DualSense's missing audio endpoint: with
// the real probes it comes only while a DualSense is attached.
TEST_F(SessionWithHostTest, HapticsWarningOnlyWithADualSenseAttached)
{
    SP::get()->dualSenseHapticsMode = SP::DSHM_PHYSICAL;
    const struct {
        const char* name;
        Uint16 vendor;
        Uint16 product;
        bool warned;
    } cases[] = {
        {"no controller", 0, 0, false},
        {"PlayStation 4 pad", 0x054c, 0x09cc, false},
        {"DualSense", 0x054c, 0x0ce6, true},
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    for (const auto& c : cases) {
        std::unique_ptr<VirtualPad> pad;
        if (c.vendor != 0) {
            pad = std::make_unique<VirtualPad>(c.vendor, c.product, c.name);
        }
        auto session = makeSession();
        ASSERT_TRUE(session->initialize(nullptr)) << c.name;
        const QStringList warnings = session->launchWarnings();
        const bool warned = std::any_of(warnings.begin(), warnings.end(), [](const QString& text) {
            return text.startsWith(QLatin1String("Physical DualSense haptics was selected"));
        });
        EXPECT_EQ(warned, c.warned) << c.name << ": " << warnings.join('\n').toStdString();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(SessionWithHostTest, SecondSessionStartsFromTheFirstOnesEnd)
{
    auto first = makeSession();
    auto second = makeSession();
    SignalLog log;
    log.watch(first.get(), "first");
    log.watch(second.get(), "second");

    // The stream page reacts to sessionFinished by starting the next stream:
    // on the main thread, while the first clean-up may still run.
    std::atomic<Session*> activeAfterStart{nullptr};
    QObject::connect(first.get(), &Session::sessionFinished, second.get(), [&](int) {
        second->start();
        activeAfterStart = Session::activeSession();
        log.add("second started");
    });

    first->start();
    ASSERT_TRUE(waitFor([&] { return log.contains("second readyForDeletion"); }));
    const QStringList entries = log.entries();
    EXPECT_EQ(activeAfterStart.load(), second.get());
    // The second start returned only after the first task's destructor.
    EXPECT_LT(entries.indexOf("first sessionFinished"), entries.indexOf("second started"));
    EXPECT_LT(entries.indexOf("first readyForDeletion"), entries.indexOf("second sessionFinished"));
    EXPECT_EQ(entries.count("first sessionFinished"), 1);
    EXPECT_EQ(entries.count("second sessionFinished"), 1);
    EXPECT_EQ(entries.last(), "second readyForDeletion");
    EXPECT_EQ(Session::sessionSemaphore.available(), 1);
}

// A started session's connection: the host's launch or resume request and
// the core's start against the host's streaming side.
class ConnectionStartTest : public SessionWithHostTest
{
protected:
    ConnectionStartTest() { m_Streaming = true; }

    // Runs one session to its end; true when it reached connectionStarted.
    bool runSession(Session& session, QStringList* launchErrors = nullptr)
    {
        std::atomic<bool> started{false};
        std::atomic<bool> done{false};
        QMutex lock;
        // The stream page's stop as soon as the stream is up: the loop then
        // leaves at its first event.
        QObject::connect(
            &session, &Session::connectionStarted, &session,
            [&] {
                started = true;
                session.interrupt();
            },
            Qt::DirectConnection);
        QObject::connect(
            &session, &Session::displayLaunchError, &session,
            [&](const QString& text) {
                QMutexLocker locker(&lock);
                if (launchErrors != nullptr) {
                    *launchErrors << text;
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &session, &Session::readyForDeletion, &session, [&] { done = true; }, Qt::DirectConnection);
        EXPECT_TRUE(session.initialize(nullptr));
        session.start();
        EXPECT_TRUE(waitFor([&] { return done.load(); }));
        return started;
    }

    QUrlQuery launchQuery(const QString& verb)
    {
        const QList<QJsonObject> requests = m_Host->requests(QLatin1Char('/') + verb);
        return requests.isEmpty() ? QUrlQuery() : QUrlQuery(requests.first()[QStringLiteral("query")].toString());
    }
};

TEST_F(ConnectionStartTest, LaunchesWithTheSessionsParametersAndStartsTheStream)
{
    SP::get()->playAudioOnHost = true;
    SP::get()->gameOptimizations = true;
    SP::get()->packetSize = 1200;
    auto session = makeSession();
    SdlLogCapture log;
    EXPECT_TRUE(runSession(*session));

    const QUrlQuery query = launchQuery(QStringLiteral("launch"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("appid")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("sops")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("localAudioPlayMode")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("remoteControllersBitmap")), QStringLiteral("0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("gcpersist")), QStringLiteral("0"));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/resume")), 0);
    EXPECT_EQ(log.count("Using custom packet size: 1200 bytes"), 1);
    EXPECT_EQ(session->launchPlan().config().packetSize, 1200);
    EXPECT_EQ(session->launchPlan().config().streamingRemotely, STREAM_LOCAL);
}

class ConnectionResumeTest : public ConnectionStartTest
{
protected:
    ConnectionResumeTest() { m_RunningApp = 1; }
};

TEST_F(ConnectionResumeTest, ResumesTheRunningAppOnALoopbackHost)
{
    SP::get()->multiController = false;
    auto session = makeSession();
    EXPECT_TRUE(runSession(*session));

    const QUrlQuery query = launchQuery(QStringLiteral("resume"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("localAudioPlayMode")), QStringLiteral("0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("gcpersist")), QStringLiteral("1"));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/launch")), 0);
    // Loopback is on the local network: the standard packet size, streamed locally.
    EXPECT_EQ(session->launchPlan().config().packetSize, 1392);
    EXPECT_EQ(session->launchPlan().config().streamingRemotely, STREAM_LOCAL);
}

class LaunchRejectedTest : public ConnectionStartTest
{
protected:
    LaunchRejectedTest()
    {
        m_Faults = {QStringLiteral(
            R"({"kind": "xml_status", "command": "launch", "status": 503, "message": "No free encoder"})")};
    }
};

TEST_F(LaunchRejectedTest, ReportsTheHostsErrorOnce)
{
    auto session = makeSession();
    QStringList errors;
    EXPECT_FALSE(runSession(*session, &errors));
    EXPECT_EQ(errors, QStringList{"Host returned error: No free encoder (Error 503)"});
}

// A port that refuses: bound for a moment, then closed again.
int closedLoopbackPort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

class RtspRefusedTest : public ConnectionStartTest
{
protected:
    RtspRefusedTest()
    {
        m_Streaming = false;
        m_RtspPort = closedLoopbackPort();
    }
};

TEST_F(RtspRefusedTest, FailedStageNamesItsPortsWithoutAnOutsideTest)
{
    auto session = makeSession();
    QMutex lock;
    QStringList failures;
    QObject::connect(
        session.get(), &Session::stageFailed, session.get(),
        [&](const QString& stage, int, const QString& ports) {
            QMutexLocker locker(&lock);
            failures << stage + QStringLiteral(": ") + ports;
        },
        Qt::DirectConnection);
    EXPECT_FALSE(runSession(*session));
    QMutexLocker locker(&lock);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().endsWith(QStringLiteral(": TCP 48010, UDP 48000, UDP 48010")))
        << failures.first().toStdString();
    // No connectivity test is wired into the tests: nothing leaves loopback.
    EXPECT_EQ(session->portTestResult(), -1);
}

class QuitAppAfterTest : public SessionWithHostTest
{
protected:
    QuitAppAfterTest() { m_RunningApp = 1; }
};

TEST_F(QuitAppAfterTest, QuitsTheAppBetweenQuitStartingAndSessionFinished)
{
    SP::get()->quitAppAfter = true;
    auto session = makeSession();
    SignalLog log;
    log.watch(session.get(), "session");
    // The clean-up thread holds at each signal until the test has looked at
    // the host's log: no cancel request at quitStarting, one at sessionFinished.
    std::atomic<int> heldAt{0};
    QSemaphore proceed;
    QObject::connect(
        session.get(), &Session::quitStarting, session.get(),
        [&] {
            heldAt = 1;
            proceed.acquire();
        },
        Qt::DirectConnection);
    QObject::connect(
        session.get(), &Session::sessionFinished, session.get(),
        [&](int) {
            heldAt = 2;
            proceed.acquire();
        },
        Qt::DirectConnection);

    session->start();
    ASSERT_TRUE(waitFor([&] { return heldAt == 1; }));
    EXPECT_EQ(m_Host->answered("/cancel"), 0);
    proceed.release();
    ASSERT_TRUE(waitFor([&] { return heldAt == 2; }));
    EXPECT_TRUE(m_Host->waitForResponses("/cancel", 1));
    proceed.release();

    ASSERT_TRUE(waitFor([&] { return log.contains("session readyForDeletion"); }));
    EXPECT_EQ(log.entries(),
              (QStringList{"session quitStarting", "session sessionFinished", "session readyForDeletion"}));
    EXPECT_EQ(m_Host->answered("/cancel"), 1);
}

// What SDL's "disk" driver wrote: 32-bit float frames at 48 kHz, exact
// silence until the stream's first packet was played.
class AudioCapture
{
public:
    AudioCapture(QString path, int channels) : m_Path(std::move(path)), m_Channels(channels) {}

    void setChannels(int channels) { m_Channels = channels; }
    const QString& path() const { return m_Path; }

    // Seconds of sound written: the frames that are not exact silence. The
    // driver fills with silence whatever was not queued in time; the checks
    // need this much of the stream's own sound.
    double soundingSeconds()
    {
        QFile file(m_Path);
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const qint64 frameBytes = qint64(sizeof(float)) * m_Channels;
        const qint64 frames = file.size() / frameBytes;
        file.seek(m_Scanned * frameBytes);
        const QByteArray data = file.read((frames - m_Scanned) * frameBytes);
        const auto* samples = reinterpret_cast<const float*>(data.constData());
        const qint64 read = data.size() / frameBytes;
        for (qint64 frame = 0; frame < read; frame++) {
            for (int c = 0; c < m_Channels; c++) {
                if (samples[frame * m_Channels + c] != 0.0f) {
                    m_SoundingFrames++;
                    break;
                }
            }
        }
        m_Scanned += read;
        return double(m_SoundingFrames) / 48000;
    }

    // The tone analysis of seconds of sound after the first skip seconds
    // (see tone_levels.py): the stream's samples with the driver's gaps left
    // out, and the share of those gaps.
    QJsonObject analyse(double skip, double seconds) const
    {
        const ToolResult result =
            runTool(QStringLiteral("/usr/bin/python3"),
                    {QString::fromStdString(corvantisTestSourcePath("tests/support/python/tone_levels.py")), m_Path,
                     QString::number(m_Channels), QString::number(skip), QString::number(seconds)});
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        return QJsonDocument::fromJson(result.output).object();
    }

private:
    QString m_Path;
    int m_Channels;
    qint64 m_Scanned = 0;
    qint64 m_SoundingFrames = 0;
};

// A whole stream from the local test host played into SDL's "disk" driver:
// the capture holds what the speakers would have played.
class AudioStreamTest : public ConnectionStartTest
{
protected:
    // Sound alone: encoding video live would take the host's time from the
    // audio it paces.
    AudioStreamTest() { m_StreamSettings[QStringLiteral("send_video")] = false; }

    // The first moments of a stream may have gaps while the queues fill; the
    // checks listen to what follows.
    static constexpr double kSettleSeconds = 0.25;
    static constexpr double kSeconds = 1.5;
    // The host's tones: a sine of a quarter of full scale on each channel.
    static constexpr double kToneRms = 0.25 / M_SQRT2;
    // The tone figures leave out the silence the disk driver writes wherever
    // the client had queued nothing in time (it writes in step with the wall
    // clock); that silence is counted on its own. A clean stream on a busy
    // machine leaves a few such gaps while host and client catch up with
    // their clocks; beyond this share the client failed to play the sound it got.
    static constexpr double kToleratedGapShare = 0.1;

    // Runs a session until `until` holds (by default: the capture has
    // enough sound to check), then ends it. True when the connection started.
    bool playStream(Session& session, std::function<bool()> until = {})
    {
        if (!until) {
            until = [this] { return m_Capture.soundingSeconds() >= kSettleSeconds + kSeconds; };
        }
        std::atomic<bool> started{false};
        std::atomic<bool> done{false};
        QObject::connect(
            &session, &Session::connectionStarted, &session, [&] { started = true; }, Qt::DirectConnection);
        QObject::connect(
            &session, &Session::readyForDeletion, &session, [&] { done = true; }, Qt::DirectConnection);

        EXPECT_TRUE(session.initialize(nullptr));
        session.start();
        // The main thread runs the stream's loop; the test listens beside it
        // and stops the stream the way the stream page does.
        std::thread listener([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done && !until() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!done) {
                session.interrupt();
            }
        });
        EXPECT_TRUE(waitFor([&] { return done.load(); }, 90000));
        listener.join();
        return started;
    }

    // Each channel carries the host's tone for it (440 Hz, up by fifths) at
    // the host's level, and nothing much else.
    void expectHostTones(const QJsonObject& analysis, int channels)
    {
        const double gaps = analysis[QStringLiteral("silent_share")].toDouble(1);
        std::printf("silence in the played span: %.1f %%\n", gaps * 100);
        EXPECT_LE(gaps, kToleratedGapShare) << "share of the span played as silence";
        const QJsonArray found = analysis[QStringLiteral("channels")].toArray();
        ASSERT_EQ(found.size(), channels) << QJsonDocument(analysis).toJson().toStdString();
        for (int c = 0; c < channels; c++) {
            const QJsonObject channel = found[c].toObject();
            EXPECT_NEAR(channel[QStringLiteral("peak_hz")].toDouble(), 440 * std::pow(1.5, c), 2.0) << "channel " << c;
            EXPECT_NEAR(channel[QStringLiteral("rms")].toDouble(), kToneRms, 0.03) << "channel " << c;
            EXPECT_GT(channel[QStringLiteral("tone_share")].toDouble(), 0.75) << "channel " << c;
        }
    }

    QTemporaryDir m_CaptureDir;
    AudioCapture m_Capture{m_CaptureDir.filePath(QStringLiteral("played.f32")), 2};
    ScopedEnvironment m_DiskDriver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnvironment m_DiskFile{"SDL_DISKAUDIOFILE", m_Capture.path().toLocal8Bit()};
};

struct ChannelLayout {
    const char* name;
    SP::AudioConfig config;
    int channels;
};

void PrintTo(const ChannelLayout& layout, std::ostream* out)
{
    *out << layout.name;
}

class AudioChannelsTest : public AudioStreamTest, public ::testing::WithParamInterface<ChannelLayout>
{
};

TEST_P(AudioChannelsTest, HostTonesPlayOnTheirChannels)
{
    const ChannelLayout& layout = GetParam();
    SP::get()->audioConfig = layout.config;
    m_Capture.setChannels(layout.channels);
    auto session = makeSession();
    SdlLogCapture log;
    ASSERT_TRUE(playStream(*session));

    const QJsonObject analysis = m_Capture.analyse(kSettleSeconds, kSeconds);
    expectHostTones(analysis, layout.channels);
    EXPECT_EQ(log.count(QStringLiteral("Audio stream has %1 channels").arg(layout.channels)), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AudioChannelsTest,
                         ::testing::Values(ChannelLayout{"Stereo", SP::AC_STEREO, 2},
                                           ChannelLayout{"Surround51", SP::AC_51_SURROUND, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

class AudioLossTest : public AudioStreamTest
{
protected:
    // Concealment fills what the parity cannot repair; the host's own gaps
    // on a busy machine remain (as kToleratedGapShare), and without
    // concealment close to half of the span would be silence.
    static constexpr double kToleratedGapShareWithLoss = 0.25;

    AudioLossTest()
    {
        // Half the packets lost: the parity cannot repair most blocks, and
        // without concealment close to half of the sound would be missing.
        m_StreamSettings[QStringLiteral("faults")] =
            QJsonObject{{QStringLiteral("audio"), QJsonObject{{QStringLiteral("loss"), 0.5}}}};
    }
};

TEST_F(AudioLossTest, LostPacketsAreConcealedWithoutGaps)
{
    auto session = makeSession();
    SdlLogCapture log;
    ASSERT_TRUE(playStream(*session));

    EXPECT_GT(log.count("Unable to recover audio data block"), 0);
    const QJsonObject analysis = m_Capture.analyse(kSettleSeconds, kSeconds);
    // Gaps are exact silence: what SDL plays when nothing was queued.
    const double gaps = analysis[QStringLiteral("silent_share")].toDouble(1);
    std::printf("silence in the played span: %.1f %%\n", gaps * 100);
    EXPECT_LT(gaps, kToleratedGapShareWithLoss);
    const QJsonArray found = analysis[QStringLiteral("channels")].toArray();
    ASSERT_EQ(found.size(), 2);
    EXPECT_NEAR(found[0].toObject()[QStringLiteral("peak_hz")].toDouble(), 440, 2.0);
    EXPECT_NEAR(found[1].toObject()[QStringLiteral("peak_hz")].toDouble(), 660, 2.0);
}

TEST_F(AudioStreamTest, AudioBackendChoiceIgnoresCaseAndUnknownOnesStreamSilent)
{
    const struct {
        const char* backend;
        bool plays;
    } cases[] = {{"SDL", true}, {"pipewire", false}};
    for (const auto& c : cases) {
        ScopedEnvironment backend("CV_AUDIO", c.backend);
        QFile::remove(m_Capture.path());
        m_Capture = AudioCapture(m_Capture.path(), 2);
        auto session = makeSession();
        SdlLogCapture log;
        const QString unknown = QStringLiteral("Unknown audio backend: %1").arg(c.backend);
        // Silent, the stream goes on: the output is tried again at the
        // 200th packet, after the launch check and the audio set-up.
        auto until = c.plays ? std::function<bool()>() : [&] { return log.count(unknown) >= 3; };
        EXPECT_TRUE(playStream(*session, until)) << c.backend;
        EXPECT_EQ(m_Capture.soundingSeconds() >= kSettleSeconds + kSeconds, c.plays) << c.backend;
        EXPECT_EQ(log.contains(unknown), !c.plays) << c.backend;
    }
}

} // namespace
