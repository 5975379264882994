/*
 * Builds host records two ways, from a saved settings group and from one server-info reply, and
 * keeps them current. mergeFrom folds a freshly polled record into a held one under both records'
 * locks and reports whether a field changed. saveTo writes the persistent fields back in the same
 * keys the settings constructor reads. Fields a poll cannot know survive a merge: a custom name,
 * the user's app flags, and addresses the reply left empty. Version support is checked against a
 * limit in the default settings, and pair names live in their own group keyed by uuid.
 */
#include "hostcomm/nvcomputer.h"

#include "settings/settingsstore.h"

#include "hostcomm/nvhttp.h"
#include "hostcomm/versioncompare.h"

#include <QDebug>
#include <QHostAddress>
#include <QReadLocker>
#include <QSettings>
#include <QWriteLocker>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Port assumed for a saved endpoint that has no port key.
constexpr quint16 kDefaultHttpPort = 47989;
// HTTPS port used when the reply carries no usable HttpsPort.
constexpr quint16 kDefaultHttpsPort = 47984;

const char kLatestSupportedVersionKey[] = "latestsupportedversion-v1";
const char kPairNamesGroup[] = "Pairnames";

// A missing port key falls back to the HTTP port, and the cast keeps only 16 bits, so a stored
// 65536 reads back as 0.
NvEndpoint readEndpoint(QSettings& settings, const QString& addressKey, const QString& portKey)
{
    return NvEndpoint(settings.value(addressKey).toString(),
                      static_cast<quint16>(settings.value(portKey, kDefaultHttpPort).toUInt()));
}

void writeEndpoint(QSettings& settings, const QString& addressKey, const QString& portKey,
                   const NvEndpoint& endpoint)
{
    settings.setValue(addressKey, endpoint.host);
    settings.setValue(portKey, endpoint.port);
}

// A 16-bit port from a reply tag, or the fallback when missing, invalid or 0.
quint16 portValue(const QString& serverInfo, const QString& tag, quint16 fallback)
{
    bool ok = false;
    // toUShort fails on text that is not a number or is above 65535, so "70000", "abc" and "0" all
    // give the fallback.
    const quint16 port = NvHTTP::xmlValue(serverInfo, tag).toUShort(&ok);
    return (ok && port != 0) ? port : fallback;
}

// Returns empty for no text or the all-zero address, which callers treat as no MAC. Each
// colon-separated part is read as hex and cut to its low byte; a part that fails to parse gives 0,
// so "AA:BB:1G" yields 0xAA 0xBB 0x00. There is one byte per part.
QByteArray parseMacAddress(const QString& text)
{
    QByteArray mac;
    if (text.isEmpty() || text == QLatin1String("00:00:00:00:00:00")) {
        return mac;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    for (const QString& part : parts) {
        mac.append(static_cast<char>(part.toUInt(nullptr, 16) & 0xFF));
    }
    return mac;
}

QList<NvScreenMode> parseDisplayModes(const QString& serverInfo)
{
    QList<NvScreenMode> modes;
    QXmlStreamReader reader(serverInfo);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = reader.name();
        // Every start element in the reply is visited. Elements before the first DisplayMode are
        // skipped, and each Width, Height or RefreshRate fills the latest mode, so a mode lacking
        // one keeps 0 there.
        if (name == QLatin1String("DisplayMode")) {
            modes.append(NvScreenMode());
        }
        else if (modes.isEmpty()) {
            continue;
        }
        else if (name == QLatin1String("Width")) {
            // readElementText consumes up to the end element; toInt gives 0 for text that is not a
            // number.
            modes.last().width = reader.readElementText().toInt();
        }
        else if (name == QLatin1String("Height")) {
            modes.last().height = reader.readElementText().toInt();
        }
        else if (name == QLatin1String("RefreshRate")) {
            modes.last().refreshRate = reader.readElementText().toInt();
        }
    }

    // Smallest first by pixel rate; the product is taken unsigned so that
    // odd values from a host cannot overflow into a wrong order.
    auto pixelRate = [](const NvScreenMode& mode) {
        // For example, 1920x1080 at 60 gives 124416000. A negative field becomes a large unsigned
        // value, so such a mode sorts towards the end.
        return static_cast<quint64>(static_cast<quint32>(mode.width)) *
               static_cast<quint32>(mode.height) * static_cast<quint32>(mode.refreshRate);
    };
    // stable_sort keeps the host's own order among modes of equal pixel rate.
    std::stable_sort(modes.begin(), modes.end(), [&](const NvScreenMode& a, const NvScreenMode& b) {
        return pixelRate(a) < pixelRate(b);
    });
    return modes;
}

}  // namespace

