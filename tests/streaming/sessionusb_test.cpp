// USB forwarding during a stream, as the overlay menu drives it: the rows and
// states the menu panel gets, the preflight against the local test host's
// answer for "api/v1/usb-forwarding" (the local service answering through the
// stand-in of the usbipd tools), the tunnel to the host's forwarding service
// written in Python, release and every toast.
#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "fakeusbtools.h"
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "overlay/overlaymenupanel.h"
#include "qtprinters.h"
#include "scriptpeer.h"
#include "selfinnamespace.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/usb/sessionusb.h"
#include "testfiles.h"
#include "testhostprocess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The token is 32 bytes hex-encoded into 64 characters; the host's answers hand it back, and the
// forward request sent down the tunnel must carry exactly these characters.
const QByteArray kToken = QByteArray(32, '\x5a').toHex();

// One shared, plugged-in device (1-4); one shared but unplugged; one plugged
// in but not shared; one shared with a bus id usbipd-win cannot forward.
const QByteArray kState = R"({"Devices":[
  {"BusId":"1-4","Description":"Receiver","InstanceId":"USB\\VID_046D&PID_C52B\\1","IsForced":false,
   "PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","ClientIPAddress":null},
  {"BusId":null,"Description":"Stick","InstanceId":"USB\\VID_0781&PID_5581\\2","IsForced":false,
   "PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3302","ClientIPAddress":null},
  {"BusId":"2-1","Description":"Camera","InstanceId":"USB\\VID_1234&PID_0001\\3","IsForced":false,
   "PersistedGuid":null,"ClientIPAddress":null},
  {"BusId":"3-01","Description":"","InstanceId":"USB\\VID_AAAA&PID_BBBB\\4","IsForced":false,
   "PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3304","ClientIPAddress":null}]})";

// Each toast callback is recorded here in call order, so a test can check both the text and how
// long it stays shown.
struct Toast {
    QString text;
    int durationMs;
};

// The fixture builds one SessionUsbForwarding per test from a context whose callbacks record every
// panel publication and toast. The device listing comes from the fake tools, and preflight
// outcomes reach the session through a queue that a timer drains on the test thread.
class SessionUsbTest : public ::testing::Test
{
protected:
    // The host identity is built once per suite; PeerIdentityFiles is made from it and the client
    // certificate, so it must come second and be reset first on teardown.
    static void SetUpTestSuite()
    {
        s_Host = std::make_unique<ServerIdentity>(makeServerIdentity());
        s_HostFiles = std::make_unique<PeerIdentityFiles>(*s_Host, ClientIdentityStore::instance()->certificatePem());
    }

    static void TearDownTestSuite()
    {
        s_HostFiles.reset();
        s_Host.reset();
    }

    void SetUp() override
    {
        // The fake tool prints kState through a heredoc; the quoted END delimiter stops the shell
        // from expanding the backslashes in the instance ids.
        m_Tools.setTool("cat <<'END'\n" + kState + "\nEND");
        // The preference object from get() outlives the fixture, so it is switched on here and
        // switched off again in TearDown.
        StreamingPreferences::get()->usbForwardingEnabled = true;

        SessionUsbForwarding::Context context;
        context.preferences = StreamingPreferences::get();
        context.computer = &m_Computer;
        context.backend = &m_Backend;
        // The session calls this whenever it publishes, so m_Published holds the state and status
        // text seen at each publication, in order; the same panel is returned every time.
        context.panel = [this] {
            m_Published.append({m_Usb->state(), m_Usb->statusText()});
            return &m_Panel;
        };
        context.toast = [this](const QString& text, int durationMs) { m_Toasts.append({text, durationMs}); };
        // The queue is shared with the session; results posted by the preflight wait in it until
        // drain() runs them.
        context.results = m_Results;
        m_Usb = std::make_unique<SessionUsbForwarding>(std::move(context));
        // The stream loop's part: what the preflight posts is run on this thread.
        m_DrainResults.callOnTimeout([this] { m_Results->drain(); });
        // Draining every 5 ms on this thread applies preflight outcomes; without the timer no
        // outcome would land and every wait for Idle or a toast would time out.
        m_DrainResults.start(5);
    }

    void TearDown() override
    {
        // The timer stops before the queue closes, so no drain runs against a closed queue.
        m_DrainResults.stop();
        m_Results->close();
        StreamingPreferences::get()->usbForwardingEnabled = false;
    }

