// USB forwarding during a whole stream from the local test host: the overlay
// menu's USB rows clicked in the running stream, the session's USB control
// called in the stream loop, the host's capability answer changed while the
// stream runs (its fault control requests), and the tunnel to the host's
// forwarding service (tests/support/python/usb_forwarding_peer.py), which
// also plays usbipd-win's local endpoint. That endpoint is the fixed
// 127.0.0.1:3240, so the whole stream runs in a network namespace of the
// test's own. What the USB page says and every toast are read from the log.
#include "fakeusbtools.h"
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "qtprinters.h"
#include "scriptpeer.h"
#include "selfinnamespace.h"
#include "streaming/features/usb/sessionusb.h"
#include "streamloopdriver.h"

#include <QDir>
#include <QJsonArray>

using namespace streamloop;

namespace {

const QByteArray kToken = QByteArray(32, '\x5a').toHex();
const char kCapabilityCommand[] = "api/v1/usb-forwarding";
const char kInNamespaceVariable[] = "CORVANTIS_USB_STREAM_IN_NETNS";

// One shared, plugged-in device, as the stand-in usbipd tool lists it.
const QByteArray kToolState = R"({"Devices":[
  {"BusId":"1-4","Description":"Receiver","InstanceId":"USB\\VID_046D&PID_C52B\\1","IsForced":false,
   "PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","ClientIPAddress":null}]})";

// The log's USB status and toast lines after its first `from` lines.
QStringList usbLines(const SdlLogCapture& log, qsizetype from)
{
    QStringList found;
    const QStringList lines = log.lines();
    for (qsizetype i = from; i < lines.size(); i++) {
        if (lines[i].startsWith(QLatin1String("USB forwarding "))) {
            found << lines[i];
        }
    }
    return found;
}

QString status(UsbMenuState state, const char* text)
{
    return QStringLiteral("USB forwarding status %1: %2").arg(int(state)).arg(QString::fromUtf8(text));
}

QString toast(int durationMs, const char* text)
{
    return QStringLiteral("USB forwarding toast for %1 ms: %2").arg(durationMs).arg(QString::fromUtf8(text));
}

QJsonObject capabilityFault(const char* kind, const QJsonObject& members = {})
{
    QJsonObject fault = members;
    fault.insert("kind", kind);
    fault.insert("command", kCapabilityCommand);
    fault.insert("times", 1);
    return fault;
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

const QString kAvailable = status(UMS_IDLE, "1 available");
const QString kChecking = status(UMS_CONNECTING, "Checking host USB forwarding support");
const QString kConnecting = status(UMS_CONNECTING, "Connecting");
const QString kConnected = status(UMS_CONNECTED, "Connected");
const QString kReleasing = status(UMS_RELEASING, "Releasing");
const QString kTunnelToast = toast(4000, "USB tunnel connected. Check device availability on the host.");

class UsbStreamTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        m_Tools.setTool("cat <<'END'\n" + kToolState + "\nEND");
        SP::get()->usbForwardingEnabled = true;
        SP::get()->overlayMenuPosition = SP::OMP_TOP_EDGE;
        m_HostControl = true;
        m_Prepare = [this](Session& session) { m_Session = &session; };
    }

    void TearDown() override
    {
        SP::get()->usbForwardingEnabled = false;
        StreamLoopTest::TearDown();
    }

    // Waits until the log holds `line` among the USB lines after `from`.
    bool waitForUsbLine(qsizetype from, const QString& line)
    {
        return eventually([&] { return usbLines(m_Log, from).contains(line); });
    }

    // Runs a call of the session's USB control in the stream loop.
    bool inLoop(const std::function<void(SessionUsbForwarding&)>& call)
    {
        return runInStreamLoop(*m_Session, [this, call] { call(*m_Session->usbForwarding()); });
    }

    // Chooses the device and waits for the outcome's last line.
    void chooseAndWait(const QString& last)
    {
        ASSERT_TRUE(inLoop([](SessionUsbForwarding& usb) { usb.onUsbDeviceChosen(QStringLiteral("1-4")); }));
        ASSERT_TRUE(waitForUsbLine(m_From, last)) << usbLines(m_Log, m_From).join('\n').toStdString();
    }

    // Where the lines of the next step begin.
    void mark() { m_From = m_Log.lines().size(); }

    FakeUsbTools m_Tools;
    SdlLogCapture m_Log;
    Session* m_Session = nullptr;
    qsizetype m_From = 0;
};

} // namespace

