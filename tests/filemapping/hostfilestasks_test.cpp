// The probe and mount tasks on the global thread pool, against the local
// test host's capability answers (the probe's outcomes) or an in-process
// host answering the capability request, and the python3-websockets peer
// serving the session; the diagnostics log they write; and the opt-in
// smoke test.
#include "bridging/filemapping/hostfilesdiagnostics.h"
#include "bridging/filemapping/hostfilessmoke.h"
#include "bridging/filemapping/hostfilestasks.h"
#include "logcapture.h"
#include "peertest.h"
#include "scopedenvironment.h"
#include "sharedtree.h"
#include "testhostprocess.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace {

using namespace FileMappingUx;

// A capability answer that reports sharing as ready and points the session at the given peer's
// port with a token, so the mount and smoke tasks go on to connect to that peer.
QJsonObject readyCapability(const ScriptPeer& peer)
{
    return QJsonObject{{QStringLiteral("ok"), true},
                       {QStringLiteral("enabled"), true},
                       {QStringLiteral("listening"), true},
                       {QStringLiteral("port"), peer.port()},
                       {QStringLiteral("session_url"),
                        QStringLiteral("wss://127.0.0.1:%1/api/v1/file-mapping/session").arg(peer.port())},
                       {QStringLiteral("session_token"), QStringLiteral("t-1")}};
}

class HostFilesTasksTest : public FileMappingPeerTest
{
protected:
    // A temporary directory stands in as HOME, which is where the snapshot folder and the
    // diagnostics log land; m_Home is declared before m_HomeVariable, so on teardown HOME is
    // restored before the directory is removed.
    void SetUp() override
    {
        trustInThisProcess(s_Host->cert);
        m_Home.emplace();
        m_HomeVariable.emplace("HOME", m_Home->path().toLocal8Bit());
    }

    // An in-process host answering the capability request with body.
    void answerCapability(const QByteArray& body)
    {
        // Every request gets status 200 and the same body, whatever path or content it carries.
        m_Capability = std::make_unique<FixtureHost>(
            [body](const QByteArray&) {
                return FixtureResponse{200, body};
            },
            s_Host->cert, s_Host->key);
    }

    // The local test host answering the capability request with body (a
    // JSON object), under the identity the host record pins.
    void answerFromTestHost(const QByteArray& body, int status = 200)
    {
        // Both hosts are dropped first, so host() takes the port of the one started here and never
        // a stale one.
        m_Capability.reset();
        m_TestHost.reset();
        // The test host is started with its state directory holding this certificate and key.
        writeFile(m_HostState.filePath(QStringLiteral("host-cert.pem")), s_Host->cert.toPem());
        writeFile(m_HostState.filePath(QStringLiteral("host-key.pem")), s_Host->key.toPem());
        TestHostOptions options;
        options.stateDir = m_HostState.path();
        options.pairedWithUs = true;
        // The scenario maps the capability path to the given status and body;
        // fromJson(...).object() yields an empty object for text that is not a JSON object.
        options.scenario =
            QJsonObject{{QStringLiteral("json_api"),
                         QJsonObject{{QStringLiteral("api/v1/file-mapping/capability"),
                                      QJsonObject{{QStringLiteral("status"), status},
                                                  {QStringLiteral("body"), QJsonDocument::fromJson(body).object()}}}}}};
        m_TestHost = std::make_unique<TestHostProcess>(options);
        ASSERT_TRUE(m_TestHost->started());
    }

    // The port comes from the test host when one runs, otherwise from the in-process host, so one
    // of the two must have been started before this is called.
    NvComputer host() const
    {
        NvComputer computer = pairedHost();
        computer.activeHttpsPort = m_TestHost ? m_TestHost->httpsPort() : m_Capability->port();
        computer.uuid = QStringLiteral("host-uuid");
        computer.name = QStringLiteral("Desk");
        return computer;
    }

