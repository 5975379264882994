// Sockets and addresses on loopback (IPv4, IPv6 and v4-mapped), resolution
// through a resolver that answers without a network, and the address tests.
#include "fakeresolver.h"
#include "platformsockets.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using zrtest::lengthOf;
using zrtest::literalOf;
using zrtest::LogSink;
using zrtest::makeAddress;

// A TCP listener on loopback on a free port.
class Listener
{
public:
    // Binds the literal with no port so the kernel picks one, and getsockname reads it back; the
    // socket goes non-blocking after listen so acceptPending can drain the queue without blocking.
    // None of these calls are checked.
    explicit Listener(const char* literal)
    {
        sockaddr_storage address = makeAddress(literal);
        m_Socket = socket(address.ss_family, SOCK_STREAM, 0);
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), lengthOf(address));
        listen(m_Socket, 16);
        fcntl(m_Socket, F_SETFL, O_NONBLOCK);
        socklen_t length = sizeof(address);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = addressPort(&address);
    }
    ~Listener() { close(m_Socket); }
    uint16_t port() const { return m_Port; }
    int fd() const { return m_Socket; }

    // Connections made so far (accepted and closed).
    int acceptPending()
    {
        int count = 0;
        for (;;) {
            // The non-blocking listener fails as soon as the queue is empty, so the count is the
            // number of connections that reached it since the last call.
            int client = accept4(m_Socket, nullptr, nullptr, SOCK_NONBLOCK);
            if (client < 0) {
                return count;
            }
            close(client);
            count++;
        }
    }

private:
    int m_Socket;
    uint16_t m_Port = 0;
};

// A port on loopback that nothing listens on: bound but never listening, so
// connects are refused at once.
class ClosedPort
{
public:
    // Keeping the bound socket open holds the port, so no other socket can start listening on it
    // during the test.
    explicit ClosedPort(int family)
    {
        sockaddr_storage address = makeAddress(family == AF_INET ? "127.0.0.1" : "::1");
        m_Socket = socket(family, SOCK_STREAM, 0);
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), lengthOf(address));
        socklen_t length = sizeof(address);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = addressPort(&address);
    }
    ~ClosedPort() { close(m_Socket); }
    uint16_t port() const { return m_Port; }

private:
    int m_Socket;
    uint16_t m_Port = 0;
};

