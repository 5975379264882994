// Arbitrary bytes as a host's whole HTTP reply (status line, headers, body),
// served on loopback to the client's request path: status handling, the size
// cap and the refusal of redirects. A reply that gets through is then read
// as a pairing stage's status XML and as the downloaded compatibility
// version text.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostcomm/nvpinpairing.h"
#include "hostcomm/versioncompare.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QByteArray g_Reply;
QTcpServer* g_Server = nullptr;

// Answers each request once its header is in, then closes: the client never
// waits for more than the fuzzed bytes.
void serve()
{
    while (QTcpSocket* socket = g_Server->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->property("answered").toBool() || !socket->peek(1 << 16).contains("\r\n\r\n")) {
                return;
            }
            socket->setProperty("answered", true);
            socket->readAll();
            socket->write(g_Reply);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Settings writes (the compatibility version) must never touch a real profile.
    static QTemporaryDir configDir;
    setenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit().constData(), 1);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("httpreply"));
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_Server = new QTcpServer();
    if (!g_Server->listen(QHostAddress::LocalHost, 0)) {
        abort();
    }
    QObject::connect(g_Server, &QTcpServer::newConnection, &serve);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks a small cap half of the time, so that the cap is met.
    const qint64 maxBytes = (data[0] & 1) != 0 ? 64 : NvHTTP::kMaxReplyBytes;
    g_Reply = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), g_Server->serverPort()), 0, QSslCertificate(), true);
    QByteArray body;
    try {
        const std::unique_ptr<QNetworkReply> reply =
            http.sendRequest(http.httpBaseUrl(), QStringLiteral("pair"), QString(), 500, NvHTTP::None, maxBytes);
        body = reply->readAll();
    }
    catch (const HostRequestException&) {
        return 0;
    }
    if (body.size() > maxBytes) {
        abort();
    }

    const QString text = QString::fromUtf8(body);
    try {
        NvPinPairing::checkPairingStageStatus(text, "fuzz stage");
    }
    catch (const GfeHttpResponseException&) {
    }

    // The body as the downloaded compatibility version, the way the client keeps and uses it.
    QSettings().setValue(QStringLiteral("latestsupportedversion-v1"), text.trimmed());
    // A host record checks its server version against it.
    const NvComputer computer(http,
                              QStringLiteral("<root status_code=\"200\"><GfeVersion>7.1.431.0</GfeVersion></root>"));
    (void)computer.serverSupported;
    (void)parseVersionStrict(text);
    return 0;
}
