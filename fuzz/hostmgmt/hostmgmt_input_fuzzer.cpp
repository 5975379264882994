// Host management's outside input from the fuzzer, as four texts separated
// by NUL bytes: a typed host address, a host uuid, a list of discovered
// addresses (one per line) and the settings file holding the host list.
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hostdiscovery.h"
#include "hostmgmt/hostuuid.h"
#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

bool inSubnet(const QHostAddress& address, const char* subnet)
{
    return address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet)));
}

void checkTypedAddress(const QString& text)
{
    const std::optional<NvEndpoint> endpoint = ComputerManager::parseManualAddress(text);
    if (endpoint && endpoint->host.isEmpty()) {
        __builtin_trap(); // an accepted address always names a host
    }
}

void checkUuid(const QString& uuid)
{
    const QString folder = boxArtFolderForHost(uuid);
    if (folder.isEmpty()) {
        return;
    }
    // A folder made from a uuid is always a direct child of the cache folder.
    const QString root = QDir::cleanPath(AppPaths::boxArtCacheDirectory());
    if (QDir::cleanPath(folder) != root + QLatin1Char('/') + uuid || uuid.contains(QLatin1Char('/')) ||
        uuid.contains(QLatin1Char('.'))) {
        __builtin_trap();
    }
}

void checkDiscoveredAddresses(const QString& text)
{
    QList<QHostAddress> addresses;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        addresses.append(QHostAddress(line.trimmed()));
    }
    const DiscoveredHostAddresses chosen = chooseDiscoveredHostAddresses(addresses);
    if (!chosen.globalIpv6.isNull() &&
        (chosen.globalIpv6.protocol() != QAbstractSocket::IPv6Protocol || inSubnet(chosen.globalIpv6, "fe80::/10") ||
         inSubnet(chosen.globalIpv6, "fc00::/7") || inSubnet(chosen.globalIpv6, "2002::/16") ||
         inSubnet(chosen.globalIpv6, "2001::/32"))) {
        __builtin_trap();
    }
    if (!chosen.local.isNull() && !addresses.contains(chosen.local)) {
        __builtin_trap();
    }
}

void loadStoredHosts(const QByteArray& ini)
{
    const QString path = QSettings().fileName();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return;
        }
        file.write(ini);
    }
    // No compatibility download, no discovery: nothing leaves the process.
    ComputerManager manager(nullptr, HostManagerEnvironment());
    for (NvComputer* computer : manager.computerList()) {
        (void)computer->distinctAddresses();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("hostmgmt"));
    AppPaths::initialize(true, home.path());
    QDir().mkpath(QFileInfo(QSettings().fileName()).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    auto part = [&](int i) { return i < parts.size() ? parts[i] : QByteArray(); };

    checkTypedAddress(QString::fromUtf8(part(0)));
    checkUuid(QString::fromUtf8(part(1)));
    checkDiscoveredAddresses(QString::fromUtf8(part(2)));
    loadStoredHosts(part(3));
    return 0;
}