class ZrSockets : public ::testing::Test
{
protected:
    // The fake resolver is installed for every test, so answers and failures set on m_Resolver
    // decide what resolveHostName and the NAT64 check see; TearDown removes it and any setsockopt
    // hook a test installed.
    void SetUp() override
    {
        LogSink::instance().clear();
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        m_Resolver.install();
    }
    void TearDown() override
    {
        zrTestSetResolver(nullptr);
        zrTestSetSetSockOpt(nullptr);
        (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
    }

    zrtest::FakeResolver m_Resolver;
};

// Reads an int-sized socket option; the getsockopt result is not checked.
int intOption(int s, int level, int name)
{
    int value = -1;
    socklen_t length = sizeof(value);
    getsockopt(s, level, name, &value, &length);
    return value;
}

// Every family is tried with every QoS type; an IPv6 socket must carry the value in the IPv4 TOS
// as well as in the IPv6 traffic class, since, as the receive test shows, it also takes IPv4
// traffic.
TEST_F(ZrSockets, BoundUdpSocketsCarryTheirQosMarking)
{
    struct Case {
        int family;
        int qosType;
        int expectedTos;
    } cases[] = {
        {AF_INET, SOCK_QOS_TYPE_AUDIO, 0xB8},    {AF_INET, SOCK_QOS_TYPE_VIDEO, 0x88},
        {AF_INET, SOCK_QOS_TYPE_BEST_EFFORT, 0}, {AF_INET6, SOCK_QOS_TYPE_AUDIO, 0xB8},
        {AF_INET6, SOCK_QOS_TYPE_VIDEO, 0x88},   {AF_INET6, SOCK_QOS_TYPE_BEST_EFFORT, 0},
    };
    for (const auto& c : cases) {
        SOCKET s = bindUdpSocket(c.family, nullptr, 0, 0, c.qosType);
        ASSERT_NE(s, INVALID_SOCKET);
        EXPECT_EQ(intOption(s, IPPROTO_IP, IP_TOS), c.expectedTos) << c.family << "/" << c.qosType;
        if (c.family == AF_INET6) {
            EXPECT_EQ(intOption(s, IPPROTO_IPV6, IPV6_TCLASS), c.expectedTos);
        }
        sockaddr_storage bound{};
        socklen_t length = sizeof(bound);
        getsockname(s, reinterpret_cast<sockaddr*>(&bound), &length);
        EXPECT_EQ(bound.ss_family, c.family);
        // With no local address given, the socket is still bound to a port picked by the kernel.
        EXPECT_NE(addressPort(&bound), 0);
        closeSocket(s);
    }
    EXPECT_EQ(LogSink::instance().text(), "");
}

TEST_F(ZrSockets, BindsToTheGivenLocalAddressOnAFreshPort)
{
    sockaddr_storage local = makeAddress("127.0.0.1", 9); // the port is ignored
    SOCKET s = bindUdpSocket(AF_INET, &local, sizeof(sockaddr_in), 65536, SOCK_QOS_TYPE_VIDEO);
    ASSERT_NE(s, INVALID_SOCKET);
    sockaddr_storage bound{};
    socklen_t length = sizeof(bound);
    getsockname(s, reinterpret_cast<sockaddr*>(&bound), &length);
    EXPECT_EQ(literalOf(bound), "127.0.0.1");
    EXPECT_NE(addressPort(&bound), 9);
    // At least the requested size, since the kernel may report more than was asked.
    EXPECT_GE(intOption(s, SOL_SOCKET, SO_RCVBUF), 65536);
    closeSocket(s);
}

TEST_F(ZrSockets, BindFailureClosesTheSocketAndKeepsTheError)
{
    sockaddr_storage foreign = makeAddress("192.0.2.1"); // not an address of this machine
    // Counting descriptors before and after shows that the failed bind closed its socket.
    int before = zrtest::descriptorCount();
    SOCKET s = bindUdpSocket(AF_INET, &foreign, sizeof(sockaddr_in), 0, SOCK_QOS_TYPE_AUDIO);
    EXPECT_EQ(s, INVALID_SOCKET);
    EXPECT_EQ(LastSocketError(), EADDRNOTAVAIL);
    EXPECT_EQ(zrtest::descriptorCount(), before);
    // The logged number is the value of EADDRNOTAVAIL, the same error LastSocketError returns.
    EXPECT_TRUE(LogSink::instance().contains("bind() failed: 99\n"));
}

// Each SO_RCVBUF size asked for, in order; every such request is refused with ENOBUFS, while other
// options go to the real setsockopt.
std::vector<int> refusedSizes;
int refuseLargeReceiveBuffers(int s, int level, int name, const void* value, unsigned int length)
{
    if (level == SOL_SOCKET && name == SO_RCVBUF) {
        refusedSizes.push_back(*static_cast<const int*>(value));
        errno = ENOBUFS;
        return -1;
    }
    return setsockopt(s, level, name, value, length);
}

// Starting from 1 048 576, each retry asks for 16 384 less: 1 048 576, 1 032 192, … 32 768, and
// then the clipped 32 767, 64 requests in all; the socket is still returned and the failure is
// logged once, not once per try.
TEST_F(ZrSockets, RefusedReceiveBufferIsRetriedSmallerDownToTheFloorThenLeftAtTheDefault)
{
    refusedSizes.clear();
    zrTestSetSetSockOpt(refuseLargeReceiveBuffers);
    SOCKET s = bindUdpSocket(AF_INET, nullptr, 0, 1048576, SOCK_QOS_TYPE_VIDEO);
    ASSERT_NE(s, INVALID_SOCKET);
    closeSocket(s);

    ASSERT_GE(refusedSizes.size(), 3u);
    EXPECT_EQ(refusedSizes[0], 1048576);
    EXPECT_EQ(refusedSizes[1], 1048576 - 16384);
    // The loop checks every step but the last, the clipped one checked below.
    for (size_t i = 1; i + 2 < refusedSizes.size(); i++) {
        EXPECT_EQ(refusedSizes[i] - refusedSizes[i + 1], 16384) << i;
    }
    EXPECT_EQ(refusedSizes.back(), 32767);
    // The last step is clipped to the floor rather than going below it.
    EXPECT_GT(refusedSizes[refusedSizes.size() - 2], 32767);
    EXPECT_EQ(LogSink::instance().text(), "Set rcv buffer size failed: 105\n");
}

TEST_F(ZrSockets, ReceiveReturnsDatagramsAndZeroOnTimeoutInBothModes)
{
    // Both receive modes get a dual-stack IPv6 socket with a 20 ms timeout.
    for (bool useSelect : {false, true}) {
        SOCKET receiver = bindUdpSocket(AF_INET6, nullptr, 0, 0, SOCK_QOS_TYPE_AUDIO);
        ASSERT_NE(receiver, INVALID_SOCKET);
        ASSERT_EQ(setRecvTimeout(receiver, 20), 0);
        sockaddr_storage target{};
        socklen_t length = sizeof(target);
        getsockname(receiver, reinterpret_cast<sockaddr*>(&target), &length);
        uint16_t port = addressPort(&target);

        char buffer[64];
        // With nothing queued, the receive gives 0 after the timeout rather than an error.
        EXPECT_EQ(recvUdpSocket(receiver, buffer, sizeof(buffer), useSelect), 0);

        // IPv4 sender to the v4-mapped side of the dual-stack socket.
        int sender = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_storage v4 = makeAddress("127.0.0.1", port);
        ASSERT_EQ(sendto(sender, "ping", 4, 0, reinterpret_cast<sockaddr*>(&v4), sizeof(sockaddr_in)), 4);
        EXPECT_EQ(recvUdpSocket(receiver, buffer, sizeof(buffer), useSelect), 4);
        EXPECT_EQ(std::string(buffer, 4), "ping");
        close(sender);
        closeSocket(receiver);
    }
}

TEST_F(ZrSockets, PortUnreachableReportIsSkippedOnReceive)
{
    // A connected socket sends to a port nobody has: the ICMP report would
    // surface on the next receive.
    SOCKET s = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCK_QOS_TYPE_AUDIO);
    ASSERT_NE(s, INVALID_SOCKET);
    ASSERT_EQ(setRecvTimeout(s, 20), 0);
    // Binding a throwaway UDP socket and closing it leaves a loopback port that nothing receives
    // on.
    int closedUdp = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_storage any = makeAddress("127.0.0.1");
    bind(closedUdp, reinterpret_cast<sockaddr*>(&any), sizeof(sockaddr_in));
    socklen_t length = sizeof(any);
    getsockname(closedUdp, reinterpret_cast<sockaddr*>(&any), &length);
    close(closedUdp);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&any), sizeof(sockaddr_in)), 0);
    ASSERT_EQ(send(s, "x", 1, 0), 1);

    char buffer[16];
    // The pending refusal must come back as 0, like a timeout; the second send raises a fresh
    // report for the select path.
    EXPECT_EQ(recvUdpSocket(s, buffer, sizeof(buffer), false), 0);
    ASSERT_EQ(send(s, "x", 1, 0), 1);
    EXPECT_EQ(recvUdpSocket(s, buffer, sizeof(buffer), true), 0);
    closeSocket(s);
}

