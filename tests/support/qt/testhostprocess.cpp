/*
 * Starts the Python test host as a child process and follows the JSON events it prints one per
 * line on standard output. The constructor writes any state files, builds the command line, then
 * blocks until a "ready" event gives the ports and uuid, and loads the host certificate from the
 * state directory. Events pile up in m_Events: waitForEvent consumes them through the m_Next
 * cursor, while answered and requests scan all of them whatever the cursor says. Control and state
 * calls are plain HTTP requests to the host's HTTP port on the local host under /_testhost/, and
 * stop, also run by the destructor, ends the child.
 */
#include "testhostprocess.h"

#include "hostcomm/identity.h"
#include "testpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

namespace {

void writeJson(const QString& path, const QJsonDocument& document)
{
    QFile file(path);
    // When the file cannot be opened nothing is written, and the host starts without it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(document.toJson());
    }
}

} // namespace

QString testHostDir()
{
    return QString::fromStdString(corvantisTestSourcePath("tools/testhost"));
}

bool testHostAvailable()
{
    return QFileInfo::exists(testHostDir() + QStringLiteral("/testhost/__main__.py"));
}

TestHostProcess::TestHostProcess(const TestHostOptions& options)
    : m_StateDir(options.stateDir),
      m_ListenAddress(options.address.isEmpty() ? QStringLiteral("127.0.0.1") : options.address)
{
    // With no state directory given, a temporary one is owned here, and it goes away with this
    // object.
    if (m_StateDir.isEmpty()) {
        m_OwnStateDir = std::make_unique<QTemporaryDir>();
        m_StateDir = m_OwnStateDir->path();
    }
    // Lists this client's unique id and PEM certificate as the one entry of paired-clients.json,
    // written before the host starts.
    if (options.pairedWithUs) {
        ClientIdentityStore* identity = ClientIdentityStore::instance();
        const QJsonObject paired{{QStringLiteral("uniqueid"), identity->uniqueId()},
                                 {QStringLiteral("cert"), QString::fromLatin1(identity->certificatePem())}};
        writeJson(m_StateDir + QStringLiteral("/paired-clients.json"), QJsonDocument(QJsonArray{paired}));
    }
    QString scenarioFile = options.scenarioFile;
    // An inline scenario wins over scenarioFile: it is written into the state directory and that
    // path is passed instead.
    if (!options.scenario.isEmpty()) {
        scenarioFile = m_StateDir + QStringLiteral("/scenario.json");
        writeJson(scenarioFile, QJsonDocument(options.scenario));
    }

    // "--events -" sends the event lines to standard output, which is the channel parseLines
    // reads.
    QStringList args = {QStringLiteral("-m"),           QStringLiteral("testhost"),
                        QStringLiteral("--http-port"),  QString::number(options.httpPort),
                        QStringLiteral("--https-port"), QString::number(options.httpsPort),
                        QStringLiteral("--state-dir"),  m_StateDir,
                        QStringLiteral("--events"),     QStringLiteral("-")};
    if (!options.streaming) {
        args << QStringLiteral("--no-stream");
    }
    if (options.rtspPort != 0) {
        args << QStringLiteral("--rtsp-port") << QString::number(options.rtspPort);
    }
    if (options.logSecrets) {
        args << QStringLiteral("--log-secrets");
    }
    if (!options.address.isEmpty()) {
        args << QStringLiteral("--address") << options.address;
    }
    if (!scenarioFile.isEmpty()) {
        args << QStringLiteral("--scenario") << scenarioFile;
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
    if (options.control) {
        args << QStringLiteral("--control");
    }
    for (const QString& fault : options.faults) {
        args << QStringLiteral("--fault") << fault;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets "-m testhost" find the package in the tools directory.
    env.insert(QStringLiteral("PYTHONPATH"), testHostDir());
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    m_Process.setProcessEnvironment(env);
    m_Process.setWorkingDirectory(testHostDir());
    // With runUnder {"unshare", "--net"} the command becomes unshare --net /usr/bin/python3 -m
    // testhost ..., so the wrapper's first entry is the program started.
    if (options.runUnder.isEmpty()) {
        m_Process.start(QStringLiteral("/usr/bin/python3"), args);
    }
    else {
        m_Process.start(options.runUnder.first(),
                        options.runUnder.mid(1) + QStringList{QStringLiteral("/usr/bin/python3")} + args);
    }

    // If the host never reports ready before the deadline, the result is empty, the ports read as
    // 0 and the uuid as empty.
    const QJsonObject ready =
        waitForEvent([](const QJsonObject& e) { return e[QStringLiteral("event")] == QLatin1String("ready"); });
    m_HttpPort = static_cast<quint16>(ready[QStringLiteral("http_port")].toInt());
    m_HttpsPort = static_cast<quint16>(ready[QStringLiteral("https_port")].toInt());
    m_Uuid = ready[QStringLiteral("uuid")].toString();
    // When the file is missing or unreadable, m_Cert stays a null certificate.
    QFile certFile(m_StateDir + QStringLiteral("/host-cert.pem"));
    if (certFile.open(QIODevice::ReadOnly)) {
        m_Cert = QSslCertificate(certFile.readAll(), QSsl::Pem);
    }
}

TestHostProcess::~TestHostProcess()
{
    stop();
}

void TestHostProcess::stop()
{
    // Makes stop safe to call again, as the destructor does after an explicit stop.
    if (m_Process.state() == QProcess::NotRunning) {
        return;
    }
    // A 10 s grace period follows the polite request before the process is killed.
    m_Process.terminate();
    if (!m_Process.waitForFinished(10000)) {
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }
}

const QList<QJsonObject>& TestHostProcess::events()
{
    // Takes in only the complete lines already buffered, without waiting.
    parseLines();
    return m_Events;
}

int TestHostProcess::answered(const QString& path, const QString& scheme)
{
    int count = 0;
    // Counts every response seen so far, including those waitForEvent has consumed; an empty
    // scheme matches any scheme.
    for (const QJsonObject& e : events()) {
        if (e[QStringLiteral("event")] == QLatin1String("response") && e[QStringLiteral("path")] == path &&
            (scheme.isEmpty() || e[QStringLiteral("scheme")] == scheme)) {
            count++;
        }
    }
    return count;
}

QJsonObject TestHostProcess::waitForEvent(const EventMatch& match)
{
    // One deadline covers the whole wait, not each read.
    const QDeadlineTimer deadline(kTestHostLogWaitMs);
    for (;;) {
        // Events that do not match are still consumed: the cursor moves past them, and a later
        // waitForEvent will not see them.
        while (m_Next < m_Events.size()) {
            const QJsonObject event = m_Events[m_Next++];
            if (match(event)) {
                return event;
            }
        }
        if (!readMore(deadline)) {
            return {};
        }
    }
}

QJsonObject TestHostProcess::waitForResponse(const QString& path)
{
    return waitForEvent([&path](const QJsonObject& e) {
        return e[QStringLiteral("event")] == QLatin1String("response") && e[QStringLiteral("path")] == path;
    });
}

bool TestHostProcess::waitForResponses(const QString& path, int count)
{
    // answered counts all responses, while each waitForResponse takes the next match after the
    // cursor; the loop stops as soon as a wait comes back empty.
    while (answered(path) < count) {
        if (waitForResponse(path).isEmpty()) {
            return false;
        }
    }
    return true;
}

bool TestHostProcess::cue(const QJsonObject& message)
{
    return streamControl(QStringLiteral("message"), message);
}

bool TestHostProcess::streamControl(const QString& action, const QJsonObject& body)
{
    return control(QStringLiteral("stream/") + action, body);
}

QJsonObject TestHostProcess::streamState()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_HttpPort);
    if (!socket.waitForConnected(kTestHostLogWaitMs)) {
        return {};
    }
    // Connection: close makes the host end the connection after replying, which is what ends the
    // read loop below.
    socket.write("GET /_testhost/stream/state HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(kTestHostLogWaitMs)) {
        reply += socket.readAll();
    }
    // Picks up bytes that arrived together with the close.
    reply += socket.readAll();
    const qsizetype body = reply.indexOf("\r\n\r\n");
    // A status line "HTTP/1.1 200 OK" splits into "HTTP/1.1", "200", "OK"; anything other than
    // 200, or no end of headers, gives an empty object.
    const QList<QByteArray> status = reply.left(reply.indexOf("\r\n")).split(' ');
    if (status.size() < 2 || status[1] != "200" || body < 0) {
        return {};
    }
    return QJsonDocument::fromJson(reply.mid(body + 4)).object();
}