    // Starts a task and waits (serving the in-process host meanwhile) until
    // it hands over its outcome, which it does on its pool thread.
    template <typename Outcome, typename Start>
    static Outcome waitForOutcome(Start start)
    {
        // The handover is shared because the callback runs on a pool thread and may fire after
        // this function has given up; the mutex orders the write there against the polling here.
        struct Handover {
            std::mutex lock;
            std::optional<Outcome> outcome;
        };
        const auto handover = std::make_shared<Handover>();
        start([handover](const Outcome& outcome) {
            std::lock_guard<std::mutex> guard(handover->lock);
            handover->outcome = outcome;
        });
        Outcome taken;
        // qWaitFor keeps the event loop turning, which the in-process host needs in order to
        // answer; after 60 seconds without an outcome the expectation fails and a
        // default-constructed Outcome is returned.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> guard(handover->lock);
                if (handover->outcome) {
                    taken = *handover->outcome;
                }
                return handover->outcome.has_value();
            },
            60000));
        return taken;
    }

    ProbeOutcome probe(const NvComputer& computer)
    {
        // 2500 ms is the probe's timeout and reappears in the log as timeout_ms=2500.
        return waitForOutcome<ProbeOutcome>(
            [&](ProbeDone done) { startCapabilityTask(HostEndpoint::of(&computer), 2500, std::move(done)); });
    }

    MountOutcome mount()
    {
        // Session id s1 and the 8000 ms timeout both appear in the mount log lines, and s1
        // together with the host name Desk gives the snapshot folder its name.
        return waitForOutcome<MountOutcome>([&](MountDone done) {
            const NvComputer computer = host();
            startMountTask(HostEndpoint::of(&computer), computer.name, QStringLiteral("s1"), 8000, std::move(done));
        });
    }

    // The diagnostics log's lines as "event host session detail".
    QStringList logLines() const
    {
        // The timestamp is dropped so lines compare exactly: event=ux_probe.start host=host-uuid
        // session= detail=timeout_ms=2500 becomes "ux_probe.start host-uuid  timeout_ms=2500", the
        // empty session leaving two spaces. A line of any other shape is kept with a malformed:
        // prefix, so it fails comparisons visibly.
        QStringList lines;
        static const QRegularExpression form(QStringLiteral(
            R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z event=(\S*) host=(\S*) session=(\S*) detail=(.*)$)"));
        const QString text = QString::fromUtf8(readFile(diagnosticsLogPath()));
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = form.match(line);
            lines << (match.hasMatch()
                          ? QStringLiteral("%1 %2 %3 %4")
                                .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4))
                          : QStringLiteral("malformed: ") + line);
        }
        return lines;
    }

    QStringList logEvents() const
    {
        QStringList events;
        for (const QString& line : logLines()) {
            // The event is the first space-separated field, and the regular expression above keeps
            // spaces out of it.
            events << line.section(QLatin1Char(' '), 0, 0);
        }
        return events;
    }

    // Optional so that SetUp can create a fresh home for each test.
    std::optional<QTemporaryDir> m_Home;
    std::optional<ScopedEnvironment> m_HomeVariable;
    // host() prefers m_TestHost's port whenever it is set, and falls back to this one otherwise.
    std::unique_ptr<FixtureHost> m_Capability;
    // State directory of the test host, holding the certificate and key it starts with.
    QTemporaryDir m_HostState;
    std::unique_ptr<TestHostProcess> m_TestHost;
};

TEST(HostFilesStateTest, LogNames)
{
    // Every listed index, plus -1, is compared; index 7 and -1 both expect the name unknown.
    const char* names[] = {"unknown", "checking", "unavailable", "available", "mounting", "open", "error", "unknown"};
    for (int state = 0; state < 8; state++) {
        EXPECT_EQ(stateName(state), QString::fromLatin1(names[state])) << state;
    }
    EXPECT_EQ(stateName(-1), QStringLiteral("unknown"));
}

