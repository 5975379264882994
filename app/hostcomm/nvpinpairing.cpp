/*
 * Pairs this client with a host by PIN over five pair requests. The PIN and a random salt give an
 * AES-128 key that encrypts the challenges of stages 2 and 3. The host proves the PIN and its
 * certificate with a digest and a signed secret, and the client answers with its own digest and a
 * secret signed with its private key. The host certificate from stage 1 is pinned before the later
 * stages, and stage 5 goes over HTTPS. Each failure returned after the host answers stage 1 as
 * paired also sends an unpair request; exceptions from a stage propagate without one.
 */
#include "hostcomm/nvpinpairing.h"

#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostcomm/opensslptr.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QReadLocker>

#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

// Timeout for stages 2 to 5 and for unpair; stage 1 waits without one.
constexpr int kStageTimeoutMs = 5000;
// Longest pair name accepted from the host, counted in UTF-16 units.
constexpr int kPairNameMaxLength = 64;

const QString kPairCommand = QStringLiteral("pair");
const QString kStagePrefix = QStringLiteral("devicename=dira&updateState=1&");

// Returns a null pointer when the PEM holds no readable certificate; callers check for it.
X509Ptr readCertificate(const QByteArray& pem)
{
    BioPtr bio = memoryBio(pem);
    return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// The raw bytes of the certificate's signature, which both digests of the exchange include; empty
// when the certificate has none.
QByteArray signatureValue(const X509* cert)
{
    const ASN1_BIT_STRING* signature = nullptr;
    X509_get0_signature(&signature, nullptr, cert);
    if (signature == nullptr) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(signature)),
                      ASN1_STRING_length(signature));
}

// Only whole 16-byte blocks are processed, with padding off, so the output has the input's size
// and any trailing partial block stays zero bytes; the key must have at least 16 bytes. Example:
// 20 input bytes give 20 output bytes, the last 4 zero.
QByteArray aes128Ecb(const QByteArray& input, const QByteArray& key, bool encrypt)
{
    QByteArray output(input.size(), '\0');
    const int wholeBlocks = static_cast<int>(input.size() / 16 * 16);
    if (wholeBlocks == 0) {
        return output;
    }
    CipherContextPtr ctx(checkAlloc(EVP_CIPHER_CTX_new()));
    int written = 0;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         wholeBlocks) != 1) {
        throw std::runtime_error("AES-128-ECB failed");
    }
    return output;
}

// True only when signature is a valid SHA-256 signature of data under key; an init failure also
// yields false.
bool verifySha256(EVP_PKEY* key, const QByteArray& data, const QByteArray& signature)
{
    MdContextPtr ctx(checkAlloc(EVP_MD_CTX_new()));
    return EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key) == 1 &&
           EVP_DigestVerify(ctx.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

// Asks for the signature length first, then signs into a buffer of that size and trims it to the
// length actually written.
QByteArray signSha256(EVP_PKEY* key, const QByteArray& data)
{
    MdContextPtr ctx(checkAlloc(EVP_MD_CTX_new()));
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(data.constData());
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &length, in, static_cast<size_t>(data.size())) != 1) {
        throw std::runtime_error("Unable to sign the client secret");
    }
    QByteArray signature(static_cast<qsizetype>(length), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, in,
                       static_cast<size_t>(data.size())) != 1) {
        throw std::runtime_error("Unable to sign the client secret");
    }
    signature.truncate(static_cast<qsizetype>(length));
    return signature;
}

QString hex(const QByteArray& data)
{
    return QString::fromLatin1(data.toHex());
}

}  // namespace

