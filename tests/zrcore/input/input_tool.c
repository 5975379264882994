/* Drives the client's input senders from a script on standard input and
   prints what would leave for the host, one JSON line per message, so that
   a test can decrypt and decode it with the local test host's own code.

   Usage: input_tool APP_VERSION FEATURE_FLAGS KEY_HEX IV_HEX
   Script lines: a sender name and its arguments (see runCommand). Output:
   {"result": r} per line, {"msg": hex, "channel": c, "reliable": b,
   "more": b} per control-stream message, and for hosts of generation 3 and 4
   {"msg": hex} per message read from the input TCP connection. */
#include "inputpackets.h"
#include "inputstream.h"
#include "streamtesttool.h"
#include "zrinternal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

/* The description the input stream is handed. */
static ZR_CONNECTION toolConnection;

/* Transport send hook for hosts of generation 5 and above. It prints one control-stream message as
   a single JSON line. The hex is written by three separate calls, so toolOutputLock is held around
   them; this keeps the line whole against the TCP reader thread and other holders of the lock. It
   always reports success, so the stream never sees a failed send. */
static bool captureSend(const uint8_t* data, int length, uint8_t channel, bool reliable, bool moreData)
{
    pthread_mutex_lock(&toolOutputLock);
    printf("{\"msg\": \"");
    toolPrintHex(data, length);
    printf("\", \"channel\": %u, \"reliable\": %s, \"more\": %s}\n", channel, reliable ? "true" : "false",
           moreData ? "true" : "false");
    /* Flushed right away so that whoever reads the pipe sees the message before the command's
       {"result"} line, which is printed later. */
    fflush(stdout);
    pthread_mutex_unlock(&toolOutputLock);
    return true;
}

/* captureSend prints everything at once and keeps nothing buffered, so there is nothing to flush. */
static void captureFlush(void) {}

/* Always reports that nothing is still in transit, because each message has already been printed
   by the time captureSend returns. */
static bool nothingInTransit(void)
{
    return false;
}

/* The members are in the order send, flush, in-transit check. main installs this table only for
   hosts whose first version number is 5 or above. */
static const INPUT_TRANSPORT captureTransport = {captureSend, captureFlush, nothingInTransit};

/* Termination is reported as a JSON log line and the tool keeps reading its script, so a test sees
   the error code alongside the other output. */
static void connectionTerminated(int errorCode)
{
    toolLogJson("connection terminated: %d", errorCode);
}

/* Called once after the stream opens and again after each script command. It ensures that every
   message a command causes is printed before that command's result line. */
static void waitForInputSend(void)
{
    /* InputSend runs on its own thread; its progress is what we wait for. */
    while (!inputQueueSettled()) {
        /* Gives the CPU to the InputSend thread instead of spinning at full speed while the queue
           drains. */
        sched_yield();
    }
}

static int64_t nowUs(void)
{
    return ZrGetMicroseconds();
}

/* Returns the sender's own result. It returns 0 for a line with no name at all, and -100 for an
   unknown name. A known name whose arguments do not parse fails its branch, falls through the
   later comparisons and also ends at -100, without sending anything. */
