// The USB forwarding tunnel against the host's forwarding service written
// in Python (tests/support/python/usb_forwarding_peer.py), which also plays
// the local USB/IP endpoint: the request and reply lines, every refusal and
// failure text, the relay byte for byte in both directions, its memory bound
// while a reader is paused, and the clean end.
#include "bridging/usbforwarding/usbtunnel.h"
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "qtprinters.h"
#include "scriptpeer.h"
#include "selfinnamespace.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

using UsbForwarding::Tunnel;
using UsbForwarding::TunnelConfig;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// 32 bytes of 'a' hex-encode to 64 characters, the token every request line carries.
const QByteArray kToken = QByteArray(32, 'a').toHex(); // 64 hexadecimal characters
// The reply accepting the forward request. The newline ends the line, and tests append USB/IP
// bytes after it to send them in the same write.
const QByteArray kReady = R"({"op":"ready"})"
                          "\n";

// Scripts carry raw bytes as hex strings inside JSON; fromHex reverses this for the bytes the peer
// reports back.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray fromHex(const QJsonValue& value)
{
    return QByteArray::fromHex(value.toString().toLatin1());
}

// The process's resident memory in bytes.
qint64 residentBytes()
{
    // Linux only. VmRSS is given in kB, hence the factor 1024 below.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // mid(6) skips "VmRSS:", and trimming leaves text such as "12345 kB", whose first
            // space-separated field is the number: 12345 * 1024 bytes.
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    // Zero when no VmRSS line is found.
    return 0;
}

