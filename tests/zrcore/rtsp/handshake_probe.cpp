// Runs one RTSP handshake through ZrStartConnection (every other stage
// replaced) for tests that watch it from outside, such as the capture test.
// Usage: rtsp_handshake_probe <address> <host version> <session URL>
// Exit status 0 when the handshake completed; the core's log goes to stderr.
#include "rtsptestsupport.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s <address> <host version> <session URL>\n", argv[0]);
        return 2;
    }
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    int result = zrtest::startHandshakeConnection(argv[1], argv[2], argv[3], config);
    ZrStopConnection();
    fputs(zrtest::LogSink::instance().text().c_str(), stderr);
    printf("handshake result %d\n", result);
    return result == 0 ? 0 : 1;
}
