/* The measured exchange of the transport benchmark, written once against the
   ENet-style names both transports share after a connection is up
   (enet_peer_send, enet_host_service, enet_packet_create/destroy). It is
   compiled into the benchmark (against the client's transport) and into
   enetpeer (against libenet), never both in one process.

   The far side is an enetpeer echo server: it answers every message whose
   first byte is not 0 with the same message. */
#ifndef ENETPEER_EXCHANGE_H
#define ENETPEER_EXCHANGE_H

#include <stdlib.h>
#include <string.h>
#include <time.h>

/* How long both sides wait for the connection: under loss a lost connect
   command or answer costs retransmission waits that double each time. */
#define EXCHANGE_CONNECT_WAIT_MS 15000

static inline double exchange_now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e6 + (double)ts.tv_nsec / 1e3;
}

static inline int exchange_send(ENetPeer* peer, size_t size, unsigned char marker)
{
    ENetPacket* packet = enet_packet_create(NULL, size, ENET_PACKET_FLAG_RELIABLE);
    if (packet == NULL)
        return -1;
    memset(packet->data, 0x5A, size);
    packet->data[0] = marker;
    if (enet_peer_send(peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return -1;
    }
    return 0;
}

/* Waits for the echo of one marked message; -1 on disconnect or time-out. */
static inline int exchange_wait_echo(ENetHost* host, double deadlineUs)
{
    ENetEvent event;
    while (exchange_now_us() < deadlineUs) {
        int result = enet_host_service(host, &event, 1);
        if (result < 0)
            return -1;
        if (result == 0)
            continue;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
            return 0;
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            return -1;
    }
    return -1;
}

/* Sends `count` reliable messages of `size` bytes and a marked one; the time
   until its echo returns is the time all of them took. */
static inline int exchange_throughput(ENetHost* host, ENetPeer* peer, size_t size, int count, double* seconds)
{
    double start = exchange_now_us();
    for (int i = 0; i < count; ++i)
        if (exchange_send(peer, size, 0) != 0)
            return -1;
    if (exchange_send(peer, size, 1) != 0)
        return -1;
    if (exchange_wait_echo(host, start + 60e6) != 0)
        return -1;
    *seconds = (exchange_now_us() - start) / 1e6;
    return 0;
}

static int exchange_compare_double(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : (x > y ? 1 : 0);
}

/* Ping-pong of `count` marked messages; fills the 50th and 99th percentile
   round trip in microseconds. */
static inline int exchange_latency(ENetHost* host, ENetPeer* peer, size_t size, int count, double* p50, double* p99)
{
    double* samples = (double*)malloc(sizeof(double) * (size_t)count);
    if (samples == NULL)
        return -1;
    for (int i = 0; i < count; ++i) {
        double start = exchange_now_us();
        if (exchange_send(peer, size, 1) != 0 || exchange_wait_echo(host, start + 10e6) != 0) {
            free(samples);
            return -1;
        }
        samples[i] = exchange_now_us() - start;
    }
    qsort(samples, (size_t)count, sizeof(double), exchange_compare_double);
    *p50 = samples[count / 2];
    *p99 = samples[(count * 99) / 100 < count ? (count * 99) / 100 : count - 1];
    free(samples);
    return 0;
}

#endif
