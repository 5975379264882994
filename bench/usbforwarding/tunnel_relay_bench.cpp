// Relay throughput of the USB forwarding tunnel in each direction: 64 KiB
// chunks between a TLS peer (the host's side) and a plain TCP peer (the
// local USB/IP endpoint's side), all on loopback. The same two peers then
// talk through socat (OPENSSL-LISTEN to TCP), which relays the same
// TLS-to-TCP path; both figures and their ratio are printed.
//
//   usb_tunnel_relay_bench [MiB per direction, default 256]
#include "bridging/usbforwarding/usbtunnel.h"
#include "fixturehost.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <future>
#include <memory>
#include <thread>

namespace {

constexpr qint64 kChunk = 65536;
constexpr qint64 kBacklog = 4 * 1024 * 1024;

qint64 pendingWrites(QTcpSocket& socket)
{
    auto* tls = qobject_cast<QSslSocket*>(&socket);
    return socket.bytesToWrite() + (tls != nullptr ? tls->encryptedBytesToWrite() : 0);
}

// Writes `total` bytes in chunks, keeping at most a few MiB queued.
bool sendAll(QTcpSocket& socket, qint64 total)
{
    const QByteArray chunk(kChunk, '\x5a');
    for (qint64 sent = 0; sent < total; sent += kChunk) {
        socket.write(chunk.constData(), std::min(kChunk, total - sent));
        while (pendingWrites(socket) > kBacklog) {
            if (!socket.waitForBytesWritten(30000)) {
                return false;
            }
        }
    }
    while (pendingWrites(socket) > 0) {
        if (!socket.waitForBytesWritten(30000)) {
            return false;
        }
    }
    return true;
}

// Reads until `total` bytes have come; the time from the first byte to the last.
qint64 receiveAll(QTcpSocket& socket, qint64 total, qint64* elapsedNs)
{
    QElapsedTimer timer;
    qint64 received = 0;
    while (received < total) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(30000)) {
            break;
        }
        if (received == 0) {
            timer.start();
        }
        received += socket.read(kChunk).size();
    }
    *elapsedNs = timer.isValid() ? timer.nsecsElapsed() : 0;
    return received;
}

struct Identity {
    ServerIdentity host = makeServerIdentity();
    ServerIdentity client = makeServerIdentity();
};

enum class Direction { HostToLocal, LocalToHost };

const char* name(Direction direction)
{
    return direction == Direction::HostToLocal ? "host -> local" : "local -> host";
}

// The plain TCP end, on a thread of its own: listens (its port goes to
// `port`), then receives or sends `total` bytes on its one connection.
struct EndResult {
    qint64 received = 0;
    qint64 elapsedNs = 0;
};

void runLocalEnd(Direction direction, qint64 total, std::promise<quint16>& port, EndResult& result)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    port.set_value(server.serverPort());
    server.waitForNewConnection(60000);
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    if (!socket) {
        return;
    }
    if (direction == Direction::HostToLocal) {
        result.received = receiveAll(*socket, total, &result.elapsedNs);
    }
    else {
        sendAll(*socket, total);
        socket->waitForReadyRead(30000); // until the other side closes
    }
}

// The TLS end once connected: sends or receives `total` bytes.
void runHostEnd(Direction direction, qint64 total, QSslSocket* connected, EndResult& result)
{
    std::unique_ptr<QSslSocket> socket(connected);
    if (!socket) {
        return;
    }
    if (direction == Direction::HostToLocal) {
        sendAll(*socket, total);
        socket->waitForReadyRead(30000);
    }
    else {
        result.received = receiveAll(*socket, total, &result.elapsedNs);
    }
}

double rateOf(Direction direction, qint64 total, const EndResult& local, const EndResult& host)
{
    const EndResult& receiver = direction == Direction::HostToLocal ? local : host;
    if (receiver.received != total || receiver.elapsedNs <= 0) {
        return 0;
    }
    return double(total) / 1e6 / (double(receiver.elapsedNs) / 1e9);
}

// The host's forwarding service: accepts the tunnel, answers its request
// with "ready" and hands the connection on.
// A server that hands over the accepted descriptor for a TLS socket.
class DescriptorServer : public QTcpServer
{
public:
    qintptr descriptor = -1;

protected:
    void incomingConnection(qintptr socketDescriptor) override { descriptor = socketDescriptor; }
};