// The largest resident size seen while it lives.
class PeakMemory
{
public:
    // The sampler thread starts in the constructor and polls until the destructor sets m_Stop.
    PeakMemory()
        : m_Sampler([this] {
              while (!m_Stop) {
                  // Only the sampler thread stores m_Peak, so this load-then-store loses no
                  // update. Spikes shorter than the 5 ms interval go unseen.
                  m_Peak = std::max(m_Peak.load(), residentBytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {}
    // Joining here means peak() must be read before the object goes out of scope.
    ~PeakMemory()
    {
        m_Stop = true;
        m_Sampler.join();
    }
    qint64 peak() const { return m_Peak; }

private:
    std::atomic<bool> m_Stop{false};
    std::atomic<qint64> m_Peak{0};
    // Declared after m_Stop and m_Peak, so both are initialised before the thread that reads them
    // starts.
    std::thread m_Sampler;
};

// The identities are made once per suite and shared by every test. s_Host is the certificate
// pinned by default; s_Stranger is another identity, used to see the tunnel refuse a host it was
// not paired with.
class UsbTunnelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Host = std::make_unique<ServerIdentity>(makeServerIdentity());
        s_Stranger = std::make_unique<ServerIdentity>(makeServerIdentity());
        // Both peer identity bundles carry this process's client certificate, so either peer
        // accepts the tunnel's client side.
        const QByteArray client = ClientIdentityStore::instance()->certificatePem();
        s_HostFiles = std::make_unique<PeerIdentityFiles>(*s_Host, client);
        s_StrangerFiles = std::make_unique<PeerIdentityFiles>(*s_Stranger, client);
    }

    static void TearDownTestSuite()
    {
        // The files are reset first, then the identities they were built from.
        s_HostFiles.reset();
        s_StrangerFiles.reset();
        s_Host.reset();
        s_Stranger.reset();
    }

    // The forwarding service playing `script`, presenting the host's own
    // certificate unless other identity arguments are given.
    std::unique_ptr<ScriptPeer> startPeer(const QJsonObject& script, const QStringList& identity = {})
    {
        // The counter gives each script its own file, so several peers started in one test's loop
        // never overwrite each other's script.
        const QString path = m_Dir.filePath(QStringLiteral("script-%1.json").arg(m_Scripts++));
        writeFile(path, QJsonDocument(script).toJson());
        // A non-empty identity list replaces the host's identity arguments entirely.
        auto peer = std::make_unique<ScriptPeer>(QStringLiteral("usb_forwarding_peer.py"),
                                                 (identity.isEmpty() ? s_HostFiles->arguments() : identity) +
                                                     QStringList{QStringLiteral("--script"), path});
        // The peer's standard error is printed when it fails to start.
        EXPECT_TRUE(peer->started()) << peer->standardError().toStdString();
        // The peer reports its local USB/IP endpoint's port in a "local" event. configFor reads
        // m_LocalPort, so it must follow startPeer for the same peer.
        m_LocalPort = quint16(peer->waitForEvent("local").value(QStringLiteral("port")).toInt());
        return peer;
    }

    // The tunnel is configured to reach the peer on loopback with the suite's token, client
    // identity and the host certificate pinned. Tests then change single fields.
    TunnelConfig configFor(const ScriptPeer& peer) const
    {
        TunnelConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = peer.port();
        config.token = kToken;
        config.clientSsl = ClientIdentityStore::instance()->sslConfiguration();
        config.pinnedCertificate = s_Host->cert;
        config.busId = "1-4";
        config.localHost = QStringLiteral("127.0.0.1");
        config.localPort = m_LocalPort;
        return config;
    }

    static inline std::unique_ptr<ServerIdentity> s_Host;
    static inline std::unique_ptr<ServerIdentity> s_Stranger;
    static inline std::unique_ptr<PeerIdentityFiles> s_HostFiles;
    static inline std::unique_ptr<PeerIdentityFiles> s_StrangerFiles;
    // Holds the scripts and generated identity files and is removed with the fixture after each
    // test.
    QTemporaryDir m_Dir;
    int m_Scripts = 0;
    quint16 m_LocalPort = 0;
};

// A started tunnel and what it reported.
struct RunningTunnel {
    // Members initialise in declaration order, so the tunnel exists before the spies attach. Both
    // spies are attached before start(), so no signal emitted during it is missed.
    explicit RunningTunnel(const TunnelConfig& config)
        : tunnel(config, nullptr), forwarding(&tunnel, &Tunnel::forwarding), finished(&tunnel, &Tunnel::finished)
    {
        QString error;
        started = tunnel.start(&error);
        EXPECT_TRUE(started) << error.toStdString();
    }

    bool waitForwarding(int timeoutMs = 30000)
    {
        // If forwarding() or finished() has already arrived, this returns at once; otherwise it
        // waits for forwarding(). The result is true only if forwarding() was emitted.
        return !forwarding.isEmpty() || !finished.isEmpty() || forwarding.wait(timeoutMs) ? !forwarding.isEmpty()
                                                                                          : false;
    }

    // The message of finished(), or a marker when it does not come.
    std::string waitFinished(int timeoutMs = 30000)
    {
        // Callers pass 0 to report, in a failure message, whatever finished() has already carried.
        if (finished.isEmpty() && !finished.wait(timeoutMs)) {
            return "<no finished signal>";
        }
        // The first argument of the first emission: the message, empty on a clean end.
        return finished.first().first().toString().toStdString();
    }

    Tunnel tunnel;
    QSignalSpy forwarding;
    QSignalSpy finished;
    bool started = false;
};

// Builds nested scripts inline from brace lists of key and value pairs.
QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    return QJsonObject(members);
}

} // namespace

TEST_F(UsbTunnelTest, RequestLineThenTheHostsBytesInOrder)
{
    // The first USB/IP bytes come in the same write as the reply.
    auto peer = startPeer(object({{"reply", QJsonArray{hex(kReady + "FIRST")}},
                                  {"host", object({{"send", hex("SECOND")}})},
                                  {"local", object({{"expect", 11}})}}));
    // The host's reply carries "FIRST" after the ready line. Those leftover bytes must reach the
    // local end before the later "SECOND", 11 bytes together.
    RunningTunnel run(configFor(*peer));

    const QJsonObject request = peer->waitForEvent("request");
    // One JSON line with keys busid, op and token in that order, ended by a newline.
    EXPECT_EQ(fromHex(request.value("line")), R"({"busid":"1-4","op":"forward","token":")" + kToken + "\"}\n");
    EXPECT_TRUE(run.waitForwarding());
    // The local side reports what it received in "head".
    const QJsonObject local = peer->waitForEvent("done");
    EXPECT_EQ(local.value("side").toString(), QStringLiteral("local"));
    EXPECT_EQ(fromHex(local.value("head")), QByteArray("FIRSTSECOND"));
    // A running tunnel emits no finished(); it ends only through stop().
    EXPECT_TRUE(run.finished.isEmpty());
    run.tunnel.stop();
}

