// The Host Files row of the overlay menu during whole streams: the local test
// host's capability answer names a python3-websockets peer that shares a
// folder and presents the host's own certificate. Clicks go to the menu
// with xdotool; a stand-in desktop opener records what the client asked to
// open; the diagnostics log and the snapshot live under the stream's own
// home folder.
#include "bridging/filemapping/hostfilestasks.h"
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "hostfilesfeaturefixture.h"
#include "qtprinters.h"
#include "scriptpeer.h"
#include "sharedtree.h"
#include "standinopener.h"
#include "streaming/features/hostfiles/sessionhostfiles.h"
#include "streamloopdriver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QUrl>

#include <functional>
#include <iostream>

using namespace streamloop;

namespace {

constexpr int kHostFilesRow = 3; // of the menu's main page
const QString kCapabilityPath = QStringLiteral("api/v1/file-mapping/capability");
const QString kProbeOutcome = QStringLiteral("File mapping UX probe:");
const QString kReadyMessage = QStringLiteral("Host files are ready. Shared folders are read-only in this session.");

// One line of the diagnostics log without its time stamp.
struct Diagnostic {
    QString event;
    QString host;
    QString session;
    QString detail;
};

QString hostFilesRoot(const QTemporaryDir& home)
{
    return home.filePath(QStringLiteral("Corvantis Host Files"));
}

// The diagnostics log under the host-files root, line by line.
QList<Diagnostic> readDiagnostics(const QString& root)
{
    QFile file(root + QStringLiteral("/Corvantis File Mapping Diagnostics.log"));
    QList<Diagnostic> lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    static const QRegularExpression form(QStringLiteral(R"(^\S+ event=(\S*) host=(\S*) session=(\S*) detail=(.*)$)"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = form.match(line);
        lines << (match.hasMatch()
                      ? Diagnostic{match.captured(1), match.captured(2), match.captured(3), match.captured(4)}
                      : Diagnostic{QStringLiteral("malformed: ") + line, {}, {}, {}});
    }
    return lines;
}

QStringList eventsOf(const QList<Diagnostic>& lines)
{
    QStringList events;
    for (const Diagnostic& line : lines) {
        events << line.event;
    }
    return events;
}

class StreamHostFilesTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        SP::get()->overlayMenuPosition = SP::OMP_TOP_EDGE;
        // The peer presents the test host's certificate, which the host
        // record pins: the host is given the identity the peer has.
        const ServerIdentity identity = makeServerIdentity();
        writeFile(m_HostState.filePath(QStringLiteral("host-cert.pem")), identity.cert.toPem());
        writeFile(m_HostState.filePath(QStringLiteral("host-key.pem")), identity.key.toPem());
        m_HostStateDir = m_HostState.path();
        m_PeerFiles.emplace(identity, ClientIdentityStore::instance()->certificatePem());

        m_Shared.addMapping(
            QStringLiteral("docs"), QStringLiteral("Documents"),
            {m_Shared.file(QStringLiteral("a.txt"), "from the host"),
             SharedTree::folder(QStringLiteral("sub"), {m_Shared.file(QStringLiteral("b.txt"), "nested")})});
        m_TreeFile = m_Shared.write();
        startPeer(0);
        ASSERT_TRUE(m_Peer->started());
        m_ScenarioAdditions[QStringLiteral("json_api")] = QJsonObject{
            {kCapabilityPath,
             QJsonObject{{"status", 200},
                         {"body", QJsonObject{{"ok", true},
                                              {"enabled", true},
                                              {"listening", true},
                                              {"port", m_Peer->port()},
                                              {"session_url", QStringLiteral("wss://127.0.0.1:%1/api/v1/file-mapping/"
                                                                             "session")
                                                                  .arg(m_Peer->port())},
                                              {"session_token", "t-1"}}}}}};
        m_Prepare = [this](Session& session) {
            m_Session = &session;
            m_SessionId = session.hostFiles()->sessionId();
        };
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::cerr << "The session's log:\n" << m_Log.lines().join('\n').toStdString() << std::endl;
        }
        StreamLoopTest::TearDown();
    }

    void startPeer(quint16 port)
    {
        m_Peer = std::make_unique<ScriptPeer>(
            QStringLiteral("filemapping_ws_peer.py"),
            m_PeerFiles->arguments() +
                QStringList{QStringLiteral("--tree"), m_TreeFile, QStringLiteral("--port"), QString::number(port)});
    }

    // The session's Host Files state and status word, read on the loop's thread.
    std::pair<int, QString> hostFiles()
    {
        std::pair<int, QString> seen{-1, QString()};
        runInStreamLoop(*m_Session, [&] {
            seen = {m_Session->hostFiles()->state(), m_Session->hostFiles()->statusText()};
        });
        return seen;
    }

    QString hostFilesPath()
    {
        QString path;
        runInStreamLoop(*m_Session, [&] { path = m_Session->hostFiles()->path(); });
        return path;
    }

    bool reachesState(int state)
    {
        return eventually([&] { return hostFiles().first == state; });
    }

    // Opens the menu with its key combination, optionally grabs it, and
    // clicks the Host Files row; true once the menu has closed again.
    bool clickHostFiles(const QString& window, const QString& grabPath = QString())
    {
        const int shown = m_Log.count(QStringLiteral("Qt overlay menu shown at"));
        const int closed = m_Log.count(QStringLiteral("Qt overlay menu closed"));
        const QRect area = windowArea(window);
        if (!area.isValid() || !focusWindow(window) || !xdotool({"key", "ctrl+alt+shift+o"}) ||
            !eventually([&] { return m_Log.count(QStringLiteral("Qt overlay menu shown at")) > shown; })) {
            return false;
        }
        if (!grabPath.isEmpty()) {
            XWindows::grab(window, grabPath);
        }
        return xdotool(QStringList{"mousemove"} + menuRowCentre(area, kHostFilesRow)) && xdotool({"click", "1"}) &&
               eventually([&] { return m_Log.count(QStringLiteral("Qt overlay menu closed")) > closed; });
    }

    // Waits for the probe outcomes after the first `outcomes`; while the
    // latest is not Ready (on a loaded machine the host's answer may miss the
    // probe's own time-out), a click probes again.
    bool probeUntilReady(const QString& window, int outcomes)
    {
        for (int attempt = 0; attempt < 3; attempt++) {
            if (!eventually([&] { return m_Log.count(kProbeOutcome) > outcomes; })) {
                return false;
            }
            outcomes = m_Log.count(kProbeOutcome);
            if (hostFiles().first == FileMappingUx::Available) {
                return true;
            }
            if (!clickHostFiles(window)) {
                return false;
            }
        }
        return false;
    }

    QString rootPath() const { return hostFilesRoot(*m_Home); }

    QList<Diagnostic> diagnostics() const { return readDiagnostics(rootPath()); }

    bool logged(const QString& event) const { return eventsOf(diagnostics()).contains(event); }

    int countLogged(const QString& event) const { return int(eventsOf(diagnostics()).count(event)); }

    QString detailOf(const QList<Diagnostic>& lines, const QString& event) const
    {
        for (const Diagnostic& line : lines) {
            if (line.event == event) {
                return line.detail;
            }
        }
        return QString();
    }

    static QString folderUrl(const QString& folder) { return QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded); }

    QTemporaryDir m_HostState;
    std::optional<PeerIdentityFiles> m_PeerFiles;
    SharedTree m_Shared;
    QString m_TreeFile;
    std::unique_ptr<ScriptPeer> m_Peer;
    StandInOpener m_Opener;
    SdlLogCapture m_Log;
    Session* m_Session = nullptr;
    QString m_SessionId;
};

