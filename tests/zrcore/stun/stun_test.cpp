// STUN query against coturn (Debian's STUN server) started on loopback, and
// against a scripted server for the answers coturn never gives: late,
// silent, foreign or malformed ones. The response checks are also driven
// directly with crafted messages.
#include "loopbackservice.h"
#include "stun.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp so that turnserver runs with the test's environment.
extern char** environ;

namespace {

using zrtest::LogSink;
using Bytes = std::vector<uint8_t>;

// Kept in network byte order, like sin_addr and the address the query writes, so comparisons need
// no conversion.
const uint32_t kLoopback = htonl(INADDR_LOOPBACK);

int boundLoopbackUdpSocket()
{
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = kLoopback;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    return s;
}

uint16_t localPort(int s)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // Reads back the port the kernel chose, since the bind asked for none.
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    return addressPort(&address);
}

// --- Building STUN messages ---------------------------------------------

void put16(Bytes& b, uint16_t v)
{
    // High byte first, as the STUN wire format requires.
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

// The length field counts the value alone, and padding only aligns what follows: a 13-byte value
// takes 4 + 13 = 17 bytes, padded to 20.
Bytes attribute(uint16_t type, const Bytes& value, bool pad = true)
{
    Bytes out;
    put16(out, type);
    put16(out, static_cast<uint16_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
    while (pad && out.size() % 4 != 0) {
        out.push_back(0);
    }
    return out;
}

// XOR-MAPPED-ADDRESS value for an IPv4 address in network byte order.
Bytes xorMappedIpv4(uint32_t address, uint8_t family = 1)
{
    // Family 1 means IPv4; a test passes 2 to get an IPv6 family over an IPv4-sized value.
    Bytes value = {0, family, 0x12, 0x34}; // port is not read
    uint8_t raw[4];
    // Bytes are copied as they lie in memory, so the network-order address is XORed with the
    // cookie's bytes 21 12 A4 42 one for one.
    memcpy(raw, &address, 4);
    const uint8_t cookie[4] = {0x21, 0x12, 0xA4, 0x42};
    for (int i = 0; i < 4; i++) {
        value.push_back(raw[i] ^ cookie[i]);
    }
    return value;
}

// Header of type, body length, cookie and the 12-byte transaction id, followed by the attributes;
// the cookie can be overridden to make a bad header.
Bytes message(uint16_t type, const uint8_t* transactionId, const std::vector<Bytes>& attributes,
              uint32_t cookie = STUN_MAGIC_COOKIE)
{
    Bytes body;
    for (const auto& a : attributes) {
        body.insert(body.end(), a.begin(), a.end());
    }
    Bytes out;
    put16(out, type);
    // The length excludes the 20-byte header, so a message without attributes is 20 bytes long and
    // its length field reads 0.
    put16(out, static_cast<uint16_t>(body.size()));
    for (int i = 0; i < 4; i++) {
        out.push_back(static_cast<uint8_t>(cookie >> (24 - 8 * i)));
    }
    out.insert(out.end(), transactionId, transactionId + STUN_TRANSACTION_ID_SIZE);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// --- coturn on loopback ---------------------------------------------------

class Coturn
{
public:
    Coturn()
    {
        // The port is chosen free by the kernel and handed to coturn.
        int probe = boundLoopbackUdpSocket();
        m_Port = localPort(probe);
        close(probe);
        // Both the pid and the port are in the name, so concurrent runs and retries each get their
        // own pid file, removed by the destructor.
        m_PidFile = "/tmp/zr-stun-test-" + std::to_string(getpid()) + "-" + std::to_string(m_Port) + ".pid";

        std::vector<std::string> args = {"turnserver",
                                         "-n",
                                         "--listening-ip=127.0.0.1",
                                         "--listening-port=" + std::to_string(m_Port),
                                         "--stun-only",
                                         "--no-tcp",
                                         "--no-tls",
                                         "--no-dtls",
                                         "--no-cli",
                                         "--no-rfc5780",
                                         "--log-file=stdout",
                                         "--pidfile=" + m_PidFile};
        std::vector<char*> argv;
        for (auto& a : args) {
            // argv points into the strings in args, which stay alive until the spawn has been
            // made.
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // stdout and stderr go to /dev/null, which also swallows the log that --log-file=stdout
        // sends to stdout.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_Pid, "turnserver", &actions, nullptr, argv.data(), environ) != 0) {
            // With no process, waitUntilAnswering reports false at once and the destructor signals
            // nothing.
            m_Pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Coturn()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            // The child is reaped, so no zombie is left behind once the test ends.
            waitpid(m_Pid, nullptr, 0);
        }
        unlink(m_PidFile.c_str());
    }
    uint16_t port() const { return m_Port; }

    // True once coturn answers a binding request (bounded at 10 s).
    bool waitUntilAnswering()
    {
        if (m_Pid <= 0) {
            return false;
        }
        int s = boundLoopbackUdpSocket();
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_addr.s_addr = kLoopback;
        server.sin_port = htons(m_Port);
        uint8_t id[STUN_TRANSACTION_ID_SIZE] = {1, 2, 3};
        uint8_t request[STUN_HEADER_SIZE];
        stunBuildBindingRequest(id, request);
        bool answered = false;
        // Up to 100 rounds of a 100 ms poll; the request is sent again each round, since one sent
        // before coturn listens is simply lost.
        for (int attempt = 0; attempt < 100 && !answered; attempt++) {
            sendto(s, request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&server), sizeof(server));
            pollfd entry = {s, POLLIN, 0};
            if (poll(&entry, 1, 100) == 1) {
                uint8_t answer[512];
                // Any datagram at least as long as a header counts as an answer; its content is
                // not checked.
                answered = recv(s, answer, sizeof(answer), 0) >= STUN_HEADER_SIZE;
            }
            // If coturn has exited, waiting stops early, and m_Pid is cleared so the destructor
            // does not signal a pid that has already been reaped.
            if (waitpid(m_Pid, nullptr, WNOHANG) == m_Pid) {
                m_Pid = -1;
                break;
            }
        }
        close(s);
        return answered;
    }

private:
    uint16_t m_Port = 0;
    pid_t m_Pid = -1;
    std::string m_PidFile;
};

// --- A scripted server ----------------------------------------------------

// Answers each request with what the script returns for it (nothing when
// the script returns no bytes).
class ScriptedServer
{
public:
    using Script = std::function<std::optional<Bytes>(int requestNumber, const uint8_t* transactionId)>;

    explicit ScriptedServer(Script script) : m_Script(std::move(script))
    {
        m_Socket = boundLoopbackUdpSocket();
        m_Port = localPort(m_Socket);
        // The socket is bound and its port known before the service thread starts, so no request
        // can arrive before the server is ready.
        m_Thread = std::make_unique<zrtest::ServiceThread>(std::vector<int>{m_Socket}, [this](int) { answer(); });
    }
    ~ScriptedServer()
    {
        // The thread is released before the socket is closed, and the socket stays open while
        // answer may still read from it.
        m_Thread.reset();
        close(m_Socket);
    }
    uint16_t port() const { return m_Port; }
    int requests() const { return m_Requests; }

private:
    void answer()
    {
        uint8_t request[512];
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        ssize_t n = recvfrom(m_Socket, request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        // Only a bare 20-byte binding request is expected; anything else fails the test and is not
        // counted.
        if (n != STUN_HEADER_SIZE) {
            ADD_FAILURE() << "request of " << n << " bytes";
            return;
        }
        // Atomic because answer runs on the service thread while the test reads requests(); the
        // first request is numbered 1.
        int number = ++m_Requests;
        // The transaction id follows the type, the length and the cookie, at byte offset 8.
        std::optional<Bytes> reply = m_Script(number, request + 8);
        if (reply) {
            sendto(m_Socket, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }

    Script m_Script;
    int m_Socket = -1;
    uint16_t m_Port = 0;
    std::atomic<int> m_Requests{0};
    std::unique_ptr<zrtest::ServiceThread> m_Thread;
};

using StunTest = zrtest::LoggedQueryTest;

TEST_F(StunTest, CoturnReportsTheLoopbackAddressItSees)
{
    // The free port is handed over, so another process may take it first:
    // a few fresh ports are tried.
    std::unique_ptr<Coturn> started;
    for (int attempt = 0; attempt < 3 && !started; attempt++) {
        auto candidate = std::make_unique<Coturn>();
        if (candidate->waitUntilAnswering()) {
            started = std::move(candidate);
        }
    }
    ASSERT_TRUE(started) << "turnserver (coturn) did not start";
    Coturn& coturn = *started;
    uint32_t address = 0;
    ASSERT_EQ(ZrQueryExternalIp4Address("127.0.0.1", coturn.port(), &address), 0) << LogSink::instance().text();
    EXPECT_EQ(address, kLoopback);
    // A second query is a fresh transaction.
    address = 0;
    ASSERT_EQ(ZrQueryExternalIp4Address("localhost", coturn.port(), &address), 0) << LogSink::instance().text();
    EXPECT_EQ(address, kLoopback);
}

TEST_F(StunTest, SilentServerTimesOut)
{
    // No reply to any request, as if every answer were lost.
    ScriptedServer server([](int, const uint8_t*) { return std::nullopt; });
    // The sentinel shows that a failed query leaves the output untouched.
    uint32_t address = 0xDEADBEEF;
    int64_t startUs = ZrGetMicroseconds();
    EXPECT_EQ(ZrQueryExternalIp4Address("127.0.0.1", server.port(), &address), STUN_ERROR_NO_RESPONSE);
    // The query does not give up straight after its third send; it keeps waiting, so at least 2.9
    // s pass.
    EXPECT_GE(ZrGetMicroseconds() - startUs, 2900000);
    EXPECT_EQ(server.requests(), 3); // turns 0, 10 and 20
    EXPECT_EQ(address, 0xDEADBEEFu);
    EXPECT_TRUE(LogSink::instance().contains("No response from STUN server\n"));
}

TEST_F(StunTest, AnswerToTheThirdSendStillCounts)
{
    const uint32_t external = inet_addr("203.0.113.7");
    // The first two requests go unanswered, and the third is answered with the id it carried.
    ScriptedServer server([&](int number, const uint8_t* id) -> std::optional<Bytes> {
        if (number < 3) {
            return std::nullopt;
        }
        return message(STUN_BINDING_SUCCESS, id, {attribute(0x0020, xorMappedIpv4(external))});
    });
    uint32_t address = 0;
    EXPECT_EQ(ZrQueryExternalIp4Address("127.0.0.1", server.port(), &address), 0);
    EXPECT_EQ(address, external);
    // No further request follows the answer that counted.
    EXPECT_EQ(server.requests(), 3);
}

struct ReplyCase {
    const char* name;
    std::function<Bytes(const uint8_t* id)> reply;
    int result;
    const char* logLine;
};

TEST_F(StunTest, MalformedRepliesAreRefused)
{
    // An id that matches none of the query's requests.
    const uint8_t otherId[STUN_TRANSACTION_ID_SIZE] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const ReplyCase cases[] = {
        {"another transaction",
         [&](const uint8_t*) { return message(STUN_BINDING_SUCCESS, otherId, {attribute(0x20, xorMappedIpv4(1))}); },
         STUN_ERROR_BAD_HEADER, "STUN transaction ID mismatch\n"},
        {"IPv6 mapped address",
         [](const uint8_t* id) {
             // A 20-byte value with family 2 is refused for its length, so the IPv6 address itself
             // is never read.
             Bytes v6 = {0, 2, 0x12, 0x34};
             v6.resize(20, 0xAB);
             return message(STUN_BINDING_SUCCESS, id, {attribute(0x20, v6)});
         },
         STUN_ERROR_BAD_ATTRIBUTE, "STUN address length mismatch: 20\n"},
        {"error response",
         [](const uint8_t* id) {
             // The message type is checked before any attribute, and the log prints that type in
             // hexadecimal.
             return message(0x0111, id, {attribute(0x0009, {0, 0, 4, 0})});
         },
         STUN_ERROR_NOT_SUCCESS, "STUN message type mismatch: 111\n"},
        {"truncated",
         [](const uint8_t* id) {
             Bytes whole = message(STUN_BINDING_SUCCESS, id, {});
             // One byte short of a full header: 19 bytes.
             whole.pop_back();
             return whole;
         },
         STUN_ERROR_BAD_HEADER, "STUN message truncated: 19\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case, so contains() sees only the lines of this query.
        LogSink::instance().clear();
        // A fresh server, with its own port, for each case.
        ScriptedServer server([&](int, const uint8_t* id) -> std::optional<Bytes> { return c.reply(id); });
        uint32_t address = 0xDEADBEEF;
        EXPECT_EQ(ZrQueryExternalIp4Address("127.0.0.1", server.port(), &address), c.result);
        EXPECT_EQ(address, 0xDEADBEEFu);
        EXPECT_TRUE(LogSink::instance().contains(c.logLine)) << LogSink::instance().text();
    }
}

struct ParseCase {
    const char* name;
    Bytes response;
    int result;
    const char* logLine;
};

TEST_F(StunTest, ResponseChecks)
{
    const uint8_t id[STUN_TRANSACTION_ID_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const uint8_t otherId[STUN_TRANSACTION_ID_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    const uint32_t external = inet_addr("198.51.100.20");
    const Bytes mapped = attribute(0x0020, xorMappedIpv4(external));
    const Bytes software = attribute(0x8022, Bytes(13, 'a')); // 13 characters, padded to 16
    // With no padding, the 13-byte value ends the message at an unaligned length.
    Bytes unpaddedSoftware = attribute(0x8022, Bytes(13, 'a'), false);

    // Eight bytes keep the attribute aligned, so the length field is its only fault.
    Bytes outOfBounds = attribute(0x8022, Bytes(8, 'a'));
    outOfBounds[3] = 9; // claims one more byte than the message holds

    const ParseCase cases[] = {
        {"mapped address", message(STUN_BINDING_SUCCESS, id, {mapped}), 0, ""},
        {"after a padded software attribute", message(STUN_BINDING_SUCCESS, id, {software, mapped}), 0, ""},
        {"comprehension-optional type bit ignored",
         message(STUN_BINDING_SUCCESS, id, {attribute(0x8020, xorMappedIpv4(external))}), 0, ""},
        {"unpadded last attribute", message(STUN_BINDING_SUCCESS, id, {unpaddedSoftware}), STUN_ERROR_NO_ADDRESS,
         "No XOR mapped address found in STUN response!\n"},
        {"truncated", Bytes(19, 0), STUN_ERROR_BAD_HEADER, "STUN message truncated: 19\n"},
        {"bad cookie", message(STUN_BINDING_SUCCESS, id, {mapped}, 0x2112A443), STUN_ERROR_BAD_HEADER,
         "Bad STUN cookie value: 2112a443\n"},
        {"other transaction with an address", message(STUN_BINDING_SUCCESS, otherId, {mapped}), STUN_ERROR_BAD_HEADER,
         "STUN transaction ID mismatch\n"},
        {"binding request", message(STUN_BINDING_REQUEST, id, {mapped}), STUN_ERROR_NOT_SUCCESS,
         "STUN message type mismatch: 1\n"},
        {"attribute out of bounds", message(STUN_BINDING_SUCCESS, id, {outOfBounds}), STUN_ERROR_BAD_ATTRIBUTE,
         "STUN attribute out of bounds: 9\n"},
        {"address of 12 bytes", message(STUN_BINDING_SUCCESS, id, {attribute(0x20, Bytes(12, 0))}),
         STUN_ERROR_BAD_ATTRIBUTE, "STUN address length mismatch: 12\n"},
        {"IPv6 family with 8 bytes", message(STUN_BINDING_SUCCESS, id, {attribute(0x20, xorMappedIpv4(external, 2))}),
         STUN_ERROR_BAD_ATTRIBUTE, "STUN address family mismatch: 2\n"},
        {"no attributes", message(STUN_BINDING_SUCCESS, id, {}), STUN_ERROR_NO_ADDRESS,
         "No XOR mapped address found in STUN response!\n"},
        {"only other attributes", message(STUN_BINDING_SUCCESS, id, {software}), STUN_ERROR_NO_ADDRESS,
         "No XOR mapped address found in STUN response!\n"},
        {"plain MAPPED-ADDRESS is not read",
         message(STUN_BINDING_SUCCESS, id, {attribute(0x0001, {0, 1, 0, 80, 198, 51, 100, 20})}), STUN_ERROR_NO_ADDRESS,
         "No XOR mapped address found in STUN response!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::instance().clear();
        uint32_t address = 0xDEADBEEF;
        EXPECT_EQ(stunParseBindingResponse(c.response.data(), c.response.size(), id, &address), c.result);
        // A success writes the address; a failure leaves the sentinel and logs exactly one line,
        // since the whole log is compared.
        if (c.result == 0) {
            EXPECT_EQ(address, external);
        }
        else {
            EXPECT_EQ(address, 0xDEADBEEFu);
            EXPECT_EQ(LogSink::instance().text(), c.logLine);
        }
    }
}

TEST(StunRequest, BindingRequestLayout)
{
    // The first and last id bytes are distinct, so a shifted or reversed copy shows.
    const uint8_t id[STUN_TRANSACTION_ID_SIZE] = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xAB};
    uint8_t request[STUN_HEADER_SIZE];
    stunBuildBindingRequest(id, request);
    // Binding request type 1, a body length of 0, the magic cookie, then the id unchanged.
    const uint8_t expected[STUN_HEADER_SIZE] = {0x00, 0x01, 0x00, 0x00, 0x21, 0x12, 0xA4, 0x42, 0xA0, 1,
                                                2,    3,    4,    5,    6,    7,    8,    9,    10,   0xAB};
    EXPECT_EQ(memcmp(request, expected, sizeof(expected)), 0);
}

// Resolver stand-ins: one that fails, one that answers nothing, and one that
// sends every name to a scripted server on loopback.
int failingResolve(const char*, const char*, const addrinfo*, addrinfo**)
{
    // The query passes this code back unchanged and logs it.
    return EAI_NONAME;
}
int emptyResolve(const char*, const char*, const addrinfo*, addrinfo** result)
{
    *result = nullptr;
    return 0;
}
// Record what the query asked the resolver for, so the test can check it after the call.
std::string g_AskedName;
std::string g_AskedService;
uint16_t g_RedirectPort = 0;
int redirectingResolve(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    g_AskedName = node != nullptr ? node : "";
    g_AskedService = service != nullptr ? service : "";
    std::string port = std::to_string(g_RedirectPort);
    // The caller's hints are kept, but numeric host and service are forced, so no real lookup
    // happens.
    addrinfo localHints = *hints;
    localHints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    // Every name goes to the scripted server on loopback, whatever was asked.
    return getaddrinfo("127.0.0.1", port.c_str(), &localHints, result);
}

TEST_F(StunTest, ResolverFailuresAreReturned)
{
    uint32_t address = 0xDEADBEEF;
    // A ZR_RESOLVER pairs the resolve and free functions; zrTestSetResolver installs them for the
    // queries that follow.
    const ZR_RESOLVER failing = {failingResolve, freeaddrinfo};
    zrTestSetResolver(&failing);
    EXPECT_EQ(ZrQueryExternalIp4Address("stun.example.invalid", 3478, &address), EAI_NONAME);
    EXPECT_TRUE(LogSink::instance().contains("Failed to resolve STUN server: " + std::to_string(EAI_NONAME) + "\n"));

    const ZR_RESOLVER empty = {emptyResolve, freeaddrinfo};
    zrTestSetResolver(&empty);
    EXPECT_EQ(ZrQueryExternalIp4Address("stun.example.invalid", 3478, &address), -1);
    EXPECT_EQ(address, 0xDEADBEEFu);
    EXPECT_EQ(ZrQueryExternalIp4Address("stun.example.invalid", 3478, nullptr), -1);
}

TEST_F(StunTest, NullServerAndPortUseTheBuiltInServer)
{
    const uint32_t external = inet_addr("192.0.2.99");
    ScriptedServer server([&](int, const uint8_t* id) -> std::optional<Bytes> {
        return message(STUN_BINDING_SUCCESS, id, {attribute(0x0020, xorMappedIpv4(external))});
    });
    g_RedirectPort = server.port();
    const ZR_RESOLVER redirecting = {redirectingResolve, freeaddrinfo};
    zrTestSetResolver(&redirecting);
    uint32_t address = 0;
    // A null server and a zero port fall back to ZR_DEFAULT_STUN_SERVER and ZR_DEFAULT_STUN_PORT;
    // the port reaches the resolver as a decimal service string.
    EXPECT_EQ(ZrQueryExternalIp4Address(nullptr, 0, &address), 0);
    EXPECT_EQ(address, external);
    EXPECT_EQ(g_AskedName, ZR_DEFAULT_STUN_SERVER);
    EXPECT_EQ(g_AskedService, std::to_string(ZR_DEFAULT_STUN_PORT));
}

} // namespace
