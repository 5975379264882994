// Client identity: the generated certificate as the openssl tool sees it,
// reloading, recovery from damaged settings, and the private settings file.
#include "hostcomm/identity.h"
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSslKey>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class IdentityTest : public ::testing::Test
{
protected:
    QString settingsPath() const { return m_Dir.filePath(QStringLiteral("identity.ini")); }
    QString path(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_Dir;
};

mode_t fileMode(const QString& path)
{
    struct stat st = {};
    if (stat(path.toLocal8Bit().constData(), &st) != 0) {
        return 0;
    }
    return st.st_mode & 07777;
}

QDateTime opensslDate(const QByteArray& output, const char* field)
{
    // "notBefore=Dec 14 08:35:00 2026 GMT"
    const QRegularExpression re(QStringLiteral("%1=(\\w+ +\\d+ [\\d:]+ \\d+) GMT").arg(field));
    const QRegularExpressionMatch match = re.match(QString::fromLatin1(output));
    if (!match.hasMatch()) {
        return {};
    }
    QString text = match.captured(1).simplified();
    QDateTime date = QDateTime::fromString(text, QStringLiteral("MMM d HH:mm:ss yyyy"));
    date.setTimeSpec(Qt::UTC);
    return date;
}

// True when the openssl tool finds the certificate's public key to be the key's.
bool keyMatchesCertificate(const QString& certPath, const QString& keyPath)
{
    const ToolResult certKey =
        runTool(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), certPath,
                                            QStringLiteral("-noout"), QStringLiteral("-pubkey")});
    const ToolResult keyPub = runTool(
        QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), keyPath, QStringLiteral("-pubout")});
    return certKey.exitCode == 0 && keyPub.exitCode == 0 && certKey.output == keyPub.output;
}

} // namespace

TEST_F(IdentityTest, GeneratedCertificateIsWhatTheOpensslToolExpects)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    ClientIdentityStore store(settings);

    writeFile(path("cert.pem"), store.certificatePem());
    writeFile(path("key.pem"), store.privateKeyPem());

    const ToolResult text = runTool(QStringLiteral("openssl"),
                                    {QStringLiteral("x509"), QStringLiteral("-in"), path("cert.pem"),
                                     QStringLiteral("-noout"), QStringLiteral("-text"), QStringLiteral("-subject"),
                                     QStringLiteral("-issuer"), QStringLiteral("-serial"), QStringLiteral("-dates")});
    ASSERT_EQ(text.exitCode, 0) << text.output.constData();
    const QString out = QString::fromLatin1(text.output);
    SCOPED_TRACE(out.toStdString());
    EXPECT_TRUE(out.contains(QStringLiteral("subject=CN = NVIDIA GameStream Client\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("issuer=CN = NVIDIA GameStream Client\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("serial=00\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Version: 3 (0x2)")));
    EXPECT_TRUE(out.contains(QStringLiteral("Public-Key: (2048 bit)")));
    EXPECT_TRUE(out.contains(QStringLiteral("Signature Algorithm: sha256WithRSAEncryption")));
    EXPECT_FALSE(out.contains(QStringLiteral("X509v3 extensions")));

    const QDateTime notBefore = opensslDate(text.output, "notBefore");
    const QDateTime notAfter = opensslDate(text.output, "notAfter");
    ASSERT_TRUE(notBefore.isValid());
    ASSERT_TRUE(notAfter.isValid());
    EXPECT_GE(notBefore, before.addSecs(-1));
    EXPECT_EQ(notBefore.secsTo(notAfter), 630720000);

    // Self-signed: the certificate verifies with itself as the only anchor.
    const ToolResult verify = runTool(QStringLiteral("openssl"), {QStringLiteral("verify"), QStringLiteral("-CAfile"),
                                                                  path("cert.pem"), path("cert.pem")});
    EXPECT_EQ(verify.exitCode, 0) << verify.output.constData();

    // The key is unencrypted PKCS#8 and belongs to the certificate.
    EXPECT_TRUE(store.privateKeyPem().startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(keyMatchesCertificate(path("cert.pem"), path("key.pem")));

    EXPECT_FALSE(store.sslCertificate().isNull());
    EXPECT_FALSE(store.sslPrivateKey().isNull());
    EXPECT_EQ(store.sslConfiguration().localCertificate(), store.sslCertificate());
    EXPECT_EQ(store.sslConfiguration().privateKey(), store.sslPrivateKey());
}

TEST_F(IdentityTest, ReloadGivesTheSameIdentityAndWritesNothing)
{
    QByteArray cert, key;
    QString id;
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        ClientIdentityStore store(settings);
        cert = store.certificatePem();
        key = store.privateKeyPem();
        id = store.uniqueId();
    }
    const QByteArray fileBefore = readFile(settingsPath());
    ASSERT_FALSE(fileBefore.isEmpty());

    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore again(settings);
    settings.sync();
    EXPECT_EQ(again.certificatePem(), cert);
    EXPECT_EQ(again.privateKeyPem(), key);
    EXPECT_EQ(again.uniqueId(), id);
    EXPECT_EQ(readFile(settingsPath()), fileBefore);
}

