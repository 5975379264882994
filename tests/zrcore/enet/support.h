// Shared fixtures of the transport tests: addresses, a pump that services
// hosts until a condition holds, the libenet peer process, and a lossy relay.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include "zrenet.h"
}
#include "pattern.h"
#include "testpaths.h"

// Declared here so that posix_spawn can hand the test's own environment to the peer process.
extern char** environ;

namespace enettest {

// A failed enet_address_set is recorded as a test failure, but the address is still returned and
// the test goes on.
inline ENetAddress address(const char* host, uint16_t port)
{
    ENetAddress a;
    EXPECT_EQ(enet_address_set(&a, host, port), 0);
    return a;
}

// Returns the port the socket is bound to, in host byte order; any family other than AF_INET is
// read as IPv6.
inline uint16_t localPort(int socket)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    getsockname(socket, reinterpret_cast<sockaddr*>(&storage), &length);
    if (storage.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
}

inline std::vector<unsigned char> pattern(size_t length, uint32_t seed)
{
    std::vector<unsigned char> data(length);
    pattern_fill(data.data(), length, seed);
    return data;
}

using Clock = std::chrono::steady_clock;

// Services every host (time-out 0) and waits on their sockets and `extraFds`
// until `done` returns true or `timeoutMs` passes. Events go to `onEvent`.
inline bool pump(std::vector<ENetHost*> hosts, const std::function<void(ENetHost*, ENetEvent&)>& onEvent,
                 const std::function<bool()>& done, int timeoutMs = 5000,
                 const std::function<void()>& between = nullptr, std::vector<int> extraFds = {})
{
    // The deadline is checked only at the top of each round, so a round that has already started
    // can run past it.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        for (ENetHost* host : hosts) {
            ENetEvent event;
            int result;
            // A time-out of 0 never blocks. Each host's queued events are drained in turn, and
            // done is checked after every event, so the pump stops on the very event that
            // satisfies it and leaves later events queued.
            while ((result = enet_host_service(host, &event, 0)) > 0) {
                onEvent(host, event);
                if (done())
                    return true;
            }
            // A negative result from servicing any host ends the pump with false.
            if (result < 0)
                return false;
        }
        // Runs once per round after every host has been serviced, for example to let a relay move
        // its datagrams.
        if (between)
            between();
        std::vector<pollfd> fds;
        for (ENetHost* host : hosts)
            fds.push_back({host->socket, POLLIN, 0});
        for (int fd : extraFds)
            fds.push_back({fd, POLLIN, 0});
        // Waits at most 2 ms, so host timers and held relay datagrams still advance when nothing
        // arrives; the result is ignored because every socket is read again in the next round.
        poll(fds.data(), fds.size(), 2);
    }
    return true;
}

