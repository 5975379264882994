// What the host sends during a stream, through a real session: the local
// test host's cues travel through the core into the session's listener
// callbacks on the core's threads, and from there as SDL user events (or
// under the session's locks) to the main thread, where the test stands in
// for the session loop.
#include "recordingclipboardclient.h"
#include "selfinnamespace.h"
#include "sessionhost.h"
#include "virtualpad.h"

#include "streaming/cli/clienvironment.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/sessionhooks.h"

#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kWaitMs = 30000;
constexpr Uint16 kSony = 0x054C, kDualSense = 0x0CE6;
constexpr Uint16 kMicrosoft = 0x045E, kXboxOne = 0x02EA;

class SessionFeedbackTest : public SessionWithHostTest
{
protected:
    SessionFeedbackTest() { m_Streaming = true; }

    void SetUp() override
    {
        // The test's own joystick reference keeps the virtual pads alive.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SessionWithHostTest::SetUp();
    }

    void TearDown() override
    {
        if (m_Session) {
            endStream();
        }
        m_Pads.clear();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    VirtualPad& attach(Uint16 vendor, Uint16 product)
    {
        m_Pads.push_back(std::make_unique<VirtualPad>(vendor, product, "Test Pad"));
        return *m_Pads.back();
    }

    // A session connected to the host. The session's own loop would run once
    // the connection start has finished; it stays queued on Qt's event loop,
    // which the test does not run until endStream.
    void startStream()
    {
        m_Session = makeSession();
        Session* session = m_Session.get();
        QObject::connect(
            session, &Session::connectionStarted, session, [this] { m_Started = true; }, Qt::DirectConnection);
        QObject::connect(
            session, &Session::displayLaunchError, session,
            [this](const QString& text) {
                std::lock_guard<std::mutex> guard(m_Lock);
                m_Errors.push_back(text.toStdString());
            },
            Qt::DirectConnection);
        QObject::connect(
            session, &Session::readyForDeletion, session, [this] { m_Done = true; }, Qt::DirectConnection);
        ASSERT_TRUE(session->initialize(nullptr));
        session->start();
        ASSERT_TRUE(pumpUntil([this] { return m_Started.load(); }));
    }

    void endStream()
    {
        m_Session->interrupt();
        EXPECT_TRUE(waitFor([this] { return m_Done.load(); }, kWaitMs));
        m_Session.reset();
        m_Started = false;
        m_Done = false;
        m_Quits = 0;
        m_Codes.clear();
        // The ended stream's own quit events must not end the next one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Errors.clear();
    }

    // The session loop's part: SDL's events go where the loop sends them,
    // until the condition holds.
    bool pumpUntil(const std::function<bool()>& condition)
    {
        const Uint32 deadline = SDL_GetTicks() + kWaitMs;
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                dispatch(event);
            }
            if (condition()) {
                return true;
            }
            if (SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) {
                return false;
            }
            // Wakes at the next event; the other conditions come from the
            // core's threads, so look again soon.
            SDL_WaitEventTimeout(nullptr, 10);
        }
    }

    void dispatch(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_USEREVENT:
            m_Codes.push_back(static_cast<StreamUserEvent>(event.user.code));
            if (!(m_HoldCursorUpdates &&
                  event.user.code == static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged))) {
                m_Session->handleUserEvent(event.user);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (StreamInputHandler* handler = m_Session->inputHandler()) {
                handler->handleControllerDeviceEvent(event.cdevice, true);
            }
            break;
        case SDL_QUIT: m_Quits++; break;
        default: break;
        }
    }

    int count(StreamUserEvent code) const { return static_cast<int>(std::count(m_Codes.begin(), m_Codes.end(), code)); }

    // Cues a message and a controller LED after it. The host sends them in
    // order and the core hands the LED on only after the message, so once
    // the LED's event is here, so is everything the message caused.
    // Host messages travel in order: once an LED report cued after them has
    // come through the loop, so has everything cued before it.
    bool settle()
    {
        const int leds = count(StreamUserEvent::ControllerLed);
        return m_Host->cue(QJsonObject{{"kind", "led"}, {"controller", 15}, {"r", 0}, {"g", 0}, {"b", 0}}) &&
               pumpUntil([&] { return count(StreamUserEvent::ControllerLed) > leds; });
    }

    bool cueAndSettle(const QJsonObject& message) { return m_Host->cue(message) && settle(); }

    GamepadState& slot(int index) { return m_Session->inputHandler()->gamepadSlots()[index]; }

    std::vector<std::string> errors()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Errors;
    }

    std::unique_ptr<Session> m_Session;
    std::vector<std::unique_ptr<VirtualPad>> m_Pads;
    std::atomic<bool> m_Started{false};
    std::atomic<bool> m_Done{false};
    std::vector<StreamUserEvent> m_Codes;
    int m_Quits = 0;
    bool m_HoldCursorUpdates = false;
    std::mutex m_Lock;
    std::vector<std::string> m_Errors;
};