TEST_F(UsbTunnelTest, RepliesAndTheirOutcomes)
{
    const QByteArray invalid = "The host sent an invalid USB tunnel response.";
    const QByteArray refused = "The host could not start USB forwarding.";
    // The ready line padded to 4096 bytes before its newline is accepted, while 4097 bytes fail
    // even with no newline yet. A reply split over three writes is reassembled. Any reply other
    // than a ready op is a refusal, and a reason, when present, is appended after a colon.
    const struct {
        const char* what;
        QJsonArray reply;
        QByteArray message; // empty: the host accepts
        bool closeAfterReply = false;
    } cases[] = {
        {"line of 4096 bytes", {hex(R"({"op":"ready"})" + QByteArray(4096 - 14, ' ') + "\n")}, {}},
        {"4097 bytes without a line feed", {hex(QByteArray(4097, 'x'))}, invalid},
        {"line of 4097 bytes", {hex(QByteArray(4097, ' ') + "\n")}, invalid},
        {"several records", {hex(R"({"op":)"), hex(R"( "ready")"), hex("}\n")}, {}},
        {"refusal",
         {hex(R"({"op":"busy"})"
              "\n")},
         refused},
        {"refusal with a reason",
         {hex(R"({"op":"busy","reason":"busy"})"
              "\n")},
         "The host could not start USB forwarding: busy"},
        {"not JSON", {hex("ready\n")}, refused},
        {"no op",
         {hex(R"({"reason":""})"
              "\n")},
         refused},
        {"closed before the reply", {}, "The USB tunnel closed before the connection was ready.", true},
    };
    for (const auto& c : cases) {
        auto peer =
            startPeer(object({{"reply", c.reply}, {"close_after_reply", c.closeAfterReply}, {"local", QJsonObject()}}));
        RunningTunnel run(configFor(*peer));
        if (c.message.isEmpty()) {
            // On failure, the message shows what the tunnel reported instead.
            EXPECT_TRUE(run.waitForwarding()) << c.what << ": " << run.waitFinished(0);
            run.tunnel.stop();
            continue;
        }
        EXPECT_EQ(run.waitFinished(), c.message.toStdString()) << c.what;
        // A rejected reply never emits forwarding().
        EXPECT_TRUE(run.forwarding.isEmpty()) << c.what;
    }
}

TEST_F(UsbTunnelTest, ConnectionFailures)
{
    // No reply at all: the time-out (shortened here) covers everything up to it.
    {
        auto peer = startPeer(object({{"reply", QJsonArray()}, {"local", QJsonObject()}}));
        TunnelConfig config = configFor(*peer);
        // A short time-out keeps this test quick. The message shows it also covers a connected
        // host that never replies.
        config.connectTimeoutMs = 1500;
        RunningTunnel run(config);
        EXPECT_EQ(run.waitFinished(), "The USB tunnel connection timed out.");
    }
    // No local endpoint.
    {
        auto peer = startPeer(QJsonObject());
        TunnelConfig config = configFor(*peer);
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        config.localPort = closed.serverPort();
        // The port was just bound and then released, so connecting to it is refused and the
        // socket's error text ends the message.
        closed.close();
        RunningTunnel run(config);
        EXPECT_EQ(run.waitFinished(), "The local USB service connection failed: Connection refused");
    }
}

