// What the program lends every session: the test of the streaming ports and
// the source of requests to end the process. The program sets both at its
// start (from the host manager's environment and from its platform layer);
// unset, no port is tested and nothing is asked. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

// A request to end the process, as the platform read it.
struct EndRequest
{
    int signalNumber = 0;  // 0: none came
    bool endsApplication = false;
};

class SessionHooks
{
public:
    // Tests whether the given PORT_FLAG ports reach the outside: the failing
    // bits, 0 when none failed, PORT_TEST_NOT_RUN when it cannot be tested.
    using ConnectivityTest = std::function<int(uint32_t portFlags)>;
    // From its start until its clean-up begins a session answers requests
    // to end the process: listen hands the platform the session's answer to
    // a request its event loop reads (an empty one when the session stops
    // answering), and take hands over, once, a request that came while the
    // stream loop holds the main thread.
    struct EndRequestSource
    {
        std::function<void(std::function<void(EndRequest)> answer)> listen;
        std::function<EndRequest()> take;
    };

    static void setConnectivityTest(ConnectivityTest test);
    // PORT_TEST_NOT_RUN when no test was set.
    static int testConnectivity(uint32_t portFlags);
    static void setEndRequestSource(EndRequestSource source);
    static EndRequestSource endRequestSource();

private:
    static std::mutex s_Lock;
    static ConnectivityTest s_ConnectivityTest;
    static EndRequestSource s_EndRequestSource;
};