// Reads a record written by saveTo; absent keys read as empty, zero or false. serverSupported
// starts true until a poll reports a version. externalPort has no key of its own, so it comes from
// the saved remote port.
NvComputer::NvComputer(QSettings& settings)
{
    name = settings.value(QStringLiteral("hostname")).toString();
    uuid = settings.value(QStringLiteral("uuid")).toString();
    hasCustomName = settings.value(QStringLiteral("customname")).toBool();
    macAddress = settings.value(QStringLiteral("mac")).toByteArray();

    localAddress =
        readEndpoint(settings, QStringLiteral("localaddress"), QStringLiteral("localport"));
    remoteAddress =
        readEndpoint(settings, QStringLiteral("remoteaddress"), QStringLiteral("remoteport"));
    ipv6Address = readEndpoint(settings, QStringLiteral("ipv6address"), QStringLiteral("ipv6port"));
    manualAddress =
        readEndpoint(settings, QStringLiteral("manualaddress"), QStringLiteral("manualport"));

    // An empty or damaged srvcert value gives a null certificate, which saveTo writes back as
    // empty and mergeFrom never takes.
    serverCert =
        QSslCertificate(settings.value(QStringLiteral("srvcert")).toByteArray(), QSsl::Pem);
    nvidiaSoftware = settings.value(QStringLiteral("nvidiasw")).toBool();

    const int appCount = SettingsStore::beginReadArray(settings, QStringLiteral("apps"));
    for (int i = 0; i < appCount; i++) {
        settings.setArrayIndex(i);
        appList.append(NvApp(settings));
    }
    settings.endArray();

    serverSupported = true;
    externalPort = remoteAddress.port;
}

NvComputer::NvComputer(NvHTTP& http, const QString& serverInfo)
{
    // Every text kept from the reply is bounded where it is read: a host
    // could otherwise grow every lookup, comparison and save of the record.
    serverCert = http.pinnedCertificate();
    // A reply never carries the user's own name, so a merge may replace this one.
    hasCustomName = false;

    name = NvHTTP::hostText(serverInfo, QStringLiteral("hostname"));
    if (name.isEmpty()) {
        name = QStringLiteral("UNKNOWN");
    }
    uuid = NvHTTP::hostText(serverInfo, QStringLiteral("uniqueid"));
    macAddress = parseMacAddress(NvHTTP::hostText(serverInfo, QStringLiteral("mac")));

    const QString codecModes =
        NvHTTP::xmlValue(serverInfo, QStringLiteral("ServerCodecModeSupport"));
    // An absent ServerCodecModeSupport means 1, while text that is not a number gives 0.
    serverCodecModeSupport = codecModes.isEmpty() ? 1 : codecModes.toUInt();
    maxLumaPixelsHEVC = NvHTTP::xmlValue(serverInfo, QStringLiteral("MaxLumaPixelsHEVC")).toUInt();

    displayModes = parseDisplayModes(serverInfo);

    // port(0) yields 0 when the base URL has no explicit port. That value becomes the local
    // endpoint's port and ExternalPort's fallback.
    const quint16 httpPort = static_cast<quint16>(http.httpBaseUrl().port(0));
    const QString localIp = NvHTTP::hostText(serverInfo, QStringLiteral("LocalIP"));
    // An IPv6 link-local address is reached through the client's own
    // interface for the link, which the host cannot name: the address the
    // client found the host at stays.
    const QHostAddress reported(localIp);
    const bool linkLocalIpv6 =
        reported.protocol() == QAbstractSocket::IPv6Protocol && reported.isLinkLocal();
    if (!localIp.startsWith(QLatin1String("127.")) && !linkLocalIpv6) {
        localAddress = NvEndpoint(localIp, httpPort);
    }

    activeHttpsPort = portValue(serverInfo, QStringLiteral("HttpsPort"), kDefaultHttpsPort);
    // ExternalPort falls back to the port this reply arrived on, and it is also the port of the
    // remote endpoint below.
    externalPort = portValue(serverInfo, QStringLiteral("ExternalPort"), httpPort);

    const QString externalIp = NvHTTP::hostText(serverInfo, QStringLiteral("ExternalIP"));
    if (!externalIp.isEmpty()) {
        remoteAddress = NvEndpoint(externalIp, externalPort);
    }

    nvidiaSoftware =
        NvHTTP::xmlValue(serverInfo, QStringLiteral("state")).contains(QLatin1String("MJOLNIR"));
    // Only the exact text "1" counts as paired; anything else, including no tag, is NotPaired.
    pairState = NvHTTP::xmlValue(serverInfo, QStringLiteral("PairStatus")) == QLatin1String("1")
                    ? PairStatus::Paired
                    : PairStatus::NotPaired;
    currentGameId = NvHTTP::runningGameId(serverInfo);
    appVersion = NvHTTP::hostText(serverInfo, QStringLiteral("appversion"));
    gfeVersion = NvHTTP::hostText(serverInfo, QStringLiteral("GfeVersion"));
    gpuType = NvHTTP::hostText(serverInfo, QStringLiteral("gputype"));

    // The address the reply was fetched from becomes active and the first tested one; mergeFrom
    // later appends each new active address to the same list.
    activeAddress = http.address();
    if (!activeAddress.host.isEmpty()) {
        testedAddresses.append(activeAddress);
    }

    quitPending = false;
    state = HostState::Online;
    serverSupported = isServerVersionSupported(gfeVersion);
}