TEST_F(SessionFeedbackTest, ControllerFeedbackReachesThePads)
{
    VirtualPad& dualSense = attach(kSony, kDualSense);
    VirtualPad& xbox = attach(kMicrosoft, kXboxOne);
    startStream();
    ASSERT_TRUE(pumpUntil([&] { return slot(1).controller != nullptr; }));

    ASSERT_TRUE(m_Host->cue({{"kind", "rumble"}, {"controller", 0}, {"low", 4660}, {"high", 43981}}));
    ASSERT_TRUE(pumpUntil([&] { return dualSense.feedback().rumbles == 1; }));
    EXPECT_EQ(dualSense.feedback().lowFrequency, 4660);
    EXPECT_EQ(dualSense.feedback().highFrequency, 43981);

    // Slot 3 holds no pad: nothing moves, on no pad.
    ASSERT_TRUE(cueAndSettle({{"kind", "rumble"}, {"controller", 3}, {"low", 1}, {"high", 1}}));
    EXPECT_EQ(dualSense.feedback().rumbles, 1);
    EXPECT_EQ(xbox.feedback().rumbles, 0);

    ASSERT_TRUE(m_Host->cue({{"kind", "led"}, {"controller", 1}, {"r", 10}, {"g", 20}, {"b", 30}}));
    ASSERT_TRUE(pumpUntil([&] { return xbox.feedback().leds == 1; }));
    EXPECT_EQ(xbox.feedback().red, 10);
    EXPECT_EQ(xbox.feedback().green, 20);
    EXPECT_EQ(xbox.feedback().blue, 30);

    ASSERT_TRUE(m_Host->cue({{"kind", "trigger_rumble"}, {"controller", 1}, {"left", 300}, {"right", 400}}));
    ASSERT_TRUE(pumpUntil([&] { return xbox.feedback().triggerRumbles == 1; }));
    EXPECT_EQ(xbox.feedback().leftTrigger, 300);
    EXPECT_EQ(xbox.feedback().rightTrigger, 400);

    // 250 Hz asked for: a report every 4 ms.
    ASSERT_TRUE(m_Host->cue(
        {{"kind", "motion_rate"}, {"controller", 0}, {"rate_hz", 250}, {"motion_type", MOTION_TYPE_ACCEL}}));
    ASSERT_TRUE(pumpUntil([&] { return slot(0).accelReportIntervalMs != 0; }));
    EXPECT_EQ(slot(0).accelReportIntervalMs, 4);
    EXPECT_EQ(slot(0).gyroReportIntervalMs, 0);

    // Trigger effects go to the PlayStation 5 pad only.
    ASSERT_TRUE(cueAndSettle({{"kind", "trigger_effects"},
                              {"controller", 1},
                              {"flags", 15},
                              {"type_left", 1},
                              {"type_right", 2},
                              {"left", "00000000000000000000"},
                              {"right", "00000000000000000000"}}));
    EXPECT_TRUE(xbox.feedback().effects.empty());
    ASSERT_TRUE(m_Host->cue({{"kind", "trigger_effects"},
                             {"controller", 0},
                             {"flags", 15},
                             {"type_left", 33},
                             {"type_right", 34},
                             {"left", "0102030405060708090a"},
                             {"right", "1112131415161718191a"}}));
    ASSERT_TRUE(pumpUntil([&] { return dualSense.feedback().effects.size() == 1; }));
    const std::vector<uint8_t>& effect = dualSense.feedback().effects[0];
    std::vector<uint8_t> expected(47, 0);
    expected[0] = 0x0C; // only the trigger bits of the flags
    expected[10] = 34;
    expected[21] = 33;
    for (int i = 0; i < 10; i++) {
        expected[11 + i] = static_cast<uint8_t>(0x11 + i);
        expected[22 + i] = static_cast<uint8_t>(0x01 + i);
    }
    EXPECT_EQ(effect, expected);
}

