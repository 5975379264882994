// The connection tester's probed ports are fixed, so a test that probes them
// runs a service of its own in a network namespace of its own (created and
// deleted by the test; needs root), where nothing else holds those ports.
#pragma once

#include "servicethread.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

inline int runCommand(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// A network namespace with only its loopback up, deleted on destruction.
class NetworkNamespace
{
public:
    NetworkNamespace()
    {
        static std::atomic<int> counter{0};
        removeOrphans();
        m_Name = std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(counter++);
        if (runCommand("ip netns add " + m_Name) != 0) {
            return;
        }
        m_Created = true;
        if (runCommand("ip -n " + m_Name + " link set lo up") == 0) {
            m_Fd = open(("/var/run/netns/" + m_Name).c_str(), O_RDONLY | O_CLOEXEC);
        }
    }
    ~NetworkNamespace()
    {
        if (m_Fd >= 0) {
            close(m_Fd);
        }
        if (m_Created) {
            runCommand("ip netns del " + m_Name);
        }
    }
    bool ready() const { return m_Fd >= 0; }

    // Runs body on a thread inside the namespace; threads it starts stay
    // there too.
    void run(const std::function<void()>& body)
    {
        std::thread thread([&] {
            if (setns(m_Fd, CLONE_NEWNET) != 0) {
                ADD_FAILURE() << "setns failed: " << errno;
                return;
            }
            body();
        });
        thread.join();
    }

private:
    static constexpr const char* kPrefix = "zrct-";

    // Namespaces left by a test process that died before its clean-up.
    static void removeOrphans()
    {
        DIR* dir = opendir("/var/run/netns");
        if (dir == nullptr) {
            return;
        }
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.rfind(kPrefix, 0) != 0) {
                continue;
            }
            pid_t owner = static_cast<pid_t>(std::atoi(name.c_str() + strlen(kPrefix)));
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) {
                runCommand("ip netns del " + name);
            }
        }
        closedir(dir);
    }

    std::string m_Name;
    bool m_Created = false;
    int m_Fd = -1;
};

// The connection-test service on 127.0.0.1: TCP listeners (the kernel
// completes their handshakes), and UDP ports that echo or stay silent.
class TestService
{
public:
    TestService(const std::vector<uint16_t>& tcpPorts, const std::vector<uint16_t>& echoPorts,
                const std::vector<uint16_t>& silentPorts)
    {
        for (uint16_t port : tcpPorts) {
            int s = boundSocket(SOCK_STREAM, port);
            listen(s, 16);
            m_Sockets.push_back(s);
        }
        for (uint16_t port : silentPorts) {
            m_Sockets.push_back(boundSocket(SOCK_DGRAM, port));
        }
        for (uint16_t port : echoPorts) {
            m_EchoSockets.push_back(boundSocket(SOCK_DGRAM, port));
        }
        m_Echo = std::make_unique<zrtest::ServiceThread>(m_EchoSockets, [this](int s) { echo(s); });
    }
    ~TestService()
    {
        m_Echo.reset();
        for (int s : m_Sockets) {
            close(s);
        }
        for (int s : m_EchoSockets) {
            close(s);
        }
    }
    int echoed() const { return m_Echoed; }

private:
    static int boundSocket(int type, uint16_t port)
    {
        int s = socket(AF_INET, type | SOCK_CLOEXEC, 0);
        int yes = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << "port " << port;
        return s;
    }

    void echo(int s)
    {
        char buffer[2048];
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        ssize_t n = recvfrom(s, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n > 0) {
            sendto(s, buffer, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
            m_Echoed++;
        }
    }

    std::vector<int> m_Sockets;
    std::vector<int> m_EchoSockets;
    std::atomic<int> m_Echoed{0};
    std::unique_ptr<zrtest::ServiceThread> m_Echo;
};

} // namespace zrtest
