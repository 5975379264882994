// Helpers shared by the streaming core's tests: a log sink for the listener,
// process resource counts, and a gate that holds a thread until released.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <dirent.h>
#include <initializer_list>
#include <mutex>
#include <string>

namespace zrtest {

// Collects everything the core logs through the listener, in order.
class LogSink
{
public:
    static LogSink& instance()
    {
        static LogSink sink;
        return sink;
    }

    void append(const char* format, va_list args)
    {
        char buffer[1024];
        vsnprintf(buffer, sizeof(buffer), format, args);
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Text += buffer;
        m_Appended.notify_all();
    }

    std::string text()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Text;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Text.clear();
    }

    bool contains(const std::string& needle) { return text().find(needle) != std::string::npos; }

    // Waits until any of the needles has been logged: the threads of the core
    // may log after the callback a test waited for.
    bool waitForAny(std::initializer_list<std::string> needles,
                    std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Appended.wait_for(lock, timeout, [&] {
            for (const std::string& needle : needles) {
                if (m_Text.find(needle) != std::string::npos) {
                    return true;
                }
            }
            return false;
        });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Appended;
    std::string m_Text;
};

inline void logToSink(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogSink::instance().append(format, args);
    va_end(args);
}

inline int countDirectoryEntries(const char* path)
{
    DIR* dir = opendir(path);
    if (dir == nullptr) {
        return -1;
    }
    int count = 0;
    while (struct dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            count++;
        }
    }
    closedir(dir);
    return count;
}

// Threads and open descriptors of this process (the directory stream used to
// count descriptors is excluded by counting the same way each time).
inline int threadCount()
{
    return countDirectoryEntries("/proc/self/task");
}
inline int descriptorCount()
{
    return countDirectoryEntries("/proc/self/fd");
}

// Holds threads until opened.
class Gate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Open = true;
        m_Condition.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Condition.wait(lock, [this] { return m_Open; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    bool m_Open = false;
};

} // namespace zrtest