// Each answer comes from the local test host's scenario.
TEST_F(HostFilesTasksTest, ProbeOutcomesByCapabilityAnswer)
{
    // The probe outcomes need the separately built local test host, so the test is skipped rather
    // than failed without it.
    if (!testHostAvailable()) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    const char* notShared =
        "No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.";
    // Each case pairs a capability answer and HTTP status with the outcome the probe must derive:
    // a 404 is unavailable and not retryable, a failure with an error is retryable, port 0 or not
    // listening means starting, a missing token means retry, and only a full answer with a token
    // is ready.
    const struct {
        const char* answer;
        const char* title;
        const char* message;
        bool ready;
        bool retryable;
        int status = 200;
    } cases[] = {
        {R"({"ok":false})", "Not shared", notShared, false, false},
        // A host without the service: nothing to retry.
        {R"({"error":"no such API"})", "Unavailable", "This host does not offer file sharing.", false, false, 404},
        {R"({"ok":false,"error":"host busy"})", "Error", "Host file sharing could not be checked: host busy", false,
         true},
        {R"({"ok":true,"enabled":false,"listening":true,"port":9,"session_token":"t"})", "Not shared", notShared, false,
         false},
        {R"({"ok":true,"enabled":true,"listening":true,"port":0,"session_token":"t"})", "Starting",
         "Host file sharing is enabled but not ready yet.", false, true},
        {R"({"ok":true,"enabled":true,"listening":false,"port":9,"error":"warming up"})", "Starting", "warming up",
         false, true},
        {R"({"ok":true,"enabled":true,"listening":true,"port":9})", "Retry",
         "Host file sharing is waiting for a session token. Try again in a moment.", false, true},
        {R"({"ok":true,"enabled":true,"listening":true,"port":9,"session_token":"t"})", "Ready",
         "Host files are ready. Shared folders are read-only in this session.", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case restarts the test host with its own scenario, so answers never carry over.
        answerFromTestHost(c.answer, c.status);
        const ProbeOutcome outcome = probe(host());
        EXPECT_EQ(outcome.title, QString::fromUtf8(c.title));
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message));
        EXPECT_EQ(outcome.ready, c.ready);
        EXPECT_EQ(outcome.retryable, c.retryable);
        EXPECT_EQ(outcome.diagnosticsPath, diagnosticsLogPath());
    }
    // Nothing listening for the capability at all is a failed check.
    NvComputer gone = host();
    m_TestHost.reset();
    const ProbeOutcome failed = probe(gone);
    EXPECT_EQ(failed.title, QStringLiteral("Error"));
    EXPECT_TRUE(failed.retryable);

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], QStringLiteral("ux_probe.start host-uuid  timeout_ms=2500"));
    EXPECT_EQ(lines[15], QStringLiteral("ux_probe.result host-uuid  ok=true enabled=true listening=true port=9 "
                                        "token=present detail=Ready message=Host files are ready. Shared folders "
                                        "are read-only in this session."));
}

TEST_F(HostFilesTasksTest, MountTaskOpensASnapshotAndLogsEachStep)
{
    SharedTree tree;
    // The mapping id docs is shown as Documents, and that display name is the folder the file
    // appears under in the snapshot.
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("Documents"), {tree.file(QStringLiteral("a.txt"), "a")});
    auto peer = startWebSocketsPeer(tree.write());
    answerCapability(QJsonDocument(readyCapability(*peer)).toJson());
    const auto state = mount();
    // The snapshot lives under the temporary HOME, named after the host name and the session id.
    const QString snapshot = m_Home->filePath(QStringLiteral("Corvantis Host Files/Desk-s1"));
    EXPECT_TRUE(state.succeeded);
    EXPECT_EQ(state.title, QStringLiteral("Open"));
    EXPECT_EQ(state.message, QStringLiteral("Host files are ready."));
    EXPECT_EQ(state.displayPath, snapshot);
    EXPECT_EQ(readFile(snapshot + QStringLiteral("/Documents/a.txt")), "a");

    // One line per step: start, capability, connect, root listing and mount.
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("mount_task.start host-uuid s1 timeout_ms=8000"));
    EXPECT_EQ(lines[1], QStringLiteral("mount_task.capability host-uuid s1 error_ok=true enabled=true listening=true "
                                       "port=%1 token=present error=")
                            .arg(peer->port()));
    EXPECT_EQ(lines[2], QStringLiteral("mount_task.connect host-uuid s1 ok=true error="));
    EXPECT_EQ(lines[3], QStringLiteral("mount_task.root_list host-uuid s1 ok=true mappings=1"));
    // Only the start of the mount line is fixed; the provider's diagnostics that follow are not
    // compared.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("mount_task.mount host-uuid s1 ok=true state=2 "
                                                   "provider=Windows Explorer mirror display_path=%1 error= "
                                                   "message=Host files are ready. diagnostics=provider=")
                                        .arg(snapshot)))
        << lines[4].toStdString();
}