TEST_F(ZrSockets, TcpConnectsOverIpv4Ipv6AndV4Mapped)
{
    struct Case {
        const char* listenOn;
        const char* connectTo;
    } cases[] = {{"127.0.0.1", "127.0.0.1"}, {"::1", "::1"}, {"::", "::ffff:127.0.0.1"}};
    for (const auto& c : cases) {
        Listener listener(c.listenOn);
        sockaddr_storage remote = makeAddress(c.connectTo);
        // The last argument is the connect timeout in seconds, as the timeout test's log line
        // shows.
        SOCKET s = connectTcpSocket(&remote, lengthOf(remote), listener.port(), 3);
        ASSERT_NE(s, INVALID_SOCKET) << c.connectTo;
        // Blocking again once connected.
        EXPECT_EQ(fcntl(s, F_GETFL) & O_NONBLOCK, 0);
        closeSocket(s);
        // Exactly one connection reached the listener for each case.
        EXPECT_EQ(listener.acceptPending(), 1);
    }
    EXPECT_EQ(LogSink::instance().text(), "");
}

TEST_F(ZrSockets, RefusedConnectClosesTheSocketAndReportsTheError)
{
    ClosedPort closed(AF_INET);
    sockaddr_storage remote = makeAddress("127.0.0.1");
    // The descriptor count shows the failed connect closed its socket, and the log holds only the
    // connect() line.
    int before = zrtest::descriptorCount();
    EXPECT_EQ(connectTcpSocket(&remote, sizeof(sockaddr_in), closed.port(), 3), INVALID_SOCKET);
    EXPECT_EQ(LastSocketError(), ECONNREFUSED);
    EXPECT_EQ(zrtest::descriptorCount(), before);
    EXPECT_EQ(LogSink::instance().text(), "connect() failed: 111\n");
}

