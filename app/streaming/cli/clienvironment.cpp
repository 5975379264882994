/*
 * Reads the command-line modes' settings from the process environment. The two time-outs fall back
 * to the launcher's default unless the variable holds a positive integer. The reconnect clock rate
 * is kept to 1..1000. The host manager environment is the standard one, with its outward services
 * cleared whenever localTrafficOnly() holds.
 */
#include "streaming/cli/clienvironment.h"

#include "paths/localtraffic.h"

#include <QtGlobal>

namespace CliEnvironment {

namespace {

int timeoutMs(const char* variable, int launcherDefaultMs)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    // Unset, unparsable, zero or negative text all give the default: "0" or "abc" with a default
    // of 30000 both yield 30000.
    return ok && value > 0 ? value : launcherDefaultMs;
}

}  // namespace

int seekTimeoutMs(int launcherDefaultMs)
{
    return timeoutMs("CORVANTIS_CLI_SEEK_TIMEOUT_MS", launcherDefaultMs);
}

int appSearchTimeoutMs(int launcherDefaultMs)
{
    return timeoutMs("CORVANTIS_CLI_APP_SEARCH_TIMEOUT_MS", launcherDefaultMs);
}

int reconnectClockRate()
{
    bool ok = false;
    const int rate = qEnvironmentVariableIntValue("CORVANTIS_RECONNECT_CLOCK_RATE", &ok);
    return ok && rate >= 1 && rate <= 1000 ? rate : 1;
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
    if (localTrafficOnly()) {
        keepTrafficLocal(environment);
    }
    return environment;
}

}  // namespace CliEnvironment
