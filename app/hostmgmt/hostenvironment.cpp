#include "hostmgmt/hostenvironment.h"

#include "hostmgmt/compatfetcher.h"

#include <QDebug>
#include <QtEndian>

#include <zrcore.h>

namespace {

int testOutboundHostPortsWithCore()
{
    return ZrTestClientConnectivity(nullptr, 0, PORT_FLAG_TCP_47984 | PORT_FLAG_TCP_47989);
}

int queryWanAddressWithCore(QHostAddress* wanAddress)
{
    uint32_t networkOrder = 0;
    const int error = ZrQueryExternalIp4Address(nullptr, 0, &networkOrder);
    if (error == 0) {
        *wanAddress = QHostAddress(qFromBigEndian(networkOrder));
    }
    return error;
}

// Stand-ins for the host communication services that are not in this
// build yet; each answers the way the caller handles their absence.
NvComputer::Reachability probeHostReachability(NvComputer*)
{
    return NvComputer::Reachability::Unknown;
}

HostPairingResult pairWithHostByPin(NvComputer*, const QString&, QSslCertificate&)
{
    qWarning() << "PIN pairing is not available in this build";
    return HostPairingResult::Failed;
}

bool sendWakeOnLanToHost(NvComputer*)
{
    qWarning() << "Wake-on-LAN is not available in this build";
    return false;
}

}  // namespace

HostManagerEnvironment HostManagerEnvironment::standard()
{
    HostManagerEnvironment environment;
    environment.compatibilityUrl = CompatFetcher::defaultUrl();
    environment.testOutboundHostPorts = testOutboundHostPortsWithCore;
    environment.queryWanAddress = queryWanAddressWithCore;
    environment.probeReachability = probeHostReachability;
    environment.pairWithPin = pairWithHostByPin;
    environment.wakeHost = sendWakeOnLanToHost;
    return environment;
}
