/* A received control datagram as the transport's intercept hook checks it:
   does it hold nothing but one DISCONNECT and acknowledgements? The walk over
   the commands must stay inside the datagram. */
#include "controlstream.h"

#include <stdlib.h>
#include <string.h>

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    /* An exact copy, so that a read past the length is caught. */
    uint8_t* datagram = malloc(size ? size : 1);
    if (datagram == NULL) {
        return 0;
    }
    memcpy(datagram, data, size);
    bool disconnect = isDisconnectDatagram(datagram, size);
    const uint16_t header = size >= 2 ? (uint16_t)(datagram[0] << 8 | datagram[1]) : 0;
    if (disconnect && (size < 2 + enet_protocol_command_size(ENET_PROTOCOL_COMMAND_DISCONNECT) ||
                       (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)) {
        /* a compressed datagram or one without a whole command is never one */
        abort();
    }
    free(datagram);
    return 0;
}
