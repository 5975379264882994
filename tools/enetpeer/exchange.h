/* The measured exchange of the transport benchmark, written once against the
   ENet-style names both transports share after a connection is up
   (enet_peer_send, enet_host_service, enet_packet_create/destroy). It is
   compiled into the benchmark (against the client's transport) and into
   enetpeer (against libenet), never both in one process.

   The far side is an enetpeer echo server: it answers every message whose
   first byte is not 0 with the same message on the same channel. */
#ifndef ENETPEER_EXCHANGE_H
#define ENETPEER_EXCHANGE_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* How long both sides wait for the connection: under loss a lost connect
   command or answer costs retransmission waits that double each time. */
#define EXCHANGE_CONNECT_WAIT_MS 15000
/* One exchange never runs longer than this, whatever the loss. */
#define EXCHANGE_DEADLINE_US 180e6
/* Every message carries the echo marker and its sequence number. */
#define EXCHANGE_MINIMUM_SIZE 5

typedef struct {
    double seconds;      /* first send to the last echo */
    double p50Us, p99Us; /* per message: its send call to its echo's arrival */
    int misordered;      /* echoes that were not the next one expected */
} ExchangeResult;

static inline double exchange_now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e6 + (double)ts.tv_nsec / 1e3;
}

static inline int exchange_send(ENetPeer* peer, size_t size, uint32_t sequence)
{
    ENetPacket* packet = enet_packet_create(NULL, size, ENET_PACKET_FLAG_RELIABLE);
    if (packet == NULL)
        return -1;
    memset(packet->data, 0x5A, size);
    packet->data[0] = 1; /* echo me */
    memcpy(packet->data + 1, &sequence, sizeof(sequence));
    if (enet_peer_send(peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return -1;
    }
    return 0;
}

static int exchange_compare_double(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : (x > y ? 1 : 0);
}

/* Sends `count` reliable messages of `size` bytes on channel 0, keeping
   `window` of them unanswered, and takes every echo, noting each message's
   latency. Returns the number of echoes that came back in order; stops
   early on a failed send, a disconnect, an echo of nothing sent, or when
   the deadline passes. */
static inline int exchange_pass(ENetHost* host, ENetPeer* peer, size_t size, int count, int window, double* sentAt,
                                double* latencies, int* misordered)
{
    int sent = 0, received = 0;
    double start = exchange_now_us();
    while (received < count && exchange_now_us() - start < EXCHANGE_DEADLINE_US) {
        while (sent < count && sent - received < window) {
            sentAt[sent] = exchange_now_us();
            if (exchange_send(peer, size, (uint32_t)sent) != 0)
                return received;
            ++sent;
        }

        ENetEvent event;
        int serviced = enet_host_service(host, &event, 1);
        if (serviced < 0 || (serviced > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT))
            return received;
        if (serviced == 0 || event.type != ENET_EVENT_TYPE_RECEIVE)
            continue;

        uint32_t sequence = UINT32_MAX;
        if (event.packet->dataLength == size)
            memcpy(&sequence, event.packet->data + 1, sizeof(sequence));
        enet_packet_destroy(event.packet);
        if (sequence != (uint32_t)received) {
            ++*misordered;
            if (sequence >= (uint32_t)sent)
                return received;
            continue; /* a duplicate or a reordered one: the expected echo is still owed */
        }
        latencies[received] = exchange_now_us() - sentAt[received];
        ++received;
    }
    return received;
}

/* The measured exchange: a warm-up pass first, so that both ends' round-trip
   estimates have left their initial 500 ms, then `count` messages. -1 when
   an echo is missing. */
static inline int exchange_run(ENetHost* host, ENetPeer* peer, size_t size, int count, int window,
                               ExchangeResult* result)
{
    const int warmup = 4 * window;
    if (size < EXCHANGE_MINIMUM_SIZE || count < 1 || window < 1)
        return -1;
    size_t slots = (size_t)(count > warmup ? count : warmup);
    double* sentAt = (double*)malloc(sizeof(double) * slots);
    double* latencies = (double*)malloc(sizeof(double) * slots);
    int status = -1;
    result->misordered = 0;
    if (sentAt != NULL && latencies != NULL &&
        exchange_pass(host, peer, size, warmup, window, sentAt, latencies, &result->misordered) == warmup) {
        double start = exchange_now_us();
        if (exchange_pass(host, peer, size, count, window, sentAt, latencies, &result->misordered) == count) {
            result->seconds = (exchange_now_us() - start) / 1e6;
            qsort(latencies, (size_t)count, sizeof(double), exchange_compare_double);
            result->p50Us = latencies[count / 2];
            result->p99Us = latencies[(count * 99) / 100 < count ? (count * 99) / 100 : count - 1];
            status = 0;
        }
    }
    free(sentAt);
    free(latencies);
    return status;
}

#endif
