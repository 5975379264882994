// The clipboard client against small scripted helpers (helpers/, one way of
// behaving each), run as real child processes. The client's clock is the
// test's, so restarts, pings and the response time-out come exactly when the
// test moves it; everything the helpers do is waited for by its log line.
#include "bridging/clipboardhelper/clipboardhelperclient.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "logging/outsidetext.h"
#include "peakmemory.h"
#include "sdllogcapture.h"
#include "testpaths.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

QString helperScript(const char* name)
{
    return QString::fromStdString(corvantisTestSourcePath(CLIPBOARD_TEST_HELPERS)) +
           QStringLiteral("/%1.py").arg(QLatin1String(name));
}

class ClipboardSupervisionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
        m_Host.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), 47989);
        m_Host.activeHttpsPort = 47984;
        m_Host.serverCert = ClientIdentityStore::instance()->sslCertificate();
        m_Client = std::make_unique<ClipboardHelperClient>(&m_Host);
        m_Client->setClock([this] { return m_Now; });
        m_Client->setHostSender([this](const char* data, int length) {
            m_SentToHost.emplace_back(data, size_t(length));
            return -1;
        });
    }
    void TearDown() override
    {
        m_Client.reset();
        SDL_LogResetPriorities();
    }

    // Pumps until the check holds; false after ten seconds.
    bool pumpUntil(const std::function<bool()>& check)
    {
        return QTest::qWaitFor(
            [&] {
                m_Client->pump();
                return check();
            },
            10000);
    }
    bool pumpUntilLogged(const QString& text, int times = 1)
    {
        return pumpUntil([&] { return m_Log.count(text) >= times; });
    }
    // Moves the clock and pumps once.
    void advance(uint32_t ms)
    {
        m_Now += ms;
        m_Client->pump();
    }
    int starts() const { return m_Log.count(QStringLiteral("Clipboard helper started: ")); }

    SdlLogCapture m_Log;
    NvComputer m_Host;
    uint32_t m_Now = 1000;
    std::vector<std::string> m_SentToHost;
    std::unique_ptr<ClipboardHelperClient> m_Client;
};

TEST_F(ClipboardSupervisionTest, WellBehavedHelperIsConfiguredAndRelaysItsLog)
{
    m_Client->enable(helperScript("well_behaved"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: got configure 1")));
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper: ClipboardSync INFO: hello"), SDL_LOG_PRIORITY_INFO), 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper: ClipboardSync WARN: careful"), SDL_LOG_PRIORITY_WARN), 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper: got configure 1"), SDL_LOG_PRIORITY_DEBUG), 1);
    EXPECT_TRUE(m_Client->isHelperRunning());

    // Every message draws the next number: a ping after the configure is 2.
    advance(ClipboardHelperClient::kPingIntervalMs);
    EXPECT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: got ping 2")));
    // The key travels only to the helper, never into the log.
    const QByteArray key = ClientIdentityStore::instance()->privateKeyPem();
    for (const QString& line : m_Log.lines()) {
        EXPECT_FALSE(line.contains(QString::fromLatin1(key.toBase64().left(40))));
    }
}

