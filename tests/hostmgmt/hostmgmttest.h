// What the host management tests share: an environment that sends nothing
// off the machine, and waiting on a condition while Qt events are served.
#pragma once

#include "hostmgmt/hostenvironment.h"

#include <QTest>

#include <atomic>
#include <functional>

// No compatibility download, no port test, no STUN, no discovery: every
// outside service answers as if it failed, and is counted.
struct OfflineServices
{
    std::atomic<int> portTests{0};
    std::atomic<int> stunQueries{0};
    int portTestResult = 0;

    HostManagerEnvironment environment(int pollIntervalMs = 200)
    {
        HostManagerEnvironment env;
        env.testOutboundHostPorts = [this] {
            portTests++;
            return portTestResult;
        };
        env.queryWanAddress = [this](QHostAddress*) {
            stunQueries++;
            return -1;
        };
        env.probeReachability = [](NvComputer*) { return NvComputer::Reachability::Lan; };
        env.pollIntervalMs = pollIntervalMs;
        env.serviceUnavailableRetryMs = 10;
        return env;
    }
};

// Serves events until the condition holds; false after the time-out, which
// only a failing test ever reaches.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
