// Helpers of the RTSP tests: the local test host's streaming side as a child
// process, a scripted RTSP host on loopback for the answers the test host
// never gives (refusals, IPv6), and a connection run with every stage but
// the handshake replaced.
#pragma once

#include "audioping.h"
#include "connectionrecord.h"
#include "hostscript.h"
#include "listenerrecorder.h"
#include "rtsphandshake.h"
#include "streamconfig.h"
#include "streamhostprocess.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

// One request as the scripted host received it.
struct ScriptedRequest {
    std::string method;
    std::string target;
    std::string text;
};

// A TCP RTSP host on loopback answering each request from a script: one
// connection per request, the answer, then close.
class ScriptedRtspHost
{
public:
    using Answer = std::function<std::string(const ScriptedRequest&)>;

    ScriptedRtspHost(int family, Answer answer) : m_Answer(std::move(answer))
    {
        m_Listener = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_storage address{};
        socklen_t length;
        if (family == AF_INET6) {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
            v6->sin6_family = AF_INET6;
            v6->sin6_addr = in6addr_loopback;
            length = sizeof(*v6);
        }
        else {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
            v4->sin_family = AF_INET;
            v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof(*v4);
        }
        if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_Listener, 16) != 0) {
            return;
        }
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                          : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (pipe2(m_Stop, O_CLOEXEC) != 0) {
            return;
        }
        m_Thread = std::thread([this] { serve(); });
    }

    ~ScriptedRtspHost()
    {
        if (m_Thread.joinable()) {
            char byte = 0;
            (void)write(m_Stop[1], &byte, 1);
            m_Thread.join();
        }
        close(m_Stop[0]);
        close(m_Stop[1]);
        close(m_Listener);
    }

    uint16_t port() const { return m_Port; }

    std::vector<ScriptedRequest> requests()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Requests;
    }

    // Everything up to the end of the headers plus Content-length bytes.
    static std::string readRequest(int s)
    {
        std::string data;
        char chunk[4096];
        for (;;) {
            size_t end = data.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::smatch match;
                std::string head = data.substr(0, end);
                size_t body = 0;
                if (std::regex_search(head, match, std::regex("Content-length: ([0-9]+)", std::regex::icase))) {
                    body = std::stoul(match[1].str());
                }
                if (data.size() >= end + 4 + body) {
                    return data;
                }
            }
            pollfd entry{s, POLLIN, 0};
            if (poll(&entry, 1, 10000) <= 0) {
                return data;
            }
            ssize_t got = recv(s, chunk, sizeof(chunk), 0);
            if (got <= 0) {
                return data;
            }
            data.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    void serve()
    {
        for (;;) {
            pollfd entries[2] = {{m_Listener, POLLIN, 0}, {m_Stop[0], POLLIN, 0}};
            if (poll(entries, 2, -1) <= 0 || (entries[1].revents & POLLIN)) {
                return;
            }
            int s = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (s < 0) {
                continue;
            }
            std::string text = readRequest(s);
            if (!text.empty()) {
                ScriptedRequest request;
                std::smatch match;
                if (std::regex_search(text, match, std::regex("^([A-Z]+) ([^ ]+) RTSP/1.0"))) {
                    request.method = match[1].str();
                    request.target = match[2].str();
                }
                request.text = text;
                {
                    std::lock_guard<std::mutex> lock(m_Mutex);
                    m_Requests.push_back(request);
                }
                std::string answer = m_Answer(request);
                (void)send(s, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            close(s);
        }
    }

    Answer m_Answer;
    int m_Listener = -1;
    int m_Stop[2] = {-1, -1};
    uint16_t m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<ScriptedRequest> m_Requests;
};

// A stage at whose start the connection is interrupted (0: none), so that
// the stage's first network wait gives up at once.
inline int& interruptAtStage()
{
    static int stage = 0;
    return stage;
}
inline void interruptWhenStarting(int stage)
{
    if (stage == interruptAtStage()) {
        ZrInterruptConnection();
    }
}

inline int succeedStage(ZR_CONNECTION*)
{
    return 0;
}
inline void noStop() {}
// The real name resolution, keeping the description it fills in.
inline int keepAndResolve(ZR_CONNECTION* connection)
{
    zrTestKeepConnectionStage(connection);
    return resolveConnectionHost(connection);
}
inline void stopAudioStandIn()
{
    closeAudioSocketAndPing();
}

// Replaces every stage after the handshake, and the audio stream's, so a
// connection runs exactly stages 1, 2 and 4 for real. The audio stand-in's
// teardown closes the audio socket and its ping thread, as the audio
// stream's clean-up does. The name resolution keeps the description it is
// handed, which the handshake goes on to fill in (handshakeResult).
inline void installHandshakeOnlyStages()
{
    zrTestResetStages();
    *zrTestHandedConnectionSlot() = nullptr;
    zrTestSetStage(STAGE_NAME_RESOLUTION, keepAndResolve, nullptr);
    zrTestSetStage(STAGE_AUDIO_STREAM_INIT, succeedStage, stopAudioStandIn);
    for (int stage = STAGE_CONTROL_STREAM_INIT; stage < STAGE_MAX; stage++) {
        zrTestSetStage(stage, succeedStage, noStop);
    }
}

// The description the last handshake-only connection's handshake filled in.
inline const ZR_CONNECTION& handshakeResult()
{
    return *zrTestHandedConnection();
}

// Sets a description's remote address from a numeric IPv4 or IPv6 text.
inline void setRemoteAddress(ZR_CONNECTION& connection, const char* numeric)
{
    memset(&connection.remoteAddress, 0, sizeof(connection.remoteAddress));
    if (strchr(numeric, ':') != nullptr) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&connection.remoteAddress);
        v6->sin6_family = AF_INET6;
        inet_pton(AF_INET6, numeric, &v6->sin6_addr);
        connection.remoteAddressLength = sizeof(*v6);
    }
    else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&connection.remoteAddress);
        v4->sin_family = AF_INET;
        inet_pton(AF_INET, numeric, &v4->sin_addr);
        connection.remoteAddressLength = sizeof(*v4);
    }
}

// Runs ZrStartConnection with the handshake-only stages; returns its result.
// The connection stays up (for inspection) until ZrStopConnection.
inline int startHandshakeConnection(const char* address, const char* appVersion, const std::string& url,
                                    const STREAM_CONFIGURATION& config, uint32_t codecModes = 0x301,
                                    int decoderCapabilities = 0, ConnListenerLogMessage logMessage = zrtest::logToSink)
{
    installHandshakeOnlyStages();
    {
        std::lock_guard<std::mutex> lock(listenerRecord().mutex);
        listenerRecord().failures.clear();
    }
    zrtest::LogSink::instance().clear();
    CONNECTION_LISTENER_CALLBACKS listener{};
    listener.logMessage = logMessage;
    listener.stageFailed = recordStageFailed;
    listener.stageStarting = interruptWhenStarting;
    SERVER_INFORMATION server{};
    server.address = address;
    server.appVersion = appVersion;
    server.rtspSessionUrl = url.empty() ? nullptr : url.c_str();
    server.serverCodecModeSupport = codecModes;
    DECODER_RENDERER_CALLBACKS decoder{};
    decoder.capabilities = decoderCapabilities;
    return ZrStartConnection(&server, &config, &listener, &decoder, nullptr, nullptr, 0, nullptr, 0);
}

} // namespace zrtest
