/* Reliable-message throughput and delivery latency, the client's transport
   side by side with libenet (tools/enetpeer, its own process, at libenet's
   defaults) running the same exchange against the same libenet echo server:
   `window` messages in flight on one reliable channel, every message echoed,
   every echo checked to arrive once and in order (exchange.h).

   transport_bench [pairs] [--loss 0,1,5] [--sizes 100,1400] [--count N]
                   [--servers polling,blocking]
   runs each case as `pairs` (9) pairs of runs, one of each side, and prints
   one line per loss rate and message size with both sides' figures and the
   ratios, taken per pair: client / libenet for throughput, libenet / client
   for the p99 delivery latency (above 1 the client's transport is better),
   their median and quartiles over the pairs; and the client's
   retransmissions. Each case runs against both kinds of echo server: one
   that polls every 2 ms, and one that sleeps until a datagram arrives (as
   simple hosts do), whose own retransmissions wait for the next datagram
   from the client. A single run's ratio under loss moves by a third from
   one run to the next (where the random drops fall decides how long the
   stalls are), so a figure is only taken from many pairs.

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

/* The kind of echo server the current case runs against. */
static int blockingServer;

static int start_echo_server(Child* server, unsigned* port)
{
    char* argv[] = {(char*)ENETPEER_PATH,
                    (char*)"server",
                    (char*)"--echo",
                    (char*)"--channels",
                    (char*)"1",
                    blockingServer ? (char*)"--blocking" : NULL,
                    NULL};
    char line[64];
    if (spawn(server, argv) != 0 || fgets(line, sizeof(line), server->out) == NULL ||
        sscanf(line, "PORT %u", port) != 1)
        return -1;
    return 0;
}

#define BENCH_WINDOW 64
#define BENCH_MAX_RUNS 64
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

/* Sorts the n values in place and gives their median and quartiles. */
typedef struct {
    double median, low, high;
} Spread;

