// The local test host's streaming side (tools/testhost) as a child process
// speaking JSON lines, with the line reader and the deadline its waits use.
// Needs nothing of the core's internals, so client-side tools use it too.
#pragma once

#include "hostscript.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zrtest {

// Reads whole lines from a descriptor, waiting at most a bound for each.
class LineReader
{
public:
    explicit LineReader(int fd = -1) : m_Fd(fd) {}
    void reset(int fd)
    {
        m_Fd = fd;
        m_Buffer.clear();
    }
    // Next line, or false when nothing came within timeoutMs or the end came.
    bool next(std::string& line, int timeoutMs)
    {
        for (;;) {
            size_t end = m_Buffer.find('\n');
            if (end != std::string::npos) {
                line = m_Buffer.substr(0, end);
                m_Buffer.erase(0, end + 1);
                return true;
            }
            pollfd entry{m_Fd, POLLIN, 0};
            if (m_Fd < 0 || poll(&entry, 1, timeoutMs) <= 0) {
                return false;
            }
            char chunk[4096];
            ssize_t got = read(m_Fd, chunk, sizeof(chunk));
            if (got <= 0) {
                m_AtEnd = true;
                return false;
            }
            m_Buffer.append(chunk, static_cast<size_t>(got));
        }
    }

    bool atEnd() const { return m_AtEnd; }

private:
    int m_Fd;
    bool m_AtEnd = false;
    std::string m_Buffer;
};

// How long the test host gets to start, to send an awaited event or to end:
// far beyond what a loaded machine needs, well inside CTest's time-out.
constexpr std::chrono::milliseconds kHostWait{30000};

// One overall bound for a wait made of several polls.
class Deadline
{
public:
    explicit Deadline(std::chrono::milliseconds wait) : m_End(std::chrono::steady_clock::now() + wait) {}
    bool passed() const { return std::chrono::steady_clock::now() >= m_End; }
    int remainingMs() const
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_End - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

private:
    std::chrono::steady_clock::time_point m_End;
};

// The test host's streaming side (tools/testhost), run through
// streamhost_runner.py with StreamOptions given as JSON.
class StreamHostProcess
{
public:
    explicit StreamHostProcess(const std::string& optionsJson)
    {
        const zrtest::HostScript child =
            zrtest::startHostScript("tests/support/zrcore/streamhost_runner.py", {optionsJson});
        if (child.pid < 0) {
            return;
        }
        m_Pid = child.pid;
        m_Stdin = child.input;
        m_Stdout = child.output;
        m_Reader.reset(m_Stdout);
        m_Ready = waitForLine({"\"event\": \"ready\""});
    }

    ~StreamHostProcess()
    {
        if (m_Stdin >= 0) {
            close(m_Stdin);
        }
        if (m_Pid > 0) {
            // Closing standard input stops the session, which then closes its
            // output; one still running at the deadline (silent, or still
            // sending events) is killed.
            std::string ignored;
            Deadline deadline(kHostWait);
            while (!deadline.passed() && m_Reader.next(ignored, deadline.remainingMs())) {
            }
            if (!m_Reader.atEnd()) {
                kill(m_Pid, SIGKILL);
            }
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Stdout >= 0) {
            close(m_Stdout);
        }
    }

    bool started() const { return !m_Ready.empty(); }
    const std::string& ready() const { return m_Ready; }

    // A string or number field of the ready line.
    std::string readyField(const std::string& name) const { return field(m_Ready, name); }
    int readyPort(const std::string& name) const { return std::atoi(readyField(name).c_str()); }

    static std::string field(const std::string& line, const std::string& name)
    {
        std::smatch match;
        std::regex pattern("\"" + name + "\": (\"([^\"]*)\"|(-?[0-9]+))");
        if (!std::regex_search(line, match, pattern)) {
            return {};
        }
        return match[2].matched ? match[2].str() : match[3].str();
    }

    // The first line (already seen or arriving within the wait) holding
    // every fragment; empty, with the reason on standard error, when none
    // came. The wait is one overall deadline: a host that keeps sending
    // other events (control pings) cannot stretch it.
    std::string waitForLine(const std::vector<std::string>& fragments, std::chrono::milliseconds wait = kHostWait)
    {
        auto matches = [&](const std::string& line) {
            for (const std::string& f : fragments) {
                if (line.find(f) == std::string::npos) {
                    return false;
                }
            }
            return true;
        };
        for (const std::string& line : m_Lines) {
            if (matches(line)) {
                return line;
            }
        }
        std::string line;
        Deadline deadline(wait);
        while (!deadline.passed() && m_Reader.next(line, deadline.remainingMs())) {
            m_Lines.push_back(line);
            if (matches(line)) {
                return line;
            }
        }
        std::string wanted;
        for (const std::string& f : fragments) {
            wanted += (wanted.empty() ? "" : " and ") + f;
        }
        fprintf(stderr, "No line from the test host with %s within %lld ms (%s; %zu lines seen)\n", wanted.c_str(),
                static_cast<long long>(wait.count()),
                m_Reader.atEnd() ? "the host ended its output" : "the host is still running", m_Lines.size());
        return {};
    }

    // Every line that has arrived by now. The host writes a request's event
    // before it answers, so after an exchange its events are all here.
    std::vector<std::string> drain()
    {
        std::string line;
        while (m_Reader.next(line, 0)) {
            m_Lines.push_back(line);
        }
        return m_Lines;
    }

    // Writes one line to the host's standard input: a host message cue for
    // streamhost_runner.py ({"kind": "cursor", ...}), answered by a "cue" line.
    bool send(const std::string& line)
    {
        const std::string text = line + "\n";
        return m_Stdin >= 0 && write(m_Stdin, text.data(), text.size()) == ssize_t(text.size());
    }

    // Cues one host message and waits for its answer; true when the host
    // sent it. Every cue of the test goes through here, so answers pair up in
    // order.
    bool cue(const std::string& messageJson)
    {
        if (!send(messageJson)) {
            return false;
        }
        const size_t index = m_Cues++;
        Deadline deadline(kHostWait);
        for (;;) {
            size_t answers = 0;
            for (const std::string& l : m_Lines) {
                if (l.find("\"event\": \"cue\"") != std::string::npos && answers++ == index) {
                    return l.find("\"status\": 200") != std::string::npos;
                }
            }
            std::string next;
            if (deadline.passed() || !m_Reader.next(next, deadline.remainingMs())) {
                return false;
            }
            m_Lines.push_back(next);
        }
    }

    std::vector<std::string> linesWith(const std::string& fragment)
    {
        std::vector<std::string> found;
        for (const std::string& line : drain()) {
            if (line.find(fragment) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

private:
    pid_t m_Pid = -1;
    int m_Stdin = -1;
    int m_Stdout = -1;
    LineReader m_Reader;
    std::string m_Ready;
    std::vector<std::string> m_Lines;
    size_t m_Cues = 0;
};

} // namespace zrtest
