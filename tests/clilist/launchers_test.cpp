// The quit, pair and stream launchers of the command line against real host
// managers and local test hosts: what each signals, in which order, with
// which texts, and what reaches the host.
#include "hostmgmttest.h"
#include "qtprinters.h"

#include "hostmgmt/computermanager.h"
#include "settings/streamingpreferences.h"
#include "streaming/cli/cliexitcodes.h"
#include "streaming/cli/pair.h"
#include "streaming/cli/quitstream.h"
#include "streaming/cli/startstream.h"
#include "streaming/session/session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QString kHostName = QStringLiteral("Den-PC");

// A loopback address with no listener: the host is never found.
QString absentHostAddress()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
}

// A fault that answers a host command with an error status of its own.
QString xmlStatusFault(const QString& command, int status, const QString& message)
{
    const QJsonObject fault{{QStringLiteral("kind"), QStringLiteral("xml_status")},
                            {QStringLiteral("command"), command},
                            {QStringLiteral("status"), status},
                            {QStringLiteral("message"), message}};
    return QString::fromUtf8(QJsonDocument(fault).toJson(QJsonDocument::Compact));
}

// An app list answer naming only Desktop, whatever the host runs.
QString desktopOnlyAppListFault()
{
    const QJsonObject fault{
        {QStringLiteral("kind"), QStringLiteral("body")},
        {QStringLiteral("command"), QStringLiteral("applist")},
        {QStringLiteral("body"), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><root status_code=\"200\">"
                                                "<App><IsHdrSupported>0</IsHdrSupported><AppTitle>Desktop</AppTitle>"
                                                "<ID>1</ID><IsAppCollectorGame>0</IsAppCollectorGame></App></root>")}};
    return QString::fromUtf8(QJsonDocument(fault).toJson(QJsonDocument::Compact));
}

// The host's log line of its running app being quit.
bool appQuit(const QJsonObject& event)
{
    return event.value(QStringLiteral("event")) == QStringLiteral("state") &&
           event.value(QStringLiteral("running_app")).toInt(-1) == 0;
}

QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& arguments : spy) {
        result << arguments.first().toString();
    }
    return result;
}

class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
    }

    // Starts a host; a paired one is also stored as this client knows it.
    TestHostProcess& startHost(bool paired, int runningApp = 0, const QStringList& faults = {})
    {
        TestHostOptions options;
        options.name = kHostName;
        options.pairedWithUs = paired;
        options.runningApp = runningApp;
        options.faults = faults;
        m_Host = std::make_unique<TestHostProcess>(options);
        EXPECT_TRUE(m_Host->started());
        if (paired) {
            m_Services.storeHosts({storedRecordOf(*m_Host, kHostName)});
        }
        return *m_Host;
    }

    // A fresh client and, when the case's host is up, that host: the host
    // text for the command line. An absent host's address refuses the
    // connection, which alone ends its search: the time-out is far off.
    QString startCase(bool hostUp, bool paired, const QStringList& faults = {})
    {
        // The old manager saves its hosts as it goes, so it goes first.
        m_Manager.reset();
        m_Services.clearStore();
        m_SeekTimeoutMs = kTestHostLogWaitMs;
        return hostUp ? startHost(paired, 2, faults).addressText() : absentHostAddress();
    }

    ComputerManager& manager()
    {
        if (!m_Manager) {
            HostManagerEnvironment environment = m_Services.environment(100);
            environment.pairWithPin = HostManagerEnvironment::standard().pairWithPin;
            m_Manager = std::make_unique<ComputerManager>(nullptr, environment);
            // As the window does while it is shown: the seeker's polling
            // ends when the host is found, the launchers follow it further.
            m_Manager->startPolling();
        }
        return *m_Manager;
    }

    // Runs an event loop until something ends it; -99 when nothing does.
    static int runEventLoop()
    {
        QEventLoop loop;
        QTimer::singleShot(kTestHostLogWaitMs, &loop, [&loop] { loop.exit(-99); });
        return loop.exec();
    }

    OfflineServices m_Services;
    int m_SeekTimeoutMs = kTestHostLogWaitMs;
    std::unique_ptr<TestHostProcess> m_Host;
    std::unique_ptr<ComputerManager> m_Manager;
};