// The probe at connection makes the row "Ready" with its toast; a click
// mounts (Mounting, held at the host's capability answer, then Open), the
// snapshot holds the shared folder and the desktop's opener gets it, and no
// Explorer is tried (there is none here); a click once open copies the
// snapshot again, as its README says, and opens it again; when the opener
// fails, the toast that names the folder stays long enough to read it; the
// end of the stream deletes the snapshot and the diagnostics log holds every
// step with the host's uuid and the session's id.
TEST_F(StreamHostFilesTest, ClickMountsThenRefreshesAndTheEndDeletesTheSnapshot)
{
    m_HostControl = true;
    // The probe's answer goes out at once, the mount's and the refresh's are
    // held while the row is looked at.
    m_ScenarioAdditions[QStringLiteral("faults")] =
        QJsonArray{QJsonObject{{"kind", "delay"}, {"command", kCapabilityPath}, {"times", 1}},
                   QJsonObject{{"kind", "hold"}, {"command", kCapabilityPath}, {"times", 1}},
                   QJsonObject{{"kind", "hold"}, {"command", kCapabilityPath}, {"times", 1}}};
    // What the host shares by the time of the second click.
    SharedTree changed;
    changed.addMapping(
        QStringLiteral("docs"), QStringLiteral("Documents"),
        {changed.file(QStringLiteral("a.txt"), "changed on the host"), changed.file(QStringLiteral("new.txt"), "new")});
    const QString grabs = QDir::current().absoluteFilePath("host-files");
    QDir(grabs).removeRecursively();
    QDir().mkpath(grabs);
    QString snapshot;
    QString uuid;
    runStream(
        [&](TestHostProcess& host) {
            uuid = host.uuid();
            // The toast may come before the window is found, and lasts less
            // than one grab takes on a loaded machine.
            ScreenRecording recording(m_Dir.filePath("recording"));
            const QString window = findStreamWindow(host);
            ASSERT_FALSE(window.isEmpty());
            const QRect area = windowArea(window);
            ASSERT_TRUE(eventually([&] {
                return m_Log.contains(QStringLiteral("File mapping UX probe: state=3 detail=Ready message=") +
                                      kReadyMessage);
            }));
            // The toast shows, then goes.
            qsizetype shown = -1;
            qsizetype gone = -1;
            qsizetype scanned = 0;
            EXPECT_TRUE(eventually([&] {
                const QStringList frames = recording.frames();
                for (; scanned < frames.size() && gone < 0; scanned++) {
                    const QImage frame = QImage(frames[scanned]).copy(area);
                    if (pictureShowsToast(frame)) {
                        if (shown < 0) {
                            shown = scanned;
                            frame.save(grabs + "/ready.png");
                        }
                    }
                    else if (shown >= 0) {
                        gone = scanned;
                    }
                }
                return gone >= 0;
            })) << "frames with the toast from "
                << shown;
            recording.stop();
            EXPECT_EQ(hostFiles(), std::make_pair(int(FileMappingUx::Available), QStringLiteral("Ready")));

            ASSERT_TRUE(clickHostFiles(window, grabs + "/menu-ready.png"));
            ASSERT_TRUE(waitForHostLog(host, [&] { return heldAnswers(host) == 1; }));
            EXPECT_EQ(hostFiles(), std::make_pair(int(FileMappingUx::Mounting), QStringLiteral("Preparing")));
            ASSERT_TRUE(host.control(QStringLiteral("release")));

            ASSERT_TRUE(reachesState(FileMappingUx::Open));
            EXPECT_EQ(hostFiles().second, QStringLiteral("Open"));
            snapshot = hostFilesPath();
            EXPECT_EQ(snapshot, QStringLiteral("%1/CORVANTIS-TESTHOST-%2").arg(rootPath(), m_SessionId));
            EXPECT_EQ(readFile(snapshot + QStringLiteral("/Documents/a.txt")), "from the host");
            EXPECT_EQ(readFile(snapshot + QStringLiteral("/Documents/sub/b.txt")), "nested");
            EXPECT_TRUE(eventually([&] { return m_Opener.calls().size() == 1; }));
            EXPECT_EQ(m_Opener.calls(), QStringList{folderUrl(snapshot)});

            // The host's folder changed: a click copies it again.
            const quint16 port = m_Peer->port();
            m_TreeFile = changed.write();
            ASSERT_TRUE(runInStreamLoop(*m_Session, [&] { m_Peer.reset(); }));
            ASSERT_TRUE(runInStreamLoop(*m_Session, [&] { startPeer(port); }));
            ASSERT_TRUE(m_Peer->started());
            ASSERT_TRUE(clickHostFiles(window, grabs + "/menu-open.png"));
            ASSERT_TRUE(waitForHostLog(host, [&] { return heldAnswers(host) == 2; }));
            EXPECT_EQ(hostFiles(), std::make_pair(int(FileMappingUx::Mounting), QStringLiteral("Refreshing")));
            EXPECT_EQ(toastText(*m_Session), QStringLiteral("Refreshing host files..."));
            ASSERT_TRUE(host.control(QStringLiteral("release")));
            ASSERT_TRUE(reachesState(FileMappingUx::Open));
            EXPECT_EQ(hostFilesPath(), snapshot);
            EXPECT_EQ(readFile(snapshot + QStringLiteral("/Documents/a.txt")), "changed on the host");
            EXPECT_EQ(readFile(snapshot + QStringLiteral("/Documents/new.txt")), "new");
            EXPECT_FALSE(QFileInfo::exists(snapshot + QStringLiteral("/Documents/sub")));
            EXPECT_TRUE(eventually([&] { return m_Opener.calls().size() == 2; }));
            EXPECT_EQ(m_Opener.calls(), QStringList(2, folderUrl(snapshot)));

            // The desktop cannot open it: the toast names the folder and stays
            // well past the three seconds of a plain notice.
            m_Opener.refuse();
            ASSERT_TRUE(clickHostFiles(window));
            const QString notOpened =
                QStringLiteral("Host files are ready, but the folder did not open. Check %1.").arg(snapshot);
            ToastSeen seen;
            EXPECT_TRUE(eventually([&] {
                seen = currentToast(*m_Session);
                return seen.message == notOpened && seen.msUntilFade > 0;
            })) << seen.message.toStdString();
            EXPECT_GT(seen.msUntilFade, 8000);
            EXPECT_TRUE(showsToast(window, grabs + "/not-opened.png"));
            EXPECT_EQ(m_Opener.calls().size(), 2);
            EXPECT_EQ(hostFiles().first, FileMappingUx::Open);
        },
        [&](TestHostProcess&) {
            EXPECT_TRUE(eventually([&] { return logged(QStringLiteral("mount.cleanup.delete")); }));
        });

    EXPECT_FALSE(snapshot.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    EXPECT_TRUE(QFileInfo::exists(rootPath()));
    EXPECT_EQ(m_Log.count(kProbeOutcome), 1);

    const QList<Diagnostic> lines = diagnostics();
    const QStringList mountAndShow{"mount.request",      "mount_task.start",     "mount_task.capability",
                                   "mount_task.connect", "mount_task.root_list", "mount_task.mount",
                                   "mount.result",       "finder_reveal.start",  "finder_reveal.desktop_services"};
    const QStringList click{"overlay.click_host_files"};
    EXPECT_EQ(eventsOf(lines), QStringList({"ux_probe.request", "ux_probe.start", "ux_probe.result"}) + click +
                                   mountAndShow + click + mountAndShow + click + mountAndShow +
                                   QStringList({"mount.cleanup", "mount.cleanup.delete"}))
        << eventsOf(lines).join('\n').toStdString();
    for (const Diagnostic& line : lines) {
        SCOPED_TRACE(line.event.toStdString());
        EXPECT_EQ(line.host, uuid);
        // The tasks log without the session's id, the mount task with it.
        const bool probeTask =
            line.event == QLatin1String("ux_probe.start") || line.event == QLatin1String("ux_probe.result");
        EXPECT_EQ(line.session, probeTask ? QString() : m_SessionId);
    }
    const QStringList clicks = [&] {
        QStringList details;
        for (const Diagnostic& line : lines) {
            if (line.event == QLatin1String("overlay.click_host_files")) {
                details << line.detail;
            }
        }
        return details;
    }();
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("state=available detail=Ready mount_path="),
                                   QStringLiteral("state=open detail=Open mount_path=") + snapshot,
                                   QStringLiteral("state=open detail=Open mount_path=") + snapshot}));
    // No file manager is named where there is no Explorer.
    EXPECT_TRUE(detailOf(lines, QStringLiteral("mount.result"))
                    .startsWith(QStringLiteral("ok=true detail=Open message=Host files are ready. "
                                               "display_path=%1 diagnostics=")
                                    .arg(snapshot)));
    EXPECT_EQ(detailOf(lines, QStringLiteral("finder_reveal.desktop_services")),
              QStringLiteral("request_accepted=true navigation_verified=false mount_path=") + snapshot);
    EXPECT_EQ(detailOf(lines, QStringLiteral("mount.cleanup.delete")), QStringLiteral("mount_path=") + snapshot);
}

