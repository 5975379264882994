/* Reliable-message throughput and delivery latency, the client's transport
   side by side with libenet (tools/enetpeer, its own process, at libenet's
   defaults) running the same exchange against the same libenet echo server:
   `window` messages in flight on one reliable channel, every message echoed,
   every echo checked to arrive once and in order (exchange.h).

   transport_bench [runs] [--loss 0,1,5] [--count N]
   prints one line per loss rate and message size (100 and 1,400 bytes) with
   both sides' figures and the ratios: client / libenet for throughput,
   libenet / client for the p99 delivery latency (above 1 the client's
   transport is better), and the client's retransmissions.

   Needs root: the benchmark moves itself into a network namespace of its
   own, whose loopback drops the given share of UDP datagrams at random (an
   nftables "numgen random" rule on the input hook, so each datagram in
   either direction is dropped with that chance once); the echo servers and
   the libenet client are started inside it, so both transports cross the
   same link. */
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

#define BENCH_WINDOW 64
#define BENCH_MAX_RUNS 16
#define NOT_CONNECTED (-2)

typedef struct {
    ExchangeResult exchange;
    double retransmissions; /* client only */
} Figures;

static int run_client(size_t size, int count, Figures* figures)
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
    if (peer == NULL || enet_host_service(host, &event, EXCHANGE_CONNECT_WAIT_MS) <= 0 ||
        event.type != ENET_EVENT_TYPE_CONNECT) {
        result = NOT_CONNECTED;
    }
    else if (exchange_run(host, peer, size, count, BENCH_WINDOW, &figures->exchange) == 0) {
        figures->retransmissions = peer->retransmissions;
        result = 0;
    }
    if (peer != NULL)
        enet_peer_disconnect_now(peer);
    enet_host_destroy(host);
    reap(&server);
    return result;
}

static int run_libenet(size_t size, int count, Figures* figures)
{
    Child server, client;
    unsigned port;
    if (start_echo_server(&server, &port) != 0)
        return -1;

    char portText[16], sizeText[16], countText[16], windowText[16];
    snprintf(portText, sizeof(portText), "%u", port);
    snprintf(sizeText, sizeof(sizeText), "%zu", size);
    snprintf(countText, sizeof(countText), "%d", count);
    snprintf(windowText, sizeof(windowText), "%d", BENCH_WINDOW);
    char* argv[] = {(char*)ENETPEER_PATH, (char*)"bench", portText, sizeText, countText, windowText, NULL};
    int result = -1;
    if (spawn(&client, argv) == 0) {
        char line[128];
        ExchangeResult* r = &figures->exchange;
        while (fgets(line, sizeof(line), client.out) != NULL) {
            if (sscanf(line, "RESULT %lf %lf %lf %d", &r->seconds, &r->p50Us, &r->p99Us, &r->misordered) == 4)
                result = 0;
            else if (strncmp(line, "ERR connect", 11) == 0)
                result = NOT_CONNECTED;
            else if (strncmp(line, "ERR", 3) == 0)
                fprintf(stderr, "enetpeer: %s", line);
        }
        int status = 0;
        waitpid(client.pid, &status, 0);
        close(client.in);
        fclose(client.out);
        if (result == 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
            result = -1;
        figures->retransmissions = 0;
    }
    reap(&server);
    return result;
}

/* A connection request lost often enough makes either side give up before
   anything is measured; such a run is started again, a few times. */
static int run_connected(int (*run)(size_t, int, Figures*), size_t size, int count, Figures* figures)
{
    int result = NOT_CONNECTED;
    for (int attempt = 0; attempt < 3 && result == NOT_CONNECTED; ++attempt)
        result = run(size, count, figures);
    return result;
}

static double median_of(const Figures* runs, int n, double (*field)(const Figures*))
{
    double values[BENCH_MAX_RUNS];
    for (int i = 0; i < n; ++i)
        values[i] = field(&runs[i]);
    qsort(values, (size_t)n, sizeof(double), exchange_compare_double);
    return values[n / 2];
}

static double seconds_of(const Figures* f)
{
    return f->exchange.seconds;
}

static double p99_of(const Figures* f)
{
    return f->exchange.p99Us;
}

static double retransmissions_of(const Figures* f)
{
    return f->retransmissions;
}

/* The namespace's loopback must be brought up before anything runs in it. */
static int enter_namespace(void)
{
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET) (the benchmark needs root)");
        return -1;
    }
    if (system("ip link set lo up") != 0) {
        fprintf(stderr, "cannot bring up the namespace's loopback\n");
        return -1;
    }
    return 0;
}