    // The local test host with our identity and this answer for the USB
    // capability; the host record points at it.
    std::unique_ptr<TestHostProcess> startHost(const QJsonObject& usbAnswer)
    {
        // The host process serves the suite's identity from these files, which keeps it matching
        // the pinned certificate written into the host record below.
        writeFile(m_State.filePath(QStringLiteral("host-cert.pem")), s_Host->cert.toPem());
        writeFile(m_State.filePath(QStringLiteral("host-key.pem")), s_Host->key.toPem());
        TestHostOptions options;
        options.stateDir = m_State.path();
        options.pairedWithUs = true;
        // The scenario maps the endpoint path to the canned answer; other paths get the test
        // host's own defaults.
        options.scenario = QJsonObject{{"json_api", QJsonObject{{"api/v1/usb-forwarding", usbAnswer}}}};
        auto host = std::make_unique<TestHostProcess>(options);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(host->started());
        // The record's fields are written under its write lock, since the session reads the same
        // record through the context.
        QWriteLocker locker(&m_Computer.lock);
        m_Computer.activeAddress = host->address();
        m_Computer.activeHttpsPort = host->httpsPort();
        m_Computer.uuid = host->uuid();
        m_Computer.serverCert = host->cert();
        return host;
    }

    // The menu opens and the listing comes back.
    void openMenu()
    {
        // Scanning is published at once and the listing arrives later; the wait gives it up to 30
        // s to settle back to Idle.
        m_Usb->scanForMenu();
        EXPECT_EQ(m_Usb->state(), UMS_SCANNING);
        EXPECT_EQ(m_Usb->statusText(), QStringLiteral("Scanning"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_Usb->state() == UMS_IDLE; }, 30000));
    }

    static QJsonObject answer(int status, const QJsonObject& body)
    {
        // The host replies with this status and JSON body; for example answer(404, {{"error", "not
        // found"}}) yields a 404 with that body.
        return QJsonObject{{"status", status}, {"body", body}};
    }

    static inline std::unique_ptr<ServerIdentity> s_Host;
    static inline std::unique_ptr<PeerIdentityFiles> s_HostFiles;
    FakeUsbTools m_Tools;
    UsbForwardingBackend m_Backend;
    NvComputer m_Computer;
    OverlayMenuPanel m_Panel;
    QTemporaryDir m_State;
    std::shared_ptr<SessionResultQueue> m_Results = std::make_shared<SessionResultQueue>();
    QTimer m_DrainResults;
    std::unique_ptr<SessionUsbForwarding> m_Usb;
    QList<QPair<UsbMenuState, QString>> m_Published;
    QList<Toast> m_Toasts;
};

// Set only in the child run, to tell it that it is already inside the network namespace.
const char kInNamespaceVariable[] = "CORVANTIS_SESSION_USB_IN_NETNS";

} // namespace

TEST_F(SessionUsbTest, WithoutPlatformSupportTheRowSaysForwardingNeedsWindows)
{
    // The product's own tools of this build: no usbipd-win to find. The row
    // says what the settings page and the device dialog say, even when
    // switched on, and offers no scan.
    UsbForwarding::setLocalToolsForTest(UsbForwarding::LocalTools::product());
    // Even with the preference on, missing platform tools keep the state Unavailable through both
    // refresh and scan, and the text names the platform instead of the plain "Unavailable".
    StreamingPreferences::get()->usbForwardingEnabled = true;
    m_Usb->refreshUsbDeviceList();
    m_Usb->scanForMenu();
    EXPECT_EQ(m_Usb->state(), UMS_UNAVAILABLE);
    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("USB forwarding needs Windows."));
    EXPECT_EQ(m_Panel.usbStatusText, QStringLiteral("USB forwarding needs Windows."));
    EXPECT_FALSE(m_Panel.usbAvailable);
    EXPECT_FALSE(m_Panel.usbReadyToActivate);
}