TEST_F(ZrSockets, ConnectTimesOutWhenTheHostNeverAnswers)
{
    // A listener whose accept queue is full drops further connection
    // requests, so the next connect stays pending.
    Listener listener("127.0.0.1");
    // Listening again with a backlog of 0 shrinks the queue, and the four non-blocking fillers
    // take up what is left; their connect results are not checked.
    listen(listener.fd(), 0);
    sockaddr_storage remote = makeAddress("127.0.0.1", listener.port());
    std::vector<int> fillers;
    for (int i = 0; i < 4; i++) {
        int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&remote), sizeof(sockaddr_in));
        fillers.push_back(filler);
    }

    // One second: the log must give the timeout with the port, then the connect() failure with the
    // value of ETIMEDOUT.
    SOCKET s = connectTcpSocket(&remote, sizeof(sockaddr_in), listener.port(), 1);
    EXPECT_EQ(s, INVALID_SOCKET);
    EXPECT_EQ(LastSocketError(), ETIMEDOUT);
    std::string expected = "Connection timed out after 1 seconds (TCP port " + std::to_string(listener.port()) +
                           ")\nconnect() failed: 110\n";
    EXPECT_EQ(LogSink::instance().text(), expected);
    for (int filler : fillers) {
        close(filler);
    }
}

TEST_F(ZrSockets, PollWithoutTimeLimitBlocksUntilASocketIsReady)
{
    SOCKET receiver = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCK_QOS_TYPE_BEST_EFFORT);
    sockaddr_storage target{};
    socklen_t length = sizeof(target);
    getsockname(receiver, reinterpret_cast<sockaddr*>(&target), &length);

    std::thread sender([&] {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sendto(s, "x", 1, 0, reinterpret_cast<sockaddr*>(&target), sizeof(sockaddr_in));
        close(s);
    });
    // Both entries name the same socket and each counts once in the result; the first starts with
    // a junk revents value.
    POLL_ENTRY entries[2] = {{receiver, POLL_READABLE, 0x7F}, {receiver, POLL_READABLE, 0}};
    EXPECT_EQ(pollSockets(entries, 2, -1), 2);
    EXPECT_TRUE(entries[0].revents & POLL_READABLE);
    sender.join();

    char buffer[4];
    // Draining the datagram means the next poll finds nothing ready.
    ASSERT_EQ(recv(receiver, buffer, sizeof(buffer), 0), 1);
    // A zero timeout returns at once, and revents is reset to 0 even though it held POLL_READABLE
    // from the last call.
    EXPECT_EQ(pollSockets(entries, 1, 0), 0);
    EXPECT_EQ(entries[0].revents, 0);
    closeSocket(receiver);
}

TEST_F(ZrSockets, SocketErrorsAreClassifiedByWhatTheyMeanToTheStreams)
{
    // EWOULDBLOCK and EAGAIN fall in two classes at once; EINTR and ETIMEDOUT only mean no data
    // yet; ECONNRESET is an earlier send's report but not a refusal; 0 and -1 belong to no class.
    struct Case {
        int err;
        bool connectInProgress;
        bool noDataYet;
        bool earlierSendReport;
        bool refused;
    } cases[] = {
        {EINPROGRESS, true, false, false, false},
        {EWOULDBLOCK, true, true, false, false},
        {EAGAIN, true, true, false, false},
        {EINTR, false, true, false, false},
        {ETIMEDOUT, false, true, false, false},
        // A UDP receive reports an ICMP port-unreachable as a refusal.
        {ECONNREFUSED, false, false, true, true},
        {ECONNRESET, false, false, true, false},
        {EPIPE, false, false, false, false},
        {EHOSTUNREACH, false, false, false, false},
        {EMSGSIZE, false, false, false, false},
        {0, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isConnectInProgressError(c.err), c.connectInProgress) << c.err;
        EXPECT_EQ(isNoDataYetError(c.err), c.noDataYet) << c.err;
        EXPECT_EQ(isEarlierSendReportError(c.err), c.earlierSendReport) << c.err;
        EXPECT_EQ(isConnectionRefusedError(c.err), c.refused) << c.err;
    }
}