// A probe that timed out is retried by a click. The peer gone after the
// probe: the click ends in the row's "Error" with the connect failure, after
// exactly the start, capability and connect steps. A click then probes
// again; with the peer back on its port the next click mounts. A snapshot
// deleted by hand is left to the user at the end.
TEST_F(StreamHostFilesTest, PeerDownAfterTheProbeThenRetryAndASnapshotDeletedByHand)
{
    // The first answer comes after the probe's time-out.
    m_ScenarioAdditions[QStringLiteral("faults")] =
        QJsonArray{QJsonObject{{"kind", "delay"}, {"command", kCapabilityPath}, {"times", 1}, {"delay_ms", 4000}}};
    QString snapshot;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(eventually([&] { return m_Log.contains(kProbeOutcome); }));
        EXPECT_TRUE(m_Log.contains(QStringLiteral("File mapping UX probe: state=6 detail=Error message=Host file "
                                                  "sharing could not be checked: Timed out while fetching file "
                                                  "mapping capability")));
        ASSERT_TRUE(probeUntilReady(window, 0));
        const quint16 port = m_Peer->port();
        ASSERT_TRUE(runInStreamLoop(*m_Session, [&] { m_Peer.reset(); }));

        ASSERT_TRUE(clickHostFiles(window));
        ASSERT_TRUE(reachesState(FileMappingUx::Error));
        EXPECT_EQ(hostFiles().second, QStringLiteral("Error"));
        EXPECT_TRUE(eventually([&] {
            return showsToast(window, QDir::current().absoluteFilePath("host-files-retry/not-connected.png"));
        }));
        const QStringList events = eventsOf(diagnostics());
        const qsizetype request = events.indexOf(QStringLiteral("mount.request"));
        const qsizetype result = events.indexOf(QStringLiteral("mount.result"));
        ASSERT_TRUE(request >= 0 && result > request) << events.join('\n').toStdString();
        EXPECT_EQ(events.mid(request + 1, result - request - 1),
                  (QStringList{"mount_task.start", "mount_task.capability", "mount_task.connect"}));
        EXPECT_TRUE(
            detailOf(diagnostics(), QStringLiteral("mount.result"))
                .startsWith(QStringLiteral("ok=false detail=Error message=Host files could not be connected: ")))
            << detailOf(diagnostics(), QStringLiteral("mount.result")).toStdString();
        EXPECT_TRUE(m_Opener.calls().isEmpty());

        // Error: a click probes again.
        ASSERT_TRUE(runInStreamLoop(*m_Session, [&] { startPeer(port); }));
        ASSERT_TRUE(m_Peer->started());
        const int outcomes = m_Log.count(kProbeOutcome);
        ASSERT_TRUE(clickHostFiles(window));
        ASSERT_TRUE(probeUntilReady(window, outcomes));
        ASSERT_TRUE(clickHostFiles(window));
        ASSERT_TRUE(reachesState(FileMappingUx::Open));
        snapshot = hostFilesPath();
        EXPECT_TRUE(eventually([&] { return m_Opener.calls() == QStringList{folderUrl(snapshot)}; }));

        ASSERT_TRUE(QDir(snapshot).removeRecursively());
        double score = 0;
        EXPECT_TRUE(eventually([&] { return (score = pictureScore(window, m_Picture)) > 30; }))
            << "the stream stopped: PSNR " << score;
    });
    const QList<Diagnostic> lines = diagnostics();
    EXPECT_EQ(eventsOf(lines).mid(eventsOf(lines).size() - 2),
              (QStringList{"mount.cleanup", "mount.cleanup.skip_delete"}));
    EXPECT_EQ(detailOf(lines, QStringLiteral("mount.cleanup.skip_delete")),
              QStringLiteral("mount_path=%1 reason=outside_corvantis_mirror").arg(snapshot));
    EXPECT_EQ(countLogged(QStringLiteral("mount_task.start")), 2);
    // The folder the user deleted stays deleted; the root and its log stay.
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    EXPECT_TRUE(QFileInfo::exists(rootPath()));
}