TEST_F(IdentityTest, UniqueIdIsLowerCaseHexWithoutLeadingZeros)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9a-f][0-9a-f]{0,15}$")).match(store.uniqueId()).hasMatch())
        << store.uniqueId().toStdString();
    EXPECT_EQ(settings.value(QStringLiteral("uniqueid")).toString(), store.uniqueId());
}

TEST_F(IdentityTest, SettingsFileStaysReadableByItsOwnerOnly)
{
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        ClientIdentityStore store(settings);
    }
    EXPECT_EQ(fileMode(settingsPath()), 0600u);

    // Another component rewriting the same file keeps it private.
    {
        QSettings other(settingsPath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("hosts/size"), 0);
        other.setValue(QStringLiteral("width"), 1920);
        other.sync();
        ASSERT_EQ(other.status(), QSettings::NoError);
    }
    EXPECT_EQ(fileMode(settingsPath()), 0600u);
    EXPECT_TRUE(readFile(settingsPath()).contains("width=1920"));

    // A file left readable by an older version is made private on load.
    ASSERT_EQ(chmod(settingsPath().toLocal8Bit().constData(), 0644), 0);
    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_EQ(fileMode(settingsPath()), 0600u);
}

TEST_F(IdentityTest, DeletingOneKeyRegeneratesOnlyWhatWasLost)
{
    QByteArray cert;
    QString id;
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        ClientIdentityStore store(settings);
        cert = store.certificatePem();
        id = store.uniqueId();
    }

    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.remove(QStringLiteral("uniqueid"));
        ClientIdentityStore store(settings);
        EXPECT_EQ(store.certificatePem(), cert);
        EXPECT_NE(store.uniqueId(), id);
        id = store.uniqueId();
    }

    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.remove(QStringLiteral("key"));
    ClientIdentityStore store(settings);
    EXPECT_NE(store.certificatePem(), cert);
    EXPECT_EQ(store.uniqueId(), id);
    EXPECT_EQ(settings.value(QStringLiteral("certificate")).toByteArray(), store.certificatePem());
}

TEST_F(IdentityTest, CorruptKeyReplacesTheWholePair)
{
    QByteArray cert;
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        ClientIdentityStore store(settings);
        cert = store.certificatePem();
        settings.setValue(QStringLiteral("key"), QByteArray("-----BEGIN PRIVATE KEY-----\nnot a key\n"
                                                            "-----END PRIVATE KEY-----\n"));
    }

    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_NE(store.certificatePem(), cert);
    ASSERT_FALSE(store.sslPrivateKey().isNull());
    // The new certificate's public key is the new key's.
    writeFile(path("cert.pem"), store.certificatePem());
    writeFile(path("key.pem"), store.privateKeyPem());
    EXPECT_TRUE(keyMatchesCertificate(path("cert.pem"), path("key.pem")));
    EXPECT_EQ(store.sslConfiguration().localCertificate().toPem(), store.certificatePem());
}

// A stored certificate whose public key names an algorithm nobody knows
// parses, but asking it for its key crashed: it counts as unreadable.
TEST_F(IdentityTest, CertificateWithAnUnreadablePublicKeyIsReplaced)
{
    QByteArray damagedPem;
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        ClientIdentityStore store(settings);
        QByteArray der = store.sslCertificate().toDer();
        // rsaEncryption (1.2.840.113549.1.1.1) becomes an unknown 1.2.840.113549.1.1.127.
        const QByteArray rsaEncryption = QByteArray::fromHex("2a864886f70d0101010500");
        const int at = der.indexOf(rsaEncryption);
        ASSERT_GE(at, 0);
        der[at + 8] = 0x7f;
        damagedPem = QSslCertificate(der, QSsl::Der).toPem();
        ASSERT_FALSE(damagedPem.isEmpty());
        settings.setValue(QStringLiteral("certificate"), damagedPem);
    }
    EXPECT_TRUE(ClientIdentityStore::readCertificate(damagedPem).isNull());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_NE(store.certificatePem(), damagedPem);
    EXPECT_FALSE(store.sslPrivateKey().isNull());
}