bool TestHostProcess::control(const QString& command, const QJsonObject& body)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_HttpPort);
    if (!socket.waitForConnected(kTestHostLogWaitMs)) {
        return false;
    }
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    socket.write("POST /_testhost/" + command.toUtf8() +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                 "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(json.size()) + "\r\n\r\n" + json);
    // Only the status line is awaited; the body of the reply is never read.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kTestHostLogWaitMs)) {
            return false;
        }
    }
    const QList<QByteArray> status = socket.readLine().split(' ');
    return status.size() >= 2 && status[1] == "200";
}

QList<QJsonObject> TestHostProcess::requests(const QString& path, int count)
{
    // Scans only events already parsed and ignores the cursor.
    auto eventsOf = [&](const char* kind) {
        QList<QJsonObject> found;
        for (const QJsonObject& e : std::as_const(m_Events)) {
            if (e[QStringLiteral("event")] == QLatin1String(kind) && e[QStringLiteral("path")] == path) {
                found.append(e);
            }
        }
        return found;
    };
    const QDeadlineTimer deadline(kTestHostLogWaitMs);
    // Reads until count responses for path have been seen or the deadline passes, then returns the
    // requests for path even if fewer responses came.
    while (eventsOf("response").size() < count && readMore(deadline)) {
    }
    return eventsOf("request");
}

bool TestHostProcess::readMore(const QDeadlineTimer& deadline)
{
    // A complete line already buffered is parsed without waiting; otherwise this waits for data,
    // and returns false once the deadline has passed or nothing arrived in time.
    if (!m_Process.canReadLine() &&
        (deadline.hasExpired() || !m_Process.waitForReadyRead(int(deadline.remainingTime())))) {
        return false;
    }
    parseLines();
    return true;
}

void TestHostProcess::parseLines()
{
    // A partial last line stays buffered until it is complete; lines that are not JSON objects are
    // dropped.
    while (m_Process.canReadLine()) {
        const QJsonDocument doc = QJsonDocument::fromJson(m_Process.readLine());
        if (doc.isObject()) {
            m_Events.append(doc.object());
        }
    }
}
