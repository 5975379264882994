// The local test host (tools/testhost, a separate Python program) as a child
// process on loopback, with its JSON-lines event log read as it grows.
#pragma once

#include "hostcomm/identity.h"
#include "hostcomm/nvaddress.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <functional>

// Built by joining the CORVANTIS_SOURCE_DIR macro and the literal at compile time; it serves as
// both PYTHONPATH and the working directory, so that `-m testhost` finds the package inside it.
inline const QString kTestHostDir = QStringLiteral(CORVANTIS_SOURCE_DIR "/tools/testhost");

// Looks only for the package's entry file; whether /usr/bin/python3 exists is not checked here.
inline bool testHostAvailable()
{
    return QFileInfo::exists(kTestHostDir + QStringLiteral("/testhost/__main__.py"));
}

// Each empty string, zero or false leaves its command-line flag out, except the two ports, which
// are always passed.
struct TestHostOptions
{
    QString stateDir;           // keeps the host's certificate and paired clients
    QString address;            // listen address; empty: 127.0.0.1
    QString uuid;               // empty: the test host's default
    QString name;
    // Passed as given; the port actually in use is read back from the host's ready event.
    quint16 httpPort = 0;       // 0: any free port
    quint16 httpsPort = 0;
    // Writes stateDir/paired-clients.json before the process starts, replacing any earlier file
    // with a one-entry array; stateDir must already exist, or the open fails and nothing is
    // written.
    bool pairedWithUs = false;  // this client's certificate is paired before start
    int runningApp = 0;
    QString scenarioFile;
    // Each entry becomes its own --fault argument, in list order.
    QStringList faults;         // JSON fault objects
};

class TestHostProcess
{
public:
    // Blocks until the host logs its ready event, or until 60 s pass with no output; in that case
    // the ports stay 0, and started() reports false.
    explicit TestHostProcess(const TestHostOptions& options)
    {
        if (options.pairedWithUs) {
            ClientIdentityStore* identity = ClientIdentityStore::instance();
            const QJsonObject paired{
                {QStringLiteral("uniqueid"), identity->uniqueId()},
                {QStringLiteral("cert"), QString::fromLatin1(identity->certificatePem())}};
            QFile file(options.stateDir + QStringLiteral("/paired-clients.json"));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write(QJsonDocument(QJsonArray{paired}).toJson());
            }
        }

        QStringList args = {QStringLiteral("-m"), QStringLiteral("testhost"),
                            QStringLiteral("--http-port"), QString::number(options.httpPort),
                            QStringLiteral("--https-port"), QString::number(options.httpsPort),
                            QStringLiteral("--state-dir"), options.stateDir,
                            QStringLiteral("--no-stream"), QStringLiteral("--events"),
                            QStringLiteral("-")};
        if (!options.address.isEmpty()) {
            args << QStringLiteral("--address") << options.address;
        }
        if (!options.scenarioFile.isEmpty()) {
            args << QStringLiteral("--scenario") << options.scenarioFile;
        }
        if (!options.uuid.isEmpty()) {
            args << QStringLiteral("--uuid") << options.uuid;
        }
        if (!options.name.isEmpty()) {
            args << QStringLiteral("--name") << options.name;
        }
        if (options.runningApp != 0) {
            args << QStringLiteral("--running-app") << QString::number(options.runningApp);
        }
        for (const QString& fault : options.faults) {
            args << QStringLiteral("--fault") << fault;
        }
        // insert replaces any PYTHONPATH the test run inherited, so only the test host directory
        // is added; the other variable keeps Python from writing bytecode caches into the source
        // tree.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), kTestHostDir);
        env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        m_Process.setProcessEnvironment(env);
        m_Process.setWorkingDirectory(kTestHostDir);
        // The start is asynchronous. If python3 cannot be started, waitForReadyRead fails at once,
        // and `ready` below is an empty object.
        m_Process.start(QStringLiteral("/usr/bin/python3"), args);

