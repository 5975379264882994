/*
 * Keeps the program-wide port test and end-request source in statics behind one mutex. Setters
 * replace them and readers take copies, so each runs after the lock is released.
 */
#include "streaming/session/sessionhooks.h"

#include <zrcore.h>

#include <utility>

std::mutex SessionHooks::s_Lock;
SessionHooks::ConnectivityTest SessionHooks::s_ConnectivityTest;
SessionHooks::EndRequestSource SessionHooks::s_EndRequestSource;

void SessionHooks::setConnectivityTest(ConnectivityTest test)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_ConnectivityTest = std::move(test);
}

int SessionHooks::testConnectivity(uint32_t portFlags)
{
    ConnectivityTest test;
    {
        std::lock_guard<std::mutex> guard(s_Lock);
        // The copy keeps the test alive even if another thread sets a new one while it runs.
        test = s_ConnectivityTest;
    }
    // Run outside the lock: the test waits on the network.
    return test ? test(portFlags) : PORT_TEST_NOT_RUN;
}

void SessionHooks::setEndRequestSource(EndRequestSource source)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_EndRequestSource = std::move(source);
}

SessionHooks::EndRequestSource SessionHooks::endRequestSource()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    // Either function in the returned copy may be empty when it was never set.
    return s_EndRequestSource;
}