TEST_F(ZrSockets, ErrorsOfRealSocketsFallInTheirClass)
{
    // A non-blocking connect to a listener that never accepts is under way.
    Listener listener("127.0.0.1");
    sockaddr_storage remote = makeAddress("127.0.0.1", listener.port());
    SOCKET pending = createSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_NE(pending, INVALID_SOCKET);
    // createSocket marks the descriptor close-on-exec.
    EXPECT_NE(fcntl(pending, F_GETFD) & FD_CLOEXEC, 0);
    ASSERT_EQ(setSocketNonBlocking(pending, true), 0);
    int connected = connect(pending, reinterpret_cast<sockaddr*>(&remote), sizeof(sockaddr_in));
    // On loopback the connect may complete at once, so either outcome is accepted.
    EXPECT_TRUE(connected == 0 || isConnectInProgressError(LastSocketError())) << LastSocketError();
    POLL_ENTRY entry = {pending, POLL_WRITABLE, 0};
    // The connection completes into the listener's queue without being accepted, so the socket
    // becomes writable and the result is 0.
    ASSERT_EQ(pollSockets(&entry, 1, 5000), 1);
    EXPECT_EQ(pendingConnectResult(pending, entry.revents), 0);

    // Nothing to read on a non-blocking socket.
    char buffer[4];
    // With waiting off, an empty non-blocking socket gives -1 and an error in the no-data class.
    EXPECT_EQ(recvSocket(pending, buffer, sizeof(buffer), false), -1);
    EXPECT_TRUE(isNoDataYetError(LastSocketError())) << LastSocketError();
    closeSocket(pending);

    // Nothing listens: the outcome of the pending connect is a refusal.
    ClosedPort closed(AF_INET);
    SOCKET refused = createSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_EQ(setSocketNonBlocking(refused, true), 0);
    sockaddr_storage nobody = makeAddress("127.0.0.1", closed.port());
    // On loopback the refusal may already be in when connect returns.
    int err = connect(refused, reinterpret_cast<sockaddr*>(&nobody), sizeof(sockaddr_in)) == 0 ? 0 : LastSocketError();
    // Only a connect still under way is polled, and its final error is read through
    // pendingConnectResult.
    if (isConnectInProgressError(err)) {
        entry = {refused, POLL_WRITABLE, 0};
        ASSERT_EQ(pollSockets(&entry, 1, 5000), 1);
        err = pendingConnectResult(refused, entry.revents);
    }
    EXPECT_TRUE(isConnectionRefusedError(err)) << err;
    closeSocket(refused);
}

// The signals SIGPIPE raised while installed.
class SigpipeCounter
{
public:
    // The handler is a captureless lambda, so it can only reach static storage; volatile
    // sig_atomic_t is the type a signal handler may write. The earlier action is kept and restored
    // by the destructor.
    SigpipeCounter()
    {
        s_Count = 0;
        struct sigaction action {
        };
        action.sa_handler = [](int) { s_Count = s_Count + 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGPIPE, &action, &m_Previous);
    }
    ~SigpipeCounter() { sigaction(SIGPIPE, &m_Previous, nullptr); }
    int count() const { return s_Count; }

private:
    static inline volatile sig_atomic_t s_Count = 0;
    struct sigaction m_Previous {
    };
};

// A connected TCP pair on loopback: the client made by connectTcpSocket, the
// server side accepted from a listener with the given receive buffer.
struct TcpPair {
    // The receive buffer is set on the listener before listen, so the accepted server socket
    // starts with it; the backlog of 1 holds the client's connection until accept. If a step
    // fails, client stays INVALID_SOCKET or server -1, which the tests assert on.
    explicit TcpPair(int serverReceiveBuffer = 0)
    {
        int listener = socket(AF_INET, SOCK_STREAM, 0);
        if (serverReceiveBuffer > 0) {
            setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &serverReceiveBuffer, sizeof(serverReceiveBuffer));
        }
        sockaddr_storage address = makeAddress("127.0.0.1");
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(sockaddr_in));
        listen(listener, 1);
        socklen_t length = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        client = connectTcpSocket(&address, sizeof(sockaddr_in), addressPort(&address), 3);
        server = accept(listener, nullptr, nullptr);
        close(listener);
    }
    // Only ends still open are closed; a test that closes the server end itself sets it to -1.
    ~TcpPair()
    {
        if (client >= 0) {
            close(client);
        }
        if (server >= 0) {
            close(server);
        }
    }
    SOCKET client = INVALID_SOCKET;
    int server = -1;
};

