#include "hostcomm/identity.h"

#include "hostcomm/opensslptr.h"
#include "settings/settingsstore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

const char kCertificateKey[] = "certificate";
const char kPrivateKeyKey[] = "key";
const char kUniqueIdKey[] = "uniqueid";

// 20 years of 365 days
constexpr long kCertificateLifetimeSecs = 630720000L;

QByteArray bioContents(BIO* bio)
{
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio, &mem);
    if (mem == nullptr || mem->length == 0) {
        return {};
    }
    return QByteArray(mem->data, static_cast<qsizetype>(mem->length));
}

}  // namespace

ClientIdentityStore* ClientIdentityStore::instance()
{
    static ClientIdentityStore* store = [] {
        QSettings settings;
        return new ClientIdentityStore(settings);
    }();
    return store;
}

ClientIdentityStore::ClientIdentityStore(QSettings& settings)
{
    // A settings file written before this client kept it private must not stay readable.
    restrictSettingsFile(settings);

    m_CertificatePem = settings.value(kCertificateKey).toByteArray();
    m_PrivateKeyPem = settings.value(kPrivateKeyKey).toByteArray();

    m_SettingsPath = settings.fileName();

    bool needNewCredentials = false;
    if (m_CertificatePem.isEmpty() || m_PrivateKeyPem.isEmpty()) {
        qInfo() << "No existing credentials found";
        needNewCredentials = true;
    }
    else if (sslCertificate().isNull()) {
        qWarning() << "Certificate is unreadable";
        needNewCredentials = true;
    }
    else if (sslPrivateKey().isNull()) {
        qWarning() << "Private key is unreadable";
        needNewCredentials = true;
    }

    if (needNewCredentials && (!m_CertificatePem.isEmpty() || !m_PrivateKeyPem.isEmpty())) {
        // Every pairing was made with the old certificate: keep it findable.
        SettingsStore::StoreDamage damage;
        damage.add(QT_TRANSLATE_NOOP("SettingsStore", "holds an unreadable client certificate or key"));
        SettingsStore::keepStoreCopy(settings, damage);
    }
    if (needNewCredentials) {
        generateCredentials(settings);
    }

    if (sslCertificate().isNull()) {
        qFatal("Certificate is unreadable");
    }
    if (sslPrivateKey().isNull()) {
        qFatal("Private key is unreadable");
    }

    m_UniqueId = settings.value(kUniqueIdKey).toString();
    if (m_UniqueId.isEmpty()) {
        m_UniqueId = generateUniqueId();
        qInfo() << "Generated new unique ID:" << m_UniqueId;
        SettingsStore::keepUnreadableStore(settings);
        settings.setValue(kUniqueIdKey, m_UniqueId);
        restrictSettingsFile(settings);
        if (!SettingsStore::commit(settings, "the client identity")) {
            m_SaveFailed = true;
        }
    }
    else {
        qInfo() << "Loaded unique ID from settings:" << m_UniqueId;
    }
}

QString ClientIdentityStore::generateUniqueId()
{
    quint64 value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof(value)) != 1) {
        throw std::bad_alloc();
    }
    return QString::number(value, 16);
}

void ClientIdentityStore::generateCredentials(QSettings& settings)
{
    X509Ptr cert(checkAlloc(X509_new()));
    EvpKeyPtr key(checkAlloc(EVP_RSA_gen(2048)));

    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kCertificateLifetimeSecs);
    X509_set_pubkey(cert.get(), key.get());

    X509NamePtr name(checkAlloc(X509_NAME_new()));
    X509_NAME_add_entry_by_txt(name.get(), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("NVIDIA GameStream Client"),
                               -1, -1, 0);
    X509_set_subject_name(cert.get(), name.get());
    X509_set_issuer_name(cert.get(), name.get());
    X509_sign(cert.get(), key.get(), EVP_sha256());

    BioPtr keyBio(checkAlloc(BIO_new(BIO_s_mem())));
    BioPtr certBio(checkAlloc(BIO_new(BIO_s_mem())));
    PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_X509(certBio.get(), cert.get());
    m_PrivateKeyPem = bioContents(keyBio.get());
    m_CertificatePem = bioContents(certBio.get());

    m_CachedCertificate = QSslCertificate();
    m_CachedKey = QSslKey();

    if (sslCertificate().isNull()) {
        qFatal("Newly generated certificate is unreadable");
    }
    if (sslPrivateKey().isNull()) {
        qFatal("Newly generated private key is unreadable");
    }

    SettingsStore::keepUnreadableStore(settings);
    // Make the file private before the key lands in it, and again after the
    // write in case the store created the file itself.
    restrictSettingsFile(settings);
    settings.setValue(kCertificateKey, m_CertificatePem);
    settings.setValue(kPrivateKeyKey, m_PrivateKeyPem);
    restrictSettingsFile(settings);
    if (!SettingsStore::commit(settings, "the client identity")) {
        // Used for this run only; a pairing made with it would not outlast the process.
        m_SaveFailed = true;
        return;
    }
    qInfo() << "Wrote new identity credentials to settings";
}

QSslCertificate ClientIdentityStore::readCertificate(const QByteArray& pem)
{
    QSslCertificate certificate(pem, QSsl::Pem);
    if (certificate.isNull()) {
        return certificate;
    }
    // Qt reads a certificate whose public key OpenSSL cannot decode (an
    // unknown or damaged key algorithm) and then crashes when asked for the
    // key: such a certificate is as unreadable as any other.
    const QByteArray der = certificate.toDer();
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    X509Ptr parsed(d2i_X509(nullptr, &cursor, der.size()));
    if (!parsed || X509_get0_pubkey(parsed.get()) == nullptr) {
        return QSslCertificate();
    }
    return certificate;
}

QSslKey ClientIdentityStore::readPrivateKey(const QByteArray& pem, QSsl::KeyAlgorithm algorithm)
{
    // Re-encode through OpenSSL so every PEM key form it reads (PKCS#1,
    // PKCS#8) reaches Qt in the one form Qt accepts.
    BioPtr in = memoryBio(pem);
    EvpKeyPtr key(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    BioPtr out(checkAlloc(BIO_new(BIO_s_mem())));
    if (key) {
        PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }
    return QSslKey(bioContents(out.get()), algorithm, QSsl::Pem, QSsl::PrivateKey, QByteArray());
}

QSslCertificate ClientIdentityStore::sslCertificate()
{
    if (m_CachedCertificate.isNull()) {
        m_CachedCertificate = readCertificate(m_CertificatePem);
    }
    return m_CachedCertificate;
}

QSslKey ClientIdentityStore::sslPrivateKey()
{
    if (m_CachedKey.isNull()) {
        m_CachedKey = readPrivateKey(m_PrivateKeyPem, sslCertificate().publicKey().algorithm());
    }
    return m_CachedKey;
}

QSslConfiguration ClientIdentityStore::sslConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(sslCertificate());
    config.setPrivateKey(sslPrivateKey());
    return config;
}

void ClientIdentityStore::restrictSettingsFile(QSettings& settings)
{
#ifdef Q_OS_WIN
    if (settings.format() == QSettings::NativeFormat) {
        // The registry store is not a file; the user's hive already keeps it private.
        return;
    }
#endif
    const QString path = settings.fileName();

    // Later rewrites of the settings go through a save file that keeps the
    // permissions of the file it replaces, so the mode only has to be set once
    // the file exists; create it empty when needed so the key is never written
    // into a world-readable file.
    settings.sync();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return;
        }
        file.close();
    }
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::setPermissions(path, ownerOnly)) {
        qWarning() << "Unable to restrict access to settings file" << path;
    }
}