QSslSocket* acceptTunnel(DescriptorServer& server, const Identity& identity)
{
    if (!server.waitForNewConnection(60000)) {
        return nullptr;
    }
    auto* socket = new QSslSocket;
    socket->setSocketDescriptor(server.descriptor);
    socket->setLocalCertificate(identity.host.cert);
    socket->setPrivateKey(identity.host.key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
    if (!socket->waitForEncrypted(30000)) {
        delete socket;
        return nullptr;
    }
    while (!socket->canReadLine() && socket->waitForReadyRead(30000)) {
    }
    socket->readLine();
    socket->write("{\"op\":\"ready\"}\n");
    return socket;
}

double measureTunnel(const Identity& identity, Direction direction, qint64 total)
{
    EndResult local;
    EndResult host;
    std::promise<quint16> localPort;
    std::promise<quint16> hostPort;
    std::thread localThread([&] { runLocalEnd(direction, total, localPort, local); });
    std::thread hostThread([&] {
        DescriptorServer server;
        server.listen(QHostAddress::LocalHost);
        hostPort.set_value(server.serverPort());
        runHostEnd(direction, total, acceptTunnel(server, identity), host);
    });

    UsbForwarding::TunnelConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = hostPort.get_future().get();
    config.token = QByteArray(64, 'a');
    QSslConfiguration clientSsl = QSslConfiguration::defaultConfiguration();
    clientSsl.setLocalCertificate(identity.client.cert);
    clientSsl.setPrivateKey(identity.client.key);
    config.clientSsl = clientSsl;
    config.pinnedCertificate = identity.host.cert;
    config.busId = "1-1";
    config.localPort = localPort.get_future().get();
    UsbForwarding::Tunnel tunnel(config, nullptr);
    QString error;
    if (!tunnel.start(&error)) {
        std::fprintf(stderr, "tunnel: %s\n", qPrintable(error));
    }
    hostThread.join();
    localThread.join();
    tunnel.stop();
    return rateOf(direction, total, local, host);
}

// socat terminates TLS itself: the TLS end connects to it as a client.
double measureSocat(Direction direction, qint64 total, const QString& pem)
{
    EndResult local;
    EndResult host;
    std::promise<quint16> localPort;
    std::thread localThread([&] { runLocalEnd(direction, total, localPort, local); });
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 socatPort = probe.serverPort();
    probe.close();
    QProcess socat;
    socat.start(QStringLiteral("socat"),
                {QStringLiteral("OPENSSL-LISTEN:%1,bind=127.0.0.1,reuseaddr,cert=%2,verify=0").arg(socatPort).arg(pem),
                 QStringLiteral("TCP:127.0.0.1:%1").arg(localPort.get_future().get())});
    socat.waitForStarted();
    std::thread hostThread([&] {
        QSslSocket* connected = nullptr;
        QElapsedTimer waited;
        waited.start();
        while (connected == nullptr && waited.elapsed() < 10000) {
            auto* socket = new QSslSocket;
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), socatPort);
            if (socket->waitForEncrypted(2000)) {
                connected = socket;
            }
            else {
                delete socket;
                QThread::msleep(20); // socat is still starting
            }
        }
        runHostEnd(direction, total, connected, host);
    });
    hostThread.join();
    localThread.join();
    socat.kill();
    socat.waitForFinished();
    return rateOf(direction, total, local, host);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 256;
    const qint64 total = mib * 1024 * 1024;
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) {
        std::fprintf(stderr, "socat is not installed (scripts/install-deps.sh)\n");
        return 1;
    }
    const Identity identity;
    QTemporaryDir dir;
    const QString pem = dir.filePath(QStringLiteral("host.pem"));
    writeFile(pem, identity.host.cert.toPem() + identity.host.key.toPem());

    std::printf("%lld MiB each way, 64 KiB chunks, TLS peer <-> relay <-> TCP peer on loopback\n", mib);
    std::printf("%-15s %12s %12s %8s\n", "direction", "tunnel MB/s", "socat MB/s", "ratio");
    int failures = 0;
    for (Direction direction : {Direction::HostToLocal, Direction::LocalToHost}) {
        const double tunnel = measureTunnel(identity, direction, total);
        const double socat = measureSocat(direction, total, pem);
        failures += tunnel <= 0 || socat <= 0 ? 1 : 0;
        std::printf("%-15s %12.0f %12.0f %8.2f\n", name(direction), tunnel, socat, socat > 0 ? tunnel / socat : 0.0);
    }
    return failures == 0 ? 0 : 1;
}