NvPinPairing::NvPinPairing(NvComputer* computer)
{
    {
        // The host's lock is held only while its NvHTTP is built and its uuid copied.
        QReadLocker locker(&computer->lock);
        m_Http = std::make_unique<NvHTTP>(computer, nullptr);
        m_HostUuid = computer->uuid;
    }

    ClientIdentityStore* identity = ClientIdentityStore::instance();
    X509Ptr cert = readCertificate(identity->certificatePem());
    if (!cert) {
        throw std::runtime_error("Unable to load certificate");
    }
    BioPtr keyBio = memoryBio(identity->privateKeyPem());
    m_ClientKey = PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr);
    if (m_ClientKey == nullptr) {
        throw std::runtime_error("Unable to load private key");
    }
    // The certificate stays in its smart pointer until the key has loaded, so a throw for the key
    // frees it; from here on the destructor frees both.
    m_ClientCertificate = cert.release();
}

NvPinPairing::~NvPinPairing()
{
    X509_free(m_ClientCertificate);
    EVP_PKEY_free(m_ClientKey);
}

QByteArray NvPinPairing::generateRandomBytes()
{
    QByteArray bytes(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), 16) != 1) {
        throw std::runtime_error("No random bytes available");
    }
    return bytes;
}

QByteArray NvPinPairing::encryptAes128Ecb(const QByteArray& plaintext, const QByteArray& key)
{
    return aes128Ecb(plaintext, key, true);
}

QByteArray NvPinPairing::decryptAes128Ecb(const QByteArray& ciphertext, const QByteArray& key)
{
    return aes128Ecb(ciphertext, key, false);
}

// Returns the reply unchanged when its status is 200; otherwise rethrows with the same status and
// the stage label in front of the message.
QString NvPinPairing::checkPairingStageStatus(const QString& xml, const char* stageLabel)
{
    try {
        NvHTTP::checkXmlStatus(xml);
    }
    catch (const GfeHttpResponseException& e) {
        throw GfeHttpResponseException(
            e.statusCode(),
            QStringLiteral("%1: %2").arg(QString::fromLatin1(stageLabel), e.describe()));
    }
    return xml;
}

// Accepts 1 to 64 UTF-16 units, not all whitespace, each printable and none a surrogate, so
// characters outside the Basic Multilingual Plane are refused. Example: "Living room" passes,
// while "TV\n" or 65 letters do not.
bool NvPinPairing::isUsablePairName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > kPairNameMaxLength) {
        return false;
    }
    for (const QChar c : name) {
        if (!c.isPrint() || c.isSurrogate()) {
            return false;
        }
    }
    return true;
}

QString NvPinPairing::pairStage(const QUrl& baseUrl, const QString& arguments, int timeoutMs,
                                const char* stageLabel)
{
    const QString reply =
        m_Http->requestText(baseUrl, kPairCommand, arguments, timeoutMs, NvHTTP::Verbose);
    return checkPairingStageStatus(reply, stageLabel);
}

void NvPinPairing::unpair()
{
    // Sent over plain HTTP; its reply is not checked.
    m_Http->requestText(m_Http->httpBaseUrl(), QStringLiteral("unpair"), QString(), kStageTimeoutMs,
                        NvHTTP::Verbose);
}

// Splits the stage 3 pairing secret into the host's 16-byte secret and its signature under the key
// of the stage 1 certificate. Then the digest of our challenge, the host certificate's signature
// and the host secret must equal the response the host sent in stage 2.
NvPinPairing::HostProof NvPinPairing::checkHostProof(const QByteArray& plainCertPem,
                                                     const QByteArray& pairingSecret,
                                                     const QByteArray& randomChallenge,
                                                     const QByteArray& serverResponse,
                                                     QCryptographicHash::Algorithm digest)
{
    // Exactly 16 bytes would leave an empty signature, so at least 17 are needed.
    if (pairingSecret.size() <= 16) {
        return HostProof::SecretTooShort;
    }
    const QByteArray serverSecret = pairingSecret.left(16);
    const QByteArray serverSignature = pairingSecret.mid(16);

    // Signed with SHA-256 by every host generation.
    const X509Ptr hostCert = readCertificate(plainCertPem);
    EVP_PKEY* hostKey = hostCert ? X509_get0_pubkey(hostCert.get()) : nullptr;
    if (hostKey == nullptr || !verifySha256(hostKey, serverSecret, serverSignature)) {
        return HostProof::SignatureMismatch;
    }

    QCryptographicHash expected(digest);
    expected.addData(randomChallenge);
    expected.addData(signatureValue(hostCert.get()));
    expected.addData(serverSecret);
    const QByteArray expectedResponse = expected.result();
    // CRYPTO_memcmp takes the same time wherever the bytes differ; a size mismatch also counts as
    // a wrong PIN.
    if (expectedResponse.size() != serverResponse.size() ||
        CRYPTO_memcmp(expectedResponse.constData(), serverResponse.constData(),
                      static_cast<size_t>(expectedResponse.size())) != 0) {
        return HostProof::WrongPin;
    }
    return HostProof::Valid;
}

