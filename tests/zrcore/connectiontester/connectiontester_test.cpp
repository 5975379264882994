// Connection tester against a test service of our own, in a network
// namespace of its own (connectiontestservice.h).
#include "connectiontester.h"
#include "connectiontestservice.h"
#include "loopbackservice.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using zrtest::LogSink;
using zrtest::NetworkNamespace;
using zrtest::TestService;

// Every call passes this as the reference port; the service must accept TCP on it, or no address
// counts as working and the call returns -1.
const uint16_t kReferencePort = 443;

std::string portText(uint32_t flags, const char* separator = ", ")
{
    char text[256];
    ZrStringifyPortFlags(flags, separator, text, sizeof(text));
    return text;
}

// testAgainst returns -100 when no namespace can be made; none of these tests expects that value
// from ZrTestClientConnectivity.
class ConnectionTesterTest : public zrtest::LoggedQueryTest
{
protected:
    // Runs the test against a service in a fresh namespace.
    int testAgainst(const std::vector<uint16_t>& tcpPorts, const std::vector<uint16_t>& echoPorts,
                    const std::vector<uint16_t>& silentPorts, uint32_t portFlags, const char* server = "127.0.0.1")
    {
        NetworkNamespace ns;
        if (!ns.ready()) {
            ADD_FAILURE() << "could not create a network namespace (root needed)";
            return -100;
        }
        int result = -100;
        // The service is built inside the lambda so its sockets bind in the fresh namespace, and
        // it is destroyed before the namespace goes away.
        ns.run([&] {
            TestService service(tcpPorts, echoPorts, silentPorts);
            result = ZrTestClientConnectivity(server, kReferencePort, portFlags);
        });
        return result;
    }
};

TEST_F(ConnectionTesterTest, NoKnownPortMeansNothingToTest)
{
    // No namespace: a network access here would fail the resolution.
    EXPECT_EQ(ZrTestClientConnectivity("unresolvable.invalid", kReferencePort, 0), 0);
    // A flag bit with no known port is treated like no flags: 0 comes back, and the empty log
    // shows that nothing was resolved or logged.
    EXPECT_EQ(ZrTestClientConnectivity("unresolvable.invalid", kReferencePort, 0x10000), 0);
    EXPECT_EQ(LogSink::instance().text(), "");
}

TEST_F(ConnectionTesterTest, EveryPortAnsweredPasses)
{
    // 48010 appears in both lists because the tester probes it over both TCP and UDP.
    int result = testAgainst({kReferencePort, 47984, 47989, 48010}, {47998, 47999, 48000, 48010}, {}, PORT_FLAG_ALL);
    EXPECT_EQ(result, 0);
    std::string log = LogSink::instance().text();
    EXPECT_NE(log.find("TCP port 47989 test successful\n"), std::string::npos);
    EXPECT_NE(log.find("UDP port 48010 test successful\n"), std::string::npos);
}

TEST_F(ConnectionTesterTest, ClosedPortsAreReportedWithTheirText)
{
    // The missing ports come back as their flags (TCP 47989 absent from the TCP list; UDP 47999
    // and 48010 absent from the echo list). The text lists TCP entries before UDP ones, following
    // bit order.
    int result = testAgainst({kReferencePort, 47984, 48010}, {47998, 48000}, {}, PORT_FLAG_ALL);
    EXPECT_EQ(result, PORT_FLAG_TCP_47989 | PORT_FLAG_UDP_47999 | PORT_FLAG_UDP_48010);
    EXPECT_EQ(portText(static_cast<uint32_t>(result)), "TCP 47989, UDP 47999, UDP 48010");
}

TEST_F(ConnectionTesterTest, SilentUdpPortsFailAfterTheTimeOut)
{
    int64_t startUs = ZrGetMicroseconds();
    // Silent ports take datagrams but never reply, so all four UDP probes run until the timeout.
    // 0xF00 is their four flags: UDP 47998 is 0x100, as the stringify case 0x101 shows.
    int result = testAgainst({kReferencePort, 47984}, {}, {47998, 47999, 48000, 48010},
                             PORT_FLAG_TCP_47984 | PORT_FLAG_UDP_47998 | PORT_FLAG_UDP_47999 | PORT_FLAG_UDP_48000 |
                                 PORT_FLAG_UDP_48010);
    int64_t elapsedUs = ZrGetMicroseconds() - startUs;
    EXPECT_EQ(result, 0xF00);
    EXPECT_GE(elapsedUs, 3000000);
    std::string log = LogSink::instance().text();
    EXPECT_NE(log.find("TCP port 47984 test successful\n"), std::string::npos);
    EXPECT_NE(log.find("Connection timed out after 3 seconds\n"), std::string::npos);
}