TEST_F(LauncherTest, QuitEndsTheEventLoopWithZeroOnceTheHostQuitTheApp)
{
    TestHostProcess& host = startHost(true, 2);
    CliQuitStream::Launcher launcher(kHostName);
    QSignalSpy searching(&launcher, &CliQuitStream::Launcher::searchingComputer);
    QSignalSpy quitting(&launcher, &CliQuitStream::Launcher::quittingApp);
    QSignalSpy failed(&launcher, &CliQuitStream::Launcher::failed);
    EXPECT_FALSE(launcher.isExecuted());

    launcher.execute(&manager());
    EXPECT_TRUE(launcher.isExecuted());
    // Reported before execute returns, so the page shows it at once.
    EXPECT_EQ(searching.size(), 1);
    EXPECT_TRUE(quitting.isEmpty());
    // A second run is not started.
    launcher.execute(&manager());
    EXPECT_EQ(searching.size(), 1);

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(quitting.size(), 1);
    EXPECT_TRUE(failed.isEmpty()) << testing::PrintToString(texts(failed));
    EXPECT_FALSE(host.waitForEvent(appQuit).isEmpty());
}

TEST_F(LauncherTest, QuitFailuresAreReportedWithTheirTexts)
{
    struct Case {
        const char* name;
        bool hostUp;
        bool paired;
        QStringList faults;
        QString expected; // %1: the host text
    };
    const Case cases[] = {
        {"host not paired",
         true,
         false,
         {},
         QStringLiteral("Computer %1 has not been paired. Please open Corvantis to pair before streaming.")
             .arg(kHostName)},
        {"nothing listens at the address",
         false,
         false,
         {},
         QStringLiteral("Failed to connect to %1: Connection refused")},
        {"host refuses the quit",
         true,
         true,
         {xmlStatusFault(QStringLiteral("cancel"), 503, QStringLiteral("Busy"))},
         QStringLiteral("Quitting app failed, reason: Busy (Error 503)")},
        {"host shows another certificate than the pinned one",
         true,
         true,
         {QStringLiteral("{\"kind\":\"wrong_certificate\",\"scheme\":\"https\"}")},
         QStringLiteral("The identity of %1 has changed since it was paired: it was reinstalled, or "
                        "another computer answers at its address. Pairing again will trust its new "
                        "identity.")
             .arg(kHostName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = startCase(c.hostUp, c.paired, c.faults);
        CliQuitStream::Launcher launcher(target);
        launcher.setSeekTimeoutMs(m_SeekTimeoutMs);
        QSignalSpy failed(&launcher, &CliQuitStream::Launcher::failed);
        launcher.execute(&manager());
        ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
        EXPECT_EQ(failed.first().first().toString(), QString(c.expected).replace(QStringLiteral("%1"), target));
        // Nothing more comes after the failure.
        QTest::qWait(0);
        EXPECT_EQ(failed.size(), 1);
    }
}

TEST_F(LauncherTest, PinIsFourDigitsScaledFromTheRandomValue)
{
    const struct {
        quint32 random;
        const char* pin;
    } cases[] = {
        {0, "0000"},
        {0xFFFFFFFFu, "9999"},
        // The smallest value that draws 999: the leading zero stays.
        {429067233u, "0999"},
        {429067232u, "0998"},
        {0x80000000u, "5000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CliPair::Launcher::pinFromRandom(c.random), QLatin1String(c.pin)) << c.random;
    }
}

TEST_F(LauncherTest, PairingOutcomesWithTheTestHost)
{
    struct Case {
        const char* name;
        bool hostUp;
        bool paired;
        QString pin;
        bool succeeds;
        QString failure; // %1: the host text
        int exitCode;
    };
    const Case cases[] = {
        {"the host's PIN", true, false, QStringLiteral("1234"), true, QString(), CliExitCode::Success},
        {"a wrong PIN", true, false, QStringLiteral("9999"), false,
         QStringLiteral("The PIN from the PC didn't match. Please try again."), CliExitCode::PairingFailed},
        {"already paired", true, true, QStringLiteral("1234"), false, kHostName + QStringLiteral(" is already paired"),
         CliExitCode::AlreadyPaired},
        {"nothing listens at the address", false, false, QStringLiteral("1234"), false,
         QStringLiteral("Failed to connect to %1: Connection refused"), CliExitCode::HostNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = startCase(c.hostUp, c.paired);
        CliPair::Launcher launcher(target, c.pin);
        launcher.setSeekTimeoutMs(m_SeekTimeoutMs);
        QSignalSpy searching(&launcher, &CliPair::Launcher::searchingComputer);
        QSignalSpy pairing(&launcher, &CliPair::Launcher::pairing);
        QSignalSpy failed(&launcher, &CliPair::Launcher::failed);
        QSignalSpy succeeded(&launcher, &CliPair::Launcher::success);
        launcher.execute(&manager());
        EXPECT_EQ(searching.size(), 1);
        launcher.execute(&manager());
        EXPECT_EQ(searching.size(), 1);
        ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() || !succeeded.isEmpty(); }));
        EXPECT_EQ(succeeded.size(), c.succeeds ? 1 : 0);
        if (c.succeeds) {
            EXPECT_TRUE(failed.isEmpty()) << testing::PrintToString(texts(failed));
        }
        else {
            EXPECT_EQ(texts(failed), QStringList{QString(c.failure).replace(QStringLiteral("%1"), target)});
        }
        EXPECT_EQ(launcher.exitCode(), c.exitCode);
        // Pairing starts only with a host found online and not paired yet.
        const bool pairingStarted = c.hostUp && !c.paired;
        ASSERT_EQ(pairing.size(), pairingStarted ? 1 : 0);
        if (pairingStarted) {
            EXPECT_EQ(pairing[0][0].toString(), kHostName);
            EXPECT_EQ(pairing[0][1].toString(), c.pin);
        }
    }
}

// The host list is written once the host has paired: when that fails the
// pairing is reported as failed, since the client would not know it.
TEST_F(LauncherTest, PairingWhoseHostListCannotBeSavedFails)
{
    // The host holds the PIN exchange while the store turns unwritable.
    const QString target =
        startCase(true, false,
                  {QStringLiteral(R"({"kind": "delay", "command": "pair", "when": {"phrase": "getservercert"},)"
                                  R"( "delay_ms": 1500, "times": 1})")});
    CliPair::Launcher launcher(target, QStringLiteral("1234"));
    launcher.setSeekTimeoutMs(m_SeekTimeoutMs);
    QSignalSpy pairing(&launcher, &CliPair::Launcher::pairing);
    QSignalSpy failed(&launcher, &CliPair::Launcher::failed);
    QSignalSpy succeeded(&launcher, &CliPair::Launcher::success);
    launcher.execute(&manager());
    ASSERT_TRUE(waitFor([&] { return !pairing.isEmpty() || !failed.isEmpty(); }));
    ASSERT_EQ(pairing.size(), 1) << testing::PrintToString(texts(failed));
    // A folder where the store's file was: nothing can be written there.
    const QString store = m_Services.storeFile();
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store));

    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() || !succeeded.isEmpty(); }));
    EXPECT_TRUE(succeeded.isEmpty());
    EXPECT_EQ(texts(failed), QStringList{QStringLiteral("Paired with %1, but the host list could not be saved to %2; "
                                                        "the client will not know the pairing")
                                             .arg(kHostName, store)});
    EXPECT_EQ(launcher.exitCode(), CliExitCode::NotSaved);
}