NvPinPairing::Result NvPinPairing::pair(const QString& appVersion, const QString& pin,
                                        QSslCertificate& serverCert)
{
    const int generation = NvHTTP::parseVersionQuad(appVersion).value(0);
    qInfo() << "Pairing with server generation:" << generation;
    const QCryptographicHash::Algorithm digestAlgorithm =
        generation < 7 ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256;
    const qsizetype digestLength = QCryptographicHash::hashLength(digestAlgorithm);
    auto digest = [digestAlgorithm](std::initializer_list<QByteArray> parts) {
        QCryptographicHash hash(digestAlgorithm);
        for (const QByteArray& part : parts) {
            hash.addData(part);
        }
        return hash.result();
    };
    auto isPaired = [](const QString& xml) {
        return NvHTTP::xmlValue(xml, QStringLiteral("paired")) == QLatin1String("1");
    };
    // Logs, sends an unpair request and returns the given result.
    auto fail = [this](const char* line, Result result) {
        qCritical() << line;
        unpair();
        return result;
    };

    const QByteArray salt = generateRandomBytes();
    // The AES key is the first 16 bytes of the digest of salt then PIN; the salt goes to the host
    // in stage 1.
    const QByteArray aesKey = digest({salt, pin.toUtf8()}).left(16);

    // Stage 1 has no time-out: the host answers once the PIN was typed there.
    const QString stage1 = pairStage(m_Http->httpBaseUrl(),
                                     kStagePrefix + QStringLiteral("phrase=getservercert&salt=") +
                                         hex(salt) + QStringLiteral("&clientcert=") +
                                         hex(ClientIdentityStore::instance()->certificatePem()),
                                     0, "pair stage 1 getservercert");
    // A refusal here returns Failed without an unpair request.
    if (!isPaired(stage1)) {
        qCritical() << "Failed pairing at stage #1";
        return Failed;
    }

    // An empty or missing plaincert is reported as AlreadyInProgress.
    const QByteArray plainCert = NvHTTP::xmlHexValue(stage1, QStringLiteral("plaincert"));
    if (plainCert.isEmpty()) {
        return fail("Server likely already pairing", AlreadyInProgress);
    }
    const QSslCertificate hostCert(plainCert, QSsl::Pem);
    if (hostCert.isNull()) {
        return fail("Failed to parse plaincert", Failed);
    }

    // The pair name is not authenticated yet: later stages send it, but it is
    // saved only once the host has proven the PIN and its certificate.
    const QString offeredPairName = NvHTTP::xmlValue(stage1, QStringLiteral("pairname"));
    QString pairName;
    if (!offeredPairName.isEmpty()) {
        if (isUsablePairName(offeredPairName)) {
            pairName = offeredPairName;
            m_Http->setClientNameOverride(pairName);
        }
        else {
            qWarning() << "Ignoring a pairname that is not printable text of at most"
                       << kPairNameMaxLength << "characters";
        }
    }

    // Pinned before the later stages; the HTTPS request of stage 5 relies on it.
    m_Http->setPinnedCertificate(hostCert);

    // Stage 2: our challenge, answered with the host's proof and its own challenge.
    const QByteArray randomChallenge = generateRandomBytes();
    const QString stage2 = pairStage(m_Http->httpBaseUrl(),
                                     kStagePrefix + QStringLiteral("clientchallenge=") +
                                         hex(encryptAes128Ecb(randomChallenge, aesKey)),
                                     kStageTimeoutMs, "pair stage 2 clientchallenge");
    if (!isPaired(stage2)) {
        return fail("Failed pairing at stage #2", Failed);
    }
    const QByteArray challengeResponse =
        decryptAes128Ecb(NvHTTP::xmlHexValue(stage2, QStringLiteral("challengeresponse")), aesKey);
    // The decrypted response is the host's digest (20 bytes for SHA-1, 32 for SHA-256) followed by
    // its 16-byte challenge; anything shorter is refused.
    if (challengeResponse.size() < digestLength + 16) {
        return fail("Invalid challengeresponse at stage #2", Failed);
    }
    const QByteArray serverResponse = challengeResponse.left(digestLength);
    const QByteArray serverChallenge = challengeResponse.mid(digestLength, 16);
    const QByteArray clientSecret = generateRandomBytes();
    QByteArray challengeResponseDigest =
        digest({serverChallenge, signatureValue(m_ClientCertificate), clientSecret});
    // Padded with zeros to 32 bytes: a 20-byte SHA-1 digest gets 12 zero bytes and a SHA-256 one
    // none, giving two whole AES blocks.
    challengeResponseDigest.append(32 - challengeResponseDigest.size(), '\0');

    // Stage 3: our proof, answered with the host's secret and its signature.
    const QString stage3 = pairStage(m_Http->httpBaseUrl(),
                                     kStagePrefix + QStringLiteral("serverchallengeresp=") +
                                         hex(encryptAes128Ecb(challengeResponseDigest, aesKey)),
                                     kStageTimeoutMs, "pair stage 3 serverchallengeresp");
    if (!isPaired(stage3)) {
        return fail("Failed pairing at stage #3", Failed);
    }
    const QByteArray pairingSecret = NvHTTP::xmlHexValue(stage3, QStringLiteral("pairingsecret"));
    // The host's proof can be checked only now, since its signed secret arrives in stage 3; a
    // wrong PIN is told apart from a bad signature.
    switch (checkHostProof(plainCert, pairingSecret, randomChallenge, serverResponse,
                           digestAlgorithm)) {
    case HostProof::Valid: break;
    case HostProof::SecretTooShort: return fail("Invalid pairingsecret at stage #3", Failed);
    case HostProof::SignatureMismatch: return fail("MITM detected", Failed);
    case HostProof::WrongPin: return fail("Incorrect PIN", PinWrong);
    }

    // Stage 4: our secret signed with our key, which the host checks against
    // the certificate we sent in stage 1.
    const QByteArray clientPairingSecret = clientSecret + signSha256(m_ClientKey, clientSecret);
    const QString stage4 =
        pairStage(m_Http->httpBaseUrl(),
                  kStagePrefix + QStringLiteral("clientpairingsecret=") + hex(clientPairingSecret),
                  kStageTimeoutMs, "pair stage 4 clientpairingsecret");
    if (!isPaired(stage4)) {
        return fail("Failed pairing at stage #4", Failed);
    }

    // Stage 5 over TLS pinned to the host certificate, with our certificate.
    const QString stage5 =
        pairStage(m_Http->httpsBaseUrl(), kStagePrefix + QStringLiteral("phrase=pairchallenge"),
                  kStageTimeoutMs, "pair stage 5 pairchallenge");
    if (!isPaired(stage5)) {
        return fail("Failed pairing at stage #5", Failed);
    }

    // An empty pairName means none was offered or it was refused, and nothing is saved.
    if (!pairName.isEmpty()) {
        NvComputer::savePairName(m_HostUuid, pairName);
        qInfo() << "Saved pairname" << pairName << "for host" << m_HostUuid;
    }
    // serverCert is set only on success; on any failure it keeps the caller's value.
    serverCert = hostCert;
    return Paired;
}