// The identity files a forwarding service presents: the certificate chain
// in the order given (the first one is its own), its key and the client's
// certificate it requires.
QStringList identityFiles(const QTemporaryDir& dir, const QString& name, const QList<QSslCertificate>& chain,
                          const QSslKey& key)
{
    // Concatenated in chain order, so the peer presents the first certificate as its own.
    QByteArray pem;
    for (const QSslCertificate& cert : chain) {
        pem += cert.toPem();
    }
    const QString cert = dir.filePath(name + QStringLiteral("-chain.pem"));
    const QString keyFile = dir.filePath(name + QStringLiteral("-key.pem"));
    const QString client = dir.filePath(name + QStringLiteral("-client.pem"));
    writeFile(cert, pem);
    writeFile(keyFile, key.toPem());
    // This process's client certificate, so the peer's client check passes.
    writeFile(client, ClientIdentityStore::instance()->certificatePem());
    return {QStringLiteral("--cert"), cert, QStringLiteral("--key"), keyFile, QStringLiteral("--client-cert"), client};
}

// A certificate and key for `name` (its common name, and its subject name
// as an address or a DNS name), self-signed or issued by a CA of its own
// that nobody is shown.
ServerIdentity namedIdentity(const QTemporaryDir& dir, const QString& tag, const QString& name, bool issued)
{
    // The tag prefixes every file, so several identities share one directory without clashing.
    const auto path = [&](const char* file) { return dir.filePath(tag + QLatin1Char('-') + QLatin1String(file)); };
    const QString openssl = QStringLiteral("/usr/bin/openssl");
    // A P-256 EC key written unencrypted (-nodes), so the peer needs no passphrase.
    const QStringList newKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    const QString altName = QStringLiteral("subjectAltName=") +
                            (QHostAddress(name).isNull() ? QStringLiteral("DNS:") : QStringLiteral("IP:")) + name;
    const QString subject = QStringLiteral("/CN=") + name;
    // A CA is made, then a signing request, then the certificate signed by that CA with the
    // subject name added from the extension file. The CA certificate is given to no one.
    if (issued) {
        runTool(openssl, QStringList{"req", "-x509"} + newKey +
                             QStringList{"-days", "2", "-subj", "/CN=Issuer", "-keyout", path("ca-key.pem"), "-out",
                                         path("ca.pem")});
        runTool(openssl, QStringList{"req"} + newKey +
                             QStringList{"-subj", subject, "-keyout", path("key.pem"), "-out", path("cert.csr")});
        writeFile(path("cert.ext"), altName.toUtf8() + '\n');
        runTool(openssl, {"x509", "-req", "-in", path("cert.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca-key.pem"),
                          "-CAcreateserial", "-days", "2", "-extfile", path("cert.ext"), "-out", path("cert.pem")});
    }
    else {
        // Self-signed, with the subject name added directly by -addext.
        runTool(openssl, QStringList{"req", "-x509"} + newKey +
                             QStringList{"-days", "2", "-subj", subject, "-addext", altName, "-keyout", path("key.pem"),
                                         "-out", path("cert.pem")});
    }
    // The key is read as EC, matching the key type made above.
    return {QSslCertificate(readFile(path("cert.pem")), QSsl::Pem),
            QSslKey(readFile(path("key.pem")), QSsl::Ec, QSsl::Pem)};
}