TEST_F(LauncherTest, PairingWithoutAPinAsksForADrawnFourDigitPin)
{
    TestHostProcess& host = startHost(false);
    CliPair::Launcher launcher(host.addressText(), QString());
    QSignalSpy pairing(&launcher, &CliPair::Launcher::pairing);
    QSignalSpy failed(&launcher, &CliPair::Launcher::failed);
    launcher.execute(&manager());
    ASSERT_TRUE(waitFor([&] { return !pairing.isEmpty(); }));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(pairing[0][1].toString()).hasMatch())
        << pairing[0][1].toString().toStdString();
    // The test host wants 1234, so a drawn PIN almost always fails; either
    // way the launcher ends with the manager's verdict.
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() || pairing[0][1].toString() == QStringLiteral("1234"); }));
}

class StreamLauncherTest : public LauncherTest
{
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        // For the spies; the program has it from its QML type registration.
        qRegisterMetaType<Session*>();
    }

    struct Spies {
        explicit Spies(CliStartStream::Launcher& launcher)
            : searchingComputer(&launcher, &CliStartStream::Launcher::searchingComputer),
              searchingApp(&launcher, &CliStartStream::Launcher::searchingApp),
              sessionCreated(&launcher, &CliStartStream::Launcher::sessionCreated),
              failed(&launcher, &CliStartStream::Launcher::failed),
              appQuitRequired(&launcher, &CliStartStream::Launcher::appQuitRequired)
        {}
        bool ended() const { return !sessionCreated.isEmpty() || !failed.isEmpty(); }

        QSignalSpy searchingComputer;
        QSignalSpy searchingApp;
        QSignalSpy sessionCreated;
        QSignalSpy failed;
        QSignalSpy appQuitRequired;
    };

    // The session the launcher handed over; the test owns it from then on.
    static std::unique_ptr<Session> takeSession(const QSignalSpy& sessionCreated)
    {
        return std::unique_ptr<Session>(sessionCreated.first().at(1).value<Session*>());
    }

    StreamingPreferences* m_Preferences = StreamingPreferences::get();
};