TEST_F(ZrSockets, SendToAPeerThatHasGoneFailsWithoutASignal)
{
    TcpPair pair;
    ASSERT_NE(pair.client, INVALID_SOCKET);
    ASSERT_GE(pair.server, 0);
    setTcpNoDelay(pair.client);
    EXPECT_EQ(intOption(pair.client, IPPROTO_TCP, TCP_NODELAY), 1);
    ASSERT_EQ(sendSocket(pair.client, "hello", 5), 5);
    char buffer[8];
    ASSERT_EQ(recv(pair.server, buffer, 5, MSG_WAITALL), 5);

    SigpipeCounter sigpipes;
    close(pair.server);
    pair.server = -1;
    // The first send after the close draws the peer's reset; wait for it.
    ASSERT_EQ(sendSocket(pair.client, "x", 1), 1);
    // No events are asked for, so the one ready socket can only come from the reset.
    POLL_ENTRY hangup = {pair.client, 0, 0};
    ASSERT_EQ(pollSockets(&hangup, 1, 5000), 1);
    int err = 0;
    // A failing send may first report another error, so up to three are tried until EPIPE shows.
    for (int attempt = 0; attempt < 3 && err != EPIPE; attempt++) {
        ASSERT_EQ(sendSocket(pair.client, "x", 1), -1);
        err = LastSocketError();
    }
    EXPECT_EQ(err, EPIPE);
    // No SIGPIPE was raised: sendSocket keeps a send to a closed peer from signalling.
    EXPECT_EQ(sigpipes.count(), 0);
}

TEST_F(ZrSockets, ReceiveWaitsForTheWholeLengthOnlyWhenAskedTo)
{
    // A receive buffer far smaller than the message: a plain receive can only
    // return part of it.
    TcpPair pair(4096);
    ASSERT_NE(pair.client, INVALID_SOCKET);
    ASSERT_GE(pair.server, 0);
    // The byte values change with the position, so a lost, doubled or shifted byte fails the
    // comparison; the sender sends the message twice and stops on the first failed send.
    std::vector<char> message(256 * 1024);
    for (size_t i = 0; i < message.size(); i++) {
        message[i] = static_cast<char>(i * 7 + i / 251);
    }
    const int length = static_cast<int>(message.size());
    std::thread sender([&] {
        for (int round = 0; round < 2; round++) {
            for (int offset = 0; offset < length;) {
                int sent = sendSocket(pair.client, message.data() + offset, length - offset);
                if (sent <= 0) {
                    return;
                }
                offset += sent;
            }
        }
    });

    std::vector<char> received(message.size());
    // Without waiting, the receive returns only part of the 256 KiB.
    int partial = recvSocket(pair.server, received.data(), length, false);
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, length);
    EXPECT_EQ(std::memcmp(received.data(), message.data(), static_cast<size_t>(partial)), 0);
    // With waiting on, the receive returns exactly the rest, and the two parts together equal the
    // message.
    int rest = recvSocket(pair.server, received.data() + partial, length - partial, true);
    EXPECT_EQ(rest, length - partial);
    EXPECT_EQ(received, message);

    std::fill(received.begin(), received.end(), 0);
    // The second copy is read whole in one waiting receive.
    EXPECT_EQ(recvSocket(pair.server, received.data(), length, true), length);
    EXPECT_EQ(received, message);
    sender.join();

    // A negative length is rejected with EINVAL for both sending and receiving.
    EXPECT_EQ(sendSocket(pair.client, "x", -1), -1);
    EXPECT_EQ(LastSocketError(), EINVAL);
    EXPECT_EQ(recvSocket(pair.server, received.data(), -1, true), -1);
    EXPECT_EQ(LastSocketError(), EINVAL);
}

TEST_F(ZrSockets, SeveralAnswersPickTheOneTheTcpProofReaches)
{
    Listener listener("127.0.0.1");
    m_Resolver.answers[{"host.example", AF_UNSPEC}] = {"127.0.0.2", "::1", "127.0.0.1", "127.0.0.3"};

    sockaddr_storage address{};
    socklen_t length = 0;
    // The answer whose TCP connect succeeds is returned with the length for its family, and
    // exactly one proving connection reached the listener.
    ASSERT_EQ(resolveHostName("host.example", AF_UNSPEC, listener.port(), &address, &length), 0);
    EXPECT_EQ(literalOf(address), "127.0.0.1");
    EXPECT_EQ(length, sizeof(sockaddr_in));
    EXPECT_EQ(listener.acceptPending(), 1);
}