/* Replaces the drop rule: the table is declared, deleted and made anew in
   one nft transaction, so each loss rate starts from a single rule. */
static int set_loss(int percent)
{
    FILE* nft = popen("nft -f -", "w");
    if (nft == NULL)
        return -1;
    fprintf(nft, "table inet bench_loss\ndelete table inet bench_loss\n");
    if (percent > 0)
        fprintf(nft,
                "table inet bench_loss {\n"
                "  chain input {\n"
                "    type filter hook input priority 0; policy accept;\n"
                "    meta l4proto udp numgen random mod 100 < %d drop\n"
                "  }\n"
                "}\n",
                percent);
    if (pclose(nft) != 0) {
        fprintf(stderr, "nft could not set the drop rule for %d%%\n", percent);
        return -1;
    }
    return 0;
}

/* "0,1,5" -> {0, 1, 5}; -1 on anything else. */
static int parse_loss_list(const char* text, int* rates, int capacity)
{
    int n = 0;
    while (*text != '\0') {
        char* end;
        long value = strtol(text, &end, 10);
        if (end == text || value < 0 || value > 50 || n == capacity || (*end != ',' && *end != '\0'))
            return -1;
        rates[n++] = (int)value;
        text = *end == ',' ? end + 1 : end;
    }
    return n;
}

int main(int argc, char** argv)
{
    int runs = 3, count = 20000;
    int rates[8] = {0, 1, 5};
    int rateCount = 3;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--loss") == 0 && i + 1 < argc) {
            rateCount = parse_loss_list(argv[++i], rates, 8);
            if (rateCount <= 0) {
                fprintf(stderr, "--loss takes a list of percentages 0..50, such as 0,1,5\n");
                return 2;
            }
        }
        else if (strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            count = atoi(argv[++i]);
        }
        else {
            runs = atoi(argv[i]);
        }
    }
    if (runs < 1 || runs > BENCH_MAX_RUNS || count < 1) {
        fprintf(stderr, "usage: enet_transport_bench [runs 1..16] [--loss 0,1,5] [--count N]\n");
        return 2;
    }
    if (enter_namespace() != 0)
        return 1;

    static const size_t sizes[] = {100, 1400};
    printf("%d reliable messages a case, %d in flight, every one echoed; medians of %d runs\n", count, BENCH_WINDOW,
           runs);
    printf("%-5s %-6s %12s %12s %7s %12s %12s %7s %8s\n", "loss", "bytes", "client msg/s", "libenet", "ratio",
           "client p99", "libenet p99", "ratio", "retrans");
    int failures = 0;
    for (int l = 0; l < rateCount; ++l) {
        if (set_loss(rates[l]) != 0)
            return 1;
        for (size_t c = 0; c < sizeof(sizes) / sizeof(sizes[0]); ++c) {
            Figures ours[BENCH_MAX_RUNS], theirs[BENCH_MAX_RUNS];
            for (int r = 0; r < runs; ++r) {
                if (run_connected(run_client, sizes[c], count, &ours[r]) != 0 ||
                    run_connected(run_libenet, sizes[c], count, &theirs[r]) != 0) {
                    fprintf(stderr, "exchange failed at %d%% loss with %zu-byte messages\n", rates[l], sizes[c]);
                    return 1;
                }
                failures += ours[r].exchange.misordered + theirs[r].exchange.misordered;
            }
            double oursSeconds = median_of(ours, runs, seconds_of);
            double theirsSeconds = median_of(theirs, runs, seconds_of);
            double oursP99 = median_of(ours, runs, p99_of);
            double theirsP99 = median_of(theirs, runs, p99_of);
            printf("%4d%% %-6zu %12.0f %12.0f %7.2f %10.2fms %10.2fms %7.2f %8.0f\n", rates[l], sizes[c],
                   count / oursSeconds, count / theirsSeconds, theirsSeconds / oursSeconds, oursP99 / 1e3,
                   theirsP99 / 1e3, theirsP99 / oursP99, median_of(ours, runs, retransmissions_of));
            fflush(stdout);
        }
    }
    if (failures > 0) {
        fprintf(stderr, "%d echoes arrived twice or out of order\n", failures);
        return 1;
    }
    return 0;
}
