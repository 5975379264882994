/*
 * Builds the production environment: each hook wraps one outside service, namely the core
 * library's port test and external-address query, the record's own reachability probe and
 * Wake-on-LAN, PIN pairing, mDNS discovery and the settings-backed host store. The manager calls
 * only these hooks.
 */
#include "hostmgmt/hostenvironment.h"

#include "hostcomm/nvpinpairing.h"
#include "hostmgmt/compatfetcher.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hoststore.h"
#include "hostmgmt/mdnshostdiscovery.h"

#include <QReadLocker>
#include <QtEndian>

#include <zrcore.h>

namespace {

int testOutboundHostPortsWithCore()
{
    // Only the two TCP port bits are tested; a failure comes back as those same bits.
    return ZrTestClientConnectivity(nullptr, 0, PORT_FLAG_TCP_47984 | PORT_FLAG_TCP_47989);
}

int testAllStreamingPortsWithCore()
{
    // Every bit: the core narrows the mask to the ports it knows.
    return ZrTestClientConnectivity(nullptr, 0, 0xFFFFFFFFu);
}

int testStreamingPortsWithCore(uint32_t portFlags)
{
    return ZrTestClientConnectivity(nullptr, 0, portFlags);
}

int queryWanAddressWithCore(QHostAddress* wanAddress)
{
    uint32_t networkOrder = 0;
    // The core writes the address in network byte order; qFromBigEndian turns it into the
    // host-order value that QHostAddress(quint32) takes. On an error wanAddress is left as it was.
    const int error = ZrQueryExternalIp4Address(nullptr, 0, &networkOrder);
    if (error == 0) {
        *wanAddress = QHostAddress(qFromBigEndian(networkOrder));
    }
    return error;
}

HostPairingResult pairWithHostByPin(NvComputer* computer, const QString& pin,
                                    QSslCertificate& serverCert)
{
    // The version is copied under the read lock and the lock is released at once, so the record's
    // lock is not held for the whole pair() call.
    QString appVersion;
    {
        QReadLocker locker(&computer->lock);
        appVersion = computer->appVersion;
    }
    NvPinPairing pairing(computer);
    // The cast relies on HostPairingResult sharing NvPinPairing::Result's values, e.g. 1 stays
    // PinWrong.
    return static_cast<HostPairingResult>(pairing.pair(appVersion, pin, serverCert));
}

}  // namespace

HostManagerEnvironment HostManagerEnvironment::standard()
{
    HostManagerEnvironment environment;
    environment.compatibilityUrl = CompatFetcher::defaultUrl();
    environment.testOutboundHostPorts = testOutboundHostPortsWithCore;
    environment.testAllStreamingPorts = testAllStreamingPortsWithCore;
    environment.testStreamingPorts = testStreamingPortsWithCore;
    environment.queryWanAddress = queryWanAddressWithCore;
    environment.probeReachability = [](NvComputer* computer) {
        return computer->probeReachability();
    };
    environment.pairWithPin = pairWithHostByPin;
    environment.wakeHost = [](NvComputer* computer) { return computer->sendWakeOnLan(); };
    environment.createDiscovery = [](ComputerManager* manager) -> std::unique_ptr<HostDiscovery> {
        return std::make_unique<MdnsHostDiscovery>(
            [manager](const QString& hostname, quint16 port, const QList<QHostAddress>& addresses) {
                manager->handleDiscoveredHost(hostname, port, addresses);
            });
    };
    environment.createStore = [] { return std::make_unique<HostStore>(); };
    return environment;
}