TEST_F(ClipboardSupervisionTest, HostFramesWaitForReadyAndTheOldestOfThirtyThreeIsDropped)
{
    for (int i = 1; i <= 33; i++) {
        const QByteArray frame = QByteArray("f") + QByteArray::number(i);
        m_Client->queueHostFrame(frame.constData(), int(frame.size()));
    }
    m_Client->queueHostFrame(nullptr, 4);
    m_Client->queueHostFrame("x", 0);
    m_Client->enable(helperScript("well_behaved"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: frame f33")));
    EXPECT_EQ(m_Log.count(QStringLiteral("Dropped 1 queued clipboard frames while helper was busy")), 1);
    QStringList frames;
    for (const QString& line : m_Log.lines()) {
        if (line.startsWith(QStringLiteral("Clipboard helper: frame "))) {
            frames << line.mid(24);
        }
    }
    QStringList expected;
    for (int i = 2; i <= 33; i++) {
        expected << QStringLiteral("f%1").arg(i);
    }
    EXPECT_EQ(frames, expected);
}

TEST_F(ClipboardSupervisionTest, LocalFramesBeforeReadyAreDroppedSilently)
{
    m_Client->enable(helperScript("local_frames"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("ZrSendClipboardData(helper, 4 bytes) -> -1")));
    EXPECT_EQ(m_SentToHost, std::vector<std::string>{"late"});
    EXPECT_EQ(m_Log.count(QStringLiteral("ZrSendClipboardData(helper, 5 bytes)")), 0);
}

TEST_F(ClipboardSupervisionTest, StaleReadyLeavesTheHelperUnreadyUntilTheTimeOut)
{
    m_Client->enable(helperScript("stale_ready"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper READY for stale config sequence 1001")));
    // It answers every ping, so only the missing acknowledgement can end it.
    for (int ping = 1; ping <= 5; ping++) {
        advance(ClipboardHelperClient::kPingIntervalMs);
        ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: ponged"), ping)) << ping;
    }
    advance(ClipboardHelperClient::kPingIntervalMs - 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("will restart")), 0);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper is ready")), 0);
    advance(1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper will restart after helper response timeout (attempt 1/3)")),
              1);
    EXPECT_FALSE(m_Client->isHelperRunning());
}

TEST_F(ClipboardSupervisionTest, SilentHelperIsRestartedThirtySecondsAfterItsStartDespitePings)
{
    m_Client->enable(helperScript("silent"));
    for (int ping = 1; ping <= 5; ping++) {
        advance(ClipboardHelperClient::kPingIntervalMs);
        ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: got ping"), ping)) << ping;
    }
    advance(ClipboardHelperClient::kPingIntervalMs - 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("will restart")), 0);
    advance(1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper will restart after helper response timeout (attempt 1/3)")),
              1);

    // The restart comes 1000 ms later, with a fresh configure.
    advance(ClipboardHelperClient::kRestartDelayMs);
    EXPECT_EQ(starts(), 2);
}

TEST_F(ClipboardSupervisionTest, CrashingHelperIsRestartedThreeTimesThenGivenUp)
{
    m_Client->enable(helperScript("crashing"));
    for (int attempt = 1; attempt <= 3; attempt++) {
        const QString warning =
            QStringLiteral("Clipboard helper will restart after unexpected exit (attempt %1/3)").arg(attempt);
        ASSERT_TRUE(pumpUntilLogged(warning)) << attempt;
        EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper exited: exitCode=3")), attempt);
        advance(ClipboardHelperClient::kRestartDelayMs - 1);
        EXPECT_EQ(starts(), attempt) << "restarted before its time";
        advance(1);
        EXPECT_EQ(starts(), attempt + 1);
    }
    ASSERT_TRUE(
        pumpUntilLogged(QStringLiteral("Clipboard helper disabled after 3 restart attempts (unexpected exit)")));
    advance(60000);
    advance(60000);
    EXPECT_EQ(starts(), 4);
    EXPECT_EQ(m_Log.count(QStringLiteral("will restart")), 3);
    EXPECT_FALSE(m_Client->isHelperRunning());

    // Destroying a given-up client starts nothing and says nothing.
    const int lines = int(m_Log.lines().size());
    m_Client.reset();
    EXPECT_EQ(m_Log.lines().size(), lines);
}

TEST_F(ClipboardSupervisionTest, LineWithoutEndPastTheLimitIsAProtocolError)
{
    m_Client->enable(helperScript("endless_line"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper will restart after protocol error (attempt 1/3)")));
    EXPECT_EQ(
        m_Log.count(QStringLiteral("Clipboard helper protocol error: helper stdout line exceeded protocol limit")), 1);
    EXPECT_FALSE(m_Client->isHelperRunning());
}

// What the helper says in its errors and on its standard error reaches the
// log as one line each: controls and direction characters escaped, long
// texts cut; a line feed in them never starts a line of its own.
TEST_F(ClipboardSupervisionTest, HelperTextIsLoggedEscapedAndCut)
{
    m_Client->enable(helperScript("hostile_text"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: ClipboardSync WARN:")));
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper error [E\\x1b[2J\\x07\\r\\n\\u202eX]: first\\n12:00:00 - "
                                         "Qt Info: forged")),
              1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper error [big]: big\\n12:00:00")), 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper: ClipboardSync WARN: \\x1b]0;title\\x07\\u009b2J\\u202eevil"
                                         "\\rover zzz")),
              1);
    for (const QString& line : m_Log.lines()) {
        if (!line.contains(QLatin1String("Clipboard helper"))) {
            continue;
        }
        EXPECT_LT(line.size(), 2 * kLogValueLength) << line.left(200).toStdString();
        for (const QChar c : line) {
            EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() != 0x7f && (c.unicode() < 0x80 || c.unicode() > 0x9f) &&
                        c.unicode() != 0x202e)
                << "U+" << std::hex << int(c.unicode()) << " in " << line.left(200).toStdString();
        }
    }
}

TEST_F(ClipboardSupervisionTest, StderrFloodBetweenTwoPumpsIsDiscardedWhole)
{
    m_Client->enable(helperScript("stderr_flood"));
    // No pump meanwhile: the 1.5 MiB pile up in the process's buffers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Client->isHelperRunning(); }, 10000));
    m_Client->pump();
    EXPECT_EQ(
        m_Log.count(QStringLiteral("Clipboard helper stderr line exceeded protocol limit; discarding buffered stderr")),
        1);
    EXPECT_EQ(m_Log.count(QStringLiteral("filler")), 0);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper will restart after unexpected exit (attempt 1/3)")), 1);
}

// 100 MB of valid lines in one burst while the client is between pumps (Qt's
// event loop reads the pipes meanwhile): the pile is dropped as it comes,
// not kept until the next pump, which then restarts the helper.
TEST_F(ClipboardSupervisionTest, OutputBurstBetweenPumpsIsDroppedAsItComes)
{
    constexpr qint64 kGrowthLimit = 32 * 1024 * 1024;
    m_Client->enable(helperScript("output_flood"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    const PeakGrowth peak;
    // The ping starts the burst; the helper ends once it is out.
    advance(ClipboardHelperClient::kPingIntervalMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Client->isHelperRunning(); }, 30000));
    const qint64 growth = peak.bytes();
    EXPECT_LT(growth, kGrowthLimit) << "peak grew by " << growth / 1048576 << " MiB";
    m_Client->pump();
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper protocol error: helper stdout backlog exceeded protocol "
                                         "limit")),
              1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper will restart after protocol error (attempt 1/3)")), 1);
    EXPECT_TRUE(m_SentToHost.empty());
}

