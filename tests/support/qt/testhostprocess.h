// The local test host (tools/testhost, a separate Python program) as a child
// process on loopback, with its JSON-lines event log read as it grows. Every
// C++ test of the client that needs the host starts it through this class.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// How long to wait for an awaited event in the host's log, however many other
// lines it writes meanwhile (a streaming host logs all the time). Generous,
// because a busy CI machine may take seconds to start Python and make the
// host's key; a test only waits this long when something is already wrong.
constexpr int kTestHostLogWaitMs = 60000;

// The test host's source folder (its package runs with this as PYTHONPATH).
QString testHostDir();

// False when the tree has no test host; tests then skip.
bool testHostAvailable();

struct TestHostOptions {
    QString stateDir; // keeps the host's certificate and paired clients; empty: a folder of its own
    QString address;  // listen address (IPv4 or IPv6); empty: 127.0.0.1
    QString uuid;     // empty: the test host's default
    QString name;
    quint16 httpPort = 0; // 0: any free port
    quint16 httpsPort = 0;
    quint16 rtspPort = 0;      // 0: the host's default
    bool pairedWithUs = false; // this client's certificate is paired before start
    bool logSecrets = false;   // the host logs the launch keys it is handed
    int runningApp = 0;
    bool streaming = false; // the host's streaming side answers RTSP and streams after a launch
    QJsonObject scenario;   // written to the state folder and passed as --scenario
    QString scenarioFile;   // an existing scenario file (when scenario is empty)
    QStringList faults;     // JSON fault objects
    QStringList runUnder;   // a command the host runs under, e.g. ip netns exec <namespace>
    bool control = false;   // the host answers the test's control requests (cue below)
};

class TestHostProcess
{
public:
    using EventMatch = std::function<bool(const QJsonObject&)>;

    explicit TestHostProcess(const TestHostOptions& options = {});
    ~TestHostProcess();

    TestHostProcess(const TestHostProcess&) = delete;
    TestHostProcess& operator=(const TestHostProcess&) = delete;

    // Ends the host and waits until its ports are closed.
    void stop();

    bool started() const { return m_HttpPort != 0 && !m_Cert.isNull(); }
    quint16 httpPort() const { return m_HttpPort; }
    quint16 httpsPort() const { return m_HttpsPort; }
    QString uuid() const { return m_Uuid; }
    QSslCertificate cert() const { return m_Cert; }
    QString stateDir() const { return m_StateDir; }
    // Where the host listens: the listen address it was given, else 127.0.0.1.
    NvEndpoint address() const { return NvEndpoint(m_ListenAddress, m_HttpPort); }
    QString addressText() const { return address().toString(); }

    // Reads what the host has logged so far, without waiting.
    const QList<QJsonObject>& events();

    // Answered requests for path (optionally over one scheme) logged so far.
    // The log can trail the answers the client already has: wait with
    // waitForResponses before expecting a count above zero.
    int answered(const QString& path, const QString& scheme = QString());

    // The first event (old or new) that matches; an empty object when the log stalls.
    QJsonObject waitForEvent(const EventMatch& match);

    // The next response event for path.
    QJsonObject waitForResponse(const QString& path);

    // Waits until the host has answered count requests for path (it logs a
    // request before answering it); false when its log stalls.
    bool waitForResponses(const QString& path, int count);

    // Has the running stream send one host message now, e.g.
    // {"kind": "rumble", "controller": 0, "low": 1, "high": 2} (byte strings
    // as hex); needs the streaming side and TestHostOptions::control. True
    // when the host sent it. Blocks without running Qt's event loop.
    bool cue(const QJsonObject& message);
    // Any other control request of the running stream, e.g. "faults" with
    // {"video": {"loss": 0.05}} to change its datagram faults from now on.
    bool streamControl(const QString& action, const QJsonObject& body);
    // The running stream's state ("frames_sent", "fault_counts", ...); empty
    // when the host gave none.
    QJsonObject streamState();
    // A control request of the host itself, e.g. "release" to let the answers
    // held by "hold" faults go out. True when the host answered 200.
    bool control(const QString& command, const QJsonObject& body = QJsonObject());

    // Waits until the host has answered `count` requests for path, then
    // returns the request events for it, in order.
    QList<QJsonObject> requests(const QString& path, int count = 1);

private:
    bool readMore(const QDeadlineTimer& deadline);
    void parseLines();

    std::unique_ptr<QTemporaryDir> m_OwnStateDir; // outlives the process
    QString m_StateDir;
    QString m_ListenAddress;
    QProcess m_Process;
    QList<QJsonObject> m_Events;
    qsizetype m_Next = 0;
    quint16 m_HttpPort = 0;
    quint16 m_HttpsPort = 0;
    QString m_Uuid;
    QSslCertificate m_Cert;
};