TEST_F(SessionUsbTest, MenuListsSharedPluggedInDevicesOnly)
{
    openMenu();
    // Of the four entries, only 1-4 and 3-01 have both a bus id and a persisted GUID; the stick
    // has no bus id and the camera no GUID, so two rows remain in input order.
    ASSERT_EQ(m_Usb->devices().size(), 2);
    const UsbDeviceRow receiver = m_Usb->devices()[0];
    EXPECT_EQ(receiver.busId, QStringLiteral("1-4"));
    EXPECT_EQ(receiver.description, QStringLiteral("Receiver"));
    // Taken from the instance id: VID_046D&PID_C52B becomes "046D:C52B".
    EXPECT_EQ(receiver.vidPid, QStringLiteral("046D:C52B"));
    EXPECT_TRUE(receiver.supported);
    const UsbDeviceRow unnamed = m_Usb->devices()[1];
    EXPECT_EQ(unnamed.busId, QStringLiteral("3-01"));
    // An empty description is shown as "USB device".
    EXPECT_EQ(unnamed.description, QStringLiteral("USB device"));
    EXPECT_FALSE(unnamed.supported);

    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("2 available"));
    EXPECT_EQ(m_Panel.usbDevices.size(), 2);
    EXPECT_EQ(m_Panel.usbState, UMS_IDLE);
    EXPECT_TRUE(m_Panel.usbAvailable);
    EXPECT_TRUE(m_Panel.usbReadyToActivate);
    EXPECT_EQ(m_Panel.usbStatusText, QStringLiteral("2 available"));

    // The unsupported row is listed but cannot be chosen; unknown ids neither.
    for (const char* busId : {"3-01", "9-9"}) {
        // Both a listed-but-unsupported id and an unknown one give the same 3-second toast and
        // leave the state Idle.
        m_Usb->onUsbDeviceChosen(QString::fromLatin1(busId));
        ASSERT_FALSE(m_Toasts.isEmpty()) << busId;
        EXPECT_EQ(m_Toasts.last().text, QStringLiteral("This USB device cannot be forwarded.")) << busId;
        EXPECT_EQ(m_Toasts.last().durationMs, 3000);
        EXPECT_EQ(m_Usb->state(), UMS_IDLE) << busId;
    }

    // The USB page is showing when the listing changes: the panel takes the
    // height of its new rows at once.
    m_Panel.area = QRect(0, 0, 1920, 1080);
    // Showing the USB page before the listing changes is what lets the test see the panel resize
    // while visible.
    m_Panel.page = OverlayMenuPanel::kUsbPage;
    m_Panel.updatePlacement();
    m_Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Panel));
    const int heightWithTwoRows = m_Panel.geometry().height();

    // Only the unplugged and the unshared devices left: nothing to list.
    m_Tools.setTool("cat <<'END'\n" + QByteArray(kState).replace("\"1-4\"", "null").replace("\"3-01\"", "null") +
                    "\nEND");
    openMenu();
    EXPECT_TRUE(m_Usb->devices().isEmpty());
    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("No shared devices"));
    EXPECT_FALSE(m_Panel.usbReadyToActivate);
    EXPECT_EQ(m_Panel.page, OverlayMenuPanel::kUsbPage);
    EXPECT_LT(m_Panel.geometry().height(), heightWithTwoRows) << "the shown page kept the height of two rows";
    m_Panel.hide();

    // Switched off: unavailable, and choosing does nothing.
    StreamingPreferences::get()->usbForwardingEnabled = false;
    m_Usb->refreshUsbDeviceList();
    EXPECT_EQ(m_Usb->state(), UMS_UNAVAILABLE);
    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("Unavailable"));
    EXPECT_FALSE(m_Panel.usbAvailable);
    const qsizetype toasts = m_Toasts.size();
    m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
    EXPECT_EQ(m_Toasts.size(), toasts);
}