static int runCommand(char* line)
{
    char name[32];
    int consumed = 0;
    /* %31s keeps the name within the 32-byte buffer, and %n records where the arguments start. A
       line of only spaces reaches here (main skips just "\n" and "#" lines) and yields 0 with
       nothing sent. */
    if (sscanf(line, "%31s%n", name, &consumed) != 1) {
        return 0;
    }
    const char* a = line + consumed;
    /* Zeroed so that slots a command does not parse hold a defined value. */
    long v[12] = {0};
    float f[6] = {0};

    /* The casts truncate instead of rejecting out-of-range values: "move 70000 0" sends dx 4464
       (70000 - 65536) on the usual two's-complement targets. */
    if (strcmp(name, "move") == 0 && sscanf(a, "%ld %ld", &v[0], &v[1]) == 2) {
        return ZrSendMouseMoveEvent((int16_t)v[0], (int16_t)v[1]);
    }
    /* Arguments are count, dx, dy and a duration in milliseconds. A count of 0 skips the loop,
       sends nothing and returns 0, without dividing by zero. */
    if (strcmp(name, "moveburst") == 0 && sscanf(a, "%ld %ld %ld %ld", &v[0], &v[1], &v[2], &v[3]) == 4) {
        /* count events of (dx, dy), spread evenly over a duration in ms. */
        int64_t start = nowUs();
        for (long i = 0; i < v[0]; i++) {
            /* Event i is due i/count of the way through the duration. For count 4 and 10 ms,
               events fall at 0, 2500, 5000 and 7500 µs after start, so the last one comes one step
               before the duration ends. */
            int64_t due = start + v[3] * 1000 * i / v[0];
            /* Spins on the clock rather than sleeping, which keeps each event close to its due
               time. */
            while (nowUs() < due) {
            }
            int result = ZrSendMouseMoveEvent((int16_t)v[1], (int16_t)v[2]);
            /* The first failing send ends the burst; the remaining events are never sent. */
            if (result != 0) {
                return result;
            }
        }
        return 0;
    }
    if (strcmp(name, "pos") == 0 && sscanf(a, "%ld %ld %ld %ld", &v[0], &v[1], &v[2], &v[3]) == 4) {
        return ZrSendMousePositionEvent((int16_t)v[0], (int16_t)v[1], (int16_t)v[2], (int16_t)v[3]);
    }
    /* Unlike %ld, %li also accepts 0x-prefixed hex and leading-zero octal. "button 0x08 010"
       therefore passes 8 and 8. */
    if (strcmp(name, "button") == 0 && sscanf(a, "%li %li", &v[0], &v[1]) == 2) {
        return ZrSendMouseButtonEvent((uint8_t)v[0], (int)v[1]);
    }
    if (strcmp(name, "key") == 0 && sscanf(a, "%li %li %li %li", &v[0], &v[1], &v[2], &v[3]) == 4) {
        return ZrSendKeyboardEvent2((int16_t)v[0], (uint8_t)v[1], (uint8_t)v[2], (uint8_t)v[3]);
    }
    /* The argument is the UTF-8 text as hex with no spaces: at most 2047 hex characters read,
       decoding into at most 1024 bytes. */
    if (strcmp(name, "text") == 0) {
        char hex[2048];
        uint8_t text[1024];
        if (sscanf(a, "%2047s", hex) != 1) {
            return -100;
        }
        int length = toolParseHex(hex, text, sizeof(text));
        /* A hex string that toolParseHex rejects gives -100 without calling the sender. */
        return length < 0 ? -100 : ZrSendUtf8TextEvent((const char*)text, length);
    }
    if (strcmp(name, "scroll") == 0 && sscanf(a, "%ld", &v[0]) == 1) {
        return ZrSendHighResScrollEvent((int16_t)v[0]);
    }
    if (strcmp(name, "hscroll") == 0 && sscanf(a, "%ld", &v[0]) == 1) {
        return ZrSendHighResHScrollEvent((int16_t)v[0]);
    }
    /* Nine numbers in the sender's parameter order. Eight or fewer fall through to -100. */
    if (strcmp(name, "ctrl") == 0 && sscanf(a, "%li %li %li %li %li %li %li %li %li", &v[0], &v[1], &v[2], &v[3], &v[4],
                                            &v[5], &v[6], &v[7], &v[8]) == 9) {
        return ZrSendMultiControllerEvent((int16_t)v[0], (int16_t)v[1], (int32_t)v[2], (uint8_t)v[3], (uint8_t)v[4],
                                          (int16_t)v[5], (int16_t)v[6], (int16_t)v[7], (int16_t)v[8]);
    }
    if (strcmp(name, "arrival") == 0 && sscanf(a, "%li %li %li %li %li", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
        return ZrSendControllerArrivalEvent((uint8_t)v[0], (int16_t)v[1], (uint8_t)v[2], (uint32_t)v[3],
                                            (uint16_t)v[4]);
    }
    if (strcmp(name, "battery") == 0 && sscanf(a, "%li %li %li", &v[0], &v[1], &v[2]) == 3) {
        return ZrSendControllerBatteryEvent((uint8_t)v[0], (uint8_t)v[1], (uint8_t)v[2]);
    }
    /* Four integers and then three floats. The order matters, because %li fails on a value written
       with a decimal point. */
    if (strcmp(name, "ctouch") == 0 &&
        sscanf(a, "%li %li %li %li %f %f %f", &v[0], &v[1], &v[2], &v[3], &f[0], &f[1], &f[2]) == 7) {
        return ZrSendControllerTouchEvent((uint8_t)v[0], (uint8_t)v[1], (uint8_t)v[2], (uint32_t)v[3], f[0], f[1],
                                          f[2]);
    }
    if (strcmp(name, "motion") == 0 && sscanf(a, "%li %li %f %f %f", &v[0], &v[1], &f[0], &f[1], &f[2]) == 5) {
        return ZrSendControllerMotionEvent((uint8_t)v[0], (uint8_t)v[1], f[0], f[1], f[2]);
    }
    /* The trailing integer comes after the five floats, matching the last parameter of
       ZrSendTouchEvent. */
    if (strcmp(name, "touch") == 0 &&
        sscanf(a, "%li %li %f %f %f %f %f %li", &v[0], &v[1], &f[0], &f[1], &f[2], &f[3], &f[4], &v[2]) == 8) {
        return ZrSendTouchEvent((uint8_t)v[0], (uint32_t)v[1], f[0], f[1], f[2], f[3], f[4], (uint16_t)v[2]);
    }
    /* Three integers, five floats, then two integers, in the order ZrSendPenEvent takes them. */
    if (strcmp(name, "pen") == 0 && sscanf(a, "%li %li %li %f %f %f %f %f %li %li", &v[0], &v[1], &v[2], &f[0], &f[1],
                                           &f[2], &f[3], &f[4], &v[3], &v[4]) == 10) {
        return ZrSendPenEvent((uint8_t)v[0], (uint8_t)v[1], (uint8_t)v[2], f[0], f[1], f[2], f[3], f[4], (uint16_t)v[3],
                              (uint8_t)v[4]);
    }
    /* Five integers followed by three floats. */
    if (strcmp(name, "touchpad") == 0 &&
        sscanf(a, "%li %li %li %li %li %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &f[0], &f[1], &f[2]) == 8) {
        return ZrSendTouchpadEvent((uint8_t)v[0], (uint8_t)v[1], (uint32_t)v[2], (uint16_t)v[3], (uint16_t)v[4], f[0],
                                   f[1], f[2]);
    }
    if (strcmp(name, "frame") == 0) {
        /* count buttons infoA infoB, then per contact: event pointer x y pressure */
        int n = 0;
        /* %n gives the offset after the fourth number, so the contact fields are read from there. */
        if (sscanf(a, "%li %li %li %li%n", &v[0], &v[1], &v[2], &v[3], &n) != 4) {
            return -100;
        }
        a += n;
        TOUCHPAD_CONTACT contacts[8];
        int count = (int)v[0];
        /* Contacts are read in script order into a fixed array. A count of zero or below reads
           none. */
        for (int i = 0; i < count && i < 8; i++) {
            long event;
            long pointer;
            /* Each contact needs all five fields. A missing field turns the whole frame into -100
               before any packet is sent. */
            if (sscanf(a, "%li %li %f %f %f%n", &event, &pointer, &contacts[i].x, &contacts[i].y, &contacts[i].pressure,
                       &n) != 5) {
                return -100;
            }
            contacts[i].eventType = (uint8_t)event;
            contacts[i].pointerId = (uint32_t)pointer;
            /* Moves past this contact so the next sscanf starts at the following one. */
            a += n;
        }
        return ZrSendTouchpadFrameEvent(count, contacts, (uint8_t)v[1], (uint16_t)v[2], (uint16_t)v[3]);
    }
    /* Unknown names, and known names whose argument parse failed above, end here. */
    return -100;
}

/* Shared between main, which fills in the accepted socket, and the reader thread that reads from
   it. */
typedef struct {
    int fd;
} READER;

/* Reads {N, N bytes} units from the input TCP connection until it closes. */
static void* tcpReader(void* context)
{
    READER* reader = context;
    for (;;) {
        uint8_t header[4];
        /* MSG_WAITALL makes a short read mean end of stream or an error, not a split header.
           Either way the thread returns, and that is what lets main's pthread_join finish. */
        if (recv(reader->fd, header, 4, MSG_WAITALL) != 4) {
            return NULL;
        }
        /* The length is big-endian: header 00 00 01 02 gives n = 258. */
        uint32_t n = ((uint32_t)header[0] << 24) | ((uint32_t)header[1] << 16) | ((uint32_t)header[2] << 8) | header[3];
        /* The header is copied in front of the body so the printed hex is the unit exactly as it
           arrived, length included. */
        uint8_t* body = malloc(4 + (size_t)n);
        memcpy(body, header, 4);
        /* An empty body skips the receive, and only the four header bytes are printed. */
        if (n > 0 && recv(reader->fd, body + 4, n, MSG_WAITALL) != (ssize_t)n) {
            free(body);
            return NULL;
        }
        /* Taken for the same reason as in captureSend: the line is written by several calls. */
        pthread_mutex_lock(&toolOutputLock);
        printf("{\"msg\": \"");
        toolPrintHex(body, (int)n + 4);
        printf("\"}\n");
        fflush(stdout);
        pthread_mutex_unlock(&toolOutputLock);
        free(body);
    }
}

int main(int argc, char** argv)
{
    /* Exit status 2 marks bad usage or a bad key or IV, and 1 marks a socket or stream failure. */
    if (argc != 5) {
        fprintf(stderr, "usage: %s APP_VERSION FEATURE_FLAGS KEY_HEX IV_HEX\n", argv[0]);
        return 2;
    }
    /* Set before the stream is prepared, so log lines from setup already come out as JSON. */
    zrListenerForSetup()->logMessage = toolLogJson;
    zrListenerForSetup()->connectionTerminated = connectionTerminated;
    /* hostVersion[0] chosen here decides below between the TCP listener and the capture transport. */
    parseHostVersion(argv[1], toolConnection.hostVersion);
    /* Base 0 lets the flags be given in decimal, 0x hex or leading-zero octal. */
    toolConnection.hostFeatureFlags = (uint32_t)strtoul(argv[2], NULL, 0);
    if (!toolSetKeyAndIv(&toolConnection, argv[3], argv[4])) {
        return 2;
    }

    /* Generations 3 and 4: a loopback listener plays the host's input port. */
    int listener = -1;
    pthread_t readerThread;
    READER reader = {-1};
    if (toolConnection.hostVersion[0] < 5) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        /* sin_port is left zero, so bind picks a free loopback port and getsockname reads it back. */
        struct sockaddr_in address = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
        socklen_t length = sizeof(address);
        if (bind(listener, (struct sockaddr*)&address, sizeof(address)) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, (struct sockaddr*)&address, &length) != 0) {
            perror("listener");
            return 1;
        }
        /* The stream is told the chosen port. remoteAddress is set to loopback, so its connection
           comes to this listener. */
        setInputTcpPort(ntohs(address.sin_port));
        /* Zeroed first because remoteAddress can be larger than a sockaddr_in, and its tail would
           otherwise keep stale bytes. */
        memset(&toolConnection.remoteAddress, 0, sizeof(toolConnection.remoteAddress));
        memcpy(&toolConnection.remoteAddress, &address, sizeof(address));
        toolConnection.remoteAddressLength = sizeof(address);
    }
    else {
        /* Generation 5 and above send through captureTransport, which prints each message instead
           of using a socket. */
        setInputTransport(&captureTransport);
    }

    /* The stream must be prepared before it is opened. */
    prepareInputStream(&toolConnection, inputPacketFillIns());
    int opened = openInputStream();
    if (opened != 0) {
        fprintf(stderr, "openInputStream: %d\n", opened);
        return 1;
    }
    if (listener >= 0) {
        /* Accepted only after openInputStream returns. Until then the listen backlog of one holds
           the incoming connection. */
        reader.fd = accept(listener, NULL, NULL);
        pthread_create(&readerThread, NULL, tcpReader, &reader);
    }
    /* Messages sent while opening are printed here, before the first command's result. */
    waitForInputSend();

    char line[4096];
    while (fgets(line, sizeof(line), stdin) != NULL) {
        /* Blank lines and lines starting with # give no result line at all. */
        if (line[0] == '\n' || line[0] == '#') {
            continue;
        }
        int result = runCommand(line);
        /* Waited for before printing the result, so that a command's messages always precede its
           {"result"} line. */
        waitForInputSend();
        toolPrintLine("{\"result\": %d}\n", result);
    }

    /* Closed before the join: the reader thread leaves its loop only when a receive comes up
       short. */
    closeInputStream();
    if (listener >= 0) {
        pthread_join(readerThread, NULL);
        close(reader.fd);
        close(listener);
    }
    /* Destroyed last, after the reader thread no longer uses the connection. */
    destroyInputStream();
    return 0;
}