        // This moves m_Next past every event up to the ready one, but they stay in m_Events, where
        // events() and answered() still see them.
        const QJsonObject ready = waitForEvent(
            [](const QJsonObject& e) { return e[QStringLiteral("event")] == QLatin1String("ready"); });
        // A missing field reads as 0, which is how started() detects a host that never became
        // ready.
        m_HttpPort = static_cast<quint16>(ready[QStringLiteral("http_port")].toInt());
        m_HttpsPort = static_cast<quint16>(ready[QStringLiteral("https_port")].toInt());
        m_Uuid = ready[QStringLiteral("uuid")].toString();
        // Read after the ready event; if the file is absent, m_Cert stays null, and started() is
        // false.
        QFile certFile(options.stateDir + QStringLiteral("/host-cert.pem"));
        if (certFile.open(QIODevice::ReadOnly)) {
            m_Cert = QSslCertificate(certFile.readAll(), QSsl::Pem);
        }
    }

    ~TestHostProcess() { stop(); }

    TestHostProcess(const TestHostProcess&) = delete;
    TestHostProcess& operator=(const TestHostProcess&) = delete;

    // Ends the host and waits until its ports are closed.
    void stop()
    {
        // Does nothing when the process is not running, so the destructor is harmless after an
        // explicit stop().
        if (m_Process.state() == QProcess::NotRunning) {
            return;
        }
        // Allows a graceful exit for up to 10 s, then kills the process and waits up to 5 s more.
        m_Process.terminate();
        if (!m_Process.waitForFinished(10000)) {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }

    bool started() const { return m_HttpPort != 0 && !m_Cert.isNull(); }
    quint16 httpPort() const { return m_HttpPort; }
    quint16 httpsPort() const { return m_HttpsPort; }
    QString uuid() const { return m_Uuid; }
    QSslCertificate cert() const { return m_Cert; }
    // Always loopback, even when options.address named another listen address.
    NvEndpoint address() const { return NvEndpoint(QStringLiteral("127.0.0.1"), m_HttpPort); }
    QString addressText() const { return QStringLiteral("127.0.0.1:%1").arg(m_HttpPort); }

    // Reads what the host has logged so far, without waiting.
    const QList<QJsonObject>& events()
    {
        // Appends to the same list that is returned, so iterators taken before a later call are
        // not kept across it.
        parseLines();
        return m_Events;
    }

    // Answered requests for path (optionally over one scheme) logged so far.
    int answered(const QString& path, const QString& scheme = QString())
    {
        int count = 0;
        for (const QJsonObject& e : events()) {
            if (e[QStringLiteral("event")] == QLatin1String("response") &&
                e[QStringLiteral("path")] == path &&
                (scheme.isEmpty() || e[QStringLiteral("scheme")] == scheme)) {
                count++;
            }
        }
        return count;
    }

    // The first event (old or new) that matches; an empty object when the log stalls.
    QJsonObject waitForEvent(const std::function<bool(const QJsonObject&)>& match)
    {
        // m_Next is shared between calls: every event examined here is consumed, matching or not,
        // so a later wait cannot find an event that an earlier wait already passed over.
        for (;;) {
            while (m_Next < m_Events.size()) {
                const QJsonObject event = m_Events[m_Next++];
                if (match(event)) {
                    return event;
                }
            }
            // Lines already buffered are parsed without waiting. Otherwise the loop waits up to 60
            // s for output, and it gives up at once if the process has exited.
            if (!m_Process.canReadLine() && !m_Process.waitForReadyRead(60000)) {
                return {};
            }
            parseLines();
        }
    }

private:
    void parseLines()
    {
        // A partial last line stays buffered until its newline arrives; lines that are not JSON
        // objects are dropped.
        while (m_Process.canReadLine()) {
            const QJsonDocument doc = QJsonDocument::fromJson(m_Process.readLine());
            if (doc.isObject()) {
                m_Events.append(doc.object());
            }
        }
    }

    QProcess m_Process;
    QList<QJsonObject> m_Events;
    // Index of the first event that waitForEvent has not examined yet.
    qsizetype m_Next = 0;
    quint16 m_HttpPort = 0;
    quint16 m_HttpsPort = 0;
    QString m_Uuid;
    QSslCertificate m_Cert;
};
