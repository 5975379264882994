// The client's record of one host: addresses, certificate, versions,
// capabilities, display modes, apps and the client's view of its state.
// Every field is guarded by the record's own lock.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QReadWriteLock>
#include <QSslCertificate>
#include <QString>

class NvHTTP;
class QSettings;

// A read-write lock that a copy of its record does not share: copying gives
// a fresh lock and assignment keeps the target's own.
class NvComputerLock : public QReadWriteLock
{
public:
    NvComputerLock() = default;
    NvComputerLock(const NvComputerLock&) : QReadWriteLock() {}
    NvComputerLock& operator=(const NvComputerLock&) { return *this; }
};

class NvComputer
{
public:
    enum class HostState { Unknown = 0, Online = 1, Offline = 2 };
    enum class PairStatus { Unknown = 0, Paired = 1, NotPaired = 2 };
    enum class Reachability { Unknown = 0, Lan = 1, Vpn = 2 };

    // Copying and assignment take no lock; callers hold it where needed.
    NvComputer() = default;
    NvComputer(const NvComputer&) = default;
    NvComputer& operator=(const NvComputer&) = default;
    ~NvComputer() = default;

    // Reads the current element of the host array that the caller opened.
    explicit NvComputer(QSettings& settings);
    // Builds a record from a server-information reply fetched with http.
    NvComputer(NvHTTP& http, const QString& serverInfo);

    void saveTo(QSettings& settings, bool withApps) const;
    // Takes the news of other into this record; true when anything visible changed.
    bool mergeFrom(const NvComputer& other);
    // Replaces the app list keeping the user's flags; the caller holds the write lock.
    bool replaceAppList(QList<NvApp> apps);
    QList<NvEndpoint> distinctAddresses() const;
    bool resetToAutomaticAddress();
    void setWanAddress(const QHostAddress& address);

    // How the active address is reached (reachability.cpp): blocks up to 3 s
    // on the first call for an address, answers from the cache afterwards.
    Reachability probeReachability();
    // Stores a result unless the active address moved away from probedAddress.
    Reachability cacheReachability(const NvEndpoint& probedAddress, Reachability result);
    // Sends the magic packet to every address of the host and to the local
    // broadcast and all-nodes addresses (wakeonlan.cpp); true when any went out.
    bool sendWakeOnLan() const;

    static void savePairName(const QString& uuid, const QString& pairName);
    static QString loadPairName(const QString& uuid);

    bool quitPending = false;
    HostState state = HostState::Unknown;
    PairStatus pairState = PairStatus::Unknown;
    NvEndpoint activeAddress;
    NvEndpoint preferredAddress;
    quint16 activeHttpsPort = 0;
    int currentGameId = 0;
    QString gfeVersion;
    QString appVersion;
    QList<NvScreenMode> displayModes;
    quint32 maxLumaPixelsHEVC = 0;
    quint32 serverCodecModeSupport = 0;
    QString gpuType;
    bool serverSupported = false;
    NvEndpoint localAddress;
    NvEndpoint remoteAddress;
    NvEndpoint ipv6Address;
    NvEndpoint manualAddress;
    QByteArray macAddress;
    QString name;
    bool hasCustomName = false;
    QString uuid;
    QSslCertificate serverCert;
    // The host answered, but over HTTPS with another certificate than
    // serverCert: it was reinstalled, or another machine answers at its
    // address. It counts as not paired; a new pairing replaces serverCert.
    bool identityChanged = false;
    QList<NvApp> appList;
    bool nvidiaSoftware = false;
    mutable NvComputerLock lock;
    quint16 externalPort = 0;
    QList<NvEndpoint> testedAddresses;
    bool reachabilityCached = false;
    NvEndpoint reachabilityAddress;
    Reachability reachability = Reachability::Unknown;

private:
    static bool isServerVersionSupported(const QString& serverVersion);
};