// Local frames go into the host's reliable queue until the host has them: a
// burst of 200 is cut to the first 32 of the second, the rest dropped and
// counted once the second is over.
TEST_F(ClipboardSupervisionTest, LocalFramesBeyondThirtyTwoASecondAreDropped)
{
    m_Client->enable(helperScript("local_frame_burst"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    advance(ClipboardHelperClient::kPingIntervalMs);
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: burst sent")));
    ASSERT_EQ(m_SentToHost.size(), size_t(ClipboardHelperClient::kMaxLocalFramesPerSecond));
    EXPECT_EQ(m_SentToHost.front().substr(0, 5), "00000");
    EXPECT_EQ(m_SentToHost.back().substr(0, 5), "00031");
    advance(999);
    EXPECT_EQ(m_Log.count(QStringLiteral("Dropped ")), 0);
    advance(1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Dropped 168 local clipboard frames: the helper sent more than 32 a second")),
              1);
    EXPECT_TRUE(m_Client->isHelperRunning());
}

TEST_F(ClipboardSupervisionTest, HelperThatStopsReadingHitsTheBacklogLimit)
{
    m_Client->enable(helperScript("deaf"));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    // 64 frames of 60000 bytes are about 5 MiB of lines, more than the pipe
    // and the 4 MiB backlog take together.
    const QByteArray frame(60000, 'c');
    for (int round = 0; round < 2 && m_Client->isHelperRunning(); round++) {
        for (int i = 0; i < ClipboardHelperClient::kMaxQueuedHostFrames; i++) {
            m_Client->queueHostFrame(frame.constData(), int(frame.size()));
        }
        m_Client->pump();
    }
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper stdin backlog exceeded protocol limit")), 1);
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper will restart after pipe backlog exceeded (attempt 1/3)")),
              1);
    EXPECT_FALSE(m_Client->isHelperRunning());
}

TEST_F(ClipboardSupervisionTest, EmptyPathWarnsOnceAndStartsNothing)
{
    m_Client->enable(QString());
    m_Client->enable(QStringLiteral("/bin/true")); // already enabled: ignored
    for (int i = 0; i < 3; i++) {
        advance(ClipboardHelperClient::kResponseTimeoutMs);
    }
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper executable not found; clipboard sync disabled")), 1);
    EXPECT_EQ(starts(), 0);
    EXPECT_FALSE(m_Client->isHelperRunning());
    EXPECT_FALSE(m_Client->sendConfigure());
}

struct StopCase {
    const char* script;
    bool killed;
};

class ClipboardStopTest : public ClipboardSupervisionTest, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(ClipboardStopTest, DestructionStopsTheHelperOrKillsIt)
{
    m_Client->enable(helperScript(GetParam().script));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper is ready")));
    ASSERT_TRUE(pumpUntilLogged(QStringLiteral("Clipboard helper: pid ")));
    qint64 pid = 0;
    for (const QString& line : m_Log.lines()) {
        if (line.startsWith(QStringLiteral("Clipboard helper: pid "))) {
            pid = line.mid(22).toLongLong();
        }
    }
    ASSERT_GT(pid, 0);

    QElapsedTimer timer;
    timer.start();
    m_Client.reset();
    EXPECT_EQ(m_Log.count(QStringLiteral("Clipboard helper did not exit cleanly; killing it")),
              GetParam().killed ? 1 : 0);
    EXPECT_GE(timer.elapsed(), GetParam().killed ? 1000 : 0);
    // Gone and reaped.
    EXPECT_EQ(::kill(pid_t(pid), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

INSTANTIATE_TEST_SUITE_P(Helpers, ClipboardStopTest,
                         ::testing::Values(StopCase{"well_behaved", false}, StopCase{"stubborn", true}),
                         [](const auto& info) { return std::string(info.param.script); });

} // namespace