// Only the pinned certificate opens the tunnel, whatever TLS itself says of
// the host's certificate. With its own checks off, TLS reports a name that
// does not match the address but not a broken chain; either way a stranger
// is turned away before the request line leaves.
TEST_F(UsbTunnelTest, OnlyThePinnedCertificateOpensTheTunnel)
{
    const QString elsewhere = QStringLiteral("elsewhere.example");
    const ServerIdentity misnamed = namedIdentity(m_Dir, QStringLiteral("misnamed"), elsewhere, false);
    const ServerIdentity issued = namedIdentity(m_Dir, QStringLiteral("issued"), QStringLiteral("127.0.0.1"), true);
    const ServerIdentity issuedMisnamed = namedIdentity(m_Dir, QStringLiteral("issued-misnamed"), elsewhere, true);
    for (const ServerIdentity* identity : {&misnamed, &issued, &issuedMisnamed}) {
        ASSERT_FALSE(identity->cert.isNull());
        ASSERT_FALSE(identity->key.isNull());
    }
    const QByteArray unexpected = "The host certificate was rejected: unexpected certificate";
    const QByteArray nameMismatch =
        "The host certificate was rejected: The host name did not match any of the valid hosts for this certificate";
    // A chain whose second certificate did not issue the first.
    const auto broken = [&](const char* tag, const ServerIdentity& leaf) {
        return identityFiles(m_Dir, QString::fromLatin1(tag), {leaf.cert, s_Stranger->cert}, leaf.key);
    };
    const struct {
        const char* what;
        QStringList identity;
        QSslCertificate pinned;
        QByteArray message; // empty: the tunnel opens
    } cases[] = {
        {"stranger", s_StrangerFiles->arguments(), s_Host->cert, unexpected},
        {"stranger with another name", identityFiles(m_Dir, "misnamed", {misnamed.cert}, misnamed.key), s_Host->cert,
         nameMismatch},
        {"stranger with a broken chain", broken("broken", issued), s_Host->cert, unexpected},
        {"stranger with another name and a broken chain", broken("broken-misnamed", issuedMisnamed), s_Host->cert,
         nameMismatch},
        {"pinned with another name",
         identityFiles(m_Dir, "pinned-misnamed", {misnamed.cert}, misnamed.key),
         misnamed.cert,
         {}},
        {"pinned with another name and a broken chain",
         broken("pinned-broken", issuedMisnamed),
         issuedMisnamed.cert,
         {}},
    };
    for (const auto& c : cases) {
        auto peer = startPeer(object({{"local", QJsonObject()}}), c.identity);
        TunnelConfig config = configFor(*peer);
        // Only the pin changes; the peer presents the case's identity.
        config.pinnedCertificate = c.pinned;
        RunningTunnel run(config);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(run.waitForwarding()) << c.what << ": " << run.waitFinished(0);
            // The request line left only once pinning accepted the peer.
            EXPECT_FALSE(peer->waitForEvent("request").isEmpty()) << c.what;
            run.tunnel.stop();
            continue;
        }
        EXPECT_EQ(run.waitFinished(), c.message.toStdString()) << c.what;
        EXPECT_TRUE(run.forwarding.isEmpty()) << c.what;
        // The service's connection ended in the handshake or before a
        // request line: the token never reached it, and without a reply the
        // tunnel writes nothing to the local end.
        const QJsonObject host = peer->waitForEvent([](const QJsonObject& e) {
            const QString event = e.value("event").toString();
            return event == QLatin1String("request") || event == QLatin1String("tls_failed") ||
                   event == QLatin1String("host_closed_early");
        });
        EXPECT_NE(host.value("event").toString(), QStringLiteral("request")) << c.what;
        EXPECT_FALSE(host.isEmpty()) << c.what;
    }
}

TEST_F(UsbTunnelTest, LocalBytesBeforeTheReplyWaitForIt)
{
    auto peer = startPeer(object(
        {{"wait_local_sent", true}, {"host", object({{"expect", 5}})}, {"local", object({{"send", hex("EARLY")}})}}));
    RunningTunnel run(configFor(*peer));
    EXPECT_EQ(fromHex(peer->waitForEvent("before_reply").value("received")), QByteArray());
    EXPECT_TRUE(run.waitForwarding());
    const QJsonObject host = peer->waitForEvent("done");
    EXPECT_EQ(fromHex(host.value("head")), QByteArray("EARLY"));
    run.tunnel.stop();
}

