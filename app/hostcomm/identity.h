// The client's own identity: a self-signed certificate, its private key and a
// 64-bit unique id, kept in the settings store and handed to every TLS client.
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

class QSettings;

class ClientIdentityStore
{
public:
    // The process-wide store; loads or creates the identity on the first call.
    static ClientIdentityStore* instance();

    // Loads the identity from the given settings (creating what is missing or
    // unreadable). instance() uses the default settings object.
    explicit ClientIdentityStore(QSettings& settings);

    QByteArray certificatePem() const { return m_CertificatePem; }
    QByteArray privateKeyPem() const { return m_PrivateKeyPem; }
    QString uniqueId() const { return m_UniqueId; }
    // True when a newly made part of the identity could not be written: it
    // lasts only as long as this process, and so would any pairing made with it.
    bool saveFailed() const { return m_SaveFailed; }
    QString settingsPath() const { return m_SettingsPath; }

    QSslCertificate sslCertificate();
    QSslKey sslPrivateKey();
    // Qt's default TLS configuration carrying the client certificate and key.
    QSslConfiguration sslConfiguration();

    void generateCredentials(QSettings& settings);

    // The stored PEM texts as Qt objects; null when unreadable.
    static QSslCertificate readCertificate(const QByteArray& pem);
    static QSslKey readPrivateKey(const QByteArray& pem, QSsl::KeyAlgorithm algorithm);

    // The settings file holds the private key: keep it readable by its owner only.
    static void restrictSettingsFile(QSettings& settings);

private:
    static QString generateUniqueId();

    QByteArray m_PrivateKeyPem;
    QByteArray m_CertificatePem;
    QString m_UniqueId;
    QString m_SettingsPath;
    bool m_SaveFailed = false;
    QSslCertificate m_CachedCertificate;
    QSslKey m_CachedKey;
};