TEST_F(IdentityTest, TraditionalRsaKeyFormIsAccepted)
{
    const ToolResult gen =
        runTool(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), path("pkcs8.pem"), QStringLiteral("-out"),
                 path("cert.pem"), QStringLiteral("-subj"), QStringLiteral("/CN=NVIDIA GameStream Client"),
                 QStringLiteral("-days"), QStringLiteral("2")});
    ASSERT_EQ(gen.exitCode, 0) << gen.output.constData();
    const ToolResult traditional =
        runTool(QStringLiteral("openssl"),
                {QStringLiteral("rsa"), QStringLiteral("-in"), path("pkcs8.pem"), QStringLiteral("-traditional")});
    ASSERT_EQ(traditional.exitCode, 0);
    const QByteArray pkcs1 = traditional.output.mid(traditional.output.indexOf("-----BEGIN RSA PRIVATE KEY-----"));
    ASSERT_TRUE(pkcs1.startsWith("-----BEGIN RSA PRIVATE KEY-----"));

    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("certificate"), readFile(path("cert.pem")));
        settings.setValue(QStringLiteral("key"), pkcs1);
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_EQ(store.certificatePem(), readFile(path("cert.pem")));
    EXPECT_EQ(store.privateKeyPem(), pkcs1);
    ASSERT_FALSE(store.sslPrivateKey().isNull());
    EXPECT_EQ(store.sslConfiguration().privateKey().algorithm(), QSsl::Rsa);
}

// A store that cannot be used any more is kept beside the new one before the
// new identity is written over it: every pairing was made with the old one.
TEST_F(IdentityTest, DamagedStoreIsKeptBesideTheNewIdentity)
{
    struct Case {
        const char* name;
        QByteArray (*damage)(const QByteArray& text);
    };
    const Case cases[] = {
        {"cut inside the certificate",
         [](const QByteArray& text) { return text.left(text.indexOf("BEGIN CERTIFICATE") + 40); }},
        {"random bytes",
         [](const QByteArray& text) {
             QByteArray noise(text.size(), '\0');
             for (int i = 0; i < noise.size(); i++) {
                 noise[i] = static_cast<char>((i * 7919 + 13) % 251 + 1);
             }
             return noise;
         }},
        {"NUL bytes in the certificate",
         [](const QByteArray& text) {
             QByteArray damaged = text;
             const int at = damaged.indexOf("BEGIN CERTIFICATE") + 30;
             for (int i = 0; i < 16; i++) {
                 damaged[at + i] = '\0';
             }
             return damaged;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("store.ini"));
        {
            QSettings settings(store, QSettings::IniFormat);
            ClientIdentityStore first(settings);
        }
        const QByteArray damaged = c.damage(readFile(store));
        writeFile(store, damaged);
        // QSettings reuses a file it read before while its size and
        // millisecond time stamp are unchanged; damage of the same size
        // written within the same millisecond would go unseen.
        QFile damagedFile(store);
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            damagedFile.setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime));

        QSettings settings(store, QSettings::IniFormat);
        ClientIdentityStore second(settings);
        EXPECT_FALSE(second.sslCertificate().isNull());
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("store.ini.*.unreadable")});
        ASSERT_EQ(kept.size(), 1) << QDir(dir.path()).entryList().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(readFile(dir.filePath(kept[0])), damaged);
        EXPECT_EQ(fileMode(dir.filePath(kept[0])), 0600u);
    }
}

TEST_F(IdentityTest, IdentityThatCannotBeSavedSaysSo)
{
    // A regular file where the store's folder should be.
    writeFile(path("blocker"), "x");
    const QString unwritable = path("blocker") + QStringLiteral("/sub/identity.ini");
    QSettings settings(unwritable, QSettings::IniFormat);
    ClientIdentityStore store(settings);
    EXPECT_FALSE(store.sslCertificate().isNull());
    EXPECT_TRUE(store.saveFailed());
    EXPECT_EQ(store.settingsPath(), unwritable);

    QSettings good(settingsPath(), QSettings::IniFormat);
    EXPECT_FALSE(ClientIdentityStore(good).saveFailed());
}

TEST(IdentityInstanceTest, DefaultSettingsFileIsOwnerOnly)
{
    const ClientIdentityStore* store = ClientIdentityStore::instance();
    EXPECT_EQ(store, ClientIdentityStore::instance());
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("uniqueid")).toString(), store->uniqueId());
    EXPECT_EQ(fileMode(settings.fileName()), 0600u) << settings.fileName().toStdString();
}