TEST_F(UsbTunnelTest, HostBytesBeforeTheLocalConnectionWaitForIt)
{
    // The local end accepts only after the reply has gone out, so the tunnel must hold "HOSTFIRST"
    // (9 bytes) until the local connection is there.
    auto peer = startPeer(object(
        {{"reply", QJsonArray{hex(kReady + "HOSTFIRST")}}, {"local", object({{"late_accept", true}, {"expect", 9}})}}));
    RunningTunnel run(configFor(*peer));
    // The local endpoint accepts only after the host has written.
    ASSERT_FALSE(peer->waitForEvent("reply_sent").isEmpty());
    ASSERT_FALSE(peer->waitForEvent("local_accepted").isEmpty());
    const QJsonObject local = peer->waitForEvent("done");
    EXPECT_EQ(fromHex(local.value("head")), QByteArray("HOSTFIRST"));
    EXPECT_TRUE(run.waitForwarding());
    run.tunnel.stop();
}

TEST_F(UsbTunnelTest, StopEndsQuietly)
{
    auto peer = startPeer(object({{"local", QJsonObject()}}));
    {
        // stop() on a tunnel that was never started does nothing, twice, and emits no finished().
        Tunnel neverStarted(configFor(*peer), nullptr);
        QSignalSpy finished(&neverStarted, &Tunnel::finished);
        neverStarted.stop();
        neverStarted.stop();
        EXPECT_TRUE(finished.isEmpty());
    }

    RunningTunnel run(configFor(*peer));
    ASSERT_TRUE(run.waitForwarding());
    QString error;
    // A second start() while the tunnel runs is refused with its own message.
    EXPECT_FALSE(run.tunnel.start(&error));
    EXPECT_EQ(error, QStringLiteral("The USB tunnel is already running."));

    run.tunnel.stop();
    run.tunnel.stop();
    // Both ends saw the close; nothing of the stopped worker arrives.
    EXPECT_FALSE(peer->waitForEvent("done").isEmpty());
    EXPECT_FALSE(peer->waitForEvent("done").isEmpty());
    // Delivers any queued signal from the worker before checking that none came.
    QCoreApplication::processEvents();
    EXPECT_TRUE(run.finished.isEmpty());
    EXPECT_EQ(run.forwarding.count(), 1);
}

// No peer is needed: every case fails before anything connects, and good itself is only checked
// for validity. Its local fields keep their defaults, which pass isValid.
TEST(UsbTunnelConfig, ValidityAndStartRefusals)
{
    TunnelConfig good;
    good.host = QStringLiteral("192.0.2.1");
    good.port = 47990;
    good.token = kToken;
    good.busId = "1-4";
    good.pinnedCertificate = makeServerIdentity().cert;
    ASSERT_TRUE(good.isValid());

    const struct {
        const char* what;
        std::function<void(TunnelConfig&)> change;
        bool valid;
    } cases[] = {
        {"31-byte bus id", [](TunnelConfig& c) { c.busId = QByteArray(29, '1') + "-4"; }, true},
        {"letters and dots", [](TunnelConfig& c) { c.busId = "usb.Port-7"; }, true},
        {"32-byte bus id", [](TunnelConfig& c) { c.busId = QByteArray(30, '1') + "-4"; }, false},
        {"space", [](TunnelConfig& c) { c.busId = "1 4"; }, false},
        {"underscore", [](TunnelConfig& c) { c.busId = "1_4"; }, false},
        {"quote", [](TunnelConfig& c) { c.busId = "1-4\""; }, false},
        {"no bus id", [](TunnelConfig& c) { c.busId.clear(); }, false},
        {"no host", [](TunnelConfig& c) { c.host.clear(); }, false},
        {"no port", [](TunnelConfig& c) { c.port = 0; }, false},
        {"no token", [](TunnelConfig& c) { c.token.clear(); }, false},
        {"no local port", [](TunnelConfig& c) { c.localPort = 0; }, false},
    };
    for (const auto& c : cases) {
        TunnelConfig config = good;
        c.change(config);
        EXPECT_EQ(config.isValid(), c.valid) << c.what;
        if (!c.valid) {
            Tunnel tunnel(config, nullptr);
            QString error;
            EXPECT_FALSE(tunnel.start(&error)) << c.what;
            EXPECT_EQ(error, QStringLiteral("The USB tunnel configuration is incomplete.")) << c.what;
        }
    }

    // A missing pin is checked by start() with its own message.
    TunnelConfig unpaired = good;
    unpaired.pinnedCertificate = QSslCertificate();
    Tunnel tunnel(unpaired, nullptr);
    QString error;
    EXPECT_FALSE(tunnel.start(&error));
    EXPECT_EQ(error, QStringLiteral("Pair with this host before forwarding USB devices."));
}