TEST_F(StreamLauncherTest, FindsTheAppByItsWholeNameInAnyCaseAndCreatesTheSession)
{
    TestHostProcess& host = startHost(true);
    CliStartStream::Launcher launcher(host.addressText(), QStringLiteral("puzzle GARDEN"), m_Preferences);
    Spies spies(launcher);
    launcher.execute(&manager());
    EXPECT_EQ(spies.searchingComputer.size(), 1);
    launcher.execute(&manager());
    EXPECT_EQ(spies.searchingComputer.size(), 1);

    ASSERT_TRUE(waitFor([&] { return spies.ended(); }));
    ASSERT_EQ(spies.sessionCreated.size(), 1) << testing::PrintToString(texts(spies.failed));
    EXPECT_EQ(spies.searchingApp.size(), 1);
    EXPECT_TRUE(spies.appQuitRequired.isEmpty());
    // The name as the host lists it.
    EXPECT_EQ(spies.sessionCreated[0][0].toString(), QStringLiteral("Puzzle Garden"));
    std::unique_ptr<Session> session = takeSession(spies.sessionCreated);
    EXPECT_EQ(session->app().id, 3);
    EXPECT_EQ(session->preferences(), m_Preferences);
    EXPECT_TRUE(session->displayId().isEmpty());
    EXPECT_FALSE(session->virtualDisplayRequest().has_value());
    EXPECT_EQ(session->parent(), nullptr);

    // Later host updates change nothing.
    manager().handleComputerStateChanged(manager().findComputer(host.uuid()));
    EXPECT_EQ(spies.sessionCreated.size(), 1);
    EXPECT_TRUE(spies.failed.isEmpty());
}

