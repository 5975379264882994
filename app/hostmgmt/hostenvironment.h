// What host management needs from outside the process, gathered in one
// place so that each piece can be replaced: tests keep every request on
// loopback, and services that another part of the program provides later
// plug in here.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class HostDiscovery;
class HostStore;
class ComputerManager;

// Outcomes of a PIN pairing, with the values of NvPinPairing::Result.
enum class HostPairingResult { Paired = 0, PinWrong = 1, Failed = 2, AlreadyInProgress = 3 };

struct HostManagerEnvironment
{
    // The one compatibility download of a manager; empty: none is made.
    QUrl compatibilityUrl;

    // Outbound test of TCP 47984 and 47989 towards the outside test server:
    // the failed port bits, 0 when none failed, PORT_TEST_NOT_RUN when the
    // test could not run.
    std::function<int()> testOutboundHostPorts;

    // The same test over every streaming port, for the host page's network
    // test; null: the test cannot be performed (PORT_TEST_NOT_RUN).
    std::function<int()> testAllStreamingPorts;

    // The same test over the given PORT_FLAG ports, after a stream failed to
    // start or ended; null: the test cannot be performed (PORT_TEST_NOT_RUN).
    std::function<int(uint32_t portFlags)> testStreamingPorts;

    // This machine's public IPv4 address as a STUN server sees it, or an error code.
    std::function<int(QHostAddress* wanAddress)> queryWanAddress;

    // Whether the host's active address is reached over a VPN interface.
    std::function<NvComputer::Reachability(NvComputer* computer)> probeReachability;

    // PIN pairing with the host; sets serverCert to the host's certificate on
    // success. Throws the host client's exceptions on request failures.
    std::function<HostPairingResult(NvComputer* computer, const QString& pin,
                                    QSslCertificate& serverCert)>
        pairWithPin;

    // Sends Wake-on-LAN packets to the host; false when none could be sent.
    std::function<bool(NvComputer* computer)> wakeHost;

    // Makes the local-network discovery while polling runs; null: there is
    // no discovery in this build.
    std::function<std::unique_ptr<HostDiscovery>(ComputerManager* manager)> createDiscovery;

    // Makes the store the manager loads its hosts from and saves them to;
    // null: the application's default settings store.
    std::function<std::unique_ptr<HostStore>()> createStore;

    // Pause before the one retry of a host that answered "service unavailable".
    int serviceUnavailableRetryMs = 5000;

    // Pause between two polls of a host.
    int pollIntervalMs = 3000;

    // How long the app page waits for a host's display list.
    int displayListTimeoutMs = NvHTTP::kDisplaysTimeoutMs;

    // The real services of the program.
    static HostManagerEnvironment standard();
};