bool NvComputer::isServerVersionSupported(const QString& serverVersion)
{
    // An empty reported version, no stored limit, or either one with fewer than two segments all
    // count as supported. Only a server version that compares above the limit is refused.
    if (serverVersion.trimmed().isEmpty()) {
        return true;
    }
    // A default-constructed QSettings reads the application's default store on each call.
    const QString latestSupported = QSettings().value(kLatestSupportedVersionKey).toString();
    if (latestSupported.isEmpty()) {
        return true;
    }

    const QVersionNumber server = parseVersionStrict(serverVersion);
    const QVersionNumber latest = parseVersionStrict(latestSupported);
    if (server.segmentCount() < 2 || latest.segmentCount() < 2) {
        qWarning() << "Failed to parse GFE compatibility versions:" << serverVersion
                   << latestSupported;
        return true;
    }
    if (compareVersions(server, latest) > 0) {
        qWarning() << "GFE version" << serverVersion
                   << "is not supported by this version of Corvantis";
        return false;
    }
    return true;
}

void NvComputer::saveTo(QSettings& settings, bool withApps) const
{
    // A read lock is enough: nothing here changes the record, and it keeps a concurrent merge from
    // changing fields midway.
    QReadLocker locker(&lock);

    settings.setValue(QStringLiteral("hostname"), name);
    settings.setValue(QStringLiteral("customname"), hasCustomName);
    settings.setValue(QStringLiteral("uuid"), uuid);
    settings.setValue(QStringLiteral("mac"), macAddress);
    writeEndpoint(settings, QStringLiteral("localaddress"), QStringLiteral("localport"),
                  localAddress);
    writeEndpoint(settings, QStringLiteral("remoteaddress"), QStringLiteral("remoteport"),
                  remoteAddress);
    writeEndpoint(settings, QStringLiteral("ipv6address"), QStringLiteral("ipv6port"), ipv6Address);
    writeEndpoint(settings, QStringLiteral("manualaddress"), QStringLiteral("manualport"),
                  manualAddress);
    // A null certificate is written as empty bytes, which the settings constructor reads back as
    // null.
    settings.setValue(QStringLiteral("srvcert"),
                      serverCert.isNull() ? QByteArray() : serverCert.toPem());
    settings.setValue(QStringLiteral("nvidiasw"), nvidiaSoftware);

    // An empty app list leaves any saved apps in place. Otherwise the old array is removed first,
    // so a shorter list leaves no stale trailing entries.
    if (withApps && !appList.isEmpty()) {
        settings.remove(QStringLiteral("apps"));
        settings.beginWriteArray(QStringLiteral("apps"));
        for (qsizetype i = 0; i < appList.size(); i++) {
            const NvApp& app = appList[i];
            settings.setArrayIndex(static_cast<int>(i));
            settings.setValue(QStringLiteral("name"), app.name);
            settings.setValue(QStringLiteral("id"), app.id);
            settings.setValue(QStringLiteral("hdr"), app.hdrSupported);
            settings.setValue(QStringLiteral("appcollector"), app.appCollectorGame);
            settings.setValue(QStringLiteral("hidden"), app.hidden);
            settings.setValue(QStringLiteral("directlaunch"), app.directLaunch);
        }
        settings.endArray();
    }
}