static Spread spread_of(double* values, int n)
{
    qsort(values, (size_t)n, sizeof(double), exchange_compare_double);
    Spread spread = {values[n / 2], values[n / 4], values[(3 * n) / 4]};
    if (n % 2 == 0)
        spread.median = (values[n / 2 - 1] + values[n / 2]) / 2;
    return spread;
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

/* "0,1,5" -> {0, 1, 5}; -1 on anything else or a value out of range. */
static int parse_list(const char* text, int minimum, int maximum, int* values, int capacity)
{
    int n = 0;
    while (*text != '\0') {
        char* end;
        long value = strtol(text, &end, 10);
        if (end == text || value < minimum || value > maximum || n == capacity || (*end != ',' && *end != '\0'))
            return -1;
        values[n++] = (int)value;
        text = *end == ',' ? end + 1 : end;
    }
    return n;
}

int main(int argc, char** argv)
{
    int runs = 9, count = 20000;
    int rates[8] = {0, 1, 5};
    int rateCount = 3;
    int sizes[8] = {100, 1400};
    int sizeCount = 2;
    int servers[2] = {0, 1}; /* polling, blocking */
    int serverCount = 2;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--loss") == 0 && i + 1 < argc) {
            rateCount = parse_list(argv[++i], 0, 50, rates, 8);
            if (rateCount <= 0) {
                fprintf(stderr, "--loss takes a list of percentages 0..50, such as 0,1,5\n");
                return 2;
            }
        }
        else if (strcmp(argv[i], "--sizes") == 0 && i + 1 < argc) {
            sizeCount = parse_list(argv[++i], EXCHANGE_MINIMUM_SIZE, 60000, sizes, 8);
            if (sizeCount <= 0) {
                fprintf(stderr, "--sizes takes a list of message sizes 5..60000 bytes, such as 100,1400\n");
                return 2;
            }
        }
        else if (strcmp(argv[i], "--servers") == 0 && i + 1 < argc) {
            const char* list = argv[++i];
            serverCount = 0;
            if (strstr(list, "polling") != NULL)
                servers[serverCount++] = 0;
            if (strstr(list, "blocking") != NULL)
                servers[serverCount++] = 1;
            if (serverCount == 0) {
                fprintf(stderr, "--servers takes polling, blocking or both\n");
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
        fprintf(stderr, "usage: enet_transport_bench [pairs 1..64] [--loss 0,1,5] [--sizes 100,1400] [--count N]"
                        " [--servers polling,blocking]\n");
        return 2;
    }
    if (enter_namespace() != 0)
        return 1;

    printf("%d reliable messages a case, %d in flight, every one echoed; %d alternated pairs of runs\n"
           "ratios: per pair, median [quartiles]; msg/s, p99 and retransmissions: medians\n",
           count, BENCH_WINDOW, runs);
    printf("%-8s %-5s %-6s %12s %12s %19s %11s %11s %19s %8s\n", "server", "loss", "bytes", "client msg/s", "libenet",
           "throughput ratio", "client p99", "libenet p99", "p99 ratio", "retrans");
    int failures = 0;
    for (int v = 0; v < serverCount; ++v) {
        blockingServer = servers[v];
        for (int l = 0; l < rateCount; ++l) {
            if (set_loss(rates[l]) != 0)
                return 1;
            for (int c = 0; c < sizeCount; ++c) {
                size_t size = (size_t)sizes[c];
                double oursRate[BENCH_MAX_RUNS], theirsRate[BENCH_MAX_RUNS], oursP99[BENCH_MAX_RUNS],
                    theirsP99[BENCH_MAX_RUNS], rateRatio[BENCH_MAX_RUNS], p99Ratio[BENCH_MAX_RUNS],
                    retransmissions[BENCH_MAX_RUNS];
                for (int r = 0; r < runs; ++r) {
                    /* Each pair is taken close together, in turn one side
                       first and then the other, so that a change of the
                       machine's load falls on both sides of a ratio alike. */
                    Figures ours, theirs;
                    int oursFirst = r % 2 == 0;
                    int failed = oursFirst ? run_connected(run_client, size, count, &ours) != 0 ||
                                                 run_connected(run_libenet, size, count, &theirs) != 0
                                           : run_connected(run_libenet, size, count, &theirs) != 0 ||
                                                 run_connected(run_client, size, count, &ours) != 0;
                    if (failed) {
                        fprintf(stderr, "exchange failed at %d%% loss with %d-byte messages\n", rates[l], sizes[c]);
                        return 1;
                    }
                    failures += ours.exchange.misordered + theirs.exchange.misordered;
                    oursRate[r] = count / ours.exchange.seconds;
                    theirsRate[r] = count / theirs.exchange.seconds;
                    oursP99[r] = ours.exchange.p99Us / 1e3;
                    theirsP99[r] = theirs.exchange.p99Us / 1e3;
                    rateRatio[r] = oursRate[r] / theirsRate[r];
                    p99Ratio[r] = theirsP99[r] / oursP99[r];
                    retransmissions[r] = ours.retransmissions;
                }
                Spread rate = spread_of(rateRatio, runs), p99 = spread_of(p99Ratio, runs);
                printf("%-8s %4d%% %-6d %12.0f %12.0f %5.2f [%5.2f-%5.2f] %9.2fms %9.2fms %5.2f [%5.2f-%5.2f] %8.0f\n",
                       blockingServer ? "blocking" : "polling", rates[l], sizes[c], spread_of(oursRate, runs).median,
                       spread_of(theirsRate, runs).median, rate.median, rate.low, rate.high,
                       spread_of(oursP99, runs).median, spread_of(theirsP99, runs).median, p99.median, p99.low,
                       p99.high, spread_of(retransmissions, runs).median);
                fflush(stdout);
            }
        }
    }
    if (failures > 0) {
        fprintf(stderr, "%d echoes arrived twice or out of order\n", failures);
        return 1;
    }
    return 0;
}