TEST_F(UsbTunnelTest, RelaysBothWaysAtOnceByteForByte)
{
    const int size = int(64 * kMiB);
    // Both sides stream 64 MiB at the same time and each expects the full amount from the other.
    auto peer = startPeer(object({{"host", object({{"stream", size}, {"expect", size}})},
                                  {"local", object({{"stream", size}, {"expect", size}})}}));
    RunningTunnel run(configFor(*peer));
    ASSERT_TRUE(run.waitForwarding());
    // The two events come in arrival order; the swap below puts the host side first.
    QJsonObject sides[2] = {peer->waitForEvent("done", 120000), peer->waitForEvent("done", 120000)};
    ASSERT_FALSE(sides[0].isEmpty());
    ASSERT_FALSE(sides[1].isEmpty());
    if (sides[0].value("side") == QStringLiteral("local")) {
        std::swap(sides[0], sides[1]);
    }
    const QJsonObject& host = sides[0];
    const QJsonObject& local = sides[1];
    EXPECT_EQ(host.value("received").toInt(), size);
    EXPECT_EQ(local.value("received").toInt(), size);
    // The hashes show every byte arrived in order in each direction.
    EXPECT_EQ(host.value("sent_sha256").toString().toStdString(),
              local.value("received_sha256").toString().toStdString());
    EXPECT_EQ(local.value("sent_sha256").toString().toStdString(),
              host.value("received_sha256").toString().toStdString());
    EXPECT_TRUE(run.finished.isEmpty());
    run.tunnel.stop();
}

TEST_F(UsbTunnelTest, PausedReaderKeepsMemoryBounded)
{
    // Without the pause at 4 MiB, the paused side's share of the 64 MiB
    // would pile up in this process.
    const int size = int(256 * kMiB);
    // Growth is measured from before the tunnel starts to the sampled peak.
    const qint64 ceiling = 96 * kMiB;
    for (const char* paused : {"host", "local"}) {
        // The side that streams is the one not paused.
        const char* sender = QByteArray(paused) == "host" ? "local" : "host";
        // The paused side stops reading for 1000 ms but still expects all 256 MiB.
        auto peer = startPeer(object({{QString::fromLatin1(paused), object({{"pause_ms", 1000}, {"expect", size}})},
                                      {QString::fromLatin1(sender), object({{"stream", size}})}}));
        const qint64 before = residentBytes();
        RunningTunnel run(configFor(*peer));
        PeakMemory peak;
        // Matches only the paused side's "done", which comes after all its bytes.
        const auto doneBy = [paused](const QJsonObject& e) {
            return e.value("event") == QStringLiteral("done") &&
                   e.value("side").toString() == QString::fromLatin1(paused);
        };
        const QJsonObject done = peer->waitForEvent(doneBy, 120000);
        EXPECT_EQ(done.value("received").toInt(), size) << paused << " paused";
        EXPECT_LT(peak.peak() - before, ceiling)
            << paused << " paused: grew by " << (peak.peak() - before) / kMiB << " MiB";
        run.tunnel.stop();
    }
}