TEST_F(HostFilesTasksTest, MountTaskStopsAtTheFirstFailure)
{
    auto peer = startWebSocketsPeer();
    answerCapability(QJsonDocument(readyCapability(*peer)).toJson());
    // The capability answer still names the peer's port, so the task passes the capability step
    // and fails at connect, which is where the log must stop.
    peer.reset(); // nothing answers the session any more
    const auto failed = mount();
    EXPECT_FALSE(failed.succeeded);
    EXPECT_EQ(failed.title, QStringLiteral("Error"));
    EXPECT_TRUE(failed.message.startsWith(QStringLiteral("Host files could not be connected: ")))
        << failed.message.toStdString();
    EXPECT_TRUE(failed.displayPath.isEmpty());
    EXPECT_EQ(logEvents(), (QStringList{QStringLiteral("mount_task.start"), QStringLiteral("mount_task.capability"),
                                        QStringLiteral("mount_task.connect")}));

    // A ready answer without a session token stops the mount before it connects, with the same
    // retry outcome the probe gives.
    answerCapability(R"({"ok":true,"enabled":true,"listening":true,"port":9})");
    const auto noToken = mount();
    EXPECT_EQ(noToken.title, QStringLiteral("Retry"));
    EXPECT_EQ(noToken.message,
              QStringLiteral("Host file sharing is waiting for a session token. Try again in a moment."));
}

TEST_F(HostFilesTasksTest, DiagnosticLinesStayOneLine)
{
    // The carriage return and the line feed each become a space, giving two spaces between the
    // words; empty host, session and detail in the second call leave three trailing spaces after
    // the event.
    const QString path = appendDiagnostic(QStringLiteral("test.event"), QStringLiteral("two\r\nwords"),
                                          QStringLiteral("h"), QStringLiteral("s"));
    EXPECT_EQ(path, m_Home->filePath(QStringLiteral("Corvantis Host Files/Corvantis File Mapping Diagnostics.log")));
    appendDiagnostic(QStringLiteral("second"), QString(), QString(), QString());
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("test.event h s two  words"), QStringLiteral("second   ")}));

    // An unwritable log loses the line in the file, not the caller's answer.
    ASSERT_TRUE(QDir(m_Home->filePath(QStringLiteral("Corvantis Host Files"))).removeRecursively());
    writeFile(m_Home->filePath(QStringLiteral("Corvantis Host Files")), "a file in the way");
    LogCapture log;
    EXPECT_EQ(appendDiagnostic(QStringLiteral("lost"), QStringLiteral("d"), QString(), QString()), path);
    EXPECT_TRUE(log.contains(QStringLiteral("File mapping diagnostic: event=lost host= session= detail=d path=")));
}