TEST_F(UsbStreamTest, DeviceIsForwardedFromTheMenuAndEveryHostAnswerShows)
{
    if (!qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        bool available = false;
        const QString failure = failureInNetworkNamespace(
            kInNamespaceVariable, QStringLiteral("UsbStreamTest.DeviceIsForwardedFromTheMenuAndEveryHostAnswerShows"),
            300000, &available);
        if (!available) {
            GTEST_SKIP() << "network namespaces are not available here";
        }
        EXPECT_EQ(failure, QString());
        return;
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}), 0);

    // The host's identity, which its forwarding service presents too.
    const ServerIdentity identity = makeServerIdentity();
    QTemporaryDir hostState;
    writeFile(hostState.filePath(QStringLiteral("host-cert.pem")), identity.cert.toPem());
    writeFile(hostState.filePath(QStringLiteral("host-key.pem")), identity.key.toPem());
    m_HostStateDir = hostState.path();
    const PeerIdentityFiles peerFiles(identity, ClientIdentityStore::instance()->certificatePem());
    const QString script = m_Dir.filePath(QStringLiteral("peer.json"));
    writeFile(script, QJsonDocument(QJsonObject{{"host", QJsonObject{{"send", hex("HOST")}}},
                                                {"local", QJsonObject{{"port", 3240}, {"send", hex("LOCAL")}}}})
                          .toJson());
    ScriptPeer peer(QStringLiteral("usb_forwarding_peer.py"),
                    peerFiles.arguments() + QStringList{QStringLiteral("--script"), script});
    ASSERT_TRUE(peer.started()) << peer.standardError().toStdString();
    ASSERT_EQ(peer.waitForEvent("local").value("port").toInt(), 3240);
    m_ScenarioAdditions["json_api"] =
        QJsonObject{{kCapabilityCommand, QJsonObject{{"status", 200},
                                                     {"body", QJsonObject{{"version", 1},
                                                                          {"enabled", true},
                                                                          {"available", true},
                                                                          {"port", peer.port()},
                                                                          {"token", QString(kToken)}}}}}};
    const QByteArray request = R"({"busid":"1-4","op":"forward","token":")" + kToken + "\"}\n";

    // Each tunnel's two ends report what crossed once it is released.
    auto expectTunnelCarriedBothWays = [&peer](const char* which) {
        for (int i = 0; i < 2; i++) {
            const QJsonObject done = peer.waitForEvent("done");
            const bool host = done.value("side").toString() == QLatin1String("host");
            EXPECT_EQ(QByteArray::fromHex(done.value("head").toString().toLatin1()),
                      QByteArray(host ? "LOCAL" : "HOST"))
                << which << ", " << (host ? "host" : "local") << " side";
        }
    };

    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(focusWindow(window));
        const QRect area = windowArea(window);
        ASSERT_TRUE(area.isValid());
        const QString shown = QStringLiteral("Qt overlay menu shown at");
        const QString closed = QStringLiteral("Qt overlay menu closed");

        // The menu's rows, clicked: USB Devices (under Host Files) and the
        // device on its page, which is forwarded; clicked again, released.
        mark();
        ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+o"}));
        ASSERT_TRUE(eventually([&] { return m_Log.count(shown) == 1; }));
        ASSERT_TRUE(waitForUsbLine(m_From, kAvailable));
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + menuRowCentre(area, 4) + QStringList{"click", "1"}));
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + menuRowCentre(area, 0) + QStringList{"click", "1"}));
        ASSERT_TRUE(waitForUsbLine(m_From, kTunnelToast)) << usbLines(m_Log, m_From).join('\n').toStdString();
        EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{status(UMS_SCANNING, "Scanning"), kAvailable, kChecking,
                                                        kConnecting, kConnected, kTunnelToast}));
        EXPECT_EQ(QByteArray::fromHex(peer.waitForEvent("request").value("line").toString().toLatin1()), request);
        EXPECT_TRUE(eventually([&] { return showsToast(window, QDir::current().absoluteFilePath("usb-toast.png")); }))
            << "the toast is not on the stream";

        // Another device while one is forwarded (the page offers none: the
        // call stands for it).
        mark();
        ASSERT_TRUE(inLoop([](SessionUsbForwarding& usb) { usb.onUsbDeviceChosen(QStringLiteral("1-4")); }));
        EXPECT_EQ(usbLines(m_Log, m_From), QStringList{toast(3000, "Another USB device is already being forwarded.")});

        mark();
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + menuRowCentre(area, 0) + QStringList{"click", "1"}));
        ASSERT_TRUE(waitForUsbLine(m_From, kAvailable));
        EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{kReleasing, kAvailable}));
        expectTunnelCarriedBothWays("released by a click");
        ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+o"}));
        ASSERT_TRUE(eventually([&] { return m_Log.count(closed) == 1; }));

        // Everything from here happens while the menu is closed, which must
        // not hold back the preflight's end or the tunnel's signals.
        // The host's answers, changed while the stream runs: each one's
        // message is the status and a toast.
        const struct {
            const char* what;
            QJsonObject fault;
            const char* message;
        } answers[] = {
            {"no endpoint",
             capabilityFault("http_status",
                             {{"status", 404}, {"content_type", "application/json"}, {"body", R"({"error":"none"})"}}),
             "Update Duduveri to use automatic USB forwarding setup."},
            {"disabled",
             capabilityFault("body",
                             {{"content_type", "application/json"},
                              {"body", R"({"version":1,"enabled":false,"available":false,"reason":"disabled"})"}}),
             "Enable USB forwarding in Duduveri settings and restart the host."},
            {"no answer", capabilityFault("drop"), "Could not check host USB forwarding. Try again."},
        };
        for (const auto& answer : answers) {
            ASSERT_TRUE(host.control("fault", answer.fault)) << answer.what;
            mark();
            chooseAndWait(toast(5000, answer.message));
            // The stop shows the resting status before the message replaces it.
            EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{kChecking, kAvailable, status(UMS_IDLE, answer.message),
                                                            toast(5000, answer.message)}))
                << answer.what;
        }

        // Released while the host holds its answer: no tunnel comes of the
        // answer "available" that follows. The next choice is the only one
        // the service sees.
        ASSERT_TRUE(host.control("fault", capabilityFault("hold")));
        mark();
        chooseAndWait(kChecking);
        ASSERT_TRUE(waitForHostEvent(host, [](const QJsonObject& e) {
            return e.value("event") == QLatin1String("fault") && e.value("kind") == QLatin1String("hold");
        }));
        ASSERT_TRUE(inLoop([](SessionUsbForwarding& usb) { usb.onUsbReleaseRequested(); }));
        EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{kChecking, kReleasing, kAvailable}));
        const int answered = host.answered(QStringLiteral("/api/v1/usb-forwarding"));
        ASSERT_TRUE(host.control("release"));
        ASSERT_TRUE(host.waitForResponses(QStringLiteral("/api/v1/usb-forwarding"), answered + 1));

        mark();
        chooseAndWait(kTunnelToast);
        EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{kChecking, kConnecting, kConnected, kTunnelToast}));
        const QJsonObject lastRequest = peer.waitForEvent("request");
        EXPECT_EQ(QByteArray::fromHex(lastRequest.value("line").toString().toLatin1()), request)
            << "the service's errors: " << peer.standardError().toStdString();
        mark();
        ASSERT_TRUE(inLoop([](SessionUsbForwarding& usb) { usb.onUsbReleaseRequested(); }));
        EXPECT_EQ(usbLines(m_Log, m_From), (QStringList{kReleasing, kAvailable}));
        expectTunnelCarriedBothWays("released by a call");
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(usbLines(m_Log, 0).join('\n')));
    }
}