TEST_F(SessionFeedbackTest, TwoQuickCursorsPostOneEventForTheNewer)
{
    startStream();
    m_HoldCursorUpdates = true;
    const QString image = QStringLiteral("ff00ff80").repeated(4); // 2 x 2 pixels
    for (int id : {7, 8}) {
        ASSERT_TRUE(m_Host->cue({{"kind", "cursor"},
                                 {"cursor_id", id},
                                 {"width", 2},
                                 {"height", 2},
                                 {"hotspot_x", 1},
                                 {"hotspot_y", 0},
                                 {"image", image}}))
            << id;
    }
    ASSERT_TRUE(settle());

    EXPECT_EQ(count(StreamUserEvent::RemoteCursorChanged), 1);
    const std::shared_ptr<RemoteCursorUpdate> update = m_Session->remoteCursor().take();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->shapeId, 8u);
    EXPECT_TRUE(update->hasImage);
    EXPECT_TRUE(update->visible);
    EXPECT_EQ(update->width, 2);
    EXPECT_EQ(update->hotspotX, 1);
    EXPECT_EQ(update->image, QByteArray::fromHex(image.toLatin1()));
    EXPECT_EQ(m_Session->remoteCursor().take(), nullptr);

    // Taken: the next report posts again, and the loop's own handling takes it.
    m_HoldCursorUpdates = false;
    ASSERT_TRUE(cueAndSettle({{"kind", "cursor"},
                              {"cursor_id", 9},
                              {"width", 0},
                              {"height", 0},
                              {"hotspot_x", 0},
                              {"hotspot_y", 0},
                              {"image", ""},
                              {"visible", false}}));
    EXPECT_EQ(count(StreamUserEvent::RemoteCursorChanged), 2);
    EXPECT_EQ(m_Session->remoteCursor().take(), nullptr);
}

TEST_F(SessionFeedbackTest, ClipboardFramesReachTheClientUntilItIsReleased)
{
    startStream();
    // No client yet: the frame goes nowhere.
    ASSERT_TRUE(cueAndSettle({{"kind", "clipboard"}, {"data", "6869"}}));
    std::mutex lock;
    std::vector<std::string> frames;
    m_Session->clipboard()->attachClient(std::make_unique<RecordingClipboardClient>(&lock, &frames));
    ASSERT_TRUE(m_Host->cue({{"kind", "clipboard"}, {"data", "6869"}}));
    ASSERT_TRUE(cueAndSettle({{"kind", "clipboard"}, {"data", "00ff"}}));
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(frames, (std::vector<std::string>{"hi", std::string("\0\xff", 2)}));
    }

    // An HDR switch with no decoder yet changes nothing and blocks nothing.
    ASSERT_TRUE(cueAndSettle({{"kind", "hdr_mode"}, {"enabled", true}}));

    m_Session->clipboard()->releaseClient();
    ASSERT_TRUE(cueAndSettle({{"kind", "clipboard"}, {"data", "6869"}}));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(frames.size(), 2u);
}

class SessionTerminationTest : public SessionFeedbackTest
{
protected:
    // No video: a stream that never showed a frame ends at the host's
    // termination instead of reconnecting.
    SessionTerminationTest() { m_StreamSettings = QJsonObject{{"send_video", false}, {"send_audio", false}}; }
};

TEST_F(SessionTerminationTest, HostTerminationGivesTheUsersText)
{
    const struct {
        const char* name;
        int reason;
        const char* ending;
    } cases[] = {
        {"socket error, in hexadecimal", 10054, "Error code: 00002746"},
        {"small code, in decimal", 25, "Error code: 25"},
    };
    for (const auto& c : cases) {
        startStream();
        ASSERT_TRUE(m_Host->cue({{"kind", "termination"}, {"reason", c.reason}})) << c.name;
        ASSERT_TRUE(pumpUntil([&] { return m_Quits > 0 && !errors().empty(); })) << c.name;
        const std::vector<std::string> texts = errors();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].rfind("Connection terminated\n\n", 0), 0u) << c.name << ": " << texts[0];
        const std::string ending = c.ending;
        EXPECT_EQ(texts[0].substr(texts[0].size() - std::min(texts[0].size(), ending.size())), ending)
            << c.name << ": " << texts[0];
        endStream();
    }
}

// ---- nothing leaves the machine --------------------------------------------

const char kInNamespaceVariable[] = "CORVANTIS_SESSION_IN_NETNS";