TEST_F(StreamLauncherTest, FailuresAreReportedWithTheirTexts)
{
    struct Case {
        const char* name;
        bool hostUp;
        bool paired;
        QString app;
        QString expected; // %1: the host text
    };
    const Case cases[] = {
        {"part of a name is no match", true, true, QStringLiteral("Puzzle"),
         QStringLiteral("Failed to find application Puzzle")},
        {"host not paired", true, false, QStringLiteral("Desktop"),
         QStringLiteral("Computer %1 has not been paired. Please open Corvantis to pair before streaming.")
             .arg(kHostName)},
        {"nothing listens at the address", false, false, QStringLiteral("Desktop"),
         QStringLiteral("Failed to connect to %1: Connection refused")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = startCase(c.hostUp, c.paired);
        CliStartStream::Launcher launcher(target, c.app, m_Preferences);
        launcher.setSeekTimeoutMs(m_SeekTimeoutMs);
        launcher.setAppSearchTimeoutMs(1000);
        Spies spies(launcher);
        launcher.execute(&manager());
        ASSERT_TRUE(waitFor([&] { return spies.ended(); }));
        EXPECT_EQ(texts(spies.failed), QStringList{QString(c.expected).replace(QStringLiteral("%1"), target)});
        EXPECT_TRUE(spies.sessionCreated.isEmpty());
        EXPECT_TRUE(spies.appQuitRequired.isEmpty());
        // The app search began only for a paired host that was found.
        EXPECT_EQ(spies.searchingApp.size(), c.hostUp && c.paired ? 1 : 0);
    }
}

TEST_F(StreamLauncherTest, AnotherRunningAppIsQuitOnRequestBeforeTheSessionIsCreated)
{
    TestHostProcess& host = startHost(true, 2);
    CliStartStream::Launcher launcher(host.addressText(), QStringLiteral("desktop"), m_Preferences);
    // The question has no time limit: it is answered only once the app
    // search's time-out is over, counted from the question (the search began
    // before it). The time-out is long enough for the host's app list to
    // arrive on a loaded machine.
    constexpr int kAppSearchTimeoutMs = 5000;
    launcher.setAppSearchTimeoutMs(kAppSearchTimeoutMs);
    Spies spies(launcher);
    launcher.execute(&manager());

    ASSERT_TRUE(waitFor([&] { return !spies.appQuitRequired.isEmpty() || spies.ended(); }));
    ASSERT_FALSE(spies.appQuitRequired.isEmpty()) << testing::PrintToString(texts(spies.failed));
    QElapsedTimer sinceQuestion;
    sinceQuestion.start();
    ASSERT_TRUE(waitFor([&] { return sinceQuestion.elapsed() > kAppSearchTimeoutMs + 1000; }));
    // Asked again at every host update while the other app runs.
    const qsizetype asked = spies.appQuitRequired.size();
    manager().handleComputerStateChanged(manager().findComputer(host.uuid()));
    EXPECT_EQ(spies.appQuitRequired.size(), asked + 1);
    for (const QString& name : texts(spies.appQuitRequired)) {
        EXPECT_EQ(name, QStringLiteral("Steamy Racer"));
    }
    EXPECT_TRUE(spies.failed.isEmpty()) << testing::PrintToString(texts(spies.failed));
    EXPECT_TRUE(spies.sessionCreated.isEmpty());

    launcher.quitRunningApp();
    ASSERT_TRUE(waitFor([&] { return spies.ended(); }));
    // The app search's time-out, long over by now, played no part.
    ASSERT_EQ(spies.sessionCreated.size(), 1) << testing::PrintToString(texts(spies.failed));
    EXPECT_EQ(spies.sessionCreated[0][0].toString(), QStringLiteral("Desktop"));
    EXPECT_EQ(takeSession(spies.sessionCreated)->app().id, 1);
    EXPECT_FALSE(host.waitForEvent(appQuit).isEmpty());
}

TEST_F(StreamLauncherTest, RunningAppMissingFromTheListIsNamedUnknown)
{
    TestHostProcess& host = startHost(true, 2, {desktopOnlyAppListFault()});
    CliStartStream::Launcher launcher(host.addressText(), QStringLiteral("Desktop"), m_Preferences);
    Spies spies(launcher);
    launcher.execute(&manager());
    ASSERT_TRUE(waitFor([&] { return !spies.appQuitRequired.isEmpty() || spies.ended(); }));
    EXPECT_EQ(texts(spies.appQuitRequired).first(), QStringLiteral("<UNKNOWN>"));
}

TEST_F(StreamLauncherTest, RefusedQuitFailsWithTheHostsReason)
{
    TestHostProcess& host = startHost(true, 2, {xmlStatusFault(QStringLiteral("cancel"), 503, QStringLiteral("Busy"))});
    CliStartStream::Launcher launcher(host.addressText(), QStringLiteral("Desktop"), m_Preferences);
    Spies spies(launcher);
    // Before the question, a quit request is not the launcher's to send.
    launcher.quitRunningApp();
    launcher.execute(&manager());
    ASSERT_TRUE(waitFor([&] { return !spies.appQuitRequired.isEmpty() || spies.ended(); }));
    launcher.quitRunningApp();
    ASSERT_TRUE(waitFor([&] { return spies.ended(); }));
    EXPECT_EQ(texts(spies.failed), QStringList{QStringLiteral("Quitting app failed, reason: Busy (Error 503)")});
    EXPECT_TRUE(spies.sessionCreated.isEmpty());
    EXPECT_TRUE(host.waitForResponses(QStringLiteral("/cancel"), 1));
    EXPECT_EQ(host.answered(QStringLiteral("/cancel")), 1);
}

} // namespace
