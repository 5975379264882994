// Arbitrary bytes as the settings file holding the client identity: the
// stored certificate and key are read the way the client reads them at
// start-up. Nothing may crash, and a key that reads must be a private key.
#include "hostcomm/identity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An object, not a pointer: removed when the fuzzer exits.
    static QTemporaryDir dir;
    static int generation = 0;
    const QString path = dir.filePath(QStringLiteral("identity.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        file.flush();
        // The settings cache only re-reads a file whose size or time changed.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + generation++), QFileDevice::FileModificationTime);
    }

    QSettings settings(path, QSettings::IniFormat);
    const QByteArray certificatePem = settings.value(QStringLiteral("certificate")).toByteArray();
    const QByteArray keyPem = settings.value(QStringLiteral("key")).toByteArray();
    settings.value(QStringLiteral("uniqueid")).toString();

    const QSslCertificate certificate = ClientIdentityStore::readCertificate(certificatePem);
    const QSslKey key = ClientIdentityStore::readPrivateKey(
        keyPem, certificate.isNull() ? QSsl::Rsa : certificate.publicKey().algorithm());
    check(key.isNull() || key.type() == QSsl::PrivateKey);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}