// A session without a host record cannot stream (the launch reads the
// record), so this case drives the session's host-files feature as the loop
// and the menu do: the connection start's probe request, the loop's pass
// and a Host Files click. The probe ends "Unavailable" at once; the click
// probes again with the same outcome, and nothing names a host.
TEST(SessionHostFilesWithoutHostTest, ProbeAndClickEndUnavailable)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    Session session(nullptr, NvApp(), SP::get());
    SessionHostFiles& hostFiles = *session.hostFiles();
    const auto shown = [&] { return std::make_pair(hostFiles.state(), hostFiles.statusText()); };
    const auto unavailable = std::make_pair(int(FileMappingUx::Unavailable), QStringLiteral("Unavailable"));

    hostFiles.onConnectionStarted();
    EXPECT_EQ(shown(), std::make_pair(int(FileMappingUx::Unknown), QStringLiteral("Checking")));
    hostFiles.onPassStart();
    EXPECT_EQ(shown(), unavailable);

    hostFiles.handleAction();
    EXPECT_EQ(shown(), unavailable);
    // Nothing is in flight: later passes of the loop change nothing.
    hostFiles.onPassStart();
    EXPECT_EQ(shown(), unavailable);
    EXPECT_TRUE(hostFiles.path().isEmpty());

    const QList<Diagnostic> lines = readDiagnostics(hostFilesRoot(home));
    const QString notAvailable = QStringLiteral("Host file sharing is not available.");
    const QStringList expected{
        QStringLiteral("ux_probe.request current_state=unknown"),
        QStringLiteral("ux_probe.no_computer ") + notAvailable,
        QStringLiteral("overlay.click_host_files state=unavailable detail=Unavailable mount_path="),
        QStringLiteral("ux_probe.request current_state=unavailable"),
        QStringLiteral("ux_probe.no_computer ") + notAvailable,
    };
    QStringList seen;
    for (const Diagnostic& line : lines) {
        seen << line.event + QLatin1Char(' ') + line.detail;
        EXPECT_EQ(line.host, QString()) << line.event.toStdString();
        EXPECT_EQ(line.session, hostFiles.sessionId()) << line.event.toStdString();
    }
    EXPECT_EQ(seen, expected) << seen.join('\n').toStdString();
}

} // namespace

