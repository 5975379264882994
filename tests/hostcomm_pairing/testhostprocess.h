// The local test host (tools/testhost, a separate Python program) as a child
// process on free loopback ports, configured per test, with its JSON-lines
// event log read from its standard output.
#pragma once

#include "hostcomm/identity.h"
#include "hostcomm/nvaddress.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#ifndef CORVANTIS_SOURCE_DIR
#error "CORVANTIS_SOURCE_DIR must name the source tree"
#endif

struct TestHostOptions
{
    QString pin = QStringLiteral("1234");
    QString flavor;                 // empty: the host's default
    QStringList faults;             // each a fault as JSON text
    bool clientAlreadyPaired = false;
    QJsonObject scenario;           // extra scenario members (pair_name, json_api, ...)
};

class TestHostProcess
{
public:
    static QString sourceDir() { return QStringLiteral(CORVANTIS_SOURCE_DIR "/tools/testhost"); }

    explicit TestHostProcess(const TestHostOptions& options = {})
    {
        if (options.clientAlreadyPaired) {
            ClientIdentityStore* identity = ClientIdentityStore::instance();
            const QJsonObject paired{
                {QStringLiteral("uniqueid"), identity->uniqueId()},
                {QStringLiteral("cert"), QString::fromLatin1(identity->certificatePem())}};
            writeJson(QStringLiteral("paired-clients.json"), QJsonDocument(QJsonArray{paired}));
        }

        QStringList args = {QStringLiteral("-m"), QStringLiteral("testhost"),
                            QStringLiteral("--http-port"), QStringLiteral("0"),
                            QStringLiteral("--https-port"), QStringLiteral("0"),
                            QStringLiteral("--state-dir"), m_StateDir.path(),
                            QStringLiteral("--pin"), options.pin,
                            QStringLiteral("--no-stream"), QStringLiteral("--events"),
                            QStringLiteral("-")};
        if (!options.scenario.isEmpty()) {
            const QString path = writeJson(QStringLiteral("scenario.json"),
                                           QJsonDocument(options.scenario));
            args << QStringLiteral("--scenario") << path;
        }
        if (!options.flavor.isEmpty()) {
            args << QStringLiteral("--flavor") << options.flavor;
        }
        for (const QString& fault : options.faults) {
            args << QStringLiteral("--fault") << fault;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), sourceDir());
        env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        m_Process.setProcessEnvironment(env);
        m_Process.setWorkingDirectory(sourceDir());
        m_Process.start(QStringLiteral("/usr/bin/python3"), args);

        const QJsonObject ready = waitForEvent([](const QJsonObject& e) {
            return e[QStringLiteral("event")] == QStringLiteral("ready");
        });
        m_HttpPort = static_cast<quint16>(ready[QStringLiteral("http_port")].toInt());
        m_HttpsPort = static_cast<quint16>(ready[QStringLiteral("https_port")].toInt());
        QFile certFile(m_StateDir.filePath(QStringLiteral("host-cert.pem")));
        if (certFile.open(QIODevice::ReadOnly)) {
            m_Cert = QSslCertificate(certFile.readAll(), QSsl::Pem);
        }
    }

    ~TestHostProcess()
    {
        m_Process.terminate();
        if (!m_Process.waitForFinished(10000)) {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }

    bool started() const { return m_HttpPort != 0 && !m_Cert.isNull(); }
    quint16 httpPort() const { return m_HttpPort; }
    quint16 httpsPort() const { return m_HttpsPort; }
    QSslCertificate cert() const { return m_Cert; }
    NvEndpoint address() const { return NvEndpoint(QStringLiteral("127.0.0.1"), m_HttpPort); }

    // The next event (from where the last match left off) that matches; an
    // empty object when the log stalls for a minute (a busy machine may take
    // seconds to start Python; a test only waits that long when already failing).
    QJsonObject waitForEvent(const std::function<bool(const QJsonObject&)>& match)
    {
        for (;;) {
            while (m_Next < m_Events.size()) {
                const QJsonObject event = m_Events[m_Next++];
                if (match(event)) {
                    return event;
                }
            }
            if (!readMore()) {
                return {};
            }
        }
    }

    // Waits until the host has answered count requests for path (the host
    // logs a request before it answers it); false when the log stalls.
    bool waitForResponses(const QString& path, int count)
    {
        for (;;) {
            int answered = 0;
            for (const QJsonObject& e : std::as_const(m_Events)) {
                answered += e[QStringLiteral("event")] == QStringLiteral("response") &&
                            e[QStringLiteral("path")] == path;
            }
            if (answered >= count) {
                return true;
            }
            if (!readMore()) {
                return false;
            }
        }
    }

    // Waits for the host's response event for path and returns it.
    QJsonObject waitForResponse(const QString& path)
    {
        return waitForEvent([&path](const QJsonObject& e) {
            return e[QStringLiteral("event")] == QStringLiteral("response") &&
                   e[QStringLiteral("path")] == path;
        });
    }

    // Every event read so far.
    const QList<QJsonObject>& events() const { return m_Events; }

private:
    bool readMore()
    {
        if (!m_Process.canReadLine() && !m_Process.waitForReadyRead(60000)) {
            return false;
        }
        while (m_Process.canReadLine()) {
            const QJsonDocument doc = QJsonDocument::fromJson(m_Process.readLine());
            if (doc.isObject()) {
                m_Events.append(doc.object());
            }
        }
        return true;
    }

    QString writeJson(const QString& name, const QJsonDocument& doc)
    {
        const QString path = m_StateDir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(doc.toJson());
        }
        return path;
    }

    QTemporaryDir m_StateDir;
    QProcess m_Process;
    QList<QJsonObject> m_Events;
    qsizetype m_Next = 0;
    quint16 m_HttpPort = 0;
    quint16 m_HttpsPort = 0;
    QSslCertificate m_Cert;
};
