/* Reliable-message throughput and round-trip latency on loopback, the
   client's transport side by side with libenet driving the same exchange
   (tools/enetpeer, its own process) against the same libenet echo server.

   transport_bench [runs] [--loss PERCENT]   prints one line per message size
   with both figures and the ratios (client / libenet for throughput, libenet /
   client for p99 round trip: above 1 means the client's transport is better).

   With --loss (root only) the benchmark first moves itself into a network
   namespace of its own, whose loopback drops that share of UDP datagrams at
   random (an nftables "numgen random" rule: this kernel has no netem); both
   echo servers and the libenet client are started inside it, so both
   transports cross the same lossy link. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zrenet.h"

/* Written against the transport's API, so included after it. */
#include "exchange.h"

extern char** environ;

typedef struct {
    pid_t pid;
    FILE* out;
    int in; /* the child's standard input: it ends when this closes */
} Child;

static int spawn(Child* child, char* const argv[])
{
    int fds[2], input[2];
    posix_spawn_file_actions_t actions;
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    if (pipe2(input, O_CLOEXEC) != 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    int result = posix_spawn(&child->pid, argv[0], &actions, NULL, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    close(input[0]);
    child->in = input[1];
    if (result != 0) {
        close(fds[0]);
        close(input[1]);
        return -1;
    }
    child->out = fdopen(fds[0], "r");
    return 0;
}

static void reap(Child* child)
{
    close(child->in);
    kill(child->pid, SIGTERM);
    waitpid(child->pid, NULL, 0);
    fclose(child->out);
}

static int start_echo_server(Child* server, unsigned* port)
{
    char* argv[] = {(char*)ENETPEER_PATH, (char*)"server", (char*)"--echo", (char*)"--channels", (char*)"1", NULL};
    char line[64];
    if (spawn(server, argv) != 0 || fgets(line, sizeof(line), server->out) == NULL ||
        sscanf(line, "PORT %u", port) != 1)
        return -1;
    return 0;
}

typedef struct {
    double seconds, p50, p99;
    double retransmissions; /* client only: time-outs during the throughput run */
} Figures;

static int run_client(size_t size, int count, int pings, Figures* figures)
{
    Child server;
    unsigned port;
    if (start_echo_server(&server, &port) != 0)
        return -1;

    int result = -1;
    ENetHost* host = enet_host_create(AF_INET6, NULL, 1);
    ENetAddress address;
    ENetEvent event;
    enet_address_set(&address, "::ffff:127.0.0.1", (uint16_t)port);
    ENetPeer* peer = host ? enet_host_connect(host, &address, 1, 0) : NULL;
    if (peer != NULL && enet_host_service(host, &event, EXCHANGE_CONNECT_WAIT_MS) > 0 &&
        event.type == ENET_EVENT_TYPE_CONNECT && exchange_throughput(host, peer, size, count, &figures->seconds) == 0) {
        figures->retransmissions = peer->packetsLost;
        if (exchange_latency(host, peer, size, pings, &figures->p50, &figures->p99) == 0)
            result = 0;
    }
    if (peer != NULL)
        enet_peer_disconnect_now(peer);
    enet_host_destroy(host);
    reap(&server);
    return result;
}

static int run_libenet(size_t size, int count, int pings, Figures* figures)
{
    Child server, client;
    unsigned port;
    if (start_echo_server(&server, &port) != 0)
        return -1;

    char portText[16], sizeText[16], countText[16], pingText[16];
    snprintf(portText, sizeof(portText), "%u", port);
    snprintf(sizeText, sizeof(sizeText), "%zu", size);
    snprintf(countText, sizeof(countText), "%d", count);
    snprintf(pingText, sizeof(pingText), "%d", pings);
    char* argv[] = {(char*)ENETPEER_PATH, (char*)"bench", portText, sizeText, countText, pingText, NULL};
    int result = -1;
    if (spawn(&client, argv) == 0) {
        char line[128];
        int got = 0;
        while (fgets(line, sizeof(line), client.out) != NULL) {
            if (sscanf(line, "THROUGHPUT %lf", &figures->seconds) == 1)
                ++got;
            else if (sscanf(line, "LATENCY %lf %lf", &figures->p50, &figures->p99) == 2)
                ++got;
            else if (strncmp(line, "ERR", 3) == 0)
                fprintf(stderr, "enetpeer: %s", line);
        }
        waitpid(client.pid, NULL, 0);
        close(client.in);
        fclose(client.out);
        result = got == 2 ? 0 : -1;
    }
    reap(&server);
    return result;
}

static double median_of(Figures* runs, int n, size_t field)
{
    double values[16];
    for (int i = 0; i < n; ++i)
        values[i] = *(double*)((char*)&runs[i] + field);
    qsort(values, (size_t)n, sizeof(double), exchange_compare_double);
    return values[n / 2];
}

typedef struct {
    size_t size;
    int count;
} BenchCase;

/* The namespace's loopback must be brought up; the drop rule sits on the
   input hook, so each datagram (either direction) is dropped with the given
   chance once. */
static int enter_lossy_namespace(int percent)
{
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET) (--loss needs root)");
        return -1;
    }
    if (system("ip link set lo up") != 0) {
        fprintf(stderr, "cannot bring up the namespace's loopback\n");
        return -1;
    }
    FILE* nft = popen("nft -f -", "w");
    if (nft == NULL)
        return -1;
    fprintf(nft,
            "table inet bench_loss {\n"
            "  chain input {\n"
            "    type filter hook input priority 0; policy accept;\n"
            "    meta l4proto udp numgen random mod 100 < %d drop\n"
            "  }\n"
            "}\n",
            percent);
    if (pclose(nft) != 0) {
        fprintf(stderr, "nft could not install the drop rule\n");
        return -1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    int runs = 3;
    int lossPercent = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--loss") == 0 && i + 1 < argc)
            lossPercent = atoi(argv[++i]);
        else
            runs = atoi(argv[i]);
    }
    if (runs < 1 || runs > 16)
        runs = 3;
    if (lossPercent < 0 || lossPercent > 50) {
        fprintf(stderr, "--loss takes 0..50 (percent)\n");
        return 2;
    }
    if (lossPercent > 0 && enter_lossy_namespace(lossPercent) != 0)
        return 1;
    /* Under loss every lost datagram costs a retransmission time-out: fewer
       messages keep a run within minutes. */
    static const BenchCase lossless[] = {{100, 20000}, {1400, 10000}};
    static const BenchCase lossy[] = {{100, 2000}, {1400, 1000}};
    const int pings = lossPercent > 0 ? 500 : 2000;
    const size_t caseCount = sizeof(lossless) / sizeof(lossless[0]);
    const BenchCase* cases = lossPercent > 0 ? lossy : lossless;
    if (lossPercent > 0)
        printf("%d%% of UDP datagrams dropped at random in each direction\n", lossPercent);

    printf("%-6s %-8s %14s %12s %12s %12s\n", "bytes", "side", "messages/s", "MB/s", "p50 rtt us", "p99 rtt us");
    for (size_t c = 0; c < caseCount; ++c) {
        Figures ours[16], theirs[16];
        for (int r = 0; r < runs; ++r) {
            if (run_client(cases[c].size, cases[c].count, pings, &ours[r]) != 0) {
                fprintf(stderr, "client exchange failed for %zu-byte messages\n", cases[c].size);
                return 1;
            }
            if (run_libenet(cases[c].size, cases[c].count, pings, &theirs[r]) != 0) {
                fprintf(stderr, "libenet exchange failed for %zu-byte messages\n", cases[c].size);
                return 1;
            }
        }
        double oursSeconds = median_of(ours, runs, offsetof(Figures, seconds));
        double theirsSeconds = median_of(theirs, runs, offsetof(Figures, seconds));
        double oursP50 = median_of(ours, runs, offsetof(Figures, p50));
        double theirsP50 = median_of(theirs, runs, offsetof(Figures, p50));
        double oursP99 = median_of(ours, runs, offsetof(Figures, p99));
        double theirsP99 = median_of(theirs, runs, offsetof(Figures, p99));
        int messages = cases[c].count + 1;
        printf("%-6zu %-8s %14.0f %12.2f %12.1f %12.1f\n", cases[c].size, "client", messages / oursSeconds,
               messages * (double)cases[c].size / oursSeconds / 1e6, oursP50, oursP99);
        printf("%-6zu %-8s %14.0f %12.2f %12.1f %12.1f\n", cases[c].size, "libenet", messages / theirsSeconds,
               messages * (double)cases[c].size / theirsSeconds / 1e6, theirsP50, theirsP99);
        printf("%-6zu ratio    throughput client/libenet %.2f, p99 round trip libenet/client %.2f"
               " (client retransmissions, median: %.0f)\n",
               cases[c].size, theirsSeconds / oursSeconds, theirsP99 / oursP99,
               median_of(ours, runs, offsetof(Figures, retransmissions)));
    }
    return 0;
}