TEST_F(ZrSockets, SingleAnswerIsTakenWithoutProofUnlessForced)
{
    Listener listener("::1");
    m_Resolver.answers[{"one.example", AF_UNSPEC}] = {"::1"};

    sockaddr_storage address{};
    socklen_t length = 0;
    // A lone answer is returned without a connect, as the empty accept queue shows; ORing
    // TCP_PORT_FLAG_ALWAYS_TEST into the port forces one.
    ASSERT_EQ(resolveHostName("one.example", AF_UNSPEC, listener.port(), &address, &length), 0);
    EXPECT_EQ(literalOf(address), "::1");
    EXPECT_EQ(listener.acceptPending(), 0);

    ASSERT_EQ(resolveHostName("one.example", AF_UNSPEC, listener.port() | TCP_PORT_FLAG_ALWAYS_TEST, &address, &length),
              0);
    EXPECT_EQ(listener.acceptPending(), 1);
}

TEST_F(ZrSockets, NoWorkingAnswerFailsWithTheHostName)
{
    ClosedPort closed(AF_INET);
    m_Resolver.answers[{"dead.example", AF_UNSPEC}] = {"127.0.0.1", "127.0.0.2"};
    m_Resolver.failures["missing.example"] = EAI_NONAME;
    m_Resolver.answers[{"empty.example", AF_UNSPEC}] = {};

    sockaddr_storage address{};
    socklen_t length = 0;
    // Three kinds of failure: every answer refused gives -1 and names the host; a resolver error
    // is returned as its own code and logged; a success with no addresses gives -1 with its own
    // line. The last two use port 0, as no connect is made.
    EXPECT_EQ(resolveHostName("dead.example", AF_UNSPEC, closed.port(), &address, &length), -1);
    EXPECT_TRUE(LogSink::instance().contains("No working addresses found for host: dead.example\n"));
    EXPECT_EQ(resolveHostName("missing.example", AF_UNSPEC, 0, &address, &length), EAI_NONAME);
    EXPECT_TRUE(LogSink::instance().contains("getaddrinfo(missing.example) failed: -2\n"));
    EXPECT_EQ(resolveHostName("empty.example", AF_UNSPEC, 0, &address, &length), -1);
    EXPECT_TRUE(LogSink::instance().contains("getaddrinfo(empty.example) returned success without addresses\n"));
}

TEST_F(ZrSockets, PrivateIpv4LiteralAnsweredByNat64IsProvedThenResolvedAsIpv4)
{
    ClosedPort closed(AF_INET6);
    m_Resolver.answers[{"10.0.0.5", AF_UNSPEC}] = {"::1"};
    m_Resolver.answers[{"10.0.0.5", AF_INET}] = {"127.0.0.1"};

    sockaddr_storage address{};
    socklen_t length = 0;
    // The lone answer for the private literal is tried anyway and refused, as the logged connect()
    // line shows; a second question for AF_INET then supplies the returned address.
    ASSERT_EQ(resolveHostName("10.0.0.5", AF_UNSPEC, closed.port(), &address, &length), 0);
    EXPECT_EQ(literalOf(address), "127.0.0.1");
    ASSERT_EQ(m_Resolver.questions.size(), 2u);
    EXPECT_EQ(m_Resolver.questions[1], std::make_pair(std::string("10.0.0.5"), AF_INET));
    EXPECT_TRUE(LogSink::instance().contains("connect() failed: 111\n"));
}

TEST_F(ZrSockets, SharedAddressSpaceLiteralIsSuspectButNotPrivate)
{
    Listener listener("::1");
    m_Resolver.answers[{"100.64.1.1", AF_UNSPEC}] = {"::1"};

    sockaddr_storage address{};
    socklen_t length = 0;
    // A single answer is proved here, yet the address is not private by isPrivateNetworkAddress,
    // so the rule that forces a proof reaches further than that check.
    ASSERT_EQ(resolveHostName("100.64.1.1", AF_UNSPEC, listener.port(), &address, &length), 0);
    EXPECT_EQ(listener.acceptPending(), 1); // proved despite being the only answer

    sockaddr_storage shared = makeAddress("100.64.1.1");
    EXPECT_FALSE(isPrivateNetworkAddress(&shared));
}