TEST_F(UsbTunnelTest, CleanCloseDeliversTheLastBytes)
{
    const int size = int(8 * kMiB);
    for (const char* closing : {"host", "local"}) {
        const char* reader = QByteArray(closing) == "host" ? "local" : "host";
        // The closing side streams 8 MiB and then closes; the other side only reads.
        auto peer = startPeer(object({{QString::fromLatin1(closing), object({{"stream", size}, {"close", true}})},
                                      {QString::fromLatin1(reader), QJsonObject()}}));
        RunningTunnel run(configFor(*peer));
        QJsonObject sent;
        QJsonObject received;
        for (int i = 0; i < 2; ++i) {
            const QJsonObject done = peer->waitForEvent("done", 60000);
            (done.value("side").toString() == QString::fromLatin1(closing) ? sent : received) = done;
        }
        EXPECT_EQ(received.value("received").toInt(), size) << closing << " closed";
        EXPECT_EQ(received.value("received_sha256").toString().toStdString(),
                  sent.value("sent_sha256").toString().toStdString())
            << closing << " closed";
        // An empty message marks a clean end.
        EXPECT_EQ(run.waitFinished(), "") << closing << " closed";
    }
}

// Set in the child run, so the test knows it is already inside its own network namespace.
const char kInNamespaceVariable[] = "CORVANTIS_USB_TUNNEL_IN_NETNS";

// Linux's own USB/IP programs at both ends: usbipd as the local endpoint on
// 3240 (it listens on every address, so only in a network namespace of the
// test's own) and usbip as the host's client on the service's relay port.
TEST_F(UsbTunnelTest, RealUsbIpClientReachesTheLocalServerThroughTheTunnel)
{
    const QString usbipd = QStandardPaths::findExecutable(QStringLiteral("usbipd"), {"/usr/sbin", "/sbin"});
    const QString usbip = QStandardPaths::findExecutable(QStringLiteral("usbip"), {"/usr/sbin", "/sbin"});
    if (usbipd.isEmpty() || usbip.isEmpty()) {
        GTEST_SKIP() << "Linux's USB/IP programs are not installed (scripts/install-deps.sh)";
    }
    // The outer run repeats this test inside a fresh network namespace and reports the child's
    // failure text, which is empty when it passes.
    if (!qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        bool available = false;
        const QString failure = failureInNetworkNamespace(
            kInNamespaceVariable, QStringLiteral("UsbTunnelTest.RealUsbIpClientReachesTheLocalServerThroughTheTunnel"),
            120000, &available);
        if (!available) {
            GTEST_SKIP() << "network namespaces are not available here";
        }
        EXPECT_EQ(failure, QString());
        return;
    }

    // A new network namespace starts with its loopback interface down.
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}), 0);
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    // -4 keeps the server on IPv4.
    server.start(usbipd, {QStringLiteral("-4")});
    ASSERT_TRUE(server.waitForStarted());
    bool listening = false;
    // Probes port 3240 every 200 ms at most until usbipd accepts, for up to 20 s.
    for (QDeadlineTimer deadline(20000); !listening && !deadline.hasExpired();) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, 3240);
        listening = probe.waitForConnected(200);
    }
    ASSERT_TRUE(listening) << server.readAll().toStdString();

    // The peer opens a relay port and reports it in "relay_listening"; usbip connects there as the
    // host's client.
    auto peer = startPeer(object({{"relay", true}}));
    TunnelConfig config = configFor(*peer);
    config.localPort = 3240;
    RunningTunnel run(config);
    const int relayPort = peer->waitForEvent("relay_listening").value("port").toInt();
    ASSERT_TRUE(run.waitForwarding()) << run.waitFinished(0);

    // The list request crosses the relay and the tunnel to usbipd, which has no devices to export
    // here.
    const ToolResult list = runTool(usbip, {"--tcp-port", QString::number(relayPort), "list", "-r", "127.0.0.1"});
    EXPECT_EQ(list.exitCode, 0) << list.output.toStdString();
    EXPECT_TRUE(list.output.contains("no exportable devices found on 127.0.0.1")) << list.output.toStdString();
    // The server ends its conversation after the list: a clean end.
    EXPECT_EQ(run.waitFinished(), "");

    // usbipd keeps running until killed.
    server.kill();
    server.waitForFinished();
}
