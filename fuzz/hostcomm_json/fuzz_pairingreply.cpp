// Feeds arbitrary host answers to the checks of PIN pairing: the decrypted
// challenge response of stage 2, and the stage-3 proof against a host
// certificate of stage 1 (a PEM text that may be anything).
//
// Input: one flag byte (bit 0: SHA-256), 16 bytes of our challenge, a 16-bit
// length and that many bytes of challenge response, a 16-bit length and that
// many bytes of pairing secret, then the certificate PEM text.
#include "hostcomm/nvpinpairing.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray take(const uint8_t*& data, size_t& size, size_t n)
{
    n = n < size ? n : size;
    QByteArray out(reinterpret_cast<const char*>(data), static_cast<qsizetype>(n));
    data += n;
    size -= n;
    return out;
}

size_t takeLength(const uint8_t*& data, size_t& size)
{
    const QByteArray bytes = take(data, size, 2);
    return bytes.size() < 2 ? 0 : (static_cast<uint8_t>(bytes[0]) << 8) | static_cast<uint8_t>(bytes[1]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray flags = take(data, size, 1);
    const bool sha256 = !flags.isEmpty() && (flags[0] & 1) != 0;
    const QCryptographicHash::Algorithm digest = sha256 ? QCryptographicHash::Sha256 : QCryptographicHash::Sha1;
    const qsizetype digestLength = QCryptographicHash::hashLength(digest);

    const QByteArray challenge = take(data, size, 16);
    const QByteArray encryptedResponse = take(data, size, takeLength(data, size));
    const QByteArray pairingSecret = take(data, size, takeLength(data, size));
    const QByteArray plainCert = take(data, size, size);

    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray response = NvPinPairing::decryptAes128Ecb(encryptedResponse, key);
    if (response.size() != encryptedResponse.size()) {
        abort();
    }
    const QByteArray serverResponse = response.size() >= digestLength + 16 ? response.left(digestLength) : response;

    const NvPinPairing::HostProof proof =
        NvPinPairing::checkHostProof(plainCert, pairingSecret, challenge, serverResponse, digest);
    if (pairingSecret.size() <= 16 && proof != NvPinPairing::HostProof::SecretTooShort) {
        abort();
    }
    return 0;
}
