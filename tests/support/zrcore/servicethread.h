// A thread that serves test sockets until it is destroyed; it needs nothing
// of the streaming core, so tests outside the core can use it too.
#pragma once

#include <functional>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

// Calls onReadable(fd) on its own thread whenever one of the sockets is
// readable; stops (and joins) on destruction, without polling for time.
class ServiceThread
{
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
