// Helpers shared by the tests of the core's one-shot network queries (STUN,
// connection tester): a fixture that collects the core's log and restores
// the resolver, and a thread that serves sockets until it is destroyed.
#pragma once

#include "platformsockets.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

class LoggedQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        listenerCallbacks.logMessage = logToSink;
        LogSink::instance().clear();
    }
    void TearDown() override
    {
        listenerCallbacks.logMessage = nullptr;
        zrTestSetResolver(nullptr);
    }
};

// Calls onReadable(fd) on its own thread whenever one of the sockets is
// readable; stops (and joins) on destruction, without polling for time.
class ServiceThread {
public:
    ServiceThread(std::vector<int> sockets, std::function<void(int)> onReadable)
        : m_Sockets(std::move(sockets)), m_OnReadable(std::move(onReadable)), m_Stop(eventfd(0, EFD_CLOEXEC))
    {
        m_Thread = std::thread([this] { run(); });
    }
    ~ServiceThread()
    {
        uint64_t one = 1;
        (void)write(m_Stop, &one, sizeof(one));
        m_Thread.join();
        close(m_Stop);
    }

private:
    void run()
    {
        std::vector<pollfd> entries;
        entries.push_back({m_Stop, POLLIN, 0});
        for (int s : m_Sockets) {
            entries.push_back({s, POLLIN, 0});
        }
        for (;;) {
            poll(entries.data(), entries.size(), -1);
            if (entries[0].revents != 0) {
                return;
            }
            for (size_t i = 1; i < entries.size(); i++) {
                if ((entries[i].revents & POLLIN) != 0) {
                    m_OnReadable(entries[i].fd);
                }
            }
        }
    }

    std::vector<int> m_Sockets;
    std::function<void(int)> m_OnReadable;
    int m_Stop;
    std::thread m_Thread;
};

} // namespace zrtest