TEST_F(SessionUsbTest, PreflightOutcomesBecomeTheStatusAndAToast)
{
    using ServiceQuery = UsbForwarding::ServiceQuery;
    // Each case sets what the local service query reports and what the host answers; an empty
    // answer starts no host, as the driver outcome is expected from the local query alone.
    const struct {
        const char* what;
        ServiceQuery service;
        QJsonObject answer;
        const char* message;
    } cases[] = {
        {"driver stopped",
         ServiceQuery::DriverStopped,
         {},
         "The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows."},
        {"host without the endpoint", ServiceQuery::Ready, answer(404, {{"error", "not found"}}),
         "Update Duduveri to use automatic USB forwarding setup."},
        {"disabled on the host", ServiceQuery::Ready,
         answer(200, {{"version", 1}, {"enabled", false}, {"available", false}, {"reason", "disabled"}}),
         "Enable USB forwarding in Duduveri settings and restart the host."},
        {"unavailable on the host", ServiceQuery::Ready,
         answer(200, {{"version", 1}, {"enabled", true}, {"available", false}, {"reason", "driver missing"}}),
         "Host USB forwarding is unavailable. Check its driver and settings."},
        {"no usable answer", ServiceQuery::Ready, answer(500, {{"error", "oops"}}),
         "Could not check host USB forwarding. Try again."},
    };
    for (const auto& c : cases) {
        m_Tools.serviceAnswer = c.service;
        // Declared inside the loop, so each case's host stops at the end of its iteration before
        // the next one starts.
        std::unique_ptr<TestHostProcess> host;
        if (!c.answer.isEmpty()) {
            host = startHost(c.answer);
        }
        openMenu();
        m_Toasts.clear();
        m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
        // Choosing moves to Connecting synchronously, before any host reply; needsPumping stays
        // true while the preflight is pending.
        EXPECT_EQ(m_Usb->state(), UMS_CONNECTING) << c.what;
        EXPECT_EQ(m_Usb->statusText(), QStringLiteral("Checking host USB forwarding support")) << c.what;
        EXPECT_EQ(m_Panel.activeUsbBusId, QStringLiteral("1-4")) << c.what;
        EXPECT_TRUE(m_Usb->needsPumping()) << c.what;

        // A second device while the first is being checked.
        m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
        ASSERT_EQ(m_Toasts.size(), 1) << c.what;
        EXPECT_EQ(m_Toasts[0].text, QStringLiteral("Another USB device is already being forwarded.")) << c.what;

        // The outcome toast is the second one; it stays 5 s and also becomes the status text, with
        // no bus id forwarded and no tunnel left behind.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Toasts.size() == 2; }, 30000)) << c.what;
        EXPECT_EQ(m_Toasts[1].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(m_Toasts[1].durationMs, 5000) << c.what;
        EXPECT_EQ(m_Usb->state(), UMS_IDLE) << c.what;
        EXPECT_EQ(m_Usb->statusText(), QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(m_Panel.usbStatusText, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(m_Usb->forwardedBusId(), QString()) << c.what;
        EXPECT_FALSE(m_Usb->tunnelExists()) << c.what;
        EXPECT_FALSE(m_Usb->needsPumping()) << c.what;
        if (host) {
            // Confirms the host was really asked, so the outcome came from its answer.
            EXPECT_TRUE(host->waitForResponses(QStringLiteral("/api/v1/usb-forwarding"), 1)) << c.what;
        }
    }
}

TEST_F(SessionUsbTest, ReleaseDuringThePreflightCreatesNoTunnel)
{
    auto host = startHost(
        answer(200, {{"version", 1}, {"enabled", true}, {"available", true}, {"port", 9}, {"token", QString(kToken)}}));
    openMenu();
    m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
    m_Published.clear();
    // Release publishes Releasing first, then falls back to Idle with the device count, all before
    // the host has answered.
    m_Usb->onUsbReleaseRequested();
    ASSERT_GE(m_Published.size(), 2);
    EXPECT_EQ(m_Published[0].first, UMS_RELEASING);
    EXPECT_EQ(m_Published[0].second, QStringLiteral("Releasing"));
    EXPECT_EQ(m_Usb->state(), UMS_IDLE);
    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("2 available"));

    // The host answers "available" after the release: that answer counts
    // for nothing.
    ASSERT_TRUE(host->waitForResponses(QStringLiteral("/api/v1/usb-forwarding"), 1));
    // qWaitFor returns false when the second passes without a tunnel or toast, which is the
    // expected result: the late "available" answer is dropped.
    EXPECT_FALSE(QTest::qWaitFor([this] { return m_Usb->tunnelExists() || !m_Toasts.isEmpty(); }, 1000));
    EXPECT_EQ(m_Usb->state(), UMS_IDLE);

    // Nothing runs: release again does nothing.
    m_Published.clear();
    // With nothing pending, release publishes nothing.
    m_Usb->onUsbReleaseRequested();
    EXPECT_TRUE(m_Published.isEmpty());
}

// The tunnel's local end is 127.0.0.1:3240, so the whole road runs inside a
// network namespace of the test's own, where the forwarding service's
// stand-in plays that endpoint too.
TEST_F(SessionUsbTest, ChosenDeviceIsTunnelledAndReleased)
{
    // The outer run starts this same test again in its own network namespace with the variable
    // set, allowing it 120 s; an empty failure string means the child passed.
    if (!qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        bool available = false;
        const QString failure = failureInNetworkNamespace(
            kInNamespaceVariable, QStringLiteral("SessionUsbTest.ChosenDeviceIsTunnelledAndReleased"), 120000,
            &available);
        if (!available) {
            GTEST_SKIP() << "network namespaces are not available here";
        }
        EXPECT_EQ(failure, QString());
        return;
    }
    // Loopback starts down in a new namespace, and the tunnel's local end needs 127.0.0.1.
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}), 0);

    QTemporaryDir scripts;
    const QString script = scripts.filePath(QStringLiteral("peer.json"));
    // The script has the peer also listen on local port 3240, the endpoint the tunnel's local end
    // connects to.
    writeFile(script, QJsonDocument(QJsonObject{{"local", QJsonObject{{"port", 3240}}}}).toJson());
    ScriptPeer peer(QStringLiteral("usb_forwarding_peer.py"),
                    s_HostFiles->arguments() + QStringList{QStringLiteral("--script"), script});
    ASSERT_TRUE(peer.started()) << peer.standardError().toStdString();
    // Its local endpoint stands in for usbipd-win's.
    ASSERT_EQ(peer.waitForEvent("local").value("port").toInt(), 3240);
    // The host answer points forwarding at the peer's port and carries the token the request must
    // echo.
    auto host = startHost(answer(
        200,
        {{"version", 1}, {"enabled", true}, {"available", true}, {"port", peer.port()}, {"token", QString(kToken)}}));

    openMenu();
    m_Published.clear();
    m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_Usb->state() == UMS_CONNECTED; }, 30000))
        << m_Usb->statusText().toStdString();
    QStringList statuses;
    for (const auto& published : m_Published) {
        statuses << published.second;
    }
    // Exactly these three publications, in this order, from the choice to the established tunnel.
    EXPECT_EQ(statuses, (QStringList{"Checking host USB forwarding support", "Connecting", "Connected"}));
    ASSERT_EQ(m_Toasts.size(), 1);
    EXPECT_EQ(m_Toasts[0].text, QStringLiteral("USB tunnel connected. Check device availability on the host."));
    EXPECT_EQ(m_Toasts[0].durationMs, 4000);
    EXPECT_EQ(m_Panel.activeUsbBusId, QStringLiteral("1-4"));
    EXPECT_FALSE(m_Panel.usbReadyToActivate);
    // The peer reports the received line hex-encoded; decoded, it must match these bytes exactly,
    // key order and trailing newline included.
    const QByteArray request = QByteArray::fromHex(peer.waitForEvent("request").value("line").toString().toLatin1());
    EXPECT_EQ(request, R"({"busid":"1-4","op":"forward","token":")" + kToken + "\"}\n");

    // Opening the menu again keeps the connection and its status.
    m_Usb->scanForMenu();
    EXPECT_EQ(m_Usb->state(), UMS_CONNECTED);
    m_Usb->onUsbDeviceChosen(QStringLiteral("1-4"));
    EXPECT_EQ(m_Toasts.last().text, QStringLiteral("Another USB device is already being forwarded."));

    m_Published.clear();
    // Release tears the tunnel down synchronously: the tunnel is gone, the state is Idle and the
    // panel has no active bus id once the call returns.
    m_Usb->onUsbReleaseRequested();
    ASSERT_GE(m_Published.size(), 2);
    EXPECT_EQ(m_Published[0].first, UMS_RELEASING);
    EXPECT_EQ(m_Published[0].second, QStringLiteral("Releasing"));
    EXPECT_FALSE(m_Usb->tunnelExists());
    EXPECT_EQ(m_Usb->state(), UMS_IDLE);
    EXPECT_EQ(m_Usb->statusText(), QStringLiteral("2 available"));
    EXPECT_EQ(m_Panel.activeUsbBusId, QString());
    // Both ends of the tunnel saw it close.
    EXPECT_FALSE(peer.waitForEvent("done").isEmpty());
    EXPECT_FALSE(peer.waitForEvent("done").isEmpty());
}