namespace {

// A home folder of the test's own for the identity and the diagnostics log.
struct OwnHome {
    QTemporaryDir dir;
    ScopedEnvironment variable{"HOME", dir.path().toLocal8Bit()};
};

// The probe's outcomes come back through the result queue the loop drains.
// An outcome counts only while its probe is the newest one and the stream
// goes on: a probe that a newer one replaced, or that was still running when
// the loop ended, is dropped when its outcome comes. Each of those probes is
// answered "ready", slowly, so that it ends after the probe that replaced
// it; every other request is answered "not shared" at once.
TEST(SessionHostFilesFeatureTest, OutcomesOfReplacedProbesAreDropped)
{
    OwnHome home;
    ASSERT_TRUE(home.dir.isValid());
    int requests = 0;
    HostFilesFeatureFixture fixture(home.dir.path(), [&](const QByteArray&) {
        requests++;
        if (requests == 2) {
            return FixtureResponse{200, R"({"ok":true,"enabled":false})"};
        }
        FixtureResponse slowlyReady{200, R"({"ok":true,"enabled":true,"listening":true,"port":9,)"
                                         R"("session_token":"t"})"};
        slowlyReady.pieceBytes = 8;
        slowlyReady.pieceIntervalMs = 60;
        return slowlyReady;
    });
    SessionHostFiles& hostFiles = *fixture.hostFiles;
    const auto notShared = std::make_pair(int(FileMappingUx::Unavailable), QStringLiteral("Not shared"));
    const auto outcomes = [&] {
        int count = 0;
        for (const Diagnostic& line : readDiagnostics(hostFilesRoot(home.dir))) {
            count += line.event == QStringLiteral("ux_probe.result") ? 1 : 0;
        }
        return count;
    };

    // The first connection's probe, then a reconnect's while it still runs.
    hostFiles.onConnectionStarted();
    hostFiles.onPassStart();
    ASSERT_TRUE(waitFor([&] { return requests == 1; }));
    hostFiles.onConnectionStarted();
    ASSERT_TRUE(fixture.passesUntil([&] { return fixture.shown() == notShared; }));
    ASSERT_TRUE(fixture.passesUntil([&] { return outcomes() == 2; }));
    fixture.results->drain();
    EXPECT_EQ(fixture.shown(), notShared);

    // A click probes again; the stream ends before the answer comes.
    hostFiles.handleAction();
    ASSERT_TRUE(waitFor([&] { return requests == 3; }));
    hostFiles.onLoopEnded();
    ASSERT_TRUE(fixture.passesUntil([&] { return outcomes() == 3; }));
    fixture.results->drain();
    EXPECT_EQ(hostFiles.state(), int(FileMappingUx::Checking));
}

// A host without the file-mapping service answers the capability request
// with 404: the row says "Unavailable" (not "Error"), and a click asks again
// with the same outcome.
TEST(SessionHostFilesFeatureTest, HostWithoutTheServiceIsUnavailable)
{
    OwnHome home;
    ASSERT_TRUE(home.dir.isValid());
    int requests = 0;
    HostFilesFeatureFixture fixture(home.dir.path(), [&](const QByteArray&) {
        requests++;
        return FixtureResponse{404, R"({"status_code":404,"status_message":"Not found"})"};
    });
    SessionHostFiles& hostFiles = *fixture.hostFiles;
    const auto unavailable = std::make_pair(int(FileMappingUx::Unavailable), QStringLiteral("Unavailable"));

    hostFiles.onConnectionStarted();
    ASSERT_TRUE(fixture.passesUntil([&] { return hostFiles.state() != FileMappingUx::Checking && requests == 1; }));
    EXPECT_EQ(fixture.shown(), unavailable);

    hostFiles.handleAction();
    EXPECT_EQ(hostFiles.state(), int(FileMappingUx::Checking));
    ASSERT_TRUE(fixture.passesUntil([&] { return hostFiles.state() != FileMappingUx::Checking; }));
    EXPECT_EQ(fixture.shown(), unavailable);
    EXPECT_EQ(requests, 2);
}

} // namespace
