#include "streaming/cli/clienvironment.h"

#include <QtGlobal>

namespace CliEnvironment {

int seekTimeoutMs(int launcherDefaultMs)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("CORVANTIS_CLI_SEEK_TIMEOUT_MS", &ok);
    return ok && value > 0 ? value : launcherDefaultMs;
}

void keepTrafficLocal(HostManagerEnvironment& environment)
{
    environment.compatibilityUrl = QUrl();
    environment.testOutboundHostPorts = nullptr;
    environment.testAllStreamingPorts = nullptr;
    environment.testStreamingPorts = nullptr;
    environment.queryWanAddress = nullptr;
    environment.wakeHost = nullptr;
    environment.createDiscovery = nullptr;
}

HostManagerEnvironment hostManagerEnvironment()
{
    HostManagerEnvironment environment = HostManagerEnvironment::standard();
    bool ok = false;
    if (qEnvironmentVariableIntValue("CORVANTIS_LOCAL_ONLY", &ok) != 0 && ok) {
        keepTrafficLocal(environment);
    }
    return environment;
}

}  // namespace CliEnvironment
