/* Connection tester: TCP connects and UDP echo probes to an outside
   connection-test service that listens on the streaming ports, telling which
   of them the client's network lets through (ZrTestClientConnectivity,
   ZrStringifyPortFlags in zrcore.h). */
#ifndef ZRCORE_CONNECTIONTESTER_H
#define ZRCORE_CONNECTIONTESTER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The service asked when the caller names none (null testServer), and its
   reference port when the caller gives 0. */
#define ZR_DEFAULT_CONNECTION_TEST_SERVER "conntest.corvantis.app"
#define ZR_DEFAULT_CONNECTION_TEST_REFERENCE_PORT 443

/* The probe: this text, its terminating zero, then zero padding. */
#define CONNECTION_TEST_PROBE_TEXT "dvxepighv-keied"
#define CONNECTION_TEST_PROBE_SIZE 1040
#define CONNECTION_TEST_PROBE_SENDS 3
#define CONNECTION_TEST_PROBE_GAP_MS 50
#define CONNECTION_TEST_TIMEOUT_SECONDS 3

/* The port a PORT_FLAG bit stands for (0 for a bit outside the table). */
uint16_t portNumberForFlagBit(int bit);
/* True for the TCP bits (0 to 7). */
#define PORT_FLAG_BIT_IS_TCP(bit) ((bit) < 8)

#ifdef __cplusplus
}
#endif

#endif
