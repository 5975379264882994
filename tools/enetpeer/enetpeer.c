/* A peer built on Debian's libenet: the outside implementation that the
   client's transport is tested and measured against. It runs as its own
   process so that the two libraries' identical symbol names never meet.

   enetpeer server [--echo] [--channels N] [--blocking]
       Listens on 127.0.0.1 (port chosen by the system), prints "PORT <n>",
       serves one peer. Reads commands from standard input:
         send <channel> <r|u|s|f> <length> <seed>   queue a message
         disconnect <data> | disconnect_later <data> | disconnect_now
         silent     stop answering (the socket stays open)
         unthrottled  never throttle unreliable messages from now on;
                    reports "THROTTLE <n>" (n of every 32 pass, 32 is all)
         quit
       and reports "CONNECT <data>", "RECV <channel> <flags> <length> <hash>",
       "DISCONNECT <data>", "SENT" or "ERR" on standard output. With --echo
       every message whose first byte is not 0 is sent back. It polls every
       2 ms; with --blocking it sleeps until a datagram or a command arrives,
       as a host that blocks in its service call does, so that its own
       retransmissions wait for the next datagram.

   enetpeer bench <port> <size> <count> <window>
       Connects to an echo server at 127.0.0.1:<port> with libenet's defaults,
       runs the benchmark's exchange (exchange.h) and prints
       "RESULT <seconds> <p50 us> <p99 us> <misordered>". With ENETPEER_MTU
       in the environment its host announces that MTU instead of libenet's
       1,400 (ENETPEER_MTU=900 compares at the client's MTU). */
#include <enet/enet.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "exchange.h"
#include "pattern.h"

static void report(const char* line)
{
    fputs(line, stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

static int run_server(int echo, size_t channels, int blocking)
{
    ENetAddress address;
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    ENetHost* host = enet_host_create(&address, 1, channels, 0, 0);
    if (host == NULL) {
        report("ERR host");
        return 1;
    }
    ENetAddress bound;
    enet_socket_get_address(host->socket, &bound);
    printf("PORT %u\n", bound.port);
    fflush(stdout);

    ENetPeer* peer = NULL;
    int silent = 0;
    char line[256];
    size_t lineLength = 0;

    for (;;) {
        struct pollfd fds[2] = {{0, POLLIN, 0}, {host->socket, POLLIN, 0}};
        poll(fds, silent ? 1 : 2, silent ? 50 : blocking ? -1 : 2);

        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char chunk[256];
            ssize_t n = read(0, chunk, sizeof(chunk));
            if (n <= 0)
                break; /* the test went away */
            for (ssize_t i = 0; i < n; ++i) {
                if (chunk[i] != '\n') {
                    if (lineLength + 1 < sizeof(line))
                        line[lineLength++] = chunk[i];
                    continue;
                }
                line[lineLength] = 0;
                lineLength = 0;

                unsigned channel, length, seed, data;
                char kind;
                if (sscanf(line, "send %u %c %u %u", &channel, &kind, &length, &seed) == 4) {
                    uint32_t flags = kind == 'r'   ? ENET_PACKET_FLAG_RELIABLE
                                     : kind == 's' ? ENET_PACKET_FLAG_UNSEQUENCED
                                     : kind == 'f' ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT
                                                   : 0;
                    ENetPacket* packet = enet_packet_create(NULL, length, flags);
                    pattern_fill(packet->data, length, seed);
                    if (peer == NULL || enet_peer_send(peer, (enet_uint8)channel, packet) != 0) {
                        enet_packet_destroy(packet);
                        report("ERR send");
                    }
                    else {
                        enet_host_flush(host);
                        report("SENT");
                    }
                }
                else if (sscanf(line, "disconnect_later %u", &data) == 1 && peer != NULL) {
                    enet_peer_disconnect_later(peer, data);
                }
                else if (sscanf(line, "disconnect %u", &data) == 1 && peer != NULL) {
                    enet_peer_disconnect(peer, data);
                }
                else if (strcmp(line, "disconnect_now") == 0 && peer != NULL) {
                    enet_peer_disconnect_now(peer, 0);
                    peer = NULL;
                    report("DISCONNECT 0");
                }
                else if (strcmp(line, "unthrottled") == 0 && peer != NULL) {
                    /* libenet drops unreliable messages while its throttle is
                       lowered, and it lowers it whenever an acknowledgement
                       takes longer than the last ones: on a busy machine a
                       test of what arrives would lose messages by design. */
                    enet_peer_throttle_configure(peer, peer->packetThrottleInterval, peer->packetThrottleAcceleration,
                                                 0);
                    peer->packetThrottle = peer->packetThrottleLimit;
                    char reply[32];
                    snprintf(reply, sizeof(reply), "THROTTLE %u", peer->packetThrottle);
                    report(reply);
                }
                else if (strcmp(line, "silent") == 0) {
                    silent = 1;
                    report("SILENT");
                }
                else if (strcmp(line, "quit") == 0) {
                    enet_host_destroy(host);
                    return 0;
                }
            }
        }
        if (silent)
            continue;

        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            char out[128];
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                peer = event.peer;
                /* libenet's exponential back-off gives up within seconds on a
                   path that loses a quarter of all datagrams each way; the
                   lossy-path tests are about the client, so this side waits. */
                enet_peer_timeout(peer, 0, 20000, 30000);
                snprintf(out, sizeof(out), "CONNECT %u", event.data);
                report(out);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                snprintf(out, sizeof(out), "RECV %u %u %zu %u", event.channelID, event.packet->flags,
                         event.packet->dataLength, pattern_hash(event.packet->data, event.packet->dataLength));
                if (echo && event.packet->dataLength > 0 && event.packet->data[0] != 0) {
                    ENetPacket* reply =
                        enet_packet_create(event.packet->data, event.packet->dataLength, ENET_PACKET_FLAG_RELIABLE);
                    enet_peer_send(event.peer, event.channelID, reply);
                }
                else if (!echo) {
                    report(out);
                }
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                peer = NULL;
                snprintf(out, sizeof(out), "DISCONNECT %u", event.data);
                report(out);
                break;
            default: break;
            }
        }
    }
    enet_host_destroy(host);
    return 0;
}

