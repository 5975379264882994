// Input latency: from a ZrSend* call on the application's thread to the
// moment the packet's datagram has left through sendto() on InputSend, for
// each cipher of the host generations (none on the control stream, GCM,
// chained CBC). Reported as p50 and p99 in microseconds over the run.
#include "inputpackets.h"
#include "inputstream.h"
#include "zrinternal.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// The description the stream is handed.
ZR_CONNECTION benchConnection;

int g_Socket = -1;
// The count of datagrams sent and the time the last one left. The count is bumped with release
// after the time is stored, so a reader that sees the new count with acquire also sees that time.
std::atomic<uint64_t> g_SentCount{0};
std::atomic<int64_t> g_LastSentNs{0};

int64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The transport's send on the sending thread: the time is taken after send() returns, so each
// sample includes the system call.
bool sendDatagram(const uint8_t* data, int length, uint8_t, bool, bool)
{
    (void)send(g_Socket, data, size_t(length), 0);
    g_LastSentNs.store(nowNs(), std::memory_order_relaxed);
    g_SentCount.fetch_add(1, std::memory_order_release);
    return true;
}

void noFlush() {}
bool nothingInTransit()
{
    return false;
}

const INPUT_TRANSPORT udpTransport = {sendDatagram, noFlush, nothingInTransit};

void quiet(const char*, ...) {}

// Connects g_Socket to an ephemeral loopback port: binding port 0 lets the kernel choose it, and
// getsockname reads back which one.
void openStream(const char* version)
{
    int receiver = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length);
    g_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    connect(g_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    close(receiver); // what arrives is not the point; sends to a closed port still leave

    (*zrListenerForSetup()) = CONNECTION_LISTENER_CALLBACKS{};
    zrListenerForSetup()->logMessage = quiet;
    fillListenerDefaults(zrListenerForSetup());
    // The host version is what each benchmark below varies to pick the cipher path.
    parseHostVersion(version, benchConnection.hostVersion);
    benchConnection.hostFeatureFlags = 0x33;
    memset(benchConnection.streamConfig.remoteInputAesKey, 0x21, 16);
    setInputTransport(&udpTransport);
    // The transport is installed before the stream is prepared and opened; closeStream undoes
    // these steps in reverse order.
    prepareInputStream(&benchConnection, inputPacketFillIns());
    openInputStream();
}

void closeStream()
{
    closeInputStream();
    destroyInputStream();
    setInputTransport(nullptr);
    close(g_Socket);
}

template <typename Send>
void measure(benchmark::State& state, const char* version, Send sendOne)
{
    openStream(version);
    // Spins until the queue is settled, so that traffic from opening the stream falls outside the
    // samples.
    while (!inputQueueSettled()) {
    }
    std::vector<double> latenciesUs;
    for (auto _ : state) {
        // Each sample notes the count, sends, spins until the count moves, and takes the last send
        // time minus the start.
        uint64_t before = g_SentCount.load(std::memory_order_acquire);
        int64_t start = nowNs();
        sendOne();
        while (g_SentCount.load(std::memory_order_acquire) == before) {
        }
        latenciesUs.push_back(double(g_LastSentNs.load(std::memory_order_relaxed) - start) / 1000.0);
    }
    closeStream();
    std::sort(latenciesUs.begin(), latenciesUs.end());
    // With the 20000 iterations registered below, p50 is element 10000 and p99 is element 19800 of
    // the sorted samples.
    state.counters["p50_us"] = latenciesUs[latenciesUs.size() / 2];
    state.counters["p99_us"] = latenciesUs[latenciesUs.size() * 99 / 100];
}

void keyDown()
{
    ZrSendKeyboardEvent2(0x41, KEY_ACTION_DOWN, 0, 0);
}

void controllerState()
{
    // Incremented on each call, so consecutive controller states always differ in one axis.
    static int16_t x;
    ZrSendMultiControllerEvent(0, 1, 0x1000, 0, 0, ++x, 0, 0, 0);
}

void BM_KeyPlainOnControlStream(benchmark::State& state)
{
    measure(state, "7.1.431.0", keyDown);
}
void BM_KeyGcm(benchmark::State& state)
{
    measure(state, "7.1.415.0", keyDown);
}
void BM_KeyCbc(benchmark::State& state)
{
    measure(state, "5.0.0.0", keyDown);
}
void BM_ControllerGcm(benchmark::State& state)
{
    measure(state, "7.1.415.0", controllerState);
}

// Fixed iterations give the percentiles a known sample count; real time is used because the
// measured work finishes on another thread.
BENCHMARK(BM_KeyPlainOnControlStream)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_KeyGcm)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_KeyCbc)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_ControllerGcm)->Iterations(20000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