TEST_F(ZrSockets, PrivateAddressTable)
{
    struct Case {
        const char* literal;
        bool isPrivate;
    } cases[] = {
        // RFC 1918 and link-local IPv4.
        {"10.0.0.1", true},
        {"10.255.255.255", true},
        {"172.16.0.1", true},
        {"172.31.255.254", true},
        {"172.15.255.255", false},
        {"172.32.0.0", false},
        {"192.168.1.10", true},
        {"192.169.0.1", false},
        {"169.254.10.20", true},
        {"100.64.0.1", false},
        {"100.127.255.255", false},
        {"8.8.8.8", false},
        {"127.0.0.1", false},
        // RFC 4193 unique local, link-local and site-local IPv6.
        {"fd12:3456:789a:1::1", true},
        {"fc00::1", true},
        {"fe80::1", true},
        {"febf::1", true},
        {"fec0::1", true},
        {"feff::1", true},
        {"fe7f::1", false},
        {"2001:db8::1", false},
        {"::1", false},
        {"::ffff:10.0.0.1", false},
    };
    for (const auto& c : cases) {
        sockaddr_storage address = makeAddress(c.literal);
        EXPECT_EQ(isPrivateNetworkAddress(&address), c.isPrivate) << c.literal;
    }
    // Zeroed storage has family 0 and is never private.
    sockaddr_storage unknownFamily{};
    EXPECT_FALSE(isPrivateNetworkAddress(&unknownFamily));
}

TEST_F(ZrSockets, Nat64DetectionFollowsTheWellKnownPrefixOfEachLength)
{
    struct Case {
        std::vector<std::string> ipv4onlyAnswers;
        const char* candidate;
        bool synthesized;
    } cases[] = {
        // /96 well-known prefix (RFC 6052).
        {{"64:ff9b::c000:aa", "64:ff9b::c000:ab"}, "64:ff9b::a00:5", true},
        {{"64:ff9b::c000:aa"}, "64:ff9c::a00:5", false},
        {{"64:ff9b::c000:aa"}, "2001:db8::1", false},
        // /32: the IPv4 part in bytes 4..7.
        {{"2001:db8:c000:aa::"}, "2001:db8:a00:5::", true},
        {{"2001:db8:c000:aa::"}, "2001:db9:a00:5::", false},
        // /64: bytes 9..12, after the zero "u" octet.
        {{"2001:db8:1:2:c0:0:aa00:0"}, "2001:db8:1:2:a:0:500:0", true},
        {{"2001:db8:1:2:c0:0:aa00:0"}, "2001:db8:1:2:a:0:500:1", false},
        // /48: bytes 6, 7, 9, 10.
        {{"2001:db8:1:c000:0:aa00::"}, "2001:db8:1:a00:0:500::", true},
    };
    for (const auto& c : cases) {
        // Each case replaces the answers, so detection must not carry over a prefix from an
        // earlier case.
        m_Resolver.answers[{"ipv4only.arpa.", AF_INET6}] = c.ipv4onlyAnswers;
        sockaddr_storage candidate = makeAddress(c.candidate);
        EXPECT_EQ(isNat64SynthesizedAddress(&candidate), c.synthesized) << c.candidate;
    }
}

TEST_F(ZrSockets, Nat64DetectionWithoutNat64AnswerIsFalse)
{
    sockaddr_storage v4 = makeAddress("10.0.0.5");
    EXPECT_FALSE(isNat64SynthesizedAddress(&v4));
    // An IPv4 candidate returns false without asking the resolver.
    EXPECT_TRUE(m_Resolver.questions.empty()); // an IPv4 address never asks

    sockaddr_storage v6 = makeAddress("64:ff9b::a00:5");
    m_Resolver.failures["ipv4only.arpa."] = EAI_NONAME;
    EXPECT_FALSE(isNat64SynthesizedAddress(&v6));
    // A failed lookup is logged with the resolver's code and gives false.
    EXPECT_EQ(LogSink::instance().text(), "Client is not running in NAT64 environment (-2)\n");

    m_Resolver.failures.clear();
    m_Resolver.answers[{"ipv4only.arpa.", AF_INET6}] = {};
    // The log is cleared so the comparison below sees only the line for an empty success.
    LogSink::instance().clear();
    EXPECT_FALSE(isNat64SynthesizedAddress(&v6));
    EXPECT_EQ(LogSink::instance().text(), "getaddrinfo(ipv4only.arpa.) returned success without addresses\n");
}

} // namespace
