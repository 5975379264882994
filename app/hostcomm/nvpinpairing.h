// The client side of PIN pairing: five "pair" stages in which client and host
// prove that they know the same PIN without sending it, exchange and check
// each other's certificates, and end with the host certificate pinned.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

class NvComputer;
class NvHTTP;

class NvPinPairing
{
public:
    enum Result { Paired = 0, PinWrong = 1, Failed = 2, AlreadyInProgress = 3 };

    // Loads the client certificate and key; throws std::runtime_error when
    // either cannot be read and std::bad_alloc when OpenSSL runs out of memory.
    explicit NvPinPairing(NvComputer* computer);
    ~NvPinPairing();

    NvPinPairing(const NvPinPairing&) = delete;
    NvPinPairing& operator=(const NvPinPairing&) = delete;

    // One attempt. serverCert receives the host certificate only when the
    // result is Paired. Transport failures and host error statuses throw.
    Result pair(const QString& appVersion, const QString& pin, QSslCertificate& serverCert);

    static QByteArray generateRandomBytes();
    // AES-128-ECB without padding over whole 16-byte blocks; the output has the
    // input's length and the bytes of a trailing partial block stay zero.
    static QByteArray encryptAes128Ecb(const QByteArray& plaintext, const QByteArray& key);
    static QByteArray decryptAes128Ecb(const QByteArray& ciphertext, const QByteArray& key);
    // The reply when its status is 200; otherwise throws the host's error
    // with the stage label in front of it.
    static QString checkPairingStageStatus(const QString& xml, const char* stageLabel);
    // The host's answer of stage 3 checked against what it showed before: its
    // signature over its secret must verify with the stage-1 certificate
    // (else someone else answers), and its stage-2 response must be the
    // digest of our challenge, its certificate signature and its secret
    // (else it used another PIN).
    enum class HostProof { Valid, SecretTooShort, SignatureMismatch, WrongPin };
    static HostProof checkHostProof(const QByteArray& plainCertPem, const QByteArray& pairingSecret,
                                    const QByteArray& randomChallenge,
                                    const QByteArray& serverResponse,
                                    QCryptographicHash::Algorithm digest);
    // A pair name offered by a host is used only when it is printable text of
    // sane length: it comes from a reply nobody has authenticated yet.
    static bool isUsablePairName(const QString& name);

private:
    QString pairStage(const QUrl& baseUrl, const QString& arguments, int timeoutMs,
                      const char* stageLabel);
    void unpair();

    std::unique_ptr<NvHTTP> m_Http;
    X509* m_ClientCertificate = nullptr;
    EVP_PKEY* m_ClientKey = nullptr;
    QString m_HostUuid;
};
