// Feeds arbitrary host replies to the readers of server-information, app-list
// and status XML, and builds a host record from them.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

QTemporaryDir* g_ConfigDir = nullptr;
NvHTTP* g_Http = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Settings reads (the version gate) must never touch a real profile.
    g_ConfigDir = new QTemporaryDir();
    setenv("XDG_CONFIG_HOME", g_ConfigDir->path().toLocal8Bit().constData(), 1);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("hostxml"));
    new QCoreApplication(*argc, *argv);
    g_Http = new NvHTTP(NvEndpoint(QStringLiteral("192.0.2.1"), 47989), 0, QSslCertificate(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        NvHTTP::checkXmlStatus(text);
    }
    catch (const GfeHttpResponseException&) {
    }

    try {
        const QList<NvApp> apps = NvHTTP::parseAppList(text);
        (void)apps;
    }
    catch (const std::runtime_error&) {
    }

    const NvComputer computer(*g_Http, text);
    NvComputer merged;
    merged.mergeFrom(computer);
    (void)merged.distinctAddresses();
    (void)NvHTTP::xmlHexValue(text, QStringLiteral("challengeresponse"));
    (void)NvHTTP::parseVersionQuad(computer.appVersion);
    return 0;
}