TEST_F(ConnectionTesterTest, OnlyTheRequestedPortsAreProbed)
{
    // Only the reference port answers, so both requested ports fail. The log check shows that
    // unrequested ports are never probed.
    int result = testAgainst({kReferencePort}, {}, {}, PORT_FLAG_TCP_48010 | PORT_FLAG_UDP_48000);
    EXPECT_EQ(result, PORT_FLAG_TCP_48010 | PORT_FLAG_UDP_48000);
    std::string log = LogSink::instance().text();
    EXPECT_EQ(log.find("47984"), std::string::npos);
    EXPECT_EQ(log.find("47998"), std::string::npos);
}

TEST_F(ConnectionTesterTest, UnreachableServiceMeansTheTestCouldNotRun)
{
    // Nothing accepts on the reference port, so no address is proven.
    EXPECT_EQ(testAgainst({}, {}, {}, PORT_FLAG_ALL), -1);
    EXPECT_NE(LogSink::instance().text().find("No working addresses found for host: 127.0.0.1\n"), std::string::npos);
}

// Answers every name with 127.0.0.1 and remembers the last name asked.
std::string g_LastResolvedName;
// The hints are copied and forced to AI_NUMERICHOST, so no lookup leaves the process. A null node
// is remembered as an empty name.
int answerLoopback(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    g_LastResolvedName = node != nullptr ? node : "";
    addrinfo localHints = *hints;
    localHints.ai_flags = AI_NUMERICHOST;
    return getaddrinfo("127.0.0.1", service, &localHints, result);
}
// The result comes from getaddrinfo, so freeaddrinfo is the matching release.
const ZR_RESOLVER kLoopbackResolver = {answerLoopback, freeaddrinfo};

TEST_F(ConnectionTesterTest, NullServerAndPortUseTheBuiltInService)
{
    zrTestSetResolver(&kLoopbackResolver);
    NetworkNamespace ns;
    ASSERT_TRUE(ns.ready()) << "could not create a network namespace (root needed)";
    int result = -100;
    ns.run([&] {
        // A null server and port 0 make the tester use its default server and reference port, so
        // the service must listen on the default reference port.
        TestService service({ZR_DEFAULT_CONNECTION_TEST_REFERENCE_PORT, 47984}, {}, {});
        result = ZrTestClientConnectivity(nullptr, 0, PORT_FLAG_TCP_47984);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_LastResolvedName, ZR_DEFAULT_CONNECTION_TEST_SERVER);
}

struct StringifyCase {
    uint32_t flags;
    const char* separator;
    int bufferLength;
    const char* text;
};

TEST(PortFlagText, EntriesInBitOrder)
{
    const StringifyCase cases[] = {
        {0x101, ", ", 64, "TCP 47984, UDP 47998"},
        {0x101, nullptr, 64, "TCP 47984UDP 47998"},
        {0, ", ", 64, ""},
        {PORT_FLAG_ALL, " ", 128, "TCP 47984 TCP 47989 TCP 48010 UDP 47998 UDP 47999 UDP 48000 UDP 48010"},
        {0x10, ", ", 64, "TCP 0"},      // a TCP bit outside the table
        {0x1000, ", ", 64, "UDP 0"},    // a UDP bit outside the table
        {0x101, ", ", 12, "TCP 47984"}, // the second entry does not fit
        {0x101, ", ", 9, ""},           // not even the first one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char text[128];
        // Filling the buffer with 'x' makes a missing terminator show up in the string compare.
        memset(text, 'x', sizeof(text));
        // Each entry is written only if it and its terminator fit. "TCP 47984" needs 10 bytes, so
        // a buffer of 9 stays empty. A buffer of 12 holds the first entry plus ", " (11
        // characters) but not the second entry. A null separator joins entries with nothing
        // between them.
        int result = ZrStringifyPortFlags(c.flags, c.separator, text, c.bufferLength);
        EXPECT_STREQ(text, c.text);
        EXPECT_GE(result, 0);
    }
    // A null buffer is rejected with -1.
    EXPECT_EQ(ZrStringifyPortFlags(0x1, ", ", nullptr, 10), -1);
}

} // namespace
