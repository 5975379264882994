// The host side of the control-stream tests: controlhost.py (the local test
// host's streaming side) as a child process. Its events arrive as JSON lines
// and can be waited for; commands go to its standard input.
#pragma once

#include "hostscript.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

// How long the host gets to start or to show an awaited event: far beyond
// what a loaded machine needs (python's start alone can take seconds there),
// well inside CTest's time-out. A host that ends stops the wait at once.
constexpr std::chrono::seconds kHostEventWait{30};

class ControlHostProcess
{
public:
    using Predicate = std::function<bool(const QJsonObject&)>;

    ~ControlHostProcess() { stop(); }

    // Starts the host for a version; false when it could not be started.
    bool start(const std::string& version, bool controlEncryption, const std::string& keyHex)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Events.clear();
            m_Ended = false;
            m_Confirmed = 0;
        }
        const HostScript child = startHostScript(
            "tests/support/zrcore/controlhost.py",
            {"--version", version, "--key", keyHex, "--control-encryption", controlEncryption ? "1" : "0"});
        if (child.pid < 0) {
            return false;
        }
        m_Pid = child.pid;
        m_Input = child.input;
        m_Output = child.output;
        m_Reader = std::thread([this] { readEvents(); });
        return waitFor([](const QJsonObject& e) { return e["event"] == "stream_host_started"; }).has_value();
    }

    uint16_t controlPort()
    {
        auto started = waitFor([](const QJsonObject& e) { return e["event"] == "stream_host_started"; });
        return started ? static_cast<uint16_t>((*started)["control_port"].toInt()) : 0;
    }

    void command(const QJsonObject& command)
    {
        QByteArray line = QJsonDocument(command).toJson(QJsonDocument::Compact) + "\n";
        size_t offset = 0;
        while (offset < static_cast<size_t>(line.size())) {
            ssize_t written = write(m_Input, line.constData() + offset, line.size() - offset);
            if (written <= 0) {
                return;
            }
            offset += static_cast<size_t>(written);
        }
        // Commands are taken one by one; the host confirms each.
        waitFor([](const QJsonObject& e) { return e["event"] == "command_done"; }, m_Confirmed + 1);
        m_Confirmed++;
    }

    // The occurrence-th event satisfying the predicate, waiting for it up to
    // kHostEventWait; none when it did not come or the host ended.
    std::optional<QJsonObject> waitFor(const Predicate& predicate, int occurrence = 1)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        std::optional<QJsonObject> found;
        m_Condition.wait_for(lock, kHostEventWait, [&] {
            int seen = 0;
            for (const auto& event : m_Events) {
                if (predicate(event) && ++seen == occurrence) {
                    found = event;
                    return true;
                }
            }
            return m_Ended;
        });
        return found;
    }

    std::optional<QJsonObject> waitForMessage(const char* name, int occurrence = 1)
    {
        return waitFor([name](const QJsonObject& e) { return e["event"] == "control_message" && e["name"] == name; },
                       occurrence);
    }

    std::vector<QJsonObject> events()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Events;
    }

    int count(const Predicate& predicate)
    {
        int n = 0;
        for (const auto& event : events()) {
            n += predicate(event) ? 1 : 0;
        }
        return n;
    }

    void stop()
    {
        if (m_Pid <= 0) {
            return;
        }
        static const char quit[] = "{\"kind\": \"quit\"}\n";
        (void)!write(m_Input, quit, sizeof(quit) - 1);
        close(m_Input);
        if (m_Reader.joinable()) {
            m_Reader.join();
        }
        close(m_Output);
        int status;
        waitpid(m_Pid, &status, 0);
        m_Pid = -1;
    }

private:
    void readEvents()
    {
        FILE* stream = fdopen(dup(m_Output), "r");
        char* line = nullptr;
        size_t capacity = 0;
        while (stream != nullptr && getline(&line, &capacity, stream) > 0) {
            QJsonObject event = QJsonDocument::fromJson(QByteArray(line)).object();
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Events.push_back(event);
            m_Condition.notify_all();
        }
        free(line);
        if (stream != nullptr) {
            fclose(stream);
        }
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Ended = true;
        m_Condition.notify_all();
    }

    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Output = -1;
    int m_Confirmed = 0;
    std::thread m_Reader;
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::vector<QJsonObject> m_Events;
    bool m_Ended = false;
};

} // namespace zrtest