// The parent side: runs the check below again in a network namespace of its
// own, which dies with the child.
TEST(SessionLocalOnlyTest, ConnectionStartSendsNothingOffTheMachine)
{
    if (qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        GTEST_SKIP() << "runs only outside the namespace";
    }
    const NamespaceRun child =
        runSelfInNetworkNamespace(kInNamespaceVariable, QStringLiteral("SessionInNamespaceTest.*"), 240000);
    if (!child.available) {
        GTEST_SKIP() << "network namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << "the namespace run did not finish";
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    EXPECT_TRUE(child.output.contains("[  PASSED  ] 1 test")) << child.output.toStdString();
}

// The child side: loopback, and a way out that leads nowhere but counts
// what this process sends to it, over IPv4 and IPv6, unicast and multicast.
class SessionInNamespaceTest : public SessionTerminationTest
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kInNamespaceVariable)) {
            GTEST_SKIP() << "runs only inside the namespace made by SessionLocalOnlyTest";
        }
        // A bridge with nothing behind it, both protocols on it, and default
        // routes through it. The kernel's own traffic there (neighbour and
        // router solicitations, multicast reports) has no process's socket;
        // the count below takes only packets of a process's socket, so it
        // stays out whatever the kernel sends and whenever.
        const QList<QStringList> setup = {
            {"link", "set", "lo", "up"},
            {"link", "add", "out0", "type", "bridge"},
            {"link", "set", "out0", "up"},
            {"addr", "add", "192.0.2.1/24", "dev", "out0"},
            {"-6", "addr", "add", "2001:db8::1/64", "dev", "out0", "nodad"},
            {"route", "add", "default", "dev", "out0"},
            {"-6", "route", "add", "default", "dev", "out0"},
        };
        for (const QStringList& args : setup) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), args), 0) << args.join(' ').toStdString();
        }
        // Counted as they are sent, before any neighbour look-up can hold
        // them back; only the namespace's processes (this one) own sockets.
        const QList<QStringList> count = {
            {"add", "table", "inet", "sent"},
            {"add", "chain", "inet", "sent", "out", "{ type filter hook output priority 0; }"},
            {"add", "rule", "inet", "sent", "out", "oifname", "out0", "meta", "skuid", QString::number(getuid()),
             "counter"},
        };
        for (const QStringList& args : count) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("nft"), args), 0) << args.join(' ').toStdString();
        }
        SessionTerminationTest::SetUp();
    }

    // Packets this process's sockets sent out through the bridge.
    static qint64 packetsSentOut()
    {
        QProcess nft;
        nft.start(QStringLiteral("nft"), {"list", "chain", "inet", "sent", "out"});
        if (!nft.waitForFinished(60000) || nft.exitCode() != 0) {
            return -1;
        }
        const QRegularExpressionMatch counter = QRegularExpression(QStringLiteral("counter packets (\\d+)"))
                                                    .match(QString::fromUtf8(nft.readAllStandardOutput()));
        return counter.hasMatch() ? counter.captured(1).toLongLong() : -1;
    }
};

TEST_F(SessionInNamespaceTest, LocalOnlyRunReachesOnlyTheHost)
{
    // Wired as the program wires it, under the run command's switch.
    ScopedEnvironment localOnly("CORVANTIS_LOCAL_ONLY", "1");
    SessionHooks::setConnectivityTest(CliEnvironment::hostManagerEnvironment().testStreamingPorts);
    const qint64 before = packetsSentOut();
    ASSERT_GE(before, 0);

    // A start, a stream and an unexpected end, whose port test stays home.
    startStream();
    ASSERT_TRUE(m_Host->cue({{"kind", "termination"}, {"reason", 25}}));
    ASSERT_TRUE(pumpUntil([&] { return m_Quits > 0 && !errors().empty(); }));
    EXPECT_EQ(m_Session->portTestResult(), -1);
    endStream();
    SessionHooks::setConnectivityTest(nullptr);
    EXPECT_EQ(packetsSentOut(), before);

    // The count does see each kind of datagram that would leave: IPv4 and
    // IPv6, unicast and multicast (mDNS's groups).
    const char* destinations[] = {"198.51.100.7", "2001:db8::7", "224.0.0.251", "ff02::fb"};
    qint64 seen = before;
    for (const char* destination : destinations) {
        SCOPED_TRACE(destination);
        QUdpSocket socket;
        const QHostAddress address{QString::fromLatin1(destination)};
        if (address.isMulticast() && address.protocol() == QAbstractSocket::IPv6Protocol) {
            ASSERT_TRUE(socket.bind(QHostAddress::AnyIPv6, 0));
            socket.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("out0")));
        }
        ASSERT_EQ(socket.writeDatagram("x", 1, address, 5353), 1) << socket.errorString().toStdString();
        EXPECT_TRUE(waitFor([&] { return packetsSentOut() > seen; }, kWaitMs));
        seen = packetsSentOut();
    }
}

} // namespace