static int run_bench(unsigned port, size_t size, int count, int window)
{
    ENetHost* host = enet_host_create(NULL, 1, 1, 0, 0);
    if (host == NULL)
        return 1;
    const char* mtu = getenv("ENETPEER_MTU");
    if (mtu != NULL) {
        /* The peers took the host's MTU when it was made. */
        host->mtu = (enet_uint32)atoi(mtu);
        for (size_t i = 0; i < host->peerCount; ++i)
            host->peers[i].mtu = host->mtu;
    }
    ENetAddress address;
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = (enet_uint16)port;
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    ENetEvent event;
    if (peer == NULL || enet_host_service(host, &event, EXCHANGE_CONNECT_WAIT_MS) <= 0 ||
        event.type != ENET_EVENT_TYPE_CONNECT) {
        report("ERR connect");
        return 1;
    }
    ExchangeResult result;
    if (exchange_run(host, peer, size, count, window, &result) != 0) {
        report("ERR exchange");
        return 1;
    }
    printf("RESULT %.6f %.1f %.1f %d\n", result.seconds, result.p50Us, result.p99Us, result.misordered);
    fflush(stdout);
    enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host);
    return 0;
}

int main(int argc, char** argv)
{
    if (enet_initialize() != 0)
        return 1;
    int result = 2;
    if (argc >= 2 && strcmp(argv[1], "server") == 0) {
        int echo = 0, blocking = 0;
        size_t channels = 8;
        for (int i = 2; i < argc; ++i) {
            if (strcmp(argv[i], "--echo") == 0)
                echo = 1;
            else if (strcmp(argv[i], "--blocking") == 0)
                blocking = 1;
            else if (strcmp(argv[i], "--channels") == 0 && i + 1 < argc)
                channels = (size_t)atoi(argv[++i]);
        }
        result = run_server(echo, channels, blocking);
    }
    else if (argc == 6 && strcmp(argv[1], "bench") == 0) {
        result = run_bench((unsigned)atoi(argv[2]), (size_t)atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    }
    else {
        fprintf(stderr, "usage: enetpeer server [--echo] [--channels N] [--blocking] | enetpeer bench <port> <size> "
                        "<count> <window>\n");
    }
    enet_deinitialize();
    return result;
}