TEST(HostFilesSmokeSettingsTest, EnvironmentBounds)
{
    // Each case sets only one variable, so the other fields keep their defaults of 5000 ms, offset
    // 0 and length 4096; only the value 1 enables the test, timeouts are held between 1000 and
    // 60000, lengths between 1 and 1048576, a negative offset becomes 0 and a large one is held at
    // 1073741824.
    const struct {
        const char* variable;
        const char* value;
        bool enabled;
        int timeoutMs;
        quint64 offset;
        quint32 length;
    } cases[] = {
        {"CORVANTIS_FILE_MAPPING_SMOKE", "1", true, 5000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE", "0", false, 5000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE", "yes", false, 5000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE_TIMEOUT_MS", "200", false, 1000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE_TIMEOUT_MS", "90000", false, 60000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE_LENGTH", "0", false, 5000, 0, 1},
        {"CORVANTIS_FILE_MAPPING_SMOKE_LENGTH", "2000000", false, 5000, 0, 1048576},
        {"CORVANTIS_FILE_MAPPING_SMOKE_OFFSET", "-5", false, 5000, 0, 4096},
        {"CORVANTIS_FILE_MAPPING_SMOKE_OFFSET", "2000000000", false, 5000, 1073741824, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        ScopedEnvironment variable(c.variable, c.value);
        const SmokeSettings settings = smokeSettingsFromEnvironment();
        EXPECT_EQ(settings.enabled, c.enabled);
        EXPECT_EQ(settings.timeoutMs, c.timeoutMs);
        EXPECT_EQ(settings.offset, c.offset);
        EXPECT_EQ(settings.length, c.length);
    }
    // The mapping id is trimmed of surrounding whitespace, newline included.
    ScopedEnvironment mapping("CORVANTIS_FILE_MAPPING_SMOKE_MAPPING", "  docs \n");
    EXPECT_EQ(smokeSettingsFromEnvironment().mappingId, QStringLiteral("docs"));
}

TEST_F(HostFilesTasksTest, SmokeTestPassesOrNamesTheReplies)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), {tree.file(QStringLiteral("a.txt"), "abc")});
    // With read_without_type set, the peer's read reply lacks its type, so the smoke test must
    // fail and log the raw replies it got.
    for (const bool withType : {true, false}) {
        SCOPED_TRACE(withType);
        auto peer = startWebSocketsPeer(tree.write({{QStringLiteral("read_without_type"), !withType}}));
        answerCapability(QJsonDocument(readyCapability(*peer)).toJson());
        ScopedEnvironment smoke("CORVANTIS_FILE_MAPPING_SMOKE", "1");
        ScopedEnvironment mapping("CORVANTIS_FILE_MAPPING_SMOKE_MAPPING", "docs");
        ScopedEnvironment path("CORVANTIS_FILE_MAPPING_SMOKE_PATH", "a.txt");
        LogCapture log;
        const NvComputer computer = host();
        startFileMappingSmokeTest(HostEndpoint::of(&computer));
        const QString outcome = withType ? QStringLiteral("File mapping smoke passed: mapping=docs path=a.txt")
                                         : QStringLiteral("File mapping smoke failed: mapping=docs path=a.txt "
                                                          "error=Unexpected file mapping smoke response: hello={");
        // The smoke test runs in the background, so the log is polled until any result line
        // appears.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("File mapping smoke ")); }, 60000));
        EXPECT_TRUE(log.contains(outcome)) << log.lines().join(QLatin1Char('\n')).toStdString();
        if (!withType) {
            EXPECT_TRUE(log.contains(QStringLiteral(R"(read={"data":"YWJj","id":2})")))
                << log.lines().join(QLatin1Char('\n')).toStdString();
        }
    }
    // The smoke test writes no diagnostics log, whether it passes or fails.
    EXPECT_FALSE(QFileInfo::exists(diagnosticsLogPath()));

    // Off, or a word: silently nothing.
    for (const char* value : {"0", "yes"}) {
        ScopedEnvironment smoke("CORVANTIS_FILE_MAPPING_SMOKE", value);
        LogCapture log;
        const NvComputer computer = host();
        startFileMappingSmokeTest(HostEndpoint::of(&computer));
        startFileMappingSmokeTest(HostEndpoint());
        EXPECT_TRUE(log.lines().isEmpty()) << value;
    }
    // Enabled with a default-constructed endpoint, it logs that it was skipped for want of an
    // active computer.
    ScopedEnvironment smoke("CORVANTIS_FILE_MAPPING_SMOKE", "1");
    LogCapture log;
    startFileMappingSmokeTest(HostEndpoint());
    EXPECT_TRUE(log.contains(QStringLiteral("File mapping smoke skipped: no active computer")));
}

} // namespace
