/* The transport's Windows socket layer as the client side of a connection to
   the libenet peer (tools/enetpeer, a Linux process). Run under wine; the
   test driver (test_windows.py) relays between the two programs.

   enet_peer_client <port>
       Connects to ::ffff:127.0.0.1:<port> from a dual-stack host, then reads
       commands from standard input:
         send <channel> <r|u> <length> <seed>   queue and flush a message
         pattern <length> <seed>                print the check value
         disconnect <data>
         quit
       and reports "QOS ecn=<0|1> handle=<0|1>" (after switching QoS on),
       "CONNECT", "SENT <length> <hash>", "PATTERN <hash>",
       "RECV <channel> <flags> <length> <hash>", "DISCONNECT <data>" or
       "ERR ..." on standard output. */
#include <winsock2.h>
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pattern.h"
#include "qosflow.h"
#include "zrenet.h"

/* Standard input is a pipe under the test, which select cannot wait on: a
   reader thread hands over whole lines. */
static CRITICAL_SECTION lineLock;
static char pendingLines[64][128];
static int pendingCount;
static volatile LONG inputClosed;

static DWORD WINAPI readInput(LPVOID unused)
{
    char line[128];
    while (fgets(line, sizeof(line), stdin) != NULL) {
        line[strcspn(line, "\r\n")] = 0;
        for (;;) {
            EnterCriticalSection(&lineLock);
            int stored = pendingCount < 64;
            if (stored)
                strcpy(pendingLines[pendingCount++], line);
            LeaveCriticalSection(&lineLock);
            if (stored)
                break;
            Sleep(1);
        }
    }
    InterlockedExchange(&inputClosed, 1);
    return 0;
}

static int takeLine(char* line)
{
    EnterCriticalSection(&lineLock);
    int taken = pendingCount > 0;
    if (taken) {
        strcpy(line, pendingLines[0]);
        memmove(pendingLines[0], pendingLines[1], sizeof(pendingLines[0]) * (size_t)(--pendingCount));
    }
    LeaveCriticalSection(&lineLock);
    return taken;
}

static void report(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    putchar('\n');
    fflush(stdout);
}

static int handleCommand(ENetHost* host, ENetPeer* peer, const char* line)
{
    unsigned channel, length, seed, data;
    char kind;
    if (sscanf(line, "send %u %c %u %u", &channel, &kind, &length, &seed) == 4) {
        ENetPacket* packet = enet_packet_create(NULL, length, kind == 'r' ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (packet == NULL) {
            report("ERR packet");
            return 0;
        }
        pattern_fill(packet->data, length, seed);
        uint32_t hash = pattern_hash(packet->data, length);
        if (enet_peer_send(peer, (uint8_t)channel, packet) != 0) {
            enet_packet_destroy(packet);
            report("ERR send");
            return 0;
        }
        enet_host_flush(host);
        report("SENT %u %u", length, hash);
    }
    else if (sscanf(line, "pattern %u %u", &length, &seed) == 2) {
        unsigned char* bytes = malloc(length > 0 ? length : 1);
        pattern_fill(bytes, length, seed);
        report("PATTERN %u", pattern_hash(bytes, length));
        free(bytes);
    }
    else if (sscanf(line, "disconnect %u", &data) == 1) {
        enet_peer_disconnect(peer, data);
    }
    else if (strcmp(line, "quit") == 0) {
        return 1;
    }
    else {
        report("ERR command %s", line);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: enet_peer_client <port>\n");
        return 2;
    }
    if (enet_initialize() != 0) {
        report("ERR initialize");
        return 1;
    }
    InitializeCriticalSection(&lineLock);
    CloseHandle(CreateThread(NULL, 0, readInput, NULL, 0, NULL));

    ENetHost* host = enet_host_create(AF_INET6, NULL, 8);
    ENetAddress server;
    if (host == NULL || enet_address_set(&server, "::ffff:127.0.0.1", (uint16_t)atoi(argv[1])) != 0) {
        report("ERR host");
        return 1;
    }
    /* The path the control stream takes: QoS on right after creation. */
    enet_socket_set_option(host->socket, ENET_SOCKOPT_QOS, 1);
    report("QOS ecn=%d handle=%d", enet_qos_state.ecnMarking, enet_qos_state.handle != NULL);
    ENetPeer* peer = enet_host_connect(host, &server, 8, 0);
    if (peer == NULL) {
        report("ERR connect");
        return 1;
    }

    int result = 0;
    char line[128];
    for (;;) {
        ENetEvent event;
        int serviced = enet_host_service(host, &event, 5);
        if (serviced < 0) {
            report("ERR service %d", WSAGetLastError());
            result = 1;
            break;
        }
        if (serviced > 0) {
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: report("CONNECT"); break;
            case ENET_EVENT_TYPE_RECEIVE:
                report("RECV %u %u %u %u", event.channelID, event.packet->flags, (unsigned)event.packet->dataLength,
                       pattern_hash(event.packet->data, event.packet->dataLength));
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT: report("DISCONNECT %u", event.data); break;
            default: break;
            }
            continue;
        }
        if (takeLine(line) && handleCommand(host, peer, line))
            break;
        if (inputClosed && pendingCount == 0)
            break;
    }
    enet_host_destroy(host);
    enet_deinitialize();
    return result;
}