// The libenet peer (tools/enetpeer) in its own process.
class PeerProcess
{
public:
    explicit PeerProcess(std::vector<std::string> args)
    {
        // O_CLOEXEC keeps the parent's pipe ends out of the child; dup2 onto 0 and 1 gives the
        // child stdin and stdout without that flag, so those two survive the exec.
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe2(toChild, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        std::vector<char*> argv;
        std::string program = corvantisTestBuildPath(ENETPEER_PATH);
        // argv points into program and the by-value args, both of which live until posix_spawn
        // returns.
        argv.push_back(program.data());
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The child's ends are closed here so that closing m_In later gives the child end of file
        // on stdin.
        close(toChild[0]);
        close(fromChild[1]);
        m_In = toChild[1];
        m_Out = fromChild[0];
        // Non-blocking, so the read loop in poll() stops at EAGAIN instead of waiting for more
        // output.
        fcntl(m_Out, F_SETFL, O_NONBLOCK);
    }

    // The pipes are closed before SIGTERM is sent; waitpid then reaps the child. The kill is
    // skipped when no pid was set.
    ~PeerProcess()
    {
        close(m_In);
        close(m_Out);
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
    }

    void send(const std::string& line)
    {
        std::string text = line + "\n";
        // A failed ASSERT here returns only from send, not from the calling test.
        ASSERT_EQ(write(m_In, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    int outputFd() const { return m_Out; }

    // Next complete line, or "" when none is there yet.
    std::string poll()
    {
        char chunk[4096];
        ssize_t n;
        // Reads until EAGAIN or end of file, keeping any partial line in m_Buffer. Only one line
        // is returned per call, so an empty line from the child cannot be told apart from no line.
        while ((n = read(m_Out, chunk, sizeof(chunk))) > 0)
            m_Buffer.append(chunk, static_cast<size_t>(n));
        auto end = m_Buffer.find('\n');
        if (end == std::string::npos)
            return "";
        std::string line = m_Buffer.substr(0, end);
        m_Buffer.erase(0, end + 1);
        return line;
    }

    // Blocks until a line arrives (the process has nothing to wait on).
    std::string readLine(int timeoutMs = 5000)
    {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            std::string line = poll();
            if (!line.empty())
                return line;
            // Milliseconds left until the deadline; poll then sleeps until output arrives or the
            // time is up, and the loop reads again.
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
            if (left <= 0)
                return "";
            pollfd fd{m_Out, POLLIN, 0};
            ::poll(&fd, 1, left);
        }
    }

private:
    // Stays -1 unless posix_spawn succeeds, which is what the destructor checks.
    pid_t m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    std::string m_Buffer;
};

// A UDP relay on loopback between one client and one server that drops,
// duplicates and delays (reorders) a set share of datagrams, seeded.
class LossyRelay
{
public:
    // The seed fixes the sequence of random rolls, so the same traffic in the same order meets the
    // same fate.
    LossyRelay(uint16_t serverPort, uint32_t seed, double drop, double duplicate, double reorder)
        : m_Random(seed), m_Drop(drop), m_Duplicate(duplicate), m_Reorder(reorder)
    {
        // The client sends to m_ClientSide, whose port is port(). m_ServerSide is the only socket
        // that sends to the server, so the server sees the relay as its peer.
        m_ClientSide = makeSocket();
        m_ServerSide = makeSocket();
        m_Server = {};
        m_Server.sin_family = AF_INET;
        m_Server.sin_port = htons(serverPort);
        m_Server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~LossyRelay()
    {
        close(m_ClientSide);
        close(m_ServerSide);
    }

    uint16_t port() const { return localPort(m_ClientSide); }
    // Meant for pump's extraFds, so the pump wakes when either side receives.
    std::vector<int> fds() const { return {m_ClientSide, m_ServerSide}; }
    size_t dropped() const { return m_Dropped; }
    size_t duplicated() const { return m_Duplicated; }
    size_t reordered() const { return m_Reordered; }
    // The next n datagrams of at least minBytes from the server to the
    // client (or the other way) are dropped, whatever the random share says.
    void dropNextToClient(int n, size_t minBytes = 0)
    {
        m_DropToClient = n;
        m_DropToClientMinBytes = minBytes;
    }
    void dropNextToServer(int n) { m_DropToServer = n; }

    void pumpOnce()
    {
        unsigned char buffer[4096];
        sockaddr_in6 from{};
        socklen_t fromLength = sizeof(from);
        ssize_t n;
        // The client address is taken from every datagram, so replies go to whoever sent last.
        // fromLength is reset each time because recvfrom overwrites it.
        while ((n = recvfrom(m_ClientSide, buffer, sizeof(buffer), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                             &fromLength)) > 0) {
            memcpy(&m_Client, &from, sizeof(from));
            m_ClientLength = fromLength;
            forward(std::vector<unsigned char>(buffer, buffer + n), true);
            fromLength = sizeof(from);
        }
        while ((n = recv(m_ServerSide, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0)
            forward(std::vector<unsigned char>(buffer, buffer + n), false);
        // Held datagrams leave after a few later ones have passed them.
        for (auto it = m_Held.begin(); it != m_Held.end();) {
            // A held datagram's countdown drops by one for each later datagram forwarded and by
            // one for each pump. Example: with countdown 3, two later datagrams and then this pump
            // bring it to 0 and it is delivered. An age above 50 pumps releases it even on a quiet
            // link.
            if (--it->countdown <= 0 || it->age++ > 50) {
                deliver(it->data, it->toServer);
                it = m_Held.erase(it);
            }
            else {
                ++it;
            }
        }
    }

private:
    struct Held {
        std::vector<unsigned char> data;
        bool toServer;
        int countdown;
        int age;
    };

    static int makeSocket()
    {
        // Binding to port 0 on loopback lets the kernel pick a free port.
        int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&local), sizeof(local));
        return s;
    }

    // Nothing goes to the client until one has sent at least once; until then, datagrams from the
    // server are discarded.
    void deliver(const std::vector<unsigned char>& data, bool toServer)
    {
        if (toServer)
            sendto(m_ServerSide, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&m_Server), sizeof(m_Server));
        else if (m_ClientLength != 0)
            sendto(m_ClientSide, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&m_Client), m_ClientLength);
    }

    // Checks are made in this order: forced drop, random drop, duplicate, hold. Held countdowns
    // are decremented first, so even a dropped datagram counts as one passing the held ones. A
    // duplicate goes out at once, while the original may still be held.
    void forward(std::vector<unsigned char> data, bool toServer)
    {
        std::uniform_real_distribution<double> roll(0.0, 1.0);
        for (auto& held : m_Held)
            --held.countdown;
        int& dropNext = toServer ? m_DropToServer : m_DropToClient;
        // A forced drop uses no random roll, so it shifts which rolls the later datagrams receive.
        if (dropNext > 0 && (toServer || data.size() >= m_DropToClientMinBytes)) {
            --dropNext;
            ++m_Dropped;
            return;
        }
        if (roll(m_Random) < m_Drop) {
            ++m_Dropped;
            return;
        }
        if (roll(m_Random) < m_Duplicate) {
            ++m_Duplicated;
            deliver(data, toServer);
        }
        if (roll(m_Random) < m_Reorder) {
            ++m_Reordered;
            // A countdown of 1 to 4 datagrams or pumps before release.
            m_Held.push_back({std::move(data), toServer, 1 + static_cast<int>(m_Random() % 4), 0});
            return;
        }
        deliver(data, toServer);
    }

    std::mt19937 m_Random;
    double m_Drop, m_Duplicate, m_Reorder;
    int m_ClientSide = -1, m_ServerSide = -1;
    sockaddr_in m_Server{};
    // Sized for any address family, but only the first m_ClientLength bytes are used when sending.
    sockaddr_storage m_Client{};
    socklen_t m_ClientLength = 0;
    std::deque<Held> m_Held;
    size_t m_Dropped = 0, m_Duplicated = 0, m_Reordered = 0;
    int m_DropToClient = 0, m_DropToServer = 0;
    size_t m_DropToClientMinBytes = 0;
};

} // namespace enettest