bool NvComputer::mergeFrom(const NvComputer& other)
{
    // Merging a record into itself changes nothing, and taking its write
    // lock and then its read lock would never return.
    if (&other == this) {
        return false;
    }
    // This record stays write-locked, and other read-locked, for the whole merge, so every field
    // comes from one consistent state.
    QWriteLocker writeLocker(&lock);
    QReadLocker readLocker(&other.lock);
    bool changed = false;

    // take copies a differing value and marks a change. takeAddress does the same but never lets
    // an empty host erase a known address.
    auto take = [&changed](auto& field, const auto& news) {
        if (field != news) {
            field = news;
            changed = true;
        }
    };
    auto takeAddress = [&changed](NvEndpoint& field, const NvEndpoint& news) {
        if (!news.host.isEmpty() && field != news) {
            field = news;
            changed = true;
        }
    };

    // A name the user set is never replaced by the host's.
    if (!hasCustomName) {
        take(name, other.name);
    }
    if (!other.macAddress.isEmpty()) {
        take(macAddress, other.macAddress);
    }
    takeAddress(localAddress, other.localAddress);
    takeAddress(remoteAddress, other.remoteAddress);
    takeAddress(ipv6Address, other.ipv6Address);
    takeAddress(manualAddress, other.manualAddress);
    take(activeHttpsPort, other.activeHttpsPort);
    take(externalPort, other.externalPort);
    take(pairState, other.pairState);
    take(serverCodecModeSupport, other.serverCodecModeSupport);
    take(currentGameId, other.currentGameId);
    // Unlike the address fields above, an empty active address from other is taken as well.
    if (activeAddress != other.activeAddress) {
        activeAddress = other.activeAddress;
        changed = true;
        // The cached classification belonged to the old address.
        reachabilityCached = false;
        reachabilityAddress = NvEndpoint();
        reachability = Reachability::Unknown;
    }
    take(state, other.state);
    take(gfeVersion, other.gfeVersion);
    take(appVersion, other.appVersion);
    take(serverSupported, other.serverSupported);
    take(nvidiaSoftware, other.nvidiaSoftware);
    take(maxLumaPixelsHEVC, other.maxLumaPixelsHEVC);
    take(gpuType, other.gpuType);
    if (!other.serverCert.isNull()) {
        take(serverCert, other.serverCert);
    }
    take(identityChanged, other.identityChanged);
    if (!other.displayModes.isEmpty() && displayModes != other.displayModes) {
        displayModes = other.displayModes;
        changed = true;
    }
    // The app list is replaced without touching changed, so the return value reflects only the
    // fields above.
    if (!other.appList.isEmpty()) {
        replaceAppList(other.appList);
    }
    // testedAddresses grows by each new active address and never holds it twice.
    if (!activeAddress.host.isEmpty() && !testedAddresses.contains(activeAddress)) {
        testedAddresses.append(activeAddress);
    }
    return changed;
}

// The list is taken by value so that the user's hidden and directLaunch flags can be copied onto
// entries with the same id before it replaces appList. For example, held id 5 hidden plus polled
// id 5 not hidden gives id 5 hidden. A polled list that differs only in those flags is still
// replaced, and the flags are restored. An equal list returns false.
bool NvComputer::replaceAppList(QList<NvApp> apps)
{
    if (apps == appList) {
        return false;
    }
    for (const NvApp& held : std::as_const(appList)) {
        for (NvApp& app : apps) {
            if (app.id == held.id) {
                app.hidden = held.hidden;
                app.directLaunch = held.directLaunch;
            }
        }
    }
    appList = std::move(apps);
    return true;
}

QList<NvEndpoint> NvComputer::distinctAddresses() const
{
    QReadLocker locker(&lock);
    QList<NvEndpoint> addresses;
    // The order gives priority: preferred, active, local, remote, IPv6, then manual. Empty hosts
    // are dropped, and an endpoint saved in two slots appears once, at its first position.
    for (const NvEndpoint& candidate : {preferredAddress, activeAddress, localAddress,
                                        remoteAddress, ipv6Address, manualAddress}) {
        if (!candidate.host.isEmpty() && !addresses.contains(candidate)) {
            addresses.append(candidate);
        }
    }
    return addresses;
}

// Clears the user's preferred address and makes the first non-empty of local, remote, IPv6 and
// manual active. With none, activeAddress stays as it was and false is returned.
bool NvComputer::resetToAutomaticAddress()
{
    QWriteLocker locker(&lock);
    preferredAddress = NvEndpoint();
    for (const NvEndpoint& candidate : {localAddress, remoteAddress, ipv6Address, manualAddress}) {
        if (!candidate.host.isEmpty()) {
            activeAddress = candidate;
            return true;
        }
    }
    return false;
}

void NvComputer::setWanAddress(const QHostAddress& address)
{
    QWriteLocker locker(&lock);
    // The port is externalPort as last set by a reply or by the settings constructor, so a record
    // that has never set it gets port 0.
    remoteAddress = NvEndpoint(address.toString(), externalPort);
}

void NvComputer::savePairName(const QString& uuid, const QString& pairName)
{
    // Each call opens the default settings and writes under the Pairnames group keyed by uuid. Qt
    // writes the change out when the QSettings object is destroyed at return.
    QSettings settings;
    settings.beginGroup(kPairNamesGroup);
    settings.setValue(uuid, pairName);
    settings.endGroup();
}

QString NvComputer::loadPairName(const QString& uuid)
{
    QSettings settings;
    settings.beginGroup(kPairNamesGroup);
    // An unknown uuid yields an empty string.
    const QString pairName = settings.value(uuid).toString();
    settings.endGroup();
    return pairName;
}
