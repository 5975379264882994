/* Sends microphone datagrams with the client's microphone stream to a
   loopback port, from a script on standard input, so that a test can
   decode them with the local test host's own code.

   Usage: mic_tool PORT KEY_HEX IV_HEX ENCRYPTED
   Script lines: "init", "send HEX", "stop". Prints {"result": r} per line
   and {"log": text} per log line. */
#include "microphonestream.h"
#include "streamtesttool.h"
#include "zrinternal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The description the microphone stream is handed. */
static ZR_CONNECTION toolConnection;

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s PORT KEY_HEX IV_HEX ENCRYPTED\n", argv[0]);
        return 2;
    }
    zrListenerForSetup()->logMessage = toolLogJson;
    toolConnection.hostMicPort = (uint16_t)atoi(argv[1]);
    if (!toolSetKeyAndIv(&toolConnection, argv[2], argv[3])) {
        return 2;
    }
    toolConnection.streamEncryption = atoi(argv[4]) != 0 ? STREAM_ENCRYPTION_MICROPHONE : 0;

    struct sockaddr_in loopback = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    memset(&toolConnection.remoteAddress, 0, sizeof(toolConnection.remoteAddress));
    memcpy(&toolConnection.remoteAddress, &loopback, sizeof(loopback));
    toolConnection.remoteAddressLength = sizeof(loopback);
    memset(&toolConnection.localAddress, 0, sizeof(toolConnection.localAddress));
    memcpy(&toolConnection.localAddress, &loopback, sizeof(loopback));
    toolConnection.localAddressLength = sizeof(loopback);

    static char line[8192];
    static uint8_t opus[4096];
    while (fgets(line, sizeof(line), stdin) != NULL) {
        int result = -100;
        if (strncmp(line, "init", 4) == 0) {
            result = openMicrophoneStream(&toolConnection);
        }
        else if (strncmp(line, "stop", 4) == 0) {
            stopMicrophoneStream();
            result = 0;
        }
        else if (strncmp(line, "send ", 5) == 0) {
            int length = toolParseHex(line + 5, opus, sizeof(opus));
            result = sendMicrophoneOpusData(length > 0 ? opus : NULL, length);
        }
        toolPrintLine("{\"result\": %d}\n", result);
    }
    stopMicrophoneStream();
    return 0;
}
